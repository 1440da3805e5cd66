/*
 * Editor for insurance policies, built on EditorDependiente with the key (POLIZA, COMPANIA) and
 * renumbering enabled. The key panel holds the policy number and insurer. The data panel holds
 * three dates, insured amounts and premiums in local and foreign currency, and the risk. Campos
 * gathers the form into one RegistroSeguro, used for both saving and deleting. Renumera passes the
 * current key to FRMRenumerar through the session text parameters, clears them afterwards, and
 * refreshes the grid only when a new number came back. Sugiere fills a foreign amount from its
 * local counterpart at the contract date.
 */
#include "assets/forms/FRMSeguros.h"
#include "assets/SugerenciasBien.h"
#include "assets/TablasAF.h"
#include "assets/forms/FRMRenumerar.h"
#include "data/ContextoSesion.h"
#include "data/Recordset.h"
#include "ui/forms/CampoFecha.h"
#include "ui/forms/CampoNumero.h"
#include "ui/forms/CampoTexto.h"
#include "ui/forms/ComboCodigos.h"
#include "ui/forms/Grilla.h"
#include "ui/forms/RutinasGenerales.h"
#include <QComboBox>
#include <QGridLayout>
#include <QPushButton>
#include <QRegularExpressionValidator>

namespace {
DefinicionEditor DefinicionSeguros() {
    using C = GrillaModelo::Columna;
    DefinicionEditor d;
    d.menu = QStringLiteral("SE");
    d.caption = QStringLiteral("Seguros");
    d.captionGrilla = QStringLiteral("&Seguros");
    d.layout = QStringLiteral("SEGUROS");
    d.partes = PartesGrillaSeguros();
    // The grid also shows the insured asset's number and description next to the policy columns.
    d.columnas = {C{QStringLiteral("Póliza"), QStringLiteral("POLIZA")},
                  C{QStringLiteral("Compañia"), QStringLiteral("COMPANIA")},
                  C{QStringLiteral("Bien"), QStringLiteral("NUMERO")},
                  C{QStringLiteral("Descripción"), QStringLiteral("DESCRIPCION")},
                  C{QStringLiteral("Riesgo"), QStringLiteral("RIESGO")},
                  C{QStringLiteral("Monto Asegurado ML"), QStringLiteral("MONTOASEGML")},
                  C{QStringLiteral("Monto Asegurado ME"), QStringLiteral("MONTOASEGME")},
                  C{QStringLiteral("Fecha Contratación"), QStringLiteral("FECHACONTRATACION")},
                  C{QStringLiteral("Fecha de Inicio"), QStringLiteral("FECHAINICIO")},
                  C{QStringLiteral("Fecha Finalización"), QStringLiteral("FECHAFINAL")},
                  C{QStringLiteral("Prima ML"), QStringLiteral("PRIMAML")},
                  C{QStringLiteral("Prima ME"), QStringLiteral("PRIMAME")}};
    // The key is read back as clave[0] = policy and clave[1] = company in LeeRegistro and
    // Renumera.
    d.camposClave = {QStringLiteral("POLIZA"), QStringLiteral("COMPANIA")};
    d.renumera = true;
    return d;
}
} // namespace

FRMSeguros::FRMSeguros(QWidget* parent) : EditorDependiente(DefinicionSeguros(), parent) {
    setObjectName(QStringLiteral("FRMSeguros"));
    auto* clave = new QGridLayout(PNLClave);
    TXTPoliza = Texto(PNLClave, QStringLiteral("TXTPoliza"), 8);
    // A policy number is digits only: nothing else can reach the key.
    TXTPoliza->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,8}")), TXTPoliza));
    COMCompania = Nombrado(new QComboBox(PNLClave), QStringLiteral("COMCompania"));
    clave->addWidget(Etiqueta(PNLClave, QStringLiteral("LBLPoliza"), QStringLiteral("&Póliza"), TXTPoliza), 0,
                     0);
    clave->addWidget(TXTPoliza, 0, 1);
    clave->addWidget(
        Etiqueta(PNLClave, QStringLiteral("LBLCompania"), QStringLiteral("C&ompañía"), COMCompania), 1, 0);
    clave->addWidget(COMCompania, 1, 1);
    clave->addWidget(CMDContinuar, 1, 2, Qt::AlignRight);

    auto* datos = new QGridLayout(PNLDatos);
    // Creates a named date field on the data panel, starting on today's date and linked to the
    // calendar.
    const auto fecha = [this](const char* nombre) {
        auto* f = Nombrado(new CampoFecha(PNLDatos), QLatin1String(nombre));
        f->FijaFecha(QDate::currentDate());
        ConectaCalendario(*this, *f);
        return f;
    };
    // Foreign-currency amounts always get 2 decimals. Local ones get theirs from the session
    // parameters in CargaListas.
    const auto importe = [this](const char* nombre, bool extranjera) {
        auto* i = Nombrado(new CampoImporte(PNLDatos), QLatin1String(nombre));
        if (extranjera) i->FijaDecimales(2);
        ConectaCalculadora(i);
        return i;
    };
    TXTFechaContratacion = fecha("TXTFechaContratacion");
    TXTFechaInicio = fecha("TXTFechaInicio");
    TXTFechaFinal = fecha("TXTFechaFinal");
    TXTMontoAsegML = importe("TXTMontoAsegML", false);
    TXTMontoAsegME = importe("TXTMontoAsegME", true);
    TXTPrimaML = importe("TXTPrimaML", false);
    TXTPrimaME = importe("TXTPrimaME", true);
    TXTRiesgo = Texto(PNLDatos, QStringLiteral("TXTRiesgo"), 50);
    struct Fila {
        const char* nombre;
        const char* texto;
        QWidget* campo;
    };
    // Each row names its label explicitly, then the loop places the label in column 0 and the
    // field in column 1, in array order.
    const Fila filas[] = {{"LBLFechaContratacion", "&Contratación", TXTFechaContratacion},
                          {"LBLFechaInicio", "&Inicio", TXTFechaInicio},
                          {"LBLFechaFinal", "&Finalización", TXTFechaFinal},
                          {"LBLMontoAsegML", "Monto Asegurado &M.L.", TXTMontoAsegML},
                          {"LBLMontoAsegME", "Monto Asegurado M.&E.", TXTMontoAsegME},
                          {"LBLPrimaML", "P&rima M.L.", TXTPrimaML},
                          {"LBLPrimaME", "Prima M.E&.", TXTPrimaME},
                          {"LBLRiesgo", "Ries&go", TXTRiesgo}};
    int n = 0;
    for (const Fila& f : filas) {
        datos->addWidget(Etiqueta(PNLDatos, QLatin1String(f.nombre), QString::fromUtf8(f.texto), f.campo), n,
                         0);
        datos->addWidget(f.campo, n++, 1);
    }
    resize(760, 520);
}

void FRMSeguros::CargaListas() {
    COMCompania->clear();
    // Each company shows its description, or its code when the description is empty. The code is
    // stored as item data for CodigoCombo and SeleccionaCodigo.
    for (const ItemCombo& i : CargaComboTablaAF(QStringLiteral("08"), 3, 30, Sesion().ConexionPrincipal()))
        COMCompania->addItem(i.descripcion.isEmpty() ? i.codigo : i.descripcion, i.codigo);
    // No company is preselected, so ClaveLibre refuses until one is chosen.
    COMCompania->setCurrentIndex(-1);
    for (CampoImporte* i : {TXTMontoAsegML, TXTPrimaML})
        i->FijaDecimales(Sesion().Parametros.DecimalesImporte);
}

bool FRMSeguros::LeeRegistro(const QVariantList& clave) {
    const std::optional<RegistroSeguro> s =
        LeeSeguro(clave[0].toString(), clave[1].toString(), Sesion().ConexionPrincipal());
    if (!s) return false;
    TXTPoliza->setText(s->POLIZA);
    // A company code not in the list leaves the combo empty.
    if (!SeleccionaCodigo(*COMCompania, s->COMPANIA)) COMCompania->setCurrentIndex(-1);
    // A policy without a date shows the field empty.
    TXTFechaContratacion->FijaFecha(s->FECHACONTRATACION);
    TXTFechaInicio->FijaFecha(s->FECHAINICIO);
    TXTFechaFinal->FijaFecha(s->FECHAFINAL);
    TXTMontoAsegML->FijaImporte(s->MONTOASEGML);
    TXTMontoAsegME->FijaImporte(s->MONTOASEGME);
    TXTPrimaML->FijaImporte(s->PRIMAML);
    TXTPrimaME->FijaImporte(s->PRIMAME);
    TXTRiesgo->setText(s->RIESGO);
    return true;
}

void FRMSeguros::LimpiaDatos() {
    // Only the amounts and risk are reset. The dates keep their last values.
    for (CampoImporte* i : {TXTMontoAsegML, TXTMontoAsegME, TXTPrimaML, TXTPrimaME})
        i->FijaImporte({});
    TXTRiesgo->clear();
}

// The copy flag is ignored. Only the policy number is cleared, so the company stays selected.
void FRMSeguros::LimpiaClave(bool) {
    TXTPoliza->clear();
}

bool FRMSeguros::ClaveLibre() {
    // The checks run in this order: the policy normalises to non-empty, a company is chosen, and
    // the key is free. Focus goes to the first field that fails.
    const QString poliza = NormalizaPoliza(TXTPoliza->text());
    if (poliza.isEmpty()) {
        PonerFoco(TXTPoliza);
        return false;
    }
    TXTPoliza->setText(poliza);
    const QString compania = CodigoCombo(*COMCompania);
    if (compania.isEmpty()) {
        PonerFoco(COMCompania);
        return false;
    }
    if (!ClaveSeguroLibre(poliza, compania, windowTitle(), Sesion().ConexionPrincipal())) {
        PonerFoco(TXTPoliza);
        return false;
    }
    return true;
}

RegistroSeguro FRMSeguros::Campos() const {
    // The policy is normalised again here, so a save or delete never uses text that skipped
    // ClaveLibre's normalisation.
    return {NormalizaPoliza(TXTPoliza->text()),
            CodigoCombo(*COMCompania),
            TXTFechaContratacion->Fecha(),
            TXTFechaInicio->Fecha(),
            TXTFechaFinal->Fecha(),
            TXTMontoAsegML->ValorImporte(),
            TXTMontoAsegME->ValorImporte(),
            TXTPrimaML->ValorImporte(),
            TXTPrimaME->ValorImporte(),
            TXTRiesgo->text()};
}

bool FRMSeguros::Graba(bool nuevo) {
    return GrabaSeguro(Campos(), nuevo, Sesion().ConexionPrincipal());
}

void FRMSeguros::Elimina() {
    // The delete uses the policy and company currently in the form, not the grid row.
    const RegistroSeguro s = Campos();
    EliminaSeguro(s.POLIZA, s.COMPANIA, windowTitle(), Sesion().ConexionPrincipal());
}

void FRMSeguros::Renumera() {
    const QVariantList clave = ClaveActual();
    ContextoSesion& s = Sesion();
    // Sets the inputs FRMRenumerar reads at construction, and clears its output beforehand so a
    // stale value is not taken as success.
    s.TextoParametro = QStringLiteral("Seguro");
    s.TextoParametro2 = clave[0].toString().trimmed();
    s.TextoParametro3.clear();
    s.TextoParametro4 = clave[1].toString().trimmed();
    {
        FRMRenumerar dialogo(this);
        dialogo.exec();
    }
    const bool renumerado = !s.TextoParametro3.isEmpty();
    // All four parameters are cleared whatever the outcome, so the next caller starts from empty
    // values.
    for (QString* t : {&s.TextoParametro, &s.TextoParametro2, &s.TextoParametro3, &s.TextoParametro4})
        t->clear();
    if (!renumerado) return;
    // Refreshes the grid and returns focus to it only after a committed renumbering.
    Tabla->RefrescaGrilla();
    Tabla->Vista()->setFocus();
}

QWidget* FRMSeguros::PrimerCampoClave() const {
    return TXTPoliza;
}

QWidget* FRMSeguros::PrimerCampoDatos() const {
    return TXTFechaContratacion;
}

void FRMSeguros::Sugiere(QWidget* campo) {
    const std::pair<CampoImporte*, CampoImporte*> pares[] = {{TXTMontoAsegME, TXTMontoAsegML},
                                                             {TXTPrimaME, TXTPrimaML}};
    // Each foreign amount is paired with its local one. For example, leaving the Prima M.E. field
    // at zero, with a local premium entered, fills it from CostoMESugerido for that premium and
    // the contract date. A non-zero value is left alone.
    for (const auto& [extranjera, local] : pares)
        if (campo == extranjera && extranjera->ValorImporte().EsCero())
            if (const auto me = CostoMESugerido(local->ValorImporte(), TXTFechaContratacion->Fecha(),
                                                Sesion().ConexionPrincipal()))
                extranjera->FijaImporte(*me);
}
