"""Turns SVG markup into pictures with librsvg's rsvg-convert. Pictures are plain RGBA with
straight alpha; the engine premultiplies them at load."""
import io
import subprocess

from PIL import Image

from kit.shapes import n


def document(markup, box, size=None, background=None):
    """An SVG document that shows the area box = (x, y, w, h) of `markup` at `size` pixels
    (default: one pixel a unit)."""
    x, y, w, h = box
    pw, ph = size or (w, h)
    bg = f'<rect x="{n(x)}" y="{n(y)}" width="{n(w)}" height="{n(h)}" fill="{background}"/>' if background else ""
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{round(pw)}" height="{round(ph)}" '
            f'viewBox="{n(x)} {n(y)} {n(w)} {n(h)}">{bg}{markup}</svg>')


def svg_to_image(svg_text):
    """Renders an SVG document to an RGBA image."""
    proc = subprocess.run(["rsvg-convert", "--format", "png"], input=svg_text.encode(),
                          capture_output=True, check=False)
    if proc.returncode != 0:
        raise RuntimeError("rsvg-convert failed: " + proc.stderr.decode(errors="replace"))
    img = Image.open(io.BytesIO(proc.stdout))
    img.load()
    return img.convert("RGBA")


def render(markup, box, scale=1.0, background=None):
    """Renders the area box = (x, y, w, h) of `markup`, `scale` pixels a unit."""
    x, y, w, h = box
    return svg_to_image(document(markup, box, (max(1, round(w * scale)), max(1, round(h * scale))), background))


def save_png(img, path):
    """Writes a picture deterministically (no metadata) with straight alpha."""
    import os
    os.makedirs(os.path.dirname(path) or ".", exist_ok=True)
    img = img.convert("RGBA")
    tmp = path + ".tmp"
    img.save(tmp, format="PNG", optimize=False, compress_level=6)
    os.replace(tmp, path)
