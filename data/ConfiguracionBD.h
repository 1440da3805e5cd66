#pragma once
#include <QString>

// The open company's database configuration, read from its Qmt6Base.ini.
struct ConfiguracionBD {
    QString MotorBase; // the product, as Producto() knows it
    QString Proveedor;
    QString Servidor;
    QString ArchivoBase;
    QString UsuarioBase;
    QString ClaveBase; // decoded; never logged or shown
    QString CadenaConexion;
    QString ArchivoSeguridad;
    int UbicacionCursor = 2;
    int UbicacionCursorDatos = 2;
    int TipoCursor = 3;
    int TipoCursorDatos = 1;
    QString Comodin = QStringLiteral("%");
    QString ComodinDatos = QStringLiteral("%");
    QString DelimitadorFecha = QStringLiteral("'");
    QString DelimitadorFechaDatos = QStringLiteral("'");
    QString Concatenacion = QStringLiteral("||");
    QString ConcatenacionDatos = QStringLiteral("||");
    QString FormatoFecha = QStringLiteral("YYYY-MM-DD");
    QString FormatoFechaDatos = QStringLiteral("YYYY-MM-DD");
    QString SentenciaBorrado = QStringLiteral("DELETE FROM");
    bool UsaTransacciones = true;
    QString UsaDao = QStringLiteral("N");
};
