#pragma once
#include <QString>
#include <map>
#include <optional>
#include <utility>
#include <vector>

// A grid's saved layout, per layout name and user, in the workstation settings. Column values
// follow the grid's column collection (index 0, 1, ...), not the display order.

struct ColumnaLayout {
    int posicion = 0; // display position
    double ancho = 0; // pixels, rounded when stored
    int alineaTitulo = 3;
    int alineaItem = 3;
    bool invisible = false;
};

struct LayoutGrilla {
    std::vector<ColumnaLayout> columnas;
    // Each optional value is left as designed when it is missing.
    std::optional<int> color; // back colour, red + green·256 + blue·65536
    QString headFont;
    std::optional<bool> headBold;
    QString rowsFont;
    std::optional<bool> rowsBold;
    std::optional<int> headLines;
    std::optional<int> dividerStyle;
    std::optional<int> selectedBackColor;
    std::optional<bool> alternarEstilos;
};

// ProperName(layout) + "\" + ProperName(user name); the layout alone without a user. The user
// name is the first 8 characters of UsuarioActual.
QString SeccionLayout(const QString& layout, const QString& usuario);

// The values written for a layout, by name ("Orden", "Ancho", ...). "Invisible" only when some
// column is hidden. Widths beyond 9999 and positions beyond 999 are stored at those limits.
std::map<QString, QString> ValoresLayout(const LayoutGrilla& l);
// Reads the values of a section for a grid of `columnas` columns. Without "Orden" the columns
// are empty (nothing of theirs was saved); groups beyond the column count are ignored.
LayoutGrilla LeeLayout(const std::map<QString, QString>& valores, int columnas);
LayoutGrilla LeeLayoutRegistro(const QString& seccion, int columnas);
// Replaces every layout value of the section. Other values there (a window position kept
// under the same name) and the sections of other users stay.
void GrabaLayoutRegistro(const QString& seccion, const LayoutGrilla& l);

// "La configuración de la grilla BIENES\nha sido guardada para el usuario OPERADOR 2".
QString MensajeLayoutGuardado(const QString& layout, const QString& usuario);

// The moves that give each column its saved position, in target order so that moving one
// column does not undo an earlier move: (column, display position) pairs. Positions beyond the
// column count are dropped.
std::vector<std::pair<int, int>> MovimientosOrden(const std::vector<int>& posiciones);

// The configuration dialog lists "0;A Izquierda", "1;Centrado", "2;A Derecha", "3;Automático";
// the stored digits are 0 left, 1 right, 2 centre, 3 general.
int AlineacionDeDialogo(int itemDialogo);

// Divider styles the dialog offers: "Sin Divisiones;0", "Negro;1", "Gris Oscuro;2",
// "Sobre Relieve;3", "Bajo Relieve;4", "Gris Claro;6"; any of 0..6 is restored.
bool EstiloDivisorValido(int estilo);

int NumeroDeColor(int rojo, int verde, int azul);
void ComponentesDeColor(int numero, int& rojo, int& verde, int& azul);
