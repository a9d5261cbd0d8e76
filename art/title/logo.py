"""The logo: "Fennory" in fat round bubble letters, each its own colour, on a cloud plate, and a
skeleton that lets the letters bob one after another. Letters are drawn as thick strokes along
their centre lines: an outline stroke, the fill stroke, a lower-right shade and a gloss line."""
import math
import os

from kit import atlas, palette, render
from kit.shapes import part, fluff, stroke, gloss, circle_path, heart, n, shadow
from kit.skeleton import Skeleton

# Centre lines in a box 0..width across, x-height from y 30 to the baseline at 100 (y down).
LETTERS = [
    ("F", 58, "M8 0V100M8 4H56M8 50H46", "#ff6f91"),
    ("e", 70, "M8 66H62C62 44 50 30 35 30C18 30 6 46 6 66C6 86 20 100 37 100C50 100 58 95 63 87", "#ff9f43"),
    ("n1", 66, "M8 30V100M8 58C8 40 20 30 34 30C50 30 60 40 60 58V100", "#ffc93c"),
    ("n2", 66, "M8 30V100M8 58C8 40 20 30 34 30C50 30 60 40 60 58V100", "#7fd451"),
    ("o", 72, "M36 30C55 30 68 46 68 65C68 85 55 100 36 100C17 100 4 85 4 65C4 46 17 30 36 30Z", "#4fc3f7"),
    ("r", 48, "M8 30V100M8 60C8 42 22 30 44 32", "#a77bf3"),
    ("y", 66, "M4 30L34 94M64 30L30 116C25 128 16 134 4 132", "#f178c8"),
]
FILL_W, LINE_W = 26, 9
GAP = 10
SCALE = 1.55   # pixels a letter unit


def letter_markup(path, colour):
    line = palette.line(colour)
    shade = palette.shade(colour, 0.1)
    w = FILL_W
    return (stroke(path, line, w + 2 * LINE_W)
            + stroke(path, shade, w)
            + f'<g transform="translate(-2.5 -3.5)">{stroke(path, colour, w - 7)}</g>'
            + f'<g transform="translate(-4 -6)">{stroke(path, "#ffffff", 5, opacity=0.6, dash="14 60")}</g>')


def letter_image(i):
    name, width, path, colour = LETTERS[i]
    box = (-LINE_W - 22, -LINE_W - 20, width + 2 * LINE_W + 40, 160 + 2 * LINE_W)
    return render.render(letter_markup(path, colour), box, SCALE), box


def plate_markup(width):
    w = width / 2
    pts = [(-w, 10), (-w + 40, -70), (-w * 0.5, -100), (0, -112), (w * 0.5, -100), (w - 40, -70), (w, 10), (w - 50, 80),
           (w * 0.4, 100), (-w * 0.4, 100), (-w + 50, 80)]
    cloud = part(fluff(pts, 70, 0.38), "#ffffff", "#e9f5ff", "#8cb8dc", gloss(-w * 0.45, -70, 120, 14, 0.9), width=6, off=(-8, -12))
    paw = lambda x, y, s: (f'<g transform="translate({n(x)} {n(y)}) scale({n(s)})" fill="#ffc2d1">'
                           '<ellipse cx="0" cy="8" rx="14" ry="11"/><circle cx="-14" cy="-8" r="6"/><circle cx="-5" cy="-15" r="6"/>'
                           '<circle cx="5" cy="-15" r="6"/><circle cx="14" cy="-8" r="6"/></g>')
    return shadow(0, 118, w * 0.8, 16, 0.14) + cloud + paw(-w + 70, 52, 0.9) + paw(w - 74, 48, 0.8) + part(heart(w - 60, -60, 34), "#ff8fa3", None, None, width=3)


def total_width():
    return sum(w for _, w, _, _ in LETTERS) + GAP * (len(LETTERS) - 1)


def build(out, folder):
    """Writes folder/logo.json, .atlas and .png: bones per letter over a plate; aniIdle bobs."""
    images, places = {}, {}
    tw = total_width()
    x0 = -tw / 2
    x = x0
    for i, (name, width, _, _) in enumerate(LETTERS):
        img, box = letter_image(i)
        images[name] = img
        # the letter box's centre in world units (y up), the logo's centre at x 0, baseline at y -60
        cx = (x + box[0] + box[2] / 2) * SCALE
        cy = -((box[1] + box[3] / 2) - 100) * SCALE - 60
        places[name] = (cx, cy, x + width / 2)
        x += width + GAP
    pw = tw * SCALE + 120
    plate = render.render(plate_markup(pw), (-pw / 2 - 20, -150, pw + 40, 310), 1.0)
    images["plate"] = plate
    sk = Skeleton(pw + 40, 310)
    sk.bone("root")
    sk.bone("plate", "root", 0, 10)
    sk.slot("plate", "plate", "plate")
    sk.region("default", "plate", "plate", 0, -(-150 + 155) - 10, plate.width, plate.height)
    for name, (cx, cy, foot) in places.items():
        fx = foot * SCALE
        sk.bone(name, "root", fx, -60)     # each letter stands on the baseline and squashes there
        sk.slot(name, name, name)
        sk.region("default", name, name, cx - fx, cy + 60, images[name].width, images[name].height)
    a = sk.animation("aniIdle")
    period = 2.4
    steps = 24
    for i, (name, _, _, _) in enumerate(LETTERS):
        phase = i / len(LETTERS) * 0.5
        keys_t, keys_s, keys_r = [], [], []
        for k in range(steps + 1):
            t = period * k / steps
            u = (t / period - phase) % 1.0
            hop = math.sin(math.pi * min(1.0, u / 0.3)) if u < 0.3 else 0.0
            land = math.sin(math.pi * min(1.0, (u - 0.3) / 0.12)) if 0.3 <= u < 0.42 else 0.0
            keys_t.append((t, 0, 16 * hop, "linear"))
            keys_s.append((t, 1 + 0.1 * land - 0.04 * hop, 1 - 0.12 * land + 0.06 * hop, "linear"))
            keys_r.append((t, 4 * math.sin(math.tau * (t / period + i * 0.3)), "linear"))
        a.translate(name, keys_t)
        a.scale(name, keys_s)
        a.rotate(name, keys_r)
    a.scale("plate", [(0, 1, 1), (period / 2, 1.015, 0.99), (period, 1, 1)])
    os.makedirs(os.path.join(out, folder), exist_ok=True)
    atlas.write(images, os.path.join(out, folder, "logo.atlas"), "logo.png")
    sk.write(os.path.join(out, folder, "logo.json"))
