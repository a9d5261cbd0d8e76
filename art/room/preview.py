#!/usr/bin/env python3
"""Contact sheets of the dog's room, drawn from the built assets the way the game reads them:
every prop and icon by page, the wallpapers, the bar pieces, and the furnished room at 16:9,
4:3 and 2:1 (the bar pinned to the visible left edge as the code does, a few props placed and
the dog standing at "pet"), the tips window over it, and the bar lowered.

    /usr/bin/python3 art/room/preview.py --assets build/assets --out build/sheets/room
"""
import argparse
import json
import os
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.dirname(HERE))
sys.path.insert(0, HERE)

from PIL import Image  # noqa: E402

from kit import sheets  # noqa: E402
from kit.preview import Preview, visible_width  # noqa: E402
import layout  # noqa: E402
import props  # noqa: E402

H = 768
# placed props: (page, item, x, y, scale)
FURNISHED = [(1, 1, 420, 330, 1.0), (3, 3, 700, 560, 0.9), (5, 3, 930, 200, 1.0), (5, 1, 1180, 330, 0.9),
             (2, 2, 260, 300, 0.7), (3, 1, 300, 600, 0.6), (3, 6, 1060, 660, 0.9), (1, 6, 120, 380, 0.8)]


def prop_node(page, item, x, y, s):
    path = f"game/P009_room/items/{props.PAGE_NAMES[page]}/Prop/{item:02d}.png"
    return {"Name": f"prop_{page}_{item}", "ctype": "SpriteObjectData", "FileData": {"Path": path},
            "Position": {"X": x, "Y": y}, "AnchorPoint": {"ScaleX": 0.5, "ScaleY": 0.5}, "Scale": {"ScaleX": s, "ScaleY": s}}


def find(node, name):
    if node.get("Name") == name:
        return node
    for c in node.get("Children", []):
        r = find(c, name)
        if r:
            return r
    return None


def staged(assets, aspect, paper=None, furnished=True, bar_down=False, popup=False):
    """A copy of the scene file as the room shows it on a screen of `aspect`."""
    with open(os.path.join(assets, layout.SCENE)) as f:
        doc = json.load(f)
    root = doc["Content"]["Content"]["ObjectData"]
    width = visible_width(aspect)
    origin = (layout.W - width) / 2
    slide = find(root, "slide_layer")
    slide["Position"]["X"] = origin
    left, right = find(slide, "left"), find(slide, "right")
    right["Position"]["X"] = width - 30 - 30
    for page in range(2, 6):
        find(slide, f"items_{page:02d}")["Position"]["Y"] -= 150
    find(slide, "button_01")["FileData"]["Path"] = "game/P009_room/bar/sign/01_1.png"
    if bar_down:
        ud = find(slide, "UpDown")
        slide["Position"]["Y"] = -(ud["Position"]["Y"] - 56)
        find(ud, "icon")["FileData"]["Path"] = "game/P009_room/bar/up.png"
    if paper:
        for tile in (1, 2):
            find(root, f"bg{tile:02d}")["FileData"]["Path"] = f"game/P009_room/items/04_paper/Prop/{paper:02d}/bg_{tile:02d}.png"
    layer = find(root, "propLayer")
    if furnished:
        layer["Children"] = [prop_node(*p) for p in FURNISHED]
        find(slide, "items_01")["Children"][0]["Children"][0]["VisibleForFrame"] = False
    pet = find(root, "pet")
    dog = {"Name": "dog", "ctype": "ZQSpineObjectData", "JsonFile": {"Path": "game/skeleton/dog/dog01.json"}, "Skin": "dog01",
           "Position": dict(pet["Position"]), "Scale": {"ScaleX": 0.55, "ScaleY": 0.55}, "AnchorPoint": {"ScaleX": 0, "ScaleY": 0}}
    layer.setdefault("Children", []).append(dog)
    pop = find(root, "popup")
    pop["VisibleForFrame"] = popup
    find(pop, "text")["LabelText"] = "Win gifts at the dog show!"
    # an absolute path: the staged copy stays out of the asset folder
    fd, path = tempfile.mkstemp(suffix=".json")
    with os.fdopen(fd, "w") as f:
        json.dump(doc, f)
    return path, width


def room(assets, aspect, **kw):
    path, width = staged(assets, aspect, **kw)
    pv = Preview(assets, width)
    pv.draw(path)
    os.remove(path)
    return pv.result((40, 30, 40, 255))


def main():
    ap = argparse.ArgumentParser(description=__doc__)
    ap.add_argument("--assets", default="build/assets")
    ap.add_argument("--out", default="build/sheets/room")
    a = ap.parse_args()
    os.makedirs(a.out, exist_ok=True)
    for name, aspect in (("room_16x9", 16 / 9), ("room_4x3", 4 / 3), ("room_2x1", 2.0)):
        room(a.assets, aspect, paper=3 if aspect == 2.0 else None).convert("RGB").save(os.path.join(a.out, name + ".png"))
    room(a.assets, 16 / 9, furnished=False, popup=True).convert("RGB").save(os.path.join(a.out, "room_popup.png"))
    room(a.assets, 16 / 9, paper=5, bar_down=True).convert("RGB").save(os.path.join(a.out, "room_bar_down.png"))
    items = "game/P009_room/items"
    for page, folder in props.PAGE_NAMES.items():
        count = layout.COUNTS[page]
        if page == 4:
            cells = [(f"{i:02d}", Image.open(os.path.join(a.assets, f"{items}/{folder}/Prop/{i:02d}/bg_01.png"))) for i in range(1, count + 1)]
        else:
            cells = [(f"{i:02d}", Image.open(os.path.join(a.assets, f"{items}/{folder}/Prop/{i:02d}.png"))) for i in range(1, count + 1)]
        sheets.save(sheets.sheet(cells, 5, (260, 260)), os.path.join(a.out, f"props_{folder}.png"))
    cells = []
    for page, folder in props.PAGE_NAMES.items():
        for i in range(1, layout.COUNTS[page] + 1):
            cells.append((f"{page}-{i:02d}", Image.open(os.path.join(a.assets, f"{items}/{folder}/Icon/{i:02d}.png"))))
    sheets.save(sheets.sheet(cells, 10, (112, 112)), os.path.join(a.out, "icons.png"))
    bar = "game/P009_room/bar"
    names = [f"sign/{p:02d}_{s}.png" for p in range(1, 6) for s in (0, 1)] + ["black.png", "new.png", "up.png", "down.png", "updown.png", "left.png", "right.png"]
    sheets.save(sheets.sheet([(nm, Image.open(os.path.join(a.assets, bar, nm))) for nm in names], 9, (120, 120)), os.path.join(a.out, "bar_pieces.png"))


if __name__ == "__main__":
    main()
