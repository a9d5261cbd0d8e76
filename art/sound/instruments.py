"""The instruments of the game's music and chimes, each a function of pitch, length and strength.

A note is returned as a mono array that starts at the note's onset and includes its ring-out.
All are additive: a few partials, each with its own decay, under envelopes that start and end at
zero. Frequencies above the hearing range of the encoder are left out.
"""
import numpy as np

from dsp import RATE, decay_env, ramp, samples, shaped_noise, sine, band, lowpass_shape, times

NYQUIST_SAFE = 15000.0


def struck(freq, ratios, amps, taus, length, attack=0.002, detune=0.0):
    """Partials at freq * ratio, each dying away with its own time constant."""
    n = samples(length)
    out = np.zeros(n)
    for k, (ratio, amp, tau) in enumerate(zip(ratios, amps, taus)):
        f = freq * ratio
        if f >= NYQUIST_SAFE:
            continue
        wobble = 1.0 + detune * (k % 3 - 1)
        out += amp * sine(f * wobble, n, phase=0.7 * k) * decay_env(n, tau, attack)
    return out


def bell(freq, dur=0.5, vel=1.0):
    """A soft music-box bell: bright at the strike, a round fundamental that rings on."""
    scale = (523.0 / freq) ** 0.35
    ring = 1.4 * scale + 0.3 * dur
    return vel * struck(freq, [1.0, 2.0, 2.76, 4.07, 5.43],
                        [1.0, 0.32, 0.22, 0.10, 0.05],
                        [ring, ring * 0.45, ring * 0.3, ring * 0.16, ring * 0.1],
                        ring * 3.0, attack=0.0025)


def marimba(freq, dur=0.3, vel=1.0):
    """A wooden bar: tuned overtones at 4 and 10 times the note that die fast, and a soft mallet."""
    scale = (523.0 / freq) ** 0.5
    tau = 0.35 * scale + 0.1 * min(dur, 1.0)
    body = struck(freq, [1.0, 3.98, 9.9], [1.0, 0.22, 0.05], [tau, tau * 0.18, tau * 0.06],
                  tau * 5.0, attack=0.0018)
    n = len(body)
    knock = np.exp(-times(n) / 0.004) * sine(freq * 2.0, n) * 0.15
    return vel * (body + knock)


def pluck(freq, dur=0.5, vel=1.0, brightness=1.0):
    """A plucked string: all harmonics, the higher ones fading first."""
    length = min(2.5, 0.9 + dur)
    ks = np.arange(1, 16)
    amps = np.abs(np.sin(np.pi * ks * 0.23)) / ks ** (1.6 - 0.4 * brightness)
    taus = 0.9 * (330.0 / freq) ** 0.3 / (1.0 + 0.45 * (ks - 1))
    out = struck(freq, ks, amps, taus, length, attack=0.003, detune=0.0008)
    n = len(out)
    # damp the string when the note ends, as a hand would
    stop = min(n, samples(dur + 0.05))
    damp = np.ones(n)
    r = min(samples(0.12), n - stop)
    damp[stop:stop + r] = ramp(r)[::-1]
    damp[stop + r:] = 0.0
    return vel * out * damp


def bass(freq, dur=0.5, vel=1.0):
    """A round plucked bass: fundamental and two soft harmonics, damped at the note's end."""
    n = samples(dur + 0.15)
    t = times(n)
    env = decay_env(n, 0.9, attack=0.006)
    stop = min(n, samples(dur))
    r = n - stop
    env[stop:] *= ramp(r)[::-1]
    tone = sine(freq, n) + 0.35 * sine(2 * freq, n) * np.exp(-t / 0.25) + 0.12 * sine(3 * freq, n) * np.exp(-t / 0.12)
    return vel * tone * env


def pad(freq, dur=1.0, vel=1.0):
    """A soft sustained "ooh" for held chords: detuned pairs of mellow harmonics."""
    n = samples(dur + 0.5)
    t = times(n)
    out = np.zeros(n)
    for k, amp in zip(range(1, 6), [1.0, 0.4, 0.18, 0.08, 0.04]):
        if freq * k >= NYQUIST_SAFE:
            continue
        for cents in (-6.0, 6.0):
            out += amp * sine(freq * k * 2 ** (cents / 1200.0), n, phase=k + cents)
    a, r = samples(0.18), samples(0.45)
    env = np.ones(n)
    env[:a] = ramp(a)
    hold = max(a, min(n - r, samples(dur)))
    env[hold:hold + r] = ramp(min(r, n - hold))[::-1]
    env[hold + r:] = 0.0
    return vel * out * env * 0.25


def flute(freq, dur=0.5, vel=1.0):
    """A gentle whistle-flute lead: nearly pure, with breath at the start and a late vibrato."""
    n = samples(dur + 0.12)
    t = times(n)
    vib = 1.0 + 0.006 * np.sin(2 * np.pi * 5.2 * t) * np.clip((t - 0.18) / 0.2, 0.0, 1.0)
    tone = sine(freq * vib, n) + 0.18 * sine(2 * freq * vib, n) + 0.05 * sine(3 * freq * vib, n)
    a, r = samples(0.035), samples(0.1)
    env = np.ones(n)
    env[:a] = ramp(a)
    hold = max(a, n - r)
    env[hold:] = ramp(n - hold)[::-1]
    return vel * tone * env * 0.8


# Percussion: each takes a strength and a seeded random generator (for its noise).

def shaker(vel, rng):
    n = samples(0.07)
    noise = shaped_noise(n, lambda t, f: band(f, 8000.0, 0.7), rng)
    env = ramp(samples(0.012))
    e = np.exp(-times(n) / 0.018)
    e[:len(env)] *= env
    return vel * 0.5 * noise * e * ramp(n)[::-1] ** 0.2


def kick(vel, rng):
    n = samples(0.22)
    t = times(n)
    pitch = 48.0 + 70.0 * np.exp(-t / 0.03)
    return vel * sine(pitch, n) * decay_env(n, 0.08, attack=0.001)


def tap(vel, rng):
    """A soft hand-clap / snare tap: a short band of noise."""
    n = samples(0.14)
    noise = shaped_noise(n, lambda t, f: band(f, 1800.0, 0.9), rng)
    return vel * 0.6 * noise * decay_env(n, 0.035, attack=0.001)


def block(vel, rng):
    """A wood block: a high, very short marimba-like knock."""
    return vel * 0.6 * struck(1250.0, [1.0, 2.7], [1.0, 0.3], [0.03, 0.012], 0.12, attack=0.0008)


def triangle(vel, rng):
    return vel * 0.25 * struck(2630.0, [1.0, 2.76, 5.4], [1.0, 0.5, 0.3], [0.5, 0.3, 0.2], 1.2, attack=0.001)


DRUMS = {"k": kick, "s": shaker, "t": tap, "b": block, "g": triangle}

TONES = {"bell": bell, "marimba": marimba, "pluck": pluck, "bass": bass, "pad": pad, "flute": flute}
