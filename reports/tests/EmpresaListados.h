#pragma once
#include "data/ContextoSesion.h"
#include "data/Fecha.h"
#include "data/tests/support/EntornoPrueba.h"
#include "printing/RutinasImpresion.h"
#include "printing/TrabajoImpresion.h"
#include "reports/OpcionesListado.h"
#include <QByteArray>
#include <QDate>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <functional>

// A small company for the movement listings: accounts "3113" (chapter, group, account) with
// titles on all but one group, a foreign-currency account, adjusted balances, voucher codes in
// a set, an account group with a missing account, indices a year apart, and entries over a
// quarter with a previous balance, a zero line, an unbalanced entry and a closing entry.
class PruebaListados : public PruebaConBase {
protected:
    void SetUp() override;
    static Fecha Dia(int anio, int mes, int dia) { return DateAFecha(QDate(anio, mes, dia)); }
    // The first quarter of 2026, books side.
    static OpcionesListado Opciones(TipoListado tipo);
    // The listing into a file of target `tipo` ("A" plain text, "C" CSV, "E" spreadsheet, "F"
    // PDF, "W" document); its bytes. `terminado` receives what Ejecuta answered.
    QByteArray Produce(const OpcionesListado& o, const QString& tipo = QStringLiteral("A"),
                       bool* terminado = nullptr, int exportarTotales = 0);
    // The lines of a plain-text listing (CR LF removed, page fill dropped).
    QStringList Lineas(const OpcionesListado& o);
    void Cuenta(const char* numero, const char* nombre, const char* moneda = "L");
    void
    Asiento(Fecha fecha, const char* numero, const char* texto,
            std::initializer_list<std::tuple<const char*, const char*, const char*, const char*>> renglones,
            const char* codigo = "", const char* ccosto = "");
    void Ejecuta(const QString& sql);
    // Handed to the listings Produce runs.
    std::function<bool()> interrumpe;
    // The page range and length of the jobs Produce runs.
    long desdeHoja = 1;
    int lineasHoja = 66;

    // The listing `Listado` with options `o` into a file of target `tipo`; its bytes.
    template <class Listado, class OpcionesDe>
    QByteArray ProduceListado(const OpcionesDe& o, const QString& tipo, bool* terminado,
                              int exportarTotales) {
        QTemporaryDir dir;
        TrabajoImpresion t;
        t.TipoSalida = tipo;
        t.LineasHoja = lineasHoja;
        t.DesdeHoja = desdeHoja;
        t.ExportarTotales = exportarTotales;
        t.Archivo = dir.filePath(QStringLiteral("listado.") + (tipo == u"E"   ? QStringLiteral("xlsx")
                                                               : tipo == u"F" ? QStringLiteral("pdf")
                                                               : tipo == u"W" ? QStringLiteral("odt")
                                                                              : QStringLiteral("txt")));
        EntornoImpresion e;
        e.port = &port;
        e.cn = &cn();
        RutinasImpresion motor(e);
        Listado listado(o, Sesion().Parametros, cn(), motor, t);
        listado.interrumpe = interrumpe;
        const bool fin = listado.Ejecuta();
        if (terminado) *terminado = fin;
        QFile f(t.Archivo);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // The lines of a plain-text listing (CR LF removed, page fill dropped).
    static QStringList LineasDeTexto(const QByteArray& texto);
};
