#pragma once
#include "data/ConfiguracionBD.h"
#include "data/ProductoBD.h"
#include <QString>
#include <optional>
#include <vector>

// The database configuration editor's logic: the products it offers with the values it
// proposes for each, and the section "CONTABILIDAD" of a company's Qmt6Base.ini read and
// written key by key. It never writes PWD.

struct ProductoEditor {
    QString nombre; // the BASE value written
    // Proposed values; nothing leaves the field as it is.
    std::optional<QString> proveedor;
    std::optional<QString> usuario;
    std::optional<QString> conexion;
    bool vaciaServidorYArchivo = false;
    ConvencionesProducto principal;
    ConvencionesProducto grilla;
    bool cursorServidor = true;
    bool cursorServidorDatos = false;
    bool buscaArchivo = false; // the "...." of the file name
    QString filtroArchivo;     // its file dialog filter
    bool seguridad = false;    // the security-file option
    bool sinConexion = false;  // connection fields and cursor options disabled
};

// In list order: the embedded product first, then the server products with a driver of their
// own, then those reached through ODBC.
const std::vector<ProductoEditor>& ProductosEditor();
// The product of a BASE value (any case); an empty one is the embedded product, and a name
// the list does not offer gets the ODBC fallback (provider and user empty, "DSN=").
ProductoEditor ProductoEditorDe(const QString& base);

struct ValoresBaseIni {
    QString base;
    QString archivo, servidor, proveedor, usuario, conexion;
    bool cursorServidor = true;
    bool cursorServidorDatos = false;
    ConvencionesProducto principal;
    ConvencionesProducto grilla;
    bool transacciones = false;
    bool usarDao = false;
    bool seguridad = false;
    QString archivoSeguridad;
};

// The product's proposals over the current values.
void AplicaProducto(const ProductoEditor& p, ValoresBaseIni& v);
// The product's proposals first, then every stored key over them.
ValoresBaseIni LeeValoresBaseIni(const QString& archivoIni);

enum class GrabacionBaseIni { Grabada, ClaveIncorrecta, NoGrabada };
// With the company's ADMIN password (or the master one) when the company has a users file:
// the twenty keys in their fixed order, every value trimmed.
GrabacionBaseIni GrabaValoresBaseIni(const QString& directorioEmpresa, const QString& archivoIni,
                                     const ValoresBaseIni& v, const QString& claveAdmin);

enum class PruebaConexion { Correcta, Fallida, LoginRechazado };
// Opens, then closes, the database the edited values name, read as the company's opening reads
// its file, with the password the file keeps. Nothing is written. A failure other than a
// refused login has been shown (and logged) by the opening itself.
PruebaConexion PruebaConexionBaseIni(const QString& directorioEmpresa, const QString& archivoIni,
                                     const ValoresBaseIni& v);

// A file inside the company directory is kept without the directory.
QString ArchivoRelativo(const QString& archivo, const QString& directorioEmpresa);
