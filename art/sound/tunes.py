"""The five background tunes, written as data, and the band that plays them.

A tune is a tempo, a chord per bar, a melody and the way the band accompanies it. Melodies are
bars of `note:beats` tokens ("E5:1", "r:.5" for a rest); chords are bars of `symbol[:beats]`.
Every bar is checked to add up, so a typo cannot shift the rest of the tune off the grid.

The tune is rendered once around and then folded: the ring of the last notes and the room's echo
wrap onto the start, exactly as they sound when the loop comes round, so it repeats with no gap.
"""
import re

import numpy as np

import dsp
import instruments

NOTE_NAMES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}

QUALITIES = {
    "": (0, 4, 7), "m": (0, 3, 7), "7": (0, 4, 7, 10), "maj7": (0, 4, 7, 11),
    "m7": (0, 3, 7, 10), "sus4": (0, 5, 7), "6": (0, 4, 7, 9), "add9": (0, 4, 7, 14),
}

TUNES = {
    # Home map and title: a bright marimba song over plucked arpeggios.
    "BGM_01": dict(
        bpm=108, beats=4, seed=11,
        chords="C | G | Am | F | C | G | F G | C | F | C | Dm | G | Em | Am | Dm G | C",
        melody="""
            E5:1 G5:1 E5:.5 D5:.5 C5:1 | D5:1 G4:1 B4:1 D5:1 | C5:1 E5:1 A5:1.5 G5:.5 |
            F5:1 E5:.5 D5:.5 C5:2 | E5:1 G5:1 C6:1 G5:1 | B5:.5 A5:.5 G5:1 D5:2 |
            A5:1 F5:1 G5:.5 F5:.5 D5:1 | C5:3 r:1 | A5:1.5 G5:.5 F5:1 A5:1 | G5:2 E5:1 C5:1 |
            D5:1 F5:1 A5:1 F5:1 | G5:1.5 F5:.5 E5:1 D5:1 | E5:1 G5:1 B5:1 G5:1 |
            A5:1.5 G5:.5 E5:1 C5:1 | D5:1 F5:1 B4:1 D5:1 | C5:2 G4:1 r:1""",
        lead=("marimba", 0.55, 0.0), double=("bell", 12, 0.22, 8, 16),
        comp=("pluck", "arp8", 0.16), bass=("bass", "root5", 0.42),
        drums={"k": "x.......x.......", "t": "....o.......o...", "s": "..o...o...o...o."},
        drum_gain=0.22,
    ),
    # Dog show: a festive flute tune with a walking bass and a bouncy beat.
    "BGM_02": dict(
        bpm=126, beats=4, seed=22,
        chords="F | Dm | Gm C7 | F | F | Bb | G7 | C7 | Bb | F | Gm | C | Am | Dm | Gm C7 | F"
               " | Bb | C | F | C7",
        melody="""
            C5:.75 F5:.25 A5:.5 F5:.5 C6:1 A5:1 | D5:.75 F5:.25 A5:.5 F5:.5 D6:1 A5:1 |
            G5:.5 A5:.5 Bb5:1 C6:.5 Bb5:.5 G5:1 | A5:1 F5:1 C5:2 |
            C5:.75 F5:.25 A5:.5 C6:.5 F6:1 C6:1 | D6:.5 C6:.5 Bb5:.5 A5:.5 Bb5:1 F5:1 |
            B5:.5 A5:.5 G5:.5 F5:.5 D5:1 G5:1 | E5:1 G5:1 Bb5:1 C6:1 |
            D6:1.5 C6:.5 Bb5:1 F5:1 | A5:1.5 G5:.5 F5:1 C5:1 | Bb5:1 A5:.5 G5:.5 D5:1 G5:1 |
            E5:1 G5:1 C6:2 | C6:1 A5:.5 E5:.5 A5:1 C6:1 | D6:1 A5:.5 F5:.5 D5:2 |
            G5:1 Bb5:1 E5:1 G5:1 | F5:3 r:1 | F5:.5 G5:.5 A5:.5 Bb5:.5 D6:2 |
            E5:.5 F5:.5 G5:.5 A5:.5 C6:2 | A5:1 C6:1 F6:1 C6:1 | Bb5:1 G5:1 E5:1 C5:1""",
        lead=("flute", 0.5, 0.1), double=("marimba", 0, 0.3, 16, 20),
        comp=("pluck", "stab", 0.2), bass=("bass", "walk", 0.45),
        drums={"k": "x.......x.......", "t": "....x.......x...", "s": "o.o.o.o.o.o.o.o.",
               "g": "x..............."},
        drum_gain=0.24,
    ),
    # Kitchen, bath and room: a gentle music-box waltz.
    "BGM_03": dict(
        bpm=92, beats=3, seed=33,
        chords="G | C | D | G | Em | C | A7 | D | G | B7 | Em | C | G | D | C:2 D:1 | G"
               " | C | G | Am:2 D:1 | G",
        melody="""
            D5:1 G5:1 B5:1 | C6:1.5 B5:.5 A5:1 | A5:1 F#5:1 D5:1 | G5:2 D5:1 |
            E5:1 G5:1 B5:1 | E6:1.5 D6:.5 C6:1 | C#6:1 B5:1 A5:1 | A5:2 D5:1 |
            B5:1.5 A5:.5 G5:1 | F#5:1 A5:1 B5:1 | G5:1.5 F#5:.5 E5:1 | E5:1 G5:1 C6:1 |
            B5:2 G5:1 | A5:1 F#5:1 A5:1 | E5:1 G5:1 F#5:1 | G5:3 |
            E5:1 G5:1 C6:1 | D6:1.5 B5:.5 G5:1 | C6:1 A5:1 F#5:1 | G5:2 r:1""",
        lead=("bell", 0.5, -0.1), double=("flute", -12, 0.18, 8, 16),
        comp=("pluck", "waltz", 0.17), bass=("bass", "waltz", 0.4),
        drums={"b": "o...........", "g": "x..........."}, drum_gain=0.12,
    ),
    # Grooming and dressing: a relaxed, stylish pluck tune over soft seventh chords.
    "BGM_04": dict(
        bpm=100, beats=4, seed=44,
        chords="Dmaj7 | Bm7 | Gmaj7 | A7 | Dmaj7 | F#m7 | Em7 | A7 | Gmaj7 | A | F#m7 | Bm7"
               " | Em7 | A7 | Gmaj7 A7 | D",
        melody="""
            F#5:.5 A5:.5 r:.5 C#6:1 A5:.5 F#5:1 | D5:.5 F#5:.5 r:.5 A5:1 F#5:.5 D5:1 |
            B4:.5 D5:.5 F#5:.5 G5:1.5 F#5:1 | E5:1.5 G5:.5 E5:.5 C#5:1.5 |
            F#5:.5 A5:.5 D6:.5 C#6:1 A5:.5 F#5:1 | E5:.5 F#5:.5 A5:.5 C#6:1.5 A5:1 |
            G5:.5 F#5:.5 E5:.5 D5:.5 E5:1 B4:1 | C#5:1 E5:1 A5:2 |
            B5:1.5 A5:.5 F#5:1 D5:1 | C#5:.5 E5:.5 A5:1.5 G5:.5 E5:1 |
            A5:1.5 F#5:.5 C#5:1 E5:1 | D5:1.5 F#5:.5 A5:1 B5:1 | G5:1.5 F#5:.5 E5:1 D5:1 |
            C#5:1 E5:.5 G5:.5 A5:2 | B5:1 A5:1 G5:1 E5:1 | D5:3 r:1""",
        lead=("pluck", 0.6, 0.15), double=("bell", 12, 0.2, 8, 16),
        comp=("pad", "hold", 0.2), bass=("bass", "synco", 0.45),
        drums={"k": "x.....x...x.....", "t": "....o.......o...", "s": "..o...o...o...o."},
        drum_gain=0.2,
    ),
    # Race, digging and jumping: a quick, driving marimba tune.
    "BGM_05": dict(
        bpm=144, beats=4, seed=55,
        chords="Am | F | C | G | Am | F | G | E7 | C | G | Am | F | C | G | F | G | F | G | Em"
               " | Am | F | G | Dm | E7",
        melody="""
            A4:.5 C5:.5 E5:.5 A5:.5 G5:.5 E5:.5 C5:1 | A4:.5 C5:.5 F5:.5 A5:.5 G5:.5 F5:.5 C5:1 |
            G4:.5 C5:.5 E5:.5 G5:.5 A5:.5 G5:.5 E5:1 | D5:.5 G5:.5 B5:.5 D6:.5 B5:1 G5:1 |
            A5:1 E5:.5 A5:.5 C6:1 B5:.5 A5:.5 | A5:1 F5:.5 A5:.5 C6:1 A5:1 |
            B5:.5 A5:.5 G5:.5 F5:.5 G5:1 D5:1 | E5:.5 G#5:.5 B5:.5 D6:.5 B5:1 G#5:1 |
            E5:1.5 G5:.5 C6:1 G5:1 | D5:1.5 G5:.5 B5:1 G5:1 | C6:.5 B5:.5 A5:.5 G5:.5 A5:1 E5:1 |
            F5:.5 G5:.5 A5:.5 C6:.5 A5:2 | E5:.5 G5:.5 C6:.5 E6:.5 D6:1 C6:1 |
            B5:.5 A5:.5 G5:.5 A5:.5 B5:1 D6:1 | C6:.5 A5:.5 F5:.5 A5:.5 C6:1 F6:1 |
            D6:1 B5:.5 G5:.5 D5:2 | F5:.5 r:.5 F5:.5 A5:.5 C6:1 A5:1 |
            G5:.5 r:.5 G5:.5 B5:.5 D6:1 B5:1 | E5:.5 G5:.5 B5:.5 E6:.5 D6:1 B5:1 |
            C6:.5 B5:.5 A5:.5 E5:.5 A5:2 | A5:.5 C6:.5 A5:.5 F5:.5 C5:1 F5:1 |
            G5:.5 B5:.5 D6:.5 B5:.5 G5:1 D5:1 | F5:.5 E5:.5 D5:.5 F5:.5 A5:1 D6:1 |
            B5:1 G#5:1 E5:1 B4:1""",
        lead=("marimba", 0.6, 0.0), double=("pluck", -12, 0.25, 16, 24),
        comp=("pluck", "stab", 0.18), bass=("bass", "drive", 0.4),
        drums={"k": "x...x...x...x...", "t": "....x.......x...", "s": "oxoxoxoxoxoxoxox"},
        drum_gain=0.24,
    ),
}


def note_number(name):
    """"C#5" -> MIDI number."""
    m = re.fullmatch(r"([A-G])([#b]?)(-?\d)", name)
    if not m:
        raise ValueError(f"bad note {name!r}")
    shift = {"#": 1, "b": -1, "": 0}[m.group(2)]
    return 12 * (int(m.group(3)) + 1) + NOTE_NAMES[m.group(1)] + shift


def chord_tones(symbol):
    """"F#m7" -> (root pitch class, intervals)."""
    m = re.fullmatch(r"([A-G])([#b]?)(.*)", symbol)
    if not m or m.group(3) not in QUALITIES:
        raise ValueError(f"bad chord {symbol!r}")
    root = (NOTE_NAMES[m.group(1)] + {"#": 1, "b": -1, "": 0}[m.group(2)]) % 12
    return root, QUALITIES[m.group(3)]


def parse_bars(text, beats, parse_item, default_share=True):
    """Split "a | b | c" into bars of (start beat, length, item), checking each bar's length."""
    events = []
    bars = [b.split() for b in text.split("|")]
    for index, tokens in enumerate(bars):
        parsed = []
        for token in tokens:
            item, _, length = token.partition(":")
            parsed.append((item, float(length) if length else None))
        if default_share:
            free = [p for p in parsed if p[1] is None]
            fixed = sum(p[1] for p in parsed if p[1] is not None)
            share = (beats - fixed) / len(free) if free else 0.0
            parsed = [(i, share if l is None else l) for i, l in parsed]
        total = sum(l for _, l in parsed)
        if abs(total - beats) > 1e-6:
            raise ValueError(f"bar {index + 1} lasts {total} beats, not {beats}: {tokens}")
        at = index * beats
        for item, length in parsed:
            events.append((at, length, parse_item(item)))
            at += length
    return events, len(bars)


def voicing(root, intervals, low=55):
    """Chord tones as MIDI notes in a warm middle register starting at or above `low`."""
    base = low + (root - low) % 12
    return [base + i for i in intervals]


def accompaniment(style, chords, beats):
    """(beat, length, midi, strength) notes of the chord instrument for one style."""
    notes = []
    for start, length, (root, intervals) in chords:
        tones = voicing(root, intervals)
        if style == "arp8":
            order = [0, 1, 2, 1, 3 if len(tones) > 3 else 0, 2, 1, 2]
            steps = int(round(length * 2))
            for s in range(steps):
                k = order[s % len(order)]
                midi = tones[k] if k < len(tones) else tones[0] + 12
                if k == 3 and len(tones) == 3:
                    midi = tones[0] + 12
                notes.append((start + s * 0.5, 0.45, midi, 0.8 if s % 2 == 0 else 0.6))
        elif style == "stab":
            beat = 0.0
            while beat < length - 1e-6:
                if (start + beat) % 1.0 > 0.4:
                    for m in tones[:3]:
                        notes.append((start + beat, 0.3, m + 12, 0.7))
                beat += 0.5
        elif style == "waltz":
            for b in (1.0, 2.0):
                if b < length:
                    for m in tones[1:4] if len(tones) > 3 else tones:
                        notes.append((start + b, 0.6, m + 12, 0.65))
        elif style == "hold":
            for m in tones:
                notes.append((start, length, m, 0.6))
        else:
            raise ValueError(style)
    return notes


def bassline(style, chords, beats):
    notes = []
    for start, length, (root, intervals) in chords:
        r = 36 + root % 12
        if r > 45:
            r -= 12
        fifth = r + 7
        if style == "root5":
            notes.append((start, min(length, 1.8), r, 1.0))
            if length >= 4:
                notes.append((start + 2, 1.8, fifth, 0.85))
        elif style == "walk":
            third = r + intervals[1]
            walk = [r, third, fifth, r + 12][:int(length)]
            for i, m in enumerate(walk):
                notes.append((start + i, 0.9, m, 1.0 if i == 0 else 0.8))
        elif style == "waltz":
            notes.append((start, min(length, 1.0) * 0.95, r, 1.0))
        elif style == "synco":
            notes.append((start, 1.4, r, 1.0))
            if length >= 4:
                notes.append((start + 1.5, 0.9, r + 12, 0.7))
                notes.append((start + 3.0, 0.9, fifth, 0.8))
        elif style == "drive":
            for i in range(int(length * 2)):
                notes.append((start + i * 0.5, 0.42, r + (12 if i % 4 == 3 else 0), 0.95 if i % 2 == 0 else 0.7))
        else:
            raise ValueError(style)
    return notes


def render(name):
    """The tune as a stereo array (2, n) that loops seamlessly."""
    score = TUNES[name]
    rng = np.random.default_rng(score["seed"])
    beats = score["beats"]
    beat_s = 60.0 / score["bpm"]
    melody, bars = parse_bars(score["melody"], beats, lambda s: None if s == "r" else note_number(s),
                              default_share=False)
    chords, chord_bars = parse_bars(score["chords"], beats, chord_tones)
    if bars != chord_bars:
        raise ValueError(f"{name}: {bars} bars of melody but {chord_bars} of chords")
    total_beats = bars * beats
    n = int(round(total_beats * beat_s * dsp.RATE))
    tail = dsp.samples(4.0)
    mix = np.zeros((2, n + tail))

    def at(beat):
        return int(round(beat * beat_s * dsp.RATE))

    def play(instrument, notes, gain, pan):
        left, right = np.cos((pan + 1) * np.pi / 4), np.sin((pan + 1) * np.pi / 4)
        voice = instruments.TONES[instrument]
        for beat, length, midi, strength in notes:
            if midi is None:
                continue
            human = 1.0 + 0.08 * (rng.random() - 0.5)
            sound = voice(float(dsp.midi_hz(midi)), length * beat_s, strength * human)
            start = at(beat)
            dsp.place(mix[0], sound, start, gain * left * np.sqrt(2))
            dsp.place(mix[1], sound, start, gain * right * np.sqrt(2))

    lead, lead_gain, lead_pan = score["lead"]
    tune = [(b, l, m, 1.0 if (b % 1.0) < 1e-6 else 0.85) for b, l, m in melody]
    play(lead, tune, lead_gain, lead_pan)
    d_instr, d_shift, d_gain, d_from, d_to = score["double"]
    doubled = [(b, l, m + d_shift, s) for b, l, m, s in tune
               if m is not None and d_from * beats <= b < d_to * beats]
    play(d_instr, doubled, d_gain, -0.35)
    c_instr, c_style, c_gain = score["comp"]
    play(c_instr, accompaniment(c_style, chords, beats), c_gain, -0.25)
    b_instr, b_style, b_gain = score["bass"]
    play(b_instr, bassline(b_style, chords, beats), b_gain, 0.0)

    hits = {}
    for drum, pattern in score["drums"].items():
        steps = len(pattern)
        if steps != beats * 4:
            raise ValueError(f"{name}: drum line {drum} has {steps} steps, not {beats * 4}")
        pan = {"s": 0.4, "t": 0.15, "b": -0.3, "g": 0.5}.get(drum, 0.0)
        for bar in range(bars):
            for step, mark in enumerate(pattern):
                if mark == ".":
                    continue
                strength = 1.0 if mark == "x" else 0.55
                key = (drum, strength, rng.integers(4))
                if key not in hits:
                    hits[key] = instruments.DRUMS[drum](
                        strength, np.random.default_rng([score["seed"], ord(drum), int(key[2]), int(strength * 100)]))
                start = at(bar * beats + step * 0.25)
                g = score["drum_gain"]
                dsp.place(mix[0], hits[key], start, g * np.cos((pan + 1) * np.pi / 4) * np.sqrt(2))
                dsp.place(mix[1], hits[key], start, g * np.sin((pan + 1) * np.pi / 4) * np.sqrt(2))

    wet = np.stack([dsp.reverb(mix[c], 1.6, 0.22, np.random.default_rng(score["seed"] + c), 3500.0)
                    for c in range(2)])
    looped = np.stack([dsp.fold_loop(wet[c], n) for c in range(2)])
    looped = dsp.set_rms(looped, -25.0)  # well under the effects and voices
    return dsp.soft_clip(looped, -4.0)
