"""The show's skeletons: the reporter's speech bubble that pops up over a frame, the heart that
breaks over a wrong pose, and the three gift boxes of the podium (gold, silver, bronze), which
shake on the first tap and burst open on the second."""
import os

from kit import atlas, render
from kit.shapes import part, gloss, circle_path, heart, rounded_box, stroke, mirror, star
from kit.skeleton import Skeleton

BUBBLE_DIR = "game/skeleton/P008_show/bubble"
HEART_DIR = "game/skeleton/P008_show/heartbreak"
GIFT_DIR = "game/skeleton/P008_show/giftbox"
BUBBLE_FILES = [f"{BUBBLE_DIR}/bubble.json", f"{BUBBLE_DIR}/bubble.atlas", f"{BUBBLE_DIR}/bubble.png"]
HEART_FILES = [f"{HEART_DIR}/heartbreak.json", f"{HEART_DIR}/heartbreak.atlas", f"{HEART_DIR}/heartbreak.png"]
GIFT_FILES = [f"{GIFT_DIR}/giftbox.json", f"{GIFT_DIR}/giftbox.atlas", f"{GIFT_DIR}/giftbox.png"]
GIFT_SKINS = {"gift_1": ("#ffd34e", "#b9791d", "#ff6f91"), "gift_2": ("#c5d3e8", "#6d7f9e", "#63c7f7"),
              "gift_3": ("#e0a36b", "#8c5a2e", "#8fdc5e")}


class Rig:
    """Pictures drawn in SVG units (y down) around the origin, hung on bones placed by their pivot
    in the same space; written as a skeleton (y up, bone-relative) with its atlas."""

    def __init__(self, width, height):
        self.sk = Skeleton(width, height)
        self.sk.bone("root")
        self.pivots = {"root": (0.0, 0.0)}
        self.images = {}

    def bone(self, name, parent, pivot):
        px, py = self.pivots[parent]
        self.sk.bone(name, parent, pivot[0] - px, -(pivot[1] - py))
        self.pivots[name] = pivot

    def piece(self, slot, bone, markup, box, skin="default", image=None):
        """The slot's attachment is named after the slot in every skin; `image` names the
        skin's own picture."""
        x, y, w, h = box
        bx, by = self.pivots[bone]
        image = image or slot
        self.images[image] = render.render(markup, box)
        self.sk.region(skin, slot, slot, x + w / 2 - bx, -(y + h / 2 - by), w, h, path=image)
        if not any(s["name"] == slot for s in self.sk.slots):
            self.sk.slot(slot, bone, slot)

    def write(self, folder, name):
        os.makedirs(folder, exist_ok=True)
        self.sk.key_rest_poses()
        atlas.write(self.images, os.path.join(folder, name + ".atlas"), name + ".png")
        self.sk.write(os.path.join(folder, name + ".json"))


def bubble(out):
    """A round speech bubble on the frame's corner; aniIn pops it up with a squash."""
    rig = Rig(150, 130)
    rig.bone("bubble", "root", (0, 50))
    d = "M-64 -40Q-64 -100 0 -100Q64 -100 64 -40Q64 20 0 20Q-12 20 -22 17L-44 40L-40 8Q-64 -8 -64 -40Z"
    rig.piece("bubble", "bubble", part(d, "#ffffff", "#eef2ff", "#7a86b8", gloss(-30, -80, 12, 6, 0.6), width=5, off=(-5, -6)),
              (-72, -108, 144, 156))
    a = rig.sk.animation("aniIn")
    a.scale("bubble", [(0, 0.1, 0.1), (0.2, 1.15, 0.9), (0.32, 0.95, 1.08), (0.45, 1, 1)])
    rig.write(os.path.join(out, BUBBLE_DIR), "bubble")


def heartbreak(out):
    """A heart that cracks in two and the halves fall apart: the pose was not the asked one."""
    rig = Rig(110, 100)
    rig.bone("left", "root", (-4, 30))
    rig.bone("right", "root", (4, 30))
    whole = heart(0, 0, 90)
    crack = "M0 -20L-8 -4L6 8L-4 30"
    left = f'<clipPath id="hl"><path d="M-60 -60H0L-8 -4L6 8L-4 40H-60Z"/></clipPath><g clip-path="url(#hl)">' + \
        part(whole, "#ff6f91", None, None, gloss(-16, -12, 8, 5, 0.6), width=5, off=(-4, -5)) + "</g>"
    right = f'<clipPath id="hr"><path d="M60 -60H0L-8 -4L6 8L-4 40H60Z"/></clipPath><g clip-path="url(#hr)">' + \
        part(whole, "#ff6f91", None, None, width=5, off=(-4, -5)) + "</g>" + stroke(crack, "#a83a5b", 4)
    rig.piece("left", "left", left, (-56, -46, 112, 92))
    rig.piece("right", "right", right, (-56, -46, 112, 92))
    a = rig.sk.animation("aniAngry")
    for bone, sign in (("left", -1), ("right", 1)):
        a.scale(bone, [(0, 0.2, 0.2), (0.2, 1.1, 1.1), (0.35, 1, 1), (1.0, 1, 1)])
        a.rotate(bone, [(0, 0), (0.4, 0), (0.6, 18 * sign), (1.0, 30 * sign)])
        a.translate(bone, [(0, 0, 0), (0.4, 0, 0), (0.6, 16 * sign, -6), (1.0, 26 * sign, -60)])
    rig.write(os.path.join(out, HEART_DIR), "heartbreak")


def gift_box(out):
    rig = Rig(160, 170)
    rig.bone("box", "root", (0, 0))
    rig.bone("lid", "box", (0, -86))
    rig.bone("bow", "lid", (0, -106))
    for skin, (fill, line, ribbon) in GIFT_SKINS.items():
        body = part(rounded_box(-58, -88, 116, 88, 12), fill, None, line,
                    part("M-11 -92H11V4H-11Z", ribbon, None, None, width=0, off=(0, 0)) + gloss(-34, -70, 9, 16, 0.4), width=5, off=(-5, -7))
        lid = part(rounded_box(-66, -114, 132, 32, 10), fill, None, line,
                   part("M-11 -118H11V-78H-11Z", ribbon, None, None, width=0, off=(0, 0)), width=5, off=(-3, -5))
        bow = mirror(part("M0 -106C-14 -140 -50 -144 -42 -120C-38 -110 -16 -106 0 -106Z", ribbon, None, None, width=4, off=(-2, -3)))
        medal = part(star(0, -44, 20, 0.5, 5, 0, True), "#ffffff", None, line, width=3, off=(-2, -2))
        suffix = skin[-1]
        rig.piece("box", "box", body + medal, (-66, -96, 132, 104), skin, f"box{suffix}")
        rig.piece("lid", "lid", lid, (-72, -122, 144, 48), skin, f"lid{suffix}")
        rig.piece("bow", "bow", bow, (-50, -148, 100, 48), skin, f"bow{suffix}")
    a = rig.sk.animation("aniIdle")
    a.scale("box", [(0, 1, 1), (0.5, 1.04, 0.96), (1.0, 1, 1)])
    a = rig.sk.animation("aniAct")
    a.rotate("box", [(0, 0), (0.1, -10), (0.2, 10), (0.3, -8), (0.4, 6), (0.5, 0)])
    a.scale("box", [(0, 1, 1), (0.25, 1.08, 0.92), (0.5, 1, 1)])
    a = rig.sk.animation("aniOpen")
    a.rotate("box", [(0, 0), (0.1, -8), (0.2, 8), (0.3, 0), (1.2, 0)])
    a.scale("box", [(0, 1, 1), (0.3, 1, 1), (0.45, 1.2, 0.8), (0.6, 0.92, 1.1), (0.8, 1, 1), (1.2, 0, 0)])
    a.translate("lid", [(0, 0, 0), (0.4, 0, 0), (0.7, 40, 160), (1.2, 90, 130)])
    a.rotate("lid", [(0, 0), (0.4, 0), (1.2, -70)])
    rig.write(os.path.join(out, GIFT_DIR), "giftbox")
