#pragma once
#include "data/ConfiguracionBD.h"
#include "data/Recordset.h"
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

// Runs `lee` on the calling thread with a scan of `sql` open on a connection of its own to
// `config`; whatever that tells the person goes to a port of the thread's own, unseen. False
// when the connection or the scan could not be opened, when `lee` gave up, or when the product
// failed to deliver a row.
bool LeeEnConexionPropia(const ConfiguracionBD& config, QString sql,
                         const std::function<bool(Recordset&)>& lee);

// A long ordered scan read on a connection and a thread of its own, some blocks ahead of the one
// who uses its rows, so that a listing writes while the next rows are read. The thread tells the
// person nothing: when it fails, Fallo() says so and the reader reads again on its own
// connection, where a failure is told as always.
template <class T> class LecturaAnticipada {
public:
    using Convierte = std::function<void(const Recordset&, T&)>;

    LecturaAnticipada(const ConfiguracionBD& config, QString sql, Convierte convierte)
        : hilo_([this, config, sql = std::move(sql), convierte = std::move(convierte)] {
              const bool ok =
                  LeeEnConexionPropia(config, sql, [&](Recordset& rs) { return Llena(rs, convierte); });
              std::lock_guard l(m_);
              fin_ = true;
              fallo_ = !ok && !parar_;
              cv_.notify_all();
          }) {}
    ~LecturaAnticipada() {
        {
            std::lock_guard l(m_);
            parar_ = true;
        }
        cv_.notify_all();
        hilo_.join();
    }
    LecturaAnticipada(const LecturaAnticipada&) = delete;
    LecturaAnticipada& operator=(const LecturaAnticipada&) = delete;

    // The next row, which the caller may move from; null at the end of the scan or when it
    // failed.
    T* Siguiente() {
        if (++pos_ < bloque_.size()) return &bloque_[pos_];
        std::unique_lock l(m_);
        cv_.wait(l, [&] { return !listos_.empty() || fin_; });
        if (listos_.empty()) return nullptr;
        gastados_.push_back(std::move(bloque_));
        bloque_ = std::move(listos_.front());
        listos_.pop_front();
        cv_.notify_all();
        pos_ = 0;
        return &bloque_[0];
    }
    bool Fallo() const {
        std::lock_guard l(m_);
        return fallo_;
    }

private:
    // Enough rows per hand-over that the lock is rare, few enough blocks that memory stays flat.
    static constexpr std::size_t kFilasBloque = 1024;
    static constexpr std::size_t kBloquesListos = 8;

    bool Llena(Recordset& rs, const Convierte& convierte) {
        while (!rs.Eof()) {
            std::vector<T> bloque;
            bloque.reserve(kFilasBloque);
            for (; !rs.Eof() && bloque.size() < kFilasBloque; rs.Siguiente())
                convierte(rs, bloque.emplace_back());
            if (rs.Fallo()) return false;
            std::deque<std::vector<T>> gastados;
            {
                std::unique_lock l(m_);
                cv_.wait(l, [&] { return listos_.size() < kBloquesListos || parar_; });
                if (parar_) return false;
                listos_.push_back(std::move(bloque));
                gastados.swap(gastados_);
                cv_.notify_all();
            }
        }
        return true;
    }

    mutable std::mutex m_;
    std::condition_variable cv_;
    std::deque<std::vector<T>> listos_;
    std::deque<std::vector<T>> gastados_;
    std::vector<T> bloque_;
    std::size_t pos_ = 0;
    bool fin_ = false;
    bool fallo_ = false;
    bool parar_ = false;
    std::thread hilo_; // last: it starts once everything it uses exists
};
