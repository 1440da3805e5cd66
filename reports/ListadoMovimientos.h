#pragma once
#include "data/Importe.h"
#include "data/ParametrosGenerales.h"
#include "printing/PaginaListado.h"
#include "printing/RutinasImpresion.h"
#include "reports/GruposNivel.h"
#include "reports/LecturaMovimientos.h"
#include "reports/OpcionesListado.h"
#include <QHash>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

class Conexion;

// The movement listings (journal, ledger, balance sheet, trial balance, inflation adjustment,
// management listing): lines and cells for the print engine, without widgets. The job `t` comes
// prepared from the output dialog; the listing opens, fills and closes it.
class ListadoMovimientos {
public:
    ListadoMovimientos(const OpcionesListado& opciones, const ParametrosGenerales& parametros, Conexion& cn,
                       RutinasImpresion& motor, TrabajoImpresion& t);
    // Asked after every line; true stops the listing ("Proceso Interrumpido").
    std::function<bool()> interrumpe;
    // Runs the listing. False when it did not end: interrupted, stopped by the output, or
    // unable to read.
    bool Ejecuta();
    // The listing's title without the blanks around it.
    QString Titulo() const { return titulo_.trimmed(); }

private:
    // Values of one account: previous balance, debits, credits, balance and the balance
    // sheet's extra column.
    struct Valores {
        Importe P, D, C, B, A;
        Valores& operator+=(const Valores& o);
    };

    // Kinds, each in its own file.
    bool Diario();
    bool Mayor();
    bool Balance();
    bool Saldos(); // kinds 4, 5 and 6

    // Common preparation.
    void Prepara();
    void LeeCuentasListadas();
    void ArmaTitulo();
    // The accounts a by-account kind lists, in order, with the missing ones of a group.
    struct CuentaListada {
        const CuentaPlan* cuenta = nullptr; // null: missing from the chart
        QString numero;
    };

    // Output.
    void Celdas(const FilaCeldas& celdas) { celdas_ = celdas; }
    // A total's cells: sent only when totals are exported, and in bold, so that they are not
    // taken for accounts.
    void CeldasTotal(const FilaCeldas& celdas);
    // A line with the cells given before it; false when the listing stops.
    bool Linea(const QString& texto);
    void Encabezado();
    QString Monto(const Importe& valor, int ancho, bool muestraCero = true) const;
    CeldaTipada CeldaMonto(const Importe& valor) const;
    QString Centrado(const QString& texto) const;
    int AnchoRaya() const { return o_.formatoPresentacion && o_.tipo == TipoListado::Balance ? 79 : 131; }

    // Amount of a line in the listing's currency, rounded, signed +debit / -credit.
    Importe ImporteRenglon(const RenglonMovimiento& r, bool extranjera) const;
    bool UsaRenglon(const RenglonMovimiento& r, bool extranjera) const;
    bool Extranjera(const CuentaPlan* c) const;
    Valores ValoresCuenta(const CuentaPlan& c) const;
    Valores ValoresCuenta(const CuentaPlan& c, const SumasCuenta& s) const;

    // Level groups (kinds 3 to 5).
    bool LineaGrupoAbre(int i, const QString& prefijo, const QString& titulo);
    bool LineaGrupoCierra(int i, const QString& prefijo, const QString* titulo);
    bool LineaCuenta(const QString& numero, const QString& nombre, const Valores& v, bool total = false);
    bool LineaTotales(const Valores& v);

    OpcionesListado o_;
    const ParametrosGenerales& p_;
    Conexion& cn_;
    RutinasImpresion& motor_;
    TrabajoImpresion& t_;
    const LadoListado& lado_;
    RangoCuentas rango_;
    int decimales_ = 2;
    QString titulo_;
    QString columnas_, columnas2_;
    QStringList celdasColumnas_;
    FilaCeldas celdas_;
    bool celdasTotal_ = false;
    PaginaListado pagina_;

    PlanCuentas plan_;
    QSet<QString> comprobantes_;
    FiltroRenglones filtro_;
    QHash<QString, SumasCuenta> sumas_;
    std::unique_ptr<CursorRenglones> lineasMayor_; // opened before the balances are added up
    std::vector<CuentaListada> cuentas_;

    // Levels: n, the chosen level and the groups.
    int niveles_ = 1;
    int nivel_ = 1;
    GruposNivel grupos_{{}, 1, {}};
    std::vector<Valores> acumulado_;
    bool resultados_ = false; // the income statement has begun
};
