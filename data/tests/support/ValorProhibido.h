#pragma once
#include <QString>
#include <QStringList>
#include <utility>
#include <vector>

// DDL that makes the database refuse a row of `tabla` whose columns hold all these literals at
// once (on insert or update): how a test makes one statement fail half-way through a unit of work.
// The constraint or triggers are named after `nombre`.
inline QStringList ProhibeValor(const QString& motor, const QString& nombre, const QString& tabla,
                                const std::vector<std::pair<QString, QString>>& columnas) {
    QStringList iguales, nuevos;
    for (const auto& [columna, literal] : columnas) {
        iguales << columna + u'=' + literal;
        nuevos << QStringLiteral("NEW.") + columna + u'=' + literal;
    }
    if (motor != u"SQLITE")
        return {QStringLiteral("ALTER TABLE %1 ADD CONSTRAINT %2 CHECK (NOT (%3))")
                    .arg(tabla, nombre, iguales.join(QStringLiteral(" AND ")))};
    QStringList ddl;
    for (const char* evento : {"INSERT", "UPDATE"})
        ddl << QStringLiteral(
                   "CREATE TRIGGER %1_%2 BEFORE %2 ON %3 WHEN %4 BEGIN SELECT RAISE(ABORT,'no'); END")
                   .arg(nombre, QString::fromLatin1(evento), tabla, nuevos.join(QStringLiteral(" AND ")));
    return ddl;
}
