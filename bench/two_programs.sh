#!/usr/bin/env bash
# Two real velmio programs, timed as a user gets them: the local test service, a presenter
# whose timed start creates a session and a viewer whose timed join joins it (as
# scripts/demo starts them), each on a private Xvfb screen of the given size. On the
# presenter's screen a client (e2e_bench's scene) fills the screen with a photograph and pans
# it 3 pixels across and 2 down every 16 ms; the presenter shares that screen with its own
# frame filter at the default picture quality. After the warm-up it counts, over the
# measured seconds, the viewer window's repaints (X DAMAGE on that window: one per update
# that reached the screen) and each program's processor time (user and system, from /proc),
# as a share of one core. Each run is a fresh service, screens and programs; with --runs the
# last line gives the median with min and max.
#
#   bench/two_programs.sh [--build DIR] [--size WxH] [--photo NAME|FILE] [--seconds N]
#                         [--warmup N] [--runs N] [--presenter-cpus LIST] [--kernels SET]
#
#   --build DIR            a Release build with velmio, velmio-testservice and e2e_bench
#                          (default build/release)
#   --size WxH             both screens (default 1920x1080)
#   --photo NAME|FILE      raindrops, aqua, twowings or ladybird (Debian's mate-backgrounds,
#                          scripts/deps --bench), or a JPEG file (default raindrops)
#   --seconds N, --warmup N  measured seconds (default 10) after N seconds of picture (5)
#   --presenter-cpus LIST  the presenter held to these processors (default 0-3: four cores)
#   --kernels SET          VELMIO_CODEC_KERNELS for both programs (e.g. avx2: the AVX2 set
#                          on a processor with AVX-512)
#
# A benchmark, not a test: the figures depend on the machine and on what else runs on it
# (the one-minute load average is printed with each run).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)

build="$root/build/release"
size=1920x1080
photo=raindrops
seconds=10
warmup=5
runs=1
cpus=0-3
kernels=""
while (($#)); do
  case "$1" in
    --build) build=$(cd "$2" && pwd); shift ;;
    --size) size=$2; shift ;;
    --photo) photo=$2; shift ;;
    --seconds) seconds=$2; shift ;;
    --warmup) warmup=$2; shift ;;
    --runs) runs=$2; shift ;;
    --presenter-cpus) cpus=$2; shift ;;
    --kernels) kernels=$2; shift ;;
    -h|--help) sed -n '2,29p' "$0" | sed 's/^# \{0,1\}//'; exit 0 ;;
    *) echo "two_programs.sh: unknown argument $1" >&2; exit 2 ;;
  esac
  shift
done

service="$build/testservice/velmio-testservice"
velmio="$build/app/main/velmio"
bench="$build/bench/e2e_bench"
for program in "$service" "$velmio" "$bench"; do
  [[ -x "$program" ]] || { echo "two_programs.sh: $program is missing (build it first)" >&2; exit 2; }
done
ticks=$(getconf CLK_TCK)

work=""
pids=()
cleanup() {
  # The processes this script started, newest first.
  for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
    kill "${pids[i]}" 2>/dev/null || true
    wait "${pids[i]}" 2>/dev/null || true
  done
  pids=()
  exec 7>&- 2>/dev/null || true
  [[ -z "$work" ]] || rm -rf "$work"
  work=""
}
trap cleanup EXIT
trap 'exit 130' INT TERM

# Waits up to $2 seconds for a line matching $3 in the files $1 (a glob) and prints it.
wait_line() {
  local files=$1 seconds=$2 pattern=$3 line
  for ((i = 0; i < seconds * 10; i++)); do
    # shellcheck disable=SC2086 # $files is a glob
    line=$(grep -h -a -m1 -E "$pattern" $files 2>/dev/null | head -n1 || true)
    if [[ -n "$line" ]]; then
      echo "$line"
      return 0
    fi
    sleep 0.1
  done
  return 1
}

start_xvfb() {
  local name=$1 number
  Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp 3>"$work/$name.display" >/dev/null 2>"$work/$name.err" &
  pids+=($!)
  number=$(wait_line "$work/$name.display" 10 '^[0-9]+$') || return 1
  xvfb_display=":$number"
}

fail() {
  echo "two_programs.sh: $1" >&2
  for log in "$work"/*.err "$work"/*/Documents/Velmio/Logs/*; do
    [[ -s "$log" ]] && { echo "--- ${log#"$work"/}" >&2; tail -n 20 "$log" >&2; }
  done
  exit 1
}

make_home() {
  local home="$work/$1" account=$2
  shift 2
  mkdir -p "$home/data/Velmio4/Viewer" "$home/config" "$home/cache" "$home/runtime"
  chmod 700 "$home/runtime" "$home/data/Velmio4/Viewer"
  {
    printf '[General]\nAddressOfWebDb=%s\n\n[APPLICATION_SETTINGS]\nCREATE_CONN_LOG=true\nLANGUAGE=en\n' "$web"
    printf '%s\n' "$@"
    printf '\n[ACCOUNT_INFORMATION]\nusername=%s\ndisplay_name=%s\n' "$account" "$account"
  } >"$home/data/Velmio4/Viewer/config.ini"
  chmod 600 "$home/data/Velmio4/Viewer/config.ini"
}

# Runs velmio as the user $1 on display $2, held to processors $3 (empty: any).
run_velmio() {
  local home="$work/$1" display=$2 hold=$3
  local command=("$velmio")
  [[ -z "$hold" ]] || command=(taskset -c "$hold" "$velmio")
  env HOME="$home" XDG_DATA_HOME="$home/data" XDG_CONFIG_HOME="$home/config" XDG_CACHE_HOME="$home/cache" \
    XDG_RUNTIME_DIR="$home/runtime" DISPLAY="$display" QT_QPA_PLATFORM=xcb \
    ${kernels:+VELMIO_CODEC_KERNELS=$kernels} "${command[@]}" >"$work/$1.out" 2>"$work/$1.err" &
  pids+=($!)
  last_pid=$!
}

# User plus system time of process $1 in clock ticks.
cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }

one_run() {
  work=$(mktemp -d)
  "$service" --no-stdin >"$work/service.out" 2>"$work/service.err" &
  pids+=($!)
  local ports web_port
  ports=$(wait_line "$work/service.out" 10 '^web=[0-9]+ relay=[0-9]+') || fail "the test service did not start"
  web_port=${ports#web=}
  web_port=${web_port%% *}
  web="http://127.0.0.1:$web_port/db/getServer.aspx"

  start_xvfb presenter-display || fail "Xvfb did not start for the presenter"
  presenter_display=$xvfb_display
  start_xvfb viewer-display || fail "Xvfb did not start for the viewer"
  viewer_display=$xvfb_display

  # The panning photograph; it runs while its standard input stays open.
  mkfifo "$work/scene.in"
  exec 7<>"$work/scene.in"
  DISPLAY=$presenter_display QT_QPA_PLATFORM=xcb "$bench" --role scene --kind "$photo" \
    <"$work/scene.in" >"$work/scene.out" 2>"$work/scene.err" &
  pids+=($!)
  wait_line "$work/scene.out" 30 '^(ready|missing)' >/dev/null || fail "the scene did not start"
  if grep -q '^missing' "$work/scene.out"; then
    fail "$(cat "$work/scene.out") (scripts/deps --bench installs Debian's photographs)"
  fi

  local key due
  key=$(((RANDOM * 32768 + RANDOM) % 900000000 + 100000000))
  due=$(($(date +%s) - 10))
  make_home presenter Presenter "AUTO_CREATE_SESSION\\TIME=$due" "AUTO_CREATE_SESSION\\KEY=$key"
  run_velmio presenter "$presenter_display" "$cpus"
  presenter_pid=$last_pid
  wait_line "$work/presenter/Documents/Velmio/Logs/*" 60 'OnSessionCreated' >/dev/null ||
    fail "the presenter did not create a session"
  make_home viewer Viewer "AUTO_JOIN_SESSION\\TIME=$due" "AUTO_JOIN_SESSION\\KEY=$key" \
    "AUTO_JOIN_SESSION\\SCREEN_NAME=Viewer"
  run_velmio viewer "$viewer_display" ""
  viewer_pid=$last_pid
  wait_line "$work/viewer/Documents/Velmio/Logs/*" 60 'OnFirstScreenReceived' >/dev/null ||
    fail "no picture arrived at the viewer"
  local window=""
  for ((i = 0; i < 300; i++)); do
    window=$(xwininfo -display "$viewer_display" -root -tree 2>/dev/null | awk '/"Velmio - / { print $1; exit }')
    [[ -z "$window" ]] || break
    sleep 0.1
  done
  [[ -n "$window" ]] || fail "the viewer window did not appear"

  sleep "$warmup"
  local p0 v0 p1 v1 counted
  p0=$(cpu_ticks "$presenter_pid")
  v0=$(cpu_ticks "$viewer_pid")
  counted=$(DISPLAY=$viewer_display QT_QPA_PLATFORM=offscreen "$bench" --role repaints --window "$window" \
    --seconds "$seconds" </dev/null) || fail "the repaints could not be counted"
  p1=$(cpu_ticks "$presenter_pid")
  v1=$(cpu_ticks "$viewer_pid")
  local rate presenter viewer load
  rate=$(sed -n 's/.*per_second=\([0-9.]*\).*/\1/p' <<<"$counted")
  presenter=$(awk -v a="$p0" -v b="$p1" -v t="$ticks" -v s="$seconds" 'BEGIN { printf "%.0f", 100 * (b - a) / t / s }')
  viewer=$(awk -v a="$v0" -v b="$v1" -v t="$ticks" -v s="$seconds" 'BEGIN { printf "%.0f", 100 * (b - a) / t / s }')
  load=$(cut -d' ' -f1 /proc/loadavg)
  echo "| $size | $photo | ${kernels:-best} | $rate | $presenter % | $viewer % | $load |"
  rates+=("$rate")
  presenters+=("$presenter")
  viewers+=("$viewer")
  cleanup
}

# min / median / max of the arguments.
spread() { printf '%s\n' "$@" | sort -g | awk '{ v[NR] = $1 } END { printf "%s / %s / %s", v[1], v[int((NR + 1) / 2)], v[NR] }'; }

echo "two_programs.sh: $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2 | sed 's/^ //'), $(nproc) processors;" \
  "presenter held to ${cpus:-any}; $seconds s measured after $warmup s"
echo "| screen | photograph | vector set | updates/s | presenter CPU | viewer CPU | load |"
echo "|---|---|---|---:|---:|---:|---:|"
rates=()
presenters=()
viewers=()
for ((run = 0; run < runs; run++)); do
  one_run
done
if ((runs > 1)); then
  echo "| $size | $photo | ${kernels:-best} | $(spread "${rates[@]}") | $(spread "${presenters[@]}") % |" \
    "$(spread "${viewers[@]}") % | min / median / max |"
fi
