#include "data/LecturaProtegida.h"
#include "data/Conexion.h"
#include "data/Ejecucion.h"
#include "data/ProductoBD.h"

LecturaProtegida::LecturaProtegida(Conexion& cn, const QString& titulo) : cn_(cn), titulo_(titulo) {
    const ProductoBD& producto = Producto(cn.Motor());
    inicio_ = InicioSoloLectura(producto);
    if (inicio_.isEmpty()) return;
    fin_ = FinSoloLectura(producto);
    for (const QString& sql : inicio_)
        if (!EjecutaSQL(sql, cn_, true, titulo_)) return;
    activa_ = true;
}

LecturaProtegida::~LecturaProtegida() {
    // A mode half started is undone too: SQLite's pragma may stand without its BEGIN.
    if (inicio_.isEmpty()) return;
    for (const QString& sql : fin_)
        EjecutaSQL(sql, cn_, true, titulo_);
}
