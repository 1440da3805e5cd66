#include "ui/Recorrido.h"
#include <gtest/gtest.h>
#include <vector>

namespace {

// Places that can take the focus; returns the place reached and the places tried.
std::pair<int, std::vector<int>> Recorre(int activo, const std::vector<bool>& puede) {
    std::vector<int> probados;
    const int r = PasaSiguiente(activo, int(puede.size()), [&](int lugar) {
        probados.push_back(lugar);
        return bool(puede[size_t(lugar)]);
    });
    return {r, probados};
}

TEST(Recorrido, SiguienteLugarQueTomaElFoco) {
    const std::vector<bool> todos(5, true);
    EXPECT_EQ(Recorre(1, todos).first, 2);
    EXPECT_EQ(Recorre(4, todos).first, 0);  // past the last, back to the first
    EXPECT_EQ(Recorre(-1, todos).first, 0); // no active control

    const std::vector<bool> saltea{true, false, false, true, false};
    EXPECT_EQ(Recorre(0, saltea), std::make_pair(3, std::vector<int>{1, 2, 3}));
    // From the last, over a first place that refuses, in the second walk.
    EXPECT_EQ(Recorre(3, {false, true, false, true}), std::make_pair(1, std::vector<int>{0, 1}));
    EXPECT_EQ(Recorre(3, saltea), std::make_pair(0, std::vector<int>{4, 0}));
}

TEST(Recorrido, NadieTomaElFoco) {
    const auto [r, probados] = Recorre(1, std::vector<bool>(4, false));
    EXPECT_EQ(r, -1);
    EXPECT_GE(probados.size(), 4u);
    EXPECT_LE(probados.size(), 8u);
    EXPECT_EQ(Recorre(-1, {}).first, -1);
}

} // namespace
