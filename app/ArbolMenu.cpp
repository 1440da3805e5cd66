/*
 * Builds the main menu tree and the pop-up menus' item lists once, and answers lookups on them.
 * Small helpers make ItemMenu values and add flags by copying. Construye assembles the menus in
 * display order. ArbolMenu keeps the result in a function-local static that is built on the first
 * call and lives until exit, so pointers from BuscaMenu stay valid. ComandoPopUp maps a 1-based
 * pop-up position to its command, or to the position's number when it has none.
 */
#include "app/ArbolMenu.h"
#include "data/ContextoSesion.h"
#include "ui/GrillaMenu.h"

namespace {

// A caption of "-" marks a separator, which has no destination.
ItemMenu Separador() {
    ItemMenu i;
    i.caption = QStringLiteral("-");
    return i;
}

MenuPrincipal Menu(const char* nombre, const char* caption) {
    MenuPrincipal m;
    m.nombre = QString::fromUtf8(nombre);
    m.caption = QString::fromUtf8(caption);
    return m;
}

// modo is empty by default and tells apart items that share a destination, as FRMCCostos does with
// CC and AN.
ItemMenu Item(const char* caption, const char* destino, const char* modo = "", bool modal = false) {
    ItemMenu i;
    i.caption = QString::fromUtf8(caption);
    i.destino = QString::fromUtf8(destino);
    i.modo = QString::fromUtf8(modo);
    i.modal = modal;
    return i;
}

ItemMenu Modal(const char* caption, const char* destino, const char* modo = "") {
    return Item(caption, destino, modo, true);
}

// Marks the destination as a routine rather than a form.
ItemMenu Rutina(const char* caption, const char* destino) {
    ItemMenu i = Item(caption, destino);
    i.rutina = true;
    return i;
}

// Both take the item by value and return the changed copy, so calls can wrap Item, Modal and
// Rutina.
ItemMenu ConAtajo(ItemMenu i, const char* atajo) {
    i.atajo = QString::fromLatin1(atajo);
    return i;
}

ItemMenu ConReloj(ItemMenu i) {
    i.relojArena = true;
    return i;
}

std::vector<MenuPrincipal> Construye() {
    // Read once, when the tree is first built; because the tree is cached, captions keep that INI
    // name for the program's life.
    const QString ini = Sesion().ArchivoBaseIni;
    std::vector<MenuPrincipal> m;

    // The Archivo items are the session's: AbreSesion, CambiaUsuario and CambiaContrasenia are
    // its routines, the others the forms of the company list, the users and the INI editor.
    MenuPrincipal archivo = Menu("Archivo", "&Archivo");
    // The caption holds the INI name, known only at run time, so it is set after Modal instead of
    // passed as a literal.
    ItemMenu configurar = Modal("", "FRMConfigurarBaseIni");
    configurar.caption = QStringLiteral("Configurar &") + ini;
    archivo.items = {Rutina("&Seleccionar Empresa", "AbreSesion"),
                     Modal("&Agregar Empresa", "FRMAgregarEmpresa"),
                     Modal("&Eliminar Empresa", "FRMSeleccionEmpresa"),
                     Separador(),
                     ConAtajo(Modal("&Usuarios y Contraseñas", "FRMPassword"), "Ctrl+P"),
                     ConAtajo(Rutina("&Nuevo Login", "CambiaUsuario"), "Ctrl+N"),
                     ConAtajo(Rutina("&Cambiar Contraseña", "CambiaContrasenia"), "Ctrl+W"),
                     configurar,
                     Separador(),
                     ConAtajo(Rutina("Sa&lir", "Salir"), "Ctrl+X")};
    m.push_back(archivo);

    MenuPrincipal cuentas = Menu("Cuentas", "&Cuentas");
    // One form serves several items, told apart by modo: FRMCuentas opens accounts with CU and
    // budget accounts with CP.
    cuentas.items = {Item("&Cuentas", "FRMCuentas", "CU"),
                     Modal("&Listado de Cuentas", "FRMListadoCuentas", "CU"),
                     Separador(),
                     Item("C&entros de Costo", "FRMCCostos", "CC"),
                     Modal("L&istado de Centros de Costo", "FRMListadoCCostos", "CC"),
                     Separador(),
                     Item("&Areas de Negocios", "FRMCCostos", "AN"),
                     Modal("Li&stado de Areas de Negocios", "FRMListadoCCostos", "AN"),
                     Separador(),
                     Item("Su&bdiarios", "FRMSubdiarios"),
                     Modal("Listado de S&ubdiarios", "FRMListadoCCostos", "SU"),
                     Separador(),
                     Item("Cuentas de &Presupuesto", "FRMCuentas", "CP"),
                     Modal("Listado de Cuentas P&resupuesto", "FRMListadoCuentas", "CP")};
    m.push_back(cuentas);

    MenuPrincipal asientos = Menu("Asientos", "A&sientos");
    asientos.items = {Item("&Asientos", "FRMAsientos", "AS"),
                      Item("Asientos &Presupuesto", "FRMAsientos", "AP"),
                      Item("A&sientos Pendientes ", "FRMAsientos", "AT")};
    m.push_back(asientos);

    MenuPrincipal listados = Menu("Listados", "&Listados");
    listados.items = {Modal("&Listados de Movimientos", "FRMListMov", "CU"),
                      Modal("Listados de &Centros de Costo", "FRMListCostos", "CC"),
                      Modal("Listados de &Areas de Negocio", "FRMListCostos", "AN"),
                      Modal("Listados de &Subdiarios", "FRMListSubd"),
                      Separador(),
                      Modal("Listados de Movimientos de &Presupuesto", "FRMListMov", "CP"),
                      Modal("Listados de C.Costo de P&resupuesto", "FRMListCostos", "CR"),
                      Modal("Listados de A.&Negocio Presupuesto", "FRMListCostos", "AP"),
                      Separador(),
                      Modal("C&omparativos de Presupuesto", "FRMListComp")};
    m.push_back(listados);

    MenuPrincipal cierres = Menu("Cierres", "Ci&erres");
    cierres.items = {Item("&Cierres", "FRMCierres", "CI"), Item("Cierres &Presupuesto", "FRMCierres", "CJ")};
    m.push_back(cierres);

    MenuPrincipal ajuste = Menu("Ajte. por Inflación", "Ajte. por &Inflación");
    // This menu has no items: its title is itself the item that opens FRMAjuste, with the
    // hourglass.
    ajuste.tituloEsItem = true;
    ajuste.titulo = ConReloj(Item("Ajte. por &Inflación", "FRMAjuste"));
    m.push_back(ajuste);

    MenuPrincipal activo = Menu("Activo Fijo", "Activo &Fijo");
    activo.items = {ConReloj(Item("&Bienes", "FRMBienes")),
                    Modal("&Listado Bienes", "FRMListadosBienes"),
                    Modal("&Ingreso Unidades", "FRMUnidades"),
                    Separador(),
                    ConReloj(Item("&Reparaciones", "FRMReparaciones")),
                    Modal("&Listado Reparaciones", "FRMListadosReparaciones"),
                    Modal("&Depuración", "FRMDepuracionReparaciones"),
                    Separador(),
                    ConReloj(Item("&Seguros", "FRMSeguros")),
                    Modal("&Listado Seguros", "FRMListadosSeguros"),
                    Modal("&Asignación Seguros", "FRMAsignacion"),
                    Separador(),
                    Modal("&Cálculo", "FRMCalculo"),
                    Modal("&Listados", "FRMListados"),
                    Separador(),
                    Modal("Asie&ntos", "FRMAsientoAF"),
                    Modal("Cierre del &Período", "FRMCierrePeriodo"),
                    Modal("Baja &de Bienes", "FRMBajaBienes")};
    m.push_back(activo);

    // Item 1 waits, without a caption, for the company's first program.
    MenuPrincipal complementos = Menu("Complementos", "C&omplementos");
    complementos.items = {Rutina("", "EjecutaComplemento")};
    m.push_back(complementos);

    MenuPrincipal opciones = Menu("Opciones", "O&pciones");
    // Like configurar, the caption needs the INI name.
    ItemMenu editar = Rutina("", "EditarBaseIni");
    editar.caption = QStringLiteral("&Editar ") + ini;
    opciones.items = {Modal("&Datos Generales", "FRMDatosGenerales"),
                      Modal("&Impresoras", "FRMImpresoras"),
                      Separador(),
                      Modal("&Cód.Comp./C.Costos/A.Neg.", "FRMCompCostos"),
                      Modal("&Títulos de Balance ", "FRMTitBce"),
                      Separador(),
                      Modal("&Asientos Tipo", "FRMAstosTipo"),
                      Modal("C&otizaciones/Indices", "FRMCotizacion"),
                      Modal("&Selección Ctas./Textos", "FRMSelCtas"),
                      Modal("&Reportes", "FRMReportes"),
                      Modal("&Varios", "FRMOtros"),
                      Separador(),
                      Item("&General", "FRMTablasGeneral"),
                      Item("Co&nsultas SQL", "FRMConsultaSQL"),
                      editar,
                      Separador(),
                      Modal("En&viar e-mail", "FRMMailMain"),
                      Separador(),
                      Modal("Datos Activo &Fijo", "FRMDatosGeneralesAF"),
                      Modal("&Formato Asientos/Monedas", "FRMAstosMonedas"),
                      Modal("&Varios", "FRMAFVarios"),
                      Modal("&Estructuras de Cuentas", "FRMEstrCtas"),
                      Modal("C&otizaciones/Indices", "FRMCotizacionAF")};
    m.push_back(opciones);

    MenuPrincipal ayuda = Menu("Ayuda", "A&yuda");
    ayuda.items = {Item("&Buscar ayuda sobre ...", "FRMAyuda"), Modal("&Acerca de ...", "FRMAbout"),
                   Separador(), Modal("&Notas", "FRMNotas", "N"), Modal("&Mensajes", "FRMNotas", "M")};
    m.push_back(ayuda);
    return m;
}

std::vector<ItemPopUp> PopUp(std::initializer_list<std::pair<const char*, const char*>> items) {
    std::vector<ItemPopUp> v;
    // Captions are decoded as UTF-8 for accented text, commands as Latin-1.
    for (const auto& [caption, comando] : items)
        v.push_back({QString::fromUtf8(caption), QString::fromLatin1(comando)});
    return v;
}

} // namespace

const std::vector<MenuPrincipal>& ArbolMenu() {
    // Built on the first call; C++ runs that initialisation once, even with several threads.
    static const std::vector<MenuPrincipal> arbol = Construye();
    return arbol;
}

const MenuPrincipal* BuscaMenu(const QString& nombre) {
    for (const MenuPrincipal& m : ArbolMenu())
        if (m.nombre == nombre) return &m;
    return nullptr;
}

const std::vector<ItemPopUp>& ItemsPopUp(const QString& popup) {
    // Item 4 of PopUpABM is a hidden place that forms caption "Copiar" while the pop-up is open.
    static const std::vector<ItemPopUp> abm =
        PopUp({{"Nuevo", "N"}, {"Eliminar", "E"}, {"Modificar", "M"}, {"-", ""}});
    // The grid's own list; the items it adds while the pop-up is open carry a number, not a letter.
    static const std::vector<ItemPopUp> grilla = [] {
        std::vector<ItemPopUp> r;
        for (const ItemMenuGrilla& i : ItemsMenuGrilla()) {
            bool esNumero = false;
            // toInt sets esNumero when the whole command parses as an integer; those numbered
            // items are left out.
            i.comando.toInt(&esNumero);
            if (!esNumero) r.push_back({i.titulo, i.comando});
        }
        return r;
    }();
    // Unknown pop-ups get this empty list; it is static because the result is returned by
    // reference.
    static const std::vector<ItemPopUp> ninguno;
    if (popup == u"PopUpABM") return abm;
    if (popup == u"PopUpGrilla") return grilla;
    return ninguno;
}

QString ComandoPopUp(const QString& popup, int indice) {
    const auto& items = ItemsPopUp(popup);
    // Positions are 1-based: for PopUpABM, 2 gives "E", 4 gives "4" because its command is empty,
    // and 9 gives "9"; an unknown pop-up always gives the number.
    if (indice >= 1 && indice <= int(items.size()) && !items[size_t(indice - 1)].comando.isEmpty())
        return items[size_t(indice - 1)].comando;
    return QString::number(indice);
}
