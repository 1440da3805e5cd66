/*
 * Holds the rules behind the general-data editor: cycling the country code, converting a code
 * structure between its stored text and twelve panel flags, checking it, and writing the settings
 * records in one unit of work. The structure text is a level-count digit followed by one length
 * digit per level. The panels mark each level's cumulative end position.
 */
#include "data/DatosGenerales.h"
#include "data/UnidadDeTrabajo.h"

namespace {
using P = ParametrosGenerales;
constexpr int kMaximoNiveles = 9;
constexpr int kMaximoDigitos = 9;
const QString kPaises = QStringLiteral(" PRBZ");
} // namespace

QString SiguientePais(const QString& pais) {
    // Only the first character counts, and empty maps to the blank. Example: "P" is at index 1,
    // giving "R"; an unknown letter gives -1 and wraps to index 0, the blank.
    const qsizetype i = kPaises.indexOf(pais.left(1).isEmpty() ? QStringLiteral(" ") : pais.left(1));
    return QString(kPaises[(i + 1) % kPaises.size()]);
}

PanelesEstructura PanelesDeEstructura(const QString& estructura) {
    PanelesEstructura p{};
    const int niveles = estructura.left(1).toInt();
    int fin = 0;
    // Lengths accumulate until the count or the text runs out. Example: "3224" ends levels at 2, 4
    // and 8, setting panels 1, 3 and 7 counted from zero. Totals outside 1 to 12 set nothing.
    for (int n = 1; n <= niveles && n < estructura.size(); ++n) {
        fin += estructura.mid(n, 1).toInt();
        if (fin >= 1 && fin <= int(p.size())) p[size_t(fin - 1)] = true;
    }
    return p;
}

QString EstructuraDePaneles(const PanelesEstructura& paneles) {
    QString largos;
    int anterior = 0, niveles = 0;
    for (size_t i = 0; i < paneles.size(); ++i) {
        if (!paneles[i]) continue;
        // Each panel that is on adds the distance from the previous end, reversing
        // PanelesDeEstructura: panels 1, 3 and 7 give "3224" padded to 10.
        largos += QString::number(int(i) + 1 - anterior);
        anterior = int(i) + 1;
        ++niveles;
    }
    if (niveles == 0) return QString(10, u' ');
    return (QString::number(niveles) + largos).leftJustified(10);
}

ErrorEstructura VerificaEstructura(const PanelesEstructura& paneles) {
    int anterior = 0, niveles = 0;
    bool digitos = true;
    for (size_t i = 0; i < paneles.size(); ++i) {
        if (!paneles[i]) continue;
        // Twelve panels allow a level longer than nine: only panel 11 on gives one level of 12
        // positions, which is Digitos.
        digitos = digitos && int(i) + 1 - anterior <= kMaximoDigitos;
        anterior = int(i) + 1;
        ++niveles;
    }
    // Up to twelve levels can be marked, so the range check is needed.
    if (niveles < 1 || niveles > kMaximoNiveles) return ErrorEstructura::Niveles;
    return digitos ? ErrorEstructura::Ninguno : ErrorEstructura::Digitos;
}

QString MensajeEstructura(ErrorEstructura e) {
    switch (e) {
    case ErrorEstructura::Niveles:
        return QStringLiteral("La Cantidad de Niveles debe estar entre 1 y 9.");
    case ErrorEstructura::Digitos:
        return QStringLiteral("La Cantidad de Dígitos de cada Nivel NO PUEDE ser MAYOR que 9.");
    case ErrorEstructura::Ninguno:
        break;
    }
    return {};
}

QString TituloEstructura(ErrorEstructura e) {
    return e == ErrorEstructura::Digitos ? QStringLiteral("Error en la Cantidad de Dígitos por Nivel")
                                         : QStringLiteral("Error en la Cantidad de Niveles");
}

bool GrabaDatosGenerales(const ParametrosGenerales& p, Conexion& cn) {
    return UnidadDeTrabajo(cn, SinTransaccion::Sigue, [&] {
        // The first two records are written whole, while for CG00107 only the six listed fields
        // are written. Any false ends the lambda, which UnidadDeTrabajo takes as failure of the
        // whole unit.
        for (const char* clave : {"CG00100", "CG00101"})
            if (!GrabaRegistroFijo(RegistroGeneral(clave), p, cn)) return false;
        // 31-48, the adjustment period, belong to the inflation adjustment.
        if (!GrabaCamposFijos(RegistroGeneral("CG00107"), p,
                              {&P::IngresoDesde, &P::IngresoHasta, &P::UltimaDepuracion, &P::IngresoDesdeP,
                               &P::IngresoHastaP, &P::UltimaDepuracionP},
                              cn))
            return false;
        for (const char* clave : {"CG00108", "CG00109", "CG00121", "CG00122", "CG00103"})
            if (!GrabaRegistroFijo(RegistroGeneral(clave), p, cn)) return false;
        return true;
    });
}
