#pragma once
#include "assets/FormatosAsientoAF.h"
#include "assets/OpcionesListadoBienes.h"
#include "data/ParametrosGenerales.h"
#include "printing/PaginaListado.h"
#include "printing/RutinasImpresion.h"
#include <QHash>
#include <QStringList>
#include <functional>
#include <map>

class Conexion;

// The six listings of the asset register ("Listados"): lines and cells for the print engine,
// without widgets. The job `t` comes prepared from the output dialog; the listing opens, fills and
// closes it.
class ListadoBienes {
public:
    ListadoBienes(const OpcionesListadoAF& opciones, const ParametrosGenerales& parametros, Conexion& cn,
                  RutinasImpresion& motor, TrabajoImpresion& t);
    // Asked before every line: true stops the listing (the form has asked the person already).
    std::function<bool()> interrumpe;
    // False when it did not end: refused options, stopped, or the output was not kept.
    bool Ejecuta();
    QString Titulo() const { return CaptionListadoAF(o_.tipo); }

private:
    using Valores = std::array<Importe, 9>;
    bool Bienes();
    bool Indices();
    bool ResumenCuentas();
    // Group and account breaks before an asset of keys `grupo` and `cuenta`.
    bool Cortes(const QString& grupo, const QString& cuenta, bool primero);
    bool CierraGrupo();
    bool CierraCuenta();
    bool LineasBien(const RegistroBien& b, const ValoresListadoAF& v);
    // The totals in the kind's layout under `rotulo`.
    bool LineasTotal(const QString& rotulo, const Valores& a);
    void Suma(Valores& acumulado, const Valores& a) const;
    void SumaCuentas(const RegistroBien& b, const Valores& a);
    bool Linea(const QString& texto, const FilaCeldas& celdas = {}, bool total = false);
    void Encabezado();
    QString Monto(const Importe& x) const;
    QString GrupoDe(const RegistroBien& b) const;
    QString TituloCodigo(const QString& clave);
    int Ancho() const;
    int Decimales() const;

    OpcionesListadoAF o_;
    const ParametrosGenerales& p_;
    Conexion& cn_;
    RutinasImpresion& motor_;
    TrabajoImpresion& t_;
    PaginaListado pagina_;
    QStringList columnas_;
    QStringList celdasColumnas_;
    QChar orden_;
    int nivel_;
    Valores grupo_{}, cuenta_{}, total_{};
    QString grupoActual_, cuentaActual_;
    // Kind 5: the sums per ledger account, in account order.
    std::map<QString, Importe> cuentas_;
    QHash<QString, QString> titulos_;
    // Kind 5: row 1 of each entry format.
    QHash<QString, FilaFormatoAF> formatos_;
};
