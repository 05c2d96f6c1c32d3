#!/usr/bin/env bash
# Smoke test of the built program's back-office windows, walked as a user walks them, with real X
# input events.
#
#   run_walk.sh TAVLORA CREATEDB SMOKEDB RUNDIR
#
# In a fresh program folder on a virtual X server, the owner logs in and then, through the menu bar
# and the sales screen's buttons: stores the company information, a new item and a category from the
# item card's "Edit", a new customer; opens the report window, searches the customer list, then the
# item list over enough items for many pages (shown from its first page while the rest is laid
# out), scrolls it with the wheel and writes it as "report.pdf"; opens and closes the calendar; in
# purchase-order mode opens the payment terms window from the term list, types into it and closes it,
# then the list with Esc. After each window closes only the sales screen may be visible; the
# stored rows are checked with tavlora-smoke-db. A failure names the step and leaves a screenshot in
# RUNDIR. After the company information's "Browse", shown on the program folder and closed with Esc,
# the program must still hold its locks on RSDB.rsd (read from /proc/locks).
#
# Clicks go to fixed places of the windows' design geometry; every wait is bounded.
set -uo pipefail

COMPANY_NAME="Lamp Corner Ltd"
CURRENCY_SYMBOL="US\$"
ITEM_NAME="Reading Lamp"
ITEM_BARCODE="4006381333948"
ITEM_PRICE="24.50"
ITEM_TYPE_CODE=4        # SERVICE, the fourth entry of the type pop-up
CATEGORY_NAME="Lamps"
CUSTOMER_NAME="Ada Lovelace"
CUSTOMER_PHONE="555-0142"
LIST_ITEMS=1500            # about 35 A4 pages of "Item List 1", some 43 rows a page

source "$(dirname "$0")/smoke_lib.sh" "$@"

# Presses a button of the sales screen's top bar (design coordinates of its centre).
screen_button() {
  click "$SCREEN" "$1" $((TOP + $2))
}

# Chooses entry INDEX (0 the first) of a pop-up menu at window coordinates X Y of window ID: a click
# opens its list, Home and Down walk to the entry, Return takes it.
choose_entry() {
  local id=$1 cx=$2 cy=$3 index=$4 what=$5
  remember_windows
  click "$id" "$cx" "$cy"
  wait_new "the list of $what" 5
  local list=$FOUND keys=(Home)
  for _ in $(seq 1 "$index"); do keys+=(Down); done
  press "${keys[@]}" Return
  wait_gone "$list" "the list of $what" 5
}

# Closes the message that a press opened (remembered windows before the press) with Return.
close_message() {
  wait_new "$1" 10
  local message=$FOUND
  press Return
  wait_gone "$message" "$1" 10
}

# What the report window's preview (TBReport) shows.
preview_pixels() {
  window_pixels "$REPORT" 34 38 661 454
}

# ---- the run ----------------------------------------------------------------------------------------

check_tools
make_program_folder
step "storing $LIST_ITEMS items for the item list"
smoke_db items "$LIST_ITEMS" || fail "the items for the item list could not be stored"
start_x_server
start_program
owner_log_in
only_sales_screen "the log-in"

step "Company > Company Information in the menu bar"
click "$SCREEN" 20 $((TOP / 2))   # "File", the first menu
press Right Right                 # on to "Company": its first entry is "Company Information"
press Return
wait_window "Company Information" 10
COMPANY=$FOUND

step "typing the company name and currency symbol"
click "$COMPANY" 366 111   # txtCompanyName
type_text "$COMPANY_NAME"
click "$COMPANY" 536 77    # txtCurrencySymbol
type_text "$CURRENCY_SYMBOL"

step "\"Process\" in the company information window"
remember_windows
click "$COMPANY" 80 27     # cmdProcess: a first save stores without a message
no_new_window "the company information's \"Process\""

step "\"Browse\" in the company information window, on the program folder, closed with Esc"
LOCKS=$(posix_locks_held "$RUN/program/RSDB.rsd" "$APP_PID")
[ "$LOCKS" -gt 0 ] || fail "the program holds no lock on RSDB.rsd before the file dialog"
remember_windows
click "$COMPANY" 754 299   # cmdBrowse
wait_new "the file dialog" 10
FILE_DIALOG=$FOUND
LISTED=$(window_pixels "$FILE_DIALOG" 0 0 400 300)
type_text "$RUN/program"   # into its name field, which has the focus: the folder of the database files
press Return
wait_change 10 "$LISTED" "the file dialog shows no other folder 10s after its path was typed" \
  window_pixels "$FILE_DIALOG" 0 0 400 300
sleep 0.5                  # the listing is painted; its entries have been looked at
click "$FILE_DIALOG" 312 250   # into its file list: the name field's completion list closes
press Escape
wait_gone "$FILE_DIALOG" "the file dialog (Esc)" 10
HELD=$(posix_locks_held "$RUN/program/RSDB.rsd" "$APP_PID")
[ "$HELD" = "$LOCKS" ] || fail "the program holds $HELD locks on RSDB.rsd after the file dialog, $LOCKS before"
say "locks on RSDB.rsd kept through the file dialog: $HELD"

step "\"Exit\" in the company information window"
click "$COMPANY" 775 27    # cmdExit
wait_gone "$COMPANY" "the company information window" 10
only_sales_screen "the company information window closed"

step "checking the stored company"
smoke_db company "$COMPANY_NAME" "$CURRENCY_SYMBOL" || fail "company 100 is not stored as typed"

step "\"Item\" on the sales screen"
screen_button 260 42       # cmdItem
wait_window "Item" 10
ITEM=$FOUND

step "typing a new item"
click "$ITEM" 390 102      # txtItem_Name
type_text "$ITEM_NAME"
click "$ITEM" 240 178      # txtItem_Barcode
type_text "$ITEM_BARCODE"
click "$ITEM" 700 456      # txtSellingPrice (its text is selected on entry)
type_text "$ITEM_PRICE"
choose_entry "$ITEM" 230 457 $((ITEM_TYPE_CODE - 1)) "item types"   # pmItemType

step "\"Process\" in the item card"
remember_windows
click "$ITEM" 163 23       # cmdProcess
close_message "the new item's \"Add new item complete\" message"

step "checking the stored item"
smoke_db item "$ITEM_NAME" "$ITEM_BARCODE" "$ITEM_PRICE" "$ITEM_TYPE_CODE" || fail "the item is not stored as typed"

step "the category's \"Edit\" in the item card"
click "$ITEM" 355 352      # cmdCategoryModify
wait_window "Category" 10
CATEGORY=$FOUND

step "adding a category"
click "$CATEGORY" 487 114  # txtCategoryName
type_text "$CATEGORY_NAME"
remember_windows
click "$CATEGORY" 443 385  # cmdProcess: a stored category shows no message
no_new_window "the category's \"Process\""

step "\"Exit\" in the category window"
click "$CATEGORY" 552 385  # cmdExit
wait_gone "$CATEGORY" "the category window" 10
only_sales_screen_and "$ITEM" "the item card"

step "checking the stored category"
smoke_db category "$CATEGORY_NAME" || fail "the category is not stored"

step "\"Exit\" in the item card"
click "$ITEM" 885 23       # cmdExit
wait_gone "$ITEM" "the item card" 10
only_sales_screen "the item card closed"

step "\"Customer\" on the sales screen"
screen_button 404 42       # cmdCustomer
wait_window "Customer Information" 10
CUSTOMER=$FOUND

step "typing a new customer"
type_text "$CUSTOMER_NAME"  # the name field has the focus
click "$CUSTOMER" 640 150   # txtCustPhone of the billing page
type_text "$CUSTOMER_PHONE"

step "\"Save\" in the customer card"
remember_windows
click "$CUSTOMER" 163 25    # cmdSave
close_message "the new customer's \"Add new customer complete\" message"

step "\"Exit\" in the customer card"
click "$CUSTOMER" 718 25    # cmdExit
wait_gone "$CUSTOMER" "the customer card" 10
only_sales_screen "the customer card closed"

step "checking the stored customer"
smoke_db customer "$CUSTOMER_NAME" "$CUSTOMER_PHONE" || fail "the customer is not stored as typed"

step "\"Report\" on the sales screen"
screen_button 332 42       # cmdReport
wait_window "Report" 10
REPORT=$FOUND

step "choosing the customer list report"
choose_entry "$REPORT" 875 52 9 "report types"   # pmReportType: "Customer List"

step "\"Search\" in the report window"
BLANK=$(preview_pixels)
remember_windows
click "$REPORT" 848 518    # cmdSearch: the customer list is laid out in the preview
no_new_window "the report's \"Search\""
wait_change 10 "$BLANK" "the preview still shows nothing 10s after \"Search\"" preview_pixels

step "choosing the item list report"
choose_entry "$REPORT" 875 52 7 "report types"   # pmReportType: "Item List" ("Item List 1", A4)

step "\"Search\" for the item list"
BEFORE=$(preview_pixels)
remember_windows
click "$REPORT" 848 518    # cmdSearch: the first page shows while the rest is laid out
no_new_window "the item list's \"Search\""
wait_change 10 "$BEFORE" "the item list's first page is not shown 10s after \"Search\"" preview_pixels

step "the wheel over the item list's pages"
TOP_OF_LIST=$(preview_pixels)
x xdotool mousemove --window "$REPORT" 300 250 click --repeat 10 5   # ten notches down
sleep 0.5
[ "$(preview_pixels)" != "$TOP_OF_LIST" ] || fail "the wheel did not scroll the item list"

step "\"Open as PDF\" for the item list"
rm -f "$RUN/program/report.pdf"
remember_windows
click "$REPORT" 78 518     # cmdOpenPDF: written once the list is laid out; no viewer is installed here
deadline=$((SECONDS + 60))
until [ -s "$RUN/program/report.pdf" ]; do
  [ $SECONDS -le $deadline ] || fail "no report.pdf 60s after \"Open as PDF\""
  program_alive || fail "the program ended while writing report.pdf"
  sleep 0.5
done
sleep 1
[ "$(head -c 8 "$RUN/program/report.pdf")" = "%PDF-1.3" ] || fail "report.pdf is not a PDF 1.3 document"
[ "$(stat -c %a "$RUN/program/report.pdf")" = 600 ] || fail "report.pdf is not private (mode $(stat -c %a "$RUN/program/report.pdf"))"
PAGES=$(grep -ac "/Type /Page\b" "$RUN/program/report.pdf")
[ $((PAGES * 50)) -ge "$LIST_ITEMS" ] || fail "report.pdf holds $PAGES pages, too few for the whole item list"
say "report.pdf: $PAGES pages"

step "\"Exit\" in the report window"
click "$REPORT" 642 518    # cmdExit
wait_gone "$REPORT" "the report window" 10
only_sales_screen "the report window closed"

step "\"Calendar\" on the sales screen"
screen_button 909 42       # lbCalendar
wait_window "Calendar Event Viewer" 10
CALENDAR=$FOUND

step "\"Exit\" in the calendar"
read -r CAL_W CAL_H <<<"$(window_size "$CALENDAR")"
# "Exit" keeps its distance to the lower right corner of the 1024 x 600 design.
click "$CALENDAR" $((${CAL_W:-1024} - 127)) $((${CAL_H:-600} - 25))   # cmdExit
wait_gone "$CALENDAR" "the calendar" 10
only_sales_screen "the calendar closed"

step "\"PO\" on the sales screen"
remember_windows
screen_button 188 42       # cmdPO_Form: purchase-order mode, its term label shows
no_new_window "\"PO\""

step "the payment term label in purchase-order mode"
screen_button 621 94       # lbPaymentTermName
wait_window "Payment Term List" 10
TERM_LIST=$FOUND

step "\"Go to modify term\" in the term list"
click "$TERM_LIST" 105 475  # cmdPaymentTermEdit: the terms window opens over the modal list
wait_window "Payment Terms" 10
TERMS=$FOUND

step "typing a term name in the payment terms window"
BEFORE=$(window_pixels "$TERMS" 394 109 265 21)   # txtPayment_Terms_Name
click "$TERMS" 526 119
type_text "Net 45"
[ "$(window_pixels "$TERMS" 394 109 265 21)" != "$BEFORE" ] || fail "the payment terms window took no typing"

step "\"Exit\" in the payment terms window"
click "$TERMS" 607 319     # cmdExit
wait_gone "$TERMS" "the payment terms window" 10
only_sales_screen_and "$TERM_LIST" "the term list"

step "the term list takes the keys again: Esc closes it"
press Escape
wait_gone "$TERM_LIST" "the term list (Esc)" 10
only_sales_screen "the term list closed"

step "the sales screen still takes input: the customer card again, closed with Esc"
screen_button 404 42       # cmdCustomer
wait_window "Customer Information" 10
CUSTOMER=$FOUND
press Escape
wait_gone "$CUSTOMER" "the customer card (Esc)" 10
only_sales_screen "the customer card closed with Esc"

STEP="done"
say "the back-office windows opened, stored and closed in the real program"
exit 0
