"""HUD, pause screen and menu glyph sprites."""

from svgkit import *  # noqa: F401,F403 (palette and builders)
from svgkit import Doc
from glyphs import GLYPHS, word
from registry import sprite

DISC_R = 30


def glyph(name, color, x=0, y=0, scale=1):
    t = f"translate({f(x)} {f(y)})" + (f" scale({f(scale)})" if scale != 1 else "")
    return f'<g transform="{t}">' + GLYPHS[name](color) + "</g>"


def hud_disc(d, state, size=64, r=DISC_R):
    """Round HUD button base: a drop shadow, the disc, its ring and a soft top gloss."""
    c = size / 2
    d.add(circle(c, c + SHADOW_DY, r, fill=INK, opacity=SHADOW_OPACITY))
    if state == "on":
        d.add(circle(c, c, r, fill=d.lin(BLUE, BLUE_DARK)))
        d.add(circle(c, c, r - 1, fill="none", stroke="#9ED6FF", stroke_width=STROKE_DETAIL))
    else:
        d.add(circle(c, c, r, fill=d.lin(NAVY_LIGHT, NAVY), opacity=0.88))
        ring = STEEL if state == "off" else WHITE
        op = 1 if state == "off" else 0.35
        d.add(circle(c, c, r - 1, fill="none", stroke=ring, stroke_width=STROKE_DETAIL, opacity=op))
    d.add(ellipse(c, c - r * 0.45, r * 0.72, r * 0.42, fill=d.lin((0, WHITE, 0.22), (1, WHITE, 0))))


def hud_button(name, what, where, glyph_name, state="normal", size=64):
    def draw(d):
        hud_disc(d, state, size)
        col = MIST if state == "off" else WHITE
        d.add(glyph(glyph_name, col, (size - 32) / 2, (size - 32) / 2))
    sprite(name, size, size, "HUD buttons", what, where)(draw)


# Buttons whose sprite the HUD swaps between a switched-on and a switched-off look.
hud_button("Icon_light01", "headlights on: low-beam lamp on a blue disc", "HUD headlight button (lights on)", "headlight", "on")
hud_button("Icon_light02", "headlights off: the lamp dimmed on a dark disc", "HUD headlight button (lights off)", "headlight", "off")
hud_button("Icon_ABS01", "ABS switched on: the (ABS) lamp on a blue disc", "HUD ABS button", "abs", "on")
hud_button("Icon_ABS02", "ABS switched off", "HUD ABS button", "abs", "off")
hud_button("Icon_ESP01", "ESP switched on: the skidding-car lamp on a blue disc", "HUD ESP button", "esp", "on")
hud_button("Icon_ESP02", "ESP switched off", "HUD ESP button", "esp", "off")
hud_button("Icon_TC01", "traction control switched on: TC over a slip line, blue disc", "HUD traction-control button", "tc", "on")
hud_button("Icon_TC02", "traction control switched off", "HUD traction-control button", "tc", "off")
hud_button("Icon_eye02", "look-around held: an eye on a blue disc", "HUD look stick while held (at rest it is NULL)", "eye", "on")
hud_button("Hud_camera", "camera switch", "HUD camera button", "camera")
hud_button("Hud_pause", "pause", "HUD pause button", "pause")
hud_button("Hud_trailer", "recovery: a tow hook", "HUD trailer (recovery) button", "hook")
hud_button("Hud_repair", "repair: a wrench", "HUD repair button", "wrench")
hud_button("Hud_handbrake", "hand brake: the (P) lamp", "HUD hand-brake button", "parking", size=72)
hud_button("Hud_map", "map", "HUD button that opens the full map (optional: the mini map itself is the tap area)", "map")


@sprite("Hud_gift", 64, 64, "HUD buttons", "daily gift: a red present with a gold ribbon on a dark disc", "HUD daily-gift button")
def _(d):
    hud_disc(d, "normal")
    d.add(glyph("gift", RED, 16, 17))
    d.add(stroke("M32,26 V45", GOLD, 3))
    d.add(rect(19, 26, 26, 4, 1.5, fill=GOLD))
    d.add(stroke("M32,26 Q26,19 24,22.5 Q23,26 32,26 M32,26 Q38,19 40,22.5 Q41,26 32,26", GOLD, 2.5))


@sprite("Hud_box", 64, 64, "HUD buttons", "treasure boxes: a small gold chest on a dark disc", "HUD treasure-box button (count badge on top)")
def _(d):
    hud_disc(d, "normal")
    d.add(path("M18,33 H46 V44 Q46,47 43,47 H21 Q18,47 18,44 Z", fill=d.lin(GOLD, GOLD_DARK), stroke=INK, stroke_width=1.5))
    d.add(path("M18,32 Q18,20 27,20 H37 Q46,20 46,32 Z", fill=d.lin("#FFE48A", GOLD), stroke=INK, stroke_width=1.5))
    d.add(rect(29, 29, 6, 8, 1.5, fill=SILVER, stroke=INK, stroke_width=1.2))


# Status lamps: full colour, one sprite per state.
def lamp(name, col, dark, glow):
    @sprite(name, 16, 16, "HUD lamps", f"status lamp, {name.split('_')[1]}", "child \"state\" of the ESP, TC and ABS buttons")
    def _(d):
        if glow:
            d.add(circle(8, 8, 8, fill=d.rad((0, col, 0.55), (1, col, 0))))
        d.add(circle(8, 8, 5.5, fill=d.rad((0, WHITE), (0.35, col), (1, dark), fx=0.38, fy=0.32),
                     stroke=INK, stroke_width=1.5))
        d.add(ellipse(6.8, 6.2, 2, 1.3, fill=WHITE, opacity=0.7 if glow else 0.35))


lamp("Light_green", GREEN, GREEN_DARK, True)
lamp("Light_red", RED, RED_DARK, True)
lamp("Light_gray", SLATE, "#2A3447", False)


@sprite("NULL", 4, 4, "HUD buttons", "empty: draws nothing", "the look stick's button at rest, any widget that must stay invisible but hit-testable")
def _(d):
    pass


def pedal(name, what, where, accent, tall):
    @sprite(name, 90, 110, "HUD controls", what, where)
    def _(d):
        x, w = (18, 54) if tall else (6, 78)
        y, h = (4, 100) if tall else (18, 84)
        d.add(rect(x, y + 3, w, h, 14, fill=INK, opacity=0.4))
        d.add(rect(x, y, w, h, 14, fill=d.lin("#40557C", "#1A2742")))
        d.add(rect(x + 1.5, y + 1.5, w - 3, h - 3, 12.5, fill="none", stroke=accent, stroke_width=3))
        d.add(rect(x + 5, y + 4, w - 10, h * 0.35, 10, fill=d.lin((0, WHITE, 0.18), (1, WHITE, 0))))
        if tall:
            for i in range(4):
                rx = x + 12 + i * 8
                d.add(rect(rx, y + 16, 5, h - 32, 2.5, fill=INK, opacity=0.55))
                d.add(rect(rx + 1, y + 17, 1.5, h - 34, 0.75, fill=WHITE, opacity=0.18))
        else:
            for i in range(5):
                ry = y + 14 + i * 12
                d.add(rect(x + 12, ry, w - 24, 5, 2.5, fill=INK, opacity=0.55))
                d.add(rect(x + 13, ry + 1, w - 26, 1.5, 0.75, fill=WHITE, opacity=0.18))


pedal("Pedal_gas", "forward pedal: tall ribbed plate with a green rim", "HUD forward pedal (btnMoveForward)", GREEN, True)
pedal("Pedal_brake", "back pedal: wide ribbed plate with a red rim", "HUD back pedal, brake and reverse (btnMoveBack)", RED, False)


def steer_button(name, left):
    @sprite(name, 96, 96, "HUD controls", f"steer {'left' if left else 'right'}: a big arrow on a dark disc",
            f"HUD steering button (btn{'Left' if left else 'Right'})")
    def _(d):
        hud_disc(d, "normal", 96, 44)
        pts = [(28, 48), (58, 26), (58, 70)] if left else [(68, 48), (38, 26), (38, 70)]
        d.add(path(smooth_path(pts, 4), fill=WHITE))


steer_button("Steer_left", True)
steer_button("Steer_right", False)


@sprite("SteerWheel", 160, 160, "HUD controls", "three-spoke sports steering wheel with an orange top marker",
        "HUD steering wheel (uiSteerWheel and the inside-view wheel); it rotates about its centre")
def _(d):
    d.add(circle(80, 82.5, 66, fill="none", stroke=INK, stroke_width=16, opacity=0.35))
    d.add(circle(80, 80, 66, fill="none", stroke=d.lin("#56668A", "#141A28"), stroke_width=14))
    d.add(circle(80, 80, 73.5, fill="none", stroke=INK, stroke_width=1.5))
    d.add(circle(80, 80, 58.5, fill="none", stroke=INK, stroke_width=1.5))
    d.add(stroke(arc(80, 80, 70, 200, 340), WHITE, 2.5, opacity=0.25))
    d.add(stroke(arc(80, 80, 66, -96, -84), ORANGE, 14, stroke_linecap="butt"))
    spoke = d.lin("#5A6D96", "#27324E")
    left = "M16,76 Q48,70 60,72 L62,90 Q46,92 18,94 Z"
    right = "M144,76 Q112,70 100,72 L98,90 Q114,92 142,94 Z"
    bottom = "M68,96 H92 L96,145 Q80,148 64,145 Z"
    for p in (left, right, bottom):
        d.add(f'<g transform="translate(0 2.5)">' + path(p, fill=INK, opacity=0.35) + "</g>")
        d.add(path(p, fill=spoke, stroke=INK, stroke_width=1.5, stroke_linejoin="round"))
    d.add(circle(80, 83, 25, fill=INK, opacity=0.35))
    d.add(circle(80, 80, 24, fill=d.lin("#5A6D96", "#1A2236"), stroke=INK, stroke_width=1.5))
    d.add(circle(80, 80, 22, fill="none", stroke="#8CA2CC", stroke_width=1.5, opacity=0.8))
    d.add(circle(80, 80, 10, fill="none", stroke=SILVER, stroke_width=3))
    d.add(circle(80, 80, 4, fill=ORANGE))


@sprite("Joystick_base", 160, 160, "HUD controls", "look stick ring with four direction marks", "HUD look-around stick, behind the thumb")
def _(d):
    d.add(circle(80, 80, 76, fill=NAVY, opacity=0.35))
    d.add(circle(80, 80, 75, fill="none", stroke=WHITE, stroke_width=2, opacity=0.35))
    for rot in (0, 90, 180, 270):
        d.add(f'<g transform="rotate({rot} 80 80)">' + path("M80,10 L87,18 H73 Z", fill=WHITE, opacity=0.55) + "</g>")


@sprite("Joystick_thumb", 64, 64, "HUD controls", "look stick thumb: a light knob", "HUD look-around stick thumb (target)")
def _(d):
    d.add(circle(32, 34, 28, fill=INK, opacity=SHADOW_OPACITY))
    d.add(circle(32, 32, 28, fill=d.lin(CLOUD, MIST)))
    d.add(circle(32, 32, 27, fill="none", stroke=WHITE, stroke_width=2, opacity=0.8))
    d.add(circle(32, 33, 17, fill=d.lin(MIST, CLOUD)))


# Speedometer.
@sprite("Speed_bg", 64, 48, "HUD speedometer", "speedometer panel: dark glass with a light edge", "HUD speedometer background",
        slices=(18, 18, 18, 18))
def _(d):
    d.add(rect(0, 2, 64, 46, 16, fill=INK, opacity=0.35))
    d.add(rect(0, 0, 64, 46, 16, fill=d.lin(NAVY_LIGHT, NAVY), opacity=0.85))
    d.add(rect(1, 1, 62, 44, 15, fill="none", stroke=WHITE, stroke_width=2, opacity=0.16))


@sprite("Speed_barBg", 32, 14, "HUD speedometer", "track of the rev bar", "HUD speedometer, under Speed_bar", slices=(6, 6, 6, 6))
def _(d):
    d.add(rect(0, 0, 32, 14, 6, fill=INK, opacity=0.6))
    d.add(rect(0.5, 0.5, 31, 13, 5.5, fill="none", stroke=WHITE, stroke_width=1, opacity=0.15))


@sprite("Speed_bar", 32, 14, "HUD speedometer", "rev bar fill: cyan with a light top edge", "HUD speedometer bar (spr_maxSpeed, width 0..187)",
        slices=(6, 6, 6, 6))
def _(d):
    d.add(rect(0, 0, 32, 14, 6, fill=d.lin("#8AE9FF", CYAN, "#169BE0")))
    d.add(rect(4, 2, 24, 2, 1, fill=WHITE, opacity=0.6))


@sprite("Speed_gear", 40, 40, "HUD speedometer", "gear box: dark square with a cyan ring", "HUD speedometer, behind the gear letter")
def _(d):
    d.add(rect(2, 4, 36, 36, 10, fill=INK, opacity=0.35))
    d.add(rect(2, 2, 36, 36, 10, fill=NAVY, opacity=0.9))
    d.add(rect(3, 3, 34, 34, 9, fill="none", stroke=CYAN, stroke_width=2))


# Maps.
@sprite("MiniMap_frame", 136, 136, "HUD maps", "round bezel of the mini map, open in the middle (radius 61)", "HUD mini map, over the circular map")
def _(d):
    d.add(circle(68, 70, 64, fill="none", stroke=INK, stroke_width=7, opacity=0.35))
    d.add(circle(68, 68, 64, fill="none", stroke=d.lin(CLOUD, SILVER_DARK), stroke_width=6))
    d.add(circle(68, 68, 67, fill="none", stroke=INK, stroke_width=1.5, opacity=0.8))
    d.add(circle(68, 68, 61, fill="none", stroke=INK, stroke_width=1.5, opacity=0.8))
    for a in (0, 90, 180, 270):
        x0, y0 = arc_point(68, 68, 62, a)
        x1, y1 = arc_point(68, 68, 66, a)
        d.add(stroke(f"M{f(x0)},{f(y0)} L{f(x1)},{f(y1)}", NAVY, 2))


def marker_arrow(d, cx, cy, s):
    pts = [(cx, cy - 10 * s), (cx + 8.5 * s, cy + 9 * s), (cx, cy + 4.5 * s), (cx - 8.5 * s, cy + 9 * s)]
    d.add(path(smooth_path([(x, y + 1.5) for x, y in pts], 1.5 * s), fill=INK, opacity=0.4))
    d.add(path(smooth_path(pts, 1.5 * s), fill=CYAN, stroke=WHITE, stroke_width=2, stroke_linejoin="round"))


@sprite("MiniMap_car", 24, 24, "HUD maps", "car marker: a cyan arrow with a white edge, pointing up", "mini map car marker (point)")
def _(d):
    marker_arrow(d, 12, 12, 1)


@sprite("Map_player", 40, 40, "HUD maps", "car marker of the full map: cyan arrow in a soft halo", "full-screen map marker (playerPoint)")
def _(d):
    d.add(circle(20, 20, 19, fill=d.rad((0, CYAN, 0.45), (1, CYAN, 0))))
    marker_arrow(d, 20, 20, 1.3)


def map_pin(name, col, dark, what):
    @sprite(name, 24, 30, "HUD maps", what, "full-screen map, box point markers by grade")
    def _(d):
        pin = "M12,29 C12,29 2,18.5 2,11.5 A10,10 0 0 1 22,11.5 C22,18.5 12,29 12,29 Z"
        d.add(f'<g transform="translate(0 1.5)">' + path(pin, fill=INK, opacity=0.4) + "</g>")
        d.add(path(pin, fill=d.lin(col, dark), stroke=WHITE, stroke_width=2, stroke_linejoin="round"))
        d.add(rect(7, 11, 10, 6, 1, fill=WHITE))
        d.add(path("M7,10.5 Q7,6.5 10,6.5 H14 Q17,6.5 17,10.5 Z", fill=WHITE))
        d.add(rect(11, 10, 2, 3, 0.5, fill=dark))


map_pin("lvBaoXiang_Dian", GREEN, GREEN_DARK, "green box marker: a green pin with a white chest")
map_pin("lanBaoXiang_Dian", BLUE, BLUE_DARK, "silver (blue) box marker: a blue pin with a white chest")
map_pin("ziBaoXiang_Dian", PURPLE, PURPLE_DARK, "purple box marker: a purple pin with a white chest")


# Pause screen: steering choices and switches.
def control_tile(name, glyph_name, selected, what):
    @sprite(name, 96, 96, "Pause screen", what, "pause screen steering-mode button" + (" (selected)" if selected else ""))
    def _(d):
        d.add(rect(2, 5, 92, 89, 20, fill=INK, opacity=0.4))
        if selected:
            d.add(rect(2, 2, 92, 89, 20, fill=d.lin(BLUE, BLUE_DARK)))
            d.add(rect(3.5, 3.5, 89, 86, 18.5, fill="none", stroke="#9ED6FF", stroke_width=3))
        else:
            d.add(rect(2, 2, 92, 89, 20, fill=d.lin(NAVY_LIGHT, NAVY)))
            d.add(rect(3, 3, 90, 87, 19, fill="none", stroke=STEEL, stroke_width=2))
        d.add(rect(8, 6, 80, 34, 16, fill=d.lin((0, WHITE, 0.16), (1, WHITE, 0))))
        d.add(glyph(glyph_name, WHITE if selected else MIST, 24, 22, 1.5))
        if selected:
            d.add(circle(80, 16, 11, fill=INK, opacity=0.35))
            d.add(circle(80, 14, 11, fill=GREEN, stroke=WHITE, stroke_width=2))
            d.add(stroke("M75,14.5 L78.5,18 L85,10.5", WHITE, 2.5))


control_tile("Control_arrow01", "arrows", False, "steering buttons mode: two arrows")
control_tile("Control_arrow02", "arrows", True, "steering buttons mode, selected")
control_tile("Control_wheel01", "wheel", False, "steering wheel mode: a wheel")
control_tile("Control_wheel02", "wheel", True, "steering wheel mode, selected")
control_tile("Control_gravity01", "tilt", False, "tilt mode: a tilted phone with arrows")
control_tile("Control_gravity02", "tilt", True, "tilt mode, selected")


def switch_floor(name, on):
    @sprite(name, 76, 34, "Pause screen", f"switch floor, {'on: green' if on else 'off: grey'} pill",
            "on/off switch floor (btn_Floor) of music, sound and notifications; the label sits at -8 / +8")
    def _(d):
        d.add(rect(0, 2, 76, 32, 16, fill=INK, opacity=0.35))
        top, bottom = (GREEN, GREEN_DARK) if on else (SLATE, "#38455F")
        d.add(rect(0, 0, 76, 32, 16, fill=d.lin(bottom, top)))
        d.add(rect(1, 1, 74, 30, 15, fill="none", stroke=INK, stroke_width=2, opacity=0.25))
        d.add(rect(6, 3, 64, 9, 4.5, fill=WHITE, opacity=0.16))


switch_floor("ON", True)
switch_floor("OFF", False)


@sprite("Switch_knob", 30, 30, "Pause screen", "switch knob: a white round knob", "on/off switch knob (spr_Sign, at x = +17 on, -17 off)")
def _(d):
    d.add(circle(15, 16.5, 13, fill=INK, opacity=0.35))
    d.add(circle(15, 15, 13, fill=d.lin(WHITE, "#CDD6E3")))
    d.add(circle(15, 15, 12.2, fill="none", stroke=WHITE, stroke_width=1.5))


# Menu glyph icons: white, meant to sit on buttons and be tinted.
ICONS = [
    ("Icon_music", "music", "music note", "settings and pause: music"),
    ("Icon_sound", "sound", "speaker with waves", "settings and pause: sound"),
    ("Icon_settings", "settings", "gear", "main menu settings button"),
    ("Icon_back", "back", "arrow pointing left", "back buttons"),
    ("Icon_close", "close", "cross", "close buttons of pop-ups"),
    ("Icon_achievement", "trophy", "trophy", "car show achievement button"),
    ("Icon_map", "map", "folded map", "garage choice, full map"),
    ("Icon_camera", "camera", "camera", "camera options"),
    ("Icon_pause", "pause", "two bars", "pause"),
    ("Icon_play", "play", "play triangle", "resume, start"),
    ("Icon_home", "home", "house", "back to menu"),
    ("Icon_shop", "shop", "shopping bag", "shop entrance"),
    ("Icon_restart", "restart", "circular arrow", "mini-game restart"),
    ("Icon_next", "next", "chevron right", "car show next"),
    ("Icon_last", "last", "chevron left", "car show previous"),
    ("Icon_upgrade", "upgrade", "double chevron up", "car show upgrade button"),
    ("Icon_paint", "paint", "paint roller", "car show look-car (colours) button"),
    ("Icon_notify", "bell", "bell", "settings: notifications"),
    ("Icon_info", "info", "i in a circle", "settings: credits"),
    ("Icon_moregames", "moregames", "four squares", "main menu more-games button"),
    ("Icon_video", "video", "play sign in a screen", "box screen video skip"),
    ("Icon_traffic", "traffic", "traffic light", "drive with traffic"),
    ("Icon_free", "free", "empty road", "drive on empty roads"),
    ("Icon_check", "check", "tick", "confirm"),
    ("Icon_plus", "plus", "plus", "buy more (shop entrance)"),
    ("Icon_calendar", "calendar", "calendar", "main menu daily bonus button"),
    ("Icon_star", "star", "star", "ratings, rewards"),
    ("Icon_lock", "lock", "padlock", "locked items (plain glyph)"),
    ("Icon_wheel", "wheel", "steering wheel", "steering options"),
    ("Icon_pedals", "pedals", "two pedals", "controls help"),
    ("Icon_gift", "gift", "present", "daily gift"),
    ("Icon_box", "box", "chest", "treasure boxes"),
    ("Icon_flag", "flag", "finish flag", "mini-game prompt start"),
    ("Icon_power", "piston", "piston (power)", "upgrade screen Power row"),
    ("Icon_control", "tyre", "tyre (control)", "upgrade screen Control row"),
    ("Icon_brake", "brake", "brake disc (brake)", "upgrade screen Brake row"),
    ("Icon_offline", "offline", "signal waves struck through", "daily bonus no-network hint"),
]

for _name, _g, _what, _where in ICONS:
    def _make(gname):
        def draw(d):
            d.add(f'<g transform="translate(4 6)" opacity="0.45">' + GLYPHS[gname](INK) + "</g>")
            d.add(glyph(gname, WHITE, 4, 4))
        return draw
    sprite(_name, 40, 40, "Menu icons", "white glyph: " + _what, _where, tint=True)(_make(_g))
