/*
 * Edits the seven translation balancing accounts for local and for foreign currency, for the
 * budget or the books as the constructor's flag chooses. The constructor loads both columns with
 * LeeCuentasBalanceo into a grid: row 0 holds the titles and rows 1 to 7 the fields. Aceptar reads
 * them back, stops at the first account that fails ExisteCuenta, and saves with
 * GrabaCuentasBalanceo, closing only when that succeeds.
 */
#include "processes/forms/FRMCtasTras.h"
#include "accounts/RutinasCuentas.h"
#include "data/ContextoSesion.h"
#include "processes/Traslacion.h"
#include "ui/forms/CampoTexto.h"
#include "ui/forms/Controles.h"
#include "ui/forms/ElegirCodigos.h"
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

FRMCtasTras::FRMCtasTras(bool presupuesto, QWidget* parent) : Formulario(parent), presupuesto_(presupuesto) {
    setObjectName(QStringLiteral("FRMCtasTras"));
    setWindowTitle(QStringLiteral("Cuentas de Balanceo - Traslación"));
    auto* rejilla = new QGridLayout;
    rejilla->addWidget(new QLabel(QStringLiteral("Moneda Local"), this), 0, 1);
    rejilla->addWidget(new QLabel(QStringLiteral("Moneda Extranjera"), this), 0, 2);
    CuentasBalanceo b;
    LeeCuentasBalanceo(Sesion().ConexionPrincipal(), presupuesto_, b);
    for (size_t i = 0; i < 7; ++i) {
        const int fila = int(i) + 1;
        // One pass per column: the tuple gives the field array to fill, the loaded values, the
        // object-name prefix and the grid column, so row 3 makes TXTLocal3 in column 1 and
        // TXTExtranjera3 in column 2.
        for (auto [campos, valores, nombre, columna] :
             {std::tuple{&TXTLocal, &b.local, "TXTLocal", 1},
              std::tuple{&TXTExtranjera, &b.extranjera, "TXTExtranjera", 2}}) {
            CampoTexto* campo =
                Nombrado(new CampoTexto(12, this), QString::fromLatin1(nombre) + QString::number(fila));
            campo->setText((*valores)[i]);
            (*campos)[i] = campo;
            rejilla->addWidget(campo, fila, columna);
            ConectaPicker(campo, [presupuesto](QWidget* c) { return ElegirCuenta(c, !presupuesto); });
            // A double click copies the account of the row above.
            if (i > 0) {
                // (*campos)[i - 1] was stored in the previous pass of the row loop, so the field
                // above already exists when the lambda captures it; copies stay within one column.
                CampoTexto* arriba = (*campos)[i - 1];
                connect(campo, &CampoLinea::DobleClic, this,
                        [campo, arriba] { campo->setText(arriba->text()); });
            }
        }
        // The label goes in column 0 and its mnemonic moves the focus to the local-currency field
        // of its row.
        rejilla->addWidget(Etiqueta(this, QStringLiteral("LBLCuenta%1").arg(fila),
                                    QStringLiteral("Cuenta Balanceo &%1").arg(fila), TXTLocal[i]),
                           fila, 0);
    }
    const FilaBotones botones = FilaAceptarCancelar();
    CMDAceptar = botones.aceptar;
    CMDCancelar = botones.cancelar;
    auto* todo = new QVBoxLayout(this);
    todo->addLayout(rejilla);
    todo->addLayout(botones.fila);
    connect(CMDAceptar, &QPushButton::clicked, this, &FRMCtasTras::Aceptar);
    connect(CMDCancelar, &QPushButton::clicked, this, &QDialog::reject);
}

void FRMCtasTras::Aceptar() {
    Conexion& cn = Sesion().ConexionPrincipal();
    CuentasBalanceo b;
    // Fields are checked row by row, local before foreign; the first one that fails gets the focus
    // and nothing is saved.
    for (size_t i = 0; i < 7; ++i)
        for (auto [campo, valor] :
             {std::pair{TXTLocal[i], &b.local[i]}, std::pair{TXTExtranjera[i], &b.extranjera[i]}}) {
            *valor = campo->text().trimmed();
            // An empty field passes without a lookup; a filled one must make ExisteCuenta return
            // 0, in mode CJ for the budget or CI for the books.
            if (!valor->isEmpty() &&
                ExisteCuenta(*valor, presupuesto_ ? QStringLiteral("CJ") : QStringLiteral("CI"), cn) != 0) {
                campo->setFocus();
                return;
            }
        }
    // On a failed save the dialog stays open.
    if (GrabaCuentasBalanceo(cn, presupuesto_, b)) accept();
}
