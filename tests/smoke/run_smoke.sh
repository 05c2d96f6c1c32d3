#!/usr/bin/env bash
# Smoke test of the built program: a sale made as a user makes it, with real X input events.
#
#   run_smoke.sh TAVLORA CREATEDB SMOKEDB RUNDIR
#
# Starts a virtual X server on a free display, puts the program into a fresh program folder
# (RUNDIR/program) with its own database and key (RUNDIR/config), stores one item, starts the
# program and then, with xdotool: creates the owner account, logs in, finds the item, adds it
# through the add-line dialog, checks out, pays cash and closes the print question. Last, the
# stored invoice, receipt and stock rows are checked. A failure names the step where the sale
# stopped and leaves a screenshot in RUNDIR. Everything started here is ended on exit.
#
# Clicks go to fixed places of the windows' design geometry (the windows have fixed sizes); every
# wait is bounded.
set -uo pipefail

if [ $# -ne 4 ]; then
  echo "usage: run_smoke.sh TAVLORA CREATEDB SMOKEDB RUNDIR" >&2
  exit 2
fi
TAVLORA=$1
CREATEDB=$2
SMOKEDB=$3
RUN=$4

OWNER_ID="owner"
OWNER_NAME="Shop Owner"
OWNER_PASSWORD="Lamp-Shop-7"
ITEM_SEARCH="Brass"

STEP="preparing"
XVFB_PID=""
APP_PID=""
DISPLAY_NO=""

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

step() {
  STEP=$1
  say "step: $STEP"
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

# ---- the run ----------------------------------------------------------------------------------------

step "checking the tools"
need Xvfb xvfb
need xdotool xdotool
need import imagemagick
for f in "$TAVLORA" "$CREATEDB" "$SMOKEDB"; do
  [ -x "$f" ] || fail "$f has not been built"
done

step "making a fresh program folder"
rm -rf "$RUN"
mkdir -p "$RUN/program/Log" "$RUN/config" "$RUN/home" "$RUN/runtime" || fail "cannot make $RUN"
chmod 700 "$RUN/runtime"
# The program's folder is the one its executable lies in: a link when the file system allows it.
ln "$TAVLORA" "$RUN/program/tavlora" 2>/dev/null || cp "$TAVLORA" "$RUN/program/tavlora" || fail "cannot copy the program"
ENVIRONMENT=(env -i PATH=/usr/bin:/bin HOME="$RUN/home" XDG_CONFIG_HOME="$RUN/config"
             XDG_RUNTIME_DIR="$RUN/runtime" LANG=C.UTF-8)

step "creating the database and its key"
timeout 30 "${ENVIRONMENT[@]}" "$CREATEDB" --folder "$RUN/program" </dev/null || fail "tavlora-createdb failed"

step "storing the item to sell"
timeout 30 "${ENVIRONMENT[@]}" "$SMOKEDB" seed --folder "$RUN/program" </dev/null || fail "the item could not be stored"

step "starting the virtual X server"
: >"$RUN/display"
Xvfb -displayfd 3 -screen 0 1600x1000x24 -dpi 96 -nolisten tcp -noreset 3>"$RUN/display" \
  </dev/null >"$RUN/xvfb.out" 2>&1 &
XVFB_PID=$!
deadline=$((SECONDS + 15))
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

step "starting the program"
"${ENVIRONMENT[@]}" DISPLAY=":$DISPLAY_NO" QT_QPA_PLATFORM=xcb "$RUN/program/tavlora" \
  </dev/null >"$RUN/program.out" 2>&1 &
APP_PID=$!

step "owner set-up in the log-in window"
wait_window "System Login" 30
LOGIN=$FOUND
click "$LOGIN" 461 201   # txtOwnerLoginID
type_text "$OWNER_ID"
click "$LOGIN" 461 236   # txtOwnerName
type_text "$OWNER_NAME"
click "$LOGIN" 461 271   # txtOwnerPassword
type_text "$OWNER_PASSWORD"
click "$LOGIN" 461 306   # txtOwnerPassword2
type_text "$OWNER_PASSWORD"
click "$LOGIN" 722 550   # cmdCreateOwner
wait_log "Owner account 1000 created" 10

step "log-in"
click "$LOGIN" 462 272   # txtPassword (the login ID is filled in already)
type_text "$OWNER_PASSWORD"
click "$LOGIN" 722 550   # cmdLogin
wait_gone "$LOGIN" "the log-in window" 10

step "finding the item in the sales screen's search box"
wait_window "TAVLORA" 10
SCREEN=$FOUND
read -r SCREEN_W SCREEN_H <<<"$(window_size "$SCREEN")"
# Controls stand on the content area of the 1437 x 734 design; the menu bar lies above it.
[ "${SCREEN_W:-0}" = 1437 ] || fail "the sales screen is ${SCREEN_W:-?} pixels wide, not its design width 1437"
TOP=$((SCREEN_H - 734))
[ $TOP -ge 0 ] && [ $TOP -le 60 ] || fail "the sales screen is $SCREEN_H pixels high: no room for its menu bar"
click "$SCREEN" 920 $((TOP + 93))   # txtProdSearch
type_text "$ITEM_SEARCH"
press Return
sleep 0.5
[ -z "$(program_windows | grep -vx "$SCREEN")" ] || fail "a message is open after the search (\"No record found\"?)"

step "double-click on the item in the product list"
click "$SCREEN" 953 $((TOP + 229)) 2   # first row of lbPoductList
wait_window "Add Invoice Item" 10
ADD=$FOUND

step "\"Add\" in the add-line dialog"
click "$ADD" 147 38   # cmdAdd
wait_gone "$ADD" "the add-line dialog \"Add Invoice Item\"" 10

step "check-out"
click "$SCREEN" 535 $((TOP + 679))   # cmdCheckOut
# The shift password window comes first when the shop asks for one; the check-out is then logged.
deadline=$((SECONDS + 10))
until program_log | grep -qF "Checkout click"; do
  SHIFT=$(find_window "Shift Change Password")
  if [ -n "$SHIFT" ]; then
    step "shift password"
    sleep 0.3
    click "$SHIFT" 300 150   # txtPassword
    type_text "$OWNER_PASSWORD"
    click "$SHIFT" 505 290   # cmdLogin
    wait_gone "$SHIFT" "the shift password window" 10
    wait_log "Checkout click" 10
    break
  fi
  program_alive || fail "the program ended after the check-out press"
  [ $SECONDS -le $deadline ] || fail "the check-out press was not taken (no \"Checkout click\" in the log within 10s)"
  sleep 0.2
done

step "confirming the new invoice"
wait_dialog "the confirmation question" 10
CONFIRM=$FOUND
# "Confirm" / "Cancel", Cancel the default and focused: Tab moves to Confirm, Space presses it.
press Tab
press space
wait_gone "$CONFIRM" "the confirmation question" 10

step "paying cash in the payment window"
wait_window "Payment" 15
PAY=$FOUND
click "$PAY" 153 67    # lbCash
click "$PAY" 406 505   # lbPay (the amount is the balance already)
wait_gone "$PAY" "the payment window" 10

step "closing the print question"
wait_dialog "the print question" 10
PRINT=$FOUND
press Escape
wait_gone "$PRINT" "the print question" 10

step "no window left open besides the sales screen"
LEFT=$(visible_windows | grep -v "^$SCREEN " | tr '\n' ';')
[ -z "$LEFT" ] || fail "windows left open besides the sales screen: $LEFT"

step "checking the stored invoice, receipt and stock rows"
timeout 30 "${ENVIRONMENT[@]}" "$SMOKEDB" check --folder "$RUN/program" </dev/null ||
  fail "the stored rows are not those of the sale"

STEP="done"
say "the sale went through the real program"
exit 0
