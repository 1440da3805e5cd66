#!/usr/bin/env bash
# Includes point down the layers of cmake/capas.sh, so the libraries cannot form a cycle:
# - logic includes logic of its own layer or a lower one, never forms or tests;
# - forms include logic and forms of their own layer or a lower one, and the forms base (ui and
#   ui/forms), which every forms library links;
# - tests include anything of their own layer or a lower one, the forms base with its test support,
#   and the benchmarks' data generator (bench/).
# The programs (app/main, cli/main, bench/) stand above every layer and are not checked.
cd "$(dirname "$0")/.." || exit 2
source cmake/capas.sh

# CMakeLists.txt adds the layers in the same order.
orden=$(sed -n 's/^add_subdirectory(\([a-z]*\))$/\1/p' CMakeLists.txt | grep -vx bench | xargs)
if [ "$orden" != "${capas[*]}" ]; then
    echo "CMakeLists.txt agrega los directorios en otro orden que cmake/capas.sh:"
    echo "  CMakeLists.txt: $orden"
    echo "  cmake/capas.sh: ${capas[*]}"
    exit 1
fi

archivos=$(for capa in "${capas[@]}"; do
    find "$capa" -path "$capa/main" -prune -o \( -name '*.h' -o -name '*.cpp' \) -print
done | sort)
# shellcheck disable=SC2086
malos=$(awk -v capas="${capas[*]}" '
    function clase(ruta) { return ruta ~ /\/tests\// ? "tests" : ruta ~ /\/forms\// ? "forms" : "logica" }
    BEGIN { n = split(capas, lista, " "); for (i = 1; i <= n; i++) rango[lista[i]] = i }
    /^[ \t]*#[ \t]*include[ \t]*"[a-z]+\// {
        destino = $0
        sub(/^[^"]*"/, "", destino); sub(/".*$/, "", destino)
        origen = FILENAME; sub(/\/.*$/, "", origen)
        capa = destino; sub(/\/.*$/, "", capa)
        de = clase(FILENAME); a = clase(destino)
        if (!(capa in rango)) {
            if (!(de == "tests" && capa == "bench"))
                printf "%s:%d: %s no pertenece a ninguna capa\n", FILENAME, FNR, destino
            next
        }
        abajo = rango[capa] <= rango[origen]
        base = capa == "ui"
        if (de == "logica") ok = a == "logica" && abajo
        else if (de == "forms") ok = a != "tests" && (abajo || base)
        else ok = abajo || base
        if (!ok) printf "%s:%d: %s (%s de %s) desde %s de %s\n", FILENAME, FNR, destino, a, capa, de, origen
    }' $archivos)
if [ -n "$malos" ]; then
    echo "Inclusiones que suben de capa (orden en cmake/capas.sh):"
    echo "$malos"
    exit 1
fi
echo "capas hacia abajo: 1 passed, 0 failed"
