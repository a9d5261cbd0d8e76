"""SVG shape helpers for the game's look: round soft shapes with a fill, one darker shade along
the lower right (the shape clipped by a shifted copy of itself), an outline in a dark tone of its
own colour, an optional gloss highlight and soft cast shadows.

Every helper returns SVG markup as text; documents are put together and rendered by kit.render.
Coordinates are SVG's: y grows downwards.
"""
import itertools
import math

from kit import palette

_ids = itertools.count(1)


def uid(prefix="c"):
    return f"{prefix}{next(_ids)}"


def n(v):
    """A number as SVG text, cut to two decimals."""
    s = f"{v:.2f}".rstrip("0").rstrip(".")
    return "0" if s == "-0" else s


def catmull(points, steps=24):
    """Points along a closed Catmull-Rom spline through `points`."""
    out = []
    count = len(points)
    for i in range(count):
        a, b, c, d = (points[(i + k - 1) % count] for k in range(4))
        for j in range(steps):
            t = j / steps
            out.append(tuple(
                0.5 * (2 * b[k] + (c[k] - a[k]) * t + (2 * a[k] - 5 * b[k] + 4 * c[k] - d[k]) * t * t
                       + (3 * b[k] - a[k] - 3 * c[k] + d[k]) * t ** 3) for k in (0, 1)))
    return out


def smooth(points):
    """A closed smooth path through `points` (cubic Beziers of a Catmull-Rom spline)."""
    count = len(points)
    s = f"M{n(points[0][0])} {n(points[0][1])}"
    for i in range(count):
        a, b, c, d = (points[(i + k - 1) % count] for k in range(4))
        s += (f"C{n(b[0] + (c[0] - a[0]) / 6)} {n(b[1] + (c[1] - a[1]) / 6)} "
              f"{n(c[0] - (d[0] - b[0]) / 6)} {n(c[1] - (d[1] - b[1]) / 6)} {n(c[0])} {n(c[1])}")
    return s + "Z"


def fluff(points, step, bulge=0.32, seed=2.4):
    """A closed outline through `points` made of soft bumps about `step` long: fur and clouds.
    With step 0 the outline is smooth."""
    if not step:
        return smooth(points)
    curve = catmull(points)
    lengths = [0.0]
    for a, b in zip(curve, curve[1:] + curve[:1]):
        lengths.append(lengths[-1] + math.dist(a, b))
    total = lengths[-1]
    count = max(5, round(total / step))
    weights = [1 + 0.28 * math.sin(i * seed) for i in range(count)]
    wsum = sum(weights)
    picks, acc, j = [], 0.0, 0
    for w in weights:
        target = acc / wsum * total
        while j + 1 < len(curve) and lengths[j + 1] <= target:
            j += 1
        picks.append(curve[j])
        acc += w
    s = f"M{n(picks[0][0])} {n(picks[0][1])}"
    for a, b in zip(picks, picks[1:] + picks[:1]):
        dx, dy = b[0] - a[0], b[1] - a[1]
        s += (f"C{n(a[0] + dx * .1 + dy * bulge)} {n(a[1] + dy * .1 - dx * bulge)} "
              f"{n(a[0] + dx * .9 + dy * bulge)} {n(a[1] + dy * .9 - dx * bulge)} {n(b[0])} {n(b[1])}")
    return s + "Z"


def part(d, fill, shade=None, line=None, inner="", width=7, off=(-16, -24), extra=""):
    """The house style of one shape: the shade colour everywhere, the fill shifted up-left over it
    (so the shade shows along the lower right), details clipped inside, then the outline."""
    shade = shade or palette.shade(fill)
    line = line or palette.line(fill)
    cid = uid()
    return (f'<clipPath id="{cid}"><path d="{d}"/></clipPath><path d="{d}" fill="{shade}"{extra}/>'
            f'<g clip-path="url(#{cid})"><path d="{d}" fill="{fill}" transform="translate({n(off[0])} {n(off[1])})"/>'
            f'{inner}</g>'
            f'<path d="{d}" fill="none" stroke="{line}" stroke-width="{n(width)}" stroke-linejoin="round"/>')


def flat(d, fill, line=None, width=0):
    """A shape without shade (backgrounds, small marks)."""
    stroke = f' stroke="{line}" stroke-width="{n(width)}" stroke-linejoin="round"' if line and width else ""
    return f'<path d="{d}" fill="{fill}"{stroke}/>'


def gloss(cx, cy, rx, ry, opacity=0.45, rotate=0):
    """The white highlight of a glossy shape, top left."""
    return (f'<ellipse cx="{n(cx)}" cy="{n(cy)}" rx="{n(rx)}" ry="{n(ry)}" fill="#fff" opacity="{n(opacity)}"'
            f' transform="rotate({n(rotate)} {n(cx)} {n(cy)})"/>')


def shadow(cx, cy, rx, ry, opacity=0.16):
    """A soft cast shadow under something that stands on the floor."""
    fid = uid("f")
    return (f'<filter id="{fid}" x="-30%" y="-60%" width="160%" height="220%"><feGaussianBlur stdDeviation="{n(ry * 0.25)}"/></filter>'
            f'<ellipse cx="{n(cx)}" cy="{n(cy)}" rx="{n(rx)}" ry="{n(ry)}" fill="{palette.SHADOW}" opacity="{n(opacity)}" filter="url(#{fid})"/>')


def mirror(markup, axis=0):
    """The markup and its mirror image about the vertical line x = axis."""
    return markup + f'<g transform="translate({n(2 * axis)} 0) scale(-1 1)">{markup}</g>'


def at(x, y, markup, scale=1, rotate=0):
    return f'<g transform="translate({n(x)} {n(y)}) rotate({n(rotate)}) scale({n(scale)})">{markup}</g>'


def ellipse_path(cx, cy, rx, ry):
    return (f"M{n(cx - rx)} {n(cy)}a{n(rx)} {n(ry)} 0 1 1 {n(2 * rx)} 0a{n(rx)} {n(ry)} 0 1 1 {n(-2 * rx)} 0Z")


def circle_path(cx, cy, r):
    return ellipse_path(cx, cy, r, r)


def rounded_box(x, y, w, h, r):
    r = min(r, w / 2, h / 2)
    return (f"M{n(x + r)} {n(y)}h{n(w - 2 * r)}q{n(r)} 0 {n(r)} {n(r)}v{n(h - 2 * r)}q0 {n(r)} {n(-r)} {n(r)}"
            f"h{n(-(w - 2 * r))}q{n(-r)} 0 {n(-r)} {n(-r)}v{n(-(h - 2 * r))}q0 {n(-r)} {n(r)} {n(-r)}Z")


def star(cx, cy, outer, inner_ratio=0.54, points=5, rotate=0, round_tips=False):
    pts = []
    for i in range(points * 2):
        r = outer if i % 2 == 0 else outer * inner_ratio
        a = math.radians(rotate) + i * math.pi / points
        pts.append((cx + r * math.sin(a), cy - r * math.cos(a)))
    if round_tips:
        return smooth(pts)
    return "M" + "L".join(f"{n(x)} {n(y)}" for x, y in pts) + "Z"


def heart(cx, cy, size):
    s = size / 100
    return (f"M{n(cx)} {n(cy + 38 * s)}C{n(cx - 70 * s)} {n(cy - 8 * s)} {n(cx - 48 * s)} {n(cy - 62 * s)} "
            f"{n(cx)} {n(cy - 30 * s)}C{n(cx + 48 * s)} {n(cy - 62 * s)} {n(cx + 70 * s)} {n(cy - 8 * s)} "
            f"{n(cx)} {n(cy + 38 * s)}Z")


def polygon(points):
    return "M" + "L".join(f"{n(x)} {n(y)}" for x, y in points) + "Z"


def stroke(d, colour, width, cap="round", opacity=1.0, dash=None):
    extra = f' stroke-dasharray="{dash}"' if dash else ""
    op = f' opacity="{n(opacity)}"' if opacity < 1 else ""
    return (f'<path d="{d}" fill="none" stroke="{colour}" stroke-width="{n(width)}" stroke-linecap="{cap}"'
            f' stroke-linejoin="round"{op}{extra}/>')


def dots(points, r, colour, opacity=1.0):
    op = f' opacity="{n(opacity)}"' if opacity < 1 else ""
    return "".join(f'<circle cx="{n(x)}" cy="{n(y)}" r="{n(r)}" fill="{colour}"{op}/>' for x, y in points)
