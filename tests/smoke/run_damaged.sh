#!/usr/bin/env bash
# Smoke test of the built program on a damaged database: the start-up meets the damage, shows the
# engine's error, and ends without writing.
#
#   run_damaged.sh TAVLORA CREATEDB SMOKEDAMAGE RUNDIR
#
# A fresh program folder (RUNDIR/program) gets a database filled as a shop's (tavlora-smoke-damage),
# with 4 KiB of random bytes written into the middle of the file, over pages the start-up reads.
# The program is started on a virtual X server: its first and only window must be the message
# "Database Error: 11", and after OK it must end by itself, leaving RSDB.rsd byte for byte as it
# was and no -wal or -shm beside it.
set -uo pipefail

source "$(dirname "$0")/smoke_lib.sh" "$@"

DB="$RUN/program/RSDB.rsd"

check_tools
make_program_folder

step "filling the database and damaging the middle of the file"
timeout 60 "${ENVIRONMENT[@]}" "$SMOKEDB" --folder "$RUN/program" </dev/null || fail "the damaged database could not be made"
[ ! -e "$DB-wal" ] || fail "a -wal was left by the filling"
BEFORE=$(sha256sum "$DB" | cut -d' ' -f1)
FILES_BEFORE=$(ls -A "$RUN/program" | tr '\n' ' ')

start_x_server
start_program

step "the damage message"
KNOWN=""
wait_new "the damage message" 30
BOX=$FOUND
program_log | grep -qF "DisplayDatabaseError: : Database Error: 11" ||
  fail "the message on screen is not the damage (no \"Database Error: 11\" in the log)"
program_log | grep -qF "Database damaged, writing stopped: : Database Error: 11" ||
  fail "the log does not say which statement met the damage"
[ -z "$(find_window "System Login")" ] || fail "the log-in window opened on the damaged file"

step "OK on the message: the program ends"
press Return
wait_program_end 15
[ "$EXIT_STATUS" -eq 0 ] || fail "the program ended with status $EXIT_STATUS"

step "the file is as it was"
[ "$(sha256sum "$DB" | cut -d' ' -f1)" = "$BEFORE" ] || fail "RSDB.rsd was changed"
[ ! -e "$DB-wal" ] || fail "RSDB.rsd-wal was left behind"
[ ! -e "$DB-shm" ] || fail "RSDB.rsd-shm was left behind"
FILES_AFTER=$(ls -A "$RUN/program" | tr '\n' ' ')
[ "$FILES_AFTER" = "$FILES_BEFORE" ] || fail "the program folder held \"$FILES_BEFORE\" and now \"$FILES_AFTER\""

STEP="done"
say "the damaged database was refused and left untouched"
exit 0
