#!/usr/bin/env bash
# Smoke test of the built program: clicks made right after a window closes, or right after typing
# a search, act the first time.
#
#   run_clicks.sh TAVLORA CREATEDB SMOKEDB RUNDIR
#
# In a fresh program folder on a virtual X server, the owner logs in; then each window that the
# sales screen's buttons open is closed with its own button (or key) and, in the same xdotool run,
# with no pause of the script's own, a top button of the sales screen is clicked: the window of
# that button must open (or, for "BKG/QUO", the screen must switch to bookings). The windows that
# open over the top buttons are also closed while the program is held (SIGSTOP) until the next
# click is made, so the window system still shows them when it comes. A search is typed into the
# search box and the first product double-clicked at once, over an empty list and over a list
# still showing an older search: the add-line dialog must open for the typed search, and the sale
# made from it is checked with tavlora-smoke-db. A failure names the step and leaves a screenshot
# in RUNDIR.
#
# Clicks go to fixed places of the windows' design geometry; every wait is bounded.
set -uo pipefail

source "$(dirname "$0")/smoke_lib.sh" "$@"

# The top buttons (design x of their centre; all stand at y 42 of the content area) and the window
# each opens.
declare -A TOP_X=([BKG]=116 [Invoice]=44 [Item]=260 [Report]=332 [Customer]=404 [Vendor]=692 [Calendar]=909)
declare -A TOP_TITLE=([Item]="Item" [Report]="Report" [Customer]="Customer Information" [Vendor]="Vendor Info"
                      [Calendar]="Calendar Event Viewer")

# Where each window's own close button stands (window coordinates; a negative y counts from the
# bottom, for windows whose height follows the screen).
declare -A EXIT_AT=([Item]="885 23" [Report]="642 518" [Customer]="718 25" [Vendor]="695 57"
                    [Calendar]="-127 -25")

# One xdotool run: close the window (a click on X Y of window ID, or a key), then click the top
# button NAME of the sales screen. Only the pointer's own moves lie between the two.
close_then_click() {
  local id=$1 how=$2 name=$3 at
  local top=(mousemove --window "$SCREEN" "${TOP_X[$name]}" $((TOP + 42)) click 1)
  if [ "${how%% *}" = key ]; then
    x xdotool key "${how#key }" "${top[@]}" || fail "xdotool could not close the window and click \"$name\""
  else
    read -r cx cy <<<"$how"
    x xdotool mousemove --window "$id" "$cx" "$cy" click 1 "${top[@]}" ||
      fail "xdotool could not close the window and click \"$name\""
  fi
}

# The close button of a top button's window, as window coordinates of ID.
exit_of() {
  local id=$1 name=$2 ex ey w h
  read -r ex ey <<<"${EXIT_AT[$name]}"
  read -r w h <<<"$(window_size "$id")"
  [ "$ex" -lt 0 ] && ex=$((w + ex))
  [ "$ey" -lt 0 ] && ey=$((h + ey))
  echo "$ex $ey"
}

# The window that the top button NAME opened, after the click that followed a close: the click
# acted when its window opens. Leaves its id in OPENED.
OPENED=""
expect_top_window() {
  local name=$1 after=$2 deadline=$((SECONDS + 5))
  OPENED=""
  while [ $SECONDS -le $deadline ]; do
    program_alive || fail "the program ended after the click on \"$name\""
    OPENED=$(find_window "${TOP_TITLE[$name]}")
    if [ -n "$OPENED" ]; then
      sleep 0.3
      return 0
    fi
    sleep 0.1
  done
  fail "the click on \"$name\" right after $after did nothing (no window \"${TOP_TITLE[$name]}\")"
}

# Closes OPENED, the window of the top button NAME, with its own close button; WHAT names it.
# Only the sales screen may then be left.
close_opened() {
  local name=$1 what=$2
  click "$OPENED" $(exit_of "$OPENED" "$name")
  wait_gone "$OPENED" "$what" 10
  only_sales_screen "$what closed"
}

# What lbFormName shows ("Invoice", "BKG/QUO", "PO").
FORM_NAME_AT=(314 132 87 19)
form_name_pixels() {
  window_pixels "$SCREEN" "${FORM_NAME_AT[0]}" $((TOP + FORM_NAME_AT[1])) "${FORM_NAME_AT[2]}" "${FORM_NAME_AT[3]}"
}

# Opens the window of the top button NAME with a plain click.
open_top() {
  local name=$1
  click "$SCREEN" "${TOP_X[$name]}" $((TOP + 42))
  wait_window "${TOP_TITLE[$name]}" 10
}

# ---- the run ----------------------------------------------------------------------------------------

check_tools
make_program_folder
step "storing the items to find"
smoke_db seed || fail "the item could not be stored"
smoke_db items 30 || fail "the items of the older search could not be stored"
start_x_server
start_program
owner_log_in
only_sales_screen "the log-in"
INVOICE_CAPTION=$(form_name_pixels)

# Each top button's window is closed with its own Exit and the next top button clicked at once.
CHAIN=(Report Item Customer Vendor Calendar Report)
step "\"${CHAIN[0]}\" on the sales screen"
open_top "${CHAIN[0]}"
CURRENT=$FOUND
for ((i = 1; i < ${#CHAIN[@]}; i++)); do
  from=${CHAIN[i - 1]} to=${CHAIN[i]}
  step "\"Exit\" of the window \"${TOP_TITLE[$from]}\", then \"$to\" at once"
  close_then_click "$CURRENT" "$(exit_of "$CURRENT" "$from")" "$to"
  expect_top_window "$to" "the window \"${TOP_TITLE[$from]}\" closed"
  CURRENT=$OPENED
  only_sales_screen_and "$CURRENT" "\"${TOP_TITLE[$to]}\""
done

# The same while the program is still busy: it is held (SIGSTOP) while both clicks are made, so the
# window system still shows the closing window when the second click comes, as it does for a
# cashier who clicks on while the program is closing a window.
busy_close_then_click() {
  local id=$1 how=$2 name=$3 done=0
  kill -STOP "$APP_PID" || fail "the program could not be held"
  close_then_click "$id" "$how" "$name" && done=1
  kill -CONT "$APP_PID" || fail "the program could not go on"
  [ $done = 1 ] || fail "xdotool could not close the window and click \"$name\""
}
for pair in "Report Item" "Item Report" "Report Vendor" "Vendor Report" "Report Calendar" "Calendar Report"; do
  read -r from to <<<"$pair"
  step "\"Exit\" of the window \"${TOP_TITLE[$from]}\" and \"$to\" while the program is busy"
  busy_close_then_click "$CURRENT" "$(exit_of "$CURRENT" "$from")" "$to"
  expect_top_window "$to" "the window \"${TOP_TITLE[$from]}\" closed while the program was busy"
  CURRENT=$OPENED
  only_sales_screen_and "$CURRENT" "\"${TOP_TITLE[$to]}\""
done

step "\"Exit\" of the report window, then \"BKG/QUO\" at once"
close_then_click "$CURRENT" "$(exit_of "$CURRENT" Report)" BKG
wait_change 5 "$INVOICE_CAPTION" "the click on \"BKG/QUO\" right after the report window closed did nothing" \
  form_name_pixels
only_sales_screen "the switch to bookings"
click "$SCREEN" "${TOP_X[Invoice]}" $((TOP + 42))
deadline=$((SECONDS + 5))
until [ "$(form_name_pixels)" = "$INVOICE_CAPTION" ]; do
  [ $SECONDS -le $deadline ] || fail "\"Invoice\" did not switch the sales screen back to invoices"
  sleep 0.1
done

# Each window that a control of the sales screen opens is closed, and "Report" clicked at once.
# OPEN is a click on the sales screen (design x y), CLOSE a click on the window or "key NAME".
dialog_then_report() {
  local title=$1 open=$2 close=$3 ox oy
  step "the window \"$title\" from the sales screen"
  read -r ox oy <<<"$open"
  click "$SCREEN" "$ox" $((TOP + oy))
  wait_window "$title" 10
  local dialog=$FOUND
  step "closing the window \"$title\", then \"Report\" at once"
  close_then_click "$dialog" "$close" Report
  expect_top_window Report "the window \"$title\" closed"
  close_opened Report "the report window"
}

dialog_then_report "Apply Discount" "393 556" "181 168"
dialog_then_report "Apply Notes" "531 556" "309 276"
dialog_then_report "Tax Group List" "62 556" "437 417"
dialog_then_report "Customer Listing" "178 96" "534 446"
dialog_then_report "Advance Item Search" "902 122" "887 505"
dialog_then_report "Customer Listing" "178 96" "key Escape"

# Replaces the search box's text with TEXT, typed.
type_search() {
  click "$SCREEN" 920 $((TOP + 93))   # txtProdSearch
  x xdotool key ctrl+a type --delay 40 -- "$1" || fail "the search could not be typed"
}

# Types TEXT into the search box and double-clicks the first row of the product list at once: the
# add-line dialog must open for what was typed.
type_then_double_click() {
  click "$SCREEN" 920 $((TOP + 93))   # txtProdSearch
  # "type" takes the rest of its command line: the double-click is a second xdotool run.
  x xdotool key ctrl+a type --delay 40 -- "$1" &&
    x xdotool mousemove --window "$SCREEN" 953 $((TOP + 229)) click --repeat 2 --delay 120 1 ||
    fail "xdotool could not type the search and double-click"
  wait_window "Add Invoice Item" 5
}

step "a search that finds nothing empties the product list"
type_search "Nothing Like This"
remember_windows
press Return
wait_new "the \"No record found\" notice" 10
NOTICE=$FOUND
press Return
wait_gone "$NOTICE" "the \"No record found\" notice" 10

step "typing \"Brass\" and double-clicking the first product at once, over the empty list"
type_then_double_click "Brass"

step "the add-line dialog closed with \"Cancel\", then \"Report\" at once"
close_then_click "$FOUND" "409 38" Report
expect_top_window Report "the add-line dialog closed"
close_opened Report "the report window"

step "searching \"Shelf\": the product list shows the shelf items"
type_search "Shelf"
press Return
sleep 0.5
only_sales_screen "the search for \"Shelf\""

step "typing \"Brass\" and double-clicking the first product at once, over the shelf items"
type_then_double_click "Brass"

step "the add-line dialog closed with \"Add\", then \"Item\" at once"
close_then_click "$FOUND" "147 38" Item
expect_top_window Item "the add-line dialog's \"Add\""
close_opened Item "the item card"

step "check-out, paid in the payment window"
click "$SCREEN" 535 $((TOP + 679))   # cmdCheckOut
wait_dialog "the confirmation question" 10
press Tab
press space
wait_window "Payment" 15
PAY=$FOUND
click "$PAY" 153 67    # lbCash
click "$PAY" 406 505   # lbPay
wait_gone "$PAY" "the payment window" 10
wait_dialog "the print question" 10

step "the print question closed with Esc, then \"Customer\" at once"
close_then_click "$FOUND" "key Escape" Customer
expect_top_window Customer "the print question closed"
click "$OPENED" $(exit_of "$OPENED" Customer)
wait_gone "$OPENED" "the customer card" 10
only_sales_screen "the sale"

step "checking the stored sale: one unit of the item typed, not of the older search"
smoke_db check || fail "the stored rows are not those of a sale of the item typed"

STEP="done"
say "every click right after a window closed acted the first time"
exit 0
