/*
 * Checks the tables behind the entry and line pop-up menus. Every code maps back to its own
 * command, and unknown codes map to none. Each entry family (AS, AP, AT), with its books flag,
 * offers a fixed list of captions in a fixed order.
 */
#include "entries/ComandosAsiento.h"
#include <QStringList>
#include <gtest/gtest.h>

namespace {

// The captions each family's pop-ups offer, in order.
QStringList Ofrecidos(const QString& tipo, bool libros) {
    // Entry commands are filtered by the family code and line commands by the books flag; the "|"
    // between the two groups makes a caption that moves from one group to the other fail the
    // comparison.
    QStringList r;
    for (const DefinicionAsiento& d : ComandosAsiento())
        if (Ofrece(d, tipo)) r << QString::fromUtf8(d.titulo);
    r << QStringLiteral("|");
    for (const DefinicionRenglon& d : ComandosRenglon())
        if (Ofrece(d, libros)) r << QString::fromUtf8(d.titulo);
    return r;
}

// A menu item's code finds its own command back, and each code names one command only.
TEST(ComandosAsiento, CadaCodigoDaSuComando) {
    for (const DefinicionAsiento& d : ComandosAsiento()) {
        // The round trip from code to command and back through the definition must return the same
        // code, so two definitions sharing a code fail here.
        EXPECT_EQ(ComandoAsientoDeCodigo(QString::fromLatin1(d.codigo)), d.comando) << d.codigo;
        EXPECT_EQ(Definicion(d.comando).codigo, d.codigo);
    }
    for (const DefinicionRenglon& d : ComandosRenglon()) {
        EXPECT_EQ(ComandoRenglonDeCodigo(QString::fromLatin1(d.codigo)), d.comando) << d.codigo;
        EXPECT_EQ(Definicion(d.comando).codigo, d.codigo);
    }
    // Unknown codes, the empty one included, must give no command.
    for (const char* desconocido : {"", "NL", "9", "13", "n"})
        EXPECT_FALSE(ComandoAsientoDeCodigo(QString::fromLatin1(desconocido))) << desconocido;
    for (const char* desconocido : {"", "10", "m"})
        EXPECT_FALSE(ComandoRenglonDeCodigo(QString::fromLatin1(desconocido))) << desconocido;
}

// Only the pending entries are authorised; only the books' lines have adjustment dates.
TEST(ComandosAsiento, CadaFamiliaOfreceLosSuyos) {
    const QStringList lista{"Nuevo",
                            "Eliminar",
                            "Modificar",
                            "Renumerar",
                            "Copiar",
                            "Eliminación Múltiple",
                            "Listar (Múltiple)",
                            "Renumerar Período",
                            "Revertir"};
    const QStringList renglones{"Nuevo",         "Eliminar Renglón",        "Modificar",
                                "Eliminar Todo", "Eliminar Renglones en 0", "Ordenar Débitos-Créditos"};
    const QStringList anular{"Anular Renglones"};
    const QStringList fechas{"Cambiar Fechas de Ajuste"};
    const QStringList corte{"|"};
    // AS and AT, called with the books flag, get the adjustment-date command and AP does not; only
    // AT adds Autorizar at the end of the entry list.
    EXPECT_EQ(Ofrecidos(QStringLiteral("AS"), true), lista + corte + renglones + fechas + anular);
    EXPECT_EQ(Ofrecidos(QStringLiteral("AP"), false), lista + corte + renglones + anular);
    EXPECT_EQ(Ofrecidos(QStringLiteral("AT"), true),
              lista + QStringList{"Autorizar"} + corte + renglones + fechas + anular);
}

} // namespace
