# What the smoke tests of the built program share: reporting, clean-up, bounded X helpers and the
# first steps of every run (a fresh program folder, a virtual X server, the program, the owner's
# log-in). Sourced by each run_*.sh with its own arguments, which set TAVLORA, CREATEDB, SMOKEDB (the
# script's database helper) and RUN.
#
# Every wait is bounded; a failure names the step, lists the program's windows, shows the end of
# its log and leaves RUN/failure.png. Everything started here is ended on exit.

if [ $# -ne 4 ]; then
  echo "usage: $(basename "$0") TAVLORA CREATEDB SMOKEDB RUNDIR" >&2
  exit 2
fi
TAVLORA=$1
CREATEDB=$2
SMOKEDB=$3
RUN=$4

OWNER_ID="owner"
OWNER_NAME="Shop Owner"
OWNER_PASSWORD="Lamp-Shop-7"

STEP="preparing"
XVFB_PID=""
APP_PID=""
DISPLAY_NO=""
SCREEN=""
TOP=0
ENVIRONMENT=()

# ---- reporting and clean-up ---------------------------------------------------------------------

say() { echo "[smoke] $*"; }

stop_started() {
  if [ -n "$APP_PID" ] && kill -0 "$APP_PID" 2>/dev/null; then
    kill "$APP_PID" 2>/dev/null
    for _ in $(seq 1 20); do kill -0 "$APP_PID" 2>/dev/null || break; sleep 0.1; done
    kill -9 "$APP_PID" 2>/dev/null
  fi
  APP_PID=""
  if [ -n "$XVFB_PID" ] && kill -0 "$XVFB_PID" 2>/dev/null; then
    kill "$XVFB_PID" 2>/dev/null
    for _ in $(seq 1 20); do kill -0 "$XVFB_PID" 2>/dev/null || break; sleep 0.1; done
    kill -9 "$XVFB_PID" 2>/dev/null
  fi
  XVFB_PID=""
}
trap stop_started EXIT
trap 'say "interrupted during: $STEP"; exit 1' INT TERM

program_log() { cat "$RUN"/program/Log/*.log 2>/dev/null; }

fail() {
  say "FAILED at step: $STEP"
  say "reason: $*"
  if [ -n "$DISPLAY_NO" ]; then
    local shot="$RUN/failure.png"
    if timeout 15 import -display ":$DISPLAY_NO" -window root "$shot" 2>/dev/null; then
      say "screenshot: $shot"
    else
      say "no screenshot could be taken"
    fi
    say "visible windows:"
    visible_windows | sed 's/^/[smoke]   /'
  fi
  if [ -s "$RUN/program.out" ]; then
    say "program output (last lines):"
    tail -n 20 "$RUN/program.out" | sed 's/^/[smoke]   /'
  fi
  say "program log (last lines):"
  program_log | tail -n 20 | sed 's/^/[smoke]   /'
  exit 1
}

# With SMOKE_SHOTS set to a folder, each step leaves a screenshot of the screen as it begins there.
SHOT_NO=0
step() {
  STEP=$1
  say "step: $STEP"
  if [ -n "${SMOKE_SHOTS:-}" ] && [ -n "$DISPLAY_NO" ]; then
    SHOT_NO=$((SHOT_NO + 1))
    mkdir -p "$SMOKE_SHOTS" && x import -window root "$SMOKE_SHOTS/$(printf %02d "$SHOT_NO").png" 2>/dev/null
  fi
}

need() {
  command -v "$1" >/dev/null 2>&1 || fail "'$1' is not installed (package $2; scripts/setup.sh installs it)"
}

# ---- X helpers (bounded) ------------------------------------------------------------------------

x() { timeout 10 env DISPLAY=":$DISPLAY_NO" "$@"; }

# The program's visible windows: id, title, place and size.
program_windows() {
  x xdotool search --onlyvisible --classname '^tavlora$' 2>/dev/null
}
visible_windows() {
  local w
  for w in $(program_windows); do
    echo "$w \"$(x xdotool getwindowname "$w" 2>/dev/null)\" $(x xdotool getwindowgeometry "$w" 2>/dev/null |
      sed -n 's/.*Position: \([0-9,-]*\).*/at \1/p;s/.*Geometry: \(.*\)/size \1/p' | tr '\n' ' ')"
  done
}

# The id of the visible window with exactly this title; empty when there is none.
find_window() {
  x xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1
}

program_alive() {
  [ -n "$APP_PID" ] && kill -0 "$APP_PID" 2>/dev/null
}

# Waits up to SECONDS for the program to end by itself; its exit status is left in EXIT_STATUS.
EXIT_STATUS=""
wait_program_end() {
  local seconds=$1 deadline=$((SECONDS + $1))
  while program_alive; do
    [ $SECONDS -le $deadline ] || fail "the program is still running ${seconds}s later"
    sleep 0.2
  done
  wait "$APP_PID"
  EXIT_STATUS=$?
  APP_PID=""
}

# Waits up to SECONDS for a visible window with the title; its id is left in FOUND.
FOUND=""
wait_window() {
  local title=$1 seconds=$2 deadline=$((SECONDS + $2))
  FOUND=""
  while [ $SECONDS -le $deadline ]; do
    program_alive || fail "the program ended (while waiting for the window \"$title\")"
    FOUND=$(find_window "$title")
    if [ -n "$FOUND" ]; then
      sleep 0.3  # let it finish painting and take the focus
      return 0
    fi
    sleep 0.2
  done
  fail "no window \"$title\" within ${seconds}s"
}

# Waits up to SECONDS for a message dialog: a visible window of the program besides the sales screen
# (the dialogs carry no title of their own); its id is left in FOUND.
wait_dialog() {
  local what=$1 seconds=$2 deadline=$((SECONDS + $2)) others
  FOUND=""
  while [ $SECONDS -le $deadline ]; do
    program_alive || fail "the program ended (while waiting for $what)"
    others=$(program_windows | grep -vx "$SCREEN")
    if [ -n "$others" ]; then
      [ "$(echo "$others" | wc -l)" -eq 1 ] || fail "more than one window is open instead of $what"
      FOUND=$others
      sleep 0.3
      return 0
    fi
    sleep 0.2
  done
  fail "no $what within ${seconds}s"
}

# Waits up to SECONDS until the window is no longer visible.
wait_gone() {
  local id=$1 what=$2 seconds=$3 deadline=$((SECONDS + $3))
  while [ $SECONDS -le $deadline ]; do
    program_alive || fail "the program ended (while waiting for $what to close)"
    if ! program_windows | grep -qx "$id"; then
      sleep 0.3
      return 0
    fi
    sleep 0.2
  done
  fail "$what is still open ${seconds}s later"
}

# Waits up to SECONDS for a line of the program's log.
wait_log() {
  local text=$1 seconds=$2 deadline=$((SECONDS + $2))
  while [ $SECONDS -le $deadline ]; do
    program_alive || fail "the program ended (while waiting for the log line \"$text\")"
    program_log | grep -qF -- "$text" && return 0
    sleep 0.2
  done
  fail "the program's log has no \"$text\" within ${seconds}s"
}

# Clicks (button 1) at window coordinates X Y of window ID; COUNT clicks (2: a double-click).
click() {
  local id=$1 cx=$2 cy=$3 count=${4:-1}
  x xdotool mousemove --window "$id" "$cx" "$cy" || fail "the pointer could not be moved"
  sleep 0.1
  x xdotool click --repeat "$count" --delay 120 1 || fail "the click could not be sent"
  sleep 0.2
}

type_text() {
  x xdotool type --delay 40 -- "$1" || fail "the text could not be typed"
  sleep 0.2
}

press() {
  x xdotool key --delay 80 "$@" || fail "the key $* could not be pressed"
  sleep 0.2
}

# Window size "W H" of window ID.
window_size() {
  x xdotool getwindowgeometry --shell "$1" 2>/dev/null | sed -n 's/^WIDTH=//p;s/^HEIGHT=//p' | tr '\n' ' '
}

# Fails unless exactly the sales screen is visible: no window and no message left behind.
only_sales_screen() {
  local after=$1 left
  left=$(visible_windows | grep -v "^$SCREEN " | tr '\n' ';')
  [ -z "$left" ] || fail "windows left open besides the sales screen after $after: $left"
  program_windows | grep -qx "$SCREEN" || fail "the sales screen is not visible after $after"
}

# Fails when a window besides the sales screen and window ID (WHAT names it) is visible.
only_sales_screen_and() {
  local id=$1 what=$2 left
  left=$(visible_windows | grep -v "^$SCREEN " | grep -v "^$id " | tr '\n' ';')
  [ -z "$left" ] || fail "windows left open besides the sales screen and $what: $left"
}

# The id of the one visible window with this exact title, or a failure.
window_by_title() {
  local n
  n=$(x xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | wc -l)
  [ "$n" -le 1 ] || fail "$n windows \"$1\" are open"
  find_window "$1"
}

# The POSIX locks that process PID holds on FILE, from /proc/locks (matched by the file's inode); -1
# when FILE is not there. Closing any descriptor of a file drops all of a process's locks on it.
# The kernel lists /proc/locks a page at a time, so a read taken while other processes lock can show
# a record twice or miss one: distinct ranges are counted, once two reads in a row agree.
posix_locks_held() {
  local file=$1 pid=$2 inode last now tries=0
  inode=$(stat -L -c %i "$file" 2>/dev/null) || { echo -1; return; }
  last=$(locks_of "$pid" "$inode")
  while [ $tries -lt 50 ]; do
    now=$(locks_of "$pid" "$inode")
    [ "$now" = "$last" ] && break
    last=$now
    tries=$((tries + 1))
  done
  printf '%s' "$last" | grep -c . || true
}

# The distinct locks ("TYPE start end") of process PID on inode INODE, one a line, sorted.
locks_of() {
  awk -v pid="$1" -v inode="$2" '
    $2 == "POSIX" && $5 == pid { n = split($6, id, ":"); if (id[n] == inode) print $4, $7, $8 }' /proc/locks |
    sort -u
}

# ---- the first steps of every run ----------------------------------------------------------------

check_tools() {
  step "checking the tools"
  need Xvfb xvfb
  need xdotool xdotool
  need import imagemagick
  local f
  for f in "$TAVLORA" "$CREATEDB" "$SMOKEDB"; do
    [ -x "$f" ] || fail "$f has not been built"
  done
}

# A fresh program folder in RUN/program with its own database and key; ENVIRONMENT runs a program
# against it.
make_program_folder() {
  step "making a fresh program folder"
  rm -rf "$RUN"
  mkdir -p "$RUN/program/Log" "$RUN/config" "$RUN/home" "$RUN/runtime" || fail "cannot make $RUN"
  chmod 700 "$RUN/runtime"
  # The program's folder is the one its executable lies in: a link when the file system allows it.
  ln "$TAVLORA" "$RUN/program/tavlora" 2>/dev/null || cp "$TAVLORA" "$RUN/program/tavlora" ||
    fail "cannot copy the program"
  ENVIRONMENT=(env -i PATH=/usr/bin:/bin HOME="$RUN/home" XDG_CONFIG_HOME="$RUN/config"
               XDG_RUNTIME_DIR="$RUN/runtime" LANG=C.UTF-8)

  step "creating the database and its key"
  timeout 30 "${ENVIRONMENT[@]}" "$CREATEDB" --folder "$RUN/program" </dev/null || fail "tavlora-createdb failed"
}

# Runs the database helper on the program folder: smoke_db COMMAND [ARGUMENTS...].
smoke_db() {
  local command=$1
  shift
  timeout 30 "${ENVIRONMENT[@]}" "$SMOKEDB" "$command" --folder "$RUN/program" "$@" </dev/null
}

start_x_server() {
  step "starting the virtual X server"
  : >"$RUN/display"
  Xvfb -displayfd 3 -screen 0 1600x1000x24 -dpi 96 -nolisten tcp -noreset 3>"$RUN/display" \
    </dev/null >"$RUN/xvfb.out" 2>&1 &
  XVFB_PID=$!
  local deadline=$((SECONDS + 15))
  while [ $SECONDS -le $deadline ]; do
    DISPLAY_NO=$(head -n 1 "$RUN/display" | tr -dc '0-9')
    [ -n "$DISPLAY_NO" ] && break
    kill -0 "$XVFB_PID" 2>/dev/null || break
    sleep 0.1
  done
  if [ -z "$DISPLAY_NO" ]; then
    tail -n 5 "$RUN/xvfb.out" >&2
    fail "Xvfb did not start"
  fi
  deadline=$((SECONDS + 10))
  until x xdotool getdisplaygeometry >/dev/null 2>&1; do
    [ $SECONDS -le $deadline ] || fail "display :$DISPLAY_NO does not answer"
    sleep 0.1
  done
  say "display :$DISPLAY_NO"
}

start_program() {
  step "starting the program"
  "${ENVIRONMENT[@]}" DISPLAY=":$DISPLAY_NO" QT_QPA_PLATFORM=xcb "$RUN/program/tavlora" \
    </dev/null >"$RUN/program.out" 2>&1 &
  APP_PID=$!
}

# Creates the owner account in the log-in window, logs in and waits for the sales screen: its id is
# left in SCREEN, the height of its menu bar in TOP (controls stand at TOP + their design y).
owner_log_in() {
  step "owner set-up in the log-in window"
  wait_window "System Login" 30
  local login=$FOUND
  click "$login" 461 201   # txtOwnerLoginID
  type_text "$OWNER_ID"
  click "$login" 461 236   # txtOwnerName
  type_text "$OWNER_NAME"
  click "$login" 461 271   # txtOwnerPassword
  type_text "$OWNER_PASSWORD"
  click "$login" 461 306   # txtOwnerPassword2
  type_text "$OWNER_PASSWORD"
  click "$login" 722 550   # cmdCreateOwner
  wait_log "Owner account 1000 created" 10

  step "log-in"
  click "$login" 462 272   # txtPassword (the login ID is filled in already)
  type_text "$OWNER_PASSWORD"
  click "$login" 722 550   # cmdLogin
  wait_gone "$login" "the log-in window" 10

  step "the sales screen"
  wait_window "TAVLORA" 10
  SCREEN=$FOUND
  local width height
  read -r width height <<<"$(window_size "$SCREEN")"
  # Controls stand on the content area of the 1437 x 734 design; the menu bar lies above it.
  [ "${width:-0}" = 1437 ] || fail "the sales screen is ${width:-?} pixels wide, not its design width 1437"
  TOP=$((height - 734))
  [ $TOP -ge 0 ] && [ $TOP -le 60 ] || fail "the sales screen is $height pixels high: no room for its menu bar"
}

# A fingerprint of what a part of a window shows: W x H pixels at window coordinates X Y.
window_pixels() {
  local id=$1 px=$2 py=$3 pw=$4 ph=$5
  x import -window "$id" -crop "${pw}x${ph}+${px}+${py}" +repage rgb:- 2>/dev/null | md5sum | cut -d' ' -f1
}

# Waits up to SECONDS for COMMAND (with its arguments) to print something else than BEFORE; fails
# with REASON otherwise.
wait_change() {
  local before=$2 reason=$3 deadline=$((SECONDS + $1))
  shift 3
  until [ "$("$@")" != "$before" ]; do
    [ $SECONDS -le $deadline ] || fail "$reason"
    sleep 0.2
  done
}

# Remembers the program's visible windows; wait_new then waits for one that is not among them.
KNOWN=""
remember_windows() {
  KNOWN=$(program_windows)
}

# Waits up to SECONDS for one visible window of the program besides those remembered; its id is
# left in FOUND.
wait_new() {
  local what=$1 seconds=$2 deadline=$((SECONDS + $2)) others
  FOUND=""
  while [ $SECONDS -le $deadline ]; do
    program_alive || fail "the program ended (while waiting for $what)"
    others=$(program_windows | grep -vxF "$KNOWN")
    if [ -n "$others" ]; then
      [ "$(echo "$others" | wc -l)" -eq 1 ] || fail "more than one window opened instead of $what"
      FOUND=$others
      sleep 0.3
      return 0
    fi
    sleep 0.2
  done
  fail "no $what within ${seconds}s"
}

# Fails when a window besides those remembered is open (an unexpected message, a stray pop-up).
no_new_window() {
  local others
  sleep 0.5
  others=$(program_windows | grep -vxF "$KNOWN")
  [ -z "$others" ] || fail "an unexpected window is open after $1: $(for w in $others; do echo -n "\"$(x xdotool getwindowname "$w")\" "; done)"
}
