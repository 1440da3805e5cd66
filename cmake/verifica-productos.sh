#!/usr/bin/env bash
# Only the product descriptor (data/ProductoBD) names a database product or a Qt driver: logic and
# forms ask it what a product does instead of comparing names. Tests may name products.
cd "$(dirname "$0")/.." || exit 2
source cmake/capas.sh
nombres='SQLITE|POSTGRESQL|POSTGRES|MYSQL|MARIADB|FIREBIRD|INTERBASE|SQL SERVER|SYBASE[A-Z ]*|ORACLE|ACCESS[A-Z0-9 ]*|MANUAL|DB2|QSQLITE|QPSQL|QMYSQL|QMARIADB|QIBASE|QODBC|QOCI|QDB2'
archivos=$(find "${capas[@]}" -name tests -prune -o \
    \( -name '*.h' -o -name '*.cpp' \) -print 2>/dev/null | grep -v '^data/ProductoBD\.' | sort)
# A literal that is a product or driver name, outside comments.
malos=$(awk -v re="\"($nombres)\"" '{ l = $0; sub(/(^|[[:space:]])\/\/.*$/, "", l); if (l ~ re) printf "%s:%d: %s\n", FILENAME, FNR, $0 }' $archivos)
if [ -n "$malos" ]; then
    echo "Estos archivos nombran un producto o driver fuera de data/ProductoBD (pregunte al descriptor):"
    echo "$malos"
    exit 1
fi
echo "productos sólo en el descriptor: 1 passed, 0 failed"
