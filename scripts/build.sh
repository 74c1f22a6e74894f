#!/usr/bin/env bash
# Configures and builds into build/ (the program folder is build/Tavelo): everything, or
# only the targets named (scripts/build.sh programa builds what the program needs).
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
objetivos=()
for t in "$@"; do objetivos+=(--target "$t"); done
cmake --build build -j "${TAVELO_JOBS:-$(nproc)}" "${objetivos[@]}"
