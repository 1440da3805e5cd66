#pragma once
#include <QString>

// The check digit of an Argentine tax id (CUIT): modulus 11 over its first ten digits, weighed
// 5,4,3,2,7,6,5,4,3,2. 0 when the remainder is 0, else 11 minus it; 10 (remainder 1) matches
// no digit. -1 when the text is not eleven digits once its dashes are removed.
int DigitoVerificadorCuit(const QString& cuit);
// Eleven digits once the dashes and the blanks around are removed, the last one being the check
// digit of the first ten.
bool CuitCorrecto(const QString& cuit);
// Only Argentina (country blank or "A") verifies the tax id.
bool PaisVerificaCuit(const QString& pais);

// 1 when the tax id passes, is blank or is not verified in `pais`; otherwise the answer to
// "Dígito Verificador Incorrecto" (OK 1, Cancel 2; Cancel preselected). Never blocks saving:
// the caller decides what the answer means.
int VerificaCuit(const QString& cuit, const QString& pais);
