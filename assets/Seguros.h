#pragma once
#include "data/Fecha.h"
#include "data/Importe.h"
#include "ui/GrillaSentencia.h"
#include <QString>
#include <QStringList>
#include <optional>

class Conexion;

// The insurance policies (SEGUROS), keyed by policy and company; assets name theirs in
// BIENES.POLIZA and BIENES.COMPANIA. Writes run as one transaction and are audited under "SE".

struct RegistroSeguro {
    QString POLIZA;                                               // 8 digits
    QString COMPANIA;                                             // AF08 code
    Fecha FECHACONTRATACION = 0, FECHAINICIO = 0, FECHAFINAL = 0; // 0: none
    Importe MONTOASEGML, MONTOASEGME, PRIMAML, PRIMAME;
    QString RIESGO;
};

// A typed policy number as stored (PolizaConCeros): its digits, left-padded with zeros to 8. Empty
// when it is blank, holds anything but digits, or has more than 8 digits.
QString NormalizaPoliza(const QString& texto);

// The editor's grid: one row per policy and insured asset (a policy without assets gives one row).
PartesSentencia PartesGrillaSeguros();

// None when the policy or the company is blank or there is no such policy.
std::optional<RegistroSeguro> LeeSeguro(const QString& poliza, const QString& compania, Conexion& cn);

// "Continuar" of a new policy: "Ya existe el Seguro" when the key is taken. True when it is free.
bool ClaveSeguroLibre(const QString& poliza, const QString& compania, const QString& titulo, Conexion& cn);

// "&Aceptar": a new policy or a change of one, in one transaction, then audited "N" or "M" with the
// key policy + company and, for a change, each changed field as now - before.
bool GrabaSeguro(const RegistroSeguro& s, bool nuevo, Conexion& cn);

// After "Esta seguro que desea eliminar el Seguro" and, when assets carry it, "Existen Bienes
// asignados a esta poliza." (both default No): the audit row, the policy and the assets' reference
// to it in one transaction.
bool EliminaSeguro(const QString& poliza, const QString& compania, const QString& titulo, Conexion& cn);

// Gives a policy and the assets that carry it a new number in one transaction, audited "R". An
// existing new number gives "Ya Existe un Seguro con ese numero" under `titulo`.
bool RenumeraSeguro(const QString& anterior, const QString& nuevo, const QString& compania,
                    const QString& titulo, Conexion& cn);

// One policy to the assets named, in their order, in one transaction; not audited. "Proceso
// Terminado" or "Proceso Cancelado" under `titulo`.
bool AsignaSeguro(const QString& poliza, const QString& compania, const QStringList& bienes,
                  const QString& titulo, Conexion& cn);
