"""The game's voices: short wordless sung phrases, so they mean the same in every language.

A singer is a pitch, a set of vocal-tract formants and a manner (breath, vibrato). A phrase is a
row of syllables such as "la", "mm", "boo", each with a pitch and a length. The mood decides the
tune of the phrase: a request rises at its end, praise bounces up, a sorry falls, a thought hums.

The voice is built by additive synthesis: every harmonic of the sung pitch, weighted by the
vocal-tract response of the moment, so vowels and consonants glide into each other without filters
that could ring or click.
"""
import zlib

import numpy as np

import dsp
from dsp import RATE, band, samples, shaped_noise, times

# Formants (Hz) of the vowels of an adult voice; a singer scales them (children sound higher).
VOWELS = {
    "a": (800, 1300, 2700), "e": (480, 2000, 2750), "i": (320, 2600, 3250),
    "o": (520, 880, 2600), "u": (340, 760, 2450), "m": (270, 1100, 2500),
}
BANDWIDTHS = (90.0, 120.0, 180.0)

# How each consonant starts a syllable: formants it comes from, how deep the level dips, how long
# the move to the vowel takes, how nasal it is, and any puff of noise.
CONSONANTS = {
    "": dict(dip=1.0, move=0.02, nasal=0.0, burst=0.0),
    "l": dict(from_=(360, 1150, 2700), dip=0.45, move=0.06, nasal=0.0, burst=0.0),
    "m": dict(from_=(270, 1000, 2400), dip=0.35, move=0.07, nasal=1.0, burst=0.0),
    "n": dict(from_=(280, 1600, 2600), dip=0.35, move=0.06, nasal=1.0, burst=0.0),
    "b": dict(from_=(300, 900, 2300), dip=0.05, move=0.04, nasal=0.0, burst=0.3),
    "d": dict(from_=(320, 1750, 2700), dip=0.05, move=0.04, nasal=0.0, burst=0.4),
    "w": dict(from_=(300, 650, 2300), dip=0.4, move=0.08, nasal=0.0, burst=0.0),
    "y": dict(from_=(290, 2300, 3000), dip=0.5, move=0.07, nasal=0.0, burst=0.0),
    "h": dict(dip=0.15, move=0.05, nasal=0.0, burst=0.0, breath=1.0),
}

SINGERS = {
    # the friendly guide who explains each game
    "guide": dict(pitch=62, formants=1.14, breath=0.05, vibrato=0.3, rate=5.4, tempo=1.0),
    # the cheerful voice of the rewards
    "cheer": dict(pitch=64, formants=1.2, breath=0.04, vibrato=0.35, rate=6.0, tempo=1.1),
    # the three judges of the dog show: warm and low, bright and quick, round and playful
    "judge1": dict(pitch=52, formants=1.0, breath=0.06, vibrato=0.25, rate=5.0, tempo=0.9),
    "judge2": dict(pitch=66, formants=1.18, breath=0.04, vibrato=0.4, rate=6.4, tempo=1.15),
    "judge3": dict(pitch=58, formants=1.08, breath=0.05, vibrato=0.3, rate=5.6, tempo=1.0),
    # the dog itself
    "dog": dict(pitch=77, formants=1.45, breath=0.12, vibrato=0.0, rate=0.0, tempo=1.3, rough=0.4),
}

# Moods: syllable patterns drawn from for a phrase. Steps are semitones above the singer's pitch
# for each syllable; lengths are in beats of about 0.16 s; a bend slides the last syllable.
MOODS = {
    "request": dict(steps=[[0, 2, 4, 2, 7], [0, 0, 4, 5, 9], [4, 2, 0, 4, 7], [0, 4, 2, 5, 9],
                           [7, 4, 5, 2, 9], [0, 2, 0, 4, 5, 7]],
                    lengths=[1, 1, 1.5, 1, 3.5], bend=5, vowels="aeoui", cons="llmdbnw"),
    "hint": dict(steps=[[4, 2, 7], [0, 4, 5, 9], [2, 0, 5], [5, 4, 2, 7]],
                 lengths=[1.5, 1, 3], bend=3, vowels="muoa", cons="mmhl"),
    "welcome": dict(steps=[[0, 7, 4], [0, 4, 7, 12, 9], [7, 12, 9, 7], [0, 5, 9, 7]],
                    lengths=[1.5, 2, 1, 3], bend=2, vowels="aeo", cons="hlwl"),
    "praise": dict(steps=[[0, 4, 7, 12], [7, 4, 7, 12, 9], [0, 7, 4, 12], [4, 7, 12, 7, 12],
                          [0, 9, 5, 12], [5, 9, 12, 9, 14], [0, 4, 0, 7, 12]],
                   lengths=[0.75, 0.75, 1, 0.75, 2.5], bend=2, vowels="aei", cons="ydbyl"),
    "cheer": dict(steps=[[0, 4, 7, 12, 9], [7, 12, 7, 12, 14, 12], [0, 7, 12, 14]],
                  lengths=[0.75, 0.75, 0.75, 1, 3.5], bend=3, vowels="aei", cons="yyhdw"),
    "sorry": dict(steps=[[7, 3], [5, 2, 0], [7, 5, 3, 0], [4, 0, -3]],
                  lengths=[1.5, 1.5, 3], bend=-2, vowels="ou", cons="wh m"),
    "neutral": dict(steps=[[0, 4, 2], [2, 2, 0, 4], [4, 0, 2]],
                    lengths=[1, 1, 2.5], bend=0, vowels="mao", cons="mhm"),
    "think": dict(steps=[[0, 2, -1, 4], [2, 0, 3, 7], [0, -2, 2, 5]],
                  lengths=[3, 2, 2, 3], bend=3, vowels="mmmu", cons="hmmm"),
    "hurry": dict(steps=[[0, 0, 2, 2, 4, 4, 7], [4, 5, 4, 5, 7, 9, 12], [0, 2, 0, 2, 4, 7, 9]],
                  lengths=[0.6] * 6 + [1.5], bend=3, vowels="aei", cons="dbdb"),
    "oops": dict(steps=[[4, 0, 2, 7], [7, 2, 4, 9], [3, 0, 5]],
                 lengths=[1.2, 1.8, 1, 2.5], bend=3, vowels="uoa", cons="hwl"),
    "wow": dict(steps=[[0, 7, 12], [4, 12, 7], [0, 9, 14]],
                lengths=[1, 3, 2], bend=0, vowels="oua", cons="wwy"),
}

# Every voice of the game: singer, mood, how many syllables, and a variation number.
PHRASES = {
    "P001_tech01": ("guide", "request", 5, 1), "P001_instr01": ("guide", "request", 4, 2),
    "P001_instr02": ("guide", "hint", 3, 3), "P001_instr03": ("cheer", "praise", 4, 4),
    "P001_instr04": ("guide", "neutral", 3, 5),
    "P002_tech01": ("guide", "request", 5, 6), "P002_tech02": ("guide", "request", 4, 7),
    "P002_tech03": ("guide", "request", 5, 8), "P002_tech04": ("guide", "hint", 3, 9),
    "P002_tech05": ("guide", "hint", 4, 10), "P002_tech06": ("guide", "request", 4, 11),
    "P002_tech07": ("guide", "hurry", 6, 12), "P002_tech08": ("guide", "request", 5, 13),
    "P002_tech09": ("guide", "hint", 3, 14), "P002_tech10": ("guide", "request", 4, 15),
    "P002_tech11": ("guide", "request", 5, 16),
    "P003_tech01": ("guide", "request", 4, 17), "P003_tech02": ("guide", "request", 5, 18),
    "P003_tech03": ("guide", "request", 4, 19), "P003_tech04": ("cheer", "wow", 3, 20),
    "P003_tech05": ("guide", "request", 5, 21), "P003_tech06": ("guide", "request", 4, 22),
    "P003_tech07": ("guide", "request", 5, 23), "P003_tech08": ("guide", "request", 4, 24),
    "P004_tech01": ("guide", "welcome", 4, 25), "P004_tech02": ("guide", "neutral", 3, 26),
    "P005_tech01": ("guide", "hurry", 5, 27), "P005_instr01": ("guide", "oops", 4, 28),
    "P005_instr02": ("guide", "oops", 3, 29),
    "P006_tech01": ("guide", "request", 5, 30), "P006_tech02": ("guide", "request", 3, 31),
    "P006_tech03": ("guide", "hint", 4, 32), "P006_tech04": ("guide", "oops", 3, 33),
    "P006_tech05": ("guide", "hurry", 7, 34),
    "P007_tech01": ("guide", "request", 5, 35), "P007_instr01": ("guide", "hint", 3, 36),
    "P007_tech02": ("guide", "request", 4, 37), "P007_tech03": ("guide", "hint", 4, 38),
    "P008_tech01": ("guide", "request", 5, 39), "P008_tech02": ("guide", "hint", 3, 40),
    "P008_tech03": ("guide", "request", 4, 41), "P008_tech04": ("cheer", "wow", 3, 42),
    "P008_instr01": ("guide", "hurry", 5, 43), "P008_instr02": ("guide", "welcome", 4, 44),
    "P008_instr03": ("cheer", "cheer", 5, 45),
    "P008_clo01": ("judge1", "sorry", 3, 46), "P008_clo02": ("judge1", "neutral", 3, 47),
    "P008_clo03": ("judge1", "praise", 4, 48), "P008_clo04": ("judge2", "sorry", 2, 49),
    "P008_clo05": ("judge2", "neutral", 4, 50), "P008_clo06": ("judge2", "praise", 5, 51),
    "P008_pho01": ("judge3", "sorry", 4, 52), "P008_pho02": ("judge3", "neutral", 3, 53),
    "P008_pho03": ("judge3", "praise", 4, 54),
    "P009_tech01": ("guide", "welcome", 5, 55), "P009_tech02": ("guide", "wow", 3, 56),
    "P009_instr01": ("guide", "hint", 4, 57), "P009_instr02": ("cheer", "praise", 4, 58),
    "P009_instr03": ("cheer", "praise", 5, 59), "P009_instr04": ("guide", "request", 4, 60),
    "P032_tech01": ("guide", "welcome", 5, 61), "P032_tech02": ("guide", "request", 5, 62),
    "P032_tech03": ("guide", "welcome", 3, 63), "P035_instr01": ("guide", "request", 4, 64),
    "com_count": ("guide", "count", 4, 65),
    "com_fashion01": ("cheer", "praise", 4, 66), "com_fashion02": ("cheer", "wow", 3, 67),
    "com_finish01": ("cheer", "cheer", 5, 68), "com_finish02": ("cheer", "cheer", 4, 69),
    "com_nocoin": ("guide", "sorry", 3, 70), "com_perday": ("cheer", "welcome", 4, 71),
    "com_praise01": ("cheer", "praise", 3, 72), "com_praise02": ("cheer", "praise", 4, 73),
    "com_praise03": ("cheer", "praise", 5, 74),
    "com_think01": ("guide", "think", 3, 75), "com_think02": ("guide", "think", 4, 76),
    "title": ("cheer", "title", 4, 77),
    "pet01_happy": ("dog", "yip", 3, 78), "pet01_sad": ("dog", "whine", 2, 79),
    "pet01_chaw": ("dog", "munch", 4, 80),
}

BEAT = 0.16  # seconds in one length unit of a mood

# Semitones below its note that a syllable starts from: bouncy moods hop into each note.
SCOOPS = {"praise": 1.5, "cheer": 2.0, "wow": 3.0, "hurry": 0.8, "yip": 3.0}


def spec_scoop(mood):
    return SCOOPS.get(mood, 0.5)


def syllables(mood, count, rng):
    """(consonant, vowel, semitones, length in seconds, bend) of each syllable of a phrase."""
    if mood == "count":
        # three, two, one, go: one held tone each time the number changes, the last one higher
        return [("d", "u", 0, 0.42, 0), ("d", "u", 0, 0.42, 0), ("d", "u", 0, 0.42, 0),
                ("y", "a", 7, 0.8, 2)], [0.0, 0.8, 1.6, 2.4]
    if mood == "title":
        return [("l", "a", 0, 0.22, 0), ("l", "a", 4, 0.22, 0), ("l", "e", 7, 0.3, 0),
                ("y", "a", 12, 0.9, 0)], None
    if mood == "yip":
        return [("h", "a", 0 + 2 * i, 0.11 + 0.02 * (i == count - 1), -5) for i in range(count)], \
            [0.0, 0.2, 0.38][:count]
    if mood == "whine":
        return [("", "u", 5, 0.55, -6), ("w", "u", 3, 0.7, -7)], [0.0, 0.6]
    if mood == "munch":
        return [("m", "m" if i % 2 else "a", (0, 3, -1, 2)[i % 4] - 7, 0.14, -1) for i in range(count)], \
            [0.25 * i for i in range(count)]
    mood_recipe = MOODS[mood]
    steps = list(mood_recipe["steps"][rng.integers(len(mood_recipe["steps"]))])
    while len(steps) < count:
        steps.insert(rng.integers(1, len(steps)), steps[rng.integers(len(steps))])
    if len(steps) > count:
        keep = sorted(rng.choice(np.arange(1, len(steps) - 1), count - 2, replace=False)) if count > 2 else []
        steps = [steps[0]] + [steps[i] for i in keep] + [steps[-1]]
    lengths = mood_recipe["lengths"]
    out = []
    for i, step in enumerate(steps):
        last = i == len(steps) - 1
        beats = lengths[-1] if last else lengths[min(i, len(lengths) - 2)] * (0.85 + 0.3 * rng.random())
        vowel = mood_recipe["vowels"][rng.integers(len(mood_recipe["vowels"]))]
        cons = mood_recipe["cons"][rng.integers(len(mood_recipe["cons"]))].strip()
        if i == 0 and cons in "bd" and rng.random() < 0.5:
            cons = ""
        out.append((cons, vowel, step, beats * BEAT, mood_recipe["bend"] if last else 0))
    return out, None


def render(name):
    singer_name, mood, count, variation = PHRASES[name]
    singer = SINGERS[singer_name]
    rng = np.random.default_rng(zlib.crc32(name.encode()) + variation)
    sylls, onsets = syllables(mood, count, rng)
    tempo = singer["tempo"]
    sylls = [(c, v, s, length / tempo, b) for c, v, s, length, b in sylls]
    if onsets is None:
        onsets, t = [], 0.0
        for s in sylls:
            onsets.append(t)
            t += s[3]
    # a little of each singer's own register, so two phrases of one mood are not the same tune
    key = singer["pitch"] + rng.integers(-2, 3)
    total = onsets[-1] + sylls[-1][3] + 0.25
    n = samples(total)
    t = times(n)

    pitch_pts, level_pts = [], [(0.0, 0.0)]
    formant_pts = [[] for _ in range(3)]
    nasal_pts, breath_pts = [(0.0, 0.0)], [(0.0, 0.0)]
    bursts = []
    fs = singer["formants"]
    for (cons, vowel, step, length, bend), start in zip(sylls, onsets):
        c = CONSONANTS[cons]
        target = [f * fs for f in VOWELS[vowel]]
        source = [f * fs for f in c.get("from_", VOWELS[vowel])]
        move = c["move"]
        p = key + step
        # every point of a syllable lies inside it, so one syllable eases into the next
        last = start + length - 0.025
        scoop = spec_scoop(mood)
        pitch_pts += [(start, p - scoop), (start + min(0.06, length * 0.3), p)]
        if bend:
            pitch_pts += [(start + length * 0.4, p), (last, p + bend)]
        else:
            pitch_pts += [(last, p)]
        for i in range(3):
            formant_pts[i] += [(start, source[i]), (start + move, target[i]), (last, target[i])]
        level_pts += [(start, c["dip"] * 0.4), (start + move, 1.0), (last - 0.03, 0.9), (last, 0.6)]
        nasal = 0.85 if vowel == "m" else 0.0
        nasal_pts += [(start, c["nasal"] or nasal), (start + move, nasal), (last, nasal)]
        breath_pts += [(start, c.get("breath", 0.0)), (start + move, 0.0)]
        if c["burst"]:
            bursts.append((start, c["burst"], target[1]))
    end = onsets[-1] + sylls[-1][3]
    level_pts += [(end + 0.12, 0.0)]
    pitch = dsp.glide(pitch_pts, n)
    level = dsp.glide(sorted(level_pts), n)
    formants = [dsp.glide(sorted(pts), n) for pts in formant_pts]
    nasal = dsp.glide(sorted(nasal_pts), n)
    breath_env = dsp.glide(sorted(breath_pts), n)

    # vibrato grows in on held notes; a slow wander keeps the pitch alive
    hold = np.zeros(n)
    for (_, _, _, length, _), start in zip(sylls, onsets):
        if length > 0.3:
            inside = (t > start + 0.15) & (t < start + length)
            hold[inside] = np.minimum(1.0, (t[inside] - start - 0.15) / 0.2)
    wander = np.interp(t, np.linspace(0, total, 12), rng.normal(0, 0.08, 12))
    pitch = pitch + singer["vibrato"] * hold * np.sin(2 * np.pi * singer["rate"] * t) + wander
    f0 = dsp.midi_hz(pitch)
    rough = singer.get("rough", 0.0)
    if rough:
        f0 = f0 * (1.0 + 0.01 * rough * rng.standard_normal(n).cumsum() / np.sqrt(np.arange(1, n + 1)))

    phase = 2 * np.pi * np.cumsum(f0) / RATE
    voice = np.zeros(n)
    power = np.zeros(n)
    harmonics = int(7000 // np.min(f0))
    for k in range(1, harmonics + 1):
        fk = k * f0
        audible = fk < 7500.0
        if not audible.any():
            break
        gain = np.ones(n) / k ** 0.7
        for i in range(3):
            F, B = formants[i], BANDWIDTHS[i] * (formants[i] / VOWELS["a"][i]) ** 0.5
            gain *= F * F / np.sqrt((F * F - fk * fk) ** 2 + (B * fk) ** 2)
        gain *= (1.0 - nasal) + nasal * (1.0 / (1.0 + (fk / 450.0) ** 4))
        gain = np.where(audible, gain, 0.0)
        voice += gain * np.sin(k * phase + 0.3 * k)
        power += gain * gain
    # the same loudness for every vowel and pitch: the tract's gain alone would make "ee" on a
    # high note far quieter than "ah" on a low one
    voice *= level / np.sqrt(power + 1e-4) ** 0.85

    # breath through the same mouth: noise shaped by the formants of the moment
    def mouth(tc, f):
        tc = np.clip(tc, 0, total)
        shape = sum(band(f, np.interp(tc, t, formants[i]), 0.25) / (i + 1) for i in range(3))
        return shape * np.interp(tc, t, level)

    air = shaped_noise(n, mouth, rng) * (singer["breath"] + 0.5 * breath_env)
    voice = voice / (np.max(np.abs(voice)) + 1e-9) + air * 0.6
    for start, strength, f2 in bursts:
        m = samples(0.015)
        puff = shaped_noise(m, lambda tc, f: band(f, 1.6 * f2, 0.5), rng) * dsp.decay_env(m, 0.004, 0.0005)
        dsp.place(voice, puff * strength, samples(start))
    voice = dsp.fft_filter(voice, lambda f: dsp.highpass_shape(f, 120.0, 2))
    voice = dsp.reverb(voice, 0.6, 0.12, rng, 5000.0)[:n + samples(0.25)]
    return dsp.normalise(dsp.fade(voice, 0.004, 0.06), -3.0)
