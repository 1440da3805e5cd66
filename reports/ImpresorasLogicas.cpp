/*
 * Keeps each logical printer, named by one character, as four fixed-width records under the keys
 * LPTS1 + code + 0..3. These are merged with per-workstation values, and a non-empty workstation
 * value overrides the stored field. RegistrosImpresora lays an ImpresoraLogica into those records,
 * and LeeImpresora reads one back, choosing fields by the printer's class (Windows, DOS text or
 * fiscal). GrabaImpresora writes the four records in one transaction and then, when asked, the
 * workstation values. GrillaImpresoras and CargaImpresoras walk every printer's record 0, to list
 * the printers or to offer the enabled ones as outputs.
 */
#include "reports/ImpresorasLogicas.h"
#include "data/Conexion.h"
#include "data/Dialecto.h"
#include "data/Ejecucion.h"
#include "data/Parametros.h"
#include "data/Recordset.h"
#include "reports/ImpresorasRegistro.h"

namespace {

// Takes a field of a record by its start and length, without surrounding spaces.
QString Toma(const QString& funcion, Lpts::Campo c) {
    return TomaCampo(funcion, c.desde, c.largo).trimmed();
}
void Pone(QString& funcion, Lpts::Campo c, const QString& valor) {
    PoneCampo(funcion, c.desde, c.largo, valor);
}
// Clears the inclusive positions desde..hasta: Blanco(r, 37, 70) writes 34 spaces.
void Blanco(QString& funcion, int desde, int hasta) {
    PoneCampo(funcion, desde, hasta - desde + 1, QString());
}
QString Blanco100() {
    return QString(kLargoFuncion, u' ');
}
// The stored value unless the workstation has a non-blank one.
QString Valor(const QString& registro, const QString& tabla) {
    // The test is on emptiness only.
    return registro.isEmpty() ? tabla : registro;
}

// Rows "LPTS1" + code + record, or every printer's record 0 when `codigo` is blank.
std::vector<std::pair<QString, QString>> Registros(const QString& codigo, Conexion& cn) {
    QString sql = QStringLiteral("SELECT CLAVE,FUNCION FROM TABLASC WHERE CLAVE") +
                  PrefijoLikeSQL(QStringLiteral("LPTS1") + codigo, cn.Config()) +
                  QStringLiteral(" ORDER BY CLAVE");
    Recordset rs;
    std::vector<std::pair<QString, QString>> filas;
    AbreRecordset(rs, sql, cn);
    for (; rs.Abierto() && !rs.Eof(); rs.Siguiente()) {
        const QString clave = rs.Texto(QStringLiteral("CLAVE")).trimmed();
        // Only keys of exactly seven characters are kept: LPTS1, one code character and one record
        // digit. FUNCION is padded to full length so fixed positions can be taken from it.
        if (clave.size() != 7) continue;
        filas.emplace_back(clave, rs.Texto(QStringLiteral("FUNCION")).leftJustified(kLargoFuncion, u' '));
    }
    return filas;
}

} // namespace

// Accepts one character, either a digit or an uppercase ASCII letter. Anything else, including the
// empty string, is refused.
bool CodigoImpresoraValido(const QString& codigo) {
    if (codigo.size() != 1) return false;
    const QChar c = codigo[0];
    return (c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'Z');
}

// ClaveImpresora("A", 2) is "LPTS1A2".
QString ClaveImpresora(const QString& codigo, int registro) {
    return QStringLiteral("LPTS1") + codigo + QString::number(registro);
}

std::array<QString, 4> RegistrosImpresora(const ImpresoraLogica& d,
                                          const std::array<QString, 4>& anteriores) {
    std::array<QString, 4> r;
    // Starts from the previous records padded to full length, so positions this function does not
    // write keep their stored content.
    for (int i = 0; i < 4; ++i)
        r[i] = anteriores[i].leftJustified(kLargoFuncion, u' ');
    // Lines are clamped to 0..99 and zero-padded: 7 gives "07" and 150 gives "99".
    const QString lineas = QString::number(qBound(0, d.lineas, 99)).rightJustified(2, u'0');
    Pone(r[0], Lpts::Descripcion, d.descripcion.trimmed());
    // Windows printers store class digit 9, fill records 0 and 1, and blank records 2 and 3
    // entirely. Font sizes are kept only for forma T.
    if (d.clase == u"W") {
        Pone(r[0], Lpts::Forma, d.forma);
        Pone(r[0], Lpts::Salto, {});
        Pone(r[0], Lpts::Carro, d.carro);
        Pone(r[0], Lpts::Lineas, lineas);
        Pone(r[0], Lpts::Clase, QStringLiteral("9"));
        Pone(r[0], Lpts::Dispositivo, d.dispositivo);
        Pone(r[0], Lpts::Bandeja, d.bandeja);
        Pone(r[0], Lpts::Orientacion, d.orientacion);
        Pone(r[0], Lpts::Driver, d.driver);
        Pone(r[0], Lpts::LineasPulgada, d.lineasPulgada);
        Pone(r[0], Lpts::Papel, d.papel);
        Pone(r[1], Lpts::Primero, d.fuenteComprimida);
        Pone(r[1], Lpts::Segundo, d.fuenteNormal);
        const bool t = d.forma == u"T";
        Pone(r[1], Lpts::SizeNormal, t ? d.sizeNormal : QString());
        Pone(r[1], Lpts::SizeComprimida, t ? d.sizeComprimida : QString());
        r[2] = Blanco100();
        r[3] = Blanco100();
        return r;
    }
    // Any class other than W and D is written as fiscal, digit 5. Fiscal printers get fixed values
    // in record 0: forma M, salto N, carro A and 00 lines.
    const bool texto = d.clase == u"D";
    Pone(r[0], Lpts::Forma, QStringLiteral("M"));
    Pone(r[0], Lpts::Salto, texto && d.saltoAutomatico ? QStringLiteral("S") : QStringLiteral("N"));
    Pone(r[0], Lpts::Carro, texto ? d.carro : QStringLiteral("A"));
    Pone(r[0], Lpts::Lineas, texto ? lineas : QStringLiteral("00"));
    Pone(r[0], Lpts::Clase, texto ? QStringLiteral("1") : QStringLiteral("5"));
    // Positions 37 to 70 of record 0 are cleared for both DOS and fiscal printers.
    Blanco(r[0], 37, 70);
    Pone(r[0], Lpts::LineasPulgada, QStringLiteral("6"));
    Pone(r[0], Lpts::Papel, {});
    Pone(r[1], Lpts::Primero, texto ? d.reducidaOn : QString());
    Pone(r[1], Lpts::Segundo, texto ? d.reducidaOff : QString());
    Pone(r[1], Lpts::SizeNormal, {});
    Pone(r[1], Lpts::SizeComprimida, {});
    if (texto) {
        // Position 61 lies inside the bold-off code: it is a fiscal field only.
        Pone(r[2], Lpts::Primero, d.resaltadaOn);
        Pone(r[2], Lpts::Segundo, d.resaltadaOff);
        Blanco(r[2], 71, 84);
        Blanco(r[2], 86, 100);
        Pone(r[3], Lpts::Primero, d.salto8);
        Pone(r[3], Lpts::Segundo, d.salto6);
    } else {
        // For fiscal printers the first 70 positions of record 2 are cleared before the fiscal
        // fields are set.
        Blanco(r[2], 1, 70);
        Pone(r[2], Lpts::Recuadro, d.recuadro ? QStringLiteral("1") : QStringLiteral("0"));
        Pone(r[2], Lpts::Marca, d.marca);
        // The point of sale is zero-padded to four characters: "12" becomes "0012".
        Pone(r[2], Lpts::PuntoVenta, d.puntoVenta.trimmed().rightJustified(4, u'0'));
        Pone(r[2], Lpts::Modelo, d.modelo);
        r[3] = Blanco100();
    }
    return r;
}

std::array<QString, 4> LeeRegistrosImpresora(const QString& codigo, Conexion& cn) {
    std::array<QString, 4> r;
    // Reads records 0 to 3 one key at a time.
    for (int i = 0; i < 4; ++i)
        r[i] = LeeTabla(ClaveImpresora(codigo, i), cn);
    return r;
}

bool ExisteImpresora(const QString& codigo, Conexion& cn) {
    // A printer exists when its record 0 is non-empty.
    return !LeeTabla(ClaveImpresora(codigo, 0), cn).isEmpty();
}

// Maps the stored class digit to its label; any other digit gives an empty label.
QString TextoClase(const QString& digito) {
    if (digito == u"9") return QStringLiteral("Windows");
    if (digito == u"1") return QStringLiteral("DOS");
    if (digito == u"5") return QStringLiteral("Fiscal");
    return {};
}

ImpresoraLogica LeeImpresora(const QString& codigo, const QString& empresa, Conexion& cn) {
    const std::array<QString, 4> r = LeeRegistrosImpresora(codigo, cn);
    auto reg = [&](const char* nombre) {
        return LeeImpresoraRegistro(empresa, codigo, QString::fromUtf8(nombre));
    };
    ImpresoraLogica d;
    d.codigo = codigo;
    d.descripcion = Toma(r[0], Lpts::Descripcion);
    const QString clase = Toma(r[0], Lpts::Clase);
    // Digit 1 reads as D and 5 as F; any other digit, blank included, reads as W.
    d.clase = clase == u"1" ? QStringLiteral("D") : clase == u"5" ? QStringLiteral("F") : QStringLiteral("W");
    d.forma = Valor(reg("Forma"), Toma(r[0], Lpts::Forma));
    d.saltoAutomatico = Valor(reg("Salto"), Toma(r[0], Lpts::Salto)) == u"S";
    d.carro = Valor(reg("Carro"), Toma(r[0], Lpts::Carro));
    // toInt gives 0 when the text is not a number.
    d.lineas = Valor(reg("Lineas"), Toma(r[0], Lpts::Lineas)).toInt();
    d.dispositivo = Valor(reg("Nombre"), Toma(r[0], Lpts::Dispositivo));
    d.bandeja = Valor(reg("Alimentacion"), Toma(r[0], Lpts::Bandeja));
    d.orientacion = Valor(reg("Orientacion"), Toma(r[0], Lpts::Orientacion));
    d.driver = Valor(reg("Driver"), Toma(r[0], Lpts::Driver));
    d.lineasPulgada = Valor(reg("Salto Renglon"), Toma(r[0], Lpts::LineasPulgada));
    d.papel = Valor(reg("Hoja"), Toma(r[0], Lpts::Papel));
    // The port has no stored field and comes from the workstation only.
    d.puerto = reg("Port");
    // Only the fields of the printer's class are read; the others keep their defaults.
    if (d.clase == u"W") {
        d.fuenteComprimida = Valor(reg("FontComprimida"), Toma(r[1], Lpts::Primero));
        d.fuenteNormal = Valor(reg("FontNormal"), Toma(r[1], Lpts::Segundo));
        d.sizeNormal = Valor(reg("FontSizeNormal"), Toma(r[1], Lpts::SizeNormal));
        d.sizeComprimida = Valor(reg("FontSizeComprimida"), Toma(r[1], Lpts::SizeComprimida));
    } else if (d.clase == u"D") {
        d.reducidaOn = Valor(reg("ReducidaON"), Toma(r[1], Lpts::Primero));
        d.reducidaOff = Valor(reg("ReducidaOFF"), Toma(r[1], Lpts::Segundo));
        d.resaltadaOn = Valor(reg("ResaltadaON"), Toma(r[2], Lpts::Primero));
        d.resaltadaOff = Valor(reg("ResaltadaOFF"), Toma(r[2], Lpts::Segundo));
        d.salto8 = Valor(reg("Salto 1/8"), Toma(r[3], Lpts::Primero));
        d.salto6 = Valor(reg("Salto 1/6"), Toma(r[3], Lpts::Segundo));
    } else {
        d.marca = Valor(reg("Marca"), Toma(r[2], Lpts::Marca));
        d.modelo = Valor(reg("Modelo"), Toma(r[2], Lpts::Modelo));
        d.puntoVenta = Valor(reg("PV"), Toma(r[2], Lpts::PuntoVenta));
        d.recuadro = Valor(reg("Recuadro"), Toma(r[2], Lpts::Recuadro)) == u"1";
    }
    return d;
}

bool GrabaImpresora(const ImpresoraLogica& d, bool habilita, const QString& empresa, Conexion& cn) {
    // An invalid code writes nothing.
    if (!CodigoImpresoraValido(d.codigo)) return false;
    // The stored records are read first so that RegistrosImpresora keeps the positions it does not
    // set.
    const std::array<QString, 4> r = RegistrosImpresora(d, LeeRegistrosImpresora(d.codigo, cn));
    ManejaTransaccion(cn, QStringLiteral("B"));
    bool ok = true;
    // The loop stops at the first failed write, and the transaction then ends with "R" instead of
    // "C". A failure to end the transaction also returns false.
    for (int i = 0; i < 4 && ok; ++i)
        ok = GrabaClave(ClaveImpresora(d.codigo, i), r[i], cn);
    if (!ManejaTransaccion(cn, ok ? QStringLiteral("C") : QStringLiteral("R")) || !ok) return false;
    // Workstation values are written only when habilita, and their results do not change the
    // returned value.
    if (!habilita) return true;
    GrabaImpresoraRegistro(empresa, d.codigo, d.descripcion, {});
    auto graba = [&](const char* nombre, const QString& valor) {
        // Blank values are not written.
        if (!valor.trimmed().isEmpty())
            GrabaImpresoraRegistro(empresa, d.codigo, QString::fromUtf8(nombre), valor);
    };
    // Padded to at least two digits: 5 gives "05".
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
    // Invalid codes are refused before the table is touched. The key passed is LPTS1 plus the
    // code, with no record digit.
    if (!CodigoImpresoraValido(codigo)) return false;
    return GrabaTabla(QStringLiteral("L"), QStringLiteral("LPTS1") + codigo, {}, cn);
}

std::vector<FilaImpresora> GrillaImpresoras(const QString& empresa, const QStringList& instaladas,
                                            Conexion& cn) {
    std::vector<FilaImpresora> filas;
    // With a blank code, Registros returns every printer's records. Only record 0 (key position 6
    // is '0') makes a row, and the code is the character at position 5.
    for (const auto& [clave, funcion] : Registros({}, cn)) {
        if (clave[6] != u'0') continue;
        const QString codigo = clave.mid(5, 1);
        // Each row reads its printer's four records again through LeeImpresora.
        const ImpresoraLogica d = LeeImpresora(codigo, empresa, cn);
        FilaImpresora f;
        f.codigo = codigo;
        f.descripcion = d.descripcion;
        // The class label comes from the stored digit, not from a workstation value.
        f.clase = TextoClase(Toma(funcion, Lpts::Clase));
        // A printer counts as enabled when its workstation entry with an empty name is non-empty.
        f.estado = LeeImpresoraRegistro(empresa, codigo, {}).isEmpty() ? QStringLiteral("No Habilitada")
                                                                       : QStringLiteral("Habilitada");
        // A Windows device that is not among the installed ones shows as not found. DOS printers
        // leave the device empty.
        if (d.clase == u"W")
            f.dispositivo =
                instaladas.contains(d.dispositivo) ? d.dispositivo : QStringLiteral("No Encontrada");
        else if (d.clase == u"F")
            f.dispositivo = d.marca + QStringLiteral(" / ") + d.modelo;
        filas.push_back(f);
    }
    return filas;
}

std::vector<OpcionSalida> CargaImpresoras(const QString& empresa, const QStringList& instaladas,
                                          Conexion& cn) {
    std::vector<OpcionSalida> opciones;
    for (const auto& [clave, funcion] : Registros({}, cn)) {
        if (clave[6] != u'0') continue;
        const QString codigo = clave.mid(5, 1);
        // Only enabled printers are offered.
        if (LeeImpresoraRegistro(empresa, codigo, {}).isEmpty()) continue;
        const QString clase = Toma(funcion, Lpts::Clase);
        // Windows printers are offered only when their device is installed, taking the workstation
        // name or else the stored one. DOS printers are always offered; fiscal and unknown classes
        // never are.
        if (clase == u"9") {
            const QString nombre = Valor(LeeImpresoraRegistro(empresa, codigo, QStringLiteral("Nombre")),
                                         Toma(funcion, Lpts::Dispositivo));
            if (!instaladas.contains(nombre)) continue;
        } else if (clase != u"1") {
            continue;
        }
        opciones.push_back(
            {codigo + u' ' + (clase == u"9" ? u'W' : u'D') + u' ' + Toma(funcion, Lpts::Descripcion),
             QStringLiteral("I") + codigo});
    }
    return opciones;
}
