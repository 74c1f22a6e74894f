#!/usr/bin/env bash
# Installs what is missing, builds the program (no tests, no benchmarks), creates the local
# database on first use and starts Tavelo.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
scripts/build.sh programa
if [ ! -f build/Tavelo/Tavelo.db ]; then
  echo "Primera ejecución: se crea la base local build/Tavelo/Tavelo.db."
  build/Tavelo/tavelo-base build/Tavelo/Tavelo.db
fi
exec build/Tavelo/tavelo "$@"
