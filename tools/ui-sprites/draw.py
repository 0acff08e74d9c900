#!/usr/bin/env python3
"""Draws the interface sprite set into a folder (content/ui by default).

Writes one SVG per sprite, slices.txt (the nine-slice borders) and SPRITES.md
(the list of sprites). The SVG files are the art: an artist may edit or replace
any of them by hand; running this again overwrites them, so it asks for
--force when a file differs from what it would write.

    tools/ui-sprites/draw.py [--out DIR] [--force] [--only NAME ...]
"""

import argparse
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from svgkit import Doc  # noqa: E402
from registry import SPRITES  # noqa: E402
import sprites_hud  # noqa: E402,F401
import sprites_menu  # noqa: E402,F401
import sprites_art  # noqa: E402,F401

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))


def render(entry):
    d = Doc(entry["w"], entry["h"])
    entry["draw"](d)
    return d.svg()


def slices_text():
    lines = ["# Nine-slice borders of the sliced sprites, in reference pixels.",
             "# Name left top right bottom",
             "# Written by tools/ui-sprites/draw.py; keep it in step with the SVG sizes when editing by hand."]
    for s in SPRITES:
        if s["slices"]:
            l, t, r, b = s["slices"]
            lines.append(f"{s['name']} {l} {t} {r} {b}")
    return "\n".join(lines) + "\n"


def sprites_md():
    out = ["# Interface sprites", "",
           "Every sprite the screens, the HUD and the effects name, one SVG file each in this folder.",
           "Size is the SVG's width x height in reference pixels (800 x 480 screen).",
           "*Tint*: drawn white or light grey so that the code's tint gives its colour.",
           "*Sliced*: nine-sliced, borders in `slices.txt` (left top right bottom).",
           "Sprites used as buttons also take the button's per-state tint (white when normal, grey when",
           "pressed or disabled); full-colour ones are drawn to look right under the white normal tint.",
           "The assist lamps and the on/off button looks are separate full-colour sprites, as the game",
           "swaps sprite names for them; bars that the code fills by width or fill amount say so below.",
           "Written by `tools/ui-sprites/draw.py` together with the files; README.md tells the style.", ""]
    groups = []
    for s in SPRITES:
        if s["group"] not in groups:
            groups.append(s["group"])
    for g in groups:
        out += [f"## {g}", "", "| Name | Size | What it shows | Where it is used | Notes |", "|---|---|---|---|---|"]
        for s in SPRITES:
            if s["group"] != g:
                continue
            notes = []
            if s["tint"]:
                notes.append("tint")
            if s["slices"]:
                notes.append("sliced " + " ".join(str(v) for v in s["slices"]))
            out.append(f"| `{s['name']}` | {s['w']} x {s['h']} | {s['what']} | {s['where']} | {', '.join(notes)} |")
        out.append("")
    return "\n".join(out)


def write(path, text, force):
    if os.path.exists(path):
        with open(path, encoding="utf-8") as fh:
            old = fh.read()
        if old == text:
            return "same"
        if not force:
            return "kept"
    with open(path, "w", encoding="utf-8") as fh:
        fh.write(text)
    return "written"


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--out", default=os.path.join(ROOT, "content", "ui"))
    ap.add_argument("--force", action="store_true", help="overwrite files that differ")
    ap.add_argument("--only", nargs="*", help="draw only these sprites")
    args = ap.parse_args()
    os.makedirs(args.out, exist_ok=True)
    counts = {"same": 0, "kept": 0, "written": 0}
    for s in SPRITES:
        if args.only and s["name"] not in args.only:
            continue
        result = write(os.path.join(args.out, s["name"] + ".svg"), render(s), args.force)
        counts[result] += 1
        if result == "kept":
            print(f"draw: {s['name']}.svg differs from the drawing, kept (use --force to overwrite)")
    if not args.only:
        for name, text in (("slices.txt", slices_text()), ("SPRITES.md", sprites_md())):
            result = write(os.path.join(args.out, name), text, args.force)
            counts[result] += 1
            if result == "kept":
                print(f"draw: {name} differs from the drawing, kept (use --force to overwrite)")
    print(f"draw: {len(SPRITES)} sprites; written {counts['written']}, unchanged {counts['same']}, kept {counts['kept']}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
