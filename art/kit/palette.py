"""Colours of the game and the rules that derive shade and outline tones from a fill."""
import colorsys


def rgb(hex_colour):
    """'#rrggbb' -> (r, g, b) in 0..255."""
    h = hex_colour.lstrip("#")
    if len(h) == 3:
        h = "".join(c * 2 for c in h)
    return tuple(int(h[i:i + 2], 16) for i in (0, 2, 4))


def hexc(r, g, b):
    return "#%02x%02x%02x" % tuple(max(0, min(255, round(v))) for v in (r, g, b))


def mix(a, b, t):
    """The colour t of the way from a to b."""
    ca, cb = rgb(a), rgb(b)
    return hexc(*(x + (y - x) * t for x, y in zip(ca, cb)))


def _hls(c):
    r, g, b = (v / 255 for v in rgb(c))
    return colorsys.rgb_to_hls(r, g, b)


def _from_hls(h, l, s):
    return hexc(*(v * 255 for v in colorsys.hls_to_rgb(h % 1.0, max(0, min(1, l)), max(0, min(1, s)))))


def shade(c, amount=0.12):
    """The darker tone along a shape's lower right: a little darker and warmer."""
    h, l, s = _hls(c)
    return _from_hls(h - 0.01, l - amount, min(1, s * 1.05 + 0.03))


def line(c):
    """The outline tone of a fill: a dark tone of its own hue, never black."""
    h, l, s = _hls(c)
    return _from_hls(h - 0.015, max(0.2, min(0.36, l * 0.42)), max(0.35, min(0.75, s * 0.9 + 0.15)))


def light(c, amount=0.15):
    h, l, s = _hls(c)
    return _from_hls(h, l + amount, s)


def tone(c):
    """(fill, shade, outline) of one colour."""
    return c, shade(c), line(c)


# Fixed colours shared by many pictures.
INK = "#3a2230"        # eyes, nose and mouth lines
SHADOW = "#5b3a52"     # cast shadows, drawn translucent
BLUSH = "#ff8fa3"
PINK = "#ff6f91"
PINK_LINE = "#a83a5b"
GOLD = "#ffd34e"
GOLD_LINE = "#b9791d"
WHITE = "#ffffff"
SKY = "#63c7f7"
GRASS = "#8fdc5e"
CREAM = "#fff4e2"

# A bright family for items; each entry has a fill, derived shade and outline.
BRIGHT = ["#ff6f91", "#ff9f43", "#ffd34e", "#8fdc5e", "#4fd1c5", "#63c7f7", "#6c8cff",
          "#a77bf3", "#f178c8", "#ff5a5a", "#44c08a", "#ffb6c9"]
