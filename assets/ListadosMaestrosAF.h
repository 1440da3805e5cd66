#pragma once
#include "data/Fecha.h"
#include "data/Importe.h"
#include "data/ParametrosGenerales.h"
#include "printing/PaginaListado.h"
#include "printing/RutinasImpresion.h"
#include <QHash>
#include <QStringList>
#include <functional>

class Conexion;
class Recordset;
struct RegistroBien;
struct ConfiguracionBD;

// The master listings of the asset module: repairs ("Listado de Reparaciones") and insurance
// ("Listado de Seguros"). Lines and cells for the print engine, without widgets.

// "B;Bien", "F;Fecha", "P;Proveedor".
struct OpcionesListadoReparaciones {
    QChar orden = u'B';
    QString bienDesde, bienHasta;
    QString proveedorDesde, proveedorHasta;
    Fecha fechaDesde = 0, fechaHasta = 0; // 0: open
    QString fechaListado;
};
QString CaptionOrdenReparaciones(QChar orden);
QString SentenciaListadoReparaciones(const OpcionesListadoReparaciones& o, const ConfiguracionBD& c);

// "1;Maestro", "2;Poliza", "3;Bienes" (assets without a policy), "4;A Vencer" (by the final date).
enum class TipoListadoSeguros { Maestro = 1, Poliza, Bienes, AVencer };
QString TituloListadoSeguros(TipoListadoSeguros tipo);
// "Póliza;P", "Compañia;C", "Fecha Final;F".
struct OpcionesListadoSeguros {
    TipoListadoSeguros tipo = TipoListadoSeguros::Maestro;
    QChar orden = u'P';
    QString bienDesde, bienHasta;
    QString companiaDesde, companiaHasta;
    QString polizaDesde, polizaHasta; // as stored: 8 digits
    QString responsableDesde, responsableHasta;
    Fecha fechaDesde = 0, fechaHasta = 0; // the final date; 0: open
    QString fechaListado;
};
QString SentenciaListadoSeguros(const OpcionesListadoSeguros& o, const ConfiguracionBD& c);

// "1;Listado Maestro", "2;Inventario", "3;Etiquetas" of the asset register.
enum class TipoMaestroBienes { Maestro = 1, Inventario, Etiquetas };
struct OpcionesMaestroBienes {
    TipoMaestroBienes tipo = TipoMaestroBienes::Maestro;
    QChar libro = u'C';
    // "T" all, "A" fully depreciated, "C" active, "V" one year of life left or less, "D" disposed.
    QChar condicion = u'T';
    // "N" number, "D" description, "R" responsible, "C" cost centre, "F" incorporation, "U" location.
    QChar orden = u'N';
    int lineas = 1;      // 1 to 3 lines per asset in the master listing
    bool mejoras = true; // "Listar Mejoras": the improvements (sub-number other than "00")
    int etiqueta = 1;    // 1: 88 mm x 22 mm (3 lines), 2: 88 mm x 35 mm (5 lines)
    QString bienDesde, bienHasta, descripcionDesde, descripcionHasta, responsableDesde, responsableHasta;
    QString ccostoDesde, ccostoHasta, ubicacionDesde, ubicacionHasta;
    Fecha altaDesde = 0, altaHasta = 0; // 0: the dialog's defaults, 01/01/1900 and 01/01/2050
    QString fechaListado;
};
QString SentenciaMaestroBienes(const OpcionesMaestroBienes& o, const ConfiguracionBD& c);
// The condition on the track's values; `unidadesAnio` the track's units per year.
bool CumpleCondicionBien(QChar condicion, QChar libro, const RegistroBien& b, int unidadesAnio);

// What the master listings share: the page header ("Fecha : " / "Hoja Nro:"), the question before
// stopping, the run.
class ListadoMaestroAF {
public:
    ListadoMaestroAF(const ParametrosGenerales& parametros, Conexion& cn, RutinasImpresion& motor,
                     TrabajoImpresion& t, QString fechaListado);
    virtual ~ListadoMaestroAF() = default;
    ListadoMaestroAF(const ListadoMaestroAF&) = delete;
    ListadoMaestroAF& operator=(const ListadoMaestroAF&) = delete;
    // Asked before every line: true when the person asked to stop. The listing then asks
    // whether to cancel, and goes on when told no.
    std::function<bool()> interrumpe;
    // False when it did not end: refused statement, stopped, or the output was not kept.
    bool Ejecuta();
    virtual QString Titulo() const = 0;

protected:
    // The title centred on every page.
    virtual QString TituloPagina() const = 0;
    virtual bool Cuerpo() = 0;
    bool Linea(const QString& texto, const FilaCeldas& celdas = {}, bool total = false);
    QString Monto(const Importe& x, int decimales) const;
    QString NombreCodigo(const QString& clave);
    const ParametrosGenerales& p_;
    Conexion& cn_;
    TrabajoImpresion& t_;
    QString columnas_;
    QStringList celdasColumnas_;

private:
    void Encabezado();
    RutinasImpresion& motor_;
    PaginaListado pagina_;
    QString fechaListado_;
    QHash<QString, QString> nombres_;
};

class ListadoReparaciones : public ListadoMaestroAF {
public:
    ListadoReparaciones(const OpcionesListadoReparaciones& o, const ParametrosGenerales& p, Conexion& cn,
                        RutinasImpresion& motor, TrabajoImpresion& t);
    QString Titulo() const override { return QStringLiteral("Listado de Reparaciones"); }

private:
    QString TituloPagina() const override;
    bool Cuerpo() override;
    bool Subtotal(const QString& rotulo, const Importe& ml, const Importe& me);
    OpcionesListadoReparaciones o_;
};

class ListadoSeguros : public ListadoMaestroAF {
public:
    ListadoSeguros(const OpcionesListadoSeguros& o, const ParametrosGenerales& p, Conexion& cn,
                   RutinasImpresion& motor, TrabajoImpresion& t);
    QString Titulo() const override { return QStringLiteral("Listado de Seguros"); }

private:
    QString TituloPagina() const override { return TituloListadoSeguros(o_.tipo); }
    bool Cuerpo() override;
    bool Poliza(const Recordset& rs, Importe totales[4]);
    OpcionesListadoSeguros o_;
};

class ListadoMaestroBienes : public ListadoMaestroAF {
public:
    ListadoMaestroBienes(const OpcionesMaestroBienes& o, const ParametrosGenerales& p, Conexion& cn,
                         RutinasImpresion& motor, TrabajoImpresion& t);
    QString Titulo() const override { return QStringLiteral("Listados de Bienes"); }

private:
    QString TituloPagina() const override;
    bool Cuerpo() override;
    bool Limites();
    bool Bien(const RegistroBien& b);
    OpcionesMaestroBienes o_;
};
