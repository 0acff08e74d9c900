"""Full-colour art: currencies, points, gift icons, treasure boxes, cars and effects."""

import math

from svgkit import *  # noqa: F401,F403
from glyphs import GLYPHS, car_rear
from registry import sprite
from sprites_hud import glyph
from sprites_menu import rays

# ---------------------------------------------------------------- currencies


def coin_flat(d, cx, cy, r, outline=1.5):
    d.add(circle(cx, cy + r * 0.12, r, fill="#B86A00", stroke=INK, stroke_width=outline))
    d.add(circle(cx, cy, r, fill=d.lin("#FFF0A0", GOLD, GOLD_DARK), stroke=INK, stroke_width=outline))
    d.add(circle(cx, cy, r * 0.72, fill="none", stroke="#FFF4C0", stroke_width=max(1, r * 0.1), opacity=0.8))
    s = r / 14
    dollar = (f"M{f(cx + 4 * s)},{f(cy - 4.5 * s)} Q{f(cx + 2.5 * s)},{f(cy - 6 * s)} {f(cx)},{f(cy - 6 * s)} "
              f"Q{f(cx - 4 * s)},{f(cy - 6 * s)} {f(cx - 4 * s)},{f(cy - 3 * s)} Q{f(cx - 4 * s)},{f(cy)} {f(cx)},{f(cy)} "
              f"Q{f(cx + 4 * s)},{f(cy)} {f(cx + 4 * s)},{f(cy + 3 * s)} Q{f(cx + 4 * s)},{f(cy + 6 * s)} {f(cx)},{f(cy + 6 * s)} "
              f"Q{f(cx - 2.5 * s)},{f(cy + 6 * s)} {f(cx - 4 * s)},{f(cy + 4.5 * s)} "
              f"M{f(cx)},{f(cy - 8.5 * s)} V{f(cy + 8.5 * s)}")
    d.add(stroke(dollar, "#A85A00", max(1.6, 2.6 * s)))
    d.add(stroke(arc(cx, cy, r * 0.86, 200, 290), WHITE, max(1, r * 0.12), opacity=0.7))


def coin_stack(d, cx, base_y, n, rx=11.0):
    ry, t = rx * 0.4, rx * 0.3
    for i in range(n):
        y = base_y - i * t
        d.add(path(f"M{f(cx - rx)},{f(y - t)} V{f(y)} A{f(rx)},{f(ry)} 0 0 0 {f(cx + rx)},{f(y)} V{f(y - t)} Z",
                   fill=d.lin(GOLD_DARK, "#B86A00"), stroke=INK, stroke_width=1.2))
        d.add(ellipse(cx, y - t, rx, ry, fill=d.lin("#FFF0A0", GOLD), stroke=INK, stroke_width=1.2))
    top = base_y - n * t
    d.add(ellipse(cx, top, rx * 0.62, ry * 0.6, fill="none", stroke="#C77A00", stroke_width=1.2))


def gem(d, cx, cy, s, outline=1.5):
    """A cut diamond: crown over pavilion, about 22 x 20 at s = 1."""
    crown = [(cx - 11 * s, cy - 3 * s), (cx - 6 * s, cy - 9 * s), (cx + 6 * s, cy - 9 * s), (cx + 11 * s, cy - 3 * s)]
    tip = (cx, cy + 11 * s)
    d.add(poly(crown + [tip], fill=INK, stroke=INK, stroke_width=outline * 2, stroke_linejoin="round", opacity=0.4,
               transform=f"translate(0 {f(1.5 * s)})"))
    d.add(poly([crown[0], crown[3], tip], fill=d.lin(CYAN, BLUE_DARK)))
    d.add(poly([crown[0], (cx, cy - 3 * s), tip], fill=d.lin(GLASS, BLUE)))
    d.add(poly(crown, fill=d.lin(WHITE, GLASS)))
    d.add(poly([(cx - 4 * s, cy - 3 * s), (cx - 2 * s, cy - 9 * s), (cx + 2 * s, cy - 9 * s), (cx + 4 * s, cy - 3 * s)],
               fill=WHITE, opacity=0.55))
    d.add(stroke(f"M{f(cx - 11 * s)},{f(cy - 3 * s)} H{f(cx + 11 * s)} M{f(cx - 4 * s)},{f(cy - 3 * s)} L{f(cx)},{f(cy + 11 * s)} "
                 f"L{f(cx + 4 * s)},{f(cy - 3 * s)}", WHITE, max(0.8, s), opacity=0.6))
    d.add(poly(crown + [tip], fill="none", stroke=INK, stroke_width=outline, stroke_linejoin="round"))


@sprite("Money_dollar", 32, 32, "Currencies and points", "gold: a gold coin with a dollar mark", "gold price and reward icon")
def _(d):
    coin_flat(d, 16, 15, 13)


@sprite("Money_diamond", 32, 32, "Currencies and points", "diamonds: a cut cyan diamond", "diamond price and reward icon")
def _(d):
    gem(d, 16, 15, 1.2)


@sprite("Effect_coin", 24, 24, "Effects", "small gold coin", "money burst of the Destruction boxes")
def _(d):
    coin_flat(d, 12, 11, 9.5, 1.2)


def token(d, cx, cy, r, ring=GOLD):
    d.add(circle(cx, cy + 2, r, fill=INK, opacity=0.4))
    d.add(circle(cx, cy, r, fill=d.lin(ring, GOLD_DARK if ring == GOLD else ring)))
    d.add(circle(cx, cy, r * 0.84, fill=d.lin(BLUE, BLUE_DARK)))
    d.add(ellipse(cx, cy - r * 0.42, r * 0.6, r * 0.32, fill=d.lin((0, WHITE, 0.3), (1, WHITE, 0))))


@sprite("CarPoint", 32, 32, "Currencies and points", "car points: a blue token with a gold rim and a white car",
        "upgrade price icon when a level costs car points")
def _(d):
    token(d, 16, 15, 14)
    d.add('<g transform="translate(2.4 4) scale(0.85)">' + car_rear(WHITE, BLUE_DARK, 1) + "</g>")


def coin_pack(name, stacks, front):
    @sprite(name, 72, 72, "Currencies and points", f"gold pack: {sum(n for _, n in stacks)} coins in {len(stacks)} stacks",
            "shop gold packs; Shop_dollar4 is also the gold gift icon")
    def _(d):
        d.add(ellipse(36, 62, 32, 6, fill=INK, opacity=0.3))
        for x, n in stacks:
            coin_stack(d, x, 58, n)
        for x, y, r in front:
            coin_flat(d, x, y, r, 1.5)
        if len(stacks) >= 3:
            d.add(path(smooth_path(star_points(60, 12, 6, 1.8, 4), 0.4), fill=WHITE))


coin_pack("Shop_dollar1", [(36, 5)], [])
coin_pack("Shop_dollar2", [(27, 6), (46, 4)], [])
coin_pack("Shop_dollar3", [(19, 5), (36, 8), (53, 4)], [])
coin_pack("Shop_dollar4", [(19, 6), (36, 10), (53, 6)], [(46, 50, 12)])
coin_pack("Shop_dollar5", [(14, 5), (29, 9), (44, 11), (59, 6)], [(25, 52, 11), (50, 53, 11)])
coin_pack("Shop_dollar6", [(12, 7), (24, 10), (36, 13), (48, 10), (60, 7)], [(20, 53, 11), (38, 56, 12), (55, 53, 11)])


@sprite("Shop_diamond4", 72, 72, "Currencies and points", "diamond pile: three cut diamonds", "diamond gift icon, the car-point turn-over")
def _(d):
    d.add(ellipse(36, 62, 30, 6, fill=INK, opacity=0.3))
    gem(d, 20, 44, 1.05)
    gem(d, 52, 44, 1.05)
    gem(d, 36, 34, 1.6, 2)
    d.add(path(smooth_path(star_points(58, 16, 6, 1.8, 4), 0.4), fill=WHITE))


# ---------------------------------------------------------------- technology points

SYSTEMS = [
    ("Power", "Engine", "piston", ORANGE, ORANGE_DARK, "power"),
    ("Control", "Wheel", "tyre", BLUE, BLUE_DARK, "control"),
    ("Brake", "Brake", "brake", RED, RED_DARK, "brake"),
]


def tech_badge(d, size, gname, top, bottom):
    c = size / 2
    r = c - 3
    d.add(circle(c, c + 2, r, fill=INK, opacity=0.4))
    d.add(circle(c, c, r, fill=d.lin(WHITE, SILVER_DARK)))
    d.add(circle(c, c, r * 0.86, fill=d.lin(top, bottom)))
    d.add(ellipse(c, c - r * 0.42, r * 0.62, r * 0.33, fill=d.lin((0, WHITE, 0.3), (1, WHITE, 0))))
    scale = (size * 0.62) / 32
    d.add(glyph(gname, WHITE, c - 16 * scale, c - 16 * scale, scale))


for _sys, _part, _g, _top, _bottom, _word in SYSTEMS:
    def _make(gname, top, bottom, size):
        return lambda d: tech_badge(d, size, gname, top, bottom)
    sprite("Upgrade_" + _part, 72, 72, "Technology points", f"{_word} technology point: white {_g} on a {_word} badge",
           "gift icon of a technology point (box opening, daily gift)")(_make(_g, _top, _bottom, 72))
    sprite("Achiev_" + _sys, 40, 40, "Technology points", f"small {_word} badge", "achievement reward sign; upgrade rows")(
        _make(_g, _top, _bottom, 40))

# ---------------------------------------------------------------- cars

# Side profiles facing right on a 120 x 48 grid: body outline, window, wheels (x rear, x front, radius),
# paint (light, dark), lamp heights (tail, head).
CARS = [
    dict(name="Lykan", paint=("#FF6B5E", "#A8101C"), r=8.5, wheels=(24, 94),
         body=[(3, 38), (3, 31), (8, 26), (26, 23), (44, 19), (56, 12), (72, 11.5), (86, 17), (104, 22), (115, 25), (118, 30), (117, 38)],
         window=[(50, 19), (58, 13.5), (71, 13), (82, 19)], lamps=(28, 27)),
    dict(name="RollsRoyce", paint=("#6B7A99", "#1A2132"), r=10, wheels=(25, 95),
         body=[(3, 38), (3, 26), (7, 22), (30, 20.5), (40, 10), (78, 9.5), (90, 19), (112, 20.5), (117, 23), (117, 38)],
         window=[(43, 19), (48, 12), (76, 12), (85, 19)], lamps=(26, 25), pillar=62, trim=SILVER),
    dict(name="Hummer", paint=("#E9C985", "#96742F"), r=11, wheels=(24, 96),
         body=[(3, 37), (3, 20), (6, 16), (34, 15), (38, 5), (94, 5), (97, 15), (115, 16), (117, 20), (117, 37)],
         window=[(41, 14), (43, 8), (91, 8), (93, 14)], lamps=(20, 20), pillar=67, radius=2.5),
    dict(name="Dodge", paint=("#FFA24A", "#B9410A"), r=9.5, wheels=(25, 95),
         body=[(3, 38), (3, 27), (7, 23), (34, 21), (48, 12), (72, 12), (90, 20), (113, 21.5), (117, 25), (117, 38)],
         window=[(52, 20), (57, 14.5), (72, 14.5), (84, 20)], lamps=(27, 25), stripe=True),
    dict(name="GMC", paint=("#7FAFEA", "#1F4A88"), r=11, wheels=(23, 96),
         body=[(3, 37), (3, 17), (44, 17), (46, 6), (72, 6), (82, 16), (113, 17), (117, 21), (117, 37)],
         window=[(49, 15), (50, 9), (70, 9), (78, 15)], lamps=(21, 21), bed=44, radius=2.5),
    dict(name="Lamborghini", paint=("#EEF86A", "#8A9F0E"), r=9, wheels=(26, 94),
         body=[(3, 37), (4, 28), (14, 24), (40, 19), (54, 11), (70, 10), (116, 25), (118, 31), (116, 37)],
         window=[(52, 18), (58, 13), (70, 12), (90, 19)], lamps=(29, 27), intake=True),
    dict(name="Bentley", paint=("#4DB07A", "#123F28"), r=10, wheels=(25, 95),
         body=[(3, 38), (3, 27), (8, 23), (32, 21), (46, 11.5), (74, 11), (92, 19.5), (113, 21.5), (117, 26), (117, 38)],
         window=[(49, 19.5), (54, 14), (73, 13.5), (86, 19.5)], lamps=(27, 26), trim=SILVER),
    dict(name="Porsche", paint=("#F7F9FC", "#8F9DB3"), r=9.5, wheels=(23, 93),
         body=[(4, 38), (3, 30), (6, 23), (20, 14), (36, 9.5), (52, 9.5), (70, 18), (106, 22), (115, 25), (117, 31), (116, 38)],
         window=[(24, 17), (36, 12), (50, 12), (62, 18)], lamps=(28, 27), radius=[3, 3, 5, 6, 6, 6, 4, 3, 3, 3, 3]),
]


def car(d, index, x, y, s, outline_px=2.0, shadow=True):
    """Car index (0-based) drawn with its 120 x 48 grid scaled by s, top left at (x, y)."""
    c = CARS[index]
    u = outline_px / s
    r = c["r"]
    cy = 46 - r
    out = []
    if shadow:
        out.append(ellipse(60, 45.5, 58, 3.5, fill=INK, opacity=0.35))
    body = smooth_path(c["body"], c.get("radius", 3.5))
    light, dark = c["paint"]
    out.append(path(body, fill=d.lin((0, light), (0.42, light), (0.58, dark), (1, dark)), stroke=INK, stroke_width=u,
                    stroke_linejoin="round"))
    out.append(path(body, fill=d.lin((0, WHITE, 0.35), (0.4, WHITE, 0)), stroke="none"))
    if c.get("stripe"):
        out.append(stroke("M8,29 H112", INK, 2.2, opacity=0.85))
        out.append(stroke("M8,32 H112", INK, 1.2, opacity=0.85))
    if c.get("trim"):
        out.append(stroke("M10,30 H110", c["trim"], 1.2))
    if c.get("intake"):
        out.append(poly([(30, 33), (42, 27), (44, 33)], fill=INK, opacity=0.75))
    if c.get("bed"):
        out.append(stroke(f"M{c['bed']},17 V32", INK, u * 0.8))
    out.append(path(smooth_path(c["window"], 1.5), fill=d.lin(GLASS, GLASS_DARK), stroke=INK, stroke_width=u * 0.75,
                    stroke_linejoin="round"))
    if c.get("pillar"):
        px = c["pillar"]
        top = min(p[1] for p in c["window"])
        out.append(stroke(f"M{px},{top} V{c['window'][0][1]}", INK, u * 1.2))
    tail, head = c["lamps"]
    out.append(rect(2, tail - 1.5, 3.5, 3.5, 1, fill=RED, stroke=INK, stroke_width=u * 0.5))
    out.append(rect(114, head - 1.5, 4, 3, 1, fill="#FFF6C8", stroke=INK, stroke_width=u * 0.5))
    for wx in c["wheels"]:
        out.append(circle(wx, cy, r + 1.8, fill=INK))
        out.append(circle(wx, cy, r, fill="#1E2433", stroke=INK, stroke_width=u * 0.6))
        out.append(circle(wx, cy, r * 0.6, fill=d.lin(WHITE, SILVER_DARK)))
        spokes = " ".join(
            f"M{f(wx)},{f(cy)} L{f(wx + r * 0.55 * math.cos(math.radians(a)))},{f(cy + r * 0.55 * math.sin(math.radians(a)))}"
            for a in range(-90, 270, 72))
        out.append(stroke(spokes, SILVER_DARK, max(0.8, 1.2 / s * 1.2)))
        out.append(circle(wx, cy, r * 0.18, fill=SLATE))
    d.add(f'<g transform="translate({f(x)} {f(y)}) scale({f(s)})">' + "".join(out) + "</g>")


for _i, _c in enumerate(CARS):
    _n = f"{_i + 1:02d}"

    def _big(i):
        return lambda d: car(d, i, 6, 18, 1.9, 2.5)

    def _token(i, size, s, outline):
        def draw(d):
            c = size / 2
            token(d, c, c - 1, c - 3)
            car(d, i, c - 60 * s, c - 1 - 28 * s, s, outline, shadow=False)
        return draw

    sprite("Car_" + _n, 240, 120, "Cars", f"{_c['name']} side view in its showroom paint", "new-car pop-up picture (sprRewardInfo)")(_big(_i))
    sprite("CarPoint" + _n, 72, 72, "Cars", f"{_c['name']} car point: the car on a blue token", "gift icon of a car point")(
        _token(_i, 72, 0.5, 1.5))
    sprite("Achiev_car" + _n, 40, 40, "Cars", f"small {_c['name']} car-point token", "achievement reward sign, daily bonus")(
        _token(_i, 40, 0.27, 1.0))

# ---------------------------------------------------------------- treasure boxes

BOXES = [
    ("Box_green", "green box", GREEN, GREEN_DARK, "#8AF2B8", SILVER, SILVER_DARK, None),
    ("Box_silver", "silver box with blue bands", SILVER, SILVER_DARK, WHITE, BLUE, BLUE_DARK, None),
    ("Box_purple", "purple box with gold bands", PURPLE, PURPLE_DARK, "#CFAEFF", GOLD, GOLD_DARK, None),
    ("Box_gold", "gold box with silver bands and a red gem", GOLD, GOLD_DARK, "#FFF2A8", SILVER, SILVER_DARK, RED),
]


def chest(d, top, bottom, lid, band, band_dark, jewel):
    o = 3
    d.add(ellipse(64, 114, 52, 8, fill=INK, opacity=0.35))
    d.add(rect(16, 58, 96, 52, 8, fill=d.lin(top, bottom), stroke=INK, stroke_width=o))
    d.add(rect(22, 66, 84, 4, 2, fill=INK, opacity=0.18))
    d.add(path("M16,60 V46 Q16,24 40,24 H88 Q112,24 112,46 V60 Z", fill=d.lin(lid, top), stroke=INK, stroke_width=o,
               stroke_linejoin="round"))
    d.add(path("M24,44 Q26,31 42,31 H70 Q60,34 56,44 Z", fill=WHITE, opacity=0.35))
    for x in (30, 88):
        d.add(path(f"M{x},25.5 H{x + 10} V109 H{x} Z", fill=d.lin(band, band_dark), stroke=INK, stroke_width=2))
    d.add(rect(12, 53, 104, 11, 4, fill=d.lin(band, band_dark), stroke=INK, stroke_width=2.5))
    d.add(rect(15, 55, 98, 2.5, 1.25, fill=WHITE, opacity=0.5))
    d.add(rect(53, 50, 22, 26, 5, fill=d.lin(band, band_dark), stroke=INK, stroke_width=2.5))
    if jewel:
        gem_pts = [(64, 55), (70, 61), (64, 67), (58, 61)]
        d.add(poly(gem_pts, fill=d.lin(WHITE, jewel), stroke=INK, stroke_width=1.5, stroke_linejoin="round"))
        d.add(rect(62, 69, 4, 5, 1, fill=INK))
    else:
        d.add(circle(64, 60, 3.5, fill=INK))
        d.add(path("M62.5,61 L61,70 H67 L65.5,61 Z", fill=INK))


for _name, _what, _t, _b, _l, _band, _bd, _j in BOXES:
    def _make(t, b, l, band, bd, j, gold):
        def draw(d):
            if gold:
                rays(d, 64, 64, 64, 12, GOLD, 0.45)
            chest(d, t, b, l, band, bd, j)
            if gold:
                for x, y, s in ((22, 20, 8), (108, 28, 6), (112, 90, 7)):
                    d.add(path(smooth_path(star_points(x, y, s, s * 0.3, 4), 0.5), fill=WHITE))
        return draw
    sprite(_name, 128, 128, "Treasure boxes", "treasure chest: " + _what,
           "box screens, inventory slots, the big open button" + ("; the paid box" if _j else ""))(
        _make(_t, _b, _l, _band, _bd, _j, _j is not None))


@sprite("Box_floor", 160, 64, "Treasure boxes", "floor glow: soft white ellipse", "glow under the big box (tinted by grade)", tint=True)
def _(d):
    d.add(ellipse(80, 32, 78, 30, fill=d.rad((0, WHITE, 0.95), (0.55, WHITE, 0.45), (1, WHITE, 0))))


# ---------------------------------------------------------------- effects

@sprite("WaterDrop1", 28, 40, "Effects", "water drop: a clear teardrop", "water drops running down the screen")
def _(d):
    p = "M14,2 C14,2 26,17 26,26 A12,12 0 0 1 2,26 C2,17 14,2 14,2 Z"
    d.add(path(p, fill=d.rad((0, WHITE, 0.05), (0.7, GLASS, 0.25), (1, GLASS_DARK, 0.55), cx=0.5, cy=0.65, r=0.6),
               stroke=WHITE, stroke_width=1.5, stroke_opacity=0.7))
    d.add(ellipse(9.5, 25, 2.5, 5, fill=WHITE, opacity=0.75, transform="rotate(20 9.5 25)"))
    d.add(stroke(arc(14, 26, 9, 20, 80), INK, 1.5, opacity=0.25))


@sprite("WaterDrop2", 24, 24, "Effects", "water bead: a round clear drop", "water drops running down the screen")
def _(d):
    d.add(circle(12, 12, 10.5, fill=d.rad((0, WHITE, 0.05), (0.7, GLASS, 0.25), (1, GLASS_DARK, 0.55), cx=0.5, cy=0.6),
                 stroke=WHITE, stroke_width=1.5, stroke_opacity=0.7))
    d.add(ellipse(8, 8, 3, 2, fill=WHITE, opacity=0.8))


@sprite("WaterDrop3", 32, 48, "Effects", "running drop: a drop with its trail", "water drops running down the screen")
def _(d):
    d.add(path("M13,2 Q16,1 19,2 L20,22 H12 Z", fill=GLASS, opacity=0.3))
    p = "M16,14 C16,14 28,28 28,35 A12,12 0 0 1 4,35 C4,28 16,14 16,14 Z"
    d.add(path(p, fill=d.rad((0, WHITE, 0.05), (0.7, GLASS, 0.25), (1, GLASS_DARK, 0.55), cx=0.5, cy=0.65, r=0.6),
               stroke=WHITE, stroke_width=1.5, stroke_opacity=0.7))
    d.add(ellipse(11, 34, 2.5, 5, fill=WHITE, opacity=0.75, transform="rotate(20 11 34)"))


@sprite("Effect_sparkle", 32, 32, "Effects", "four-point sparkle with a soft halo", "light points of the reward and box effects", tint=True)
def _(d):
    d.add(circle(16, 16, 15, fill=d.rad((0, WHITE, 0.6), (1, WHITE, 0))))
    d.add(path(smooth_path(star_points(16, 16, 15, 3, 4), 0.6), fill=WHITE))


@sprite("Effect_glow", 64, 64, "Effects", "soft round glow", "halos behind rewards and lit buttons", tint=True)
def _(d):
    d.add(circle(32, 32, 32, fill=d.rad((0, WHITE, 0.9), (0.4, WHITE, 0.45), (1, WHITE, 0))))


@sprite("Effect_ring", 128, 128, "Effects", "light ring: a soft glowing ring", "aperture of the box pick-up effect", tint=True)
def _(d):
    d.add(circle(64, 64, 64, fill=d.rad((0, WHITE, 0), (0.62, WHITE, 0), (0.8, WHITE, 0.85), (1, WHITE, 0))))


@sprite("Effect_rays", 256, 256, "Effects", "sunburst: sixteen soft white rays", "behind rewards and new cars, turned slowly", tint=True)
def _(d):
    rays(d, 128, 128, 128, 16, WHITE, 0.6)


@sprite("Effect_dot", 8, 8, "Effects", "small rounded square", "parts of the running light around frames", tint=True)
def _(d):
    d.add(rect(0, 0, 8, 8, 2.5, fill=WHITE))
