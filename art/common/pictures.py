"""Shared pictures: buttons, hint arrow, tips, coins, icons of the games and the app icon.
Each entry is (file, size in pixels, view box, markup); markup uses SVG units of the view box."""
from kit import palette
from kit.shapes import part, fluff, star, heart, circle_path, ellipse_path, rounded_box, stroke, dots, gloss, shadow, polygon, n, at, mirror


def round_button(colour, icon, r=50):
    """A round saturated button with a white icon, like every button of the game."""
    return (part(circle_path(0, 0, r), colour, None, None, gloss(-8, -r * 0.64, r * 0.56, r * 0.22), width=5, off=(0, -r * 0.18))
            + f'<g fill="#fff" stroke="#fff" stroke-width="6" stroke-linejoin="round" stroke-linecap="round">{icon}</g>')


BLUE, GREEN, PINK, ORANGE, PURPLE, YELLOW = "#63c7f7", "#8fdc5e", "#ff6f91", "#ff9f43", "#a77bf3", "#ffd34e"

ICON = {
    "back": "<path d='M-24 -2L0 -22V-11H22V7H0V18Z'/>",
    "next": "<path d='M-12 -22L22 -2L-12 18Z'/>",
    "complete": "<path d='M-22 0L-6 16L24 -16' fill='none' stroke-width='12'/>",
    "menu": "<path d='M-20 -14H20M-20 0H20M-20 14H20' fill='none' stroke-width='8'/>",
    "home": "<path d='M-24 2L0 -20L24 2H16V22H-16V2Z'/>",
    "music_on": "<path d='M-6 14V-20L18 -26V8' fill='none' stroke-width='6'/><circle cx='-12' cy='14' r='9'/><circle cx='12' cy='8' r='9'/>",
    "music_off": "<path d='M-6 14V-20L18 -26V8' fill='none' stroke-width='6'/><circle cx='-12' cy='14' r='9'/><circle cx='12' cy='8' r='9'/><path d='M-26 -26L26 26' stroke='#ff5a5a' stroke-width='9'/>",
    "camera": "<path d='M-24 -10H-12L-6 -18H6L12 -10H24V18H-24Z'/><circle cx='0' cy='4' r='9' fill='#63c7f7' stroke='none'/>",
    "rate": f"<path d='{star(0, 2, 24)}'/>",
    "skip": "<path d='M-22 -18L2 0L-22 18ZM2 -18L26 0L2 18Z'/>",
    "parents": "<rect x='-16' y='-4' width='32' height='24' rx='5'/><path d='M-10 -4V-12A10 10 0 0 1 10 -12V-4' fill='none' stroke-width='6'/>",
    "gear": "".join(f"<rect x='-6' y='-26' width='12' height='14' rx='3' transform='rotate({a})'/>" for a in range(0, 360, 45)) + "<circle r='15'/><circle r='6' fill='#a77bf3' stroke='none'/>",
}

BUTTONS = [
    ("game/common/back.png", BLUE, "back"), ("game/common/next.png", GREEN, "next"),
    ("game/common/complete.png", GREEN, "complete"), ("button/menu.png", ORANGE, "menu"),
    ("button/home.png", BLUE, "home"), ("button/music_on.png", PURPLE, "music_on"),
    ("button/music_off.png", PURPLE, "music_off"), ("button/music_def_on.png", PURPLE, "music_on"),
    ("button/music_def_off.png", PURPLE, "music_off"), ("button/camera.png", PINK, "camera"),
    ("button/rate.png", YELLOW, "rate"), ("button/next.png", GREEN, "skip"),
    ("button/forParents.png", ORANGE, "parents"), ("button/uiButton014.png", PURPLE, "gear"),
    ("button/uiButton015.png", PURPLE, "music_on"), ("button/uiButton016.png", PURPLE, "music_off"),
]


def arrow():
    """The hint arrow, pointing left."""
    d = "M-60 0L-10 -44V-20H58Q66 -20 66 -12V12Q66 20 58 20H-10V44Z"
    return part(d, YELLOW, None, None, gloss(10, -10, 30, 6, 0.5), width=6, off=(0, -10))


def coin():
    return part(circle_path(0, 0, 30), "#ffd34e", "#f7b733", "#b9791d", part(star(0, 2, 15), "#fff2a8", "#ffe27a", "#c98a1d", width=3) + gloss(-8, -18, 12, 5, 0.6), width=5, off=(-3, -5))


def big_star():
    return part(star(0, 4, 46), "#ffdb4d", "#f7b733", "#b9791d", gloss(-12, -12, 10, 6, 0.6), width=5, off=(-3, -7))


def gift():
    return (part(rounded_box(-40, -10, 80, 56, 8), PINK, None, None, stroke("M0 -10V46", YELLOW, 14), width=5)
            + part(rounded_box(-46, -26, 92, 22, 6), PINK, None, None, stroke("M0 -26V-4", YELLOW, 14), width=5)
            + mirror(part("M0 -26C-10 -50 -36 -52 -30 -34C-26 -26 -10 -26 0 -26Z", YELLOW, None, None, width=4)))


def tip(number):
    """The count-down pictures: dots in a bubble (players cannot read numbers yet, but count dots)."""
    colours = {1: GREEN, 2: YELLOW, 3: ORANGE}
    body = part(circle_path(0, 0, 80), colours[number], None, None, gloss(-14, -52, 40, 14), width=7, off=(0, -12))
    spots = {1: [(0, 0)], 2: [(-28, 0), (28, 0)], 3: [(-34, 16), (34, 16), (0, -26)]}[number]
    return body + "".join(part(circle_path(x, y, 22), "#ffffff", "#eef3ff", palette.line(colours[number]), width=5) for x, y in spots)


def go():
    return part(star(0, 6, 86, 0.6, 8), GREEN, None, None, gloss(-20, -40, 30, 12), width=7) + \
        "<path d='M-18 -30L34 4L-18 36Z' fill='#fff' stroke='#fff' stroke-width='8' stroke-linejoin='round'/>"


def teach_mask():
    return '<circle r="60" fill="#fff"/>'


def solid_brush():
    return '<circle r="27" fill="#fff"/>'


# Game icons: 1 feeding, 2 washing, 3 grooming, 4 dressing, 5 race, 6 digging, 7 jumping, 8 show, 9 room.
def game_icon(game):
    bg = [ORANGE, BLUE, PINK, PURPLE, GREEN, "#c98757", "#4fd1c5", YELLOW, "#ff9fc0"][game - 1]
    base = part(circle_path(0, 0, 52), bg, None, None, gloss(-10, -34, 26, 9, 0.4), width=5, off=(0, -8))
    if game == 1:
        icon = (part("M-40 0Q0 12 40 0L30 30Q0 40 -30 30Z", "#6fb9f5", None, None, width=4)
                + part(fluff([(-30, -2), (-16, -18), (16, -18), (30, -2), (0, 4)], 14, 0.45), "#c98757", None, None, width=4))
    elif game == 2:
        icon = (part("M-40 -4H40Q38 30 0 32Q-38 30 -40 -4Z", "#ffffff", "#e6eef8", "#4b6fa8", width=4)
                + "".join(part(circle_path(x, y, r), "#dff4ff", None, "#4b93dc", gloss(x - r / 3, y - r / 3, r / 3, r / 4, 0.8), width=3) for x, y, r in ((-20, -16, 12), (4, -26, 15), (26, -12, 10))))
    elif game == 3:
        icon = (part(rounded_box(-34, -30, 68, 22, 8), "#ff9f43", None, None, width=4)
                + "".join(stroke(f"M{x} -8V18", "#7a4a36", 6) for x in range(-28, 32, 9)))
    elif game == 4:
        icon = part("M-20 -30L-40 -16L-30 0L-22 -6V30H22V-6L30 0L40 -16L20 -30Q0 -18 -20 -30Z", "#ffd34e", None, None, part(star(0, 6, 11), "#ff6f91", None, None, width=3), width=4)
    elif game == 5:
        icon = (stroke("M-26 36V-34", "#7a4a36", 7) + part("M-24 -34H30L20 -18L30 -2H-24Z", "#ff5a5a", None, None, "".join(f'<rect x="{x}" y="{y}" width="9" height="8" fill="#fff"/>' for x in (-24, -6, 12) for y in (-34, -18)) , width=4))
    elif game == 6:
        icon = (part("M-6 -36H6V6H-6Z", "#c98757", None, None, width=4) + part("M-18 4H18L12 30Q0 40 -12 30Z", "#c0c6d6", None, None, width=4)
                + part("M18 -4L30 8L18 20L6 8Z", "#63c7f7", None, None, gloss(14, 2, 4, 3, 0.8), width=3))
    elif game == 7:
        icon = (stroke("M-34 30H34", "#7a4a36", 7) + stroke("M-20 30V0M20 30V0", "#7a4a36", 6) + part(rounded_box(-28, -8, 56, 12, 5), "#ff5a5a", None, None, width=3)
                + stroke("M-40 -10Q0 -60 40 -14", "#fff", 5, dash="8 7"))
    elif game == 8:
        icon = (part("M-26 -30H26Q26 6 0 10Q-26 6 -26 -30Z", "#ffd34e", "#f7b733", "#b9791d", gloss(-10, -20, 6, 10, 0.5), width=4)
                + part("M-8 8H8V22H-8Z", "#ffd34e", "#f7b733", "#b9791d", width=4) + part(rounded_box(-20, 22, 40, 12, 4), "#c98757", None, None, width=4)
                + stroke("M-26 -24Q-42 -20 -30 -4M26 -24Q42 -20 30 -4", "#b9791d", 5))
    else:
        icon = (part("M-34 -2L0 -32L34 -2V32H-34Z", "#fff4e2", None, "#a9773f", width=4) + part("M-40 0L0 -36L40 0L34 6L0 -24L-34 6Z", "#ff5a5a", None, None, width=4)
                + part(rounded_box(-10, 8, 20, 24, 4), "#c98757", None, None, width=3) + part(heart(0, -8, 24), PINK, None, None, width=2))
    return base + icon


def app_icon(dog_head):
    bg = part(rounded_box(-250, -250, 500, 500, 110), "#8fd3ff", "#63c7f7", "#2e5f9e", width=10, off=(0, -20))
    return bg + at(0, 30, dog_head, 0.8)
