/*
 * Turns a random value in [0, 1) into a logo effect number from 6 to 23, drawing again until it is
 * one of seven accepted numbers.
 */
#include "app/EfectoLogo.h"
#include <QRandomGenerator>
#include <cmath>

int SorteaEfecto(const std::function<double()>& azar) {
    for (;;) {
        // Example: r = 0.5 gives floor(15) = 15, which is refused; r = 0.05 gives floor(6.9) = 6,
        // which is returned.
        const int efecto = int(std::floor(18 * azar() + 6));
        switch (efecto) {
        case 6:
        case 7:
        case 8:
        case 13:
        case 14:
        case 17:
        case 18:
            return efecto;
        default:
            break;
        }
    }
}

int SorteaEfecto() {
    return SorteaEfecto([] { return QRandomGenerator::global()->generateDouble(); });
}
