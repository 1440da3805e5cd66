#pragma once
#include <QString>
#include <optional>
#include <vector>

// The entry editor's commands, each described once: the code its menu item carries, the caption,
// the operation locks that must be "N" and the checks it runs. The list's pop-up, the keys and
// the rules all read these tables.

enum class ComandoAsiento {
    Nuevo,
    Eliminar,
    Modificar,
    Renumerar,
    Copiar,
    EliminacionMultiple,
    ListarMultiple,
    RenumerarPeriodo,
    Revertir,
    Autorizar,
};
enum class ComandoRenglon {
    Nuevo,
    Eliminar,
    Modificar,
    EliminarTodo,
    EliminarEnCero,
    Ordenar,
    CambiarFechasAjuste,
    Anular,
};

struct DefinicionAsiento {
    ComandoAsiento comando;
    const char* codigo;
    const char* titulo;
    std::vector<int> bloqueos;
    bool sobreFila = false;         // acts on the list's current entry, after the checks before a command
    bool controlaOrigen = false;    // lock 10 refuses it on an entry another option generated
    bool refusaCierre = false;      // refused on a closing entry number
    bool otraClave = false;         // takes the entry to the date and number typed in the header
    const char* estado = nullptr;   // the open entry's state caption
    const char* soloTipo = nullptr; // offered only in this family
};
struct DefinicionRenglon {
    ComandoRenglon comando;
    const char* codigo;
    const char* titulo;
    std::vector<int> bloqueos;
    bool soloLibros = false; // the line table of the books only
};

// In the pop-up's order.
const std::vector<DefinicionAsiento>& ComandosAsiento();
const std::vector<DefinicionRenglon>& ComandosRenglon();
const DefinicionAsiento& Definicion(ComandoAsiento comando);
const DefinicionRenglon& Definicion(ComandoRenglon comando);
// The command of a menu item's code; none for an unknown code.
std::optional<ComandoAsiento> ComandoAsientoDeCodigo(const QString& codigo);
std::optional<ComandoRenglon> ComandoRenglonDeCodigo(const QString& codigo);
// Whether the editor of family `tipo` ("AS", "AP", "AT"; `libros` for its line table) offers it.
bool Ofrece(const DefinicionAsiento& d, const QString& tipo);
bool Ofrece(const DefinicionRenglon& d, bool libros);
