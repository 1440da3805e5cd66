/*
 * Editor for asset repairs, built on EditorDependiente from a definition with menu, captions, grid
 * columns and the key fields BIEN and FECHA. The key panel holds the asset, its description label
 * and the date. The data panel holds supplier, local and foreign amounts and observations. The
 * class overrides the editor's hooks for loading lists, reading, clearing, checking the key,
 * saving, deleting and suggesting values. ControlaBien is shared by Enter and ClaveLibre, so the
 * asset is looked up both when Enter is pressed in its field and before a new key is accepted.
 */
#include "assets/forms/FRMReparaciones.h"
#include "assets/NumeroBien.h"
#include "assets/Reparaciones.h"
#include "assets/SugerenciasBien.h"
#include "assets/TablasAF.h"
#include "assets/forms/ElegirBien.h"
#include "data/ContextoSesion.h"
#include "data/Interaccion.h"
#include "data/Recordset.h"
#include "ui/forms/CampoFecha.h"
#include "ui/forms/CampoNumero.h"
#include "ui/forms/CampoTexto.h"
#include "ui/forms/ComboCodigos.h"
#include "ui/forms/Grilla.h"
#include "ui/forms/RutinasGenerales.h"
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

namespace {
// The grid columns pair a caption with a field name. The key fields BIEN and FECHA are read back
// in that order as clave[0] and clave[1] by LeeRegistro.
DefinicionEditor DefinicionReparaciones() {
    using C = GrillaModelo::Columna;
    DefinicionEditor d;
    d.menu = QStringLiteral("RE");
    d.caption = QStringLiteral("Reparaciones");
    d.captionGrilla = QStringLiteral("&Reparaciones");
    d.layout = QStringLiteral("REPARACIONES");
    d.partes = PartesGrillaReparaciones();
    d.columnas = {C{QStringLiteral("Bien"), QStringLiteral("BIEN")},
                  C{QStringLiteral("Descripción"), QStringLiteral("DESCRIPCION")},
                  C{QStringLiteral("Fecha"), QStringLiteral("FECHA")},
                  C{QStringLiteral("Observaciones"), QStringLiteral("OBSERVACIONES")},
                  C{QStringLiteral("Proveedor"), QStringLiteral("PROVEEDOR")},
                  C{QStringLiteral("Importe ML"), QStringLiteral("IMPORTEML")},
                  C{QStringLiteral("Importe ME"), QStringLiteral("IMPORTEME")}};
    d.camposClave = {QStringLiteral("BIEN"), QStringLiteral("FECHA")};
    return d;
}
} // namespace

FRMReparaciones::FRMReparaciones(QWidget* parent) : EditorDependiente(DefinicionReparaciones(), parent) {
    setObjectName(QStringLiteral("FRMReparaciones"));
    auto* clave = new QGridLayout(PNLClave);
    TXTBien = Texto(PNLClave, QStringLiteral("TXTBien"), 14);
    LBLDescripcionBien = Nombrado(new QLabel(PNLClave), QStringLiteral("LBLDescripcionBien"));
    TXTFecha = Nombrado(new CampoFecha(PNLClave), QStringLiteral("TXTFecha"));
    clave->addWidget(Etiqueta(PNLClave, QStringLiteral("LBLBien"), QStringLiteral("&Bien"), TXTBien), 0, 0);
    clave->addWidget(TXTBien, 0, 1);
    clave->addWidget(LBLDescripcionBien, 0, 2);
    clave->addWidget(Etiqueta(PNLClave, QStringLiteral("LBLFecha"), QStringLiteral("&Fecha"), TXTFecha), 1,
                     0);
    clave->addWidget(TXTFecha, 1, 1);
    // CMDContinuar sits on the date row, after the last key field.
    clave->addWidget(CMDContinuar, 1, 2, Qt::AlignRight);

    auto* datos = new QGridLayout(PNLDatos);
    COMProveedor = Nombrado(new QComboBox(PNLDatos), QStringLiteral("COMProveedor"));
    TXTImporteML = Nombrado(new CampoImporte(PNLDatos), QStringLiteral("TXTImporteML"));
    TXTImporteME = Nombrado(new CampoImporte(PNLDatos), QStringLiteral("TXTImporteME"));
    // The foreign amount always has 2 decimals. The local amount's decimals come from the session
    // parameters in CargaListas.
    TXTImporteME->FijaDecimales(2);
    TXTObservaciones = Texto(PNLDatos, QStringLiteral("TXTObservaciones"), 60);
    const std::pair<const char*, QWidget*> filas[] = {{"&Proveedor", COMProveedor},
                                                      {"Importe &M.L.", TXTImporteML},
                                                      {"Importe M.&E.", TXTImporteME},
                                                      {"&Observaciones", TXTObservaciones}};
    // nombres is indexed by the same counter as filas, so both arrays must keep the same order and
    // length.
    const char* nombres[] = {"LBLProveedor", "LBLImporteML", "LBLImporteME", "LBLObservaciones"};
    int fila = 0;
    for (const auto& [texto, campo] : filas) {
        datos->addWidget(Etiqueta(PNLDatos, QLatin1String(nombres[fila]), QString::fromUtf8(texto), campo),
                         fila, 0);
        datos->addWidget(campo, fila++, 1);
    }
    ConectaElegirBien(TXTBien);
    // A number changed by hand or by the query is checked again before its description is shown.
    connect(TXTBien, &QLineEdit::textChanged, LBLDescripcionBien, &QLabel::clear);
    // Attaches the calendar to the date field and the calculator to both amount fields.
    ConectaCalendario(*this, *TXTFecha);
    ConectaCalculadora(TXTImporteML);
    ConectaCalculadora(TXTImporteME);
    resize(760, 460);
}

void FRMReparaciones::CargaListas() {
    COMProveedor->clear();
    // Each supplier shows its description, or its code when the description is empty. The code is
    // kept as item data, which CodigoCombo and SeleccionaCodigo use.
    for (const ItemCombo& i : CargaComboTablaAF(QStringLiteral("07"), 7, 30, Sesion().ConexionPrincipal()))
        COMProveedor->addItem(i.descripcion.isEmpty() ? i.codigo : i.descripcion, i.codigo);
    // No supplier is preselected, so Graba refuses until one is chosen.
    COMProveedor->setCurrentIndex(-1);
    TXTImporteML->FijaDecimales(Sesion().Parametros.DecimalesImporte);
}

bool FRMReparaciones::ControlaBien() {
    // A missing description means the formatted number matched no asset. In that case the label is
    // cleared, a warning is shown and focus returns to the field. On success the formatted number
    // replaces the typed text.
    const QString numero = FormateaNumeroBien(TXTBien->text());
    const std::optional<QString> descripcion = DescripcionDeBien(numero, Sesion().ConexionPrincipal());
    if (!descripcion) {
        LBLDescripcionBien->clear();
        Sesion().Port().Mensaje(QStringLiteral("Bien Inexistente"), Icono::Exclamacion, windowTitle());
        PonerFoco(TXTBien);
        return false;
    }
    TXTBien->setText(numero);
    LBLDescripcionBien->setText(*descripcion);
    return true;
}

void FRMReparaciones::Enter(QWidget* control) {
    // Enter on the asset field goes no further while the asset is unknown.
    if (control == TXTBien && !ControlaBien()) return;
    EditorDependiente::Enter(control);
}

bool FRMReparaciones::LeeRegistro(const QVariantList& clave) {
    Conexion& cn = Sesion().ConexionPrincipal();
    const std::optional<RegistroReparacion> r =
        LeeReparacion(clave[0].toString(), FechaDeValor(clave[1]), cn);
    if (!r) return false;
    // The number and the dates come from the repair read from the database.
    TXTBien->setText(r->BIEN);
    // The grid's row already joins the asset's description: no second read per row shown.
    GrillaModelo* m = Tabla->Modelo();
    // The description is read from the grid's DESCRIPCION column at its current row.
    LBLDescripcionBien->setText(
        m->Valor(Tabla->FilaActual(), m->ColumnaDeCampo(QStringLiteral("DESCRIPCION"))).toString().trimmed());
    TXTFecha->FijaFecha(r->FECHA);
    // A supplier code not present in the list leaves the combo empty rather than showing a wrong
    // supplier.
    if (!SeleccionaCodigo(*COMProveedor, r->PROVEEDOR)) COMProveedor->setCurrentIndex(-1);
    TXTImporteML->FijaImporte(r->IMPORTEML);
    TXTImporteME->FijaImporte(r->IMPORTEME);
    TXTObservaciones->setText(r->OBSERVACIONES);
    return true;
}

void FRMReparaciones::LimpiaDatos() {
    COMProveedor->setCurrentIndex(-1);
    TXTImporteML->FijaImporte({});
    TXTImporteME->FijaImporte({});
    TXTObservaciones->clear();
}

void FRMReparaciones::LimpiaClave(bool copia) {
    TXTBien->clear();
    LBLDescripcionBien->clear();
    // When copying a record the date is kept; otherwise a new record starts on today's date.
    if (!copia) TXTFecha->FijaFecha(QDate::currentDate());
}

bool FRMReparaciones::ClaveLibre() {
    // The asset is validated first. Only then is the asset-and-date key checked for being free,
    // and focus moves to the date when it is taken.
    if (!ControlaBien()) return false;
    if (!ClaveReparacionLibre(TXTBien->text(), TXTFecha->Fecha(), windowTitle(),
                              Sesion().ConexionPrincipal())) {
        PonerFoco(TXTFecha);
        return false;
    }
    return true;
}

bool FRMReparaciones::Graba(bool nuevo) {
    const QString proveedor = CodigoCombo(*COMProveedor);
    // A save without a supplier is refused and focus moves to the combo. No message is shown here.
    if (proveedor.isEmpty()) {
        PonerFoco(COMProveedor);
        return false;
    }
    // The initialiser order must match the member order of RegistroReparacion.
    const RegistroReparacion r{TXTBien->text(),
                               TXTFecha->Fecha(),
                               proveedor,
                               TXTObservaciones->text(),
                               TXTImporteML->ValorImporte(),
                               TXTImporteME->ValorImporte()};
    return GrabaReparacion(r, nuevo, Sesion().ConexionPrincipal());
}

void FRMReparaciones::Elimina() {
    EliminaReparacion(TXTBien->text(), TXTFecha->Fecha(), windowTitle(), Sesion().ConexionPrincipal());
}

QWidget* FRMReparaciones::PrimerCampoClave() const {
    return TXTBien;
}

QWidget* FRMReparaciones::PrimerCampoDatos() const {
    return COMProveedor;
}

void FRMReparaciones::Sugiere(QWidget* campo) {
    // The suggestion fills only the foreign amount and only while it is zero, so a typed value is
    // never overwritten. If CostoMESugerido returns nothing for the local amount and date, the
    // field stays at zero.
    if (campo != TXTImporteME || !TXTImporteME->ValorImporte().EsCero()) return;
    if (const auto me =
            CostoMESugerido(TXTImporteML->ValorImporte(), TXTFecha->Fecha(), Sesion().ConexionPrincipal()))
        TXTImporteME->FijaImporte(*me);
}
