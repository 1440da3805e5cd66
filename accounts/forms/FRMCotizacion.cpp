/*
 * Serves two forms from one class, chosen at construction: the accounting one and, through
 * FRMCotizacionAF, the asset one. activoFijo_ picks the record formats, index decimals, period
 * rules, tab captions, the focus after saving and whether the idle tab is disabled. Tab 0 edits
 * exchange rates keyed by date, tab 1 indices keyed by period. ClaveTecleada turns the entry
 * fields into the key that both Acepta and Elimina act on. The count of rate fields follows the
 * rate format's field list, so MuestraFila and Acepta touch the second rate only when it exists.
 */
#include "accounts/forms/FRMCotizacion.h"
#include "accounts/Cotizaciones.h"
#include "data/ContextoSesion.h"
#include "data/Fecha.h"
#include "data/Interaccion.h"
#include "data/Parametros.h"
#include "ui/forms/CampoFecha.h"
#include "ui/forms/CampoNumero.h"
#include "ui/forms/CampoTexto.h"
#include "ui/forms/Controles.h"
#include "ui/forms/RutinasGenerales.h"
#include <QFormLayout>
#include <QLabel>
#include <QListWidget>
#include <QTabWidget>

namespace {
// Nombre("TXTIndice", 1) gives "TXTIndice(1)".
QString Nombre(const char* control, int i) {
    return QString::fromLatin1(control) + u'(' + QString::number(i) + u')';
}

// Sets the object name and hands the same control back with its own type, so it can be stored and
// laid out in one expression.
template <class C> C* Campo(C* c, const QString& nombre) {
    c->setObjectName(nombre);
    return c;
}
} // namespace

FRMCotizacion::FRMCotizacion(QWidget* parent) : FRMCotizacion(false, parent) {}

// activoFijo_ is set in the initializer list, before the body builds PanelIndices, which reads it.
FRMCotizacion::FRMCotizacion(bool activoFijo, QWidget* parent)
    : EditorListaTabla(activoFijo ? QStringLiteral("Cotizaciones/Indices de Ajuste")
                                  : QStringLiteral("Contabilidad"),
                       parent),
      activoFijo_(activoFijo) {
    setObjectName(activoFijo ? QStringLiteral("FRMCotizacionAF") : QStringLiteral("FRMCotizacion"));
    paneles_[0] = PanelCotizaciones();
    paneles_[1] = PanelIndices();
    // The asset form's captions carry no '&'; TituloPestania strips it anyway, so message titles
    // read the same on both forms.
    AgregaPestania(paneles_[0],
                   activoFijo ? QStringLiteral("Cotizaciones") : QStringLiteral("Coti&zaciones"));
    AgregaPestania(paneles_[1],
                   activoFijo ? QStringLiteral("Indices de Ajuste") : QStringLiteral("&Indices de Ajuste"));
    // Room for a list line of three indices.
    resize(640, 480);
    Inicia();
}

FRMCotizacionAF::FRMCotizacionAF(QWidget* parent) : FRMCotizacion(true, parent) {}

QWidget* FRMCotizacion::PanelCotizaciones() {
    auto* panel = new QWidget(this);
    auto* f = new QFormLayout(panel);
    TXTFecha = Campo(new CampoFecha(panel), QStringLiteral("TXTFecha"));
    f->addRow(Etiqueta(panel, QStringLiteral("LBLFecha"), QStringLiteral("&Fecha"), TXTFecha), TXTFecha);
    const auto& campos = FormatoCotizaciones().campos;
    for (size_t i = 0; i < campos.size(); ++i) {
        // Each rate field is built with 4 decimals, passed in the same place as the index decimals
        // below.
        auto* c = Campo(new CampoNumero(4, panel), Nombre("TXTCotizacion", int(i)));
        TXTCotizacion.push_back(c);
        f->addRow(Etiqueta(panel, Nombre("LBLCotizacion", int(i)), QString::fromUtf8(campos[i].nombre), c),
                  c);
    }
    return panel;
}

QWidget* FRMCotizacion::PanelIndices() {
    auto* panel = new QWidget(this);
    auto* f = new QFormLayout(panel);
    TXTMes = Campo(new CampoTexto(2, panel), QStringLiteral("TXTMes"));
    TXTAnio = Campo(new CampoTexto(4, panel), QStringLiteral("TXTAnio"));
    f->addRow(Etiqueta(panel, QStringLiteral("LBLMes"), QStringLiteral("&Mes"), TXTMes), TXTMes);
    f->addRow(Etiqueta(panel, QStringLiteral("LBLAnio"), QStringLiteral("Añ&o"), TXTAnio), TXTAnio);
    // Asset indices always get 6 decimals; accounting ones get the count DecimalesIndiceContable
    // gives for the session's country.
    const int decimales = activoFijo_ ? 6 : DecimalesIndiceContable(Sesion().Parametros.Pais);
    const auto& campos = FormatoIndices().campos;
    for (size_t i = 0; i < campos.size(); ++i) {
        auto* c = Campo(new CampoNumero(decimales, panel), Nombre("TXTIndice", int(i)));
        // TXTIndice holds three fields, the count MuestraFila, LimpiaCampos and Acepta reach
        // through Valor(1) to Valor(3), so the index format is expected to list three fields.
        TXTIndice[i] = c;
        f->addRow(Etiqueta(panel, Nombre("LBLIndice", int(i)), QString::fromUtf8(campos[i].nombre), c), c);
    }
    return panel;
}

const RegistroFijo<RegistroCotizacion>& FRMCotizacion::FormatoCotizaciones() const {
    return activoFijo_ ? kFormatoCotizacionAF : kFormatoCotizacion;
}

const RegistroFijo<RegistroIndice>& FRMCotizacion::FormatoIndices() const {
    return activoFijo_ ? kFormatoIndiceAF : kFormatoIndice;
}

// The tab caption without its '&', used as the message title and passed to the table writes and
// deletes.
QString FRMCotizacion::TituloPestania(int pestania) const {
    return QuitaAmpersand(TABTablas->tabText(pestania));
}

QString FRMCotizacion::Prefijo(int pestania) const {
    // Each tab's rows are told apart by the key prefix of its format, such as "CGUS1" for
    // accounting rates and "AFUS1" for asset rates.
    return QString::fromLatin1(pestania == 0 ? FormatoCotizaciones().clave : FormatoIndices().clave);
}

QString FRMCotizacion::TextoFila(int pestania, const FilaTabla& fila) const {
    return pestania == 0 ? TextoFilaCotizacion(fila) : TextoFilaIndice(fila);
}

void FRMCotizacion::MuestraFila(int pestania, const FilaTabla& fila) {
    if (pestania == 0) {
        const RegistroCotizacion r = LeeRegistro(FormatoCotizaciones(), fila.funcion);
        // The date is rebuilt from the row key; the rates come from the record text.
        TXTFecha->FijaFecha(FechaDeClave(fila.clave));
        TXTCotizacion[0]->FijaValor(r.tasa1);
        if (TXTCotizacion.size() > 1) TXTCotizacion[1]->FijaValor(r.tasa2);
        return;
    }
    const RegistroIndice r = LeeRegistro(FormatoIndices(), fila.funcion);
    // Month and year also come from the row key, not from the record.
    TXTMes->setText(MesDeClave(fila.clave));
    TXTAnio->setText(AnioDeClave(fila.clave));
    for (int n = 1; n <= 3; ++n)
        TXTIndice[size_t(n - 1)]->FijaValor(r.Valor(n));
}

void FRMCotizacion::LimpiaCampos(int pestania) {
    if (pestania == 0) {
        // A new rate entry starts on today's date with every rate at 0.
        TXTFecha->FijaFecha(QDate::currentDate());
        for (CampoNumero* c : TXTCotizacion)
            c->FijaValor(0);
        return;
    }
    TXTMes->clear();
    TXTAnio->clear();
    for (CampoNumero* c : TXTIndice)
        c->FijaValor(0);
}

QWidget* FRMCotizacion::PrimerCampo(int pestania) const {
    return pestania == 0 ? static_cast<QWidget*>(TXTFecha) : TXTMes;
}

// Called on a tab change, with the tab now shown.
void FRMCotizacion::CambiaPestania(int pestania) {
    // The asset form disables the panel of the tab not in use.
    if (!activoFijo_) return;
    for (int i = 0; i < 2; ++i)
        paneles_[size_t(i)]->setEnabled(i == pestania);
}

// The asset form returns focus to the list after a save; the accounting form returns nullptr.
QWidget* FRMCotizacion::FocoTrasGrabar() const {
    return activoFijo_ ? LSTTabla : nullptr;
}

// Returns false when no key can be built. A bad date shows a message, brings tab 0 forward and
// focuses the date; a bad period shows the rule's error and focuses the year or month field it
// names.
bool FRMCotizacion::ClaveTecleada(int pestania, QString& clave, QString& nombre) {
    if (pestania == 0) {
        const QDate fecha = TXTFecha->ValorFecha();
        if (!fecha.isValid()) {
            Sesion().Port().Mensaje(QStringLiteral("Fecha inválida"), Icono::Exclamacion,
                                    QStringLiteral("Cotizaciones"));
            TABTablas->setCurrentIndex(0);
            PonerFoco(TXTFecha);
            return false;
        }
        clave = ClaveCotizacion(Prefijo(0), fecha);
        nombre = FechaDiaMesAnio(fecha);
        return true;
    }
    // The asset and accounting forms check the typed year and month by different rules.
    const PeriodoTecleado p = activoFijo_ ? PeriodoIndiceAF(TXTAnio->text(), TXTMes->text())
                                          : PeriodoIndice(TXTAnio->text(), TXTMes->text());
    if (!p.error.isEmpty()) {
        Sesion().Port().Mensaje(p.error, Icono::Error, TituloPestania(1));
        PonerFoco(p.anioErroneo ? TXTAnio : TXTMes);
        return false;
    }
    // An empty period with no error text also stops the action, without a message.
    if (p.periodo.isEmpty()) return false;
    clave = ClaveIndice(Prefijo(1), p.periodo);
    // The period's first four characters are the year and the rest the month, so a period written
    // yyyymm is named mm/yyyy in the question.
    nombre = p.periodo.mid(4) + u'/' + p.periodo.left(4);
    return true;
}

bool FRMCotizacion::Acepta(int pestania) {
    QString clave, nombre;
    // A key that cannot be built stops the save before any record is filled.
    if (!ClaveTecleada(pestania, clave, nombre)) return false;
    EscrituraFila escribe;
    if (pestania == 0) {
        RegistroCotizacion r;
        r.tasa1 = TXTCotizacion[0]->Valor();
        if (TXTCotizacion.size() > 1) r.tasa2 = TXTCotizacion[1]->Valor();
        escribe = EscrituraRegistro(FormatoCotizaciones(), r);
    } else {
        RegistroIndice r;
        for (int n = 1; n <= 3; ++n) {
            CampoNumero* campo = TXTIndice[size_t(n - 1)];
            r.Valor(n) = campo->Valor();
            // Only the accounting form passes each index through IndiceContableAlmacenado; the
            // asset form stores the value as typed.
            if (!activoFijo_) {
                // Peru keeps six decimals of the seven typed, and shows what it keeps.
                r.Valor(n) = IndiceContableAlmacenado(r.Valor(n), Sesion().Parametros.Pais);
                campo->FijaValor(r.Valor(n));
            }
        }
        escribe = EscrituraRegistro(FormatoIndices(), r);
    }
    // Only an inserted or updated result counts as accepted.
    const Grabacion g =
        GrabaFilaTabla(clave, escribe, TituloPestania(pestania), Sesion().ConexionPrincipal());
    return g == Grabacion::Insertada || g == Grabacion::Actualizada;
}

bool FRMCotizacion::Elimina(int pestania) {
    QString clave, nombre;
    // The typed key and its readable name go to EliminaFilaTabla, which uses the name in its
    // question.
    if (!ClaveTecleada(pestania, clave, nombre)) return false;
    return EliminaFilaTabla(clave, nombre, TituloPestania(pestania), Sesion().ConexionPrincipal());
}
