/*
 * Maps the command letters to lock positions, enabled fields and focus for the master-data forms.
 * Each function compares the command only with the k constants, so an unknown letter falls to the
 * last branch.
 */
#include "accounts/ReglasMaestro.h"

int PosicionBloqueo(const QString& comando) {
    if (comando == kNuevo) return 1;
    if (comando == kElimina) return 2;
    if (comando == kModifica) return 3;
    if (comando == kRenumera) return 4;
    return 0;
}

bool RechazoSilencioso(const QString& comando, const QString& bloqueos) {
    if (comando == kElimina) return false;
    const int p = PosicionBloqueo(comando);
    // Example: modify with bloqueos "NNS" gives position 3, whose character is 'S', so it is
    // refused; a lock string shorter than the position refuses nothing.
    return p > 0 && p <= bloqueos.size() && bloqueos[p - 1] == u'S';
}

QString ComandoEnter(bool hayFilas) {
    return hayFilas ? kModifica : kNuevo;
}

bool CampoHabilitado(const QString& comando, CampoMaestro campo) {
    if (comando == kNuevo) return true;
    if (comando == kModifica) return campo != CampoMaestro::Codigo;
    if (comando == kRenumera) return campo == CampoMaestro::Codigo;
    return false;
}

CampoMaestro CampoConFoco(const QString& comando) {
    return comando == kModifica ? CampoMaestro::Nombre : CampoMaestro::Codigo;
}

QString CiclaValor(const QString& actual, const QStringList& ciclo) {
    if (ciclo.isEmpty()) return actual;
    const int i = ciclo.indexOf(actual.trimmed());
    return ciclo[(i + 1) % ciclo.size()];
}
