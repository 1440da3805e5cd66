/*
 * Builds, parses and lists the keys of two parameter tables, account groups and standard texts,
 * and generates account-group rows in bulk. A key is a fixed prefix plus blank-padded parts made
 * by Parte, right-trimmed when stored. GrupoDeClave and SecuenciaDeClave read those parts back by
 * position after the five-character prefix. GeneraGrupoCuentas finds the group's highest numeric
 * sequence with MaximaSecuencia and writes the new rows after it inside one unit of work. It
 * reports an overflow or a taken sequence only after the unit is over.
 */
#include "accounts/SeleccionCuentas.h"
#include "data/ContextoSesion.h"
#include "data/Interaccion.h"
#include "data/Parametros.h"
#include "data/Recorte.h"
#include "data/UnidadDeTrabajo.h"
#include <algorithm>

namespace {
constexpr int kLargoPrefijo = 5;
constexpr int kMaximaSecuencia = 99;
const QString kTituloGenera = QStringLiteral("Genera Cuentas");

// The part typed, cut and blank-padded to its width.
QString Parte(const QString& valor, int ancho) {
    // Trims first, then cuts and pads: with a width of 2, " 7" becomes "7 " and "123" becomes
    // "12".
    return valor.trimmed().left(ancho).leftJustified(ancho);
}

// The highest sequence of the group read as a number; sequences that are no number do not count.
int MaximaSecuencia(const QString& prefijoGrupo, Conexion& cn) {
    int maxima = 0;
    for (const FilaTabla& f : LeeFilasTabla(
             prefijoGrupo, [](const FilaTabla&) { return QString(); }, cn)) {
        bool numero = false;
        const int n = SecuenciaDeClave(f.clave).toInt(&numero);
        if (numero) maxima = std::max(maxima, n);
    }
    return maxima;
}
} // namespace

QString ClaveGrupoCuentas(const QString& grupo, const QString& secuencia) {
    if (grupo.trimmed().isEmpty() || secuencia.trimmed().isEmpty()) return {};
    // Group "7" and sequence "1" give "CG7217 1 ", which is stored as "CG7217 1".
    return RecortaDerecha(QString::fromLatin1(kRegistroGrupoCuentas.clave) + Parte(grupo, 2) +
                          Parte(secuencia, 2));
}

QString ClaveTextoStandard(const QString& codigo) {
    if (codigo.trimmed().isEmpty()) return {};
    return RecortaDerecha(QString::fromLatin1(kRegistroTextoStandard.clave) + Parte(codigo, 3));
}

QString GrupoDeClave(const QString& clave) {
    return clave.mid(kLargoPrefijo, 2).trimmed();
}

QString SecuenciaDeClave(const QString& clave) {
    return clave.mid(kLargoPrefijo + 2, 2).trimmed();
}

QString TextoFilaClave(const FilaTabla& fila, int ancho, bool derecha) {
    // Everything after the prefix, padding included; the left-aligned form keeps that padding, and
    // the right-aligned one trims it first.
    const QString parte = fila.clave.mid(kLargoPrefijo);
    return (derecha ? parte.trimmed().rightJustified(ancho) : parte.leftJustified(ancho)) + u' ' +
           RecortaDerecha(fila.funcion);
}

QStringList GeneraGrupoCuentas(const QString& grupo, const QStringList& cuentas, const QString& moneda,
                               bool presupuesto, Conexion& cn) {
    if (grupo.trimmed().isEmpty()) return {};
    QStringList elegidas;
    for (const QString& c : cuentas) {
        // The first blank entry ends the list, and any accounts after it are ignored.
        if (c.trimmed().isEmpty()) break;
        elegidas << c;
    }
    if (elegidas.isEmpty()) return {};
    const QString prefijo = QString::fromLatin1(kRegistroGrupoCuentas.clave) + Parte(grupo, 2);

    QStringList escritas;
    bool excede = false;
    QString ocupada;
    const bool ok = UnidadDeTrabajo(cn, SinTransaccion::Sigue, [&] {
        // A sequence another workstation takes meanwhile repeats the unit, which reads the maximum again.
        const AltaDeMaestro alta(cn);
        escritas.clear();
        excede = false;
        ocupada.clear();
        const int primera = MaximaSecuencia(prefijo, cn) + 1;
        // With a highest sequence of 97 and three accounts, 98 + 3 - 1 = 100 passes 99, so nothing
        // is written.
        if (primera + elegidas.size() - 1 > kMaximaSecuencia) {
            excede = true;
            return false;
        }
        for (qsizetype i = 0; i < elegidas.size(); ++i) {
            // Two digits, zero-padded: 5 becomes "05".
            const QString secuencia = QStringLiteral("%1").arg(primera + i, 2, 10, QLatin1Char('0'));
            const QString clave = ClaveGrupoCuentas(grupo, secuencia);
            // A key already present stops the unit, and the message after it names that sequence.
            if (!LeeTabla(clave, cn).isEmpty()) {
                ocupada = clave;
                return false;
            }
            RegistroGrupoCuentas r;
            r.cuenta = elegidas[i].left(12);
            r.moneda = moneda.left(1);
            r.presupuesto = presupuesto;
            // FUNCION starts as blanks of its full width, and the record's fields are written into
            // it at their fixed positions.
            QString funcion(kLargoFuncion, u' ');
            EscribeRegistroFijo(kRegistroGrupoCuentas, r, funcion);
            if (!GrabaTabla(QStringLiteral("I"), clave, funcion, cn)) return false;
            escritas << secuencia;
        }
        return true;
    });
    // The messages are shown after the unit ends, from the flags of its last attempt.
    if (excede)
        Sesion().Port().Mensaje(QStringLiteral("El Grupo ") + grupo.trimmed() +
                                    QStringLiteral(" no admite más de 99 Secuencias: no se generó ninguna."),
                                Icono::Exclamacion, kTituloGenera);
    else if (!ocupada.isEmpty())
        Sesion().Port().Mensaje(QStringLiteral("La Secuencia ") + SecuenciaDeClave(ocupada) +
                                    QStringLiteral(" del Grupo ") + grupo.trimmed() +
                                    QStringLiteral(" ya existe: no se generó ninguna."),
                                Icono::Exclamacion, kTituloGenera);
    // A failed unit returns no sequences, even if some were appended to escritas before the
    // failure.
    return ok ? escritas : QStringList();
}
