/*
 * Generic plumbing of the TABLASC list editors. It reads the rows of one prefix, picks the
 * selection after a reload, does the read-modify-write of one FUNCION record, deletes after
 * confirmation and words the too-wide refusal. Writes go through GrabaTabla with "I", "U" or "D",
 * and messages and questions go through the session's Port.
 */
#include "accounts/ListaTabla.h"
#include "data/Conexion.h"
#include "data/ContextoSesion.h"
#include "data/Dialecto.h"
#include "data/Ejecucion.h"
#include "data/Interaccion.h"
#include "data/Parametros.h"
#include "data/Recordset.h"
#include "data/Recorte.h"

std::vector<FilaTabla> LeeFilasTabla(const QString& prefijo,
                                     const std::function<QString(const FilaTabla&)>& muestra, Conexion& cn) {
    // ORDER BY CLAVE gives the key order the dated lists depend on.
    QString sql = QStringLiteral("SELECT CLAVE, FUNCION FROM TABLASC WHERE CLAVE") +
                  PrefijoLikeSQL(prefijo, cn.Config()) + QStringLiteral(" ORDER BY CLAVE");
    std::vector<FilaTabla> filas;
    Recordset rs;
    for (AbreRecordset(rs, sql, cn); !rs.Eof(); rs.Siguiente()) {
        FilaTabla f{RecortaDerecha(rs.Texto(QStringLiteral("CLAVE"))),
                    rs.Texto(QStringLiteral("FUNCION")).leftJustified(kLargoFuncion),
                    {}};
        // muestra sees clave and funcion already set, while texto is still empty.
        f.texto = muestra(f);
        filas.push_back(std::move(f));
    }
    return filas;
}

int IndiceTrasRecarga(int anterior, int cantidad) {
    if (cantidad <= 0) return -1;
    if (anterior < 0) return 0;
    // For example, anterior 7 with 5 rows gives 4.
    return anterior < cantidad ? anterior : cantidad - 1;
}

Grabacion GrabaFilaTabla(const QString& clave, const EscrituraFila& escribe, const QString& titulo,
                         Conexion& cn) {
    const QString k = RecortaDerecha(clave);
    // A key made only of blanks is refused without a message.
    if (k.trimmed().isEmpty()) return Grabacion::Rechazada;
    const QString almacenada = LeeTabla(k, cn);
    const bool existe = !almacenada.isEmpty();
    // Starting from the stored text keeps the positions the writer does not own.
    QString funcion = existe ? almacenada : QString(kLargoFuncion, u' ');
    // A refusal shows its text and writes nothing.
    if (const std::optional<QString> rechazo = escribe(funcion)) {
        Sesion().Port().Mensaje(*rechazo, Icono::Exclamacion, titulo);
        return Grabacion::Rechazada;
    }
    if (!GrabaTabla(existe ? QStringLiteral("U") : QStringLiteral("I"), k, funcion, cn))
        return Grabacion::Fallida;
    return existe ? Grabacion::Actualizada : Grabacion::Insertada;
}

bool EliminaFilaTabla(const QString& clave, const QString& nombreMostrado, const QString& titulo,
                      Conexion& cn) {
    const QString k = RecortaDerecha(clave);
    if (k.trimmed().isEmpty()) return false;
    QString pregunta = QStringLiteral("Confirma la eliminación ?");
    if (!nombreMostrado.trimmed().isEmpty()) pregunta += u'\n' + nombreMostrado.trimmed();
    if (!Sesion().Port().Pregunta(pregunta, titulo, false)) return false;
    // "D" is sent with an empty FUNCION; only the key matters.
    return GrabaTabla(QStringLiteral("D"), k, {}, cn);
}

QString NoCabe(const FormatoCampo& campo) {
    return QString::fromUtf8(campo.nombre) + QStringLiteral(": el valor no cabe en ") +
           QString::number(campo.largo) +
           (campo.largo == 1 ? QStringLiteral(" carácter") : QStringLiteral(" caracteres"));
}
