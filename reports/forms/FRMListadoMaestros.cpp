/*
 * Builds and runs the master-data listing dialogs. The constructor lays out an order choice, two
 * or three from/to range frames and an extra SQL line, and each subclass adds its own check boxes
 * to `extras_`. Aceptar checks every from/to pair, asks for an output through `EligeSalida`,
 * gathers the choices with `Opciones` (which ends by calling the subclass's `CompletaOpciones`),
 * then runs `ListadoMaestros` inside `proceso_`. `interrumpir_` is shared by Cancelar, the running
 * listing's stop callback and `proceso_`, and after a run `proceso_` calls `Habilita` to put back
 * the subclass's enabling rules.
 */
#include "reports/forms/FRMListadoMaestros.h"
#include "data/ContextoSesion.h"
#include "data/Interaccion.h"
#include "printing/RutinasImpresion.h"
#include "printing/forms/AnfitrionGui.h"
#include "reports/ListadoMaestros.h"
#include "reports/forms/CorridaListado.h"
#include "ui/forms/CampoTexto.h"
#include "ui/forms/Controles.h"
#include "ui/forms/ElegirCodigos.h"
#include "ui/forms/GrupoOpciones.h"
#include <QCheckBox>
#include <QCoreApplication>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <utility>

namespace {
// One range frame: its title, the captions of its two fields with their accelerator letters, and
// the maximum length both fields accept.
struct Rango {
    const char* marco;
    const char* desde;
    const char* hasta;
    int largo;
};
} // namespace

FormListadoMaestro::FormListadoMaestro(TipoMaestro tipo, QWidget* parent) : Formulario(parent), tipo_(tipo) {
    const bool cuentas = EsListadoCuentas(tipo);
    setWindowTitle(CaptionMaestro(tipo));
    QStringList ordenes;
    for (const OrdenMaestro& o : OrdenesMaestro(tipo))
        ordenes << o.caption;
    OPTOrden = new GrupoOpciones(QStringLiteral("OPTOrden"), ordenes, this);
    OPTOrden->setTitle(QStringLiteral("Ordenamiento"));
    OPTOrden->FijaValor(0);
    // The code range always comes first and the name range second, so TXTCamp[0..1] hold codes and
    // TXTCamp[2..3] names; only account listings add a third frame, which makes TXTCamp[4..5] the
    // equivalences that Opciones reads.
    std::vector<Rango> rangos{{"", "&Desde", "&Hasta", kLargoCodigoMaestro}};
    if (cuentas)
        rangos.push_back({"Descripción", "&Desde", "&Hasta", kLargoNombreMaestro});
    else
        rangos.push_back({"Nombre", "D&esde", "Ha&sta", kLargoNombreMaestro});
    if (cuentas) rangos.push_back({"Equivalencia", "De&sde", "Has&ta", kLargoEquivalencia});
    auto* derecha = new QVBoxLayout;
    for (std::size_t i = 0; i < rangos.size(); ++i) {
        const Rango& r = rangos[i];
        // The first frame's title depends on the kind; the others use the fixed title of their
        // Rango.
        const QString titulo = i == 0 ? MarcoCodigosMaestro(tipo) : QString::fromUtf8(r.marco);
        auto* marco = Nombrado(new QGroupBox(titulo, this), QStringLiteral("FRACamp(%1)").arg(int(i)));
        auto* filas = new QFormLayout(marco);
        for (const char* caption : {r.desde, r.hasta}) {
            // Each field is named after its position in TXTCamp before it is appended, giving
            // TXTCamp(0), TXTCamp(1) and so on across all frames.
            CampoTexto* campo = Texto(this, QStringLiteral("TXTCamp(%1)").arg(TXTCamp.size()), r.largo);
            filas->addRow(QString::fromUtf8(caption), campo);
            TXTCamp << campo;
        }
        // The pair just added is always the last two entries of TXTCamp.
        CampoTexto* desde = TXTCamp[TXTCamp.size() - 2];
        CampoTexto* hasta = TXTCamp.back();
        connect(hasta, &CampoLinea::DobleClic, this, [desde, hasta] { hasta->setText(desde->text()); });
        derecha->addWidget(marco);
    }
    // Only the code pair (TXTCamp[0] and [1]) gets a picker, and its chooser depends on the kind;
    // Subdiarios breaks out of the switch and ends with the subledger chooser.
    for (int i = 0; i < 2; ++i)
        ConectaPicker(TXTCamp[i], [tipo](QWidget* c) {
            switch (tipo) {
            case TipoMaestro::Cuentas:
                return ElegirCuenta(c, true);
            case TipoMaestro::CuentasPresupuesto:
                return ElegirCuenta(c, false);
            case TipoMaestro::CCostos:
                return ElegirCCosto(c, QStringLiteral("CC"));
            case TipoMaestro::ANegocios:
                return ElegirCCosto(c, QStringLiteral("AN"));
            case TipoMaestro::Subdiarios:
                break;
            }
            return ElegirSubdiario(c, QString());
        });
    TXTSQL = Linea(this, QStringLiteral("TXTSQL"), 255);
    TXTSQL->setToolTip(cuentas ? QStringLiteral("La sintaxis debe corresponder a la Base de datos elegida")
                               : QStringLiteral("La sintaxis siempre debe ser como en Access"));
    auto* sql = new QFormLayout;
    sql->addRow(Etiqueta(this, QStringLiteral("LBLSQL"), QStringLiteral("S&QL Adic."), TXTSQL), TXTSQL);
    const FilaBotones botones = FilaAceptarCancelar();
    CMDAceptar = botones.aceptar;
    CMDCancelar = botones.cancelar;

    extras_ = new QVBoxLayout;
    auto* izquierda = new QVBoxLayout;
    izquierda->addWidget(OPTOrden);
    izquierda->addLayout(extras_);
    izquierda->addStretch();
    auto* todo = DosColumnas(this, izquierda, derecha);
    todo->addLayout(sql);
    todo->addLayout(botones.fila);
    connect(CMDAceptar, &QPushButton::clicked, this, &FormListadoMaestro::Aceptar);
    connect(CMDCancelar, &QPushButton::clicked, this, &FormListadoMaestro::Cancelar);
}

OpcionesMaestro FormListadoMaestro::Opciones() const {
    OpcionesMaestro o;
    o.tipo = tipo_;
    // The chosen option index selects the key at the same position in OrdenesMaestro; QList::value
    // gives a default-built entry if the index is out of range.
    o.orden = OrdenesMaestro(tipo_).value(OPTOrden->Valor()).clave;
    o.codigoDesde = TXTCamp[0]->text();
    o.codigoHasta = TXTCamp[1]->text();
    o.nombreDesde = TXTCamp[2]->text();
    o.nombreHasta = TXTCamp[3]->text();
    // Only account listings have six fields; the other kinds leave the equivalence range at its
    // default.
    if (TXTCamp.size() > 5) {
        o.equivalenciaDesde = TXTCamp[4]->text();
        o.equivalenciaHasta = TXTCamp[5]->text();
    }
    o.sqlAdicional = TXTSQL->text();
    // The subclass fills in its own choices last, after every common field is set.
    CompletaOpciones(o);
    return o;
}

void FormListadoMaestro::Cancelar() {
    // While a listing runs, the button only raises the flag that the listing's stop callback
    // reads; when idle it hands the close to proceso_.
    if (proceso_.Procesando())
        interrumpir_ = true;
    else
        proceso_.Cancela(windowTitle());
}

void FormListadoMaestro::Aceptar() {
    // A second click during a run is ignored.
    if (proceso_.Procesando()) return;
    // Pairs are checked in order (codes, names, equivalences); on the first inverted pair the
    // message is shown, that pair's "Hasta" field is cleared and focused, and nothing runs.
    for (int i = 0; i + 1 < TXTCamp.size(); i += 2) {
        CampoTexto* hasta = TXTCamp[i + 1];
        if (RangoInvertido(TXTCamp[i]->text(), hasta->text(), hasta->maxLength())) {
            Sesion().Port().Mensaje(MensajeRangoInvertido(), Icono::Exclamacion, windowTitle());
            hasta->clear();
            hasta->setFocus();
            return;
        }
    }
    // Cleared before the output is chosen, so backing out of EligeSalida leaves it empty; after a
    // run it is set again at the end of the job.
    Sesion().ModoFormulario.clear();
    if (!EligeSalida(plantilla_, this)) return;
    OpcionesMaestro o = Opciones();
    o.fechaListado = plantilla_.FechaListado;
    proceso_.Ejecuta([&] {
        CMDCancelar->setFocus();
        // Each run works on a copy of the template, so the sheet state of one run does not carry
        // into the next.
        TrabajoImpresion t = plantilla_;
        AnfitrionGui anfitrion(this);
        RutinasImpresion motor(EntornoDeSesion(&anfitrion));
        ListadoMaestros listado(o, Sesion().Parametros, Sesion().ConexionPrincipal(), motor, t);
        // A stop request is answered once: told no, the listing goes on until asked again.
        listado.interrumpe = [this] {
            // Events are processed here so a click on Cancelar can set interrumpir_ while the
            // listing is still running.
            QCoreApplication::processEvents();
            return std::exchange(interrumpir_, false);
        };
        const bool terminado = listado.Ejecuta();
        // Left empty only when the listing finished and produced at least one sheet; otherwise it
        // is set to "FIN".
        Sesion().ModoFormulario = terminado && t.HuboHoja ? QString() : QStringLiteral("FIN");
    });
}

FRMListadoCuentas::FRMListadoCuentas(QWidget* parent)
    : FormListadoMaestro(MaestroDeModoCuentas(Sesion().ModoFormulario), parent) {
    setObjectName(QStringLiteral("FRMListadoCuentas"));
    CHKPlan = Casilla(this, QStringLiteral("CHKPlan"), QStringLiteral("&Formato Plan de Cuentas"));
    extras_->addWidget(CHKPlan);
}

void FRMListadoCuentas::CompletaOpciones(OpcionesMaestro& o) const {
    o.planCuentas = CHKPlan->isChecked();
}

FRMListadoCCostos::FRMListadoCCostos(QWidget* parent)
    : FormListadoMaestro(MaestroDeModoCCostos(Sesion().ModoFormulario), parent) {
    setObjectName(QStringLiteral("FRMListadoCCostos"));
    CHKCtaImput = Casilla(this, QStringLiteral("CHKCtaImput"), QStringLiteral("&Imputables"));
    CHKPresupuesto = Casilla(this, QStringLiteral("CHKPresupuesto"), QStringLiteral("&Presupuesto"));
    extras_->addWidget(CHKCtaImput);
    extras_->addWidget(CHKPresupuesto);
    // Applied once here and again by proceso_ after each run.
    Habilita();
}

void FRMListadoCCostos::Habilita() {
    // Subledger listings take neither the imputable nor the budget choice, so both boxes are
    // disabled for them.
    const bool subdiarios = tipo_ == TipoMaestro::Subdiarios;
    CHKCtaImput->setEnabled(!subdiarios);
    CHKPresupuesto->setEnabled(!subdiarios);
}

void FRMListadoCCostos::CompletaOpciones(OpcionesMaestro& o) const {
    // A disabled box counts as unchecked, so a tick left on a disabled box never reaches the
    // options.
    o.imputables = CHKCtaImput->isEnabled() && CHKCtaImput->isChecked();
    o.presupuesto = CHKPresupuesto->isEnabled() && CHKPresupuesto->isChecked();
}
