#!/bin/sh
# A script in the window runs on the same fixed frame step as headless: two window runs and
# a headless run with the same seed print the same car and traffic positions.
#   window-script.sh PROGRAM SCRIPT
set -u
prog=$1 script=$2
top=$(mktemp -d) || exit 1
trap 'rm -rf "$top"' EXIT
window() {
  if [ -n "${DISPLAY:-}" ]; then "$@"; else xvfb-run -a -s "-screen 0 1280x720x24" "$@"; fi
}
# run NAME COMMAND...: one run on a fresh save, its output in $top/NAME.out.
run() {
  name=$1
  shift
  mkdir "$top/$name"
  "$@" --seed 1 --offline --script "$script" --data-dir "$top/$name" >"$top/$name.out" 2>"$top/$name.err" ||
    { echo "window-script: run $name failed: $(tail -3 "$top/$name.err")" >&2; exit 1; }
}
run headless "$prog" --headless
run window1 window "$prog" --width 640 --height 360
run window2 window "$prog" --width 640 --height 360
grep -q '"position"' "$top/headless.out" || { echo "window-script: no positions printed" >&2; exit 1; }
for w in window1 window2; do
  cmp -s "$top/headless.out" "$top/$w.out" || {
    echo "window-script: $w differs from the headless run:" >&2
    diff "$top/headless.out" "$top/$w.out" | head -c 2000 >&2
    exit 1
  }
done
echo "window runs repeat the headless run"
