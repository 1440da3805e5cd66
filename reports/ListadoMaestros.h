#pragma once
#include "data/Importe.h"
#include "data/ParametrosGenerales.h"
#include "printing/PaginaListado.h"
#include "printing/RutinasImpresion.h"
#include "reports/OpcionesMaestros.h"
#include <QHash>
#include <QStringList>
#include <functional>
#include <utility>
#include <vector>

class Conexion;

// The master-data listings: the chart of accounts or the budget chart (plain, with balances and a
// total, or in chart format with the level titles merged in), cost centres, business areas and
// subledger accounts. Lines and cells for the print engine, without widgets; the job `t` comes
// prepared from the output dialog and the listing opens, fills and closes it.
class ListadoMaestros {
public:
    ListadoMaestros(const OpcionesMaestro& opciones, const ParametrosGenerales& parametros, Conexion& cn,
                    RutinasImpresion& motor, TrabajoImpresion& t);
    // Asked before every row: true when the person asked to stop. The listing then asks whether
    // to cancel, and goes on when told no.
    std::function<bool()> interrumpe;
    // False when it did not end: refused statement, stopped, or no output.
    bool Ejecuta();
    QString Titulo() const { return CaptionMaestro(o_.tipo); }

private:
    // The columns of a row the listings print, by name; blank when the table has none.
    struct Fila {
        QString codigo, nombre;
        QHash<QString, QString> campos;
        QString Campo(const char* nombre) const { return campos.value(QString::fromLatin1(nombre)); }
    };
    using Saldo = std::pair<Importe, Importe>; // local, foreign

    bool LeeFilas(const QString& sql);
    bool LeeSaldos();
    bool Cuentas();
    bool PlanCuentas();
    bool CCostos();
    bool Subdiarios();
    bool LineaTotal(int blancos, const Importe& local, const Importe& extranjero);
    bool Linea(const QString& texto, const FilaCeldas& celdas = {});
    bool Detiene();
    void Encabezado();
    // The width of the heading's date line and of the dashes.
    int AnchoPagina() const;
    int AnchoRaya() const;
    QString TituloListado() const;
    bool Presupuesto() const { return o_.tipo == TipoMaestro::CuentasPresupuesto; }

    OpcionesMaestro o_;
    const ParametrosGenerales& p_;
    Conexion& cn_;
    RutinasImpresion& motor_;
    TrabajoImpresion& t_;
    PaginaListado pagina_;
    std::vector<Fila> filas_;
    QHash<QString, Saldo> saldos_;
    QString columnas_;
    QStringList celdasColumnas_;
    bool rangosImpresos_ = false;
};
