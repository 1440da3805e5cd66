#include "cli/ComandoListado.h"
#include "cli/EmpresaCli.h"
#include "cli/ValoresCli.h"
#include "data/ContextoSesion.h"
#include "reports/ListadoMovimientos.h"
#include "reports/ReglasListado.h"
#include "reports/RutinasImpresion.h"
#include "security/Bloqueos.h"
#include <QDate>
#include <QFileInfo>

const char ComandoListadoUso[] =
    "  qmt6-cli listado TIPO (--directorio DIR | --empresa NOMBRE) [--usuario USUARIO]\n"
    "                   [--desde DD/MM/AAAA] [--hasta DD/MM/AAAA] [--cuenta-desde X --cuenta-hasta Y]\n"
    "                   [--moneda L|E] [--valuacion N] [--nivel N] [--grupo NN] [--presupuesto]\n"
    "                   --salida ARCHIVO\n"
    "      TIPO: diario, mayor, balance, sumas-saldos, ajuste o gestion (este con --grupo). El\n"
    "      archivo se escribe según su extensión: .txt texto, .csv planilla delimitada, .xlsx planilla.\n";

namespace {
bool LeeEntero(const QString& texto, int minimo, int maximo, int& valor) {
    if (texto.isEmpty()) return true;
    bool ok = false;
    valor = texto.trimmed().toInt(&ok);
    return ok && valor >= minimo && valor <= maximo;
}
} // namespace

int ComandoListado(const ArgumentosCli& a, QTextStream&) {
    OpcionesListado o;
    if (a.posicionales.size() != 1 || !TipoDeNombre(a.posicionales[0], o.tipo)) return SalidaUso;
    const QString archivo = a.Opcion("salida").trimmed();
    if (archivo.isEmpty()) return SalidaUso;
    const QString tipoSalida = TipoSalidaDeArchivo(archivo);
    if (tipoSalida.isEmpty()) {
        ErrorCli(QStringLiteral("El listado se escribe en archivos .txt, .csv o .xlsx: ") + archivo);
        return SalidaUso;
    }
    const QString moneda = a.Opcion("moneda").trimmed().toUpper();
    if (!moneda.isEmpty() && moneda != u"L" && moneda != u"E") return SalidaUso;
    o.extranjera = moneda == u"E";
    o.modo = a.opciones.contains(QStringLiteral("presupuesto")) ? QStringLiteral("CP") : QStringLiteral("CU");
    if (!LeeFechaCli(a.Opcion("desde"), o.desde) || !LeeFechaCli(a.Opcion("hasta"), o.hasta) ||
        !LeeEntero(a.Opcion("valuacion"), 1, 5, o.valuacion) || !LeeEntero(a.Opcion("nivel"), 1, 9, o.nivel))
        return SalidaUso;
    // The budget is valued historically or in the foreign currency only.
    if (o.modo == u"CP" && o.valuacion != 1 && o.valuacion != 4) return SalidaUso;
    o.cuentaDesde = a.Opcion("cuenta-desde");
    o.cuentaHasta = a.Opcion("cuenta-hasta");
    if (!a.Opcion("grupo").trimmed().isEmpty()) o.grupo = a.Opcion("grupo").trimmed().rightJustified(2, u'0');
    if (const QString rechazo = ControlaOpciones(o); !rechazo.isEmpty()) {
        ErrorCli(NombreListado(o.tipo, QString()) + QStringLiteral(": ") + rechazo);
        return SalidaUso;
    }
    if (const int estado = AbreEmpresaCli(a)) return estado;
    ContextoSesion& s = Sesion();
    Conexion& cn = s.ConexionPrincipal();
    if (VerificaBloqueo(static_cast<int>(o.tipo), LeeBloqueos({}, LadoDeModo(o.modo).permiso, cn)))
        return SalidaRechazo;
    o.fechaListado = QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"));

    TrabajoImpresion t;
    t.TipoSalida = tipoSalida;
    t.Archivo = QFileInfo(archivo).absoluteFilePath();
    t.FechaListado = o.fechaListado;
    t.ExportarTotales = 1;
    RutinasImpresion motor(EntornoDeSesion(nullptr));
    ListadoMovimientos listado(o, s.Parametros, cn, motor, t);
    if (!listado.Ejecuta()) {
        ErrorCli(listado.Titulo() + QStringLiteral(": el listado no se completó."));
        return SalidaRechazo;
    }
    if (!t.HuboHoja) {
        ErrorCli(listado.Titulo() + QStringLiteral(": no hay movimientos que listar; no se escribió ") +
                 archivo);
        return SalidaRechazo;
    }
    return SalidaCorrecta;
}
