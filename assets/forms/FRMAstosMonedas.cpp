/*
 * Two-tab editor built on EditorListaTabla. One tab keeps entry formats: a code plus one account
 * per caption. The other keeps currencies: code, name, divisor and validity dates. Every override
 * branches on the tab index. Formats are read, written and deleted through LeeFormatoAF,
 * GrabaFormatoAF and EliminaFormatoAF. Currencies are read and written through LeeMonedaAF and
 * GrabaMonedaAF and deleted by key with EliminaFilaTabla. Keys are the tab's prefix followed by
 * the code.
 */
#include "assets/forms/FRMAstosMonedas.h"
#include "assets/TablasAF.h"
#include "data/ContextoSesion.h"
#include "data/Interaccion.h"
#include "data/Parametros.h"
#include "ui/forms/CampoFecha.h"
#include "ui/forms/CampoTexto.h"
#include "ui/forms/Controles.h"
#include "ui/forms/ElegirCodigos.h"
#include <QFormLayout>
#include <QLabel>
#include <QListWidget>
#include <QTabWidget>

namespace {

// Indexed by the tab constants Formatos and Monedas, so their values must match the order in which
// the tabs are added.
const char* const kTitulos[] = {"Formato Asientos", "Monedas"};
const char* const kCaptions[kCuentasFormato] = {"Valor Origen",
                                                "Valor Orig. Ajuste por Inflación",
                                                "Amortizaciones Acumuladas",
                                                "Amortizaciones del Ejercicio",
                                                "Ajuste de Capital",
                                                "Asiento de Baja",
                                                "Amortizaciones AJ. por Inflación",
                                                "Amort.Acum. AJ. por Inflación"};
constexpr int kLargoCodigoFormato = 6;

QString Titulo(int pestania) {
    return QString::fromUtf8(kTitulos[pestania]);
}

// Drops only trailing blanks; any leading spacing of the FUNCION text stays in the list line.
QString SinBlancosFinales(QString s) {
    while (!s.isEmpty() && s.back() == u' ')
        s.chop(1);
    return s;
}

} // namespace

FRMAstosMonedas::FRMAstosMonedas(QWidget* parent)
    : EditorListaTabla(QStringLiteral("Formato Asientos/Monedas"), parent) {
    setObjectName(QStringLiteral("FRMAstosMonedas"));
    auto* formatos = new QWidget(this);
    auto* f = new QFormLayout(formatos);
    TXTAsiento = Texto(formatos, QStringLiteral("TXTAsiento"), kLargoCodigoFormato);
    f->addRow(Etiqueta(formatos, QStringLiteral("LBLAsiento"), QStringLiteral("Asiento"), TXTAsiento),
              TXTAsiento);
    for (int i = 0; i < kCuentasFormato; ++i) {
        const QString n = QString::number(i);
        TXTCuenta[i] = Texto(formatos, QStringLiteral("TXTCuenta") + n, kLargoCuentaFormato);
        // Each account field gets the account picker on the right button.
        ConectaPicker(TXTCuenta[i], [](QWidget* w) { return ElegirCuenta(w, true); });
        f->addRow(Etiqueta(formatos, QStringLiteral("LBLCuenta") + n, QString::fromUtf8(kCaptions[i]),
                           TXTCuenta[i]),
                  TXTCuenta[i]);
    }
    AgregaPestania(formatos, Titulo(Formatos));

    auto* monedas = new QWidget(this);
    auto* m = new QFormLayout(monedas);
    TXTMoneda = Texto(monedas, QStringLiteral("TXTMoneda"), 1);
    TXTNombre = Texto(monedas, QStringLiteral("TXTNombre"), 10);
    TXTDivisor = Texto(monedas, QStringLiteral("TXTDivisor"), 20);
    TXTDesde = Nombrado(new CampoFecha(monedas), QStringLiteral("TXTDesde"));
    TXTHasta = Nombrado(new CampoFecha(monedas), QStringLiteral("TXTHasta"));
    const std::pair<QWidget*, const char*> campos[] = {{TXTMoneda, "Moneda"},
                                                       {TXTNombre, "Nombre"},
                                                       {TXTDivisor, "Divisor para pasar a la moneda actual"},
                                                       {TXTDesde, "Fecha Vigencia Desde"},
                                                       {TXTHasta, "Fecha Vigencia Hasta"}};
    for (const auto& [campo, texto] : campos)
        m->addRow(Etiqueta(monedas, QStringLiteral("LBL") + campo->objectName().mid(3),
                           QString::fromUtf8(texto), campo),
                  campo);
    AgregaPestania(monedas, Titulo(Monedas));
    resize(620, 520);
    Inicia();
}

QString FRMAstosMonedas::Prefijo(int pestania) const {
    // Both prefixes are five characters long, which is why the other methods take the code from
    // position 5 of the key.
    return pestania == Formatos ? QStringLiteral("AF031") : QStringLiteral("AF061");
}

QString FRMAstosMonedas::TextoFila(int pestania, const FilaTabla& fila) const {
    // Formats list seven key characters from position 5, a blank and the FUNCION text without
    // trailing blanks. Currencies list the code padded to 4, then the name and divisor from the
    // fixed record.
    if (pestania == Formatos) return fila.clave.mid(5, 7) + u' ' + SinBlancosFinales(fila.funcion);
    RegistroMonedaAF r;
    LeeRegistroFijo(kRegistroMonedaAF, fila.funcion, r);
    return fila.clave.mid(5).leftJustified(4) + r.nombre + u' ' + r.divisor;
}

void FRMAstosMonedas::MuestraFila(int pestania, const FilaTabla& fila) {
    Conexion& cn = Sesion().ConexionPrincipal();
    if (pestania == Formatos) {
        const QString codigo = fila.clave.mid(5, kLargoCodigoFormato).trimmed();
        TXTAsiento->setText(codigo);
        // The accounts come from LeeFormatoAF, not from the row; a format that cannot be read
        // clears every account field.
        const std::optional<FormatoAsientoAF> f = LeeFormatoAF(codigo, cn);
        for (int i = 0; i < kCuentasFormato; ++i)
            TXTCuenta[i]->setText(f ? f->campos[i].trimmed() : QString());
        return;
    }
    const QString codigo = fila.clave.mid(5).trimmed();
    TXTMoneda->setText(codigo);
    const std::optional<MonedaAF> m = LeeMonedaAF(codigo, cn);
    TXTNombre->setText(m ? m->nombre : QString());
    // The divisor comes from the row's FUNCION text, while the name and dates come from
    // LeeMonedaAF. A currency that is not found gives an empty name and Fecha(0) dates.
    TXTDivisor->setText(LeeCampoFijo(kRegistroMonedaAF, &RegistroMonedaAF::divisor, fila.funcion));
    TXTDesde->FijaFecha(m ? m->desde : Fecha(0));
    TXTHasta->FijaFecha(m ? m->hasta : Fecha(0));
}

void FRMAstosMonedas::LimpiaCampos(int pestania) {
    if (pestania == Formatos) {
        TXTAsiento->clear();
        for (CampoTexto* c : TXTCuenta)
            c->clear();
        return;
    }
    TXTMoneda->clear();
    TXTNombre->clear();
    TXTDivisor->clear();
    TXTDesde->Limpia();
    TXTHasta->Limpia();
}

QWidget* FRMAstosMonedas::PrimerCampo(int pestania) const {
    return pestania == Formatos ? static_cast<QWidget*>(TXTAsiento) : TXTMoneda;
}

QWidget* FRMAstosMonedas::FocoTrasGrabar() const {
    // After a save, on either tab, the focus goes to the list.
    return LSTTabla;
}

bool FRMAstosMonedas::Acepta(int pestania) {
    Conexion& cn = Sesion().ConexionPrincipal();
    if (pestania == Formatos) {
        const QString codigo = TXTAsiento->text().trimmed();
        // A blank code writes nothing and shows no message.
        if (codigo.isEmpty()) return false;
        FormatoAsientoAF f;
        for (int i = 0; i < kCuentasFormato; ++i)
            f.campos[i] = TXTCuenta[i]->text();
        return GrabaFormatoAF(codigo, f, cn);
    }
    const QString codigo = TXTMoneda->text().trimmed();
    if (codigo.isEmpty()) return false;
    bool ok = true;
    const double divisor =
        TXTDivisor->text().trimmed().isEmpty() ? 1 : TXTDivisor->text().trimmed().toDouble(&ok);
    if (!ok || divisor == 0) {
        Sesion().Port().Mensaje(QStringLiteral("Divisor Invalido"), Icono::Exclamacion, Titulo(Monedas));
        TXTDivisor->setFocus();
        return false;
    }
    // The name is written untrimmed, and the dates are written as typed.
    return GrabaMonedaAF(codigo, {TXTNombre->text(), divisor, TXTDesde->Fecha(), TXTHasta->Fecha()}, cn);
}

bool FRMAstosMonedas::Elimina(int pestania) {
    Conexion& cn = Sesion().ConexionPrincipal();
    // A currency is deleted with the generic delete by key; a format takes its own path below.
    if (pestania == Monedas) {
        const QString codigo = TXTMoneda->text().trimmed();
        return !codigo.isEmpty() && EliminaFilaTabla(Prefijo(Monedas) + codigo, codigo, Titulo(Monedas), cn);
    }
    const QString codigo = TXTAsiento->text().trimmed();
    if (codigo.isEmpty()) return false;
    // Formats ask for confirmation here before EliminaFormatoAF; a refusal deletes nothing and
    // reports false.
    if (!Sesion().Port().Pregunta(QStringLiteral("Confirma la eliminación ?"), Titulo(Formatos), false))
        return false;
    return EliminaFormatoAF(codigo, cn);
}
