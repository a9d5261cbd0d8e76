#!/usr/bin/env python3
"""The dressing room: icons of all 96 wearables (hats, glasses, outfits and shoes, drawn from the
same pictures the dogs wear), the four tab icons, the room, the wardrobe shelf, the progress bar,
the wish pieces and the scene file game/json/P004_dress.json."""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ART = os.path.dirname(HERE)
sys.path.insert(0, ART)
sys.path.insert(0, HERE)

from PIL import Image  # noqa: E402

from kit import render  # noqa: E402
from kit.build import Part  # noqa: E402
import layout  # noqa: E402
import pictures  # noqa: E402

# category: the slot whose picture stands for the wearable
SLOT = {1: "hat", 2: "glasses", 3: "dress", 4: "shoes01"}
ICON = layout.ICON


def icon_file(category, item):
    return f"{pictures.DRESS}/ico/suit{category:02d}/suit_{item:02d}.png"


# An outfit shows as the coat it is: the body piece over its three sleeves.
OUTFIT = ["leg02", "leg03", "leg01", "dress"]


def union_box(slots):
    from dogs import geometry
    boxes = [geometry.sketch_box(s) for s in slots]
    x0, y0 = min(b[0] for b in boxes), min(b[1] for b in boxes)
    x1, y1 = max(b[0] + b[2] for b in boxes), max(b[1] + b[3] for b in boxes)
    return (x0, y0, x1 - x0, y1 - y0)


def wearable(slot, item, size, margin=6):
    """The wearable's own picture, cut to what it covers and fitted into size x size."""
    from dress.make import markup
    from dogs import geometry
    if slot == "dress":
        img = render.render("".join(markup(s, item) for s in OUTFIT), union_box(OUTFIT), geometry.K * 1.6)
    else:
        img = render.render(markup(slot, item), geometry.sketch_box(slot), geometry.K * 1.6)
    bbox = img.getbbox()
    if bbox:
        img = img.crop(bbox)
    s = min((size - 2 * margin) / img.width, (size - 2 * margin) / img.height)
    img = img.resize((max(1, round(img.width * s)), max(1, round(img.height * s))), Image.LANCZOS)
    canvas = Image.new("RGBA", (size, size), (0, 0, 0, 0))
    canvas.alpha_composite(img, ((size - img.width) // 2, (size - img.height) // 2))
    return canvas


def icon(out, category, item):
    render.save_png(wearable(SLOT[category], item, ICON), os.path.join(out, icon_file(category, item)))


def tab_icon(out, category):
    render.save_png(wearable(SLOT[category], layout.TAB_ITEM[category], 84, 2), os.path.join(out, layout.tab_icon(category)))


def picture(out, path):
    markup, view = pictures.PICTURES[path]
    render.save_png(render.render(markup, view), os.path.join(out, path))


def scene(out):
    layout.write(out)


def main(out):
    part = Part("dressing", HERE, out)
    dress = [os.path.join(ART, "dress", f) for f in ("make.py", "hats.py", "glasses.py", "outfits.py", "shoes.py")] + \
            [os.path.join(ART, "dogs", f) for f in ("geometry.py", "body.py")]
    for category in SLOT:
        for item in range(1, 25):
            part.add(icon, category, item, outputs=[icon_file(category, item)], deps=dress)
        part.add(tab_icon, category, outputs=[layout.tab_icon(category)], deps=dress + [os.path.join(HERE, "layout.py")])
    for path in pictures.PICTURES:
        part.add(picture, path, outputs=[path], deps=[os.path.join(ART, "common", "pictures.py")])
    part.add(scene, outputs=[layout.SCENE], deps=[os.path.join(HERE, f) for f in ("layout.py", "pictures.py")])
    part.run()


if __name__ == "__main__":
    main(sys.argv[1])
