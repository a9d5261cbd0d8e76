#!/usr/bin/env python3
"""Contact sheets of the kitchen, drawn from the built scene file the way the game lays it out:
the scene at 16:9, 4:3 and 2:1 with the box closed and open, a food held at the dog's mouth,
the ten foods with their pieces and icons, each food bitten away bite by bite (the game's brush,
cut where the mouth falls), the box sliding in, and all six dogs on the rug.

    /usr/bin/python3 art/kitchen/preview.py --assets build/assets --out build/sheets/kitchen
"""
import argparse
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.dirname(HERE))
sys.path.insert(0, HERE)

import numpy as np  # noqa: E402
from PIL import Image  # noqa: E402

from kit import sheets  # noqa: E402
from kit.poser import Rig  # noqa: E402
from kit.preview import Preview  # noqa: E402
import foods  # noqa: E402
import layout as L  # noqa: E402

SCENE = "game/json/P001_food.json"
BRUSH_SCALE = 1.7


def mouth(assets, dog=1):
    rig = Rig(os.path.join(assets, f"game/skeleton/dog/dog{dog:02d}.json"), "dog01")
    x, y = rig.bone_world("zui", "aniHunger", 0)
    return L.PET_END[0] + 0.5 * x, L.PET_END[1] + 0.5 * y - 15


def state(assets, width, opened=True, held=None, bites=None):
    offset = (width - 1363) / 2
    ov = {"pet_layer": {"dx": L.PET_END[0] - L.PET_START[0]}, "pet": {"animation": ("aniHunger", 0.3)}}
    frame = L.FRAMES_IN[1]
    # what the scroller's clip hides, and the fill the game draws with its own timer
    ov.update({f"item{n:02d}": {"visible": False} for n in range(4, 11)})
    ov["bar02"] = {"visible": False}
    if opened:
        ov["box"] = {"visible": False}
        ov["foodBar"] = {"dx": L.BOX_POS[0] + offset - L.FOODBAR_PARK[0], "dy": L.BOX_POS[1] - L.TRAY_Y - L.FOODBAR_PARK[1]}
        ov["box_up"] = {"dx": L.LID_OPEN[0], "dy": L.LID_OPEN[1] - L.LID_CLOSED_Y}
    else:
        ov["box"] = {"dx": offset}
    if held:
        mx, my = mouth(assets)
        cx, cy = foods.centre(foods.BITTEN_BOX[held])
        ov[f"food_layer{held:02d}"] = {"visible": True, "dx": mx - cx - L.PARK[0] + 6, "dy": my + cy - L.PARK[1] - 10}
    p = Preview(assets, width)
    p.draw(SCENE, ov, frame)
    return p.result(), p.missing


def bite_strip(assets, n, brush):
    """Food n's bitten part eaten the way the game cuts it, each bite where the mouth falls on a
    food that the player moves a little between bites."""
    img = Image.open(os.path.join(assets, foods.bitten_path(n))).convert("RGBA")
    a = np.array(img)
    full = int((a[..., 3] > 0).sum())
    h, w = a.shape[:2]
    b = brush.resize((round(brush.width * BRUSH_SCALE), round(brush.height * BRUSH_SCALE)), Image.BICUBIC)
    ba = np.asarray(b)[..., 3].astype(np.float32) / 255
    spots = [(0.5, 0.75), (0.3, 0.45), (0.72, 0.42), (0.5, 0.2), (0.22, 0.8), (0.8, 0.8), (0.5, 0.5)]
    cells = [(f"food {n}: {full} px", img.copy())]
    for i, (u, v) in enumerate(spots):
        x0, y0 = round(u * w - b.width / 2), round(v * h - b.height / 2)
        for yy in range(b.height):
            for xx in range(b.width):
                X, Y = x0 + xx, y0 + yy
                if 0 <= X < w and 0 <= Y < h and ba[yy, xx] > 0:
                    a[Y, X, 3] = round(a[Y, X, 3] * (1 - ba[yy, xx]))
        left = int((a[..., 3] > 0).sum())
        cells.append((f"bite {i + 1}: {left / full:.0%}", Image.fromarray(a.copy())))
        if left / full < 0.2:
            break
    return cells


def main():
    ap = argparse.ArgumentParser(description=__doc__)
    ap.add_argument("--assets", default="build/assets")
    ap.add_argument("--out", default="build/sheets/kitchen")
    args = ap.parse_args()
    out = args.out
    missing = []
    for width, name in ((1363, "16x9"), (1024, "4x3"), (1536, "2x1")):
        for opened in (False, True):
            img, miss = state(args.assets, width, opened)
            missing += miss
            sheets.save(img, os.path.join(out, f"scene_{name}_{'open' if opened else 'closed'}.png"))
    img, _ = state(args.assets, 1363, True, held=3)
    sheets.save(img, os.path.join(out, "scene_held_cupcake.png"))
    img, _ = state(args.assets, 1363, True, held=7)
    sheets.save(img, os.path.join(out, "scene_held_drumstick.png"))
    # the box sliding in
    cells = []
    for f in range(0, L.FRAMES_IN[1] + 1, 5):
        p = Preview(args.assets, 1363)
        p.draw(SCENE, {"pet_layer": {"dx": L.PET_END[0] - L.PET_START[0]}}, f)
        cells.append((f"foodBar01 frame {f}", p.result().crop((800, 300, 1363, 768))))
    sheets.save(sheets.sheet(cells, 7, (280, 234)), os.path.join(out, "anim_foodBar01.png"))
    # the foods: icon, whole food in its layer, pieces
    cells = []
    for n in range(1, 11):
        cells.append((f"{n} icon", Image.open(os.path.join(args.assets, foods.icon_path(n)))))
        cells.append((f"{n} {foods.NAMES[n]}", Image.open(os.path.join(args.assets, foods.bitten_path(n)))))
        if n in foods.DOUBLE:
            cells.append((f"{n} leftover", Image.open(os.path.join(args.assets, foods.leftover_path(n)))))
    sheets.save(sheets.sheet(cells, 8, (160, 160)), os.path.join(out, "foods.png"))
    brush = Image.open(os.path.join(args.assets, "pen/solid_brush.png")).convert("RGBA")
    rows = []
    for n in range(1, 11):
        rows += bite_strip(args.assets, n, brush)
    sheets.save(sheets.sheet(rows, 8, (150, 150)), os.path.join(out, "bites.png"))
    # the six dogs at the rug
    cells = []
    back = Image.open(os.path.join(args.assets, "game/P001_food/background.png")).convert("RGBA")
    left = round(L.PET_END[0] + 214.5 - 210)
    for d in range(1, 7):
        rig = Rig(os.path.join(args.assets, f"game/skeleton/dog/dog{d:02d}.json"), "dog01")
        pic = rig.draw("aniHunger", 0.3, 0.5, (-420, 800, 840, 900))
        base = back.crop((left, 318, left + 420, 768))
        base.alpha_composite(pic, (0, (768 - 88) - 318 - 400))
        cells.append((f"dog{d:02d} skin dog01", base))
    sheets.save(sheets.sheet(cells, 6, (280, 300)), os.path.join(out, "dogs.png"))
    if missing:
        sys.exit("missing files: " + ", ".join(sorted(set(missing))))


if __name__ == "__main__":
    main()
