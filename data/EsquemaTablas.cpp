#include "data/Esquema.h"

// The tables of a company database. Each subsystem adds its own tables here.
const std::vector<TablaEsquema>& EsquemaEmpresa() {
    using T = TipoColumna;
    static const std::vector<TablaEsquema> tablas{
        // Parameter table: every small table of the system, keyed by table code + argument.
        {QStringLiteral("TABLASC"),
         {{QStringLiteral("CLAVE"), T::Texto, 40, true}, {QStringLiteral("FUNCION"), T::Texto, 100}},
         {QStringLiteral("CLAVE")},
         {}},
        // Audit trail: written only, one row per audited event.
        {QStringLiteral("AUDITC"),
         {{QStringLiteral("SECUENCIA"), T::Contador},
          {QStringLiteral("USUARIO"), T::Texto, 8},
          {QStringLiteral("FECHA"), T::FechaHora},
          {QStringLiteral("MENU"), T::Texto, 2},
          {QStringLiteral("OPERACION"), T::Texto, 1},
          {QStringLiteral("CLAVE"), T::Texto, 100},
          {QStringLiteral("DETALLES"), T::Memo},
          {QStringLiteral("TABLA"), T::Texto, 30}},
         {},
         {{QStringLiteral("AUDITC_FECHA"), {QStringLiteral("FECHA")}}}},
    };
    return tablas;
}
