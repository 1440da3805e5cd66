#pragma once

class QSaveFile;

// Replaces the file with what was written to `f` only when every byte reached the disk; false
// (and the file as it was) otherwise. QSaveFile::commit alone answers true after a failed
// write of its buffered bytes (a full disk) and leaves the file empty or cut short.
bool ConfirmaArchivo(QSaveFile& f);
