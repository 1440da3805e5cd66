/*
 * Stores and reads logical printers. Each printer has four fixed-width records in TABLASC under
 * "LPTS1" plus a one-character code plus 0 to 3, and this workstation may hold values of its own.
 * RegistrosImpresora packs an ImpresoraLogica into the four records, starting from the stored
 * ones, and GrabaImpresora writes them in one unit of work. When enabling, GrabaImpresora also
 * saves the workstation values. LeeImpresora rebuilds the definition, preferring the workstation
 * values. GrillaImpresoras and CargaImpresoras walk the record 0 rows for the editor grid and the
 * output choices.
 */
#include "printing/ImpresorasLogicas.h"
#include "data/Conexion.h"
#include "data/Dialecto.h"
#include "data/Ejecucion.h"
#include "data/Parametros.h"
#include "data/Recordset.h"
#include "data/UnidadDeTrabajo.h"
#include "printing/ImpresorasRegistro.h"
#include "printing/RegistroImpresora.h"

namespace {

// The fields start from R's defaults and are then read from the record's fixed positions.
template <class R> R Lee(const RegistroFijo<R>& formato, const QString& funcion) {
    R valores;
    LeeRegistroFijo(formato, funcion, valores);
    return valores;
}
// Texts longer than their fields keep their start; the lines come bounded to two digits, so every
// value fits.
template <class R> void Escribe(const RegistroFijo<R>& formato, R valores, QString& funcion) {
    CortaTextos(formato, valores);
    EscribeRegistroFijo(formato, valores, funcion);
}
// A whole record of blanks, for records a printer class does not use.
QString Blanco100() {
    return QString(kLargoFuncion, u' ');
}
// The stored value unless the workstation has a non-blank one.
QString Valor(const QString& registro, const QString& tabla) {
    // Only an empty workstation value falls back to the stored one, trimmed. Example: "" and "
    // COM1 " give "COM1", while a workstation value made of blanks is returned as it stands.
    return registro.isEmpty() ? tabla.trimmed() : registro;
}

// Rows "LPTS1" + code + record, or every printer's record 0 when `codigo` is blank.
std::vector<std::pair<QString, QString>> Registros(const QString& codigo, Conexion& cn) {
    // Ordered by key, so rows come by code and, within a code, by record number.
    QString sql = QStringLiteral("SELECT CLAVE,FUNCION FROM TABLASC WHERE CLAVE") +
                  PrefijoLikeSQL(QStringLiteral("LPTS1") + codigo, cn.Config()) +
                  QStringLiteral(" ORDER BY CLAVE");
    Recordset rs;
    std::vector<std::pair<QString, QString>> filas;
    AbreRecordset(rs, sql, cn);
    for (; rs.Abierto() && !rs.Eof(); rs.Siguiente()) {
        const QString clave = rs.Texto(QStringLiteral("CLAVE")).trimmed();
        // Only keys of "LPTS1", one code character and one record digit, such as "LPTS1A0", are
        // kept. FUNCION is padded to the record length so fixed-position reads never run past a
        // short stored text.
        if (clave.size() != 7) continue;
        filas.emplace_back(clave, rs.Texto(QStringLiteral("FUNCION")).leftJustified(kLargoFuncion, u' '));
    }
    return filas;
}

} // namespace

// Exactly one character, a digit or an upper-case letter: "a" and "AB" are rejected.
bool CodigoImpresoraValido(const QString& codigo) {
    if (codigo.size() != 1) return false;
    const QChar c = codigo[0];
    return (c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'Z');
}

// Example: code "A" and record 2 give "LPTS1A2".
QString ClaveImpresora(const QString& codigo, int registro) {
    return QStringLiteral("LPTS1") + codigo + QString::number(registro);
}

// The new records start as padded copies of the stored ones, so every position the written fields
// do not cover keeps its stored content. Lines are bounded to 0 to 99, so they fit two digits.
std::array<QString, 4> RegistrosImpresora(const ImpresoraLogica& d,
                                          const std::array<QString, 4>& anteriores) {
    std::array<QString, 4> r;
    for (int i = 0; i < 4; ++i)
        r[i] = anteriores[i].leftJustified(kLargoFuncion, u' ');
    DatosImpresora datos = Lee(kRegistroDatosImpresora, r[0]);
    CodigosImpresora fuentes = Lee(kRegistroFuentesImpresora, r[1]);
    datos.descripcion = d.descripcion.trimmed();
    datos.lineas = qBound(0, d.lineas, 99);
    if (d.clase == u"W") {
        datos.forma = d.forma;
        datos.salto.clear();
        datos.carro = d.carro;
        // The class digits are 9 for Windows, 1 for DOS and 5 for fiscal, the same that TextoClase
        // and LeeImpresora decode.
        datos.clase = QStringLiteral("9");
        datos.dispositivo = d.dispositivo;
        datos.bandeja = d.bandeja;
        datos.orientacion = d.orientacion;
        datos.driver = d.driver;
        datos.lineasPulgada = d.lineasPulgada;
        datos.papel = d.papel;
        const bool t = d.forma == u"T";
        // Record 1 of a Windows printer holds the compressed and normal font names. It holds the
        // sizes only when forma is "T", so other forms store them blank.
        fuentes = {d.fuenteComprimida, d.fuenteNormal, t ? d.sizeNormal : QString(),
                   t ? d.sizeComprimida : QString()};
        Escribe(kRegistroDatosImpresora, datos, r[0]);
        Escribe(kRegistroFuentesImpresora, fuentes, r[1]);
        r[2] = Blanco100();
        r[3] = Blanco100();
        return r;
    }
    const bool texto = d.clase == u"D";
    datos.forma = QStringLiteral("M");
    // A fiscal printer always stores salto "N", carro "A", 0 lines and 6 lines per inch, whatever
    // the editor held.
    datos.salto = texto && d.saltoAutomatico ? QStringLiteral("S") : QStringLiteral("N");
    datos.carro = texto ? d.carro : QStringLiteral("A");
    if (!texto) datos.lineas = 0;
    datos.clase = texto ? QStringLiteral("1") : QStringLiteral("5");
    datos.dispositivo.clear();
    datos.bandeja.clear();
    datos.orientacion.clear();
    datos.driver.clear();
    datos.lineasPulgada = QStringLiteral("6");
    datos.papel.clear();
    // Record 1 holds the reduced print on and off codes for a DOS printer; a fiscal printer gets
    // empty codes there.
    fuentes = texto ? CodigosImpresora{d.reducidaOn, d.reducidaOff, {}, {}} : CodigosImpresora{};
    Escribe(kRegistroDatosImpresora, datos, r[0]);
    Escribe(kRegistroFuentesImpresora, fuentes, r[1]);
    if (texto) {
        // Position 61 lies inside the bold-off code: the box mark is a fiscal field only.
        Escribe(kRegistroCodigosImpresora, CodigosImpresora{d.resaltadaOn, d.resaltadaOff, {}, {}}, r[2]);
        // Written after the bold codes into the same record r[2], so the default fiscal fields
        // replace whatever was stored at their positions.
        Escribe(kRegistroDatosFiscales, FiscalImpresora{}, r[2]);
        Escribe(kRegistroCodigosImpresora, CodigosImpresora{d.salto8, d.salto6, {}, {}}, r[3]);
    } else {
        Escribe(kRegistroCodigosImpresora, CodigosImpresora{}, r[2]);
        Escribe(
            kRegistroFiscalImpresora,
            FiscalImpresora{d.marca, d.puntoVenta.trimmed().rightJustified(4, u'0'), d.modelo, d.recuadro},
            r[2]);
        r[3] = Blanco100();
    }
    return r;
}

// Each record is read by its own key. Records that are not stored come back as LeeTabla returns
// them, and RegistrosImpresora pads them to full length.
std::array<QString, 4> LeeRegistrosImpresora(const QString& codigo, Conexion& cn) {
    std::array<QString, 4> r;
    for (int i = 0; i < 4; ++i)
        r[i] = LeeTabla(ClaveImpresora(codigo, i), cn);
    return r;
}

// A printer exists when its record 0 reads as non-empty; the other records are not checked.
bool ExisteImpresora(const QString& codigo, Conexion& cn) {
    return !LeeTabla(ClaveImpresora(codigo, 0), cn).isEmpty();
}

// Any other digit, including a blank, gives an empty text.
QString TextoClase(const QString& digito) {
    if (digito == u"9") return QStringLiteral("Windows");
    if (digito == u"1") return QStringLiteral("DOS");
    if (digito == u"5") return QStringLiteral("Fiscal");
    return {};
}

// A stored class "1" is DOS and "5" is fiscal; any other digit, blank included, is taken as
// Windows. Every field prefers the workstation value through Valor. The port is read only from the
// workstation.
ImpresoraLogica LeeImpresora(const QString& codigo, const QString& empresa, Conexion& cn) {
    const std::array<QString, 4> r = LeeRegistrosImpresora(codigo, cn);
    const DatosImpresora datos = Lee(kRegistroDatosImpresora, r[0]);
    auto reg = [&](const char* nombre) {
        return LeeImpresoraRegistro(empresa, codigo, QString::fromUtf8(nombre));
    };
    ImpresoraLogica d;
    d.codigo = codigo;
    d.descripcion = datos.descripcion.trimmed();
    const QString clase = datos.clase.trimmed();
    d.clase = clase == u"1" ? QStringLiteral("D") : clase == u"5" ? QStringLiteral("F") : QStringLiteral("W");
    d.forma = Valor(reg("Forma"), datos.forma);
    d.saltoAutomatico = Valor(reg("Salto"), datos.salto) == u"S";
    d.carro = Valor(reg("Carro"), datos.carro);
    const QString lineas = reg("Lineas");
    // A non-empty workstation value is parsed with toInt, so a text that is not a number gives 0
    // lines.
    d.lineas = lineas.isEmpty() ? datos.lineas : lineas.toInt();
    d.dispositivo = Valor(reg("Nombre"), datos.dispositivo);
    d.bandeja = Valor(reg("Alimentacion"), datos.bandeja);
    d.orientacion = Valor(reg("Orientacion"), datos.orientacion);
    d.driver = Valor(reg("Driver"), datos.driver);
    d.lineasPulgada = Valor(reg("Salto Renglon"), datos.lineasPulgada);
    d.papel = Valor(reg("Hoja"), datos.papel);
    d.puerto = reg("Port");
    if (d.clase == u"W") {
        // Record 1 is read with the font layout for Windows and with the code layout for DOS; a
        // fiscal printer's data come from record 2.
        const CodigosImpresora fuentes = Lee(kRegistroFuentesImpresora, r[1]);
        d.fuenteComprimida = Valor(reg("FontComprimida"), fuentes.primero);
        d.fuenteNormal = Valor(reg("FontNormal"), fuentes.segundo);
        d.sizeNormal = Valor(reg("FontSizeNormal"), fuentes.sizeNormal);
        d.sizeComprimida = Valor(reg("FontSizeComprimida"), fuentes.sizeComprimida);
    } else if (d.clase == u"D") {
        const CodigosImpresora reducida = Lee(kRegistroCodigosImpresora, r[1]);
        const CodigosImpresora resaltada = Lee(kRegistroCodigosImpresora, r[2]);
        const CodigosImpresora salto = Lee(kRegistroCodigosImpresora, r[3]);
        d.reducidaOn = Valor(reg("ReducidaON"), reducida.primero);
        d.reducidaOff = Valor(reg("ReducidaOFF"), reducida.segundo);
        d.resaltadaOn = Valor(reg("ResaltadaON"), resaltada.primero);
        d.resaltadaOff = Valor(reg("ResaltadaOFF"), resaltada.segundo);
        d.salto8 = Valor(reg("Salto 1/8"), salto.primero);
        d.salto6 = Valor(reg("Salto 1/6"), salto.segundo);
    } else {
        const FiscalImpresora fiscal = Lee(kRegistroFiscalImpresora, r[2]);
        d.marca = Valor(reg("Marca"), fiscal.marca);
        d.modelo = Valor(reg("Modelo"), fiscal.modelo);
        d.puntoVenta = Valor(reg("PV"), fiscal.puntoVenta);
        const QString recuadro = reg("Recuadro");
        // A workstation "Recuadro" of "1" is true, any other non-empty value is false, and an
        // empty one falls back to the stored mark.
        d.recuadro = recuadro.isEmpty() ? fiscal.recuadro : recuadro == u"1";
    }
    return d;
}

// The code is checked first, and the records are built from the stored ones before anything is
// written. All four records are written inside one unit of work, and a failure on any key makes
// the whole call return false before any workstation value is touched. Workstation values are
// saved only when `habilita`.
bool GrabaImpresora(const ImpresoraLogica& d, bool habilita, const QString& empresa, Conexion& cn) {
    if (!CodigoImpresoraValido(d.codigo)) return false;
    const std::array<QString, 4> r = RegistrosImpresora(d, LeeRegistrosImpresora(d.codigo, cn));
    if (!UnidadDeTrabajo(cn, SinTransaccion::Sigue, [&] {
            for (int i = 0; i < 4; ++i)
                if (!GrabaClave(ClaveImpresora(d.codigo, i), r[i], cn)) return false;
            return true;
        }))
        return false;
    if (!habilita) return true;
    // This entry, with an empty name, is the one GrillaImpresoras and CargaImpresoras read to
    // decide whether the printer is enabled.
    GrabaImpresoraRegistro(empresa, d.codigo, d.descripcion, {});
    // Blank values are not written, so reading them back falls back to the stored table value.
    auto graba = [&](const char* nombre, const QString& valor) {
        if (!valor.trimmed().isEmpty())
            GrabaImpresoraRegistro(empresa, d.codigo, QString::fromUtf8(nombre), valor);
    };
    // Lines are written as two digits, so 5 becomes "05".
    const QString lineas = QString::number(d.lineas).rightJustified(2, u'0');
    if (d.clase == u"W") {
        graba("Nombre", d.dispositivo);
        graba("Tipo", QStringLiteral("Windows"));
        graba("Hoja", d.papel);
        graba("Lineas", lineas);
        graba("Alimentacion", d.bandeja);
        graba("Driver", d.driver);
        graba("Port", d.puerto);
        graba("FontComprimida", d.fuenteComprimida);
        graba("FontNormal", d.fuenteNormal);
        graba("Forma", d.forma);
        graba("Salto Renglon", d.lineasPulgada);
        graba("Orientacion", d.orientacion);
        graba("Carro", d.carro);
        if (d.forma == u"T") {
            graba("FontSizeNormal", d.sizeNormal);
            graba("FontSizeComprimida", d.sizeComprimida);
        }
    } else if (d.clase == u"D") {
        graba("Tipo", QStringLiteral("DOS"));
        graba("Lineas", lineas);
        graba("Port", d.puerto);
        graba("Salto", d.saltoAutomatico ? QStringLiteral("S") : QStringLiteral("N"));
        graba("Carro", d.carro);
        graba("ReducidaON", d.reducidaOn);
        graba("ReducidaOFF", d.reducidaOff);
        graba("ResaltadaON", d.resaltadaOn);
        graba("ResaltadaOFF", d.resaltadaOff);
        graba("Salto 1/8", d.salto8);
        graba("Salto 1/6", d.salto6);
    } else {
        graba("Tipo", QStringLiteral("Fiscal"));
        graba("Port", d.puerto);
        graba("Marca", d.marca);
        graba("Modelo", d.modelo);
        graba("Recuadro", d.recuadro ? QStringLiteral("1") : QStringLiteral("0"));
        graba("PV", d.puntoVenta.trimmed().rightJustified(4, u'0'));
    }
    return true;
}

bool BorraImpresora(const QString& codigo, Conexion& cn) {
    // An invalid code is rejected before anything is sent to the table. The key passed has no
    // record digit: the code's prefix alone.
    if (!CodigoImpresoraValido(codigo)) return false;
    return GrabaTabla(QStringLiteral("L"), QStringLiteral("LPTS1") + codigo, {}, cn);
}

std::vector<FilaImpresora> GrillaImpresoras(const QString& empresa, const QStringList& instaladas,
                                            Conexion& cn) {
    std::vector<FilaImpresora> filas;
    // All printers' rows come back. Only record 0 keys, whose seventh character is "0", make a
    // grid row, and the code is the sixth character.
    for (const auto& [clave, funcion] : Registros({}, cn)) {
        if (clave[6] != u'0') continue;
        const QString codigo = clave.mid(5, 1);
        const ImpresoraLogica d = LeeImpresora(codigo, empresa, cn);
        FilaImpresora f;
        f.codigo = codigo;
        f.descripcion = d.descripcion;
        // The class text comes from the stored digit, so a digit other than 9, 1 or 5 shows blank,
        // while LeeImpresora treats that printer as Windows.
        f.clase = TextoClase(Lee(kRegistroDatosImpresora, funcion).clase.trimmed());
        f.estado = LeeImpresoraRegistro(empresa, codigo, {}).isEmpty() ? QStringLiteral("No Habilitada")
                                                                       : QStringLiteral("Habilitada");
        // A Windows printer shows its device only when that name is among the installed ones. A
        // DOS printer leaves the device column empty.
        if (d.clase == u"W")
            f.dispositivo =
                instaladas.contains(d.dispositivo) ? d.dispositivo : QStringLiteral("No Encontrada");
        else if (d.clase == u"F")
            f.dispositivo = d.marca + QStringLiteral(" / ") + d.modelo;
        filas.push_back(f);
    }
    return filas;
}

// Only enabled printers are offered: DOS ones always, and Windows ones only when their device is
// installed. Fiscal printers and unknown classes are skipped. Example: code "A", class 9 and
// description "Laser" give the text "A W Laser" and the value "IA".
std::vector<OpcionSalida> CargaImpresoras(const QString& empresa, const QStringList& instaladas,
                                          Conexion& cn) {
    std::vector<OpcionSalida> opciones;
    for (const auto& [clave, funcion] : Registros({}, cn)) {
        if (clave[6] != u'0') continue;
        const QString codigo = clave.mid(5, 1);
        if (LeeImpresoraRegistro(empresa, codigo, {}).isEmpty()) continue;
        const DatosImpresora datos = Lee(kRegistroDatosImpresora, funcion);
        const QString clase = datos.clase.trimmed();
        // The device name follows the same preference as Valor: the workstation "Nombre" if it is
        // not empty, else the stored one.
        if (clase == u"9") {
            const QString nombre =
                Valor(LeeImpresoraRegistro(empresa, codigo, QStringLiteral("Nombre")), datos.dispositivo);
            if (!instaladas.contains(nombre)) continue;
        } else if (clase != u"1") {
            continue;
        }
        opciones.push_back(
            {codigo + u' ' + (clase == u"9" ? u'W' : u'D') + u' ' + datos.descripcion.trimmed(),
             QStringLiteral("I") + codigo});
    }
    return opciones;
}
