#!/usr/bin/env bash
# Start-up time and peak memory: `hexpop --frames 1` (the window to its first frame, under Xvfb)
# and `hexpop-sim --level 1` (headless), each with an empty art cache (the first run on a
# machine) and with the cache the first run left (every later run). Median wall time of RUNS.
#
#   bench/startup.sh [BUILD_DIR]    BUILD_DIR: a Release build (default build/rel)
#   env: RUNS=7
#
# Build first: cmake -S . -B build/rel -G Ninja -DCMAKE_BUILD_TYPE=Release -DHEXPOP_BUILD_TESTS=OFF \
#   && ninja -C build/rel hexpop hexpop-sim. The window needs Xvfb (scripts/deps bench) unless
# DISPLAY is set; SDL_AUDIODRIVER=dummy lets the mixer run without a sound card.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/.." && pwd)
build=${1:-$root/build/rel}
RUNS=${RUNS:-7}
game=$build/app/hexpop
sim=$build/app/hexpop-sim
[ -x "$game" ] && [ -x "$sim" ] || { echo "startup: build $game and $sim first (see $0)" >&2; exit 2; }

scratch=$(mktemp -d)
xserver=
cleanup() {
  [ -n "$xserver" ] && kill "$xserver" 2>/dev/null || true
  rm -rf "$scratch"
}
trap cleanup EXIT
if [ -z "${DISPLAY:-}" ]; then
  command -v Xvfb >/dev/null || { echo "startup: no DISPLAY and no Xvfb (scripts/deps bench)" >&2; exit 2; }
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$scratch/display" 2>"$scratch/xvfb.log" &
  xserver=$!
  for _ in $(seq 50); do [ -s "$scratch/display" ] && break; sleep 0.1; done
  [ -s "$scratch/display" ] || { echo "startup: Xvfb did not start" >&2; exit 1; }
  export DISPLAY=":$(head -1 "$scratch/display")"
fi
export SDL_AUDIODRIVER=dummy

# once CACHE ARGS... -> "seconds peakMiB" of one run with XDG_CACHE_HOME=CACHE
once() {
  local cache=$1
  shift
  XDG_CACHE_HOME=$cache /usr/bin/time -f '%e %M' -o "$scratch/time" "$@" >/dev/null 2>&1 || true
  awk '{printf "%s %.1f\n", $1, $2 / 1024}' "$scratch/time"
}

# median NAME ARGS... : RUNS cold runs (a fresh cache each) and RUNS warm ones, medians printed.
median() {
  local name=$1 i
  shift
  : >"$scratch/cold" && : >"$scratch/warm"
  for i in $(seq "$RUNS"); do
    rm -rf "$scratch/cache-cold" "$scratch/data"
    once "$scratch/cache-cold" "$@" --data-dir "$scratch/data" >>"$scratch/cold"
  done
  rm -rf "$scratch/cache-warm" "$scratch/data"
  once "$scratch/cache-warm" "$@" --data-dir "$scratch/data" >/dev/null  # fills the cache
  for i in $(seq "$RUNS"); do
    rm -rf "$scratch/data"
    once "$scratch/cache-warm" "$@" --data-dir "$scratch/data" >>"$scratch/warm"
  done
  for kind in cold warm; do
    sort -n "$scratch/$kind" | awk -v n="$name" -v k="$kind" '{t[NR] = $1; m[NR] = $2}
      END {i = int((NR + 1) / 2); printf "%-28s %-5s %8.3f s %9.1f MiB\n", n, k, t[i], m[i]}'
  done
}

echo "startup: median of $RUNS runs each (cold: empty art cache; warm: the cache a run left)"
median "hexpop --frames 1" "$game" --frames 1
median "hexpop-sim --level 1" "$sim" --level 1
echo "goal: <= 0.15 s for both"
