/*
 * Implements the entry editor's rules that need no database: number formatting, command locks,
 * date checks, balancing and the amount proposals. Lock texts are read by 1-based position through
 * Marca, so a text shorter than a position holds neither "S" nor "N" there. Positions 6 and 9 act
 * when they hold "N", the others when they hold "S". The lock lists and the origin and closing
 * checks of each command come from its definition.
 */
#include "entries/ReglasAsiento.h"
#include "entries/Numeracion.h"
#include <QLocale>
#include <cmath>

namespace {

// True only when the 1-based position exists in the text and holds `valor`, so position 0 or one
// past the end fails both the "S" and the "N" tests.
bool Marca(const QString& bloqueos, int posicion, QChar valor) {
    return posicion >= 1 && posicion <= bloqueos.size() && bloqueos[posicion - 1] == valor;
}
// Lock texts hold "S" where an operation is locked; a missing position is not locked.
bool Bloqueado(const QString& bloqueos, int posicion) {
    return Marca(bloqueos, posicion, u'S');
}

// Lock 6 "N" keeps the commands inside the entry period.
QString FueraDelPeriodo(Fecha fecha, const QString& bloqueos, const PeriodoAsientos& periodo) {
    if (Marca(bloqueos, 6, u'N') && !periodo.Contiene(fecha)) return QStringLiteral("Fecha Fuera de Rango.");
    return {};
}

} // namespace

QString NumeroAsiento(const QString& tecleado, const QString& prefijo) {
    const QString p = prefijo.trimmed();
    // Room for the digits after the prefix: with "A", 5.
    const int largo = 6 - int(p.size());
    QString t = tecleado.trimmed();
    if (t.isEmpty()) return {};
    if (!p.isEmpty() && t.startsWith(p) && t.size() == 6) t = t.mid(p.size());
    // Only the rightmost `largo` characters are kept: "1234567" with no prefix gives "234567".
    return p + t.right(largo).rightJustified(largo, u'0');
}

QString CeroIzquierda(const QString& texto, int largo) {
    const QString t = texto.trimmed();
    // A longer text keeps its last `largo` characters: "12345" with 4 gives "2345".
    return t.isEmpty() ? t : t.right(largo).rightJustified(largo, u'0');
}

std::vector<int> BloqueosComando(const QString& comando) {
    const auto c = ComandoAsientoDeCodigo(comando);
    return c ? Definicion(*c).bloqueos : std::vector<int>{};
}

std::vector<int> BloqueosComandoRenglon(const QString& comando) {
    const auto c = ComandoRenglonDeCodigo(comando);
    return c ? Definicion(*c).bloqueos : std::vector<int>{};
}

int BloqueoQueImpide(const std::vector<int>& posiciones, const QString& bloqueos) {
    // Positions are checked in the command's order, so the first held one is the one reported.
    for (int p : posiciones)
        if (Bloqueado(bloqueos, p)) return p;
    return 0;
}

QString ControlPrevio(const QString& comando, const AsientoGrilla& a, const QString& bloqueos,
                      const PeriodoAsientos& periodo) {
    if (const auto c = ComandoAsientoDeCodigo(comando)) return ControlPrevio(*c, a, bloqueos, periodo);
    return FueraDelPeriodo(a.fecha, bloqueos, periodo);
}

QString ControlPrevio(ComandoAsiento comando, const AsientoGrilla& a, const QString& bloqueos,
                      const PeriodoAsientos& periodo) {
    if (const QString fuera = FueraDelPeriodo(a.fecha, bloqueos, periodo); !fuera.isEmpty()) return fuera;
    const DefinicionAsiento& d = Definicion(comando);
    // The origin check applies only when the entry did not come from "CC", lock 10 is held and the
    // command's definition asks for it.
    if (a.origen.trimmed() != u"CC" && Bloqueado(bloqueos, 10) && d.controlaOrigen)
        return QStringLiteral("Este Asiento fue generado por otra Opción.");
    if (EsNumeroDeCierre(a.asiento) && d.refusaCierre)
        return QStringLiteral("No se puede realizar esta operación con este Asiento.");
    return {};
}

QString ControlNuevo(Fecha hoy, const QString& bloqueos, const PeriodoAsientos& periodo) {
    // Lock 9 "N" frees the user from today's date; otherwise today itself must fall inside the
    // period.
    if (!Marca(bloqueos, 9, u'N') && !periodo.Contiene(hoy))
        return QStringLiteral("Sólo puede ingresar Fecha del día.");
    return {};
}

Fecha FechaPropuesta(Fecha hoy, const QString& bloqueos, const PeriodoAsientos& periodo) {
    if (Marca(bloqueos, 9, u'N') && Marca(bloqueos, 6, u'N') && !periodo.Contiene(hoy)) return periodo.hasta;
    return hoy;
}

bool FechaAdmitida(Fecha fecha, Fecha hoy, const QString& bloqueos, const PeriodoAsientos& periodo) {
    // floor drops the time fraction, so any time of today counts as today.
    if (!Marca(bloqueos, 9, u'N') && std::floor(fecha) != std::floor(hoy)) return false;
    return !(Marca(bloqueos, 6, u'N') && !periodo.Contiene(fecha));
}

bool CoincideCodigo(const QString& delaCuenta, const QString& tecleado) {
    const QString prefijo = delaCuenta.trimmed();
    return prefijo.isEmpty() || tecleado.trimmed().startsWith(prefijo);
}

Importe LimiteBalanceo(const QString& diferenciaBalanceo) {
    QString t = diferenciaBalanceo.trimmed();
    t.replace(u',', u'.');
    const std::optional<Importe> v = Importe::DeTexto(t);
    return v ? (*v < Importe() ? -*v : *v) : Importe();
}

std::optional<Importe> AjusteBalanceo(const Diferencias& d, const Importe& limite,
                                      const Importe& ultimaExtranjera, bool debe) {
    // No adjustment unless a limit is set, the local side already balances and the foreign
    // difference is not zero.
    if (limite.EsCero() || !d.local.EsCero() || d.extranjero.EsCero()) return std::nullopt;
    const Importe absoluta = d.extranjero < Importe() ? -d.extranjero : d.extranjero;
    if (absoluta > limite) return std::nullopt;
    // The signed amount the line needs is minus what the other lines add up to.
    const Importe firmado = ultimaExtranjera - d.extranjero;
    // Worked: the last line is a debit of 100 (signed +100) and the difference is +0.03, so it
    // becomes 99.97; as a credit (signed -100) the signed need is -100.03, stored as 100.03.
    const Importe nuevo = debe ? firmado : -firmado;
    // A debit of 0.01 with a difference of +0.03 would need -0.02, which no side can hold.
    if (nuevo < Importe()) return std::nullopt;
    return nuevo;
}

QString CicloLetra(const QString& letra) {
    static const QStringList ciclo{" ", "A", "B", "C", "M", "E"};
    const QString l = letra.isEmpty() ? QStringLiteral(" ") : letra.left(1).toUpper();
    const qsizetype i = ciclo.indexOf(l);
    // An unknown letter restarts at blank and "E" wraps to index 0; the blank is returned trimmed,
    // as an empty text; "a" gives "B".
    return ciclo[(i < 0 ? 0 : i + 1) % ciclo.size()].trimmed();
}

QString CicloReversion(const QString& marca) {
    const QString m = marca.trimmed().toUpper();
    if (m == u"N") return QStringLiteral("S");
    if (m == u"S") return QStringLiteral("R");
    return QStringLiteral("N");
}

Importe ExtranjeroDeLocal(const Importe& local, double cotizacion) {
    // A zero rate would divide by zero, so the proposal is zero.
    if (cotizacion == 0) return {};
    // Divided in double and rounded to 2 decimals: 1000 at a rate of 350 gives 2.86.
    return Importe::DeDouble(local.ADouble() / cotizacion, 2);
}

Importe LocalDeExtranjero(const Importe& extranjero, double cotizacion, int decimales) {
    return extranjero.Por(cotizacion, decimales);
}

std::optional<PropuestaImporte> PropuestaCotizacion(const QString& moneda, const Importe& local,
                                                    const Importe& extranjero, double cotizacion,
                                                    int decimales) {
    if (cotizacion == 0) return std::nullopt;
    // Class "L" accounts keep the local amount as typed and derive the foreign one from it.
    if (moneda.trimmed() == u"L") {
        if (!extranjero.EsCero()) return std::nullopt;
        return PropuestaImporte{true, ExtranjeroDeLocal(local, cotizacion)};
    }
    if (!local.EsCero()) return std::nullopt;
    return PropuestaImporte{false, LocalDeExtranjero(extranjero, cotizacion, decimales)};
}
