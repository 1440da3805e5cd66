/*
 * Runs the subsidiary-ledger listings and holds the printing helpers they share. The constructor
 * fixes the dimension, the code range and the master reader, and hooks the page helper to
 * Encabezado and to the interrupt check. Ejecuta sets the decimals and the section length, reads
 * the account plan for the summary kinds, opens the listing, runs the routine chosen by o_.tipo,
 * and then closes the listing. Each line reaches the page through Linea, which passes on and
 * clears the cells held in celdas_, so a row of cells goes with the next line only.
 */
#include "reports/ListadoSubdiarios.h"
#include "data/Conexion.h"
#include "data/Parametros.h"
#include "data/RegistrosCodigos.h"
#include "printing/EditaImporte.h"

namespace {
// Width of the page in characters, used for the dashed lines and for centring.
constexpr int kAncho = 131;

// "Hasta" of a range padded with "z": a prefix takes in every code that begins with it.
QString HastaZ(const QString& hasta, int largo) {
    return hasta.trimmed().isEmpty() ? QString(largo, u'z')
                                     : hasta.trimmed().leftJustified(largo, u'z', true);
}
} // namespace

ListadoSubdiarios::Saldos& ListadoSubdiarios::Saldos::operator+=(const Saldos& o) {
    P += o.P;
    D += o.D;
    C += o.C;
    B += o.B;
    H += o.H;
    Dif += o.Dif;
    return *this;
}

// The code range's upper limit is padded with 'z' to 12 characters. Chosen codes count only for
// the ledger.
ListadoSubdiarios::ListadoSubdiarios(const OpcionesSubdiarios& opciones,
                                     const ParametrosGenerales& parametros, Conexion& cn,
                                     RutinasImpresion& motor, TrabajoImpresion& t)
    : o_(opciones), p_(parametros), cn_(cn), motor_(motor), t_(t), d_(DimensionDeModo(opciones.modo)),
      codigos_(opciones.codigoDesde, HastaZ(opciones.codigoHasta, 12),
               opciones.tipo == TipoSubdiario::Mayor ? opciones.codigosElegidos : QStringList(),
               !d_.Subdiarios()),
      maestro_(cn, d_), pagina_(motor, t, 6, [this] { Encabezado(); }) {
    // The page helper asks the listing's own interrupt, which may be unset.
    pagina_.interrumpe = [this] { return interrumpe && interrumpe(); };
}

bool ListadoSubdiarios::Ejecuta() {
    // Foreign amounts always use 2 decimals, and local ones use the configured decimals.
    decimales_ = o_.extranjera ? 2 : p_.DecimalesImporte;
    largoSeccion_ = d_.LargoSeccion(p_);
    // Only the summary kinds use the account plan, read for the full range from blanks to 'z'.
    if (o_.tipo == TipoSubdiario::Cuentas || o_.tipo == TipoSubdiario::Comprobantes)
        plan_.Lee(d_.Cuentas(), QString(12, u' '), QString(12, u'z'), cn_);
    if (!motor_.AbreListado(t_)) return false;
    bool terminado = false;
    switch (o_.tipo) {
    case TipoSubdiario::Fecha:
        terminado = PorFecha();
        break;
    case TipoSubdiario::Mayor:
    case TipoSubdiario::SumasSaldos:
        terminado = PorCodigo();
        break;
    case TipoSubdiario::Comprobantes:
    case TipoSubdiario::Cuentas:
        terminado = Resumen();
        break;
    case TipoSubdiario::IvaVentas:
    case TipoSubdiario::IvaCompras:
        // The IVA listings run only for subdiarios. Otherwise the run ends unfinished.
        terminado = d_.Subdiarios() && Iva();
        break;
    }
    // An interruption marks the job as cancelled, and the result is true only when the routine
    // finished and nothing was cancelled.
    if (Interrumpido()) t_.Cancelado = true;
    motor_.CierraListado(t_);
    return terminado && !Interrumpido() && !t_.Cancelado;
}

Importe ListadoSubdiarios::ImporteRenglon(const RenglonSubdiario& r) const {
    // Foreign amounts are rounded to 2 decimals, and local ones by FactorDecimales.
    return o_.extranjera ? RedondeoDecimales(r.extranjero, 2) : RedondeoImporte(r.local, p_.FactorDecimales);
}

bool ListadoSubdiarios::Admite(const RenglonSubdiario& r) const {
    // The statement's range is checked again here: a mask cannot be said in SQL.
    return !r.clave.isEmpty() && codigos_.Admite(r.clave);
}

QString ListadoSubdiarios::TituloSeccion(const QString& prefijo) {
    if (d_.Subdiarios())
        return prefijo.startsWith(u'V') ? QStringLiteral("Subdiario de Ventas")
                                        : QStringLiteral("Subdiario de Compras");
    return QStringLiteral("CODIGO ") + prefijo + QStringLiteral(" - ") +
           LeeCampoFijo(kVistaAgrupamiento, &VistaAgrupamiento::titulo,
                        LeeTabla(d_.agrupaciones + prefijo, cn_));
}

bool ListadoSubdiarios::EmpiezaSeccion(const QString& prefijo) {
    // Kinds from IvaVentas onward in the enumeration get no section title.
    tituloSeccion_ = o_.tipo >= TipoSubdiario::IvaVentas ? QString() : TituloSeccion(prefijo);
    // Every section begins on a page of its own.
    return !t_.HuboHoja || pagina_.NuevaPagina();
}

void ListadoSubdiarios::CeldasTotal(const FilaCeldas& celdas) {
    // Total cells are kept only when ExportarTotales is 1. Otherwise the next line goes out with
    // no cells.
    if (t_.ExportarTotales == 1) celdas_ = celdas;
}

bool ListadoSubdiarios::Linea(const QString& texto) {
    return pagina_.Linea(texto, std::exchange(celdas_, {}));
}

void ListadoSubdiarios::Encabezado() {
    const QString raya(kAncho, u'-');
    pagina_.Imprime(Columna(p_.NombreEmpresa, 115) + QStringLiteral("Pag.N.: ") +
                    QStringLiteral("%1").arg(t_.Hoja, 6, 10, QChar(u' ')));
    const QString fecha = o_.fechaListado.isEmpty() ? t_.FechaListado : o_.fechaListado;
    pagina_.Imprime(Columna(QStringLiteral("Fecha : ") + fecha, 53) + QStringLiteral("Periodo: ") +
                    FechaTexto(o_.desde) + QStringLiteral(" - ") + FechaTexto(o_.hasta));
    pagina_.Imprime(o_.extranjera ? QStringLiteral("En ") + p_.MonedaExtranjera : QString());
    pagina_.Imprime(Centrado(tituloSeccion_));
    pagina_.Imprime(Centrado(SinAcentos(Titulo())));
    pagina_.Imprime(raya);
    pagina_.ImprimeColumnas(columnas_, celdasColumnas_);
    if (!columnas2_.isEmpty()) pagina_.Imprime(columnas2_);
    pagina_.Imprime(raya);
    pagina_.Imprime({});
}

QString ListadoSubdiarios::Centrado(const QString& texto) const {
    if (texto.isEmpty()) return {};
    // Rounds half the spare width. Text of 31 characters gets 50 blanks, and text of 30 characters
    // gets 51.
    const int blancos = static_cast<int>(0.5 + (kAncho - static_cast<int>(texto.size())) / 2.0);
    return QString(qMax(0, blancos), u' ') + texto;
}

QString ListadoSubdiarios::Monto(const Importe& valor, int ancho, bool muestraCero) const {
    return EditaImporte(decimales_, valor, ancho, 0, muestraCero);
}

CeldaTipada ListadoSubdiarios::CeldaMonto(const Importe& valor) const {
    return CeldaImporte(RedondeoDecimales(valor, decimales_), decimales_);
}

QString ListadoSubdiarios::Dia(Fecha f) {
    // Shows the date as ddMMyy, or six blanks when the date is not positive.
    return f > 0 ? FechaADate(f).toString(QStringLiteral("ddMMyy")) : QString(6, u' ');
}

CeldaTipada ListadoSubdiarios::CeldaDia(Fecha f) {
    return f > 0 ? CeldaFecha(f) : CeldaTipada{};
}
