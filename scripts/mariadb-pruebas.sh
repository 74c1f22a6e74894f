#!/usr/bin/env bash
# Private MariaDB server for the tests: 127.0.0.1:${PUERTO:-33306}, data in a temp folder.
#   mariadb-pruebas.sh start DIR   |   mariadb-pruebas.sh stop DIR
# Packets of 64 MiB, so the largest picture the plate gallery takes (32 MiB) fits in one.
set -euo pipefail
accion=$1
dir=$2
PUERTO=${PUERTO:-33306}
case "$accion" in
start)
  mkdir -p "$dir"
  # --force: the set-up needs no lookup of this machine's own name (grants stay the same).
  if ! mariadb-install-db --no-defaults --auth-root-authentication-method=normal --force \
    --datadir="$dir/data" --user="$(id -un)" >"$dir/install.log" 2>&1; then
    echo "No se pudo preparar el servidor MariaDB de pruebas:" >&2
    tail -20 "$dir/install.log" >&2 || true
    exit 1
  fi
  mariadbd --no-defaults --user="$(id -un)" --datadir="$dir/data" --bind-address=127.0.0.1 \
    --port="$PUERTO" --socket="$dir/mysqld.sock" --pid-file="$dir/mysqld.pid" \
    --innodb-flush-log-at-trx-commit=0 --skip-log-bin --character-set-server=utf8mb4 \
    --collation-server=utf8mb4_unicode_ci --max-connections=500 --max-allowed-packet=64M \
    </dev/null >"$dir/server.log" 2>&1 &
  echo $! >"$dir/server.pidfile"
  # mariadb-admin ping answers even when access is denied: wait for a real query.
  for _ in $(seq 1 120); do
    if mariadb --no-defaults -h127.0.0.1 -P"$PUERTO" -uroot -e 'SELECT 1' >/dev/null 2>&1; then exit 0; fi
    sleep 0.5
  done
  echo "MariaDB no arrancó; ver $dir/server.log" >&2
  tail -20 "$dir/server.log" >&2 || true
  exit 1
  ;;
stop)
  if [ -f "$dir/server.pidfile" ]; then
    pid=$(cat "$dir/server.pidfile")
    kill "$pid" 2>/dev/null || true
    for _ in $(seq 1 60); do kill -0 "$pid" 2>/dev/null || break; sleep 0.5; done
    kill -9 "$pid" 2>/dev/null || true
  fi
  ;;
esac
