"""Every picture of the grooming salon, by file: the backdrop, the comb and the brushes, the hair
machine and its style buttons, the colour disk, the twelve face stickers, eyeball designs and
decorations with their icons, the edit frame and the prop box."""
import math

from kit import render, palette
from kit.shapes import part, rounded_box, gloss, star, circle_path, ellipse_path, heart, fluff, stroke, polygon, at
from care import propbox
from dogs import faces
from dress import hair
from dogs import body
from dogs.breeds import BREEDS

ROOT = "game/P003_makeup"
BOX_TEAL = "#5fc7c0"
BG = f"{ROOT}/bg.png"
COMB, EYELASH = f"{ROOT}/tool/comb.png", f"{ROOT}/tool/eyelash.png"
DASHED, BIG, CX = f"{ROOT}/tool/dashed.png", f"{ROOT}/tool/big.png", f"{ROOT}/tool/cx.png"
HOOD, HOOD_BACK = f"{ROOT}/hairstyle/hairmaker01.png", f"{ROOT}/hairstyle/hairmaker01s.png"
BTN_A, BTN_B = f"{ROOT}/hairstyle/a.png", f"{ROOT}/hairstyle/b.png"
TRAY, POINTER = f"{ROOT}/haircolor/tray.png", f"{ROOT}/haircolor/pointer.png"
BOX_DOWN, BOX_UP, BOX_BACK = f"{ROOT}/box/box_down.png", f"{ROOT}/box/box_up.png", f"{ROOT}/box/box_back.png"
TILE = f"{ROOT}/box/tile.png"
FEVER = f"{ROOT}/fever.png"
CABINET_BG = f"{ROOT}/cooleyes/cabinetbg.png"
SPARK = "particles/P003_spark.png"
FUR = "particles/P003_fur.png"

# tint index (s + 8) mod 12 + 1 of sector s, as in the code: the brush picture k shows that tint
TINTS = [(213, .57, 1.42), (0, .53, .62), (349.2, .88, .92), (21.6, .74, .98), (36, .41, 1.58), (40, .83, 1.36),
         (57.6, .59, .98), (100.8, .51, 1.28), (172.8, .68, 1.02), (190.8, .92, .82), (213, .57, 1.42),
         (277.2, .81, 1.26), (324, .64, 1.1)]
ICON = 100
BRUSH_BOX = (-130, -140, 240, 300)   # the brush leans up and to the left of its grip


def hairstyle_icon(n):
    return f"{ROOT}/hairstyle/hairstyle_s/hairstyle{n:02d}.png"


def brush_file(k):
    return f"{ROOT}/haircolor/colorbrush/{k}.png"


def facedraw(n):
    return f"{ROOT}/facedraw/facedraw{n:02d}.png"


def facedraw_icon(n):
    return f"{ROOT}/facedraw/icon/{n:02d}.png"


def decoration(n):
    return f"{ROOT}/decoration/decoration{n:02d}.png"


def decoration_icon(n):
    return f"{ROOT}/decoration/icon/{n:02d}.png"


def cooleye(n):
    return f"{ROOT}/cooleyes/cooleye_{n:02d}.png"


def hsl(h, s, l):
    import colorsys
    r, g, b = colorsys.hls_to_rgb(h / 360, min(1, l), s)
    return palette.hexc(int(r * 255), int(g * 255), int(b * 255))


def tint_colour(k):
    sector = k
    h, s, f = TINTS[(sector + 8) % 12 + 1]
    return hsl(h, s, min(0.85, 0.5 * f))


def _room():
    wall = f'<rect x="0" y="0" width="1792" height="768" fill="#fdeff3"/>'
    stripes = "".join(f'<rect x="{x}" y="0" width="40" height="520" fill="#fbe2ea"/>' for x in range(0, 1792, 90))
    floor = '<rect x="0" y="520" width="1792" height="248" fill="#f3d9c4"/>'
    tiles = "".join(f'<path d="M{x} 520L{x - 120} 768" stroke="#e9c9b0" stroke-width="4"/>' for x in range(60, 1900, 150))
    mirror = (f'<path d="{rounded_box(300, 90, 260, 330, 120)}" fill="#cfe9f3" stroke="#e7b86a" stroke-width="18"/>'
              f'<path d="M340 160Q380 120 420 130" stroke="#fff" stroke-width="14" stroke-linecap="round" opacity=".7" fill="none"/>')
    mirror2 = mirror.replace("300, 90", "1240, 90").replace("M340 160Q380 120 420 130", "M1280 160Q1320 120 1360 130")
    shelf = '<rect x="700" y="150" width="380" height="16" rx="8" fill="#e3b48e"/>'
    bottles = "".join(f'<path d="{rounded_box(x, 96, 34, 56, 10)}" fill="{c}" opacity=".75"/><rect x="{x + 10}" y="84" width="14" height="14" rx="4" fill="#c78f6a"/>'
                      for x, c in ((720, "#ff9db8"), (780, "#8fd3ff"), (840, "#ffd36e"), (900, "#b7e28a"), (960, "#c7a6ff"), (1020, "#ffb38a")))
    rug = '<ellipse cx="896" cy="690" rx="420" ry="60" fill="#ffc7d6" opacity=".8"/><ellipse cx="896" cy="690" rx="360" ry="44" fill="#ffdce6"/>'
    plant = (f'<path d="M130 520C110 470 120 430 140 400C160 440 165 480 150 520Z" fill="#9bd18a"/>'
             f'<path d="M150 520C170 460 200 440 230 430C220 470 200 500 170 520Z" fill="#86c476"/>'
             f'<path d="{rounded_box(110, 500, 90, 70, 20)}" fill="#f4a896"/>')
    return wall + stripes + floor + tiles + mirror + mirror2 + shelf + bottles + rug + plant + plant.replace("M130", "M1630").replace("M150 520C170", "M1650 520C1670").replace("110, 500", "1610, 500")


def _comb():
    teeth = "".join(f'<rect x="{x}" y="-4" width="9" height="54" rx="4.5" fill="#ff8fb0" stroke="#c24f77" stroke-width="3"/>' for x in range(-104, 100, 16))
    spine = part(rounded_box(-120, -46, 240, 50, 24), "#ff8fb0", "#f06a94", "#c24f77", gloss(-40, -32, 50, 7, 0.5), 6, (0, -8))
    return teeth + spine


def _paint_brush(tip):
    handle = part(rounded_box(-18, -10, 36, 170, 18), "#ffd36e", "#f2b13c", "#b9791d", gloss(-6, 20, 5, 40, 0.5), 5, (-6, 0))
    ferrule = part(rounded_box(-22, -40, 44, 36, 8), "#d9dde8", "#b8bfd0", "#6f7894", "", 5, (-6, 0))
    bristles = part("M-20 -40C-24 -80 -8 -110 0 -124C8 -110 24 -80 20 -40Z", tip, palette.shade(tip), palette.line(tip), "", 5, (-4, 0))
    return f'<g transform="rotate(-35)">{handle}{ferrule}{bristles}</g>'


def _hood():
    body = part("M-190 60C-200 -120 -110 -200 0 -200C110 -200 200 -120 190 60Z", "#b6a4ff", "#9a86f0", "#5e4aa8",
                gloss(-80, -130, 50, 16, 0.45), 7, (-14, -12))
    rim = part(rounded_box(-210, 40, 420, 44, 22), "#ffd36e", "#f2b13c", "#b9791d", "", 6, (0, -6))
    lights = "".join(f'<circle cx="{x}" cy="-60" r="14" fill="{c}" stroke="#5e4aa8" stroke-width="4"/>' for x, c in ((-80, "#ff8fb0"), (0, "#8fdc5e"), (80, "#63c7f7")))
    pipe = part(rounded_box(-20, -320, 40, 130, 18), "#d9dde8", "#b8bfd0", "#6f7894", "", 5, (-6, 0))
    return pipe + body + rim + lights


def _hood_back():
    return f'<path d="M-200 70C-210 -130 -115 -215 0 -215C115 -215 210 -130 200 70Z" fill="#7f6bd0" opacity=".55"/>'


def _button(selected):
    c = "#ffd36e" if selected else "#ffffff"
    ring = "#e08a1e" if selected else "#9ab8d8"
    return part(rounded_box(-58, -58, 116, 116, 30), c, palette.shade(c, 0.06), ring, "", 7 if selected else 5, (0, -6))


def _fit(markup, box, size):
    x, y, w, h = box
    s = (size - 8) / max(w, h)
    cx, cy = x + w / 2, y + h / 2
    return f'<g transform="translate({size / 2} {size / 2}) scale({s:.4f}) translate({-cx} {-cy})">{markup}</g>'


def _style_icon(n):
    """A puppy's head (the ginger dog, so the pale hair shows) wearing style n."""
    b = BREEDS[0]
    ears = body.ear(b, -1) + body.ear(b, 1)
    head = part(body.head_outline(b), b.fur, b.shade, b.line, f'<path d="{body.fluff(body.FACE_POINTS, 0)}" fill="{b.light}"/>', 8, (-10, -14))
    face = ('<ellipse cx="-96" cy="4" rx="30" ry="36" fill="#3a2418"/><ellipse cx="96" cy="4" rx="30" ry="36" fill="#3a2418"/>'
            '<circle cx="-104" cy="-8" r="10" fill="#fff"/><circle cx="88" cy="-8" r="10" fill="#fff"/>'
            '<ellipse cx="0" cy="80" rx="34" ry="24" fill="#3a2418"/>')
    return ears + head + face + hair.hair(n)


def _disk():
    r = 118
    out = []
    for s in range(1, 13):
        k = s
        a0 = math.radians(-90 - 15 + (s - 1) * 30)
        a1 = a0 + math.radians(30)
        x0, y0, x1, y1 = r * math.cos(a0), r * math.sin(a0), r * math.cos(a1), r * math.sin(a1)
        out.append(f'<path d="M0 0L{x0:.1f} {y0:.1f}A{r} {r} 0 0 1 {x1:.1f} {y1:.1f}Z" fill="{tint_colour(k)}" stroke="#ffffff" stroke-width="4"/>')
    rim = f'<circle cx="0" cy="0" r="{r + 6}" fill="none" stroke="#8a6a4a" stroke-width="8"/>'
    hub = part(circle_path(0, 0, 30), "#ffffff", "#eee", "#8a6a4a", gloss(-8, -10, 10, 5), 5, (-4, -4))
    return "".join(out) + rim + hub


def _pointer():
    return part("M-22 -30H22L0 18Z", "#ff5a7a", "#e03a5e", "#a8233f", "", 5, (-3, -3))


def _tile(colour):
    return propbox.tile(colour)[0]


STICKER_COLOURS = ["#ff6f91", "#ffc83d", "#63c7f7", "#8fdc5e", "#a77bf3", "#ff9f43"]


def _sticker(n):
    """Face drawings: paint marks for cheeks and brows, each its own shape."""
    c = STICKER_COLOURS[(n - 1) % 6]
    ln = palette.line(c)
    kinds = [
        lambda: part(heart(0, 6, 120), c, None, ln, gloss(-20, -20, 14, 8), 6, (0, 0)),
        lambda: part(star(0, 6, 70, 0.5, round_tips=True), c, None, ln, gloss(-14, -16, 10, 6), 6, (0, 0)),
        lambda: "".join(part(circle_path(x, y, 22), c, None, ln, "", 5, (0, 0)) for x, y in ((-40, 0), (0, -30), (40, 0), (0, 30))),
        lambda: part("M-60 20Q0 -70 60 20Q0 -10 -60 20Z", c, None, ln, "", 6, (0, 0)),
        lambda: stroke("M-70 0Q-35 -40 0 0T70 0", c, 22) + stroke("M-70 0Q-35 -40 0 0T70 0", "#fff", 6, opacity=.5),
        lambda: part(polygon([(0, -70), (20, -20), (70, 0), (20, 20), (0, 70), (-20, 20), (-70, 0), (-20, -20)]), c, None, ln, "", 6, (0, 0)),
    ]
    m = kinds[(n - 1) // 2 % 6]() if n % 2 else kinds[(n // 2) % 6]()
    return m


def _bow(c):
    ln = palette.line(c)
    wing = "M0 0C-20 -56 -86 -58 -86 0C-86 58 -20 56 0 0Z"
    return (part(wing, c, None, ln, "", 6, (-6, -6)) + f'<g transform="scale(-1 1)">{part(wing, c, None, ln, "", 6, (6, -6))}</g>'
            + part(circle_path(0, 0, 20), palette.light(c), None, ln, "", 5, (-3, -3)))


def _flower(c):
    ln = palette.line(c)
    petals = "".join(at(0, 0, part(ellipse_path(0, -40, 24, 36), c, None, ln, "", 5, (-4, -4)), 1, a) for a in range(0, 360, 72))
    return petals + part(circle_path(0, 0, 22), "#ffd34e", None, "#b9791d", gloss(-6, -8, 6, 4), 5, (-3, -3))


def _crown(c):
    return part("M-74 34L-66 -42L-32 -2L0 -62L32 -2L66 -42L74 34Z", "#ffd34e", "#f2b13c", "#b9791d",
                "".join(f'<circle cx="{x}" cy="14" r="10" fill="{c}"/>' for x in (-38, 0, 38)), 6, (-6, -6))


def _clip(c):
    ln = palette.line(c)
    return (part(rounded_box(-74, -18, 148, 36, 18), c, None, ln, gloss(-24, -8, 30, 5), 6, (-6, -6))
            + part(star(48, 0, 30, 0.5, round_tips=True), "#ffffff", None, ln, "", 4, (-3, -3)))


def _heart_pin(c):
    ln = palette.line(c)
    return part(heart(0, 8, 120), c, None, ln, gloss(-20, -22, 14, 8), 6, (-6, -6)) + part(heart(0, 8, 54), "#ffffff", None, None, "", 0, (0, 0))


def _star_pin(c):
    ln = palette.line(c)
    return part(star(0, 4, 76, 0.46, round_tips=True), c, None, ln, gloss(-14, -18, 12, 7), 6, (-6, -6)) + part(circle_path(0, 4, 14), "#ffffff", None, None, "", 0, (0, 0))


DECORATIONS = [_bow, _flower, _crown, _clip, _heart_pin, _star_pin]


def _decoration(n):
    """Decorations worn on the head: bows, flowers, crowns, clips and pins, two colours each."""
    c = STICKER_COLOURS[(n * 5) % 6] if n > 6 else STICKER_COLOURS[(n + 2) % 6]
    return DECORATIONS[(n - 1) % 6](c)


def _dashed():
    return (f'<path d="{rounded_box(-86, -86, 172, 172, 22)}" fill="none" stroke="#ffffff" stroke-width="8" stroke-dasharray="18 12"/>'
            f'<path d="{rounded_box(-86, -86, 172, 172, 22)}" fill="none" stroke="#ff6f91" stroke-width="4" stroke-dasharray="18 12"/>')


def _big():
    arrow = stroke("M-10 12A16 16 0 1 1 12 -6", "#fff", 6) + '<path d="M8 -18L20 -4L4 0Z" fill="#fff"/>'
    return part(circle_path(0, 0, 30), "#63c7f7", "#3ea8dd", "#1d6f9e", arrow, 5, (-4, -4))


def _cx():
    cross = stroke("M-12 -12L12 12M12 -12L-12 12", "#fff", 8)
    return part(circle_path(0, 0, 30), "#ff5a5a", "#e03a3a", "#a8233f", cross, 5, (-4, -4))


def _fever():
    return part(heart(0, 4, 52), "#ff5a7a", None, "#a8233f", gloss(-8, -8, 7, 4), 4, (-2, -3)) + f'<path d="{star(16, -16, 9, 0.4, 4)}" fill="#fff"/>'


def _cabinetbg():
    return f'<path d="{rounded_box(-54, -54, 108, 108, 28)}" fill="none" stroke="#8fdc5e" stroke-width="8"/>'


def _spark():
    return f'<path d="{star(0, 0, 30, 0.35, 4)}" fill="#fff"/>'


def _fur():
    return f'<path d="M-6 20C-12 0 -6 -14 0 -22C6 -14 12 0 6 20Z" fill="#fff"/>'


def _eye_icon(n):
    return _fit(faces.eyeball_picture(n + 6, -1), (-70, -75, 140, 150), ICON)


def pictures():
    P = {
        BG: (_room(), (0, 0, 1792, 768)),
        COMB: (_comb(), (-128, -54, 256, 112)),
        EYELASH: (_paint_brush("#3a2a5a"), BRUSH_BOX),
        HOOD: (_hood(), (-220, -330, 440, 420)),
        HOOD_BACK: (_hood(), (-220, -330, 440, 420)),
        BTN_A: (_button(False), (-64, -64, 128, 128)),
        BTN_B: (_button(True), (-64, -64, 128, 128)),
        TRAY: (_disk(), (-130, -130, 260, 260)),
        POINTER: (_pointer(), (-28, -36, 56, 60)),
        DASHED: (_dashed(), (-94.5, -94.5, 189, 189)),
        BIG: (_big(), (-36, -36, 72, 72)),
        CX: (_cx(), (-36, -36, 72, 72)),
        FEVER: (_fever(), (-32, -30, 64, 60)),
        CABINET_BG: (_cabinetbg(), (-60, -60, 120, 120)),
        SPARK: (_spark(), (-32, -32, 64, 64)),
        FUR: (_fur(), (-14, -26, 28, 52)),
        BOX_DOWN: propbox.tray(BOX_TEAL, f'<path d="{star(0, 0, 26, 0.5)}" fill="#fff"/>'),
        BOX_UP: propbox.lid(BOX_TEAL),
        BOX_BACK: propbox.panel(BOX_TEAL),
        TILE: propbox.tile(BOX_TEAL),
    }
    for k in range(1, 13):
        P[brush_file(k)] = (_paint_brush(tint_colour(k)), BRUSH_BOX)
    for n in range(1, 13):
        P[hairstyle_icon(n)] = (_fit(_style_icon(n), (-340, -560, 680, 680), ICON), (0, 0, ICON, ICON))
        P[facedraw(n)] = (_sticker(n), (-90, -90, 180, 180))
        P[facedraw_icon(n)] = (_fit(_sticker(n), (-90, -90, 180, 180), ICON), (0, 0, ICON, ICON))
        P[decoration(n)] = (_decoration(n), (-90, -90, 180, 180))
        P[decoration_icon(n)] = (_fit(_decoration(n), (-90, -90, 180, 180), ICON), (0, 0, ICON, ICON))
        P[cooleye(n)] = (_eye_icon(n), (0, 0, ICON, ICON))
    return P


PICTURES = pictures()
SCALE = {facedraw(n): 0.8 for n in range(1, 13)}
SCALE.update({decoration(n): 0.8 for n in range(1, 13)})


def size_of(path):
    x, y, w, h = PICTURES[path][1]
    s = SCALE.get(path, 1)
    return (round(w * s), round(h * s))


def draw(out, path):
    import os
    markup, box = PICTURES[path]
    img = render.render(markup, box, SCALE.get(path, 1))
    render.save_png(img, os.path.join(out, path))
