#pragma once
#include <QString>
#include <QStringList>
#include <QVariant>

// One CSV record (RFC 4180): fields with a comma, quote or line break go between quotes.
QString LineaCsv(const QStringList& campos);
// A database value as CSV text: invariant numbers, ISO dates, NULL as empty.
QString TextoCsv(const QVariant& valor);
