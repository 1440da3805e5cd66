#pragma once
#include "data/ContextoSesion.h"
#include "data/Esquema.h"
#include "data/ModeloBienes.h"
#include "data/ModeloParametros.h"
#include "data/ParametrosGenerales.h"
#include "data/tests/support/EntornoPrueba.h"
#include <QRadioButton>
#include <QTest>

// The model company of 2008 with its assets (a vehicle with its policy and a repair), the settings
// loaded as at log-in.
class EmpresaModeloAF : public PruebaConBase {
protected:
    void SetUp() override {
        PruebaConBase::SetUp();
        ASSERT_TRUE(CreaFaltantes(cn()));
        ASSERT_TRUE(GrabaParametrosModelo(cn(), 2008));
        ASSERT_TRUE(GrabaBienesModelo(cn(), 2008));
        CargaDatosGenerales();
    }
};

// A click on an option's caption: a short caption in a wide group leaves the button's middle empty.
inline void MarcaOpcion(QRadioButton* opcion) {
    QTest::mouseClick(opcion, Qt::LeftButton, {}, QPoint(8, opcion->height() / 2));
}

// QMT6_CAPTURAS=dir leaves a picture of the form there, once (on SQLite), for docs/.
inline void CapturaFormulario(QWidget& formulario, const QString& producto, const char* nombre) {
    if (qEnvironmentVariableIsSet("QMT6_CAPTURAS") && producto == u"SQLITE")
        formulario.grab().save(qEnvironmentVariable("QMT6_CAPTURAS") + u'/' + QLatin1String(nombre));
}
