/*
 * Edits the rows of one table tab that lists outside programs, each a sequence with a caption and
 * a command line. The base list form calls Prefijo and TextoFila to fill the list, MuestraFila to
 * load the selected row into the fields, and LimpiaCampos for a blank one. Acepta and Elimina
 * write or delete the row under the key built from the sequence. Either one sets modificado_ when
 * it succeeds. The browse button passes the chosen file through UsaPrograma, which may refuse it.
 */
#include "accounts/forms/FRMOtros.h"
#include "accounts/ProgramasExternos.h"
#include "accounts/SeleccionCuentas.h"
#include "data/ContextoSesion.h"
#include "data/Interaccion.h"
#include "ui/forms/CampoTexto.h"
#include "ui/forms/Controles.h"
#include "ui/forms/RutinasGenerales.h"
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTabWidget>

FRMOtros::FRMOtros(QWidget* parent) : EditorListaTabla(QStringLiteral("Varios"), parent) {
    setObjectName(QStringLiteral("FRMOtros"));
    auto* panel = new QWidget(this);
    auto* f = new QFormLayout(panel);
    TXTSecuencia = Texto(panel, QStringLiteral("TXTSecuencia"), 2);
    TXTDescripcion = Texto(panel, QStringLiteral("TXTDescripcion"), kCamposComplemento[0].largo);
    TXTPrograma = Texto(panel, QStringLiteral("TXTPrograma"), kCamposComplemento[1].largo);
    CMDExaminar = Boton(panel, QStringLiteral("CMDExaminar"), QStringLiteral("E&xaminar..."));
    f->addRow(Etiqueta(panel, QStringLiteral("LBLSecuencia"), QStringLiteral("&Secuencia"), TXTSecuencia),
              TXTSecuencia);
    f->addRow(
        Etiqueta(panel, QStringLiteral("LBLDescripcion"), QStringLiteral("&Descripción"), TXTDescripcion),
        TXTDescripcion);
    auto* programa = new QHBoxLayout;
    programa->addWidget(TXTPrograma, 1);
    programa->addWidget(CMDExaminar);
    f->addRow(
        Etiqueta(panel, QStringLiteral("LBLPrograma"), QStringLiteral("&Programa a Ejecutar"), TXTPrograma),
        programa);
    connect(CMDExaminar, &QPushButton::clicked, this, &FRMOtros::Examinar);
    AgregaPestania(panel, QStringLiteral("&Complementos"));
    resize(640, 420);
    // Runs last, once the fields, the browse connection and the tab all exist.
    Inicia();
}

QString FRMOtros::Prefijo(int) const {
    return QString::fromLatin1(kRegistroComplemento.clave);
}

QString FRMOtros::TextoFila(int, const FilaTabla& fila) const {
    return TextoFilaClave(fila, 2, true);
}

void FRMOtros::MuestraFila(int, const FilaTabla& fila) {
    const auto r = LeeRegistro(kRegistroComplemento, fila.funcion);
    // The sequence is what follows the key's first five characters, with padding trimmed; caption
    // and command come from the row's FUNCION.
    TXTSecuencia->setText(fila.clave.mid(5).trimmed());
    TXTDescripcion->setText(r.caption);
    TXTPrograma->setText(r.lineaComando);
}

void FRMOtros::LimpiaCampos(int) {
    TXTSecuencia->clear();
    TXTDescripcion->clear();
    TXTPrograma->clear();
}

QWidget* FRMOtros::PrimerCampo(int) const {
    return TXTSecuencia;
}

// An empty key from ClaveComplemento refuses the save and writes nothing. The tab's caption,
// without its ampersand, is passed along with the record.
bool FRMOtros::Acepta(int pestania) {
    const QString clave = ClaveComplemento(TXTSecuencia->text());
    if (clave.isEmpty()) return false;
    Complemento r{TXTDescripcion->text(), TXTPrograma->text()};
    const Grabacion g =
        GrabaFilaTabla(clave, EscrituraRegistro(kRegistroComplemento, r),
                       QuitaAmpersand(TABTablas->tabText(pestania)), Sesion().ConexionPrincipal());
    // Only an insert or an update counts as saved; any other Grabacion result returns false.
    const bool grabada = g == Grabacion::Insertada || g == Grabacion::Actualizada;
    // Once set, the flag stays set, so a later failed save or deletion does not clear it.
    modificado_ = modificado_ || grabada;
    return grabada;
}

bool FRMOtros::Elimina(int pestania) {
    const bool eliminada =
        EliminaFilaTabla(ClaveComplemento(TXTSecuencia->text()), {},
                         QuitaAmpersand(TABTablas->tabText(pestania)), Sesion().ConexionPrincipal());
    modificado_ = modificado_ || eliminada;
    return eliminada;
}

void FRMOtros::Examinar() {
    // Any file may be chosen; only one this user may run is taken.
    const QString archivo = QFileDialog::getOpenFileName(this, CMDExaminar->text().remove(u'&'));
    if (!archivo.isEmpty()) UsaPrograma(archivo);
}

void FRMOtros::UsaPrograma(const QString& archivo) {
    // A non-empty rechazo means the file was refused: its message is shown under the form's title
    // and the command field keeps its old text.
    const ProgramaElegido elegido = LineaDeProgramaElegido(archivo);
    if (!elegido.rechazo.isEmpty()) {
        Sesion().Port().Mensaje(elegido.rechazo, Icono::Exclamacion, windowTitle());
        return;
    }
    TXTPrograma->setText(elegido.lineaComando);
    // On success the focus moves to Aceptar, ready to save the row.
    PonerFoco(CMDAceptar);
}
