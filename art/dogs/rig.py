"""Builds one dog: renders its parts, packs them on one atlas page and writes the skeleton.

Output: game/skeleton/dog/dogNN.json, dogNN.atlas and the page dogNN.png, at world scale 1 (one
pixel a world unit), origin on the ground between the feet, facing left.
"""
import os

from kit import atlas, render
from kit.skeleton import Skeleton
from dogs import body, faces, geometry, moves, wet
from dogs.breeds import breed
from dogs.geometry import K, world, head, BONES, BONE_POS, BOX

DOG_DIR = "game/skeleton/dog"

# Slots in drawing order: (slot, bone). Code finds the slots by name; the other ones draw the coat.
SLOTS = [
    ("yy", "ground"), ("tail", "tail"), ("wet_b4", "wet_b4"),
    ("leg_bf", "leg_bf"), ("shoes04", "leg_bf"),
    ("leg_bn", "leg_bn"), ("wet_b3", "wet_b3"), ("leg03", "leg_bn"), ("shoes03", "leg_bn"),
    ("body", "st"), ("wet_a1", "wet_a1"), ("wet_b1", "wet_b1"),
    ("leg_ff", "leg_ff"), ("f_l_wet", "f_l_wet"), ("leg02", "leg_ff"), ("shoes02", "leg_ff"),
    ("leg_fn", "leg_fn"), ("f_r_wet", "f_r_wet"), ("leg01", "leg_fn"), ("shoes01", "leg_fn"),
    ("chest", "st"), ("wet_a2", "wet_a2"), ("wet_b2", "wet_b2"), ("dress", "st"), ("collar", "st"),
    ("ear_back_l", "ear_l"), ("ear_back_r", "ear_r"), ("headfur", "head"), ("cover", "head"),
    ("eyeballl", "eyeballl"), ("eyeballr", "eyeballr"), ("eye01", "eyeballl"), ("eye02", "eyeballr"),
    ("tishi01", "eyeballl"), ("tishi02", "eyeballr"),
    ("mouth", "zui"), ("nose", "bizi"), ("tears", "head"),
    ("ear_front_l", "ear_l"), ("ear_front_r", "ear_r"),
    ("hair", "hair"), ("cover2", "head"), ("sweat", "head"), ("glasses", "glasses"), ("hat", "hair"),
]
WET = list(wet.PATCHES)
TRANSPARENT = geometry.DRESS_SLOTS + ["cover", "cover2"]


def _head_box(x, y, w, h):
    hx, hy = head(x, y)
    return (hx, hy, w, h)


def _part(markup, box):
    """Renders `markup` over the sketch box, trims it, returns (image, world centre)."""
    img = render.render(markup, box, K)
    bb = img.getbbox() or (0, 0, 1, 1)
    bb = (max(0, bb[0] - 2), max(0, bb[1] - 2), min(img.width, bb[2] + 2), min(img.height, bb[3] + 2))
    img = img.crop(bb)
    cx = box[0] + (bb[0] + bb[2]) / 2 / K
    cy = box[1] + (bb[1] + bb[3]) / 2 / K
    return img, world(cx, cy)


def _boxed(markup, slot):
    (w, h), (cx, cy) = BOX[slot]
    img = render.render(markup, geometry.sketch_box(slot), K)
    return img, world(cx, cy)


def eye_markup(markup, side):
    return f'<g transform="translate({head(side * faces.EYE_X, faces.EYE_Y)[0]} {head(0, faces.EYE_Y)[1]})">{markup}</g>'


def parts(b):
    """{slot: {attachment: (image, world centre)}} of dog b's setup look and keyed faces."""
    P = {}
    put = lambda slot, name, value: P.setdefault(slot, {}).__setitem__(name, value)
    put("yy", "yy", _part(body.cast_shadow(b), (-230, -70, 600, 130)))
    put("tail", "tail", _part(body.tail(b), (160, -500, 240, 320)))
    for bone, (x, y) in geometry.LEGS.items():
        put(bone, bone, _part(body.leg(b, x, y, far=bone == "leg_bf"), (x - 95, y - 205, 180, 225)))
    put("body", "body", _part(body.body(b), (-160, -400, 480, 340)))
    put("chest", "chest", _part(body.chest(b), (-170, -390, 320, 300)))
    put("collar", "collar", _part(body.collar(b), (-160, -350, 310, 170)))
    put("headfur", "headfur", _part(body.in_head(body.head_fur(b)), _head_box(-300, -260, 600, 500)))
    for side, tag in ((-1, "l"), (1, "r")):
        if b.ears == "up":
            box = (40, -345, 230, 290) if side > 0 else (-270, -345, 230, 290)
            put(f"ear_back_{tag}", f"ear_{tag}", _part(body.in_head(body.ear(b, side)), _head_box(*box)))
        else:
            box = (100, -215, 250, 360) if side > 0 else (-350, -215, 250, 360)
            put(f"ear_front_{tag}", f"ear_{tag}", _part(body.in_head(body.ear(b, side)), _head_box(*box)))
    for kind in body.MOUTHS:
        put("mouth", f"mouth_{kind}", _part(body.in_head(body.mouth(kind)), _head_box(-100, 60, 200, 170)))
    put("nose", "nose", _part(body.in_head(body.nose(b)), _head_box(-50, 40, 100, 70)))
    for frame in (1, 2):
        put("tears", f"tears{frame}", _part(body.in_head(body.tears(frame - 1)), _head_box(-160, 30, 320, 190)))
    put("sweat", "sweat", _part(body.in_head(body.sweat()), _head_box(170, -180, 80, 110)))
    put("hair", "hair", _boxed(body.in_head(body.tuft(b)), "hair"))
    for slot in TRANSPARENT:
        if slot in BOX:
            put(slot, slot, _boxed("", slot))
    w, h = geometry.MASK
    hx, hy = BONE_POS["head"]
    for slot in ("cover", "cover2"):
        img = render.render("", geometry.mask_box(), K)
        put(slot, slot, (img, (K * hx, -K * hy + h / 2)))
    for slot, side in (("eyeballl", -1), ("eyeballr", 1)):
        put(slot, slot, _boxed(eye_markup(faces.eyeball_picture(b.number, side), side), slot))
    for slot, side in (("eye01", -1), ("eye02", 1)):
        put(slot, slot, _boxed(eye_markup(faces.lash(b.number, False, 1, side), side), slot))
    for slot, side in (("tishi01", -1), ("tishi02", 1)):
        put(slot, slot, _boxed(eye_markup(faces.lash_hint(b.number, side), side), slot))
    for slot in WET:
        x, y = BONE_POS[slot]
        pw, ph = wet.PATCHES[slot]
        img = render.render(wet.patch(b, slot, x, y), (x - pw / 2, y - ph / 2, pw, ph), K)
        put(slot, slot, (img, world(x, y)))
    return P


def skeleton(b, rects):
    """The skeleton of dog b; rects: {slot: {attachment: (w, h, world centre)}}."""
    sk = Skeleton()
    for name, parent, pos in BONES:
        wx, wy = world(*pos)
        if parent:
            px, py = world(*BONE_POS[parent])
            sk.bone(name, parent, wx - px, wy - py)
        else:
            sk.bone(name)
    skin = "default"
    for slot, bone in SLOTS:
        atts = rects.get(slot, {})
        setup = next(iter(atts), None)
        if slot == "mouth":
            setup = "mouth_smile"
        if slot in ("tears", "sweat"):
            setup = None
        colour = "ffffff00" if slot in WET else "ffffffff"
        sk.slot(slot, bone, setup, colour)
        bx, by = world(*BONE_POS[bone])
        for name, (w, h, (cx, cy)) in atts.items():
            sk.region(skin, slot, name, cx - bx, cy - by, w, h)
    sk.copy_skin("default", f"dog{b.number:02d}")
    if b.number != 1:
        # Some scenes ask for "dog01" whichever dog they show: here it is this dog.
        sk.copy_skin("default", "dog01")
    sk.event("eye01", "1")
    sk.event("eye02", "1")
    sk.event("takepho")
    for m in moves.moves(b.ears == "up"):
        m.write(sk.animation(m.name))
    still = sk.animations.pop("aniIdle0")
    sk.key_rest_poses()
    sk.animations["aniIdle0"] = still
    # Keyed attachments start from the setup face in every animation.
    for anim in sk.animations.values():
        if anim.name == "aniIdle0":
            continue
        for slot, first in (("mouth", "mouth_smile"), ("tears", None), ("sweat", None)):
            keys = anim.slots.setdefault(slot, {}).setdefault("attachment", [])
            if not any(k["time"] == 0 for k in keys):
                keys.insert(0, {"time": 0, "name": first})
    xs, ys = [], []
    for slot, atts in rects.items():
        for w, h, (cx, cy) in atts.values():
            xs += [cx - w / 2, cx + w / 2]
            ys += [cy - h / 2, cy + h / 2]
    sk.width, sk.height = max(xs) - min(xs), max(ys) - min(ys)
    return sk


def build(out, number):
    b = breed(number)
    P = parts(b)
    images, rects = {}, {}
    for slot, atts in P.items():
        for name, (img, centre) in atts.items():
            region = name if slot not in ("eyeballl", "eyeballr", "eye01", "eye02", "tishi01", "tishi02") else slot
            images[region] = img
            rects.setdefault(slot, {})[name] = (img.width, img.height, centre)
    folder = os.path.join(out, DOG_DIR)
    os.makedirs(folder, exist_ok=True)
    stem = f"dog{number:02d}"
    atlas.write(images, os.path.join(folder, stem + ".atlas"), stem + ".png")
    skeleton(b, rects).write(os.path.join(folder, stem + ".json"))
