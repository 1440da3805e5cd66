#include "data/Esquema.h"

namespace {
using T = TipoColumna;

ColumnaEsquema Clave(const char* nombre, int largo) {
    return {QString::fromLatin1(nombre), T::Texto, largo, true};
}
ColumnaEsquema Texto(const char* nombre, int largo) {
    return {QString::fromLatin1(nombre), T::Texto, largo};
}
ColumnaEsquema De(const char* nombre, TipoColumna tipo) {
    return {QString::fromLatin1(nombre), tipo};
}
void Agrega(std::vector<ColumnaEsquema>& a, std::initializer_list<ColumnaEsquema> b) {
    a.insert(a.end(), b);
}
void Sellos(std::vector<ColumnaEsquema>& c) {
    Agrega(c, {De("FECALTA", T::FechaHora), Texto("USUARIO", 8), De("FECMODI", T::FechaHora),
               Texto("USRMODI", 8)});
}
IndiceEsquema Indice(const QString& tabla, QStringList columnas) {
    return {tabla + u'_' + columnas.join(u'_'), columnas};
}

// Books accounts carry four columns the budget chart lacks.
TablaEsquema Cuentas(const char* nombre, bool libros) {
    std::vector<ColumnaEsquema> c{
        Clave("NROCUENTA", 12),       Texto("NOMCUENTA", 30),       Texto("EQUIVALEN", 9),
        Texto("CODAJUSTE", 2),        De("SALDOLOCAL", T::Importe), De("SALDOEXTR", T::Importe),
        De("SALAJUSANT", T::Importe), De("SALAJUSACT", T::Importe), De("SALEJERANT", T::Importe),
        Texto("NROCTAREI", 1),        Texto("IMPUTABLE", 1),        Texto("GENCCOSTO", 1),
        Texto("CCOSTO", 12),          Texto("GENANEGOC", 1),        Texto("ANEGOC", 12),
        Texto("CODMONEDA", 1),        Texto("NROCTATRAS", 1),       Texto("COTIZTRAS", 1)};
    if (libros)
        Agrega(c, {Texto("CTAPRESUP", 12), Texto("SUBDIARIO", 1), Texto("IMPUTABLEO", 1),
                   Texto("CTAAJUSTE", 12)});
    Sellos(c);
    Agrega(c, {Texto("FILLER", 25)});
    const QString t = QString::fromLatin1(nombre);
    std::vector<IndiceEsquema> indices{Indice(t, {QStringLiteral("EQUIVALEN")})};
    // The budget account query lists the books lines of the accounts tied to a budget account.
    if (libros) indices.push_back(Indice(t, {QStringLiteral("CTAPRESUP")}));
    return {t, c, {QStringLiteral("NROCUENTA")}, indices};
}

// Cost centres and business areas share one layout.
TablaEsquema CentrosCosto(const char* nombre) {
    std::vector<ColumnaEsquema> c{
        Clave("CCOSTO", 12),        Texto("NOMBRE", 30),        Texto("CTACONT", 12),
        Texto("CTAPRES", 12),       De("SALDOML", T::Importe),  De("SALDOME", T::Importe),
        De("SALDOMLP", T::Importe), De("SALDOMEP", T::Importe), Texto("IMPUTABLE", 1),
        Texto("IMPUTABLEO", 1),     Texto("CONTCTA", 1),        Texto("CONTCTP", 1)};
    Sellos(c);
    Agrega(c, {Texto("FILLER", 25)});
    return {QString::fromLatin1(nombre), c, {QStringLiteral("CCOSTO")}, {}};
}

TablaEsquema Subdiarios() {
    std::vector<ColumnaEsquema> c{Clave("NUMERO", 12), Texto("NOMBRE", 30), Texto("CODIMP", 2),
                                  Texto("CUIT", 15)};
    Sellos(c);
    Agrega(c, {Texto("FILLER", 25)});
    return {QStringLiteral("SUBDIARI"), c, {QStringLiteral("NUMERO")}, {}};
}

// Entry headers: the same number may exist on different dates, hence the index by number.
TablaEsquema Cabeceras(const char* nombre) {
    std::vector<ColumnaEsquema> c{{QStringLiteral("FECHA"), T::Fecha, 0, true},
                                  Clave("ASIENTO", 6),
                                  Texto("CODIGO", 2),
                                  Texto("CASA", 4),
                                  Texto("NUMERO", 8),
                                  Texto("TEXTO", 50),
                                  Texto("CODTEXT", 3),
                                  Texto("REVERSION", 1),
                                  Texto("REPETICION", 2),
                                  Texto("ORIGEN", 2),
                                  De("FECHAMOV", T::Fecha),
                                  Texto("LETRA", 1),
                                  Texto("CLTEPROV", 7)};
    Sellos(c);
    Agrega(c, {Texto("FILLER", 25)});
    const QString t = QString::fromLatin1(nombre);
    return {
        t, c, {QStringLiteral("FECHA"), QStringLiteral("ASIENTO")}, {Indice(t, {QStringLiteral("ASIENTO")})}};
}

// Entry lines; the books and pending tables also hold the voucher's tax detail.
TablaEsquema Renglones(const char* nombre, bool libros) {
    std::vector<ColumnaEsquema> c{{QStringLiteral("FECHA"), T::Fecha, 0, true},
                                  Clave("ASIENTO", 6),
                                  Clave("RNG", 4),
                                  Texto("CUENTA", 12),
                                  Texto("CCOSTO", 12),
                                  Texto("ANEGOC", 12),
                                  Texto("CODIGO", 2),
                                  Texto("CASA", 4),
                                  Texto("NUMERO", 8),
                                  Texto("DH", 1),
                                  De("IMPLOCAL", T::Importe),
                                  De("IMPEXTR", T::Importe),
                                  De("IMPSLOCAL", T::Importe),
                                  De("IMPSEXTR", T::Importe),
                                  De("COTIZACION", T::Tasa),
                                  Texto("CONCEPTO", 30)};
    if (libros) {
        Agrega(c, {Texto("LETRA", 1), De("IMPORTE", T::Importe), De("FECHAMOV", T::Fecha),
                   Texto("SUBDIARIO", 12)});
        for (const char* n :
             {"NETOGRAVADO", "NOGRAVADO", "IMPINTERNO", "IVA", "IVANOINS", "PRECIVA", "PERCIBTOS", "RETIVA"})
            Agrega(c, {De(n, T::Importe)});
        Agrega(c, {De("FECEMISION", T::Fecha), De("TASAIVA", T::Tasa)});
        for (const char* n : {"1", "2", "3", "4"})
            Agrega(c, {Texto((QByteArray("CODIGO") + n).constData(), 2),
                       Texto((QByteArray("NUMERO") + n).constData(), 8)});
    }
    Agrega(c, {De("FAJUSTE", T::Fecha)});
    Sellos(c);
    const QString t = QString::fromLatin1(nombre);
    const QString fecha = QStringLiteral("FECHA");
    std::vector<IndiceEsquema> indices{Indice(t, {QStringLiteral("CUENTA"), fecha}),
                                       Indice(t, {QStringLiteral("CCOSTO"), fecha}),
                                       Indice(t, {QStringLiteral("ANEGOC"), fecha})};
    if (libros) indices.push_back(Indice(t, {QStringLiteral("SUBDIARIO"), fecha}));
    return {t, c, {fecha, QStringLiteral("ASIENTO"), QStringLiteral("RNG")}, indices};
}

// The fixed-asset register: a book track (C) in local and foreign currency and a tax track (I) in
// local currency only. The two columns of the depreciation without inflation adjustment exist only
// in companies that ask for them (ColumnasAjusteBienes).
TablaEsquema Bienes() {
    std::vector<ColumnaEsquema> c{Clave("NUMERO", 14),       Texto("DESCRIPCION", 50),
                                  Texto("DESCRIPCIONA", 50), Texto("RESPONSABLE", 6),
                                  Texto("CENTROCOSTOS", 6),  Texto("UBICACION", 6),
                                  Texto("CODIGOBARRAS", 13)};
    // One track; the tax track has no foreign-currency amounts and one revalued cost.
    const auto pista = [&c](bool contable) {
        const QByteArray p = contable ? "C" : "I";
        const auto n = [&p](const char* raiz) { return QByteArray(raiz) + p; };
        const auto importe = [&](const char* raiz) { c.push_back(De(n(raiz).constData(), T::Importe)); };
        const auto fecha = [&](const char* raiz) { c.push_back(De(n(raiz).constData(), T::Fecha)); };
        fecha("FECHAINCORP");
        c.push_back(Texto(n("MONEDA").constData(), 1));
        importe("COSTOORIGML");
        if (contable) importe("COSTOORIGME");
        fecha("FECHAREVTEC");
        c.push_back(Texto(n("MONEDAREVTEC").constData(), 1));
        if (contable) {
            importe("COSTOREVTECML");
            importe("COSTOREVTECME");
        } else {
            importe("COSTOREVTEC");
        }
        c.push_back(Texto(n("TIPOVIDAUTIL").constData(), 1));
        importe("UNIDVIDAUTIL");
        c.push_back(De(contable ? "UNIDTRANSCC" : "UNIDTRANSCI", T::Importe));
        c.push_back(Texto(n("METODOAM").constData(), 1));
        importe("VALORACTANT");
        importe("VALORACTACT");
        importe("AMORTPERML");
        if (contable) importe("AMORTPERME");
        importe("AMORTACUMML");
        if (contable) importe("AMORTACUMME");
        fecha("FECHABAJA");
        c.push_back(De(n("INDICEAJUSTE").constData(), T::Tasa));
        importe("UNIDAMORT");
        fecha("FECHAAMORT");
    };
    pista(true);
    pista(false);
    for (const char* n : {"VALORACANEAC", "VALORACACEAC", "AMEJANMLC", "AMACANMLC", "AMEJANMEC", "AMACANMEC",
                          "VALORACANEAI", "VALORACACEAI", "AMEJANMLI", "AMACANMLI"})
        Agrega(c, {De(n, T::Importe)});
    Agrega(c, {Texto("POLIZA", 8)});
    for (const char* n : {"AJUSTEAMACC", "AJUSTEAMACI", "NETORESULMLC", "NETORESULMEC", "NETORESULMLI",
                          "VALORCIERREC", "VALORCIERREI", "AMACCIERREC", "AMACCIERREI"})
        Agrega(c, {De(n, T::Importe)});
    Agrega(c, {De("FECHACOMAMC", T::Fecha), De("FECHACOMAMI", T::Fecha), Texto("COMPANIA", 3),
               Texto("COSTOS", 12), Texto("FORMATOASTO", 6)});
    const QString t = QStringLiteral("BIENES");
    // The listings order by these; the policy editor finds the assets of a policy.
    return {t,
            c,
            {QStringLiteral("NUMERO")},
            {Indice(t, {QStringLiteral("DESCRIPCION")}), Indice(t, {QStringLiteral("RESPONSABLE")}),
             Indice(t, {QStringLiteral("CENTROCOSTOS")}), Indice(t, {QStringLiteral("UBICACION")}),
             Indice(t, {QStringLiteral("POLIZA"), QStringLiteral("COMPANIA")})}};
}

// Repairs of an asset, at most one a day.
TablaEsquema Reparaciones() {
    const QString t = QStringLiteral("REPARACIONES");
    return {t,
            {Clave("BIEN", 14),
             {QStringLiteral("FECHA"), T::Fecha, 0, true},
             Texto("PROVEEDOR", 7),
             Texto("OBSERVACIONES", 60),
             De("IMPORTEML", T::Importe),
             De("IMPORTEME", T::Importe)},
            {QStringLiteral("BIEN"), QStringLiteral("FECHA")},
            {Indice(t, {QStringLiteral("PROVEEDOR"), QStringLiteral("FECHA")})}};
}

// Insurance policies; several assets may share one.
TablaEsquema Seguros() {
    return {QStringLiteral("SEGUROS"),
            {Clave("POLIZA", 8), Clave("COMPANIA", 3), De("FECHACONTRATACION", T::Fecha),
             De("FECHAINICIO", T::Fecha), De("FECHAFINAL", T::Fecha), De("MONTOASEGML", T::Importe),
             De("MONTOASEGME", T::Importe), De("PRIMAML", T::Importe), De("PRIMAME", T::Importe),
             Texto("RIESGO", 50)},
            {QStringLiteral("POLIZA"), QStringLiteral("COMPANIA")},
            {}};
}
} // namespace

const std::vector<ColumnaEsquema>& ColumnasAjusteBienes() {
    static const std::vector<ColumnaEsquema> c{De("AMORPERSAMLC", T::Importe),
                                               De("AMORPERSAMLI", T::Importe)};
    return c;
}

// The tables of a company database. Each subsystem adds its own tables here.
const std::vector<TablaEsquema>& EsquemaEmpresa() {
    static const std::vector<TablaEsquema> tablas{
        // Parameter table: every small table of the system, keyed by table code + argument.
        {QStringLiteral("TABLASC"),
         {{QStringLiteral("CLAVE"), T::Texto, 40, true}, {QStringLiteral("FUNCION"), T::Texto, 100}},
         {QStringLiteral("CLAVE")},
         {}},
        // Audit trail: written only, one row per audited event.
        {QStringLiteral("AUDITC"),
         {{QStringLiteral("SECUENCIA"), T::Contador},
          {QStringLiteral("USUARIO"), T::Texto, 8},
          {QStringLiteral("FECHA"), T::FechaHora},
          {QStringLiteral("MENU"), T::Texto, 2},
          {QStringLiteral("OPERACION"), T::Texto, 1},
          {QStringLiteral("CLAVE"), T::Texto, 100},
          {QStringLiteral("DETALLES"), T::Memo},
          {QStringLiteral("TABLA"), T::Texto, 30}},
         {},
         {{QStringLiteral("AUDITC_FECHA"), {QStringLiteral("FECHA")}}}},
        // Charts of accounts: books and budget.
        Cuentas("CUENTAS", true),
        Cuentas("CUENTAP", false),
        // Cost centres and business areas.
        CentrosCosto("CCOSTOS"),
        CentrosCosto("CCOSTO2"),
        // Subledger accounts: customers ("V...") and suppliers ("C...").
        Subdiarios(),
        // Entries of the books, of the budget and pending ones.
        Cabeceras("ASIENTOC"),
        Renglones("ASIENTOI", true),
        Cabeceras("ASIENTPC"),
        Renglones("ASIENTPI", false),
        Cabeceras("ASIENTTC"),
        Renglones("ASIENTTI", true),
        // What the purges took from each stored balance, which keeps it: the integrity check adds
        // it to the lines. TABLA and LIBRO name the balance as the check does.
        {QStringLiteral("DEPURADOS"),
         {Clave("TABLA", 8), Clave("LIBRO", 2), Clave("CODIGO", 12), De("IMPLOCAL", T::Importe),
          De("IMPEXTR", T::Importe)},
         {QStringLiteral("TABLA"), QStringLiteral("LIBRO"), QStringLiteral("CODIGO")},
         {}},
        // Rows that units lock to take turns at work that must not interleave (entry numbering).
        {QStringLiteral("CERROJOS"),
         {Clave("CLAVE", 20), De("TURNO", T::Entero)},
         {QStringLiteral("CLAVE")},
         {}},
        // Fixed assets.
        Bienes(),
        Reparaciones(),
        Seguros(),
    };
    return tablas;
}
