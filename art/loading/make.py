#!/usr/bin/env python3
"""The loading screen: one of three sunny places, a "one moment" tag at the bottom right and a
trail of paw prints that runs across while the next scene loads. The trail is two footprint
skeletons played one after the other; code picks the prints' colour to suit the place."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))

from kit import atlas, render  # noqa: E402
from kit.build import Part  # noqa: E402
from kit.scenefile import Scene, Sprite, Skeleton as SkeletonNode, Layer  # noqa: E402
from kit.skeleton import Skeleton  # noqa: E402
from loading import pictures as P  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
SOURCES = [os.path.join(HERE, f) for f in sorted(os.listdir(HERE)) if f.endswith(".py") and f != "make.py"]
FOLDER = "game/P033_loading"
SKELETON = "game/skeleton/P033_loading/footmark"
TAG = (312, 92)
# The tag's colour follows the prints of each place (bg01 pink, bg02 green, bg03 blue).
TAG_COLOURS = ["#ff7fa8", "#5cc46a", "#4aa8f0"]

# The opening lasts 1.5 s; the game plays it at three times the speed, twice in a row: 1 s.
DURATION = 1.5
PRINTS = 6
STEP = 78          # from one print to the next, along x
SIDE = 17          # left and right paws either side of the line


def background(out, i):
    img = render.render(P.PLACES[i - 1](), (0, 0, P.W, P.H))
    render.save_png(img, os.path.join(out, f"{FOLDER}/bg{i:02d}.png"))


def tag(out, i):
    img = render.render(P.waiting_tag(TAG_COLOURS[i - 1]), (-TAG[0] / 2, -TAG[1] / 2, TAG[0], TAG[1]))
    render.save_png(img, os.path.join(out, f"{FOLDER}/word{i:02d}.png"))


def footmark(out):
    images = {f"print_{skin}": render.render(P.paw_print(c), (-28, -32, 56, 56)) for skin, c in P.PRINT.items()}
    sk = Skeleton(STEP * PRINTS, 80)
    sk.bone("root")
    for i in range(PRINTS):
        name = f"p{i + 1}"
        sk.bone(name, "root", i * STEP, SIDE if i % 2 else -SIDE)
        sk.slot(name, name)          # empty in the setup pose: the trail starts clean
    sk.skins["default"] = {}
    for skin in P.PRINT:
        for i in range(PRINTS):
            sk.region(skin, f"p{i + 1}", "print", 0, 0, 56, 56, rotation=-90, path=f"print_{skin}")
    a = sk.animation("aniStart")
    for i in range(PRINTS):
        name = f"p{i + 1}"
        t = 0.1 + i * 0.22
        a.attachment(name, [(0, None), (t, "print")])
        a.scale(name, [(0, 0.2, 0.2), (t, 0.2, 0.2, "out"), (t + 0.08, 1.3, 1.3), (t + 0.18, 1, 1), (DURATION, 1, 1)])
    folder = os.path.join(out, os.path.dirname(SKELETON))
    os.makedirs(folder, exist_ok=True)
    atlas.write(images, os.path.join(out, SKELETON + ".atlas"), "footmark.png")
    sk.write(os.path.join(out, SKELETON + ".json"))


# Trails: where each of the two skeletons starts, and its turn (degrees, clockwise).
TRAILS = {"01": [(250, 236, -4), (700, 262, 3)], "02": [(240, 286, 10), (700, 214, -6)],
          "03": [(260, 214, -8), (710, 272, 4)]}


def scene(out):
    sc = Scene("P033_loading01")
    root = sc.root
    for i in range(1, len(P.PLACES) + 1):
        root.add(Sprite(f"bg{i:02d}", f"{FOLDER}/bg{i:02d}.png", 681.5, 384, size=(P.W, P.H), visible=i == 1))
    feet = Layer("footmark_Layer", 0, 0, anchor=(0, 0), size=(1363, 768))
    for name, steps in TRAILS.items():
        trail = Layer(name, 0, 0, anchor=(0, 0), size=(0, 0), visible=name == "01")
        for k, (x, y, turn) in enumerate(steps):
            trail.add(SkeletonNode(f"step{k + 1:02d}", SKELETON + ".json", x, y, skin="pink", autoplay=False, rotation=turn))
        feet.add(trail)
    root.add(feet)
    words = Layer("word_Layer", 1363 - TAG[0] / 2 - 24, 86, anchor=(0.5, 0.5), size=TAG)
    for i in range(1, len(P.PLACES) + 1):
        words.add(Sprite(f"{i:02d}", f"{FOLDER}/word{i:02d}.png", TAG[0] / 2, TAG[1] / 2, size=TAG, visible=i == 1))
    root.add(words)
    sc.write(os.path.join(out, "game/json/P033_loading01.json"))


def main(out):
    part = Part("loading", HERE, out)
    for i in range(1, len(P.PLACES) + 1):
        part.add(background, i, outputs=[f"{FOLDER}/bg{i:02d}.png"], deps=SOURCES)
        part.add(tag, i, outputs=[f"{FOLDER}/word{i:02d}.png"], deps=SOURCES)
    part.add(footmark, outputs=[SKELETON + ".json", SKELETON + ".atlas", os.path.dirname(SKELETON) + "/footmark.png"], deps=SOURCES)
    part.add(scene, outputs=["game/json/P033_loading01.json"], deps=SOURCES)
    part.run()


if __name__ == "__main__":
    main(sys.argv[1])
