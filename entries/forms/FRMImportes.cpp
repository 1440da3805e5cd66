/*
 * Edits one DetalleImpuestos: a read-only total, one amount field per CampoImpuesto, and the VAT
 * rate. ReglasImpuestos is prepared from the incoming values and the session's VAT rate.
 * Habilitacion decides which amounts are editable and what the VAT labels say. Leidos turns the
 * fields into a DetalleImpuestos and Muestra writes one back. The double-click fill, Sugerir and
 * Aceptar each read through Leidos and consult reglas_. Edita runs the dialog modally and returns
 * resultado_, which only Aceptar sets.
 */
#include "entries/forms/FRMImportes.h"
#include "data/ContextoSesion.h"
#include "data/Interaccion.h"
#include "ui/forms/CampoNumero.h"
#include "ui/forms/RutinasGenerales.h"
#include <QContextMenuEvent>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr const char* kTitulo = "Importes";

// nombre gives the "TXT"/"LBL" object names. The empty etiqueta of Iva is never used, because that
// label comes from Habilitacion.
struct Campo {
    const char* nombre;
    const char* etiqueta;
};
// In CampoImpuesto order; the VAT label depends on the country.
constexpr Campo kCampos[kCamposImpuesto] = {
    {"NetoGravado", "Neto &Gravado"}, {"NoGravado", "&No Grav./Exento"},
    {"ImpInterno", "Imp. I&nternos"}, {"Iva", ""},
    {"IvaNoIns", "I.V.A. No Ins&c."}, {"PrecIva", "&Percep. I.V.A."},
    {"PercIbtos", "Percep. I&b."},    {"RetIva", "&Ret. I.V.A."},
};

} // namespace

// reglas_ is built in the initializer list, so it exists before Prepara and before any field can
// call CompletaCampo.
FRMImportes::FRMImportes(const DetalleImpuestos& entrada, QWidget* parent)
    : Formulario(parent, SinCierre),
      reglas_(Sesion().Parametros.DecimalesImporte, Sesion().Parametros.CodigoVariante), entrada_(entrada) {
    const ParametrosGenerales& p = Sesion().Parametros;
    setObjectName(QStringLiteral("FRMImportes"));
    setWindowTitle(QString::fromLatin1(kTitulo));
    reglas_.Prepara(entrada_, p.TasaIva);
    const HabilitacionImpuestos h = Habilitacion(entrada_.clase, Sesion().Pais, p.CodigoVariante);

    auto* grilla = new QGridLayout;
    TXTTotal = Nombrado(new CampoImporte(this), QStringLiteral("TXTTotal"));
    TXTTotal->setReadOnly(true);
    TXTTotal->setFocusPolicy(Qt::NoFocus);
    grilla->addWidget(Etiqueta(this, QStringLiteral("LBLTotal"), QStringLiteral("Total"), TXTTotal), 0, 0);
    grilla->addWidget(TXTTotal, 0, 1);
    // Field i stands for CampoImpuesto i, so kCampos, TXTImporte and the DetalleImpuestos amounts
    // must all keep that order. Example: i = 0 creates TXTNetoGravado and LBLNetoGravado.
    for (int i = 0; i < kCamposImpuesto; ++i) {
        const QString nombre = QString::fromLatin1(kCampos[i].nombre);
        CampoImporte* campo = Nombrado(new CampoImporte(this), QStringLiteral("TXT") + nombre);
        campo->setEnabled(h.habilitado[i]);
        const QString texto = i == Iva ? h.etiquetaIva : QString::fromUtf8(kCampos[i].etiqueta);
        QLabel* etiqueta = Etiqueta(this, QStringLiteral("LBL") + nombre, texto, campo);
        if (i == Iva) LBLIva = etiqueta;
        grilla->addWidget(etiqueta, i + 1, 0);
        grilla->addWidget(campo, i + 1, 1);
        TXTImporte[i] = campo;
        // Fills only the clicked field, computed by CompletaCampo from all current values. The
        // other fields are left as they are.
        connect(campo, &CampoLinea::DobleClic, this, [this, i] {
            DetalleImpuestos d = Leidos();
            reglas_.CompletaCampo(d, CampoImpuesto(i));
            TXTImporte[i]->FijaImporte(d[CampoImpuesto(i)]);
        });
    }
    TXTTasaIva = Nombrado(new CampoNumero(2, this), QStringLiteral("TXTTasaIva"));
    LBLTasaIva = Etiqueta(this, QStringLiteral("LBLTasaIva"), h.etiquetaTasa, TXTTasaIva);
    grilla->addWidget(LBLTasaIva, kCamposImpuesto + 1, 0);
    grilla->addWidget(TXTTasaIva, kCamposImpuesto + 1, 1);

    CMDSugerir = Boton(this, QStringLiteral("CMDSugerir"), QStringLiteral("&Sugerir"));
    const FilaBotones botones = FilaAceptarCancelar();
    CMDAceptar = botones.aceptar;
    CMDCancelar = botones.cancelar;
    // Sugerir goes before Aceptar and Cancelar in the same row.
    botones.fila->insertWidget(0, CMDSugerir);
    auto* caja = new QVBoxLayout(this);
    caja->addLayout(grilla);
    caja->addLayout(botones.fila);
    resize(340, sizeHint().height());

    // The initial values are shown before any signal is connected.
    Muestra(entrada_);
    connect(CMDSugerir, &QPushButton::clicked, this, &FRMImportes::Sugerir);
    connect(CMDAceptar, &QPushButton::clicked, this, &FRMImportes::Aceptar);
    connect(CMDCancelar, &QPushButton::clicked, this, &QDialog::reject);
}

// The result is empty unless Aceptar stored one, so closing the dialog or pressing Cancelar
// returns nothing.
std::optional<DetalleImpuestos> FRMImportes::Edita(const DetalleImpuestos& entrada, QWidget* parent) {
    FRMImportes f(entrada, parent);
    f.exec();
    return f.Resultado();
}

// Starting from entrada_ keeps the total and every field the dialog does not edit. Only the
// amounts and the rate come from the fields.
DetalleImpuestos FRMImportes::Leidos() const {
    DetalleImpuestos d = entrada_;
    for (int i = 0; i < kCamposImpuesto; ++i)
        d.importes[i] = TXTImporte[i]->ValorImporte();
    d.tasaIva = TXTTasaIva->Valor();
    return d;
}

void FRMImportes::Muestra(const DetalleImpuestos& d) {
    TXTTotal->FijaImporte(d.total);
    for (int i = 0; i < kCamposImpuesto; ++i)
        TXTImporte[i]->FijaImporte(d.importes[i]);
    TXTTasaIva->FijaValor(d.tasaIva);
}

// When Sugiere declines, the fields stay untouched and focus does not move.
void FRMImportes::Sugerir() {
    DetalleImpuestos d = Leidos();
    if (!reglas_.Sugiere(d)) return;
    Muestra(d);
    CMDAceptar->setFocus();
}

// RetencionMayor keeps the dialog open with focus on the VAT withholding field and stores no
// result. NoCoinciden only warns, then accepts like Acepta.
void FRMImportes::Aceptar() {
    const DetalleImpuestos d = Leidos();
    switch (reglas_.Verifica(d)) {
    case ReglasImpuestos::Veredicto::RetencionMayor:
        Sesion().Port().Mensaje(QStringLiteral("Importe Mayor al Total"), Icono::Exclamacion,
                                QStringLiteral("Retención de I.V.A."));
        TXTImporte[RetIva]->setFocus();
        return;
    case ReglasImpuestos::Veredicto::NoCoinciden:
        Sesion().Port().Mensaje(QStringLiteral("Los Importes No Coinciden con el Total"), Icono::Exclamacion,
                                QString::fromLatin1(kTitulo));
        break;
    case ReglasImpuestos::Veredicto::Acepta:
        break;
    }
    resultado_ = d;
    accept();
}

// A right press anywhere in the dialog opens the calculator, and the event is consumed.
void FRMImportes::contextMenuEvent(QContextMenuEvent* evento) {
    AbreCalculadora();
    evento->accept();
}
