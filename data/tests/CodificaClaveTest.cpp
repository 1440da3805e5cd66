#include "data/CodificaClave.h"
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

bool SoloDigitos(const QString& s) {
    return QRegularExpression(QStringLiteral("^[0-9]*$")).match(s).hasMatch();
}

TEST(CodificaClave, CuatroDigitosPorCaracterYVuelta) {
    const QString guardada = CodificaClave("abc", true);
    EXPECT_EQ(guardada.size(), 12);
    EXPECT_TRUE(SoloDigitos(guardada)) << guardada.toStdString();
    EXPECT_EQ(CodificaClave(guardada, false), "abc");
    EXPECT_NE(CodificaClave("abd", true), guardada);
    // A stored value cut short or lengthened is no password.
    EXPECT_EQ(CodificaClave(guardada.chopped(1), false), "");
    EXPECT_EQ(CodificaClave(guardada + u'1', false), "");
    EXPECT_EQ(CodificaClave("", true), "");
    EXPECT_EQ(CodificaClave("", false), "");
}

TEST(CodificaClave, CadaCodigoLatin1VuelveEnCadaPosicion) {
    for (int codigo = 0; codigo <= 255; ++codigo) {
        const QChar c = QChar(char16_t(codigo));
        // First, middle and last place, next to the highest codes so that every group is at its largest.
        const QChar alto(u'\xFF');
        QStringList claves{QString(c) + alto + alto, QString(alto) + c + alto, QStringLiteral("zz") + c};
        if (codigo == ' ') claves = QStringList{QStringLiteral("a b")}; // blanks at the ends are trimmed
        for (const QString& clave : claves) {
            const QString guardada = CodificaClave(clave, true);
            ASSERT_EQ(guardada.size(), 4 * clave.size()) << codigo;
            ASSERT_TRUE(SoloDigitos(guardada)) << codigo;
            ASSERT_EQ(CodificaClave(guardada, false), clave) << codigo;
        }
    }
}

TEST(CodificaClave, HastaElLargoMaximo) {
    for (const QChar c : {QChar(u'\xFF'), QChar(u'\0'), QChar(u'k')}) {
        const QString clave(LargoMaximoClave, c);
        const QString guardada = CodificaClave(clave, true);
        ASSERT_EQ(guardada.size(), 4 * LargoMaximoClave); // fits in an INI value of 254
        EXPECT_TRUE(SoloDigitos(guardada));
        EXPECT_EQ(CodificaClave(guardada, false), clave);
    }
    // What cannot be stored faithfully is not stored at all.
    EXPECT_EQ(CodificaClave(QString(LargoMaximoClave + 1, u'k'), true), "");
    EXPECT_EQ(CodificaClave(QStringLiteral("precio\u20AC"), true), "");
}

TEST(CodificaClave, ElResultadoSeRecortaDeBlancos) {
    EXPECT_EQ(CodificaClave(CodificaClave("  clave con blanco  ", true), false), "clave con blanco");
}

TEST(CodificaClave, TextoAjenoNoRompeNada) {
    for (const char* basura :
         {"123", "19110", "12a4", "0000", "99999999", "1234 678", "PWD en claro", "１２３４"})
        EXPECT_EQ(CodificaClave(QString::fromUtf8(basura), false), "") << basura;
    // Any four digits either decode to a character whose stored form they are, or to nothing.
    int validos = 0;
    for (int n = 0; n <= 9999; ++n) {
        const QString digitos = QStringLiteral("%1").arg(n, 4, 10, QChar(u'0'));
        const QString clave = CodificaClave(digitos, false);
        ASSERT_LE(clave.size(), 1);
        if (clave.isEmpty()) continue;
        ++validos;
        EXPECT_EQ(CodificaClave(clave, true), digitos);
    }
    EXPECT_EQ(validos, 255); // every code but the blank, which trims away
}

} // namespace
