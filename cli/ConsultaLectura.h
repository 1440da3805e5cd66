#pragma once
#include <QString>
#include <optional>

// What `qmt6-cli sql` accepts: exactly one read. The text is read the way each product could
// read it (backslash escapes or not, E'' strings, dollar quotes, backquoted names), and every
// reading must find one SELECT (or WITH ... SELECT) with no second statement, no comment,
// nothing that writes (a data-modifying WITH, SELECT ... INTO) and no unterminated text.
// The statement without its final ";", or nothing when refused.
std::optional<QString> ConsultaUnica(const QString& sql);
