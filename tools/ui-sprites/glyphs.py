"""Glyphs on a 32 x 32 grid, drawn in one colour: the pictograms of the HUD
buttons and of the menu icons. Main strokes are STROKE_GLYPH wide and lie on
whole pixels so they stay crisp at 1x; details use STROKE_DETAIL.

Each glyph is a function (colour) -> SVG string in grid coordinates.
"""

import math

from svgkit import (STROKE_GLYPH as W, STROKE_DETAIL as D, stroke, path, circle,
                    rect, poly, arc, gear_path, star_points, f)

# Letters and digits as strokes in a box 0.6 wide and 1 tall (top left at 0, 0).
LETTERS = {
    "A": "M0,1 L0.3,0 L0.6,1 M0.1,0.68 L0.5,0.68",
    "B": "M0,0.5 H0.34 Q0.56,0.5 0.56,0.25 Q0.56,0 0.34,0 H0 V1 H0.37 Q0.6,1 0.6,0.75 Q0.6,0.5 0.37,0.5",
    "S": "M0.57,0.13 Q0.48,0 0.3,0 Q0.03,0 0.03,0.25 Q0.03,0.46 0.3,0.5 Q0.6,0.54 0.6,0.76 Q0.6,1 0.3,1 Q0.1,1 0,0.86",
    "E": "M0.56,0 H0 V1 H0.56 M0,0.5 H0.44",
    "P": "M0,1 V0 H0.34 Q0.6,0 0.6,0.27 Q0.6,0.54 0.34,0.54 H0",
    "T": "M0,0 H0.6 M0.3,0 V1",
    "M": "M0,1 V0 L0.3,0.62 L0.6,0 V1",
    "X": "M0,0 L0.6,1 M0.6,0 L0,1",
    "C": "M0.6,0.16 Q0.5,0 0.31,0 Q0,0 0,0.5 Q0,1 0.31,1 Q0.5,1 0.6,0.84",
    "0": "M0.3,0 C0.52,0 0.6,0.2 0.6,0.5 C0.6,0.8 0.52,1 0.3,1 C0.08,1 0,0.8 0,0.5 C0,0.2 0.08,0 0.3,0 Z",
    "1": "M0.1,0.2 L0.36,0 V1",
    "2": "M0.03,0.2 Q0.1,0 0.32,0 Q0.58,0 0.58,0.27 Q0.58,0.45 0.35,0.62 L0,1 H0.6",
    "3": "M0.03,0.12 Q0.12,0 0.3,0 Q0.57,0 0.57,0.25 Q0.57,0.47 0.27,0.47 Q0.6,0.47 0.6,0.74 Q0.6,1 0.3,1 Q0.1,1 0,0.88",
    "4": "M0.45,1 V0 L0,0.7 H0.62",
    "5": "M0.56,0 H0.08 L0.03,0.45 Q0.15,0.38 0.3,0.38 Q0.6,0.38 0.6,0.69 Q0.6,1 0.3,1 Q0.1,1 0,0.88",
    "6": "M0.55,0.08 Q0.45,0 0.32,0 Q0,0 0,0.55 Q0,1 0.3,1 Q0.6,1 0.6,0.7 Q0.6,0.4 0.3,0.4 Q0.08,0.4 0,0.58",
    "7": "M0,0 H0.6 L0.22,1",
    "8": "M0.3,0.46 Q0.04,0.46 0.04,0.23 Q0.04,0 0.3,0 Q0.56,0 0.56,0.23 Q0.56,0.46 0.3,0.46 Q0,0.46 0,0.73 Q0,1 0.3,1 Q0.6,1 0.6,0.73 Q0.6,0.46 0.3,0.46 Z",
    "9": "M0.05,0.92 Q0.15,1 0.28,1 Q0.6,1 0.6,0.45 Q0.6,0 0.3,0 Q0,0 0,0.3 Q0,0.6 0.3,0.6 Q0.52,0.6 0.6,0.42",
}


def letter_path(ch, x, y, height):
    """Path data of one letter scaled to height with its top left at (x, y)."""
    out = []
    tok = LETTERS[ch].replace(",", " ").split()
    i = 0
    cmd = None
    nums = []
    # Every command here takes absolute points except H and V (one number).
    while i < len(tok):
        t = tok[i]
        if t[0].isalpha():
            cmd, t = t[0], t[1:]
            out.append(cmd)
            if not t:
                i += 1
                continue
        v = float(t)
        if cmd == "H":
            out.append(f(x + v * height))
        elif cmd == "V":
            out.append(f(y + v * height))
        else:
            nums.append(v)
            if len(nums) == 2:
                out.append(f"{f(x + nums[0] * height)},{f(y + nums[1] * height)}")
                nums = []
        i += 1
    return " ".join(out)


def word(text, cx, top, height, color, width, gap=0.22):
    """Stroked word centred on cx."""
    adv = 0.6 * height
    total = len(text) * adv + (len(text) - 1) * gap * height
    x = cx - total / 2
    d = []
    for ch in text:
        d.append(letter_path(ch, x, top, height))
        x += adv + gap * height
    return stroke(" ".join(d), color, width)


# Pictograms. Each takes the colour and returns SVG on the 32 grid.

def headlight(c, beams=True):
    s = path("M18,7 Q28,7 28,16 Q28,25 18,25 Z", fill=c, stroke=c, stroke_width=D, stroke_linejoin="round")
    if beams:
        s += stroke("M4,10 L13,8 M4,16 L13,14 M4,22 L13,20", c, 3)
    return s


def abs_lamp(c):
    return (circle(16, 16, 10, fill="none", stroke=c, stroke_width=D)
            + stroke(arc(16, 16, 14.5, 140, 220) + " " + arc(16, 16, 14.5, -40, 40), c, D)
            + word("ABS", 16, 12, 8, c, 1.8, gap=0.18))


def car_rear(c, glass="#0B1322", glass_opacity=0.45):
    """A car seen from behind: body, rear window and the two tyres."""
    body = ("M7,15 L9.5,8.5 Q10.3,6.5 12.5,6.5 H19.5 Q21.7,6.5 22.5,8.5 L25,15 "
            "Q26.5,15.6 26.5,17.5 V20 H5.5 V17.5 Q5.5,15.6 7,15 Z")
    return (path(body, fill=c)
            + rect(10.5, 9, 11, 4.5, 1, fill=glass, opacity=glass_opacity)
            + rect(6.5, 19, 5, 4, 1.5, fill=c) + rect(20.5, 19, 5, 4, 1.5, fill=c))


def esp_lamp(c):
    return (car_rear(c)
            + stroke("M10,31 C7,28 13,27.5 10,24.5 M22,31 C19,28 25,27.5 22,24.5", c, D))


def tc_lamp(c):
    return (word("TC", 16, 6, 13, c, 3, gap=0.3)
            + stroke("M5,26 Q8.5,22.5 12,26 T19,26 T26,26", c, D))


def parking_lamp(c):
    return (circle(16, 16, 10, fill="none", stroke=c, stroke_width=D)
            + stroke(arc(16, 16, 14.5, 140, 220) + " " + arc(16, 16, 14.5, -40, 40), c, D)
            + word("P", 16, 10.5, 11, c, 2.6))


def camera(c):
    body = path("M7,10 H11 L13,7 H19 L21,10 H25 Q28,10 28,13 V23 Q28,26 25,26 H7 Q4,26 4,23 V13 Q4,10 7,10 Z", fill=c)
    return body + circle(16, 17.5, 6, fill="none", stroke="#0B1322", stroke_width=3, opacity=0.8) + circle(24, 13.5, 1.3, fill="#0B1322", opacity=0.6)


def camera_switch(c):
    return camera(c)


def pause(c):
    return rect(9, 7, 5, 18, 1.5, fill=c) + rect(18, 7, 5, 18, 1.5, fill=c)


def play(c):
    return path("M11,6.5 Q11,5 12.4,5.8 L26,14.6 Q27.3,15.5 26,16.4 L12.4,25.2 Q11,26 11,24.5 Z", fill=c)


def hook(c):
    return (stroke("M16,3 V9", c, D) + rect(12, 8, 8, 5, 1.5, fill=c)
            + stroke("M16,13 V17 M16,17 C23,17 23,27 16,27 C11.5,27 9.5,24 9.5,21.5", c, W)
            + path("M6.5,22.5 L9.5,18 L12.5,22.5 Z", fill=c, stroke=c, stroke_width=1.5, stroke_linejoin="round"))


def wrench(c):
    return (stroke("M7,25 L17.5,14.5", c, 5)
            + stroke("M25.98,11.44 A5,5 0 1 1 20.56,6.02", c, W))


def eye(c):
    return (path("M3,16 Q16,3.5 29,16 Q16,28.5 3,16 Z", fill="none", stroke=c, stroke_width=3, stroke_linejoin="round")
            + circle(16, 16, 5, fill=c))


def music(c):
    return (stroke("M12,24 V8 L26,5 V21", c, 3)
            + stroke("M12,11 L26,8", c, 3)
            + circle(8.5, 24, 4, fill=c) + circle(22.5, 21, 4, fill=c))


def sound(c):
    return (path("M5,12 H10 L17,6 V26 L10,20 H5 Z", fill=c, stroke=c, stroke_width=1.5, stroke_linejoin="round")
            + stroke("M21,11.5 Q23.5,16 21,20.5 M24.5,7.5 Q30,16 24.5,24.5", c, 3))


def settings(c):
    return path(gear_path(16, 16, 13, 9.5, 8, 4.5), fill=c, fill_rule="evenodd")


def back(c):
    return stroke("M26,16 H7 M14,8 L6,16 L14,24", c, W)


def close(c):
    return stroke("M9,9 L23,23 M23,9 L9,23", c, W)


def trophy(c):
    cup = path("M9,5 H23 V12 Q23,20 16,20 Q9,20 9,12 Z", fill=c)
    return (cup + stroke("M9,8 H5.5 Q5.5,14 10,15 M23,8 H26.5 Q26.5,14 22,15", c, D)
            + rect(14.5, 19, 3, 5, fill=c) + rect(10, 24, 12, 3.5, 1, fill=c))


def map_(c):
    return (path("M4,8 L11,5 L21,8 L28,5 V24 L21,27 L11,24 L4,27 Z", fill="none", stroke=c, stroke_width=3, stroke_linejoin="round")
            + stroke("M11,5 V24 M21,8 V27", c, D))


def shop(c):
    return (path("M6,11 H26 L24.5,27 Q24.3,28 23,28 H9 Q7.7,28 7.5,27 Z", fill=c)
            + stroke("M11.5,14 V9.5 Q11.5,4.5 16,4.5 Q20.5,4.5 20.5,9.5 V14", c, 3))


def home(c):
    return (path("M16,5 L28,15 H24.5 V27 H19 V20 H13 V27 H7.5 V15 H4 Z", fill=c, stroke=c, stroke_width=1.5, stroke_linejoin="round"))


def restart(c):
    return (stroke(arc(16, 16, 10, -50, 225), c, W)
            + path("M22.4,2.5 L24.8,11 L16.2,10.2 Z", fill=c, stroke=c, stroke_width=1.5, stroke_linejoin="round"))


def chevron_right(c):
    return stroke("M12,6 L22,16 L12,26", c, W)


def chevron_left(c):
    return stroke("M20,6 L10,16 L20,26", c, W)


def upgrade(c):
    return stroke("M7,16 L16,7 L25,16 M7,26 L16,17 L25,26", c, W)


def paint(c):
    return (path("M7,6 H23 Q25,6 25,8 V12 Q25,14 23,14 H7 Q5,14 5,12 V8 Q5,6 7,6 Z", fill=c)
            + stroke("M25,10 H28 V18 H16 V21", c, D)
            + rect(13.5, 20, 5, 9, 1.5, fill=c))


def bell(c):
    return (path("M16,4 Q24,4 24,13 V19 L27,23 H5 L8,19 V13 Q8,4 16,4 Z", fill=c)
            + path("M12.5,25 Q13,28.5 16,28.5 Q19,28.5 19.5,25 Z", fill=c))


def info(c):
    return (circle(16, 16, 12.5, fill="none", stroke=c, stroke_width=3)
            + circle(16, 10, 2, fill=c) + stroke("M16,15 V23", c, W))


def more_games(c):
    return (rect(5, 5, 9, 9, 2.5, fill=c) + rect(18, 5, 9, 9, 2.5, fill=c)
            + rect(5, 18, 9, 9, 2.5, fill=c) + rect(18, 18, 9, 9, 2.5, fill=c))


def video(c):
    return (rect(3, 7, 26, 18, 4, fill="none", stroke=c, stroke_width=3)
            + path("M13,11.5 L21,16 L13,20.5 Z", fill=c, stroke=c, stroke_width=1.5, stroke_linejoin="round"))


def traffic_light(c):
    return (rect(10, 3, 12, 26, 4, fill="none", stroke=c, stroke_width=3)
            + circle(16, 9.5, 2.6, fill=c) + circle(16, 16, 2.6, fill=c) + circle(16, 22.5, 2.6, fill=c))


def free_road(c):
    return (stroke("M11,4 L5,28 M21,4 L27,28", c, 3)
            + stroke("M16,5 V9 M16,14 V18 M16,23 V27", c, D))


def check(c):
    return stroke("M6,17 L13,24 L26,9", c, W)


def plus(c):
    return stroke("M16,7 V25 M7,16 H25", c, W)


def calendar(c):
    return (rect(4, 6, 24, 22, 4, fill="none", stroke=c, stroke_width=3)
            + rect(4, 6, 24, 7, 3, fill=c)
            + stroke("M10,3 V8 M22,3 V8", c, 3)
            + rect(9, 17, 4, 3, 0.8, fill=c) + rect(14, 17, 4, 3, 0.8, fill=c) + rect(19, 17, 4, 3, 0.8, fill=c)
            + rect(9, 22, 4, 3, 0.8, fill=c) + rect(14, 22, 4, 3, 0.8, fill=c))


def star(c):
    from svgkit import smooth_path
    return path(smooth_path(star_points(16, 16.5, 13, 5.6), 1.2), fill=c)


def lock(c):
    return (stroke("M11,15 V11 Q11,5 16,5 Q21,5 21,11 V15", c, 3)
            + rect(7, 14, 18, 14, 3, fill=c))


def steering_wheel(c):
    return (circle(16, 16, 12, fill="none", stroke=c, stroke_width=W)
            + circle(16, 16, 3.5, fill=c)
            + stroke("M4.5,14 Q16,10 27.5,14 M16,19 V27", c, 3))


def steer_arrows(c):
    return (path("M4,16 L13,8 V24 Z", fill=c, stroke=c, stroke_width=2.5, stroke_linejoin="round")
            + path("M28,16 L19,8 V24 Z", fill=c, stroke=c, stroke_width=2.5, stroke_linejoin="round"))


def tilt_phone(c):
    return ('<g transform="rotate(-24 16 17)">' + rect(10, 6, 12, 21, 2.5, fill="none", stroke=c, stroke_width=3)
            + stroke("M14.5,23.5 H17.5", c, D) + "</g>"
            + stroke(arc(16, 17, 14, 200, 250), c, D)
            + stroke(arc(16, 17, 14, 290, 340), c, D)
            + path("M3.2,16.8 L1.9,12 L6.2,13.6 Z", fill=c, stroke=c, stroke_width=1.2, stroke_linejoin="round")
            + path("M28.8,16.8 L30.1,12 L25.8,13.6 Z", fill=c, stroke=c, stroke_width=1.2, stroke_linejoin="round"))


def gift(c):
    return (rect(5, 13, 22, 15, 2, fill=c) + rect(3, 9, 26, 5, 2, fill=c)
            + stroke("M16,9 V28", "#0B1322", 3, opacity=0.35)
            + stroke("M16,9 Q10,2 8,5.5 Q7,9 16,9 M16,9 Q22,2 24,5.5 Q25,9 16,9", c, D))


def box(c):
    return (path("M5,13 H27 V26 Q27,28 25,28 H7 Q5,28 5,26 Z", fill=c)
            + path("M5,12 Q5,5 11,5 H21 Q27,5 27,12 Z", fill=c)
            + rect(13, 10, 6, 7, 1.5, fill="#0B1322", opacity=0.4))


def flag(c):
    return (stroke("M7,4 V29", c, 3)
            + path("M8.5,5 H25 L21,11 L25,17 H8.5 Z", fill=c, stroke=c, stroke_width=1.5, stroke_linejoin="round"))


def stopwatch(c):
    return (circle(16, 18, 11, fill="none", stroke=c, stroke_width=3)
            + rect(13, 2, 6, 3.5, 1, fill=c) + stroke("M16,5 V7", c, 3)
            + stroke("M16,18 L20.5,13", c, 3) + circle(16, 18, 2, fill=c))


def shield(c):
    return (path("M16,3 L27,7 V15 Q27,24 16,29 Q5,24 5,15 V7 Z", fill=c))


def crate(c):
    return (rect(5, 5, 22, 22, 3, fill="none", stroke=c, stroke_width=3)
            + stroke("M7,7 L25,25 M25,7 L7,25", c, D))


GLYPHS = {
    "headlight": headlight, "abs": abs_lamp, "esp": esp_lamp, "tc": tc_lamp,
    "parking": parking_lamp, "camera": camera, "pause": pause, "play": play,
    "hook": hook, "wrench": wrench, "eye": eye, "music": music, "sound": sound,
    "settings": settings, "back": back, "close": close, "trophy": trophy,
    "map": map_, "shop": shop, "home": home, "restart": restart,
    "next": chevron_right, "last": chevron_left, "upgrade": upgrade, "paint": paint,
    "bell": bell, "info": info, "moregames": more_games, "video": video,
    "traffic": traffic_light, "free": free_road, "check": check, "plus": plus,
    "calendar": calendar, "star": star, "lock": lock, "wheel": steering_wheel,
    "arrows": steer_arrows, "tilt": tilt_phone, "gift": gift, "box": box,
    "flag": flag, "stopwatch": stopwatch, "shield": shield, "crate": crate,
}


def piston(c):
    return (rect(8, 3, 16, 13, 2.5, fill=c)
            + stroke("M8,7.5 H24 M8,11 H24", "#0B1322", 1.5, opacity=0.45)
            + stroke("M16,16 V21", c, 5)
            + circle(16, 24.5, 4.5, fill="none", stroke=c, stroke_width=3))


def tyre(c):
    def ray(a, r0, r1):
        x0, y0 = 16 + r0 * math.cos(math.radians(a)), 16 + r0 * math.sin(math.radians(a))
        x1, y1 = 16 + r1 * math.cos(math.radians(a)), 16 + r1 * math.sin(math.radians(a))
        return f"M{f(x0)},{f(y0)} L{f(x1)},{f(y1)}"
    spokes = " ".join(ray(a, 2.5, 6.5) for a in range(-90, 270, 72))
    treads = " ".join(ray(a, 11.5, 14.5) for a in range(0, 360, 30))
    return (circle(16, 16, 11.5, fill="none", stroke=c, stroke_width=5)
            + stroke(treads, c, 2.5)
            + circle(16, 16, 6.8, fill="none", stroke=c, stroke_width=2)
            + stroke(spokes, c, 2) + circle(16, 16, 2.2, fill=c))


def brake_disc(c):
    holes = "".join(
        f" M{f(16 + 6.5 * math.cos(math.radians(a)) + 1.3)},{f(16 + 6.5 * math.sin(math.radians(a)))}"
        f" a1.3,1.3 0 1 0 -2.6,0 a1.3,1.3 0 1 0 2.6,0 Z" for a in range(0, 360, 60))
    disc = (f"M{f(16 + 10.5)},16 A10.5,10.5 0 1 0 {f(16 - 10.5)},16 A10.5,10.5 0 1 0 {f(16 + 10.5)},16 Z"
            f" M20,16 A4,4 0 1 0 12,16 A4,4 0 1 0 20,16 Z" + holes)
    return (path(disc, fill=c, fill_rule="evenodd")
            + stroke(arc(16, 16, 14, -80, 5), c, 5))


def pedals(c):
    return (rect(5, 10, 10, 18, 3, fill=c) + rect(19, 4, 9, 24, 3, fill=c)
            + stroke("M7.5,15 H12.5 M7.5,19 H12.5 M7.5,23 H12.5 M21.5,10 H25.5 M21.5,15 H25.5 M21.5,20 H25.5",
                     "#0B1322", 1.5, opacity=0.45))


GLYPHS.update({"piston": piston, "tyre": tyre, "brake": brake_disc, "pedals": pedals})


def offline(c):
    return (stroke(arc(16, 24, 19, 225, 315) + " " + arc(16, 24, 12.5, 225, 315) + " " + arc(16, 24, 6, 225, 315), c, 3)
            + circle(16, 24, 2.5, fill=c) + stroke("M6,5 L27,27", c, 3))


GLYPHS["offline"] = offline
