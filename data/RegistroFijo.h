#pragma once
#include "data/Fecha.h"
#include "data/Parametros.h"
#include <QString>
#include <array>
#include <initializer_list>
#include <optional>
#include <span>
#include <type_traits>
#include <variant>

// Records of fields at fixed positions, as TABLASC's FUNCION holds them. Each layout is declared
// once, as data (name, position, length, kind, member of a struct), and that declaration reads the
// record into the struct, writes the struct back into the record and shows the values. Positions are
// 1-based and count characters, not bytes: "ñ" is one position.

enum class ClaseCampo {
    Texto,        // the characters as stored, blank-padded to the length
    Recortado,    // the characters without surrounding blanks
    Entero,       // the leading digits (0 when none); written zero-padded on the left
    Decimal,      // "." as decimal point, "," between thousands ignored
    Digitos,      // one digit per position, into an array
    FechaAMD,     // "YYYYMMDD"; no date (blank, "_" or zeros) leaves the member as it was
    FechaDMA,     // "DDMMYYYY", the same way
    Marca,        // true only on the `si` letter
    MarcaSalvoNo, // true unless the `no` letter
    Numero,       // a rate or an index: plain decimal text right-aligned (CodecNumero); a value
                  // wider than the field does not fit
};

struct OpcionesCampo {
    char si = 'S';
    char no = 'N';
    int decimales = 0; // Decimal: decimals written
    // Read only: positions that another field of the record owns (a part of it, derived from it).
    bool soloLectura = false;
};

// What a field is, apart from where it goes in memory.
struct FormatoCampo {
    const char* nombre; // the member's name, as the command line shows it
    int desde;
    int largo;
    ClaseCampo clase;
    OpcionesCampo opciones;
};

// The member a field fills; a double is a Fecha or a rate.
template <class R>
using MiembroFijo =
    std::variant<QString R::*, int R::*, bool R::*, float R::*, double R::*, std::array<int, 3> R::*>;

namespace registro_fijo {
// Which kinds each member type may hold; the index is the alternative of MiembroFijo.
consteval bool ClaseAdmitida(std::size_t tipo, ClaseCampo c, int largo) {
    switch (tipo) {
    case 0:
        return c == ClaseCampo::Texto || c == ClaseCampo::Recortado;
    case 1:
        return c == ClaseCampo::Entero;
    case 2:
        return (c == ClaseCampo::Marca || c == ClaseCampo::MarcaSalvoNo) && largo == 1;
    case 3:
        return c == ClaseCampo::Decimal;
    case 4: // doubles: decimals, plain numbers and dates
        return c == ClaseCampo::Decimal || c == ClaseCampo::Numero ||
               ((c == ClaseCampo::FechaAMD || c == ClaseCampo::FechaDMA) && largo == 8);
    default:
        return c == ClaseCampo::Digitos && largo == 3;
    }
}
} // namespace registro_fijo

template <class R> struct CampoFijo : FormatoCampo {
    MiembroFijo<R> miembro;

    // A field that does not fit the record, or whose kind does not suit its member, stops the build.
    consteval CampoFijo(const char* nombre, int desde, int largo, ClaseCampo clase, MiembroFijo<R> m,
                        OpcionesCampo opciones = {})
        : FormatoCampo{nombre, desde, largo, clase, opciones}, miembro(m) {
        if (desde < 1 || largo < 1 || desde - 1 + largo > kLargoFuncion)
            throw "el campo no cabe en el registro";
        if (!registro_fijo::ClaseAdmitida(m.index(), clase, largo))
            throw "la clase del campo no corresponde a su miembro";
    }
};

// The leading `largo` characters of a row, trimmed: what the code pickers show as the description
// of any table's row, however many characters the picker has room for.
QString DescripcionTabla(const QString& funcion, int largo);
// The same in SQL, and a field's characters in SQL (MID$ and LEFT$ as the dialect translates them).
QString DescripcionTablaSQL(int largo);
QString CampoSQL(const FormatoCampo& c);

// A layout: the TABLASC key of the record and its fields.
template <class R> struct RegistroFijo {
    const char* clave;
    std::span<const CampoFijo<R>> campos;
};

// The number the leading digits of a text make (blanks around it ignored); 0 when there are none.
int EnteroInicial(const QString& texto);

// A stored eight-digit date: "D" for "DDMMYYYY", any other letter for "YYYYMMDD"; "/" are
// ignored. Blank, all "_" or year 0 give 0; a month or day out of range carries over as date
// arithmetic does (30/02/2007 is 02/03/2007).
Fecha FechaDeTexto(const QString& texto, const QString& formato);

// Reading a field's positions into a value of its member's type. A double member (Fecha) holds a
// date or, for Numero, a plain number.
void LeeValor(const FormatoCampo& c, const QString& funcion, QString& v);
void LeeValor(const FormatoCampo& c, const QString& funcion, int& v);
void LeeValor(const FormatoCampo& c, const QString& funcion, bool& v);
void LeeValor(const FormatoCampo& c, const QString& funcion, float& v);
void LeeValor(const FormatoCampo& c, const QString& funcion, double& v);
void LeeValor(const FormatoCampo& c, const QString& funcion, std::array<int, 3>& v);

// The field's characters for a value, exactly `largo` of them; none when the value does not fit
// (a number too wide or negative, a date out of years 1-9999, a digit beyond 9).
std::optional<QString> TextoCampo(const FormatoCampo& c, const QString& v);
std::optional<QString> TextoCampo(const FormatoCampo& c, int v);
std::optional<QString> TextoCampo(const FormatoCampo& c, bool v);
std::optional<QString> TextoCampo(const FormatoCampo& c, float v);
std::optional<QString> TextoCampo(const FormatoCampo& c, double v);
std::optional<QString> TextoCampo(const FormatoCampo& c, const std::array<int, 3>& v);

// A value as a person reads it: texts without their padding, "S"/"N", dates "dd/MM/yyyy" (blank
// when none), numbers in their shortest form, digits "2, 4, 6".
QString MuestraValor(const FormatoCampo& c, const QString& v);
QString MuestraValor(const FormatoCampo& c, int v);
QString MuestraValor(const FormatoCampo& c, bool v);
QString MuestraValor(const FormatoCampo& c, float v);
QString MuestraValor(const FormatoCampo& c, double v);
QString MuestraValor(const FormatoCampo& c, const std::array<int, 3>& v);

// Fills the struct's members from the record (padded to 100 characters when shorter).
template <class R> void LeeRegistroFijo(const RegistroFijo<R>& r, const QString& funcion, R& destino) {
    const QString f = funcion.leftJustified(kLargoFuncion);
    for (const CampoFijo<R>& c : r.campos)
        std::visit([&](auto m) { LeeValor(c, f, destino.*m); }, c.miembro);
}

// The field's value in the struct, as MuestraValor shows it.
template <class R> QString MuestraCampo(const CampoFijo<R>& c, const R& origen) {
    return std::visit([&](auto m) { return MuestraValor(c, origen.*m); }, c.miembro);
}

// The first field whose value does not fit it, so the person can be told which; none when all fit.
template <class R> const FormatoCampo* CampoQueNoCabe(const RegistroFijo<R>& r, const R& origen) {
    for (const CampoFijo<R>& c : r.campos)
        if (!c.opciones.soloLectura &&
            !std::visit([&](auto m) { return TextoCampo(c, origen.*m); }, c.miembro))
            return &c;
    return nullptr;
}

// Cuts every text member to its field's length, for values of which the record keeps only the start.
template <class R> void CortaTextos(const RegistroFijo<R>& r, R& valores) {
    for (const CampoFijo<R>& c : r.campos)
        if (const auto* m = std::get_if<QString R::*>(&c.miembro)) valores.** m = (valores.**m).left(c.largo);
}

// Writes the struct's members into the record; every position no field owns keeps its content.
// When a value does not fit its field nothing is written and the result is false.
template <class R> bool EscribeRegistroFijo(const RegistroFijo<R>& r, const R& origen, QString& funcion) {
    QString nuevo = funcion;
    for (const CampoFijo<R>& c : r.campos) {
        if (c.opciones.soloLectura) continue;
        const std::optional<QString> texto =
            std::visit([&](auto m) { return TextoCampo(c, origen.*m); }, c.miembro);
        if (!texto) return false;
        PoneCampo(nuevo, c.desde, c.largo, *texto);
    }
    funcion = nuevo;
    return true;
}

// Read, modify, write: the record of `r.clave` in TABLASC gets the struct's members, every other
// position as it was. False when a value does not fit (nothing is written) or the write failed.
template <class R> bool GrabaRegistroFijo(const RegistroFijo<R>& r, const R& origen, Conexion& cn) {
    const QString clave = QString::fromLatin1(r.clave);
    QString funcion = LeeTabla(clave, cn);
    return EscribeRegistroFijo(r, origen, funcion) && GrabaClave(clave, funcion, cn);
}

// The field of a layout that fills member `m`. Asking for a member the layout does not hold is a
// mistake in the code, not in the data: it stops the program.
template <class R, class T> const CampoFijo<R>& CampoDe(const RegistroFijo<R>& r, T R::*m) {
    for (const CampoFijo<R>& c : r.campos)
        if (const auto* p = std::get_if<T R::*>(&c.miembro); p && *p == m) return c;
    qFatal("%s: campo sin declarar", r.clave);
}

// One field of a record, read as LeeRegistroFijo reads it; positions past a short record are
// blanks. A date field without a date gives 0.
template <class R, class T> T LeeCampoFijo(const RegistroFijo<R>& r, T R::*m, const QString& funcion) {
    T valor{};
    LeeValor(CampoDe(r, m), funcion.leftJustified(kLargoFuncion), valor);
    return valor;
}

// Writes one field, every other position as it was (a short record is first padded to 100
// characters). A value that does not fit, or a read-only field, leaves the record alone and
// gives false.
template <class R, class T>
bool EscribeCampoFijo(const RegistroFijo<R>& r, T R::*m, const T& valor, QString& funcion) {
    const CampoFijo<R>& c = CampoDe(r, m);
    if (c.opciones.soloLectura) return false;
    const std::optional<QString> texto = TextoCampo(c, valor);
    if (!texto) return false;
    PoneCampo(funcion, c.desde, c.largo, *texto);
    return true;
}

// Read, modify, write of only the fields of `miembros` in the record `clave` (the layout's key
// when empty); a missing row starts as blanks. False when a value does not fit (nothing is
// written) or the write failed.
template <class R>
bool GrabaCamposFijos(const RegistroFijo<R>& r, const R& origen,
                      std::initializer_list<std::type_identity_t<MiembroFijo<R>>> miembros, Conexion& cn,
                      const QString& clave = {}) {
    const QString k = clave.isEmpty() ? QString::fromLatin1(r.clave) : clave;
    QString funcion = LeeTabla(k, cn);
    for (const MiembroFijo<R>& miembro : miembros)
        if (!std::visit([&](auto m) { return EscribeCampoFijo(r, m, origen.*m, funcion); }, miembro))
            return false;
    return GrabaClave(k, funcion, cn);
}
