#pragma once
#include <optional>

// The main window's placement in "Varios": "Maximizado", and "Left", "Top", "Width" and
// "Height" in pixels.
struct Colocacion {
    bool maximizado = true; // anything but "N" in "Maximizado"
    // A value that is missing or not a whole number is left out; so are sizes that are not
    // greater than 0, which no window can take.
    std::optional<int> left, top, width, height;
};

Colocacion LeeColocacion();
// Written as numbers in text form; "Maximizado" is never written (it is set by hand).
void GrabaColocacion(int left, int top, int width, int height);
