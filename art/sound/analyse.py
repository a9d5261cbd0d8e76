#!/usr/bin/env python3
"""Measures the built sounds: prints length, peak and loudness of each, and draws spectrograms.

Usage: analyse.py ASSETS [SHEETS]   (SHEETS defaults to build/sheets/sound beside ASSETS' build)

Each sound is decoded the way the game hears it (with the encoder's delay and padding removed).
One PNG per sound, plus contact sheets of all tunes, effects and voices, go to SHEETS.
"""
import os
import subprocess
import sys
import tempfile
import wave

import numpy as np
from PIL import Image, ImageDraw

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)


def decode(path):
    """The samples of an MP3 as float (channels, n) and its rate."""
    with tempfile.TemporaryDirectory() as tmp:
        wav = os.path.join(tmp, "out.wav")
        subprocess.run(["lame", "--decode", "--quiet", path, wav], check=True)
        with wave.open(wav) as w:
            rate, channels = w.getframerate(), w.getnchannels()
            data = np.frombuffer(w.readframes(w.getnframes()), dtype="<i2")
    return data.reshape(-1, channels).T / 32768.0, rate


def level_db(x):
    return 20.0 * np.log10(max(float(x), 1e-9))


def measure(x, rate):
    mono = x.mean(axis=0)
    return dict(seconds=x.shape[1] / rate, peak=level_db(np.max(np.abs(x))),
                rms=level_db(np.sqrt(np.mean(np.square(x)))), seam=seam_jump(mono))


def seam_jump(mono):
    """How much bigger the step from the last sample to the first is than the sound's usual
    steps: about 1 or below for a seamless loop, large for a click."""
    steps = np.abs(np.diff(mono))
    usual = np.percentile(steps, 99.5) + 1e-6
    return float(abs(mono[0] - mono[-1]) / usual)


def colour(v):
    """A dark-blue to yellow ramp for 0..1."""
    r = np.clip(2.2 * v - 0.6, 0, 1)
    g = np.clip(1.6 * v - 0.2, 0, 1) * 0.95
    b = np.clip(0.5 + np.sin(np.pi * v) * 0.6 - v * 0.4, 0, 1)
    return (np.stack([r, g, b], axis=-1) * 255).astype(np.uint8)


def spectrogram(mono, rate, width=600, height=200, floor=-80.0):
    """A log-frequency spectrogram (50 Hz to 16 kHz) with the waveform's envelope on top."""
    frame = 2048
    hop = max(64, (len(mono) - frame) // width + 1)
    padded = np.concatenate([mono, np.zeros(frame + hop * width)])
    idx = np.arange(frame)[None, :] + hop * np.arange(width)[:, None]
    spectrum = np.abs(np.fft.rfft(padded[idx] * np.hanning(frame), axis=1))
    freqs = np.fft.rfftfreq(frame, 1.0 / rate)
    rows = np.geomspace(16000, 50, height)
    cols = np.stack([np.interp(rows, freqs, s) for s in spectrum], axis=1)
    dbs = 20 * np.log10(cols / (frame / 4) + 1e-9)
    img = colour(np.clip((dbs - floor) / -floor, 0, 1))
    wave_h = 40
    env = np.array([np.max(np.abs(padded[i * hop:i * hop + hop])) for i in range(width)])
    top = np.full((wave_h, width, 3), 20, np.uint8)
    for x, v in enumerate(env):
        h = int(min(1.0, v) * (wave_h - 2) / 2)
        top[wave_h // 2 - h:wave_h // 2 + h + 1, x] = (120, 220, 160) if v < 0.89 else (255, 60, 60)
    return Image.fromarray(np.concatenate([top, img], axis=0))


def sheet(images, names, columns, out):
    w, h = images[0].size
    label = 14
    page = Image.new("RGB", (columns * w, ((len(images) + columns - 1) // columns) * (h + label)), (0, 0, 0))
    draw = ImageDraw.Draw(page)
    for i, (img, name) in enumerate(zip(images, names)):
        x, y = (i % columns) * w, (i // columns) * (h + label)
        page.paste(img, (x, y + label))
        draw.text((x + 4, y + 1), name, fill=(255, 255, 255))
    page.save(out)


def main():
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    sound_dir = os.path.join(sys.argv[1], "sound")
    sheets = sys.argv[2] if len(sys.argv) > 2 else os.path.join(os.path.dirname(os.path.abspath(sys.argv[1])),
                                                                 "sheets", "sound")
    os.makedirs(sheets, exist_ok=True)
    import effects
    import tunes
    import voices
    groups = {"tunes": list(tunes.TUNES), "effects": list(effects.EFFECTS), "voices": list(voices.PHRASES)}
    print(f"{'sound':18s} {'seconds':>8s} {'peak dB':>8s} {'rms dB':>7s} {'seam':>6s}")
    for group, names in groups.items():
        thumbs = []
        for name in names:
            x, rate = decode(os.path.join(sound_dir, name + ".mp3"))
            m = measure(x, rate)
            print(f"{name:18s} {m['seconds']:8.2f} {m['peak']:8.1f} {m['rms']:7.1f} {m['seam']:6.2f}")
            big = spectrogram(x.mean(axis=0), rate, 1200 if group == "tunes" else 600, 240)
            big.save(os.path.join(sheets, name + ".png"))
            thumbs.append(big.resize((300, 140)) if group != "tunes" else big.resize((900, 160)))
        sheet(thumbs, names, 1 if group == "tunes" else 5, os.path.join(sheets, f"_{group}.png"))
    print(f"spectrograms in {sheets}")


if __name__ == "__main__":
    main()
