#pragma once
#include "data/Importe.h"
#include "data/ParametrosGenerales.h"
#include "printing/PaginaListado.h"
#include "printing/RutinasImpresion.h"
#include "reports/GruposNivel.h"
#include "reports/LecturaMovimientos.h"
#include "reports/LecturaSubdiarios.h"
#include "reports/OpcionesSubdiarios.h"
#include <QStringList>
#include <functional>
#include <vector>

class Conexion;

// The subledger listings and the VAT books, and their twins by cost centre or business area
// on the books or the budget: one core, parametrised by the dimension. Lines and cells for
// the print engine, without widgets; the job `t` comes prepared from the output dialog.
class ListadoSubdiarios {
public:
    ListadoSubdiarios(const OpcionesSubdiarios& opciones, const ParametrosGenerales& parametros, Conexion& cn,
                      RutinasImpresion& motor, TrabajoImpresion& t);
    // Asked after every line; true stops the listing ("Proceso Interrumpido").
    std::function<bool()> interrumpe;
    // False when it did not end: interrupted or stopped by the output.
    bool Ejecuta();
    // The listing's title: the chosen item's caption without "&".
    QString Titulo() const { return NombreListadoSubdiario(o_.tipo, d_); }
    bool Interrumpido() const { return interrumpido_ || pagina_.Interrumpido(); }

    // Values of a code in kinds 2 and 3: previous balance, debits, credits, current balance,
    // historical local balance and exchange difference (foreign currency).
    struct Saldos {
        Importe P, D, C, B, H, Dif;
        Saldos& operator+=(const Saldos& o);
        bool EsCero() const { return P.EsCero() && D.EsCero() && C.EsCero() && B.EsCero(); }
    };

private:
    // Kinds, each in its own file.
    bool PorFecha();
    bool PorCodigo(); // kinds 2 and 3
    bool Resumen();   // kinds 4 and 5
    bool Iva();       // kinds 6 and 7

    // Sections and pages.
    QString Seccion(const QString& codigo) const { return codigo.left(largoSeccion_); }
    QString TituloSeccion(const QString& prefijo);
    bool EmpiezaSeccion(const QString& prefijo);
    void Celdas(const FilaCeldas& celdas) { celdas_ = celdas; }
    // The cells of a total line, only when the job exports totals.
    void CeldasTotal(const FilaCeldas& celdas);
    bool Linea(const QString& texto);
    void Encabezado();
    QString Centrado(const QString& texto) const;
    QString Monto(const Importe& valor, int ancho = 14, bool muestraCero = true) const;
    CeldaTipada CeldaMonto(const Importe& valor) const;
    static QString Dia(Fecha f);          // DDMMYY
    static CeldaTipada CeldaDia(Fecha f); // a date cell; none for no date
    // The line's amount in the listing's currency, unsigned.
    Importe ImporteRenglon(const RenglonSubdiario& r) const;
    bool Admite(const RenglonSubdiario& r) const;

    // Kinds 2 and 3.
    Saldos SaldoAnterior(const QString& codigo);
    bool LineaSaldos(const QString& codigo, const QString& nombre, const Saldos& v, int anchoNombre);
    // A trial-balance line after its label (with the blank that ends it) and first cells.
    bool LineaSaldos(QString texto, FilaCeldas celdas, const Saldos& v, bool total = false);
    bool TotalSeccionSaldos(const Saldos& s);
    bool LineaGrupoAbre(int i, const QString& prefijo, const QString& titulo);
    bool LineaGrupoCierra(int i, const QString& prefijo, const QString* titulo);

    OpcionesSubdiarios o_;
    const ParametrosGenerales& p_;
    Conexion& cn_;
    RutinasImpresion& motor_;
    TrabajoImpresion& t_;
    const DimensionListado& d_;
    RangoCuentas codigos_;
    int decimales_ = 2;
    int largoSeccion_ = 1;
    QString tituloSeccion_;
    QString columnas_, columnas2_;
    QStringList celdasColumnas_;
    FilaCeldas celdas_;
    bool interrumpido_ = false;
    MaestroCodigos maestro_;
    PaginaListado pagina_;
    PlanCuentas plan_;
    // Kind 3 of cost centres and business areas.
    GruposNivel grupos_{{}, 1, {}};
    std::vector<Saldos> acumulado_;

    // Kinds 4 and 5: the key summary, row 0 the overflow.
    struct FilaResumen {
        QString clave;
        Importe D, C, N;
    };
    bool CierraResumen(std::vector<FilaResumen>& filas);
    QString NombreCuenta(const QString& cuenta) const;
};
