"""The game's sound effects, one small recipe each, built from what makes the real sound:
water is noise full of tiny bubbles, a coin is a short bright ring, a pop is a quick upward blip.

A recipe takes a seeded random generator and returns mono samples. Looping effects return exactly
one period, already folded or crossfaded so the end runs into the start.
"""
import zlib

import numpy as np

import dsp
from dsp import RATE, band, highpass_shape, lowpass_shape, ramp, samples, shaped_noise, sine, times
from instruments import bell, marimba, pluck, struck


# Building blocks

def silence(seconds):
    return np.zeros(samples(seconds))


def layer(*sounds):
    """Sounds of any lengths laid over each other from their starts."""
    out = np.zeros(max(len(x) for x in sounds))
    for x in sounds:
        out[:len(x)] += x
    return out


def short(sound, seconds):
    """The first `seconds` of a ringing sound, dying away smoothly by then."""
    n = min(len(sound), samples(seconds))
    return sound[:n] * np.exp(-3.0 * times(n) / seconds) * ramp(n)[::-1] ** 0.5


def mix_at(total, parts):
    """Mix (start seconds, sound, gain) parts into a buffer of `total` seconds."""
    out = silence(total)
    for start, sound, gain in parts:
        dsp.place(out, sound, samples(start), gain)
    return out


def loop_of(period, parts):
    """A loop of `period` seconds holding (start, sound, gain) parts; tails wrap to the start."""
    n = samples(period)
    longest = max(samples(s) + len(x) for s, x, _ in parts)
    out = np.zeros(max(n, longest))
    for start, sound, gain in parts:
        dsp.place(out, sound, samples(start), gain)
    return dsp.fold_loop(out, n)


def steady_loop(period, make):
    """A loop of a steady noise: make(seconds) renders a little more, crossfaded at the seam."""
    n = samples(period)
    return dsp.crossfade_loop(make(period + 0.15)[:n + samples(0.15)], n)


def blip(f0, f1, seconds, tau=None, attack=0.002):
    """A sine sliding from f0 to f1 (exponentially), dying away: the core of pops and boings."""
    n = samples(seconds)
    t = times(n)
    f = f0 * (f1 / f0) ** np.clip(t / seconds, 0.0, 1.0)
    return sine(f, n) * dsp.decay_env(n, tau or seconds / 3.0, attack)


def bubble(freq, seconds=0.05, rise=1.6):
    """A water bubble: a sine that rises in pitch as it dies (what a bubble's ring does)."""
    n = samples(seconds * 2.5)
    t = times(n)
    f = freq * (1.0 + (rise - 1.0) * np.clip(t / seconds, 0.0, 1.0))
    return sine(f, n) * dsp.decay_env(n, seconds / 2.5, attack=0.0015)


def noise_burst(seconds, rng, centre, width, tau, attack=0.002):
    n = samples(seconds)
    noise = shaped_noise(n, lambda t, f: band(f, centre, width), rng)
    return noise * dsp.decay_env(n, tau, attack)


def swish(seconds, rng, f_from, f_to, width=0.8, peak=0.4):
    """Air moved past: a band of noise whose centre sweeps, swelling and fading."""
    n = samples(seconds)

    def shape(t, f):
        u = np.clip(t / seconds, 0.0, 1.0)
        centre = f_from * (f_to / f_from) ** u
        return band(f, centre, width)

    x = shaped_noise(n, shape, rng)
    u = times(n) / seconds
    env = np.where(u < peak, np.sin(0.5 * np.pi * u / peak) ** 2,
                   np.cos(0.5 * np.pi * np.clip((u - peak) / (1 - peak), 0, 1)) ** 2)
    return x * env


def clicks(count, seconds, rng, centre=3000.0, width=0.6, spread=1.0):
    """`count` tiny ticks scattered over `seconds` (grains, crumbs, teeth of a comb)."""
    out = silence(seconds + 0.02)
    tick = noise_burst(0.012, rng, centre, width, 0.002, attack=0.0005)
    for _ in range(count):
        at = rng.random() * seconds
        dsp.place(out, tick * (0.5 + 0.5 * rng.random()) * spread, samples(at))
    return out


def sparkle(count, seconds, rng, low=2000.0, high=5000.0, gain=0.35):
    """Glitter: small high bells at random moments and pitches of a pentatonic scale."""
    scale = np.array([0, 2, 4, 7, 9])
    out = silence(seconds + 1.0)
    for i in range(count):
        octave = rng.integers(0, 3)
        midi = 84 + scale[rng.integers(0, 5)] + 12 * octave
        f = float(dsp.midi_hz(midi))
        if not low <= f <= high:
            f = low * (high / low) ** rng.random()
        at = seconds * (i + rng.random()) / count
        dsp.place(out, bell(f, 0.1, gain * (0.6 + 0.4 * rng.random())), samples(at))
    return out


def thud(freq, seconds, drop=0.5):
    """A soft body hitting something: a low tone that falls in pitch."""
    n = samples(seconds)
    t = times(n)
    f = freq * (drop + (1 - drop) * np.exp(-t / 0.04))
    return sine(f, n) * dsp.decay_env(n, seconds / 4.0, attack=0.002)


def knock(freq, seconds, rng):
    """Wood struck: a few inharmonic modes and a knock of noise."""
    body = struck(freq, [1.0, 2.32, 4.25, 6.63], [1.0, 0.55, 0.3, 0.15],
                  [seconds / 4, seconds / 7, seconds / 12, seconds / 18], seconds, attack=0.0008)
    return layer(body, 0.5 * noise_burst(0.04, rng, 2500.0, 0.8, 0.006, attack=0.0005))


def hum(freq, n, harmonics, wobble=0.0, rate=0.0):
    """A motor's tone from a handful of harmonics; pick freq so the loop holds whole cycles."""
    t = times(n)
    f = freq * (1.0 + wobble * np.sin(2 * np.pi * rate * t))
    return sum(a * sine(f * (k + 1), n) for k, a in enumerate(harmonics))


def whole_cycles(freq, period):
    """The frequency nearest `freq` that fits a whole number of cycles in one loop period."""
    return max(1, round(freq * period)) / period


def arpeggio(instrument, notes, step, length, gain=1.0, start=0.0):
    return [(start + i * step, instrument(float(dsp.midi_hz(m)), length), gain) for i, m in enumerate(notes)]


# Interface

def fx_button(rng):
    return mix_at(0.25, [(0, blip(620, 980, 0.09, 0.03), 0.8), (0, marimba(784.0, 0.1), 0.35)])


def fx_pick(rng):
    return mix_at(0.2, [(0, blip(480, 1150, 0.07, 0.025), 0.9), (0.01, clicks(3, 0.02, rng, 5000), 0.3)])


def fx_stepcorrect(rng):
    parts = arpeggio(bell, [88, 95, 100], 0.08, 0.4, 0.7)
    return mix_at(1.1, parts + [(0.12, sparkle(6, 0.5, rng, 3000, 7000, 0.2), 1.0)])


def fx_complete(rng):
    parts = arpeggio(marimba, [72, 76, 79, 84], 0.09, 0.3, 0.8)
    parts += [(0.38, bell(float(dsp.midi_hz(m)), 0.9), 0.45) for m in (84, 88, 91)]
    parts += [(0.4, sparkle(10, 0.9, rng), 1.0)]
    return mix_at(2.0, parts)


def fx_num(rng):
    # coins counted up: twelve small rings a second
    coin = [short(layer(bell(f, 0.05), 0.5 * bell(f * 1.5, 0.05)), 0.09) for f in (2093.0, 2349.0)]
    return loop_of(0.5, [(i / 12.0, coin[i % 2], 0.8) for i in range(6)])


def fx_count(rng):
    tick = knock(1500.0, 0.08, rng)
    tock = knock(1100.0, 0.08, rng)
    return loop_of(1.0, [(0.0, tick, 0.8), (0.5, tock, 0.7)])


def fx_com_giftopen(rng):
    rustle = layer(clicks(70, 0.35, rng, 3500, 0.9), 0.3 * swish(0.35, rng, 1500, 4000))
    run = arpeggio(bell, [79, 81, 84, 86, 88, 91, 93, 96], 0.05, 0.3, 0.45, start=0.3)
    return mix_at(1.8, [(0, rustle, 0.7), (0.28, blip(300, 900, 0.12, 0.05), 0.5)] + run
                  + [(0.6, sparkle(10, 0.8, rng), 1.0)])


def fx_com_idea(rng):
    ding = layer(bell(1760.0, 0.8), 0.6 * bell(1764.0, 0.8))
    return mix_at(1.2, [(0, blip(700, 1400, 0.08, 0.03), 0.35), (0.05, ding, 0.6),
                        (0.15, sparkle(5, 0.4, rng, 3500, 7000, 0.18), 1.0)])


def fx_close(rng):
    return mix_at(0.35, [(0, blip(900, 380, 0.14, 0.05), 0.8), (0, swish(0.2, rng, 3000, 900), 0.25)])


def fx_popup(rng):
    return mix_at(0.4, [(0, blip(320, 950, 0.1, 0.04), 0.9), (0.09, blip(600, 1400, 0.07, 0.025), 0.4)])


def fx_camera(rng):
    clack = noise_burst(0.03, rng, 4500, 0.9, 0.005, attack=0.0015)
    whirr = noise_burst(0.06, rng, 1800, 0.5, 0.02)
    return mix_at(0.35, [(0, clack, 1.0), (0.01, whirr, 0.3), (0.11, clack, 0.75), (0.11, knock(900, 0.06, rng), 0.3)])


def fx_title_1(rng):
    run = arpeggio(bell, [72, 74, 76, 79, 81, 84, 86, 88, 91, 93, 96], 0.07, 0.3, 0.4)
    chord = [(0.85, bell(float(dsp.midi_hz(m)), 1.2), 0.45) for m in (72, 79, 84, 88)]
    chord += [(0.85, marimba(float(dsp.midi_hz(m)), 0.5), 0.4) for m in (60, 64, 67)]
    return mix_at(2.8, [(0, swish(1.0, rng, 600, 6000, 1.0, 0.7), 0.25)] + run + chord
                  + [(0.9, sparkle(14, 1.2, rng), 1.0)])


def fx_move_in(rng):
    return mix_at(0.65, [(0, swish(0.55, rng, 500, 2600, 0.9, 0.55), 1.0), (0.4, thud(140, 0.2), 0.25)])


# Feeding

def crunch(rng, gain=1.0):
    bite = layer(clicks(45, 0.09, rng, 3200, 0.9), 0.6 * noise_burst(0.1, rng, 1600, 1.0, 0.03))
    return gain * layer(bite, 0.35 * thud(160, 0.12, 0.6))


def fx_P001_chew(rng):
    return loop_of(1.0, [(0.0, crunch(rng), 0.9), (0.34, crunch(rng, 0.8), 0.9), (0.66, crunch(rng, 0.9), 0.9)])


def fx_P001_particles(rng):
    return mix_at(0.9, [(0, swish(0.3, rng, 2000, 6000, 0.7), 0.3), (0.02, sparkle(7, 0.35, rng), 1.0)])


# Washing

def fx_P002_foam(rng):
    period = 1.0
    pops = [(rng.random() * period, bubble(500 + 1500 * rng.random(), 0.02 + 0.02 * rng.random()),
             0.15 + 0.25 * rng.random()) for _ in range(40)]
    bed = steady_loop(period, lambda s: shaped_noise(samples(s), lambda t, f: band(f, 1200, 1.0), rng))
    return loop_of(period, pops) + 0.12 * bed


def fx_P002_fleadead1(rng):
    return mix_at(0.2, [(0, blip(1800, 2700, 0.05, 0.02), 0.7), (0, clicks(2, 0.01, rng, 5000), 0.5)])


def fx_P002_fleadead2(rng):
    return mix_at(0.2, [(0, blip(2400, 1500, 0.06, 0.025), 0.7), (0, clicks(2, 0.01, rng, 4000), 0.5)])


def fx_P002_fleadead3(rng):
    return mix_at(0.25, [(0, blip(1900, 2500, 0.035, 0.015), 0.6), (0.07, blip(2300, 3000, 0.035, 0.015), 0.5)])


def fx_P002_boom(rng):
    puff = noise_burst(0.4, rng, 900, 1.2, 0.09)
    return mix_at(0.5, [(0, puff, 0.8), (0, thud(110, 0.3), 0.6)])


def fx_P002_card(rng):
    # the teeth of a comb run through fur: a quick train of little plastic ticks
    n = samples(0.38)
    out = np.zeros(n)
    count = 28
    tooth = struck(3200.0, [1.0, 1.7], [1.0, 0.4], [0.006, 0.004], 0.02, attack=0.0004)
    for i in range(count):
        u = i / count
        at = 0.3 * (u ** 0.8)
        dsp.place(out, tooth * np.sin(np.pi * (u * 0.9 + 0.05)) * (0.7 + 0.3 * rng.random()), samples(at))
    return layer(out, 0.25 * swish(0.38, rng, 2500, 5000, 0.6, 0.4))


def fx_P002_water(rng):
    period = 2.0

    def spray(s):
        n = samples(s)
        return shaped_noise(n, lambda t, f: highpass_shape(f, 900) * lowpass_shape(f, 9000)
                            * (0.7 + 0.3 * band(f, 4500, 1.0)), rng)

    drops = [(rng.random() * period, bubble(1200 + 2500 * rng.random(), 0.015 + 0.015 * rng.random(), 1.4),
              0.3 * rng.random()) for _ in range(60)]
    return 0.5 * steady_loop(period, spray) + loop_of(period, drops)


def fx_P002_press(rng):
    squelch = swish(0.5, rng, 300, 1300, 0.8, 0.3)
    glugs = [(0.05 + 0.07 * i, bubble(300 + 120 * i + 80 * rng.random(), 0.05, 1.8), 0.5) for i in range(5)]
    return mix_at(0.65, [(0, squelch, 0.6), (0, blip(180, 360, 0.3, 0.12), 0.3)] + glugs)


def fx_P002_popboom(rng):
    return mix_at(0.15, [(0, clicks(3, 0.004, rng, 6000, 0.8), 0.6), (0, bubble(1300, 0.018, 1.7), 0.9)])


def fx_P002_brush(rng):
    bristles = clicks(40, 0.3, rng, 5000, 0.7)
    return mix_at(0.42, [(0, swish(0.38, rng, 1800, 5500, 0.6, 0.45), 1.0), (0.03, bristles, 0.3)])


def fx_P002_wind(rng):
    period = 2.0
    n = samples(period)
    motor = hum(whole_cycles(115.0, period), n, [0.5, 0.3, 0.15, 0.08], 0.0) * 0.2
    air = steady_loop(period, lambda s: shaped_noise(samples(s), lambda t, f: lowpass_shape(f, 3500, 1)
                                                    * highpass_shape(f, 200), rng))
    return motor + 0.6 * air


def fx_P002_perfume(rng):
    n = samples(0.55)
    spray = shaped_noise(n, lambda t, f: highpass_shape(f, 3500, 3) * lowpass_shape(f, 12000), rng)
    spray *= dsp.adsr(n, 0.02, 0.1, 0.7, 0.25)
    return mix_at(0.9, [(0, knock(700, 0.05, rng), 0.3), (0.02, spray, 0.6), (0.35, sparkle(4, 0.3, rng, 3000, 7000, 0.2), 1.0)])


# Grooming

def fx_P003_mmove(rng):
    period = 1.0
    n = samples(period)
    whine = hum(whole_cycles(210.0, period), n, [0.4, 0.25, 0.2, 0.1], 0.004, 2.0)
    gears = loop_of(period, [(i / 8.0, knock(1800, 0.03, rng), 0.25) for i in range(8)])
    air = steady_loop(period, lambda s: shaped_noise(samples(s), lambda t, f: band(f, 800, 1.2), rng))
    return 0.35 * whine + gears + 0.08 * air


def fx_P003_machine(rng):
    period = 1.0
    n = samples(period)
    buzz = hum(whole_cycles(150.0, period), n, [0.5, 0.4, 0.3, 0.2, 0.12, 0.08])
    buzz *= 0.75 + 0.25 * np.sin(2 * np.pi * 10.0 * times(n))  # ten wobbles fit the loop
    pings = [(rng.random() * period, bell(2000 + 3000 * rng.random(), 0.1), 0.12) for _ in range(6)]
    return 0.22 * buzz + loop_of(period, pings)


def fx_P004_slide(rng):
    period = 0.8
    rumble = steady_loop(period, lambda s: shaped_noise(samples(s), lambda t, f: band(f, 500, 1.0), rng))
    wheel = loop_of(period, [(i / 12.0 * period * 1.5 % period, knock(600 + 40 * (i % 3), 0.04, rng), 0.15)
                             for i in range(8)])
    return 0.45 * rumble + wheel


# Race

def fx_P005_gain(rng):
    n = samples(0.6)
    t = times(n)
    f = 400 * 4 ** (t / 0.6)
    rise = sine(f, n) * (0.6 + 0.4 * np.sin(2 * np.pi * 18 * t)) * dsp.adsr(n, 0.01, 0.1, 0.8, 0.15)
    return mix_at(0.9, [(0, rise, 0.5)] + arpeggio(bell, [84, 88, 91, 96], 0.12, 0.3, 0.35))


def fx_P005_int(rng):
    period = 0.6
    mud = steady_loop(period, lambda s: shaped_noise(samples(s), lambda t, f: band(f, 350, 0.8), rng))
    glugs = [(i * 0.15 + 0.03 * rng.random(), bubble(180 + 150 * rng.random(), 0.06, 1.5), 0.5) for i in range(4)]
    return 0.5 * mud + loop_of(period, glugs)


def fx_P005_collide(rng):
    return mix_at(0.55, [(0, thud(120, 0.4), 0.8), (0, knock(320, 0.2, rng), 0.5), (0.0, blip(340, 190, 0.25, 0.1), 0.35)])


def fx_P005_fete(rng):
    n = samples(0.5)
    t = times(n)
    horn_f = 440 * (1 + 0.5 * np.clip(t / 0.1, 0, 1))
    horn = sum(a * sine(horn_f * k, n) for k, a in [(1, 1.0), (2, 0.5), (3, 0.35), (4, 0.2), (5, 0.12)])
    horn *= dsp.adsr(n, 0.02, 0.05, 0.8, 0.12)
    pops = [(0.45 + 0.06 * i, blip(600 + 300 * rng.random(), 1500, 0.04, 0.015), 0.3) for i in range(8)]
    fanfare = arpeggio(marimba, [72, 76, 79, 84, 88], 0.1, 0.3, 0.7, start=0.5)
    fanfare += [(1.0, bell(float(dsp.midi_hz(m)), 1.0), 0.4) for m in (84, 88, 91)]
    return mix_at(2.2, [(0, horn, 0.3)] + pops + fanfare + [(0.9, sparkle(12, 1.0, rng), 1.0)])


def fx_P005_jump(rng):
    n = samples(0.4)
    t = times(n)
    f = 220 * 3 ** np.clip(t / 0.25, 0, 1) * (1 + 0.08 * np.sin(2 * np.pi * 22 * t) * np.exp(-t / 0.15))
    return sine(f, n) * dsp.decay_env(n, 0.12, attack=0.003)


def fx_P005_gainfly(rng):
    return mix_at(0.7, arpeggio(bell, [95, 100], 0.07, 0.3, 0.6) + [(0.05, sparkle(6, 0.35, rng), 1.0)])


# Digging

def scrape(rng, seconds=0.2):
    n = samples(seconds)
    grit = shaped_noise(n, lambda t, f: band(f, 2200, 1.1), rng)
    grains = 0.6 + 0.4 * rng.random(n // 200 + 1).repeat(200)[:n]
    return layer(grit * grains * dsp.adsr(n, 0.03, 0.05, 0.8, 0.1), clicks(15, seconds, rng, 3000))


def fx_P006_dig(rng):
    return loop_of(0.8, [(0.0, scrape(rng), 0.8), (0.4, scrape(rng, 0.18), 0.7),
                         (0.2, clicks(10, 0.15, rng, 1500, 1.0), 0.4), (0.6, clicks(10, 0.15, rng, 1500, 1.0), 0.4)])


def fx_P006_find(rng):
    parts = arpeggio(bell, [79, 83, 86, 91], 0.08, 0.4, 0.6)
    parts += [(0.34, bell(float(dsp.midi_hz(m)), 0.9), 0.35) for m in (91, 95, 98)]
    return mix_at(1.4, parts + [(0.3, sparkle(10, 0.8, rng), 1.0)])


def fx_P006_boom(rng):
    n = samples(1.2)

    def shape(t, f):
        cutoff = 300 + 4500 * np.exp(-np.maximum(t, 0) / 0.12)
        return lowpass_shape(f, cutoff, 2)

    blast = shaped_noise(n, shape, rng) * dsp.decay_env(n, 0.28, attack=0.003)
    return mix_at(1.3, [(0, blast, 0.8), (0, thud(75, 0.9, 0.55), 0.8)])


def step_on_sand(rng):
    n = samples(0.09)
    soft = shaped_noise(n, lambda t, f: band(f, 900, 1.2), rng) * dsp.decay_env(n, 0.03, attack=0.006)
    return layer(soft, 0.5 * clicks(8, 0.05, rng, 2500))


def fx_P006_onsand(rng):
    return loop_of(0.6, [(0.0, step_on_sand(rng), 0.9), (0.3, step_on_sand(rng), 0.75)])


# Jumping

def fx_P007_landwood(rng):
    return mix_at(0.4, [(0, knock(190, 0.35, rng), 0.9), (0, thud(90, 0.2), 0.4)])


def fx_P007_water2(rng):
    n = samples(1.1)
    gush = shaped_noise(n, lambda t, f: highpass_shape(f, 600) * lowpass_shape(f, 7000) * band(f, 2500, 1.6), rng)
    gush *= dsp.adsr(n, 0.06, 0.2, 0.7, 0.5)
    drops = [(0.1 + rng.random() * 0.9, bubble(900 + 2000 * rng.random(), 0.02, 1.4), 0.3 * rng.random()) for _ in range(30)]
    return mix_at(1.3, [(0, gush, 0.5)] + drops)


def fx_P007_fall(rng):
    n = samples(0.5)
    hit = shaped_noise(n, lambda t, f: lowpass_shape(f, 6000 * np.exp(-np.maximum(t, 0) / 0.3) + 500), rng)
    hit *= dsp.decay_env(n, 0.13, attack=0.002)
    glugs = [(0.1 + 0.08 * i + 0.04 * rng.random(), bubble(250 + 100 * i + 200 * rng.random(), 0.06, 1.8), 0.5)
             for i in range(8)]
    drips = [(0.5 + rng.random() * 0.7, bubble(1200 + 1500 * rng.random(), 0.02, 1.5), 0.25) for _ in range(6)]
    return mix_at(1.4, [(0, hit, 0.8), (0, thud(100, 0.25), 0.4)] + glugs + drips)


def fx_P007_shot(rng):
    n = samples(0.5)
    puff = shaped_noise(n, lambda t, f: lowpass_shape(f, 1400, 2), rng) * dsp.decay_env(n, 0.12, attack=0.002)
    return mix_at(0.95, [(0, thud(85, 0.7, 0.45), 0.9), (0, puff, 0.7), (0.05, swish(0.7, rng, 2500, 700, 0.8, 0.2), 0.35)])


def fx_P007_jumpon(rng):
    return mix_at(0.35, [(0, blip(300, 720, 0.15, 0.06), 0.7), (0, swish(0.25, rng, 900, 2500, 0.8, 0.3), 0.4)])


# Dog show

def fx_P008_takepho(rng):
    clack = noise_burst(0.04, rng, 3500, 1.0, 0.006, attack=0.0015)
    n = samples(0.45)
    whine = sine(2000 * 3 ** (times(n) / 0.45), n) * dsp.adsr(n, 0.05, 0.1, 0.6, 0.15) * 0.1
    return mix_at(0.6, [(0, clack, 1.0), (0.07, clack, 0.7), (0.08, whine, 1.0)])


def fx_P008_raise(rng):
    return mix_at(0.45, [(0, swish(0.35, rng, 700, 3000, 0.8, 0.6), 0.9), (0.32, knock(700, 0.08, rng), 0.3)])


def fx_P008_viewer(rng):
    seconds = 2.8
    out = silence(seconds)
    envelope = lambda u: np.sin(np.pi * np.clip(u, 0, 1)) ** 0.6
    for _ in range(260):
        at = rng.random() * (seconds - 0.2)
        clap = noise_burst(0.03, rng, 1400 + 1200 * rng.random(), 0.8, 0.008, attack=0.0006)
        dsp.place(out, clap * (0.3 + 0.7 * rng.random()) * envelope(at / seconds), samples(at))
    n = len(out)
    vowels = np.array([[750, 1200, 2600], [450, 2000, 2700]])

    def crowd(t, f):
        mix = 0.5 + 0.5 * np.sin(2 * np.pi * 0.7 * t)
        shape = sum(band(f, (1 - mix) * vowels[0, i] + mix * vowels[1, i], 0.3) / (i + 1) for i in range(3))
        return shape * highpass_shape(f, 300)

    cheer = shaped_noise(n, crowd, rng) * envelope(times(n) / seconds)
    # a few children in the crowd call out "wooo"
    for k in range(5):
        start = 0.2 + 0.4 * k + 0.2 * rng.random()
        m = samples(0.7)
        u = times(m) / 0.7
        f = (520 + 160 * rng.random()) * (1 + 0.35 * np.sin(np.pi * u))
        woo = (sine(f, m) + 0.3 * sine(2 * f, m)) * np.sin(np.pi * u) ** 2
        dsp.place(out, woo * 0.12, samples(start))
    return 0.7 * out + 0.35 * cheer


def fx_P008_correct(rng):
    return mix_at(0.9, arpeggio(bell, [84, 91], 0.11, 0.6, 0.7) + [(0.15, sparkle(4, 0.3, rng, 3000, 7000, 0.15), 1.0)])


def fx_P008_wrong(rng):
    def bwom(freq):
        n = samples(0.3)
        t = times(n)
        f = freq * (1 - 0.05 * t / 0.3)
        tone = sum(a * sine(f * k, n) for k, a in [(1, 1.0), (2, 0.3), (3, 0.25), (5, 0.1)])
        return tone * dsp.adsr(n, 0.02, 0.1, 0.7, 0.12)
    return mix_at(0.75, [(0, bwom(330), 0.5), (0.3, bwom(262), 0.5)])


def fx_P009_box(rng):
    def shake():
        rattle = clicks(14, 0.08, rng, 1800, 0.7)
        return layer(rattle, 0.4 * knock(380, 0.1, rng))
    return mix_at(0.75, [(0, shake(), 0.8), (0.18, shake(), 0.7), (0.36, shake(), 0.8), (0.5, thud(150, 0.2), 0.4)])


def fx_P032_buildin(rng):
    puff = swish(0.4, rng, 600, 1800, 1.0, 0.2)
    chord = [(0.25, bell(float(dsp.midi_hz(m)), 0.6), 0.3) for m in (79, 84, 88)]
    return mix_at(1.1, [(0, puff, 0.6), (0.05, blip(250, 700, 0.2, 0.08), 0.5)] + chord
                  + [(0.3, sparkle(5, 0.4, rng), 1.0)])


# name -> (recipe, loops, peak in dBFS). Loops keep their seam; one-shots are faded at both ends.
EFFECTS = {
    "button": (fx_button, False, -4.0),
    "pick": (fx_pick, False, -4.0),
    "stepcorrect": (fx_stepcorrect, False, -3.0),
    "complete": (fx_complete, False, -3.0),
    "num": (fx_num, True, -6.0),
    "count": (fx_count, True, -5.0),
    "com_giftopen": (fx_com_giftopen, False, -3.0),
    "com_idea": (fx_com_idea, False, -4.0),
    "close": (fx_close, False, -5.0),
    "popup": (fx_popup, False, -4.0),
    "camera": (fx_camera, False, -3.0),
    "title_1": (fx_title_1, False, -3.0),
    "move_in": (fx_move_in, False, -5.0),
    "P001_chew": (fx_P001_chew, True, -4.0),
    "P001_particles": (fx_P001_particles, False, -5.0),
    "P002_foam": (fx_P002_foam, True, -7.0),
    "P002_fleadead1": (fx_P002_fleadead1, False, -5.0),
    "P002_fleadead2": (fx_P002_fleadead2, False, -5.0),
    "P002_fleadead3": (fx_P002_fleadead3, False, -5.0),
    "P002_boom": (fx_P002_boom, False, -4.0),
    "P002_card": (fx_P002_card, False, -5.0),
    "P002_water": (fx_P002_water, True, -8.0),
    "P002_press": (fx_P002_press, False, -4.0),
    "P002_popboom": (fx_P002_popboom, False, -5.0),
    "P002_brush": (fx_P002_brush, False, -5.0),
    "P002_wind": (fx_P002_wind, True, -9.0),
    "P002_perfume": (fx_P002_perfume, False, -5.0),
    "P002_boom": (fx_P002_boom, False, -4.0),
    "P003_mmove": (fx_P003_mmove, True, -8.0),
    "P003_machine": (fx_P003_machine, True, -8.0),
    "P004_slide": (fx_P004_slide, True, -7.0),
    "P005_gain": (fx_P005_gain, False, -4.0),
    "P005_int": (fx_P005_int, True, -5.0),
    "P005_collide": (fx_P005_collide, False, -3.0),
    "P005_fete": (fx_P005_fete, False, -3.0),
    "P005_jump": (fx_P005_jump, False, -4.0),
    "P005_gainfly": (fx_P005_gainfly, False, -4.0),
    "P006_dig": (fx_P006_dig, True, -6.0),
    "P006_find": (fx_P006_find, False, -3.0),
    "P006_boom": (fx_P006_boom, False, -3.0),
    "P006_onsand": (fx_P006_onsand, True, -7.0),
    "P007_landwood": (fx_P007_landwood, False, -4.0),
    "P007_water2": (fx_P007_water2, False, -5.0),
    "P007_fall": (fx_P007_fall, False, -3.0),
    "P007_shot": (fx_P007_shot, False, -3.0),
    "P007_jumpon": (fx_P007_jumpon, False, -5.0),
    "P008_takepho": (fx_P008_takepho, False, -4.0),
    "P008_raise": (fx_P008_raise, False, -5.0),
    "P008_viewer": (fx_P008_viewer, False, -4.0),
    "P008_correct": (fx_P008_correct, False, -3.0),
    "P008_wrong": (fx_P008_wrong, False, -5.0),
    "P009_box": (fx_P009_box, False, -4.0),
    "P032_buildin": (fx_P032_buildin, False, -4.0),
}


TARGET_RMS_DB = -19.0
MAX_LIFT_DB = 5.0


def render(name):
    recipe, loops, peak = EFFECTS[name]
    rng = np.random.default_rng(zlib.crc32(name.encode()))
    x = recipe(rng)
    if not loops:
        x = dsp.fade(x, 0.005, 0.06)
    x = dsp.normalise(x, peak)
    # Clicks and knocks are loud for a moment and quiet on average: lift them towards the others,
    # rounding off the highest peaks rather than letting them clip.
    rms = 20 * np.log10(np.sqrt(np.mean(x * x)) + 1e-12)
    lift = min(MAX_LIFT_DB, TARGET_RMS_DB - rms)
    if lift > 0:
        # the encoder overshoots sharp, rounded peaks by a decibel or two: keep them lower
        x = dsp.soft_clip(x * dsp.db(lift), min(peak, -3.0))
    return x
