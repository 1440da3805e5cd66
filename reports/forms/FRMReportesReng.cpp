/*
 * Lists every row and sequence of one report (codigo_) and edits the one chosen. Carga reads the
 * report's entries from the main connection and adds one list line per entry, storing on each item
 * its five-character suffix (three digits of row, two of sequence) and its stored record. Muestra
 * decodes the current item into the row tab or the sequence tab, choosing by whether the suffix
 * ends in "00". Aceptar, Eliminar, Copiar and Cuentas each write through the report-editing
 * routines and then call Carga to rebuild the list, reselecting a suffix where they pass one.
 */
#include "reports/forms/FRMReportesReng.h"
#include "accounts/ListaTabla.h"
#include "data/ContextoSesion.h"
#include "data/Interaccion.h"
#include "data/Parametros.h"
#include "data/Recorte.h"
#include "reports/ReporteEdicion.h"
#include "ui/forms/CampoTexto.h"
#include "ui/forms/ElegirCodigos.h"
#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {
const QString kTitulo = QStringLiteral("Reportes - Renglones");
// Any text that does not parse as an integer, blank included, gives -1. Every range check below
// needs at least 1, so -1 is always rejected: " 12 " gives 12, while "1a" gives -1.
int NumeroDe(const CampoTexto* campo) {
    bool ok = false;
    const int n = campo->text().trimmed().toInt(&ok);
    return ok ? n : -1;
}
} // namespace

FRMReportesReng::FRMReportesReng(const QString& codigo, QWidget* parent)
    : Formulario(parent), codigo_(codigo) {
    setObjectName(QStringLiteral("FRMReportesReng"));
    setWindowTitle(kTitulo);
    // The default picker sets the session's form mode to "SV" before each call, then hands the
    // button as parent and the books flag to ElegirCuenta.
    eligeCuentas = [](QWidget* c, bool libros) {
        Sesion().ModoFormulario = QStringLiteral("SV");
        return ElegirCuenta(c, libros);
    };
    // A monospace font keeps the fixed-width pieces of each line (row, sequence, code, filter) in
    // columns.
    LSTFilas = Nombrado(new QListWidget(this), "LSTFilas");
    LSTFilas->setFont(QFont(QStringLiteral("Monospace")));
    LSTFilas->setMinimumWidth(560);
    TABDetalle = Nombrado(new QTabWidget(this), "TABDetalle");

    auto* renglones = Nombrado(new QWidget, "TABRenglones");
    TXTRenglon = Texto(this, QStringLiteral("TXTRenglon"), 3);
    TXTDescripcion = Texto(this, QStringLiteral("TXTDescripcion"), 30);
    TXTMeses = Texto(this, QStringLiteral("TXTMeses"), 40);
    auto* r = new QFormLayout(renglones);
    r->addRow(Etiqueta(this, QStringLiteral("LBLRenglon"), QStringLiteral("Renglón"), TXTRenglon),
              TXTRenglon);
    r->addRow(Etiqueta(this, QStringLiteral("LBLDescripcion"), QStringLiteral("Descripción"), TXTDescripcion),
              TXTDescripcion);
    r->addRow(Etiqueta(this, QStringLiteral("LBLMeses"), QStringLiteral("Meses"), TXTMeses), TXTMeses);
    TABDetalle->addTab(renglones, QStringLiteral("Renglones"));

    auto* secuencias = Nombrado(new QWidget, "TABSecuencias");
    TXTRenglonSec = Texto(this, QStringLiteral("TXTRenglonSec"), 3);
    TXTSecuencia = Texto(this, QStringLiteral("TXTSecuencia"), 2);
    TXTCuenta = Texto(this, QStringLiteral("TXTCuenta"), 12);
    TXTCCosto = Texto(this, QStringLiteral("TXTCCosto"), 12);
    CHKCtaPres = Casilla(this, "CHKCtaPres", QStringLiteral("C&ta Pres."));
    TXTSuma = Texto(this, QStringLiteral("TXTSuma"), kColumnasReporte);
    auto* s = new QGridLayout(secuencias);
    // The four key fields share grid row 0, alternating label and field across columns 0 to 7.
    // Each label is named "LBL" plus the field's name without its first three letters, so
    // TXTCCosto gets LBLCCosto.
    const std::pair<const char*, CampoTexto*> campos[] = {{"Renglón", TXTRenglonSec},
                                                          {"Secuencia", TXTSecuencia},
                                                          {"Cuenta", TXTCuenta},
                                                          {"C.Costo", TXTCCosto}};
    int columna = 0;
    for (const auto& [texto, campo] : campos) {
        s->addWidget(Etiqueta(this, QStringLiteral("LBL") + campo->objectName().mid(3),
                              QString::fromUtf8(texto), campo),
                     0, columna++);
        s->addWidget(campo, 0, columna++);
    }
    s->addWidget(CHKCtaPres, 1, 0, 1, 2);
    s->addWidget(Etiqueta(this, QStringLiteral("LBLSuma"), QStringLiteral("Suma Re&ng."), TXTSuma), 1, 2);
    s->addWidget(TXTSuma, 1, 3, 1, 3);
    // The ten formulas fill grid rows 2 to 4, four per row. Formula i+1 goes to row 2 + i/4 and
    // column pair (i%4)*2. Formula 5 (i = 4) lands in row 3, columns 0 and 1, and formulas 9 and
    // 10 share row 4.
    for (int i = 0; i < 10; ++i) {
        TXTFormula[i] = Texto(this, QStringLiteral("TXTFormula%1").arg(i + 1), 5);
        s->addWidget(
            Etiqueta(this, QStringLiteral("LBLFormula%1").arg(i + 1), QString::number(i + 1), TXTFormula[i]),
            2 + i / 4, (i % 4) * 2);
        s->addWidget(TXTFormula[i], 2 + i / 4, (i % 4) * 2 + 1);
    }
    TABDetalle->addTab(secuencias, QStringLiteral("Secuencias"));

    const FilaBotones botones = FilaAceptarCancelar();
    CMDAceptar = botones.aceptar;
    CMDCancelar = botones.cancelar;
    CMDEliminar = Boton(this, QStringLiteral("CMDEliminar"), QStringLiteral("&Eliminar"));
    CMDCopiar = Boton(this, QStringLiteral("CMDCopiar"), QStringLiteral("C&opiar"));
    TXTNuevo = Texto(this, QStringLiteral("TXTNuevo"), 3);
    CMDCuentas = Boton(this, QStringLiteral("CMDCuentas"), QStringLiteral("...."));
    auto* comandos = new QHBoxLayout;
    comandos->addWidget(CMDEliminar);
    comandos->addWidget(CMDCopiar);
    comandos->addWidget(Etiqueta(this, QStringLiteral("LBLNuevo"), QStringLiteral("N&vo Renglón"), TXTNuevo));
    comandos->addWidget(TXTNuevo);
    comandos->addWidget(CMDCuentas);
    comandos->addStretch();
    auto* todo = new QVBoxLayout(this);
    todo->addWidget(LSTFilas, 1);
    todo->addWidget(TABDetalle);
    todo->addLayout(comandos);
    todo->addLayout(botones.fila);

    connect(LSTFilas, &QListWidget::currentRowChanged, this, [this] { Muestra(); });
    connect(CMDAceptar, &QPushButton::clicked, this, &FRMReportesReng::Aceptar);
    connect(CMDCancelar, &QPushButton::clicked, this, &QDialog::reject);
    connect(CMDEliminar, &QPushButton::clicked, this, &FRMReportesReng::Eliminar);
    connect(CMDCopiar, &QPushButton::clicked, this, &FRMReportesReng::Copiar);
    connect(CMDCuentas, &QPushButton::clicked, this, &FRMReportesReng::Cuentas);
    Carga();
}

// Rebuilds the list from storage in the order LeeFilasReporte returns and skips entries with a row
// below 1. An entry with sequence 0 carries the row's own record; any other carries a sequence
// record. The list item whose suffix equals sufijo becomes current.
void FRMReportesReng::Carga(const QString& sufijo) {
    // With signals blocked, clear and setCurrentItem do not call Muestra once per change. Muestra
    // is called once at the end instead.
    const QSignalBlocker bloqueo(LSTFilas);
    LSTFilas->clear();
    for (const FilaReporte& f : LeeFilasReporte(codigo_, Sesion().ConexionPrincipal())) {
        if (f.renglon < 1) continue;
        // The suffix "01203" starts the line as "012 03 ". A sequence line then adds three spaces,
        // so it sits indented under its row.
        QString texto = f.sufijo.left(3) + u' ' + f.sufijo.mid(3, 2) + u' ';
        if (f.secuencia == 0) {
            const RenglonReporte r = LeeRegistro(kRenglonReporte, f.funcion);
            texto += r.descripcion + u' ' + RecortaDerecha(r.meses);
        } else {
            const SecuenciaReporte s = LeeRegistro(kSecuenciaReporte, f.funcion);
            texto += QStringLiteral("   ") + s.codigo + u' ' + s.filtro + u' ' + RecortaDerecha(s.formulas);
        }
        auto* item = new QListWidgetItem(RecortaDerecha(texto), LSTFilas);
        // The suffix and the raw record ride on the item, so Muestra and Eliminar work from the
        // item without another read of the report.
        item->setData(Qt::UserRole, f.sufijo);
        item->setData(Qt::UserRole + 1, f.funcion);
        if (f.sufijo == sufijo) LSTFilas->setCurrentItem(item);
    }
    Muestra();
}

// Fills the tab that matches the current item and switches to it. With no current item it returns,
// so the fields keep whatever they last held.
void FRMReportesReng::Muestra() {
    const QListWidgetItem* item = LSTFilas->currentItem();
    if (!item) return;
    const QString sufijo = item->data(Qt::UserRole).toString();
    const QString registro = item->data(Qt::UserRole + 1).toString();
    const QString renglon = sufijo.left(3);
    if (sufijo.endsWith(QStringLiteral("00"))) {
        const RenglonReporte r = LeeRegistro(kRenglonReporte, registro);
        TXTRenglon->setText(renglon);
        TXTDescripcion->setText(r.descripcion.trimmed());
        TXTMeses->setText(RecortaDerecha(r.meses));
        TABDetalle->setCurrentIndex(0);
        return;
    }
    const SecuenciaReporte s = LeeRegistro(kSecuenciaReporte, registro);
    TXTRenglonSec->setText(renglon);
    TXTSecuencia->setText(sufijo.right(2));
    TXTCuenta->setText(s.codigo.trimmed());
    TXTCCosto->setText(s.filtro.trimmed());
    CHKCtaPres->setChecked(s.presupuesto);
    // Codes classed as ClaseSecuencia::Codigos show an empty row-sum field. Any other code shows
    // its stored signs.
    TXTSuma->setText(ClaseDeSecuencia(s.codigo) == ClaseSecuencia::Codigos ? QString()
                                                                           : RecortaDerecha(s.signos));
    for (int i = 0; i < 10; ++i)
        TXTFormula[i]->setText(FormulaSecuencia(s, i + 1).trimmed());
    TABDetalle->setCurrentIndex(1);
}

void FRMReportesReng::Aceptar() {
    Conexion& cn = Sesion().ConexionPrincipal();
    // Tab 0 saves a row, and any other tab saves a sequence. The row number must be
    // 1..kRenglonesReporte, and failing that only moves focus. NormalizaMeses returns nullopt for
    // months it rejects, and that case shows a message.
    if (TABDetalle->currentIndex() == 0) {
        const int renglon = NumeroDe(TXTRenglon);
        const std::optional<QString> meses = NormalizaMeses(TXTMeses->text());
        if (renglon < 1 || renglon > kRenglonesReporte) {
            TXTRenglon->setFocus();
            return;
        }
        if (!meses) {
            Sesion().Port().Mensaje(QStringLiteral("Verifique los meses"), Icono::Exclamacion, kTitulo);
            TXTMeses->setFocus();
            return;
        }
        // The list is reloaded, with the saved row selected, only when GrabaRenglon reports
        // success.
        if (GrabaRenglon(codigo_, renglon, {TXTDescripcion->text(), *meses}, cn))
            Carga(SufijoRenglon(renglon));
        return;
    }
    const int renglon = NumeroDe(TXTRenglonSec);
    const int secuencia = NumeroDe(TXTSecuencia);
    const QString codigo = TXTCuenta->text().trimmed();
    // An out-of-range row or sequence returns with no message and no focus change, unlike the row
    // tab.
    if (renglon < 1 || renglon > kRenglonesReporte || secuencia < 1 || secuencia > kSecuenciasRenglon) return;
    // ControlaCodigoSecuencia returns a non-empty message when it rejects the code, and an empty
    // string when it accepts it.
    if (const QString rechazo = ControlaCodigoSecuencia(codigo); !rechazo.isEmpty()) {
        Sesion().Port().Mensaje(rechazo, Icono::Exclamacion, QStringLiteral("Error en rango"));
        TXTCuenta->setFocus();
        return;
    }
    // All ten formula texts are passed in order, empty ones included, so each position keeps its
    // formula number 1 to 10.
    QStringList formulas;
    for (const CampoTexto* f : TXTFormula)
        formulas << f->text();
    const SecuenciaReporte s =
        ArmaSecuencia(codigo, TXTCCosto->text(), CHKCtaPres->isChecked(), formulas, TXTSuma->text());
    if (GrabaSecuencia(codigo_, renglon, secuencia, s, cn)) Carga(SufijoRenglon(renglon, secuencia));
}

// Works from the selected list item, not from the typed fields. The suffix "01203" gives row 12
// and sequence 3, while "01200" gives sequence 0 and so selects a whole row.
void FRMReportesReng::Eliminar() {
    const QListWidgetItem* item = LSTFilas->currentItem();
    if (!item) return;
    const QString sufijo = item->data(Qt::UserRole).toString();
    const int renglon = sufijo.left(3).toInt();
    const int secuencia = sufijo.right(2).toInt();
    Conexion& cn = Sesion().ConexionPrincipal();
    if (secuencia == 0) {
        // Deleting a row warns that all of its sequences go with it.
        if (!Sesion().Port().Pregunta(QStringLiteral("Al borrar el Renglón también se borrarán\r\ntodas las "
                                                     "Secuencias. Confirma la eliminación ?"),
                                      QStringLiteral("Renglones"), false))
            return;
        EliminaRenglon(codigo_, renglon, cn);
    } else {
        if (!Sesion().Port().Pregunta(QStringLiteral("Está Seguro ?"), QStringLiteral("Detalle de Renglón"),
                                      false))
            return;
        EliminaSecuencia(codigo_, renglon, secuencia, cn);
    }
    // The list is reloaded with no suffix to reselect.
    Carga();
}

// Copies the row of the selected item to the row number typed in TXTNuevo, using the first three
// characters of the suffix. When a sequence is selected, this is the row it belongs to.
void FRMReportesReng::Copiar() {
    const QListWidgetItem* item = LSTFilas->currentItem();
    const int hacia = NumeroDe(TXTNuevo);
    // Only a lower bound is checked here; any upper limit on the target row is up to CopiaRenglon.
    if (!item || hacia < 1) {
        TXTNuevo->setFocus();
        return;
    }
    const std::optional<QString> rechazo = CopiaRenglon(
        codigo_, item->data(Qt::UserRole).toString().left(3).toInt(), hacia, Sesion().ConexionPrincipal());
    // Only a non-empty string counts as a rejection. Both nullopt and an empty string go on to
    // reload the list with the target row selected.
    if (rechazo && !rechazo->isEmpty()) {
        Sesion().Port().Mensaje(*rechazo, Icono::Exclamacion, kTitulo);
        TXTNuevo->setFocus();
        return;
    }
    Carga(SufijoRenglon(hacia));
}

// Takes the row from the sequence tab's row field and asks for confirmation before opening the
// account picker.
void FRMReportesReng::Cuentas() {
    const int renglon = NumeroDe(TXTRenglonSec);
    if (renglon < 1 || renglon > kRenglonesReporte) {
        TABDetalle->setCurrentIndex(1);
        TXTRenglonSec->setFocus();
        return;
    }
    if (!Sesion().Port().Pregunta(QStringLiteral("Luego de ingresar los demás datos, debe seleccionar varias "
                                                 "Cuentas.\nDesea Continuar?"),
                                  QStringLiteral("Genera Cuentas"), true))
        return;
    // The books flag is the opposite of "Cta Pres." Picking no accounts ends here without writing
    // anything.
    const QStringList cuentas = eligeCuentas(CMDCuentas, !CHKCtaPres->isChecked());
    if (cuentas.isEmpty()) return;
    QStringList formulas;
    for (const CampoTexto* f : TXTFormula)
        formulas << f->text();
    // The model is built from the current sequence fields but with an empty code. GeneraSecuencias
    // receives the model together with the picked accounts and the session's Port.
    const SecuenciaReporte modelo =
        ArmaSecuencia({}, TXTCCosto->text(), CHKCtaPres->isChecked(), formulas, TXTSuma->text());
    GeneraSecuencias(codigo_, renglon, cuentas, modelo, Sesion().ConexionPrincipal(), Sesion().Port());
    Carga();
}
