#pragma once
#include "data/Fecha.h"
#include "data/Importe.h"
#include "data/tests/support/EntornoPrueba.h"
#include "data/tests/support/Valores.h"
#include "entries/RegistroAsiento.h"
#include <QDate>
#include <QString>
#include <utility>

class Conexion;

inline Fecha Dia(int anio, int mes, int dia) {
    return DateAFecha(QDate(anio, mes, dia));
}
// A company with the accounting tables, two decimals, audit on and a logged-in user; accounts,
// cost centres and entries are added by the tests.
class PruebaAsientos : public PruebaConBase {
protected:
    void SetUp() override;
    void CreaCuenta(const QString& tabla, const QString& cuenta);
    void CreaCCosto(const QString& ccosto);
    // Stored balances (local, foreign) of an account of `tabla`, or of a cost centre.
    std::pair<Importe, Importe> Saldo(const QString& tabla, const QString& cuenta);
    std::pair<Importe, Importe> SaldoCentro(const QString& ccosto, bool libros = true);
    // Inserts a header through the record routine.
    void CreaCabecera(const QString& tipo, Fecha fecha, const QString& asiento, const QString& texto = {});
    // Writes and posts one line.
    RegistroAsiento Renglon(const QString& tipo, Fecha fecha, const QString& asiento, const QString& rng,
                            const QString& cuenta, const QString& dh, const char* importe,
                            const QString& ccosto = {}, const char* extranjero = "0");
    // The N of a "SELECT COUNT(*) AS N ...".
    int Cuenta(const QString& sql);
    // Audit rows of a menu and operation.
    int Auditorias(const QString& menu, const QString& operacion);
    // Fails the test for every stored balance that differs from its lines.
    void SinDiferencias();
};
