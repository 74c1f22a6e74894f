#!/usr/bin/env bash
# Checks every .h/.cpp of the tree against .clang-format (clang-format 14) and lists the
# files that differ; with --aplica, formats them in place.
set -euo pipefail
cd "$(dirname "$0")/.."
FORMATO=$(command -v clang-format-14 || command -v clang-format || true)
if [ -z "$FORMATO" ]; then
  echo "Falta clang-format (scripts/deps.sh --pruebas lo instala)" >&2
  exit 1
fi
mapfile -t archivos < <(git ls-files --cached --others --exclude-standard -- '*.h' '*.cpp')
if [ "${1:-}" = "--aplica" ]; then
  "$FORMATO" -i "${archivos[@]}"
  exit 0
fi
sin_formato=()
for f in "${archivos[@]}"; do
  [ -f "$f" ] || continue
  "$FORMATO" --dry-run -Werror "$f" >/dev/null 2>&1 || sin_formato+=("$f")
done
if [ ${#sin_formato[@]} -gt 0 ]; then
  echo "Archivos sin el formato de .clang-format (scripts/formato.sh --aplica los formatea):" >&2
  printf '  %s\n' "${sin_formato[@]}" >&2
  exit 1
fi
