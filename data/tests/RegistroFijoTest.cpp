/*
 * Checks the fixed-position record layer, where a layout lists CampoFijo entries that tie a
 * 1-based start, a length and a kind to one member of a struct. LeeRegistroFijo and
 * EscribeRegistroFijo move every field of a layout between a text row and the struct, LeeCampoFijo
 * and EscribeCampoFijo move one field named by its member pointer, and MuestraCampo gives a
 * field's display text, which the round-trip checks compare. The Ficha layout covers each kind on
 * rows built by Fondo and Con. Later tests check the real parameter layouts for overlap and round
 * trip, and a database fixture checks saving through GrabaRegistroFijo and GrabaCamposFijos.
 */
#include "data/RegistroFijo.h"
#include "data/Conexion.h"
#include "data/Esquema.h"
#include "data/ParametrosGenerales.h"
#include "data/RegistrosCodigos.h"
#include "data/tests/support/EntornoPrueba.h"
#include "data/tests/support/Valores.h"
#include <cmath>
#include <functional>
#include <set>
#include <stdexcept>

namespace {

// One field of each kind, with foreign positions between them.
struct Ficha {
    // Five blanks, exactly the width of its field at positions 3 to 7.
    QString texto = QString(5, u' ');
    QString recortado;
    int entero = 0;
    float decimal = 0;
    // One decimal digit per position, 30 to 32; a value outside 0 to 9 is rejected on write.
    std::array<int, 3> digitos{};
    // Zero means no date: it is written as eight blanks, and blank or underscore positions leave
    // the member as it was on read.
    Fecha amd = 0;
    Fecha dma = 0;
    bool marca = false;
    // Defaults to true; the read test starts it false so that a blank or 'M' visibly sets it.
    bool salvo = true;
    // Read-only and placed on position 3, so it reads the first character of texto and is never
    // written.
    QString inicial = QString(1, u' ');
    double indice = 0;
};

using enum ClaseCampo;
// Owned positions are 3–7, 10–15, 18–20, 22–27, 30–32, 35–42, 45–52, 55, 57 and 60–69; the gaps
// 1–2, 8–9, 16–17, 21, 28–29, 33–34, 43–44, 53–54, 56, 58–59 and 70 onward must survive every
// write.
constexpr CampoFijo<Ficha> kCamposFicha[] = {
    {"texto", 3, 5, Texto, &Ficha::texto},
    {"recortado", 10, 6, Recortado, &Ficha::recortado},
    {"entero", 18, 3, Entero, &Ficha::entero},
    {"decimal", 22, 6, Decimal, &Ficha::decimal, {.decimales = 2}},
    {"digitos", 30, 3, Digitos, &Ficha::digitos},
    {"amd", 35, 8, FechaAMD, &Ficha::amd},
    {"dma", 45, 8, FechaDMA, &Ficha::dma},
    {"marca", 55, 1, Marca, &Ficha::marca},
    {"salvo", 57, 1, MarcaSalvoNo, &Ficha::salvo, {.si = 'M', .no = 'A'}},
    {"inicial", 3, 1, Texto, &Ficha::inicial, {.soloLectura = true}},
    {"indice", 60, 10, Decimal, &Ficha::indice, {.decimales = 4}},
};
constexpr RegistroFijo<Ficha> kFicha{"XX00101", kCamposFicha};

// A record whose every position holds a character that takes two bytes in UTF-8.
QString Fondo() {
    // Eight letters cycled over kLargoFuncion positions, so positions 1 and 9 both hold 'ñ'; an
    // offset counted in bytes would land inside a character and show as a mismatch.
    const QString letras = QStringLiteral("ñáéíóúÑÁ");
    QString f;
    for (int i = 0; i < kLargoFuncion; ++i)
        f += letras[i % letras.size()];
    return f;
}

// The record with `texto` at 1-based `desde`.
QString Con(QString f, int desde, const QString& texto) {
    // Overwrites exactly texto.size() characters from 0-based desde - 1, so a fitting text keeps
    // the length: Con(row, 35, "20071231") replaces indices 34 to 41. The row is taken by value,
    // so the caller's copy is unchanged.
    return f.replace(desde - 1, texto.size(), texto);
}

// Each case puts its text at the field's start in an all-blank row of full length, so every other
// field reads its blank value. Worked readings: "7ab" gives 7, digits stop at the first non-digit;
// "1,234." gives 1234, the comma is skipped; "2 9" gives {2, 0, 9}, a blank digit reads 0; 's' is
// not 'S', so marca stays false.
TEST(RegistroFijo, LeeCadaClaseDeSusPosiciones) {
    const struct {
        const char* campo;
        int desde;
        const char* texto;
        std::function<bool(const Ficha&)> cumple;
    } casos[] = {
        {"texto", 3, "ñandú", [](const Ficha& f) { return f.texto == u"ñandú"; }},
        {"texto", 3, "Año  ", [](const Ficha& f) { return f.texto == u"Año  " && f.inicial == u"A"; }},
        {"recortado", 10, " Peña ", [](const Ficha& f) { return f.recortado == u"Peña"; }},
        {"entero", 18, " 42", [](const Ficha& f) { return f.entero == 42; }},
        {"entero", 18, "7ab", [](const Ficha& f) { return f.entero == 7; }},
        {"entero", 18, "   ", [](const Ficha& f) { return f.entero == 0; }},
        {"decimal", 22, "1,234.", [](const Ficha& f) { return f.decimal == 1234.0f; }},
        {"decimal", 22, "10.5  ", [](const Ficha& f) { return f.decimal == 10.5f; }},
        {"decimal", 22, "abc   ", [](const Ficha& f) { return f.decimal == 0.0f; }},
        {"digitos", 30, "2 9",
         [](const Ficha& f) {
             return f.digitos == std::array<int, 3>{2, 0, 9};
         }},
        {"amd", 35, "20071231", [](const Ficha& f) { return f.amd == F(2007, 12, 31); }},
        {"dma", 45, "31122007", [](const Ficha& f) { return f.dma == F(2007, 12, 31); }},
        // No date leaves the member as it was.
        {"amd", 35, "        ", [](const Ficha& f) { return f.amd == F(1990, 1, 1); }},
        {"dma", 45, "________", [](const Ficha& f) { return f.dma == F(1999, 12, 31); }},
        {"marca", 55, "S", [](const Ficha& f) { return f.marca; }},
        {"marca", 55, "s", [](const Ficha& f) { return !f.marca; }},
        {"salvo", 57, "A", [](const Ficha& f) { return !f.salvo; }},
        {"salvo", 57, " ", [](const Ficha& f) { return f.salvo; }},
        {"salvo", 57, "M", [](const Ficha& f) { return f.salvo; }},
        {"indice", 60, "1,234.5678", [](const Ficha& f) { return f.indice == 1234.5678; }},
    };
    for (const auto& c : casos) {
        Ficha f;
        // Sentinel dates and a false salvo let the cases tell a member left as it was from one set
        // to zero or true.
        f.amd = F(1990, 1, 1);
        f.dma = F(1999, 12, 31);
        f.salvo = false;
        LeeRegistroFijo(kFicha, Con(QString(kLargoFuncion, u' '), c.desde, QString::fromUtf8(c.texto)), f);
        EXPECT_TRUE(c.cumple(f)) << c.campo << " '" << c.texto << "'";
    }
    // A short record reads as if padded with blanks.
    Ficha corta;
    // Four characters: texto at 3 to 7 finds "ñu" and pads it with three blanks, and entero at 18
    // lies wholly past the end and reads 0.
    LeeRegistroFijo(kFicha, QStringLiteral("  ñu"), corta);
    EXPECT_EQ(corta.texto, QStringLiteral("ñu   "));
    EXPECT_EQ(corta.entero, 0);
}

// Writing over Fondo must replace each owned position and keep each gap. Worked widths: entero 7
// in three positions is "007"; decimal 10.5 with two decimals is "10.50" left-aligned in six;
// indice 1.5 with four decimals is "1.5000" in ten; dma 0 is eight blanks; salvo false writes its
// no character 'A'.
TEST(RegistroFijo, EscribeSusPosicionesYConservaLasAjenas) {
    Ficha f;
    f.texto = QStringLiteral("Peña");
    f.recortado = QStringLiteral("Ñu");
    f.entero = 7;
    f.decimal = 10.5f;
    f.digitos = {2, 4, 6};
    f.amd = F(2007, 12, 31);
    f.dma = 0;
    f.marca = true;
    f.salvo = false;
    f.inicial = QStringLiteral("X"); // read only: its position belongs to `texto`
    f.indice = 1.5;

    const QString fondo = Fondo();
    QString registro = fondo;
    ASSERT_TRUE(EscribeRegistroFijo(kFicha, f, registro));

    const struct {
        int desde;
        const char* texto;
    } propios[] = {
        {3, "Peña "},     {10, "Ñu    "},   {18, "007"}, {22, "10.50 "}, {30, "246"},
        {35, "20071231"}, {45, "        "}, {55, "S"},   {57, "A"},      {60, "1.5000    "},
    };
    QString esperado = fondo;
    for (const auto& p : propios)
        esperado = Con(esperado, p.desde, QString::fromUtf8(p.texto));
    EXPECT_EQ(registro, esperado);
    // A full-length row keeps its length after the write.
    EXPECT_EQ(registro.size(), kLargoFuncion);

    // What was written reads back as it was.
    Ficha leida;
    LeeRegistroFijo(kFicha, registro, leida);
    // Read-only fields are skipped because their member is never written. Comparing display text
    // lets texto match: the set "Peña" and the read "Peña " both show as "Peña".
    for (const CampoFijo<Ficha>& c : kCamposFicha)
        if (!c.opciones.soloLectura) {
            EXPECT_EQ(MuestraCampo(c, leida), MuestraCampo(c, f)) << c.nombre;
        }
    // 'P' is texto's first character, so the 'X' set in inicial did not reach the row.
    EXPECT_EQ(leida.inicial, QStringLiteral("P"));
}

// A write is all or nothing: one member that does not fit returns false and leaves the whole row
// untouched, fields at earlier positions too. Worked widths: 1000 needs four digits in entero's
// three; 1000.0 with two decimals is "1000.00", seven in six; 123456.0 with four decimals is
// "123456.0000", eleven in ten; year 10000 takes five digits where a date has four.
TEST(RegistroFijo, UnValorQueNoCabeNoEscribeNada) {
    const struct {
        const char* caso;
        std::function<void(Ficha&)> cambia;
    } casos[] = {
        {"entero ancho", [](Ficha& f) { f.entero = 1000; }},
        {"entero negativo", [](Ficha& f) { f.entero = -1; }},
        {"texto largo", [](Ficha& f) { f.texto = QStringLiteral("Peñarol"); }},
        {"recortado largo", [](Ficha& f) { f.recortado = QStringLiteral("1234567"); }},
        {"decimal ancho", [](Ficha& f) { f.decimal = 1000.0f; }},
        {"decimal no finito", [](Ficha& f) { f.decimal = std::nanf(""); }},
        {"dígito de dos cifras",
         [](Ficha& f) {
             f.digitos = {1, 10, 1};
         }},
        {"dígito negativo",
         [](Ficha& f) {
             f.digitos = {1, -1, 1};
         }},
        {"año 10000", [](Ficha& f) { f.amd = DateAFecha(QDate(10000, 1, 1)); }},
        {"índice ancho", [](Ficha& f) { f.indice = 123456.0; }},
    };
    for (const auto& c : casos) {
        Ficha f;
        c.cambia(f);
        QString registro = Fondo();
        EXPECT_FALSE(EscribeRegistroFijo(kFicha, f, registro)) << c.caso;
        // Fondo is deterministic, so a fresh call gives the untouched row.
        EXPECT_EQ(registro, Fondo()) << c.caso;
    }
    // Trailing blanks are padding, not part of the value.
    Ficha f;
    f.texto = QStringLiteral("ab   ");
    f.recortado = QStringLiteral("ñ     ");
    // Starts empty; the write still succeeds, extending the row as the single-field test on a
    // short row shows.
    QString registro;
    EXPECT_TRUE(EscribeRegistroFijo(kFicha, f, registro));
}

// esperados[i] belongs to kCamposFicha[i], so both lists must keep one order. Trailing blanks go
// (" ñu  " shows " ñu") while leading ones stay; 21.0 shows "21" despite two decimals; a zero date
// shows empty; salvo false shows "N", not the 'A' it writes.
TEST(RegistroFijo, MuestraLosValoresComoSeLeen) {
    Ficha f;
    f.texto = QStringLiteral(" ñu  ");
    f.recortado = QStringLiteral("Peña");
    f.entero = 12;
    f.decimal = 21.0f;
    f.digitos = {2, 4, 6};
    f.amd = F(2024, 2, 29);
    f.dma = 0;
    f.marca = true;
    f.salvo = false;
    f.inicial = QStringLiteral("A");
    // 0.1 + 0.2 is 0.30000000000000004 in binary; the display gives "0.3".
    f.indice = 0.1 + 0.2;
    const char* esperados[] = {" ñu", "Peña", "12", "21", "2, 4, 6", "29/02/2024", "", "S", "N", "A", "0.3"};
    for (std::size_t i = 0; i < std::size(esperados); ++i)
        EXPECT_EQ(MuestraCampo(kCamposFicha[i], f), QString::fromUtf8(esperados[i]))
            << kCamposFicha[i].nombre;
}

// One field alone: its positions change, every other character stays, and it reads back.
TEST(RegistroFijo, UnCampoSoloIdaYVuelta) {
    // Each case writes one field by member pointer over Fondo, checks that only its positions
    // changed, and reads it back with LeeCampoFijo. Texto reads back padded ("Peña ") while
    // recortado reads trimmed ("Ñu").
    const struct {
        const char* caso;
        std::function<bool(QString&)> escribe;
        int desde;
        const char* texto;
        std::function<bool(const QString&)> lee;
    } casos[] = {
        {"texto",
         [](QString& r) { return EscribeCampoFijo(kFicha, &Ficha::texto, QStringLiteral("Peña"), r); }, 3,
         "Peña ", [](const QString& r) { return LeeCampoFijo(kFicha, &Ficha::texto, r) == u"Peña "; }},
        {"recortado",
         [](QString& r) { return EscribeCampoFijo(kFicha, &Ficha::recortado, QStringLiteral("Ñu"), r); }, 10,
         "Ñu    ", [](const QString& r) { return LeeCampoFijo(kFicha, &Ficha::recortado, r) == u"Ñu"; }},
        {"entero", [](QString& r) { return EscribeCampoFijo(kFicha, &Ficha::entero, 7, r); }, 18, "007",
         [](const QString& r) { return LeeCampoFijo(kFicha, &Ficha::entero, r) == 7; }},
        {"fecha", [](QString& r) { return EscribeCampoFijo(kFicha, &Ficha::amd, F(2007, 12, 31), r); }, 35,
         "20071231",
         [](const QString& r) { return LeeCampoFijo(kFicha, &Ficha::amd, r) == F(2007, 12, 31); }},
        {"sin fecha", [](QString& r) { return EscribeCampoFijo(kFicha, &Ficha::dma, Fecha(0), r); }, 45,
         "        ", [](const QString& r) { return LeeCampoFijo(kFicha, &Ficha::dma, r) == 0; }},
        {"marca", [](QString& r) { return EscribeCampoFijo(kFicha, &Ficha::marca, true, r); }, 55, "S",
         [](const QString& r) { return LeeCampoFijo(kFicha, &Ficha::marca, r); }},
        {"decimal", [](QString& r) { return EscribeCampoFijo(kFicha, &Ficha::indice, 1.5, r); }, 60,
         "1.5000    ", [](const QString& r) { return LeeCampoFijo(kFicha, &Ficha::indice, r) == 1.5; }},
    };
    for (const auto& c : casos) {
        // Every position holds a two-byte character: positions count characters.
        QString registro = Fondo();
        ASSERT_TRUE(c.escribe(registro)) << c.caso;
        EXPECT_EQ(registro, Con(Fondo(), c.desde, QString::fromUtf8(c.texto))) << c.caso;
        EXPECT_TRUE(c.lee(registro)) << c.caso;
    }
}

TEST(RegistroFijo, UnCampoEnUnRegistroCortoOQueNoCabe) {
    // Read past the end of a short record: blanks.
    EXPECT_EQ(LeeCampoFijo(kFicha, &Ficha::texto, QStringLiteral("  ñu")), QStringLiteral("ñu   "));
    // Recortado's positions 10 to 15 lie wholly past the four characters, so it reads as an empty
    // string once trimmed.
    EXPECT_EQ(LeeCampoFijo(kFicha, &Ficha::recortado, QStringLiteral("  ñu")), QString());
    EXPECT_EQ(LeeCampoFijo(kFicha, &Ficha::entero, QStringLiteral("  ñu")), 0);
    // An empty row gives 0 for a date: LeeCampoFijo returns a value, where LeeRegistroFijo leaves
    // the member as it was.
    EXPECT_EQ(LeeCampoFijo(kFicha, &Ficha::amd, QString()), 0);
    // Written past its end: padded to 100 characters, its start kept.
    QString corto = QStringLiteral("ñu");
    ASSERT_TRUE(EscribeCampoFijo(kFicha, &Ficha::amd, F(2024, 2, 29), corto));
    EXPECT_EQ(corto, Con(Con(QString(kLargoFuncion, u' '), 1, QStringLiteral("ñu")), 35,
                         QStringLiteral("20240229")));

    // A value wider than its field, or a read-only field, writes nothing.
    const struct {
        const char* caso;
        std::function<bool(QString&)> escribe;
    } rechazos[] = {
        {"texto largo",
         [](QString& r) { return EscribeCampoFijo(kFicha, &Ficha::texto, QStringLiteral("Peñarol"), r); }},
        {"recortado largo",
         [](QString& r) {
             return EscribeCampoFijo(kFicha, &Ficha::recortado, QStringLiteral("ñandúes"), r);
         }},
        {"entero ancho", [](QString& r) { return EscribeCampoFijo(kFicha, &Ficha::entero, 1000, r); }},
        {"año 10000",
         [](QString& r) { return EscribeCampoFijo(kFicha, &Ficha::amd, DateAFecha(QDate(10000, 1, 1)), r); }},
        {"solo lectura",
         [](QString& r) { return EscribeCampoFijo(kFicha, &Ficha::inicial, QStringLiteral("X"), r); }},
    };
    // Each refusal must return false and leave the row equal to Fondo; the read-only inicial is
    // refused even though "X" fits its one position.
    for (const auto& c : rechazos) {
        QString registro = Fondo();
        EXPECT_FALSE(c.escribe(registro)) << c.caso;
        EXPECT_EQ(registro, Fondo()) << c.caso;
    }
}

// Declaration mistakes in the real layouts: two writable fields sharing a position would overwrite
// each other; a read-only field must lie inside a field that writes it.
TEST(RegistroFijo, LosRegistrosDeParametrosNoSeSuperponen) {
    // Each layout of both sets is checked on its own; its key only labels failure messages.
    for (const auto& registros : {RegistrosGenerales(), RegistrosActivoFijo()})
        for (const RegistroFijo<ParametrosGenerales>& r : registros) {
            // Writable positions seen so far in this layout; insert returning false marks a
            // position a second writable field also claims.
            std::set<int> propias;
            for (const auto& c : r.campos) {
                if (c.opciones.soloLectura) continue;
                for (int i = c.desde; i < c.desde + c.largo; ++i)
                    EXPECT_TRUE(propias.insert(i).second) << r.clave << " " << c.nombre << " " << i;
            }
            // Runs only after every writable field is collected, so a read-only field may be
            // declared before the field that writes its positions.
            for (const auto& c : r.campos) {
                if (!c.opciones.soloLectura) continue;
                for (int i = c.desde; i < c.desde + c.largo; ++i)
                    EXPECT_TRUE(propias.count(i)) << r.clave << " " << c.nombre << " " << i;
            }
        }
}

// Every member of the general settings goes to its positions and comes back unchanged.
TEST(RegistroFijo, ParametrosGeneralesIdaYVuelta) {
    // One ParametrosGenerales feeds every layout, and each layout writes and reads only its own
    // members.
    ParametrosGenerales p;
    p.NombreEmpresa = QStringLiteral("Compañía Ñandú S.A.").leftJustified(40);
    p.CodigoVariante = QStringLiteral("AGRO");
    p.Pais = QStringLiteral("Z");
    p.DecimalesImporte = 3;
    p.NumeraPorMes = false;
    p.AjusteInflacion = 2;
    p.PrefijoAsiento = QStringLiteral("AÑ ");
    p.LongitudCCosto = QStringLiteral("4");
    p.GeneraAuditoria = true;
    p.AuditaDatos = false;
    p.DepuracionTotal = QStringLiteral("S");
    p.TasaIva = 10.5f;
    p.EstructuraCuentas = QStringLiteral("511223    ");
    p.EstructuraANegocio = QStringLiteral("3522      ");
    p.IngresoDesde = F(2024, 1, 1);
    p.IngresoHasta = F(2024, 12, 31);
    p.UltimaDepuracionP = F(2023, 6, 30);
    p.MonedaLocal = QStringLiteral("GUARANÍES");
    p.DiferenciaBalanceo = QStringLiteral("0.05 ");
    p.CtaResultado1P = QStringLiteral("4P");
    p.CtaResultadoNoAsigP = QStringLiteral("320101001");
    p.Direccion = QStringLiteral("Av. Ñuñoa 742");
    p.Cuit = QStringLiteral("80012345-6");
    p.DecimalesIndice = {2, 4, 6};
    p.UnidadesContable = 12;
    p.UnidadesImpositivo = 3;
    p.CriterioAF = QStringLiteral("M");
    p.PeriodoActualAF = F(2023, 12, 31);
    p.CtaNoAsigAF = QStringLiteral("110101001   ");
    p.UltimoCierreImpositivo = F(2022, 12, 31);
    p.AmortizacionConAjuste = QStringLiteral("S");

    for (const auto& registros : {RegistrosGenerales(), RegistrosActivoFijo()})
        for (const RegistroFijo<ParametrosGenerales>& r : registros) {
            // Fondo under each layout, so a field read from a wrong position picks up two-byte
            // characters instead of matching blanks.
            QString funcion = Fondo();
            ASSERT_TRUE(EscribeRegistroFijo(r, p, funcion)) << r.clave;
            // Fresh for each layout, so a compared value can only come from that layout's row.
            ParametrosGenerales leido;
            LeeRegistroFijo(r, funcion, leido);
            for (const auto& c : r.campos) {
                if (c.opciones.soloLectura) continue;
                EXPECT_EQ(MuestraCampo(c, leido), MuestraCampo(c, p)) << r.clave << " " << c.nombre;
            }
        }
}

class RegistroFijoBD : public PruebaConBase {
protected:
    void SetUp() override {
        PruebaConBase::SetUp();
        // ASSERT_TRUE here ends the test before its body when CreaFaltantes fails.
        ASSERT_TRUE(CreaFaltantes(cn()));
    }
    // Finds a layout of RegistrosGenerales by key, comparing as Latin-1; an unknown key throws, so
    // a mistyped key fails the test instead of yielding no layout.
    static const RegistroFijo<ParametrosGenerales>& Generales(const char* clave) {
        for (const auto& r : RegistrosGenerales())
            if (QLatin1String(r.clave) == QLatin1String(clave)) return r;
        throw std::invalid_argument(clave);
    }
};

TEST_P(RegistroFijoBD, GrabaSusCamposYConservaLoAjenoEnLaBase) {
    // Positions of CG00101 that no member owns, as another program may have filled them.
    QString ajeno =
        Con(Con(QString(kLargoFuncion, u' '), 1, QStringLiteral("Ñandú")), 40, QStringLiteral("ajeno á é"));
    ajeno = Con(ajeno, 91, QStringLiteral("fin ñ"));
    // Position 16 is owned: DecimalesImporte reads this '9' when the row is loaded.
    ajeno = Con(ajeno, 16, QStringLiteral("9"));
    ASSERT_TRUE(GrabaClave(QStringLiteral("CG00101"), ajeno, cn()));

    ParametrosGenerales p = CargaDatosGenerales(cn());
    EXPECT_EQ(p.DecimalesImporte, 9);
    p.DecimalesImporte = 2;
    p.GeneraAuditoria = true;
    p.TasaIva = 21;
    p.PrefijoAsiento = QStringLiteral("Ñ");
    // Saves the CG00101 layout's members into that row.
    ASSERT_TRUE(GrabaRegistroFijo(Generales("CG00101"), p, cn()));

    const QString leido = LeeTabla(QStringLiteral("CG00101"), cn());
    // The foreign text at positions 1–15, 40–48 and 91–100 survives the save.
    EXPECT_EQ(TomaCampo(leido, 1, 15), QStringLiteral("Ñandú").leftJustified(15));
    EXPECT_EQ(TomaCampo(leido, 40, 9), QStringLiteral("ajeno á é"));
    EXPECT_EQ(TomaCampo(leido, 91, 10), QStringLiteral("fin ñ").leftJustified(10));
    const ParametrosGenerales q = CargaDatosGenerales(cn());
    EXPECT_EQ(q.DecimalesImporte, 2);
    // Loading derives FactorDecimales from DecimalesImporte: two decimals give 100.
    EXPECT_EQ(q.FactorDecimales, 100);
    EXPECT_TRUE(q.GeneraAuditoria);
    EXPECT_FLOAT_EQ(q.TasaIva, 21.0f);
    // A one-character value comes back padded to its field's three positions.
    EXPECT_EQ(q.PrefijoAsiento, QStringLiteral("Ñ  "));

    // A missing row is created; a value that does not fit leaves the row as it was.
    p.Direccion = QStringLiteral("Av. Ñuñoa 742");
    // No CG00121 row existed, so the save creates it.
    ASSERT_TRUE(GrabaRegistroFijo(Generales("CG00121"), p, cn()));
    EXPECT_EQ(CargaDatosGenerales(cn()).Direccion, QStringLiteral("Av. Ñuñoa 742"));
    // 12 does not fit DecimalesImporte's positions, so the save fails and the stored row still
    // equals the earlier read.
    p.DecimalesImporte = 12;
    EXPECT_FALSE(GrabaRegistroFijo(Generales("CG00101"), p, cn()));
    EXPECT_EQ(LeeTabla(QStringLiteral("CG00101"), cn()), leido);
}

// Only the fields asked for are written, in the row of the layout's key or of the key given.
TEST_P(RegistroFijoBD, GrabaSoloLosCamposPedidos) {
    using P = ParametrosGenerales;
    // Dates at positions 1, 11, 21 and 41 with foreign text at 31–40; the row is shorter than
    // kLargoFuncion.
    const QString fechas = QStringLiteral("20240101  20241231  20230630  ñandú á é 20221231");
    ASSERT_TRUE(GrabaClave(QStringLiteral("CG00107"), fechas, cn()));
    P p;
    p.IngresoDesde = F(1999, 1, 1);
    p.UltimaDepuracion = F(2024, 6, 30);
    p.AjusteHasta = F(2025, 1, 31);
    // Only the listed members are written: IngresoDesde holds 1999 in p, yet its position keeps
    // 20240101.
    ASSERT_TRUE(GrabaCamposFijos(Generales("CG00107"), p, {&P::UltimaDepuracion, &P::AjusteHasta}, cn()));
    const QString leido = LeeTabla(QStringLiteral("CG00107"), cn());
    // The saved row is the original padded to full length with positions 21 and 41 replaced.
    EXPECT_EQ(leido, Con(Con(fechas.leftJustified(kLargoFuncion), 21, QStringLiteral("20240630")), 41,
                         QStringLiteral("20250131")));
    EXPECT_EQ(LeeCampoFijo(Generales("CG00107"), &P::IngresoDesde, leido), F(2024, 1, 1));

    // A value that does not fit leaves the whole row as it was, the fields before it too.
    p.AjusteDesde = DateAFecha(QDate(10000, 1, 1));
    p.UltimaDepuracion = F(2020, 1, 1);
    EXPECT_FALSE(GrabaCamposFijos(Generales("CG00107"), p, {&P::UltimaDepuracion, &P::AjusteDesde}, cn()));
    EXPECT_EQ(LeeTabla(QStringLiteral("CG00107"), cn()), leido);

    // A row keyed by its code; a missing one starts blank.
    RegistroComprobante r;
    r.ajuste = QStringLiteral("F");
    const QString clave = QString::fromLatin1(kFormatoComprobante.clave) + QStringLiteral("ZZ");
    // The last argument names the row to write in place of the layout's own key; that row did not
    // exist, so it starts as kLargoFuncion blanks with ajuste at position 30.
    ASSERT_TRUE(GrabaCamposFijos(kFormatoComprobante, r, {&RegistroComprobante::ajuste}, cn(), clave));
    EXPECT_EQ(LeeTabla(clave, cn()), Con(QString(kLargoFuncion, u' '), 30, QStringLiteral("F")));
    // The row under the layout's own key is not touched.
    EXPECT_TRUE(LeeTabla(QString::fromLatin1(kFormatoComprobante.clave), cn()).isEmpty());
}

// Supplies the instantiation the TEST_P tests of RegistroFijoBD need in order to run.
QMT6_EN_TODOS_LOS_PRODUCTOS(RegistroFijoBD);

} // namespace
