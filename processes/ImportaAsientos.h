#pragma once
#include "data/Fecha.h"
#include <QString>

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
};

// The rejected-records file of a company directory.
QString ArchivoRechazos(const QString& directorioEmpresa);

// Control pass (version 6: creations the person accepts stay, whatever follows), then the import
// pass in one transaction: every entry whole, its lines posted, or nothing at all. False when the
// import did not run to its end; `resultado.interrumpido` tells it was stopped or refused.
bool ImportaAsientos(Conexion& cn, const PedidoImportacion& pedido, ResultadoImportacion& resultado);
