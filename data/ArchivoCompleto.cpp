/*
 * Commits the save file only when no write error was recorded and a final flush succeeded.
 */
#include "data/ArchivoCompleto.h"
#include <QSaveFile>

bool ConfirmaArchivo(QSaveFile& f) {
    if (f.error() != QFileDevice::NoError || !f.flush()) {
        f.cancelWriting();
        return false;
    }
    return f.commit();
}
