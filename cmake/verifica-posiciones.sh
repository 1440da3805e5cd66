#!/usr/bin/env bash
# TABLASC records (FUNCION) are read and written through their declared layouts
# (data/RegistroFijo.h): a position typed anywhere else drifts from the layout that owns it.
# Fails, naming file and line, on a position read or write of FUNCION text outside the layouts'
# machinery. Tests may still build records by position: they check the layouts from outside.
cd "$(dirname "$0")/.." || exit 2
source cmake/capas.sh

# Where positions are allowed, and why.
permitidos=(
    data/RegistroFijo.h data/RegistroFijo.cpp # the layouts' machinery
    data/CodecNumero.h data/CodecNumero.cpp   # the number fields' codec, used by the machinery
    data/Parametros.h                         # declares TomaCampo/PoneCampo (defined with the machinery)
)

# A position read or write of FUNCION text:
# - the positional helpers, which take a position and a length;
# - a cut, an index or a replacement on a FUNCION text (a variable or member named funcion... or
#   cabecera, what LeeTabla/LeeFuncion return, or the FUNCION column of a recordset);
# - a cut of FUNCION inside SQL.
funcion='(\b[a-z_]*funcion[A-Za-z_]*|\bcabecera|\b(LeeTabla|LeeTablaDao|LeeFuncion)\(([^()]|\([^()]*\))*\)|Texto\((kFuncion|QStringLiteral\("FUNCION"\))\))'
corte='(\.|->)(mid|left|right|sliced|first|last|chopped|at|replace|insert|remove)\('
patron="\\b(TomaCampo|PoneCampo|PoneNumero|LeeNumero)\\(|${funcion}(${corte}|\\[)|(MID|LEFT|RIGHT|SUBSTRING)\\\$?\\( *FUNCION"

fuentes=$(find "${capas[@]}" \
    \( -name tests -prune \) -o \( -name '*.h' -o -name '*.cpp' \) -print 2>/dev/null | sort)
fuentes=$(grep -vxF -f <(printf '%s\n' "${permitidos[@]}") <<<"$fuentes")
# Comments do not count.
malos=$(grep -nHE "$patron" $fuentes 2>/dev/null | grep -vE '^[^:]+:[0-9]+: *//')
if [ -n "$malos" ]; then
    echo "Posiciones de FUNCION fuera de los formatos declarados (data/RegistroFijo.h):"
    echo "$malos"
    exit 1
fi
echo "posiciones de TABLASC: 1 passed, 0 failed"
