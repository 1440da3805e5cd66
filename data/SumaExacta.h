#pragma once
#include <QSqlDatabase>

// Replaces SQLite's SUM on this connection by one that adds amounts exactly: values with at
// most four decimals are added as ten-thousandths, so a column of amounts sums to the cent.
bool RegistraSumaExacta(QSqlDatabase& db);
