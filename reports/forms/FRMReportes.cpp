/*
 * Edits a stored report definition at three levels: the header (code, name, books and budget
 * flags, titles and the two-line caption of each column), its numbered rows, and each row's
 * sequences (an account code with ten column formulas, or a row sum). `panel_` records which level
 * Aceptar saves, and `Habilita` switches it by enabling frames and buttons and moving the focus.
 * Leaving the code, row or sequence field reloads that level from the main connection. Each save
 * moves on: a saved header opens rows, and a saved row or sequence proposes the next free sequence
 * through CMDNuevaSecuencia. Delete, copy and the row-list dialog act on the current code.
 */
#include "reports/forms/FRMReportes.h"
#include "accounts/ListaTabla.h"
#include "data/Conexion.h"
#include "data/ContextoSesion.h"
#include "data/Interaccion.h"
#include "data/Parametros.h"
#include "data/Recordset.h"
#include "data/Recorte.h"
#include "data/SentenciaSQL.h"
#include "reports/ReporteEdicion.h"
#include "reports/forms/FRMReportesReng.h"
#include "ui/forms/CampoTexto.h"
#include "ui/forms/ElegirCodigos.h"
#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {
// Used both as the window title and as the title of every message box here.
const QString kTitulo = QStringLiteral("Reportes");
// Captions of the ten formula fields, in TXTFormula order.
const char* const kClases[] = {"S.Ant.M.L.",           "Déb.M.L.",     "Créd.M.L.",
                               "S.Act.M.L.",           "S.Ant., M.E.", "Déb., M.E.",
                               "Créd., M.E.",          "S.Act., M.E.", "Saldo Ajustado Anterior",
                               "Saldo Ajustado Actual"};
// Captions of the six title fields; only the first four carry accelerators.
const char* const kTitulos[] = {"Título &1", "Título &2", "Título &3", "Título &4", "Desc. 1", "Desc. 2"};
} // namespace

// Closing takes the focus from a field while the dialog is destroyed: its reads must not run then.
FRMReportes::~FRMReportes() {
    // All links from these three fields into this object are dropped, which covers the
    // editingFinished links to LeeEncabezado, LeeRenglon and LeeSecuencia.
    for (QLineEdit* campo : {TXTCodigo, TXTRenglon, TXTSecuencia})
        disconnect(campo, nullptr, this, nullptr);
}

FRMReportes::FRMReportes(QWidget* parent) : Formulario(parent) {
    setObjectName(QStringLiteral("FRMReportes"));
    setWindowTitle(kTitulo);

    FRAEncabezado = Nombrado(new QGroupBox(QStringLiteral("Encabezado"), this), "FRAEncabezado");
    // Two characters; AceptarEncabezado rejects anything that CodigoReporte does not accept as a
    // code.
    TXTCodigo = Texto(this, QStringLiteral("TXTCodigo"), 2);
    TXTNombre = Texto(this, QStringLiteral("TXTNombre"), 20);
    CHKContable = Casilla(this, "CHKContable", QStringLiteral("Conta&ble"));
    CHKPresupuesto = Casilla(this, "CHKPresupuesto", QStringLiteral("&Presupuesto"));
    auto* encabezado = new QGridLayout(FRAEncabezado);
    encabezado->addWidget(Etiqueta(this, QStringLiteral("LBLCodigo"), QStringLiteral("Có&digo"), TXTCodigo),
                          0, 0);
    encabezado->addWidget(TXTCodigo, 0, 1);
    encabezado->addWidget(
        Etiqueta(this, QStringLiteral("LBLNombre"), QStringLiteral("No&mbre del Reporte"), TXTNombre), 0, 2);
    encabezado->addWidget(TXTNombre, 0, 3);
    encabezado->addWidget(CHKContable, 0, 4);
    encabezado->addWidget(CHKPresupuesto, 0, 5);
    // The six titles fill rows 1 to 3 as two label-and-field pairs per row: i=3 lands on row 2 in
    // columns 2 and 3, while columns 4 and 5 of those rows hold the column table.
    for (int i = 0; i < 6; ++i) {
        TXTTitulo[i] = Texto(this, QStringLiteral("TXTTitulo%1").arg(i + 1), 30);
        encabezado->addWidget(Etiqueta(this, QStringLiteral("LBLTitulo%1").arg(i + 1),
                                       QString::fromUtf8(kTitulos[i]), TXTTitulo[i]),
                              1 + i / 2, (i % 2) * 2);
        encabezado->addWidget(TXTTitulo[i], 1 + i / 2, (i % 2) * 2 + 1);
    }
    // One table row per report column, with two caption lines each; AceptarEncabezado saves each
    // caption cut to 15 characters.
    TablaColumnas = Nombrado(new QTableWidget(kColumnasReporte, 2, this), "TablaColumnas");
    TablaColumnas->setHorizontalHeaderLabels({QStringLiteral("Línea 1"), QStringLiteral("Línea 2")});
    TablaColumnas->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    TablaColumnas->setMinimumHeight(120);
    encabezado->addWidget(TablaColumnas, 1, 4, 3, 2);

    FRARenglon = Nombrado(new QGroupBox(QStringLiteral("Renglón"), this), "FRARenglon");
    TXTRenglon = Texto(this, QStringLiteral("TXTRenglon"), 3);
    TXTDescripcion = Texto(this, QStringLiteral("TXTDescripcion"), 30);
    TXTMeses = Texto(this, QStringLiteral("TXTMeses"), 40);
    auto* renglon = new QHBoxLayout(FRARenglon);
    renglon->addWidget(Etiqueta(this, QStringLiteral("LBLRenglon"), QStringLiteral("&Renglón"), TXTRenglon));
    renglon->addWidget(TXTRenglon);
    renglon->addWidget(
        Etiqueta(this, QStringLiteral("LBLDescripcion"), QStringLiteral("De&scripción"), TXTDescripcion));
    renglon->addWidget(TXTDescripcion, 1);
    renglon->addWidget(Etiqueta(this, QStringLiteral("LBLMeses"), QStringLiteral("&Meses"), TXTMeses));
    renglon->addWidget(TXTMeses, 1);

    FRASecuencia = Nombrado(new QGroupBox(QStringLiteral("Secuencia"), this), "FRASecuencia");
    TXTSecuencia = Texto(this, QStringLiteral("TXTSecuencia"), 2);
    TXTCuenta = Texto(this, QStringLiteral("TXTCuenta"), 12);
    LBLNombreCuenta = Nombrado(new QLabel(this), "LBLNombreCuenta");
    TXTCCosto = Texto(this, QStringLiteral("TXTCCosto"), 12);
    CHKCtaPres = Casilla(this, "CHKCtaPres", QStringLiteral("Cuen&ta de Presupuesto"));
    TXTSuma = Texto(this, QStringLiteral("TXTSuma"), kColumnasReporte);
    auto* secuencia = new QGridLayout(FRASecuencia);
    secuencia->addWidget(
        Etiqueta(this, QStringLiteral("LBLSecuencia"), QStringLiteral("&Secuencia"), TXTSecuencia), 0, 0);
    secuencia->addWidget(TXTSecuencia, 0, 1);
    secuencia->addWidget(Etiqueta(this, QStringLiteral("LBLCuenta"), QStringLiteral("C&uenta"), TXTCuenta), 0,
                         2);
    secuencia->addWidget(TXTCuenta, 0, 3);
    secuencia->addWidget(LBLNombreCuenta, 0, 4, 1, 2);
    secuencia->addWidget(
        Etiqueta(this, QStringLiteral("LBLCCosto"), QStringLiteral("Centro de Costo"), TXTCCosto), 1, 0);
    secuencia->addWidget(TXTCCosto, 1, 1);
    secuencia->addWidget(CHKCtaPres, 1, 2, 1, 2);
    secuencia->addWidget(Etiqueta(this, QStringLiteral("LBLSuma"), QStringLiteral("Suma Renglones"), TXTSuma),
                         1, 4);
    secuencia->addWidget(TXTSuma, 1, 5);
    // Ten formulas, three pairs per grid row starting at row 2: formula 10 (i=9) lands on row 5,
    // in columns 0 and 1.
    for (int i = 0; i < 10; ++i) {
        TXTFormula[i] = Texto(this, QStringLiteral("TXTFormula%1").arg(i + 1), 5);
        secuencia->addWidget(Etiqueta(this, QStringLiteral("LBLFormula%1").arg(i + 1),
                                      QString::fromUtf8(kClases[i]), TXTFormula[i]),
                             2 + i / 3, (i % 3) * 2);
        secuencia->addWidget(TXTFormula[i], 2 + i / 3, (i % 3) * 2 + 1);
    }

    const FilaBotones botones = FilaAceptarCancelar();
    CMDAceptar = botones.aceptar;
    CMDCancelar = botones.cancelar;
    CMDNuevoRenglon = Boton(this, QStringLiteral("CMDNuevoRenglon"), QStringLiteral("Nue&vo Renglón"));
    CMDNuevaSecuencia = Boton(this, QStringLiteral("CMDNuevaSecuencia"), QStringLiteral("Nue&va Secuencia"));
    CMDEliminarRenglon =
        Boton(this, QStringLiteral("CMDEliminarRenglon"), QStringLiteral("E&liminar Renglón"));
    CMDEliminarSecuencia =
        Boton(this, QStringLiteral("CMDEliminarSecuencia"), QStringLiteral("E&liminar Secuencia"));
    CMDEliminar = Boton(this, QStringLiteral("CMDEliminar"), QStringLiteral("&Eliminar"));
    CMDCopiar = Boton(this, QStringLiteral("CMDCopiar"), QStringLiteral("Cop&iar"));
    TXTCopia = Texto(this, QStringLiteral("TXTCopia"), 2);
    CMDRenglones = Boton(this, QStringLiteral("CMDRenglones"), QStringLiteral("&Renglones"));
    auto* comandos = new QHBoxLayout;
    for (QWidget* w : std::initializer_list<QWidget*>{CMDNuevoRenglon, CMDNuevaSecuencia, CMDEliminarRenglon,
                                                      CMDEliminarSecuencia, CMDEliminar, CMDCopiar, TXTCopia,
                                                      CMDRenglones})
        comandos->addWidget(w);
    comandos->addStretch();

    auto* todo = new QVBoxLayout(this);
    todo->addWidget(FRAEncabezado);
    todo->addWidget(FRARenglon);
    todo->addWidget(FRASecuencia);
    todo->addLayout(comandos);
    todo->addLayout(botones.fila);

    connect(CMDAceptar, &QPushButton::clicked, this, &FRMReportes::Aceptar);
    connect(CMDCancelar, &QPushButton::clicked, this, &QDialog::reject);
    connect(TXTCodigo, &QLineEdit::editingFinished, this, &FRMReportes::LeeEncabezado);
    connect(TXTRenglon, &QLineEdit::editingFinished, this, &FRMReportes::LeeRenglon);
    connect(TXTSecuencia, &QLineEdit::editingFinished, this, &FRMReportes::LeeSecuencia);
    // Every edit of the account refreshes which fields apply and the account name beside it.
    connect(TXTCuenta, &QLineEdit::textChanged, this, &FRMReportes::CamposSecuencia);
    // The picker looks among budget accounts when Cuen&ta de Presupuesto is ticked and among book
    // accounts otherwise; the box is read at the moment of picking.
    ConectaPicker(TXTCuenta, [this](QWidget* c) { return ElegirCuenta(c, !CHKCtaPres->isChecked()); });
    // Clears the row fields and opens the row level for a new row; it does nothing without a valid
    // code.
    connect(CMDNuevoRenglon, &QPushButton::clicked, this, [this] {
        if (Codigo().isEmpty()) return;
        for (CampoTexto* c : {TXTRenglon, TXTDescripcion, TXTMeses})
            c->clear();
        Habilita(Panel::Renglon);
    });
    // Proposes the sequence after the last stored one for this row, padded to two digits (last 4
    // gives "05"), reads it into the fields and opens the sequence level; it stops when the row
    // already has kSecuenciasRenglon sequences.
    connect(CMDNuevaSecuencia, &QPushButton::clicked, this, [this] {
        const int renglon = Numero(TXTRenglon);
        if (Codigo().isEmpty() || renglon < 1) return;
        const int siguiente = UltimaSecuencia(Codigo(), renglon, Sesion().ConexionPrincipal()) + 1;
        if (siguiente > kSecuenciasRenglon) return;
        TXTSecuencia->setText(QStringLiteral("%1").arg(siguiente, 2, 10, QChar(u'0')));
        LeeSecuencia();
        Habilita(Panel::Secuencia);
    });
    connect(CMDEliminarRenglon, &QPushButton::clicked, this, &FRMReportes::EliminarRenglon);
    connect(CMDEliminarSecuencia, &QPushButton::clicked, this, &FRMReportes::EliminarSecuencia);
    connect(CMDEliminar, &QPushButton::clicked, this, &FRMReportes::EliminarReporte);
    connect(CMDCopiar, &QPushButton::clicked, this, &FRMReportes::Copiar);
    // Opens the row list for the current code modally, then rereads the row shown in TXTRenglon.
    connect(CMDRenglones, &QPushButton::clicked, this, [this] {
        if (Codigo().isEmpty()) return;
        FRMReportesReng renglones(Codigo(), this);
        renglones.exec();
        LeeRenglon();
    });
    // Starts at the header level, with the row and sequence frames disabled.
    Habilita(Panel::Encabezado);
}

QString FRMReportes::Codigo() const {
    // Empty when CodigoReporte rejects the text, and every action below treats an empty code as no
    // report.
    return CodigoReporte(TXTCodigo->text()).value_or(QString());
}

int FRMReportes::Numero(const CampoTexto* campo) const {
    bool ok = false;
    const int n = campo->text().trimmed().toInt(&ok);
    // Returns -1 for text that is not a whole number, so blank or bad fields fail every check for
    // at least 1.
    return ok ? n : -1;
}

// The row frame and the row commands are on at the row and sequence levels; the sequence frame and
// sequence delete are on only at the sequence level. Focus goes to the code, row or account field
// of the new level.
void FRMReportes::Habilita(Panel p) {
    panel_ = p;
    FRARenglon->setEnabled(p != Panel::Encabezado);
    FRASecuencia->setEnabled(p == Panel::Secuencia);
    for (QWidget* w :
         std::initializer_list<QWidget*>{CMDNuevoRenglon, CMDEliminar, CMDCopiar, TXTCopia, CMDRenglones})
        w->setEnabled(p != Panel::Encabezado);
    for (QWidget* w : std::initializer_list<QWidget*>{CMDNuevaSecuencia, CMDEliminarRenglon})
        w->setEnabled(p != Panel::Encabezado);
    CMDEliminarSecuencia->setEnabled(p == Panel::Secuencia);
    // Enabling a frame re-enables its fields as a group, so this call restores the split between
    // the sum field and the account fields.
    CamposSecuencia();
    (p == Panel::Encabezado ? TXTCodigo : p == Panel::Renglon ? TXTRenglon : TXTCuenta)->setFocus();
}

// Runs whenever the code field is left with a valid code, filling the header and column captions
// from the stored definition; the row and sequence fields are not touched.
void FRMReportes::LeeEncabezado() {
    const QString codigo = Codigo();
    if (codigo.isEmpty()) return;
    const DefinicionReporte d = LeeDefinicionReporte(codigo, Sesion().ConexionPrincipal());
    TXTNombre->setText(d.encabezado.nombre);
    CHKContable->setChecked(d.encabezado.libros);
    CHKPresupuesto->setChecked(d.encabezado.presupuesto);
    for (int i = 0; i < 6; ++i)
        TXTTitulo[i]->setText(d.titulos[static_cast<std::size_t>(i)]);
    for (int c = 0; c < kColumnasReporte; ++c)
        for (int l = 0; l < 2; ++l)
            TablaColumnas->setItem(
                c, l,
                new QTableWidgetItem(d.columnas[static_cast<std::size_t>(c)][static_cast<std::size_t>(l)]));
}

void FRMReportes::LeeRenglon() {
    const int renglon = Numero(TXTRenglon);
    // Rows outside 1..kRenglonesReporte are ignored, and a valid number is shown with three digits
    // (7 becomes "007").
    if (Codigo().isEmpty() || renglon < 1 || renglon > kRenglonesReporte) return;
    TXTRenglon->setText(QStringLiteral("%1").arg(renglon, 3, 10, QChar(u'0')));
    const RenglonReporte r =
        LeeRegistro(kRenglonReporte,
                    LeeTabla(ClaveReporte(Codigo(), SufijoRenglon(renglon)), Sesion().ConexionPrincipal()));
    TXTDescripcion->setText(r.descripcion.trimmed());
    TXTMeses->setText(RecortaDerecha(r.meses));
}

void FRMReportes::LeeSecuencia() {
    const int renglon = Numero(TXTRenglon);
    const int secuencia = Numero(TXTSecuencia);
    // Reads only when the code, row and sequence are all usable; the sequence record's key adds
    // the sequence to the row suffix.
    if (Codigo().isEmpty() || renglon < 1 || secuencia < 1 || secuencia > kSecuenciasRenglon) return;
    const SecuenciaReporte s =
        LeeRegistro(kSecuenciaReporte, LeeTabla(ClaveReporte(Codigo(), SufijoRenglon(renglon, secuencia)),
                                                Sesion().ConexionPrincipal()));
    TXTCuenta->setText(s.codigo.trimmed());
    TXTCCosto->setText(s.filtro.trimmed());
    CHKCtaPres->setChecked(s.presupuesto);
    // A sum made only of blanks is shown as an empty field.
    TXTSuma->setText(s.signos.trimmed().isEmpty() ? QString() : s.signos);
    for (int i = 0; i < 10; ++i)
        TXTFormula[i]->setText(FormulaSecuencia(s, i + 1).trimmed());
    // Called again here because setText on TXTCuenta emits textChanged only when the text actually
    // changes.
    CamposSecuencia();
}

void FRMReportes::CamposSecuencia() {
    const QString codigo = TXTCuenta->text().trimmed();
    // Any code that ClaseDeSecuencia does not class as Codigos is treated as a row sum: then only
    // Suma Renglones is editable, otherwise the cost centre and the ten formulas are.
    const bool suma = ClaseDeSecuencia(codigo) != ClaseSecuencia::Codigos;
    TXTSuma->setEnabled(suma);
    TXTCCosto->setEnabled(!suma);
    for (CampoTexto* f : TXTFormula)
        f->setEnabled(!suma);
    QString nombre;
    // The name is looked up only for an account code with no '?', in CUENTAP or CUENTAS depending
    // on the budget box, with the code bound as a parameter; when no row is found the label is
    // left empty.
    if (!suma && !codigo.isEmpty() && !codigo.contains(u'?')) {
        Recordset rs;
        AbreRecordset(rs,
                      QStringLiteral("SELECT NOMCUENTA FROM ") +
                          (CHKCtaPres->isChecked() ? QStringLiteral("CUENTAP") : QStringLiteral("CUENTAS")) +
                          QStringLiteral(" WHERE NROCUENTA = ?"),
                      ValoresSQL().Cadena(codigo), Sesion().ConexionPrincipal());
        if (!rs.Eof()) nombre = rs.Texto(0).trimmed();
    }
    LBLNombreCuenta->setText(nombre);
}

// Saves the current level; a failed save keeps the dialog on the same level.
void FRMReportes::Aceptar() {
    switch (panel_) {
    case Panel::Encabezado:
        if (AceptarEncabezado()) Habilita(Panel::Renglon);
        return;
    case Panel::Renglon:
        if (AceptarRenglon()) {
            TXTSecuencia->clear();
            // The click runs the whole New-sequence handler, including its checks on the code, the
            // row and the row's sequence count.
            CMDNuevaSecuencia->click();
        }
        return;
    case Panel::Secuencia:
        if (AceptarSecuencia()) CMDNuevaSecuencia->click();
        return;
    }
}

bool FRMReportes::AceptarEncabezado() {
    const QString codigo = Codigo();
    if (codigo.isEmpty()) {
        Sesion().Port().Mensaje(QStringLiteral("El código del Reporte es de una o dos letras o dígitos."),
                                Icono::Exclamacion, kTitulo);
        TXTCodigo->setFocus();
        return false;
    }
    // A report belongs to the books, the budget or both.
    if (!CHKContable->isChecked() && !CHKPresupuesto->isChecked()) return false;
    DefinicionReporte d;
    // The name is saved trimmed, while the titles are saved as typed.
    d.encabezado = {TXTNombre->text().trimmed(), CHKContable->isChecked(), CHKPresupuesto->isChecked()};
    for (int i = 0; i < 6; ++i)
        d.titulos[static_cast<std::size_t>(i)] = TXTTitulo[i]->text();
    for (int c = 0; c < kColumnasReporte; ++c)
        for (int l = 0; l < 2; ++l) {
            const QTableWidgetItem* item = TablaColumnas->item(c, l);
            // Captions longer than 15 characters are cut, and a cell never edited saves as empty.
            d.columnas[static_cast<std::size_t>(c)][static_cast<std::size_t>(l)] =
                item ? item->text().left(15) : QString();
        }
    TXTCodigo->setText(codigo.trimmed());
    return GrabaDefinicionReporte(codigo, d, Sesion().ConexionPrincipal());
}

bool FRMReportes::AceptarRenglon() {
    const int renglon = Numero(TXTRenglon);
    if (renglon < 1 || renglon > kRenglonesReporte) {
        Sesion().Port().Mensaje(QStringLiteral("Verifique el Renglón"), Icono::Exclamacion, kTitulo);
        TXTRenglon->setFocus();
        return false;
    }
    // NormalizaMeses returns nothing for text it rejects; the normalized text is what gets saved,
    // and the field shows it trimmed on the right.
    const std::optional<QString> meses = NormalizaMeses(TXTMeses->text());
    if (!meses) {
        Sesion().Port().Mensaje(QStringLiteral("Verifique los meses"), Icono::Exclamacion, kTitulo);
        TXTMeses->setFocus();
        return false;
    }
    TXTRenglon->setText(QStringLiteral("%1").arg(renglon, 3, 10, QChar(u'0')));
    TXTMeses->setText(RecortaDerecha(*meses));
    return GrabaRenglon(Codigo(), renglon, {TXTDescripcion->text(), *meses}, Sesion().ConexionPrincipal());
}

bool FRMReportes::AceptarSecuencia() {
    const int renglon = Numero(TXTRenglon);
    const int secuencia = Numero(TXTSecuencia);
    if (secuencia < 1 || secuencia > kSecuenciasRenglon) {
        Sesion().Port().Mensaje(QStringLiteral("Verifique la Secuencia"), Icono::Exclamacion, kTitulo);
        TXTSecuencia->setFocus();
        return false;
    }
    const QString codigo = TXTCuenta->text().trimmed();
    // ControlaCodigoSecuencia returns empty text for an accepted code, or the message to show
    // otherwise.
    if (const QString rechazo = ControlaCodigoSecuencia(codigo); !rechazo.isEmpty()) {
        Sesion().Port().Mensaje(rechazo, Icono::Exclamacion, QStringLiteral("Error en rango"));
        TXTCuenta->setFocus();
        return false;
    }
    QStringList formulas;
    for (const CampoTexto* f : TXTFormula)
        formulas << f->text();
    // ArmaSecuencia gets the raw texts of every field, disabled ones included.
    const SecuenciaReporte s =
        ArmaSecuencia(codigo, TXTCCosto->text(), CHKCtaPres->isChecked(), formulas, TXTSuma->text());
    return GrabaSecuencia(Codigo(), renglon, secuencia, s, Sesion().ConexionPrincipal());
}

void FRMReportes::EliminarRenglon() {
    const int renglon = Numero(TXTRenglon);
    if (Codigo().isEmpty() || renglon < 1) return;
    if (!Sesion().Port().Pregunta(QStringLiteral("Al borrar el Renglón tambien se borrarán\r\ntodas las "
                                                 "Secuencias. Está Seguro ?"),
                                  kTitulo, false))
        return;
    EliminaRenglon(Codigo(), renglon, Sesion().ConexionPrincipal());
    // After the delete the row and sequence fields are cleared and the row level stays open for
    // another row.
    for (CampoTexto* c : {TXTRenglon, TXTDescripcion, TXTMeses, TXTSecuencia})
        c->clear();
    Habilita(Panel::Renglon);
}

void FRMReportes::EliminarSecuencia() {
    const int renglon = Numero(TXTRenglon);
    const int secuencia = Numero(TXTSecuencia);
    if (Codigo().isEmpty() || renglon < 1 || secuencia < 1) return;
    if (!Sesion().Port().Pregunta(QStringLiteral("Está Seguro ?"), kTitulo, false)) return;
    EliminaSecuencia(Codigo(), renglon, secuencia, Sesion().ConexionPrincipal());
    TXTSecuencia->clear();
    // Only the sequence level closes; the row stays loaded.
    Habilita(Panel::Renglon);
}

void FRMReportes::EliminarReporte() {
    if (Codigo().isEmpty()) return;
    if (!Sesion().Port().Pregunta(
            QStringLiteral("Esta opción elimina completamente\r\nel Reporte. Está Seguro ?"), kTitulo, false))
        return;
    EliminaReporte(Codigo(), Sesion().ConexionPrincipal());
    // Returns to the header level, but the header fields keep their text.
    Habilita(Panel::Encabezado);
}

void FRMReportes::Copiar() {
    const std::optional<QString> destino = CodigoReporte(TXTCopia->text());
    // With no current code or an invalid target code, the focus just goes back to the target
    // field.
    if (Codigo().isEmpty() || !destino) {
        TXTCopia->setFocus();
        return;
    }
    const std::optional<QString> rechazo = CopiaReporte(Codigo(), *destino, Sesion().ConexionPrincipal());
    // A message is shown only when CopiaReporte returns a non-empty text.
    if (rechazo && !rechazo->isEmpty()) Sesion().Port().Mensaje(*rechazo, Icono::Exclamacion, kTitulo);
}
