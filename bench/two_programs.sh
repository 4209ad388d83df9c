#!/usr/bin/env bash
# Two real velmio programs, timed as a user gets them, and TigerVNC beside them on the same
# screen, scene and processors. For velmio: the local test service, a presenter whose timed
# start creates a session and a viewer whose timed join joins it (as scripts/demo starts
# them), each on a private Xvfb screen of the given size; the presenter shares its screen
# with its own frame filter at the default picture quality. For TigerVNC (Debian's
# tigervnc-scraping-server and tigervnc-viewer, scripts/deps --bench): its scraping server on
# the presenter's screen, held to the same processors, and its viewer full screen on the
# viewer's screen, both with their defaults. On the presenter's screen a client (e2e_bench's
# scene) draws the scene every 16 ms:
#   a photograph at its own scale (raindrops, aqua, twowings, ladybird: Debian's
#     mate-backgrounds; or any JPEG file), panned 3 pixels across and 2 down as far as it
#     reaches beyond the screen; magnified only as far as filling the screen needs, or
#     --scale times;
#   document: a long document scrolled 3 pixels a frame in a document viewer;
#   windows: a desktop with windows dragged across it.
# Our viewer runs twice in each turn: in its window beside its main window (the picture
# scaled into it) and full screen at 1:1 (Ctrl+F11, then Ctrl+F9), as TigerVNC's viewer runs.
# After the warm-up it counts, over the measured seconds, the repaints on the viewer's
# screen (X DAMAGE: velmio's viewer window, TigerVNC's whole screen; the pieces of one
# repaint drawn within 4 ms count once) and, for the two viewers full screen at 1:1, the
# updates the same way for both: each new time stamp of the scene (32 boxes along the top
# edge) that the viewer's screen shows is one update, however many pieces drew it (with the
# median age of a stamp when it is read); then the bytes the viewer received over TCP (ss), the
# presenter's page faults that read no file (fresh pages touched), and
# each process's processor time (user and system, from /proc): per update in milliseconds
# and as a share of one core, and how many pictures a second the scene painted meanwhile
# (62.5 when it keeps up). Each run is a fresh service, screens and programs; with
# --runs the rows end with min / median / max, and with --peer both with the ratios of the
# two programs' medians (velmio / TigerVNC).
#
#   bench/two_programs.sh [--build DIR] [--size WxH] [--scene NAME|FILE] [--scale S]
#                         [--seconds N] [--warmup N] [--runs N] [--presenter-cpus LIST]
#                         [--others-cpus LIST] [--kernels SET] [--peer velmio|tigervnc|both]
#                         [--vnc-quality N]
#   bench/two_programs.sh --table [--build DIR] [--runs N]
#
#   --build DIR            a Release build with velmio, velmio-testservice, e2e_bench and
#                          codec_bench (default build/bench)
#   --size WxH             both screens (default 1920x1080)
#   --scene NAME|FILE      raindrops, aqua, twowings, ladybird, document, windows, or a JPEG
#                          file (default raindrops); --photo is the same
#   --scale S              a photograph S times its own scale (default 1; 1.5 was the scene
#                          of the earlier figures)
#   --seconds N, --warmup N  measured seconds (default 10) after N seconds of picture (5)
#   --presenter-cpus LIST  the presenter (TigerVNC's server) held to these processors
#                          (default 0-3: four cores)
#   --others-cpus LIST     everything else (both X servers, the scene, the relay, the
#                          viewer) held to these processors (default: any)
#   --kernels SET          VELMIO_CODEC_KERNELS for both velmio programs (avx2: the AVX2 set
#                          on a processor with AVX-512)
#   --peer WHICH           velmio (default: its window, then full screen), velmio-window,
#                          velmio-full, tigervnc, or both (in turns: velmio's window, velmio
#                          full screen, TigerVNC)
#   --vnc-quality N        TigerVNC's viewer asks for JPEG quality level N (default: its own
#                          default, level 8 with automatic selection)
#   --table                every figure of the first table of bench/README.md in one run:
#                          the rows at the end of this script, then the codec against
#                          libjpeg-turbo (about 25 minutes with --runs 3)
#
# A benchmark, not a test: the figures depend on the machine and on what else runs on it
# (the one-minute load average is printed with each run).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)

build="$root/build/bench"
size=1920x1080
scene=raindrops
scale=1
seconds=10
warmup=5
runs=1
cpus=0-3
others=""
kernels=""
peer=velmio
vnc_quality=""
table=0
while (($#)); do
  case "$1" in
    --build) build=$(cd "$2" && pwd); shift ;;
    --size) size=$2; shift ;;
    --scene | --photo) scene=$2; shift ;;
    --scale) scale=$2; shift ;;
    --seconds) seconds=$2; shift ;;
    --warmup) warmup=$2; shift ;;
    --runs) runs=$2; shift ;;
    --presenter-cpus) cpus=$2; shift ;;
    --others-cpus) others=$2; shift ;;
    --kernels) kernels=$2; shift ;;
    --peer) peer=$2; shift ;;
    --vnc-quality) vnc_quality=$2; shift ;;
    --table) table=1 ;;
    -h | --help) sed -n '2,53p' "$0" | sed 's/^# \{0,1\}//'; exit 0 ;;
    *) echo "two_programs.sh: unknown argument $1" >&2; exit 2 ;;
  esac
  shift
done
case "$peer" in
  velmio | velmio-window | velmio-full | tigervnc | both) ;;
  *) echo "two_programs.sh: --peer velmio, velmio-window, velmio-full, tigervnc or both" >&2; exit 2 ;;
esac

service="$build/testservice/velmio-testservice"
velmio="$build/app/main/velmio"
bench="$build/bench/e2e_bench"
for program in "$service" "$velmio" "$bench"; do
  [[ -x "$program" ]] || { echo "two_programs.sh: $program is missing (build it first)" >&2; exit 2; }
done
if [[ "$peer" != velmio-window ]]; then
  for program in xdotool openbox; do
    command -v "$program" >/dev/null || { echo "two_programs.sh: $program is missing (scripts/deps installs it)" >&2; exit 2; }
  done
fi
if [[ "$peer" == tigervnc || "$peer" == both || $table == 1 ]]; then
  for program in X0tigervnc xtigervncviewer; do
    command -v "$program" >/dev/null ||
      { echo "two_programs.sh: $program is missing (scripts/deps --bench installs TigerVNC)" >&2; exit 2; }
  done
fi
ticks=$(getconf CLK_TCK)
# The command prefix that holds a process to the other processors (none without --others-cpus).
hold_others=()
[[ -z "$others" ]] || hold_others=(taskset -c "$others")

work=""
pids=()
cleanup() {
  # The processes this script started, newest first.
  for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
    kill "${pids[i]}" 2>/dev/null || true
    wait "${pids[i]}" 2>/dev/null || true
  done
  pids=()
  # The braces keep the redirection to this command: "exec 7>&- 2>/dev/null" would send the
  # script's own error output to /dev/null for good, and a later run's failure unsaid.
  { exec 7>&-; } 2>/dev/null || true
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
  "${hold_others[@]}" Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp 3>"$work/$name.display" >/dev/null 2>"$work/$name.err" &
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
# Page faults of process $1 that read no file (fresh or reclaimed pages touched).
minor_faults() { awk '{ print $10 }' "/proc/$1/stat"; }

# Bytes process $1 has received over its TCP connections that are open now.
received_bytes() {
  ss -tinpH 2>/dev/null | awk -v tag="pid=$1," '
    index($0, tag) { mine = 1; next }
    mine && match($0, /bytes_received:[0-9]+/) { total += substr($0, RSTART + 15, RLENGTH - 15) }
    { mine = 0 }
    END { printf "%.0f\n", total }'
}

# The scene on the presenter's screen; it runs while its standard input stays open. Sets
# scene_shown (how a photograph is shown: its scale, or "" for the other scenes).
start_scene() {
  mkfifo "$work/scene.in"
  exec 7<>"$work/scene.in"
  DISPLAY=$presenter_display QT_QPA_PLATFORM=xcb "${hold_others[@]}" "$bench" --role scene --kind "$scene" --scale "$scale" \
    <"$work/scene.in" >"$work/scene.out" 2>"$work/scene.err" &
  pids+=($!)
  wait_line "$work/scene.out" 30 '^(ready|missing)' >/dev/null || fail "the scene did not start"
  if grep -q '^missing' "$work/scene.out"; then
    fail "$(cat "$work/scene.out") (scripts/deps --bench installs Debian's photographs)"
  fi
  scene_shown=$(sed -n 's/^ready.*scale=\([0-9.]*\).*/\1/p' "$work/scene.out" | head -n1)
}

# The pictures the scene has painted so far (it answers "stats" on its standard input).
scene_frames() {
  local before
  before=$(grep -c '^frames=' "$work/scene.out" || true)
  echo stats >&7
  for ((i = 0; i < 50; i++)); do
    (($(grep -c '^frames=' "$work/scene.out" || true) > before)) && break
    sleep 0.02
  done
  grep '^frames=' "$work/scene.out" | tail -n1 | cut -d= -f2
}

# Counts the repaints of window $1 (empty: the whole screen) on the viewer's screen while
# the processes $2 (presenter), $3 (viewer) and $4 (relay, or empty) run; appends a row.
measure() {
  local window=$1 presenter_pid=$2 viewer_pid=$3 relay_pid=$4 program=$5 vectors=$6 markers=${7:-}
  sleep "$warmup"
  local p0 v0 r0=0 b0 p1 v1 r1=0 b1 s0 s1 t0 t1 counted pf0 pf1
  s0=$(scene_frames)
  t0=$(date +%s.%N)
  p0=$(cpu_ticks "$presenter_pid")
  pf0=$(minor_faults "$presenter_pid")
  v0=$(cpu_ticks "$viewer_pid")
  [[ -z "$relay_pid" ]] || r0=$(cpu_ticks "$relay_pid")
  b0=$(received_bytes "$viewer_pid")
  counted=$(DISPLAY=$viewer_display QT_QPA_PLATFORM=offscreen "$bench" --role repaints ${window:+--window "$window"} \
    ${markers:+--markers} --seconds "$seconds" </dev/null) || fail "the repaints could not be counted"
  p1=$(cpu_ticks "$presenter_pid")
  pf1=$(minor_faults "$presenter_pid")
  v1=$(cpu_ticks "$viewer_pid")
  [[ -z "$relay_pid" ]] || r1=$(cpu_ticks "$relay_pid")
  b1=$(received_bytes "$viewer_pid")
  s1=$(scene_frames)
  t1=$(date +%s.%N)
  local repaints elapsed
  repaints=$(sed -n 's/.*repaints=\([0-9]*\).*/\1/p' <<<"$counted")
  elapsed=$(sed -n 's/.*seconds=\([0-9.]*\).*/\1/p' <<<"$counted")
  ((repaints > 0)) || fail "no repaint on the viewer's screen in $seconds s"
  local stamp_rate="-" stamp_age="-"
  if [[ -n "$markers" ]]; then
    stamp_rate=$(sed -n 's/.*stamps_per_second=\([0-9.]*\).*/\1/p' <<<"$counted")
    stamp_age=$(sed -n 's/.*stamp_age_ms=\([0-9.]*\).*/\1/p' <<<"$counted")
    awk -v r="$stamp_rate" 'BEGIN { exit !(r > 0) }' || fail "no stamp of the scene read at the viewer's screen's corner"
  fi
  local shown="$scene"
  [[ -z "$scene_shown" ]] || shown="$scene at $(awk -v s="$scene_shown" 'BEGIN { printf "%.2fx", s }')"
  local row
  row=$(awk -v n="$repaints" -v s="$elapsed" -v t="$ticks" -v p="$((p1 - p0))" -v v="$((v1 - v0))" \
    -v r="$((r1 - r0))" -v b="$((b1 - b0))" -v f="$((s1 - s0))" -v ft="$t0 $t1" \
    -v relay="${relay_pid:+1}" 'BEGIN {
      split(ft, w, " ")
      printf "%.1f|%.0f|%.1f|%.1f|%s|%.0f|%.0f|%.1f", n / s, b / n / 1000, 1000 * p / t / n, 1000 * v / t / n,
        relay ? sprintf("%.1f", 1000 * r / t / n) : "-", 100 * p / t / s, 100 * v / t / s, f / (w[2] - w[1]) }')
  IFS='|' read -r rate kb presenter_ms viewer_ms relay_ms presenter_share viewer_share scene_rate <<<"$row"
  local load
  load=$(cut -d' ' -f1 /proc/loadavg)
  # Bytes and processor time per update by the stamps where they were counted.
  local per=$rate
  [[ "$stamp_rate" == "-" ]] || per=$stamp_rate
  row=$(awk -v n="$repaints" -v s="$elapsed" -v per="$per" -v t="$ticks" -v p="$((p1 - p0))" -v v="$((v1 - v0))" \
    -v pf="$((pf1 - pf0))" \
    -v r="$((r1 - r0))" -v b="$((b1 - b0))" -v relay="${relay_pid:+1}" 'BEGIN {
      u = per * s
      printf "%.0f|%.1f|%.1f|%s|%.0f", b / u / 1000, 1000 * p / t / u, 1000 * v / t / u,
        relay ? sprintf("%.1f", 1000 * r / t / u) : "-", pf / u }')
  IFS='|' read -r kb presenter_ms viewer_ms relay_ms presenter_faults <<<"$row"
  echo "| $program | $size | $shown | $vectors | $rate | $stamp_rate | $stamp_age | $kb | $presenter_ms | $viewer_ms |" \
    "$relay_ms | $presenter_share % | $viewer_share % | $scene_rate | $presenter_faults | $load |"
  results+=("$program|$rate|$kb|$presenter_ms|$viewer_ms|$relay_ms|$presenter_share|$viewer_share|$scene_rate|$stamp_rate|$stamp_age|$presenter_faults")
}

# The two velmio programs; with $1 = full, the viewer window full screen at 1:1.
run_velmio_pair() {
  local full=${1:-}
  work=$(mktemp -d)
  "${hold_others[@]}" "$service" --no-stdin >"$work/service.out" 2>"$work/service.err" &
  pids+=($!)
  local service_pid=$!
  local ports web_port
  ports=$(wait_line "$work/service.out" 10 '^web=[0-9]+ relay=[0-9]+') || fail "the test service did not start"
  web_port=${ports#web=}
  web_port=${web_port%% *}
  web="http://127.0.0.1:$web_port/db/getServer.aspx"

  start_xvfb presenter-display || fail "Xvfb did not start for the presenter"
  presenter_display=$xvfb_display
  start_xvfb viewer-display || fail "Xvfb did not start for the viewer"
  viewer_display=$xvfb_display
  start_scene

  local key due
  key=$(((RANDOM * 32768 + RANDOM) % 900000000 + 100000000))
  due=$(($(date +%s) - 10))
  make_home presenter Presenter "AUTO_CREATE_SESSION\\TIME=$due" "AUTO_CREATE_SESSION\\KEY=$key"
  run_velmio presenter "$presenter_display" "$cpus"
  local presenter_pid=$last_pid
  wait_line "$work/presenter/Documents/Velmio/Logs/*" 60 'OnSessionCreated' >/dev/null ||
    fail "the presenter did not create a session"
  make_home viewer Viewer "AUTO_JOIN_SESSION\\TIME=$due" "AUTO_JOIN_SESSION\\KEY=$key" \
    "AUTO_JOIN_SESSION\\SCREEN_NAME=Viewer"
  if [[ -n "$full" ]]; then
    # A window goes full screen through the window manager (on a bare X server it keeps
    # its size): openbox, on the viewer's screen only.
    DISPLAY=$viewer_display "${hold_others[@]}" openbox --sm-disable >/dev/null 2>"$work/openbox.err" &
    pids+=($!)
    sleep 1
  fi
  run_velmio viewer "$viewer_display" "$others"
  local viewer_pid=$last_pid
  wait_line "$work/viewer/Documents/Velmio/Logs/*" 60 'OnFirstScreenReceived' >/dev/null ||
    fail "no picture arrived at the viewer"
  local window=""
  for ((i = 0; i < 300; i++)); do
    window=$(xwininfo -display "$viewer_display" -root -tree 2>/dev/null | awk '!w && /"Velmio - / { w = $1 } END { print w }')
    [[ -z "$window" ]] || break
    sleep 0.1
  done
  [[ -n "$window" ]] || fail "the viewer window did not appear"
  if [[ -z "$full" ]]; then
    measure "$window" "$presenter_pid" "$viewer_pid" "$service_pid" velmio "${kernels:-best}"
  else
    # Full screen (Ctrl+F11), then 1:1 (Ctrl+F9: the window opens stretched), as a user
    # switches them; the picture then stands at the screen's top-left corner.
    DISPLAY=$viewer_display xdotool windowfocus --sync "$window" key ctrl+F11 >/dev/null 2>&1 ||
      fail "the viewer window could not be made full screen"
    local geometry="" screen_size=${size/x/ }
    for ((i = 0; i < 100; i++)); do
      geometry=$(xwininfo -display "$viewer_display" -id "$window" 2>/dev/null |
        awk '/Width:/ { w = $2 } /Height:/ { h = $2 } END { print w " " h }')
      [[ "$geometry" != "$screen_size" ]] || break
      sleep 0.1
    done
    [[ "$geometry" == "$screen_size" ]] || fail "the viewer window did not go full screen ($geometry)"
    DISPLAY=$viewer_display xdotool windowfocus --sync "$window" key ctrl+F9 >/dev/null 2>&1 ||
      fail "the viewer window could not be set to 1:1"
    measure "" "$presenter_pid" "$viewer_pid" "$service_pid" "velmio full screen" "${kernels:-best}" markers
  fi
  cleanup
}

# A TCP port on 127.0.0.1 that nothing listens on.
free_port() {
  local port
  for ((i = 0; i < 100; i++)); do
    port=$((20000 + RANDOM % 20000))
    [[ -n "$(ss -ltnH "sport = :$port" 2>/dev/null)" ]] || { echo "$port"; return 0; }
  done
  return 1
}

run_tigervnc_pair() {
  work=$(mktemp -d)
  start_xvfb presenter-display || fail "Xvfb did not start for the presenter"
  presenter_display=$xvfb_display
  start_xvfb viewer-display || fail "Xvfb did not start for the viewer"
  viewer_display=$xvfb_display
  start_scene

  local port
  port=$(free_port) || fail "no free TCP port for TigerVNC"
  taskset -c "$cpus" X0tigervnc -display "$presenter_display" -rfbport "$port" -localhost=1 -SecurityTypes None \
    >"$work/tigervnc-server.out" 2>"$work/tigervnc-server.err" &
  pids+=($!)
  local server_pid=$!
  for ((i = 0; i < 100; i++)); do
    [[ -z "$(ss -ltnH "sport = :$port" 2>/dev/null)" ]] || break
    sleep 0.1
  done
  DISPLAY=$viewer_display "${hold_others[@]}" xtigervncviewer -FullScreen ${vnc_quality:+-QualityLevel="$vnc_quality"} \
    "127.0.0.1::$port" >"$work/tigervnc-viewer.out" 2>"$work/tigervnc-viewer.err" &
  pids+=($!)
  local viewer_pid=$!
  wait_line "$work/tigervnc-viewer.err" 30 'Enabling continuous updates' >/dev/null ||
    fail "TigerVNC's viewer did not connect"
  local vectors="its own"
  vectors+=${vnc_quality:+, quality $vnc_quality}
  measure "" "$server_pid" "$viewer_pid" "" tigervnc "$vectors" markers
  cleanup
}

# min / median / max of the arguments.
spread() { printf '%s\n' "$@" | sort -g | awk '{ v[NR] = $1 } END { printf "%s / %s / %s", v[1], v[int((NR + 1) / 2)], v[NR] }'; }
median() { printf '%s\n' "$@" | sort -g | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

# Field $2 (1: updates/s ... 7: viewer share, 8: scene pictures/s) of the results of program $1.
column() {
  local r
  for r in "${results[@]}"; do
    IFS='|' read -r -a f <<<"$r"
    [[ "${f[0]}" != "$1" ]] || echo "${f[$2]}"
  done
}

summarise() {
  local program values=() i
  for program in velmio "velmio full screen" tigervnc; do
    [[ -n "$(column "$program" 1)" ]] || continue
    ((runs > 1)) || continue
    local cells=()
    for i in 1 9 10 2 3 4 5 6 7 8 11; do
      mapfile -t values < <(column "$program" "$i")
      if [[ "${values[0]}" == "-" ]]; then cells+=("-"); else cells+=("$(spread "${values[@]}")"); fi
    done
    echo "| $program | $size | $scene | min / median / max | ${cells[0]} | ${cells[1]} | ${cells[2]} | ${cells[3]} |" \
      "${cells[4]} | ${cells[5]} | ${cells[6]} | ${cells[7]} % | ${cells[8]} % | ${cells[9]} | ${cells[10]} | |"
  done
  # The ratios of the medians: the window's updates by repaint bursts (as before), and the
  # full screen's by the scene's stamps, against TigerVNC's by the same count.
  local ours
  for program in velmio "velmio full screen"; do
    [[ -n "$(column "$program" 1)" && -n "$(column tigervnc 1)" ]] || continue
    local ratios=()
    for i in 1 9 2 3 4; do
      mapfile -t values < <(column "$program" "$i")
      ours=$(median "${values[@]}")
      mapfile -t values < <(column tigervnc "$i")
      ratios+=("$(awk -v a="$ours" -v b="$(median "${values[@]}")" 'BEGIN { printf(a != "-" && b > 0 ? "%.2f" : "-", a / b) }')")
    done
    echo "| $program / tigervnc | $size | $scene | medians | ${ratios[0]} | ${ratios[1]} | | ${ratios[2]} |" \
      "${ratios[3]} | ${ratios[4]} | | | | | | |"
  done
}

header() {
  echo "| program | screen | scene | vector set | updates/s (repaint bursts) | updates/s (scene stamps) |" \
    "stamp age ms | KB per update | presenter ms per update | viewer ms per update | relay ms per update |" \
    "presenter CPU | viewer CPU | scene pictures/s | presenter page faults per update | load |"
  echo "|---|---|---|---|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|"
}

# One row of the comparison: $runs runs of each program in turns, then the summary.
compare() {
  results=()
  header
  for ((run = 0; run < runs; run++)); do
    case "$peer" in
      velmio-window) run_velmio_pair ;;
      velmio-full) run_velmio_pair full ;;
      velmio) run_velmio_pair; run_velmio_pair full ;;
      tigervnc) run_tigervnc_pair ;;
      *) run_velmio_pair; run_velmio_pair full; run_tigervnc_pair ;;
    esac
  done
  summarise
}

vector_sets=$(grep -m1 '^flags' /proc/cpuinfo | grep -o -w -E 'avx2|avx512f|avx512bw' | sort -u | tr '\n' ' ')
echo "two_programs.sh: $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2 | sed 's/^ //'), $(nproc) processors" \
  "(${vector_sets% }); presenter held to ${cpus:-any}, the rest to ${others:-any}; $seconds s measured after" \
  "$warmup s; $(date '+%F %H:%M')"

if ((table == 0)); then
  compare
  exit 0
fi

# The first table of bench/README.md: the photographs at their own scale with the AVX2 set
# and the processor's best, TigerVNC beside each; the document and the dragged windows;
# the photograph magnified 1.5 times (the scene of the earlier figures); then the codec.
row() {
  size=$1 scene=$2 scale=$3 kernels=$4 peer=$5 vnc_quality=${6:-}
  echo
  echo "### $size $scene at ${scale}x its own scale, velmio's vector set ${kernels:-best}, peer: $peer" \
    "${vnc_quality:+(TigerVNC at its quality level $vnc_quality)}"
  compare
}
row 1920x1080 raindrops 1 avx2 both
row 1920x1080 raindrops 1 "" velmio
row 1920x1080 raindrops 1 avx2 tigervnc 7
row 2560x1440 ladybird 1 avx2 both
row 2560x1440 ladybird 1 "" velmio
row 1920x1080 document 1 avx2 both
row 1920x1080 windows 1 avx2 both
row 1920x1080 raindrops 1.5 avx2 velmio

codec="$build/bench/codec_bench"
if [[ -x "$codec" ]]; then
  for set in avx2 ""; do
    echo
    echo "### codec_bench against libjpeg-turbo's ISLOW, vector set ${set:-best}, processor 7, fastest of 9"
    env ${set:+VELMIO_CODEC_KERNELS=$set} taskset -c 7 "$codec" \
      --benchmark_filter='(en|de)code_S[567]_photograph' --benchmark_min_time=0.2 --benchmark_repetitions=9 \
      2>/dev/null | sed -n '/^CPU:/,$p'
  done
fi
