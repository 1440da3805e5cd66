#pragma once
#include <QSqlDatabase>

// A product whose server waits for a locked row itself (Firebird opens its transactions in wait
// mode) would keep a statement waiting forever. Around such a statement the watcher cancels it
// on the server once `plazoMs` passes, so the wait ends like any other lock wait that reaches the
// session's maximum.
class VigiaBloqueos {
public:
    // plazoMs <= 0: no limit, nothing is watched.
    VigiaBloqueos(const QSqlDatabase& db, qint64 plazoMs);
    ~VigiaBloqueos();
    VigiaBloqueos(const VigiaBloqueos&) = delete;
    VigiaBloqueos& operator=(const VigiaBloqueos&) = delete;
    // Whether the statement was cancelled because the time ran out.
    bool Cancelo() const;

private:
    bool armado_ = false;
};
