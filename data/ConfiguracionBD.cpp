#include "data/ConfiguracionBD.h"

ConvencionesProducto ConvencionesDe(const QString& motorBase) {
    const QString motor = motorBase.trimmed().toUpper();
    const QString delete_ = QStringLiteral("DELETE FROM");
    if (motor.startsWith(u"ACCESS"))
        return {QStringLiteral("%"), QStringLiteral("#"), QStringLiteral("&"), QStringLiteral("MM/DD/YYYY"),
                QStringLiteral("DELETE * FROM")};
    if (motor == u"SQL SERVER" || motor == u"MANUAL")
        return {QStringLiteral("%"), QStringLiteral("'"), QStringLiteral("+"), QStringLiteral("TS"), delete_};
    if (motor.startsWith(u"SYBASE"))
        return {QStringLiteral("%"), QStringLiteral("'"), QStringLiteral("+"), QStringLiteral("YYYY/MM/DD"),
                delete_};
    if (motor == u"ORACLE")
        return {QStringLiteral("%"), QStringLiteral("'"), QStringLiteral("||"), QStringLiteral("TO_DATE"),
                delete_};
    // SQLite, PostgreSQL, MySQL (PIPES_AS_CONCAT), Firebird and InterBase share the standard forms;
    // an unknown product gets them too, since the model company is SQLite.
    return {QStringLiteral("%"), QStringLiteral("'"), QStringLiteral("||"), QStringLiteral("YYYY-MM-DD"),
            delete_};
}
