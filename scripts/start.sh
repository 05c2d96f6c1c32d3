#!/usr/bin/env bash
# Installs what is missing, builds, creates an empty database and key when there are none, and
# starts the program from build/.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/setup.sh
./scripts/build.sh
mkdir -p build/Log
if [ ! -f build/RSDB.rsd ]; then
  if [ -t 0 ]; then
    read -r -s -p "New database: password for the owner account (user 1000, administrator): " pw; echo
    if [ -n "$pw" ]; then
      printf '%s\n' "$pw" | build/tavlora-createdb --folder build --owner
    else
      build/tavlora-createdb --folder build
    fi
    unset pw
  else
    build/tavlora-createdb --folder build
  fi
fi
exec build/tavlora
