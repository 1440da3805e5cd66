#pragma once
#include <QString>
#include <vector>

// The company list: DirectorioSistema + "Qmt6Emp.dat", one "name,directory" line a company.
struct FilaEmpresa {
    QString nombre;
    QString directorio;
};

struct ListaEmpresas {
    std::vector<FilaEmpresa> filas;
    QString error; // "Error Nº: ..." text of a file error; the list is then empty
};

// Reads the list, creating it with the model line when it is missing or empty; lines without a
// comma are ignored; the row named `ultimaEmpresa` is exchanged with the first one.
ListaEmpresas LeeListaEmpresas(const QString& directorioSistema, const QString& ultimaEmpresa);
// Rewrites the whole file in the given order, leaving out rows with a blank name or directory.
bool GrabaListaEmpresas(const QString& directorioSistema, const std::vector<FilaEmpresa>& filas);
// Appends a line unless one with the same trimmed name and directory is there already.
bool AgregaALista(const QString& directorioSistema, const FilaEmpresa& fila);

// The directory a row stands for: "MODELO\" (any case, either separator) is the model company
// of the system directory; "\" becomes "/", and a final "/" is added.
QString DirectorioDeFila(const QString& directorio, const QString& directorioSistema);
// True when `directorio` is, or lies inside, the model company's directory (letter case ignored).
bool EsDirectorioModelo(const QString& directorio, const QString& directorioSistema);
// The model company's directory in its one canonical spelling.
QString DirectorioModeloDe(const QString& directorioSistema);

// Sorts by name (columna 0) or directory (1) ignoring case; stable, so equal rows keep their order.
void OrdenaEmpresas(std::vector<FilaEmpresa>& filas, int columna, bool ascendente);
