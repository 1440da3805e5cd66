#include "data/SumaExacta.h"
#include "data/Importe.h"
#include <QSqlDriver>
#include <QString>
#include <QVariant>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <sqlite3.h>
#include <type_traits>

namespace {
// Fifteen significant digits survive a trip through a double: the largest balance REAL keeps exactly.
constexpr std::int64_t kMaximoExacto = 999999999999999LL;

// All-zero bytes are the empty state, as sqlite3_aggregate_context hands the memory over.
struct Acumulador {
    __int128 diezmilesimos = 0; // exact part
    long double aproximado = 0; // every value, for columns that are not amounts
    std::int64_t valores = 0;
    std::int64_t inexactos = 0;
    bool conDecimales = false;
};
static_assert(std::is_trivially_copyable_v<Acumulador>);

// SQLite aligns the aggregate context to 8 bytes only, while __int128 and long double need 16:
// the state is copied in and out instead of being used in place.
Acumulador Lee(const void* contexto) {
    Acumulador a;
    std::memcpy(&a, contexto, sizeof a);
    return a;
}

// A value with at most four decimals, as ten-thousandths.
bool EnDiezmilesimos(double v, std::int64_t& salida) {
    const long double escalado = static_cast<long double>(v) * 10000.0L;
    if (std::fabs(escalado) > 9.0e17L) return false;
    const long double redondo = std::nearbyint(escalado);
    const long double tolerancia = std::max(1.0L, std::fabs(escalado)) * 1e-9L;
    if (std::fabs(escalado - redondo) > tolerancia) return false;
    salida = static_cast<std::int64_t>(redondo);
    return true;
}

// The nearest double of an exact decimal, as SQLite reads the same number written as text: a
// stored balance rebuilt from the sum then equals the amount itself (1.14, not
// 1.1400000000000001). Adding the whole and the decimals as two doubles misses it by one unit
// in the last place on many amounts.
double MasCercano(__int128 diezmilesimos) {
    const __int128 q = diezmilesimos / 10000, r = diezmilesimos % 10000;
    if (q > INT64_MAX || q < INT64_MIN) return static_cast<double>(q) + static_cast<double>(r) / 10000.0;
    char texto[48];
    const int largo =
        std::snprintf(texto, sizeof texto, "%s%lld.%04lld", diezmilesimos < 0 ? "-" : "",
                      static_cast<long long>(q < 0 ? -q : q), static_cast<long long>(r < 0 ? -r : r));
    double valor = 0;
    std::from_chars(texto, texto + largo, valor);
    return valor;
}

void Suma(Acumulador& a, sqlite3_value* v, int signo) {
    a.valores += signo;
    if (sqlite3_value_numeric_type(v) == SQLITE_INTEGER) {
        const sqlite3_int64 i = sqlite3_value_int64(v);
        a.diezmilesimos += static_cast<__int128>(i) * 10000 * signo;
        a.aproximado += static_cast<long double>(i) * signo;
        return;
    }
    const double d = sqlite3_value_double(v);
    a.conDecimales = true;
    a.aproximado += static_cast<long double>(d) * signo;
    std::int64_t dm = 0;
    if (EnDiezmilesimos(d, dm))
        a.diezmilesimos += static_cast<__int128>(dm) * signo;
    else
        a.inexactos += signo;
}

void Acumula(sqlite3_context* ctx, sqlite3_value* v, int signo) {
    void* contexto = sqlite3_aggregate_context(ctx, sizeof(Acumulador));
    if (!contexto) {
        sqlite3_result_error_nomem(ctx);
        return;
    }
    if (sqlite3_value_numeric_type(v) == SQLITE_NULL) return;
    Acumulador a = Lee(contexto);
    Suma(a, v, signo);
    std::memcpy(contexto, &a, sizeof a);
}

void Paso(sqlite3_context* ctx, int, sqlite3_value** argv) {
    Acumula(ctx, argv[0], +1);
}
void Inverso(sqlite3_context* ctx, int, sqlite3_value** argv) {
    Acumula(ctx, argv[0], -1);
}

void Resultado(sqlite3_context* ctx) {
    const void* contexto = sqlite3_aggregate_context(ctx, 0);
    const Acumulador a = contexto ? Lee(contexto) : Acumulador{};
    if (a.valores == 0) {
        sqlite3_result_null(ctx);
        return;
    }
    if (a.inexactos != 0) {
        sqlite3_result_double(ctx, static_cast<double>(a.aproximado));
    } else if (!a.conDecimales) {
        const __int128 total = a.diezmilesimos / 10000;
        if (total > INT64_MAX || total < INT64_MIN)
            sqlite3_result_error(ctx, "integer overflow", -1);
        else
            sqlite3_result_int64(ctx, static_cast<sqlite3_int64>(total));
    } else {
        sqlite3_result_double(ctx, MasCercano(a.diezmilesimos));
    }
}

void Final(sqlite3_context* ctx) {
    Resultado(ctx);
}
void Valor(sqlite3_context* ctx) {
    Resultado(ctx);
}
// An operand of SUMA_IMPORTE as ten-thousandths: NULL is zero, a text is read exactly, a number
// must be an amount of at most four decimals.
bool Operando(sqlite3_value* v, std::int64_t& salida) {
    switch (sqlite3_value_type(v)) {
    case SQLITE_NULL:
        salida = 0;
        return true;
    case SQLITE_INTEGER: {
        const sqlite3_int64 i = sqlite3_value_int64(v);
        return !__builtin_mul_overflow(i, Importe::kEscala, &salida);
    }
    case SQLITE_FLOAT:
        return EnDiezmilesimos(sqlite3_value_double(v), salida);
    default: {
        const auto* texto = reinterpret_cast<const char*>(sqlite3_value_text(v));
        const std::optional<Importe> i = Importe::DeTexto(QString::fromUtf8(texto, sqlite3_value_bytes(v)));
        if (!i) return false;
        salida = i->Diezmilesimos();
        return true;
    }
    }
}

// SUMA_IMPORTE(a, b): a stored balance plus a posting, added as decimals. "a + b" on REAL columns
// drifts by binary rounding after enough postings; this stores the nearest double of the exact
// sum, which reads back as that very decimal.
void SumaImporte(sqlite3_context* ctx, int, sqlite3_value** argv) {
    std::int64_t a = 0, b = 0, total = 0;
    if (!Operando(argv[0], a) || !Operando(argv[1], b)) {
        sqlite3_result_error(ctx, "SUMA_IMPORTE: valor que no es un importe", -1);
        return;
    }
    if (__builtin_add_overflow(a, b, &total) || total > kMaximoExacto || total < -kMaximoExacto) {
        sqlite3_result_error(ctx, "SUMA_IMPORTE: el resultado excede el importe máximo", -1);
        return;
    }
    sqlite3_result_double(ctx, MasCercano(total));
}
} // namespace

bool RegistraSumaExacta(QSqlDatabase& db) {
    const QVariant h = db.driver()->handle();
    if (!h.isValid() || qstrcmp(h.typeName(), "sqlite3*") != 0) return false;
    sqlite3* base = *static_cast<sqlite3* const*>(h.data());
    if (!base) return false;
    return sqlite3_create_window_function(base, "SUM", 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr, Paso,
                                          Final, Valor, Inverso, nullptr) == SQLITE_OK &&
           sqlite3_create_function(base, "SUMA_IMPORTE", 2, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr,
                                   SumaImporte, nullptr, nullptr) == SQLITE_OK;
}
