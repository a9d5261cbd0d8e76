"""Eyes, eyelashes, lash hints and face masks. Eye pictures are drawn around the eye's centre;
side -1 is the screen-left eye (slots eyeballl, eye01, tishi01), +1 the other."""
import math

from kit import palette
from kit.shapes import part, fluff, stroke, star, heart, n, smooth, ellipse_path, uid, mirror
from dogs import body
from dogs.breeds import BREEDS

INK = palette.INK
EYE_X = 104
EYE_Y = 2


def _white(markup=""):
    return f'<ellipse rx="53" ry="61" fill="#fff"/>{markup}<ellipse rx="53" ry="61" fill="none" stroke="{INK}" stroke-width="6"/>'


def _clip_eye(markup):
    cid = uid()
    return f'<clipPath id="{cid}"><ellipse rx="50" ry="58"/></clipPath><g clip-path="url(#{cid})">{markup}</g>'


def own_eye(iris, side):
    dx = side * -EYE_X / 22
    return _white(_clip_eye(
        f'<ellipse cx="{n(-dx)}" cy="1" rx="45" ry="55" fill="{iris}"/>'
        f'<path d="M-36 22A38 36 0 0 0 34 22A60 50 0 0 1 -36 22z" fill="#fff" opacity=".35"/>'
        f'<ellipse cx="{n(-dx * 1.2)}" cy="-6" rx="32" ry="39" fill="#2a1622"/>'
        f'<circle cx="-19" cy="-25" r="16" fill="#fff"/><circle cx="16" cy="17" r="7.5" fill="#fff"/>'))


def _iris(colour, inner, dx):
    return (f'<ellipse cx="{n(dx)}" cy="1" rx="45" ry="55" fill="{colour}"/>'
            f'<ellipse cx="{n(dx)}" cy="8" rx="36" ry="40" fill="{inner}" opacity=".55"/>')


def _shine():
    return '<circle cx="-19" cy="-25" r="15" fill="#fff"/><circle cx="17" cy="18" r="7" fill="#fff"/>'


def design_eye(design, side):
    """Eyeball designs 1..12 (the pictures numbered 7 to 18)."""
    dx = side * 4.7
    P = "#2a1622"
    if design == 1:    # heart pupils
        m = _iris("#ff6f91", "#ffb3c6", dx) + f'<path d="{heart(dx, -2, 78)}" fill="#b0204a"/>' + _shine()
    elif design == 2:  # gold stars
        m = _iris("#ffc83d", "#fff1a8", dx) + f'<path d="{star(dx, 2, 34, 0.48)}" fill="#8a4b00"/>' + _shine()
    elif design == 3:  # rainbow rings
        m = "".join(f'<ellipse cx="{n(dx)}" cy="1" rx="{45 - 8 * i}" ry="{55 - 9 * i}" fill="{c}"/>'
                    for i, c in enumerate(["#ff5a5a", "#ff9f43", "#ffd34e", "#8fdc5e", "#63c7f7", "#a77bf3"]))
        m += f'<ellipse cx="{n(dx)}" cy="0" rx="10" ry="12" fill="{P}"/>' + _shine()
    elif design == 4:  # cat slit, green
        m = _iris("#7ed957", "#e6ff8a", dx) + f'<path d="M{n(dx)} -44C{n(dx+14)} -15 {n(dx+14)} 15 {n(dx)} 46C{n(dx-14)} 15 {n(dx-14)} -15 {n(dx)} -44Z" fill="{P}"/>' + _shine()
    elif design == 5:  # galaxy with sparkles
        m = _iris("#4b3a9e", "#b36cff", dx) + f'<ellipse cx="{n(dx)}" cy="-4" rx="26" ry="32" fill="#1b1240"/>'
        m += "".join(f'<path d="{star(dx + x, y, r, 0.3, 4)}" fill="#fff"/>' for x, y, r in ((-18, -22, 12), (20, 14, 8), (-4, 28, 6), (22, -24, 5)))
    elif design == 6:  # flower iris
        petals = "".join(f'<ellipse cx="{n(dx)}" cy="-22" rx="14" ry="24" fill="#ff9ad5" transform="rotate({a} {n(dx)} 2)"/>' for a in range(0, 360, 60))
        m = _iris("#ffe3f3", "#fff", dx) + petals + f'<circle cx="{n(dx)}" cy="2" r="15" fill="#ffd34e" stroke="#d98b00" stroke-width="3"/>' + _shine()
    elif design == 7:  # swirl, hypnotic
        m = _iris("#63c7f7", "#c8f0ff", dx)
        path = "M" + " ".join(f"{n(dx + r * math.cos(a))} {n(2 + r * 1.15 * math.sin(a))}" for a, r in ((i * 0.35, 2 + i * 1.3) for i in range(30)))
        m += stroke(path, "#124a7a", 6)
    elif design == 8:  # big sparkly
        m = _iris("#ff8fb5", "#ffd6e6", dx) + f'<ellipse cx="{n(dx)}" cy="-4" rx="30" ry="38" fill="#5a1840"/>'
        m += '<circle cx="-16" cy="-22" r="18" fill="#fff"/><circle cx="18" cy="16" r="10" fill="#fff"/><circle cx="-2" cy="30" r="5" fill="#fff"/>'
        m += f'<path d="{star(14, -20, 9, 0.3, 4)}" fill="#fff"/>'
    elif design == 9:  # diamond
        m = _iris("#9ef0ff", "#ffffff", dx) + f'<path d="M{n(dx)} -34L{n(dx+26)} 2L{n(dx)} 40L{n(dx-26)} 2Z" fill="#1b6f8a"/>'
        m += f'<path d="M{n(dx)} -34L{n(dx+8)} 2L{n(dx)} 40" fill="#3aa7c9"/>' + _shine()
    elif design == 10:  # crescent moon
        m = _iris("#2d3a8c", "#6c8cff", dx) + f'<path d="M{n(dx+12)} -30A32 32 0 1 0 {n(dx+12)} 34A24 28 0 1 1 {n(dx+12)} -30Z" fill="#ffe066"/>' + _shine()
    elif design == 11:  # sunny orange with a ring
        m = _iris("#ff9f43", "#ffe0a3", dx) + f'<circle cx="{n(dx)}" cy="2" r="26" fill="none" stroke="#b34d00" stroke-width="6"/><circle cx="{n(dx)}" cy="2" r="14" fill="{P}"/>' + _shine()
    elif design == 12:  # four-leaf clover
        leaves = "".join(f'<path d="{heart(dx, -14, 34)}" fill="#2e9d4f" transform="rotate({a} {n(dx)} 2)"/>' for a in (0, 90, 180, 270))
        m = _iris("#c8f5a0", "#ffffff", dx) + leaves + _shine()
    else:
        raise ValueError(design)
    return _white(_clip_eye(m))


def eyeball_picture(item, side):
    """Eyeball picture number `item` (1-6 a dog's own eyes, 7-18 the designs)."""
    if item <= 6:
        return own_eye(BREEDS[item - 1].iris, side)
    return design_eye(item - 6, side)


MAKEUP = {1: "#ff6f91", 2: "#a77bf3", 3: "#3fc1c9", 4: "#e0a526", 5: "#ff7b54", 6: "#b05cd6"}


def _head_under_lid(b, side):
    """The dog's own head fur around this eye, to paint the lids with."""
    return f'<g transform="translate({-side * EYE_X} {-EYE_Y})">{body.head_fur(b)}</g>'


def _flicks(side, made_up, y=-28):
    s = side
    if made_up:
        return (stroke(f"M{n(s*46)} {y}q{n(s*22)} -8 {n(s*34)} -26", INK, 8)
                + stroke(f"M{n(s*34)} {y-18}q{n(s*16)} -14 {n(s*20)} -36", INK, 8)
                + stroke(f"M{n(s*16)} {y-30}q{n(s*6)} -16 {n(s*2)} -32", INK, 7))
    return stroke(f"M{n(s*48)} {y}l{n(s*24)}-12M{n(s*37)} {y-19}l{n(s*19)}-18", INK, 8)


def lash(dog, made_up, state, side):
    """The eyelash picture of dog `dog`: state 1 open, 2 half shut, 3 shut; lids in the dog's fur."""
    b = BREEDS[dog - 1]
    colour = MAKEUP[dog]
    if state == 1:
        m = ""
        if made_up:
            m += f'<path d="M-56 -10C-52 -92 52 -92 56 -10C44 -64 -44 -64 -56 -10Z" fill="{colour}" stroke="{palette.line(colour)}" stroke-width="4" stroke-linejoin="round"/>'
            m += stroke("M-54 -8C-50 -78 50 -78 54 -8", INK, 14)
            m += stroke(f"M{n(side*54)} -8l{n(side*18)} -14", INK, 10)
        else:
            m += stroke("M-54 -8C-50 -78 50 -78 54 -8", INK, 11)
        return m + _flicks(side, made_up)
    cid = uid()
    if state == 2:
        lid_shape = "M-62 12Q0 26 62 12V-90H-62Z"
        edge = "M-55 10Q0 26 55 10"
        flick_y = 6
    else:
        lid_shape = "M-62 80H62V-90H-62Z"
        edge = "M-50 2Q0 46 50 2"
        flick_y = 16
    eid = uid()
    lid = (f'<clipPath id="{eid}"><ellipse rx="60" ry="68"/></clipPath><clipPath id="{cid}"><path d="{lid_shape}"/></clipPath>'
           f'<g clip-path="url(#{eid})"><g clip-path="url(#{cid})">{_head_under_lid(b, side)}'
           + (f'<path d="{lid_shape}" fill="{colour}" opacity=".55"/>' if made_up else "")
           + '</g></g>')
    top = stroke("M-54 -8C-50 -78 50 -78 54 -8", palette.line(b.fur), 5, opacity=0.0)
    return lid + top + stroke(edge, INK, 14 if made_up else 10) + _flicks(side, made_up, flick_y - 18)


def lash_hint(dog, side):
    """The outline that shows where to paint the made-up lashes back in."""
    made = lash(dog, True, 1, side)
    return (f'<g opacity=".9">{made.replace(INK, "#ffffff").replace(palette.line(MAKEUP[dog]), "#ffffff").replace(MAKEUP[dog], "none")}</g>'
            .replace('stroke-width="14"', 'stroke-width="20"').replace('stroke-width="8"', 'stroke-width="14"')
            + stroke("M-54 -8C-50 -78 50 -78 54 -8", "#ff6f91", 5, dash="12 9")
            + stroke(f"M{n(side*46)} -28q{n(side*22)} -8 {n(side*34)} -26", "#ff6f91", 4, dash="8 7"))


def mask(b, with_ears):
    """A face mask in head space: white where the painting may go."""
    m = f'<path d="{body.head_outline(b)}" fill="#fff"/>'
    if with_ears:
        for side in (-1, 1):
            m += body.ear(b, side).replace(b.ear_colour, "#fff").replace(b.shade, "#fff").replace(b.line, "#fff")
        m += f'<path d="{fluff(body.TUFT_POINTS, 56, 0.4)}" fill="#fff" stroke="#fff" stroke-width="7"/>'
    return m
