/*
 * Closes the asset period of one track. A repeated closing is refused first. When the company asks
 * for copies or the command names one, the backup table's name is chosen and checked. Then the
 * closing runs on the main connection.
 */
#include "cli/ComandoBienesCierre.h"
#include "assets/CierreAF.h"
#include "cli/EmpresaCli.h"
#include "data/Catalogo.h"
#include "data/ContextoSesion.h"
#include "data/ParametrosGenerales.h"
#include <QDateTime>

int ComandoBienesCierre(const ArgumentosCli& a, QTextStream&) {
    const QString libro = a.Opcion("libro").trimmed().toUpper();
    // A wrong positional count or track letter returns the usage status without a message.
    if (a.posicionales.size() != 1 || (libro != u"C" && libro != u"I")) return SalidaUso;
    if (const int estado = AbreEmpresaCli(a)) return estado;
    const QString titulo = QString::fromUtf8(kTituloCierreAF);
    const ParametrosGenerales& p = Sesion().Parametros;
    // A non-empty text from the check is the reason for refusing, and it is shown after the form's
    // title.
    if (const QString m = RevisaCierreRepetido(p, libro); !m.isEmpty()) {
        ErrorCli(titulo + QStringLiteral(": ") + m);
        return SalidaRechazo;
    }
    PedidoCierreAF pedido;
    pedido.libro = libro;
    // The copy is made when the company asks for copies, as in the form, and whenever one is named.
    if (p.CopiasEnCierre == u"S" || a.opciones.contains(QStringLiteral("copia"))) {
        // A name given with --copia wins. Otherwise the default name is built from the current
        // date and time.
        pedido.copia = a.opciones.contains(QStringLiteral("copia"))
                           ? a.Opcion("copia")
                           : NombreCopiaPorDefecto(QDateTime::currentDateTime());
        if (const QString m = RevisaNombreCopia(pedido.copia); !m.isEmpty()) {
            ErrorCli(titulo + QStringLiteral(": ") + m);
            return SalidaRechazo;
        }
        // Nobody can be asked here whether to replace it.
        if (ExisteTabla(Sesion().ConexionPrincipal(), pedido.copia)) {
            ErrorCli(titulo + QStringLiteral(": El nombre de la tabla para la copia de bienes ya existe."));
            return SalidaRechazo;
        }
    }
    // Runs only after every refusal above has been ruled out.
    return CierraPeriodoAF(pedido, Sesion().ConexionPrincipal()) ? SalidaCorrecta : SalidaRechazo;
}
