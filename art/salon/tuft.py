"""The messy tuft of fur that stands out of the dog in the combing step: game/skeleton/P003_makeup/
roma. It points up from its root; the bone "bone4" sits at its tip, where the stroke's loose fur
flies from. Skins dogNNa are each dog's fur, dog01b, dog04b and dog06b their second coat colour.
"aniIdle" sways it; "aniAct" is the comb's stroke: it bends flat along the comb and springs up."""
import os

from PIL import Image

from kit import atlas, render, palette
from kit.skeleton import Skeleton
from kit.shapes import part, fluff
from dogs.breeds import BREEDS

FOLDER = "game/skeleton/P003_makeup"
W, H = 96, 140
SKINS = [f"dog{b.number:02d}a" for b in BREEDS] + ["dog01b", "dog04b", "dog06b"]


def colour_of(skin):
    b = BREEDS[int(skin[3:5]) - 1]
    if skin.endswith("a"):
        return b.fur
    second = b.tuft or b.ear_colour
    return second if second != b.fur else b.ear_colour


def line_of(skin):
    """The dog's own outline colour, so a tuft reads as part of its coat."""
    return BREEDS[int(skin[3:5]) - 1].line


def tuft_markup(colour, line):
    # three wisps of fur standing up from a shared root
    d = ("M-30 0C-40 -40 -44 -80 -26 -118C-20 -90 -12 -70 -6 -60C-8 -90 -2 -116 10 -132"
         "C12 -104 14 -84 16 -70C24 -92 36 -104 44 -108C40 -70 32 -30 30 0Q0 12 -30 0Z")
    return part(d, colour, palette.shade(colour, 0.1), line, "", 6, (-6, -4))


def build(out):
    folder = os.path.join(out, FOLDER)
    os.makedirs(folder, exist_ok=True)
    images = {skin: render.render(tuft_markup(colour_of(skin), line_of(skin)), (-W / 2, -H + 14, W, H)) for skin in SKINS}
    atlas.write(images, os.path.join(folder, "roma.atlas"), "roma.png")
    sk = Skeleton(W, H)
    sk.bone("root")
    sk.bone("tuft", "root", 0, 0, 90, 60)
    sk.bone("tip", "tuft", 70, 0, 0, 40)
    sk.bone("bone4", "tip", 60, 0)
    sk.slot("fur", "tuft", "fur")
    for skin in SKINS:
        # the picture stands on the root; in the bone's frame (rotated 90) it lies along x
        sk.region(skin, "fur", "fur", H / 2 - 14, 0, W, H, rotation=-90, path=skin)
    idle = sk.animation("aniIdle")
    idle.rotate("tuft", [(0, 0), (0.8, 6), (1.6, -6), (2.4, 0)])
    idle.rotate("tip", [(0, 0), (0.8, 8), (1.6, -8), (2.4, 0)])
    idle.scale("tuft", [(0, 1, 1), (1.2, 1.04, 0.97), (2.4, 1, 1)])
    act = sk.animation("aniAct")
    act.rotate("tuft", [(0, 0), (0.12, -55), (0.3, 20), (0.45, -8), (0.6, 0)])
    act.rotate("tip", [(0, 0), (0.12, -30), (0.3, 18), (0.6, 0)])
    act.scale("tuft", [(0, 1, 1), (0.12, 1.1, 0.8), (0.3, 0.95, 1.08), (0.6, 1, 1)])
    sk.key_rest_poses()
    sk.write(os.path.join(folder, "roma.json"))
