#!/bin/sh
# A save the player cannot write is read as it is: its progress shows, it is never moved
# aside or replaced, and one the player cannot even read stops the program with a message.
# Root can write any file, so under root the runs drop to the user nobody.
#   read-only-save.sh PROGRAM
set -u
prog=$1
run_as_player() {
  if [ "$(id -u)" -eq 0 ]; then
    setpriv --reuid=nobody --regid=nogroup --clear-groups "$@"
  else
    "$@"
  fi
}
fail() { echo "read-only-save: $*" >&2; exit 1; }
top=$(mktemp -d) || exit 1
trap 'chmod -R u+rwx "$top"; rm -rf "$top"' EXIT
chmod 755 "$top"
printf 'print wallet\nprint save\n' > "$top/wallet.script"
printf 'add-money gold 500\n' > "$top/earn.script"

# A save with 500 gold, made by a normal run.
make_save() {
  mkdir -p "$1" && "$prog" --headless --offline --seed 1 --script "$top/earn.script" --data-dir "$1" >/dev/null 2>&1 ||
    fail "cannot make a save in $1"
}
# Runs the program as the player over the save and checks the gold and that the folder
# holds exactly what it held before.
check_kept() {
  before=$(cd "$1" && ls -A | sort | tr '\n' ' ' ; md5sum save.db)
  out=$(run_as_player "$prog" --headless --offline --seed 1 --script "$top/wallet.script" --data-dir "$1" 2>"$top/err")
  code=$?
  after=$(cd "$1" && ls -A | sort | tr '\n' ' ' ; md5sum save.db)
  [ $code -eq 0 ] || fail "$2: exit code $code: $(cat "$top/err")"
  echo "$out" | grep -q '"gold": 500' || fail "$2: the 500 gold are gone: $out"
  [ "$before" = "$after" ] || fail "$2: the folder changed: $before -> $after"
  grep -q "read-only" "$top/err" || fail "$2: no line says the save is read-only"
  echo "$out" | grep -q '"writable": false, "notSaved": "the save' || fail "$2: print save does not say so: $out"
}

# A read-only file in a folder the player may write.
make_save "$top/file"
chmod 777 "$top/file"; chmod 444 "$top/file/save.db"
check_kept "$top/file" "read-only file"

# A folder the player cannot write.
make_save "$top/folder"
chmod 666 "$top/folder/save.db"; chmod 555 "$top/folder"
check_kept "$top/folder" "read-only folder"

# Another user's file the player cannot read: the program refuses to start.
if [ "$(id -u)" -eq 0 ]; then
  make_save "$top/other"
  chmod 777 "$top/other"; chmod 600 "$top/other/save.db"
  sum=$(md5sum < "$top/other/save.db")
  run_as_player "$prog" --headless --offline --data-dir "$top/other" >/dev/null 2>"$top/err"
  code=$?
  [ $code -eq 1 ] || fail "another user's save: exit code $code, wanted 1"
  grep -q "cannot be written" "$top/err" || fail "another user's save: no clear message: $(cat "$top/err")"
  [ "$(ls -A "$top/other" | grep -c unreadable)" -eq 0 ] || fail "another user's save was moved aside"
  [ "$(md5sum < "$top/other/save.db")" = "$sum" ] || fail "another user's save changed"
fi
echo "read-only saves kept"
