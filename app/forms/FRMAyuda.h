#pragma once
#include <QWidget>

class QLineEdit;
class QListWidget;
class QTextBrowser;

// The help: one page per menu, a list of them and a search over their text that ignores case
// and accents. Opens with the focus on the search field.
class FRMAyuda : public QWidget {
    Q_OBJECT
public:
    explicit FRMAyuda(QWidget* parent = nullptr);
    // Shows a page by its file name ("cuentas.html").
    void MuestraPagina(const QString& pagina);
    // The pages whose text holds every word of `texto`, in the list's order.
    QStringList Busca(const QString& texto) const;

    QLineEdit* TXTBuscar;
    QListWidget* LSTTemas;
    QTextBrowser* Pagina;

private:
    void Filtra();
    struct Tema {
        QString archivo, titulo, texto; // texto: plain, folded for the search
    };
    std::vector<Tema> temas_;
};
