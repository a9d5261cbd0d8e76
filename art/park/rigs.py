"""The race's skeletons: the side-view running dog in six coats, and the obstacles.

game/skeleton/c_dog/c_dog: faces right, origin on the ground under the dog, scale 1. The bone
"body" stands at (0, 86) and carries the hit box, so every height the game tests is in it: a
running, slowed or dashing dog keeps it between 84 and 98; "aniJump2" lifts it above 182 from
0.14 s to 0.66 s and at most to 311. The node itself never moves in a jump.
"""
import os

from kit import atlas, render
from kit.shapes import part, circle_path, ellipse_path, rounded_box, gloss, stroke, star, fluff, dots, polygon, shadow
from kit.skeleton import Skeleton
from dogs.breeds import breed

DOG_DIR = "game/skeleton/c_dog"
RIG_DIR = "game/skeleton/P005_gamerun"
BODY_Y = 86


def _img(markup, box, scale=1):
    return render.render(markup, box, scale)


SHARP = 2     # the dog's pictures are drawn at twice their size in the rig, so they stay crisp when the race zooms


def _ground_shadow(w, h):
    """A soft shadow on the ground; it stays there when its owner leaps."""
    return _img(shadow(0, 0, w / 2 - 6, h / 2 - 3, 0.22), (-w / 2, -h / 2, w, h))


# --- The dog ---

def _torso(b):
    d = fluff([(-48, -2), (-30, -22), (10, -24), (46, -12), (50, 10), (20, 22), (-30, 22), (-50, 12)], b.fluff / 4 if b.fluff else 0, 0.3)
    belly = f'<ellipse cx="6" cy="16" rx="30" ry="9" fill="{b.light}"/>'
    marks = ""
    if b.mask == "spots":
        marks = (f'<ellipse cx="-18" cy="-8" rx="13" ry="9" fill="{b.ear_colour}"/><ellipse cx="22" cy="-4" rx="8" ry="6" fill="{b.ear_colour}"/>'
                 f'<circle cx="-36" cy="6" r="4" fill="{b.ear_colour}"/>')
    elif b.mask == "husky":
        marks = f'<path d="M-46 -4Q0 -30 48 -8L46 -20Q0 -34 -40 -16Z" fill="{b.shade}"/>'
    elif b.mask == "blaze":
        marks = f'<path d="M-40 -14Q-10 -30 30 -18Q20 -2 -10 0Q-30 0 -40 -14Z" fill="{b.ear_colour}" opacity=".55"/>'
    chest = f'<ellipse cx="40" cy="4" rx="12" ry="14" fill="{b.light}"/>'
    return part(d, b.fur, b.shade, b.line, belly + chest + marks + gloss(-10, -14, 20, 4, 0.45), width=3.5, off=(-5, -7))


def _head(b):
    d = fluff([(-22, -14), (-4, -26), (18, -20), (26, -4), (40, 2), (40, 14), (22, 20), (-14, 20), (-26, 6)], b.fluff / 5 if b.fluff else 0, 0.3)
    muzzle = f'<ellipse cx="28" cy="10" rx="14" ry="9" fill="{b.light}"/>'
    mask = ""
    if b.mask == "husky":
        mask = f'<path d="M-24 0Q-10 -30 20 -18L26 -2Q6 -10 -4 6Z" fill="{b.shade}"/>'
    elif b.mask == "blaze":
        mask = f'<path d="M8 -24Q14 -6 24 4L16 8Q6 -4 2 -22Z" fill="{b.light}"/>'
    elif b.mask == "spots":
        mask = f'<ellipse cx="12" cy="-4" rx="11" ry="12" fill="{b.ear_colour}" opacity=".85"/>'
    tuft_colour = b.tuft or b.fur
    tuft = part(fluff([(-12, -20), (-6, -29), (6, -30), (14, -22), (4, -17)], 6, 0.4), tuft_colour, b.shade, b.line, width=3, off=(-1, -2))
    eye = (f'<ellipse cx="11" cy="-4" rx="6.5" ry="7.5" fill="#3a2230"/><ellipse cx="11.5" cy="-3" rx="4.6" ry="5.4" fill="{b.iris}"/>'
           f'<ellipse cx="11.5" cy="-2.5" rx="2.6" ry="3" fill="#2a1a22"/><circle cx="13" cy="-6.5" r="2.4" fill="#fff"/>'
           f'<circle cx="9.5" cy="-0.5" r="1.1" fill="#fff"/><path d="M5 -11Q9 -14 15 -12" fill="none" stroke="{b.line}" stroke-width="2" stroke-linecap="round"/>')
    nose = '<ellipse cx="40" cy="4" rx="5.5" ry="4.2" fill="#3a2230"/><ellipse cx="38.5" cy="2.6" rx="2" ry="1.1" fill="#fff" opacity=".7"/>'
    mouth = ('<path d="M38 12Q32 18 24 14" fill="none" stroke="#3a2230" stroke-width="2.4" stroke-linecap="round"/>'
             '<path d="M30 15Q32 22 27 22Q24 20 26 15Z" fill="#ff7f9c" stroke="#b8435f" stroke-width="1.4"/>')
    blush = '<ellipse cx="18" cy="10" rx="5" ry="3" fill="#ff8fa3" opacity=".6"/>'
    collar = f'<g transform="translate(-12 16) rotate(-30)">{_collar(b)}</g>'
    return collar + tuft + part(d, b.fur, b.shade, b.line, muzzle + mask + gloss(-6, -18, 10, 4, 0.45), width=3.5, off=(-4, -5)) + eye + nose + mouth + blush


def _ear(b):
    if b.ears == "up":
        d = "M-8 10Q-10 -14 4 -24Q12 -8 10 10Z"
        inner = '<path d="M-3 6Q-4 -8 4 -16Q8 -6 6 6Z" fill="#ffb9b9"/>'
    else:
        d = "M-8 -10Q8 -14 10 -4Q12 14 2 26Q-10 20 -8 -10Z"
        inner = ""
    return part(d, b.ear_colour, None, b.line, inner, width=3, off=(-3, -4))


def _tail(b):
    d = fluff([(-4, 4), (-20, -4), (-34, -18), (-30, -22), (-14, -12), (2, -4)], b.fluff / 6 if b.fluff else 0, 0.3)
    tip = f'<circle cx="-32" cy="-20" r="6" fill="{b.light}"/>' if b.number in (1, 3, 5) else ""
    return part(d, b.fur, b.shade, b.line, tip, width=3, off=(-2, -3))


def _leg(b, far):
    fill = b.shade if far else b.fur
    leg = part(rounded_box(-7, 0, 14, 44, 7), fill, None, b.line, gloss(-3, 12, 2, 8, 0.3) if not far else "", width=3, off=(-3, -3))
    paw = part(ellipse_path(3, 44, 10, 6), b.light if not far else b.shade, None, b.line,
               '<path d="M1 40v6M6 40v6" stroke="#00000022" stroke-width="1.5"/>', width=3, off=(-2, -2))
    return leg + paw


def _collar(b):
    return part("M-10 -12Q2 -4 10 -12L12 -2Q2 6 -12 -2Z", "#ff6f91", "#e8507a", "#a83a5b", width=2.5, off=(-1, -2)) + \
        part(circle_path(2, 4, 4), "#ffd34e", None, "#b9791d", width=2, off=(-1, -1))


PARTS = {  # name: (drawing, svg box) ; picture centres are placed by the slots below
    "torso": (_torso, (-58, -34, 116, 66)),
    "head": (_head, (-34, -34, 82, 62)),
    "ear": (_ear, (-16, -30, 32, 60)),
    "tail": (_tail, (-42, -30, 50, 40)),
    "leg": (lambda b: _leg(b, False), (-14, -4, 30, 58)),
    "leg_far": (lambda b: _leg(b, True), (-14, -4, 30, 58)),
}

# bone: (parent, x, y) in the parent's space, y up
BONES = [
    ("root", None, 0, 0), ("body", "root", 0, BODY_Y),
    ("leg_bf", "body", -30, -36), ("leg_ff", "body", 26, -36), ("tail", "body", -44, -22),
    ("head", "body", 38, 8), ("ear_b", "head", -8, 14), ("leg_bn", "body", -24, -38), ("leg_fn", "body", 32, -38),
    ("ear_f", "head", 0, 16),
]
# slot, bone, part, centre of the picture in the bone's space (y up); in drawing order
SLOTS = [
    ("tail", "tail", "tail", (0, 0)), ("leg_bf", "leg_bf", "leg_far", (0, 0)), ("leg_ff", "leg_ff", "leg_far", (0, 0)),
    ("ear_b", "ear_b", "ear", (0, 0)), ("torso", "body", "torso", (0, -30)), ("leg_bn", "leg_bn", "leg", (0, 0)),
    ("leg_fn", "leg_fn", "leg", (0, 0)), ("head", "head", "head", (0, 0)), ("ear_f", "ear_f", "ear", (0, 0)),
]


def _svg_box_size(box):
    return box[2], box[3]


def _svg_centre(box):
    """The picture's centre in its drawing's space, flipped to y up."""
    return box[0] + box[2] / 2, -(box[1] + box[3] / 2)


def dog(out):
    images = {}
    for n in range(1, 7):
        b = breed(n)
        for name, (fn, box) in PARTS.items():
            images[f"dog{n:02d}_{name}"] = _img(fn(b), box, SHARP)
    images["shadow"] = _ground_shadow(110, 26)
    folder = os.path.join(out, DOG_DIR)
    os.makedirs(folder, exist_ok=True)
    atlas.write(images, os.path.join(folder, "c_dog.atlas"), "c_dog.png")
    sk = Skeleton(140, 130)
    for name, parent, x, y in BONES:
        sk.bone(name, parent, x, y)
    sk.slot("shadow", "root", "shadow")
    for n in range(1, 7):
        sk.region(f"dog{n:02d}", "shadow", "shadow", 0, 2, 110, 26)
    for slot, bone, name, (cx, cy) in SLOTS:
        sk.slot(slot, bone, slot)
        box = PARTS[name][1]
        ox, oy = _svg_centre(box)
        w, h = _svg_box_size(box)
        # the bone's origin is the drawing's origin; the slot centre shifts it into place
        for n in range(1, 7):
            sk.region(f"dog{n:02d}", slot, slot, cx + ox, cy + oy, w, h, path=f"dog{n:02d}_{name}")
    sk.skins = {"default": {}, **sk.skins}
    _dog_animations(sk)
    sk.key_rest_poses()
    sk.write(os.path.join(folder, "c_dog.json"))


def _gallop(a, period, lift, swing, stretch=1.0):
    q = period / 4
    a.translate("body", [(0, 0, 0), (q, 0, lift), (2 * q, 0, 0), (3 * q, 0, lift), (period, 0, 0)])
    a.rotate("body", [(0, 0), (q, 4), (2 * q, 0), (3 * q, -4), (period, 0)])
    for bone, phase in (("leg_fn", 0), ("leg_ff", 1), ("leg_bn", 2), ("leg_bf", 3)):
        sign = 1 if phase % 2 == 0 else -1
        a.rotate(bone, [(0, sign * swing), (2 * q, -sign * swing), (period, sign * swing)])
    a.rotate("tail", [(0, 10), (2 * q, -14), (period, 10)])
    a.rotate("ear_f", [(0, -8), (q, 10), (2 * q, -8), (3 * q, 10), (period, -8)])
    a.rotate("ear_b", [(0, -6), (q, 8), (2 * q, -6), (3 * q, 8), (period, -6)])
    a.rotate("head", [(0, 0), (q, -4), (2 * q, 0), (3 * q, -4), (period, 0)])
    if stretch != 1.0:
        a.scale("body", [(0, stretch, 1 / stretch), (2 * q, stretch * 1.03, 0.97 / stretch), (period, stretch, 1 / stretch)])


def _dog_animations(sk):
    a = sk.animation("aniIdle")
    a.translate("body", [(0, 0, 0), (0.8, 0, 2), (1.6, 0, 0)])
    a.rotate("tail", [(0, 12), (0.2, -12), (0.4, 12), (0.6, -12), (0.8, 12), (1.6, 12)])
    a.rotate("head", [(0, 0), (0.8, 3), (1.6, 0)])
    a.rotate("ear_f", [(0, 0), (0.9, 5), (1.6, 0)])
    _gallop(sk.animation("aniRun"), 0.4, 10, 34)
    a = sk.animation("aniSlow")
    a.translate("body", [(0, 0, -2), (0.35, 0, 2), (0.7, 0, -2)])
    for bone, sign in (("leg_fn", 1), ("leg_ff", -1), ("leg_bn", -1), ("leg_bf", 1)):
        a.rotate(bone, [(0, sign * 16), (0.35, -sign * 16), (0.7, sign * 16)])
    a.rotate("head", [(0, -10), (0.35, -6), (0.7, -10)])
    a.rotate("tail", [(0, -20), (0.35, -26), (0.7, -20)])
    a.rotate("ear_f", [(0, -14), (0.7, -14)])
    a = sk.animation("aniJump2")
    lift = [(0, 0), (0.1, 70), (0.2, 150), (0.3, 205), (0.4, 225), (0.5, 205), (0.6, 150), (0.7, 70), (0.8, 0)]
    a.translate("body", [(t, 0, y, "linear") for t, y in lift])
    a.rotate("body", [(0, 0), (0.15, 14), (0.4, 0), (0.65, -12), (0.8, 0)])
    for bone, sign in (("leg_fn", 1), ("leg_ff", 1), ("leg_bn", -1), ("leg_bf", -1)):
        a.rotate(bone, [(0, 0), (0.15, sign * 55), (0.6, sign * 40), (0.8, 0)])
    a.rotate("tail", [(0, 0), (0.3, 24), (0.8, 0)])
    a.rotate("ear_f", [(0, 0), (0.3, -24), (0.6, 18), (0.8, 0)])
    a.rotate("ear_b", [(0, 0), (0.3, -20), (0.6, 14), (0.8, 0)])
    a.scale("body", [(0, 1, 1), (0.7, 1, 1), (0.76, 1.08, 0.9), (0.8, 1, 1)])
    a = sk.animation("aniHit")
    a.translate("body", [(0, -4, -2), (0.1, -10, -3), (0.25, -4, -2), (0.4, -10, -3), (0.5, -4, -2)])
    a.rotate("body", [(0, 6), (0.25, 10), (0.5, 6)])
    a.rotate("head", [(0, 10), (0.12, -8), (0.25, 10), (0.37, -8), (0.5, 10)])
    a.rotate("ear_f", [(0, 20), (0.25, -10), (0.5, 20)])
    a.rotate("tail", [(0, -30), (0.5, -30)])
    _gallop(sk.animation("aniDash"), 0.28, 12, 48, 1.08)


# --- The dash glow ---

def dash(out):
    streaks = "".join(stroke(f"M{x} {y}H{x + length}", c, w, opacity=o) for x, y, length, w, c, o in (
        (-170, -30, 120, 8, "#fff6b0", 0.9), (-150, -6, 110, 10, "#ffffff", 0.95), (-180, 18, 130, 7, "#ffd34e", 0.9),
        (-130, 38, 80, 6, "#ffffff", 0.8)))
    glow = ('<radialGradient id="g"><stop offset="0" stop-color="#fff6b0" stop-opacity=".9"/><stop offset="1" stop-color="#ffd34e" stop-opacity="0"/></radialGradient>'
            '<ellipse cx="0" cy="0" rx="90" ry="62" fill="url(#g)"/>')
    images = {"streaks": _img(streaks, (-190, -50, 160, 100)), "glow": _img(glow, (-92, -64, 184, 128))}
    folder = os.path.join(out, RIG_DIR, "dash")
    os.makedirs(folder, exist_ok=True)
    atlas.write(images, os.path.join(folder, "dash.atlas"), "dash.png")
    sk = Skeleton(300, 130)
    sk.bone("root")
    sk.bone("glow", "root", -20, -10)
    sk.bone("streaks", "root", -60, -10)
    sk.slot("glow", "glow", "glow")
    sk.slot("streaks", "streaks", "streaks")
    sk.region("default", "glow", "glow", 0, 0, 184, 128)
    sk.region("default", "streaks", "streaks", -50, 0, 160, 100)
    a = sk.animation("aniDashlight")
    a.translate("streaks", [(0, 20, 0), (0.15, -20, 0), (0.3, 20, 0)])
    a.scale("streaks", [(0, 0.9, 1), (0.15, 1.15, 1), (0.3, 0.9, 1)])
    a.scale("glow", [(0, 1, 1), (0.15, 1.12, 1.08), (0.3, 1, 1)])
    sk.key_rest_poses()
    sk.write(os.path.join(folder, "dash.json"))


# --- Obstacles: origin at the base ---

def waterbloom(out):
    """The puddle's wet gloss and a few splashes; shown as it stands, never played."""
    shine = (gloss(-20, -6, 26, 4, 0.55) + gloss(26, -2, 10, 3, 0.45)
             + dots([(-52, -16), (48, -20), (-36, -26)], 5, "#8a5a34") + dots([(-53, -18), (47, -22)], 2, "#d9b48a"))
    images = {"shine": _img(shine, (-64, -34, 128, 44))}
    folder = os.path.join(out, RIG_DIR)
    os.makedirs(folder, exist_ok=True)
    atlas.write(images, os.path.join(folder, "waterbloom.atlas"), "waterbloom.png")
    sk = Skeleton(128, 44)
    sk.bone("root")
    sk.bone("shine", "root")
    sk.slot("shine", "shine", "shine")
    sk.region("default", "shine", "shine", 0, 12, 128, 44)
    sk.write(os.path.join(folder, "waterbloom.json"))


def ban(out):
    """A striped hurdle on two feet. aniIdle sways it a little; aniBroke knocks it apart."""
    bar = part(rounded_box(-46, -12, 92, 24, 8), "#ff5a5a", None, None,
               "".join(f'<path d="M{x} -12h14l-10 24h-14Z" fill="#fff"/>' for x in (-34, -6, 22)) + gloss(-14, -6, 22, 3, 0.45), width=4, off=(0, -4))
    leg = part(rounded_box(-5, -48, 10, 48, 5), "#c98757", None, None, width=3) + part(rounded_box(-16, -6, 32, 10, 5), "#a96a42", None, None, width=3)
    images = {"bar": _img(bar, (-50, -16, 100, 32)), "leg": _img(leg, (-18, -50, 36, 58)), "shadow": _ground_shadow(120, 24)}
    folder = os.path.join(out, RIG_DIR)
    atlas.write(images, os.path.join(folder, "ban.atlas"), "ban.png")
    sk = Skeleton(100, 80)
    sk.bone("root")
    sk.bone("leg_l", "root", -30, 0)
    sk.bone("leg_r", "root", 36, 0)
    sk.bone("bar", "root", 4, 52)
    sk.slot("shadow", "root", "shadow")
    sk.slot("leg_l", "leg_l", "leg")
    sk.slot("leg_r", "leg_r", "leg")
    sk.slot("bar", "bar", "bar")
    for s in ("leg_l", "leg_r"):
        sk.region("default", s, "leg", 0, 21, 36, 58)
    sk.region("default", "bar", "bar", 0, 0, 100, 32)
    sk.region("default", "shadow", "shadow", 4, 0, 120, 24)
    a = sk.animation("aniIdle")
    a.rotate("bar", [(0, -2), (0.6, 2), (1.2, -2)])
    a = sk.animation("aniBroke")
    a.translate("bar", [(0, 0, 0), (0.2, 30, 40, "out"), (0.6, 70, -30, "in")])
    a.rotate("bar", [(0, 0), (0.6, -120)])
    a.rotate("leg_l", [(0, 0), (0.3, 70, "in"), (0.6, 90)])
    a.rotate("leg_r", [(0, 0), (0.3, -70, "in"), (0.6, -90)])
    a.slots["shadow"] = {"color": [{"time": 0, "color": "ffffffff"}, {"time": 0.4, "color": "ffffff00"}]}
    a.slots["bar"] = {"color": [{"time": 0, "color": "ffffffff"}, {"time": 0.35, "color": "ffffffff"}, {"time": 0.6, "color": "ffffff00"}]}
    for s in ("leg_l", "leg_r"):
        a.slots[s] = {"color": [{"time": 0, "color": "ffffffff"}, {"time": 0.35, "color": "ffffffff"}, {"time": 0.6, "color": "ffffff00"}]}
    sk.key_rest_poses()
    sk.write(os.path.join(folder, "ban.json"))


def star_rig(out):
    """A glossy star with a twinkle, bobbing over its shadow."""
    body = part(star(0, 2, 30, 0.52, 5, 0, True), "#ffdb4d", "#f7b733", "#b9791d", gloss(-8, -10, 8, 5, 0.7), width=4, off=(-2, -4))
    face = '<circle cx="-7" cy="0" r="3" fill="#7a4a16"/><circle cx="7" cy="0" r="3" fill="#7a4a16"/><path d="M-5 7Q0 11 5 7" fill="none" stroke="#7a4a16" stroke-width="2" stroke-linecap="round"/>'
    twinkle = '<path d="M0 -14L3 -3L14 0L3 3L0 14L-3 3L-14 0L-3 -3Z" fill="#fff"/>'
    images = {"star": _img(body + face, (-36, -36, 72, 72)), "twinkle": _img(twinkle, (-16, -16, 32, 32))}
    folder = os.path.join(out, RIG_DIR)
    atlas.write(images, os.path.join(folder, "star.atlas"), "star.png")
    sk = Skeleton(72, 80)
    sk.bone("root")
    sk.bone("star", "root", 0, 30)
    sk.bone("twinkle", "star", 20, 22)
    sk.slot("star", "star", "star")
    sk.slot("twinkle", "twinkle", "twinkle")
    sk.region("default", "star", "star", 0, 0, 72, 72)
    sk.region("default", "twinkle", "twinkle", 0, 0, 32, 32)
    a = sk.animation("aniIdle")
    a.translate("star", [(0, 0, 0), (0.5, 0, 6), (1.0, 0, 0)])
    a.rotate("star", [(0, -8), (0.5, 8), (1.0, -8)])
    a.scale("twinkle", [(0, 0.2, 0.2), (0.3, 1.2, 1.2), (0.6, 0.2, 0.2), (1.0, 0.2, 0.2)])
    sk.key_rest_poses()
    sk.write(os.path.join(folder, "star.json"))
