"""A small rig builder for the map's animated pieces.

A rig is drawn in SVG units (y down) around its origin on the ground, as pictures hung on bones.
Bones are placed by their pivot in the same drawing space; the builder turns pivots and picture
boxes into the skeleton's own space (y up, bone-relative) and writes the skeleton, its atlas and
its page.
"""
import os

from kit import atlas, render
from kit.skeleton import Skeleton


class Rig:
    def __init__(self, width, height, scale=1.0):
        self.width, self.height, self.scale = width, height, scale
        self.sk = Skeleton(width, height)
        self.sk.bone("root")
        self.pivots = {"root": (0.0, 0.0)}
        self.images = {}
        self.slots = []

    def bone(self, name, parent, pivot, scale=(1, 1)):
        px, py = self.pivots[parent]
        self.sk.bone(name, parent, pivot[0] - px, -(pivot[1] - py), scale=scale)
        self.pivots[name] = pivot
        return name

    def piece(self, slot, bone, markup, box, alternates=(), visible=True, color="ffffffff"):
        """A picture of `markup` cut to box = (x, y, w, h) in drawing space, hung on `bone`.
        `alternates` are (name, markup) drawn in the same box: other pictures of the slot."""
        x, y, w, h = box
        bx, by = self.pivots[bone]
        cx, cy = x + w / 2 - bx, -(y + h / 2 - by)
        for name, m in ((slot, markup),) + tuple(alternates):
            self.images[name] = render.render(m, box, self.scale)
            self.sk.region("default", slot, name, cx, cy, w, h)
        self.sk.slot(slot, bone, slot if visible else None, color=color)
        self.slots.append(slot)
        return slot

    def animation(self, name):
        return self.sk.animation(name)

    def write(self, folder, name):
        os.makedirs(folder, exist_ok=True)
        self.sk.key_rest_poses()
        atlas.write(self.images, os.path.join(folder, name + ".atlas"), name + ".png")
        self.sk.write(os.path.join(folder, name + ".json"))
