/*
 * Reads and edits the rows of TABLASC, whose keys are a four-character code plus "000000000" for a
 * table's header, or the code plus "1" plus an argument for a data row. All reads go through
 * Filas, which selects by key prefix in key order. Writes first check the code. Deletions ask for
 * confirmation through the session's port. Changes to the general data table CG00 and its audit
 * row CG00101 are held to the SUPER user, and saving any CG00 row reloads the general settings.
 */
#include "data/TablasGenerales.h"
#include "data/Conexion.h"
#include "data/ContextoSesion.h"
#include "data/Dialecto.h"
#include "data/Ejecucion.h"
#include "data/Interaccion.h"
#include "data/Parametros.h"
#include "data/ParametrosGenerales.h"
#include "data/Recordset.h"
#include "data/Recorte.h"
#include "data/RegistrosTabla.h"

namespace {
// The character right after the code tells a header ('0') from a data row ('1').
constexpr int kLargoCodigo = 4;
// The largest argument length a header may declare; VerificaCabeceraTabla accepts 1 to this.
constexpr int kMaximoArgumento = 18;
// A header's key is the code followed by these nine zeros, as in "AB12" + "000000000".
const QString kFilaCabecera = QStringLiteral("000000000");

// Keys and texts of the rows whose key begins with `prefijo`, in key order.
std::vector<std::pair<QString, QString>> Filas(const QString& prefijo, Conexion& cn) {
    // With an empty prefix every row of the table is read.
    QString sql = QStringLiteral("SELECT CLAVE, FUNCION FROM TABLASC");
    if (!prefijo.isEmpty()) sql += QStringLiteral(" WHERE CLAVE") + PrefijoLikeSQL(prefijo, cn.Config());
    sql += QStringLiteral(" ORDER BY CLAVE");
    std::vector<std::pair<QString, QString>> filas;
    Recordset rs;
    // Keys come back right-trimmed; leftJustified pads shorter texts with blanks to kLargoFuncion
    // but does not cut longer ones.
    for (AbreRecordset(rs, sql, cn); !rs.Eof(); rs.Siguiente())
        filas.emplace_back(RecortaDerecha(rs.Texto(QStringLiteral("CLAVE"))),
                           rs.Texto(QStringLiteral("FUNCION")).leftJustified(kLargoFuncion));
    return filas;
}

// A code such as "AB1" or "AB 1" is refused, so no write or delete is built from a key shorter
// than a full code.
bool CodigoValido(const QString& codigo) {
    return codigo.size() == kLargoCodigo && !codigo.contains(u' ');
}

const QString kTablaGenerales = QStringLiteral("CG00");
// The CG00 row whose argument is "01"; CambiaOpcionesAuditoria compares its GeneraAuditoria and
// AuditaDatos fields.
const QString kFilaAuditoria = QStringLiteral("CG00101");

// Shows the refusal itself, so callers only return false.
bool SoloSuper(bool esSuper) {
    if (esSuper) return true;
    Sesion().Port().Mensaje(
        QStringLiteral("Las opciones de Auditoría sólo las puede cambiar el usuario SUPER."),
        Icono::Exclamacion, QStringLiteral("Tablas Generales"));
    return false;
}
} // namespace

QString FuncionDeMitades(const QString& primera, const QString& segunda) {
    // Starts from a fully blank text, so positions outside both halves stay blank.
    QString texto(kLargoFuncion, u' ');
    EscribeRegistroFijo(kMitadesFuncion, MitadesFuncion{primera.left(50), segunda.left(50)}, texto);
    return texto;
}

std::vector<TablaGeneral> LeeTablasGenerales(Conexion& cn) {
    std::vector<TablaGeneral> tablas;
    for (const auto& [clave, funcion] : Filas({}, cn)) {
        // Only the fifth character is checked, so any key with '0' there counts as a header,
        // whatever follows it.
        if (clave.size() < kLargoCodigo + 1 || clave[kLargoCodigo] != u'0') continue;
        CabeceraTabla c;
        LeeRegistroFijo(kCabeceraTabla, funcion, c);
        // The code is the key's first four characters; the name and argument length come from the
        // fixed header layout.
        tablas.push_back({clave.left(kLargoCodigo), c.nombre, c.largoArgumento});
    }
    return tablas;
}

std::vector<ArgumentoTabla> LeeArgumentosTabla(const QString& codigo, Conexion& cn) {
    std::vector<ArgumentoTabla> argumentos;
    // An invalid code returns an empty list without querying.
    if (!CodigoValido(codigo)) return argumentos;
    // The prefix code + "1" leaves the header out; each argument is the key after its fifth
    // character.
    for (const auto& [clave, funcion] : Filas(codigo + u'1', cn))
        argumentos.push_back({clave.mid(kLargoCodigo + 1), funcion});
    return argumentos;
}

ErrorCabecera VerificaCabeceraTabla(const QString& codigo, int largo, const QString& nombre) {
    if (!CodigoValido(codigo)) return {CampoCabecera::Codigo, QStringLiteral("Tabla erronea")};
    // Checks stop at the first failure, so only one field is reported.
    if (largo < 1 || largo > kMaximoArgumento)
        return {CampoCabecera::Largo, QStringLiteral("Longitud de Argumento erroneo")};
    if (nombre.trimmed().isEmpty()) return {CampoCabecera::Nombre, QStringLiteral("Descripcion erronea")};
    return {};
}

bool GrabaCabeceraTabla(const QString& codigo, const QString& nombre, int largo, Conexion& cn) {
    if (const ErrorCabecera e = VerificaCabeceraTabla(codigo, largo, nombre);
        e.campo != CampoCabecera::Ninguno) {
        Sesion().Port().Mensaje(e.mensaje, Icono::Exclamacion, QStringLiteral("Tablas Generales"));
        return false;
    }
    // The name is cut to 20 characters, and only the name and length are passed as fields to
    // write.
    const CabeceraTabla c{nombre.left(20), largo};
    return GrabaCamposFijos(kCabeceraTabla, c, {&CabeceraTabla::nombre, &CabeceraTabla::largoArgumento}, cn,
                            codigo + kFilaCabecera);
}

bool EliminaTablaGeneral(const QString& codigo, const QString& nombre, bool esSuper, Conexion& cn) {
    // "L" deletes by prefix: anything shorter than a code would take other tables with it.
    if (!CodigoValido(codigo)) return false;
    // For CG00 the SUPER check comes before the confirmation question, so a refused user is never
    // asked.
    if (codigo == kTablaGenerales && !SoloSuper(esSuper)) return false;
    if (!Sesion().Port().Pregunta(QStringLiteral("Está Seguro que desea eliminar") + u'\n' +
                                      QStringLiteral("TODA la Tabla de ") + nombre.trimmed(),
                                  QStringLiteral("Eliminación de Tabla"), false))
        return false;
    return GrabaTabla(QStringLiteral("L"), codigo, {}, cn);
}

bool CambiaOpcionesAuditoria(const QString& clave, const QString& antes, const QString& despues) {
    // Only the audit row of CG00 qualifies; true only when one of the two audit flags differs
    // between the old and new text.
    if (clave.trimmed() != kFilaAuditoria) return false;
    const RegistroFijo<ParametrosGenerales>& r = RegistroGeneral("CG00101");
    for (bool ParametrosGenerales::*m :
         {&ParametrosGenerales::GeneraAuditoria, &ParametrosGenerales::AuditaDatos})
        if (LeeCampoFijo(r, m, antes) != LeeCampoFijo(r, m, despues)) return true;
    return false;
}

bool GrabaArgumentoTabla(const QString& codigo, const QString& argumento, const QString& texto, bool esSuper,
                         Conexion& cn) {
    // The argument is right-trimmed before the key is formed, so trailing blanks never make a
    // second key.
    const QString arg = RecortaDerecha(argumento);
    if (!CodigoValido(codigo) || arg.trimmed().isEmpty()) return false;
    const QString clave = codigo + u'1' + arg;
    const QString nuevo = texto.left(kLargoFuncion);
    // The stored text is read back to compare, so a non-SUPER user may still change positions of
    // CG00101 that are not audit flags.
    if (CambiaOpcionesAuditoria(clave, LeeTabla(clave, cn), nuevo) && !SoloSuper(esSuper)) return false;
    if (!GrabaClave(clave, nuevo, cn)) return false;
    // Reloaded only after a successful write.
    if (codigo == kTablaGenerales) CargaDatosGenerales();
    return true;
}

bool EliminaArgumentoTabla(const QString& codigo, const QString& argumento, bool esSuper, Conexion& cn) {
    const QString arg = RecortaDerecha(argumento);
    if (!CodigoValido(codigo) || arg.trimmed().isEmpty()) return false;
    // Deleting the audit row needs SUPER whatever the row holds.
    if (codigo + u'1' + arg == kFilaAuditoria && !SoloSuper(esSuper)) return false;
    if (!Sesion().Port().Pregunta(QStringLiteral("Está Seguro que desea eliminar") + u'\n' +
                                      QStringLiteral("el ARGUMENTO ") + arg.trimmed(),
                                  QStringLiteral("Eliminación de Argumento"), false))
        return false;
    // "D" removes just this one key, unlike the table deletion.
    return GrabaTabla(QStringLiteral("D"), codigo + u'1' + arg, {}, cn);
}
