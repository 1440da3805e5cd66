#pragma once
#include <QSql>
#include <QString>
#include <QStringList>

// Everything the program needs to know about one database product, in one place: code asks
// the descriptor and never compares product or driver names.

// Which convention rewrites the house dialect's LEFT$/MID$/RIGHT$ (and ROUND) for the product.
enum class ReglasDialecto { Ninguna, SQLite, PostgreSQL, MySQL, Firebird, SqlServer, Oracle, Access };

// How a transaction is made read-only, so a console statement cannot change data.
enum class ModoSoloLectura {
    NoAdmitido,      // ODBC: nothing the program can enforce
    BeginReadOnly,   // PostgreSQL: BEGIN READ ONLY
    StartReadOnly,   // MariaDB/MySQL: START TRANSACTION READ ONLY
    PragmaQueryOnly, // SQLite: PRAGMA query_only=ON for the connection
};

// The SQL conventions a company's INI falls back on when it leaves a key empty. Unknown
// products get the standard forms, as the model company does.
struct ConvencionesProducto {
    QString Comodin = QStringLiteral("%");
    QString DelimitadorFecha = QStringLiteral("'");
    QString Concatenacion = QStringLiteral("||");
    QString FormatoFecha = QStringLiteral("YYYY-MM-DD");
    QString SentenciaBorrado = QStringLiteral("DELETE FROM");
};

// Column types of the company schema.
struct TiposDDL {
    QString texto; // "%1" is the length
    QString importe;
    QString tasa;
    QString fechaHora;
    QString memo;
    QString contador;
    QString sufijoTabla;   // after CREATE TABLE (...)
    QString agregaColumna; // between ALTER TABLE t and the column
    // Finds an index by {tabla} and {indice}, both upper-case; empty when it cannot be asked.
    QString buscaIndice;
};

// How the driver reports errors of each kind: native codes, and texts for drivers that
// report only a general code.
struct CodigosError {
    QStringList codigos;
    QStringList textos;
};

struct ProductoBD {
    QString motor;  // canonical MotorBase value ("POSTGRESQL", "SQLITE", ...)
    QString driver; // Qt driver; empty when there is none
    bool odbc = false;
    bool archivoLocal = false;    // the database is a file given in SERVER or ARCHIVO
    bool archivoOpcional = false; // a file when ARCHIVO is empty (embedded Firebird)
    // The driver would make a new empty database of a missing file: only CreaArchivoBase may.
    bool creaArchivoAlAbrir = false;
    QString opcionesConexion;
    QStringList preparacion; // session set-up statements, each must succeed
    // SUM is replaced by the exact one of SumaExacta, and balances are added with SUMA_IMPORTE.
    bool sumaExacta = false;
    TiposDDL ddl;
    ConvencionesProducto convenciones;
    // Reads a table's declared column types, "%1" the quoted table name; empty where the driver's
    // own field types serve (SQLite's driver reports dates as text).
    QString columnasDeclaradas;
    // The catalogue the SQL console and `tablas-bd` list, "%1" the table's name as a text literal,
    // spelt as the catalogue spells it. The columns in their order (CAMPO, TIPO, LONGITUD); the
    // indexes one row per column, by index then column position (NOMBRE, CAMPO, PRIMARIA 'S'/'N').
    QString columnasCatalogo;
    QString indicesCatalogo;
    // One row, one column: the server's version.
    QString consultaVersion;
    // Bytes the driver counts for each character of a text column's size (UTF-8 columns).
    int bytesPorCaracter = 1;
    // Key columns are filled from a sequence, "%1" its name; empty where identity columns serve.
    QString siguienteDeSecuencia;
    // Only server-side cursors: the INI's cursor location is not followed.
    bool soloCursorServidor = false;

    // A lock wait that left the transaction intact: the statement may be retried.
    CodigosError espera;
    // The transaction was rolled back or can no longer commit (deadlock, serialization,
    // update conflict): only the whole unit of work can be repeated.
    CodigosError conflicto;
    // A unique key already taken. While a unit creates a master it is another workstation's new
    // master, committed meanwhile: a conflict too (the unit runs again and finds it). SQLite has
    // one writer at a time and never meets it so.
    CodigosError duplicado;
    CodigosError loginRechazado;
    bool codigoExtendido = false; // SQLite: the primary code is the low byte of the native one
    bool codigoEsEstado = false;  // the native code is the SQL state

    ReglasDialecto reglas = ReglasDialecto::Ninguna;
    bool barraEscapa = false;   // "\" escapes inside string literals
    qsizetype largoLiteral = 0; // longer string literals go as a concatenation of pieces this long

    ModoSoloLectura soloLectura = ModoSoloLectura::NoAdmitido;
    // A table created in a transaction can be used in it and is gone after a rollback.
    bool ddlEnTransaccion = false;
    bool savepointPorSentencia = false; // a failed statement aborts the whole transaction
    // The server waits for a locked row itself and never answers with a lock error: the session's
    // maximum wait is kept by cancelling the statement (VigiaBloqueos).
    bool esperaEnServidor = false;
    // Such a server keeps the lock notice from showing: the watcher asks it whether a statement
    // of the connection is held by a lock. The first statement gives the connection's id on the
    // server; the second, with the id in "%1", one row (statement, lock waits, page reads) for
    // each running statement that has waited for a lock.
    QString consultaIdConexion;
    QString consultaEsperas;
    // Forward-only results stream row by row and any other statement on the connection drops
    // the rest: the algorithms read and write while a result is open.
    bool resultadosEnFlujo = false;
    // How the driver hands NUMERIC over: as exact text, or (Firebird, whose text form is a
    // six-digit rendering of a double) as the double itself.
    QSql::NumericalPrecisionPolicy precisionNumerica = QSql::HighPrecision;
    // The driver's statement handle is SQLite's own and is read in place after its first row: the
    // driver's per-value copies cost more than the scan itself.
    bool lecturaEnSitio = false;
    QString inicioTransaccion;           // statement that begins one; empty = the driver's own
    bool transaccionesForzables = false; // ManejaTransaccion's "forzar" applies

    // Largest amount, in ten-thousandths, that the driver carries exactly both ways.
    qint64 maximoImporte = 0;
    // The driver binds text values as the text they are, so a statement run many times is
    // prepared once and its values bound (SentenciaSQL); elsewhere they are written in.
    bool enlazaValores = false;
};

// The descriptor of a MotorBase value (any case, blanks ignored); an unknown product gets a
// descriptor with no driver.
const ProductoBD& Producto(const QString& motorBase);

// Statements that open a read-only transaction on the product; empty when not enforceable.
QStringList InicioSoloLectura(const ProductoBD& p);
// Statements that end it (always a rollback, and for SQLite switching query_only off again).
QStringList FinSoloLectura(const ProductoBD& p);
