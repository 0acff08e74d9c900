#!/bin/sh
# The command line is strict and exit codes are honest: every bad argument below is refused
# with one line naming the option and exit code 2; a failure at run time exits 1; nothing is
# made on the way (a folder named "--data-dir", a save).
#   command-line.sh PROGRAM
set -u
prog=$1
top=$(mktemp -d) || exit 1
trap 'rm -rf "$top"' EXIT
cd "$top" || exit 1
mkdir data
printf 'add-money gold 500\nwait 1\nbox-to-opening 0\n' > bad-late.script
printf 'add-money gold 500\nwait 1\nfly away\n' > typo.script
printf 'add-money gold 500\nset-car 42\n' > bad-car.script
printf 'print wallet\n' > wallet.script
failed=0
# expect CODE TEXT ARGS...: runs the program, checks the exit code and that stderr says TEXT.
expect() {
  want=$1 text=$2
  shift 2
  # A line that is not refused would start the game; the time limit keeps the test short.
  timeout 60 "$prog" "$@" >out 2>err
  got=$?
  if [ "$got" -ne "$want" ] || ! grep -q -- "$text" err; then
    echo "FAIL: $* -> exit $got (wanted $want), stderr: $(head -c 300 err)" >&2
    failed=1
  fi
}
expect 2 "unknown option --bogus" --headless --bogus
expect 2 'unexpected word "stray"' --headless stray
expect 2 "--car wants a whole number from 1 to 8" --car abc
expect 2 "--car wants a whole number from 1 to 8" --car=9
expect 2 "--free takes no value" --free=1
expect 2 "--camera wants a whole number from 1 to 5" --camera 9
expect 2 "--garage wants a whole number from 1 to 6" --garage 0
expect 2 "--dyno-car wants a whole number from 1 to 8" --dyno --dyno-car 42
expect 2 "--dyno-car works only with --dyno" --headless --dyno-car 3
expect 2 "--seed wants a whole number" --headless --seed banana
expect 2 "--seconds works only with --script" --headless --seconds 5
expect 2 "--seconds wants a whole number" --headless --script wallet.script --seconds 1e9
expect 2 "--car works only with --play" --headless --car 3
expect 2 "--width needs a window" --headless --width 800
expect 2 "--screenshot needs a window; it does nothing with --dyno" --dyno --screenshot x.png
expect 2 "--script works only with" --ui-gallery --script wallet.script
expect 2 "--seconds works only with" --car 2 --seconds 3
expect 2 "--write-scene-tables needs a value" --write-scene-tables --data-dir data
expect 2 "--data-dir needs a value" --headless --data-dir
expect 2 "--content-dir wants the game's content folder" --headless --content-dir /no/such/folder --data-dir data
expect 1 "is not a regular file" --headless --script . --data-dir data
expect 1 "does not exist" --headless --script no-such.script --data-dir data
expect 1 "box-to-opening" --headless --script bad-late.script --data-dir data
expect 1 "unknown command \"fly\"; nothing was run" --headless --script typo.script --data-dir data
expect 1 "set-car: expects one whole number from 1 to 8" --headless --script bad-car.script --data-dir data
[ ! -e ./--data-dir ] || { echo "FAIL: a folder named --data-dir was made" >&2; failed=1; }
# The scripts refused whole ran no line: only the one that failed at run time (an empty box
# slot) added its gold, as a script runs in order.
"$prog" --headless --script wallet.script --data-dir data >out 2>err
grep -q '"gold": 500,' out || { echo "FAIL: wallet after the scripts: $(cat out)" >&2; failed=1; }
[ $failed -eq 0 ] && echo "command line checked"
exit $failed
