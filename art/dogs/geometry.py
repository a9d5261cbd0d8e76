"""Where everything sits on the dog. Shared by the dogs and by everything they wear, since the
dress pictures, the hair pictures and the face masks are the same files for all six dogs.

Drawings are made in "sketch units" (SVG space, y down, origin on the ground between the feet);
the rig is in world units at scale 1 (y up), K world units a sketch unit. The dog faces left.
"""
K = 0.82
HEAD_ORIGIN = (-12, -500)   # where head drawings (centred on the face) sit in dog space


def world(x, y):
    """Sketch dog space -> world (y up)."""
    return (K * x, -K * y)


def head(x, y):
    """Head drawing space -> sketch dog space."""
    return (x + HEAD_ORIGIN[0], y + HEAD_ORIGIN[1])


# Bones in sketch dog space and their parents. The setup pose has no rotation and no scale.
BONES = [
    ("root", None, (0, 0)),
    ("ground", "root", (70, -4)),          # the cast shadow
    ("all", "root", (70, 0)),              # moves and squashes the whole dog about the ground
    ("leg_bf", "all", (128, -200)),        # back leg, far side
    ("leg_bn", "all", (222, -180)),        # back leg, near side
    ("leg_ff", "all", (-72, -178)),        # front leg, far side
    ("leg_fn", "all", (44, -166)),         # front leg, near side
    ("st", "all", (80, -220)),             # the body
    ("tail", "st", (236, -252)),
    ("wet_b4", "tail", (292, -340)),
    ("wet_a1", "st", (150, -292)),
    ("wet_b1", "st", (110, -150)),
    ("wet_a2", "st", (-20, -270)),
    ("wet_b2", "st", (-10, -170)),
    ("head", "st", head(0, 185)),          # low on the face: the painting masks stand on it
    ("glasses", "head", head(0, 2)),       # the eyes' level, face centre
    ("eyeballl", "head", head(-104, 2)),
    ("eyeballr", "head", head(104, 2)),
    ("bizi", "head", head(0, 76)),         # nose
    ("zui", "head", head(0, 128)),         # mouth
    ("hair", "head", head(0, -110)),
    ("ear_l", "head", head(-150, -160)),
    ("ear_r", "head", head(150, -160)),
    ("p2", "head", head(205, -250)),
    ("roma_01", "head", head(-175, -70)),
    ("roma_02", "head", head(160, -120)),
    ("roma_03", "st", (160, -330)),
    ("roma_04", "st", (-40, -200)),
    ("roma_05", "tail", (320, -390)),
    ("f_l_wet", "leg_ff", (-76, -90)),
    ("f_r_wet", "leg_fn", (40, -80)),
    ("wet_b3", "leg_bn", (222, -95)),
]
BONE_POS = {name: pos for name, _, pos in BONES}

# Boxes of the slots that code fills with pictures, in world units (width, height), and the
# sketch-space centre of each box. All six dogs share them.
BOX = {
    "hair": ((601, 529), head(0, -110)),
    "hat": ((440, 380), head(0, -300)),
    "glasses": ((380, 170), head(0, 2)),
    "dress": ((420, 300), (84, -232)),
    "leg01": ((120, 130), (44, -118)),
    "leg02": ((120, 130), (-72, -130)),
    "leg03": ((120, 130), (222, -132)),
    "shoes01": ((140, 84), (40, -20)),
    "shoes02": ((140, 84), (-76, -32)),
    "shoes03": ((140, 84), (218, -34)),
    "shoes04": ((140, 84), (124, -54)),
    "eyeballl": ((120, 130), head(-104, 2)),
    "eyeballr": ((120, 130), head(104, 2)),
    "eye01": ((150, 150), head(-104, 2)),
    "eye02": ((150, 150), head(104, 2)),
}
BOX["tishi01"] = BOX["eye01"]
BOX["tishi02"] = BOX["eye02"]
MASK = (540, 420)                   # face masks: bottom centre on the bone "head"

# Which bone carries each dress slot.
DRESS_BONE = {"hat": "hair", "glasses": "glasses", "dress": "st", "leg01": "leg_fn", "leg02": "leg_ff",
              "leg03": "leg_bn", "shoes01": "leg_fn", "shoes02": "leg_ff", "shoes03": "leg_bn",
              "shoes04": "leg_bf"}
DRESS_SLOTS = ["hat", "glasses", "dress", "leg01", "leg02", "leg03", "shoes01", "shoes02", "shoes03", "shoes04"]

# The legs in sketch dog space: (x, y of the sole), the bone that moves the leg.
LEGS = {"leg_bf": (128, -30), "leg_bn": (222, -10), "leg_ff": (-72, -8), "leg_fn": (44, 4)}


def sketch_box(slot):
    """The box of a code slot in sketch units: (x, y, w, h)."""
    (w, h), (cx, cy) = BOX[slot]
    return (cx - w / K / 2, cy - h / K / 2, w / K, h / K)


def mask_box():
    """The face masks' box in sketch units; its bottom centre is the bone "head"."""
    hx, hy = BONE_POS["head"]
    w, h = MASK[0] / K, MASK[1] / K
    return (hx - w / 2, hy - h, w, h)
