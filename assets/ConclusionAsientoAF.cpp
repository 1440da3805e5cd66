/*
 * Derives the entry type, header table and default file from the session settings, and pads the
 * request's numbers. After a generation it shows the warnings, stops on an entry without lines or
 * out of balance, and asks before importing into the books.
 */
#include "assets/ConclusionAsientoAF.h"
#include "assets/AsientosAF.h"
#include "assets/ImportacionContabilidad.h"
#include "data/ContextoSesion.h"
#include "data/Interaccion.h"
#include "entries/FamiliaAsiento.h"

QString TipoAsientoAF() {
    // The variant code is trimmed before comparing, so padded values still match.
    return Sesion().Parametros.CodigoVariante.trimmed() == u"QUIV" ? QStringLiteral("AT")
                                                                   : QStringLiteral("AS");
}

QString TablaCabeceraAsientoAF() {
    return FamiliaDeTipo(TipoAsientoAF())->cabecera;
}

QString ArchivoAsientoAFPorDefecto() {
    return Sesion().DirectorioEmpresa + QStringLiteral("TRAVEC.DAT");
}

void CompletaPedidoAsientoAF(PedidoAsientoAF& p) {
    // rightJustified pads but never cuts: "12" becomes "000012" for the entry number, and a longer
    // value stays as typed.
    for (auto [campo, largo] : {std::pair{&p.asiento, 6}, {&p.codigo, 2}, {&p.casa, 4}, {&p.numero, 8}})
        *campo = campo->trimmed().rightJustified(largo, u'0');
}

FinAsientoAF ConcluyeAsientoAF(Conexion& cn, const PedidoAsientoAF& p, const ResultadoAsientoAF& r,
                               bool renumera) {
    Interaccion& port = Sesion().Port();
    QStringList avisos = r.avisos;
    if (r.sinFormato > 0)
        avisos << QString::number(r.sinFormato) +
                      QStringLiteral(" bienes sin formato de asiento no se asentaron.");
    // Warnings are shown before the checks, so they appear even when no lines or an unbalanced
    // entry follow.
    if (!avisos.isEmpty()) port.Mensaje(avisos.join(u'\n'), Icono::Exclamacion, TituloAsientoAF());
    if (r.registros == 0) {
        port.Mensaje(QStringLiteral("No hay renglones para el asiento."), Icono::Informacion,
                     TituloAsientoAF());
        return FinAsientoAF::SinRenglones;
    }
    if (!r.asiento.balancea) {
        port.Mensaje(QStringLiteral("Asiento NO Balancea."), Icono::Error, TituloAsientoAF());
        return FinAsientoAF::NoBalancea;
    }
    // Declining leaves the generated entry unimported and reports Pendiente.
    if (!port.Pregunta(QStringLiteral("Preparado para Importar en Contabilidad.\nContinua Importación?"),
                       QStringLiteral("Generación Asiento Contable"), true))
        return FinAsientoAF::Pendiente;
    ResultadoImportacion ri;
    // Only the import's success is used; the details in `ri` are discarded.
    return ImportacionContabilidad(cn, QStringLiteral("AF"), p.version, p.archivo, renumera, ri)
               ? FinAsientoAF::Importado
               : FinAsientoAF::NoImportado;
}
