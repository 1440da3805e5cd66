#pragma once
#include "ui/GrillaCampo.h"
#include <QString>
#include <QStringList>
#include <QVariant>
#include <vector>

// How grid cells read on screen, on the clipboard and on paper.

struct Separadores {
    QString decimal = QStringLiteral(",");
    QString miles = QStringLiteral(".");
};

// A number in a display format of "#", "0", "," (thousands) and "." (decimal point), rounded
// half away from zero: "##########,##0.00" shows 1234.5 as "1.234,50" with "," decimals. A
// format without "0" in its whole part shows a zero as an empty text.
QString FormatoNumero(double valor, const QString& formato, const Separadores& s);

// The format a column's numbers take from its caption; empty for none. `formatoImporte` is the
// company's amount format.
QString FormatoPorTitulo(const QString& titulo, const QString& campo, const QString& formatoImporte);

// A cell's text: numbers in the column's format (or plain), dates "dd/mm/yyyy", timestamps
// with their time unless it is midnight, NULL as an empty text.
QString TextoValor(const QVariant& valor, const QString& formato, const Separadores& s);

// Alignment digits of a layout: 0 left, 1 right, 2 centre, 3 general (by the field's type:
// dates centred, texts left, numbers right).
enum Alineacion { AlineaIzquierda = 0, AlineaDerecha = 1, AlineaCentro = 2, AlineaGeneral = 3 };
int AlineacionPorTipo(const InfoCampo* campo);

// The caption with the load time: an earlier "[...]" mark is cut off and " [s]" added, the
// seconds rounded to hundredths.
QString TituloConTiempo(const QString& titulo, double segundos);

// The clipboard text: the captions, then one line per row, each field followed by a TAB and
// each line ended by CR LF.
QString TextoClipboard(const QStringList& titulos, const std::vector<QStringList>& filas);
