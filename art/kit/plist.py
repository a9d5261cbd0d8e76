"""Property lists (XML plist 1.0): particle systems and Bezier paths."""
from xml.sax.saxutils import escape


def _value(v, indent):
    pad = "\t" * indent
    if isinstance(v, bool):
        return f"{pad}<{'true' if v else 'false'}/>"
    if isinstance(v, int):
        return f"{pad}<integer>{v}</integer>"
    if isinstance(v, float):
        return f"{pad}<real>{round(v, 4)}</real>"
    if isinstance(v, str):
        return f"{pad}<string>{escape(v)}</string>"
    if isinstance(v, dict):
        lines = [f"{pad}<dict>"]
        for k in v:
            lines.append(f"{pad}\t<key>{escape(k)}</key>")
            lines.append(_value(v[k], indent + 1))
        return "\n".join(lines + [f"{pad}</dict>"])
    if isinstance(v, (list, tuple)):
        return "\n".join([f"{pad}<array>"] + [_value(x, indent + 1) for x in v] + [f"{pad}</array>"])
    raise TypeError(type(v))


def dumps(root):
    return ('<?xml version="1.0" encoding="UTF-8"?>\n'
            '<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" "http://www.apple.com/DTDs/PropertyList-1.0.dtd">\n'
            '<plist version="1.0">\n' + _value(root, 0) + "\n</plist>\n")


def write(path, root):
    import os
    os.makedirs(os.path.dirname(path) or ".", exist_ok=True)
    with open(path, "w", newline="\n") as f:
        f.write(dumps(root))


def _rgba(prefix, c, var=(0, 0, 0, 0)):
    out = {}
    for name, v in zip(("Red", "Green", "Blue", "Alpha"), c):
        out[f"{prefix}Color{name}"] = float(v)
    for name, v in zip(("Red", "Green", "Blue", "Alpha"), var):
        out[f"{prefix}ColorVariance{name}"] = float(v)
    return out


def particle(texture, *, count=40, duration=-1.0, life=1.0, life_var=0.3, angle=90.0, angle_var=30.0,
             speed=150.0, speed_var=50.0, gravity=(0.0, -200.0), size=(40.0, 10.0), size_var=10.0,
             start=(1, 1, 1, 1), finish=(1, 1, 1, 0), start_var=(0, 0, 0, 0), spread=(0.0, 0.0),
             spin=(0.0, 360.0), additive=False, radial=0.0, tangential=0.0):
    """A gravity-mode particle system; colours are 0..1, sizes in points, angles in degrees."""
    d = {
        "maxParticles": int(count), "duration": float(duration), "emitterType": 0,
        "particleLifespan": float(life), "particleLifespanVariance": float(life_var),
        "angle": float(angle), "angleVariance": float(angle_var),
        "speed": float(speed), "speedVariance": float(speed_var),
        "gravityx": float(gravity[0]), "gravityy": float(gravity[1]),
        "radialAcceleration": float(radial), "radialAccelVariance": 0.0,
        "tangentialAcceleration": float(tangential), "tangentialAccelVariance": 0.0,
        "startParticleSize": float(size[0]), "startParticleSizeVariance": float(size_var),
        "finishParticleSize": float(size[1]), "finishParticleSizeVariance": 0.0,
        "sourcePositionx": 0.0, "sourcePositiony": 0.0,
        "sourcePositionVariancex": float(spread[0]), "sourcePositionVariancey": float(spread[1]),
        "rotationStart": float(spin[0]), "rotationStartVariance": 0.0,
        "rotationEnd": float(spin[1]), "rotationEndVariance": 0.0,
        "blendFuncSource": 770 if not additive else 770, "blendFuncDestination": 1 if additive else 771,
        "textureFileName": texture,
        "maxRadius": 0.0, "maxRadiusVariance": 0.0, "minRadius": 0.0, "rotatePerSecond": 0.0,
        "rotatePerSecondVariance": 0.0,
    }
    d.update(_rgba("start", start, start_var))
    d.update(_rgba("finish", finish))
    return d


def bezier_path(points):
    """A path of cubic Bezier segments: points are (x, y); every third point is on the curve."""
    return {"points": [{"x": float(x), "y": float(y)} for x, y in points], "count": len(points)}
