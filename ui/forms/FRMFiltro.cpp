/*
 * Builds a filter dialog for one grid column and reports which button closed it, along with the
 * "from" and "to" text. The constructor reads the column's field description and the current row's
 * value, then creates a matching pair of number, date or text fields, both starting with that
 * value. A column without a field description stays a text filter with Aceptar and Filtrar
 * disabled. Dates are checked twice: in eventFilter when focus leaves a date field, and in Termina
 * before closing. Resultado() and TextoFiltro() give the outcome once the dialog has closed.
 */
#include "ui/forms/FRMFiltro.h"
#include "data/ContextoSesion.h"
#include "data/Dialecto.h"
#include "data/Interaccion.h"
#include "ui/GrillaFiltro.h"
#include "ui/ReglasFecha.h"
#include "ui/forms/CampoFecha.h"
#include "ui/forms/CampoNumero.h"
#include "ui/forms/CampoTexto.h"
#include "ui/forms/Controles.h"
#include "ui/forms/Grilla.h"
#include "ui/forms/RutinasGenerales.h"
#include <QApplication>
#include <QDateTime>
#include <QFocusEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The decimals a number shows: those of its value, at most four.
int DecimalesDe(const QVariant& valor) {
    // The digits after the point in NumeroSQL's text, capped at four: "12.5" gives 1, "3.14159"
    // gives 4, "7" gives 0.
    const QString t = NumeroSQL(valor.toDouble());
    const qsizetype punto = t.indexOf(u'.');
    return punto < 0 ? 0 : std::min<int>(int(t.size() - punto - 1), 4);
}
} // namespace

FRMFiltro::FRMFiltro(Grilla& grilla, int columna, QWidget* parent) : Formulario(parent) {
    setObjectName(QStringLiteral("FRMFiltro"));
    setWindowTitle(QStringLiteral("Filtrado por ") + grilla.TituloColumna(columna));
    const InfoCampo* campo = grilla.Modelo()->CampoDeColumna(columna);
    const QVariant valor = grilla.Modelo()->Valor(grilla.FilaActual(), columna);
    if (campo) {
        // Without a field description tipo_ stays Texto and largo_ stays 0, so CompletaConZetas
        // adds no padding.
        tipo_ = campo->tipo;
        largo_ = campo->largo;
    }
    switch (tipo_) {
    case TipoCampo::Numero: {
        const int decimales = DecimalesDe(valor);
        // Both ends get the same decimals and the same starting value.
        for (CampoLinea** c : {&TXTDesde, &TXTHasta}) {
            auto* numero = new CampoNumero(decimales, this);
            numero->FijaValor(valor.toDouble());
            *c = numero;
        }
        // Double-clicking "to" copies "from" into it.
        connect(TXTHasta, &CampoLinea::DobleClic, this, [this] { TXTHasta->setText(TXTDesde->text()); });
        break;
    }
    case TipoCampo::Fecha: {
        // The cell may hold either a date-time or a date; a null or invalid value falls back to
        // today.
        QDate fecha = valor.typeId() == QMetaType::QDateTime ? valor.toDateTime().date() : valor.toDate();
        if (!fecha.isValid()) fecha = QDate::currentDate();
        for (CampoLinea** c : {&TXTDesde, &TXTHasta}) {
            auto* f = new CampoFecha(this);
            f->FijaFecha(fecha);
            // Installing this form as the filter is what lets eventFilter check each date field as
            // focus leaves it.
            ConectaCalendario(*this, *f);
            f->installEventFilter(this);
            *c = f;
        }
        break;
    }
    case TipoCampo::Texto:
        for (CampoLinea** c : {&TXTDesde, &TXTHasta}) {
            auto* t = new CampoTexto(largo_, this);
            // Text fields start with the model's display text for the cell, not its raw value.
            t->setText(grilla.Modelo()->Texto(grilla.FilaActual(), columna));
            *c = t;
        }
        connect(TXTHasta, &CampoLinea::DobleClic, this, [this] { CompletaConZetas(TXTHasta); });
        // On "from" the same range, filtered at once.
        connect(TXTDesde, &CampoLinea::DobleClic, this, [this] {
            CompletaConZetas(TXTHasta);
            CMDFiltrar->click();
        });
        break;
    }
    TXTDesde->setObjectName(QStringLiteral("TXTDesde"));
    TXTHasta->setObjectName(QStringLiteral("TXTHasta"));
    CMDAceptar = Boton(this, QStringLiteral("CMDAceptar"), QStringLiteral("&Aceptar"));
    CMDFiltrar = Boton(this, QStringLiteral("CMDFiltrar"), QStringLiteral("&Filtrar Ahora"));
    CMDAnular = Boton(this, QStringLiteral("CMDAnular"), QStringLiteral("A&nular Filtro"));
    CMDCancelar = Boton(this, QStringLiteral("CMDCancelar"), QStringLiteral("&Cancelar"));
    FijaBotonCancelar(CMDCancelar);
    // A column whose field the result lacks cannot be filtered.
    CMDAceptar->setEnabled(campo != nullptr);
    CMDFiltrar->setEnabled(campo != nullptr);

    auto* campos = new QFormLayout;
    campos->addRow(QStringLiteral("Desde"), TXTDesde);
    campos->addRow(QStringLiteral("Hasta"), TXTHasta);
    auto* botones = new QHBoxLayout;
    for (QPushButton* b : {CMDAceptar, CMDFiltrar, CMDAnular, CMDCancelar})
        botones->addWidget(b);
    auto* caja = new QVBoxLayout(this);
    caja->addLayout(campos);
    caja->addLayout(botones);

    connect(CMDAceptar, &QPushButton::clicked, this, [this] { Termina(Accion::Aceptar); });
    connect(CMDFiltrar, &QPushButton::clicked, this, [this] { Termina(Accion::FiltrarAhora); });
    // Anular bypasses Termina, so it closes even when the dates are invalid.
    connect(CMDAnular, &QPushButton::clicked, this, [this] {
        resultado_ = Accion::Anular;
        accept();
    });
    // Cancelling leaves resultado_ at Cancelar.
    connect(CMDCancelar, &QPushButton::clicked, this, &QDialog::reject);
}

QString FRMFiltro::TextoFiltro() const {
    return ::TextoFiltro(TXTDesde->text().trimmed(), TXTHasta->text().trimmed());
}

void FRMFiltro::DobleClicFecha(CampoFecha& campo) {
    // Double-clicking either date field puts today's date in it.
    campo.FijaFecha(QDate::currentDate());
}

// A date that is no date keeps the focus, unless the person is leaving the filter.
bool FRMFiltro::eventFilter(QObject* objeto, QEvent* evento) {
    // Focus changes while the form is hidden are ignored; the cast holds because this filter is
    // installed only on the two date fields.
    if (evento->type() == QEvent::FocusOut && isVisible()) {
        auto* fecha = static_cast<CampoFecha*>(objeto);
        QWidget* destino = QApplication::focusWidget();
        // Moving to Cancelar, to Anular or outside the form counts as leaving; a null focus widget
        // is not a descendant, so it counts as leaving too.
        const bool saliendo = destino == CMDCancelar || destino == CMDAnular || !isAncestorOf(destino);
        // An empty date is allowed to lose focus here; Termina still asks for it later.
        if (!saliendo && fecha->Contenido() != FechaVacia && !fecha->ValorFecha().isValid()) {
            Sesion().Port().Mensaje(QStringLiteral("Fecha Invalida"), Icono::Informacion, windowTitle());
            fecha->setFocus();
        }
    }
    // The event is always passed on, so the focus change itself still happens.
    return Formulario::eventFilter(objeto, evento);
}

void FRMFiltro::CompletaConZetas(CampoLinea* campo) {
    const QString desde = TXTDesde->text();
    // With largo_ 6 and "from" equal to "AB", the result is "ABzzzz"; a "from" already at or
    // beyond the size is copied unchanged.
    campo->setText(largo_ > desde.size() ? desde + QString(largo_ - desde.size(), u'z') : desde);
}

void FRMFiltro::Termina(Accion accion) {
    // The first date that is missing or invalid gets its own message and the focus, and the dialog
    // stays open; "from" is checked before "to".
    if (tipo_ == TipoCampo::Fecha) {
        const struct {
            CampoLinea* campo;
            const char* falta;
        } fechas[] = {{TXTDesde, "Falta ingresar la fecha desde."},
                      {TXTHasta, "Falta ingresar la fecha hasta."}};
        for (const auto& f : fechas) {
            const auto* fecha = static_cast<CampoFecha*>(f.campo);
            if (fecha->ValorFecha().isValid()) continue;
            Sesion().Port().Mensaje(fecha->Contenido() == FechaVacia ? QString::fromUtf8(f.falta)
                                                                     : QStringLiteral("Fecha Invalida"),
                                    Icono::Informacion, windowTitle());
            f.campo->setFocus();
            return;
        }
    }
    resultado_ = accion;
    accept();
}
