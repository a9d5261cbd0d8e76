"""The face pictures that code puts into the dog's slots: eyeballs, eyelashes and the face masks.
They live under game/skeleton/dog/colthes/ (the folder name is spelled so on purpose: the game
looks the files up under that name)."""
import os

import numpy as np
from PIL import Image

from kit import render
from dogs import faces, geometry, rig
from dogs.breeds import breed

COLTHES = "game/skeleton/dog/colthes"


def _eye_image(markup, slot, side):
    return render.render(rig.eye_markup(markup, side), geometry.sketch_box(slot), geometry.K)


def _crisp(img, floor=64):
    """Drops faint alpha, so the painted coverage of a lash can reach its whole picture."""
    a = np.array(img)
    a[..., 3] = np.where(a[..., 3] < floor, 0, a[..., 3])
    return Image.fromarray(a, "RGBA")


def eyeball_files(item):
    return [f"{COLTHES}/{slot}/clothes{item:02d}_{slot}.png" for slot in ("eyeballl", "eyeballr")]


def build_eyeballs(out, item):
    for path, slot, side in zip(eyeball_files(item), ("eyeballl", "eyeballr"), (-1, 1)):
        render.save_png(_eye_image(faces.eyeball_picture(item, side), slot, side), os.path.join(out, path))


def lash_files(lash):
    return [f"{COLTHES}/{slot}/clothes{lash:02d}_{state}_{slot}.png" for slot in ("eye01", "eye02") for state in (1, 2, 3)]


def build_lashes(out, lash):
    """Lash style `lash`: dog (lash + 1) // 2, plain when odd, made up when even."""
    dog, made_up = (lash + 1) // 2, lash % 2 == 0
    for slot, side in (("eye01", -1), ("eye02", 1)):
        for state in (1, 2, 3):
            img = _crisp(_eye_image(faces.lash(dog, made_up, state, side), slot, side))
            render.save_png(img, os.path.join(out, f"{COLTHES}/{slot}/clothes{lash:02d}_{state}_{slot}.png"))


def mask_files(dog):
    return [f"{COLTHES}/headCorver/head{dog:02d}.png", f"{COLTHES}/head3/head{dog:02d}.png"]


def build_masks(out, dog):
    b = breed(dog)
    for path, ears in zip(mask_files(dog), (False, True)):
        img = render.render(rig.body.in_head(faces.mask(b, ears)), geometry.mask_box(), geometry.K)
        a = np.array(img)
        a[..., :3] = 255
        render.save_png(Image.fromarray(a, "RGBA"), os.path.join(out, path))
