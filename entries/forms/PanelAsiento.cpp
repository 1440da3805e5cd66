/*
 * The entry editor on FRMAsientos' second tab. It has header fields (date, entry number, voucher
 * code, casa, number), the lines grid, and closing fields (text, reversal/repetition, adjustment
 * date, differences). Abre starts a ComandoAsiento: Nuevo clears the fields, and other commands
 * read the header into abierto_. Continuar checks the header and then creates it (Nuevo), moves
 * the entry (Renumerar) or copies it. Line commands from the menu, keys and double clicks meet in
 * ProcesarRenglon, which reloads the grid and the differences after a change to the database.
 * comando_ and cabeceraGrabada_ decide, through HabilitaCampos, which part is editable.
 * AceptaAsiento and CancelaAsiento end in VuelveALista.
 */
#include "entries/forms/PanelAsiento.h"
#include "accounts/Comprobantes.h"
#include "data/Conexion.h"
#include "data/ContextoSesion.h"
#include "data/Dialecto.h"
#include "data/Interaccion.h"
#include "data/Recordset.h"
#include "entries/ABMAsiento.h"
#include "entries/EdicionAsiento.h"
#include "entries/Numeracion.h"
#include "entries/OperacionesAsiento.h"
#include "entries/forms/ColumnasAsientos.h"
#include "entries/forms/ConsultasCodigos.h"
#include "entries/forms/FRMAsientos.h"
#include "entries/forms/ImpresionAsientos.h"
#include "entries/forms/MenuComandos.h"
#include "ui/forms/CampoFecha.h"
#include "ui/forms/CampoTexto.h"
#include "ui/forms/ComboCodigos.h"
#include "ui/forms/Controles.h"
#include "ui/forms/Grilla.h"
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

// f_ is the owning form. Its family, locks, period and line editor are read on every call rather
// than copied.
PanelAsiento::PanelAsiento(FRMAsientos& formulario) : f_(formulario) {
    const FamiliaAsiento& familia = f_.Familia();
    TXTFecha = Nombrado(new CampoFecha(this), QStringLiteral("TXTFecha"));
    CMDLupa = Boton(this, QStringLiteral("CMDLupa"), QStringLiteral("..."));
    CMDLupa->setToolTip(QStringLiteral("Buscar Asiento (F6)"));
    CMDLupa->setFocusPolicy(Qt::NoFocus);
    TXTAsiento = Texto(this, QStringLiteral("TXTAsiento"), 6);
    CMBCodigo = Nombrado(new QComboBox(this), QStringLiteral("CMBCodigo"));
    TXTCasa = Texto(this, QStringLiteral("TXTCasa"), 4);
    TXTNumero = Texto(this, QStringLiteral("TXTNumero"), 8);
    CMDContinuar = Boton(this, QStringLiteral("CMDContinuar"), QStringLiteral("&Continuar"));
    TablaRenglones = Nombrado(new Grilla(this), QStringLiteral("TablaRenglones"));
    TablaRenglones->DefineColumnas(ColumnasRenglon(familia.libros));
    TablaRenglones->layout = QString::fromLatin1(VarianteDe(familia.tipo).layoutRenglon);
    TXTTexto = Texto(this, QStringLiteral("TXTTexto"), 50);
    CMBTexto = Nombrado(new QComboBox(this), QStringLiteral("CMBTexto"));
    TXTReversion = Texto(this, QStringLiteral("TXTReversion"), 1);
    TXTRepeticion = Texto(this, QStringLiteral("TXTRepeticion"), 2);
    TXTFAjusteGral = Nombrado(new CampoFecha(this), QStringLiteral("TXTFAjusteGral"));
    LBLDiferencia = Nombrado(new QLabel(QStringLiteral("0.00"), this), QStringLiteral("LBLDiferencia"));
    LBLDiferenciaExtr =
        Nombrado(new QLabel(QStringLiteral("0.00"), this), QStringLiteral("LBLDiferenciaExtr"));
    LBLEstado = Nombrado(new QLabel(this), QStringLiteral("LBLEstado"));
    const FilaBotones botones = BotonesAceptarCancelar(this);
    CMDAceptar = botones.aceptar;
    CMDCancelar = botones.cancelar;
    // In the "ONG" variant the voucher code is labelled as a donor.
    const bool ong = Sesion().Parametros.CodigoVariante.trimmed() == u"ONG";

    auto* cabecera = new QHBoxLayout;
    cabecera->addWidget(Etiqueta(this, QStringLiteral("LBLFecha"), QStringLiteral("&Fecha"), TXTFecha));
    cabecera->addWidget(TXTFecha);
    cabecera->addWidget(CMDLupa);
    cabecera->addWidget(Etiqueta(this, QStringLiteral("LBLAsiento"), QStringLiteral("Asi&ento"), TXTAsiento));
    cabecera->addWidget(TXTAsiento);
    cabecera->addWidget(Etiqueta(this, QStringLiteral("LBLCodigo"),
                                 ong ? QStringLiteral("Do&nante") : QStringLiteral("C&ódigo"), CMBCodigo));
    cabecera->addWidget(CMBCodigo, 1);
    cabecera->addWidget(Etiqueta(this, QStringLiteral("LBLCasa"), QStringLiteral("Cas&a"), TXTCasa));
    cabecera->addWidget(TXTCasa);
    cabecera->addWidget(Etiqueta(this, QStringLiteral("LBLNumero"), QStringLiteral("&Número"), TXTNumero));
    cabecera->addWidget(TXTNumero);
    cabecera->addWidget(CMDContinuar);
    auto* cierre = new QGridLayout;
    cierre->addWidget(Etiqueta(this, QStringLiteral("LBLTexto"), QStringLiteral("&Texto"), TXTTexto), 0, 0);
    cierre->addWidget(TXTTexto, 0, 1, 1, 3);
    cierre->addWidget(CMBTexto, 0, 4);
    cierre->addWidget(
        Etiqueta(this, QStringLiteral("LBLReversion"), QStringLiteral("Re&v/Rep."), TXTReversion), 1, 0);
    auto* rev = new QHBoxLayout;
    rev->addWidget(TXTReversion);
    rev->addWidget(TXTRepeticion);
    cierre->addLayout(rev, 1, 1);
    auto* lblAjuste =
        Etiqueta(this, QStringLiteral("LBLFAjusteGral"), QStringLiteral("F.Ajuste &Gral."), TXTFAjusteGral);
    cierre->addWidget(lblAjuste, 1, 2);
    cierre->addWidget(TXTFAjusteGral, 1, 3);
    cierre->addWidget(
        Nombrado(new QLabel(QStringLiteral("Diferencia"), this), QStringLiteral("LBLTitDiferencia")), 2, 0);
    cierre->addWidget(LBLDiferencia, 2, 1);
    cierre->addWidget(LBLDiferenciaExtr, 2, 2);
    cierre->addWidget(LBLEstado, 2, 3);
    cierre->addLayout(botones.fila, 2, 4);
    auto* v = new QVBoxLayout(this);
    v->addLayout(cabecera);
    v->addWidget(TablaRenglones, 1);
    v->addLayout(cierre);
    // The general adjustment date is only shown for books families.
    if (!familia.libros) lblAjuste->hide(), TXTFAjusteGral->hide();

    // Only the commands that Ofrece allows for this family get an item. The menu is parented to
    // the form, not to the panel.
    PopUpRenglones =
        MenuComandos(&f_, QStringLiteral("PopUpRenglones"), ComandosRenglon(),
                     [&familia](const DefinicionRenglon& d) { return Ofrece(d, familia.libros); });
    connect(PopUpRenglones, &QMenu::triggered, this, [this](QAction* a) {
        // An action whose code maps to no ComandoRenglon does nothing.
        if (const auto c = ComandoRenglonDeCodigo(a->data().toString())) ProcesarRenglon(*c);
    });
    connect(TablaRenglones, &Grilla::menuRegistro, this, &PanelAsiento::Menu);
    // On an empty grid, Enter starts a new line instead of editing.
    connect(TablaRenglones, &Grilla::teclaEnter, this, [this] {
        ProcesarRenglon(TablaRenglones->Modelo()->rowCount() > 0 ? ComandoRenglon::Modificar
                                                                 : ComandoRenglon::Nuevo);
    });
    connect(TablaRenglones, &Grilla::dobleClic, this, [this] { ProcesarRenglon(ComandoRenglon::Modificar); });
    // Lets eventFilter catch Insert, Delete and Escape on the lines.
    TablaRenglones->Vista()->installEventFilter(this);
    // Tab leaves the lines for the closing fields.
    TablaRenglones->Vista()->setTabKeyNavigation(false);
    connect(CMDContinuar, &QPushButton::clicked, this, &PanelAsiento::Continuar);
    connect(CMDLupa, &QPushButton::clicked, this, &PanelAsiento::BuscaAsiento);
    // F6 on the date opens the browser as the button beside it does.
    TXTFecha->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(TXTFecha, &QWidget::customContextMenuRequested, this, &PanelAsiento::BuscaAsiento);
    connect(CMDAceptar, &QPushButton::clicked, this, &PanelAsiento::AceptaAsiento);
    connect(CMDCancelar, &QPushButton::clicked, this, &PanelAsiento::CancelaAsiento);
    // Only an item that carries a code copies its caption, cut to 50 characters. Choosing an item
    // without a code leaves the text as typed.
    connect(CMBTexto, &QComboBox::activated, this, [this] {
        const QString codigo = CodigoCombo(*CMBTexto);
        if (!codigo.isEmpty()) TXTTexto->setText(CMBTexto->currentText().left(50));
    });
    // FocusIn on the entry number is handled in eventFilter to propose the next number.
    TXTAsiento->installEventFilter(this);
    // A double click, or F5, gives the field's shortcut.
    for (QLineEdit* l : {TXTReversion, TXTCasa, TXTAsiento, TXTTexto, TXTNumero})
        if (auto* campo = qobject_cast<CampoLinea*>(l))
            connect(campo, &CampoLinea::DobleClic, this, [this, l] { DobleClic(l); });
}

// Loads the lines of abierto_, ordered by RNG. The left join keeps lines whose account is missing
// from the accounts table, with an empty name. The first row becomes current when there is one.
void PanelAsiento::HabilitaGrillaIN() {
    const Conexion* cn = TablaRenglones->ConexionActual();
    const ConfiguracionBD& c = cn ? cn->Config() : Sesion().BD;
    const FamiliaAsiento& familia = f_.Familia();
    TablaRenglones->partes = {};
    TablaRenglones->partes.base = QStringLiteral("SELECT I.*, C.NOMCUENTA FROM ") + familia.renglones +
                                  QStringLiteral(" I LEFT JOIN ") + familia.cuentas +
                                  QStringLiteral(" C ON I.CUENTA = C.NROCUENTA");
    TablaRenglones->partes.condicion = QStringLiteral(" WHERE I.FECHA = ") +
                                       FechaSQLDesde(abierto_.FECHA, c) +
                                       QStringLiteral(" AND I.ASIENTO = ") + CadenaSQL(abierto_.ASIENTO, c);
    TablaRenglones->partes.orden = QStringLiteral(" ORDER BY I.FECHA, I.ASIENTO, I.RNG");
    TablaRenglones->CargaGrilla();
    if (TablaRenglones->Modelo()->rowCount() > 0) TablaRenglones->FijaFilaActual(0);
}

// The differences come from the saved lines in the database, not from the grid.
void PanelAsiento::ActualizaDiferencias() {
    diferencias_ =
        DiferenciasAsiento(Sesion().ConexionPrincipal(), f_.Familia(), abierto_.FECHA, abierto_.ASIENTO);
    // A line open for change leaves the differences until it is saved or cancelled.
    if (const RegistroAsiento* antes = f_.Renglon().EnCambio()) {
        diferencias_.local -= antes->IMPSLOCAL;
        diferencias_.extranjero -= antes->IMPSEXTR;
    }
    // The local and foreign differences are both shown with 2 decimals.
    LBLDiferencia->setText(diferencias_.local.Texto(2));
    LBLDiferenciaExtr->setText(diferencias_.extranjero.Texto(2));
}

// The header is editable for a command with otraClave, or for Nuevo until its header is saved. The
// lines and closing fields are editable for any other command. With no command, everything is
// disabled. Example: Nuevo unlocks the header, and after Continuar it unlocks the lines.
void PanelAsiento::HabilitaCampos() {
    const DefinicionAsiento* d = comando_ ? &Definicion(*comando_) : nullptr;
    const bool cabecera = d && (d->otraClave || (*comando_ == ComandoAsiento::Nuevo && !cabeceraGrabada_));
    const bool abierto = d && !cabecera;
    for (QWidget* w : std::initializer_list<QWidget*>{TXTFecha, CMDLupa, TXTAsiento, CMBCodigo, TXTCasa,
                                                      TXTNumero, CMDContinuar})
        w->setEnabled(cabecera);
    for (QWidget* w : std::initializer_list<QWidget*>{TablaRenglones, TXTTexto, CMBTexto, TXTReversion,
                                                      TXTRepeticion, TXTFAjusteGral, CMDAceptar})
        w->setEnabled(abierto);
    // Repetition only applies to a reversal of "R".
    TXTRepeticion->setEnabled(abierto && TXTReversion->text() == u"R");
    LBLEstado->setText(d && d->estado ? QString::fromLatin1(d->estado) : QString());
}

// Items are enabled or disabled against the form's current lock text each time the menu opens.
void PanelAsiento::Menu() {
    MuestraMenu(*PopUpRenglones, BloqueosComandoRenglon, f_.Bloqueos());
}

// Each call resets the command state and releases any line open in the editor, so nothing carries
// over from the previous entry.
void PanelAsiento::Abre(ComandoAsiento comando, const AsientoGrilla& a) {
    Conexion& cn = Sesion().ConexionPrincipal();
    comando_ = comando;
    cabeceraGrabada_ = false;
    origen_ = a;
    f_.Renglon().Suelta();
    abierto_ = {};
    diferencias_ = {};
    if (comando == ComandoAsiento::Nuevo) {
        // A new entry gets a proposed date from today, the locks and the period. It also starts
        // with empty numbers, Debe checked and an empty grid.
        TXTFecha->FijaFecha(FechaPropuesta(Hoy(), f_.Bloqueos(), f_.Periodo()));
        TXTAsiento->clear();
        TXTCasa->clear();
        TXTNumero->clear();
        f_.OPTDebe->setChecked(true);
        TablaRenglones->CargaArreglo({});
    } else {
        abierto_.FECHA = a.fecha;
        abierto_.ASIENTO = a.asiento;
        Recordset rs;
        // If the header cannot be read, the panel is not opened: the command is dropped and the
        // list is reloaded.
        if (!ABMCabeceraAsiento(cn, rs, QStringLiteral("R"), abierto_, f_.Familia().cabecera)) {
            comando_.reset();
            f_.Lista().HabilitaGrilla();
            return;
        }
        LeeCabeceraAsiento(rs, abierto_);
        TXTFecha->FijaFecha(abierto_.FECHA);
        TXTAsiento->setText(abierto_.ASIENTO.trimmed());
        SeleccionaCodigo(*CMBCodigo, abierto_.CODIGOC);
        TXTCasa->setText(abierto_.CASAC.trimmed());
        TXTNumero->setText(abierto_.NUMEROC.trimmed());
        TXTTexto->setText(abierto_.TEXTO.trimmed());
        TXTReversion->setText(abierto_.REVERSION.trimmed());
        TXTRepeticion->setText(abierto_.REPETICION.trimmed());
        LeeComprobante(abierto_.CODIGOC, cn);
        // The copy count is read from the session right after LeeComprobante for the entry's
        // voucher code.
        copias_ = Sesion().ComprobanteCopias;
        HabilitaGrillaIN();
        ActualizaDiferencias();
    }
    f_.TABAsientos->setCurrentIndex(1);
    f_.HabilitaPaneles();
    // Modificar goes straight to the lines. Every other command starts at the date.
    if (comando == ComandoAsiento::Modificar)
        TablaRenglones->Vista()->setFocus();
    else
        TXTFecha->setFocus();
}

// For Copiar, when VerificaBloqueo(5) reports true, the date is refused before any range check. An
// empty date (≤ 0) or one FechaAdmitida rejects shows a message and disables Continuar until a
// valid date is entered.
bool PanelAsiento::SaleFecha() {
    const Fecha f = TXTFecha->Fecha();
    if (comando_ == ComandoAsiento::Copiar && f_.VerificaBloqueo(5)) return false;
    if (f <= 0 || !FechaAdmitida(f, Hoy(), f_.Bloqueos(), f_.Periodo())) {
        Sesion().Port().Mensaje(QStringLiteral("Fecha Fuera de Rango"), Icono::Exclamacion,
                                QStringLiteral("Fecha del Asiento"));
        CMDContinuar->setEnabled(false);
        return false;
    }
    CMDContinuar->setEnabled(true);
    return true;
}

void PanelAsiento::SaleAsiento() {
    TXTAsiento->setText(NumeroAsiento(TXTAsiento->text(), Sesion().Parametros.PrefijoAsiento));
}

// A code is accepted when LeeComprobante returns a non-empty result for it.
bool PanelAsiento::SaleCodigo(QComboBox* combo) {
    if (!LeeComprobante(CodigoCombo(*combo), Sesion().ConexionPrincipal()).isEmpty()) return true;
    Sesion().Port().Mensaje(QStringLiteral("Código No Existe"), Icono::Exclamacion,
                            QStringLiteral("Código de Comprobante"));
    return false;
}

// The steps run in order: check the date, normalize the numbers, check that nothing is missing,
// check the numbering, then act. Any refusal leaves the header open for correction.
void PanelAsiento::Continuar() {
    Conexion& cn = Sesion().ConexionPrincipal();
    const FamiliaAsiento& familia = f_.Familia();
    if (!SaleFecha()) {
        TXTFecha->setFocus();
        return;
    }
    SaleAsiento();
    // Casa and number are passed through CeroIzquierda with widths 4 and 8 before they are checked
    // and saved.
    TXTCasa->setText(CeroIzquierda(TXTCasa->text(), 4));
    TXTNumero->setText(CeroIzquierda(TXTNumero->text(), 8));
    LeeComprobante(CodigoCombo(*CMBCodigo), cn);
    copias_ = Sesion().ComprobanteCopias;
    // The first empty field, checked in this order, stops with its own message and takes the
    // focus.
    for (const auto& [campo, texto] : {std::pair{TXTAsiento, "Falta Número de Asiento"},
                                       {TXTCasa, "Falta Número de Casa"},
                                       {TXTNumero, "Falta Número de Comprobante"}})
        if (campo->text().trimmed().isEmpty()) {
            f_.Avisa(QString::fromUtf8(texto));
            campo->setFocus();
            return;
        }
    const ClaveAsiento nueva{TXTFecha->Fecha(), TXTAsiento->text()};
    // The numbering check gets the command's code, the key the entry came from and the new key.
    // Any non-empty text is a refusal.
    const QString refusal = ControlNumeracion(cn, familia, QString::fromLatin1(Definicion(*comando_).codigo),
                                              {origen_.fecha, origen_.asiento}, nueva);
    if (!refusal.isEmpty()) {
        f_.Avisa(refusal);
        return;
    }
    RegistroAsiento r;
    r.FECHA = nueva.fecha;
    r.ASIENTO = nueva.asiento;
    r.CODIGOC = CodigoCombo(*CMBCodigo);
    r.CASAC = TXTCasa->text();
    r.NUMEROC = TXTNumero->text();
    if (comando_ == ComandoAsiento::Nuevo) {
        // If CreaCabecera fails, nothing changes and the header stays editable. On success,
        // abierto_ takes r as CreaCabecera left it, including its TEXTO.
        if (!CreaCabecera(cn, familia, r)) return;
        abierto_ = r;
        TXTTexto->setText(abierto_.TEXTO);
        HabilitaGrillaIN();
        ActualizaDiferencias();
        // From here on the entry exists: the header is done, the lines begin.
        cabeceraGrabada_ = true;
        f_.HabilitaPaneles();
        TablaRenglones->Vista()->setFocus();
        return;
    }
    // Renumerar moves the entry to the new key. Other commands copy it there with the source's
    // text, text code and reversal; Revertir passes true as CopiaAsiento's last argument. Only a
    // successful move or copy returns to the list.
    bool ok = false;
    if (comando_ == ComandoAsiento::Renumerar)
        ok = MueveAsiento(cn, familia.tipo, {origen_.fecha, origen_.asiento}, nueva);
    else {
        r.TEXTO = abierto_.TEXTO;
        r.CODTEXT = abierto_.CODTEXT;
        r.REVERSION = abierto_.REVERSION;
        ok = CopiaAsiento(cn, familia.tipo, {origen_.fecha, origen_.asiento}, r,
                          comando_ == ComandoAsiento::Revertir);
    }
    if (ok) VuelveALista();
}

// Collects the closing fields into abierto_. An empty reversal becomes "N", and repetition is
// kept, padded to 2, only with "R".
void PanelAsiento::AceptaAsiento() {
    Conexion& cn = Sesion().ConexionPrincipal();
    abierto_.TEXTO = TXTTexto->text();
    abierto_.CODTEXT = CodigoCombo(*CMBTexto);
    abierto_.REVERSION =
        TXTReversion->text().trimmed().isEmpty() ? QStringLiteral("N") : TXTReversion->text();
    abierto_.REPETICION = abierto_.REVERSION == u"R" ? CeroIzquierda(TXTRepeticion->text(), 2) : QString();
    // When the entry is not accepted, the lines and differences are reloaded and the panel stays
    // open.
    if (!::AceptaAsiento(cn, f_.Familia(), abierto_, QString::fromLatin1(Definicion(*comando_).codigo))) {
        HabilitaGrillaIN();
        ActualizaDiferencias();
        return;
    }
    // These two values feed the double-click shortcuts of the next entry.
    textoAnterior_ = abierto_.TEXTO;
    numeroAnterior_ = abierto_.NUMEROC;
    // Prints only when the voucher has copies. Modificar asks first, and every other command
    // prints without asking.
    if (copias_ > 0 &&
        (comando_ != ComandoAsiento::Modificar || f_.Pregunta(QStringLiteral("Desea Imprimir el Cambio?"))))
        ListaAsientos(&f_, f_.Familia(), {{abierto_.FECHA, abierto_.ASIENTO}}, std::max(1, copias_));
    VuelveALista();
}

// Cancelling works one level at a time. It first closes an open line, and with no command it
// closes the form. Otherwise it returns to the list, but only if an entry that keeps its key
// balances.
void PanelAsiento::CancelaAsiento() {
    if (f_.Renglon().Comando()) {
        f_.Renglon().CancelaRenglon();
        return;
    }
    if (!comando_) {
        f_.reject();
        return;
    }
    // A command that takes the entry to a new key leaves it as it was.
    if (!abierto_.ASIENTO.isEmpty() && !Definicion(*comando_).otraClave) {
        ActualizaDiferencias();
        if (!diferencias_.Balancea()) {
            f_.Avisa(QStringLiteral("El Asiento No Balancea"));
            return;
        }
    }
    VuelveALista();
}

// Clears the command and the saved-header flag before HabilitaPaneles, so the panel's fields end
// disabled.
void PanelAsiento::VuelveALista() {
    comando_.reset();
    cabeceraGrabada_ = false;
    f_.Renglon().Suelta();
    f_.HabilitaPaneles();
    f_.TABAsientos->setCurrentIndex(0);
    f_.Lista().HabilitaGrilla();
    f_.Tabla->Vista()->setFocus();
}

// Returns to the lines without changing the command or reloading.
void PanelAsiento::VuelveARenglones() {
    f_.HabilitaPaneles();
    f_.TABAsientos->setCurrentIndex(1);
    TablaRenglones->Vista()->setFocus();
}

void PanelAsiento::ProcesarRenglon(ComandoRenglon comando) {
    // A blocking lock stops every line command, including Nuevo and Modificar, before any row is
    // read.
    if (const int bloqueo = BloqueoQueImpide(Definicion(comando).bloqueos, f_.Bloqueos())) {
        f_.VerificaBloqueo(bloqueo);
        return;
    }
    Conexion& cn = Sesion().ConexionPrincipal();
    const FamiliaAsiento& familia = f_.Familia();
    const int fila = TablaRenglones->FilaActual();
    const GrillaModelo& m = *TablaRenglones->Modelo();
    RegistroAsiento r = abierto_;
    // r is the open header with the current row's RNG. A row with a blank RNG counts as no row.
    if (fila >= 0) r.RNG = m.Texto(fila, m.ColumnaDeCampo(QStringLiteral("RNG"))).trimmed();
    const bool conFila = fila >= 0 && !r.RNG.isEmpty();
    const QString fallo = QStringLiteral("La Opción NO pudo ser efectuada por errores en el Proceso.");
    bool hecho = false;
    switch (comando) {
    // New lines and edits are handed to the form's line editor. No reload happens here.
    case ComandoRenglon::Nuevo:
        f_.Renglon().Nuevo();
        return;
    case ComandoRenglon::Modificar:
        if (conFila) f_.Renglon().Modifica(r);
        return;
    case ComandoRenglon::Eliminar:
        if (!conFila) return;
        if (f_.Pregunta(QStringLiteral("Confirma la eliminación del renglón ") + r.RNG))
            hecho = EliminaRenglon(cn, familia, r);
        break;
    case ComandoRenglon::EliminarTodo:
    // Both options delete through EliminaTodo; the last argument is true for EliminarTodo and
    // false for Anular. On success the entry is gone from this panel, so it returns to the list.
    case ComandoRenglon::Anular: {
        const bool todo = comando == ComandoRenglon::EliminarTodo;
        if (!f_.Pregunta(QStringLiteral("Está seguro que desea ") +
                         (todo ? QStringLiteral("eliminar") : QStringLiteral("anular")) +
                         QStringLiteral(" todo el Asiento?")))
            return;
        if (EliminaTodo(cn, familia, abierto_.FECHA, abierto_.ASIENTO, todo)) VuelveALista();
        return;
    }
    case ComandoRenglon::EliminarEnCero:
        if (f_.Pregunta(QStringLiteral("Está seguro que desea eliminar los Renglones en 0?")))
            hecho = EliminaRenglonesEnCero(cn, familia, abierto_.FECHA, abierto_.ASIENTO);
        break;
    case ComandoRenglon::Ordenar: {
        const QString titulo = QStringLiteral("Ordenar Débitos-Créditos");
        if (f_.Pregunta(
                QStringLiteral("ADVERTENCIA: Esta opción ORDENA todos los Renglones de la grilla.\nEstá "
                               "Seguro que desea Continuar?"),
                titulo)) {
            hecho = RenumeraRenglones(cn, familia.renglones, abierto_.FECHA, abierto_.ASIENTO);
            if (!hecho) Sesion().Port().Mensaje(fallo, Icono::Error, titulo);
        }
        break;
    }
    case ComandoRenglon::CambiarFechasAjuste: {
        const QString titulo = QStringLiteral("Cambiar Fechas de Ajuste");
        const Fecha ajuste = TXTFAjusteGral->Fecha();
        // An empty or zero general adjustment date stops the change before the question is asked.
        if (ajuste <= 0) {
            Sesion().Port().Mensaje(QStringLiteral("Falta Ingresar la Fecha de Ajuste General."),
                                    Icono::Error, titulo);
            return;
        }
        if (f_.Pregunta(
                QStringLiteral("ADVERTENCIA: Esta opción MODIFICA todas las Fechas de Ajuste del Asiento por "
                               "la indicada en la parte inferior del formulario.\nEstá Seguro que desea "
                               "Continuar?"),
                titulo)) {
            hecho = CambiaFechasAjuste(cn, familia, abierto_.FECHA, abierto_.ASIENTO, ajuste);
            if (!hecho) Sesion().Port().Mensaje(fallo, Icono::Error, titulo);
        }
        break;
    }
    }
    // Only a successful change reloads the grid and the differences. Refusals and failures leave
    // the grid as it was.
    if (hecho) {
        HabilitaGrillaIN();
        ActualizaDiferencias();
    }
    TablaRenglones->Vista()->setFocus();
}

// Double-click shortcuts: the reversal cycles through CicloReversion and refreshes the panels, so
// that repetition is enabled only on "R". Casa becomes "0000" and the entry number becomes the
// next one for the typed date. Text and number repeat the last accepted entry, and stay empty
// until one has been accepted in this panel.
void PanelAsiento::DobleClic(QWidget* control) {
    if (control == TXTReversion) {
        TXTReversion->setText(CicloReversion(TXTReversion->text()));
        f_.HabilitaPaneles();
    } else if (control == TXTCasa)
        TXTCasa->setText(QStringLiteral("0000"));
    else if (control == TXTAsiento)
        TXTAsiento->setText(
            ProximoAsiento(Sesion().ConexionPrincipal(), TXTFecha->Fecha(), f_.Familia().cabecera));
    else if (control == TXTTexto)
        TXTTexto->setText(textoAnterior_);
    else if (control == TXTNumero)
        TXTNumero->setText(numeroAnterior_);
}

// The browser only opens while the header is editable. Focus returns to the date whether or not an
// entry was chosen.
void PanelAsiento::BuscaAsiento() {
    if (!TXTFecha->isEnabled()) return;
    // From the typed date (the period's start when empty) to the period's end.
    if (const std::optional<AsientoElegido> e =
            ElegirAsiento(TXTFecha, TXTFecha, nullptr, f_.Familia().tipo)) {
        TXTFecha->FijaFecha(e->fecha);
        TXTAsiento->setText(e->asiento);
    }
    TXTFecha->setFocus();
}

// The date and the code return their own check. TXTNumero returns false after moving focus to
// Continuar itself. The other fields are normalized and return true.
bool PanelAsiento::Enter(QWidget* control) {
    if (control == TXTFecha) return SaleFecha();
    if (control == TXTAsiento)
        SaleAsiento();
    else if (control == CMBCodigo)
        return SaleCodigo(CMBCodigo);
    else if (control == TXTCasa)
        TXTCasa->setText(CeroIzquierda(TXTCasa->text(), 4));
    else if (control == TXTNumero) {
        TXTNumero->setText(CeroIzquierda(TXTNumero->text(), 8));
        CMDContinuar->setFocus();
        return false;
    } else if (control == TXTReversion) {
        if (TXTReversion->text().trimmed().isEmpty()) TXTReversion->setText(QStringLiteral("N"));
        f_.HabilitaPaneles();
    } else if (control == TXTRepeticion)
        TXTRepeticion->setText(CeroIzquierda(TXTRepeticion->text(), 2));
    return true;
}

// Insert and Delete on the lines run Nuevo and Eliminar, and Escape runs CancelaAsiento. All three
// keys are consumed so the grid never sees them.
bool PanelAsiento::eventFilter(QObject* objeto, QEvent* evento) {
    if (evento->type() == QEvent::KeyPress && objeto == TablaRenglones->Vista()) {
        const int tecla = static_cast<QKeyEvent*>(evento)->key();
        if (tecla == Qt::Key_Insert || tecla == Qt::Key_Delete) {
            ProcesarRenglon(tecla == Qt::Key_Insert ? ComandoRenglon::Nuevo : ComandoRenglon::Eliminar);
            return true;
        }
        if (tecla == Qt::Key_Escape) {
            CancelaAsiento();
            return true;
        }
    }
    if (evento->type() == QEvent::FocusIn && objeto == TXTAsiento && comando_ == ComandoAsiento::Nuevo &&
        !cabeceraGrabada_) {
        // The number is fixed when the lock text has at least 11 characters and the 11th is not
        // 'N'. Then it is always replaced by the next number and made read-only. Otherwise it is
        // proposed only when the field is empty, and stays editable.
        const bool fijo = f_.Bloqueos().size() >= 11 && f_.Bloqueos()[10] != u'N';
        if (fijo || TXTAsiento->text().trimmed().isEmpty())
            TXTAsiento->setText(
                ProximoAsiento(Sesion().ConexionPrincipal(), TXTFecha->Fecha(), f_.Familia().cabecera));
        TXTAsiento->setReadOnly(fijo);
    }
    return QWidget::eventFilter(objeto, evento);
}
