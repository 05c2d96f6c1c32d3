#!/usr/bin/env bash
# Smoke test of the built program: a sale made as a user makes it, with real X input events.
#
#   run_smoke.sh TAVLORA CREATEDB SMOKEDB RUNDIR
#
# Starts a virtual X server on a free display, puts the program into a fresh program folder
# (RUNDIR/program) with its own database and key (RUNDIR/config), stores one item, starts the
# program and then, with xdotool: creates the owner account, logs in, finds the item, adds it
# through the add-line dialog, checks out, pays cash and asks for the preview, which on this new
# database (no company set up) ends in the message saying so. Then the stored invoice, receipt and
# stock rows are checked; last, File > Quit ends the program, no RSDB.rsd-wal may be left and
# RSDB.rsd copied alone must hold the sale. A failure names the step where the sale stopped and
# leaves a screenshot in RUNDIR. Everything started here is ended on exit.
#
# Clicks go to fixed places of the windows' design geometry (the windows have fixed sizes); every
# wait is bounded.
set -uo pipefail

ITEM_SEARCH="Brass"

source "$(dirname "$0")/smoke_lib.sh" "$@"

# ---- the run ----------------------------------------------------------------------------------------

check_tools
make_program_folder

step "storing the item to sell"
smoke_db seed || fail "the item could not be stored"

start_x_server
start_program
owner_log_in

step "finding the item in the sales screen's search box"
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

step "\"Preview\" in the print question"
wait_dialog "the print question" 10
PRINT=$FOUND
# "Preview" is the default button: Return presses it.
press Return
wait_gone "$PRINT" "the print question" 10

# A new database has no company row, so no paper to print on: the program says so instead of
# doing nothing, and logs it.
step "the message that the company is not set up yet"
wait_dialog "the message that the company is not set up yet" 10
NOT_SET=$FOUND
wait_log "No company paper (Company Information not processed), nothing printed" 5
press Return   # its one button, "OK"
wait_gone "$NOT_SET" "the message that the company is not set up yet" 10

step "no window left open besides the sales screen"
only_sales_screen "the sale"

step "checking the stored invoice, receipt and stock rows"
smoke_db check || fail "the stored rows are not those of the sale"

step "File > Quit > Yes"
click "$SCREEN" 20 $((TOP / 2))   # "File"
press Down                        # its one entry, "Quit"
press Return
wait_dialog "the quit question" 10
press Return                      # "Yes", the default
wait_program_end 15
[ "$EXIT_STATUS" = 0 ] || fail "the program ended with status $EXIT_STATUS"

step "the closed RSDB.rsd alone holds the sale"
[ ! -e "$RUN/program/RSDB.rsd-wal" ] || fail "RSDB.rsd-wal is left after Quit"
smoke_db check-copy || fail "RSDB.rsd copied alone does not hold the sale"

STEP="done"
say "the sale went through the real program"
exit 0
