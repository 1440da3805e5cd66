/*
 * Table-driven checks of pure rules with no database. They cover which commands a lock string
 * silently refuses, and which field is enabled and focused for each command. They also cover how
 * one-character values cycle, the defaults of a proposed account, when translation data is
 * missing, and which adjustment fields count as modified.
 */
#include "accounts/ReglasCuentas.h"
#include "accounts/ReglasMaestro.h"
#include <gtest/gtest.h>

namespace {
TEST(ReglasMaestro, BloqueosPorComando) {
    struct Caso {
        const char* comando;
        const char* bloqueos;
        bool rechazo;
    };
    // Each command reads one letter of the lock string: "N" the first, "M" the third, "5" the
    // fourth. An "S" there refuses, whatever the other letters hold; for example, "N" with "NSSS"
    // passes. An empty lock string refuses nothing.
    const Caso casos[] = {
        {"N", "SNNN", true}, {"N", "NSSS", false}, {"M", "NNSN", true},  {"M", "SSNS", false},
        {"5", "NNNS", true}, {"5", "SSSN", false}, {"E", "SSSS", false}, // delete asks VerificaBloqueo
        {"N", "", false},
    };
    for (const Caso& k : casos)
        EXPECT_EQ(RechazoSilencioso(QLatin1String(k.comando), QLatin1String(k.bloqueos)), k.rechazo)
            << k.comando << " " << k.bloqueos;
    EXPECT_EQ(PosicionBloqueo(kElimina), 2);
    // true gives modify and false gives new.
    EXPECT_EQ(ComandoEnter(true), kModifica);
    EXPECT_EQ(ComandoEnter(false), kNuevo);
}

TEST(ReglasMaestro, HabilitacionYFoco) {
    using C = CampoMaestro;
    // New enables every field and puts focus on the code. Modify locks the code and focuses the
    // name. Renumber enables the code alone.
    EXPECT_TRUE(CampoHabilitado(kNuevo, C::Codigo));
    EXPECT_TRUE(CampoHabilitado(kNuevo, C::Otro));
    EXPECT_FALSE(CampoHabilitado(kModifica, C::Codigo));
    EXPECT_TRUE(CampoHabilitado(kModifica, C::Nombre));
    EXPECT_TRUE(CampoHabilitado(kRenumera, C::Codigo));
    EXPECT_FALSE(CampoHabilitado(kRenumera, C::Otro));
    EXPECT_FALSE(CampoHabilitado(kElimina, C::Codigo));
    EXPECT_EQ(CampoConFoco(kModifica), C::Nombre);
    EXPECT_EQ(CampoConFoco(kNuevo), C::Codigo);
}

TEST(ReglasMaestro, CiclosDeUnCaracter) {
    struct Caso {
        const QStringList* ciclo;
        QStringList recorrido; // starting from blank
    };
    const Caso casos[] = {
        {&kCicloSubdiario, {"C", "V", ""}},
        {&kCicloGrupo, {"1", "2", "3", "4", "5", "6", "7", ""}},
        {&kCicloCotizacion, {"1", "2", ""}},
    };
    // Starts blank and feeds each result back in, so the list shows one full turn ending back at
    // blank; for example, "C", then "V", then "".
    for (const Caso& k : casos) {
        QString v;
        QStringList visto;
        for (qsizetype i = 0; i < k.recorrido.size(); ++i)
            visto << (v = CiclaValor(v, *k.ciclo));
        EXPECT_EQ(visto, k.recorrido);
    }
    EXPECT_EQ(CiclaValor(QStringLiteral("9"), kCicloGrupo), QString()); // unknown restarts the cycle
}

TEST(ReglasCuentas, PropuestaYTraslacion) {
    const RegistroCuenta r = CuentaPropuesta();
    // The flags are joined so one comparison checks four defaults in a fixed order.
    EXPECT_EQ(r.IMPUTABLE + r.IMPUTABLEO + r.GENCCOSTO + r.GENANEGOC, QStringLiteral("SSNN"));
    EXPECT_EQ(r.CODAJUSTE + r.CODMONEDA + r.NROCTATRAS + r.COTIZTRAS, QStringLiteral("NOL11"));
    struct Caso {
        const char* moneda;
        const char* grupo;
        bool falta;
    };
    // A blank group with "L" and group "0" with "E" count as missing; an unknown currency such as
    // "X" never does. "E" with group "7" is complete.
    const Caso casos[] = {{"L", "", true},  {"E", "0", true},  {"L", "1", false},
                          {"X", "", false}, {"X", "0", false}, {"E", "7", false}};
    for (const Caso& k : casos)
        EXPECT_EQ(FaltaTraslacion(QLatin1String(k.moneda), QLatin1String(k.grupo)), k.falta)
            << k.moneda << "/" << k.grupo;
    EXPECT_FALSE(CuentaAjusteHabilitada(QStringLiteral("NO")));
    EXPECT_TRUE(CuentaAjusteHabilitada(QStringLiteral("AI")));
}

TEST(ReglasCuentas, AjustesAGrabar) {
    RegistroCuenta antes, despues;
    antes.SALAJUSANT = despues.SALAJUSANT = Importe::DeEntero(1);
    despues.SALAJUSACT = Importe::DeEntero(2);
    despues.SALEJERANT = Importe::DeEntero(3);
    // SALAJUSANT is equal before and after, so only the two changed fields are named, in this
    // order. A last flag of "S" gives none, and so does comparing a record with itself.
    EXPECT_EQ(AjustesModificados(QStringLiteral("NNNNNN"), antes, despues),
              (QStringList{QStringLiteral("SALAJUSACT"), QStringLiteral("SALEJERANT")}));
    EXPECT_TRUE(AjustesModificados(QStringLiteral("NNNNNS"), antes, despues).isEmpty());
    EXPECT_TRUE(AjustesModificados(QStringLiteral("NNNNNN"), antes, antes).isEmpty());
}
} // namespace
