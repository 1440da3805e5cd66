/*
 * Holds the printer editor's rules apart from its widgets. ValidaImpresora finds the first missing
 * datum of a definition, so the editor can show the message and focus that control. Fixed tables
 * give the fiscal brands and models, the models that take options or a logo, and the paper bin
 * codes with their names. PuertosDisponibles lists the device files present now. The only state is
 * the function-local static tables, built on first use.
 */
#include "printing/DefinicionImpresora.h"
#include <QDir>
#include <map>

// The checks run in a fixed order and the first failure is returned. The class must be "W", "D" or
// "F", and each branch checks only that class's fields. Example: class "D" with lineas 0 and a
// blank port reports "Falta la cantidad de líneas". A definition that passes returns an empty
// FaltaDato, whose Vacia() is true.
FaltaDato ValidaImpresora(const ImpresoraLogica& d) {
    if (d.codigo.trimmed().isEmpty())
        return {QStringLiteral("Falta el código de la impresora"), QStringLiteral("TXTCodigo")};
    if (d.descripcion.trimmed().isEmpty())
        return {QStringLiteral("Falta la descripión de la impresora"), QStringLiteral("TXTDescripcion")};
    if (d.clase != u"W" && d.clase != u"D" && d.clase != u"F")
        return {QStringLiteral("Falta el tipo de impresora"), QStringLiteral("OPTImpresora")};
    if (d.clase == u"D") {
        if (d.lineas <= 0)
            return {QStringLiteral("Falta la cantidad de líneas"), QStringLiteral("TXTLineas")};
        if (d.puerto.trimmed().isEmpty())
            return {QStringLiteral("Falta el puerto"), QStringLiteral("COMPort")};
        if (d.carro.trimmed().isEmpty())
            return {QStringLiteral("Falta el carro"), QStringLiteral("OPTCarro")};
    } else if (d.clase == u"W") {
        if (d.dispositivo.trimmed().isEmpty())
            return {QStringLiteral("Falta la impresora"), QStringLiteral("COMImpresora")};
        if (d.bandeja.trimmed().isEmpty())
            return {QStringLiteral("Falta la alimentación"), QStringLiteral("COMAlimentacion")};
        if (d.papel.trimmed().isEmpty())
            return {QStringLiteral("Falta el tamaño de hoja"), QStringLiteral("COMTamanos")};
        if (d.fuenteNormal.trimmed().isEmpty())
            return {QStringLiteral("Falta la letra normal"), QStringLiteral("COMFontNormal")};
        if (d.fuenteComprimida.trimmed().isEmpty())
            return {QStringLiteral("Falta la letra comprimida"), QStringLiteral("COMFontComprimida")};
        // Font sizes are required only when forma is "T". A blank forma passes these two checks
        // and is then reported by the forma check further down.
        if (d.forma == u"T" && d.sizeNormal.trimmed().isEmpty())
            return {QStringLiteral("Falta el tamaño de la letra normal"), QStringLiteral("COMSizeNormal")};
        if (d.forma == u"T" && d.sizeComprimida.trimmed().isEmpty())
            return {QStringLiteral("Falta el tamaño de la letra comprimida"),
                    QStringLiteral("COMSizeComprimida")};
        if (d.carro.trimmed().isEmpty())
            return {QStringLiteral("Falta el carro"), QStringLiteral("OPTCarro")};
        if (d.forma.trimmed().isEmpty()) return {QStringLiteral("Falta la forma"), QStringLiteral("OPTTipo")};
        if (d.orientacion.trimmed().isEmpty())
            return {QStringLiteral("Falta la orientación"), QStringLiteral("OPTOrientacion")};
        if (d.lineasPulgada.trimmed().isEmpty())
            return {QStringLiteral("Falta el salto de renglón"), QStringLiteral("OPTSalto")};
    } else {
        if (d.marca.trimmed().isEmpty())
            return {QStringLiteral("Falta la marca"), QStringLiteral("COMMarca")};
        if (d.modelo.trimmed().isEmpty())
            return {QStringLiteral("Falta el modelo"), QStringLiteral("COMModelo")};
        if (d.puerto.trimmed().isEmpty())
            return {QStringLiteral("Falta el puerto"), QStringLiteral("COMPort")};
    }
    return {};
}

// The brands keep this order, which is the order the list shows.
QStringList MarcasFiscales() {
    return {QStringLiteral("HASAR"), QStringLiteral("EPSON"), QStringLiteral("NCR"),
            QStringLiteral("OLIVETTI")};
}

// The comparison is exact and case-sensitive; an unknown brand, including "hasar", gives an empty
// list.
QStringList ModelosFiscales(const QString& marca) {
    if (marca == u"HASAR")
        return {"SMH/P-614F", "SMH/PL-8F",  "SMH/P-615F", "SMH/P-PR4F",
                "SMH/P-930F", "SMH/P-951F", "SMH/P-320F", "SMH/PJ-20F"};
    if (marca == u"NCR") return {"2008"};
    if (marca == u"OLIVETTI") return {"320F"};
    if (marca == u"EPSON")
        return {"TM-2000AF+", "LX-300F", "TM-300A/F", "TM-300AF+", "TM-U950F", "TM-T285F", "TM-2000AF"};
    return {};
}

// Every logo model takes the options, plus "LX-300F", which has no logo.
bool ModeloConOpciones(const QString& modelo) {
    return ModeloConLogo(modelo) || modelo == u"LX-300F";
}

bool ModeloConLogo(const QString& modelo) {
    static const QStringList conLogo{"SMH/P-320F", "SMH/PJ-20F", "320F", "2008", "SMH/PL-8F"};
    return conLogo.contains(modelo);
}

// The codes match the keys of NombreBandeja's table, so every listed code has a name; 12 and 13
// are not among them.
const std::vector<int>& CodigosBandeja() {
    static const std::vector<int> codigos{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 14};
    return codigos;
}

// An unknown code keeps its number in the text, for example 12 gives "Otra (No reconocido);12".
QString NombreBandeja(int codigo) {
    static const std::map<int, QString> nombres{{0, "Defecto"},
                                                {1, "Bandeja superior"},
                                                {2, "Bandeja inferior"},
                                                {3, "Bandeja intermedia"},
                                                {4, "Alimentación manual"},
                                                {5, "Alimentador de sobres"},
                                                {6, "Alimentador de sobres manual"},
                                                {7, "Predeterminado"},
                                                {8, "Alimentador por tracción"},
                                                {9, "Alimentador de papel pequeño"},
                                                {10, "Alimentador de papel grande"},
                                                {11, "Alimentador de gran capacidad"},
                                                {14, "Cartucho de cassette"}};
    const auto it = nombres.find(codigo);
    return it != nombres.end() ? it->second
                               : QStringLiteral("Otra (No reconocido);") + QString::number(codigo);
}

// Each pattern is split at its last "/" into a directory and a name filter. QDir::System is needed
// because device nodes are not regular files. Results come pattern by pattern, sorted by name
// within each, and a missing directory adds nothing.
QStringList PuertosDisponibles() {
    QStringList puertos;
    for (const QString& patron : {QStringLiteral("/dev/lp*"), QStringLiteral("/dev/usb/lp*"),
                                  QStringLiteral("/dev/ttyS*"), QStringLiteral("/dev/ttyUSB*")}) {
        // Example: "/dev/usb/lp*" gives the directory "/dev/usb" and the filter "lp*".
        const qsizetype barra = patron.lastIndexOf(u'/');
        const QDir dir(patron.left(barra));
        for (const QString& n :
             dir.entryList({patron.mid(barra + 1)}, QDir::System | QDir::Files, QDir::Name))
            puertos << dir.filePath(n);
    }
    return puertos;
}
