"""Every picture of the dog show, by file: the photo studio with its catwalk, the photo frames and
cameras, the pose buttons, the clock and the photo counter; the vote stage with its audience,
spotlights, bars and thumbs; the judges' table with its buzzers, lights and scores; the podium
and the prize popup."""
import os

from kit import render
from kit.shapes import part, flat, gloss, circle_path, ellipse_path, rounded_box, star, stroke, heart, polygon, shadow, at, dots, mirror

ROOT = "game/P008_show"
UI = f"{ROOT}/UI"
ITEMS = f"{ROOT}/items"
STUDIO = f"{ROOT}/bg/studio.png"
STAGE = f"{ROOT}/bg/stage.png"
JURY = f"{ROOT}/bg/jury.png"
PODIUM_BG = f"{ROOT}/bg/podium.png"
FRAME = f"{ROOT}/frame/frame.png"
CAMERA = f"{ROOT}/frame/camera.png"
POSES = [f"{ROOT}/button/button_{i:02d}.png" for i in (1, 2, 3)]
TIME_HAND = f"{UI}/time_01.png"
TIME_RING = f"{UI}/time_02.png"
TIME_BACK = f"{UI}/time_back.png"
QUANTITY = f"{UI}/quantity.png"
QUANTITY_BG = f"{UI}/quantity_bg.png"
PHOTO_BORDER = f"{UI}/frames.png"
GOOD_ON, GOOD_OFF = f"{UI}/good_on.png", f"{UI}/good_off.png"
VOTE, VOTE_DONE = f"{UI}/vote_s.png", f"{UI}/vote_finish_s.png"
VOTE_BAR_BACK = f"{UI}/rate_back.png"
VOTE_BAR = f"{UI}/rate_bar.png"
HEART = f"{UI}/heart.png"
LIGHT = f"{UI}/light.png"
HEAT_BAR = f"{UI}/heat_bar.png"
TICK, CROSS = f"{UI}/yes.png", f"{UI}/no.png"
DIALOG = f"{ITEMS}/dialog.png"
SIGNS = [f"{ITEMS}/sign_{i:02d}.png" for i in (1, 2, 3)]
BUZZER_OFF, BUZZER_ON = f"{ITEMS}/button_off.png", f"{ITEMS}/button_on.png"
LAMP_OFF, LAMP_ON = f"{ITEMS}/light_off.png", f"{ITEMS}/light_on.png"
SCORES = [f"{ITEMS}/score/{i:02d}.png" for i in range(3, 11)]
DATA_BAR = f"{ROOT}/settlement/data_bar.png"
PRIZE_BOARD = f"{ROOT}/settlement/board.png"
SURE = f"{ROOT}/settlement/sure.png"
PRIZE_GOLD = f"{ROOT}/settlement/gold.png"
PRIZE_SLOT = f"{ROOT}/settlement/slot.png"

W, H = 1363, 768
X0, BW = -214.5, 1792
CATWALK_Y = 230       # the catwalk's top edge above the screen's bottom, where the dog stands
FRAME_W, FRAME_H = 390, 330

BOXES = {
    STUDIO: ((X0, 0, BW, H), 1.0), STAGE: ((X0, 0, BW, H), 1.0), JURY: ((X0, 0, BW, H), 1.0),
    PODIUM_BG: ((X0, 0, BW, H), 1.0),
    FRAME: ((-FRAME_W / 2, -FRAME_H / 2, FRAME_W, FRAME_H), 1.0),
    CAMERA: ((-80, -90, 160, 180), 1.0),
    POSES[0]: ((-46, -46, 92, 92), 1.0), POSES[1]: ((-46, -46, 92, 92), 1.0), POSES[2]: ((-46, -46, 92, 92), 1.0),
    TIME_HAND: ((-44, -44, 88, 88), 1.0), TIME_RING: ((-56, -56, 112, 112), 1.0), TIME_BACK: ((-56, -56, 112, 112), 1.0),
    QUANTITY: ((-44, -36, 88, 72), 1.0), QUANTITY_BG: ((-120, -44, 240, 88), 1.0),
    PHOTO_BORDER: ((-FRAME_W / 2 - 12, -FRAME_H / 2 - 12, FRAME_W + 24, FRAME_H + 24), 1.0),
    GOOD_ON: ((-60, -60, 120, 120), 1.0), GOOD_OFF: ((-60, -60, 120, 120), 1.0),
    VOTE: ((-22, -22, 44, 44), 1.0), VOTE_DONE: ((-22, -22, 44, 44), 1.0),
    VOTE_BAR_BACK: ((-30, -14, 60, 262), 1.0), VOTE_BAR: ((-20, 0, 40, 228), 1.0),
    HEART: ((-28, -26, 56, 52), 1.0), LIGHT: ((-190, -620, 380, 640), 1.0), HEAT_BAR: ((-170, -34, 340, 68), 1.0),
    TICK: ((-40, -40, 80, 80), 1.0), CROSS: ((-40, -40, 80, 80), 1.0),
    DIALOG: ((-100, -84, 200, 168), 1.0),
    SIGNS[0]: ((-34, -34, 68, 68), 1.0), SIGNS[1]: ((-34, -34, 68, 68), 1.0), SIGNS[2]: ((-34, -34, 68, 68), 1.0),
    BUZZER_OFF: ((-44, -30, 88, 60), 1.0), BUZZER_ON: ((-44, -30, 88, 60), 1.0),
    LAMP_OFF: ((-58, -58, 116, 116), 1.0), LAMP_ON: ((-58, -58, 116, 116), 1.0),
    DATA_BAR: ((-45, 0, 90, 300), 1.0),
    PRIZE_BOARD: ((-330, -200, 660, 400), 1.0), SURE: ((-70, -42, 140, 84), 1.0),
    PRIZE_GOLD: ((-60, -60, 120, 120), 1.0), PRIZE_SLOT: ((-70, -70, 140, 140), 1.0),
}
for _p in SCORES:
    BOXES[_p] = ((-36, -30, 72, 60), 1.0)


def size_of(path):
    (x, y, w, h), k = BOXES[path]
    return round(w * k), round(h * k)


# --- the rooms -------------------------------------------------------------------------------------

def _curtain(x0, x1, top, bottom, colour, shade):
    folds = ""
    step = (x1 - x0) / 6
    for i in range(6):
        a = x0 + i * step
        folds += part(f"M{a} {top}C{a + step * 0.2} {(top + bottom) / 2} {a - step * 0.1} {bottom - 40} {a + step * 0.1} {bottom}"
                      f"L{a + step * 1.05} {bottom}C{a + step * 0.9} {bottom - 40} {a + step * 1.2} {(top + bottom) / 2} {a + step} {top}Z",
                      colour, shade, None, width=3, off=(-10, 0))
    return folds


def _bulbs(x0, x1, y, colour="#fff3a6"):
    return "".join(part(circle_path(x, y, 9), colour, "#ffd34e", "#c99a2e", gloss(x - 3, y - 3, 3, 2, 0.8), width=2, off=(-2, -2))
                   for x in range(int(x0), int(x1), 70))


def _spot(x, y, flip=1):
    """A studio lamp on its stand."""
    stand = stroke(f"M{x} {y}L{x} {y - 230}", "#6b7285", 8) + stroke(f"M{x - 40} {y}L{x} {y - 40}L{x + 40} {y}", "#6b7285", 7)
    head = at(x, y - 240, part(rounded_box(-40, -34, 80, 68, 16), "#4a5066", "#363b4d", "#22263a", gloss(-18, -16, 10, 6, 0.5), width=4, off=(-5, -6)), 1, -25 * flip)
    glow = f'<ellipse cx="{x + 60 * flip}" cy="{y - 270}" rx="60" ry="34" fill="#fff8d6" opacity="0.45"/>'
    return shadow(x, y + 4, 50, 10) + stand + head + glow


def _cloud(x, y, k):
    d = (f"M{x - 70 * k} {y + 20 * k}C{x - 100 * k} {y + 20 * k} {x - 100 * k} {y - 22 * k} {x - 62 * k} {y - 18 * k}"
         f"C{x - 56 * k} {y - 52 * k} {x - 8 * k} {y - 56 * k} {x + 4 * k} {y - 28 * k}C{x + 22 * k} {y - 50 * k} {x + 66 * k} {y - 40 * k} {x + 62 * k} {y - 10 * k}"
         f"C{x + 100 * k} {y - 10 * k} {x + 100 * k} {y + 20 * k} {x + 70 * k} {y + 20 * k}Z")
    return part(d, "#ffffff", "#e6f2fb", "#b9d4ea", width=3, off=(-6, -8))


def _backdrop(x0, y0, x1, y1):
    """The painted paper roll behind the frames: a soft sky with a rainbow over rolling hills,
    clouds and little flowers, pale enough that the dog stands out in front of it."""
    cx, w = (x0 + x1) / 2, x1 - x0
    sky = ('<linearGradient id="studio_sky" x1="0" y1="0" x2="0" y2="1">'
           '<stop offset="0" stop-color="#bfe6ff"/><stop offset="1" stop-color="#f4fbff"/></linearGradient>'
           f'<rect x="{x0}" y="{y0}" width="{w}" height="{y1 - y0}" fill="url(#studio_sky)"/>')
    sun = (f'<circle cx="{x1 - 130}" cy="{y0 + 100}" r="70" fill="#fff6c4" opacity="0.8"/>'
           + part(circle_path(x1 - 130, y0 + 100, 46), "#ffe27a", "#ffd34e", "#f2b632", width=3, off=(-5, -6)))
    bands = ["#ff9fb8", "#ffc48a", "#fff09a", "#b8ec9c", "#a6dcff", "#c9b4ff"]
    rainbow = "".join(f'<circle cx="{cx}" cy="{y1 + 40}" r="{430 - i * 26}" fill="none" stroke="{c}" stroke-width="27" opacity="0.75"/>'
                      for i, c in enumerate(bands))
    clouds = _cloud(x0 + 170, y0 + 120, 1.0) + _cloud(cx + 60, y0 + 70, 0.8) + _cloud(x1 - 300, y0 + 190, 0.9) + _cloud(x0 + 420, y0 + 250, 0.7)
    far = flat(f"M{x0} {y1 - 110}C{x0 + 200} {y1 - 190} {x0 + 420} {y1 - 170} {cx - 60} {y1 - 120}C{cx + 160} {y1 - 200} {x1 - 220} {y1 - 210} {x1} {y1 - 130}V{y1}H{x0}Z",
               "#cdeeb4", "#a9d98c", 3)
    near = flat(f"M{x0} {y1 - 50}C{x0 + 260} {y1 - 120} {cx - 120} {y1 - 90} {cx + 40} {y1 - 60}C{cx + 220} {y1 - 30} {x1 - 200} {y1 - 110} {x1} {y1 - 70}V{y1}H{x0}Z",
                "#b2e39a", "#8fcb74", 3)
    petals = ["#ff8fb0", "#ffd34e", "#ffffff", "#b28dff"]
    flowers = "".join(dots([(x, y)], 6, petals[i % 4]) + dots([(x, y)], 2.5, "#ff9f43")
                      for i, (x, y) in enumerate((x0 + 60 + j * 86, y1 - 28 - (j * 37 % 30)) for j in range(12)))
    trees = "".join(stroke(f"M{x} {y}V{y + 40}", "#b08a68", 8) + flat(circle_path(x, y - 6, 34), "#9fd884", "#7fbf64", 3)
                    for x, y in ((x0 + 90, y1 - 150), (x1 - 80, y1 - 170)))
    sparkles = "".join(flat(star(x, y, 10, 0.35, 4), "#ffffff") for x, y in ((cx - 230, y0 + 60), (cx + 300, y0 + 130), (x0 + 300, y0 + 180), (cx + 120, y0 + 220)))
    return sky + sun + rainbow + clouds + sparkles + far + trees + near + flowers


def studio():
    """The photo studio: a warm backdrop wall with a paper roll, soft boxes, garlands of bulbs, and
    a pink catwalk across the whole floor for the dog to walk on."""
    x1 = X0 + BW
    wall = flat(f"M{X0} 0H{x1}V{H}H{X0}Z", "#fde7ef")
    stripes = "".join(flat(f"M{x} 0h60V{H - CATWALK_Y}h-60Z", "#fbdbe6") for x in range(int(X0), int(x1), 120))
    roll = part(f"M{W / 2 - 520} 70H{W / 2 + 520}V{H - CATWALK_Y}H{W / 2 - 520}Z", "#dff3ff", "#cfe6f7", "#8fb3d9",
                _backdrop(W / 2 - 520, 70, W / 2 + 520, H - CATWALK_Y), width=4, off=(-14, 0))
    roll_top = part(rounded_box(W / 2 - 560, 40, 1120, 46, 22), "#b7a9d9", "#9d8dc6", "#6e5f9b", gloss(W / 2 - 460, 52, 60, 6, 0.5), width=4, off=(-4, -6))
    curtains = _curtain(X0, W / 2 - 560, 0, H - CATWALK_Y + 20, "#ff8fb0", "#e8668f") + _curtain(W / 2 + 560, x1, 0, H - CATWALK_Y + 20, "#ff8fb0", "#e8668f")
    bulbs = _bulbs(X0 + 20, x1, 20)
    floor = flat(f"M{X0} {H - CATWALK_Y}H{x1}V{H}H{X0}Z", "#e3c4a8")
    boards = "".join(stroke(f"M{X0} {H - CATWALK_Y + i * 38}H{x1}", "#d1ae8e", 3) for i in range(1, 6))
    walk = part(f"M{X0} {H - CATWALK_Y - 6}H{x1}V{H - CATWALK_Y + 64}H{X0}Z", "#ff6f91", "#e8507a", "#a83a5b",
                stroke(f"M{X0} {H - CATWALK_Y + 10}H{x1}", "#ffd34e", 5, dash="26 22"), width=4, off=(0, -10))
    walk_front = flat(f"M{X0} {H - CATWALK_Y + 64}H{x1}V{H - CATWALK_Y + 84}H{X0}Z", "#c23f67")
    lamps = _spot(X0 + 190, H - CATWALK_Y - 10, 1) + _spot(x1 - 190, H - CATWALK_Y - 10, -1)
    stars = "".join(part(star(x, y, 16, 0.5, 5, 0, True), "#ffd34e", "#f2b632", "#b9791d", width=2, off=(-2, -2))
                    for x, y in ((140, 150), (1220, 130), (330, 100), (1040, 96)))
    return wall + stripes + curtains + roll + roll_top + bulbs + stars + floor + boards + walk + walk_front + lamps


def _fan(x, y, colour):
    """A puppy in the audience: round head, floppy ears, a pale muzzle and shiny eyes."""
    from kit import palette
    line, shade = palette.line(colour), palette.shade(colour, 0.12)
    body = part(f"M{x - 40} {y + 70}C{x - 40} {y + 20} {x + 40} {y + 20} {x + 40} {y + 70}Z", colour, shade, line, width=4, off=(-6, -6))
    ears = mirror(part(f"M{x - 22} {y - 20}C{x - 48} {y - 20} {x - 48} {y + 14} {x - 32} {y + 18}C{x - 26} {y + 8} {x - 24} {y - 6} {x - 22} {y - 20}Z",
                       shade, palette.shade(colour, 0.22), line, width=3, off=(-2, -3)), x)
    face = (f'<ellipse cx="{x}" cy="{y + 10}" rx="15" ry="11" fill="{palette.mix(colour, "#ffffff", 0.65)}"/>'
            + gloss(x - 12, y - 16, 8, 5, 0.45))
    head = part(circle_path(x, y, 30), colour, shade, line, face, width=4, off=(-5, -6))
    eyes = "".join(dots([(ex, y - 4)], 4.5, "#3a2230") + dots([(ex + 1.5, y - 6)], 1.6, "#ffffff") for ex in (x - 11, x + 11))
    nose = part(ellipse_path(x, y + 6, 5, 3.5), "#3a2230", None, "#2a1a22", width=1, off=(0, 0))
    mouth = stroke(f"M{x - 6} {y + 13}Q{x - 3} {y + 17} {x} {y + 13}Q{x + 3} {y + 17} {x + 6} {y + 13}", "#3a2230", 2.4)
    return body + ears + head + eyes + nose + mouth


def stage():
    """The vote stage: a red-curtained stage, two pale spots on the boards, and a row of fans in
    front who wave their heads over the footlights."""
    x1 = X0 + BW
    back = flat(f"M{X0} 0H{x1}V{H}H{X0}Z", "#ffe9d6")
    arch = part(f"M{W / 2 - 620} {H}V190Q{W / 2} -20 {W / 2 + 620} 190V{H}Z", "#fff4e2", "#f5e2c8", "#d6b48a", width=5, off=(-12, 0))
    curtains = _curtain(X0, W / 2 - 560, 0, H, "#e64a5f", "#c23247") + _curtain(W / 2 + 560, x1, 0, H, "#e64a5f", "#c23247")
    valance = "".join(part(f"M{x} 0H{x + 120}V50Q{x + 60} 96 {x} 50Z", "#e64a5f", "#c23247", "#8c1f31", width=3, off=(0, -8))
                      for x in range(int(X0), int(x1), 120))
    boards = flat(f"M{X0} 260H{x1}V{H}H{X0}Z", "#c98b52") + "".join(
        stroke(f"M{X0} {260 + i * 50}H{x1}", "#b0743f", 3) for i in range(1, 6))
    stage_front = part(f"M{X0} {H - 150}H{x1}V{H}H{X0}Z", "#8c4f2a", "#74401f", "#4d2912", width=4, off=(0, -8))
    pads = (f'<ellipse cx="405" cy="{H - 175}" rx="150" ry="26" fill="#ffe9b0" opacity="0.6"/>'
            f'<ellipse cx="955" cy="{H - 175}" rx="150" ry="26" fill="#ffe9b0" opacity="0.6"/>')
    colours = ["#8fdc5e", "#63c7f7", "#ffd34e", "#ff9f43", "#b28dff", "#4fd1c5", "#ff8fa3"]
    fans = "".join(_fan(x, H - 70 + (i % 2) * 14, colours[i % len(colours)]) for i, x in enumerate(range(int(X0) + 40, int(x1), 96)))
    foot = _bulbs(X0 + 30, x1, H - 142, "#fffbe0")
    return back + arch + curtains + valance + boards + pads + stage_front + foot + fans


def _judge(x, y, fur, hat):
    """A friendly judge dog behind the table: round head with a pale muzzle, big shiny eyes, floppy
    ears, a smile, a bow tie and a hat."""
    from kit import palette
    line, shade = palette.line(fur), palette.shade(fur, 0.12)
    light = palette.mix(fur, "#ffffff", 0.6)
    body = part(f"M{x - 80} {y + 140}C{x - 80} {y + 40} {x + 80} {y + 40} {x + 80} {y + 140}Z", "#5b6bd6", "#4655bd", "#2d3a8c",
                gloss(x - 40, y + 70, 12, 6, 0.4), width=5, off=(-10, -8))
    tie = mirror(part(f"M{x} {y + 62}L{x - 26} {y + 48}L{x - 26} {y + 78}Z", "#ff6f91", "#e8507a", "#a83a5b", width=3, off=(-3, -3)), x) + \
        part(circle_path(x, y + 63, 7), "#ff6f91", "#e8507a", "#a83a5b", width=3, off=(-2, -2))
    ears = mirror(part(f"M{x - 46} {y - 30}C{x - 96} {y - 24} {x - 92} {y + 44} {x - 58} {y + 34}C{x - 50} {y + 20} {x - 48} {y - 4} {x - 46} {y - 30}Z",
                       palette.shade(fur, 0.06), palette.shade(fur, 0.18), line, width=4, off=(-5, -6)), x)
    eyes = "".join(part(ellipse_path(ex, y - 6, 10, 12), "#5a3a2e", "#3a2230", "#2a1a22",
                        dots([(ex - 3, y - 11)], 4, "#ffffff") + dots([(ex + 4, y - 1)], 2, "#ffffff"), width=2, off=(-2, -2))
                   for ex in (x - 21, x + 21))
    muzzle = f'<ellipse cx="{x}" cy="{y + 22}" rx="30" ry="22" fill="{light}"/>'
    nose = part(ellipse_path(x, y + 14, 11, 8), "#3a2230", None, "#2a1a22", gloss(x - 3, y + 11, 4, 2, 0.7), width=2, off=(0, 0))
    smile = stroke(f"M{x - 14} {y + 28}Q{x - 7} {y + 36} {x} {y + 28}Q{x + 7} {y + 36} {x + 14} {y + 28}", "#3a2230", 4)
    brows = stroke(f"M{x - 30} {y - 28}q9 -6 18 -2M{x + 12} {y - 30}q9 -4 18 2", line, 4)
    cheeks = (f'<ellipse cx="{x - 38}" cy="{y + 16}" rx="10" ry="6" fill="#ff8fa3" opacity="0.7"/>'
              f'<ellipse cx="{x + 38}" cy="{y + 16}" rx="10" ry="6" fill="#ff8fa3" opacity="0.7"/>')
    head = part(ellipse_path(x, y, 58, 54), fur, shade, line, muzzle + gloss(x - 26, y - 32, 14, 8, 0.45, -20), width=5, off=(-8, -8))
    return body + tie + ears + head + eyes + nose + smile + brows + cheeks + hat(x, y - 50)


def _top_hat(x, y):
    return part(f"M{x - 30} {y}V{y - 50}H{x + 30}V{y}Z", "#3d3d55", None, None, stroke(f"M{x - 30} {y - 10}H{x + 30}", "#ff6f91", 6), width=4, off=(-4, -4)) + \
        part(rounded_box(x - 48, y - 6, 96, 12, 6), "#3d3d55", None, None, width=4, off=(-2, -2))


def _crown(x, y):
    return part(f"M{x - 34} {y + 4}L{x - 38} {y - 30}L{x - 16} {y - 12}L{x} {y - 40}L{x + 16} {y - 12}L{x + 38} {y - 30}L{x + 34} {y + 4}Z",
                "#ffd34e", None, None, dots([(x, y - 12)], 5, "#ff6f91"), width=4, off=(-3, -4))


def _beret(x, y):
    return part(ellipse_path(x + 6, y - 4, 46, 18), "#ff9f43", None, None, gloss(x - 12, y - 10, 14, 5, 0.4), width=4, off=(-4, -5))


JUDGES_X = (381, 681, 981)


def jury():
    """The judges' room: a starry wall and a long table with three judge dogs behind it."""
    x1 = X0 + BW
    wall = flat(f"M{X0} 0H{x1}V{H}H{X0}Z", "#e6ecff") + "".join(
        flat(f"M{x} 0h40V{H - 160}h-40Z", "#dde4ff") for x in range(int(X0), int(x1), 80))
    rail = part(f"M{X0} {H - 300}H{x1}V{H - 284}H{X0}Z", "#fff4e2", "#f0dcc0", "#c7a57b", width=3, off=(0, -4))
    panels = flat(f"M{X0} {H - 284}H{x1}V{H - 160}H{X0}Z", "#d4dcfb") + "".join(
        flat(rounded_box(x, H - 268, 100, 90, 12), "#dfe6ff", "#b9c3ee", 3) for x in range(int(X0) + 20, int(x1), 130))
    glow = (f'<radialGradient id="jury_glow"><stop offset="0" stop-color="#ffffff" stop-opacity="0.9"/>'
            f'<stop offset="1" stop-color="#ffffff" stop-opacity="0"/></radialGradient>'
            f'<ellipse cx="681" cy="260" rx="560" ry="260" fill="url(#jury_glow)"/>')
    stars = "".join(part(star(x, y, r, 0.5, 5, 0, True), "#fff3a6", "#ffe066", "#d9b23e", width=2, off=(-2, -2))
                    for x, y, r in ((120, 90, 18), (300, 60, 12), (560, 110, 14), (820, 70, 18), (1060, 120, 12), (1250, 80, 16)))
    bunting = stroke(f"M{X0} 6Q681 60 {x1} 6", "#c97a2e", 3) + "".join(
        part(polygon([(x - 22, 6 + 54 * (1 - ((x - 681) / 1000) ** 2)), (x + 22, 6 + 54 * (1 - ((x - 681) / 1000) ** 2)), (x, 48 + 54 * (1 - ((x - 681) / 1000) ** 2))]),
             c, None, None, width=2, off=(-2, -2))
        for x, c in zip(range(160, 1220, 70), ["#ff6f91", "#63c7f7", "#ffd34e", "#8fdc5e", "#b28dff"] * 4))
    curtains = _curtain(X0, 120, 0, H, "#7b8cff", "#5e6fe0") + _curtain(1243, x1, 0, H, "#7b8cff", "#5e6fe0")
    floor = flat(f"M{X0} {H - 160}H{x1}V{H}H{X0}Z", "#c9b4e8") + "".join(
        stroke(f"M{X0} {H - 160 + k * 40}H{x1}", "#b9a2dc", 3) for k in range(1, 4)) + \
        flat(ellipse_path(681, H - 70, 620, 60), "#e6a0c0", "#c97aa0", 3) + flat(ellipse_path(681, H - 70, 560, 44), "#f0b8d2")
    judges = (_judge(JUDGES_X[0], 360, "#f5c48c", _top_hat) + _judge(JUDGES_X[1], 350, "#ffffff", _crown)
              + _judge(JUDGES_X[2], 360, "#c98b52", _beret))
    table = part(f"M170 {H - 330}H1193V{H - 120}H170Z", "#ff6f91", "#e8507a", "#a83a5b",
                 stroke(f"M170 {H - 300}H1193", "#ffd34e", 8) + "".join(
                     part(star(x, H - 220, 26, 0.5, 5, 0, True), "#ffd34e", None, None, width=3, off=(-3, -3)) for x in JUDGES_X),
                 width=6, off=(0, -12))
    top = part(rounded_box(150, H - 350, 1063, 34, 16), "#fff4e2", "#f0dcc0", "#c7a57b", width=4, off=(-4, -6))
    return wall + glow + rail + panels + stars + bunting + curtains + floor + shadow(681, H - 110, 560, 20) + judges + table + top


def podium_room():
    """The prize stage: a bright sunburst wall between red curtains, spotlights on the three steps
    (gold in the middle, silver left, bronze right), bunting and confetti."""
    x1 = X0 + BW
    wall = flat(f"M{X0} 0H{x1}V{H}H{X0}Z", "#ffe0ec")
    rays = "".join(at(W / 2, H - 120, f'<path d="M-70 0L70 0L0 -1300Z" fill="{c}"/>', 1, a)
                   for a, c in zip(range(-84, 85, 12), ["#fff3b0", "#ffd1e2"] * 8))
    glow = (f'<radialGradient id="podium_glow"><stop offset="0" stop-color="#ffffff" stop-opacity="0.9"/>'
            f'<stop offset="1" stop-color="#ffffff" stop-opacity="0"/></radialGradient>'
            f'<ellipse cx="{W / 2}" cy="{H - 200}" rx="620" ry="420" fill="url(#podium_glow)"/>')
    curtains = _curtain(X0, 60, 0, H - 110, "#ff5f7e", "#d9405f") + _curtain(W - 60, x1, 0, H - 110, "#ff5f7e", "#d9405f")
    valance = "".join(part(f"M{x} 0H{x + 120}V40Q{x + 60} 84 {x} 40Z", "#ff5f7e", "#d9405f", "#9c2440", width=3, off=(0, -8))
                      for x in range(int(X0), int(x1), 120))
    floor = flat(f"M{X0} {H - 120}H{x1}V{H}H{X0}Z", "#ffc98a") + stroke(f"M{X0} {H - 120}H{x1}", "#e9a25e", 4) + "".join(
        stroke(f"M{X0} {H - 120 + i * 30}H{x1}", "#f2b574", 3) for i in range(1, 4))
    def block(x0, x1_, top, fill, shade, line, mark):
        face = part(f"M{x0} {top}H{x1_}V{H - 60}H{x0}Z", fill, shade, line,
                    gloss(x0 + 50, top + 16, 34, 6, 0.6) + mark, width=5, off=(-10, -10))
        lip = part(rounded_box(x0 - 8, top - 12, x1_ - x0 + 16, 22, 10), fill, shade, line, gloss(x0 + 30, top - 6, 30, 4, 0.7), width=4, off=(-4, -5))
        return face + lip
    def laurel(cx, y, colour):
        leaves = "".join(at(cx, y, part(ellipse_path(0, -20, 7, 14), colour, None, None, width=2, off=(-2, -2)), 1, a)
                         for a in (-120, -95, -70, 70, 95, 120))
        return leaves + part(star(cx, y + 6, 16, 0.5, 5, 0, True), "#ffffff", None, None, width=2, off=(-2, -2))
    blocks = (block(W / 2 - 450, W / 2 - 150, H - 150, "#dfe7f5", "#b9c6dc", "#6d7fa3", laurel(W / 2 - 300, H - 96, "#9fb2d6"))
              + block(W / 2 + 150, W / 2 + 450, H - 140, "#ffb37a", "#e8894a", "#a4531f", laurel(W / 2 + 300, H - 90, "#e8894a"))
              + block(W / 2 - 150, W / 2 + 150, H - 170, "#ffe066", "#f2b632", "#b9791d", laurel(W / 2, H - 106, "#f2b632")))
    bunting = stroke(f"M{X0} 4H{x1}", "#c97a2e", 4) + "".join(
        part(polygon([(x, 4), (x + 60, 4), (x + 30, 60)]), c, None, None, width=3, off=(-2, -3))
        for x, c in zip(range(int(X0), int(x1), 70), ["#ff6f91", "#63c7f7", "#ffd34e", "#8fdc5e", "#b28dff"] * 10))
    confetti = "".join(at(x, y, flat(rounded_box(-6, -3, 12, 6, 2), c), 1, a) for x, y, c, a in (
        (150, 160, "#63c7f7", 20), (260, 300, "#ffd34e", -30), (1100, 180, "#8fdc5e", 40), (1230, 320, "#ff6f91", -10),
        (420, 120, "#b28dff", 60), (940, 110, "#ff9f43", -50), (60, 420, "#ffd34e", 15), (1300, 470, "#63c7f7", 70),
        (560, 230, "#ff6f91", -20), (820, 250, "#63c7f7", 35)))
    sparkles = "".join(part(star(x, y, r, 0.45, 4), "#ffffff", None, "#f2b632", width=2, off=(-1, -1))
                       for x, y, r in ((330, 210, 14), (1030, 230, 16), (200, 520, 10), (1170, 560, 12)))
    return wall + rays + glow + confetti + sparkles + curtains + valance + floor + shadow(W / 2, H - 58, 500, 16, 0.25) + blocks + bunting


# --- photo stage -----------------------------------------------------------------------------------

def frame():
    """A gold picture frame, open in the middle: the dog shows through it."""
    w, h = FRAME_W / 2, FRAME_H / 2
    ring = (f"M{-w + 6} {-h + 6}H{w - 6}V{h - 6}H{-w + 6}Z"
            f"M{-w + 40} {-h + 40}V{h - 40}H{w - 40}V{-h + 40}Z")
    dotsrow = dots([(x, -h + 22) for x in range(int(-w + 40), int(w - 30), 40)] + [(x, h - 22) for x in range(int(-w + 40), int(w - 30), 40)], 5, "#fff3a6")
    corners = "".join(part(star(x, y, 20, 0.5, 5, 0, True), "#ff6f91", None, None, width=3, off=(-2, -2))
                      for x in (-w + 22, w - 22) for y in (-h + 22, h - 22))
    return (f'<path d="{ring}" fill="#e8a93a" fill-rule="evenodd"/>'
            f'<path d="{ring}" fill="#ffd34e" fill-rule="evenodd" transform="translate(-4 -5)"/>' + dotsrow + corners
            + f'<path d="{ring}" fill="none" stroke="#b9791d" stroke-width="5" stroke-linejoin="round"/>')


def camera():
    legs = stroke("M0 0L-50 86M0 0L50 86M0 0L0 88", "#6b7285", 7)
    body = part(rounded_box(-62, -78, 124, 80, 16), "#4a5066", "#363b4d", "#22263a",
                part(circle_path(8, -38, 28), "#8fd3ff", "#5fb3ea", "#2d6f9e", gloss(0, -48, 10, 7, 0.7), width=5, off=(-4, -5))
                + gloss(-42, -66, 12, 5, 0.5), width=5, off=(-6, -8))
    flash = part(rounded_box(-44, -92, 34, 18, 6), "#fff3a6", None, None, width=3, off=(-2, -2))
    return shadow(0, 86, 60, 8) + legs + body + flash


def pose(i):
    disc = part(circle_path(0, 0, 40), ["#ffd34e", "#63c7f7", "#8fdc5e"][i - 1], None, None, gloss(-16, -18, 14, 9, 0.5), width=5, off=(-6, -8))
    if i == 1:     # a paw that waves
        sign = part("M-12 24C-26 24 -30 4 -22 -6C-14 -16 14 -16 22 -6C30 4 26 24 12 24Z", "#ffffff", None, "#7a6a55", width=4, off=(-2, -3)) + \
            "".join(part(ellipse_path(x, y, 8, 10), "#ffffff", None, "#7a6a55", width=3, off=(-1, -2)) for x, y in ((-20, -20), (-6, -28), (8, -28), (22, -20))) + \
            stroke("M30 -30q8 8 0 16M36 -36q14 14 0 28", "#ffffff", 4)
    elif i == 2:   # a wink and the tongue out
        sign = part(circle_path(0, 0, 28), "#ffffff", None, "#7a6a55", width=4, off=(-2, -3)) + \
            stroke("M-16 -6q6 -6 12 0", "#3a2230", 4) + dots([(12, -6)], 5, "#3a2230") + \
            part("M-4 10H10V22Q3 30 -4 22Z", "#ff6f91", None, None, width=3, off=(-1, -1)) + stroke("M-12 8q12 8 26 0", "#3a2230", 3)
    else:          # sits up and begs: two paws up and a heart
        sign = part(heart(0, 0, 70), "#ff6f91", None, None, gloss(-12, -10, 6, 4, 0.6), width=4, off=(-3, -4))
    return disc + sign


def time_hand():
    return f'<circle r="42" fill="#ff9f43"/>'


def time_ring():
    ticks = "".join(at(0, 0, '<path d="M-3 -50H3V-42H-3Z" fill="#a85a1e"/>', 1, a) for a in range(0, 360, 30))
    return (f'<circle r="50" fill="none" stroke="#ffffff" stroke-width="10"/>'
            f'<circle r="50" fill="none" stroke="#c97a2e" stroke-width="4"/>' + ticks
            + part("M-6 -60H6V-50H-6Z", "#c97a2e", None, None, width=2, off=(0, 0)))


def time_back():
    return part(circle_path(0, 0, 50), "#fff4e2", "#f0dcc0", "#c97a2e", width=4, off=(-4, -5))


def quantity():
    """The photo counter's icon: a little photo with a heart."""
    return (part(rounded_box(-36, -28, 72, 56, 8), "#ffffff", "#f0e6f5", "#8c6a9c", width=4, off=(-3, -4))
            + flat(rounded_box(-28, -20, 56, 36, 4), "#8fd3ff") + part(heart(0, -2, 34), "#ff6f91", None, None, width=2, off=(-1, -2)))


def quantity_bg():
    return part(rounded_box(-116, -40, 232, 80, 40), "#fff4e2", "#f0dcc0", "#c97a2e", width=5, off=(-4, -6))


def photo_border():
    w, h = FRAME_W / 2 + 12, FRAME_H / 2 + 12
    return part(rounded_box(-w, -h, 2 * w, 2 * h, 10), "#ffffff", "#eeeeee", "#9a8fa6", width=4, off=(-4, -5))


# --- vote ------------------------------------------------------------------------------------------

def thumb(on):
    colour = "#8fdc5e" if on else "#c5cbd6"
    disc = part(circle_path(0, 0, 54), colour, None, None, gloss(-18, -22, 16, 10, 0.5), width=6, off=(-6, -8))
    hand = part("M-22 30V-4H-8L6 -34C14 -40 22 -32 18 -22L12 -6H28C36 -6 40 2 36 10L28 30Z", "#ffffff", None, "#5a6a4a" if on else "#7a808a",
                width=4, off=(-2, -3)) + part(rounded_box(-34, -6, 14, 38, 4), "#ffffff", None, "#5a6a4a" if on else "#7a808a", width=4, off=(-1, -2))
    return disc + hand


def vote(done):
    return part(circle_path(0, 0, 18), "#ff6f91" if done else "#fff4e2", None, None, part(heart(0, 0, 22), "#ffffff", None, None, width=0, off=(0, 0)) if done else "",
                width=4, off=(-2, -3))


def rate_back():
    return part(rounded_box(-26, -10, 52, 256, 26), "#fff4e2", "#f0dcc0", "#c97a2e", width=5, off=(-4, -6))


def rate_bar():
    return part(rounded_box(-16, 4, 32, 220, 16), "#ff6f91", "#e8507a", "#a83a5b", gloss(-6, 30, 4, 16, 0.5), width=3, off=(-3, -3))


def heart_icon():
    return part(heart(0, 2, 48), "#ff6f91", None, None, gloss(-10, -6, 6, 4, 0.7), width=4, off=(-3, -4))


def spotlight():
    return (f'<path d="M-40 -610L40 -610L180 10L-180 10Z" fill="#fff8d6" opacity="0.5"/>'
            f'<ellipse cx="0" cy="0" rx="180" ry="20" fill="#fff8d6" opacity="0.7"/>')


def heat_bar():
    return part(rounded_box(-166, -30, 332, 60, 30), "#fff4e2", "#f0dcc0", "#c97a2e", width=5, off=(-4, -6))


def tick():
    return part(circle_path(0, 0, 34), "#8fdc5e", None, None, stroke("M-16 0L-4 14L18 -12", "#ffffff", 9), width=5, off=(-4, -5))


def cross():
    return part(circle_path(0, 0, 34), "#ff6f61", None, None, stroke("M-13 -13L13 13M13 -13L-13 13", "#ffffff", 9), width=5, off=(-4, -5))


# --- judges ----------------------------------------------------------------------------------------

def dialog():
    d = "M-90 -74H90Q96 -74 96 -68V50Q96 56 90 56H10L-20 80L-16 56H-90Q-96 56 -96 50V-68Q-96 -74 -90 -74Z"
    return part(d, "#ffffff", "#eef2ff", "#7a86b8", width=5, off=(-4, -6))


def sign(i):
    disc = part(circle_path(0, 0, 30), ["#ff9f43", "#b28dff", "#63c7f7"][i - 1], None, None, width=4, off=(-3, -4))
    if i == 1:   # the outfit
        mark = part("M-14 -14L-4 -18Q0 -12 4 -18L14 -14L20 -2L12 0V18H-12V0L-20 -2Z", "#ffffff", None, "#7a5a2e", width=3, off=(-1, -2))
    elif i == 2:  # the decorations
        mark = part(star(0, 0, 18, 0.5, 5, 0, True), "#ffffff", None, "#6a4aa0", width=3, off=(-1, -2))
    else:         # the photos
        mark = part(rounded_box(-16, -12, 32, 24, 5), "#ffffff", None, "#2d6f9e", part(circle_path(0, 0, 7), "#2d6f9e", None, None, width=0, off=(0, 0)), width=3, off=(-1, -2))
    return disc + mark


def buzzer(on):
    base = part(rounded_box(-40, 2, 80, 24, 8), "#6b7285", None, None, width=4, off=(-3, -4))
    dome = part(f"M-28 {8 if on else 4}Q-28 {-16 if on else -24} 0 {-16 if on else -24}Q28 {-16 if on else -24} 28 {8 if on else 4}Z",
                "#ff6f61" if on else "#ff9f8f", None, None, gloss(-10, -10 if on else -14, 8, 4, 0.6), width=4, off=(-3, -4))
    return base + dome


def lamp(on):
    glow = '<circle r="56" fill="#fff3a6" opacity="0.6"/>' if on else ""
    return glow + part(circle_path(0, 0, 46), "#ffd34e" if on else "#d9d2c5", None, None, gloss(-16, -18, 12, 8, 0.6), width=5, off=(-5, -6))


def score(n):
    return (f'<text x="0" y="20" font-family="sans-serif" font-weight="bold" font-size="54" text-anchor="middle" fill="#ff6f91" '
            f'stroke="#ffffff" stroke-width="8" paint-order="stroke">{n}</text>')


# --- podium and prize ------------------------------------------------------------------------------

def data_bar():
    """A score column: a bright candy stick that grows with the dog's score."""
    d = rounded_box(-40, 0, 80, 300, 18)
    bands = "".join(at(0, y, flat("M-60 0L60 -40V-14L-60 26Z", "#ffffff"), 1, 0) for y in range(20, 340, 56))
    return part(d, "#7fd4ff", "#4fb6ec", "#2a78b0", f'<g opacity="0.35">{bands}</g>' + gloss(-22, 60, 7, 40, 0.6), width=5, off=(-8, -6))


def prize_board():
    rays = "".join(at(0, 0, '<path d="M-30 0L30 0L0 -260Z" fill="#fff3a6" opacity="0.8"/>', 1, a) for a in range(0, 360, 30))
    panel = flat(rounded_box(-262, -116, 524, 184, 26), "#fde9cf", "#f0d2aa", 4)
    ribbon = (part("M-250 -176H250L232 -150L250 -124H-250L-232 -150Z", "#ff6f91", "#e8507a", "#a83a5b",
                   gloss(-150, -166, 60, 4, 0.5) + dots([(x, -150) for x in range(-200, 201, 50)], 4, "#ffd9e3"), width=5, off=(-4, -6))
              + part(star(0, -168, 28, 0.5, 5, 0, True), "#ffe066", "#f2b632", "#b9791d", gloss(-6, -176, 7, 4, 0.7), width=4, off=(-3, -4)))
    corners = "".join(part(star(x, y, 14, 0.5, 5, 0, True), "#ffd34e", None, "#b9791d", width=3, off=(-2, -2))
                      for x, y in ((-270, -140), (270, -140), (-270, 140), (270, 140)))
    board = part(rounded_box(-300, -170, 600, 340, 40), "#fff4e2", "#f0dcc0", "#c97a2e",
                 panel + gloss(-200, -150, 60, 6, 0.6), width=7, off=(-8, -10))
    return f'<g opacity="0.9">{rays}</g>' + board + corners + ribbon


def sure():
    return part(rounded_box(-66, -38, 132, 76, 38), "#8fdc5e", None, None,
                stroke("M-22 0L-6 16L24 -14", "#ffffff", 12) + gloss(-36, -22, 16, 6, 0.5), width=5, off=(-5, -7))


def prize_gold():
    return part(circle_path(0, 0, 50), "#ffd34e", "#f2b632", "#b9791d",
                part(circle_path(0, 0, 34), "#ffe680", None, None, part(star(0, 0, 22, 0.5, 5, 0, True), "#f2b632", None, None, width=0, off=(0, 0)), width=3, off=(-2, -3))
                + gloss(-18, -22, 12, 8, 0.7), width=5, off=(-5, -7))


def prize_slot():
    return part(circle_path(0, 0, 64), "#ffffff", "#eef2ff", "#c7a57b", width=4, off=(-4, -5))


DRAW = {
    STUDIO: studio, STAGE: stage, JURY: jury, PODIUM_BG: podium_room, FRAME: frame, CAMERA: camera,
    POSES[0]: lambda: pose(1), POSES[1]: lambda: pose(2), POSES[2]: lambda: pose(3),
    TIME_HAND: time_hand, TIME_RING: time_ring, TIME_BACK: time_back, QUANTITY: quantity, QUANTITY_BG: quantity_bg,
    PHOTO_BORDER: photo_border, GOOD_ON: lambda: thumb(True), GOOD_OFF: lambda: thumb(False),
    VOTE: lambda: vote(False), VOTE_DONE: lambda: vote(True), VOTE_BAR_BACK: rate_back, VOTE_BAR: rate_bar,
    HEART: heart_icon, LIGHT: spotlight, HEAT_BAR: heat_bar, TICK: tick, CROSS: cross, DIALOG: dialog,
    SIGNS[0]: lambda: sign(1), SIGNS[1]: lambda: sign(2), SIGNS[2]: lambda: sign(3),
    BUZZER_OFF: lambda: buzzer(False), BUZZER_ON: lambda: buzzer(True), LAMP_OFF: lambda: lamp(False), LAMP_ON: lambda: lamp(True),
    DATA_BAR: data_bar, PRIZE_BOARD: prize_board, SURE: sure, PRIZE_GOLD: prize_gold, PRIZE_SLOT: prize_slot,
}
for _i, _p in zip(range(3, 11), SCORES):
    DRAW[_p] = (lambda n: lambda: score(n))(_i)
PICTURES = list(DRAW)
BACKDROPS = (STUDIO, STAGE, JURY, PODIUM_BG)


def draw(out, path):
    (x, y, w, h), k = BOXES[path]
    img = render.render(DRAW[path](), (x, y, w, h), k)
    if path in BACKDROPS:
        img = img.convert("RGB").convert("RGBA")
    render.save_png(img, os.path.join(out, path))
