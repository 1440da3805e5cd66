/*
 * Builds the asset listing form and runs it. Option groups sit on the left: listing kind,
 * condition, order, lines, label size and improvements. Paired Desde/Hasta range fields sit on the
 * right: asset, description, responsible, cost centre, location and incorporation date. Habilita
 * is connected to the listing group's Cambio signal and is also called once at the end of the
 * constructor, so the lines and label groups start with the right state. Aceptar returns early
 * unless both dates are complete. Otherwise it copies every choice into an OpcionesMaestroBienes
 * and hands it to Corre<ListadoMaestroBienes>.
 */
#include "assets/forms/FRMListadosBienes.h"
#include "assets/ListadosMaestrosAF.h"
#include "assets/NumeroBien.h"
#include "assets/forms/ElegirBien.h"
#include "assets/forms/RangoBienes.h"
#include "data/Interaccion.h"
#include "ui/forms/CampoFecha.h"
#include "ui/forms/CampoTexto.h"
#include "ui/forms/ComboCodigos.h"
#include "ui/forms/Controles.h"
#include "ui/forms/GrupoOpciones.h"
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// Creates a titled option group parented to padre and selects its first option, so Valor() starts
// at 0 rather than leaving the group with no choice. The title goes through fromUtf8 because
// titles such as "Condición" carry accents.
GrupoOpciones* Grupo(QWidget* padre, const char* nombre, const char* titulo, const QStringList& opciones) {
    auto* g = new GrupoOpciones(QLatin1String(nombre), opciones, padre);
    g->setTitle(QString::fromUtf8(titulo));
    g->FijaValor(0);
    return g;
}
} // namespace

FRMListadosBienes::FRMListadosBienes(QWidget* parent) : FormListadoMaestroAF(parent) {
    setObjectName(QStringLiteral("FRMListadosBienes"));
    setWindowTitle(QStringLiteral("Listados de Bienes"));
    OPTListado =
        Grupo(this, "OPTListado", "Listado",
              {QStringLiteral("Listado Maestro"), QStringLiteral("Inventario"), QStringLiteral("Etiquetas")});
    OPTCondicion = Grupo(this, "OPTCondicion", "Condición",
                         {QStringLiteral("Todos"), QStringLiteral("Amortizados"), QStringLiteral("Activos"),
                          QStringLiteral("Vida restante=1 año"), QStringLiteral("Dados de Baja")});
    OPTOrden = Grupo(this, "OPTOrden", "Orden",
                     {QStringLiteral("Número"), QStringLiteral("Descripción"), QStringLiteral("Responsable"),
                      QStringLiteral("Centro de Costos"), QStringLiteral("Fecha Incorporación"),
                      QStringLiteral("Ubicación")});
    OPTLineas =
        Grupo(this, "OPTLineas", "Líneas",
              {QStringLiteral("Una línea"), QStringLiteral("Dos líneas"), QStringLiteral("Tres líneas")});
    OPTEtiqueta = Grupo(this, "OPTEtiqueta", "Etiqueta",
                        {QStringLiteral("88 mm x 22 mm"), QStringLiteral("88 mm x 35 mm")});
    CHKMejoras = Casilla(this, QStringLiteral("CHKMejoras"), QStringLiteral("Listar Mejoras"));
    CHKMejoras->setChecked(true);
    COMLibro = ComboLibro(this, QStringLiteral("COMLibro"));

    auto* f = new QFormLayout;
    f->addRow(Etiqueta(this, QStringLiteral("LBLLibro"), QStringLiteral("Datos"), COMLibro), COMLibro);
    // Builds one Desde/Hasta pair of width largo, named TXT<nombre>Desde and TXT<nombre>Hasta, and
    // stores them in the members passed by reference. It also adds two labelled rows to the layout
    // f, which the lambda captures by reference.
    const auto par = [&](const char* nombre, const char* caption, int largo, CampoTexto*& desde,
                         CampoTexto*& hasta) {
        desde = Texto(this, QStringLiteral("TXT%1Desde").arg(QLatin1String(nombre)), largo);
        hasta = Texto(this, QStringLiteral("TXT%1Hasta").arg(QLatin1String(nombre)), largo);
        f->addRow(Etiqueta(this, QStringLiteral("LBL%1Desde").arg(QLatin1String(nombre)),
                           QString::fromUtf8(caption) + QStringLiteral(" Desde"), desde),
                  desde);
        f->addRow(Etiqueta(this, QStringLiteral("LBL%1Hasta").arg(QLatin1String(nombre)),
                           QStringLiteral("Hasta"), hasta),
                  hasta);
        // Double-clicking the Hasta field copies the Desde text into it. For example, Desde "A"
        // followed by a double-click on Hasta gives the one-value range A..A.
        connect(hasta, &CampoLinea::DobleClic, this, [desde, hasta] { hasta->setText(desde->text()); });
    };
    par("Bien", "Bien", kLargoNumeroBien, TXTBienDesde, TXTBienHasta);
    par("Descripcion", "Descripción", 50, TXTDescripcionDesde, TXTDescripcionHasta);
    par("Responsable", "Responsable", 6, TXTResponsableDesde, TXTResponsableHasta);
    par("CCosto", "Centro de Costos", 6, TXTCCostoDesde, TXTCCostoHasta);
    par("Ubicacion", "Ubicación", 6, TXTUbicacionDesde, TXTUbicacionHasta);
    TXTFechaDesde = Nombrado(new CampoFecha(this), QStringLiteral("TXTFechaDesde"));
    TXTFechaHasta = Nombrado(new CampoFecha(this), QStringLiteral("TXTFechaHasta"));
    // The wide default range, 1900-01-01 to 2050-01-01, keeps the date filter from excluding
    // assets unless the user narrows it.
    TXTFechaDesde->FijaFecha(QDate(1900, 1, 1));
    TXTFechaHasta->FijaFecha(QDate(2050, 1, 1));
    f->addRow(Etiqueta(this, QStringLiteral("LBLFechaDesde"), QStringLiteral("Fecha Incorporación Desde"),
                       TXTFechaDesde),
              TXTFechaDesde);
    f->addRow(Etiqueta(this, QStringLiteral("LBLFechaHasta"), QStringLiteral("Hasta"), TXTFechaHasta),
              TXTFechaHasta);
    ConectaRangoBienes(TXTBienDesde, TXTBienHasta);

    auto* izquierda = new QVBoxLayout;
    for (QWidget* w : std::initializer_list<QWidget*>{OPTListado, OPTCondicion, OPTOrden, OPTLineas,
                                                      OPTEtiqueta, CHKMejoras})
        izquierda->addWidget(w);
    izquierda->addStretch();
    auto* todo = DosColumnas(this, izquierda, f);
    todo->addLayout(FilaBotonesListado());
    connect(OPTListado, &GrupoOpciones::Cambio, this, &FRMListadosBienes::Habilita);
    // Runs once so the enabled state matches the default first option before any Cambio signal has
    // fired.
    Habilita();
}

void FRMListadosBienes::Habilita() {
    // Valor() is zero-based and the enum is cast from index plus one. So "Listado Maestro" (0)
    // becomes enum value 1, and "Etiquetas" (2) becomes enum value 3.
    const auto tipo = static_cast<TipoMaestroBienes>(OPTListado->Valor() + 1);
    OPTLineas->setEnabled(tipo == TipoMaestroBienes::Maestro);
    OPTEtiqueta->setEnabled(tipo == TipoMaestroBienes::Etiquetas);
}

void FRMListadosBienes::Aceptar() {
    // Nothing is built or run while either date field is incomplete.
    if (!FechasCompletas({TXTFechaDesde, TXTFechaHasta})) return;
    OpcionesMaestroBienes o;
    o.tipo = static_cast<TipoMaestroBienes>(OPTListado->Valor() + 1);
    // Only the code "I" selects 'I'. Any other code, including an empty one when no book is
    // chosen, falls back to 'C'.
    o.libro = CodigoCombo(*COMLibro) == u"I" ? u'I' : u'C';
    // The condition is one letter picked by option position. "Activos" is index 2, which gives
    // 'C'. qBound clamps an out-of-range index, so -1 gives 'T' and anything above 4 gives 'D'.
    // The string must stay in the same order as the options.
    o.condicion = QStringLiteral("TACVD").at(qBound(0, OPTCondicion->Valor(), 4));
    // Same positional mapping for the order. "Fecha Incorporación" is index 4, which gives 'F',
    // and the index is clamped to 0..5.
    o.orden = QStringLiteral("NDRCFU").at(qBound(0, OPTOrden->Valor(), 5));
    // Lines become 1..3 and the label size 1..2. Both are sent even when Habilita has disabled
    // their groups, since disabling keeps the selected value.
    o.lineas = OPTLineas->Valor() + 1;
    o.etiqueta = OPTEtiqueta->Valor() + 1;
    o.mejoras = CHKMejoras->isChecked();
    o.bienDesde = TXTBienDesde->text();
    o.bienHasta = TXTBienHasta->text();
    o.descripcionDesde = TXTDescripcionDesde->text();
    o.descripcionHasta = TXTDescripcionHasta->text();
    o.responsableDesde = TXTResponsableDesde->text();
    o.responsableHasta = TXTResponsableHasta->text();
    o.ccostoDesde = TXTCCostoDesde->text();
    o.ccostoHasta = TXTCCostoHasta->text();
    o.ubicacionDesde = TXTUbicacionDesde->text();
    o.ubicacionHasta = TXTUbicacionHasta->text();
    // The calendar dates are converted with DateAFecha into the form the listing options hold.
    o.altaDesde = DateAFecha(TXTFechaDesde->ValorFecha());
    o.altaHasta = DateAFecha(TXTFechaHasta->ValorFecha());
    Corre<ListadoMaestroBienes>(o);
}
