#pragma once
#include "data/Avance.h"
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <functional>

class Conexion;
struct ParametrosGenerales;

// The asset period closing of one track ("C" book, "I" tax): the current figures move to the
// previous period's columns, the period's units join the consumed life, assets whose life is used
// up are marked as depreciated, and the procedure date becomes the track's last closing. A period
// closes for the whole register: the closing date is the track's, so a part of the register
// closed alone could never be closed afterwards.

inline constexpr char kTituloCierreAF[] = "Cierre del Período";

struct PedidoCierreAF {
    QString libro = QStringLiteral("C");
    QString copia;               // backup table; empty: no copy
    bool reemplazaCopia = false; // the person agreed to replace an existing table of that name
};

// "B" + DDMMYYYYHHMM.
QString NombreCopiaPorDefecto(const QDateTime& ahora);
// The refusal of a closing already made for the current procedure dates, or empty.
QString RevisaCierreRepetido(const ParametrosGenerales& p, const QString& libro);
// Trims and upper-cases `nombre`; the message refusing it, or empty. Only plain identifiers
// reach the statements that create or drop the copy.
QString RevisaNombreCopia(QString& nombre);

inline constexpr char kTituloTablasBienes[] = "Copias tabla bienes";
inline constexpr char kTituloCargaTablas[] = "Cargando Tablas";
// The tables a copy can go to: those of the catalogue whose name begins with "B" (any case),
// in name order. When the catalogue cannot be read the list is empty and `error` receives the
// message ("Error Nº: " + number + CR LF + description).
QStringList TablasCopiaBienes(Conexion& cn, QString& error);

// Runs the closing: the copy (when asked), every asset that belongs to the period,
// and the closing date, all kept or none. `pideCancelar` is polled before each asset; when it
// answers true the person is asked to confirm, and a confirmed cancel rolls everything back.
// Tells "Proceso Terminado" or "Proceso Cancelado"; true when the closing was kept.
bool CierraPeriodoAF(const PedidoCierreAF& pedido, Conexion& cn, const Avance& avance = {},
                     const std::function<bool()>& pideCancelar = {});
