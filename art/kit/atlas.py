"""Texture atlases: packs named pictures onto pages and writes the atlas text that goes with a
skeleton. The text starts with an empty line and ends with a line feed; regions are never
rotated and keep their full size (no whitespace stripping), so a region's size is its picture's.
"""
import os

from PIL import Image

from kit.render import save_png

PAD = 2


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
    """images: {name: PIL image}. Returns (page image, {name: (x, y, w, h)}) on the smallest
    power-of-two page that holds them."""
    sizes = sorted(((k, v.width, v.height) for k, v in images.items()), key=lambda s: (-s[2], -s[1], s[0]))
    widest = max(w for _, w, _ in sizes) + 2 * PAD
    best = None
    width = 256
    while width <= max_size:
        if width >= widest:
            pos, height = _pack(sizes, width)
            page_h = 256
            while page_h < height:
                page_h *= 2
            if page_h <= max_size:
                area = width * page_h
                if best is None or area < best[0] or (area == best[0] and abs(width - page_h) < abs(best[1] - best[2])):
                    best = (area, width, page_h, pos)
        width *= 2
    if best is None:
        raise ValueError("pictures do not fit one atlas page")
    _, width, page_h, pos = best
    page = Image.new("RGBA", (width, page_h), (0, 0, 0, 0))
    rects = {}
    for name, img in images.items():
        x, y = pos[name]
        page.paste(img, (x, y))
        rects[name] = (x, y, img.width, img.height)
    return page, rects


def atlas_text(page_name, page_size, rects):
    lines = ["", page_name, f"size: {page_size[0]},{page_size[1]}", "format: RGBA8888",
             "filter: Linear,Linear", "repeat: none"]
    for name in sorted(rects):
        x, y, w, h = rects[name]
        lines += [name, "  rotate: false", f"  xy: {x}, {y}", f"  size: {w}, {h}", f"  orig: {w}, {h}",
                  "  offset: 0, 0", "  index: -1"]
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
    """Reads an atlas written by `write`: (page file name, {region: (x, y, w, h)})."""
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
            regions[current] = [0, 0, 0, 0]
            continue
        key, _, value = raw.strip().partition(":")
        nums = [int(v) for v in value.split(",")] if key in ("xy", "size") else None
        if key == "xy":
            regions[current][0:2] = nums
        elif key == "size":
            regions[current][2:4] = nums
    return page, {k: tuple(v) for k, v in regions.items()}
