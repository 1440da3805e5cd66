/*
 * Tests the logical printers. RegistrosImpresora lays a printer out into four fixed-width records.
 * GrabaImpresora and LeeImpresora save and read those records, and the workstation's own values,
 * kept in settings under the company, override them. GrillaImpresoras and CargaImpresoras build
 * the grid and the output options from the records. RutinasImpresion sends a listing to a text
 * printer's port. The ImpresorasTest cases run against a database fixture; the others need only
 * RegistrosImpresora.
 */
#include "data/Esquema.h"
#include "data/Parametros.h"
#include "data/Registro.h"
#include "data/tests/support/EntornoPrueba.h"
#include "printing/ImpresorasLogicas.h"
#include "printing/ImpresorasRegistro.h"
#include "printing/RutinasImpresion.h"
#include <QFile>
#include <QTemporaryDir>

namespace {

// A text-class printer fixture with no port. The tests that print give it one.
ImpresoraLogica Matricial() {
    ImpresoraLogica d;
    d.codigo = QStringLiteral("M");
    d.descripcion = QStringLiteral("MATRICIAL");
    d.clase = QStringLiteral("D");
    d.lineas = 66;
    d.carro = QStringLiteral("L");
    d.saltoAutomatico = true;
    return d;
}

// The fiscal fixture. The grid shows its brand and model as "HASAR / SMH/P-320F", and its point of
// sale reads back as "0007".
ImpresoraLogica Fiscal() {
    ImpresoraLogica d;
    d.codigo = QStringLiteral("F");
    d.descripcion = QStringLiteral("CAJA");
    d.clase = QStringLiteral("F");
    d.marca = QStringLiteral("HASAR");
    d.modelo = QStringLiteral("SMH/P-320F");
    d.puntoVenta = QStringLiteral("7");
    d.recuadro = true;
    d.puerto = QStringLiteral("/dev/ttyS1");
    return d;
}

TEST(RegistrosImpresora, PosicionesDeCadaClase) {
    const std::array<QString, 4> blancos{};
    std::array<QString, 4> r = RegistrosImpresora(Matricial(), blancos);
    // The test passes blank existing records, so the trimmed first record holds only the fields
    // this printer owns.
    EXPECT_EQ(r[0].trimmed(), "MATRICIAL" + QString(21, u' ') + "MSL661" + QString(43, u' ') + "6");

    r = RegistrosImpresora(Fiscal(), blancos);
    // Positions here are 0-based, so mid(30, 6) is the record's 1-based position 31.
    EXPECT_EQ(r[0].mid(30, 6), "MNA005");
    EXPECT_EQ(r[2].mid(60, 1), "1");
    EXPECT_EQ(r[2].mid(70, 10), "HASAR     ");
    // The point of sale "7" is written zero-padded to four digits.
    EXPECT_EQ(r[2].mid(80, 4), "0007");
    EXPECT_EQ(r[2].mid(85, 15), "SMH/P-320F     ");

    // A text printer's long bold-off code crosses position 61 and stays whole.
    ImpresoraLogica d = Matricial();
    d.resaltadaOff = QStringLiteral("027070027071027072027073027074027");
    // Every existing position holds 'x', so any 'x' left in the output marks a position that no
    // field owns.
    r = RegistrosImpresora(d,
                           {QString(100, u'x'), QString(100, u'x'), QString(100, u'x'), QString(100, u'x')});
    // The 33-character code runs from 0-based 35 to 67 and is neither cut nor overwritten.
    EXPECT_EQ(r[2].mid(35, 35).trimmed(), d.resaltadaOff);
    EXPECT_EQ(r[2].mid(70, 14), QString(14, u' '));
    EXPECT_EQ(r[2].mid(84, 1), "x"); // not owned: kept
    EXPECT_EQ(r[0].mid(70, 9), "xxxxxxxxx");
}

// The test accepts a single uppercase letter or digit. It rejects empty, two-character, lowercase,
// blank and wildcard or quote codes.
TEST(RegistrosImpresora, Codigos) {
    for (const char* bueno : {"A", "7", "Z"})
        EXPECT_TRUE(CodigoImpresoraValido(bueno)) << bueno;
    for (const char* malo : {"", "_", "%", "'", "AB", "a", " "})
        EXPECT_FALSE(CodigoImpresoraValido(malo)) << malo;
}

class ImpresorasTest : public PruebaConBase {
protected:
    void SetUp() override {
        PruebaConBase::SetUp();
        // Creates any missing tables so the printer records have somewhere to go.
        ASSERT_TRUE(CreaFaltantes(cn()));
        BorraClaveRegistro(QStringLiteral("Impresoras")); // the settings file outlives each product
    }
    // The company under which each workstation's printer settings are kept.
    QString empresa = QStringLiteral("Empresa Prueba");
};

TEST_P(ImpresorasTest, GrabaLeeListaYBorra) {
    ASSERT_TRUE(GrabaImpresora(Matricial(), false, empresa, cn()));
    ImpresoraLogica w;
    w.codigo = QStringLiteral("W");
    w.descripcion = QStringLiteral("LASER");
    w.clase = QStringLiteral("W");
    w.dispositivo = QStringLiteral("Laser_Oficina");
    w.fuenteNormal = w.fuenteComprimida = QStringLiteral("DejaVu Sans Mono");
    ASSERT_TRUE(GrabaImpresora(w, true, empresa, cn()));
    ASSERT_TRUE(GrabaImpresora(Fiscal(), true, empresa, cn()));

    // The first record stored for M is the same text that RegistrosImpresora builds for it.
    EXPECT_EQ(LeeTabla("LPTS1M0", cn()).trimmed(),
              "MATRICIAL" + QString(21, u' ') + "MSL661" + QString(43, u' ') + "6");
    // The grid is ordered F, M, W. W counts as found because its device is in the installed list
    // passed in.
    const std::vector<FilaImpresora> filas = GrillaImpresoras(empresa, {"Laser_Oficina"}, cn());
    ASSERT_EQ(filas.size(), 3u);
    EXPECT_EQ(filas[0].codigo, "F");
    EXPECT_EQ(filas[0].dispositivo, "HASAR / SMH/P-320F");
    EXPECT_EQ(filas[1].estado, "No Habilitada"); // saved without enabling: only the records
    EXPECT_EQ(filas[1].clase, "DOS");
    EXPECT_EQ(filas[2].estado, "Habilitada");
    EXPECT_EQ(filas[2].dispositivo, "Laser_Oficina");
    // With no installed printers, W's device is reported as "No Encontrada".
    EXPECT_EQ(GrillaImpresoras(empresa, {}, cn())[2].dispositivo, "No Encontrada");

    // The workstation's values win over the records.
    GrabaImpresoraRegistro(empresa, "W", "Nombre", "Otra_Laser");
    EXPECT_EQ(LeeImpresora("W", empresa, cn()).dispositivo, "Otra_Laser");
    EXPECT_EQ(LeeImpresora("F", empresa, cn()).puntoVenta, "0007");

    // Only enabled printers that can print are offered; the fiscal one never.
    GrabaImpresoraRegistro(empresa, "M", "MATRICIAL", {});
    // M is now enabled and W's renamed device is installed, so both are offered: M by its label
    // and W with value "IW". The fiscal printer is left out.
    std::vector<OpcionSalida> opciones = CargaImpresoras(empresa, {"Otra_Laser"}, cn());
    ASSERT_EQ(opciones.size(), 2u);
    EXPECT_EQ(opciones[0].etiqueta, "M D MATRICIAL");
    EXPECT_EQ(opciones[1].valor, "IW");
    // With nothing installed, W's device cannot be found and only M remains.
    EXPECT_EQ(CargaImpresoras(empresa, {}, cn()).size(), 1u);

    BorraImpresoraRegistro(empresa, "W");
    // Removing W's settings clears both its whole entry and its "Nombre" value.
    EXPECT_EQ(LeeImpresoraRegistro(empresa, "W", {}), "");
    EXPECT_EQ(LeeImpresoraRegistro(empresa, "W", "Nombre"), "");
    ASSERT_TRUE(BorraImpresora("M", cn()));
    EXPECT_FALSE(ExisteImpresora("M", cn()));
    EXPECT_TRUE(ExisteImpresora("W", cn()));
    EXPECT_FALSE(BorraImpresora("_", cn())); // a wildcard never reaches the statement
    EXPECT_TRUE(ExisteImpresora("F", cn()));
}

// A record of 100 characters with the given texts at their 1-based positions.
QString Registro(std::initializer_list<std::pair<int, QString>> campos) {
    QString r(kLargoFuncion, u' ');
    for (const auto& [desde, texto] : campos)
        r.replace(desde - 1, texto.size(), texto);
    return r;
}

// Records written elsewhere, with characters at positions no field owns (the written-out
// form of every kind), come back the same after being read and saved without changes.
TEST_P(ImpresorasTest, RegistrosExistentesSeReescribenIguales) {
    // Fills positions no field owns. They must survive a read and a save.
    const QString z9 = QStringLiteral("zzzzzzzzz");
    const std::pair<QString, std::array<QString, 4>> impresoras[] = {
        {"W",
         {Registro({{1, "LASER OFICINA"},
                    {31, "T A72"},
                    {36, "9Laser_Oficina"},
                    {60, "07VHP Laser"},
                    {71, z9},
                    {80, "8009"}}),
          Registro({{1, "DejaVu Sans Mono"},
                    {36, "Liberation Mono"},
                    {71, z9},
                    {80, "10"},
                    {85, "yyyyy"},
                    {90, "8"},
                    {95, "yyyyyy"}}),
          {},
          {}}},
        {"M",
         {Registro({{1, "MATRICIAL"}, {31, "MSL661"}, {71, z9}, {80, "6"}, {84, "qqqqqqqqqqqqqqqqq"}}),
          Registro({{1, "027015"}, {36, "018"}, {71, z9}, {85, "kkkkk"}, {95, "kkkkkk"}}),
          // The bold-off code crosses position 61.
          Registro({{1, "027069"}, {36, "027070027071027072027073027074027"}, {85, "y"}}),
          Registro({{1, "027048"}, {36, "027050"}, {71, "kkkk"}})}},
        {"F",
         {Registro({{1, "CAJA"}, {31, "MNA005"}, {71, z9}, {80, "6"}, {90, "qq"}}),
          Registro({{95, "k"}}),
          Registro({{61, "1"}, {71, "HASAR"}, {81, "0007"}, {85, "y"}, {86, "SMH/P-320F"}}),
          {}}},
    };
    // Written straight under each record's key, bypassing RegistrosImpresora.
    for (const auto& [codigo, registros] : impresoras)
        for (int i = 0; i < 4; ++i)
            ASSERT_TRUE(GrabaClave(ClaveImpresora(codigo, i), registros[i], cn()));

    for (const auto& [codigo, registros] : impresoras) {
        const std::array<QString, 4> antes = LeeRegistrosImpresora(codigo, cn());
        for (int i = 0; i < 4; ++i)
            ASSERT_EQ(antes[i].leftJustified(kLargoFuncion), registros[i].leftJustified(kLargoFuncion));
        // A read-and-save round trip with no changes, without enabling the printer.
        ASSERT_TRUE(GrabaImpresora(LeeImpresora(codigo, empresa, cn()), false, empresa, cn()))
            << qPrintable(codigo);
        const std::array<QString, 4> despues = LeeRegistrosImpresora(codigo, cn());
        // Compared exactly: the rewrite must reproduce every character, including the unowned
        // ones.
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(despues[i], antes[i]) << qPrintable(ClaveImpresora(codigo, i));
    }
    // What was read is what the records hold.
    const ImpresoraLogica w = LeeImpresora("W", empresa, cn());
    EXPECT_EQ(w.dispositivo, "Laser_Oficina");
    // In the first record, "07VHP Laser" at position 60 reads back as the driver "HP Laser".
    EXPECT_EQ(w.driver, "HP Laser");
    // "T A72" at position 31 gives 72 lines.
    EXPECT_EQ(w.lineas, 72);
    EXPECT_EQ(w.sizeComprimida, "8");
    EXPECT_EQ(LeeImpresora("M", empresa, cn()).resaltadaOff, "027070027071027072027073027074027");
    const ImpresoraLogica f = LeeImpresora("F", empresa, cn());
    EXPECT_TRUE(f.recuadro);
    EXPECT_EQ(f.modelo, "SMH/P-320F");
}

// Values longer than their fields keep their start; the full device name stays in the settings.
TEST(RegistrosImpresora, TextosLargosSeCortan) {
    ImpresoraLogica d;
    d.codigo = QStringLiteral("W");
    d.clase = QStringLiteral("W");
    d.descripcion = QString(40, u'D');
    d.dispositivo = QStringLiteral("Impresora_Laser_Del_Segundo_Piso");
    d.driver = QStringLiteral("Generic PostScript");
    d.lineas = 120;
    const std::array<QString, 4> r = RegistrosImpresora(d, {});
    // A 40-character description keeps only its first 30 characters.
    EXPECT_EQ(r[0].left(30), QString(30, u'D'));
    // The line count field holds two digits, so 120 is stored as 99.
    EXPECT_EQ(r[0].mid(33, 2), "99");
    // The device name keeps its first 23 characters in the record.
    EXPECT_EQ(r[0].mid(36, 23), "Impresora_Laser_Del_Seg");
    // The driver field keeps only its first 8 characters.
    EXPECT_EQ(r[0].mid(62, 8), "Generic ");
}

TEST_P(ImpresorasTest, ImpresoraDeTextoAlDispositivo) {
    QTemporaryDir dir;
    ImpresoraLogica d = Matricial();
    d.lineas = 10;
    d.reducidaOn = QStringLiteral("027015");
    d.reducidaOff = QStringLiteral("018");
    // The port is a file in a temporary directory, so the bytes sent can be read back afterwards.
    d.puerto = dir.filePath("lp0");
    ASSERT_TRUE(GrabaImpresora(d, true, empresa, cn()));

    EntornoImpresion e;
    e.port = &port;
    e.cn = &cn();
    e.empresa = empresa;
    RutinasImpresion motor(e);
    TrabajoImpresion t;
    t.TipoSalida = QStringLiteral("I");
    t.Impresora = QStringLiteral("M");
    t.Margen = 2;
    ASSERT_TRUE(motor.AbreListado(t));
    // Opening the listing takes the page length from the printer record and fills the job's
    // options.
    EXPECT_EQ(t.LineasHoja, 10);
    EXPECT_EQ(t.Opciones, "DM SL6");
    ASSERT_TRUE(motor.SaltaHoja(t));
    // The margin of 2 puts two spaces before the text, and "ñ" is written as the byte 0xf1.
    motor.Imprime(t, QStringLiteral("Año 1"));
    motor.FinHoja(t);
    motor.CierraListado(t);
    QFile f(d.puerto);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // Normal at the start, compressed per page, the page filled to 10 lines, normal at the end
    // and the automatic feed.
    EXPECT_EQ(f.readAll(),
              QByteArray("\x12\x1b\x0f  A\xf1o 1\r\n") + QByteArray("\r\n").repeated(9) + "\x12");
}

TEST_P(ImpresorasTest, ErrorCanceladoEnLaLineaDetieneElListado) {
    ImpresoraLogica d = Matricial();
    // Every write to /dev/full fails, so each line ends in the error dialog.
    d.puerto = QStringLiteral("/dev/full");
    ASSERT_TRUE(GrabaImpresora(d, true, empresa, cn()));
    EntornoImpresion e;
    e.port = &port;
    e.cn = &cn();
    e.empresa = empresa;
    RutinasImpresion motor(e);
    TrabajoImpresion t;
    t.TipoSalida = QStringLiteral("I");
    t.Impresora = QStringLiteral("M");
    // The scripted answers to the dialogs, taken in order.
    port.respuestas = {true, false}; // Retry, then Cancel
    ASSERT_TRUE(motor.AbreListado(t));
    ASSERT_TRUE(motor.SaltaHoja(t));
    motor.Imprime(t, QStringLiteral("x"));
    EXPECT_EQ(t.Renglon, 1); // not counted
    // After the cancel, the next page is refused and the job is marked cancelled.
    EXPECT_FALSE(motor.SaltaHoja(t));
    EXPECT_TRUE(t.Cancelado);
    // One dialog for the first failure, which was retried, and one for the retry, which was
    // cancelled.
    ASSERT_EQ(port.registros.size(), 2u);
    EXPECT_EQ(port.registros[0].titulo, "Error en Salida");
    EXPECT_EQ(port.registros[0].tipo, "CancelarAceptar"); // Cancel is the default answer
    // The message names the printer's description and its port.
    EXPECT_TRUE(port.registros[0].texto.contains("\r\nImpresora: MATRICIAL\r\nPuerto: /dev/full"));
    motor.CierraListado(t);
}

TEST_P(ImpresorasTest, NoHabilitadaSinDialogoSeCancela) {
    // The printer is saved without enabling it for this workstation.
    ASSERT_TRUE(GrabaImpresora(Matricial(), false, empresa, cn()));
    EntornoImpresion e;
    e.port = &port;
    e.cn = &cn();
    e.empresa = empresa;
    RutinasImpresion motor(e);
    TrabajoImpresion t;
    t.TipoSalida = QStringLiteral("I");
    t.Impresora = QStringLiteral("M");
    EXPECT_FALSE(motor.AbreListado(t));
    // The open fails with ErrorSalida at -1 and a single message asking for an enabled printer.
    EXPECT_EQ(t.ErrorSalida, -1);
    ASSERT_EQ(port.registros.size(), 1u);
    EXPECT_EQ(port.registros[0].texto,
              "La impresora [M] que desea utilizar no esta\r\nhabilitada para esta terminal.\r\n"
              "Por favor seleccione una impresora habilitada.");
}

// Instantiates the parameterized ImpresorasTest cases, one run per product.
QMT6_EN_TODOS_LOS_PRODUCTOS(ImpresorasTest);

} // namespace
