#include "data/VigiaBloqueos.h"
#include <QLibrary>
#include <QSqlDriver>
#include <QVariant>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <map>
#include <mutex>
#include <thread>

namespace {
// The client library's cancel call, asked by name so the program builds without its headers.
using CancelaOperacion = intptr_t (*)(intptr_t* estado, unsigned int* base, unsigned short opcion);
constexpr unsigned short kCancelaYAvisa = 3; // the running request ends with "operation was cancelled"

CancelaOperacion Cancelador() {
    static const CancelaOperacion f = [] {
        QLibrary biblioteca(QStringLiteral("fbclient"), 2);
        return reinterpret_cast<CancelaOperacion>(biblioteca.resolve("fb_cancel_operation"));
    }();
    return f;
}

// One thread for the whole program watches every statement armed (one per workstation thread):
// arming and disarming around each statement cost a lock, not a thread.
class Guardia {
public:
    static Guardia& Instancia() {
        static Guardia g;
        return g;
    }
    void Arma(const void* clave, unsigned int base, std::chrono::steady_clock::time_point limite) {
        std::lock_guard lock(m_);
        if (!hilo_.joinable()) hilo_ = std::thread([this] { Vigila(); });
        vigiladas_[clave] = {base, limite, false};
        cv_.notify_all();
    }
    void Desarma(const void* clave) {
        std::lock_guard lock(m_);
        vigiladas_.erase(clave);
    }
    bool Cancelo(const void* clave) {
        std::lock_guard lock(m_);
        const auto i = vigiladas_.find(clave);
        return i != vigiladas_.end() && i->second.cancelada;
    }
    ~Guardia() {
        {
            std::lock_guard lock(m_);
            fin_ = true;
            cv_.notify_all();
        }
        if (hilo_.joinable()) hilo_.join();
    }

private:
    struct Vigilada {
        unsigned int base;
        std::chrono::steady_clock::time_point limite;
        bool cancelada;
    };
    void Vigila() {
        std::unique_lock lock(m_);
        while (!fin_) {
            auto proximo = std::chrono::steady_clock::time_point::max();
            const auto ahora = std::chrono::steady_clock::now();
            for (auto& [clave, v] : vigiladas_) {
                if (v.cancelada) continue;
                if (v.limite > ahora) {
                    proximo = std::min(proximo, v.limite);
                    continue;
                }
                // Under the lock: a statement already finished has disarmed and is not touched.
                intptr_t estado[20] = {};
                Cancelador()(estado, &v.base, kCancelaYAvisa);
                v.cancelada = true;
            }
            if (proximo == std::chrono::steady_clock::time_point::max())
                cv_.wait(lock);
            else
                cv_.wait_until(lock, proximo);
        }
    }
    std::mutex m_;
    std::condition_variable cv_;
    std::thread hilo_;
    std::map<const void*, Vigilada> vigiladas_;
    bool fin_ = false;
};
} // namespace

VigiaBloqueos::VigiaBloqueos(const QSqlDatabase& db, qint64 plazoMs) {
    if (plazoMs <= 0 || !db.driver() || !Cancelador()) return;
    const QVariant h = db.driver()->handle();
    if (!h.isValid() || h.metaType().sizeOf() != sizeof(unsigned int)) return;
    Guardia::Instancia().Arma(this, *static_cast<const unsigned int*>(h.constData()),
                              std::chrono::steady_clock::now() + std::chrono::milliseconds(plazoMs));
    armado_ = true;
}

VigiaBloqueos::~VigiaBloqueos() {
    if (armado_) Guardia::Instancia().Desarma(this);
}

bool VigiaBloqueos::Cancelo() const {
    return armado_ && Guardia::Instancia().Cancelo(this);
}
