# Throwaway PostgreSQL, MariaDB and Firebird servers for the tests. Sourced by scripts/test.
#
# servidores_iniciar starts the three on 127.0.0.1, on free ports, with their data in one temporary
# directory, and exports QMT6_TEST_PG, QMT6_TEST_MYSQL, QMT6_TEST_FIREBIRD and QMT6_TEST_EXIGIR.
# It sets the EXIT, INT, TERM and HUP traps so that the servers are stopped and their data removed
# however the script ends; a watchdog does the same if the script is killed outright.
# A server that does not start prints its log and makes servidores_iniciar fail.
# Works as root (PostgreSQL then runs as the `postgres` user) and as an ordinary user.
# QMT6_PG_BINDIR picks the PostgreSQL binaries when several versions are installed.

_SRV_BASE=""
_SRV_PG_BIN=""
_SRV_MARIA_PID=""
_SRV_FB_PID=""
_SRV_FB_PUERTO=""
_SRV_AYUDANTE_PID=""
_SRV_PUERTO=""
_SRV_PUERTOS_DADOS=""

_srv_error() {
    echo "servidores: $*" >&2
}

# Reports why a server did not come up, with the end of its log.
_srv_fallo() {
    local mensaje=$1 registro
    _srv_error "$mensaje"
    for registro in "${@:2}"; do
        [[ -s $registro ]] || continue
        echo "----- $registro -----" >&2
        tail -n 60 "$registro" >&2
        echo "-----" >&2
    done
    return 1
}

# Runs a helper command in a session of its own and waits for it: a Ctrl-C then reaches our traps
# at once, and servidores_detener can end the helper with all its children. Standard input is kept.
_srv_ejecutar() {
    local estado=0
    setsid -w "$@" <&0 &
    _SRV_AYUDANTE_PID=$!
    wait "$_SRV_AYUDANTE_PID" || estado=$?
    _SRV_AYUDANTE_PID=""
    return "$estado"
}

_srv_clave() {
    od -An -N12 -tx1 /dev/urandom | tr -d ' \n'
}

# Leaves in _SRV_PUERTO a port that nobody uses (any state, IPv4 or IPv6) and that was not given
# before, below the kernel's ephemeral range so that no outgoing connection takes it meanwhile.
_srv_puerto_libre() {
    local ocupados puerto
    ocupados=$(awk 'NR > 1 { split($2, a, ":"); print a[2] }' /proc/net/tcp /proc/net/tcp6 2>/dev/null)
    for _ in $(seq 1 200); do
        puerto=$((10000 + RANDOM % 22000))
        if ! grep -qix "$(printf '%04X' "$puerto")" <<<"$ocupados" &&
            [[ " $_SRV_PUERTOS_DADOS " != *" $puerto "* ]]; then
            _SRV_PUERTOS_DADOS+=" $puerto"
            _SRV_PUERTO=$puerto
            return 0
        fi
    done
    _srv_error "no hay puertos libres"
    return 1
}

_srv_escuchando() {
    awk -v p="$(printf '%04X' "$1")" \
        'NR > 1 && $4 == "0A" { split($2, a, ":"); if (a[2] == p) f = 1 } END { exit !f }' \
        /proc/net/tcp /proc/net/tcp6 2>/dev/null
}

# Waits until the server process $1 listens on port $2; fails if it dies or takes over 60 s.
_srv_esperar_puerto() {
    local pid=$1 puerto=$2
    for _ in $(seq 1 600); do
        _srv_escuchando "$puerto" && return 0
        kill -0 "$pid" 2>/dev/null || return 1
        sleep 0.1
    done
    return 1
}

# initdb refuses to run as root: as root the cluster belongs to the `postgres` user. Its tools
# also want to see the current directory, which may be out of that user's reach.
_SRV_COMO_PG=()
if ((EUID == 0)); then
    _SRV_COMO_PG=(env -C / runuser -u postgres --)
fi

_srv_iniciar_pg() {
    local dir datos registro puerto clave
    _SRV_PG_BIN=${QMT6_PG_BINDIR:-$(find /usr/lib/postgresql -path '*/bin/initdb' 2>/dev/null | sort -V |
        tail -n 1 | xargs -r dirname)}
    [[ -x $_SRV_PG_BIN/initdb ]] || {
        _srv_error "falta PostgreSQL (initdb); ejecute scripts/setup-deps"
        return 1
    }
    dir=$_SRV_BASE/pg
    datos=$dir/datos
    registro=$dir/servidor.log
    mkdir -p "$dir"
    if ((EUID == 0)); then
        id postgres >/dev/null 2>&1 || {
            _srv_error "no existe el usuario postgres"
            return 1
        }
        chown postgres: "$dir"
    fi
    chmod 700 "$dir"
    _srv_puerto_libre || return 1
    puerto=$_SRV_PUERTO
    clave=$(_srv_clave)

    _srv_ejecutar "${_SRV_COMO_PG[@]}" "$_SRV_PG_BIN/initdb" -D "$datos" -U postgres -E UTF8 \
        --locale=C.UTF-8 --auth-local=trust --auth-host=scram-sha-256 --no-sync >"$dir/initdb.log" 2>&1 || {
        _srv_fallo "initdb de PostgreSQL falló" "$dir/initdb.log"
        return 1
    }
    # Only the owner can reach the socket directory, so local trust is safe; TCP needs the password.
    _srv_ejecutar "${_SRV_COMO_PG[@]}" tee "$datos/pg_hba.conf" >/dev/null <<EOF
local all all trust
host all all 127.0.0.1/32 scram-sha-256
EOF
    # Durability is pointless for a cluster that is deleted at the end. Shared memory segments go in
    # the data directory, so that an immediate shutdown leaves none behind in /dev/shm.
    _srv_ejecutar "${_SRV_COMO_PG[@]}" tee -a "$datos/postgresql.conf" >/dev/null <<EOF
listen_addresses = '127.0.0.1'
port = $puerto
unix_socket_directories = '$dir'
dynamic_shared_memory_type = mmap
fsync = off
synchronous_commit = off
full_page_writes = off
EOF
    _srv_ejecutar "${_SRV_COMO_PG[@]}" "$_SRV_PG_BIN/pg_ctl" -D "$datos" -l "$registro" -w -t 60 start \
        >"$dir/pg_ctl.log" 2>&1 || {
        _srv_fallo "PostgreSQL no arrancó" "$dir/pg_ctl.log" "$registro"
        return 1
    }
    _srv_ejecutar "${_SRV_COMO_PG[@]}" "$_SRV_PG_BIN/psql" -X -q -v ON_ERROR_STOP=1 -h "$dir" -p "$puerto" \
        -U postgres -d postgres >"$dir/psql.log" 2>&1 <<EOF || {
CREATE ROLE qmt6 LOGIN CREATEDB PASSWORD '$clave';
EOF
        _srv_fallo "PostgreSQL no aceptó el usuario qmt6" "$dir/psql.log" "$registro"
        return 1
    }
    export QMT6_TEST_PG="host=127.0.0.1 port=$puerto user=qmt6 password=$clave"
}

_srv_iniciar_mariadb() {
    local dir registro puerto clave socket usuario servidor
    servidor=$(PATH=$PATH:/usr/sbin command -v mariadbd) && command -v mariadb-install-db >/dev/null || {
        _srv_error "falta MariaDB (mariadbd, mariadb-install-db); ejecute scripts/setup-deps"
        return 1
    }
    dir=$_SRV_BASE/mariadb
    registro=$dir/servidor.log
    socket=$dir/mysqld.sock
    mkdir -p "$dir/datos" "$dir/tmp"
    chmod 700 "$dir"
    _srv_puerto_libre || return 1
    puerto=$_SRV_PUERTO
    clave=$(_srv_clave)
    usuario=$(id -un)

    # Its own option file only: the system's /etc/mysql files must not leak in.
    cat >"$dir/my.cnf" <<EOF
[mariadbd]
user = $usuario
datadir = $dir/datos
tmpdir = $dir/tmp
socket = $socket
pid-file = $dir/mariadbd.pid
log-error = $registro
port = $puerto
bind-address = 127.0.0.1
skip-networking = 0
skip-name-resolve
character-set-server = utf8mb4
collation-server = utf8mb4_general_ci
innodb_buffer_pool_size = 64M
innodb_log_file_size = 32M
innodb_flush_log_at_trx_commit = 0
innodb_doublewrite = 0
EOF
    _srv_ejecutar mariadb-install-db --defaults-file="$dir/my.cnf" --auth-root-authentication-method=socket \
        --skip-test-db >"$dir/install-db.log" 2>&1 || {
        _srv_fallo "mariadb-install-db falló" "$dir/install-db.log"
        return 1
    }
    setsid "$servidor" --defaults-file="$dir/my.cnf" >>"$registro" 2>&1 </dev/null &
    _SRV_MARIA_PID=$!
    _srv_esperar_puerto "$_SRV_MARIA_PID" "$puerto" || {
        _srv_fallo "MariaDB no arrancó" "$registro"
        return 1
    }
    # install-db gave the OS user that ran it an account authenticated by the socket.
    _srv_ejecutar mariadb --no-defaults --protocol=socket --socket="$socket" -u "$usuario" \
        >"$dir/cliente.log" 2>&1 <<EOF || {
CREATE USER 'qmt6'@'127.0.0.1' IDENTIFIED BY '$clave';
CREATE USER 'qmt6'@'localhost' IDENTIFIED BY '$clave';
GRANT ALL ON *.* TO 'qmt6'@'127.0.0.1';
GRANT ALL ON *.* TO 'qmt6'@'localhost';
EOF
        _srv_fallo "MariaDB no aceptó el usuario qmt6" "$dir/cliente.log" "$registro"
        return 1
    }
    export QMT6_TEST_MYSQL="host=127.0.0.1 port=$puerto user=qmt6 password=$clave"
}

# The server reads firebird.conf, databases.conf (hence its security database) and its message
# file from $FIREBIRD, and keeps its lock files in $FIREBIRD_LOCK: all of them inside $dir.
_srv_iniciar_firebird() {
    local dir registro puerto clave servidor mensajes plantilla
    servidor=$(PATH=$PATH:/usr/sbin command -v firebird) && command -v isql-fb >/dev/null &&
        mensajes=$(find /usr/lib -path '*/firebird/3.0/firebird.msg' 2>/dev/null | head -n 1) &&
        [[ -n $mensajes ]] || {
        _srv_error "falta Firebird 3 (firebird, isql-fb, firebird.msg); ejecute scripts/setup-deps"
        return 1
    }
    dir=$_SRV_BASE/firebird
    registro=$dir/servidor.log
    mkdir -p "$dir/lock" "$dir/tmp" "$dir/datos"
    chmod 700 "$dir"
    _srv_puerto_libre || return 1
    puerto=$_SRV_PUERTO
    clave=$(_srv_clave)
    ln -s "$mensajes" "$dir/firebird.msg"
    if [[ -f /etc/firebird/3.0/plugins.conf ]]; then
        ln -s /etc/firebird/3.0/plugins.conf "$dir/plugins.conf"
    fi
    cat >"$dir/firebird.conf" <<EOF
RemoteServicePort = $puerto
RemoteBindAddress = 127.0.0.1
SecurityDatabase = $dir/security3.fdb
TempDirectories = $dir/tmp
ServerMode = Super
EOF
    cat >"$dir/databases.conf" <<EOF
security.db = $dir/security3.fdb
{
	RemoteAccess = false
}
EOF
    local -a entorno=(env FIREBIRD="$dir" FIREBIRD_LOCK="$dir/lock" FIREBIRD_TMP="$dir/tmp")

    # Embedded access makes the security database and SYSDBA before the server opens it.
    # isql-fb may exit 0 after a failed statement: any output is an error.
    _srv_ejecutar "${entorno[@]}" isql-fb -q -user SYSDBA >"$dir/seguridad.log" 2>&1 <<EOF
CREATE DATABASE '$dir/security3.fdb';
CREATE USER SYSDBA PASSWORD '$clave' USING PLUGIN Srp;
COMMIT;
EOF
    if [[ $? -ne 0 || -s $dir/seguridad.log ]]; then
        _srv_fallo "no se pudo crear la base de seguridad de Firebird" "$dir/seguridad.log"
        return 1
    fi

    setsid "${entorno[@]}" "$servidor" >"$registro" 2>&1 </dev/null &
    _SRV_FB_PID=$!
    _SRV_FB_PUERTO=$puerto
    _srv_esperar_puerto "$_SRV_FB_PID" "$puerto" || {
        _srv_fallo "Firebird no arrancó (vea también /var/log/firebird/)" "$registro"
        return 1
    }

    # Made through the server, so the server's user can open the copies the tests make of it.
    plantilla=$dir/datos/plantilla.fdb
    _srv_ejecutar isql-fb -q >"$dir/plantilla.log" 2>&1 <<EOF
CREATE DATABASE '127.0.0.1/$puerto:$plantilla' USER 'SYSDBA' PASSWORD '$clave' DEFAULT CHARACTER SET UTF8;
EOF
    if [[ $? -ne 0 || -s $dir/plantilla.log || ! -f $plantilla ]]; then
        _srv_fallo "Firebird no creó la base plantilla" "$dir/plantilla.log" "$registro"
        return 1
    fi
    export QMT6_TEST_FIREBIRD="host=127.0.0.1 port=$puerto user=SYSDBA password=$clave plantilla=$plantilla"
}

# A zombie counts as ended: a server that is not our child is reaped by init whenever it likes.
_srv_vivo() {
    local stat
    { read -r stat <"/proc/$1/stat"; } 2>/dev/null || return 1
    stat=${stat##*) }
    [[ ${stat%% *} != Z ]]
}

# Sends the signal ($2, TERM by default), then KILL if the process lingers.
_srv_terminar() {
    local pid=$1
    kill -"${2:-TERM}" "$pid" 2>/dev/null || return 0
    for _ in $(seq 1 100); do
        _srv_vivo "$pid" || return 0
        sleep 0.1
    done
    kill -KILL "$pid" 2>/dev/null || true
}

_srv_detener_firebird() {
    kill -TERM "$_SRV_FB_PID" 2>/dev/null || return 0
    # It notices the signal only when its listener wakes up, which a connection does.
    (exec 3<>"/dev/tcp/127.0.0.1/$_SRV_FB_PUERTO") 2>/dev/null || true
    _srv_terminar "$_SRV_FB_PID"
}

# Cleans up after a script that was killed without running its traps (SIGKILL, a lost session).
# It runs in its own session, outlives the script by at most a second, and does nothing when the
# normal clean-up has already removed the directory.
_srv_vigilar() {
    local padre=$1
    setsid bash -c '
        padre=$1 base=$2 maria=$3 fb=$4
        tail --pid="$padre" -f /dev/null
        [[ -d $base ]] || exit 0
        [[ -f $base/pg/datos/postmaster.pid ]] && kill -QUIT "$(head -n 1 "$base/pg/datos/postmaster.pid")"
        kill -KILL "$maria" "$fb" 2>/dev/null
        sleep 1
        rm -rf "$base"
    ' vigia "$padre" "$_SRV_BASE" "$_SRV_MARIA_PID" "$_SRV_FB_PID" >/dev/null 2>&1 </dev/null &
}

# In memory when there is room: the servers' many syncs cost seconds on a shared disk.
_srv_directorio_temporal() {
    local libre
    libre=$(df -Pk /dev/shm 2>/dev/null | awk 'NR == 2 { print $4 }')
    if [[ -w /dev/shm && ${libre:-0} -ge 1048576 ]]; then
        echo /dev/shm
    else
        echo "${TMPDIR:-/tmp}"
    fi
}

servidores_detener() {
    local pg_pid
    if [[ -n $_SRV_AYUDANTE_PID ]]; then
        # What a helper leaves half done is thrown away with the directory.
        kill -KILL -- -"$_SRV_AYUDANTE_PID" 2>/dev/null || true
        _SRV_AYUDANTE_PID=""
    fi
    # QUIT is PostgreSQL's immediate shutdown: nothing there is worth a checkpoint.
    pg_pid=$(head -n 1 "$_SRV_BASE/pg/datos/postmaster.pid" 2>/dev/null) || true
    [[ -z $pg_pid ]] || _srv_terminar "$pg_pid" QUIT
    [[ -z $_SRV_MARIA_PID ]] || _srv_terminar "$_SRV_MARIA_PID"
    [[ -z $_SRV_FB_PID ]] || _srv_detener_firebird
    _SRV_MARIA_PID=""
    _SRV_FB_PID=""
    if [[ -n $_SRV_BASE ]]; then
        rm -rf "$_SRV_BASE"
        _SRV_BASE=""
    fi
    unset QMT6_TEST_PG QMT6_TEST_MYSQL QMT6_TEST_FIREBIRD QMT6_TEST_EXIGIR
}

servidores_iniciar() {
    trap 'servidores_detener' EXIT
    trap 'servidores_detener; exit 129' HUP
    trap 'servidores_detener; exit 130' INT
    trap 'servidores_detener; exit 143' TERM
    _SRV_BASE=$(mktemp -d "$(_srv_directorio_temporal)/qmt6-servidores.XXXXXX")
    # The postgres user must be able to reach its own subdirectory.
    chmod 755 "$_SRV_BASE"
    if ! { _srv_iniciar_pg && _srv_iniciar_mariadb && _srv_iniciar_firebird; }; then
        _srv_error "no se pudieron iniciar los servidores de prueba"
        servidores_detener
        return 1
    fi
    _srv_vigilar "$$"
    export QMT6_TEST_EXIGIR=1
}
