/*
 * Builds the option form for the asset listings and starts a run. After the controls are created,
 * Habilita enables only what HabilitaListadoAF reports for the chosen type. It runs again when the
 * type or the book changes, and through proceso_'s callback. Aceptar ignores clicks while a run is
 * in progress, then gathers Opciones and lets ControlaOpcionesListadoAF reject them. It then asks
 * for an output into plantilla_ and hands everything to CorreListado<ListadoBienes> together with
 * proceso_ and interrumpir_. Cancelar goes through proceso_.Cancela.
 */
#include "assets/forms/FRMListados.h"
#include "assets/ListadoBienes.h"
#include "assets/NumeroBien.h"
#include "assets/forms/ElegirBien.h"
#include "assets/forms/RangoBienes.h"
#include "data/ContextoSesion.h"
#include "data/Interaccion.h"
#include "data/ParametrosGenerales.h"
#include "printing/RutinasImpresion.h"
#include "printing/forms/AnfitrionGui.h"
#include "reports/forms/CorridaListado.h"
#include "ui/forms/CampoFecha.h"
#include "ui/forms/CampoTexto.h"
#include "ui/forms/ComboCodigos.h"
#include "ui/forms/Controles.h"
#include "ui/forms/GrupoOpciones.h"
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <utility>

namespace {
// A named spin box limited to [minimo, maximo]. The three used here all span 1 to 3.
QSpinBox* Giro(QWidget* padre, const QString& nombre, int minimo, int maximo) {
    auto* s = Nombrado(new QSpinBox(padre), nombre);
    s->setRange(minimo, maximo);
    return s;
}
} // namespace

FRMListados::FRMListados(QWidget* parent) : Formulario(parent) {
    setObjectName(QStringLiteral("FRMListados"));
    setWindowTitle(QStringLiteral("Listados"));
    QStringList tipos;
    // Radio index i - 1 stands for TipoListadoAF i, so index 0 is type 1. Tipo() applies the
    // inverse +1.
    for (int i = 1; i <= 6; ++i)
        tipos << CaptionListadoAF(static_cast<TipoListadoAF>(i));
    OPTListado = new GrupoOpciones(QStringLiteral("OPTListado"), tipos, this);
    OPTListado->setTitle(QStringLiteral("Tipo de listado"));
    OPTListado->FijaValor(0);
    OPTMoneda = new GrupoOpciones(QStringLiteral("OPTMoneda"),
                                  {QStringLiteral("Local"), QStringLiteral("Extranjera")}, this);
    OPTMoneda->setTitle(QStringLiteral("Moneda"));
    OPTMoneda->FijaValor(0);
    OPTEstado = new GrupoOpciones(
        QStringLiteral("OPTEstado"),
        {QStringLiteral("Activos"), QStringLiteral("Bajas"), QStringLiteral("Todos")}, this);
    OPTEstado->setTitle(QStringLiteral("Activos/Bajas/Todos"));
    OPTEstado->FijaValor(2);
    QStringList ordenes;
    // The orders appear in OrdenesListadoAF's order, and Opciones maps the chosen index back to
    // its clave.
    for (const OrdenListadoAF& o : OrdenesListadoAF())
        ordenes << o.caption;
    OPTOrden = new GrupoOpciones(QStringLiteral("OPTOrden"), ordenes, this);
    OPTOrden->setTitle(QStringLiteral("Orden"));
    OPTOrden->FijaValor(0);

    auto* f = new QFormLayout;
    COMLibro = ComboLibro(this, QStringLiteral("COMLibro"));
    f->addRow(Etiqueta(this, QStringLiteral("LBLLibro"), QStringLiteral("Datos"), COMLibro), COMLibro);
    TXTFechaAnterior = Nombrado(new CampoFecha(this), QStringLiteral("TXTFechaAnterior"));
    TXTFechaActual = Nombrado(new CampoFecha(this), QStringLiteral("TXTFechaActual"));
    f->addRow(
        Etiqueta(this, QStringLiteral("LBLAnterior"), QStringLiteral("Período Anterior"), TXTFechaAnterior),
        TXTFechaAnterior);
    f->addRow(Etiqueta(this, QStringLiteral("LBLActual"), QStringLiteral("Período Actual"), TXTFechaActual),
              TXTFechaActual);
    TXTDesde = Texto(this, QStringLiteral("TXTDesde"), kLargoNumeroBien);
    TXTHasta = Texto(this, QStringLiteral("TXTHasta"), kLargoNumeroBien);
    f->addRow(Etiqueta(this, QStringLiteral("LBLDesde"), QStringLiteral("Número de Bien &Desde"), TXTDesde),
              TXTDesde);
    f->addRow(Etiqueta(this, QStringLiteral("LBLHasta"), QStringLiteral("&Hasta"), TXTHasta), TXTHasta);
    SPNFormato = Giro(this, QStringLiteral("SPNFormato"), 1, 3);
    f->addRow(Etiqueta(this, QStringLiteral("LBLFormato"), QStringLiteral("Formato"), SPNFormato),
              SPNFormato);
    SPNIndice = Giro(this, QStringLiteral("SPNIndice"), 1, 3);
    f->addRow(Etiqueta(this, QStringLiteral("LBLIndice"), QStringLiteral("Indice"), SPNIndice), SPNIndice);
    SPNNivel = Giro(this, QStringLiteral("SPNNivel"), 1, 3);
    f->addRow(Etiqueta(this, QStringLiteral("LBLNivel"), QStringLiteral("Nivel"), SPNNivel), SPNNivel);
    CHKCambioHoja = Casilla(this, QStringLiteral("CHKCambioHoja"), QStringLiteral("Cambio de Hoja"));
    CHKTodos = Casilla(this, QStringLiteral("CHKTodos"), QStringLiteral("Todos"));
    CHKTodos->setChecked(true);
    CHKAnterior = Casilla(this, QStringLiteral("CHKAnterior"), QStringLiteral("Anterior"));
    f->addRow(CHKCambioHoja);
    f->addRow(CHKTodos);
    f->addRow(CHKAnterior);

    auto* izquierda = new QVBoxLayout;
    izquierda->addWidget(OPTListado);
    izquierda->addWidget(OPTMoneda);
    izquierda->addWidget(OPTEstado);
    izquierda->addStretch();
    auto* derecha = new QVBoxLayout;
    derecha->addLayout(f);
    derecha->addWidget(OPTOrden);
    const FilaBotones b = FilaAceptarCancelar();
    CMDAceptar = b.aceptar;
    CMDCancelar = b.cancelar;
    auto* todo = DosColumnas(this, izquierda, derecha);
    todo->addLayout(b.fila);

    // A "/" in front makes "Desde" a mask, kept as typed; numbers are normalised on leaving.
    // The fields themselves receive it: closing the form takes their focus while it is being destroyed.
    connect(TXTDesde, &QLineEdit::editingFinished, TXTDesde, [d = TXTDesde] {
        // For example, "/..." stays as typed, while any other text is replaced by its normalised
        // form.
        if (!EsMascaraBien(d->text())) d->setText(FormateaNumeroBien(d->text()));
    });
    // "Hasta" takes no mask and is always normalised.
    connect(TXTHasta, &QLineEdit::editingFinished, TXTHasta,
            [h = TXTHasta] { h->setText(FormateaNumeroBien(h->text())); });
    ConectaElegirBien(TXTDesde);
    ConectaElegirBien(TXTHasta);
    // Copies "Desde" verbatim, mask included.
    connect(TXTHasta, &CampoLinea::DobleClic, this, [this] { TXTHasta->setText(TXTDesde->text()); });
    connect(OPTListado, &GrupoOpciones::Cambio, this, &FRMListados::Habilita);
    // A change of book also re-runs Habilita, because the tax book forces local currency.
    connect(COMLibro, &QComboBox::currentIndexChanged, this, &FRMListados::Habilita);
    connect(CMDAceptar, &QPushButton::clicked, this, &FRMListados::Aceptar);
    connect(CMDCancelar, &QPushButton::clicked, this, &FRMListados::Cancelar);

    // Both dates start at the asset period, the same dates DobleClicFecha restores.
    TXTFechaAnterior->FijaFecha(Sesion().Parametros.PeriodoAnteriorAF);
    TXTFechaActual->FijaFecha(Sesion().Parametros.PeriodoActualAF);
    Habilita();
}

TipoListadoAF FRMListados::Tipo() const {
    return static_cast<TipoListadoAF>(OPTListado->Valor() + 1);
}

void FRMListados::Habilita() {
    const HabilitacionListadoAF h = HabilitaListadoAF(Tipo());
    // The tax track keeps no foreign-currency amounts.
    const bool impositivo = CodigoCombo(*COMLibro) == u"I";
    // The currency is reset to Local before it is disabled, so Opciones never reports foreign
    // currency for the tax book.
    if (impositivo) OPTMoneda->FijaValor(0);
    OPTMoneda->setEnabled(h.moneda && !impositivo);
    OPTEstado->setEnabled(h.estado);
    TXTFechaAnterior->setEnabled(h.fechas);
    TXTFechaActual->setEnabled(h.fechas);
    SPNFormato->setEnabled(h.formato);
    SPNIndice->setEnabled(h.indice);
    SPNNivel->setEnabled(h.nivel);
    CHKCambioHoja->setEnabled(h.cambioHoja);
    CHKTodos->setEnabled(h.todos);
    CHKAnterior->setEnabled(h.anterior);
    OPTOrden->setEnabled(h.orden);
}

void FRMListados::DobleClicFecha(CampoFecha& campo) {
    const ParametrosGenerales& p = Sesion().Parametros;
    campo.FijaFecha(&campo == TXTFechaAnterior ? p.PeriodoAnteriorAF : p.PeriodoActualAF);
}

OpcionesListadoAF FRMListados::Opciones() const {
    OpcionesListadoAF o;
    o.tipo = Tipo();
    // Any book code other than "I" becomes 'C'.
    o.libro = CodigoCombo(*COMLibro) == u"I" ? u'I' : u'C';
    o.extranjera = OPTMoneda->Valor() == 1;
    // States 0, 1 and 2 map to 'A', 'B' and 'T'. Out-of-range values clamp: below 0 gives 'A',
    // above 2 gives 'T'.
    o.estado = QStringLiteral("ABT").at(qBound(0, OPTEstado->Valor(), 2));
    o.anterior = DateAFecha(TXTFechaAnterior->ValorFecha());
    o.actual = DateAFecha(TXTFechaActual->ValorFecha());
    o.desde = TXTDesde->text();
    o.hasta = TXTHasta->text();
    o.formato = SPNFormato->value();
    o.indice = SPNIndice->value();
    o.nivel = SPNNivel->value();
    o.cambioHoja = CHKCambioHoja->isChecked();
    o.todos = CHKTodos->isChecked();
    o.anioAnterior = CHKAnterior->isChecked();
    // Qt's value() yields a default-constructed OrdenListadoAF when the index is out of range, so
    // the clave is then the default one.
    o.orden = OrdenesListadoAF().value(OPTOrden->Valor()).clave;
    return o;
}

void FRMListados::Cancelar() {
    proceso_.Cancela(windowTitle());
}

void FRMListados::Aceptar() {
    // A second "Aceptar" during a run is ignored.
    if (proceso_.Procesando()) return;
    OpcionesListadoAF o = Opciones();
    const QString titulo = CaptionListadoAF(o.tipo);
    if (const QString rechazo = ControlaOpcionesListadoAF(o); !rechazo.isEmpty()) {
        Sesion().Port().Mensaje(rechazo, Icono::Exclamacion, titulo);
        return;
    }
    Sesion().ModoFormulario.clear();
    // Leaving the output dialog without a choice ends here. plantilla_ is a member, so the chosen
    // output stays for the next run.
    if (!EligeSalida(plantilla_, this)) return;
    o.fechaListado = plantilla_.FechaListado;
    // The run shares proceso_ and interrumpir_ with Cancelar, and the end callback reports the
    // outcome through AvisaFinListado.
    CorreListado<ListadoBienes>(proceso_, o, plantilla_, this, interrumpir_, [](const FinListado& fin) {
        AvisaFinListado(fin.terminado, fin.terminado, fin.titulo);
    });
}
