#!/usr/bin/env python3
"""Builds every sound of the game into OUT/sound/ as MP3.

Each sound has a recipe: the code and data that make it. A hash of the recipe is kept in
OUT/sound/.recipes/ beside the sound, and a sound whose recipe has not changed is not made again.
The sounds are made side by side, FENNORY_ART_JOBS at a time.

Usage: make.py OUT [NAME ...]   (names limit the build to those sounds, for trying one out)
"""
import hashlib
import inspect
import multiprocessing
import os
import subprocess
import sys
import time
import wave

import numpy as np

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import dsp  # noqa: E402
import effects  # noqa: E402
import instruments  # noqa: E402
import tunes  # noqa: E402
import voices  # noqa: E402

# Music is stereo and a little richer; effects and voices are mono.
LAME_STEREO = ["-m", "j", "-b", "128"]
LAME_MONO = ["-m", "m", "-b", "96"]
LAME_COMMON = ["--quiet", "--noreplaygain", "-q", "2"]


def stable(value):
    """A repr that is the same on every run (functions by name, not by address)."""
    if inspect.isfunction(value):
        return value.__name__
    if isinstance(value, dict):
        return "{" + ", ".join(f"{stable(k)}: {stable(v)}" for k, v in value.items()) + "}"
    if isinstance(value, (list, tuple)):
        return "[" + ", ".join(stable(v) for v in value) + "]"
    return repr(value)


def module_code(module, skip=()):
    """The source of a module's functions and its tables of data, leaving out the named ones
    (recipes that are hashed one by one)."""
    parts = []
    for name, obj in sorted(vars(module).items()):
        if name in skip:
            continue
        if inspect.isfunction(obj) and obj.__module__ == module.__name__:
            parts.append(inspect.getsource(obj))
        elif name.isupper():
            parts.append(f"{name} = {stable(obj)}")
    return "\n".join(parts)


def recipes():
    """name -> (kind, render callable, recipe text). Render returns float samples, mono or (2, n)."""
    core = module_code(dsp) + module_code(instruments) + repr(LAME_COMMON + LAME_STEREO + LAME_MONO)
    out = {}
    tune_code = module_code(tunes, skip={"TUNES"})
    for name in tunes.TUNES:
        out[name] = ("tune", (tunes.render, name), core + tune_code + stable(tunes.TUNES[name]))
    recipe_functions = {entry[0].__name__ for entry in effects.EFFECTS.values()}
    helpers = module_code(effects, skip=recipe_functions | {"EFFECTS"})
    for name, (fn, loops, peak) in effects.EFFECTS.items():
        out[name] = ("effect", (effects.render, name),
                     core + helpers + inspect.getsource(fn) + repr((loops, peak)))
    voice_code = module_code(voices, skip={"PHRASES"})
    for name, recipe in voices.PHRASES.items():
        out[name] = ("voice", (voices.render, name), core + voice_code + repr(recipe))
    return out


def write_wav(path, signal):
    signal = np.atleast_2d(signal)
    pcm = np.clip(np.round(signal.T * 32767.0), -32768, 32767).astype("<i2")
    with wave.open(path, "wb") as w:
        w.setnchannels(signal.shape[0])
        w.setsampwidth(2)
        w.setframerate(dsp.RATE)
        w.writeframes(pcm.tobytes())


def build_one(job):
    name, (render, arg), digest, sound_dir = job
    start = time.monotonic()
    signal = render(arg)
    stamp_dir = os.path.join(sound_dir, ".recipes")
    wav = os.path.join(stamp_dir, name + ".wav")
    mp3 = os.path.join(sound_dir, name + ".mp3")
    write_wav(wav, signal)
    mode = LAME_STEREO if np.ndim(signal) == 2 else LAME_MONO
    subprocess.run(["lame", *LAME_COMMON, *mode, wav, mp3 + ".part"], check=True)
    os.replace(mp3 + ".part", mp3)
    os.remove(wav)
    with open(os.path.join(stamp_dir, name + ".sha256"), "w") as f:
        f.write(digest + "\n")
    return name, time.monotonic() - start


def main():
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    sound_dir = os.path.join(os.path.abspath(sys.argv[1]), "sound")
    only = set(sys.argv[2:])
    os.makedirs(os.path.join(sound_dir, ".recipes"), exist_ok=True)
    todo = []
    for name, (kind, render, text) in recipes().items():
        if only and name not in only:
            continue
        digest = hashlib.sha256(text.encode()).hexdigest()
        stamp = os.path.join(sound_dir, ".recipes", name + ".sha256")
        mp3 = os.path.join(sound_dir, name + ".mp3")
        if not only and os.path.exists(mp3) and os.path.exists(stamp):
            with open(stamp) as f:
                if f.read().strip() == digest:
                    continue
        todo.append((0 if kind == "tune" else 1, (name, render, digest, sound_dir)))
    todo.sort(key=lambda item: item[0])  # the long tunes first, so they do not finish last
    jobs = max(1, int(os.environ.get("FENNORY_ART_JOBS", os.cpu_count() or 4)))
    if not todo:
        return
    with multiprocessing.Pool(min(jobs, len(todo))) as pool:
        for name, seconds in pool.imap_unordered(build_one, [job for _, job in todo]):
            if os.environ.get("FENNORY_ART_VERBOSE"):
                print(f"sound/{name}.mp3: {seconds:.1f} s")


if __name__ == "__main__":
    main()
