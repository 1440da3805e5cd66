/*
 * Writes one of the asset listings to a file. The listing number picks a kind. Options the kind
 * does not take are refused before the company is opened. The options are then parsed into
 * OpcionesListadoAF, with missing ones filled from the company's parameters. The listing checks
 * them, and ListadoBienes renders them through the print engine into the file, whose suffix sets
 * the output type.
 */
#include "cli/ComandoBienesListado.h"
#include "assets/ListadoBienes.h"
#include "assets/NumeroBien.h"
#include "assets/TablasAF.h"
#include "cli/EmpresaCli.h"
#include "cli/ValoresCli.h"
#include "data/ContextoSesion.h"
#include <QFileInfo>

namespace {
// An empty text succeeds and leaves valor as it was, so the option's default stands. For example,
// "4" with the range 1..3 fails.
bool LeeEnteroCli(const QString& texto, int minimo, int maximo, int& valor) {
    if (texto.trimmed().isEmpty()) return true;
    bool ok = false;
    valor = texto.trimmed().toInt(&ok);
    return ok && valor >= minimo && valor <= maximo;
}

// The options a kind takes besides the company's, the target's, the track and the asset range.
QStringList OpcionesDelTipo(TipoListadoAF tipo) {
    // Each flag of the kind's enablement adds the option that feeds it. For example, only kinds
    // with h.orden accept --orden.
    const HabilitacionListadoAF h = HabilitaListadoAF(tipo);
    QStringList propias{QStringLiteral("salida"), QStringLiteral("libro"), QStringLiteral("desde-bien"),
                        QStringLiteral("hasta-bien")};
    if (h.moneda) propias << QStringLiteral("moneda");
    if (h.estado) propias << QStringLiteral("estado");
    if (h.fechas) propias << QStringLiteral("anterior") << QStringLiteral("actual");
    if (h.formato) propias << QStringLiteral("formato");
    if (h.indice) propias << QStringLiteral("indice");
    if (h.nivel) propias << QStringLiteral("nivel");
    if (h.cambioHoja) propias << QStringLiteral("cambio-hoja");
    if (h.todos) propias << QStringLiteral("faltantes");
    if (h.anterior) propias << QStringLiteral("anio-anterior");
    if (h.orden) propias << QStringLiteral("orden");
    return propias;
}

// Maps an order name to its one-letter key, for example "ubicacion" to U. An empty text keeps the
// default. An unknown name fails.
bool LeeOrden(const QString& texto, QChar& orden) {
    const QString t = texto.trimmed();
    if (t.isEmpty()) return true;
    const std::pair<const char*, QChar> ordenes[] = {{"numero", u'N'},
                                                     {"descripcion", u'D'},
                                                     {"responsable", u'R'},
                                                     {"ccostos", u'C'},
                                                     {"ubicacion", u'U'}};
    for (const auto& [nombre, clave] : ordenes)
        if (t == QLatin1String(nombre)) {
            orden = clave;
            return true;
        }
    return false;
}
} // namespace

int ComandoBienesListado(const ArgumentosCli& a, QTextStream&) {
    TipoListadoAF tipo;
    bool ok = false;
    // The second positional is the listing number. toInt runs inside the call, so ok is already
    // set when it is tested.
    if (a.posicionales.size() != 2 || !TipoListadoAFDeNumero(a.posicionales[1].toInt(&ok), tipo) || !ok)
        return SalidaUso;
    const QString titulo = CaptionListadoAF(tipo);
    const QStringList propias = OpcionesDelTipo(tipo);
    const QStringList empresa = QStringLiteral(OPCIONES_EMPRESA_CLI).split(u' ', Qt::SkipEmptyParts);
    // Any option that is neither the kind's nor a company option is refused. For example, --orden
    // with listing 4 is refused.
    for (auto o = a.opciones.keyBegin(); o != a.opciones.keyEnd(); ++o)
        if (!propias.contains(*o) && !empresa.contains(*o)) {
            ErrorCli(titulo + QStringLiteral(": la opción --") + *o +
                     QStringLiteral(" no corresponde a este listado."));
            return SalidaUso;
        }
    const QString archivo = a.Opcion("salida").trimmed();
    // An empty result means the suffix names no supported output.
    const QString tipoSalida = TipoSalidaDeArchivo(archivo);
    if (tipoSalida.isEmpty()) {
        ErrorCli(QStringLiteral("El listado se escribe en archivos .txt, .csv, .xlsx, .odt o .pdf: ") +
                 archivo);
        return SalidaUso;
    }
    OpcionesListadoAF o;
    o.tipo = tipo;
    const QString libro = a.Opcion("libro").trimmed().toUpper();
    const QString moneda = a.Opcion("moneda").trimmed().toUpper();
    const QString estado = a.Opcion("estado").trimmed().toUpper();
    // An empty letter keeps its default. Any other letter outside its set is a usage error.
    if ((!libro.isEmpty() && libro != u"C" && libro != u"I") ||
        (!moneda.isEmpty() && moneda != u"L" && moneda != u"E") ||
        (!estado.isEmpty() && estado != u"A" && estado != u"B" && estado != u"T"))
        return SalidaUso;
    Fecha anterior = 0, actual = 0;
    if (!LeeFechaCli(a.Opcion("anterior"), anterior) || !LeeFechaCli(a.Opcion("actual"), actual) ||
        !LeeEnteroCli(a.Opcion("formato"), 1, 3, o.formato) ||
        !LeeEnteroCli(a.Opcion("indice"), 1, 3, o.indice) ||
        !LeeEnteroCli(a.Opcion("nivel"), 1, 3, o.nivel) || !LeeOrden(a.Opcion("orden"), o.orden))
        return SalidaUso;
    o.extranjera = moneda == u"E";
    if (!estado.isEmpty()) o.estado = estado[0];
    o.cambioHoja = a.opciones.contains(QStringLiteral("cambio-hoja"));
    // By default every month is listed. --faltantes limits the listing to the missing ones.
    o.todos = !a.opciones.contains(QStringLiteral("faltantes"));
    o.anioAnterior = a.opciones.contains(QStringLiteral("anio-anterior"));
    o.desde = a.Opcion("desde-bien");
    // A mask is kept exactly as typed. Only plain numbers are formatted.
    if (!EsMascaraBien(o.desde)) o.desde = FormateaNumeroBien(o.desde);
    o.hasta = FormateaNumeroBien(a.Opcion("hasta-bien"));

    // The company is opened only after every argument check has passed.
    if (const int e = AbreEmpresaCli(a)) return e;
    ContextoSesion& s = Sesion();
    // Defaults for the book and the period dates come from the company parameters.
    o.libro = libro.isEmpty() ? LibroPorDefecto(s.Parametros)[0] : libro[0];
    o.anterior = anterior != 0 ? anterior : s.Parametros.PeriodoAnteriorAF;
    o.actual = actual != 0 ? actual : s.Parametros.PeriodoActualAF;
    // A non-empty text is the listing's own reason for refusing these options.
    if (const QString rechazo = ControlaOpcionesListadoAF(o); !rechazo.isEmpty()) {
        ErrorCli(titulo + QStringLiteral(": ") + rechazo);
        return SalidaRechazo;
    }
    o.fechaListado = FechaDiaMesAnio(Hoy());
    TrabajoImpresion t;
    t.TipoSalida = tipoSalida;
    // The path is made absolute so the engine writes where the user meant.
    t.Archivo = QFileInfo(archivo).absoluteFilePath();
    t.FechaListado = o.fechaListado;
    t.ExportarTotales = 1;
    RutinasImpresion motor(EntornoDeSesion(nullptr));
    ListadoBienes listado(o, s.Parametros, s.ConexionPrincipal(), motor, t);
    // Even a run that reports success is refused if no sheet was produced, since the file would
    // then not be valid.
    if (!listado.Ejecuta() || !t.HuboHoja) {
        ErrorCli(titulo + QStringLiteral(": el listado no se completó; ") + archivo +
                 QStringLiteral(" no es válido."));
        return SalidaRechazo;
    }
    return SalidaCorrecta;
}
