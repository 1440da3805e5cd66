/*
 * Runs the listing command. The positional TIPO is tried, in this order, as a configurable report,
 * a budget comparative, a master-data listing, a subledger, cost-centre or business-area listing,
 * and finally an ordinary ledger listing. Each path reads its options into the module's option
 * struct and refuses any option its form does not enable. It then lets the module's own control
 * reject bad combinations, and only after that opens the company. Every path except masters and
 * comparatives checks the user's lock before running. Each path builds a print job whose target
 * kind comes from the output file's extension and runs it through Produce, which turns an
 * incomplete or empty run into a rejection.
 */
#include "cli/ComandoListado.h"
#include "accounts/ListaTabla.h"
#include "cli/EmpresaCli.h"
#include "cli/ValoresCli.h"
#include "data/ContextoSesion.h"
#include "data/Fecha.h"
#include "data/Parametros.h"
#include "printing/RutinasImpresion.h"
#include "reports/ListadoComparativo.h"
#include "reports/ListadoMaestros.h"
#include "reports/ListadoMovimientos.h"
#include "reports/ListadoReporte.h"
#include "reports/ListadoSubdiarios.h"
#include "reports/ReglasListado.h"
#include "security/Bloqueos.h"
#include <QDate>
#include <QFileInfo>

const char ComandoListadoUso[] =
    "  qmt6-cli listado TIPO (--directorio DIR | --empresa NOMBRE) [--usuario USUARIO]\n"
    "                   [--desde DD/MM/AAAA] [--hasta DD/MM/AAAA] [--cuenta-desde X --cuenta-hasta Y]\n"
    "                   [--moneda L|E] [--valuacion N] [--nivel N] [--grupo NN] [--presupuesto]\n"
    "                   --salida ARCHIVO\n"
    "                   [--codigo-desde X --codigo-hasta Y] [--codigos A,B,C] [--comprobante-desde X\n"
    "                   --comprobante-hasta Y] [--detalle] [--convierte] [--cotizacion N]\n"
    "      Cada listado toma sólo las opciones que su formulario habilita (--valuacion, --convierte y\n"
    "      --cotizacion el balance; --cotizacion con --valuacion 5 o --convierte); otra es un error.\n"
    "      TIPO: diario, mayor, balance, sumas-saldos, ajuste o gestion (este con --grupo);\n"
    "      de subdiarios: subdiarios-fecha, mayor-subdiarios, sumas-saldos-subdiarios,\n"
    "      resumen-comprobantes, subdiarios-cuenta, iva-ventas o iva-compras (--codigo-desde y\n"
    "      --codigo-hasta: números de subdiario); de centros de costo (ccostos-) y áreas de negocio\n"
    "      (anegocio-): diario, mayor, sumas-saldos, resumen-comprobantes o cuenta, con\n"
    "      --presupuesto para los de presupuesto (--codigo-desde \"/1\" es una máscara; --codigos\n"
    "      elige códigos para el mayor). Los subdiarios de proveedores que no empiezan con \"C\"\n"
    "      figuran en compras en los listados 1 a 5 pero no en el Subdiario de Compras-I.V.A.\n"
    "      Maestros: cuentas (--presupuesto: cuentas de presupuesto), ccostos, anegocio (--presupuesto:\n"
    "      columnas y saldos de presupuesto) y subdiarios-maestro, con [--codigo-desde X --codigo-hasta Y]\n"
    "      [--nombre-desde X --nombre-hasta Y] [--orden numero|nombre|equivalencia|agrupado]\n"
    "      [--sql-adic CONDICION]; cuentas también [--equivalencia-desde X --equivalencia-hasta Y] y\n"
    "      --plan (formato plan de cuentas); ccostos y anegocio --imputables. La condición de\n"
    "      --sql-adic se lee en una transacción de sólo lectura.\n"
    "      comparativo --tipo 1|2|3 (presupuesto por cuentas, centros de costo o áreas de negocio):\n"
    "      [--desde/--hasta DD/MM/AAAA] [--fin-ejercicio DD/MM/AAAA] [--cuenta-desde X --cuenta-hasta Y]\n"
    "      [--codigo-desde X --codigo-hasta Y] (centros de costo o áreas; \"/\" primero es una máscara)\n"
    "      [--moneda L|E] [--nivel N] [--detalle] [--miles] [--sin-separadores] [--decimales N]; el\n"
    "      tipo 1 además [--grupo NN] [--tipo-cuenta X].\n"
    "      reporte --codigo CC [--modo V|P|A] [--moneda L|E] [--presupuesto] [--archivo QMTREP.TXT]: el\n"
    "      reporte configurable CC (valores, porcentajes o ambos); con --archivo también escribe ese\n"
    "      archivo separado por comas, y sin --salida sólo lo escribe.\n"
    "      El archivo se escribe según su extensión: .txt texto, .csv planilla delimitada, .xlsx planilla,\n"
    "      .odt documento, .pdf documento para imprimir.\n";

namespace {
// An empty text succeeds and leaves `valor` as the caller set it. Otherwise the trimmed text must
// be a whole number within [minimo, maximo]. With a range of 1..9, "12" fails, and `valor` holds
// 12 when the function returns.
bool LeeEntero(const QString& texto, int minimo, int maximo, int& valor) {
    if (texto.isEmpty()) return true;
    bool ok = false;
    valor = texto.trimmed().toInt(&ok);
    return ok && valor >= minimo && valor <= maximo;
}
// The options every kind takes; the others only where the listing's form enables them.
const QStringList kOpcionesComunes{QStringLiteral("empresa"), QStringLiteral("directorio"),
                                   QStringLiteral("usuario"), QStringLiteral("espera"),
                                   QStringLiteral("salida"),  QStringLiteral("desde"),
                                   QStringLiteral("hasta"),   QStringLiteral("presupuesto")};

// An option given that the kind does not take is refused, never ignored; true when one was.
bool RechazaOpciones(const ArgumentosCli& a, const QString& titulo, const QStringList& propias) {
    // Walks the option names given. The first one that is neither common nor in `propias` is
    // reported by name and ends the check, so at most one such option is named per run.
    for (auto o = a.opciones.keyBegin(); o != a.opciones.keyEnd(); ++o)
        if (!kOpcionesComunes.contains(*o) && !propias.contains(*o)) {
            ErrorCli(titulo + QStringLiteral(": la opción --") + *o +
                     QStringLiteral(" no corresponde a este listado."));
            return true;
        }
    return false;
}

// An absent --cotizacion leaves the caller's value unchanged. A given value must parse as a number
// above zero, so "0" and "abc" are usage errors.
bool LeeCotizacion(const ArgumentosCli& a, double& cotizacion) {
    const QString texto = a.Opcion("cotizacion").trimmed();
    if (texto.isEmpty()) return true;
    bool ok = false;
    cotizacion = texto.toDouble(&ok);
    return ok && cotizacion > 0;
}

// The job of a listing into `archivo`, of the target its suffix names.
TrabajoImpresion TrabajoDeArchivo(const QString& archivo, const QString& tipoSalida, const QString& fecha) {
    // The path is made absolute against the current directory, and the job carries the same
    // listing date that the caller stamps on the options.
    TrabajoImpresion t;
    t.TipoSalida = tipoSalida;
    t.Archivo = QFileInfo(archivo).absoluteFilePath();
    t.FechaListado = fecha;
    t.ExportarTotales = 1;
    return t;
}

// Runs `listado` and reports what kept it from writing the file.
template <class Listado> int Produce(Listado& listado, const TrabajoImpresion& t, const QString& archivo) {
    // Two failures are told apart here. In the first, the run itself did not complete. In the
    // second, it completed but left HuboHoja unset on the job the listing was built with, and no
    // file was written.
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

// Opens the company and runs a listing that has no operation locks into `archivo`.
template <class Listado, class Opciones>
int ProduceSinBloqueos(const ArgumentosCli& a, Opciones& o, const QString& archivo,
                       const QString& tipoSalida) {
    // Master listings and comparatives come through here, and unlike the other paths they read no
    // lock before the run.
    if (const int estado = AbreEmpresaCli(a)) return estado;
    ContextoSesion& s = Sesion();
    o.fechaListado = FechaDiaMesAnio(Hoy());
    TrabajoImpresion t = TrabajoDeArchivo(archivo, tipoSalida, o.fechaListado);
    RutinasImpresion motor(EntornoDeSesion(nullptr));
    Listado listado(o, s.Parametros, s.ConexionPrincipal(), motor, t);
    return Produce(listado, t, archivo);
}

// The subledger listings and the cost-centre and business-area ones.
int ListadoSubdiario(const ArgumentosCli& a, TipoSubdiario tipo, const QString& modo, const QString& archivo,
                     const QString& tipoSalida) {
    OpcionesSubdiarios o;
    o.tipo = tipo;
    o.modo = modo;
    const QString moneda = a.Opcion("moneda").trimmed().toUpper();
    if (!moneda.isEmpty() && moneda != u"L" && moneda != u"E") return SalidaUso;
    o.extranjera = moneda == u"E";
    if (!LeeFechaCli(a.Opcion("desde"), o.desde) || !LeeFechaCli(a.Opcion("hasta"), o.hasta))
        return SalidaUso;
    o.codigoDesde = a.Opcion("codigo-desde");
    o.codigoHasta = a.Opcion("codigo-hasta");
    // The comma-separated codes are split, skipping empty pieces, and each is trimmed: "A,,B "
    // gives A and B.
    for (const QString& c : a.Opcion("codigos").split(u',', Qt::SkipEmptyParts))
        o.codigosElegidos << c.trimmed();
    o.cuentaDesde = a.Opcion("cuenta-desde");
    o.cuentaHasta = a.Opcion("cuenta-hasta");
    o.comprobanteDesde = a.Opcion("comprobante-desde");
    o.comprobanteHasta = a.Opcion("comprobante-hasta");
    o.detalle = a.opciones.contains(QStringLiteral("detalle"));
    if (!LeeCotizacion(a, o.cotizacion)) return SalidaUso;
    const DimensionListado& d = DimensionDeModo(o.modo);
    // The dimension named by the mode, the kind and the currency together decide which of the
    // account range, voucher range, detail, code selection and rate this listing accepts.
    const HabilitacionSubdiario h = HabilitaSubdiario(o.tipo, d, o.extranjera);
    // Currency and the code range are always accepted for these listings. The remaining options
    // are added only where the form enables them.
    QStringList propias{QStringLiteral("moneda"), QStringLiteral("codigo-desde"),
                        QStringLiteral("codigo-hasta")};
    if (h.cuentas) propias << QStringLiteral("cuenta-desde") << QStringLiteral("cuenta-hasta");
    if (h.comprobantes) propias << QStringLiteral("comprobante-desde") << QStringLiteral("comprobante-hasta");
    if (h.detalle) propias << QStringLiteral("detalle");
    if (h.seleccion) propias << QStringLiteral("codigos");
    if (h.cotizacion) propias << QStringLiteral("cotizacion");
    if (RechazaOpciones(a, NombreListadoSubdiario(o.tipo, d), propias)) return SalidaUso;
    // Options that passed the name check can still clash with each other. The module's control
    // returns the reason, which is reported under the listing's name.
    if (const QString rechazo = ControlaOpcionesSubdiario(o); !rechazo.isEmpty()) {
        ErrorCli(NombreListadoSubdiario(o.tipo, d) + QStringLiteral(": ") + rechazo);
        return SalidaUso;
    }
    if (const int estado = AbreEmpresaCli(a)) return estado;
    ContextoSesion& s = Sesion();
    Conexion& cn = s.ConexionPrincipal();
    // The kind's number is checked against the lock string read for the dimension's permission
    // group. A lock ends the command as a rejection.
    if (VerificaBloqueo(static_cast<int>(o.tipo), LeeBloqueos({}, d.permiso, cn))) return SalidaRechazo;
    o.fechaListado = FechaDiaMesAnio(Hoy());
    TrabajoImpresion t = TrabajoDeArchivo(archivo, tipoSalida, o.fechaListado);
    RutinasImpresion motor(EntornoDeSesion(nullptr));
    ListadoSubdiarios listado(o, s.Parametros, cn, motor, t);
    return Produce(listado, t, archivo);
}
// The master-data listings.
int ListadoMaestro(const ArgumentosCli& a, TipoMaestro tipo, const QString& archivo,
                   const QString& tipoSalida) {
    OpcionesMaestro o;
    o.tipo = tipo;
    const bool cuentas = EsListadoCuentas(tipo);
    const QString orden = a.Opcion("orden").trimmed();
    // The third ordering depends on the kind. Account listings accept "equivalencia" ('E') and the
    // others accept "agrupado" ('X'), so "agrupado" on an account listing is a usage error.
    const QList<std::pair<const char*, QChar>> ordenes{
        {"numero", u'N'}, {"nombre", u'A'}, {cuentas ? "equivalencia" : "agrupado", cuentas ? u'E' : u'X'}};
    // An empty --orden is valid and leaves `o.orden` at its default; a value matching none of the
    // three names is a usage error.
    bool ordenValido = orden.isEmpty();
    for (const auto& [nombre, clave] : ordenes)
        if (orden == QLatin1String(nombre)) {
            o.orden = clave;
            ordenValido = true;
        }
    if (!ordenValido) return SalidaUso;
    o.codigoDesde = a.Opcion("codigo-desde");
    o.codigoHasta = a.Opcion("codigo-hasta");
    o.nombreDesde = a.Opcion("nombre-desde");
    o.nombreHasta = a.Opcion("nombre-hasta");
    o.equivalenciaDesde = a.Opcion("equivalencia-desde");
    o.equivalenciaHasta = a.Opcion("equivalencia-hasta");
    o.planCuentas = a.opciones.contains(QStringLiteral("plan"));
    o.imputables = a.opciones.contains(QStringLiteral("imputables"));
    o.presupuesto = a.opciones.contains(QStringLiteral("presupuesto"));
    o.sqlAdicional = a.Opcion("sql-adic");
    const QString titulo = CaptionMaestro(tipo);
    QStringList propias{QStringLiteral("codigo-desde"), QStringLiteral("codigo-hasta"),
                        QStringLiteral("nombre-desde"), QStringLiteral("nombre-hasta"),
                        QStringLiteral("orden"),        QStringLiteral("sql-adic")};
    // Account masters take the equivalence range and the plan layout. Cost-centre and
    // business-area masters take --imputables. Subledger masters take neither.
    if (cuentas)
        propias << QStringLiteral("equivalencia-desde") << QStringLiteral("equivalencia-hasta")
                << QStringLiteral("plan");
    else if (tipo != TipoMaestro::Subdiarios)
        propias << QStringLiteral("imputables");
    // The common options that do not suit a master: dates (balances cover the whole history), and
    // the budget for the subledgers.
    QStringList ajenas{QStringLiteral("desde"), QStringLiteral("hasta")};
    if (tipo == TipoMaestro::Subdiarios) ajenas << QStringLiteral("presupuesto");
    // These names are checked separately because they are in the common list, so RechazaOpciones
    // would let them through.
    for (const QString& ajena : ajenas)
        if (a.opciones.contains(ajena)) {
            ErrorCli(titulo + QStringLiteral(": la opción --") + ajena +
                     QStringLiteral(" no corresponde a este listado."));
            return SalidaUso;
        }
    if (RechazaOpciones(a, titulo, propias)) return SalidaUso;
    const QList<std::pair<QString, QString>> rangos{{o.codigoDesde, o.codigoHasta},
                                                    {o.nombreDesde, o.nombreHasta},
                                                    {o.equivalenciaDesde, o.equivalenciaHasta}};
    const int largos[] = {kLargoCodigoMaestro, kLargoNombreMaestro, kLargoEquivalencia};
    // Each range is checked at its own field's width, taken from the matching position in
    // `largos`. An inverted code, name or equivalence range is refused before the company is
    // opened.
    for (int i = 0; i < rangos.size(); ++i)
        if (RangoInvertido(rangos[i].first, rangos[i].second, largos[i])) {
            ErrorCli(titulo + QStringLiteral(": ") + MensajeRangoInvertido().simplified());
            return SalidaUso;
        }
    return ProduceSinBloqueos<ListadoMaestros>(a, o, archivo, tipoSalida);
}
// The budget comparatives.
int ListadoComparativoCli(const ArgumentosCli& a, const QString& archivo, const QString& tipoSalida) {
    OpcionesComparativo o;
    int tipo = 0;
    // --tipo is required. An empty value leaves tipo at 0, which is refused, and any value outside
    // 1..3 fails the range check.
    if (!LeeEntero(a.Opcion("tipo"), 1, 3, tipo) || tipo == 0) return SalidaUso;
    o.tipo = static_cast<TipoComparativo>(tipo);
    const QString moneda = a.Opcion("moneda").trimmed().toUpper();
    if (!moneda.isEmpty() && moneda != u"L" && moneda != u"E") return SalidaUso;
    o.extranjera = moneda == u"E";
    if (!LeeFechaCli(a.Opcion("desde"), o.desde) || !LeeFechaCli(a.Opcion("hasta"), o.hasta) ||
        !LeeFechaCli(a.Opcion("fin-ejercicio"), o.finEjercicio) ||
        !LeeEntero(a.Opcion("nivel"), 1, 9, o.nivel) || !LeeEntero(a.Opcion("decimales"), 0, 4, o.decimales))
        return SalidaUso;
    o.cuentaDesde = a.Opcion("cuenta-desde");
    o.cuentaHasta = a.Opcion("cuenta-hasta");
    o.ccostoDesde = a.Opcion("codigo-desde");
    o.ccostoHasta = a.Opcion("codigo-hasta");
    // The group is zero-padded to two characters, so "5" becomes "05", while longer text such as
    // "123" is kept whole.
    if (!a.Opcion("grupo").trimmed().isEmpty()) o.grupo = a.Opcion("grupo").trimmed().rightJustified(2, u'0');
    o.tipoCuenta = a.Opcion("tipo-cuenta");
    o.detalle = a.opciones.contains(QStringLiteral("detalle"));
    o.miles = a.opciones.contains(QStringLiteral("miles"));
    o.separadores = !a.opciones.contains(QStringLiteral("sin-separadores"));
    const QString titulo = NombreComparativo(o.tipo);
    QStringList propias{
        QStringLiteral("tipo"),         QStringLiteral("moneda"),          QStringLiteral("fin-ejercicio"),
        QStringLiteral("cuenta-desde"), QStringLiteral("cuenta-hasta"),    QStringLiteral("codigo-desde"),
        QStringLiteral("codigo-hasta"), QStringLiteral("nivel"),           QStringLiteral("detalle"),
        QStringLiteral("miles"),        QStringLiteral("sin-separadores"), QStringLiteral("decimales")};
    if (o.tipo == TipoComparativo::Cuentas)
        propias << QStringLiteral("grupo") << QStringLiteral("tipo-cuenta");
    // --presupuesto is in the common list, so it has to be refused here by name for comparatives.
    if (a.opciones.contains(QStringLiteral("presupuesto"))) {
        ErrorCli(titulo + QStringLiteral(": la opción --presupuesto no corresponde a este listado."));
        return SalidaUso;
    }
    if (RechazaOpciones(a, titulo, propias)) return SalidaUso;
    if (const QString rechazo = ControlaComparativo(o); !rechazo.isEmpty()) {
        ErrorCli(titulo + QStringLiteral(": ") + rechazo);
        return SalidaUso;
    }
    return ProduceSinBloqueos<ListadoComparativo>(a, o, archivo, tipoSalida);
}
// A configurable report: printed into `archivo`, written to --archivo, or both.
int ListadoReporteCli(const ArgumentosCli& a, const QString& archivo, const QString& tipoSalida) {
    const QString titulo = QStringLiteral("Reportes");
    OpcionesReporte o;
    // CodigoReporte gives no value unless the code is one or two letters or digits.
    const std::optional<QString> codigo = CodigoReporte(a.Opcion("codigo"));
    if (!codigo) {
        ErrorCli(titulo + QStringLiteral(": el código del reporte es de una o dos letras o dígitos."));
        return SalidaUso;
    }
    o.codigo = *codigo;
    const QString modo = a.Opcion("modo").trimmed().toUpper();
    if (!modo.isEmpty() && modo != u"V" && modo != u"P" && modo != u"A") return SalidaUso;
    // Without --modo, the option struct keeps its default choice of values or percentages.
    if (!modo.isEmpty()) o.valoresPorcentajes = modo[0];
    const QString moneda = a.Opcion("moneda").trimmed().toUpper();
    if (!moneda.isEmpty() && moneda != u"L" && moneda != u"E") return SalidaUso;
    o.extranjera = moneda == u"E";
    if (!LeeFechaCli(a.Opcion("desde"), o.desde) || !LeeFechaCli(a.Opcion("hasta"), o.hasta))
        return SalidaUso;
    // The order of the dates is checked only when both are above 0, that is, only when both were
    // given.
    if (o.desde > 0 && o.hasta > 0 && o.desde > o.hasta) {
        ErrorCli(titulo + QStringLiteral(": la fecha Desde es posterior a Hasta."));
        return SalidaUso;
    }
    const QString grabado = a.Opcion("archivo").trimmed();
    // A report needs at least one destination: either the printed --salida file or the
    // comma-separated --archivo file.
    if (archivo.isEmpty() && grabado.isEmpty()) return SalidaUso;
    // --salida alone gives 'I' (print only), --archivo alone gives 'G' (write only), and both give
    // 'A'. For example, --salida R.pdf --archivo QMTREP.TXT gives 'A'.
    o.imprimeGraba = grabado.isEmpty() ? u'I' : archivo.isEmpty() ? u'G' : u'A';
    o.archivo = grabado.isEmpty() ? QString() : QFileInfo(grabado).absoluteFilePath();
    if (RechazaOpciones(a, titulo,
                        {QStringLiteral("codigo"), QStringLiteral("modo"), QStringLiteral("moneda"),
                         QStringLiteral("archivo")}))
        return SalidaUso;
    if (const int estado = AbreEmpresaCli(a)) return estado;
    ContextoSesion& s = Sesion();
    Conexion& cn = s.ConexionPrincipal();
    // --presupuesto picks side CP, and otherwise the side is CU. The side's permission group gives
    // the lock string checked for the Reportes kind.
    const LadoListado& lado = LadoDeModo(
        a.opciones.contains(QStringLiteral("presupuesto")) ? QStringLiteral("CP") : QStringLiteral("CU"));
    if (VerificaBloqueo(static_cast<int>(TipoListado::Reportes), LeeBloqueos({}, lado.permiso, cn)))
        return SalidaRechazo;
    // A missing header is the run's own "Reporte Inválido"; an existing one must suit the side.
    const QString cabecera = LeeTabla(ClaveReporte(o.codigo, SufijoRenglon(0)), cn);
    const EncabezadoReporte e = LeeRegistro(kEncabezadoReporte, cabecera);
    // A book side requires the header's libros flag and a budget side its presupuesto flag. A
    // mismatch is refused before anything is run.
    if (!cabecera.isEmpty() && !(lado.libros ? e.libros : e.presupuesto)) {
        ErrorCli(
            titulo + QStringLiteral(": el reporte ") + o.codigo.trimmed() +
            (lado.libros ? QStringLiteral(" no es contable.") : QStringLiteral(" no es de presupuesto.")));
        return SalidaRechazo;
    }
    o.fechaListado = FechaDiaMesAnio(Hoy());
    TrabajoImpresion t = TrabajoDeArchivo(archivo, tipoSalida, o.fechaListado);
    RutinasImpresion motor(EntornoDeSesion(nullptr));
    ListadoReporte listado(o, s.Parametros, cn, motor, t);
    // Only a write-only run skips Produce. With nothing printed there is no sheet, and an empty
    // job must not count as a failure, so only the run's own result decides.
    if (o.imprimeGraba != u'G') return Produce(listado, t, archivo);
    if (listado.Ejecuta()) return SalidaCorrecta;
    ErrorCli(titulo + QStringLiteral(": el listado no se completó."));
    return SalidaRechazo;
}
} // namespace

int ComandoListado(const ArgumentosCli& a, QTextStream&) {
    // TIPO is the single positional argument. Every kind except reporte needs --salida, because a
    // report may only write its --archivo file.
    if (a.posicionales.size() != 1) return SalidaUso;
    const QString archivo = a.Opcion("salida").trimmed();
    const bool reporte = a.posicionales[0] == u"reporte";
    if (archivo.isEmpty() && !reporte) return SalidaUso;
    const QString tipoSalida = TipoSalidaDeArchivo(archivo);
    // An unknown extension is refused only when a file was named; a report without --salida
    // carries an empty target kind on.
    if (tipoSalida.isEmpty() && !archivo.isEmpty()) {
        ErrorCli(QStringLiteral("El listado se escribe en archivos .txt, .csv, .xlsx, .odt o .pdf: ") +
                 archivo);
        return SalidaUso;
    }
    if (reporte) return ListadoReporteCli(a, archivo, tipoSalida);
    if (a.posicionales[0] == u"comparativo") return ListadoComparativoCli(a, archivo, tipoSalida);
    // --presupuesto is passed to the name lookups because it can change which master or subledger
    // listing a name selects, as with cuentas.
    if (TipoMaestro maestro;
        MaestroDeNombre(a.posicionales[0], a.opciones.contains(QStringLiteral("presupuesto")), maestro))
        return ListadoMaestro(a, maestro, archivo, tipoSalida);
    TipoSubdiario subdiario;
    QString modo;
    if (TipoSubdiarioDeNombre(a.posicionales[0], a.opciones.contains(QStringLiteral("presupuesto")),
                              subdiario, modo))
        return ListadoSubdiario(a, subdiario, modo, archivo, tipoSalida);
    OpcionesListado o;
    // A name that also matches none of the ordinary listings is a usage error.
    if (!TipoDeNombre(a.posicionales[0], o.tipo)) return SalidaUso;
    const QString moneda = a.Opcion("moneda").trimmed().toUpper();
    if (!moneda.isEmpty() && moneda != u"L" && moneda != u"E") return SalidaUso;
    o.extranjera = moneda == u"E";
    o.modo = a.opciones.contains(QStringLiteral("presupuesto")) ? QStringLiteral("CP") : QStringLiteral("CU");
    // Valuation must be within 1..5 and level within 1..9 when given; otherwise both keep their
    // defaults in `o`.
    if (!LeeFechaCli(a.Opcion("desde"), o.desde) || !LeeFechaCli(a.Opcion("hasta"), o.hasta) ||
        !LeeEntero(a.Opcion("valuacion"), 1, 5, o.valuacion) || !LeeEntero(a.Opcion("nivel"), 1, 9, o.nivel))
        return SalidaUso;
    // The budget is valued historically or in the foreign currency only.
    if (o.modo == u"CP" && o.valuacion != 1 && o.valuacion != 4) return SalidaUso;
    o.cuentaDesde = a.Opcion("cuenta-desde");
    o.cuentaHasta = a.Opcion("cuenta-hasta");
    if (!a.Opcion("grupo").trimmed().isEmpty()) o.grupo = a.Opcion("grupo").trimmed().rightJustified(2, u'0');
    o.convierte = a.opciones.contains(QStringLiteral("convierte"));
    if (!LeeCotizacion(a, o.cotizacion)) return SalidaUso;
    // The form rules for this kind and these option values decide which optional options are
    // accepted, and only those are added to `propias`.
    const HabilitacionListado h = HabilitaListado(o.tipo, o, 9);
    QStringList propias;
    if (h.cuentas) propias << QStringLiteral("cuenta-desde") << QStringLiteral("cuenta-hasta");
    if (h.moneda) propias << QStringLiteral("moneda");
    if (h.balance) propias << QStringLiteral("valuacion");
    if (h.convierte) propias << QStringLiteral("convierte");
    if (h.cotizacion) propias << QStringLiteral("cotizacion");
    if (h.nivel) propias << QStringLiteral("nivel");
    if (h.seleccion) propias << QStringLiteral("grupo");
    if (RechazaOpciones(a, NombreListado(o.tipo, QString()), propias)) return SalidaUso;
    // The module's control sees the fully populated options and may still reject a combination;
    // its reason is reported under the listing's name.
    if (const QString rechazo = ControlaOpciones(o); !rechazo.isEmpty()) {
        ErrorCli(NombreListado(o.tipo, QString()) + QStringLiteral(": ") + rechazo);
        return SalidaUso;
    }
    if (const int estado = AbreEmpresaCli(a)) return estado;
    ContextoSesion& s = Sesion();
    Conexion& cn = s.ConexionPrincipal();
    // The permission group comes from the mode's side, so budget listings are checked against a
    // different lock string than book listings.
    if (VerificaBloqueo(static_cast<int>(o.tipo), LeeBloqueos({}, LadoDeModo(o.modo).permiso, cn)))
        return SalidaRechazo;
    // Today's date is stamped on the options, and TrabajoDeArchivo copies it onto the job, so both
    // carry the same listing date.
    o.fechaListado = FechaDiaMesAnio(Hoy());
    TrabajoImpresion t = TrabajoDeArchivo(archivo, tipoSalida, o.fechaListado);
    RutinasImpresion motor(EntornoDeSesion(nullptr));
    ListadoMovimientos listado(o, s.Parametros, cn, motor, t);
    return Produce(listado, t, archivo);
}
