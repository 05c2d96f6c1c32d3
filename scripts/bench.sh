#!/usr/bin/env bash
# Builds the benchmarks, generates the shop database they run on (once per seed and scale: an
# existing one made by the same generator is reused), then runs every benchmark program of bench/
# on a fresh copy of it, one program after the other on one core, and writes all results as one
# JSON file.
#
#   ./scripts/bench.sh [RESULTS.json]          (default build/bench-results.json)
#
# TAVLORA_BENCH_SEED (default 1) and TAVLORA_BENCH_SCALE (default 1: 100 000 items, 1 000 000
# ledger rows, 50 000 invoices) choose the database; a scale of 0.01 makes a quick run.
# TAVLORA_BENCH_FILTER runs only the benchmarks whose names match that regular expression (with a
# leading "-", those that do not);
# TAVLORA_BENCH_REPETITIONS (default 3) sets how often each one is repeated.
# TAVLORA_BUILD_DIR (default build) is the build folder; the database is kept under it.
set -euo pipefail
results=${1:+$(realpath -m "$1")}
cd "$(dirname "$0")/.."
build=${TAVLORA_BUILD_DIR:-build}
results=${results:-$(realpath -m "$build/bench-results.json")}
seed=${TAVLORA_BENCH_SEED:-1}
scale=$(printf '%g' "${TAVLORA_BENCH_SCALE:-1}")

./scripts/setup.sh
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j"$(nproc)" --target tavlora-generate tavlora-bench

# The benchmark database has its own key, under its own configuration folder: the user's own
# installation key is neither read nor written.
data=$(realpath -m "$build/bench-data")
export XDG_CONFIG_HOME=$data/config
shop=$data/shop-seed$seed-scale$scale
version=$("$build"/tavlora-generate --version)
if ! { [ -f "$shop/generated.ini" ] && grep -qx "generator_version=$version" "$shop/generated.ini" \
       && grep -qx "seed=$seed" "$shop/generated.ini" && grep -qx "scale=$scale" "$shop/generated.ini"; }; then
  echo "Generating the shop database (seed $seed, scale $scale) in $shop"
  rm -rf "$shop" "$shop.new"
  "$build"/tavlora-generate --folder "$shop.new" --seed "$seed" --scale "$scale"
  mv "$shop.new" "$shop"
else
  echo "Using the shop database in $shop"
fi

# One core, the same one for every program, when the system lets us pin.
pin=()
if command -v taskset >/dev/null 2>&1; then
  pin=(taskset -c "$(( $(nproc) - 1 ))")
fi

raw=$data/results
rm -rf "$raw"
mkdir -p "$raw"
work=$data/work
for program in "$build"/bench/tavlora-bench-*; do
  [ -f "$program" ] && [ -x "$program" ] || continue
  name=$(basename "$program")
  # Each program writes (invoices, stock movements): it gets the generated database afresh, with
  # the Log folder an installation has.
  rm -rf "$work"
  cp -r "$shop" "$work"
  mkdir -p "$work/Log"
  echo
  echo "== $name"
  # The shift-password check verifies on every core: that program runs unpinned.
  pinned=("${pin[@]}")
  [ "$name" = tavlora-bench-password ] && pinned=()
  TAVLORA_BENCH_DB=$work "${pinned[@]}" "$program" --benchmark_repetitions="${TAVLORA_BENCH_REPETITIONS:-3}" \
    --benchmark_display_aggregates_only=true --benchmark_color=false \
    --benchmark_filter="${TAVLORA_BENCH_FILTER:-.}" \
    --benchmark_out="$raw/$name.json" --benchmark_out_format=json
done
rm -rf "$work"

# Start-up of the real program as a whole process, on an X server of its own.
# A filter starting with "-" runs what does not match, as Google Benchmark reads it.
if python3 -c 'import re, sys; f = sys.argv[1]; neg = f.startswith("-"); hit = bool(re.search(f[1:] if neg else f, "Startup/to-login-window")); sys.exit(0 if hit != neg else 1)' \
     "${TAVLORA_BENCH_FILTER:-.}"; then
  echo
  echo "== start-up"
  if command -v Xvfb >/dev/null 2>&1 && command -v xdotool >/dev/null 2>&1; then
    cmake --build "$build" -j"$(nproc)" --target tavlora
    python3 bench/startup.py --program "$build/tavlora" --shop "$shop" --out "$raw/tavlora-startup.json"
  else
    echo "Xvfb and xdotool are needed for the start-up benchmark: left out."
  fi
fi

python3 bench/report.py --seed "$seed" --scale "$scale" --out "$results" "$raw"/*.json
