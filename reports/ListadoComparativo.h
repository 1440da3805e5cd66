#pragma once
#include "data/Importe.h"
#include "data/ParametrosGenerales.h"
#include "printing/PaginaListado.h"
#include "printing/RutinasImpresion.h"
#include "reports/GruposNivel.h"
#include "reports/OpcionesComparativo.h"
#include "reports/OpcionesListado.h"
#include <QHash>
#include <QStringList>
#include <functional>
#include <map>
#include <vector>

class Conexion;

// The budget comparatives: per budget account, cost centre or business area the period's books
// and budget, the balances up to the period's end and the year's budget, with the derived
// differences, titled level groups, optional detail lines and a grand total, 220 columns wide.
// The books and the budget are read set-wise: one grouped read of each line table for the rows,
// one more of each for the detail.
class ListadoComparativo {
public:
    ListadoComparativo(const OpcionesComparativo& opciones, const ParametrosGenerales& parametros,
                       Conexion& cn, RutinasImpresion& motor, TrabajoImpresion& t);
    // Asked before every row; true stops the listing ("Proceso Interrumpido").
    std::function<bool()> interrumpe;
    bool Ejecuta();
    QString Titulo() const { return NombreComparativo(o_.tipo); }

    // The five amounts of a row: period real and budget, real and budget balance, annual budget.
    struct Montos {
        Importe PR, PB, RB, BB, AB;
        bool Ceros() const { return PR.EsCero() && PB.EsCero() && RB.EsCero() && BB.EsCero() && AB.EsCero(); }
        Montos& operator+=(const Montos& o);
    };

private:
    // Sums of a code's lines by date bucket, local [0] and foreign [1].
    struct Tramos {
        Importe total[2];     // every line
        Importe periodo[2];   // in the period, voucher code not "AP"
        Importe posterior[2]; // after the period (books), or after it and up to the year's end (budget)
        Importe fueraAnio[2]; // budget: after the year's end
    };
    struct Fila {
        QString codigo, nombre;
        bool extranjera = false;
        bool detalle = false; // its detail is due (kind 1: GENCCOSTO "S")
        bool existe = true;   // a group's account missing from the budget chart
    };
    struct MontosDetalle {
        Importe real[2], presupuesto[2]; // local, foreign
    };
    using Detalle = std::map<QString, MontosDetalle>; // by the detail code, in its order

    void Prepara();
    void LeeFilas();
    void LeeTramos(bool presupuesto);
    void LeeDetalle();
    Montos MontosFila(const Fila& f) const;
    bool Fila1(const Fila& f, const Montos& m);
    bool LineaMontos(const QString& codigo, const QString& nombre, const Montos& m, bool total);
    bool LineaDetalle(const Fila& f);
    bool GrupoAbre(int i, const QString& prefijo, const QString& titulo);
    bool GrupoCierra(int i, const QString& prefijo, const QString* titulo);
    // A line that needs no room check, on the page as it is (the first one opens a page).
    bool SinControl(const QString& texto, const FilaCeldas& celdas = {});
    void Encabezado();
    QString Centrado(const QString& texto, int prefijo) const;
    QString Monto(const Importe& valor) const;
    QString Porcentaje(double valor) const;
    // The row range, and the other range (detail lines).
    const RangoCuentas& RangoFilas() const {
        return o_.tipo == TipoComparativo::Cuentas ? cuentas_ : ccostos_;
    }
    const RangoCuentas& RangoDetalle() const {
        return o_.tipo == TipoComparativo::Cuentas ? ccostos_ : cuentas_;
    }
    QString ColumnaCodigo() const;

    OpcionesComparativo o_;
    const ParametrosGenerales& p_;
    Conexion& cn_;
    RutinasImpresion& motor_;
    TrabajoImpresion& t_;
    PaginaListado pagina_;
    RangoCuentas cuentas_, ccostos_;
    Fecha desde_ = 0, hasta_ = 0, finEjercicio_ = 0;
    int decimales_ = 2; // of the printed amounts
    bool grupo_ = false;
    int niveles_ = 0;
    int nivel_ = 1;
    GruposNivel grupos_{{}, 1, {}};
    std::vector<Montos> acumulado_; // levels 1..n; [0] unused
    int totalesAntesDeFila_ = 0;
    bool celdasColumnas_ = false;
    std::vector<Fila> filas_;
    QHash<QString, Tramos> libros_, presupuesto_;
    QHash<QString, Detalle> detalle_;
    QHash<QString, QString> nombresDetalle_;
};
