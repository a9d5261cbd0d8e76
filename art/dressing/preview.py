#!/usr/bin/env python3
"""Contact sheets of the dressing room from the built assets: the room at 16:9, 4:3 and 2:1 with
the first shelf open, the tab column in, the dog at "pet" and its drop zones outlined; every
icon of the four shelves; and the slides as strips.

    /usr/bin/python3 art/dressing/preview.py --assets build/assets --out build/sheets/dressing
"""
import argparse
import json
import os
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.dirname(HERE))
sys.path.insert(0, HERE)

from PIL import Image, ImageDraw  # noqa: E402

from kit import sheets  # noqa: E402
from kit.preview import Preview, visible_width  # noqa: E402
import layout  # noqa: E402


def find(node, name):
    if node.get("Name") == name:
        return node
    for c in node.get("Children", []):
        r = find(c, name)
        if r:
            return r
    return None


def staged(assets):
    with open(os.path.join(assets, layout.SCENE)) as f:
        doc = json.load(f)
    root = doc["Content"]["Content"]["ObjectData"]
    pets = find(root, "pet_layer")
    pet = find(pets, "pet")
    pets["Children"].insert(0, {"Name": "dog", "ctype": "ZQSpineObjectData", "JsonFile": {"Path": "game/skeleton/dog/dog02.json"},
                                "Skin": "dog02", "Position": dict(pet["Position"]), "Scale": dict(pet["Scale"]),
                                "AnchorPoint": {"ScaleX": 0, "ScaleY": 0}})
    find(find(root, "cabinet01"), "cabinetbg")["FileData"]["Path"] = f"{layout.DRESS}/optionsBar/tap_1.png"
    find(find(root, "cabinet_layer01"), "cabinet_03")["Children"][2]["VisibleForFrame"] = True
    fd, path = tempfile.mkstemp(suffix=".json")
    with os.fdopen(fd, "w") as f:
        json.dump(doc, f)
    return path


def room(assets, aspect, frame, ov, zones=False):
    path = staged(assets)
    width = visible_width(aspect)
    pv = Preview(assets, width).draw(path, ov, frame)
    os.remove(path)
    img = pv.result()
    if zones:
        d = ImageDraw.Draw(img)
        ox = (width - layout.W) / 2 + ov.get("pet_layer", {}).get("dx", 0)
        for name, (x, y, w, h) in layout.zone_boxes().items():
            d.rectangle((ox + x - w / 2, 768 - y - h / 2, ox + x + w / 2, 768 - y + h / 2), outline=(60, 160, 60, 255), width=3)
    return img


def main():
    ap = argparse.ArgumentParser(description=__doc__)
    ap.add_argument("--assets", default="build/assets")
    ap.add_argument("--out", default="build/sheets/dressing")
    a = ap.parse_args()
    os.makedirs(a.out, exist_ok=True)
    open_ = {"optionsBar": {"dx": layout.BAR_IN - layout.BAR_OUT}, "pet_layer": {"dx": layout.SHIFT}}
    for name, aspect in (("dress_16x9", 16 / 9), ("dress_4x3", 4 / 3), ("dress_2x1", 2.0)):
        room(a.assets, aspect, 185, open_).convert("RGB").save(os.path.join(a.out, name + ".png"))
    room(a.assets, 16 / 9, 185, open_, True).convert("RGB").save(os.path.join(a.out, "dress_zones.png"))
    cells = []
    for d in range(1, 5):
        for k in range(1, 25):
            cells.append((f"{d}-{k:02d}", Image.open(os.path.join(a.assets, f"{layout.DRESS}/ico/suit{d:02d}/suit_{k:02d}.png"))))
    sheets.save(sheets.sheet(cells, 12, (116, 116)), os.path.join(a.out, "icons.png"))
    frames = [(f"pet01 {f}", room(a.assets, 16 / 9, f, {})) for f in (0, 15, 30)]
    frames += [(f"optionsBar01 {f}", room(a.assets, 16 / 9, f, {})) for f in (100, 112, 124)]
    frames += [(f"cabinet_layer02_1 {f}", room(a.assets, 16 / 9, f, {"optionsBar": {"dx": layout.BAR_IN - layout.BAR_OUT}})) for f in (210, 220, 230)]
    sheets.save(sheets.sheet(frames, 3, (455, 256)), os.path.join(a.out, "slides.png"))


if __name__ == "__main__":
    main()
