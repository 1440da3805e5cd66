#pragma once
#include <QString>
#include <QStringList>
#include <array>
#include <vector>

class Conexion;

// Logical printers: four TABLASC records "LPTS1" + code + "0".."3" shared by the company
// (RegistroImpresora), and the workstation's values (ImpresorasRegistro).

// A code is one letter or digit, kept in upper case: the workstation settings compare names
// without case, and a wildcard must never reach a LIKE.
bool CodigoImpresoraValido(const QString& codigo);
QString ClaveImpresora(const QString& codigo, int registro);

// A printer definition as the editor and the engine see it. `clase`: "W" system printer,
// "D" text printer on a port, "F" fiscal.
struct ImpresoraLogica {
    QString codigo, descripcion, clase;
    QString forma = QStringLiteral("M");
    bool saltoAutomatico = false;
    QString carro = QStringLiteral("A");
    int lineas = 0;
    QString dispositivo, bandeja, orientacion, driver;
    QString lineasPulgada = QStringLiteral("6");
    QString papel;
    QString fuenteNormal, fuenteComprimida, sizeNormal, sizeComprimida;
    QString reducidaOn, reducidaOff, resaltadaOn, resaltadaOff, salto8, salto6;
    QString marca, modelo, puntoVenta;
    bool recuadro = false;
    QString puerto;
};

// The four records written for `d`; `anteriores` are the stored ones (blank for a new
// printer): positions the kind does not own keep their characters.
std::array<QString, 4> RegistrosImpresora(const ImpresoraLogica& d, const std::array<QString, 4>& anteriores);
std::array<QString, 4> LeeRegistrosImpresora(const QString& codigo, Conexion& cn);
bool ExisteImpresora(const QString& codigo, Conexion& cn);

// The definition from the records, with the workstation's non-blank values winning.
ImpresoraLogica LeeImpresora(const QString& codigo, const QString& empresa, Conexion& cn);
// Writes the records in one transaction and, when `habilita`, the workstation values.
bool GrabaImpresora(const ImpresoraLogica& d, bool habilita, const QString& empresa, Conexion& cn);
// Deletes the four records of the printer.
bool BorraImpresora(const QString& codigo, Conexion& cn);

// "Windows", "DOS" or "Fiscal" for the kind digit of record 0.
QString TextoClase(const QString& digito);

// A row of the printers' grid.
struct FilaImpresora {
    QString codigo, descripcion, clase, estado, dispositivo;
};
std::vector<FilaImpresora> GrillaImpresoras(const QString& empresa, const QStringList& instaladas,
                                            Conexion& cn);

// An entry of the output choice: "A D MATRICIAL" / "IA".
struct OpcionSalida {
    QString etiqueta;
    QString valor;
};
// The printers enabled on this workstation that can print: text printers, and system printers
// whose device is installed.
std::vector<OpcionSalida> CargaImpresoras(const QString& empresa, const QStringList& instaladas,
                                          Conexion& cn);
