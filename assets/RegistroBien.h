#pragma once
#include "data/Fecha.h"
#include "data/Importe.h"
#include <QString>
#include <span>
#include <variant>

class Conexion;
class Recordset;

// One row of BIENES in memory: texts blank-padded to their column widths, amounts exact, life
// units and the adjustment coefficient as doubles, dates as day numbers with 0 for none. The
// suffix C is the book track, I the tax track; ML local currency, ME foreign currency.
struct RegistroBien {
    QString Operacion; // for ProcesaBien: "R", "N", "T", "L", "I", "U"
    QString NUMERO, DESCRIPCION, DESCRIPCIONA, RESPONSABLE, CENTROCOSTOS, UBICACION, CODIGOBARRAS;
    // Book track.
    Fecha FECHAINCORPC = 0;
    QString MONEDAC;
    Importe COSTOORIGMLC, COSTOORIGMEC;
    Fecha FECHAREVTECC = 0;
    QString MONEDAREVTECC;
    Importe COSTOREVTECMLC, COSTOREVTECMEC;
    QString TIPOVIDAUTILC;
    double UNIDVIDAUTILC = 0, UNIDTRANSCC = 0;
    QString METODOAMC;
    Importe VALORACTANTC, VALORACTACTC, AMORTPERMLC, AMORTPERMEC, AMORTACUMMLC, AMORTACUMMEC;
    Fecha FECHABAJAC = 0;
    double INDICEAJUSTEC = 0, UNIDAMORTC = 0;
    Fecha FECHAAMORTC = 0;
    // Tax track.
    Fecha FECHAINCORPI = 0;
    QString MONEDAI;
    Importe COSTOORIGMLI;
    Fecha FECHAREVTECI = 0;
    QString MONEDAREVTECI;
    Importe COSTOREVTECI;
    QString TIPOVIDAUTILI;
    double UNIDVIDAUTILI = 0, UNIDTRANSCI = 0;
    QString METODOAMI;
    Importe VALORACTANTI, VALORACTACTI, AMORTPERMLI, AMORTACUMMLI;
    Fecha FECHABAJAI = 0;
    double INDICEAJUSTEI = 0, UNIDAMORTI = 0;
    Fecha FECHAAMORTI = 0;
    // Previous year.
    Importe VALORACANEAC, VALORACACEAC, AMEJANMLC, AMACANMLC, AMEJANMEC, AMACANMEC;
    Importe VALORACANEAI, VALORACACEAI, AMEJANMLI, AMACANMLI;
    QString POLIZA;
    Importe AJUSTEAMACC, AJUSTEAMACI, NETORESULMLC, NETORESULMEC, NETORESULMLI;
    Importe VALORCIERREC, VALORCIERREI, AMACCIERREC, AMACCIERREI;
    Fecha FECHACOMAMC = 0, FECHACOMAMI = 0;
    QString COMPANIA, COSTOS, FORMATOASTO;
    // Only in companies with depreciation entries that separate the inflation adjustment.
    Importe AMORPERSAMLC, AMORPERSAMLI;
};

// A column of BIENES and the member that holds it. Fecha is a double too: `fecha` tells them apart.
struct ColumnaBien {
    const char* nombre;
    std::variant<QString RegistroBien::*, Importe RegistroBien::*, double RegistroBien::*> miembro;
    bool fecha = false;
    int largo = 0;          // texts
    bool opcional = false;  // AMORPERSAML?: only with AmortizacionConAjuste
    bool calculada = false; // written by the calculation and the closing, never by the asset form
};
// Every column in the order of the table.
std::span<const ColumnaBien> ColumnasBien();

// A record with its texts at their widths, everything else 0, and the operation letter.
RegistroBien NuevoRegistroBien(const QString& operacion = {}, const QString& numero = {});

// Performs the record's operation and answers success:
// "R" reads the asset of the record's number into `rs` and then acts as "N";
// "N"/"T" copy the current row of `rs` into the record (false at the end of the data);
// "L" sets every amount and date to 0, texts untouched;
// "I" inserts the record (the optional columns only when the company has them);
// "U" updates every column but the optional ones.
// `conAjuste` tells whether the company has the optional columns (AmortizacionConAjuste "S").
bool ProcesaBien(Recordset& rs, RegistroBien& r, bool conAjuste, Conexion& cn);
// The same with the open company's setting.
bool ProcesaBien(Recordset& rs, RegistroBien& r, Conexion& cn);

// The asset as the form left it, with the calculated columns of `guardado` (the stored row).
RegistroBien ConCalculadas(RegistroBien formulario, const RegistroBien& guardado);

// The INSERT and UPDATE statements ProcesaBien runs ("I" or "U").
QString SentenciaBien(const RegistroBien& r, bool conAjuste, Conexion& cn);
