#pragma once
#include <QtGlobal>

class Conexion;

// A product whose server waits for a locked row itself (Firebird opens its transactions in wait
// mode) would keep a statement waiting forever. Around such a statement the watcher cancels it
// on the server once `plazoMs` passes, so the wait ends like any other lock wait that reaches the
// session's maximum. Once `avisoMs` passes it cancels the statement only if a lock is holding it,
// so the person can be asked whether to go on waiting; a statement still working is left alone.
class VigiaBloqueos {
public:
    // A time <= 0 sets no such limit.
    VigiaBloqueos(const Conexion& cn, qint64 plazoMs, qint64 avisoMs);
    ~VigiaBloqueos();
    VigiaBloqueos(const VigiaBloqueos&) = delete;
    VigiaBloqueos& operator=(const VigiaBloqueos&) = delete;
    // Whether the statement was cancelled, for either reason.
    bool Cancelo() const;

private:
    quint64 id_ = 0; // 0: nothing watched
};
