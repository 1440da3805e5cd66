#pragma once
#include "data/Fecha.h"
#include "data/Importe.h"
#include "printing/PaginaListado.h"
#include <QString>
#include <vector>

class Conexion;
class RutinasImpresion;
struct TrabajoImpresion;

// An entry line the adjustment re-expressed, as its listing shows it.
struct MovimientoAjustado {
    QString codigo;
    QString numero; // 8 characters
    Fecha fecha = 0;
    QString asiento;
    QString periodo; // origin month, YYYYMM
    Importe historico;
    Importe ajustado;
};

// The listing of "Procedimiento de Ajuste": 79 columns, a page header of seven lines, and the
// same lines as 13 cells for the spreadsheet target. The procedure hands it its lines in order.
class ListadoAjuste {
public:
    ListadoAjuste(RutinasImpresion& motor, TrabajoImpresion& t, const QString& empresa, int indice,
                  int decimales);
    bool Abre();
    void Cuenta(const QString& numero, const QString& nombre, const QString& codigo, const Importe& sant,
                const Importe& sre, bool conApertura = true);
    void Movimiento(const MovimientoAjustado& m);
    void Totales(const Importe& historico, const Importe& ajustado);
    void Saldos(const Importe& historico, const Importe& ajustado);
    void Separador();
    void REI(const QString& cuenta, const Importe& total);
    void General(const Importe& historico, const Importe& ajustado);
    // `completo` false (an interrupted run) discards the job, as does a listing without pages.
    void Cierra(bool completo);
    // The person stopped the output (preview cancelled): the run stops too. Past the last page asked
    // for, the lines are dropped and the run goes on.
    bool Detenido() const;

private:
    void Imprime(const QString& linea, const FilaCeldas& celdas = {});
    void Cabecera();
    QString Monto(const Importe& v) const;
    void Montos(const QString& prefijo, const QString& rotulo, const Importe& historico,
                const Importe& ajustado);
    RutinasImpresion& motor_;
    TrabajoImpresion& t_;
    QString empresa_;
    int indice_;
    int decimales_;
    bool titulos_ = false;
    PaginaListado pagina_;
};

// Option 4: the months whose indices the adjustment of the period will read (the closings'
// months and those between, the months named by "F" vouchers, the FAJUSTE months), sorted,
// without repeats; the latest 500 when there are more.
std::vector<QString> MesesIndices(Conexion& cn, Fecha anterior, Fecha actual);
// Their index of column `indice`; false when the output stopped before the end.
bool ListadoIndices(RutinasImpresion& motor, TrabajoImpresion& t, const std::vector<QString>& meses,
                    int indice, Conexion& cn);
