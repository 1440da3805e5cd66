#pragma once
#include <QString>

// The check digit of an Argentine tax id (CUIT): modulus 11 over the digits among the first
// 12 characters, weighed 5,4,3,2,7,6,5,4,3,2,7,6. 0 when the remainder is 0, else 11 minus it;
// 10 matches no digit.
int DigitoVerificadorCuit(const QString& cuit);
// The last character of the trimmed text, read as a number (0 when it is not a digit),
// equals the check digit.
bool CuitCorrecto(const QString& cuit);
// Only Argentina (country blank or "A") verifies the tax id.
bool PaisVerificaCuit(const QString& pais);

// 1 when the tax id passes, is blank or is not verified in `pais`; otherwise the answer to
// "Dígito Verificador Incorrecto" (OK 1, Cancel 2; Cancel preselected). Never blocks saving:
// the caller decides what the answer means.
int VerificaCuit(const QString& cuit, const QString& pais);
