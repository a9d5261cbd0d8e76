"""Texture atlases: packs named pictures onto pages and writes the atlas text that goes with a
skeleton. The text starts with an empty line and ends with a line feed. Regions are never
rotated; each keeps only the box of its picture that is not transparent (with one clear pixel
around it), and the atlas gives the picture's full size as `orig` and where the box sits in it as
`offset` (from its bottom-left), so attachments keep their size and place while the transparent
margins take neither page space nor drawing.
"""
import os

from PIL import Image

from kit.render import save_png

PAD = 2
# Page sides are multiples of this; pages need not be powers of two.
STEP = 16


def _round_up(v, step=STEP):
    return -(-v // step) * step


def trim(img):
    """The box of `img` worth keeping: its non-transparent pixels and one pixel around them, as
    (left, top, right, bottom); a wholly transparent picture keeps one pixel."""
    img = img.convert("RGBA")
    box = img.getchannel("A").getbbox()
    if box is None:
        return (0, 0, 1, 1)
    left, top, right, bottom = box
    return (max(0, left - 1), max(0, top - 1), min(img.width, right + 1), min(img.height, bottom + 1))


def _pack(sizes, width):
    """Shelf packing of (name, w, h) sorted tallest first; returns positions and used height."""
    x = y = shelf = 0
    pos = {}
    for name, w, h in sizes:
        if x + w + PAD > width:
            x, y, shelf = 0, y + shelf, 0
        pos[name] = (x + PAD, y + PAD)
        x += w + PAD
        shelf = max(shelf, h + PAD)
    return pos, y + shelf + PAD


def pack(images, max_size=4096):
    """images: {name: PIL image}. Returns (page image, {name: (x, y, w, h, orig_w, orig_h, off_x,
    off_y)}) on the smallest page that holds the trimmed pictures."""
    boxes = {k: trim(v) for k, v in images.items()}
    dims = {k: (b[2] - b[0], b[3] - b[1]) for k, b in boxes.items()}
    sizes = sorted(((k, w, h) for k, (w, h) in dims.items()), key=lambda s: (-s[2], -s[1], s[0]))
    widest = max(w for _, w, _ in sizes) + 2 * PAD
    best = None
    for width in range(_round_up(max(widest, 64)), max_size + 1, STEP):
        pos, height = _pack(sizes, width)
        page_h = _round_up(height)
        if page_h > max_size:
            continue
        area = width * page_h
        if best is None or area < best[0] or (area == best[0] and abs(width - page_h) < abs(best[1] - best[2])):
            best = (area, width, page_h, pos)
    if best is None:
        raise ValueError("pictures do not fit one atlas page")
    _, width, page_h, pos = best
    page = Image.new("RGBA", (width, page_h), (0, 0, 0, 0))
    rects = {}
    for name, img in images.items():
        x, y = pos[name]
        left, top, right, bottom = boxes[name]
        page.paste(img.crop(boxes[name]), (x, y))
        rects[name] = (x, y, right - left, bottom - top, img.width, img.height, left, img.height - bottom)
    return page, rects


def atlas_text(page_name, page_size, rects):
    lines = ["", page_name, f"size: {page_size[0]},{page_size[1]}", "format: RGBA8888",
             "filter: Linear,Linear", "repeat: none"]
    for name in sorted(rects):
        x, y, w, h = rects[name][:4]
        ow, oh, ox, oy = rects[name][4:] if len(rects[name]) > 4 else (w, h, 0, 0)
        lines += [name, "  rotate: false", f"  xy: {x}, {y}", f"  size: {w}, {h}", f"  orig: {ow}, {oh}",
                  f"  offset: {ox}, {oy}", "  index: -1"]
    return "\n".join(lines) + "\n"


def write(images, atlas_path, page_name=None):
    """Packs `images` into one page beside `atlas_path` and writes the atlas; returns the rects."""
    page_name = page_name or os.path.splitext(os.path.basename(atlas_path))[0] + ".png"
    page, rects = pack(images)
    save_png(page, os.path.join(os.path.dirname(atlas_path), page_name))
    with open(atlas_path, "w", newline="\n") as f:
        f.write(atlas_text(page_name, page.size, rects))
    return rects


def read(atlas_path):
    """Reads an atlas written by `write`: (page file name, {region: (x, y, w, h, orig_w, orig_h,
    off_x, off_y)}); the box (x, y, w, h) on the page holds the picture's kept part."""
    with open(atlas_path) as f:
        lines = f.read().split("\n")
    page, regions, current = None, {}, None
    for raw in lines:
        if not raw.strip():
            continue
        if page is None:
            page = raw.strip()
            continue
        if ":" in raw and not raw.startswith(" ") and current is None:
            continue  # page header fields
        if not raw.startswith(" "):
            current = raw.strip()
            regions[current] = [0, 0, 0, 0, None, None, 0, 0]
            continue
        key, _, value = raw.strip().partition(":")
        nums = [int(v) for v in value.split(",")] if key in ("xy", "size", "orig", "offset") else None
        if key == "xy":
            regions[current][0:2] = nums
        elif key == "size":
            regions[current][2:4] = nums
        elif key == "orig":
            regions[current][4:6] = nums
        elif key == "offset":
            regions[current][6:8] = nums
    for v in regions.values():
        if v[4] is None:
            v[4:6] = v[2:4]
    return page, {k: tuple(v) for k, v in regions.items()}
