#pragma once
#include "entries/forms/FRMConsultaCodigos.h"
#include "printing/forms/FRMSalida.h"
#include "ui/forms/Grilla.h"
#include "ui/forms/GrupoOpciones.h"
#include "ui/tests/support/RespuestaModal.h"
#include <QAbstractItemView>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <memory>

// A listing form `Form` shown over the listings' company `Empresa`, with a scratch folder for the
// listings' files.
template <class Empresa, class Form> class PruebaFormListado : public Empresa {
protected:
    void Muestra(std::unique_ptr<Form> form) {
        f = std::move(form);
        f->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(f.get()));
    }
    // On the option's indicator: the middle of a wide button may lie past a short caption.
    void Elige(int tipo) {
        QRadioButton* opcion = f->OPTListado->Opcion(tipo - 1);
        QTest::mouseClick(opcion, Qt::LeftButton, {}, QPoint(8, opcion->height() / 2));
    }
    void TearDown() override {
        f.reset();
        Empresa::TearDown();
    }
    // Answers the output dialog with target `valor` and file `archivo`.
    static void Salida(const QString& valor, const QString& archivo, std::function<void()> despues = {}) {
        AlAbrir<FRMSalida>([=](FRMSalida& s) {
            s.COMImpresoras->setCurrentIndex(s.COMImpresoras->findData(valor));
            s.TXTArchivo->setText(archivo);
            QTest::mouseClick(s.CMDAceptar, Qt::LeftButton);
            if (despues) despues();
        });
    }
    // Answers the save dialog of a spreadsheet or document with `archivo`.
    static void GuardaComo(const QString& archivo) {
        AlAbrir<QFileDialog>([=](QFileDialog& d) {
            d.selectFile(archivo);
            static_cast<QDialog&>(d).accept(); // QFileDialog::accept, which checks the name
        });
    }
    // Clicks the row of `codigo` in a code query's list, with `teclas` held.
    static void ClicCodigo(FRMConsultaCodigos& q, const char* codigo, Qt::KeyboardModifiers teclas) {
        QAbstractItemModel* m = q.Tabla->Modelo();
        for (int fila = 0; fila < m->rowCount(); ++fila)
            if (m->index(fila, 0).data().toString().trimmed() == QLatin1String(codigo)) {
                const QRect celda = q.Tabla->Vista()->visualRect(m->index(fila, 0));
                QTest::mouseClick(q.Tabla->Vista()->viewport(), Qt::LeftButton, teclas, celda.center());
                return;
            }
        ADD_FAILURE() << codigo;
    }
    static QByteArray Lee(const QString& archivo) {
        QFile x(archivo);
        return x.open(QIODevice::ReadOnly) ? x.readAll() : QByteArray();
    }
    std::unique_ptr<Form> f;
    QTemporaryDir dir;
};
