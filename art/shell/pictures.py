"""Pictures of the scene frame and its dialogs: the gold counter's bar, the opened menu button, the snapshot frame with its buttons, and the information board.
Markup is in SVG units (y down); every picture is drawn around its own centre."""
from kit import palette
from kit.shapes import part, flat, fluff, gloss, shadow, circle_path, ellipse_path, rounded_box, stroke, dots, star, heart, n, at

from common.pictures import round_button, ORANGE, BLUE, GREEN, PINK, PURPLE, YELLOW

# The gold counter: the coin (68 across) sits on the bar's left end; the label is centred 1.6
# coin widths from the left. The bar is 190 x 52.
COIN_BAR = (190, 52)


def coin_bar():
    return part(rounded_box(-93, -22, 186, 44, 22), "#fff6fb", "#f1e2f2", "#8a4a8a", gloss(10, -12, 60, 4, 0.8), width=4, off=(-3, -4))


def menu_opened():
    """The menu button while the menu is out: the same orange button with a cross."""
    icon = "<path d='M-16 -16L16 16M16 -16L-16 16' fill='none' stroke-width='10'/>"
    return round_button(ORANGE, icon)


# The snapshot frame: a picture frame with a clip at the top; the photo fits a 16:9 window.
FRAME = (980, 640)
PHOTO = (768, 432)


def snapshot_frame():
    w, h = FRAME
    board = part(rounded_box(-w / 2 + 6, -h / 2 + 6, w - 12, h - 12, 44), "#fff4e2", "#f6dcc0", "#b07a4a", width=6, off=(-6, -8))
    inner = flat(rounded_box(-PHOTO[0] / 2 - 18, -h / 2 + 58, PHOTO[0] + 36, PHOTO[1] + 36, 18), "#ffffff", "#e6c9a8", 4)
    paws = "".join(f'<g transform="translate({x} {y}) scale(.8)" fill="#f6d6b8"><ellipse cx="0" cy="8" rx="14" ry="11"/>'
                   '<circle cx="-14" cy="-8" r="6"/><circle cx="-5" cy="-15" r="6"/><circle cx="5" cy="-15" r="6"/><circle cx="14" cy="-8" r="6"/></g>'
                   for x, y in ((-w / 2 + 44, -h / 2 + 44), (w / 2 - 44, -h / 2 + 44), (-w / 2 + 44, h / 2 - 120), (w / 2 - 44, h / 2 - 120)))
    return shadow(0, h / 2 - 4, w / 2 - 20, 16, 0.2) + board + inner + paws


def photo_placeholder():
    w, h = PHOTO
    return (f'<rect x="{-w / 2}" y="{-h / 2}" width="{w}" height="{h}" fill="#dff3ff"/>'
            + flat(f"M{-w / 2} {h / 4}C-200 {h / 8} 200 {h / 8} {w / 2} {h / 4}V{h / 2}H{-w / 2}Z", "#c9efb0"))


def flash():
    return '<rect x="-8" y="-8" width="16" height="16" fill="#ffffff"/>'


def close_button():
    icon = "<path d='M-15 -15L15 15M15 -15L-15 15' fill='none' stroke-width='11'/>"
    return round_button("#ff5a5a", icon, 40)


SHARE = "<circle cx='-16' cy='0' r='9'/><circle cx='16' cy='-16' r='9'/><circle cx='16' cy='16' r='9'/><path d='M-16 0L16 -16M-16 0L16 16' fill='none' stroke-width='6'/>"
MAIL = "<rect x='-24' y='-16' width='48' height='34' rx='6'/><path d='M-22 -12L0 6L22 -12' fill='none' stroke='#63c7f7' stroke-width='5'/>"
PHOTOS = ("<rect x='-24' y='-20' width='48' height='40' rx='7'/>"
          "<path d='M-18 14L-6 0L4 10L10 4L18 14Z' fill='#8fdc5e' stroke='none'/><circle cx='10' cy='-8' r='5' fill='#ffd34e' stroke='none'/>")
SNAP_BUTTONS = {"share": (GREEN, SHARE), "mail": (BLUE, MAIL), "photos": (PINK, PHOTOS)}


def snap_button(kind):
    colour, icon = SNAP_BUTTONS[kind]
    return round_button(colour, icon, 46)


# The information board: three big round buttons on a soft board with a dog-ear header.
BOARD = (780, 500)


def info_board():
    w, h = BOARD
    board = part(rounded_box(-w / 2 + 6, -h / 2 + 36, w - 12, h - 42, 48), "#fff7ee", "#f6e0ca", "#b07a4a", width=6, off=(-6, -8))
    header = part(rounded_box(-150, -h / 2 + 6, 300, 70, 35), "#63c7f7", None, None, gloss(-40, -h / 2 + 22, 80, 7, 0.6), width=5, off=(-3, -5))
    # an "i" made of a dot and a bone-shaped bar: the information sign
    sign = (part(circle_path(0, -h / 2 + 26, 9), "#ffffff", "#e8f4ff", "#2e6fa8", width=3)
            + part(rounded_box(-8, -h / 2 + 40, 16, 28, 8), "#ffffff", "#e8f4ff", "#2e6fa8", width=3))
    ears = "".join(part(ellipse_path(x, -h / 2 + 44, 34, 22), "#f9b866", None, None, width=4) for x in (-190, 190))
    return shadow(0, h / 2 - 2, w / 2 - 30, 14, 0.2) + ears + board + header + sign


ENVELOPE = "<rect x='-30' y='-20' width='60' height='42' rx='8'/><path d='M-27 -15L0 7L27 -15' fill='none' stroke='#63c7f7' stroke-width='6'/>"
STAR = f"<path d='{star(0, 3, 30, 0.5, 5, 0, True)}'/>"


def info_button(kind):
    colour = {"contact_us": BLUE, "like_us": PINK, "rate_us": YELLOW}[kind]
    icon = {"contact_us": ENVELOPE, "like_us": "", "rate_us": STAR}[kind]
    return round_button(colour, icon, 62)


def like_icon():
    """The thumbs-up heart that sits on the "like" button (a store hides both together)."""
    return f"<path d='{heart(0, 4, 62)}' fill='#ffffff' stroke='#ffffff' stroke-width='6' stroke-linejoin='round'/>" + \
        gloss(-10, -6, 6, 4, 0.5)
