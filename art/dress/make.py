#!/usr/bin/env python3
"""Everything the dogs wear: 24 hats, 24 glasses, 24 outfits (body and three sleeves), 24 pairs of
shoes and 12 hair styles. The pictures fill the boxes of the dogs' slots exactly, so one file
fits all six dogs."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))

from PIL import Image  # noqa: E402

from kit import render  # noqa: E402
from kit.build import Part  # noqa: E402
from dogs import geometry  # noqa: E402
from dogs.body import in_head  # noqa: E402
from dress import hats, glasses, outfits, shoes, hair  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
COLTHES = "game/skeleton/dog/colthes"
SOURCES = [os.path.join(os.path.dirname(HERE), "dogs", "geometry.py"), os.path.join(os.path.dirname(HERE), "dogs", "body.py")]
FAMILIES = {
    "hat": ["hat"], "glasses": ["glasses"], "outfit": ["dress", "leg01", "leg02", "leg03"],
    "shoes": ["shoes01", "shoes02", "shoes03", "shoes04"], "hair": ["hair"],
}
LEG_OF = {"leg01": "leg_fn", "leg02": "leg_ff", "leg03": "leg_bn",
          "shoes01": "leg_fn", "shoes02": "leg_ff", "shoes03": "leg_bn", "shoes04": "leg_bf"}


def file_of(slot, item):
    return f"{COLTHES}/{slot}/clothes{item:02d}_{slot}.png"


def markup(slot, item):
    if slot == "hat":
        return in_head(hats.hat(item))
    if slot == "glasses":
        return in_head(glasses.glasses(item))
    if slot == "hair":
        return in_head(hair.hair(item))
    if slot == "dress":
        return outfits.dress(item)
    x, y = geometry.LEGS[LEG_OF[slot]]
    if slot.startswith("leg"):
        return outfits.sleeve(item, x, y)
    return shoes.shoe(item, x, y, far=slot == "shoes04")


def build(out, family, item):
    for slot in FAMILIES[family]:
        img = render.render(markup(slot, item), geometry.sketch_box(slot), geometry.K)
        render.save_png(img, os.path.join(out, file_of(slot, item)))


def build_blanks(out):
    for slot in geometry.DRESS_SLOTS:
        w, h = geometry.BOX[slot][0]
        render.save_png(Image.new("RGBA", (w, h), (0, 0, 0, 0)), os.path.join(out, f"{COLTHES}/{slot}/cloth000.png"))


def main(out):
    part = Part("dress", HERE, out)
    modules = {"hat": hats, "glasses": glasses, "outfit": outfits, "shoes": shoes, "hair": hair}
    for family, slots in FAMILIES.items():
        count = 12 if family == "hair" else 24
        deps = SOURCES + [modules[family].__file__]
        for item in range(1, count + 1):
            part.add(build, family, item, outputs=[file_of(s, item) for s in slots], deps=deps)
    part.add(build_blanks, outputs=[f"{COLTHES}/{s}/cloth000.png" for s in geometry.DRESS_SLOTS])
    part.run()


if __name__ == "__main__":
    main(sys.argv[1])
