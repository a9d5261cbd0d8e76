"""The three title dogs. They are the game's own dogs (same drawings and bones), each with the
two animations the title plays: aniIdle, which loops, and aniStart, the opening, played once.

- A (the snowball) only idles.
- B (the ginger) opens the title: a jump for joy and two barks, then it idles. Its opening ends
  in the setup pose, so the idle follows without a jump.
- C (the husky) turns round once and waves, ending in the setup pose, where it stays.
"""
import os

from kit import atlas
from dogs import rig, moves
from dogs.breeds import breed

FOLDER = "game/skeleton/P031_title"
DOGS = {"A": 2, "B": 1, "C": 3}
REST = {"rotate": 0.0, "translate": (0, 0), "scale": (1, 1)}


def chain(name, parts):
    """One Move made of others played one after another."""
    total = sum(p.duration for p in parts)
    out = moves.Move(name, total, fps=30)
    out.events = []
    starts, t = [], 0.0
    for p in parts:
        starts.append(t)
        t += p.duration
    keys = set()
    for p in parts:
        keys |= set(p.channels)
    for key in sorted(keys):
        def fn(tt, key=key):
            for p, s in zip(reversed(parts), reversed(starts)):
                if tt >= s - 1e-9:
                    f = p.channels.get(key)
                    return f(min(p.duration, tt - s)) if f else REST[key[0]]
            return REST[key[0]]
        out.channels[key] = fn
    for p, s in zip(parts, starts):
        for slot, ks in p.slots.items():
            out.slots.setdefault(slot, []).extend((s + kt, v) for kt, v in ks)
        for et, en, es in p.events:
            if en in ("eye01", "eye02"):
                out.events.append((s + et, en, es))
    return out


def build(out, letter):
    b = breed(DOGS[letter])
    P = rig.parts(b)
    images, rects = {}, {}
    for slot, atts in P.items():
        for name, (img, centre) in atts.items():
            region = name if slot not in ("eyeballl", "eyeballr", "eye01", "eye02", "tishi01", "tishi02") else slot
            images[region] = img
            rects.setdefault(slot, {})[name] = (img.width, img.height, centre)
    sk = rig.skeleton(b, rects)
    by_name = {m.name: m for m in moves.moves(b.ears == "up")}
    opening = {"A": ["aniHappy"], "B": ["aniHappy", "aniShout"], "C": ["aniShow01", "aniPose01"]}[letter]
    start = chain("aniStart", [by_name[k] for k in opening])
    idle = sk.animations["aniIdle"]
    sk.animations = {"aniIdle": idle}
    start.write(sk.animation("aniStart"))
    sk.key_rest_poses()
    for anim in sk.animations.values():
        for slot, first in (("mouth", "mouth_smile"), ("tears", None), ("sweat", None)):
            keys = anim.slots.setdefault(slot, {}).setdefault("attachment", [])
            if not any(k["time"] == 0 for k in keys):
                keys.insert(0, {"time": 0, "name": first})
    folder = os.path.join(out, FOLDER)
    os.makedirs(folder, exist_ok=True)
    stem = f"title_dog{letter}"
    atlas.write(images, os.path.join(folder, stem + ".atlas"), stem + ".png")
    sk.write(os.path.join(folder, stem + ".json"))
