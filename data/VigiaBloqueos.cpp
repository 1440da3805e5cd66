#include "data/VigiaBloqueos.h"
#include "data/Conexion.h"
#include "data/LecturaAnticipada.h"
#include "data/ProductoBD.h"
#include "data/Recordset.h"
#include <QLibrary>
#include <QSqlDriver>
#include <QVariant>
#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <thread>

namespace {
using Reloj = std::chrono::steady_clock;
constexpr Reloj::time_point kNunca = Reloj::time_point::max();
// A statement holding still this long between two looks is waiting, not working.
constexpr auto kEntreMuestras = std::chrono::seconds(1);
// A statement found working is looked at again after this, in case it then meets a lock.
constexpr auto kOtraRevision = std::chrono::seconds(5);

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

// Lock waits and pages read so far, by statement, of the connection's statements that have
// waited for a lock. Each look is a new connection: the server's monitoring figures stay
// frozen for the whole transaction that first asks for them.
using Muestra = std::map<qint64, std::pair<qint64, qint64>>;

std::optional<Muestra> Muestrea(const ConfiguracionBD& config, const QString& sql) {
    Muestra m;
    const bool ok = LeeEnConexionPropia(config, sql, [&](Recordset& rs) {
        for (; !rs.Eof(); rs.Siguiente())
            m[rs.Valor(0).toLongLong()] = {rs.Valor(1).toLongLong(), rs.Valor(2).toLongLong()};
        return true;
    });
    if (!ok) return std::nullopt;
    return m;
}

bool DetenidaPorBloqueo(const ConfiguracionBD& config, qint64 idEnServidor) {
    const QString sql = Producto(config.MotorBase).consultaEsperas.arg(idEnServidor);
    const std::optional<Muestra> antes = Muestrea(config, sql);
    if (!antes || antes->empty()) return false;
    std::this_thread::sleep_for(kEntreMuestras);
    const std::optional<Muestra> despues = Muestrea(config, sql);
    if (!despues) return false;
    return std::any_of(antes->begin(), antes->end(), [&](const auto& e) {
        const auto j = despues->find(e.first);
        return j != despues->end() && j->second == e.second;
    });
}

// One thread for the whole program watches every statement armed (one per workstation thread):
// arming and disarming around each statement cost a lock, not a thread.
class Guardia {
public:
    static Guardia& Instancia() {
        static Guardia g;
        return g;
    }
    quint64 Arma(unsigned int base, Reloj::time_point limite, Reloj::time_point aviso,
                 const ConfiguracionBD& config, qint64 idEnServidor) {
        std::lock_guard lock(m_);
        if (!hilo_.joinable()) hilo_ = std::thread([this] { Vigila(); });
        const quint64 id = ++ultima_;
        vigiladas_.emplace(id, Vigilada{base, limite, aviso, config, idEnServidor, false});
        // Most statements end long before anything is due: the thread is woken only when one
        // is due before the time it already waits for.
        if (std::min(limite, aviso) < despertar_) cv_.notify_all();
        return id;
    }
    void Desarma(quint64 id) {
        std::lock_guard lock(m_);
        vigiladas_.erase(id);
    }
    bool Cancelo(quint64 id) {
        std::lock_guard lock(m_);
        const auto i = vigiladas_.find(id);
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
        Reloj::time_point limite; // cancelled at this time in any case
        Reloj::time_point aviso;  // from this time cancelled if a lock holds it
        ConfiguracionBD config;
        qint64 idEnServidor;
        bool cancelada;
    };
    // Under the lock: a statement already finished has disarmed and is not touched.
    static void Cancela(Vigilada& v) {
        intptr_t estado[20] = {};
        Cancelador()(estado, &v.base, kCancelaYAvisa);
        v.cancelada = true;
    }
    void Vigila() {
        std::unique_lock lock(m_);
        while (!fin_) {
            const auto ahora = Reloj::now();
            despertar_ = kNunca;
            std::optional<quint64> revisar;
            for (auto& [id, v] : vigiladas_) {
                if (v.cancelada) continue;
                if (v.limite <= ahora) {
                    Cancela(v);
                    continue;
                }
                if (v.aviso <= ahora && !revisar) revisar = id;
                despertar_ = std::min({despertar_, v.limite, v.aviso});
            }
            if (revisar) {
                // The look takes a second and a connection: not under the lock, so statements
                // arm and disarm meanwhile; one at a time, so the others' limits wait little.
                const Vigilada& v = vigiladas_.at(*revisar);
                const ConfiguracionBD config = v.config;
                const qint64 idEnServidor = v.idEnServidor;
                lock.unlock();
                const bool detenida = DetenidaPorBloqueo(config, idEnServidor);
                lock.lock();
                const auto i = vigiladas_.find(*revisar);
                if (i == vigiladas_.end() || i->second.cancelada) continue;
                if (detenida)
                    Cancela(i->second);
                else
                    i->second.aviso = Reloj::now() + kOtraRevision;
                continue;
            }
            if (despertar_ == kNunca)
                cv_.wait(lock);
            else
                cv_.wait_until(lock, despertar_);
        }
    }
    std::mutex m_;
    std::condition_variable cv_;
    std::thread hilo_;
    std::map<quint64, Vigilada> vigiladas_;
    quint64 ultima_ = 0;
    Reloj::time_point despertar_ = kNunca;
    bool fin_ = false;
};
} // namespace

VigiaBloqueos::VigiaBloqueos(const Conexion& cn, qint64 plazoMs, qint64 avisoMs) {
    const bool aviso = avisoMs > 0 && cn.idEnServidor != 0 && !Producto(cn.Motor()).consultaEsperas.isEmpty();
    if ((plazoMs <= 0 && !aviso) || !Cancelador()) return;
    const QSqlDatabase db = cn.Base();
    if (!db.driver()) return;
    const QVariant h = db.driver()->handle();
    if (!h.isValid() || h.metaType().sizeOf() != sizeof(unsigned int)) return;
    const auto ahora = Reloj::now();
    auto en = [&](qint64 ms) { return ms > 0 ? ahora + std::chrono::milliseconds(ms) : kNunca; };
    id_ = Guardia::Instancia().Arma(*static_cast<const unsigned int*>(h.constData()), en(plazoMs),
                                    aviso ? en(avisoMs) : kNunca, aviso ? cn.Config() : ConfiguracionBD{},
                                    cn.idEnServidor);
}

VigiaBloqueos::~VigiaBloqueos() {
    if (id_) Guardia::Instancia().Desarma(id_);
}

bool VigiaBloqueos::Cancelo() const {
    return id_ && Guardia::Instancia().Cancelo(id_);
}
