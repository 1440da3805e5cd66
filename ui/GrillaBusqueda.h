#pragma once
#include "ui/GrillaCampo.h"
#include <QString>
#include <QStringList>
#include <QVariant>

// The grid search matches rows in memory: what the person types never becomes SQL, and "%" or
// "_" in it are plain characters.

enum class Comparacion { TodoElCampo = 0, PrimerasPosiciones = 1, CualquierParte = 2 };

struct CriterioBusqueda {
    int columna = -1;
    TipoCampo tipo = TipoCampo::Texto;
    Comparacion comparacion = Comparacion::TodoElCampo;
    QVariant valor; // a double, a QDate or a QString

    bool Cumple(const QVariant& celda) const;
};

// Dates and numbers always compare the whole field; a blank number reads as 0.
CriterioBusqueda ArmaCriterioBusqueda(int columna, TipoCampo tipo, Comparacion comparacion,
                                      const QString& texto, const QDate& fecha, LectorNumero lectorNumero);

constexpr int kHistorialBusqueda = 21;
// "Busqueda\" + the user name's proper name.
QString SeccionBusqueda(const QString& usuario);
// Values "00" to "20", blank ones skipped.
QStringList LeeHistorialBusqueda(const QString& usuario);
int LeeComparacionBusqueda(const QString& usuario);
// The first 21 texts and the comparison; the section is rewritten whole.
void GrabaHistorialBusqueda(const QString& usuario, const QStringList& textos, int comparacion);
// The text goes first unless it is already in the list.
QStringList AgregaAlHistorial(QStringList historial, const QString& texto);
