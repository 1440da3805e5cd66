#pragma once
#include <QSqlDatabase>

// Replaces SQLite's SUM on this connection by one that adds amounts exactly: values with at
// most four decimals are added as ten-thousandths, so a column of amounts sums to the cent.
// Also registers SUMA_IMPORTE(saldo, importe), the exact addition stored balances are updated with.
bool RegistraSumaExacta(QSqlDatabase& db);
