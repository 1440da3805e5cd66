/*
 * Gives the closing-process tests their shared setup: cost centre A, accounts 1 and 2 in a chosen
 * chart table, and balanced entries written the way the entry editor does. Each entry gets its
 * REVERSION and REPETICION marks. Campo reads one header field back, and control is the
 * ControlProceso the runs receive.
 */
#pragma once
#include "data/Recordset.h"
#include "entries/ABMAsiento.h"
#include "entries/FamiliaAsiento.h"
#include "entries/tests/PruebaAsientos.h"
#include "processes/LadoCierres.h"

// Entries of the books or the budget, written and posted as the entry editor does, with the
// reversal marks the processes select by.
class PruebaCierres : public PruebaAsientos {
protected:
    void SetUp() override {
        PruebaAsientos::SetUp();
        CreaCCosto(QStringLiteral("A"));
    }
    // renglones counts every line, including the final credit. With 3 there are two debit lines
    // and one credit line.
    void Asiento(const QString& tipo, Fecha fecha, const char* numero, int renglones,
                 const QString& reversion = {}, const QString& repeticion = {}) {
        const FamiliaAsiento* f = FamiliaDeTipo(tipo);
        RegistroAsiento c;
        c.FECHA = fecha;
        c.ASIENTO = QString::fromLatin1(numero);
        c.TEXTO = QStringLiteral("ALQUILER D'ORO");
        c.CODTEXT = QStringLiteral("ALQ");
        c.ORIGEN = QStringLiteral("CC");
        c.REVERSION = reversion;
        c.REPETICION = repeticion;
        c.FECALTAC = Ahora();
        Recordset rs;
        // The header table comes from the family of the entry type, so AS and AP entries land in
        // different tables.
        ASSERT_TRUE(ABMCabeceraAsiento(cn(), rs, QStringLiteral("I"), c, f->cabecera));
        // Debits to 1 (cost centre A), one credit to 2 that balances them.
        for (int i = 1; i < renglones; ++i)
            Renglon(tipo, fecha, c.ASIENTO, QString::number(i).rightJustified(4, u'0'), QStringLiteral("1"),
                    QStringLiteral("D"), "10.25", QStringLiteral("A"), "2");
        // The credit is 10.25 × (renglones − 1), formatted with two decimals. For example, 3 lines
        // give "20.50", which cancels the two debits of 10.25.
        const QByteArray total = QByteArray::number(10.25 * (renglones - 1), 'f', 2);
        Renglon(tipo, fecha, c.ASIENTO, QString::number(renglones).rightJustified(4, u'0'),
                QStringLiteral("2"), QStringLiteral("H"), total.constData(), {}, "0");
    }
    void Plan(const QString& tabla) {
        CreaCuenta(tabla, QStringLiteral("1"));
        CreaCuenta(tabla, QStringLiteral("2"));
    }
    QString Campo(const QString& tabla, Fecha fecha, const char* numero, const char* campo) {
        Recordset rs;
        RegistroAsiento r;
        r.FECHA = fecha;
        r.ASIENTO = QString::fromLatin1(numero);
        // Mode R reads the header. A failed read or an empty result returns the marker
        // "<ninguna>", which tests compare against to prove an entry does not exist.
        if (!ABMCabeceraAsiento(cn(), rs, QStringLiteral("R"), r, tabla) || rs.Eof())
            return QStringLiteral("<ninguna>");
        return rs.Texto(QString::fromLatin1(campo)).trimmed();
    }
    // Tests can set its avance callback and interrumpir flag to stop a run part way.
    ControlProceso control;
};
