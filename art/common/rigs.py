"""The small shared skeletons: the hint finger and the idea bubble."""
import os

from kit import atlas, render
from kit.shapes import part, fluff, circle_path, gloss, stroke
from kit.skeleton import Skeleton


def _image(markup, box, scale=1.0):
    return render.render(markup, box, scale)


def finger(out):
    """A pointing hand whose fingertip is the origin; aniTap taps again and again, aniTap01 taps
    once, aniTap03 presses and holds."""
    hand = (part("M-14 0C-22 30 -20 70 -18 96C-40 100 -52 130 -40 160C-20 200 40 210 70 180C92 150 90 110 76 92"
                 "C78 76 64 66 52 72C52 58 38 50 26 58C26 42 12 36 0 44L2 8C2 -8 -12 -10 -14 0Z",
                 "#ffe0c2", "#f5c39a", "#a9663a", gloss(-6, 20, 4, 12, 0.5), width=6, off=(-6, -6))
            + stroke("M28 60V90M52 74V100", "#d99a6a", 4))
    ring = '<circle r="40" fill="none" stroke="#fff" stroke-width="8" opacity=".9"/><circle r="40" fill="none" stroke="#63c7f7" stroke-width="3"/>'
    imgs = {"hand": _image(hand, (-60, -10, 160, 230)), "ring": _image(ring, (-48, -48, 96, 96))}
    sk = Skeleton(160, 230)
    sk.bone("root")
    sk.bone("tap", "root")
    sk.bone("ring", "root")
    sk.slot("ring", "ring", "ring", "ffffff00")
    sk.slot("hand", "tap", "hand")
    # the picture's box centre relative to the fingertip (origin), y up
    sk.region("default", "hand", "hand", 20, -105, 160, 230)
    sk.region("default", "ring", "ring", 0, 0, 96, 96)
    a = sk.animation("aniTap")
    a.translate("tap", [(0, 18, -18), (0.3, 0, 0, "out"), (0.45, 0, 0), (0.8, 18, -18)])
    a.scale("tap", [(0, 1, 1), (0.3, 0.94, 0.94), (0.45, 1, 1), (0.8, 1, 1)])
    a.scale("ring", [(0, 0.3, 0.3), (0.3, 0.3, 0.3), (0.7, 1.3, 1.3), (0.8, 1.3, 1.3)])
    a.slots["ring"] = {"color": [{"time": 0, "color": "ffffff00", "curve": "stepped"}, {"time": 0.3, "color": "ffffffff"},
                                 {"time": 0.7, "color": "ffffff00"}]}
    a = sk.animation("aniTap01")
    a.translate("tap", [(0, 18, -18), (0.25, 0, 0, "out"), (0.6, 0, 0)])
    a.scale("tap", [(0, 1, 1), (0.25, 0.94, 0.94), (0.6, 0.96, 0.96)])
    a.scale("ring", [(0, 0.3, 0.3), (0.25, 0.3, 0.3), (0.6, 1.3, 1.3)])
    a.slots["ring"] = {"color": [{"time": 0, "color": "ffffff00", "curve": "stepped"}, {"time": 0.25, "color": "ffffffff"},
                                 {"time": 0.6, "color": "ffffff00"}]}
    a = sk.animation("aniTap03")
    a.translate("tap", [(0, 0, 0), (0.5, 0, 0)])
    a.scale("tap", [(0, 0.94, 0.94), (0.25, 0.92, 0.92), (0.5, 0.94, 0.94)])
    a.scale("ring", [(0, 1, 1), (0.5, 1, 1)])
    a.slots["ring"] = {"color": [{"time": 0, "color": "ffffff66"}, {"time": 0.25, "color": "ffffffaa"}, {"time": 0.5, "color": "ffffff66"}]}
    folder = os.path.join(out, "game/skeleton/common")
    os.makedirs(folder, exist_ok=True)
    atlas.write(imgs, os.path.join(folder, "finger.atlas"), "finger.png")
    sk.write(os.path.join(folder, "finger.json"))


def idea_bubble(out):
    """The thought bubble over the dog; its icon sits at (55, 125) in the bubble's space."""
    cloud = part(fluff([(-70, -50), (-40, -90), (20, -100), (70, -70), (80, -10), (50, 45), (-20, 55), (-75, 20)], 46, 0.42),
                 "#ffffff", "#eaf2ff", "#7d8fb8", gloss(-30, -60, 28, 10, 0.9), width=6, off=(-6, -10))
    dot = part(circle_path(0, 0, 20), "#ffffff", "#eaf2ff", "#7d8fb8", width=5, off=(-3, -4))
    imgs = {"cloud": _image(cloud, (-110, -130, 220, 210)), "dot": _image(dot, (-26, -26, 52, 52))}
    sk = Skeleton(220, 260)
    sk.bone("root")
    sk.bone("cloud", "root", 55, 125)
    sk.bone("dot1", "root", 0, 10, scale=(0.6, 0.6))
    sk.bone("dot2", "root", 22, 42)
    # Nothing hides the bubble's node, so its setup pose shows nothing: aniIn and aniIdle put
    # the pictures in, and aniOut takes them away at its end.
    sk.slot("dot1", "dot1")
    sk.slot("dot2", "dot2")
    sk.slot("cloud", "cloud")
    sk.region("default", "dot1", "dot", 0, 0, 52, 52)
    sk.region("default", "dot2", "dot", 0, 0, 52, 52)
    sk.region("default", "cloud", "cloud", 0, 0 + 25, 220, 210)
    a = sk.animation("aniIn")
    a.scale("dot1", [(0, 0, 0), (0.15, 1.2, 1.2, "out"), (0.25, 1, 1)])
    a.scale("dot2", [(0, 0, 0), (0.1, 0, 0), (0.25, 1.2, 1.2, "out"), (0.35, 1, 1)])
    a.scale("cloud", [(0, 0, 0), (0.2, 0, 0), (0.45, 1.12, 1.12, "out"), (0.6, 1, 1)])
    a.translate("cloud", [(0, 0, 0), (0.6, 0, 0)])
    a = sk.animation("aniIdle")
    a.scale("cloud", [(0, 1, 1), (0.6, 1.04, 0.97), (1.2, 1, 1)])
    a.translate("cloud", [(0, 0, 0), (0.6, 0, 5), (1.2, 0, 0)])
    a.scale("dot1", [(0, 1, 1), (0.6, 1.08, 1.08), (1.2, 1, 1)])
    a.scale("dot2", [(0, 1, 1), (0.4, 1.06, 1.06), (1.2, 1, 1)])
    a = sk.animation("aniOut")
    a.scale("cloud", [(0, 1, 1), (0.12, 1.1, 1.1), (0.4, 0, 0, "in")])
    a.scale("dot2", [(0, 1, 1), (0.25, 0, 0)])
    a.scale("dot1", [(0, 1, 1), (0.3, 0, 0)])
    a.translate("cloud", [(0, 0, 0), (0.4, 0, 0)])
    shown = {"aniIn": [(0, True)], "aniIdle": [(0, True)], "aniOut": [(0, True), (0.4, False)]}
    for name, keys in shown.items():
        for slot, picture in (("dot1", "dot"), ("dot2", "dot"), ("cloud", "cloud")):
            sk.animations[name].attachment(slot, [(t, picture if on else None) for t, on in keys])
    folder = os.path.join(out, "game/skeleton/P032_main/idea_bubble")
    os.makedirs(folder, exist_ok=True)
    atlas.write(imgs, os.path.join(folder, "idea_bubble.atlas"), "idea_bubble.png")
    sk.write(os.path.join(folder, "idea_bubble.json"))
