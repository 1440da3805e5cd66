#pragma once
#include "entries/tests/PruebaAsientos.h"

// A few accounts, cost centres, subledger accounts and entries in and around the 2007 periods:
//   books: 1101 (tied to budget account P1), 2101 (tied to P1), "11'01" and the title 1100;
//   budget: 1101 and P1; cost centre CC1, business area AN1, subledgers V001, VZ9, Vz, V, v001, W001.
//   AS 31/12/2006 A00001   1101 D 100 / 2101 H 100               (before the period)
//   AS 15/03/2007 A00057   1101 D 250 CC1 AN1 V001 / 2101 H 250
//   AS 20/03/2007 A'0058   11'01 D 40 / 1101 H 30 / 2101 H 10
//   AS 01/01/2008 A00099   1101 D 999 / 2101 H 999               (after the period)
//   AP 10/02/2007 P00001   1101 D 500 CC1 / P1 H 500
class PruebaConsultas : public PruebaAsientos {
protected:
    void SetUp() override;
    // Writes and posts a line with its business area and subledger.
    void Linea(const QString& tipo, Fecha fecha, const QString& asiento, const QString& rng,
               const QString& cuenta, const QString& dh, const char* importe, const QString& ccosto = {},
               const QString& anegoc = {}, const QString& subdiario = {});
    void Asiento(const QString& tipo, Fecha fecha, const QString& asiento);
};
