#pragma once
#include <QString>
#include <compare>
#include <cstdint>
#include <optional>

// Money held exactly, in ten-thousandths. Sums and differences never drift; products with a
// rate or an index go through long double and are rounded half up to the target decimals.
class Importe {
public:
    static constexpr int kDecimales = 4;
    static constexpr std::int64_t kEscala = 10000;

    constexpr Importe() = default;
    static constexpr Importe DeDiezmilesimos(std::int64_t v) { return Importe(v); }
    static Importe DeEntero(std::int64_t unidades) { return Importe(unidades * kEscala); }
    // Half up (toward +infinity at the half, as the system's rounding routines do).
    static Importe DeDouble(long double valor, int decimales = kDecimales);
    // Invariant text ("-1234.5", "12", "1e3" refused); empty or blank reads as zero.
    static std::optional<Importe> DeTexto(const QString& texto);

    constexpr std::int64_t Diezmilesimos() const { return valor_; }
    long double ADouble() const { return static_cast<long double>(valor_) / kEscala; }
    Importe Redondeado(int decimales) const;
    Importe Por(long double factor, int decimales = kDecimales) const;
    // Invariant text with exactly `decimales` decimals, "." as separator.
    QString Texto(int decimales = kDecimales) const;
    bool EsCero() const { return valor_ == 0; }

    constexpr Importe operator+(Importe o) const { return Importe(valor_ + o.valor_); }
    constexpr Importe operator-(Importe o) const { return Importe(valor_ - o.valor_); }
    constexpr Importe operator-() const { return Importe(-valor_); }
    Importe& operator+=(Importe o) {
        valor_ += o.valor_;
        return *this;
    }
    Importe& operator-=(Importe o) {
        valor_ -= o.valor_;
        return *this;
    }
    constexpr auto operator<=>(const Importe&) const = default;
    // The sum, or nothing when it lies beyond what an amount can hold.
    static std::optional<Importe> Suma(Importe a, Importe b) {
        std::int64_t r = 0;
        if (__builtin_add_overflow(a.valor_, b.valor_, &r)) return std::nullopt;
        return Importe(r);
    }

private:
    constexpr explicit Importe(std::int64_t v) : valor_(v) {}
    std::int64_t valor_ = 0;
};

// The system's rounding: floor(x·f + 0.5000001) / f, so halves go up, also for negative values.
// Exact on amounts; `decimales` beyond the four an amount keeps leave it unchanged.
Importe RedondeoDecimales(const Importe& x, int decimales);
// For rates and indices, which are not amounts (the bias absorbs binary noise: 1.005 gives 1.01).
double RedondeoDecimales(double x, int decimales);
// Local amounts: f = `FactorDecimales` of the company (1 when it keeps 5 or more decimals).
Importe RedondeoImporte(const Importe& x, int factorDecimales);
// With the open company's `FactorDecimales`.
Importe RedondeoImporte(const Importe& x);
