/*
 * Builds the shared asset-range rows and book combo for process forms. Callers get the two text
 * fields back through the reference arguments.
 */
#include "assets/forms/RangoBienes.h"
#include "assets/NumeroBien.h"
#include "assets/TablasAF.h"
#include "data/ContextoSesion.h"
#include "ui/forms/CampoTexto.h"
#include "ui/forms/Controles.h"
#include <QComboBox>
#include <QFormLayout>
#include <QLabel>

void FilasRangoBienes(QWidget* padre, QFormLayout* filas, CampoTexto*& desde, CampoTexto*& hasta) {
    // Both fields are limited to the length of an asset number.
    desde = Texto(padre, QStringLiteral("TXTDesde"), kLargoNumeroBien);
    hasta = Texto(padre, QStringLiteral("TXTHasta"), kLargoNumeroBien);
    filas->addRow(Etiqueta(padre, QStringLiteral("LBLDesde"), QStringLiteral("Número de Bien &Desde"), desde),
                  desde);
    filas->addRow(Etiqueta(padre, QStringLiteral("LBLHasta"), QStringLiteral("&Hasta"), hasta), hasta);
}

QComboBox* ComboLibro(QWidget* padre, const QString& nombre) {
    auto* libro = Nombrado(new QComboBox(padre), nombre);
    // The item data "C" or "I" is what callers read through currentData().
    libro->addItem(QStringLiteral("Contable"), QStringLiteral("C"));
    libro->addItem(QStringLiteral("Impositivo"), QStringLiteral("I"));
    // Any default other than "I" starts on Contable.
    libro->setCurrentIndex(LibroPorDefecto(Sesion().Parametros) == u"I" ? 1 : 0);
    return libro;
}
