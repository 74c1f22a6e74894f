#!/usr/bin/env bash
# Installs what is missing, checks the formatting, builds, starts a private MariaDB server
# and runs every test on SQLite and on MariaDB.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh --pruebas
scripts/formato.sh
scripts/build.sh
export TAVELO_PRUEBA_PUERTO=${TAVELO_PRUEBA_PUERTO:-33306}
if mariadb --no-defaults -h127.0.0.1 -P"$TAVELO_PRUEBA_PUERTO" -uroot -e 'SELECT 1' >/dev/null 2>&1; then
  echo "Usando el servidor MariaDB de pruebas que ya corre en 127.0.0.1:$TAVELO_PRUEBA_PUERTO"
else
  datos=$(mktemp -d /tmp/tavelo-mariadb.XXXXXX)
  trap 'scripts/mariadb-pruebas.sh stop "$datos"; rm -rf "$datos"' EXIT
  PUERTO=$TAVELO_PRUEBA_PUERTO scripts/mariadb-pruebas.sh start "$datos"
fi
ctest --test-dir build --output-on-failure -j "${TAVELO_JOBS:-$(nproc)}" "$@"
