#pragma once
#include "data/Fecha.h"
#include "data/Importe.h"
#include "entries/Verificacion.h"
#include <QString>
#include <vector>

class Conexion;

// The one import of interchange files; the entry batch processes and the asset entries call it,
// each with its policy. Questions go to the session's interaction port (the command line answers
// them from its options).
struct PoliticaImportacion {
    Fecha desde = 0; // records dated outside are passed over
    Fecha hasta = 0;
    // A second window (the entry period when the date control is on); 0 and 0: none.
    Fecha periodoDesde = 0;
    Fecha periodoHasta = 0;
    // User stamps: the file's (blank: the current user) or always the current user.
    bool usuariosDelArchivo = true;
    // ORIGEN of the headers: blank takes the file's.
    QString origen;
    // NOMCUENTA of the accounts the import creates.
    QString nombreCuentaCreada;
    // Missing voucher codes are offered for creation.
    bool creaComprobantes = true;
    QString titulo = QStringLiteral("Importación");
    QString tituloControl = QStringLiteral("Control Importación");
    // Appended to the closing messages ("." for the asset entries).
    QString finMensaje;
};

struct PedidoImportacion {
    QString tipo = QStringLiteral("AS"); // "AS" books, "AP" budget
    QString archivo;
    char formato = '6';                  // '6', '5', 'H', '3' ('2' is refused)
    bool renumera = false;               // CHKRenumera
    QString menu = QStringLiteral("IA"); // audit menu of the created rows
    int topeAsientos = 20000;            // "Max.Cant.Movimientos": entries one run takes
    // Past the cap the person is asked whether to go on without the further entries; false ends
    // the run without asking (the command line never drops entries on a default answer).
    bool preguntaTope = true;
    PoliticaImportacion politica;
    const bool* interrumpir = nullptr;
};

struct ResultadoImportacion {
    int anulados = 0;     // records sent to the rejected-records file
    int agregados = 0;    // lines written
    int altaCuentas = 0;  // accounts created
    int movtosLeidos = 0; // entries met
    int movtos = 0;       // entries written
    int fueraDeFecha = 0; // records passed over for their date
    bool interrumpido = false;
    bool superaTope = false; // ended at the cap of entries
    // In file order; also told in one message at the end of the run.
    std::vector<AsientoDesbalanceado> desbalanceados;
};

// The rejected-records file of a company directory.
QString ArchivoRechazos(const QString& directorioEmpresa);
// "3 registros rechazados en <file>": how many records a run rejected, and where they are.
QString AvisoRechazos(int anulados, const QString& directorioEmpresa);

// Control pass (version 6: creations the person accepts stay, whatever follows), then the import
// pass in one transaction: every entry whole, its lines posted, or nothing at all. A record that
// is not of the format stops the run before anything is written, with its number and the reason;
// a version-3 entry without its header record gets the header from its first line. False when the
// import did not run to its end; `resultado.interrumpido` tells it was stopped or refused.
bool ImportaAsientos(Conexion& cn, const PedidoImportacion& pedido, ResultadoImportacion& resultado);
