"""Signal building blocks for the game's sounds: envelopes, oscillators, shaped noise, filters,
room echo and the folding that makes loops seamless.

Everything works on whole numpy arrays of float64 samples at RATE, mono unless said otherwise.
Random numbers always come from a numpy Generator handed in by the caller, so every sound is the
same on every build.
"""
import numpy as np

RATE = 44100


def samples(seconds):
    """The number of samples that lasts `seconds`."""
    return max(1, int(round(seconds * RATE)))


def times(n):
    """Sample times in seconds for a buffer of n samples."""
    return np.arange(n) / RATE


def db(value):
    """Decibels to a linear gain."""
    return 10.0 ** (value / 20.0)


def midi_hz(note):
    """Frequency of a MIDI note number (A4 = 69 = 440 Hz); fractions bend the pitch."""
    return 440.0 * 2.0 ** ((np.asarray(note, dtype=float) - 69.0) / 12.0)


def ramp(n, shape="cos"):
    """A rise from 0 to 1 over n samples; "cos" is a raised cosine, which never clicks."""
    if n <= 0:
        return np.ones(0)
    x = (np.arange(n) + 0.5) / n
    return 0.5 - 0.5 * np.cos(np.pi * x) if shape == "cos" else x


def fade(x, fade_in=0.004, fade_out=0.01):
    """Smooth the first and last moments of a sound to silence."""
    x = np.array(x, dtype=float, copy=True)
    a, r = min(samples(fade_in), len(x) // 2), min(samples(fade_out), len(x) // 2)
    if a:
        x[:a] *= ramp(a)
    if r:
        x[len(x) - r:] *= ramp(r)[::-1]
    return x


def adsr(n, attack=0.005, decay=0.1, sustain=0.7, release=0.1, hold=None):
    """Attack, decay to a sustain level, hold, then release to zero; all edges are cosine-shaped.

    `hold` is the time from the start at which the release begins (default: so that the release
    ends at the last sample)."""
    env = np.zeros(n)
    a, d, r = samples(attack), samples(decay), samples(release)
    start_release = n - r if hold is None else min(n - r, samples(hold))
    start_release = max(start_release, 1)
    a = min(a, start_release)
    env[:a] = ramp(a)
    d = min(d, max(0, start_release - a))
    env[a:a + d] = 1.0 - (1.0 - sustain) * ramp(d)
    env[a + d:start_release] = sustain if d or a < start_release else 1.0
    level = env[start_release - 1]
    r = n - start_release
    env[start_release:] = level * ramp(r)[::-1]
    return env


def decay_env(n, tau, attack=0.002, tail=0.01):
    """A struck envelope: cosine attack, exponential decay with time constant tau, soft end."""
    t = times(n)
    env = np.exp(-t / tau)
    a = min(samples(attack), n)
    env[:a] *= ramp(a)
    r = min(samples(tail), n)
    env[n - r:] *= ramp(r)[::-1]
    return env


def sine(freq, n, phase=0.0):
    """A sine whose frequency may change per sample (freq is a number or an array of n)."""
    f = np.broadcast_to(np.asarray(freq, dtype=float), (n,))
    ph = phase + 2.0 * np.pi * np.cumsum(f) / RATE
    return np.sin(ph)


def glide(points, n):
    """A control curve through (time, value) points, eased between them (for pitch contours)."""
    t = times(n)
    pts = sorted(points)
    xs = np.array([p[0] for p in pts])
    ys = np.array([p[1] for p in pts])
    if len(xs) == 1:
        return np.full(n, ys[0])
    idx = np.clip(np.searchsorted(xs, t, side="right") - 1, 0, len(xs) - 2)
    x0, x1 = xs[idx], xs[idx + 1]
    span = np.maximum(x1 - x0, 1e-9)
    u = np.clip((t - x0) / span, 0.0, 1.0)
    u = u * u * (3.0 - 2.0 * u)
    return ys[idx] + (ys[idx + 1] - ys[idx]) * u


def white(n, rng):
    return rng.standard_normal(n)


def shaped_noise(n, shape, rng, frame=1024):
    """Noise whose spectrum follows shape(t, f) over time.

    shape gets column times (seconds) and row frequencies (Hz) and returns linear magnitudes;
    frames of random phase are overlap-added, so the colour may change smoothly through the sound.
    A shape of 1 everywhere gives white noise of RMS 1."""
    hop = frame // 4
    count = n // hop + 4
    centres = (np.arange(count) * hop - frame // 2 + hop) / RATE
    freqs = np.fft.rfftfreq(frame, 1.0 / RATE)
    mag = np.broadcast_to(np.asarray(shape(centres[:, None], freqs[None, :]), dtype=float),
                          (count, len(freqs)))
    phase = rng.uniform(0.0, 2.0 * np.pi, mag.shape)
    window = np.hanning(frame + 1)[:frame]
    grains = np.fft.irfft(mag * np.exp(1j * phase), n=frame, axis=1) * window
    acc = np.zeros((count + 3, hop))
    for j in range(4):
        acc[j:j + count] += grains[:, j * hop:(j + 1) * hop]
    out = acc.ravel()[hop:hop + n]
    return out * np.sqrt(frame / 1.5)


def band(f, centre, width):
    """A smooth band-pass magnitude (log-frequency bell) for shaped_noise and fft_filter."""
    f = np.maximum(f, 1.0)
    return np.exp(-0.5 * (np.log2(f / centre) / width) ** 2)


def lowpass_shape(f, cutoff, order=2):
    return 1.0 / np.sqrt(1.0 + (np.maximum(f, 0.0) / cutoff) ** (2 * order))


def highpass_shape(f, cutoff, order=2):
    f = np.maximum(f, 1e-3)
    return 1.0 / np.sqrt(1.0 + (cutoff / f) ** (2 * order))


def fft_filter(x, response):
    """Filter a whole signal by a fixed magnitude response(f) (zero phase)."""
    n = len(x)
    size = 1 << int(np.ceil(np.log2(max(2, n))))
    spectrum = np.fft.rfft(x, size)
    f = np.fft.rfftfreq(size, 1.0 / RATE)
    return np.fft.irfft(spectrum * response(f), size)[:n]


def convolve(x, h):
    size = 1 << int(np.ceil(np.log2(len(x) + len(h))))
    return np.fft.irfft(np.fft.rfft(x, size) * np.fft.rfft(h, size), size)[:len(x) + len(h) - 1]


def room(seconds, rng, brightness=4000.0, predelay=0.012):
    """An impulse response of a small soft room: noise that darkens as it dies away."""
    n = samples(seconds)

    def shape(t, f):
        t = np.maximum(t, 0.0)
        return np.exp(-t * 6.9 / seconds) * lowpass_shape(f, brightness / (1.0 + 3.0 * t), 1)

    h = shaped_noise(n, shape, rng) * ramp(n)[::-1] ** 0.3
    h = np.concatenate([np.zeros(samples(predelay)), h])
    return h / np.sqrt(np.sum(h * h))


def reverb(x, seconds, mix, rng, brightness=4000.0):
    """x with a room added (longer by the room's length)."""
    wet = convolve(x, room(seconds, rng, brightness))
    dry = np.concatenate([x, np.zeros(len(wet) - len(x))])
    return dry + mix * wet


def place(buffer, sound, at, gain=1.0):
    """Mix sound into buffer starting at sample `at`, growing nothing: the part past the end is lost."""
    at = int(at)
    if at >= len(buffer):
        return
    end = min(len(buffer), at + len(sound))
    buffer[at:end] += gain * sound[:end - at]


def fold_loop(x, n):
    """Make a loop of n samples: everything after n (tails of late notes, echo) wraps to the start,
    as it would sound when the loop plays again."""
    out = np.array(x[..., :n], copy=True)
    rest = x[..., n:]
    while rest.shape[-1]:
        k = min(n, rest.shape[-1])
        out[..., :k] += rest[..., :k]
        rest = rest[..., k:]
    return out


def crossfade_loop(x, n):
    """Loop n samples of a steady sound rendered longer than n: the overhang is crossfaded into the
    start with equal power, so the seam has neither a gap nor a bump."""
    overlap = len(x) - n
    out = np.array(x[:n], copy=True)
    if overlap > 0:
        u = ramp(overlap)
        out[:overlap] = out[:overlap] * np.sqrt(u) + x[n:n + overlap] * np.sqrt(1.0 - u)
    return out


def normalise(x, peak_db=-3.0):
    peak = np.max(np.abs(x))
    return x if peak <= 0 else x * (db(peak_db) / peak)


def set_rms(x, rms_db):
    rms = np.sqrt(np.mean(np.square(x)))
    return x if rms <= 0 else x * (db(rms_db) / rms)


def soft_clip(x, ceiling_db=-1.5):
    """Keep every peak under the ceiling with a gentle curve instead of a hard edge."""
    c = db(ceiling_db)
    knee = 0.7 * c
    y = np.array(x, dtype=float, copy=True)
    over = np.abs(y) > knee
    s = np.sign(y[over])
    excess = (np.abs(y[over]) - knee) / (c - knee)
    y[over] = s * (knee + (c - knee) * np.tanh(excess))
    return y
