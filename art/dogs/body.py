"""Drawings of the dog's parts in sketch units. Dog-space parts use the origin on the ground;
head parts are drawn around the face centre (kit.geometry.head maps them into dog space)."""
from kit import palette
from kit.shapes import part, fluff, mirror, shadow, stroke, n, ellipse_path, flat

from dogs.geometry import HEAD_ORIGIN

INK = palette.INK


def in_head(markup):
    return f'<g transform="translate({HEAD_ORIGIN[0]} {HEAD_ORIGIN[1]})">{markup}</g>'


def cast_shadow(b):
    return shadow(70, -4, 270, 36, 0.2)


def tail(b):
    pts = [(215, -235), (205, -320), (245, -405), (320, -420), (352, -350), (318, -265), (262, -218)]
    return part(fluff(pts, b.fluff or 70), b.fur, b.shade, b.line,
                f'<circle cx="318" cy="-405" r="62" fill="{b.light}"/>')


def leg_path(x, y):
    return (f"M{x-46} {y-190}C{x-50} {y-130} {x-38} {y-85} {x-44} {y-58}C{x-70} {y-35} {x-62} {y} {x-25} {y}"
            f"L{x+18} {y}C{x+52} {y} {x+50} {y-35} {x+44} {y-62}C{x+44} {y-110} {x+56} {y-150} {x+50} {y-190}Z")


def leg(b, x, y, far=False):
    fill = b.shade if far else b.fur
    return (part(leg_path(x, y), fill, b.shade, b.line,
                 f'<ellipse cx="{x-10}" cy="{y-14}" rx="66" ry="46" fill="{b.light}"/>', off=(-18, 0))
            + stroke(f"M{x-28} {y-3}q-5-14 0-25M{x+4} {y-3}q-5-14 0-25", b.line, 6))


BODY_POINTS = [(-120, -300), (0, -360), (150, -320), (262, -268), (282, -170), (200, -112), (40, -100), (-112, -160)]


def body(b):
    return part(fluff(BODY_POINTS, b.fluff * 1.3, 0.2), b.fur, b.shade, b.line)


CHEST_POINTS = [(-128, -310), (-10, -350), (108, -310), (112, -205), (60, -150), (-12, -122), (-88, -152), (-132, -210)]


def chest(b):
    return part(fluff(CHEST_POINTS, 62), b.light, palette.mix(b.light, b.shade, 0.35), b.line, off=(-8, -14))


def collar(b):
    return ('<path d="M-128 -318Q-10 -235 112 -318l4 34Q-10 -196 -132 -284z" fill="#ff6f91" stroke="#a83a5b" '
            'stroke-width="7" stroke-linejoin="round"/><circle cx="-10" cy="-226" r="27" fill="#ffd34e" '
            'stroke="#b9791d" stroke-width="6"/><circle cx="-18" cy="-235" r="7" fill="#fff"/>')


HEAD_POINTS = [(0, -208), (135, -182), (222, -80), (256, 50), (205, 150), (100, 196), (0, 204), (-100, 196),
               (-205, 150), (-256, 50), (-222, -80), (-135, -182)]
FACE_POINTS = [(0, -40), (60, 10), (150, 60), (215, 120), (140, 205), (0, 225), (-140, 205), (-215, 120),
               (-150, 60), (-60, 10)]


def head_outline(b):
    return fluff(HEAD_POINTS, b.fluff, 0.22)


def face_marks(b):
    face = f'<path d="{fluff(FACE_POINTS, 0)}" fill="{b.light}"/>'
    if b.mask == "blaze":
        face += f'<path d="M-22 -230C-14 -120 -30 -30 -62 30L62 30C30 -30 14 -120 22 -230Z" fill="{b.light}"/>'
    if b.mask == "husky":
        face += mirror(f'<ellipse cx="108" cy="-8" rx="92" ry="118" fill="{b.light}"/>')
    if b.mask == "spots":
        face += (f'<ellipse cx="112" cy="-14" rx="86" ry="96" fill="{b.ear_colour}" opacity=".85"/>'
                 f'<g fill="{b.ear_colour}"><circle cx="-120" cy="-135" r="20"/><circle cx="-178" cy="-70" r="13"/></g>')
    return face


def head_fur(b):
    """The head without eyes, nose, mouth, ears and tuft (head space)."""
    brows = mirror(stroke("M78 -100q26-18 52-4", b.line, 9))
    blush = mirror('<ellipse cx="166" cy="92" rx="38" ry="22" fill="#ff8fa3" opacity=".55"/>')
    return part(head_outline(b), b.fur, b.shade, b.line, face_marks(b), off=(-14, -8)) + brows + blush


UP_EAR = "M60 -175C95 -270 160 -320 205 -318C245 -270 248 -170 212 -85Z"
DOWN_EAR = [(130, -188), (215, -190), (292, -100), (322, 30), (285, 112), (226, 70), (198, -40), (165, -120)]


def ear(b, side):
    """One ear in head space; side -1 is the screen-left ear."""
    if b.ears == "up":
        m = part(UP_EAR, b.ear_colour, b.shade, b.line,
                 '<path d="M118 -165C135 -225 168 -262 194 -268C214 -228 212 -170 196 -122Z" fill="#ffb9b9"/>',
                 off=(-6, -6))
    else:
        m = part(fluff(DOWN_EAR, b.fluff * 0.8), b.ear_colour, palette.shade(b.ear_colour, 0.1), b.line, off=(-4, -12))
    return m if side > 0 else f'<g transform="scale(-1 1)">{m}</g>'


TUFT_POINTS = [(-70, -178), (-62, -235), (0, -262), (62, -232), (68, -176), (0, -150)]


def tuft(b):
    colour = b.tuft or b.fur
    return part(fluff(TUFT_POINTS, 56, 0.4), colour, palette.shade(colour, 0.08) if b.number in (2, 6) else b.shade,
                b.line, off=(-5, -12))


def nose(b):
    return ('<path d="M-32 62Q0 48 32 62C40 78 14 98 0 98S-40 78 -32 62Z" fill="#3a2230"/>'
            '<ellipse cx="-9" cy="65" rx="12" ry="5" fill="#fff" opacity=".6"/>')


MOUTH_LINE = "M-66 106Q-40 146 0 112Q40 146 66 106M0 112V92"


def mouth(kind):
    """The mouth's faces, head space. All keep the line from the nose (x 0, y 92)."""
    if kind == "smile":
        return ('<path d="M-44 124Q-22 132 0 112Q22 132 44 124C40 186 -40 186 -44 124Z" fill="#8c2f45" stroke="#3a2230" stroke-width="6" stroke-linejoin="round"/>'
                '<path d="M-25 150Q0 134 25 150C30 196 -30 196 -25 150Z" fill="#ff7f9c" stroke="#b8435f" stroke-width="5"/>'
                + stroke(MOUTH_LINE, INK, 7))
    if kind == "closed":
        return stroke(MOUTH_LINE, INK, 7)
    if kind == "open":
        return ('<path d="M-54 116Q-26 124 0 108Q26 124 54 116C58 214 -58 214 -54 116Z" fill="#8c2f45" stroke="#3a2230" stroke-width="6" stroke-linejoin="round"/>'
                '<path d="M-30 170Q0 152 30 170C34 208 -34 208 -30 170Z" fill="#ff7f9c" stroke="#b8435f" stroke-width="5"/>'
                '<path d="M-40 122l8 14l8-12M40 122l-8 14l-8-12" fill="#fff" stroke="#3a2230" stroke-width="3" stroke-linejoin="round"/>'
                + stroke("M-72 100Q-50 130 -26 118M72 100Q50 130 26 118M0 108V92", INK, 7))
    if kind == "chew":
        return stroke("M-58 118Q-30 136 0 116Q30 136 58 118M0 116V92", INK, 7) + \
            '<ellipse cx="-72" cy="110" rx="16" ry="12" fill="#ff8fa3" opacity=".5"/><ellipse cx="72" cy="110" rx="16" ry="12" fill="#ff8fa3" opacity=".5"/>'
    if kind == "lick":
        return ('<path d="M4 118Q26 112 40 124C52 160 22 176 10 150Z" fill="#ff7f9c" stroke="#b8435f" stroke-width="5" stroke-linejoin="round"/>'
                + stroke(MOUTH_LINE, INK, 7))
    if kind == "sad":
        return ('<path d="M-34 150Q0 112 34 150Q0 140 -34 150Z" fill="#8c2f45" stroke="#3a2230" stroke-width="6" stroke-linejoin="round"/>'
                + stroke("M0 112V92M-40 122Q0 100 40 122", INK, 7))
    if kind == "shout":
        return ('<ellipse cx="0" cy="150" rx="40" ry="46" fill="#8c2f45" stroke="#3a2230" stroke-width="6"/>'
                '<path d="M-24 172Q0 160 24 172C26 192 -26 192 -24 172Z" fill="#ff7f9c"/>'
                + stroke("M0 104V92", INK, 7))
    raise ValueError(kind)


MOUTHS = ["smile", "closed", "open", "chew", "lick", "sad", "shout"]


def tears(frame):
    """Streams of tears under both eyes, head space; two frames that alternate."""
    drops = ""
    for x in (-104, 104):
        y0 = 58 + (18 if frame else 0)
        drops += (f'<path d="M{x-10} 48Q{x-20} 100 {x-14} 150Q{x} 162 {x+10} 150Q{x+16} 100 {x+6} 48Z" fill="#8fd6ff" opacity=".85" stroke="#4b93dc" stroke-width="4"/>'
                  f'<path d="{ellipse_path(x - 2, y0 + 70, 9, 12)}" fill="#fff" opacity=".8"/>'
                  f'<path d="M{x-24} {y0+110}q-8 16 0 22q8-6 0-22z" fill="#8fd6ff" stroke="#4b93dc" stroke-width="3"/>')
    return drops


def sweat():
    return ('<path d="M218 -150q-24 40 0 52q24-12 0-52z" fill="#bfe9ff" stroke="#4b93dc" stroke-width="5" stroke-linejoin="round"/>'
            '<ellipse cx="212" cy="-112" rx="5" ry="8" fill="#fff"/>')
