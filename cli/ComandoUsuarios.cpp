/*
 * Lists and maintains a company's users from the command line. Both commands open the company as
 * ADMIN and check the ADMIN password from QMT6_CLAVE. They then load the users file into a
 * CopiaUsuarios and work on that copy. The maintenance command changes the copy through
 * EliminaUsuario or AplicaUsuario and writes the whole copy back only when the change succeeded;
 * the listing never writes.
 */
#include "cli/ComandoUsuarios.h"
#include "cli/Csv.h"
#include "cli/EmpresaCli.h"
#include "data/ContextoSesion.h"
#include "security/MantenimientoUsuarios.h"
#include "security/Usuarios.h"
#include <QDateTime>

const char ComandoUsuariosUso[] =
    "  qmt6-cli usuarios (--directorio DIR | --empresa NOMBRE)\n"
    "      Lista los usuarios de la empresa en formato CSV: nombre, nivel, marcas y fechas.\n"
    "      Requiere la contraseña de ADMIN en QMT6_CLAVE.\n";

const char ComandoUsuarioUso[] =
    "  qmt6-cli usuario (alta|baja|clave|habilita) NOMBRE (--directorio DIR | --empresa NOMBRE) [--nivel N]\n"
    "      alta: crea el usuario (nivel 9 si no se indica), sin opciones habilitadas, que debe cambiar\n"
    "      su contraseña; baja: lo elimina con sus bloqueos; clave: le asigna una contraseña nueva;\n"
    "      habilita: le permite volver a ingresar. La contraseña del usuario se toma de\n"
    "      QMT6_CLAVE_USUARIO; la de ADMIN, requerida, de QMT6_CLAVE.\n";

namespace {

QString Marca(bool v) {
    return v ? QStringLiteral("S") : QStringLiteral("N");
}

QString FechaHora(Fecha f) {
    // A zero date means unset and prints as empty; any other date is shown to the minute.
    return f == 0 ? QString() : FechaADateTime(f).toString(QStringLiteral("dd/MM/yyyy hh:mm"));
}

// The company open as ADMIN; the ADMIN password is asked even when the company asks no login.
int AbreComoAdmin(const ArgumentosCli& a) {
    // The usuario option is set to ADMIN on a copy of the arguments, leaving the caller's
    // arguments untouched.
    ArgumentosCli admin = a;
    admin.opciones.insert(QStringLiteral("usuario"), UsuarioAdmin);
    if (const int estado = AbreEmpresaCli(admin)) return estado;
    if (!VerificaClave(UsuarioAdmin, qEnvironmentVariable("QMT6_CLAVE"))) {
        ErrorCli(QStringLiteral("Contraseña incorrecta"));
        return SalidaRechazo;
    }
    return SalidaCorrecta;
}

// Any state other than Correcto ends in one rejection with a generic message.
int Carga(CopiaUsuarios& c) {
    if (CargaCopiaUsuarios(RutaArchivoUsuarios(Sesion().DirectorioEmpresa), *Sesion().conexion, c) ==
        EstadoArchivo::Correcto)
        return SalidaCorrecta;
    ErrorCli(QStringLiteral("Error al leer el archivo de usuarios"));
    return SalidaRechazo;
}

int Graba(CopiaUsuarios& c, QTextStream& salida, const QString& hecho) {
    // The file is written before the confirmation line, so that line appears only for a change
    // that was saved.
    if (!EscribeCopiaUsuarios(RutaArchivoUsuarios(Sesion().DirectorioEmpresa), c, *Sesion().conexion)) {
        ErrorCli(QStringLiteral("No se pudieron grabar los usuarios."));
        return SalidaRechazo;
    }
    salida << hecho << '\n';
    return SalidaCorrecta;
}

int Rechazo(const QString& mensaje) {
    ErrorCli(mensaje);
    return SalidaRechazo;
}

} // namespace

int ComandoUsuarios(const ArgumentosCli& a, QTextStream& salida) {
    if (!a.posicionales.isEmpty()) return SalidaUso;
    if (const int estado = AbreComoAdmin(a)) return estado;
    CopiaUsuarios c;
    if (const int estado = Carga(c)) return estado;
    salida << LineaCsv({QStringLiteral("Usuario"), QStringLiteral("Nivel"), QStringLiteral("DebeCambiar"),
                        QStringLiteral("NoPuedeCambiar"), QStringLiteral("NuncaExpira"),
                        QStringLiteral("Inhabilitado"), QStringLiteral("FechaAlta"),
                        QStringLiteral("FechaContrasenia")});
    for (const EntradaUsuario& e : c.entradas) {
        const RegistroUsuario& r = e.registro;
        salida << LineaCsv({r.nombre, r.nivel, Marca(r.debeCambiar), Marca(r.noPuedeCambiar),
                            Marca(r.nuncaExpira), Marca(r.inhabilitado), FechaHora(r.fechaAlta),
                            FechaHora(r.fechaClave)});
    }
    return SalidaCorrecta;
}

int ComandoUsuario(const ArgumentosCli& a, QTextStream& salida) {
    // Exactly two positionals are needed. The action is compared as typed, so "ALTA" is a usage
    // error. The name is trimmed and upper-cased, so " abc " becomes "ABC".
    if (a.posicionales.size() != 2) return SalidaUso;
    const QString accion = a.posicionales[0];
    const QString nombre = a.posicionales[1].trimmed().toUpper();
    const QStringList acciones{QStringLiteral("alta"), QStringLiteral("baja"), QStringLiteral("clave"),
                               QStringLiteral("habilita")};
    if (!acciones.contains(accion) || nombre.isEmpty()) return SalidaUso;
    // The name's own check runs before the company is opened, so a refused name never needs the
    // ADMIN password.
    if (const QString rechazo = RechazoNombreUsuario(nombre); !rechazo.isEmpty()) return Rechazo(rechazo);
    if (const int estado = AbreComoAdmin(a)) return estado;
    CopiaUsuarios c;
    if (const int estado = Carga(c)) return estado;
    // The minimum password length from the file header is passed to AplicaUsuario as text.
    const QString minimo = QString::number(c.cabecera.minimoDigitos);
    const QString clave = qEnvironmentVariable("QMT6_CLAVE_USUARIO");

    // baja needs no user password. The SUPER user and unknown names are refused, and the file
    // stays unwritten.
    if (accion == u"baja") {
        switch (EliminaUsuario(c, nombre)) {
        case Eliminacion::EsSuper:
            return Rechazo(QStringLiteral("No se puede borrar el usuario SUPER"));
        case Eliminacion::NoExiste:
            return Rechazo(QStringLiteral("No existe el usuario que desea borrar"));
        case Eliminacion::Eliminado:
            break;
        }
        return Graba(c, salida, QStringLiteral("Usuario ") + nombre + QStringLiteral(" eliminado."));
    }
    if (accion == u"alta") {
        PanelUsuario p;
        p.nombre = nombre;
        // --nivel defaults to 9 and must be one digit other than 0, so "12", "a" and "0" are
        // refused.
        p.nivel = a.Opcion("nivel").trimmed().isEmpty() ? QStringLiteral("9") : a.Opcion("nivel").trimmed();
        if (p.nivel.size() != 1 || !p.nivel[0].isDigit() || p.nivel == u"0")
            return Rechazo(QStringLiteral("El nivel es un dígito de 1 a 9."));
        // The new password is whatever QMT6_CLAVE_USUARIO holds, and it fills both fields; any
        // objection to it comes back from AplicaUsuario as the error text.
        p.clave = p.confirmacion = clave;
        p.debeCambiar = true;
        const QString error = AplicaUsuario(c, ModoPanel::Nuevo, p, minimo, {}, {});
        if (!error.isEmpty()) return Rechazo(error);
        return Graba(c, salida, QStringLiteral("Usuario ") + nombre + QStringLiteral(" creado."));
    }
    // The panel is filled from the stored record, so fields this action does not touch go back as
    // they were; the message uses the stored name.
    const int i = c.Indice(nombre, Qt::CaseInsensitive);
    if (i < 0) return Rechazo(QStringLiteral("No se encuentra usuario"));
    PanelUsuario p = PanelDe(c.entradas[size_t(i)].registro);
    // clave refuses a blank password before any change; habilita only clears the disabled mark.
    if (accion == u"clave") {
        if (clave.trimmed().isEmpty())
            return Rechazo(QStringLiteral("Falta la contraseña en QMT6_CLAVE_USUARIO."));
        p.clave = p.confirmacion = clave;
    } else {
        p.inhabilitado = false;
    }
    const QString error = AplicaUsuario(c, ModoPanel::Cambio, p, minimo, {}, {});
    if (!error.isEmpty()) return Rechazo(error);
    return Graba(c, salida, QStringLiteral("Usuario ") + p.nombre + QStringLiteral(" modificado."));
}
