/*
 * Runs the asset period closing of one chosen track. It can also keep a backup copy of the asset
 * table when the general parameter CopiasEnCierre is "S". Aceptar first refuses a repeated closing
 * and checks the copy name. It asks before replacing an existing table of that name, then locks
 * the controls. After ConfirmaDepuracion it runs CierraPeriodoAF. Progress text is split into the
 * number and description labels. A callback hands over Cancelar's request through cancelarPedido_.
 */
#include "assets/forms/FRMCierrePeriodo.h"
#include "assets/CierreAF.h"
#include "assets/TablasAF.h"
#include "assets/forms/FRMTablasBienes.h"
#include "assets/forms/RangoBienes.h"
#include "data/Catalogo.h"
#include "data/ContextoSesion.h"
#include "data/Interaccion.h"
#include "data/ParametrosGenerales.h"
#include "ui/forms/BarraAvance.h"
#include "ui/forms/CampoTexto.h"
#include <QComboBox>
#include <QCoreApplication>
#include <QDateTime>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>
#include <utility>

FRMCierrePeriodo::FRMCierrePeriodo(QWidget* parent) : Formulario(parent) {
    setObjectName(QStringLiteral("FRMCierrePeriodo"));
    setWindowTitle(QString::fromUtf8(kTituloCierreAF));
    auto* v = new QVBoxLayout(this);
    auto* f = new QFormLayout;
    CBOLibro = ComboLibro(this, QStringLiteral("CBOLibro"));
    TXTCopia = Texto(this, QStringLiteral("TXTCopia"), 31);
    // The default copy name is built from the current date and time.
    TXTCopia->setText(NombreCopiaPorDefecto(QDateTime::currentDateTime()));
    CMDCopias = Boton(this, QStringLiteral("CMDCopias"), QStringLiteral("...."));
    // The button is capped at three times the width of its own "...." text.
    CMDCopias->setMaximumWidth(CMDCopias->fontMetrics().horizontalAdvance(CMDCopias->text()) * 3);
    for (QWidget* w : std::initializer_list<QWidget*>{TXTCopia, CMDCopias})
        w->setEnabled(ConCopias());
    f->addRow(Etiqueta(this, QStringLiteral("LBLLibro"), QStringLiteral("&Libro"), CBOLibro), CBOLibro);
    auto* copia = new QHBoxLayout;
    copia->addWidget(TXTCopia);
    copia->addWidget(CMDCopias);
    f->addRow(Etiqueta(this, QStringLiteral("LBLCopia"), QStringLiteral("&Copia de Bienes"), TXTCopia),
              copia);
    v->addLayout(f);
    LBLNumero = Nombrado(new QLabel(this), QStringLiteral("LBLNumero"));
    LBLDescripcion = Nombrado(new QLabel(this), QStringLiteral("LBLDescripcion"));
    v->addWidget(LBLNumero);
    v->addWidget(LBLDescripcion);
    PRBAvance = Nombrado(new QProgressBar(this), QStringLiteral("PRBAvance"));
    v->addWidget(PRBAvance);
    const FilaBotones b = FilaAceptarCancelar();
    CMDAceptar = b.aceptar;
    CMDCancelar = b.cancelar;
    v->addLayout(b.fila);
    connect(CMDCopias, &QPushButton::clicked, this, [this] {
        // An empty choice leaves the typed name as it was; focus returns to the field either way.
        if (const QString tabla = ElegirTablaBienes(this); !tabla.isEmpty()) TXTCopia->setText(tabla);
        TXTCopia->setFocus();
    });
    connect(CMDAceptar, &QPushButton::clicked, this, &FRMCierrePeriodo::Aceptar);
    connect(CMDCancelar, &QPushButton::clicked, this, &FRMCierrePeriodo::Cancelar);
}

bool FRMCierrePeriodo::ConCopias() const {
    // Only an exact "S" enables copies; any other value leaves the copy controls disabled and no
    // copy is asked for.
    return Sesion().Parametros.CopiasEnCierre == u"S";
}

void FRMCierrePeriodo::Cancelar() {
    // While a closing runs, Cancelar only raises the flag; the run's callback picks it up.
    if (procesando_)
        cancelarPedido_ = true;
    else
        reject();
}

void FRMCierrePeriodo::Aceptar() {
    if (procesando_) return;
    Interaccion& port = Sesion().Port();
    const QString titulo = windowTitle();
    PedidoCierreAF pedido;
    pedido.libro = CBOLibro->currentData().toString();
    // A non-empty message means this track's closing is refused and nothing is locked or run.
    if (const QString m = RevisaCierreRepetido(Sesion().Parametros, pedido.libro); !m.isEmpty()) {
        port.Mensaje(m, Icono::Informacion, titulo);
        return;
    }
    Conexion& cn = Sesion().ConexionPrincipal();
    if (ConCopias()) {
        QString nombre = TXTCopia->text();
        const QString m = RevisaNombreCopia(nombre);
        // The checked name is written back to the field before the message is looked at, so it
        // shows even when the name is rejected.
        TXTCopia->setText(nombre);
        if (!m.isEmpty()) {
            port.Mensaje(m, Icono::Exclamacion, titulo);
            TXTCopia->setFocus();
            return;
        }
        if (ExisteTabla(cn, nombre)) {
            if (!port.Pregunta(
                    QStringLiteral("El nombre de la tabla para la copia de bienes ya existe, desea "
                                   "reemplazarlo?"),
                    titulo, false)) {
                TXTCopia->setFocus();
                return;
            }
            // Only a "yes" to replacing marks the request; a "no" stops here with focus on the
            // name.
            pedido.reemplazaCopia = true;
        }
        pedido.copia = nombre;
    }
    const auto bloquea = [this](bool si) {
        for (QWidget* w : std::initializer_list<QWidget*>{CBOLibro, CMDAceptar})
            w->setEnabled(!si);
        // On unlock the copy controls come back only when copies are kept, matching the
        // constructor.
        for (QWidget* w : std::initializer_list<QWidget*>{TXTCopia, CMDCopias})
            w->setEnabled(!si && ConCopias());
    };
    bloquea(true);
    // If the purge confirmation is declined nothing runs and the controls are unlocked again.
    if (ConfirmaDepuracion({}, titulo)) {
        procesando_ = true;
        cancelarPedido_ = false;
        const Avance avance = AvanceEnBarra(PRBAvance, [this](const QString& t) {
            // The text is split at its first space: "00012 Torno CNC" shows "00012" as number and
            // "Torno CNC" as description.
            LBLNumero->setText(t.section(u' ', 0, 0));
            LBLDescripcion->setText(t.section(u' ', 1));
        });
        CierraPeriodoAF(pedido, cn, avance, [this] {
            QCoreApplication::processEvents();
            // std::exchange returns the request and clears it, so one click of Cancelar is
            // reported to the closing once.
            return std::exchange(cancelarPedido_, false);
        });
        procesando_ = false;
        LBLNumero->clear();
        LBLDescripcion->clear();
    }
    bloquea(false);
}
