#!/usr/bin/env bash
# Installs what building, running and testing Tavelo need on Debian 12 (as root or with sudo).
set -euo pipefail
PAQUETES=(
  cmake ninja-build g++ pkg-config git
  qt6-base-dev qt6-base-dev-tools libqt6opengl6-dev qt6-charts-dev
  libqt6sql6-sqlite libqt6sql6-mysql qt6-translations-l10n
  libsodium-dev libsqlite3-dev libbenchmark-dev
  fonts-dejavu-core fonts-liberation2
)
if [ "${1:-}" = "--pruebas" ]; then
  PAQUETES+=(mariadb-server mariadb-client poppler-utils xvfb xauth clang-format openssl)
fi
faltan=()
for p in "${PAQUETES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || faltan+=("$p")
done
if [ ${#faltan[@]} -gt 0 ]; then
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${faltan[@]}"
fi
