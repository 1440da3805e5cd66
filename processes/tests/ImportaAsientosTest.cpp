/*
 * Exercises the fixed-width entry interchange. ExportaAsientos writes the entries of a date range
 * to ASTOS.DAT in the company directory as 582-byte version-6 records. ImportaAsientos reads that
 * file, or version-3 and version-5 files, back into the ASIENTOC headers and ASIENTOI lines and
 * updates the stored balances. Whenever the import meets an existing entry, a missing master or
 * the entry cap, it asks through port, and the answers queued in port.respuestas are used in
 * order. The fixture builds a source entry and writes raw files. Each test then compares row
 * counts, balances and the texts port recorded, and calls SinDiferencias after importing.
 */
#include "processes/ImportaAsientos.h"
#include "data/Conexion.h"
#include "data/ContextoSesion.h"
#include "data/Dialecto.h"
#include "data/Ejecucion.h"
#include "data/Parametros.h"
#include "data/Recordset.h"
#include "data/RegistrosCodigos.h"
#include "data/tests/support/SinEscritura.h"
#include "entries/ABMAsiento.h"
#include "entries/OperacionesAsiento.h"
#include "entries/tests/PruebaAsientos.h"
#include "processes/ExportaAsientos.h"
#include "processes/RegistroIntercambio.h"
#include "processes/ReglasCierres.h"
#include "security/Bloqueos.h"
#include <QDir>
#include <QFile>
#include <QRandomGenerator>

namespace {

// Every helper here reads or writes the same ASTOS.DAT, so each Escribe or Exporta replaces
// whatever the previous step left in that file.
class ImportaAsientos_ : public PruebaAsientos {
protected:
    // This is the date of the source entry, which falls inside the 2024 range that Exporta uses.
    const Fecha f = Dia(2024, 5, 31);

    // The file name is appended directly to Directorio(); no separator is added.
    QString Ruta(const char* nombre) { return empresa->Directorio() + QString::fromLatin1(nombre); }

    // Entry 000001: 100.25 debit to 1 (cost centre A, 10 foreign), credit to 2.
    void Fuente(const QString& uno = QStringLiteral("1"), const QString& texto = QStringLiteral("VENTAS")) {
        // The account passed as uno receives the debit line, which lets a test use an account
        // number containing quotes and LIKE wildcards.
        CreaCuenta(QStringLiteral("CUENTAS"), uno);
        CreaCuenta(QStringLiteral("CUENTAS"), QStringLiteral("2"));
        CreaCCosto(QStringLiteral("A"));
        CreaCabecera(QStringLiteral("AS"), f, QStringLiteral("000001"), texto);
        Renglon(QStringLiteral("AS"), f, QStringLiteral("000001"), QStringLiteral("0001"), uno,
                QStringLiteral("D"), "100.25", QStringLiteral("A"), "10");
        Renglon(QStringLiteral("AS"), f, QStringLiteral("000001"), QStringLiteral("0002"),
                QStringLiteral("2"), QStringLiteral("H"), "100.25", {}, "10");
    }

    // Exports the whole of 2024 and returns the bytes that were written. Failures are recorded
    // through EXPECT, so the caller still receives whatever the file holds.
    QByteArray Exporta() {
        PedidoExportacion p;
        p.archivo = Ruta("ASTOS.DAT");
        p.desde = Dia(2024, 1, 1);
        p.hasta = Dia(2024, 12, 31);
        ResultadoExportacion r;
        EXPECT_TRUE(ExportaAsientos(cn(), p, r));
        EXPECT_FALSE(r.interrumpido);
        QFile a(p.archivo);
        EXPECT_TRUE(a.open(QIODevice::ReadOnly));
        return a.readAll();
    }

    // The file is truncated so that a longer earlier file leaves no tail behind.
    void Escribe(const QByteArray& contenido, const char* nombre = "ASTOS.DAT") {
        QFile a(Ruta(nombre));
        ASSERT_TRUE(a.open(QIODevice::WriteOnly | QIODevice::Truncate));
        a.write(contenido);
    }

    // The policy admits every date from 1900 to 2099, so only the file's contents decide what goes
    // in. renumera asks for the next free number of the date instead of treating the entry as
    // existing.
    bool Importa(ResultadoImportacion& r, bool renumera = false, char formato = '6') {
        PedidoImportacion p;
        p.archivo = Ruta("ASTOS.DAT");
        p.formato = formato;
        p.renumera = renumera;
        p.politica.desde = Dia(1900, 1, 1);
        p.politica.hasta = Dia(2099, 12, 31);
        return ImportaAsientos(cn(), p, r);
    }

    // Entry `asiento` of `fecha` as a version-6 file: 12.50 debit to 1, credit to 2.
    static QByteArray Entrada(Fecha fecha, const char* asiento) {
        // This produces two records, a debit of 12.50 to account 1 and a credit to account 2, with
        // FECHA and FAJUSTE both set to the given date.
        QByteArray b;
        for (const char* dh : {"D", "H"}) {
            RegistroAsiento r;
            r.FECHA = r.FAJUSTE = fecha;
            r.ASIENTO = QString::fromLatin1(asiento);
            r.RNG = *dh == 'D' ? QStringLiteral("0001") : QStringLiteral("0002");
            r.CUENTA = *dh == 'D' ? QStringLiteral("1") : QStringLiteral("2");
            r.DH = QString::fromLatin1(dh);
            r.IMPLOCAL = Monto("12.50");
            r.TEXTO = QStringLiteral("ENTRADA");
            b += *EscribeRegistroIntercambio(r, true, false);
        }
        return b;
    }

    // The entry numbers stored, in date order.
    QStringList Numeros() {
        QStringList n;
        Recordset rs;
        // Results are sorted by date and then by number, so the list order is stable across cases,
        // and trimmed so they compare against plain six-character numbers.
        QString sql = QStringLiteral("SELECT ASIENTO FROM ASIENTOC ORDER BY FECHA, ASIENTO");
        for (AbreRecordset(rs, sql, cn()); !rs.Eof(); rs.Siguiente())
            n << rs.Texto(QStringLiteral("ASIENTO")).trimmed();
        return n;
    }

    int Cabeceras() { return Cuenta(QStringLiteral("SELECT COUNT(*) AS N FROM ASIENTOC")); }
    int Renglones() { return Cuenta(QStringLiteral("SELECT COUNT(*) AS N FROM ASIENTOI")); }

    // This is a substring search over every recorded message, so a case can match just the start
    // of a longer text.
    bool HayMensaje(const QString& texto) {
        for (const auto& r : port.registros)
            if (r.texto.contains(texto)) return true;
        return false;
    }
};

// One entry of two lines: 1164 bytes, each record "60" first and CR LF last; deleted and imported
// again it is one header and two lines, posted.
TEST_P(ImportaAsientos_, DosRenglonesIdaYVuelta) {
    Fuente();
    const QByteArray archivo = Exporta();
    // 1164 bytes is two records of 582. A record starts at 0 and another at 582, each beginning
    // with "60" and ending with CR LF at 580 and 581 of the record.
    ASSERT_EQ(archivo.size(), 1164);
    for (int i : {0, 582}) {
        EXPECT_EQ(archivo.mid(i, 2), "60");
        EXPECT_EQ(archivo.mid(i + 580, 2), "\r\n");
    }
    // Deleting the entry brings account 1 back to zero, so the balances checked below must have
    // been rebuilt by the import.
    ASSERT_TRUE(BorraAsiento(cn(), QStringLiteral("AS"), f, QStringLiteral("000001")));
    EXPECT_TRUE(Saldo(QStringLiteral("CUENTAS"), QStringLiteral("1")).first.EsCero());

    ResultadoImportacion r;
    ASSERT_TRUE(Importa(r));
    EXPECT_EQ(r.agregados, 2);
    // agregados counts records (2) and movtos counts entries (1).
    EXPECT_EQ(r.movtos, 1);
    EXPECT_EQ(Cabeceras(), 1);
    EXPECT_EQ(Renglones(), 2);
    // Saldo returns the local amount and then the foreign amount. The credit account holds both
    // values negated.
    EXPECT_EQ(Saldo(QStringLiteral("CUENTAS"), QStringLiteral("1")), std::pair(Monto("100.25"), Monto("10")));
    EXPECT_EQ(Saldo(QStringLiteral("CUENTAS"), QStringLiteral("2")),
              std::pair(Monto("-100.25"), Monto("-10")));
    EXPECT_EQ(SaldoCentro(QStringLiteral("A")).first, Monto("100.25"));
    SinDiferencias();
    // What is imported exports to the same bytes, stamps apart.
    const QByteArray otra = Exporta();
    ASSERT_EQ(otra.size(), 1164);
    // Only the first record is compared, and positions 328–359 and everything from 498 onward are
    // skipped.
    EXPECT_EQ(otra.left(328), archivo.left(328));
    EXPECT_EQ(otra.mid(360, 138), archivo.mid(360, 138));
}

// The same file twice: the entry exists, the person goes on, and every record goes to the
// rejected-records file, which starts empty on each run.
TEST_P(ImportaAsientos_, EntradaExistenteARechazos) {
    Fuente();
    Exporta();
    // The rejected-records file is first filled with 5000 bytes. Ending at 1164 bytes, exactly the
    // two records, shows that it is rewritten rather than appended to.
    Escribe(QByteArray(5000, 'x'), "QMTRECH.DAT");
    port.respuestas = {true};
    ResultadoImportacion r;
    ASSERT_TRUE(Importa(r));
    // A single Yes lets the run go on, and both records of the existing entry are counted as
    // anulados.
    EXPECT_TRUE(HayMensaje(QStringLiteral("Asiento 20240531 000001 Ya Existe.\nContinua Importación?")));
    EXPECT_EQ(r.anulados, 2);
    EXPECT_EQ(r.agregados, 0);
    EXPECT_EQ(Renglones(), 2);
    QFile rech(ArchivoRechazos(Sesion().DirectorioEmpresa));
    EXPECT_EQ(rech.size(), 1164);

    // Answering No ends before the import pass.
    port.respuestas = {false};
    ResultadoImportacion r2;
    EXPECT_FALSE(Importa(r2));
    EXPECT_TRUE(r2.interrumpido);

    // Renumbering gives the next free number of the date.
    ResultadoImportacion r3;
    // With renumbering, the same entry goes in as 000002, and account 2 reaches -200.50, which is
    // two credits of -100.25.
    ASSERT_TRUE(Importa(r3, true));
    EXPECT_EQ(Cuenta(QStringLiteral("SELECT COUNT(*) AS N FROM ASIENTOI WHERE ASIENTO = '000002'")), 2);
    EXPECT_EQ(Saldo(QStringLiteral("CUENTAS"), QStringLiteral("2")).first, Monto("-200.50"));
    SinDiferencias();
}

// Missing masters and voucher codes: asked once, created, and "No" to the accounts imports nothing.
TEST_P(ImportaAsientos_, CreaMaestrosYComprobante) {
    Fuente();
    RegistroAsiento c;
    c.FECHA = f;
    c.ASIENTO = QStringLiteral("000001");
    Recordset rs;
    // The stored header of 000001 is read so that the three hand-made lines carry its fields.
    ASSERT_TRUE(ABMCabeceraAsiento(cn(), rs, QStringLiteral("R"), c, QStringLiteral("ASIENTOC")));
    LeeCabeceraAsiento(rs, c);
    QByteArray archivo;
    // Two debit lines of 5 go to NUEVA'1, which has a quote that the SQL must escape. The credit
    // of 10 has an empty account, and the test expects that account to appear as XQJ.
    const char* cuentas[] = {"NUEVA'1", "NUEVA'1", ""};
    for (int i = 0; i < 3; ++i) {
        RegistroAsiento r = c;
        r.RNG = QStringLiteral("000%1").arg(i + 1);
        r.CUENTA = QString::fromLatin1(cuentas[i]);
        // Only the first line carries the cost centre B_%, which contains LIKE wildcards. Every
        // line uses voucher code F, which does not exist yet.
        r.CCOSTO = i == 0 ? QStringLiteral("B_%") : QString();
        r.CODIGO = QStringLiteral("F");
        r.DH = i < 2 ? QStringLiteral("D") : QStringLiteral("H");
        r.IMPLOCAL = i < 2 ? Monto("5") : Monto("10");
        archivo += *EscribeRegistroIntercambio(r, true, false);
    }
    ASSERT_TRUE(BorraAsiento(cn(), QStringLiteral("AS"), f, QStringLiteral("000001")));
    Escribe(archivo);

    // Answering No at the first question imports no entry and creates no account. The doubled
    // quote in the SQL literal matches NUEVA'1.
    port.respuestas = {false};
    ResultadoImportacion no;
    EXPECT_FALSE(Importa(no));
    EXPECT_EQ(Cabeceras(), 0);
    EXPECT_EQ(Cuenta(QStringLiteral("SELECT COUNT(*) AS N FROM CUENTAS WHERE NROCUENTA = 'NUEVA''1'")), 0);

    port.registros.clear();
    // With three Yes answers the missing accounts, cost centre and voucher code are created.
    // NUEVA'1 then holds 5 + 5 = 10 and XQJ holds -10.
    port.respuestas = {true, true, true};
    ResultadoImportacion r;
    ASSERT_TRUE(Importa(r));
    EXPECT_EQ(r.altaCuentas, 2); // NUEVA'1 and XQJ
    EXPECT_EQ(Renglones(), 3);
    EXPECT_EQ(Saldo(QStringLiteral("CUENTAS"), QStringLiteral("NUEVA'1")).first, Monto("10"));
    EXPECT_EQ(Saldo(QStringLiteral("CUENTAS"), QStringLiteral("XQJ")).first, Monto("-10"));
    EXPECT_EQ(SaldoCentro(QStringLiteral("B_%")).first, Monto("5"));
    EXPECT_TRUE(
        HayMensaje(QStringLiteral("Cuenta NUEVA'1 No Existe. \nDesea agregar las Cuentas Inexistentes?")));
    EXPECT_TRUE(HayMensaje(QStringLiteral("C. Costo B_% No Existe. ")));
    // The created voucher row is expected as 25 blanks followed by "     N  NNNNNNNNN", padded to
    // 100 characters.
    EXPECT_EQ(LeeTabla(QStringLiteral("CG011F"), cn()),
              (QString(25, u' ') + QStringLiteral("     N  NNNNNNNNN")).leftJustified(100));
    // That row is the interchange's own, one position before the sets of the voucher-code form; it
    // is kept as written because it still reads as a plain code in no voucher set.
    RegistroComprobante alta;
    LeeRegistroFijo(kFormatoComprobante, LeeTabla(QStringLiteral("CG011F"), cn()), alta);
    EXPECT_EQ(alta.clase, QStringLiteral("N"));
    EXPECT_FALSE(alta.sets.contains(u'S'));
    SinDiferencias();
}

// Files that are not what they claim: each gives its message and the database keeps exactly the
// entries it accepted; the stored balances always equal the lines.
TEST_P(ImportaAsientos_, ArchivosHostiles) {
    // Both the account number and the entry text carry quote, backslash, percent and underscore,
    // so the round trip has to carry characters that are special to SQL.
    Fuente(QStringLiteral("1'\\%_"), QStringLiteral("O'Brien \\ 100% _x_ ''"));
    const QByteArray bueno = Exporta();
    ASSERT_EQ(bueno.size(), 1164);
    ASSERT_TRUE(BorraAsiento(cn(), QStringLiteral("AS"), f, QStringLiteral("000001")));
    // Three records' worth of random bytes come from fixed seed 7, so every run gets the same
    // garbage.
    QByteArray basura(582 * 3, '\0');
    QRandomGenerator azar(7);
    for (char& c : basura)
        c = static_cast<char>(azar.bounded(256));
    QByteArray dhMalo = bueno;
    // Index 582 + 82 is position 83 of the second record, the DH field, which danado(84, ...)
    // shows sits just before IMPLOCAL.
    dhMalo[582 + 82] = 'X';
    QByteArray otroAsiento = bueno;
    // Positions 11–16 of both records take the number 000007, making this a second, separate
    // entry.
    otroAsiento.replace(10, 6, "000007");
    otroAsiento.replace(582 + 10, 6, "000007");
    QByteArray grande;
    // The first record is repeated until the file reaches 10 MiB. One copy is expected to go in
    // and every other copy to be counted as anulados.
    while (grande.size() < 10 * 1024 * 1024)
        grande += bueno.left(582);
    QByteArray v5 = bueno;
    v5[0] = '5';
    // Overwrites bytes in the second record at a 1-based position within that record.
    const auto danado = [&](int desde, const QByteArray& texto) {
        QByteArray b = bueno;
        return b.replace(582 + desde - 1, texto.size(), texto);
    };

    struct Caso {
        const char* nombre;
        QByteArray archivo;
        const char* mensaje; // empty: none expected
        int cabeceras, renglones, anulados;
    };
    // Truncating the file at 1000 bytes leaves 1000 - 582 = 418 bytes for record 2. With dhMalo +
    // otroAsiento, the entry with the unknown DH loses both records while the copy numbered 000007
    // goes in whole.
    const Caso casos[] = {
        {"truncado", bueno.left(1000), "El Formato No Coincide\nRegistro 2: largo 418 en lugar de 582", 0, 0,
         0},
        {"otra version", v5, "El Formato No Coincide\nRegistro 1: versión \"5\" en lugar de \"6\"", 0, 0, 0},
        {"basura", basura, "El Formato No Coincide\nRegistro 1: ", 0, 0, 0},
        {"importe con letra", danado(84, "      12A450    "),
         "El Formato No Coincide\nRegistro 2: importe inválido en IMPLOCAL", 0, 0, 0},
        {"importe con O", danado(84, "        1O0000  "), "Registro 2: importe inválido en IMPLOCAL", 0, 0,
         0},
        {"importe ilegible", danado(100, "          xyz###"), "Registro 2: importe inválido en IMPEXTR", 0, 0,
         0},
        {"byte de control", danado(150, QByteArray(1, '\x07')),
         "Registro 2: carácter de control en la posición 150", 0, 0, 0},
        {"sin fin de linea", danado(581, "  "), "Registro 2: falta el fin de línea (CR LF)", 0, 0, 0},
        {"DH desconocido", dhMalo + otroAsiento, "", 1, 2, 2},
        {"un registro repetido", grande, "", 1, 1, static_cast<int>(grande.size() / 582) - 1},
        {"textos con comillas", bueno, "", 1, 2, 0},
    };
    const int cuentas = Cuenta(QStringLiteral("SELECT COUNT(*) AS N FROM CUENTAS"));
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        port.registros.clear();
        port.respuestas = {true, true, true};
        Escribe(c.archivo);
        ResultadoImportacion r;
        const bool ok = Importa(r);
        // The import succeeds exactly when no message is expected, and an empty mensaje marks that
        // case.
        EXPECT_EQ(ok, *c.mensaje == 0);
        if (*c.mensaje) EXPECT_TRUE(HayMensaje(QString::fromUtf8(c.mensaje)));
        // A refused file creates no master either.
        if (*c.mensaje) EXPECT_EQ(Cuenta(QStringLiteral("SELECT COUNT(*) AS N FROM CUENTAS")), cuentas);
        EXPECT_EQ(Cabeceras(), c.cabeceras);
        EXPECT_EQ(Renglones(), c.renglones);
        EXPECT_EQ(r.anulados, c.anulados);
        SinDiferencias();
        // Leave the company empty of entries for the next case.
        Recordset rs;
        QString sql = QStringLiteral("SELECT FECHA, ASIENTO FROM ASIENTOC");
        std::vector<std::pair<Fecha, QString>> asientos;
        for (AbreRecordset(rs, sql, cn()); !rs.Eof(); rs.Siguiente())
            asientos.emplace_back(rs.FechaDe(QStringLiteral("FECHA")), rs.Texto(QStringLiteral("ASIENTO")));
        rs.Cierra();
        for (const auto& [fecha, asiento] : asientos) {
            // Before this case's entry is deleted, its header text and the balance of the unusual
            // account are read back to confirm the characters went in unchanged.
            if (std::string(c.nombre) == "textos con comillas") {
                RegistroAsiento h;
                h.FECHA = fecha;
                h.ASIENTO = asiento;
                Recordset rh;
                ASSERT_TRUE(ABMCabeceraAsiento(cn(), rh, QStringLiteral("R"), h, QStringLiteral("ASIENTOC")));
                EXPECT_EQ(rh.Texto(QStringLiteral("TEXTO")), u"O'Brien \\ 100% _x_ ''");
                rh.Cierra();
                EXPECT_EQ(Saldo(QStringLiteral("CUENTAS"), QStringLiteral("1'\\%_")).first, Monto("100.25"));
            }
            ASSERT_TRUE(BorraAsiento(cn(), QStringLiteral("AS"), fecha, asiento));
        }
    }
}

// An amount too wide for its field stops the export with a message that names the entry, rather
// than writing a cut amount; a line without its header stops it too.
TEST_P(ImportaAsientos_, ExportacionRechazaLoQueNoCabe) {
    Fuente();
    ASSERT_TRUE(
        EjecutaSQL(QStringLiteral("UPDATE ASIENTOI SET IMPEXTR = 100000000000000 WHERE RNG = '0002'"), cn()));
    PedidoExportacion p;
    p.archivo = Ruta("ASTOS.DAT");
    p.desde = Dia(2024, 1, 1);
    p.hasta = Dia(2024, 12, 31);
    // This text stands in for an earlier export, and it must survive each export that is stopped.
    const QByteArray anterior = "el archivo de la exportación anterior";
    Escribe(anterior);
    const auto Contenido = [&] {
        QFile a(p.archivo);
        return a.open(QIODevice::ReadOnly) ? a.readAll() : QByteArray();
    };
    ResultadoExportacion r;
    ASSERT_TRUE(ExportaAsientos(cn(), p, r));
    EXPECT_TRUE(r.interrumpido);
    EXPECT_EQ(r.agregados, 1);
    EXPECT_TRUE(HayMensaje(QStringLiteral("Asiento 20240531 000001 Renglón 0002: IMPEXTR no cabe")));
    // The stopped export leaves the previous file as it was.
    EXPECT_EQ(Contenido(), anterior);

    // Without headers the remaining lines are orphans, and that is the second way the export
    // stops.
    ASSERT_TRUE(EjecutaSQL(QStringLiteral("DELETE FROM ASIENTOC"), cn()));
    port.registros.clear();
    ASSERT_TRUE(ExportaAsientos(cn(), p, r));
    EXPECT_TRUE(r.interrumpido);
    EXPECT_TRUE(HayMensaje(QStringLiteral("20240531000001\nAsiento sin Cabeza.")));
    EXPECT_EQ(Contenido(), anterior);
    // Only ASTOS.DAT itself may remain; no other file matching ASTOS.DAT* is left in the
    // directory.
    EXPECT_EQ(QDir(empresa->Directorio()).entryList({QStringLiteral("ASTOS.DAT*")}, QDir::Files),
              QStringList{QStringLiteral("ASTOS.DAT")});
}

// A write that fails (a full disk) leaves the previous file whole too.
TEST_P(ImportaAsientos_, ExportacionSinEspacioConservaElArchivo) {
    Fuente();
    const QByteArray anterior = Exporta();
    ASSERT_EQ(anterior.size(), 1164);
    // The header text is changed so that a successful export would produce different bytes from
    // the previous file.
    ASSERT_TRUE(EjecutaSQL(QStringLiteral("UPDATE ASIENTOC SET TEXTO = 'OTRO'"), cn()));
    PedidoExportacion p;
    p.archivo = Ruta("ASTOS.DAT");
    p.desde = Dia(2024, 1, 1);
    p.hasta = Dia(2024, 12, 31);
    ResultadoExportacion r;
    {
        // The block limits the failing writes to this one export, so the file can be read
        // afterwards.
        const SinEscritura lleno;
        EXPECT_FALSE(ExportaAsientos(cn(), p, r));
    }
    EXPECT_TRUE(HayMensaje(QStringLiteral("No se pudo")));
    QFile a(p.archivo);
    ASSERT_TRUE(a.open(QIODevice::ReadOnly));
    EXPECT_EQ(a.readAll(), anterior);
}

// Overwrites b at a 1-based position with t. The size stays the same as long as t fits.
QByteArray Pone(QByteArray b, int desde, const QByteArray& t) {
    return b.replace(desde - 1, t.size(), t);
}

// Older formats import through the same pass: a version-3 entry with its header record, and a
// version-5 entry with the conversion's defaults; "QUIV" takes them to the pending tables unposted.
TEST_P(ImportaAsientos_, FormatosAnterioresYPendientes) {
    CreaCuenta(QStringLiteral("CUENTAS"), QStringLiteral("1"));
    CreaCuenta(QStringLiteral("CUENTAS"), QStringLiteral("2"));
    // A version-3 record is 288 bytes. Its 16-character key ends in 0000 for the header record and
    // in 0001 or 0002 for a line, and a line's account follows the key. Position 65 holds DH, then
    // 12 blanks, then "2550", which is expected to read as 25.50.
    QByteArray v3 = Pone(QByteArray(288, ' '), 1, "2405310000090000");
    v3 = Pone(v3, 65, "TEXTO V3");
    for (const char* l : {"2405310000090001"
                          "1         ",
                          "2405310000090002"
                          "2         "}) {
        QByteArray r = Pone(QByteArray(288, ' '), 1, l);
        r = Pone(r, 65, QByteArray(l[15] == '1' ? "D" : "H") + QByteArray(12, ' ') + "2550");
        v3 += r;
    }
    Escribe(v3);
    ResultadoImportacion r;
    ASSERT_TRUE(Importa(r, false, '3'));
    EXPECT_EQ(Cuenta(QStringLiteral("SELECT COUNT(*) AS N FROM ASIENTOC WHERE ASIENTO = '000009' AND "
                                    "TEXTO = 'TEXTO V3' AND ORIGEN = 'CC'")),
              1);
    EXPECT_EQ(Renglones(), 2);
    EXPECT_EQ(Saldo(QStringLiteral("CUENTAS"), QStringLiteral("1")).first, Monto("25.50"));

    QByteArray v5;
    for (const char* l : {"0001"
                          "1           ",
                          "0002"
                          "2           "}) {
        // A version-5 record is 400 bytes and begins with "50". Its amount "1000" raises account 1
        // from 25.50 to 35.50, and its lines are expected to carry COTIZACION 2.
        QByteArray b = Pone(QByteArray(400, ' '), 1, QByteArray("5020240531000010") + l);
        b = Pone(b, 71,
                 QByteArray(l[3] == '1' ? "D" : "H") + QByteArray(12, ' ') + "1000" + QByteArray(13, ' ') +
                     "500");
        v5 += b;
    }
    Escribe(v5);
    // A version-5 file is refused as version 6 and read as 5.
    EXPECT_FALSE(Importa(r, false, '6'));
    EXPECT_TRUE(HayMensaje(QStringLiteral("El Formato No Coincide")));
    ASSERT_TRUE(Importa(r, false, '5'));
    EXPECT_EQ(Cuenta(QStringLiteral("SELECT COUNT(*) AS N FROM ASIENTOI WHERE ASIENTO = '000010' AND "
                                    "COTIZACION = 2")),
              2);
    EXPECT_EQ(Saldo(QStringLiteral("CUENTAS"), QStringLiteral("1")).first, Monto("35.50"));
    SinDiferencias();

    // Under QUIV the renumbered entry goes to ASIENTTC and ASIENTTI, and account 1 stays at 35.50,
    // so the import leaves the balances untouched.
    Sesion().Parametros.CodigoVariante = QStringLiteral("QUIV");
    ASSERT_TRUE(Importa(r, true, '5'));
    EXPECT_EQ(Cuenta(QStringLiteral("SELECT COUNT(*) AS N FROM ASIENTTI")), 2);
    EXPECT_EQ(Cuenta(QStringLiteral("SELECT COUNT(*) AS N FROM ASIENTTC")), 1);
    EXPECT_EQ(Saldo(QStringLiteral("CUENTAS"), QStringLiteral("1")).first, Monto("35.50"));
    SinDiferencias();
}

// Past the cap of entries of one run the person is asked for each further entry: Yes sends its
// records to the rejected-records file and keeps the rest, No imports nothing at all.
TEST_P(ImportaAsientos_, SuperaTope) {
    CreaCuenta(QStringLiteral("CUENTAS"), QStringLiteral("1"));
    CreaCuenta(QStringLiteral("CUENTAS"), QStringLiteral("2"));
    Escribe(Entrada(Dia(2024, 5, 1), "000001") + Entrada(Dia(2024, 5, 2), "000002") +
            Entrada(Dia(2024, 5, 3), "000003"));
    PedidoImportacion p;
    p.archivo = Ruta("ASTOS.DAT");
    p.politica.desde = Dia(1900, 1, 1);
    p.politica.hasta = Dia(2099, 12, 31);
    // With a cap of 2, the third entry of the three in the file is the one that exceeds it.
    p.topeAsientos = 2;

    port.respuestas = {false};
    ResultadoImportacion no;
    EXPECT_FALSE(ImportaAsientos(cn(), p, no));
    EXPECT_TRUE(no.interrumpido);
    EXPECT_TRUE(HayMensaje(QStringLiteral("Asiento 20240503 000003 Supera Tope\nContinua Importación?")));
    EXPECT_EQ(Cabeceras(), 0);
    EXPECT_EQ(Renglones(), 0);
    EXPECT_TRUE(Saldo(QStringLiteral("CUENTAS"), QStringLiteral("1")).first.EsCero());

    port.registros.clear();
    // Answering Yes sends the third entry's two records to the rejected file (2 * kLargoV6 bytes)
    // and keeps the other two, giving account 1 a balance of 2 * 12.50 = 25.
    port.respuestas = {true};
    ResultadoImportacion si;
    ASSERT_TRUE(ImportaAsientos(cn(), p, si));
    EXPECT_EQ(si.movtos, 2);
    EXPECT_EQ(si.anulados, 2);
    EXPECT_EQ(Numeros(), (QStringList{QStringLiteral("000001"), QStringLiteral("000002")}));
    EXPECT_EQ(Renglones(), 4);
    EXPECT_EQ(QFile(ArchivoRechazos(Sesion().DirectorioEmpresa)).size(), 2 * kLargoV6);
    EXPECT_EQ(Saldo(QStringLiteral("CUENTAS"), QStringLiteral("1")).first, Monto("25"));
    SinDiferencias();

    // Without the question (the command line) the cap ends the run: nothing more is written and
    // no entry is dropped.
    ASSERT_TRUE(BorraAsiento(cn(), QStringLiteral("AS"), Dia(2024, 5, 1), QStringLiteral("000001")));
    ASSERT_TRUE(BorraAsiento(cn(), QStringLiteral("AS"), Dia(2024, 5, 2), QStringLiteral("000002")));
    port.registros.clear();
    port.respuestas = {true};
    // With no question asked, the run fails, marks superaTope and writes nothing. The queued
    // answer is still there afterwards, which shows nothing was asked.
    p.preguntaTope = false;
    ResultadoImportacion sinPregunta;
    EXPECT_FALSE(ImportaAsientos(cn(), p, sinPregunta));
    EXPECT_TRUE(sinPregunta.superaTope);
    EXPECT_TRUE(HayMensaje(QStringLiteral("Asiento 20240503 000003 Supera Tope de 2 Asientos")));
    EXPECT_EQ(port.respuestas.size(), 1u); // nothing was asked
    EXPECT_EQ(Cabeceras(), 0);
    EXPECT_EQ(Renglones(), 0);
    // A cap of 3 holds all three entries, so none is dropped.
    p.topeAsientos = 3;
    ResultadoImportacion entero;
    ASSERT_TRUE(ImportaAsientos(cn(), p, entero));
    EXPECT_EQ(entero.movtos, 3);
    EXPECT_EQ(entero.anulados, 0);
}

// An entry whose lines do not add up is imported as the file has it, and listed at the end of
// the run with its date, number and difference; a balanced one is not listed.
TEST_P(ImportaAsientos_, AsientosDesbalanceadosSeListan) {
    CreaCuenta(QStringLiteral("CUENTAS"), QStringLiteral("1"));
    CreaCuenta(QStringLiteral("CUENTAS"), QStringLiteral("2"));
    QByteArray desbalanceado = Entrada(Dia(2024, 5, 2), "000002");
    // Index kLargoV6 + 83 is IMPLOCAL of the second record. Setting it to "1000" makes the credit
    // 10.00 against a debit of 12.50, a difference of 2.50.
    desbalanceado.replace(kLargoV6 + 83, 16, QByteArray(12, ' ') + "1000");
    Escribe(Entrada(Dia(2024, 5, 1), "000001") + desbalanceado);
    ResultadoImportacion r;
    ASSERT_TRUE(Importa(r));
    EXPECT_EQ(Renglones(), 4);
    ASSERT_EQ(r.desbalanceados.size(), 1u);
    EXPECT_EQ(r.desbalanceados[0].fecha, Dia(2024, 5, 2));
    EXPECT_EQ(r.desbalanceados[0].asiento, u"000002");
    EXPECT_EQ(r.desbalanceados[0].diferencia, Monto("2.50"));
    EXPECT_TRUE(HayMensaje(QStringLiteral("Asientos Desbalanceados: 1\n02/05/2024 000002 Diferencia 2.50")));
    SinDiferencias();
}

// A version-3 entry without its "0000" record gets its header from its first line, so every line
// has a header and the entries export; a second header record of an entry is rejected.
TEST_P(ImportaAsientos_, VersionTresSinCabecera) {
    CreaCuenta(QStringLiteral("CUENTAS"), QStringLiteral("1"));
    CreaCuenta(QStringLiteral("CUENTAS"), QStringLiteral("2"));
    // This builds a version-3 line with its account padded to 10 characters and a voucher at
    // position 51. The import is expected to store it as CODIGO FA and NUMERO 00000123, with an
    // amount of 25.50.
    const auto linea = [](const char* clave, const char* cuenta, const char* dh) {
        QByteArray r =
            Pone(QByteArray(288, ' '), 1, QByteArray(clave) + QByteArray(cuenta).leftJustified(10));
        r = Pone(r, 51, "FA000100000123");
        return Pone(r, 65, QByteArray(dh) + QByteArray(12, ' ') + "2550");
    };
    QByteArray cabecera = Pone(QByteArray(288, ' '), 1, "2405310000100000");
    cabecera = Pone(cabecera, 65, "TEXTO 10");
    // Entry 9 has no header record, so its header comes from its first line. Entry 10's header
    // record appears after its first line and again after its second, and that repeat is the
    // single anulado.
    const QByteArray archivo = linea("2405310000090001", "1", "D") + linea("2405310000090002", "2", "H") +
                               linea("2405310000100001", "1", "D") + cabecera +
                               linea("2405310000100002", "2", "H") + cabecera;
    Escribe(archivo);
    ResultadoImportacion r;
    ASSERT_TRUE(Importa(r, false, '3'));
    EXPECT_EQ(Cabeceras(), 2);
    EXPECT_EQ(Renglones(), 4);
    EXPECT_EQ(r.anulados, 1);
    EXPECT_EQ(Cuenta(QStringLiteral("SELECT COUNT(*) AS N FROM ASIENTOC WHERE ASIENTO = '000009' AND "
                                    "CODIGO = 'FA' AND NUMERO = '00000123'")),
              1);
    EXPECT_EQ(Cuenta(QStringLiteral("SELECT COUNT(*) AS N FROM ASIENTOC WHERE ASIENTO = '000010' AND "
                                    "TEXTO = 'TEXTO 10'")),
              1);
    EXPECT_EQ(Exporta().size(), 4 * kLargoV6);
    SinDiferencias();
}

// The form's import: with the entry period set and lock 6 of the entries free, entries dated
// outside the period are passed over as those outside Desde-Hasta are; the lock lifts the
// period, and so does a period without its end.
TEST_P(ImportaAsientos_, PeriodoDeIngreso) {
    CreaCuenta(QStringLiteral("CUENTAS"), QStringLiteral("1"));
    CreaCuenta(QStringLiteral("CUENTAS"), QStringLiteral("2"));
    // The five entries are dated 31 Mar, 1 Apr, 30 Jun, 1 Jul and 1 Dec, and the period starts on
    // 1 Apr.
    Escribe(Entrada(Dia(2024, 3, 31), "000001") + Entrada(Dia(2024, 4, 1), "000002") +
            Entrada(Dia(2024, 6, 30), "000003") + Entrada(Dia(2024, 7, 1), "000004") +
            Entrada(Dia(2024, 12, 1), "000005"));
    struct Caso {
        const char* nombre;
        const char* bloqueos; // the user's "AS" lock row; empty: none
        Fecha periodoHasta;
        Fecha hasta; // the form's Hasta
        QStringList numeros;
    };
    const QString a1 = QStringLiteral("000001"), a2 = QStringLiteral("000002"), a3 = QStringLiteral("000003"),
                  a4 = QStringLiteral("000004"), a5 = QStringLiteral("000005");
    // Tracing the cases: the period admits 000002 and 000003, and a Hasta of 31 May cuts that to
    // 000002. With S as the sixth lock character every date passes, while N there leaves the
    // period in force. With no period end only the form's 1 Jan–30 Nov applies, which admits
    // 000001 to 000004.
    const Caso casos[] = {
        {"periodo", "", Dia(2024, 6, 30), Dia(2024, 12, 31), {a2, a3}},
        {"periodo y Hasta", "", Dia(2024, 6, 30), Dia(2024, 5, 31), {a2}},
        {"bloqueo 6", "NNNNNS", Dia(2024, 6, 30), Dia(2024, 12, 31), {a1, a2, a3, a4, a5}},
        {"otro bloqueo", "SSSSSN", Dia(2024, 6, 30), Dia(2024, 12, 31), {a2, a3}},
        {"sin fin de periodo", "", 0, Dia(2024, 11, 30), {a1, a2, a3, a4}},
    };
    const LadoCierres libros = LadoDeCierres(QStringLiteral("CI"));
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        // The lock rows are cleared before each case so that one case's locks cannot carry into
        // the next.
        ASSERT_TRUE(EjecutaSQL(QStringLiteral("DELETE FROM TABLASC WHERE CLAVE LIKE 'CG051%'"), cn()));
        if (*c.bloqueos)
            ASSERT_TRUE(GrabaTabla(QStringLiteral("I"),
                                   ClaveBloqueos(Sesion().UsuarioActual, QStringLiteral("AS")),
                                   QString::fromLatin1(c.bloqueos), cn()));
        Sesion().Parametros.IngresoDesde = Dia(2024, 4, 1);
        Sesion().Parametros.IngresoHasta = c.periodoHasta;
        DatosCierres d;
        d.opcion = 3;
        d.archivo = Ruta("ASTOS.DAT");
        d.formato = '6';
        d.desde = Dia(2024, 1, 1);
        d.hasta = c.hasta;
        ResultadoImportacion r;
        ASSERT_TRUE(ImportaAsientos(cn(), PedidoDeImportacion(cn(), libros, d), r));
        EXPECT_EQ(Numeros(), c.numeros);
        // Each imported entry credits -125000 ten-thousandths, which is -12.50, to account 2.
        EXPECT_EQ(Saldo(QStringLiteral("CUENTAS"), QStringLiteral("2")).first,
                  Importe::DeDiezmilesimos(-125000 * c.numeros.size()));
        SinDiferencias();
        // The imported entries are deleted so that every case starts with the company empty.
        for (const QString& n : Numeros()) {
            Recordset rs;
            QString sql = QStringLiteral("SELECT FECHA FROM ASIENTOC WHERE ASIENTO = '") + n + u'\'';
            ASSERT_TRUE(AbreRecordset(rs, sql, cn()));
            const Fecha fecha = rs.FechaDe(QStringLiteral("FECHA"));
            rs.Cierra();
            ASSERT_TRUE(BorraAsiento(cn(), QStringLiteral("AS"), fecha, n));
        }
    }
}

QMT6_EN_TODOS_LOS_PRODUCTOS(ImportaAsientos_);

} // namespace
