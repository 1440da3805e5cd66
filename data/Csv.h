#pragma once
#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>
#include <vector>

// One CSV record (RFC 4180): fields with a comma, quote or line break go between quotes.
QString LineaCsv(const QStringList& campos);
// The records of a CSV text (RFC 4180; line ends CRLF or LF; blank lines skipped); none when a
// quoted field is never closed.
std::optional<std::vector<QStringList>> LeeCsv(const QString& texto);
// A database value as CSV text: invariant numbers, ISO dates, NULL as empty.
QString TextoCsv(const QVariant& valor);
