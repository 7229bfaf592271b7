#!/usr/bin/env bash
# Builds the browser workbench and serves it on http://127.0.0.1:8080/
# (installing Debian's emscripten and node when they are missing).
#   scripts/web.sh            build, then serve (Ctrl+C stops)
#   scripts/web.sh --build    only build: build-web/site/ (the static site,
#                             index.html at its top) and build-web/velmorante-cli.js
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh emscripten nodejs cmake ninja-build ccache
emcmake cmake -S . -B build-web -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build-web -j"$(nproc)"
[ "${1:-}" = "--build" ] && exit 0
exec node web/serve.mjs build-web/site "${PORT:-8080}" 127.0.0.1
