#pragma once
#include "data/ConfiguracionBD.h"
#include "data/Interaccion.h"
#include <QString>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

class Conexion;

// Once per test program: a private settings file (QMT6_REGISTRO) and system directory.
class EntornoGlobalPruebas : public ::testing::Environment {
public:
    void SetUp() override;
    void TearDown() override;
    static QString DirectorioTemporal();
};

// The products the database tests run on: SQLITE always, the servers whose variables
// scripts/test exported (QMT6_TEST_PG, QMT6_TEST_MYSQL, QMT6_TEST_FIREBIRD).
std::vector<QString> ProductosDePrueba();
std::string NombreProducto(const ::testing::TestParamInfo<QString>& info);

// A throwaway company: its directory, a fresh database of the product and its Qmt6Base.ini.
class EmpresaPrueba {
public:
    explicit EmpresaPrueba(const QString& motor);
    ~EmpresaPrueba();
    QString Directorio() const { return dir_.path() + u'/'; }
    const QString& Motor() const { return motor_; }
    // The configuration as LeeConfiguracionBase would give it (password decoded).
    const ConfiguracionBD& Config() const { return config_; }
    // Writes the company's Qmt6Base.ini for this database.
    void EscribeIni() const;
    // A further connection to the same database (another workstation).
    std::unique_ptr<Conexion> NuevaConexion(const QString& nombre) const;

private:
    QString motor_;
    QTemporaryDir dir_;
    ConfiguracionBD config_;
    QString baseServidor_; // database created on a server, dropped at the end
};

// Fixture of the database tests: a clean session on a new company of the product under
// test, with `Conexion` open and the scripted interaction port installed.
class PruebaConBase : public ::testing::TestWithParam<QString> {
protected:
    void SetUp() override;
    void TearDown() override;
    Conexion& cn();
    std::unique_ptr<EmpresaPrueba> empresa;
    InteraccionGuionada port;
};

#define QMT6_EN_TODOS_LOS_PRODUCTOS(Suite)                                                                   \
    INSTANTIATE_TEST_SUITE_P(Productos, Suite, ::testing::ValuesIn(ProductosDePrueba()), NombreProducto)

// A clean session with the scripted port, for tests without a database.
class PruebaSinBase : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    InteraccionGuionada port;
};

// Readable QString values in failure messages.
inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}
