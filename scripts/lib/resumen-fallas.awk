# Prints, for each failed test of a ctest LastTest.log, the few lines that tell why, so the reason
# is among the last lines of a run's output. Usage: awk -f resumen-fallas.awk LastTest.log
function muestra(i) {
    if (++fallas > 10) return
    print "== " nombre
    if (n == 0 && ultima != "") linea[++n] = ultima
    for (i = 1; i <= n; i++) print "   " linea[i]
}
/^[0-9]+\/[0-9]+ Testing: / { nombre = $0; sub(/^[^:]*: /, "", nombre); n = 0; ultima = ""; next }
/^<end of output>$/ { next }
/^Test Passed\./ { nombre = ""; next }
/^Test (Failed|Not Run)|^\*\*\*/ { if (nombre != "") muestra(); nombre = ""; next }
nombre == "" { next }
/Failure$|^Expected|Which is:|Value of:|Actual:|ERROR: |runtime error|SUMMARY: |what\(\)|Timeout/ {
    if (n < 4) linea[++n] = substr($0, 1, 240)
    next
}
/[^ ]/ && !/^Test time|^---/ { ultima = substr($0, 1, 240) }
END { if (fallas > 10) print "(y " fallas - 10 " más / and " fallas - 10 " more)" }
