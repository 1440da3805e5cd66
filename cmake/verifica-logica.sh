#!/usr/bin/env bash
# Logic files (everything outside forms/ and tests/) must build without the window toolkit.
cd "$(dirname "$0")/.." || exit 2
source cmake/capas.sh
# The document writers (PDF and word processor) draw with QtGui on the offscreen platform so the
# command line can write those files; no Widgets or printer header may reach them either.
documentos='printing/SalidaPintada.h printing/SalidaPintada.cpp printing/SalidaDocumento.h printing/SalidaDocumento.cpp printing/SalidaPdf.h printing/SalidaPdf.cpp'
logica=$(find "${capas[@]}" -maxdepth 1 -name '*.h' -o -maxdepth 1 -name '*.cpp' 2>/dev/null)
malos=$( (grep -lE '#include *[<"](QtWidgets|QtGui|QtPrintSupport|QWidget|QDialog|QMainWindow|QApplication|QMessageBox|QLineEdit|QPushButton|QLabel|QPrinter|QPainter|QImage|QPixmap|QColor|QFont|QClipboard|QDesktopServices)' \
      $(grep -vxF -f <(tr ' ' '\n' <<<"$documentos") <<<"$logica") 2>/dev/null
    grep -lE '#include *[<"](QtWidgets|QtPrintSupport|QWidget|QDialog|QMainWindow|QApplication|QMessageBox|QLineEdit|QPushButton|QLabel|QPrinter|QClipboard|QDesktopServices)' \
      $documentos 2>/dev/null) )
if [ -n "$malos" ]; then
    echo "Estos archivos de lógica incluyen el kit de ventanas:"; echo "$malos"; exit 1
fi
echo "logica sin widgets: 1 passed, 0 failed"
