/*
 * A master form for the subledger table SUBDIARI, keyed by NUMERO. DefinicionSubdiarios gives the
 * base form its code, captions, table, key column and four grid columns. The base calls
 * LeeRegistro to load a row, CamposNuevos for a blank one, SaleDeCampo as focus leaves a field,
 * Acepta to save, renumber or create, and Elimina to delete. antesRegistro_ and antes_ keep the
 * row as first read, which deletion, renumbering and GrabaSubdiario work from. cuitVerificado_
 * keeps the tax-id check from running twice on the same text.
 */
#include "accounts/forms/FRMSubdiarios.h"
#include "accounts/OperacionesSubdiario.h"
#include "accounts/ReglasMaestro.h"
#include "accounts/ReglasSubdiarios.h"
#include "accounts/RutinasSubdiarios.h"
#include "accounts/VerificaCuit.h"
#include "data/Conexion.h"
#include "data/ContextoSesion.h"
#include "data/Interaccion.h"
#include "data/ParametrosGenerales.h"
#include "data/Recordset.h"
#include "ui/forms/CampoTexto.h"
#include "ui/forms/Controles.h"
#include "ui/forms/ElegirCodigos.h"
#include "ui/forms/RutinasGenerales.h"
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QTabWidget>

namespace {
DefinicionMaestro DefinicionSubdiarios() {
    using C = GrillaModelo::Columna;
    // Each grid column pairs a header with the table column it shows.
    return {QStringLiteral("SU"),
            kCaptionSubdiarios,
            QStringLiteral("&Propiedades"),
            QStringLiteral("Subdiarios"),
            QStringLiteral("SUBDIARI"),
            QStringLiteral("NUMERO"),
            {C{QStringLiteral("Número"), QStringLiteral("NUMERO")},
             C{QStringLiteral("Nombre"), QStringLiteral("NOMBRE")},
             C{QStringLiteral("Cód.Imp."), QStringLiteral("CODIMP")},
             C{QStringLiteral("C.U.I.T."), QStringLiteral("CUIT")}}};
}

} // namespace

FRMSubdiarios::FRMSubdiarios(QWidget* parent) : FormularioMaestro(DefinicionSubdiarios(), parent) {
    setObjectName(QStringLiteral("FRMSubdiarios"));
    TABFicha->setTabText(0, QStringLiteral("&Subdiarios"));
    ConstruyeDetalle();
    resize(640, 420);
}

void FRMSubdiarios::ConstruyeDetalle() {
    QWidget* p = PNLDetalle;
    TXTNumero = Texto(p, QStringLiteral("TXTNumero"), 12);
    ConectaPicker(TXTNumero, [](QWidget* c) { return ElegirSubdiario(c, {}); });
    TXTNombre = Texto(p, QStringLiteral("TXTNombre"), 30);
    COMImpuesto = new QComboBox(p);
    COMImpuesto->setObjectName(QStringLiteral("COMImpuesto"));
    // Each category's code is stored as item data, so CamposPone finds it with findData and
    // CamposLee reads it back with currentData.
    for (const OpcionCodigo& o : CategoriasIva())
        COMImpuesto->addItem(ItemCategoria(o), o.codigo);
    TXTCuit = Texto(p, QStringLiteral("TXTCuit"), 15);

    auto* g = new QGridLayout(p);
    auto fila = [&](int r, const char* etiqueta, QWidget* campo, const QString& texto) {
        QLabel* l = Etiqueta(p, QLatin1String(etiqueta), texto, campo);
        g->addWidget(l, r, 0);
        g->addWidget(campo, r, 1);
        return l;
    };
    fila(0, "LBLNumero", TXTNumero, QStringLiteral("&Número"));
    fila(1, "LBLNombre", TXTNombre, QStringLiteral("N&ombre"));
    fila(2, "LBLImpuesto", COMImpuesto, QStringLiteral("Código &Impuesto"));
    // The label starts with no country and is relabeled each time the form is shown.
    LBLCuit = fila(3, "LBLCuit", TXTCuit, EtiquetaCuit({}));
    g->setColumnStretch(2, 1);
    g->setRowStretch(4, 1);
}

void FRMSubdiarios::showEvent(QShowEvent* evento) {
    // The base re-reads the settings as it loads: the country may have changed meanwhile.
    FormularioMaestro::showEvent(evento);
    LBLCuit->setText(EtiquetaCuit(Sesion().Parametros.Pais));
}

void FRMSubdiarios::Informa(const QString& texto, bool advertencia) {
    Sesion().Port().Mensaje(texto, advertencia ? Icono::Exclamacion : Icono::Informacion, kCaptionSubdiarios);
}

bool FRMSubdiarios::LeeRegistro(const QString& codigo) {
    Conexion& cn = Sesion().ConexionPrincipal();
    Recordset rs;
    // The same read operation runs twice: the first result becomes the saved "before" row, the
    // second the working row and the fields.
    RegistroSubdiario r = OperacionSubdiario(QStringLiteral("R"), codigo);
    if (!ABMSubdiario(rs, r, cn)) return false;
    antes_ = rs.Registro();
    antesRegistro_ = SubdiarioDeRecordset(rs);
    // If this second read fails, antes_ and antesRegistro_ have already been replaced, but the
    // fields keep their old values.
    if (!ABMSubdiario(rs, r, cn)) return false;
    fila_ = rs.Registro();
    CamposPone(SubdiarioDeRecordset(rs));
    return true;
}

void FRMSubdiarios::CamposPone(const RegistroSubdiario& r) {
    TXTNumero->setText(r.NUMERO);
    TXTNombre->setText(r.NOMBRE);
    const int categoria = COMImpuesto->findData(r.CODIMP);
    // A code that is not in the list gives index -1, which clears the selection, so CamposLee then
    // reads an empty code.
    COMImpuesto->setCurrentIndex(categoria);
    TXTCuit->setText(r.CUIT);
    // What was stored has been through the check already.
    cuitVerificado_ = r.CUIT;
}

RegistroSubdiario FRMSubdiarios::CamposLee() const {
    RegistroSubdiario r;
    r.NUMERO = TXTNumero->text().trimmed();
    r.NOMBRE = TXTNombre->text().trimmed();
    r.CODIMP = COMImpuesto->currentData().toString();
    r.CUIT = TXTCuit->text().trimmed();
    return r;
}

void FRMSubdiarios::CamposNuevos() {
    // Clearing the kept row leaves a new record with no previous number to delete or renumber.
    antesRegistro_ = {};
    RegistroSubdiario r;
    r.CODIMP = kCategoriaInicial;
    CamposPone(r);
}

QWidget* FRMSubdiarios::CampoCodigo() const {
    return TXTNumero;
}
QWidget* FRMSubdiarios::CampoNombre() const {
    return TXTNombre;
}
QString FRMSubdiarios::TextoCodigo() const {
    return TXTNumero->text();
}
QString FRMSubdiarios::TextoNombre() const {
    return TXTNombre->text();
}

void FRMSubdiarios::Elimina() {
    EliminaSubdiario(antesRegistro_.NUMERO, Sesion().ConexionPrincipal());
}

void FRMSubdiarios::VerificaCuitTipeado() {
    const QString cuit = TXTCuit->text().trimmed();
    // The text is recorded before the check runs, so the same number is not checked again whatever
    // VerificaCuit finds.
    if (cuit == cuitVerificado_) return;
    cuitVerificado_ = cuit;
    VerificaCuit(cuit, Sesion().Parametros.Pais);
}

bool FRMSubdiarios::Acepta() {
    switch (RevisaAceptar(TXTNumero->text(), TXTNombre->text())) {
    case PasoAceptar::FocoNumero:
        PonerFoco(TXTNumero);
        return false;
    case PasoAceptar::FocoNombre:
        PonerFoco(TXTNombre);
        return false;
    case PasoAceptar::NumeroInvalido:
        Informa(kNumeroInvalido, true);
        return false;
    case PasoAceptar::Graba:
        break;
    }
    Conexion& cn = Sesion().ConexionPrincipal();
    if (Comando() == kRenumera) {
        // A number that is unchanged after trimming both sides counts as done, and nothing is
        // written.
        if (TXTNumero->text().trimmed() == antesRegistro_.NUMERO.trimmed()) return true;
        if (RenumeraSubdiario(antesRegistro_.NUMERO, TXTNumero->text(), cn)) return true;
        // A failed renumbering keeps the form open with focus on the number.
        PonerFoco(TXTNumero);
        return false;
    }
    // The checks of leaving the fields again: a click on "&Aceptar" need not leave them.
    if (Comando() == kNuevo && !LeeFilaSubdiario(TXTNumero->text(), cn).isEmpty()) {
        Informa(QStringLiteral("Cuenta de Subdiario Existente"));
        PonerFoco(TXTNumero);
        return false;
    }
    // Whatever the answer, the tax id is saved as typed.
    VerificaCuitTipeado();
    // A save that failed keeps the form open: its message was shown.
    return GrabaSubdiario(CamposLee(), Comando(), antes_, cn);
}

bool FRMSubdiarios::SaleDeCampo(QWidget* campo, QWidget*) {
    // The duplicate check runs only for a new record whose number is not blank; it shows the
    // message and returns false.
    if (campo == TXTNumero && Comando() == kNuevo && !TXTNumero->text().trimmed().isEmpty() &&
        !LeeFilaSubdiario(TXTNumero->text(), Sesion().ConexionPrincipal()).isEmpty()) {
        Informa(QStringLiteral("Cuenta de Subdiario Existente"));
        return false;
    }
    if (campo == TXTCuit) VerificaCuitTipeado();
    return true;
}
