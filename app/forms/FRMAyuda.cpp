/*
 * Builds the help window from HTML pages compiled into the program's resources. Each page that
 * opens becomes a list entry titled by its HTML title, and its folded plain text is kept in temas_
 * for searching. Typing in TXTBuscar runs Filtra, which hides every entry whose text lacks a typed
 * word. Selecting an entry loads its page into Pagina, and following a link inside Pagina selects
 * the matching entry without loading the page again.
 */
#include "app/forms/FRMAyuda.h"
#include "app/forms/AreaPrincipal.h"
#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRegularExpression>
#include <QSplitter>
#include <QTextBrowser>
#include <QTextDocument>
#include <QVBoxLayout>

// Q_INIT_RESOURCE cannot be used inside a namespace, so the registration lives in this free
// function, which the constructor calls before any page is read.
static void CargaRecursosAyuda() {
    Q_INIT_RESOURCE(ayuda);
}

namespace {
const char* const Paginas[] = {"indice.html",       "archivo.html",  "cuentas.html", "asientos.html",
                               "listados.html",     "cierres.html",  "ajuste.html",  "activofijo.html",
                               "complementos.html", "opciones.html", "ayuda.html"};

QString Ruta(const QString& archivo) {
    return QStringLiteral(":/ayuda/") + archivo;
}

// Lower case without accents: "Depuración" and "depuracion" are the same word.
QString Pliega(const QString& texto) {
    // Decomposition splits each accented letter into its base letter and a non-spacing mark;
    // removing the marks leaves only the base letters.
    QString s = texto.normalized(QString::NormalizationForm_D).toLower();
    s.removeIf([](QChar c) { return c.category() == QChar::Mark_NonSpacing; });
    return s;
}
} // namespace

FRMAyuda::FRMAyuda(QWidget* parent)
    : QWidget(parent), TXTBuscar(new QLineEdit(this)), LSTTemas(new QListWidget(this)),
      Pagina(new QTextBrowser(this)) {
    CargaRecursosAyuda();
    setObjectName(QStringLiteral("FRMAyuda"));
    MarcaProgramaExterno(this);
    setWindowTitle(QStringLiteral("Ayuda"));
    TXTBuscar->setObjectName(QStringLiteral("TXTBuscar"));
    TXTBuscar->setPlaceholderText(QStringLiteral("Buscar ayuda sobre ..."));
    TXTBuscar->setClearButtonEnabled(true);
    LSTTemas->setObjectName(QStringLiteral("LSTTemas"));
    Pagina->setObjectName(QStringLiteral("Pagina"));
    Pagina->setOpenExternalLinks(false);

    for (const char* p : Paginas) {
        QFile f(Ruta(QString::fromLatin1(p)));
        // A page that cannot be opened from the resources gets no list entry and no search text.
        if (!f.open(QIODevice::ReadOnly)) continue;
        QTextDocument d;
        d.setHtml(QString::fromUtf8(f.readAll()));
        Tema t{QString::fromLatin1(p), d.metaInformation(QTextDocument::DocumentTitle),
               Pliega(d.toPlainText())};
        temas_.push_back(t);
        auto* item = new QListWidgetItem(t.titulo, LSTTemas);
        // The entry carries the page's file name, and Filtra, the Return handler and the
        // sourceChanged handler all match entries by it.
        item->setData(Qt::UserRole, t.archivo);
    }

    auto* izquierda = new QWidget(this);
    auto* columna = new QVBoxLayout(izquierda);
    columna->setContentsMargins(0, 0, 0, 0);
    auto* etiqueta = new QLabel(QStringLiteral("&Buscar:"), izquierda);
    etiqueta->setBuddy(TXTBuscar);
    columna->addWidget(etiqueta);
    columna->addWidget(TXTBuscar);
    columna->addWidget(LSTTemas, 1);
    auto* division = new QSplitter(this);
    division->addWidget(izquierda);
    division->addWidget(Pagina);
    division->setStretchFactor(1, 1);
    division->setSizes({220, 560});
    auto* disposicion = new QHBoxLayout(this);
    disposicion->setContentsMargins(4, 4, 4, 4);
    disposicion->addWidget(division);
    resize(820, 560);

    connect(TXTBuscar, &QLineEdit::textChanged, this, &FRMAyuda::Filtra);
    // Return selects the first entry Filtra left visible; when none is visible, nothing changes.
    connect(TXTBuscar, &QLineEdit::returnPressed, this, [this] {
        for (int i = 0; i < LSTTemas->count(); ++i)
            if (!LSTTemas->item(i)->isHidden()) {
                LSTTemas->setCurrentRow(i);
                return;
            }
    });
    connect(LSTTemas, &QListWidget::currentItemChanged, this, [this](QListWidgetItem* item) {
        if (item) MuestraPagina(item->data(Qt::UserRole).toString());
    });
    // A link followed inside the page moves the list to that page's entry. The signal blocker
    // keeps currentItemChanged from calling MuestraPagina, which would load the shown page again.
    connect(Pagina, &QTextBrowser::sourceChanged, this, [this](const QUrl& url) {
        const QString archivo = url.fileName();
        for (int i = 0; i < LSTTemas->count(); ++i)
            if (LSTTemas->item(i)->data(Qt::UserRole).toString() == archivo && LSTTemas->currentRow() != i) {
                const QSignalBlocker bloqueo(LSTTemas);
                LSTTemas->setCurrentRow(i);
            }
    });
    // Selecting row 0 fires currentItemChanged, which shows the first page; with no pages loaded
    // there is no row and the browser stays empty.
    LSTTemas->setCurrentRow(0);
    setFocusProxy(TXTBuscar);
    TXTBuscar->setFocus();
}

void FRMAyuda::MuestraPagina(const QString& pagina) {
    Pagina->setSource(QUrl(QStringLiteral("qrc") + Ruta(pagina)));
    // The first words searched for are found in the page.
    const QStringList palabras = TXTBuscar->text().split(u' ', Qt::SkipEmptyParts);
    // Only the first word is searched, as typed and not folded, and the view moves to its first
    // occurrence.
    if (!palabras.isEmpty()) Pagina->find(palabras.front());
}

QStringList FRMAyuda::Busca(const QString& texto) const {
    // Splitting on runs of whitespace drops empty parts, so "  asiento   cierre " gives two words.
    // A page matches only if its text contains both as substrings, so "cierre" also matches
    // "cierres". With no words, all_of is true and every page matches.
    const QStringList palabras =
        Pliega(texto).split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
    QStringList encontradas;
    for (const Tema& t : temas_)
        if (std::all_of(palabras.begin(), palabras.end(),
                        [&t](const QString& p) { return t.texto.contains(p); }))
            encontradas << t.archivo;
    return encontradas;
}

void FRMAyuda::Filtra() {
    const QStringList encontradas = Busca(TXTBuscar->text());
    for (int i = 0; i < LSTTemas->count(); ++i)
        LSTTemas->item(i)->setHidden(!encontradas.contains(LSTTemas->item(i)->data(Qt::UserRole).toString()));
}
