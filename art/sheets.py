#!/usr/bin/env python3
"""Draws contact sheets of the built assets: every dog, every animation as a strip of frames and
every wearable on a dog. The sheets are drawn by our own poser from the skeleton files, so they
also show that the files agree with each other.

    /usr/bin/python3 art/sheets.py --assets build/assets --out build/sheets
"""
import argparse
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from PIL import Image  # noqa: E402

from kit import sheets  # noqa: E402
from kit.poser import Rig  # noqa: E402
from dogs import moves  # noqa: E402

BG = (255, 246, 232, 255)
VIEW = (-330, 880, 690, 900)
COLTHES = "game/skeleton/dog/colthes"


def load(assets, dog, lash=None):
    rig = Rig(os.path.join(assets, f"game/skeleton/dog/dog{dog:02d}.json"), f"dog{dog:02d}")
    lash = lash or 2 * dog - 1
    for slot in ("eye01", "eye02"):
        for state in "123":
            p = os.path.join(assets, f"{COLTHES}/{slot}/clothes{lash:02d}_{state}_{slot}.png")
            if os.path.exists(p):
                rig.lash_images[(slot, state)] = Image.open(p)
    return rig


def dress(rig, assets, slots_items):
    for slot, item in slots_items:
        p = os.path.join(assets, f"{COLTHES}/{slot}/clothes{item:02d}_{slot}.png")
        if os.path.exists(p):
            rig.slot_images[slot] = Image.open(p)
            if slot == "hat":
                rig.hidden.add("hair")


def dogs_sheet(assets, out):
    cells = [(f"dog{d:02d}", load(assets, d).draw(None, 0, 0.5, VIEW, BG)) for d in range(1, 7)]
    sheets.save(sheets.sheet(cells, 6, (345, 370)), os.path.join(out, "dogs.png"))


def animation_sheets(assets, out, frames=8):
    rigs = {d: load(assets, d) for d in range(1, 7)}
    for i, name in enumerate(moves.NAMES):
        cells = []
        for d in (1 + i % 6, 1 + (i + 3) % 6):
            rig = rigs[d]
            length = rig.duration(name)
            for f in range(frames):
                t = length * f / (frames - 1)
                cells.append((f"dog{d:02d} {name} {t:.2f}s", rig.draw(name, t, 0.32, VIEW, BG)))
        sheets.save(sheets.sheet(cells, frames, (221, 237)), os.path.join(out, f"anim_{name}.png"))


def wearable_sheets(assets, out):
    groups = {
        "hats": [("hat",)], "glasses": [("glasses",)],
        "outfits": [("dress", "leg01", "leg02", "leg03")],
        "shoes": [("shoes01", "shoes02", "shoes03", "shoes04")],
    }
    for title, (slots,) in groups.items():
        cells = []
        for item in range(1, 25):
            d = 1 + (item - 1) % 6
            rig = load(assets, d)
            dress(rig, assets, [(s, item) for s in slots])
            cells.append((f"{title} {item:02d} dog{d:02d}", rig.draw(None, 0, 0.4, VIEW, BG)))
        sheets.save(sheets.sheet(cells, 6, (276, 296)), os.path.join(out, f"wear_{title}.png"))
    cells = []
    for item in range(1, 13):
        d = 1 + (item - 1) % 6
        rig = load(assets, d)
        dress(rig, assets, [("hair", item)])
        cells.append((f"hair {item:02d} dog{d:02d}", rig.draw(None, 0, 0.4, VIEW, BG)))
    sheets.save(sheets.sheet(cells, 6, (276, 296)), os.path.join(out, "wear_hair.png"))
    cells = []
    face = (-250, 620, 500, 330)
    for item in range(1, 19):
        d = 1 + (item - 1) % 6
        rig = load(assets, d)
        dress(rig, assets, [("eyeballl", item), ("eyeballr", item)])
        cells.append((f"eyes {item:02d} dog{d:02d}", rig.draw(None, 0, 0.6, face, BG)))
    for lash in range(1, 13):
        d = (lash + 1) // 2
        rig = load(assets, d, lash)
        for state in "123":
            rig.slot_images["eye01"] = rig.lash_images[("eye01", state)]
            rig.slot_images["eye02"] = rig.lash_images[("eye02", state)]
            cells.append((f"lash {lash:02d} state {state}", rig.draw(None, 0, 0.6, face, BG)))
    sheets.save(sheets.sheet(cells, 6, (300, 200)), os.path.join(out, "wear_eyes.png"))


def shared_sheet(assets, out):
    import glob
    files = sorted(glob.glob(os.path.join(assets, "button/*.png")) + glob.glob(os.path.join(assets, "game/common/**/*.png"), recursive=True)
                   + glob.glob(os.path.join(assets, "game/P032_main/**/*.png"), recursive=True)
                   + [os.path.join(assets, f) for f in ("appIcon.png", "pen/solid_brush.png", "fonts/num.png", "particles/tex_star.png")])
    cells = [(os.path.relpath(f, assets)[-28:], Image.open(f).convert("RGBA")) for f in files if os.path.exists(f)]
    finger = Rig(os.path.join(assets, "game/skeleton/common/finger.json"))
    finger.hidden = set()
    for anim in ("aniTap", "aniTap01", "aniTap03"):
        for t in (0.0, 0.3):
            cells.append((f"finger {anim} {t}", finger.draw(anim, t, 1.0, (-80, 60, 200, 260))))
    bubble = Rig(os.path.join(assets, "game/skeleton/P032_main/idea_bubble/idea_bubble.json"))
    for anim, t in (("aniIn", 0.3), ("aniIn", 0.6), ("aniIdle", 0.6), ("aniOut", 0.2)):
        cells.append((f"bubble {anim} {t}", bubble.draw(anim, t, 1.0, (-60, 260, 240, 280))))
    sheets.save(sheets.sheet(cells, 8, (170, 170)), os.path.join(out, "shared.png"))


def main():
    ap = argparse.ArgumentParser(description=__doc__)
    ap.add_argument("--assets", default="build/assets")
    ap.add_argument("--out", default="build/sheets")
    ap.add_argument("--only", choices=["dogs", "animations", "wearables", "shared"])
    args = ap.parse_args()
    if args.only in (None, "dogs"):
        dogs_sheet(args.assets, args.out)
    if args.only in (None, "animations"):
        animation_sheets(args.assets, args.out)
    if args.only in (None, "wearables"):
        wearable_sheets(args.assets, args.out)
    if args.only in (None, "shared"):
        shared_sheet(args.assets, args.out)


if __name__ == "__main__":
    main()
