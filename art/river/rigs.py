"""The river's skeletons: the dog seen from behind in its six coats, the ripple, the drifting raft,
the splash, the water pipe and the cannon. Skeleton y runs up; pictures are SVG (y down)."""
import os

from kit import atlas, render, palette
from kit.shapes import part, flat, gloss, ellipse_path, circle_path, rounded_box, stroke, fluff, star, smooth, dots
from kit.skeleton import Skeleton
from dogs.breeds import BREEDS

SK = "game/skeleton/P007_gamejump"


def _img(markup, box):
    return render.render(markup, box)


def _write(out, name, sk, images):
    folder = os.path.join(out, SK, name)
    os.makedirs(folder, exist_ok=True)
    atlas.write(images, os.path.join(folder, name + ".atlas"), name + ".png")
    sk.write(os.path.join(folder, name + ".json"))


# --- The dog from behind ---

def _scaled(points, k, dx=0, dy=0):
    return [(x * k + dx, y * k + dy) for x, y in points]


def _dog_parts(b):
    """The six dogs from behind, in the finish of their front views: the same coats, fur bumps,
    tufts, ear shapes and markings, the shade along the lower right and the outline in the coat's
    own dark tone."""
    fur, line, light = b.fur, b.line, b.light
    ear_colour = b.ear_colour
    bump = b.fluff * 0.22
    parts = {}
    parts["yinying"] = (f'<ellipse cx="0" cy="0" rx="70" ry="20" fill="{palette.SHADOW}" opacity=".3"/>', (-76, -24, 152, 48))
    # the back: a pear from behind, its markings clipped inside
    back = [(-58, -12), (-66, -62), (-46, -112), (0, -126), (46, -112), (66, -62), (58, -12), (0, 2)]
    body = fluff(back, bump * 1.2, 0.22) if bump else smooth(back)
    marks = ""
    if b.mask == "blaze":      # the tan saddle over a white rump and legs
        marks = (flat("M-70 -6C-60 -40 -30 -52 0 -52C30 -52 60 -40 70 -6V20H-70Z", light)
                 + flat("M-30 -118C-44 -96 -46 -72 -28 -60C-10 -52 10 -52 28 -60C46 -72 44 -96 30 -118Z", ear_colour, None) )
    elif b.mask == "husky":    # grey back, pale flanks and seat
        marks = flat("M-70 -30C-54 -20 -40 -40 -34 -70C-30 -90 -40 -110 -60 -120L-90 -120V20H-70Z", light) + \
            flat("M70 -30C54 -20 40 -40 34 -70C30 -90 40 -110 60 -120L90 -120V20H70Z", light) + \
            flat("M-40 -4C-30 -26 30 -26 40 -4V20H-40Z", light)
    elif b.mask == "spots":
        marks = "".join(flat(ellipse_path(x, y, rx, ry), ear_colour) for x, y, rx, ry in
                        ((-24, -84, 17, 13), (30, -56, 13, 11), (-40, -36, 8, 7), (14, -104, 7, 6)))
    else:                      # the paler seat the coat fades to
        marks = flat("M-44 -2C-36 -34 36 -34 44 -2V20H-44Z", light, None) if b.number in (1, 4) else ""
    seam = stroke("M0 -112C-4 -90 4 -70 0 -48", palette.mix(fur, line, 0.35), 3)
    parts["yi"] = (part(body, fur, b.shade, line, marks + seam + gloss(-26, -96, 15, 9, 0.45, -20), width=5, off=(-10, -8)),
                   (-84, -140, 168, 154))
    # a hind paw seen from below: the sole with its pads
    foot = part(ellipse_path(0, 0, 24, 16), light, palette.mix(light, b.shade, 0.35), line,
                flat(ellipse_path(0, 5, 10, 6), "#ff9fb0") + dots([(-13, -4), (0, -8), (13, -4)], 4, "#ff9fb0"), width=4, off=(-4, -4))
    parts["jiao"] = (foot, (-30, -22, 60, 44))
    parts["jiao2"] = (foot, (-30, -22, 60, 44))
    # the tail: a fluffy plume with a light tip, curled over for the pricked-eared dogs
    if b.ears == "up":
        tail_pts = [(2, -2), (-4, -36), (8, -64), (30, -76), (44, -62), (36, -48), (22, -38), (16, -2)]
    else:
        tail_pts = [(2, -2), (-2, -34), (10, -62), (28, -76), (40, -70), (30, -52), (20, -30), (16, -2)]
    tail = fluff(tail_pts, bump * 0.9 or 0, 0.3) if bump else smooth(tail_pts)
    tip = f'<circle cx="34" cy="-70" r="14" fill="{light}"/>' if b.number in (1, 3, 5) else ""
    parts["weiba"] = (part(tail, fur, b.shade, line, tip, width=4, off=(-4, -4)), (-10, -84, 60, 94))
    # the back of the head, its tuft and the markings that show from behind
    head_pts = [(-54, -2), (-58, -40), (-36, -70), (0, -78), (36, -70), (58, -40), (54, -2), (0, 14)]
    head = fluff(head_pts, bump, 0.22) if bump else smooth(head_pts)
    mark = ""
    if b.mask == "husky":
        mark = flat("M-22 18C-18 -6 18 -6 22 18Z", light) + flat("M-64 -10C-48 -6 -40 6 -40 20H-70Z", light) + \
            flat("M64 -10C48 -6 40 6 40 20H70Z", light)
    elif b.mask == "spots":
        mark = flat(ellipse_path(-30, -34, 24, 26), ear_colour, None) + flat(circle_path(22, -52, 7), ear_colour)
    elif b.mask == "blaze":
        mark = flat("M-8 -80C-6 -50 -10 -24 -18 14H18C10 -24 6 -50 8 -80Z", light)
    cheeks = "".join(flat(ellipse_path(x, 0, 14, 10), light) for x in (-50, 50)) if b.number in (1, 3, 5) else ""
    tuft_colour = b.tuft or fur
    tuft = part(fluff(_scaled([(-70, -178), (-62, -235), (0, -262), (62, -232), (68, -176), (0, -150)], 0.26, 0, -28), 13, 0.4),
                tuft_colour, palette.shade(tuft_colour, 0.08) if b.number in (2, 6) else b.shade, line, width=4, off=(-2, -4))
    parts["fa01"] = (part(head, fur, b.shade, line, mark + cheeks + gloss(-22, -54, 14, 8, 0.45, -20), width=5, off=(-8, -6)) + tuft,
                     (-66, -100, 132, 128))
    # the ears from behind: no pink inside, the ear's own coat
    if b.ears == "up":
        ear = part("M0 0C-6 -30 4 -66 22 -76C34 -60 32 -24 26 0Z", ear_colour, b.shade, line, width=4, off=(-4, -4))
    else:
        pts = [(0, -2), (-18, 8), (-28, 36), (-22, 64), (-6, 72), (8, 60), (12, 36), (10, 12)]
        ear = part(fluff(pts, bump * 0.7, 0.25) if bump else smooth(pts), ear_colour, palette.shade(ear_colour, 0.12), line,
                   width=4, off=(-4, -6))
    parts["xiu01"] = (ear, (-36, -86, 76, 170))
    parts["xiu02"] = (f'<g transform="scale(-1 1)">{ear}</g>', (-40, -86, 76, 170))
    collar = part("M-46 -10C-30 4 30 4 46 -10L42 6C26 20 -26 20 -42 6Z", "#ff6f91", "#e8507a", "#a83a5b",
                  gloss(-20, -2, 10, 3, 0.6), width=4, off=(-2, -3))
    bow = part("M0 6L-16 -4V16Z", "#ff6f91", None, "#a83a5b", width=3, off=(-1, -1)) + \
        part("M0 6L16 -4V16Z", "#ff6f91", None, "#a83a5b", width=3, off=(-1, -1)) + \
        part(circle_path(0, 6, 5), "#ffd34e", None, "#b9791d", width=2, off=(-1, -1))
    parts["bo"] = (f'<g transform="translate(0 -106)">{collar}{bow}</g>', (-52, -124, 104, 44))
    return parts


def pet_back(out):
    """The dog seen from behind, heading up and right; the origin is between its feet."""
    images = {}
    layout = {  # slot: (bone, x, y of the picture's box centre relative to the bone, in skeleton y up)
        "yinying": ("root", 0, 0),
        "jiao": ("legL", 0, 0),
        "jiao2": ("legR", 0, 0),
        "weiba": ("tail", 20, 37),
        "yi": ("body", 0, 63),
        "xiu01": ("earL", 2, -1),
        "xiu02": ("earR", -2, -1),
        "fa01": ("head", 0, 36),
        "bo": ("body", 0, 104),
    }
    sk = Skeleton(180, 300)
    sk.bone("root")
    sk.bone("hip", "root", 0, 18)
    sk.bone("legL", "root", -34, 10)
    sk.bone("legR", "root", 34, 10)
    sk.bone("body", "hip", 0, 0)
    sk.bone("tail", "body", 44, 40)
    sk.bone("head", "body", 6, 112)
    sk.bone("earL", "head", -34, 56)
    sk.bone("earR", "head", 34, 56)
    order = ["yinying", "jiao", "jiao2", "yi", "weiba", "bo", "xiu01", "xiu02", "fa01"]
    for slot in order:
        sk.slot(slot, layout[slot][0], slot)
    for b in BREEDS:
        skin = f"pet{b.number:02d}"
        for slot, (markup, box) in _dog_parts(b).items():
            name = f"{skin}/{slot}"
            images[name] = _img(markup, box)
            bx, by, bw, bh = box
            cx, cy = bx + bw / 2, -(by + bh / 2)
            ear_up = b.ears == "up"
            if slot in ("xiu01", "xiu02") and not ear_up:
                cy -= 40
            sk.region(skin, slot, slot, cx, cy, bw, bh, path=name)
    # the skeleton's first skin attaches the setup pictures
    sk.skins = {"default": sk.skins["pet01"], **sk.skins}
    a = sk.animation("aniIdle")
    a.scale("body", [(0, 1, 1), (0.6, 1.02, 0.97), (1.2, 1, 1)])
    a.rotate("tail", [(0, 0), (0.3, -18), (0.6, 8), (0.9, -18), (1.2, 0)])
    a.rotate("earL", [(0, 0), (0.6, 6), (1.2, 0)])
    a.rotate("earR", [(0, 0), (0.6, -6), (1.2, 0)])
    a.translate("head", [(0, 0, 0), (0.6, 0, -3), (1.2, 0, 0)])
    a = sk.animation("aniRun")
    a.translate("hip", [(0, 0, 0), (0.15, 0, 10), (0.3, 0, 0), (0.45, 0, 10), (0.6, 0, 0)])
    a.translate("legL", [(0, 0, 0), (0.15, 0, 14), (0.3, 0, 0), (0.6, 0, 0)])
    a.translate("legR", [(0, 0, 0), (0.3, 0, 0), (0.45, 0, 14), (0.6, 0, 0)])
    a.rotate("tail", [(0, 10), (0.3, -20), (0.6, 10)])
    a.rotate("earL", [(0, 0), (0.15, 14), (0.3, 0), (0.45, 14), (0.6, 0)])
    a.rotate("earR", [(0, 0), (0.15, -14), (0.3, 0), (0.45, -14), (0.6, 0)])
    a = sk.animation("aniJump")
    a.scale("body", [(0, 1.08, 0.86, "out"), (0.12, 0.94, 1.1), (0.3, 0.96, 1.06), (0.42, 1.1, 0.88), (0.55, 1, 1)])
    a.translate("legL", [(0, 0, 0), (0.12, -6, 16), (0.42, 0, 0), (0.55, 0, 0)])
    a.translate("legR", [(0, 0, 0), (0.12, 6, 16), (0.42, 0, 0), (0.55, 0, 0)])
    a.rotate("earL", [(0, 0), (0.12, 30), (0.42, -10), (0.55, 0)])
    a.rotate("earR", [(0, 0), (0.12, -30), (0.42, 10), (0.55, 0)])
    a.rotate("tail", [(0, 0), (0.12, 30), (0.55, 0)])
    a = sk.animation("aniHit")
    a.rotate("body", [(0, 0), (0.1, -14), (0.2, 12), (0.3, -10), (0.4, 6), (0.5, 0)])
    a.scale("body", [(0, 1, 1), (0.1, 1.1, 0.9), (0.5, 1, 1)])
    a.rotate("earL", [(0, 0), (0.1, 40), (0.3, -20), (0.5, 0)])
    a.rotate("earR", [(0, 0), (0.1, -40), (0.3, 20), (0.5, 0)])
    a = sk.animation("aniBehit")
    a.rotate("body", [(0, 0), (0.15, 12), (0.4, 0)])
    a.translate("head", [(0, 0, 0), (0.15, 4, -6), (0.4, 0, 0)])
    a = sk.animation("aniGo")
    a.translate("hip", [(0, 0, 0), (0.12, 0, 8), (0.25, 0, 0), (0.37, 0, 8), (0.5, 0, 0)])
    a.translate("legL", [(0, 0, 0), (0.12, 0, 18), (0.25, 0, 0), (0.5, 0, 0)])
    a.translate("legR", [(0, 0, 0), (0.25, 0, 0), (0.37, 0, 18), (0.5, 0, 0)])
    a.rotate("tail", [(0, 16), (0.25, -16), (0.5, 16)])
    sk.key_rest_poses()
    _write(out, "pet_back", sk, images)


# --- Water pieces ---

def wave_s(out):
    """The ripple ring around a stone's foot; aniAct rings out once after a landing."""
    ring = (f'<ellipse cx="0" cy="0" rx="86" ry="26" fill="none" stroke="#ffffff" stroke-width="6" opacity=".8"/>'
            f'<ellipse cx="0" cy="0" rx="70" ry="18" fill="none" stroke="#d8f6ff" stroke-width="4" opacity=".7"/>')
    images = {"ring": _img(ring, (-92, -32, 184, 64)), "ring2": _img(ring, (-92, -32, 184, 64))}
    sk = Skeleton(184, 64)
    sk.bone("root")
    sk.bone("r1", "root")
    sk.bone("r2", "root")
    sk.slot("ring", "r1", "ring")
    sk.slot("ring2", "r2", "ring2", "ffffff00")
    sk.region("default", "ring", "ring", 0, 0, 184, 64)
    sk.region("default", "ring2", "ring2", 0, 0, 184, 64)
    a = sk.animation("aniIdle")
    a.scale("r1", [(0, 1, 1), (1, 1.06, 1.1), (2, 1, 1)])
    a.scale("r2", [(0, 1, 1), (2, 1, 1)])
    a.slots["ring2"] = {"color": [{"time": 0, "color": "ffffff00"}, {"time": 2, "color": "ffffff00"}]}
    a = sk.animation("aniAct")
    a.scale("r1", [(0, 0.9, 0.9), (0.5, 1.15, 1.2), (0.8, 1, 1)])
    a.scale("r2", [(0, 0.8, 0.8), (0.8, 1.5, 1.6)])
    a.slots["ring2"] = {"color": [{"time": 0, "color": "ffffffff"}, {"time": 0.8, "color": "ffffff00"}]}
    sk.key_rest_poses()
    _write(out, "wave_s", sk, images)


def wave_l(out):
    """A drifting round raft of planks on a lily pad; the dog stands at (-5, 50) + 10."""
    pad = part(ellipse_path(0, 0, 92, 40), "#8fdc5e", inner=gloss(-30, -14, 30, 8, 0.4), width=6, off=(-6, -6))
    planks = "".join(part(rounded_box(-60 + i * 30, -30, 28, 52, 10), c, width=4, off=(-3, -3))
                     for i, c in enumerate(["#d9a066", "#cf935a", "#d9a066", "#cf935a"]))
    ring = f'<ellipse cx="0" cy="0" rx="104" ry="30" fill="none" stroke="#ffffff" stroke-width="5" opacity=".7"/>'
    images = {"raft": _img(pad + planks, (-100, -48, 200, 96)), "ripple": _img(ring, (-110, -36, 220, 72))}
    sk = Skeleton(200, 110)
    sk.bone("root")
    sk.bone("raft", "root", -5, 40)
    sk.bone("ripple", "root", -5, 22)
    sk.slot("ripple", "ripple", "ripple")
    sk.slot("raft", "raft", "raft")
    sk.region("default", "raft", "raft", 0, 0, 200, 96)
    sk.region("default", "ripple", "ripple", 0, 0, 220, 72)
    a = sk.animation("aniIdle")
    a.translate("raft", [(0, 0, 0), (0.8, 0, -4), (1.6, 0, 0)])
    a.rotate("raft", [(0, 0), (0.8, 2), (1.6, 0)])
    a.scale("ripple", [(0, 1, 1), (0.8, 1.06, 1.1), (1.6, 1, 1)])
    a = sk.animation("aniAct")
    a.translate("raft", [(0, 0, -10, "out"), (0.25, 0, 2), (0.5, 0, 0)])
    a.rotate("raft", [(0, 0), (0.5, 0)])
    a.scale("ripple", [(0, 0.9, 0.9), (0.5, 1.3, 1.3)])
    sk.key_rest_poses()
    _write(out, "wave_l", sk, images)


def waterbloom(out):
    """The splash of a fall: a crown of water and drops, over 0.35 s."""
    crown = ("M-60 0C-70 -30 -50 -60 -40 -90C-30 -60 -24 -50 -16 -70C-8 -100 8 -100 16 -70C24 -50 30 -60 40 -90"
             "C50 -60 70 -30 60 0Q0 20 -60 0Z")
    img = part(crown, "#d8f6ff", "#a9e6f7", "#3f9bc8", gloss(-20, -60, 8, 16, 0.8), width=5, off=(-4, -4))
    drop = part(circle_path(0, 0, 12), "#d8f6ff", None, "#3f9bc8", width=4, off=(-2, -2))
    images = {"crown": _img(img, (-76, -108, 152, 124)), "drop": _img(drop, (-16, -16, 32, 32))}
    sk = Skeleton(160, 160)
    sk.bone("root")
    sk.bone("crown", "root")
    for i in range(4):
        sk.bone(f"d{i}", "root")
    sk.slot("crown", "crown", "crown")
    sk.region("default", "crown", "crown", 0, 46, 152, 124)
    for i in range(4):
        sk.slot(f"drop{i}", f"d{i}", "drop")
        sk.region("default", f"drop{i}", "drop", 0, 0, 32, 32)
    a = sk.animation("aniAct")
    a.scale("crown", [(0, 0.2, 0.1, "out"), (0.2, 1.1, 1.1), (0.35, 0.6, 0.2)])
    for i, (dx, dy) in enumerate(((-70, 110), (-30, 150), (30, 150), (70, 110))):
        a.translate(f"d{i}", [(0, 0, 20, "out"), (0.2, dx, dy), (0.35, dx * 1.3, dy * 0.4)])
        a.scale(f"d{i}", [(0, 0.5, 0.5), (0.2, 1, 1), (0.35, 0.3, 0.3)])
    sk.key_rest_poses()
    _write(out, "waterbloom", sk, images)


def conduit(out):
    """A pipe standing beside a stone: it shakes (aniReady), then sprays across the stone (aniAct,
    slot "1/20001" is the jet), then rests (aniIdle)."""
    pipe = part("M-26 0L-26 -120C-26 -150 26 -150 26 -120L26 0Z", "#8fb4d0", inner=gloss(-10, -100, 6, 24, 0.5), width=6, off=(-5, -3))
    mouth = part("M-20 -150C-20 -190 50 -200 70 -170L60 -140C40 -160 10 -150 10 -130Z", "#6f97b8", width=6, off=(-3, -3))
    jet = ('<path d="M0 0C40 -30 120 -40 200 -20C150 -10 80 0 0 12Z" fill="#d8f6ff" stroke="#3f9bc8" stroke-width="4"/>'
           + "".join(f'<circle cx="{x}" cy="{y}" r="7" fill="#fff" stroke="#3f9bc8" stroke-width="3"/>' for x, y in ((210, -26), (190, 4), (226, 0))))
    images = {"pipe": _img(pipe + mouth, (-40, -210, 120, 216)), "jet": _img(jet, (-10, -60, 250, 80))}
    sk = Skeleton(260, 220)
    sk.bone("root")
    sk.bone("pipe", "root")
    sk.bone("jet", "pipe", 60, 160)
    sk.slot("pipe", "pipe", "pipe")
    sk.slot("1/20001", "jet", "jet")
    sk.region("default", "pipe", "pipe", 20, 102, 120, 216)
    sk.region("default", "1/20001", "jet", 115, 20, 250, 80)
    a = sk.animation("aniIdle")
    a.scale("pipe", [(0, 1, 1), (1, 1, 1.02), (2, 1, 1)])
    a.scale("jet", [(0, 0.05, 0.05), (2, 0.05, 0.05)])
    a = sk.animation("aniReady")
    a.rotate("pipe", [(0, 0), (0.1, 4), (0.2, -4), (0.3, 3), (0.4, 0)])
    a.scale("pipe", [(0, 1, 1), (0.2, 1.04, 0.96), (0.4, 1, 1)])
    a.scale("jet", [(0, 0.05, 0.05), (0.4, 0.05, 0.05)])
    a = sk.animation("aniAct")
    a.scale("jet", [(0, 0.1, 0.4, "out"), (0.15, 1, 1), (0.5, 1.05, 1.1), (0.7, 0.1, 0.4)])
    a.scale("pipe", [(0, 1, 1), (0.1, 0.94, 1.06), (0.7, 1, 1)])
    a.rotate("pipe", [(0, 0), (0.7, 0)])
    sk.key_rest_poses()
    _write(out, "conduit", sk, images)


def _cannon_pictures():
    """A toy cannon: a glossy blue barrel with gold bands and a star, on a rounded carriage with a
    spoked orange wheel and a gold mouth ring."""
    body = part("M-80 -20C-80 -70 -30 -110 10 -100L40 -30C20 0 -60 10 -80 -20Z", "#6c8cff", "#4f6fe6", "#2c3f99",
                gloss(-44, -72, 16, 9, 0.55, -30) + stroke("M-70 -28C-50 -10 10 -12 32 -34", "#4f6fe6", 5)
                + dots([(-56, -40), (-20, -30), (14, -44)], 5, "#ffd34e"), width=6, off=(-10, -10))
    bands = (stroke("M-58 -88L-2 -60", "#ffd34e", 10) + stroke("M-34 -142L18 -118", "#ffd34e", 10)
             + stroke("M-58 -88L-2 -60", "#d99a1e", 3).replace('stroke-linecap="round"', 'stroke-linecap="butt" transform="translate(2 5)"'))
    barrel = part("M-72 -60L-20 -170C-12 -186 24 -180 30 -160L10 -40Z", "#5f80f2", "#4563d6", "#2c3f99",
                  bands + part(star(-20, -108, 14, 0.5, 5, 0, True), "#ffe27a", "#ffd34e", "#b9791d", width=2, off=(-2, -2))
                  + gloss(-32, -140, 6, 22, 0.5, 25), width=6, off=(-10, -6))
    spokes = "".join(stroke(f"M0 0L{x} {y}", "#c97a2e", 5) for x, y in ((0, -24), (21, 12), (-21, 12)))
    wheel = part(circle_path(0, 0, 34), "#ffb347", "#f0953a", "#a4531f",
                 flat(circle_path(0, 0, 24), "#ffc870") + spokes + part(circle_path(0, 0, 9), "#a9663a", None, "#6e3d1e", width=3, off=(-2, -2))
                 + gloss(-14, -18, 8, 5, 0.6), width=5, off=(-5, -6))
    ring = part("M-46 -12C-46 -34 30 -34 30 -12C30 4 -46 4 -46 -12Z", "#ffd34e", "#f2b632", "#b9791d",
                gloss(-26, -24, 10, 3, 0.7), width=5, off=(-4, -4))
    return body, barrel, wheel, ring


def cannon(out):
    """The cannon: cannon2 is its body (drawn under the dog) and cannon1 the mouth ring over it.
    aniCannon recoils; cannon1 fires the event "Emitter" as the shot leaves."""
    body, barrel, wheel, ring = _cannon_pictures()
    sk = Skeleton(260, 260)
    sk.bone("root")
    sk.bone("barrel", "root", -20, 10)
    sk.bone("wheel", "root", 10, 0)
    sk.slot("barrel", "barrel", "barrel")
    sk.slot("body", "root", "body")
    sk.slot("wheel", "wheel", "wheel")
    sk.region("default", "barrel", "barrel", -21, 113, 120, 200)
    sk.region("default", "body", "body", -20, 55, 136, 120)
    sk.region("default", "wheel", "wheel", 0, 0, 76, 76)
    a = sk.animation("aniCannon")
    a.scale("barrel", [(0, 1, 1), (0.1, 1.08, 0.86), (0.2, 0.96, 1.08), (0.5, 1, 1)])
    a.rotate("wheel", [(0, 0), (0.2, -20), (0.5, 0)])
    sk.key_rest_poses()
    _write(out, "cannon2", sk, {"barrel": _img(barrel, (-80, -200, 120, 200)), "body": _img(body, (-90, -116, 136, 120)),
                                "wheel": _img(wheel, (-38, -38, 76, 76))})
    sk = Skeleton(100, 60)
    sk.bone("root")
    sk.bone("ring", "root", -28, 130)
    sk.slot("ring", "ring", "ring")
    sk.region("default", "ring", "ring", -8, 12, 84, 44)
    sk.event("Emitter")
    a = sk.animation("aniCannon")
    a.scale("ring", [(0, 1, 1), (0.1, 1.2, 0.8), (0.2, 0.95, 1.1), (0.5, 1, 1)])
    a.event(0.15, "Emitter")
    sk.key_rest_poses()
    _write(out, "cannon1", sk, {"ring": _img(ring, (-50, -34, 84, 44))})


RIGS = {"pet_back": pet_back, "wave_s": wave_s, "wave_l": wave_l, "waterbloom": waterbloom, "conduit": conduit,
        "cannon": cannon}
