"""The digging game's two skeletons: the bomb that waits under a dune and bursts on the dog's
nose, and the sooty dog that the burst leaves behind for a moment."""
import copy
import os

from PIL import Image

from kit import atlas, render
from kit.shapes import part, gloss, circle_path, star, stroke, fluff
from kit.skeleton import Skeleton

BOMB_DIR = "game/skeleton/P006_gamedig/boomer"
BLACK_DIR = "game/skeleton/P006_gamedig/black"
BOMB_FILES = [f"{BOMB_DIR}/boomer.json", f"{BOMB_DIR}/boomer.atlas", f"{BOMB_DIR}/boomer.png"]
BLACK_FILES = [f"{BLACK_DIR}/black.json", f"{BLACK_DIR}/black.atlas", f"{BLACK_DIR}/black.png"]


def _bomb():
    body = part(circle_path(0, 8, 38), "#4a4a5e", "#34344a", "#1c1c2a", gloss(-14, -8, 10, 7, 0.7, -30), width=5, off=(-6, -8))
    cap = part("M-12 -34H12V-24H-12Z", "#8f98ad", "#707a90", "#3f4658", width=4, off=(-2, -3))
    fuse = stroke("M0 -34C4 -48 18 -50 22 -60", "#c98b52", 5)
    return body + cap + fuse


def _spark():
    return (part(star(0, 0, 16, 0.45, 8), "#ffd23f", "#ffb300", "#e07a00", width=2, off=(-1, -2))
            + '<circle r="5" fill="#ffffff"/>')


def _burst():
    cloud = part(fluff([(-90, 10), (-70, -50), (-10, -80), (50, -60), (90, -10), (70, 50), (10, 80), (-60, 60)], 40, 0.45),
                 "#ffe066", "#ffb84d", "#e0751f", part(star(0, 0, 60, 0.5, 10), "#ffffff", "#fff3a6", "#ffd23f", width=3, off=(-3, -4)),
                 width=6, off=(-8, -10))
    return cloud


def _smoke():
    return part(fluff([(-40, 0), (-20, -30), (20, -30), (40, 0), (20, 24), (-20, 24)], 20, 0.5), "#d9d9e3", "#b9b9c8", "#8f8fa3",
                width=4, off=(-4, -5))


def bomb(out):
    imgs = {"bomb": render.render(_bomb(), (-48, -66, 96, 116)), "spark": render.render(_spark(), (-20, -20, 40, 40)),
            "burst": render.render(_burst(), (-110, -100, 220, 200)), "smoke": render.render(_smoke(), (-48, -36, 96, 68))}
    sk = Skeleton(96, 116)
    sk.bone("root")
    sk.bone("body", "root")
    sk.bone("spark", "body", 22, 40)
    sk.bone("burst", "root", 0, 0)
    sk.bone("smoke1", "root", -30, 20)
    sk.bone("smoke2", "root", 34, 34)
    sk.slot("smoke1", "smoke1", None)
    sk.slot("smoke2", "smoke2", None)
    sk.slot("bomb", "body", "bomb")
    sk.slot("spark", "spark", "spark")
    sk.slot("burst", "burst", None)
    # picture centres relative to the bones, y up
    sk.region("default", "bomb", "bomb", 0, -8, 96, 116)
    sk.region("default", "spark", "spark", 0, 0, 40, 40)
    sk.region("default", "burst", "burst", 0, 0, 220, 200)
    sk.region("default", "smoke1", "smoke", 0, 0, 96, 68)
    sk.region("default", "smoke2", "smoke", 0, 0, 96, 68)
    a = sk.animation("aniIdle")
    a.scale("spark", [(0, 1, 1), (0.15, 1.3, 1.3), (0.3, 0.9, 0.9), (0.45, 1, 1)])
    a.rotate("spark", [(0, 0), (0.45, 90)])
    # the burst: the bomb swells and shakes, bursts, and leaves two puffs of smoke
    a = sk.animation("aniBoom")
    a.scale("body", [(0, 1, 1), (0.15, 1.15, 0.9), (0.3, 1.3, 1.3)])
    a.rotate("body", [(0, 0), (0.05, -8), (0.1, 8), (0.15, -8), (0.2, 8), (0.3, 0)])
    a.scale("burst", [(0, 0.2, 0.2), (0.3, 0.2, 0.2), (0.45, 1.25, 1.25, "out"), (0.7, 1.4, 1.4)])
    a.scale("smoke1", [(0.3, 0.4, 0.4), (0.9, 1.2, 1.2)])
    a.scale("smoke2", [(0.3, 0.4, 0.4), (0.9, 1.1, 1.1)])
    a.translate("smoke1", [(0.3, 0, 0), (0.9, -20, 40)])
    a.translate("smoke2", [(0.3, 0, 0), (0.9, 16, 50)])
    a.attachment("bomb", [(0, "bomb"), (0.3, None)])
    a.attachment("spark", [(0, "spark"), (0.3, None)])
    a.attachment("burst", [(0, None), (0.3, "burst"), (0.7, None)])
    a.attachment("smoke1", [(0, None), (0.35, "smoke"), (0.9, None)])
    a.attachment("smoke2", [(0, None), (0.4, "smoke"), (0.9, None)])
    a.slots.setdefault("burst", {})["color"] = [{"time": 0.3, "color": "ffffffff"}, {"time": 0.7, "color": "ffffff00"}]
    a.slots.setdefault("smoke1", {})["color"] = [{"time": 0.35, "color": "ffffffff"}, {"time": 0.9, "color": "ffffff00"}]
    a.slots.setdefault("smoke2", {})["color"] = [{"time": 0.4, "color": "ffffffff"}, {"time": 0.9, "color": "ffffff00"}]
    sk.key_rest_poses()
    folder = os.path.join(out, BOMB_DIR)
    os.makedirs(folder, exist_ok=True)
    atlas.write(imgs, os.path.join(out, BOMB_FILES[1]), "boomer.png")
    sk.write(os.path.join(out, BOMB_FILES[0]))


EYES = ("eyeballl", "eyeballr", "eye01", "eye02", "tishi01", "tishi02")


def _soot(img, slot):
    """The picture blackened by the burst: charcoal all over, the eyes left bright."""
    rgba = img.convert("RGBA")
    keep = 0.55 if slot in ("eyeballl", "eyeballr") else 0.18
    r, g, b, a = rgba.split()
    tint = Image.new("RGB", rgba.size, (46, 44, 54))
    mixed = Image.blend(tint, Image.merge("RGB", (r, g, b)), keep)
    mixed.putalpha(a)
    return mixed


DOGS = range(1, 7)
SOOT_SCALE = 0.5      # the sooty dog shows for a moment: half-size pictures, stretched into its boxes
EARS = ("ear_back_l", "ear_back_r", "ear_front_l", "ear_front_r")


def black(out):
    """The sooty dog: the dogs' shared bones and moves, so it stands exactly where the dog stood,
    with one skin a dog ("dog01" to "dog06", dog 1 by default) so each dog turns sooty in its own
    shape. Ears sit in front of the head or behind it: every skin fills both ear slots, with an
    empty picture where that dog has no ear, so one setup pose serves all six."""
    from dogs import rig
    from dogs.breeds import breed
    images, regions, skins, first = {}, {}, {}, None
    blank = Image.new("RGBA", (2, 2), (0, 0, 0, 0))
    for number in DOGS:
        b = breed(number)
        rects, paths = {}, {}
        for slot, atts in rig.parts(b).items():
            for name, (img, centre) in atts.items():
                sooty = _soot(img, slot)
                small = sooty.resize((max(2, round(img.width * SOOT_SCALE)), max(2, round(img.height * SOOT_SCALE))), Image.LANCZOS)
                key = (small.size, small.tobytes())
                if key not in regions:
                    regions[key] = f"d{number}_{slot}_{name}"
                    images[regions[key]] = small
                rects.setdefault(slot, {})[name] = (img.width, img.height, centre)
                paths.setdefault(slot, {})[name] = regions[key]
        skins[number] = (rects, paths)
        if first is None:
            first = rig.skeleton(b, rects)
    images["blank"] = blank
    sk = first
    for slot in sk.slots:
        if slot["name"] in EARS:
            slot["attachment"] = "ear_" + slot["name"][-1]
    sk.skins = {}
    for number in DOGS:
        rects, paths = skins[number]
        skin = f"dog{number:02d}"
        for slot in sk.slots:
            name, bone = slot["name"], slot["bone"]
            bx, by = rig.world(*rig.BONE_POS[bone])
            for att, (w, h, (cx, cy)) in rects.get(name, {}).items():
                sk.region(skin, name, att, cx - bx, cy - by, w, h, path=paths[name][att])
            if name in EARS and name not in rects:
                ear = "ear_" + name[-1]
                other = name.replace("back", "front") if "back" in name else name.replace("front", "back")
                w, h, (cx, cy) = rects[other][ear]
                sk.region(skin, name, ear, cx - bx, cy - by, w, h, path="blank")
    sk.copy_skin("dog01", "default")
    sk.skins = {"default": sk.skins.pop("default"), **sk.skins}
    boom = copy.deepcopy(sk.animations["aniScare"])
    boom.name = "aniBoom"
    sk.animations["aniBoom"] = boom
    folder = os.path.join(out, BLACK_DIR)
    os.makedirs(folder, exist_ok=True)
    atlas.write(images, os.path.join(out, BLACK_FILES[1]), "black.png")
    sk.write(os.path.join(out, BLACK_FILES[0]))
