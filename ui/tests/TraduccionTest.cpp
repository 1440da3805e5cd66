/*
 * Tests how a form's texts are captured into the IDIOMA table and how translated rows are applied
 * back. FormularioFingido stands for a window-less form, giving its controls and recording what
 * translation sets on it. Pure tests cover the rows captured from a form, splitting a combo item
 * into value and text, the capture SQL, and where each row is applied. TraduccionEnBase repeats
 * database cases on each product through GrabaTextosFormulario and TraduceFormulario, covering
 * capture, translation, rollback, a missing table, the row editor and file import.
 */
#include "ui/Traduccion.h"
#include "data/Conexion.h"
#include "data/ConfiguracionBD.h"
#include "data/ContextoSesion.h"
#include "data/Ejecucion.h"
#include "data/tests/support/EntornoPrueba.h"
#include "data/tests/support/PrimeraColumna.h"
#include "ui/TablaIdioma.h"
#include <QFileInfo>
#include <algorithm>
#include <map>

namespace traduccion_prueba {

// A form without a window: its controls as translation sees them, and what was set on it.
class FormularioFingido : public FormularioTraducible {
public:
    // The caption as read by TextosFormulario and as last set by FijaTitulo.
    QString titulo;
    // Searched in order by Control; their order is the order of the captured rows.
    std::vector<ControlTraducible> controles;
    std::map<QString, QString> fijados; // "objeto|indice|propiedad|posicion" -> text

    QString Titulo() const override { return titulo; }
    void FijaTitulo(const QString& t) override { titulo = t; }
    std::vector<ControlTraducible> Controles() const override { return controles; }
    bool FijaTexto(const QString& objeto, const QString& indice, const QString& propiedad, int posicion,
                   const QString& texto) override {
        // Only a control present in the form takes a text; false reports that nothing was set.
        if (!Control(objeto, indice)) return false;
        // The four arguments are joined with '|'. An empty index leaves two bars together, and
        // non-tab properties arrive with position -1, as in "CMDAceptar||Caption|-1".
        fijados[objeto + u'|' + indice + u'|' + propiedad + u'|' + QString::number(posicion)] = texto;
        return true;
    }
    std::optional<ListaCombo> Lista(const QString& objeto, const QString& indice) const override {
        const ControlTraducible* c = Control(objeto, indice);
        // Gives nullopt both for a missing control and for a control without a combo list.
        return c ? c->lista : std::nullopt;
    }
    void FijaElementoLista(const QString& objeto, const QString& indice, int posicion,
                           const QString& elemento) override {
        // Requires the control to exist with a list and posicion to lie within its elements. The
        // item is overwritten in place, so tests read the new list from controles.
        Control(objeto, indice)->lista->elementos[posicion] = elemento;
    }
    // Linear search on object name and array index, where the first match wins. Index is empty for
    // controls outside an array.
    ControlTraducible* Control(const QString& objeto, const QString& indice) {
        for (ControlTraducible& c : controles)
            if (c.objeto == objeto && c.indice == indice) return &c;
        return nullptr;
    }
    const ControlTraducible* Control(const QString& objeto, const QString& indice) const {
        // Reuses the mutable search and hands back a const pointer, so nothing is changed through
        // it.
        return const_cast<FormularioFingido*>(this)->Control(objeto, indice);
    }
};

// The login form of the examples: caption "Usuarios", CMDAceptar with its tooltip, a combo
// whose list is translated, an option array and a tab control.
FormularioFingido Usuarios() {
    FormularioFingido f;
    f.titulo = QStringLiteral("Usuarios");
    ControlTraducible aceptar;
    aceptar.objeto = QStringLiteral("CMDAceptar");
    // The trailing blanks show that capture trims: the expected row holds "&Aceptar".
    aceptar.caption = QStringLiteral("&Aceptar  ");
    aceptar.toolTip = QStringLiteral("Graba");
    ControlTraducible alineacion;
    alineacion.objeto = QStringLiteral("COMAlineacion");
    // Items are "value;text" with the value in the first column by default.
    alineacion.lista = ListaCombo{{QStringLiteral("1;Centrado"), QStringLiteral("2;Izquierda")}};
    ControlTraducible opcion;
    opcion.objeto = QStringLiteral("OPTTipo");
    opcion.indice = QStringLiteral("001");
    opcion.caption = QStringLiteral("Haber");
    ControlTraducible vacio;
    vacio.objeto = QStringLiteral("LBLVacio");
    // A caption of blanks only yields no row when captured.
    vacio.caption = QStringLiteral("   ");
    ControlTraducible pestanias;
    pestanias.objeto = QStringLiteral("TABDatos");
    pestanias.pestanias = {QStringLiteral("General"), QStringLiteral("Otros")};
    // Capture follows this order, so the expected rows follow it too.
    f.controles = {aceptar, alineacion, opcion, vacio, pestanias};
    return f;
}

TEST(Traduccion, CapturaUnaFilaPorTextoEnElOrdenDeLosControles) {
    // The form caption comes first, as MeCaption with the caption itself as object. Combo items
    // are keyed by value in ELEMENTO and tabs by a three-digit position; CSComboBox and SSTab fill
    // the class. LBLVacio is absent.
    const std::vector<TextoIdioma> esperadas{
        {{}, "Usuarios", {}, {}, "MeCaption", "Usuarios"},
        {{}, "CMDAceptar", {}, {}, "Caption", "&Aceptar"},
        {{}, "CMDAceptar", {}, {}, "ToolTipText", "Graba"},
        {"CSComboBox", "COMAlineacion", {}, "1", "List", "Centrado"},
        {"CSComboBox", "COMAlineacion", {}, "2", "List", "Izquierda"},
        {{}, "OPTTipo", "001", {}, "Caption", "Haber"},
        {"SSTab", "TABDatos", {}, "000", "TabCaption", "General"},
        {"SSTab", "TABDatos", {}, "001", "TabCaption", "Otros"},
    };
    EXPECT_EQ(TextosFormulario(Usuarios()), esperadas);
}

TEST(Traduccion, ValorYTextoDeUnElementoSegunLaColumnaDelValor) {
    const struct {
        const char* elemento;
        int columna;
        const char* valor;
        const char* texto;
    } casos[] = {
        {"1;Centrado", 0, "1", "Centrado"},
        {"Centrado;1", 1, "1", "Centrado"},
        {"1;A;B", 0, "1", "A;B"},
        {"Solo", 0, "Solo", ""},
    };
    // The value is the column at columnaValor, and the text is the rest. So "1;A;B" keeps "A;B",
    // and an item without a separator has an empty text.
    for (const auto& c : casos) {
        ListaCombo l;
        l.columnaValor = c.columna;
        EXPECT_EQ(ValorElemento(QString::fromLatin1(c.elemento), l), QLatin1String(c.valor)) << c.elemento;
        EXPECT_EQ(TextoElemento(QString::fromLatin1(c.elemento), l), QLatin1String(c.texto)) << c.elemento;
    }
}

TEST(Traduccion, SentenciasDeLaCapturaConLosValoresCitados) {
    ConfiguracionBD c;
    // The code and form are trimmed and quoted. MeCaption rows are left out of the delete, so each
    // capture keeps the captions captured before.
    EXPECT_EQ(SentenciaBorraTextos(QStringLiteral("EN "), QStringLiteral(" FRMPassword"), c),
              QStringLiteral("DELETE FROM IDIOMA WHERE CODIGO = 'EN' AND FORMULARIO = 'FRMPassword' AND "
                             "PROPIEDAD <> 'MeCaption'"));
    // Empty fields go in as NULL, not as empty strings.
    EXPECT_EQ(
        SentenciaInsertaTexto(QStringLiteral("EN"), QStringLiteral("FRMPassword"),
                              {{}, "CMDAceptar", {}, {}, "Caption", "&Aceptar"}, c),
        QStringLiteral(" INSERT INTO IDIOMA (CODIGO,FORMULARIO,CLASE,OBJETO,INDICE,ELEMENTO,PROPIEDAD,TEXTO) "
                       "VALUES ('EN','FRMPassword',NULL,'CMDAceptar',NULL,NULL,'Caption','&Aceptar')"));
    // A name with a quote stays one value.
    EXPECT_TRUE(SentenciaBorraTextos(QStringLiteral("E'"), QStringLiteral("X' OR '1'='1"), c)
                    .contains(QStringLiteral("FORMULARIO = 'X'' OR ''1''=''1'")));
}

TEST(Traduccion, AplicaCadaPropiedadSoloDondeCorresponde) {
    FormularioFingido f = Usuarios();
    // Rows apply in order, so once "Usuarios" becomes "Users" the third caption row no longer
    // matches. The rows marked "Nada" find no control, index, position, listed value or known
    // property, and set nothing.
    const TextoIdioma filas[] = {
        {{}, "Otro Titulo", {}, {}, "MeCaption", "Other"},    // another caption: not this one
        {{}, "Usuarios", {}, {}, "MeCaption", "Users  "},     // this caption
        {{}, "Usuarios", {}, {}, "MeCaption", "Usuarios EN"}, // the caption has changed by now
        {{}, "CMDAceptar", {}, {}, "Caption", "&Accept"},
        {{}, "CMDAceptar", {}, {}, "ToolTipText", "Saves"},
        {{}, "OPTTipo", "001", {}, "Caption", "Credit"},
        {{}, "OPTTipo", "002", {}, "Caption", "Nada"}, // no such element of the array
        {{}, "CMDNoExiste", {}, {}, "Caption", "Nada"},
        {"SSTab", "TABDatos", {}, "001", "TabCaption", "Others"},
        {"SSTab", "TABDatos", {}, "x", "TabCaption", "Nada"}, // not a position
        {"CSComboBox", "COMAlineacion", {}, "1", "List", "Centre"},
        {"CSComboBox", "COMAlineacion", {}, "9", "List", "Nada"}, // a value no longer listed
        {{}, "CMDAceptar", {}, {}, "Picture", "Nada"},
    };
    for (const TextoIdioma& fila : filas)
        AplicaTexto(f, fila);
    // The applied caption is trimmed as well.
    EXPECT_EQ(f.titulo, QStringLiteral("Users"));
    // The tab row's "001" is set as position 1; every other property uses -1.
    const std::map<QString, QString> fijados{
        {"CMDAceptar||Caption|-1", "&Accept"},
        {"CMDAceptar||ToolTipText|-1", "Saves"},
        {"OPTTipo|001|Caption|-1", "Credit"},
        {"TABDatos||TabCaption|1", "Others"},
    };
    EXPECT_EQ(f.fijados, fijados);
    // The combo item keeps its value and gets the new text.
    EXPECT_EQ(f.Control(QStringLiteral("COMAlineacion"), {})->lista->elementos,
              (QStringList{"1;Centre", "2;Izquierda"}));

    // With the value in the second column the text goes first.
    FormularioFingido g;
    ControlTraducible combo;
    combo.objeto = QStringLiteral("COMLado");
    // The separator is ";" and the value is in column 1, so the text comes first.
    combo.lista = ListaCombo{{QStringLiteral("Debe;D"), QStringLiteral("Haber;H")}, QStringLiteral(";"), 1};
    g.controles = {combo};
    // ELEMENTO "H" is matched against the value column, and only the text column of that item is
    // replaced.
    AplicaTexto(g, {"CSComboBox", "COMLado", {}, "H", "List", "Credit"});
    EXPECT_EQ(g.Control(QStringLiteral("COMLado"), {})->lista->elementos,
              (QStringList{"Debe;D", "Credit;H"}));
}

// The same cases on every product, on the table as the program creates it.
class TraduccionEnBase : public PruebaConBase {
protected:
    // The table is created the program's way, then the messages creation left are cleared, so each
    // test sees only its own.
    void SetUp() override {
        PruebaConBase::SetUp();
        ASSERT_TRUE(CreaTablaIdioma(cn())) << port.Textos().join(u'\n').toStdString();
        port.registros.clear();
    }
    // Counts the messages shown with the error icon.
    size_t Errores() const {
        return size_t(std::count_if(port.registros.begin(), port.registros.end(), [](const auto& r) {
            return r.tipo == u"Mensaje" && r.icono == Icono::Error;
        }));
    }
    // Each row reads PROPIEDAD|OBJETO|TEXTO, ordered by ID. The form name goes into the SQL as
    // given.
    QStringList Filas(const QString& formulario = QStringLiteral("FRMPassword")) {
        return PrimeraColumna(
            QStringLiteral("SELECT PROPIEDAD || '|' || OBJETO || '|' || COALESCE(TEXTO, '') "
                           "FROM IDIOMA WHERE FORMULARIO = '%1' ORDER BY ID")
                .arg(formulario),
            cn());
    }
};

TEST_P(TraduccionEnBase, CtrlIDosVecesDejaUnaFilaPorTextoYDosDelTitulo) {
    const FormularioFingido f = Usuarios();
    ASSERT_TRUE(GrabaTextosFormulario(f, QStringLiteral("FRMPassword"), QStringLiteral("EN"), cn()));
    const QStringList primera = Filas();
    // 8 rows, the same as the pure capture of Usuarios.
    ASSERT_EQ(primera.size(), 8);
    EXPECT_EQ(primera.mid(0, 3), (QStringList{"MeCaption|Usuarios|Usuarios", "Caption|CMDAceptar|&Aceptar",
                                              "ToolTipText|CMDAceptar|Graba"}));
    // The code is trimmed, so " EN " writes under "EN" again.
    ASSERT_TRUE(GrabaTextosFormulario(f, QStringLiteral("FRMPassword"), QStringLiteral(" EN "), cn()));
    const QStringList segunda = Filas();
    // The delete spares MeCaption, so the caption row doubles while the other seven are replaced:
    // 8 + 1 = 9.
    EXPECT_EQ(segunda.count(QStringLiteral("MeCaption|Usuarios|Usuarios")), 2);
    EXPECT_EQ(segunda.size(), 9);
    // The untrimmed code never reaches the table.
    EXPECT_EQ(PrimeraColumna(QStringLiteral("SELECT DISTINCT CODIGO FROM IDIOMA"), cn()), QStringList{"EN"});
    EXPECT_TRUE(port.registros.empty()) << port.Textos().join(u'\n').toStdString();
}

TEST_P(TraduccionEnBase, CadaTituloCapturadoSeAplicaSoloBajoSuTitulo) {
    FormularioFingido f;
    f.titulo = QStringLiteral("Centros de Costo");
    ASSERT_TRUE(GrabaTextosFormulario(f, QStringLiteral("FRMCCostos"), QStringLiteral("EN"), cn()));
    f.titulo = QStringLiteral("Areas de Negocio");
    // The same form captured under a second caption keeps the first caption's row too.
    ASSERT_TRUE(GrabaTextosFormulario(f, QStringLiteral("FRMCCostos"), QStringLiteral("EN"), cn()));
    // The translator's work: each caption row gets its own text.
    ASSERT_TRUE(EjecutaSQL(
        QStringLiteral("UPDATE IDIOMA SET TEXTO = 'Cost Centres' WHERE OBJETO = 'Centros de Costo'"), cn()));
    ASSERT_TRUE(EjecutaSQL(
        QStringLiteral("UPDATE IDIOMA SET TEXTO = 'Business Areas' WHERE OBJETO = 'Areas de Negocio'"),
        cn()));
    // Each caption is translated only by the row whose OBJETO equals it, and an unknown caption
    // stays as it is.
    for (const auto& [antes, despues] :
         {std::pair{"Centros de Costo", "Cost Centres"}, std::pair{"Areas de Negocio", "Business Areas"},
          std::pair{"Otro", "Otro"}}) {
        FormularioFingido g;
        g.titulo = QString::fromLatin1(antes);
        TraduceFormulario(g, QStringLiteral("FRMCCostos"), QStringLiteral("EN"), cn());
        EXPECT_EQ(g.titulo, QLatin1String(despues));
        // Another language, or another form, applies nothing.
        g.titulo = QString::fromLatin1(antes);
        // Rows are matched on both code and form.
        TraduceFormulario(g, QStringLiteral("FRMCCostos"), QStringLiteral("PT"), cn());
        TraduceFormulario(g, QStringLiteral("FRMCuentas"), QStringLiteral("EN"), cn());
        EXPECT_EQ(g.titulo, QLatin1String(antes));
    }
}

TEST_P(TraduccionEnBase, LaTraduccionGrabadaVuelveAlFormulario) {
    FormularioFingido f = Usuarios();
    ASSERT_TRUE(GrabaTextosFormulario(f, QStringLiteral("FRMPassword"), QStringLiteral("EN"), cn()));
    // The update matches OBJETO or ELEMENTO, so "1" reaches the combo item of value 1. Tooltips
    // are spared, so "Graba" stays untranslated.
    for (const auto& [objeto, texto] : {std::pair{"Usuarios", "Users"}, std::pair{"CMDAceptar", "&Accept"},
                                        std::pair{"1", "Centre"}, std::pair{"OPTTipo", "Credit"}})
        ASSERT_TRUE(EjecutaSQL(
            QStringLiteral("UPDATE IDIOMA SET TEXTO = '%1' WHERE (OBJETO = '%2' OR ELEMENTO = '%2') "
                           "AND PROPIEDAD <> 'ToolTipText'")
                .arg(QLatin1String(texto), QLatin1String(objeto)),
            cn()));
    TraduceFormulario(f, QStringLiteral("FRMPassword"), QStringLiteral("EN"), cn());
    EXPECT_EQ(f.titulo, QStringLiteral("Users"));
    EXPECT_EQ(f.fijados[QStringLiteral("CMDAceptar||Caption|-1")], QStringLiteral("&Accept"));
    EXPECT_EQ(f.fijados[QStringLiteral("OPTTipo|001|Caption|-1")], QStringLiteral("Credit"));
    EXPECT_EQ(f.Control(QStringLiteral("COMAlineacion"), {})->lista->elementos,
              (QStringList{"1;Centre", "2;Izquierda"}));
    EXPECT_TRUE(port.registros.empty()) << port.Textos().join(u'\n').toStdString();
}

TEST_P(TraduccionEnBase, SinIdiomaNingunaSentenciaTocaLaTabla) {
    FormularioFingido f = Usuarios();
    ASSERT_TRUE(GrabaTextosFormulario(f, QStringLiteral("FRMPassword"), QStringLiteral("EN"), cn()));
    ASSERT_TRUE(EjecutaSQL(QStringLiteral("UPDATE IDIOMA SET TEXTO = 'Users'"), cn()));
    // An empty or blank code: capture returns false and translation applies nothing.
    for (const char* idioma : {"", "   "}) {
        EXPECT_FALSE(GrabaTextosFormulario(f, QStringLiteral("FRMPassword"), QLatin1String(idioma), cn()));
        TraduceFormulario(f, QStringLiteral("FRMPassword"), QLatin1String(idioma), cn());
    }
    EXPECT_EQ(f.titulo, QStringLiteral("Usuarios"));
    EXPECT_TRUE(f.fijados.empty());
    // The table keeps its 8 rows, all still holding the text set above.
    EXPECT_EQ(Filas().size(), 8);
    EXPECT_EQ(Filas().filter(QStringLiteral("Users")).size(), 8);
}

TEST_P(TraduccionEnBase, UnaCapturaQueFallaNoDejaNadaAMedias) {
    FormularioFingido f = Usuarios();
    // Keeps only CMDAceptar: its caption and tooltip, plus the form caption, make 3 rows.
    f.controles.resize(1);
    ASSERT_TRUE(GrabaTextosFormulario(f, QStringLiteral("FRMPassword"), QStringLiteral("EN"), cn()));
    const QStringList antes = Filas();
    // A key the table does not have otherwise: the second control of the same name and text fails.
    ASSERT_TRUE(EjecutaSQL(
        QStringLiteral("CREATE UNIQUE INDEX IDIOMA_UNICO ON IDIOMA (FORMULARIO, OBJETO, PROPIEDAD)"), cn()));
    // Without the caption row, the new MeCaption insert passes the index. Only the duplicated
    // control's Caption insert fails.
    ASSERT_TRUE(EjecutaSQL(QStringLiteral("DELETE FROM IDIOMA WHERE PROPIEDAD = 'MeCaption'"), cn()));
    f.controles.push_back(f.controles.front());
    // The two controls now differ in text but share the indexed key.
    f.controles.front().caption = QStringLiteral("&Grabar");
    EXPECT_FALSE(GrabaTextosFormulario(f, QStringLiteral("FRMPassword"), QStringLiteral("EN"), cn()));
    // The failure is shown once.
    EXPECT_EQ(Errores(), 1u) << port.Textos().join(u'\n').toStdString();
    // The delete and the inserts before the failure were undone.
    QStringList sinTitulo = antes;
    // Every row written before the failure is undone, including the delete, leaving the rows as
    // they were before the capture minus the caption row removed above.
    sinTitulo.removeFirst();
    EXPECT_EQ(Filas(), sinTitulo);
}

TEST_P(TraduccionEnBase, SinLaTablaElFormularioConservaSusTextos) {
    ASSERT_TRUE(EjecutaSQL(QStringLiteral("DROP TABLE IDIOMA"), cn()));
    FormularioFingido f = Usuarios();
    const FormularioFingido original = f;
    // The log size is taken before the call so any new entry shows as growth.
    const qint64 log = QFileInfo(Sesion().ArchivoErrorLog()).size();
    EXPECT_NO_THROW(TraduceFormulario(f, QStringLiteral("FRMPassword"), QStringLiteral("EN"), cn()));
    // Every form load asks: a missing table is no error to log each time.
    EXPECT_EQ(QFileInfo(Sesion().ArchivoErrorLog()).size(), log);
    EXPECT_EQ(f.titulo, original.titulo);
    EXPECT_TRUE(f.fijados.empty());
    EXPECT_TRUE(port.registros.empty()) << port.Textos().join(u'\n').toStdString();
    // Created again it works; created twice each failing statement is shown and the rest still run.
    ASSERT_TRUE(CreaTablaIdioma(cn()));
    // Creating the table over an existing one fails on every statement and still runs them all:
    // one error per statement for this product.
    EXPECT_FALSE(CreaTablaIdioma(cn()));
    EXPECT_EQ(Errores(), size_t(SentenciasTablaIdioma(GetParam()).size()));
    EXPECT_EQ(port.registros.front().titulo, QStringLiteral("Agregar Campos"));
    // Capture works again once the table exists.
    EXPECT_TRUE(GrabaTextosFormulario(f, QStringLiteral("FRMPassword"), QStringLiteral("EN"), cn()));
}

TEST_P(TraduccionEnBase, ElEditorLeeGrabaYEliminaFilas) {
    FormularioFingido f = Usuarios();
    ASSERT_TRUE(GrabaTextosFormulario(f, QStringLiteral("FRMPassword"), QStringLiteral("EN"), cn()));
    f.titulo = QStringLiteral("Asientos");
    ASSERT_TRUE(GrabaTextosFormulario(f, QStringLiteral("FRMAsientos"), QStringLiteral("EN"), cn()));
    // EN holds 8 rows for each of the two forms, and PT holds 8 for FRMAsientos.
    ASSERT_TRUE(GrabaTextosFormulario(f, QStringLiteral("FRMAsientos"), QStringLiteral("PT"), cn()));
    std::vector<FilaIdioma> filas;
    ASSERT_TRUE(LeeFilasIdioma(QStringLiteral("EN"), OrdenIdioma::Codigo, cn(), filas));
    ASSERT_EQ(filas.size(), 16u);
    // Ordering by code puts FRMAsientos before FRMPassword.
    EXPECT_EQ(filas.front().formulario, QStringLiteral("FRMAsientos"));
    ASSERT_TRUE(LeeFilasIdioma(QStringLiteral("EN"), OrdenIdioma::Objeto, cn(), filas));
    // Ordering by object puts the caption "Asientos" first.
    EXPECT_EQ(filas.front().texto.objeto, QStringLiteral("Asientos"));

    const qint64 id = filas.front().id;
    // The stored text is trimmed.
    ASSERT_TRUE(GrabaTextoFila(id, QStringLiteral("Entries  "), cn()));
    ASSERT_TRUE(LeeFilasIdioma(QStringLiteral("EN"), OrdenIdioma::Objeto, cn(), filas));
    EXPECT_EQ(filas.front().texto.texto, QStringLiteral("Entries"));
    ASSERT_TRUE(EliminaFilaIdioma(id, cn()));
    ASSERT_TRUE(LeeFilasIdioma(QStringLiteral("EN"), OrdenIdioma::Objeto, cn(), filas));
    EXPECT_EQ(filas.size(), 15u);
    // Deleting an EN row leaves the PT rows untouched.
    EXPECT_EQ(PrimeraColumna(QStringLiteral("SELECT COUNT(*) FROM IDIOMA WHERE CODIGO = 'PT'"), cn()),
              QStringList{"8"});
}

TEST_P(TraduccionEnBase, ImportarCambiaLosTextosYAgregaSinBorrar) {
    FormularioFingido f = Usuarios();
    ASSERT_TRUE(GrabaTextosFormulario(f, QStringLiteral("FRMPassword"), QStringLiteral("EN"), cn()));
    std::vector<FilaIdioma> filas;
    ASSERT_TRUE(LeeFilasIdioma(QStringLiteral("EN"), OrdenIdioma::Codigo, cn(), filas));
    // The file of another workstation: CMDAceptar translated, a new control, the rest left out.
    std::vector<FilaIdioma> archivo;
    // Fields go in file order: FORMULARIO, CLASE, OBJETO, INDICE, ELEMENTO, PROPIEDAD, TEXTO.
    for (const QStringList& campos :
         {QStringList{"FRMPassword", "", "CMDAceptar", "", "", "Caption", "&Accept"},
          QStringList{"FRMPassword", "", "CMDNuevo", "", "", "Caption", "&New"}}) {
        QString error;
        const auto fila = FilaDeCampos(QStringLiteral("EN"), campos, error);
        ASSERT_TRUE(fila) << error.toStdString();
        archivo.push_back(*fila);
    }
    // A row with an existing key gets the file's text and a new key is added. Rows left out of the
    // file stay.
    ASSERT_TRUE(ImportaFilasIdioma(archivo, cn()));
    const QStringList ahora = Filas();
    // The 8 captured rows plus CMDNuevo.
    EXPECT_EQ(ahora.size(), 9);
    EXPECT_TRUE(ahora.contains(QStringLiteral("Caption|CMDAceptar|&Accept")));
    EXPECT_FALSE(ahora.contains(QStringLiteral("Caption|CMDAceptar|&Aceptar")));
    EXPECT_TRUE(ahora.contains(QStringLiteral("Caption|CMDNuevo|&New")));
    // Imported again, nothing is added.
    ASSERT_TRUE(ImportaFilasIdioma(archivo, cn()));
    // A second import only rewrites the same texts.
    EXPECT_EQ(Filas().size(), 9);
}

TEST(Traduccion, UnRegistroDelArchivoSeControlaAntesDeGrabar) {
    const struct {
        QStringList campos;
        const char* error;
    } casos[] = {
        {{"FRMPassword", "", "CMDAceptar", "", "", "Caption"}, "Se esperaban 7 campos y hay 6."},
        {{"FRMPassword", "", "CMDAceptar", "", "1234", "List", "x"}, "ELEMENTO tiene más de 3 caracteres."},
        {{"", "", "CMDAceptar", "", "", "Caption", "x"}, "Falta FORMULARIO o PROPIEDAD."},
        {{"FRMPassword", "", "CMDAceptar", "", "", "Caption", "&Accept  "}, ""},
    };
    // The error text must match exactly, and a row comes back only when there is no error.
    for (const auto& c : casos) {
        QString error;
        const auto fila = FilaDeCampos(QStringLiteral("EN"), c.campos, error);
        EXPECT_EQ(error, QString::fromUtf8(c.error)) << c.campos.join(u',').toStdString();
        EXPECT_EQ(fila.has_value(), error.isEmpty());
        // CamposFila gives the seven fields back in file order, with the text trimmed.
        if (fila)
            EXPECT_EQ(CamposFila(*fila),
                      (QStringList{"FRMPassword", "", "CMDAceptar", "", "", "Caption", "&Accept"}));
    }
}

// Runs every TEST_P above once per database product.
QMT6_EN_TODOS_LOS_PRODUCTOS(TraduccionEnBase);

} // namespace traduccion_prueba
