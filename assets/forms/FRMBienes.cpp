/*
 * Edits fixed assets on a master form: a grid of assets, a detail panel whose tabs hold general
 * data, the book (C) and tax (I) tracks and the previous year, and a grid of repairs.
 * ConstruyeDetalle makes one control per column and stores it in controles_ under the column name.
 * CamposPone and CamposLee use those names to move a RegistroBien between the screen and
 * guardado_. LeeRegistro loads an asset, CamposNuevos resets the fields, AjustaHabilitacion
 * enables them and Acepta validates and saves. An event filter on every detail control offers
 * suggested values when a field gains focus.
 */
#include "assets/forms/FRMBienes.h"
#include "accounts/ReglasMaestro.h"
#include "assets/NumeroBien.h"
#include "assets/OperacionesBien.h"
#include "assets/Seguros.h"
#include "assets/SugerenciasBien.h"
#include "assets/TablasAF.h"
#include "assets/forms/ElegirBien.h"
#include "assets/forms/FRMRenumerar.h"
#include "data/Conexion.h"
#include "data/ContextoSesion.h"
#include "data/Dialecto.h"
#include "data/Interaccion.h"
#include "data/ParametrosGenerales.h"
#include "ui/forms/CampoFecha.h"
#include "ui/forms/CampoNumero.h"
#include "ui/forms/CampoTexto.h"
#include "ui/forms/ComboCodigos.h"
#include "ui/forms/Controles.h"
#include "ui/forms/ElegirCodigos.h"
#include "ui/forms/Grilla.h"
#include "ui/forms/RutinasGenerales.h"
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QTabWidget>

namespace {
const QString kCaption = QStringLiteral("Bienes");
// Indexes of the TABDetalle pages, in the order ConstruyeDetalle adds them; Falta, FechaEnRango
// and the tax-track copy rely on this order.
enum Tab { General = 0, Contable = 1, Impositivo = 2, Anterior = 3 };

DefinicionMaestro DefinicionBienes() {
    using C = GrillaModelo::Columna;
    return {QStringLiteral("BI"),
            kCaption,
            QStringLiteral("&Ficha"),
            QStringLiteral("BIENES"),
            QStringLiteral("BIENES"),
            QStringLiteral("NUMERO"),
            {C{QStringLiteral("Número"), QStringLiteral("NUMERO")},
             C{QStringLiteral("Descripción"), QStringLiteral("DESCRIPCION")},
             C{QStringLiteral("Responsable"), QStringLiteral("RESPONSABLE")},
             C{QStringLiteral("Centro de Costos"), QStringLiteral("CENTROCOSTOS")},
             C{QStringLiteral("Ubicación"), QStringLiteral("UBICACION")},
             C{QStringLiteral("Fecha Incorporación"), QStringLiteral("FECHAINCORPC")},
             C{QStringLiteral("Costo Original M.L."), QStringLiteral("COSTOORIGMLC")}}};
}

// Code-table lists: column, table, code width.
struct ListaAF {
    const char* columna;
    const char* tabla;
    int largo;
};
// Each entry becomes a combo filled from that code table. Table 06 feeds all four currency
// columns, with one-character codes.
const ListaAF kListas[] = {
    {"RESPONSABLE", "01", 6},   {"CENTROCOSTOS", "02", 6}, {"UBICACION", "05", 6},
    {"COMPANIA", "08", 3},      {"FORMATOASTO", "03", 6},  {"MONEDAC", "06", 1},
    {"MONEDAREVTECC", "06", 1}, {"MONEDAI", "06", 1},      {"MONEDAREVTECI", "06", 1},
};

// Joins a column root with the track letter, e.g. N("MONEDA", "C") gives "MONEDAC".
QString N(const char* raiz, const QString& pista) {
    return QLatin1String(raiz) + pista;
}
} // namespace

FRMBienes::FRMBienes(QWidget* parent) : FormularioMaestro(DefinicionBienes(), parent) {
    setObjectName(QStringLiteral("FRMBienes"));
    TABFicha->setTabText(0, QStringLiteral("&Bienes"));
    ConstruyeDetalle();
    // Copy reuses the new-record command with copiando_ set, so CamposNuevos keeps the screen and
    // clears only the number. Nothing happens with no current asset or when VerificaBloqueo
    // refuses.
    QAction* copiar = PopUpABM->addAction(QStringLiteral("Copiar"));
    copiar->setObjectName(QStringLiteral("MNUCopiar"));
    connect(copiar, &QAction::triggered, this, [this] {
        if (CodigoActual().isEmpty() || VerificaBloqueo(4)) return;
        copiando_ = true;
        Procesar(kNuevo);
        copiando_ = false;
    });
    // Renumbering is a dialog of its own, not an edit of the number in the form.
    QAction* renumerar = PopUpABM->findChild<QAction*>(QStringLiteral("MNURenumerar"));
    // The inherited handler is disconnected first so that only Renumera runs on this action.
    disconnect(renumerar, &QAction::triggered, this, nullptr);
    connect(renumerar, &QAction::triggered, this, &FRMBienes::Renumera);
    // The grid waits while an asset is being edited; going back to it frees it.
    connect(TABFicha, &QTabWidget::currentChanged, this, [this](int tab) {
        // This only re-enables the tab; AjustaHabilitacion is what disables it while editing.
        if (tab == 0) TABFicha->setTabEnabled(0, true);
    });
    ConectaElegirBien(static_cast<CampoTexto*>(Control(QStringLiteral("NUMERO"))));
    ConectaPicker(static_cast<CampoTexto*>(Control(QStringLiteral("COSTOS"))),
                  [](QWidget* campo) { return ElegirCCosto(campo, QStringLiteral("CC")); });
    resize(760, 520);
}

void FRMBienes::ConstruyeDetalle() {
    auto* caja = new QVBoxLayout(PNLDetalle);
    TABDetalle = Nombrado(new QTabWidget(PNLDetalle), QStringLiteral("TABDetalle"));
    caja->addWidget(TABDetalle);
    TablaReparaciones = Nombrado(new Grilla, QStringLiteral("TablaReparaciones"));
    TABFicha->addTab(TablaReparaciones, QStringLiteral("&Reparaciones"));

    // One control per column, on `padre`'s grid at row `fila`.
    const auto campo = [this](QWidget* padre, QGridLayout* g, int fila, int col, const QString& columna,
                              const QString& etiqueta) {
        // Widget choice: combo for a kListas column or a life-type or method column, date field
        // for a date column, text field of the column's width for a QString member, otherwise a
        // numeric field. A numeric field has 2 decimals when the name ends in MEC, e.g.
        // COSTOORIGMEC, and 0 otherwise until showEvent adjusts it.
        QWidget* w = nullptr;
        const ColumnaBien* c = nullptr;
        for (const ColumnaBien& k : ColumnasBien())
            if (columna == QLatin1String(k.nombre)) c = &k;
        const bool lista = std::any_of(std::begin(kListas), std::end(kListas),
                                       [&](const ListaAF& l) { return columna == QLatin1String(l.columna); });
        if (lista || columna.startsWith(u"TIPOVIDAUTIL") || columna.startsWith(u"METODOAM"))
            w = Nombrado(new QComboBox(padre), QStringLiteral("COM") + columna);
        else if (c->fecha)
            w = Nombrado(new CampoFecha(padre), QStringLiteral("FEC") + columna);
        else if (std::holds_alternative<QString RegistroBien::*>(c->miembro))
            w = Texto(padre, QStringLiteral("TXT") + columna, c->largo);
        else
            w = Nombrado(new CampoNumero(columna.endsWith(u"MEC") ? 2 : 0, padre),
                         QStringLiteral("TXT") + columna);
        // controles_ maps every detail control by column name; FechaInvalida, AjustaHabilitacion
        // and showEvent walk it.
        controles_.insert(columna, w);
        g->addWidget(Etiqueta(padre, QStringLiteral("LBL") + columna, etiqueta, w), fila, col);
        g->addWidget(w, fila, col + 1);
        return w;
    };
    const auto pagina = [this](const QString& titulo) {
        auto* p = new QWidget;
        TABDetalle->addTab(p, titulo);
        return new QGridLayout(p);
    };
    // The frames are one control array, FRAGrupo(0), FRAGrupo(1), ... in the order they are made.
    int marcos = 0;
    const auto grupo = [this, &marcos](QGridLayout* g, int fila, int col, const QString& titulo,
                                       int bloqueo) {
        // marcos counts every frame made, so the index in the name follows creation order.
        auto* b = Nombrado(new QGroupBox(titulo), QStringLiteral("FRAGrupo(%1)").arg(marcos++));
        g->addWidget(b, fila, col, 1, 2);
        // A negative bloqueo (the insurance box) is never locked. Other frames go into grupos_,
        // where AjustaHabilitacion disables them when their group is locked.
        if (bloqueo >= 0) grupos_.push_back({bloqueo, b});
        return b;
    };

    QGridLayout* g = pagina(QStringLiteral(" &Datos Generales"));
    QWidget* p = g->parentWidget();
    const std::pair<const char*, const char*> generales[] = {
        {"NUMERO", "&Número"},
        {"DESCRIPCION", "&Descripción"},
        {"DESCRIPCIONA", "Descripción &Adicional"},
        {"CODIGOBARRAS", "Código de &Barras"},
        {"RESPONSABLE", "&Responsable"},
        {"CENTROCOSTOS", "Centro de C&ostos"},
        {"UBICACION", "&Ubicación"},
        {"POLIZA", "&Póliza"},
        {"COMPANIA", "Co&mpañía"},
        {"COSTOS", "Costos &Imputable"},
        {"FORMATOASTO", "&Formato Asiento"},
    };
    int fila = 0;
    for (const auto& [columna, etiqueta] : generales)
        campo(p, g, fila++, 0, QLatin1String(columna), QString::fromUtf8(etiqueta));
    // The insurance box sits beside the general fields in column 2; its values come from
    // MuestraSeguro, not from the asset's columns.
    QGroupBox* seguro = grupo(g, 0, 2, QStringLiteral("Seguro"), -1);
    auto* gs = new QGridLayout(seguro);
    const char* seguros[] = {"Fecha Contratación", "Fecha Inicio", "Fecha Final", "Monto Asegurado M.L.",
                             "Monto Asegurado M.E."};
    // Five value labels, kept in seguro_ by the same index as their titles.
    for (int i = 0; i < 5; ++i) {
        auto* valor = Nombrado(new QLabel(seguro), QStringLiteral("LBLSeguro%1").arg(i));
        gs->addWidget(Nombrado(new QLabel(QString::fromUtf8(seguros[i]), seguro),
                               QStringLiteral("LBLTitSeguro(%1)").arg(i)),
                      i, 0);
        gs->addWidget(valor, i, 1);
        seguro_[i] = valor;
    }
    // Stretch on the row after the last field keeps the rows packed at the top.
    g->setRowStretch(fila, 1);

    // Both track pages come from the same code. Only the book track adds foreign-currency (MEC)
    // columns: its revaluation group gets COSTOREVTECMLC and COSTOREVTECMEC, while the tax group
    // gets only COSTOREVTECI.
    for (const QString& pista : {QStringLiteral("C"), QStringLiteral("I")}) {
        const bool c = pista == u"C";
        QGridLayout* t = pagina(c ? QStringLiteral("&Contable") : QStringLiteral("&Impositivo"));
        const auto en = [&](QGroupBox* b, const std::vector<std::pair<QString, const char*>>& cs) {
            auto* gb = new QGridLayout(b);
            int f = 0;
            for (const auto& [columna, etiqueta] : cs)
                campo(b, gb, f++, 0, columna, QString::fromUtf8(etiqueta));
        };
        en(grupo(t, 0, 0, QStringLiteral("Fechas"), static_cast<int>(GrupoBien::Fechas)),
           {{N("FECHAINCORP", pista), "Incorporación"},
            {N("FECHACOMAM", pista), "Comienzo Amortización"},
            {N("FECHAAMORT", pista), "Amortizado"},
            {N("FECHABAJA", pista), "Baja"}});
        std::vector<std::pair<QString, const char*>> revaluo{{N("FECHAREVTEC", pista), "Fecha"},
                                                             {N("MONEDAREVTEC", pista), "Moneda"}};
        if (c) {
            revaluo.push_back({QStringLiteral("COSTOREVTECMLC"), "Costo M.L."});
            revaluo.push_back({QStringLiteral("COSTOREVTECMEC"), "Costo M.E."});
        } else {
            revaluo.push_back({QStringLiteral("COSTOREVTECI"), "Costo M.L."});
        }
        en(grupo(t, 0, 2, QStringLiteral("Revalúo Técnico"), static_cast<int>(GrupoBien::RevaluoTecnico)),
           revaluo);
        std::vector<std::pair<QString, const char*>> costo{{N("MONEDA", pista), "Moneda"},
                                                           {N("COSTOORIGML", pista), "Costo M.L."}};
        if (c) costo.push_back({QStringLiteral("COSTOORIGMEC"), "Costo M.E."});
        en(grupo(t, 1, 0, QStringLiteral("Moneda/Costo Original"),
                 static_cast<int>(GrupoBien::CostoOriginal)),
           costo);
        en(grupo(t, 1, 2, QStringLiteral("Valor Actualizado"), static_cast<int>(GrupoBien::ValorActualizado)),
           {{N("VALORACTANT", pista), "Anterior"}, {N("VALORACTACT", pista), "Actual"}});
        std::vector<std::pair<QString, const char*>> amort{{N("AJUSTEAMAC", pista), "Ajuste"},
                                                           {N("AMORTPERML", pista), "Del período M.L."}};
        if (c) amort.push_back({QStringLiteral("AMORTPERMEC"), "Del período M.E."});
        amort.push_back({N("AMORTACUMML", pista), "Acumuladas M.L."});
        if (c) amort.push_back({QStringLiteral("AMORTACUMMEC"), "Acumuladas M.E."});
        en(grupo(t, 2, 0, QStringLiteral("Amortizaciones"), static_cast<int>(GrupoBien::Amortizaciones)),
           amort);
        // The life-type and method combos sit outside any frame, so each is added to grupos_ on
        // its own with the TipoVida and Metodo groups.
        auto* fuera = new QWidget;
        auto* gf = new QGridLayout(fuera);
        t->addWidget(fuera, 2, 2, 1, 2);
        auto* tipo = static_cast<QComboBox*>(
            campo(fuera, gf, 0, 0, N("TIPOVIDAUTIL", pista), QStringLiteral("Tipo Vida Util")));
        tipo->addItem(QStringLiteral("Tiempo"), QStringLiteral("A"));
        tipo->addItem(QStringLiteral("Unidades"), QStringLiteral("U"));
        grupos_.push_back({static_cast<int>(GrupoBien::TipoVida), tipo});
        campo(fuera, gf, 1, 0, N("UNIDVIDAUTIL", pista), QStringLiteral("Vida Util"));
        campo(fuera, gf, 2, 0, c ? QStringLiteral("UNIDTRANSCC") : QStringLiteral("UNIDTRANSCI"),
              QStringLiteral("Transcurridos"));
        grupos_.push_back({static_cast<int>(GrupoBien::Metodo),
                           campo(fuera, gf, 3, 0, N("METODOAM", pista), QStringLiteral("Método"))});
        // The first call is made right away so the method list matches the starting life type
        // before any change.
        connect(tipo, &QComboBox::currentIndexChanged, this, [this, pista] { CambiaTipoVida(pista); });
        CambiaTipoVida(pista);
    }

    QGridLayout* a = pagina(QStringLiteral("&&Ejercicio anterior"));
    // The previous-year page has one frame per track in columns 0 and 2, both locked under the
    // EjercicioAnterior group.
    for (const QString& pista : {QStringLiteral("C"), QStringLiteral("I")}) {
        const bool c = pista == u"C";
        QGroupBox* b = grupo(a, 0, c ? 0 : 2, c ? QStringLiteral("Contable") : QStringLiteral("Impositivo"),
                             static_cast<int>(GrupoBien::EjercicioAnterior));
        auto* gb = new QGridLayout(b);
        std::vector<std::pair<QString, const char*>> cs{
            {N("VALORACANEA", pista), "Valor Actualizado Anterior"},
            {N("VALORACACEA", pista), "Valor Actualizado Actual"},
            {N("AMEJANML", pista), "Amortización del Ejercicio M.L."}};
        if (c) cs.push_back({QStringLiteral("AMEJANMEC"), "Amortización del Ejercicio M.E."});
        cs.push_back({N("AMACANML", pista), "Amortización Acumuladas M.L."});
        if (c) cs.push_back({QStringLiteral("AMACANMEC"), "Amortización Acumuladas M.E."});
        int f = 0;
        for (const auto& [columna, etiqueta] : cs)
            campo(b, gb, f++, 0, columna, QString::fromUtf8(etiqueta));
    }
    a->setRowStretch(1, 1);

    // Every control of the detail tabs gets this form as its filter, so eventFilter sees their
    // FocusIn events.
    for (QWidget* w : TABDetalle->findChildren<QWidget*>())
        w->installEventFilter(this);
    connect(TABDetalle, &QTabWidget::currentChanged, this, [this](int tab) {
        // The first visit of the tax track of a new asset starts it as the book track.
        if (tab != Impositivo || impositivoVisitado_ || Comando() != kNuevo) return;
        impositivoVisitado_ = true;
        RegistroBien r = CamposLee();
        // A tax incorporation date already set means the tax track was filled in, so it is not
        // overwritten by the book values.
        if (r.FECHAINCORPI != 0) return;
        CopiaContableAImpositivo(r);
        CamposPone(r);
    });
}

// The first show loads the lists, decimals and repairs grid once; later shows go straight to the
// base.
void FRMBienes::showEvent(QShowEvent* evento) {
    if (cargado_) {
        FormularioMaestro::showEvent(evento);
        return;
    }
    cargado_ = true;
    // The lists first: the base shows the first asset as it loads.
    CargaDatosGenerales();
    // Local-currency amounts with the company's decimals; foreign ones keep two.
    for (auto it = controles_.begin(); it != controles_.end(); ++it)
        if (auto* n = qobject_cast<CampoNumero*>(it.value());
            n && !it.key().startsWith(u"UNID") && !it.key().endsWith(u"MEC"))
            n->FijaDecimales(Sesion().Parametros.DecimalesImporte);
    CargaCombos();
    FormularioMaestro::showEvent(evento);
    // The repairs query is built from base, the condicion set by CargaReparaciones, and orden.
    TablaReparaciones->layout = QStringLiteral("BIENES REPARACIONES");
    TablaReparaciones->partes.base = QStringLiteral("SELECT * FROM REPARACIONES ");
    TablaReparaciones->partes.orden = QStringLiteral("ORDER BY FECHA");
    using C = GrillaModelo::Columna;
    TablaReparaciones->DefineColumnas({C{QStringLiteral("Fecha"), QStringLiteral("FECHA")},
                                       C{QStringLiteral("Proveedor"), QStringLiteral("PROVEEDOR")},
                                       C{QStringLiteral("Observaciones"), QStringLiteral("OBSERVACIONES")},
                                       C{QStringLiteral("Importe ML"), QStringLiteral("IMPORTEML")},
                                       C{QStringLiteral("Importe ME"), QStringLiteral("IMPORTEME")}});
    TablaReparaciones->LeeConfiguracionGrilla();
    CargaReparaciones(CodigoActual());
    // A Tag of "Nuevo" opens the form directly on a new asset.
    if (Tag == u"Nuevo") Procesar(kNuevo);
}

// The old number and the kind "Bien" reach FRMRenumerar through the session's TextoParametro
// fields, and the new number comes back in TextoParametro3. All four fields are cleared
// afterwards. An empty result leaves the grid unrefreshed.
void FRMBienes::Renumera() {
    const QString numero = CodigoActual();
    if (numero.isEmpty() || VerificaBloqueo(5)) return;
    ContextoSesion& s = Sesion();
    s.TextoParametro = QStringLiteral("Bien");
    s.TextoParametro2 = numero;
    {
        // The dialog is scoped so that it is gone before its result is read.
        FRMRenumerar dialogo(this);
        dialogo.exec();
    }
    const QString nuevo = s.TextoParametro3;
    for (QString* t : {&s.TextoParametro, &s.TextoParametro2, &s.TextoParametro3, &s.TextoParametro4})
        t->clear();
    if (nuevo.isEmpty()) return;
    Tabla->RefrescaGrilla();
    Tabla->Vista()->setFocus();
}

// Only enabled date fields count, so a half-typed date in a locked group does not block saving.
CampoFecha* FRMBienes::FechaInvalida() const {
    for (QWidget* w : controles_)
        if (auto* f = qobject_cast<CampoFecha*>(w); f && f->isEnabled() && f->Incompleta()) return f;
    return nullptr;
}

void FRMBienes::AvisaFechaInvalida(CampoFecha* campo) {
    Sesion().Port().Mensaje(QStringLiteral("Fecha inválida"), Icono::Exclamacion, kCaption);
    // The page that holds the field is brought forward first, otherwise focus would go to a hidden
    // control.
    for (int tab = 0; tab < TABDetalle->count(); ++tab)
        if (TABDetalle->widget(tab)->isAncestorOf(campo)) TABDetalle->setCurrentIndex(tab);
    PonerFoco(campo);
}

// Each list combo is rebuilt from its code table. An item with no description shows its code, and
// none is selected after loading.
void FRMBienes::CargaCombos() {
    Conexion& cn = Sesion().ConexionPrincipal();
    for (const ListaAF& l : kListas) {
        auto* combo = static_cast<QComboBox*>(Control(QLatin1String(l.columna)));
        combo->clear();
        // Currencies keep their divisor after the name.
        const int texto = QLatin1String(l.tabla) == u"06" ? 10 : 30;
        for (const ItemCombo& i : CargaComboTablaAF(QLatin1String(l.tabla), l.largo, texto, cn))
            combo->addItem(i.descripcion.isEmpty() ? i.codigo : i.descripcion, i.codigo);
        combo->setCurrentIndex(-1);
    }
}

void FRMBienes::CargaReparaciones(const QString& numero) {
    // Before a row is chosen there are no repairs to show: nothing is read.
    if (numero.isEmpty()) {
        TablaReparaciones->CargaArreglo({});
        return;
    }
    TablaReparaciones->partes.condicion =
        QStringLiteral("WHERE ") +
        IgualSQL(QStringLiteral("BIEN"), numero, Sesion().ConexionPrincipal().Config()) + u' ';
    TablaReparaciones->CargaGrilla();
}

// The method entries are "code;text": an entry "A;Text" shows Text and stores A. The list is
// rebuilt from MetodosParaVida of the selected type, the first method is selected, and the life
// and elapsed unit fields take the maximum length LargoVidaUtil gives for that type.
void FRMBienes::CambiaTipoVida(const QString& pista) {
    auto* tipo = static_cast<QComboBox*>(Control(N("TIPOVIDAUTIL", pista)));
    auto* metodo = static_cast<QComboBox*>(Control(N("METODOAM", pista)));
    const QString t = tipo->currentData().toString();
    metodo->clear();
    for (const QString& m : MetodosParaVida(t))
        metodo->addItem(m.section(u';', 1), m.section(u';', 0, 0));
    metodo->setCurrentIndex(0);
    for (const QString& c : {N("UNIDVIDAUTIL", pista),
                             pista == u"C" ? QStringLiteral("UNIDTRANSCC") : QStringLiteral("UNIDTRANSCI")})
        if (auto* n = qobject_cast<CampoNumero*>(Control(c))) n->setMaxLength(LargoVidaUtil(t));
}

// With no valid revaluation date, the currency is deselected and the revaluation costs are set to
// 0. The dependants follow the date only when the date field itself is enabled, so a locked group
// stays locked.
void FRMBienes::AjustaRevaluo(const QString& pista) {
    auto* fecha = static_cast<CampoFecha*>(Control(N("FECHAREVTEC", pista)));
    const bool hay = fecha->ValorFecha().isValid();
    QStringList dependientes{N("MONEDAREVTEC", pista)};
    dependientes << (pista == u"C"
                         ? QStringList{QStringLiteral("COSTOREVTECMLC"), QStringLiteral("COSTOREVTECMEC")}
                         : QStringList{QStringLiteral("COSTOREVTECI")});
    for (const QString& c : dependientes) {
        QWidget* w = Control(c);
        if (!hay) {
            if (auto* combo = qobject_cast<QComboBox*>(w)) combo->setCurrentIndex(-1);
            if (auto* n = qobject_cast<CampoNumero*>(w)) n->FijaValor(0);
        }
        if (fecha->isEnabled()) w->setEnabled(hay);
    }
}

// For each column with a control, the member type picks the setter. Strings select a code in a
// combo, and an unknown code leaves it blank, or fill trimmed text. Importe and plain numbers fill
// numeric fields, and date columns fill date fields.
void FRMBienes::CamposPone(const RegistroBien& r) {
    for (const ColumnaBien& c : ColumnasBien()) {
        QWidget* w = Control(QLatin1String(c.nombre));
        if (!w) continue;
        std::visit(
            [&](auto m) {
                using V = std::decay_t<decltype(r.*m)>;
                if constexpr (std::is_same_v<V, QString>) {
                    if (auto* combo = qobject_cast<QComboBox*>(w)) {
                        if (!SeleccionaCodigo(*combo, r.*m)) combo->setCurrentIndex(-1);
                    } else {
                        static_cast<CampoTexto*>(w)->setText((r.*m).trimmed());
                    }
                } else if constexpr (std::is_same_v<V, Importe>) {
                    static_cast<CampoNumero*>(w)->FijaValor(static_cast<double>((r.*m).ADouble()));
                } else if (c.fecha) {
                    static_cast<CampoFecha*>(w)->FijaFecha(r.*m);
                } else {
                    static_cast<CampoNumero*>(w)->FijaValor(r.*m);
                }
            },
            c.miembro);
    }
    // The method list is rebuilt from the loaded life type, which resets the selection, so the
    // saved method is selected again afterwards.
    for (const QString& pista : {QStringLiteral("C"), QStringLiteral("I")}) {
        // The method list follows the life type.
        CambiaTipoVida(pista);
        SeleccionaCodigo(*static_cast<QComboBox*>(Control(N("METODOAM", pista))),
                         pista == u"C" ? r.METODOAMC : r.METODOAMI);
    }
    MuestraSeguro();
}

// Starting from guardado_ keeps the saved values of columns that have no control. Strings are
// padded to the column width, an invalid date becomes 0, and amounts are read with the field's own
// decimals.
RegistroBien FRMBienes::CamposLee() const {
    RegistroBien r = guardado_;
    for (const ColumnaBien& c : ColumnasBien()) {
        QWidget* w = Control(QLatin1String(c.nombre));
        if (!w) continue;
        std::visit(
            [&](auto m) {
                using V = std::decay_t<decltype(r.*m)>;
                if constexpr (std::is_same_v<V, QString>) {
                    const auto* combo = qobject_cast<QComboBox*>(w);
                    r.*m = (combo ? CodigoCombo(*combo) : static_cast<CampoTexto*>(w)->text())
                               .leftJustified(c.largo);
                } else if constexpr (std::is_same_v<V, Importe>) {
                    r.*m = Importe::DeDouble(static_cast<CampoNumero*>(w)->Valor(),
                                             static_cast<CampoNumero*>(w)->Decimales());
                } else if (c.fecha) {
                    const QDate d = static_cast<CampoFecha*>(w)->ValorFecha();
                    r.*m = d.isValid() ? DateAFecha(d) : 0;
                } else {
                    r.*m = static_cast<CampoNumero*>(w)->Valor();
                }
            },
            c.miembro);
    }
    // The policy number is normalised by PolizaConCeros and padded to 8, the same form Acepta
    // writes back to the field.
    r.POLIZA = PolizaConCeros(r.POLIZA).leftJustified(8);
    return r;
}

// Insurance data is looked up from the policy and company on screen. When none is found all five
// labels are blanked. The local amount uses the company's decimals and the foreign one uses 2.
void FRMBienes::MuestraSeguro() {
    const RegistroBien r = CamposLee();
    const std::optional<RegistroSeguro> s = LeeSeguro(r.POLIZA, r.COMPANIA, Sesion().ConexionPrincipal());
    const int dec = Sesion().Parametros.DecimalesImporte;
    const QString textos[] = {
        s ? FechaDiaMesAnio(s->FECHACONTRATACION) : QString(),
        s ? FechaDiaMesAnio(s->FECHAINICIO) : QString(), s ? FechaDiaMesAnio(s->FECHAFINAL) : QString(),
        s ? s->MONTOASEGML.Texto(dec) : QString(), s ? s->MONTOASEGME.Texto(2) : QString()};
    for (int i = 0; i < 5; ++i)
        seguro_[i]->setText(textos[i]);
}

bool FRMBienes::LeeRegistro(const QString& codigo) {
    Conexion& cn = Sesion().ConexionPrincipal();
    const std::optional<RegistroBien> r = LeeBien(codigo, cn);
    if (!r) {
        Sesion().Port().Mensaje(QStringLiteral("No se encontró el Bien"), Icono::Exclamacion, kCaption);
        return false;
    }
    // guardado_ holds the stored record, so CamposLee keeps the columns the form does not show.
    guardado_ = *r;
    antes_ = fila_ = FilaBien(codigo, cn);
    CamposPone(*r);
    // Repairs are reloaded only while browsing; with a command active the grid keeps what it
    // shows.
    if (Comando().isEmpty()) CargaReparaciones(codigo);
    return true;
}

void FRMBienes::CamposNuevos() {
    // The flag is reset so the first visit of the tax page copies the book track again for this
    // asset.
    impositivoVisitado_ = false;
    if (copiando_) {
        // A copy keeps everything on screen but the number.
        static_cast<CampoTexto*>(Control(QStringLiteral("NUMERO")))->clear();
        // Only guardado_ is replaced, so the copied fields stay on screen while the columns
        // without a control start as a new record.
        guardado_ = NuevoRegistroBien();
    } else {
        guardado_ = NuevoRegistroBien();
        CamposPone(guardado_);
        // After CamposPone the list combos are blanked, so each code has to be chosen on purpose
        // and Falta catches the ones left out.
        for (const ListaAF& l : kListas)
            static_cast<QComboBox*>(Control(QLatin1String(l.columna)))->setCurrentIndex(-1);
    }
    TABDetalle->setCurrentIndex(General);
}

QWidget* FRMBienes::CampoCodigo() const {
    return Control(QStringLiteral("NUMERO"));
}
QWidget* FRMBienes::CampoNombre() const {
    return Control(QStringLiteral("DESCRIPCION"));
}
QString FRMBienes::TextoCodigo() const {
    return static_cast<CampoTexto*>(CampoCodigo())->text();
}
QString FRMBienes::TextoNombre() const {
    return static_cast<CampoTexto*>(CampoNombre())->text();
}

void FRMBienes::AjustaHabilitacion() {
    // The grid tab is disabled while editing; the currentChanged handler re-enables it when tab 0
    // is shown.
    TABFicha->setTabEnabled(0, false);
    // The controls decide one by one.
    TABDetalle->setEnabled(true);
    // Everything is enabled first, then narrowed down: the number only for a new asset, then the
    // locked groups. AjustaRevaluo goes last because it checks whether the date field survived the
    // locks.
    for (QWidget* w : controles_)
        w->setEnabled(true);
    CampoCodigo()->setEnabled(Comando() == kNuevo);
    for (QGroupBox* b : TABDetalle->findChildren<QGroupBox*>())
        b->setEnabled(true);
    const auto bloqueados = GruposBloqueados(Bloqueos());
    for (const auto& [g, w] : grupos_)
        if (bloqueados[g]) w->setEnabled(false);
    AjustaRevaluo(QStringLiteral("C"));
    AjustaRevaluo(QStringLiteral("I"));
}

void FRMBienes::Elimina() {
    EliminaBien(guardado_.NUMERO, guardado_.DESCRIPCION, Sesion().ConexionPrincipal());
    // Repairs are reloaded for whatever row is current after the deletion, which may be empty.
    CargaReparaciones(CodigoActual());
}

// Reports a required combo as missing only when it is enabled and has no code. It then shows its
// page and focuses it. Disabled combos always pass.
bool FRMBienes::Falta(const QString& columna, int tab) {
    auto* combo = static_cast<QComboBox*>(Control(columna));
    if (!combo->isEnabled() || !CodigoCombo(*combo).isEmpty()) return false;
    TABDetalle->setCurrentIndex(tab);
    PonerFoco(combo);
    return true;
}

// An empty date goes to ControlaFechaIR as 0, together with the code of the matching currency. On
// rejection the message is shown and focus moves to the date on its page.
bool FRMBienes::FechaEnRango(const QString& fecha, const QString& moneda, int tab, const QString& mensaje) {
    const QDate d = static_cast<CampoFecha*>(Control(fecha))->ValorFecha();
    if (ControlaFechaIR(d.isValid() ? DateAFecha(d) : 0, Codigo(moneda), Sesion().ConexionPrincipal()))
        return true;
    Sesion().Port().Mensaje(mensaje, Icono::Error, kCaption);
    TABDetalle->setCurrentIndex(tab);
    PonerFoco(Control(fecha));
    return false;
}

QString FRMBienes::Codigo(const QString& columna) const {
    return CodigoCombo(*static_cast<QComboBox*>(Control(columna)));
}

// The checks run in screen order: the 14-digit number, unfinished dates, required lists, the
// company when there is a policy, the entry format and the four currencies, then the dates against
// each currency. The first failure stops the save.
bool FRMBienes::Acepta() {
    Conexion& cn = Sesion().ConexionPrincipal();
    auto* numero = static_cast<CampoTexto*>(CampoCodigo());
    numero->setText(FormateaNumeroBien(numero->text()));
    if (!NumeroBienCompleto(numero->text())) {
        Sesion().Port().Mensaje(QStringLiteral("El Número de Bien debe Tener 14 Digitos"), Icono::Exclamacion,
                                kCaption);
        TABDetalle->setCurrentIndex(General);
        PonerFoco(numero);
        return false;
    }
    // A date half typed would be saved as no date at all.
    if (CampoFecha* f = FechaInvalida()) {
        AvisaFechaInvalida(f);
        return false;
    }
    for (const char* c : {"RESPONSABLE", "UBICACION", "CENTROCOSTOS"})
        if (Falta(QLatin1String(c), General)) return false;
    auto* poliza = static_cast<CampoTexto*>(Control(QStringLiteral("POLIZA")));
    // A blank policy clears the company, so a company is required only together with a policy.
    poliza->setText(PolizaConCeros(poliza->text()));
    if (!poliza->text().isEmpty()) {
        if (Falta(QStringLiteral("COMPANIA"), General)) return false;
    } else {
        static_cast<QComboBox*>(Control(QStringLiteral("COMPANIA")))->setCurrentIndex(-1);
    }
    if (Falta(QStringLiteral("FORMATOASTO"), General) || Falta(QStringLiteral("MONEDAC"), Contable) ||
        Falta(QStringLiteral("MONEDAREVTECC"), Contable) || Falta(QStringLiteral("MONEDAI"), Impositivo) ||
        Falta(QStringLiteral("MONEDAREVTECI"), Impositivo))
        return false;
    if (!FechaEnRango(QStringLiteral("FECHAINCORPC"), QStringLiteral("MONEDAC"), Contable,
                      QStringLiteral("Fecha de Incorporación Contable Fuera de Rango")) ||
        !FechaEnRango(QStringLiteral("FECHAREVTECC"), QStringLiteral("MONEDAREVTECC"), Contable,
                      QStringLiteral("Fecha de Revaluo Contable Fuera de Rango")) ||
        !FechaEnRango(QStringLiteral("FECHAINCORPI"), QStringLiteral("MONEDAI"), Impositivo,
                      QStringLiteral("Fecha de Incorporación Impositivo Fuera de Rango")) ||
        !FechaEnRango(QStringLiteral("FECHAREVTECI"), QStringLiteral("MONEDAREVTECI"), Impositivo,
                      QStringLiteral("Fecha de Revaluo Impositivo Fuera de Rango")))
        return false;
    const bool nuevo = Comando() == kNuevo;
    if (!GrabaBien(CamposLee(), nuevo, cn)) return false;
    // A new asset saved returns false after the fields are reset and the grid refreshed; an edited
    // asset returns true.
    if (nuevo) {
        // The fields are cleared for the next asset.
        CamposNuevos();
        PonerFoco(numero);
        Tabla->RefrescaGrilla();
        return false;
    }
    return true;
}

// Leaving is refused with a message for an unfinished date, a number short of 14 digits, or, for a
// new asset, a number already stored. A blank number is accepted.
bool FRMBienes::SaleDeCampo(QWidget* campo, QWidget*) {
    if (auto* f = qobject_cast<CampoFecha*>(campo); f && f->Incompleta()) {
        Sesion().Port().Mensaje(QStringLiteral("Fecha inválida"), Icono::Exclamacion, kCaption);
        return false;
    }
    if (campo == CampoCodigo()) {
        auto* numero = static_cast<CampoTexto*>(campo);
        if (numero->text().trimmed().isEmpty()) return true;
        numero->setText(FormateaNumeroBien(numero->text()));
        if (!NumeroBienCompleto(numero->text())) {
            Sesion().Port().Mensaje(QStringLiteral("El Número de Bien debe Tener 14 Digitos"),
                                    Icono::Exclamacion, kCaption);
            return false;
        }
        if (Comando() == kNuevo && LeeBien(numero->text(), Sesion().ConexionPrincipal())) {
            Sesion().Port().Mensaje(QStringLiteral("Ya existe el Bien"), Icono::Informacion, kCaption);
            return false;
        }
        return true;
    }
    const ParametrosGenerales& p = Sesion().Parametros;
    for (const QString& pista : {QStringLiteral("C"), QStringLiteral("I")}) {
        if (campo == Control(N("FECHAINCORP", pista))) {
            auto* comienzo = static_cast<CampoFecha*>(Control(N("FECHACOMAM", pista)));
            const QDate d = static_cast<CampoFecha*>(campo)->ValorFecha();
            // When the commencement date is empty, a suggestion is computed from the incorporation
            // date, country and criterion; a suggestion of 0 is ignored.
            if (!comienzo->ValorFecha().isValid() && d.isValid())
                if (const Fecha f = ComienzoAmortizacionSugerido(DateAFecha(d), p.Pais, p.CriterioAF))
                    comienzo->FijaFecha(FechaADate(f));
        }
        if (campo == Control(N("FECHAREVTEC", pista))) AjustaRevaluo(pista);
    }
    if (campo == Control(QStringLiteral("POLIZA")) || campo == Control(QStringLiteral("COMPANIA")))
        MuestraSeguro();
    return true;
}

// Acts only for a new asset, and only fills numeric fields still at 0. It suggests the foreign
// cost from the local cost and date, the updated value from the cost and currency, and the tax
// previous-year values from the book ones.
void FRMBienes::Sugiere(QWidget* campo) {
    if (Comando() != kNuevo) return;
    Conexion& cn = Sesion().ConexionPrincipal();
    const RegistroBien r = CamposLee();
    auto* n = qobject_cast<CampoNumero*>(campo);
    const auto pon = [n](const std::optional<Importe>& v) {
        if (v) n->FijaValor(static_cast<double>(v->ADouble()));
    };
    if (n && n->Valor() == 0) {
        if (campo == Control(QStringLiteral("COSTOORIGMEC")))
            pon(CostoMESugerido(r.COSTOORIGMLC, r.FECHAINCORPC, cn));
        if (campo == Control(QStringLiteral("COSTOREVTECMEC")))
            pon(CostoMESugerido(r.COSTOREVTECMLC, r.FECHAREVTECC, cn));
        // A currency that cannot convert is said, not passed over.
        const auto valor = [&](const Importe& costo, const QString& moneda) {
            QString error;
            pon(ValorActualizadoSugerido(costo, moneda, cn, &error));
            if (!error.isEmpty()) Sesion().Port().Mensaje(error, Icono::Exclamacion, windowTitle());
        };
        if (campo == Control(QStringLiteral("VALORACTANTC"))) valor(r.COSTOORIGMLC, r.MONEDAC);
        if (campo == Control(QStringLiteral("VALORACTANTI"))) valor(r.COSTOORIGMLI, r.MONEDAI);
        // The tax track's previous year starts as the book track's.
        const std::pair<const char*, Importe> anteriores[] = {{"VALORACANEAI", r.VALORACANEAC},
                                                              {"VALORACACEAI", r.VALORACACEAC},
                                                              {"AMEJANMLI", r.AMEJANMLC},
                                                              {"AMACANMLI", r.AMACANMLC}};
        for (const auto& [c, v] : anteriores)
            if (campo == Control(QLatin1String(c))) pon(v);
    }
    // An empty commencement date gets the incorporation date of the same track on focus, even when
    // SaleDeCampo suggested none.
    for (const QString& pista : {QStringLiteral("C"), QStringLiteral("I")})
        if (campo == Control(N("FECHACOMAM", pista))) {
            auto* comienzo = static_cast<CampoFecha*>(campo);
            const QDate alta = static_cast<CampoFecha*>(Control(N("FECHAINCORP", pista)))->ValorFecha();
            if (!comienzo->ValorFecha().isValid() && alta.isValid()) comienzo->FijaFecha(alta);
        }
}

// Suggestions are asked for on any active command, but Sugiere acts only for a new asset. The
// event always goes on to the base filter.
bool FRMBienes::eventFilter(QObject* objeto, QEvent* evento) {
    if (evento->type() == QEvent::FocusIn && objeto->isWidgetType() && !Comando().isEmpty())
        Sugiere(static_cast<QWidget*>(objeto));
    return FormularioMaestro::eventFilter(objeto, evento);
}
