#pragma once
#include <csignal>
#include <sys/resource.h>

// While it lives, this process can write no byte to any file, as on a full disk: the file size
// limit is 0 and SIGXFSZ ignored, so every write fails with EFBIG. The tests run as root, whom
// file permissions do not stop; this does.
class SinEscritura {
public:
    SinEscritura() {
        getrlimit(RLIMIT_FSIZE, &antes_);
        senal_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit cero = antes_;
        cero.rlim_cur = 0;
        setrlimit(RLIMIT_FSIZE, &cero);
    }
    ~SinEscritura() {
        setrlimit(RLIMIT_FSIZE, &antes_);
        std::signal(SIGXFSZ, senal_);
    }
    SinEscritura(const SinEscritura&) = delete;
    SinEscritura& operator=(const SinEscritura&) = delete;

private:
    rlimit antes_{};
    void (*senal_)(int) = SIG_DFL;
};
