"""Scene files in the 2.x JSON dialect: a root "Content" whose "Content" holds "ObjectData" (the
node tree) and "Animation" (timelines). Rules the readers rely on:
- an absent anchor is (0, 0), for sprites too, so every node here writes its anchor;
- rotation is written as RotationSkewX and RotationSkewY; numbers are cut to two decimals;
- child order gives z 10, 20, 30;
- an animated node has a unique non-zero ActionTag; frame 0 of a track overrides the node's own
  values; animation ranges do not overlap and have keys at their own start and end.
"""
import itertools
import json
import os


def r2(v):
    v = round(float(v), 2)
    return int(v) if v == int(v) else v


class Node:
    ctype = "SingleNodeObjectData"

    def __init__(self, name, x=0, y=0, anchor=(0.5, 0.5), scale=(1, 1), rotation=0, size=(0, 0), visible=True,
                 opacity=255, tag=0, **extra):
        self.name, self.pos, self.anchor, self.scale, self.rotation = name, (x, y), anchor, scale, rotation
        self.size, self.visible, self.opacity, self.tag, self.extra = size, visible, opacity, tag, extra
        self.children = []
        self.action_tag = 0

    def add(self, *nodes):
        self.children.extend(nodes)
        return self

    def to_json(self):
        d = {"Name": self.name, "Tag": self.tag, "ActionTag": self.action_tag,
             "Position": {"X": r2(self.pos[0]), "Y": r2(self.pos[1])},
             "AnchorPoint": {"ScaleX": r2(self.anchor[0]), "ScaleY": r2(self.anchor[1])},
             "Scale": {"ScaleX": r2(self.scale[0]), "ScaleY": r2(self.scale[1])},
             "RotationSkewX": r2(self.rotation), "RotationSkewY": r2(self.rotation),
             "Size": {"X": r2(self.size[0]), "Y": r2(self.size[1])},
             "VisibleForFrame": self.visible, "Alpha": int(self.opacity), "ctype": self.ctype}
        d.update(self.extra)
        if self.children:
            d["Children"] = [c.to_json() for c in self.children]
        return d


class Sprite(Node):
    """A sprite; its size is its picture's, so pass the picture's size for the file to say it."""
    ctype = "SpriteObjectData"

    def __init__(self, name, image, x=0, y=0, size=(0, 0), **kw):
        super().__init__(name, x, y, size=size, FileData={"Type": "Normal", "Path": image, "Plist": ""}, **kw)
        self.image = image


class Skeleton(Node):
    """A skeleton node: `file` is the skeleton's .json (its atlas sits beside it). With an
    animation and autoplay it plays on track 0 from load, looping unless loop is False."""
    ctype = "ZQSpineObjectData"

    def __init__(self, name, file, x=0, y=0, animation="", skin="", autoplay=True, loop=True, **kw):
        super().__init__(name, x, y, JsonFile={"Type": "Normal", "Path": file}, Skin=skin, AutoPlay=autoplay,
                         Animation=animation, Loop=loop, **kw)
        self.file, self.animation, self.skin = file, animation, skin


class Text(Node):
    """A TrueType label; colour is the text colour."""
    ctype = "TextObjectData"

    def __init__(self, name, text, x=0, y=0, font="fonts/system.ttf", size=24, colour=(255, 255, 255),
                 outline=None, box=None, **kw):
        extra = {"LabelText": text, "FontSize": int(size), "FontResource": {"Type": "Normal", "Path": font},
                 "CColor": {"R": colour[0], "G": colour[1], "B": colour[2]},
                 "HorizontalAlignmentType": "HT_Center", "VerticalAlignmentType": "VT_Center"}
        if outline:
            extra.update({"OutlineEnabled": True, "OutlineColor": {"R": outline[0][0], "G": outline[0][1], "B": outline[0][2]},
                          "OutlineSize": int(outline[1])})
        if box:
            extra.update({"IsCustomSize": True})
        super().__init__(name, x, y, size=box or (0, 0), **extra, **kw)
        self.text, self.font_size, self.colour, self.outline = text, size, colour, outline


class Layer(Node):
    """A layer; with `colour` (r, g, b, alpha) it gets a single-colour background of its size."""
    ctype = "LayerObjectData"

    def __init__(self, name, x=0, y=0, colour=None, **kw):
        if colour:
            kw.update({"ComboBoxIndex": 1, "SingleColor": {"R": colour[0], "G": colour[1], "B": colour[2]},
                       "BackColorAlpha": int(colour[3])})
        super().__init__(name, x, y, **kw)


def layer(name, x=0, y=0, size=(0, 0), anchor=(0, 0), **kw):
    """A layer placed by its bottom-left corner."""
    return Layer(name, x, y, anchor=anchor, size=size, **kw)


class ScrollView(Node):
    """A clipped scroller placed by its bottom-left corner: its box is the viewport, `inner` the
    (width, height) of what scrolls inside it, `direction` "Vertical" or "Horizontal"."""
    ctype = "ScrollViewObjectData"

    def __init__(self, name, x, y, size, inner, direction="Vertical", **kw):
        super().__init__(name, x, y, anchor=(0, 0), size=size, ClipAble=True, ScrollDirectionType=direction,
                         InnerNodeSize={"Width": inner[0], "Height": inner[1]}, IsBounceEnabled=True, **kw)


class Scene:
    def __init__(self, name, width=1363, height=768):
        self.root = Layer(name, anchor=(0, 0), size=(width, height))
        self.timelines = []
        self.ranges = []
        self._tags = itertools.count(1)

    def animate(self, node, prop, frames):
        """frames: [(frame, value)] where value is (x, y) for Position/Scale or a number."""
        if not node.action_tag:
            node.action_tag = next(self._tags)
        out = []
        for f, v in frames:
            fr = {"FrameIndex": int(f), "Tween": True}
            if prop in ("Position", "Scale"):
                fr.update({"X": r2(v[0]), "Y": r2(v[1])})
                fr["ctype"] = "PointFrameData" if prop == "Position" else "ScaleValueFrameData"
            elif prop == "RotationSkew":
                fr.update({"X": r2(v), "Y": r2(v), "ctype": "ScaleValueFrameData"})
            elif prop == "Alpha":
                fr.update({"Value": int(v), "ctype": "IntFrameData"})
            else:
                fr.update({"Value": v, "ctype": "BoolFrameData"})
            out.append(fr)
        self.timelines.append({"ActionTag": node.action_tag, "Property": prop, "Frames": out})

    def range(self, name, start, end):
        for other in self.ranges:
            if not (end < other["StartIndex"] or start > other["EndIndex"]):
                raise ValueError(f"animation {name} overlaps {other['Name']}")
        self.ranges.append({"Name": name, "StartIndex": int(start), "EndIndex": int(end)})

    def to_json(self):
        duration = max([f["FrameIndex"] for t in self.timelines for f in t["Frames"]] + [0])
        return {"Version": "2.x", "Name": self.root.name, "Type": "Layer",
                "Content": {"ctype": "GameProjectContent", "Content": {
                    "Animation": {"Duration": duration, "Speed": 1.0, "Timelines": self.timelines, "ctype": "TimelineActionData"},
                    "AnimationList": self.ranges, "ObjectData": self.root.to_json(), "UsedResources": []}}}

    def write(self, path):
        os.makedirs(os.path.dirname(path) or ".", exist_ok=True)
        with open(path, "w", newline="\n") as f:
            json.dump(self.to_json(), f, separators=(",", ":"))
            f.write("\n")
