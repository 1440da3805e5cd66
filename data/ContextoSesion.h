#pragma once
#include "data/ConfiguracionBD.h"
#include "data/Fecha.h"
#include "data/ParametrosGenerales.h"
#include <QHash>
#include <QString>
#include <memory>

class Conexion;
class Interaccion;

// Program-wide state of the running program. One instance, reached through Sesion().
struct ContextoSesion {
    // Constants.
    QString RaizRegistro = QStringLiteral("SOFTWARE\\Morvalen Software\\Qmt6\\");
    QString CodigoAplicacion = QStringLiteral("Qmt6");
    QString TituloSistema = QStringLiteral("Sistema de Contabilidad");
    QString ArchivoBaseIni = QStringLiteral("Qmt6Base.ini");
    QString ArchivoEmpresas = QStringLiteral("Qmt6Emp.dat");
    QString ArchivoContrasenias = QStringLiteral("Qmt6Pas.dat");
    QString Version = QStringLiteral(QMT6_VERSION);
    // Executable name without extension; names the error log ("qmt6.log").
    QString NombrePrograma = QStringLiteral("qmt6");

    QString DirectorioSistema;
    QString DirectorioModelo;
    QString DirectorioEmpresa;
    QString EmpresaActual;
    QString NombreEmpresa; // from the company's general settings
    QString Pais;
    QString UsuarioActual;
    // The user's name as the stamps, audit rows and the users file keep it: 8 characters, trimmed.
    QString UsuarioCorto() const { return UsuarioActual.left(8).trimmed(); }
    bool ContraseniasActivas = false;

    ConfiguracionBD BD;
    ParametrosGenerales Parametros;
    std::unique_ptr<Conexion> conexion;        // `Conexion`
    std::unique_ptr<Conexion> conexionGrillas; // `ConexionGrillas`

    // Separators of the international settings.
    QString SeparadorDecimal = QStringLiteral(",");
    QString SeparadorMiles = QStringLiteral(".");
    QString SeparadorLista = QStringLiteral(";");
    // First character of the workstation value "MaxLength": "1" reports text fields without a length.
    QString MaxLength;

    // Hand-over values between forms.
    QString ModoFormulario;
    QString ModoConsulta;
    QString ComandoMenu;
    QString ComandoTecla;
    int AccionMenu = 0;
    bool Aceptado = false;
    QString TextoParametro;
    // The renumbering dialog's: the current number, the new one it hands back, the company.
    QString TextoParametro2;
    QString TextoParametro3;
    QString TextoParametro4;
    Fecha FechaParametroDesde = 0;
    Fecha FechaParametroHasta = 0;

    // The current voucher data (LeeComprobante): the first 50 characters of its record, class,
    // adjustment character and print copies.
    QString ComprobanteTexto;
    QString ComprobanteClase;
    QString ComprobanteAjuste;
    int ComprobanteCopias = 0;
    // Voucher records read in this company session, by code; `EmpresaComprobantes` is the
    // company directory they belong to.
    QHash<QString, QString> ComprobantesLeidos;
    QString EmpresaComprobantes;

    // Lock-retry timing: a 2-second wait per retry and a notice every 3 minutes.
    int EsperaBloqueoMs = 2000;
    int AvisoBloqueoMs = 180000;
    // Longest total wait for a lock before the statement fails; 0 waits as long as it takes
    // (the window program, where the notice lets the person stop).
    int EsperaMaximaMs = 0;

    Interaccion* interaccion = nullptr;

    ContextoSesion();
    ~ContextoSesion();
    Conexion& ConexionPrincipal() { return *conexion; }
    Interaccion& Port();
    QString ArchivoErrorLog() const { return DirectorioEmpresa + NombrePrograma + QStringLiteral(".log"); }
};

ContextoSesion& Sesion();

// While it lives, Port() on the constructing thread answers with `port`: a thread of a listing's
// own must never reach the windows' port.
class PortDelHilo {
public:
    explicit PortDelHilo(Interaccion& port);
    ~PortDelHilo();
    // Whether the calling thread talks through a port of its own.
    static bool Activo();
    PortDelHilo(const PortDelHilo&) = delete;
    PortDelHilo& operator=(const PortDelHilo&) = delete;

private:
    Interaccion* anterior_;
};

// Tests and a new company start from a clean state; the interaction port is kept.
void ReiniciaSesion();
