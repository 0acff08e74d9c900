"""Panels, buttons, tabs, frames, tiles, bars, badges and digits of the menus."""

from svgkit import *  # noqa: F401,F403
from glyphs import GLYPHS, LETTERS, letter_path
from registry import sprite
from sprites_hud import glyph


def shadowed_rect(d, x, y, w, h, r, fill, dy=3, opacity=0.4):
    d.add(rect(x, y + dy, w, h, r, fill=INK, opacity=opacity))
    d.add(rect(x, y, w, h, r, fill=fill))


def gloss(d, x, y, w, h, r, opacity=0.22):
    d.add(rect(x, y, w, h, r, fill=d.lin((0, WHITE, opacity), (1, WHITE, 0))))


# Panels.
@sprite("Panel_bg", 64, 64, "Panels", "pop-up and screen panel: deep navy with a steel edge", "every screen's main panel",
        slices=(20, 20, 20, 20))
def _(d):
    shadowed_rect(d, 0, 0, 64, 61, 16, d.lin(NAVY_LIGHT, NAVY))
    d.add(rect(1, 1, 62, 59, 15, fill="none", stroke=STEEL, stroke_width=2))
    d.add(rect(14, 3, 36, 1.5, 0.75, fill=WHITE, opacity=0.14))


@sprite("Panel_header", 64, 44, "Panels", "panel title strip: blue, rounded at the top", "title bar of pop-ups, over Panel_bg",
        slices=(20, 20, 20, 8))
def _(d):
    p = "M16,0 H48 Q64,0 64,16 V44 H0 V16 Q0,0 16,0 Z"
    d.add(path(p, fill=d.lin(BLUE, BLUE_DARK)))
    d.add(path("M16,2 H48 Q62,2 62,16 V20 H2 V16 Q2,2 16,2 Z", fill=d.lin((0, WHITE, 0.22), (1, WHITE, 0))))
    d.add(rect(0, 42, 64, 2, fill=INK, opacity=0.3))


@sprite("Panel_inner", 32, 32, "Panels", "inset well: darker rounded field", "groups inside panels (price panel, stats)",
        slices=(10, 10, 10, 10))
def _(d):
    d.add(rect(0, 0, 32, 32, 9, fill=INK, opacity=0.45))
    d.add(rect(0.5, 0.5, 31, 31, 8.5, fill="none", stroke=WHITE, stroke_width=1, opacity=0.08))


@sprite("Panel_white", 32, 32, "Panels", "plain rounded white field", "tinted panels, dimming cards, backdrops", tint=True,
        slices=(10, 10, 10, 10))
def _(d):
    d.add(rect(0, 0, 32, 32, 10, fill=WHITE))


@sprite("Banner_bg", 64, 44, "Panels", "banner pill: dark glass with an orange edge line at the bottom", "tip banner and achievement banner",
        slices=(22, 21, 22, 21))
def _(d):
    shadowed_rect(d, 0, 0, 64, 41, 20.5, d.lin(NAVY_LIGHT, NAVY), dy=3)
    d.add(rect(1, 1, 62, 39, 19.5, fill="none", stroke=ORANGE, stroke_width=2))
    d.add(rect(16, 4, 32, 1.5, 0.75, fill=WHITE, opacity=0.16))


# Buttons: a glossy face over a darker lip; the label is the toolkit's.
BUTTONS = [
    ("Button_orange", ORANGE, ORANGE_DARK, "#A83F07", "primary action (buy, spin, video skip when ready)"),
    ("Button_Gray", "#6B7A98", "#48566F", "#313C52", "disabled action (no video, wheel spent)"),
    ("Button_blue", BLUE, BLUE_DARK, "#123E94", "secondary action (upgrade, look car, back to menu)"),
    ("Button_green", GREEN, GREEN_DARK, "#0B6B39", "go (start, drive, resume, confirm)"),
    ("Button_red", RED, RED_DARK, "#8A1019", "refuse, quit"),
]


def button(name, top, bottom, lip, where, what=None, edge=WHITE, edge_width=1.5, edge_opacity=0.25, gloss_opacity=0.3,
           tint=False, group="Buttons"):
    what = what or f"glossy rounded button, {name.split('_')[1].lower()}"

    @sprite(name, 64, 48, group, what, where, tint=tint, slices=(18, 16, 18, 20))
    def _(d):
        d.add(rect(0, 6, 64, 42, 14, fill=INK, opacity=0.35))
        d.add(rect(0, 4, 64, 42, 14, fill=lip))
        d.add(rect(0, 0, 64, 42, 14, fill=d.lin(top, bottom)))
        gloss(d, 3, 2, 58, 19, 11, gloss_opacity)
        if edge:
            d.add(rect(1, 1, 62, 40, 13, fill="none", stroke=edge, stroke_width=edge_width, opacity=edge_opacity))
    return _


for _b in BUTTONS:
    button(_b[0], _b[1], _b[2], _b[3], _b[4])

button("Button_white", WHITE, "#D5DDE8", "#9AA8BD", "buttons tinted by state or colour", what="the same button in light grey",
       edge=None, gloss_opacity=0.5, tint=True)


def round_button(name, top, bottom, glyph_name, what, where):
    @sprite(name, 48, 48, "Buttons", what, where)
    def _(d):
        d.add(circle(24, 26.5, 21, fill=INK, opacity=0.4))
        d.add(circle(24, 24, 21, fill=d.lin(top, bottom)))
        d.add(circle(24, 24, 20, fill="none", stroke=WHITE, stroke_width=2))
        d.add(ellipse(24, 14.5, 14, 8, fill=d.lin((0, WHITE, 0.3), (1, WHITE, 0))))
        d.add(glyph(glyph_name, WHITE, 8, 8))


round_button("Button_close", RED, RED_DARK, "close", "round red close button with a white cross", "exit buttons of pop-ups and screens")
round_button("Button_back", BLUE, BLUE_DARK, "back", "round blue back button with a white arrow", "back buttons of the menus")
round_button("Button_next", BLUE, BLUE_DARK, "next", "round blue next button", "car show and look-car next")
round_button("Button_last", BLUE, BLUE_DARK, "last", "round blue previous button", "car show and look-car previous")


def tab(name, selected):
    @sprite(name, 64, 40, "Buttons", "tab, " + ("selected: blue" if selected else "plain: steel"),
            "box screen tabs (free and paid)", slices=(16, 16, 16, 6))
    def _(d):
        p = "M14,0 H50 Q64,0 64,14 V40 H0 V14 Q0,0 14,0 Z"
        if selected:
            d.add(path(p, fill=d.lin(BLUE, BLUE_DARK)))
            d.add(path("M14,1 H50 Q63,1 63,14 V40 H61 V14 Q61,3 50,3 H14 Q3,3 3,14 V40 H1 V14 Q1,1 14,1 Z", fill="#9ED6FF", opacity=0.8))
        else:
            d.add(path(p, fill=d.lin(STEEL, "#223659")))
        d.add(path("M14,3 H50 Q61,3 61,14 V18 H3 V14 Q3,3 14,3 Z", fill=d.lin((0, WHITE, 0.22), (1, WHITE, 0))))


tab("Tab_Blue", True)
tab("Tab_Gray", False)


# Frames and tiles.
def frame(name, selected, where):
    @sprite(name, 64, 64, "Frames and tiles", "picture frame, " + ("selected: gold with a glow" if selected else "plain: steel"),
            where, slices=(18, 18, 18, 18))
    def _(d):
        if selected:
            d.add(rect(2, 2, 60, 60, 14, fill="none", stroke=GOLD, stroke_width=8, opacity=0.25))
            d.add(rect(3, 3, 58, 58, 13, fill="none", stroke=GOLD, stroke_width=4))
            d.add(rect(5.5, 5.5, 53, 53, 10.5, fill="none", stroke="#FFF2B8", stroke_width=1))
        else:
            d.add(rect(3, 3, 58, 58, 13, fill="none", stroke=STEEL, stroke_width=3))
            d.add(rect(5, 5, 54, 54, 11, fill="none", stroke=INK, stroke_width=1, opacity=0.6))


frame("Frame_02", True, "garage list, the current garage")
frame("Frame_03", False, "garage list, the other garages")


def tile(name, what, where, fill_top, fill_bottom, edge, edge_w=2, glow=None, size=(64, 48), r=12, sl=16):
    w, h = size

    @sprite(name, w, h, "Frames and tiles", what, where, slices=(sl, sl, sl, sl))
    def _(d):
        if glow:
            d.add(rect(1, 1, w - 2, h - 2, r, fill="none", stroke=glow, stroke_width=6, opacity=0.3))
        shadowed_rect(d, 2, 2, w - 4, h - 5, r - 1, d.lin(fill_top, fill_bottom), dy=2)
        d.add(rect(2 + edge_w / 2, 2 + edge_w / 2, w - 4 - edge_w, h - 5 - edge_w, r - 1 - edge_w / 2, fill="none",
                   stroke=edge, stroke_width=edge_w))
        gloss(d, 6, 4, w - 12, (h - 5) * 0.38, r - 4, 0.14)


tile("Car_bg", "car list button: dark tile", "car show list, the other cars", NAVY_LIGHT, NAVY, STEEL)
tile("Car_selected", "car list button, selected: blue tile with a light edge", "car show list, the selected car",
     BLUE, BLUE_DARK, "#9ED6FF", 2, glow=CYAN)
tile("GetBonus_BoxBg", "box slot: dark inset tile", "box screen inventory slots", "#17253F", "#0F192C", STEEL, 2,
     size=(88, 88), r=18, sl=22)
tile("GetBonus_BoxBgSelected", "box slot, selected: gold edge with a glow", "box screen, the picked slot", NAVY_LIGHT, NAVY,
     GOLD, 3, glow=GOLD, size=(88, 88), r=18, sl=22)
tile("OpenBox_Bg", "reward tile: navy card with a steel edge", "daily-gift wheel tiles, gift cards, daily bonus cells",
     NAVY_LIGHT, NAVY, STEEL, 2, size=(88, 88), r=18, sl=22)
tile("DailyBonus_Selected", "reward tile, highlighted: orange card with a gold edge", "daily-gift wheel, the lit tile; today's bonus cell",
     ORANGE, ORANGE_DARK, GOLD, 3, glow=GOLD, size=(88, 88), r=18, sl=22)
tile("Achiev_BgDark", "achievement row, collected: dark, quiet", "achievement rows and buttons in state Received",
     "#151D2E", "#0E1422", "#26314A", 2, size=(64, 48), r=12, sl=16)
tile("Achiev_BgWhite", "achievement row, in progress: steel-blue card", "achievement rows and buttons in progress",
     "#36548A", "#263F6B", "#5B7BB3", 2, size=(64, 48), r=12, sl=16)
tile("Achiev_BgBlue", "achievement row, ready to collect: bright blue", "achievement rows whose reward waits",
     BLUE, BLUE_DARK, "#9ED6FF", 2, glow=CYAN, size=(64, 48), r=12, sl=16)


button("Achiev_Button", "#5BF09E", GREEN_DARK, "#0B6B39", "achievement row button when the reward waits",
       what="collect button: glossy green with a gold edge", edge=GOLD, edge_width=2, edge_opacity=1, gloss_opacity=0.35,
       group="Frames and tiles")


# Bars.
@sprite("Bar_bg", 24, 16, "Bars", "bar track: dark rounded groove", "performance and upgrade bars, scroll floor", slices=(7, 7, 7, 7))
def _(d):
    d.add(rect(0, 0, 24, 16, 7, fill=INK, opacity=0.6))
    d.add(rect(0.5, 0.5, 23, 15, 6.5, fill="none", stroke=WHITE, stroke_width=1, opacity=0.12))


@sprite("Bar_fill", 24, 16, "Bars", "bar fill: white with a light top edge", "performance bars (tinted per system), width animated",
        tint=True, slices=(7, 7, 7, 7))
def _(d):
    d.add(rect(1, 1, 22, 14, 6, fill=d.lin(WHITE, "#D2DAE6")))
    d.add(rect(4, 3, 16, 2.5, 1.25, fill=WHITE))


@sprite("Bar_preview", 24, 16, "Bars", "next-level bar: translucent white with a bright edge", "upgrade screen next-level bars, under Bar_fill",
        tint=True, slices=(7, 7, 7, 7))
def _(d):
    d.add(rect(1, 1, 22, 14, 6, fill=WHITE, opacity=0.35))
    d.add(rect(1.75, 1.75, 20.5, 12.5, 5.25, fill="none", stroke=WHITE, stroke_width=1.5, opacity=0.9))


@sprite("Loading_barBg", 400, 22, "Bars", "loading bar track", "loading scene, under the bar")
def _(d):
    d.add(rect(0, 0, 400, 22, 11, fill=INK, opacity=0.65))
    d.add(rect(0.5, 0.5, 399, 21, 10.5, fill="none", stroke=WHITE, stroke_width=1, opacity=0.2))


@sprite("Loading_bar", 400, 22, "Bars", "loading bar: orange glossy fill", "loading scene progress (horizontal fill amount)")
def _(d):
    d.add(rect(2, 2, 396, 18, 9, fill=d.lin("#FFC166", ORANGE, ORANGE_DARK)))
    d.add(rect(10, 4, 380, 4, 2, fill=WHITE, opacity=0.45))


@sprite("ScrollBar_bg", 24, 10, "Bars", "scroll bar floor", "scroll indicator floor (sprFloor)", slices=(5, 4, 5, 4))
def _(d):
    d.add(rect(0, 0, 24, 10, 5, fill=INK, opacity=0.5))


@sprite("ScrollBar_thumb", 24, 10, "Bars", "scroll bar thumb: light pill", "scroll indicator bar (sprProgressBar)", slices=(5, 4, 5, 4))
def _(d):
    d.add(rect(1, 1, 22, 8, 4, fill=d.lin(WHITE, MIST)))


# Badges and marks.
@sprite("Badge_count", 26, 26, "Badges and marks", "count badge: red disc with a white ring", "HUD and car show box counters (number label on top)")
def _(d):
    d.add(circle(13, 14.5, 11.5, fill=INK, opacity=0.4))
    d.add(circle(13, 13, 11.5, fill=d.lin(RED, RED_DARK), stroke=WHITE, stroke_width=2))


@sprite("Badge_new", 18, 18, "Badges and marks", "attention dot: red with a white ring", "\"new\" sign of the achievement and more-games buttons")
def _(d):
    d.add(circle(9, 10, 7, fill=INK, opacity=0.4))
    d.add(circle(9, 9, 7, fill=d.lin(RED, RED_DARK), stroke=WHITE, stroke_width=2))
    d.add(ellipse(7.5, 6.5, 2.5, 1.5, fill=WHITE, opacity=0.6))


@sprite("Mark_check", 32, 32, "Badges and marks", "taken mark: green disc with a white tick", "daily bonus claimed mark, daily-gift tile \"check\"")
def _(d):
    d.add(circle(16, 17.5, 13, fill=INK, opacity=0.4))
    d.add(circle(16, 16, 13, fill=d.lin(GREEN, GREEN_DARK), stroke=WHITE, stroke_width=2))
    d.add(stroke("M10,16.5 L14.5,21 L22.5,11.5", WHITE, 3.5))


@sprite("Mark_max", 56, 28, "Badges and marks", "MAX ribbon: gold plate with MAX in dark letters", "upgrade rows at the top grade (child \"max\")")
def _(d):
    shadowed_rect(d, 1, 1, 54, 24, 8, d.lin(GOLD, GOLD_DARK), dy=2)
    d.add(rect(2, 2, 52, 22, 7, fill="none", stroke="#FFF2B8", stroke_width=1.5, opacity=0.8))
    from glyphs import word
    d.add(word("MAX", 28, 7, 12, "#5A2E00", 3, gap=0.3))


@sprite("Guide_Lock02", 32, 32, "Badges and marks", "padlock: gold body, silver shackle", "car list lock mark (child \"luck\"), locked colours")
def _(d):
    d.add(rect(6, 15, 20, 15, 4, fill=INK, opacity=0.4))
    d.add(stroke("M10.5,14 V10 Q10.5,4 16,4 Q21.5,4 21.5,10 V14", INK, 6, opacity=0.8))
    d.add(stroke("M10.5,14 V10 Q10.5,4 16,4 Q21.5,4 21.5,10 V14", d.lin(WHITE, SILVER_DARK), 3.5))
    d.add(rect(6, 13, 20, 15, 4, fill=d.lin(GOLD, GOLD_DARK), stroke=INK, stroke_width=1.5))
    d.add(rect(8, 14.5, 16, 4, 2, fill=WHITE, opacity=0.35))
    d.add(circle(16, 19.5, 2.2, fill="#5A2E00"))
    d.add(rect(15, 20, 2, 4.5, 1, fill="#5A2E00"))


@sprite("Guide_hand", 64, 64, "Badges and marks", "pointing hand: white glove, finger up, blue cuff", "tutorial pointing hand (templateHint)")
def _(d):
    hand = ("M24,8 Q24,3 29,3 Q34,3 34,8 V26 Q36,23.5 39,24 Q42.5,24.7 42.5,28.5 Q45,26.5 48,27.5 Q51,28.8 51,32 "
            "Q53.5,31 55.5,32.8 Q57,34.3 57,37 V45 Q57,55 47,57 H30 Q24,57 20.5,52 L10,37 Q8,33.5 11,31.5 "
            "Q14,29.8 17,32.5 L24,39 Z")
    d.add(f'<g transform="translate(0 2)">' + path(hand, fill=INK, opacity=0.35) + "</g>")
    d.add(path(hand, fill=d.lin(WHITE, "#D7DFEA"), stroke=INK, stroke_width=2, stroke_linejoin="round"))
    d.add(stroke("M34,26 V33 M42.5,28.5 V34 M51,32 V36", INK, 1.5, opacity=0.5))
    d.add(rect(27, 54, 24, 9, 3, fill=d.lin(BLUE, BLUE_DARK), stroke=INK, stroke_width=2))


@sprite("Guide_ring", 96, 96, "Badges and marks", "highlight ring: gold ring with a soft glow", "tutorial highlight around the button to press")
def _(d):
    d.add(circle(48, 48, 44, fill="none", stroke=GOLD, stroke_width=8, opacity=0.25))
    d.add(circle(48, 48, 42, fill="none", stroke=GOLD, stroke_width=4))
    d.add(circle(48, 48, 39, fill="none", stroke="#FFF2B8", stroke_width=1.5, opacity=0.8))


# Colour cells.
@sprite("Color_white", 48, 48, "Colour cells", "paint swatch: light glossy disc", "look-car colour cells, tinted with the paint colour",
        tint=True)
def _(d):
    d.add(circle(24, 26, 20, fill=INK, opacity=0.4))
    d.add(circle(24, 24, 20, fill=d.lin(WHITE, "#B9C4D4")))
    d.add(circle(24, 24, 19, fill="none", stroke=WHITE, stroke_width=2))
    d.add(ellipse(20, 15, 9, 5, fill=WHITE, opacity=0.7))


@sprite("Color_default", 48, 48, "Colour cells", "factory paint swatch: chrome disc with a star", "look-car colour cell of the default colour")
def _(d):
    d.add(circle(24, 26, 20, fill=INK, opacity=0.4))
    d.add(circle(24, 24, 20, fill=d.lin(WHITE, SILVER, SILVER_DARK, SILVER, x2=1, y2=1)))
    d.add(circle(24, 24, 19, fill="none", stroke=WHITE, stroke_width=2))
    d.add(path(smooth_path(star_points(24, 24.5, 10, 4.4), 1), fill=GOLD, stroke=INK, stroke_width=1.5))


@sprite("Color_select", 56, 56, "Colour cells", "selection ring: white ring in a gold glow", "look-car colour cell selection (obj_Select)")
def _(d):
    d.add(circle(28, 28, 26, fill="none", stroke=GOLD, stroke_width=4, opacity=0.5))
    d.add(circle(28, 28, 24, fill="none", stroke=WHITE, stroke_width=3))


# Digits for the shop entrance: white strokes with an ink edge, tinted gold or cyan by the code.
for _digit in "0123456789":
    def _make(ch):
        def draw(d):
            lp = letter_path(ch, 3.4, 3, 22)
            d.add(stroke(lp, INK, 7, opacity=0.9))
            d.add(stroke(lp, WHITE, 3.6))
        return draw
    sprite("Num_" + _digit, 20, 28, "Digits", f"digit {_digit}: white stroke with a dark edge",
           "shop entrance gold and diamond counters", tint=True)(_make(_digit))


# Mini-game emblems and results.
def emblem(name, top, bottom, glyph_name, what, where, extra=None):
    @sprite(name, 72, 72, "Mini-games", what, where)
    def _(d):
        d.add(circle(36, 39, 32, fill=INK, opacity=0.4))
        d.add(circle(36, 36, 32, fill=d.lin(GOLD, GOLD_DARK)))
        d.add(circle(36, 36, 27, fill=d.lin(top, bottom)))
        d.add(ellipse(36, 22, 20, 11, fill=d.lin((0, WHITE, 0.28), (1, WHITE, 0))))
        d.add(glyph(glyph_name, WHITE, 12, 12, 1.5))
        if extra:
            d.add(extra)


emblem("Game_box", ORANGE, ORANGE_DARK, "crate", "Destruction emblem: a crate on an orange badge", "mini-game prompt, start and finish screens")
emblem("Game_time", BLUE, BLUE_DARK, "stopwatch", "Trial emblem: a stopwatch on a blue badge", "mini-game prompt, start and finish screens")
emblem("Game_safe", GREEN, GREEN_DARK, "shield", "SafeDriving emblem: a shield with a tick on a green badge",
       "mini-game prompt, start and finish screens", extra=stroke("M26,37 L33,44 L46,29", GREEN_DARK, 5))


def rays(d, cx, cy, r, n, color, opacity):
    import math
    parts = []
    for i in range(n):
        a0 = math.radians(i * 360 / n - 360 / n / 4)
        a1 = math.radians(i * 360 / n + 360 / n / 4)
        parts.append(f"M{f(cx)},{f(cy)} L{f(cx + r * math.cos(a0))},{f(cy + r * math.sin(a0))} "
                     f"L{f(cx + r * math.cos(a1))},{f(cy + r * math.sin(a1))} Z")
    d.add(path(" ".join(parts), fill=d.rad((0, color, opacity), (1, color, 0)), opacity=1))


@sprite("Result_success", 200, 150, "Mini-games", "won: a gold star in light rays with sparkles", "mini-game result screen, the \"success\" picture")
def _(d):
    rays(d, 100, 75, 96, 16, GOLD, 0.55)
    pts = star_points(100, 78, 52, 23)
    d.add(f'<g transform="translate(0 4)">' + path(smooth_path(pts, 5), fill=INK, opacity=0.4) + "</g>")
    d.add(path(smooth_path(pts, 5), fill=d.lin("#FFF0A0", GOLD, GOLD_DARK), stroke=INK, stroke_width=3))
    d.add(path(smooth_path(star_points(100, 78, 38, 17), 4), fill="none", stroke="#FFF6C8", stroke_width=2, opacity=0.8))
    for x, y, s in ((40, 40, 9), (162, 36, 7), (168, 110, 10), (34, 112, 6)):
        d.add(path(smooth_path(star_points(x, y, s, s * 0.3, 4), 0.5), fill=WHITE))


@sprite("Result_failed", 200, 150, "Mini-games", "lost: a red disc with a white cross", "mini-game result screen, the \"failed\" picture")
def _(d):
    d.add(circle(100, 80, 52, fill=INK, opacity=0.4))
    d.add(circle(100, 76, 52, fill=d.lin(RED, RED_DARK), stroke=INK, stroke_width=3))
    d.add(circle(100, 76, 45, fill="none", stroke=WHITE, stroke_width=2, opacity=0.35))
    d.add(stroke("M80,56 L120,96 M120,56 L80,96", WHITE, 12))


# Scene cards for the garage list.
@sprite("Scene_City", 120, 72, "Scene cards", "City: towers at dusk over a street", "garage choice list, garages in the City")
def _(d):
    d.add(rect(0, 0, 120, 72, 12, fill=d.lin("#FF9D5C", "#B0477A", "#2B2A5E")))
    for x, w, h in ((8, 14, 34), (24, 12, 48), (38, 18, 28), (58, 12, 56), (72, 16, 38), (90, 12, 46), (104, 10, 30)):
        d.add(rect(x, 60 - h, w, h + 2, 1.5, fill="#1B1D42"))
        for wy in range(int(64 - h), 56, 6):
            d.add(rect(x + 3, wy, w - 6, 2, fill=GOLD, opacity=0.55))
    d.add(path("M0,58 H120 V60 Q120,72 108,72 H12 Q0,72 0,60 Z", fill=NAVY))
    d.add(stroke("M6,65 H20 M34,65 H48 M62,65 H76 M90,65 H104", WHITE, 2, opacity=0.7))
    d.add(rect(1, 1, 118, 70, 11, fill="none", stroke=WHITE, stroke_width=2, opacity=0.25))


@sprite("Scene_Seaport", 120, 72, "Scene cards", "Seaport: a harbour crane, a ship and the sea", "garage choice list, garages in the Seaport")
def _(d):
    d.add(rect(0, 0, 120, 72, 12, fill=d.lin("#8FD8FF", "#4AA3E8")))
    d.add(path("M0,46 H120 V60 Q120,72 108,72 H12 Q0,72 0,60 Z", fill=d.lin("#1F74C9", "#0E3C7A")))
    d.add(stroke("M10,54 Q16,51 22,54 T34,54 M70,62 Q76,59 82,62 T94,62", WHITE, 1.5, opacity=0.6))
    d.add(stroke("M30,46 V12 M30,12 H78 M30,20 L44,12 M70,12 V26", ORANGE_DARK, 3))
    d.add(rect(66, 26, 9, 6, 1, fill=ORANGE))
    d.add(path("M58,46 L62,38 H108 L104,46 Z", fill="#233456"))
    d.add(rect(66, 32, 10, 6, fill=RED)); d.add(rect(77, 32, 10, 6, fill=GOLD)); d.add(rect(88, 32, 10, 6, fill=GREEN))
    d.add(rect(1, 1, 118, 70, 11, fill="none", stroke=WHITE, stroke_width=2, opacity=0.25))


@sprite("Scene_Mountain", 120, 72, "Scene cards", "Mountain: snowy peaks and a winding road", "garage choice list, garages in the Mountain")
def _(d):
    d.add(rect(0, 0, 120, 72, 12, fill=d.lin("#BDE7FF", "#6FB8E8")))
    d.add(path("M0,56 L30,18 L48,38 L70,10 L100,44 L120,30 V60 Q120,72 108,72 H12 Q0,72 0,60 Z", fill="#4B6A8E"))
    d.add(path("M30,18 L38,28 L33,27 L28,31 L23,27 Z M70,10 L80,22 L74,21 L69,25 L63,19 Z", fill=WHITE))
    d.add(path("M0,62 Q40,44 120,52 V60 Q120,72 108,72 H12 Q0,72 0,60 Z", fill="#3C8F52"))
    d.add(stroke("M34,72 Q44,60 70,58 Q94,56 104,52", "#2A2F3A", 6))
    d.add(stroke("M34,72 Q44,60 70,58 Q94,56 104,52", GOLD, 1, stroke_dasharray="3 3"))
    d.add(rect(1, 1, 118, 70, 11, fill="none", stroke=WHITE, stroke_width=2, opacity=0.25))


@sprite("Badge_more", 56, 56, "Badges and marks", "bonus burst: a red star burst with a gold edge", "shop pack bonus badge (objMore, the \"% More\" label on top)")
def _(d):
    pts = star_points(28, 28, 27, 22, 14)
    d.add(f'<g transform="translate(0 2)">' + path(smooth_path(pts, 1.5), fill=INK, opacity=0.4) + "</g>")
    d.add(path(smooth_path(pts, 1.5), fill=d.lin(RED, RED_DARK), stroke=GOLD, stroke_width=2))
    d.add(circle(28, 28, 18, fill="none", stroke=WHITE, stroke_width=1.5, opacity=0.35))


@sprite("Star_gold", 40, 40, "Badges and marks", "gold star with an ink edge", "rating dialog stars, best scores")
def _(d):
    pts = star_points(20, 21, 18, 8)
    d.add(f'<g transform="translate(0 2)">' + path(smooth_path(pts, 2), fill=INK, opacity=0.4) + "</g>")
    d.add(path(smooth_path(pts, 2), fill=d.lin("#FFF0A0", GOLD, GOLD_DARK), stroke=INK, stroke_width=2))
    d.add(path(smooth_path(star_points(20, 21, 11, 5), 1.2), fill="none", stroke="#FFF6C8", stroke_width=1.5, opacity=0.8))


@sprite("Trophy", 64, 64, "Badges and marks", "gold trophy on a dark base", "achievement banner, achievement screen title")
def _(d):
    cup = "M18,8 H46 V22 Q46,40 32,40 Q18,40 18,22 Z"
    d.add(f'<g transform="translate(0 2)">' + path(cup, fill=INK, opacity=0.4) + "</g>")
    d.add(stroke("M18,13 H10 Q10,28 21,30 M46,13 H54 Q54,28 43,30", INK, 6))
    d.add(stroke("M18,13 H10 Q10,28 21,30 M46,13 H54 Q54,28 43,30", GOLD_DARK, 3))
    d.add(path(cup, fill=d.lin("#FFF0A0", GOLD, GOLD_DARK), stroke=INK, stroke_width=2))
    d.add(path("M23,12 H29 V24 Q29,32 25,34 Q22,30 23,22 Z", fill=WHITE, opacity=0.4))
    d.add(rect(28, 39, 8, 9, fill=GOLD_DARK, stroke=INK, stroke_width=2))
    d.add(rect(18, 47, 28, 11, 3, fill=d.lin(NAVY_LIGHT, NAVY), stroke=INK, stroke_width=2))
    d.add(rect(25, 51, 14, 3, 1.5, fill=GOLD))
    d.add(path(smooth_path(star_points(32, 22, 7, 3), 0.6), fill="#FFF6C8"))


@sprite("Upgrade_arrow", 32, 40, "Badges and marks", "green arrow pointing up", "upgrade screen arrow that rises and fades after a purchase")
def _(d):
    pts = [(16, 3), (29, 18), (21, 18), (21, 36), (11, 36), (11, 18), (3, 18)]
    d.add(f'<g transform="translate(0 2)">' + path(smooth_path(pts, 2), fill=INK, opacity=0.4) + "</g>")
    d.add(path(smooth_path(pts, 2), fill=d.lin("#7CF5B2", GREEN, GREEN_DARK), stroke=INK, stroke_width=2, stroke_linejoin="round"))
    d.add(path("M16,7 L24,16.5 H19 V33 H16 Z", fill=WHITE, opacity=0.3))


@sprite("Logo_emblem", 128, 128, "Badges and marks", "game emblem: a blue shield with a road running to a gold chevron",
        "title and loading screens, beside the game's name (text is the toolkit's)")
def _(d):
    shield = "M64,6 L114,22 V60 Q114,100 64,122 Q14,100 14,60 V22 Z"
    d.add(f'<g transform="translate(0 4)">' + path(shield, fill=INK, opacity=0.4) + "</g>")
    d.add(path(shield, fill=d.lin(GOLD, GOLD_DARK), stroke=INK, stroke_width=3, stroke_linejoin="round"))
    d.add(path("M64,15 L106,28 V60 Q106,94 64,113 Q22,94 22,60 V28 Z", fill=d.lin(BLUE, BLUE_DARK, NAVY)))
    d.add(path("M56,112 L62,48 H66 L72,112 Z", fill=NAVY, opacity=0.85))
    d.add(path("M64,109 L64,100 M64,90 L64,82 M64,73 L64,66 M64,59 L64,54", fill="none", stroke=WHITE, stroke_width=2.5,
               stroke_linecap="round"))
    d.add(path("M36,62 L64,36 L92,62 L92,50 L64,24 L36,50 Z", fill=d.lin("#FFF0A0", GOLD, ORANGE), stroke=INK, stroke_width=2.5,
               stroke_linejoin="round"))
    d.add(path("M64,15 L106,28 V44 Q80,30 64,30 Q48,30 22,44 V28 Z", fill=WHITE, opacity=0.18))
