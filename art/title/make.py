#!/usr/bin/env python3
"""The title: a sunny garden in front of the dogs' house, the bouncing logo, three dogs that
answer a tap, and the big start button. The toolbar's buttons are the shared ones, and so is the store's notice ribbon (game/word.png),
which the map draws."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))

from kit import render  # noqa: E402
from kit.build import Part  # noqa: E402
from kit.scenefile import Scene, Sprite, Skeleton, Layer, Text  # noqa: E402
from title import pictures as P, dogs, logo  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
ART = os.path.dirname(HERE)
SOURCES = [os.path.join(HERE, f) for f in sorted(os.listdir(HERE)) if f.endswith(".py") and f != "make.py"]
DOG_SOURCES = [os.path.join(ART, "dogs", f) for f in sorted(os.listdir(os.path.join(ART, "dogs"))) if f.endswith(".py")]
FOLDER = "game/P031_title"

# (file, markup, view box, pixels a unit)
PICTURES = {
    f"{FOLDER}/bg.png": (P.background, (0, 0, P.W, P.H), 1.0),
    f"{FOLDER}/button_start.png": (P.start_button, (-106, -106, 212, 224), 1.0),
    f"{FOLDER}/privacy.png": (P.privacy_tag, (-114, -28, 228, 56), 1.0),
    f"{FOLDER}/more.png": (P.more_button, (-46, -46, 92, 96), 1.0),
}

# Where the dogs stand (their feet), their scale, and the box a tap on each one counts in,
# relative to the feet: (left, bottom, width, height) in scene units.
DOG_PLACES = {"A": (352, 212, -0.4), "B": (690, 222, 0.46), "C": (1012, 212, 0.4)}
DOG_BOX = (-300, -10, 660, 760)     # one dog in its own units, facing left


def picture(out, path):
    fn, box, scale = PICTURES[path]
    render.save_png(render.render(fn(), box, scale), os.path.join(out, path))


def dog_box(letter):
    x, y, s = DOG_PLACES[letter]
    left, bottom, w, h = DOG_BOX
    if s < 0:
        left = -(left + w)
    a = abs(s)
    return x + left * a, y + bottom * a, w * a, h * a


def scene(out):
    sc = Scene("P031_title")
    root = sc.root
    root.add(Sprite("bg", f"{FOLDER}/bg.png", 681.5, 384, size=(P.W, P.H)))
    root.add(Skeleton("logo", f"{dogs.FOLDER}/logo.json", 681.5, 612, animation="aniIdle", scale=(0.74, 0.74)))
    for letter, (x, y, s) in DOG_PLACES.items():
        root.add(Skeleton(letter, f"{dogs.FOLDER}/title_dog{letter}.json", x, y, autoplay=False, scale=(s, abs(s))))
    layer = Layer("button_layer", 0, 0, anchor=(0, 0), size=(1363, 768))
    for letter in DOG_PLACES:
        bx, by, bw, bh = dog_box(letter)
        layer.add(Layer(f"dog{letter}", bx, by, anchor=(0, 0), size=(bw, bh)))
    root.add(layer)
    privacy = Sprite("Privacy", f"{FOLDER}/privacy.png", 132, 728, size=(228, 56))
    privacy.add(Text("Text_1", "Privacy Policy", 126, 28, size=20, colour=(52, 92, 132)),
                Text("Text_2", "隐私政策", 126, 28, size=22, colour=(52, 92, 132), visible=False))
    root.add(privacy)
    root.add(Sprite("more", f"{FOLDER}/more.png", 66, 646, size=(92, 96)))
    root.add(Sprite("button_start", f"{FOLDER}/button_start.png", 681.5, 112, size=(212, 224)))
    sc.write(os.path.join(out, "game/json/P031_title.json"))


def main(out):
    part = Part("title", HERE, out)
    for path in PICTURES:
        part.add(picture, path, outputs=[path], deps=SOURCES)
    for letter in dogs.DOGS:
        stem = f"{dogs.FOLDER}/title_dog{letter}"
        part.add(dogs.build, letter, outputs=[stem + ".json", stem + ".atlas", stem + ".png"], deps=SOURCES + DOG_SOURCES)
    part.add(logo.build, dogs.FOLDER, outputs=[f"{dogs.FOLDER}/logo.json", f"{dogs.FOLDER}/logo.atlas", f"{dogs.FOLDER}/logo.png"], deps=SOURCES)
    part.add(scene, outputs=["game/json/P031_title.json"], deps=SOURCES + [os.path.join(HERE, "make.py")])
    part.run()


if __name__ == "__main__":
    main(sys.argv[1])
