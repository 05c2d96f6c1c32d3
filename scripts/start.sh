#!/usr/bin/env bash
# Installs what is missing, builds, creates an empty database and key when there are none, and
# starts the program from build/.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/setup.sh
./scripts/build.sh
mkdir -p build/Log
# A new database has no accounts yet: the program's log-in window then asks for the owner's.
if [ ! -f build/RSDB.rsd ]; then
  build/tavlora-createdb --folder build
fi
exec build/tavlora
