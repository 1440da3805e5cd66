/*
 * Builds the asset-range depreciation run and drives it. The track's defaults from
 * OpcionesPorDefecto fill the dates, units and index column, and a change of track refreshes some
 * of them. Acepta first checks that both dates are valid. It then packs an OpcionesCalculo and
 * lets RevisaCalculo veto it. If it passes, the fields are locked and CalculaBienes runs with a
 * progress bar and label. A callback lets events through and reports whether a stop was asked.
 * Cancela and Bloquea share the procesando_ and interrumpir_ flags with that callback.
 */
#include "assets/forms/FRMCalculo.h"
#include "assets/CalculoAmortizacion.h"
#include "assets/NumeroBien.h"
#include "assets/TablasAF.h"
#include "assets/forms/ElegirBien.h"
#include "assets/forms/RangoBienes.h"
#include "data/ContextoSesion.h"
#include "data/Interaccion.h"
#include "data/ParametrosGenerales.h"
#include "ui/forms/BarraAvance.h"
#include "ui/forms/CampoFecha.h"
#include "ui/forms/CampoNumero.h"
#include "ui/forms/CampoTexto.h"
#include "ui/forms/ComboCodigos.h"
#include "ui/forms/Controles.h"
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

FRMCalculo::FRMCalculo(QWidget* parent) : Formulario(parent) {
    setObjectName(QStringLiteral("FRMCalculo"));
    setWindowTitle(kTituloCalculo);
    auto* f = new QFormLayout;
    TXTDesde = Texto(this, QStringLiteral("TXTDesde"), kLargoNumeroBien);
    TXTHasta = Texto(this, QStringLiteral("TXTHasta"), kLargoNumeroBien);
    auto* numeros = new QHBoxLayout;
    numeros->addWidget(Etiqueta(this, QStringLiteral("LBLDesde"), QStringLiteral("Desde"), TXTDesde));
    numeros->addWidget(TXTDesde);
    numeros->addWidget(Etiqueta(this, QStringLiteral("LBLHasta"), QStringLiteral("Hasta"), TXTHasta));
    numeros->addWidget(TXTHasta);
    f->addRow(Nombrado(new QLabel(QStringLiteral("Número de Bien"), this), QStringLiteral("LBLNumeroBien")),
              numeros);
    COMLibro = ComboLibro(this, QStringLiteral("COMLibro"));
    f->addRow(QStringLiteral("Libro"), COMLibro);
    TXTFechaAnterior = Nombrado(new CampoFecha(this), QStringLiteral("TXTFechaAnterior"));
    TXTFechaActual = Nombrado(new CampoFecha(this), QStringLiteral("TXTFechaActual"));
    auto* fechas = new QHBoxLayout;
    fechas->addWidget(Nombrado(new QLabel(QStringLiteral("Anterior"), this), QStringLiteral("LBLAnterior")));
    fechas->addWidget(TXTFechaAnterior);
    fechas->addWidget(Nombrado(new QLabel(QStringLiteral("Actual"), this), QStringLiteral("LBLActual")));
    fechas->addWidget(TXTFechaActual);
    f->addRow(Nombrado(new QLabel(QStringLiteral("Fecha Fin Período"), this), QStringLiteral("LBLFechaFin")),
              fechas);
    TXTUnidades = Nombrado(new CampoNumero(0, this), QStringLiteral("TXTUnidades"));
    TXTUnidades->setMaxLength(2); // stored with two digits
    f->addRow(QStringLiteral("Unidades de Amortización"), TXTUnidades);
    COMIndice = Nombrado(new QComboBox(this), QStringLiteral("COMIndice"));
    // The items are the index columns 1 to 3, so item position plus one is the column number.
    COMIndice->addItems({QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")});
    f->addRow(QStringLiteral("Número Indice"), COMIndice);
    LBLProceso = Nombrado(new QLabel(this), QStringLiteral("LBLProceso"));
    f->addRow(QStringLiteral("En Proceso"), LBLProceso);
    PRBAvance = Nombrado(new QProgressBar(this), QStringLiteral("PRBAvance"));
    f->addRow(PRBAvance);
    const FilaBotones b = FilaAceptarCancelar();
    CMDAceptar = b.aceptar;
    CMDCancelar = b.cancelar;
    auto* caja = new QVBoxLayout(this);
    caja->addLayout(f);
    caja->addLayout(b.fila);

    ConectaRangoBienes(TXTDesde, TXTHasta);
    connect(COMLibro, &QComboBox::currentIndexChanged, this, &FRMCalculo::CambiaLibro);
    connect(CMDAceptar, &QPushButton::clicked, this, &FRMCalculo::Acepta);
    connect(CMDCancelar, &QPushButton::clicked, this, &FRMCalculo::Cancela);

    const ParametrosGenerales& p = Sesion().Parametros;
    // The track is chosen before the defaults are read because they depend on the code read back
    // from the combo. The connection to CambiaLibro already exists, so this selection may run it
    // too.
    SeleccionaCodigo(*COMLibro, LibroPorDefecto(p));
    const OpcionesCalculo o = OpcionesPorDefecto(p, CodigoCombo(*COMLibro));
    TXTFechaAnterior->FijaFecha(o.anterior);
    TXTFechaActual->FijaFecha(o.actual);
    TXTUnidades->FijaValor(o.unidades);
    // Column to item: column 3 from the defaults selects item 2.
    COMIndice->setCurrentIndex(o.columna - 1);
}

void FRMCalculo::DobleClicFecha(CampoFecha& campo) {
    const OpcionesCalculo o = OpcionesPorDefecto(Sesion().Parametros, CodigoCombo(*COMLibro));
    // Which default is restored is decided by comparing the clicked field's address with the
    // previous-date field.
    campo.FijaFecha(&campo == TXTFechaAnterior ? o.anterior : o.actual);
}

// The previous end follows the track too: each track has its own last closing.
void FRMCalculo::CambiaLibro() {
    // The current end date is kept; only units and the previous end change with the track.
    const OpcionesCalculo o = OpcionesPorDefecto(Sesion().Parametros, CodigoCombo(*COMLibro));
    TXTUnidades->FijaValor(o.unidades);
    TXTFechaAnterior->FijaFecha(o.anterior);
}

void FRMCalculo::Acepta() {
    Interaccion& port = Sesion().Port();
    // Dates are checked in order; the first invalid one takes the focus and nothing else is
    // checked or run.
    for (CampoFecha* campo : {TXTFechaAnterior, TXTFechaActual})
        if (!campo->ValorFecha().isValid()) {
            port.Mensaje(QStringLiteral("Fecha Invalida"), Icono::Exclamacion, kTituloCalculo);
            campo->setFocus();
            return;
        }
    OpcionesCalculo o;
    o.desde = FormateaNumeroBien(TXTDesde->text());
    o.hasta = FormateaNumeroBien(TXTHasta->text());
    o.libro = CodigoCombo(*COMLibro);
    o.anterior = DateAFecha(TXTFechaAnterior->ValorFecha());
    o.actual = DateAFecha(TXTFechaActual->ValorFecha());
    o.unidades = static_cast<int>(TXTUnidades->Valor());
    // Item back to column: item 0 gives column 1.
    o.columna = COMIndice->currentIndex() + 1;
    // Filled by RevisaCalculo as an out value; nothing here reads it afterwards.
    double indiceCierre = 0;
    if (const QString error = RevisaCalculo(o, Sesion().ConexionPrincipal(), indiceCierre);
        !error.isEmpty()) {
        port.Mensaje(error, Icono::Error, kTituloCalculo);
        (o.anterior < UltimoCierreAF(Sesion().Parametros, o.libro) ? TXTFechaAnterior : TXTFechaActual)
            ->setFocus();
        return;
    }
    const Avance avance =
        AvanceEnBarra(PRBAvance, [this](const QString& texto) { LBLProceso->setText(texto); });
    // Locking before the run makes Cancela ask instead of closing the dialog. The callback's
    // DejaPasarEventos lets the cancel click be delivered between assets.
    Bloquea(true);
    CalculaBienes(o, Sesion().ConexionPrincipal(), avance, [this, &port] {
        port.DejaPasarEventos();
        return interrumpir_;
    });
    Bloquea(false);
}

void FRMCalculo::Cancela() {
    if (!procesando_) {
        reject();
        return;
    }
    // A "no" answer leaves the run going; only "yes" raises the flag the run's callback returns.
    if (Sesion().Port().Pregunta(QStringLiteral("Está seguro que desea cancelar el proceso?"), kTituloCalculo,
                                 false))
        interrumpir_ = true;
}

void FRMCalculo::Bloquea(bool bloqueado) {
    procesando_ = bloqueado;
    // The flag is cleared both when a run starts and when it ends, so a stop asked in one run
    // never reaches the next.
    interrumpir_ = false;
    // CMDCancelar is left out so it stays usable to stop the run.
    for (QWidget* w : std::initializer_list<QWidget*>{TXTDesde, TXTHasta, COMLibro, TXTFechaAnterior,
                                                      TXTFechaActual, TXTUnidades, COMIndice, CMDAceptar})
        w->setEnabled(!bloqueado);
    if (!bloqueado) LBLProceso->clear();
}
