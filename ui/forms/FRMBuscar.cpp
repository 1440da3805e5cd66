/*
 * Find dialog over a Grilla. The user picks one of the visible columns, a text (or a date for date
 * fields), a comparison and a direction, and the matching row becomes the grid's current row.
 * EligeCampo refreshes the inputs from the current cell whenever the column changes. Criterio
 * builds the search from the inputs and adds new texts to the history, and Busca runs the model's
 * BuscaFila with the animation shown. BuscaPrimero starts at the first, last or current row,
 * BuscaSiguiente continues one row past the current one, and Cierra saves the user's history and
 * comparison.
 */
#include "ui/forms/FRMBuscar.h"
#include "data/ContextoSesion.h"
#include "data/Interaccion.h"
#include "data/ValoresNumericos.h"
#include "ui/forms/CampoFecha.h"
#include "ui/forms/Controles.h"
#include "ui/forms/Grilla.h"
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
QComboBox* Combo(const QString& nombre, QWidget* padre) {
    auto* c = new QComboBox(padre);
    c->setObjectName(nombre);
    return c;
}
QString Usuario() {
    // The history key is the first 8 characters of the user name, trimmed.
    return Sesion().UsuarioActual.left(8).trimmed();
}
} // namespace

FRMBuscar::FRMBuscar(Grilla& grilla, int columna, QWidget* parent) : Formulario(parent), grilla_(grilla) {
    setObjectName(QStringLiteral("FRMBuscar"));
    setWindowTitle(QStringLiteral("Buscar"));
    COMCampos = Combo(QStringLiteral("COMCampos"), this);
    COMTexto = Combo(QStringLiteral("COMTexto"), this);
    COMTexto->setEditable(true);
    COMTexto->setInsertPolicy(QComboBox::NoInsert);
    TXTFecha = new CampoFecha(this);
    TXTFecha->setObjectName(QStringLiteral("TXTFecha"));
    COMCompara = Combo(QStringLiteral("COMCompara"), this);
    COMCompara->addItems({QStringLiteral("Todo el campo"), QStringLiteral("Las primeras posiciones"),
                          QStringLiteral("Cualquier parte del campo")});
    COMDireccion = Combo(QStringLiteral("COMDireccion"), this);
    COMDireccion->addItems({QStringLiteral("Hacia adelante"), QStringLiteral("Hacia atrás")});
    CHKPrimero = new QCheckBox(QStringLiteral("Desde el primer &registro"), this);
    CHKPrimero->setObjectName(QStringLiteral("CHKPrimero"));
    CHKPrimero->setChecked(true);
    Animacion = new QProgressBar(this);
    Animacion->setObjectName(QStringLiteral("Animacion"));
    // A range of 0 to 0 turns the bar into a busy indicator instead of a percentage.
    Animacion->setRange(0, 0);
    Animacion->setTextVisible(false);
    Animacion->hide();
    CMDPrimero = Boton(this, QStringLiteral("CMDPrimero"), QStringLiteral("Buscar &Primero"));
    CMDSiguiente = Boton(this, QStringLiteral("CMDSiguiente"), QStringLiteral("Buscar &Siguiente"));
    CMDCancelar = Boton(this, QStringLiteral("CMDCancelar"), QStringLiteral("&Cancelar"));
    // "Buscar Siguiente" stays off until a first search finds a row.
    CMDSiguiente->setEnabled(false);
    FijaBotonCancelar(CMDCancelar);

    auto* campos = new QFormLayout;
    campos->addRow(QStringLiteral("Campo"), COMCampos);
    campos->addRow(QStringLiteral("Buscar"), COMTexto);
    campos->addRow(QStringLiteral("Fecha"), TXTFecha);
    campos->addRow(QStringLiteral("Comparación"), COMCompara);
    campos->addRow(QStringLiteral("&Dirección"), COMDireccion);
    campos->addRow(CHKPrimero);
    campos->addRow(Animacion);
    auto* botones = new QHBoxLayout;
    for (QPushButton* b : {CMDPrimero, CMDSiguiente, CMDCancelar})
        botones->addWidget(b);
    auto* caja = new QVBoxLayout(this);
    caja->addLayout(campos);
    caja->addLayout(botones);

    for (int c : grilla_.ColumnasVisibles()) {
        const GrillaModelo::Columna& col = grilla_.Modelo()->ColumnaN(c);
        // The item's data is the grid column index; its tooltip shows the field name in upper
        // case.
        COMCampos->addItem(col.titulo, c);
        COMCampos->setItemData(COMCampos->count() - 1, col.campo.toUpper(), Qt::ToolTipRole);
    }
    historial_ = LeeHistorialBusqueda(Usuario());
    COMTexto->addItems(historial_);
    COMCompara->setCurrentIndex(LeeComparacionBusqueda(Usuario()));
    // The caller's column is preselected; when it is not among the visible ones the first entry is
    // used.
    const int preset = COMCampos->findData(columna);
    COMCampos->setCurrentIndex(preset >= 0 ? preset : 0);
    // Called directly because the signal is connected only below, so the preselection above does
    // not trigger it.
    EligeCampo();

    // Enter and F5 in the text search from the first row; the form would take them first.
    qApp->installEventFilter(this);
    connect(COMCampos, &QComboBox::currentIndexChanged, this, &FRMBuscar::EligeCampo);
    connect(CMDPrimero, &QPushButton::clicked, this, &FRMBuscar::BuscaPrimero);
    connect(CMDSiguiente, &QPushButton::clicked, this, &FRMBuscar::BuscaSiguiente);
    connect(CMDCancelar, &QPushButton::clicked, this, &FRMBuscar::Cierra);
}

bool FRMBuscar::eventFilter(QObject* objeto, QEvent* evento) {
    if (evento->type() == QEvent::KeyPress && objeto->isWidgetType()) {
        auto* w = static_cast<QWidget*>(objeto);
        const int tecla = static_cast<QKeyEvent*>(evento)->key();
        // Key presses in the combo's own line edit count too, since it is a child of COMTexto.
        if ((w == COMTexto || COMTexto->isAncestorOf(w)) &&
            (tecla == Qt::Key_Return || tecla == Qt::Key_Enter || tecla == Qt::Key_F5)) {
            if (CMDPrimero->isEnabled()) CMDPrimero->click();
            // The key is consumed even when the button is disabled.
            return true;
        }
    }
    return Formulario::eventFilter(objeto, evento);
}

void FRMBuscar::EligeCampo() {
    const int columna = COMCampos->currentData().toInt();
    const InfoCampo* campo = grilla_.Modelo()->CampoDeColumna(columna);
    const int fila = grilla_.FilaActual();
    // The inputs start from the value in the grid's current row.
    const QVariant valor = grilla_.Modelo()->Valor(fila, columna);
    const bool fecha = campo && campo->tipo == TipoCampo::Fecha;
    TXTFecha->setVisible(fecha);
    COMTexto->setVisible(!fecha);
    if (fecha) {
        // A date field may hold a QDateTime or a QDate.
        const QDate d = valor.typeId() == QMetaType::QDateTime ? valor.toDateTime().date() : valor.toDate();
        // An empty or invalid date falls back to today.
        TXTFecha->FijaFecha(d.isValid() ? d : QDate::currentDate());
    } else {
        COMTexto->setEditText(grilla_.Modelo()->Texto(fila, columna));
    }
    const bool libre = !campo || campo->tipo == TipoCampo::Texto;
    if (!libre) COMCompara->setCurrentIndex(int(Comparacion::TodoElCampo));
    COMCompara->setEnabled(libre);
    // Without field info for the column there is nothing to search.
    CMDPrimero->setEnabled(campo != nullptr);
    // Changing the column ends any "next" sequence.
    CMDSiguiente->setEnabled(false);
}

CriterioBusqueda FRMBuscar::Criterio() {
    const int columna = COMCampos->currentData().toInt();
    const InfoCampo* campo = grilla_.Modelo()->CampoDeColumna(columna);
    const QString texto = COMTexto->currentText();
    // Non-date fields add a text to the history when it is not already there; a blank text goes to
    // historial_ through AgregaAlHistorial but is not put in the combo.
    if (campo && campo->tipo != TipoCampo::Fecha && !historial_.contains(texto)) {
        historial_ = AgregaAlHistorial(historial_, texto);
        if (!texto.trimmed().isEmpty()) COMTexto->insertItem(0, texto);
        // Inserting an item can change the edit text, so the typed text is put back.
        COMTexto->setEditText(texto);
    }
    // The field type falls back to Texto when the column has no field info.
    return ArmaCriterioBusqueda(columna, campo ? campo->tipo : TipoCampo::Texto,
                                Comparacion(COMCompara->currentIndex()), texto, TXTFecha->ValorFecha(),
                                ValorNumerico);
}

QString FRMBuscar::TextoBuscado() const {
    // The messages quote the date when the date field is showing, else the typed text.
    return TXTFecha->isHidden() ? COMTexto->currentText() : TXTFecha->text();
}

int FRMBuscar::Busca(const CriterioBusqueda& criterio, int desde, bool haciaAtras) {
    Animacion->show();
    // Cancelar is disabled while the model searches.
    CMDCancelar->setEnabled(false);
    // Pending events are processed so the animation shows before the search blocks.
    Sesion().Port().DejaPasarEventos();
    const int fila = grilla_.Modelo()->BuscaFila(criterio, desde, haciaAtras);
    Animacion->hide();
    CMDCancelar->setEnabled(true);
    return fila;
}

void FRMBuscar::BuscaPrimero() {
    const CriterioBusqueda criterio = Criterio();
    const bool atras = COMDireccion->currentIndex() == 1;
    int desde = grilla_.FilaActual();
    if (CHKPrimero->isChecked()) {
        // Searching backward from the last row needs every row loaded first, so rowCount is final.
        if (atras) grilla_.Modelo()->LeeTodo();
        desde = atras ? grilla_.Modelo()->rowCount() - 1 : 0;
    }
    // Clamped to 0 for an empty grid or no current row; e.g. backward on 0 rows gives -1, which
    // becomes 0.
    const int fila = Busca(criterio, std::max(desde, 0), atras);
    if (fila < 0) {
        Sesion().Port().Mensaje(QStringLiteral("No existe el valor buscado ") + TextoBuscado(),
                                Icono::Exclamacion, QStringLiteral("Busqueda"));
        CMDSiguiente->setEnabled(false);
        // When nothing is found the grid goes back to row 0.
        grilla_.FijaFilaActual(0);
        return;
    }
    grilla_.FijaFilaActual(fila);
    CMDSiguiente->setEnabled(true);
}

void FRMBuscar::BuscaSiguiente() {
    const bool atras = COMDireccion->currentIndex() == 1;
    const int actual = grilla_.FilaActual();
    // E.g. current row 0 searching backward gives -1, which is reported as no more occurrences
    // without searching.
    const int desde = actual + (atras ? -1 : 1);
    const int fila = desde < 0 ? -1 : Busca(Criterio(), desde, atras);
    if (fila < 0) {
        Sesion().Port().Mensaje(QStringLiteral("No existen más ocurrencias para ") + TextoBuscado(),
                                Icono::Exclamacion, QStringLiteral("Busqueda"));
        CMDSiguiente->setEnabled(false);
        // The current row is restored after a failed search.
        grilla_.FijaFilaActual(actual);
        return;
    }
    grilla_.FijaFilaActual(fila);
}

void FRMBuscar::DobleClicFecha(CampoFecha& campo) {
    // A double click on the date sets today and searches at once.
    campo.FijaFecha(QDate::currentDate());
    if (CMDPrimero->isEnabled()) CMDPrimero->click();
}

void FRMBuscar::Cierra() {
    // The history and comparison are saved when Cancelar closes the dialog.
    GrabaHistorialBusqueda(Usuario(), historial_, COMCompara->currentIndex());
    reject();
}
