#pragma once
#include "data/Fecha.h"
#include "ui/forms/ElegirCodigos.h"
#include <QString>
#include <QStringList>
#include <optional>

class CampoFecha;
class QWidget;

// The code queries of these forms behind the look-ups of every form (ui/forms/ElegirCodigos.h):
// the program installs them at start, before any form opens.
void InstalaConsultasCodigos();

// Voucher codes, from the general table query.
QStringList ElegirComprobante(QWidget* control);

// The entry chosen in the browser of `tipo` ("AS", "AP", "AT"), between the dates of the two boxes;
// an empty box stands for the start or the end of the kind's entry period. Also left in Aceptado,
// FechaParametroDesde and TextoParametro.
struct AsientoElegido {
    Fecha fecha = 0;
    QString asiento;
};
std::optional<AsientoElegido> ElegirAsiento(QWidget* control, const CampoFecha* desde,
                                            const CampoFecha* hasta, const QString& tipo);
