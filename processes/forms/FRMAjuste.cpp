/*
 * Builds the inflation adjustment dialog and runs one of its four options: direct input, the
 * adjustment procedure, the closing of the adjustment, or the list of indices. CamposHabilita is
 * called after every change of option or output, and it decides which fields are enabled. Aceptar
 * reads the widgets into a DatosAjuste and checks it with ControlaAjuste. It then warns about
 * missing indices, asks for confirmation, stores the dates and opens the output dialog when the
 * option lists. Finally it hands Ejecuta to proceso_, and Ejecuta dispatches on the option number.
 * control_ is shared with the running option: its leyenda shows the current account, and Cancel
 * interrupts through proceso_.
 */
#include "processes/forms/FRMAjuste.h"
#include "accounts/RegistroCuenta.h"
#include "data/ContextoSesion.h"
#include "data/Interaccion.h"
#include "data/Parametros.h"
#include "printing/EditaImporte.h"
#include "printing/RutinasImpresion.h"
#include "printing/forms/AnfitrionGui.h"
#include "printing/forms/FRMSalida.h"
#include "processes/CierreAjuste.h"
#include "processes/ListadoAjuste.h"
#include "processes/ProcedimientoAjuste.h"
#include "processes/forms/FRMCtasREI.h"
#include "processes/forms/FRMIngDirecto.h"
#include "ui/forms/CampoFecha.h"
#include "ui/forms/Controles.h"
#include "ui/forms/ElegirCodigos.h"
#include "ui/forms/GrupoOpciones.h"
#include "ui/forms/RutinasGenerales.h"
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>
#include <optional>

namespace {

// Maps the output group's index to its letter: 0 gives 'G', 1 gives 'L', and any other index, such
// as 2 for "Ambos", gives 'A'. CamposHabilita and Aceptar both use it, so the enabling rules and
// DatosAjuste::salida always agree.
QChar LetraSalida(int indice) {
    return indice == 0 ? u'G' : indice == 1 ? u'L' : u'A';
}
} // namespace

FRMAjuste::FRMAjuste(QWidget* parent) : Formulario(parent) {
    setObjectName(QStringLiteral("FRMAjuste"));
    setWindowTitle(QStringLiteral("Ajuste por Inflación"));
    const ParametrosGenerales& par = Sesion().Parametros;

    OPTOpciones =
        new GrupoOpciones(QStringLiteral("OPTOpciones"),
                          {QStringLiteral("Ingreso &Directo"), QStringLiteral("Procedimiento de Ajuste"),
                           QStringLiteral("Cierre de Ajuste"), QStringLiteral("Listado de Indices")},
                          this);
    OPTOpciones->setTitle(QStringLiteral("Opciones"));
    TXTFechaAnt = Nombrado(new CampoFecha(this), "TXTFechaAnt");
    TXTFechaAct = Nombrado(new CampoFecha(this), "TXTFechaAct");
    // A zero stored date leaves the field empty rather than showing a converted zero.
    if (par.AjusteDesde) TXTFechaAnt->FijaFecha(FechaADate(par.AjusteDesde));
    if (par.AjusteHasta) TXTFechaAct->FijaFecha(FechaADate(par.AjusteHasta));
    COMIndice = Nombrado(new QComboBox(this), "COMIndice");
    // Aceptar turns the combo's index back into the index number by adding one, so these three
    // items must stay in order.
    COMIndice->addItems({QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")});

    FRAProcedimiento =
        Nombrado(new QGroupBox(QStringLiteral("Procedimiento de Ajuste"), this), "FRAProcedimiento");
    OPTSalida = new GrupoOpciones(QStringLiteral("OPTSalida"),
                                  {QStringLiteral("Graba"), QStringLiteral("Lista"), QStringLiteral("Ambos")},
                                  FRAProcedimiento);
    OPTSalida->setTitle(QStringLiteral("&Salida"));
    TXTCuentaD = Linea(FRAProcedimiento, QStringLiteral("TXTCuentaD"), 12);
    TXTCuentaH = Linea(FRAProcedimiento, QStringLiteral("TXTCuentaH"), 12);
    // The filter lets a double click on Hasta copy Desde, see eventFilter.
    TXTCuentaH->installEventFilter(this);
    for (QLineEdit* campo : {TXTCuentaD, TXTCuentaH})
        ConectaPicker(campo, [](QWidget* w) { return ElegirCuenta(w, true); });
    CHKMovimientos =
        Casilla(FRAProcedimiento, QStringLiteral("CHKMovimientos"), QStringLiteral("Incluye &Movimientos"));
    CHKMovimientos->setChecked(true);
    CHKMonetarias = Casilla(FRAProcedimiento, QStringLiteral("CHKMonetarias"),
                            QStringLiteral("&Genera R.E.I. por Cuentas Monetarias"));
    CMDCuentasREI = Boton(FRAProcedimiento, QStringLiteral("CMDCuentasREI"), QStringLiteral("&Ingresar"));
    auto* proc = new QVBoxLayout(FRAProcedimiento);
    proc->addWidget(OPTSalida);
    auto* rango = Nombrado(new QGroupBox(QStringLiteral("Número de Cuenta"), FRAProcedimiento), "FRACuentas");
    auto* r = new QFormLayout(rango);
    r->addRow(Etiqueta(this, QStringLiteral("LBLCuentaD"), QStringLiteral("D&esde"), TXTCuentaD), TXTCuentaD);
    r->addRow(Etiqueta(this, QStringLiteral("LBLCuentaH"), QStringLiteral("&Hasta"), TXTCuentaH), TXTCuentaH);
    proc->addWidget(rango);
    proc->addWidget(CHKMovimientos);
    proc->addWidget(CHKMonetarias);
    auto* rei = new QHBoxLayout;
    rei->addWidget(Nombrado(new QLabel(QStringLiteral("Cuentas de R.E.I."), FRAProcedimiento),
                            QStringLiteral("LBLCuentasREI")));
    rei->addWidget(CMDCuentasREI);
    proc->addLayout(rei);

    FRACierre = Nombrado(new QGroupBox(QStringLiteral("Cierre"), this), "FRACierre");
    CHKFinal = Casilla(FRACierre, QStringLiteral("CHKFinal"), QStringLiteral("Cierre de Ajuste &Final"));
    // The final closing is the default; the user has to uncheck it to run a partial closing.
    CHKFinal->setChecked(true);
    CMDCuentasREICierre =
        Boton(FRACierre, QStringLiteral("CMDCuentasREICierre"), QStringLiteral("&Ingresar"));
    auto* cierre = new QVBoxLayout(FRACierre);
    cierre->addWidget(CHKFinal);
    cierre->addWidget(CMDCuentasREICierre);

    LBLProceso = Nombrado(new QLabel(this), "LBLProceso");
    LBLCuenta = Nombrado(new QLabel(this), "LBLCuenta");
    LBLMovimientos = Nombrado(new QLabel(this), "LBLMovimientos");
    LBLInicio = Nombrado(new QLabel(this), "LBLInicio");
    LBLCierre = Nombrado(new QLabel(this), "LBLCierre");
    const FilaBotones botones = FilaAceptarCancelar();
    CMDAceptar = botones.aceptar;
    CMDCancelar = botones.cancelar;

    auto* fechas = Nombrado(new QGroupBox(QStringLiteral("Fecha de Cierre"), this), "FRAFechas");
    auto* f = new QFormLayout(fechas);
    f->addRow(Etiqueta(this, QStringLiteral("LBLFechaAnt"), QStringLiteral("Anteri&or"), TXTFechaAnt),
              TXTFechaAnt);
    f->addRow(Etiqueta(this, QStringLiteral("LBLFechaAct"), QStringLiteral("Act&ual"), TXTFechaAct),
              TXTFechaAct);
    f->addRow(Etiqueta(this, QStringLiteral("LBLIndice"), QStringLiteral("I&ndice"), COMIndice), COMIndice);
    auto* avance = Nombrado(new QGroupBox(QStringLiteral("Proceso"), this), "FRAProceso");
    auto* a = new QFormLayout(avance);
    a->addRow(QStringLiteral("Proceso"), LBLProceso);
    a->addRow(QStringLiteral("Cuenta"), LBLCuenta);
    a->addRow(QStringLiteral("Sum. de Movimientos"), LBLMovimientos);
    a->addRow(QStringLiteral("Sum.Ajustados al Inicio"), LBLInicio);
    a->addRow(QStringLiteral("Sum.Ajustados al Cierre"), LBLCierre);
    auto* izquierda = new QVBoxLayout;
    izquierda->addWidget(OPTOpciones);
    izquierda->addWidget(fechas);
    izquierda->addWidget(FRACierre);
    auto* derecha = new QVBoxLayout;
    derecha->addWidget(FRAProcedimiento);
    derecha->addWidget(avance);
    auto* todo = DosColumnas(this, izquierda, derecha);
    todo->addLayout(botones.fila);

    // The initial selections are made before the Cambio connections exist. CamposHabilita at the
    // end of the constructor therefore sets the first enabled state explicitly.
    OPTOpciones->FijaValor(0);
    OPTSalida->FijaValor(0);
    for (CampoFecha* campo : {TXTFechaAnt, TXTFechaAct})
        ConectaCalendario(*this, *campo);
    connect(OPTOpciones, &GrupoOpciones::Cambio, this, [this] { CamposHabilita(); });
    connect(OPTSalida, &GrupoOpciones::Cambio, this, [this] { CamposHabilita(); });
    connect(CMDCuentasREI, &QPushButton::clicked, this, &FRMAjuste::CuentasREI);
    // Both frames open the same REI accounts dialog.
    connect(CMDCuentasREICierre, &QPushButton::clicked, this, &FRMAjuste::CuentasREI);
    connect(CMDAceptar, &QPushButton::clicked, this, &FRMAjuste::Aceptar);
    connect(CMDCancelar, &QPushButton::clicked, this, [this] {
        // The label changes only when Cancela reports that the run was actually interrupted.
        if (proceso_.Cancela(QStringLiteral("Cierres"))) LBLProceso->setText(QStringLiteral("Interrumpido"));
    });
    control_.leyenda = [this](const QString& cuenta) { LBLCuenta->setText(cuenta); };
    CamposHabilita();
}

void FRMAjuste::CamposHabilita() {
    // Options count from 1 here and in DatosAjuste. For example, "Cierre de Ajuste" at index 2
    // gives 3, which disables the index combo and enables only the closing frame.
    const int opcion = OPTOpciones->Valor() + 1;
    const QChar salida = LetraSalida(OPTSalida->Valor());
    COMIndice->setEnabled(opcion != 3);
    FRAProcedimiento->setEnabled(opcion == 2);
    // The account range serves only the list-only output ('L'), and movements can be chosen
    // whenever something is listed. With "Ambos" ('A') the range is disabled but movements are
    // enabled. All these widgets sit inside FRAProcedimiento, so they stay disabled whenever the
    // frame is.
    TXTCuentaD->setEnabled(salida == u'L');
    TXTCuentaH->setEnabled(salida == u'L');
    CHKMovimientos->setEnabled(salida != u'G');
    FRACierre->setEnabled(opcion == 3);
}

void FRMAjuste::DobleClicFecha(CampoFecha& campo) {
    const ParametrosGenerales& p = Sesion().Parametros;
    // Any date field other than Anterior gets the input period's end date.
    campo.FijaFecha(FechaADate(&campo == TXTFechaAnt ? p.IngresoDesde : p.IngresoHasta));
}

void FRMAjuste::Enter(QWidget* control) {
    if (!proceso_.Procesando()) Formulario::Enter(control);
}

bool FRMAjuste::eventFilter(QObject* objeto, QEvent* evento) {
    // Copies only while the field is enabled, that is, with the list-only output. The event still
    // reaches the base filter.
    if (objeto == TXTCuentaH && evento->type() == QEvent::MouseButtonDblClick && TXTCuentaH->isEnabled())
        TXTCuentaH->setText(TXTCuentaD->text());
    return Formulario::eventFilter(objeto, evento);
}

void FRMAjuste::CuentasREI() {
    FRMCtasREI cuentas(this);
    cuentas.exec();
}

// The output dialog of the options that list; false when it was not accepted.
bool FRMAjuste::Salida(int opcion, const DatosAjuste& d) {
    // Only the list of indices (4), and a procedure (2) whose DatosAjuste reports it lists, ask
    // for an output. Every other case passes without a dialog. For example, option 1 returns true
    // at once.
    if (opcion != 4 && !(opcion == 2 && d.Lista())) return true;
    FRMSalida salida(plantilla_, opcion == 2 ? QStringLiteral("PIWE") : QStringLiteral("PIW"),
                     Sesion().ConexionPrincipal(), QPrinterInfo::availablePrinterNames(), true, this);
    salida.exec();
    return salida.Aceptado();
}

FinProceso FRMAjuste::Ejecuta(const DatosAjuste& d) {
    Conexion& cn = Sesion().ConexionPrincipal();
    const ParametrosGenerales& p = Sesion().Parametros;
    switch (d.opcion) {
    case 1:
        return IngresosDirectos(
            cn, d, control_, [this, &d, rei = LeeCuentasREI(cn)](const RegistroCuenta& c) {
                FRMIngDirecto ingreso(c, d.actual, std::ranges::find(rei, c.NROCUENTA.trimmed()) != rei.end(),
                                      this);
                ingreso.exec();
                return ingreso.Ingreso();
            });
    case 3:
        return CierreAjuste(cn, d, control_);
    }
    // Only options 2 and 4 reach this point. They print on a copy of the template, so plantilla_
    // itself is left as the output dialog set it.
    TrabajoImpresion t = plantilla_;
    AnfitrionGui anfitrion(this);
    RutinasImpresion motor(EntornoDeSesion(&anfitrion));
    if (d.opcion == 4)
        return ListadoIndices(motor, t, MesesIndices(cn, d.anterior, d.actual), d.indice, cn)
                   ? FinProceso::Terminado
                   : FinProceso::Interrumpido;
    std::optional<ListadoAjuste> listado;
    // With nothing to list, the procedure gets a null listing and only books.
    if (d.Lista()) listado.emplace(motor, t, p.NombreEmpresa, d.indice, p.DecimalesImporte);
    const int decimales = p.DecimalesImporte;
    return ProcedimientoAjuste(
        cn, d, control_, listado ? &*listado : nullptr, [this, decimales](const SumasAjuste& s) {
            LBLMovimientos->setText(EditaImporte(decimales, s.movimientos, 16, 0, true).trimmed());
            LBLInicio->setText(EditaImporte(decimales, s.inicio, 16, 0, true).trimmed());
            LBLCierre->setText(EditaImporte(decimales, s.cierre, 16, 0, true).trimmed());
        });
}

void FRMAjuste::Aceptar() {
    // A second Aceptar while an option runs is ignored.
    if (proceso_.Procesando()) return;
    Interaccion& port = Sesion().Port();
    Conexion& cn = Sesion().ConexionPrincipal();
    if (!FechasCompletas({TXTFechaAnt, TXTFechaAct}, QStringLiteral("Control de Fecha"))) return;
    DatosAjuste d;
    d.opcion = OPTOpciones->Valor() + 1;
    d.anterior = TXTFechaAnt->Fecha();
    d.actual = TXTFechaAct->Fecha();
    // The combo's index 0 to 2 becomes index number 1 to 3.
    d.indice = COMIndice->currentIndex() + 1;
    d.salida = LetraSalida(OPTSalida->Valor());
    d.cuentaDesde = TXTCuentaD->text();
    d.cuentaHasta = TXTCuentaH->text();
    d.movimientos = CHKMovimientos->isChecked();
    d.reiMonetarias = CHKMonetarias->isChecked();
    d.final = CHKFinal->isChecked();
    const QString titulo = TituloAjuste(d.opcion);
    // When the rules refuse the request, the message is shown and focus goes to the date it names,
    // if any. Nothing is stored.
    if (const RespuestaAjuste r = ControlaAjuste(d, Sesion().Parametros.AjusteInflacion); !r.Valida()) {
        port.Mensaje(r.mensaje, Icono::Exclamacion, titulo);
        if (r.foco == CampoAjuste::Anterior) TXTFechaAnt->setFocus();
        if (r.foco == CampoAjuste::Actual) TXTFechaAct->setFocus();
        return;
    }
    {
        // The coefficients live only inside this block. A current index of zero, or a zero index
        // for the previous date's period, only warns; the run can still go ahead.
        Coeficientes coef(cn, d.indice, d.actual, false);
        if (coef.Iact() == 0 || coef.Indice(PeriodoDe(d.anterior)) == 0)
            port.Mensaje(QStringLiteral("Indices Faltantes o Erróneos"), Icono::Exclamacion, titulo);
    }
    // The question defaults to No, and declining moves focus to Cancel.
    if (!port.Pregunta(QStringLiteral("Está Seguro?"), titulo, false)) {
        CMDCancelar->setFocus();
        return;
    }
    // Written before the output dialog: they stay even when it is cancelled.
    GuardaFechasAjuste(cn, d.anterior, d.actual);
    if (!Salida(d.opcion, d)) return;
    // The progress label and final message bracket Ejecuta. Its FinProceso decides between
    // "Terminado" and "Interrumpido".
    proceso_.Ejecuta([&] {
        LBLProceso->setText(QStringLiteral("En Ejecución"));
        const bool terminado = Ejecuta(d) == FinProceso::Terminado;
        LBLProceso->setText(terminado ? QStringLiteral("Terminado") : QStringLiteral("Interrumpido"));
        port.Mensaje(terminado ? QStringLiteral("Proceso Terminado") : QStringLiteral("Proceso Interrumpido"),
                     Icono::Exclamacion, titulo);
    });
}
