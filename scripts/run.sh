#!/usr/bin/env bash
# Installs what is missing, builds, and starts a program: zephran (the default) or kezzo.
set -euo pipefail
program=${1:-zephran}
case $program in
  zephran|kezzo) ;;
  *) echo "usage: scripts/run.sh [zephran|kezzo]" >&2; exit 2 ;;
esac
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake -S . -B build -G Ninja >/dev/null
cmake --build build
exec "build/bin/$program"
