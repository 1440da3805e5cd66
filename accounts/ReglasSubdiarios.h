#pragma once
#include "accounts/ReglasCuentas.h"
#include <QString>
#include <vector>

// The subledger form's own rules, without the widgets.

// VAT categories in the order offered: code and description; the code is stored.
const std::vector<OpcionCodigo>& CategoriasIva();
// A new subledger account starts as "Responsable Inscripto".
inline const QString kCategoriaInicial = QStringLiteral("RI");
// "Código &Impuesto" items as "code;description".
QString ItemCategoria(const OpcionCodigo& categoria);

// Paraguay, Peru and Bolivia call the tax id R.U.C.
QString EtiquetaCuit(const QString& pais);

// Customers' numbers begin with "V", suppliers' with "C".
bool NumeroSubdiarioValido(const QString& numero);

// What "&Aceptar" does with the number and the name typed, in this order: a blank number or
// name only sends the focus there, a number not beginning with V or C is refused with
// "Número no empieza con V o C", and then the record may be saved.
enum class PasoAceptar { FocoNumero, FocoNombre, NumeroInvalido, Graba };
PasoAceptar RevisaAceptar(const QString& numero, const QString& nombre);
inline const QString kNumeroInvalido = QStringLiteral("Número no empieza con V o C");
