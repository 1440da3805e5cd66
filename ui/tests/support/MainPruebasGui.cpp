#include "data/tests/support/EntornoPrueba.h"
#include "ui/tests/support/RespuestaModal.h"
#include <QApplication>
#include <gtest/gtest.h>

namespace {
// A window a test waited to answer and never saw fails that test, and its answer must not
// reach a window of the next one.
class RespuestasSinUsar : public ::testing::EmptyTestEventListener {
    void OnTestEnd(const ::testing::TestInfo&) override {
        const QStringList quedan = DescartaRespuestasPendientes();
        if (!quedan.isEmpty())
            ADD_FAILURE() << "no se abrió la ventana esperada: "
                          << quedan.join(QStringLiteral(", ")).toStdString();
    }
};
} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::AddGlobalTestEnvironment(new EntornoGlobalPruebas);
    ::testing::UnitTest::GetInstance()->listeners().Append(new RespuestasSinUsar);
    return RUN_ALL_TESTS();
}
