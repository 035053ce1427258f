#!/usr/bin/env bash
# CPU, frame work and peak memory of the hexpop window under Xvfb, side by side with a peer
# bubble shooter from Debian's package (frozen-bubble) measured in the same X server.
#
#   bench/window/measure.sh [BUILD_DIR]     BUILD_DIR: a Release build with SDL (default build/measure)
#   env: IDLE_SECONDS=20 FALL_SECONDS=4 PEER_SECONDS=20 LEVEL=1 WIDTH=540 HEIGHT=960
#        PEER=0 measures hexpop alone (no peer installed or run)
#
# Build first: cmake -S . -B build/measure -G Ninja -DCMAKE_BUILD_TYPE=Release -DHEXPOP_SANITIZE=OFF \
#   -DHEXPOP_BUILD_BENCH=OFF && ninja -C build/measure hexpop hexpop-sim. Needs Xvfb and xdotool (scripts/deps bench);
# the peer is installed here when missing and we are root (apt-get install -y frozen-bubble).
#
# CPU is the process's user + system time from /proc/PID/stat over the window, in % of one core
# (threads included), "X" the X server's over the same window; peak memory is VmHWM from
# /proc/PID/status. hexpop's own --stats gives the
# frame work (clear to present, drawn frames only: unchanged frames are skipped) median and p99.
# Both games get SDL_AUDIODRIVER=dummy so their mixers run without a sound card.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
build=${1:-$root/build/measure}
game=$build/app/hexpop
sim=$build/app/hexpop-sim
IDLE_SECONDS=${IDLE_SECONDS:-20} FALL_SECONDS=${FALL_SECONDS:-4} PEER_SECONDS=${PEER_SECONDS:-20}
MAP_SECONDS=${MAP_SECONDS:-10} MENU_WARMUP=${MENU_WARMUP:-17}
LEVEL=${LEVEL:-1} WIDTH=${WIDTH:-540} HEIGHT=${HEIGHT:-960}
[ -x "$game" ] || { echo "measure: $game is not built (see the header of $0)" >&2; exit 2; }
[ -x "$sim" ] || { echo "measure: $sim is not built (see the header of $0)" >&2; exit 2; }
command -v Xvfb >/dev/null || { echo "measure: Xvfb is missing (scripts/deps bench)" >&2; exit 2; }

peer=/usr/games/frozen-bubble
PEER=${PEER:-1}
if [ "$PEER" = 0 ]; then
  peer=/nonexistent
elif [ ! -x "$peer" ] && [ "$(id -u)" -eq 0 ]; then
  echo "measure: installing the peer game (frozen-bubble) for the comparison"
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq frozen-bubble >/dev/null || true
fi
[ -x "$peer" ] || [ "$PEER" = 0 ] || echo "measure: frozen-bubble is not installed (run as root to install it); peer skipped" >&2

scratch=$(mktemp -d)
pids=()
cleanup() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  rm -rf "$scratch"
}
trap cleanup EXIT

# One X server for every run, on a free display number.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$scratch/display" 2>"$scratch/xvfb.log" &
xserver=$!
pids+=("$xserver")
for _ in $(seq 50); do [ -s "$scratch/display" ] && break; sleep 0.1; done
[ -s "$scratch/display" ] || { echo "measure: Xvfb did not start" >&2; cat "$scratch/xvfb.log" >&2; exit 1; }
export DISPLAY=":$(head -1 "$scratch/display")" SDL_AUDIODRIVER=dummy
hz=$(getconf CLK_TCK)

# CPU ticks (user + system) of a process; the command name may hold spaces, so cut after ')'.
ticks() { sed 's/.*) //' "/proc/$1/stat" | awk '{print $12 + $13}'; }
hwm_mib() { awk '/^VmHWM:/ {printf "%.1f", $2 / 1024}' "/proc/$1/status"; }

# measure PID WARMUP SECONDS -> "cpu% peakMiB xcpu%" of the window WARMUP .. WARMUP+SECONDS after
# now: the process's CPU, its peak memory, and the X server's CPU in the same window (the work of
# taking the game's pictures, which neither game's own figure shows).
measure() {
  local pid=$1 warm=$2 secs=$3 a b xa xb
  sleep "$warm"
  a=$(ticks "$pid") xa=$(ticks "$xserver")
  sleep "$secs"
  b=$(ticks "$pid") xb=$(ticks "$xserver")
  awk -v d=$((b - a)) -v x=$((xb - xa)) -v hz="$hz" -v s="$secs" -v m="$(hwm_mib "$pid")" \
    'BEGIN {printf "%.1f %s %.1f", 100 * d / hz / s, m, 100 * x / hz / s}'
}

# record NAME FIGURES: the measured figures and the frame statistics of $scratch/NAME.log into
# $scratch/NAME, as one line.
record() {
  local name=$1 figures=$2 line median p99
  line=$(grep 'clear-to-present' "$scratch/$name.log" || true)
  median=$(sed -n 's/.*median \([0-9.]*\) ms.*/\1/p' <<<"$line")
  p99=$(sed -n 's/.*p99 \([0-9.]*\) ms.*/\1/p' <<<"$line")
  echo "$figures ${median:--} ${p99:--} $(sed -n 's/.*: \([0-9]*\) frames drawn, \([0-9]*\) skipped.*/\1\/\2/p' <<<"$line")" \
    >"$scratch/$name"
}

# run_game NAME WARMUP SECONDS ARGS... : one hexpop run, its figures into $scratch/NAME.
run_game() {
  local name=$1 warm=$2 secs=$3 pid figures
  shift 3
  "$game" --width "$WIDTH" --height "$HEIGHT" --data-dir "$scratch/data-$name" --stats "$@" \
    >"$scratch/$name.log" 2>&1 &
  pid=$!
  figures=$(measure "$pid" "$warm" "$secs")
  kill -TERM "$pid"  # SDL turns it into a quit: the game prints its statistics and leaves
  wait "$pid" || true
  record "$name" "$figures"
}

echo "measure: hexpop at ${WIDTH}x${HEIGHT} on $DISPLAY, idle while aiming (level $LEVEL, ${IDLE_SECONDS} s)"
run_game idle 4 "$IDLE_SECONDS" --level "$LEVEL" --hold -2,3
echo "measure: hexpop while a big cluster falls (${FALL_SECONDS} s around the shot)"
# The script waits 3 s of play, then shoots; the window opens after start-up (about half a second).
run_game fall 3.3 "$FALL_SECONDS" --level-file "$here/big_fall.txt" --shots "$here/big_fall_shots.txt"

# run_map NAME WARMUP SECONDS SCROLL: the menu of a player at level 400 (its map in the middle);
# with SCROLL=1 the mouse wheel scrolls the map up and down for the whole measured window. The
# frame statistics count from the warm-up on, so they are the map's alone.
run_map() {
  local name=$1 warm=$2 secs=$3 scroll=$4 pid figures wheel=
  "$sim" --data-dir "$scratch/data-$name" --set top-level=400 --set map-level=401 --shots - </dev/null \
    >/dev/null 2>&1
  "$game" --width "$WIDTH" --height "$HEIGHT" --data-dir "$scratch/data-$name" --stats \
    --stats-after "$warm" >"$scratch/$name.log" 2>&1 &
  pid=$!
  if [ "$scroll" = 1 ] && command -v xdotool >/dev/null; then
    (
      sleep "$warm"
      xdotool mousemove $((WIDTH / 2)) $((HEIGHT / 2))
      end=$((SECONDS + secs))
      while [ "$SECONDS" -lt "$end" ]; do
        xdotool click --repeat 12 --delay 60 5 2>/dev/null  # down the map
        xdotool click --repeat 12 --delay 60 4 2>/dev/null  # and back up
      done
    ) &
    wheel=$!
    pids+=("$wheel")
  fi
  figures=$(measure "$pid" "$warm" "$secs")
  [ -n "$wheel" ] && wait "$wheel" 2>/dev/null || true
  kill -TERM "$pid"
  wait "$pid" || true
  record "$name" "$figures"
}
echo "measure: hexpop's map standing still in the menu (${IDLE_SECONDS} s after ${MENU_WARMUP} s)"
run_map map-still "$MENU_WARMUP" "$IDLE_SECONDS" 0
echo "measure: hexpop's map scrolled by the mouse wheel (${MAP_SECONDS} s)"
run_map map-scroll "$MENU_WARMUP" "$MAP_SECONDS" 1

peer_run() {  # peer_run NAME KEYS... : the peer's menu (no keys) or a game started from it
  local name=$1 pid
  shift
  HOME="$scratch/peer-home" "$peer" >"$scratch/$name.log" 2>&1 &
  pid=$!
  pids+=("$pid")
  sleep 8  # it loads for a few seconds
  if [ $# -gt 0 ]; then
    command -v xdotool >/dev/null || { echo "- - xdotool-missing" >"$scratch/$name"; kill "$pid"; return; }
    # Xvfb has no window manager: give the window the keyboard focus before typing.
    xdotool search --pid "$pid" | head -1 | xargs -r xdotool windowfocus 2>/dev/null || true
    sleep 0.5
    for k in "$@"; do xdotool key "$k"; sleep 1.5; done
    sleep 2
  fi
  echo "$(measure "$pid" 0 "$PEER_SECONDS")" >"$scratch/$name"
  kill "$pid" 2>/dev/null || true
  # In some screens it ignores the polite signal: give it five seconds, then insist.
  for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
  kill -9 "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
}
if [ -x "$peer" ]; then
  mkdir -p "$scratch/peer-home"
  echo "measure: frozen-bubble in its menu (${PEER_SECONDS} s)"
  peer_run peer-menu
  echo "measure: frozen-bubble in a one-player game (${PEER_SECONDS} s)"
  peer_run peer-game Return Return  # "start 1p game", then its first choice
fi

read -r idle_cpu idle_mem idle_x idle_med idle_p99 idle_frames <"$scratch/idle"
read -r fall_cpu fall_mem fall_x fall_med fall_p99 fall_frames <"$scratch/fall"
read -r still_cpu still_mem still_x still_med still_p99 still_frames <"$scratch/map-still"
read -r scroll_cpu scroll_mem scroll_x scroll_med scroll_p99 scroll_frames <"$scratch/map-scroll"
menu_cpu=- menu_mem=- menu_x=- game_cpu=- game_mem=- game_x=-
[ -f "$scratch/peer-menu" ] && read -r menu_cpu menu_mem menu_x _ <"$scratch/peer-menu"
[ -f "$scratch/peer-game" ] && read -r game_cpu game_mem game_x _ <"$scratch/peer-game"
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { if (a ~ /^[0-9.]+$/ && b ~ /^[0-9.]+$/ && b > 0) printf "%.2f", a / b; else print "-" }'; }

echo
row() { printf '%-34s %9s %10s %9s %11s %9s %12s\n' "$@"; }
row "run (${WIDTH}x${HEIGHT}, Xvfb)" "CPU %core" "peak MiB" "X %core" "work med ms" "p99 ms" "drawn/skip"
row "hexpop idle while aiming" "$idle_cpu" "$idle_mem" "$idle_x" "$idle_med" "$idle_p99" "$idle_frames"
row "hexpop while a big cluster falls" "$fall_cpu" "$fall_mem" "$fall_x" "$fall_med" "$fall_p99" "$fall_frames"
row "hexpop map standing still" "$still_cpu" "$still_mem" "$still_x" "$still_med" "$still_p99" "$still_frames"
row "hexpop map scrolling (wheel)" "$scroll_cpu" "$scroll_mem" "$scroll_x" "$scroll_med" "$scroll_p99" "$scroll_frames"
row "frozen-bubble in game" "$game_cpu" "$game_mem" "$game_x"
row "frozen-bubble in its menu" "$menu_cpu" "$menu_mem" "$menu_x"
row "ratio idle aiming / peer in game" "$(ratio "$idle_cpu" "$game_cpu")" "$(ratio "$idle_mem" "$game_mem")" "$(ratio "$idle_x" "$game_x")"
row "ratio idle aiming / peer menu" "$(ratio "$idle_cpu" "$menu_cpu")" "$(ratio "$idle_mem" "$menu_mem")" "$(ratio "$idle_x" "$menu_x")"
echo "goals: idle while aiming < 5 %core, frame work p99 < 4 ms at 540x960, peak memory < 150 MB (143 MiB)"
echo "       map standing still <= 3 %core, map scrolling frame work p99 <= 4 ms"
