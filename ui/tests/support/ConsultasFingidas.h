#pragma once
#include "data/ContextoSesion.h"
#include "ui/forms/RutinasGenerales.h"
#include <QStringList>
#include <functional>
#include <vector>

// Stands in for the program's code queries (Enlaces().consultaCodigos) while it lives: records
// each query a look-up asked for with the session's mode, runs `durante` while the query is open and
// answers `respuesta`.
struct ConsultasFingidas {
    struct Pedido {
        ConsultaCodigos consulta;
        QString modo;
    };
    std::vector<Pedido> pedidos;
    QStringList respuesta;
    std::function<void()> durante;

    ConsultasFingidas() {
        Enlaces().consultaCodigos = [this](ConsultaCodigos consulta, QWidget*) {
            pedidos.push_back({consulta, Sesion().ModoFormulario});
            if (durante) durante();
            return respuesta;
        };
    }
    ~ConsultasFingidas() { Enlaces().consultaCodigos = nullptr; }
    ConsultasFingidas(const ConsultasFingidas&) = delete;
    ConsultasFingidas& operator=(const ConsultasFingidas&) = delete;
};
