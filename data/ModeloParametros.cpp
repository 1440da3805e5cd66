#include "data/ModeloParametros.h"
#include "data/Ejecucion.h"
#include "data/Parametros.h"

namespace {
struct Tabla {
    const char* codigo;
    const char* nombre; // at most 20 characters
    int largoArgumento;
};

// Argument lengths follow the keys each table's editor builds.
const Tabla kTablas[] = {
    {"CG00", "Datos Generales", 2},
    {"CG01", "Comprobantes", 2},
    {"CG02", "Centros de Costo", 2}, // `LongitudCCosto` of the model
    {"CG03", "Títulos de Cuentas", 12},
    {"CG04", "Textos de Balance", 12},
    {"CG05", "Bloqueos de Usuarios", 10}, // user name (8) + group (2)
    {"CG06", "Asientos Tipo", 5},         // template (2) + line (3)
    {"CG10", "Índices de Ajuste", 6},     // YYYYMM
    {"CG13", "Títulos Presupuesto", 12},
    {"CG14", "Textos Presupuesto", 12},
    {"CG15", "Títulos C.Costo", 11},
    {"CG22", "Areas de Negocio", 2}, // `LongitudANegocio` of the model
    {"CG25", "Títulos A.Negocio", 11},
    {"CG46", "Complementos", 2},
    {"CG72", "Selección Cuentas", 4}, // group (2) + sequence (2)
    {"CG73", "Textos Standard", 3},
    {"CGRE", "Reportes", 7},     // report (2) + row and sequence (5)
    {"CGUS", "Cotizaciones", 8}, // YYYYMMDD
    {"AF00", "Datos Generales A.F.", 2},
    {"AF01", "Responsables", 6},
    {"AF02", "Centros de Costos", 6},
    {"AF03", "Formatos Asientos", 7}, // format (6) + row (1)
    {"AF04", "Cuentas-SubCuentas", 6},
    {"AF05", "Ubicaciones", 6},
    {"AF06", "Monedas", 1},
    {"AF07", "Proveedores", 7},
    {"AF08", "Compañias", 3},
    {"AF10", "Índices A.F.", 6},      // YYYY + month, quarter or "00"
    {"AF16", "Estructuras Ctas.", 6}, // structure (3) + line (3)
    {"AFUS", "Cotizaciones A.F.", 8},
    {"LPTS", "Impresoras", 2}, // printer (1) + record (1)
};

QString Registro(std::initializer_list<std::pair<int, QString>> campos) {
    QString f;
    for (const auto& [desde, valor] : campos)
        PoneCampo(f, desde, valor.size(), valor);
    return f;
}
} // namespace

std::vector<FilaParametro> ParametrosModelo(int anio) {
    std::vector<FilaParametro> filas;
    for (const Tabla& t : kTablas)
        filas.push_back({QLatin1String(t.codigo) + QStringLiteral("000000000"),
                         QString::fromUtf8(t.nombre).leftJustified(20, u' ', true) +
                             QStringLiteral("%1").arg(t.largoArgumento, 2, 10, QChar(u'0'))});

    const QString a = QStringLiteral("%1").arg(anio, 4, 10, QChar(u'0'));
    const QString inicio = a + QStringLiteral("0101"), fin = a + QStringLiteral("1231");
    // Accounts "1.1.01.01.001"; cost centres and business areas "01.01.001".
    const QString cuentas = QStringLiteral("511223"), codigos = QStringLiteral("3223");
    // Results are the accounts of chapters 4 and 5; unassigned results go to equity.
    const QString primeraResultado = QStringLiteral("400000000"),
                  ultimaResultado = QStringLiteral("599999999"), noAsignados = QStringLiteral("320101001");
    filas.push_back({QStringLiteral("CG00100"), Registro({{1, QStringLiteral("Empresa Modelo")}})});
    filas.push_back({QStringLiteral("CG00101"), Registro({{16, QStringLiteral("2")},
                                                          {29, QStringLiteral("M")},
                                                          {31, QStringLiteral("0")},
                                                          {39, codigos.mid(1, 1)},
                                                          {69, QStringLiteral("S")},
                                                          {71, QStringLiteral("S")},
                                                          {73, QStringLiteral("N")},
                                                          {75, QStringLiteral("N")},
                                                          {77, QStringLiteral("N")},
                                                          {79, QStringLiteral("21.00")},
                                                          {85, QStringLiteral("N")},
                                                          {87, QStringLiteral("0")},
                                                          {89, QStringLiteral("N")}})});
    filas.push_back(
        {QStringLiteral("CG00103"), Registro({{1, cuentas}, {21, cuentas}, {41, codigos}, {61, codigos}})});
    filas.push_back({QStringLiteral("CG00107"), Registro({{1, inicio}, {11, fin}, {71, inicio}, {81, fin}})});
    filas.push_back({QStringLiteral("CG00108"), Registro({{21, QStringLiteral("PESOS")},
                                                          {31, QStringLiteral("DOLARES")},
                                                          {51, QStringLiteral("0.01")}})});
    filas.push_back({QStringLiteral("CG00109"), Registro({{1, primeraResultado},
                                                          {16, ultimaResultado},
                                                          {31, primeraResultado},
                                                          {51, ultimaResultado},
                                                          {71, noAsignados},
                                                          {86, noAsignados}})});
    // Address and tax data are the company's own: the rows exist, blank, for the editor.
    filas.push_back({QStringLiteral("CG00121"), QString()});
    filas.push_back({QStringLiteral("CG00122"), QString()});
    return filas;
}

bool GrabaParametrosModelo(Conexion& cn, int anio) {
    if (!ManejaTransaccion(cn, QStringLiteral("B"), true)) return false;
    bool ok = true;
    for (const FilaParametro& fila : ParametrosModelo(anio))
        if (!(ok = GrabaTabla(QStringLiteral("I"), fila.clave, fila.funcion, cn))) break;
    return ManejaTransaccion(cn, ok ? QStringLiteral("C") : QStringLiteral("R"), true) && ok;
}
