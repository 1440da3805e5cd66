#pragma once
#include "printing/CeldasListado.h"
#include <QString>
#include <vector>

// The print job. Listings copy the template the output dialog filled and pass their own copy
// to every operation of the engine. Texts are unbounded: a path is never cut.
struct TrabajoImpresion {
    QString Descripcion = QStringLiteral("Inexistente");
    QString Dispositivo = QStringLiteral("Inexistente");
    QString Puerto = QStringLiteral("LPT1");
    int Bandeja = 0;
    // 1 kind (W, D, F), 2 form (M, T), 3 orientation, 4 automatic feed, 5 carriage, 6 lines per inch.
    QString Opciones = QStringLiteral("W PNA ");
    int LineasHoja = 72;
    int TamanoHoja = 0;
    QString LetraNormal = QStringLiteral("Courier New");
    QString LetraComprimida = QStringLiteral("Courier New");
    double SizeNormal = 0;
    double SizeComprimida = 0;
    QString ResaltadaOn, ResaltadaOff, Salto8, Salto6;
    long Hoja = 0;
    QString TipoSalida;
    long FilaPlanilla = 0;
    QString Archivo;
    int HojasPantalla = 0;
    int Renglon = 0;
    int PararPorHoja = 0;
    int ExportarTotales = 0;
    long DesdeHoja = 1;
    QString FechaListado;
    QString Impresora;
    long HastaHoja = 99999;
    int Margen = 0;
    QString Linea;
    int ErrorSalida = 0;
    int FechaHoraUsuario = 0;
    QString Marca, Modelo;
    QString PuntoVenta = QStringLiteral("0000");
    QString Comprobante;
    int PuertoFiscal = 0;
    int Recuadro = 0;
    // Cells 1..N of the next line for the spreadsheet and delimited targets; index 0 is unused.
    std::vector<CeldaTipada> CeldasListado;

    // A page is open (NuevaHoja ran and FinHoja has not yet).
    bool HojaAbierta = false;
    // Some page was opened during the listing.
    bool HuboHoja = false;
    // The person stopped the listing (preview cancelled, output error cancelled).
    bool Cancelado = false;
    // The listing stopped after "Hasta Hoja": the output is kept.
    bool LimiteAlcanzado = false;

    QChar Opcion(int n) const { return n >= 1 && n <= Opciones.size() ? Opciones[n - 1] : QChar(u' '); }
    void FijaOpcion(int n, QChar valor);
    QChar Clase() const { return Opcion(1); }
    bool FormaT() const { return Opcion(2) == u'T'; }
    bool Vertical() const { return Opcion(3) == u'P' || Opcion(3) == u'1'; }
    bool AlimentacionAutomatica() const { return Opcion(4) == u'S'; }
    bool CarroLargo() const { return Opcion(5) == u'L'; }
    // 6 or 8; blank or 0 reads as 6.
    int LineasPorPulgada() const { return Opcion(6) == u'8' ? 8 : 6; }
    // Columns a listing has: 132 on a wide carriage, 80 otherwise.
    int Columnas() const { return CarroLargo() ? 132 : 80; }
    // Sets cell i (from 1), growing the array as needed.
    void Celda(int i, const CeldaTipada& valor);
    bool Fin() const { return Cancelado || LimiteAlcanzado; }
};
