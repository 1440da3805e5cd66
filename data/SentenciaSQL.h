#pragma once
#include "data/Fecha.h"
#include "data/Importe.h"
#include <QString>
#include <vector>

class Conexion;
class Recordset;
struct ConfiguracionBD;

// A statement of the program with "?" markers and its values, in order, for the statements and
// reads a unit of work runs many times (a line, its posting, its re-read). Where the product
// binds values exactly and the company writes dates as the product reads them, it is prepared
// once per connection and its values bound; elsewhere each value is written in through the
// literal builders. Either way a value is stored exactly as the literal builders would store
// it, and no value can change what the statement does.
class ValoresSQL {
public:
    ValoresSQL& Texto(const QString& v);  // right-trimmed; blank is NULL (TextoSQL)
    ValoresSQL& Cadena(const QString& v); // right-trimmed, blank kept (CadenaSQL)
    ValoresSQL& Monto(const Importe& v);
    ValoresSQL& Numero(double v);
    ValoresSQL& Dia(Fecha f);      // 0: NULL (FechaSQL)
    ValoresSQL& DiaDesde(Fecha f); // a key: day < 2 is day 2 (FechaSQLDesde)
    ValoresSQL& Momento(Fecha f);  // date and time (FechaHoraSQL)
    ValoresSQL& Nulo();
    // Appends the values of `otros` after these.
    ValoresSQL& Agrega(const ValoresSQL& otros);
    qsizetype Cantidad() const { return static_cast<qsizetype>(valores_.size()); }

private:
    friend class EjecutorSentencia;
    enum class Clase { Texto, Cadena, Monto, Numero, Dia, DiaDesde, Momento, Nulo };
    struct Valor {
        Clase clase;
        QString texto;
        Importe monto;
        double numero = 0;
        Fecha fecha = 0;
    };
    std::vector<Valor> valores_;
};

// INSERT, UPDATE or DELETE through the executor (lock retries, conflicts, errors as EjecutaSQL).
// `sql` is the program's own text: its only "?" are the markers.
bool EjecutaSentencia(const QString& sql, const ValoresSQL& valores, Conexion& cn, bool muestraErrores = true,
                      const QString& titulo = {});
// A SELECT of the program's with its markers, read through `rs` as AbreRecordset reads (an error
// ends the program); true when it has rows.
bool AbreRecordset(Recordset& rs, const QString& sql, const ValoresSQL& valores, Conexion& cn);
// The statement with each marker replaced by its value's literal, as products that do not bind
// run it (and as the error log shows it).
QString SentenciaConLiterales(const QString& sql, const ValoresSQL& valores, const ConfiguracionBD& c);
