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
W, H = 120, 170
SKINS = [f"dog{b.number:02d}a" for b in BREEDS] + ["dog01b", "dog04b", "dog06b"]


def colour_of(skin):
    b = BREEDS[int(skin[3:5]) - 1]
    if skin.endswith("a"):
        return b.fur
    second = b.tuft or b.ear_colour
    return second if second != b.fur else b.ear_colour


def tuft_markup(colour):
    pts = [(-44, 0), (-50, -60), (-30, -120), (-12, -160), (4, -130), (22, -165), (34, -110), (50, -50), (44, 0), (0, 12)]
    return part(fluff(pts, 30, 0.45), colour, palette.shade(colour), palette.line(colour),
                f'<path d="M-10 -20Q-14 -80 -4 -130M14 -20Q20 -70 18 -120" stroke="{palette.shade(colour, 0.2)}" stroke-width="6" fill="none" stroke-linecap="round"/>',
                6, (-8, -6))


def build(out):
    folder = os.path.join(out, FOLDER)
    os.makedirs(folder, exist_ok=True)
    images = {skin: render.render(tuft_markup(colour_of(skin)), (-W / 2, -H + 14, W, H)) for skin in SKINS}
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
