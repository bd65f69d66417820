"""The sound kit: how a clip is declared, and the few physical ingredients that the recipes are made of.

A signal is a numpy array of samples at RATE. Times are seconds and pitches hertz; a pitch may also be a `curve`.
"""
import zlib
from dataclasses import dataclass

import numpy as np

RATE = 32000
PEAK = 10 ** (-2 / 20)

chance = np.random.default_rng()


@dataclass
class Sound:
    path: str
    recipe: object
    arguments: tuple
    loudness: float
    loops: bool


SOUNDS = {}


def sound(name, *arguments, loudness=-19, loops=False, folder="Sound"):
    """Declares the clip that `recipe(*arguments)` makes. `loudness` is the level of its loudest moment, in dBFS."""
    def declare(recipe):
        SOUNDS[name] = Sound(f"{folder}/{name}", recipe, arguments, loudness, loops)
        return recipe
    return declare


def variants(name, numbers, **options):
    """Declares `name` formatted with each number, which the recipe is given."""
    def declare(recipe):
        for number in numbers:
            sound(name.format(number), number, **options)(recipe)
        return recipe
    return declare


def level(signal):
    """The power of the loudest tenth of a second, in dBFS."""
    energy, window = np.cumsum(np.pad(signal, RATE // 10) ** 2), RATE // 10
    return 10 * np.log10((energy[window:] - energy[:-window]).max() / window)


def render(clip):
    """The finished samples: the same every time, levelled, and with no click at either end."""
    chance.bit_generator.state = np.random.default_rng(zlib.crc32(clip.path.encode())).bit_generator.state
    signal = clip.recipe(*clip.arguments)
    signal = _filtered(signal, lambda f: 1 / np.sqrt(1 + (35 / f) ** 4), circular=clip.loops)
    if not clip.loops:
        heard = np.flatnonzero(np.abs(signal) > np.abs(signal).max() / 400)
        signal = fade(signal[:heard[-1] + 1], .002, .02)
    # A few stray peaks are rounded off rather than allowed to hold the whole clip down.
    signal = signal * 10 ** ((clip.loudness - level(signal)) / 20)
    signal *= min(1, 1.8 * PEAK / np.abs(signal).max())
    return PEAK * np.tanh(signal / PEAK)


# Time.

def times(seconds):
    return np.arange(round(seconds * RATE)) / RATE


def curve(seconds, *values):
    """A line through evenly spaced values."""
    return np.interp(times(seconds), np.linspace(0, seconds, len(values)), values)


def wander(seconds, speed):
    """A random line between 0 and 1 that turns about `speed` times a second."""
    return curve(seconds, *chance.random(2 + int(seconds * speed)))


def fade(signal, rise, fall):
    t = np.arange(len(signal)) / RATE
    return signal * np.sin(np.minimum(1, t / rise) * np.pi / 2) ** 2 * np.sin(np.minimum(1, t[::-1] / fall) * np.pi / 2) ** 2


def decay(signal, seconds):
    """Struck, and then dying to a twentieth in the given time."""
    return fade(signal * np.exp(-3 * np.arange(len(signal)) / RATE / seconds), .0015, .005)


def mix(*parts):
    """Adds signals, each alone or as (start, signal)."""
    placed = [(round(part[0] * RATE), part[1]) if isinstance(part, tuple) else (0, part) for part in parts]
    total = np.zeros(max(start + len(signal) for start, signal in placed))
    for start, signal in placed:
        total[start:start + len(signal)] += signal
    return total


def wrapped(signal, seconds):
    """What sounds on after `seconds` is added to the beginning, so that a loop has no seam."""
    length = round(seconds * RATE)
    return np.pad(signal, (0, -len(signal) % length)).reshape(-1, length).sum(axis=0)


# Filters.

def _filtered(signal, response, circular=False):
    size = len(signal) if circular else 1 << (len(signal) + 2048).bit_length()
    pitches = np.maximum(np.fft.rfftfreq(size, 1 / RATE), 1e-3)
    return np.fft.irfft(np.fft.rfft(signal, size) * response(pitches), size)[:len(signal)]


def band(signal, low, high):
    return _filtered(signal, lambda f: 1 / np.sqrt((1 + (low / f) ** 4) * (1 + (f / high) ** 6)))


def room(signal, seconds=.4, wet=.15):
    echoes = decay(noise(seconds * 1.5, 200, 4000), seconds)
    signal = np.pad(signal, (0, len(echoes)))
    size = 1 << len(signal).bit_length()
    tail = np.fft.irfft(np.fft.rfft(signal, size) * np.fft.rfft(echoes / np.linalg.norm(echoes), size))
    return signal + wet * tail[:len(signal)]


# Sources, each about as strong as a sine of amplitude 1.

def hertz(note):
    """Of a MIDI note number."""
    return 440 * 2 ** ((note - 69) / 12)


def sine(seconds, pitch):
    return np.sin(2 * np.pi * np.cumsum(np.broadcast_to(pitch, times(seconds).shape)) / RATE)


def noise(seconds, low, high):
    signal = band(chance.standard_normal(len(times(seconds))), low, high)
    return .5 * signal / signal.std()


def whoosh(seconds, *pitches):
    """Air whose colour glides through the pitches."""
    centre = curve(seconds, *np.log2(pitches))
    layers = (noise(seconds, 2 ** octave / 1.2, 2 ** octave * 1.2) * np.exp(-((centre - octave) / .6) ** 2)
              for octave in np.arange(7, 13.5, .5))
    return fade(sum(layers), seconds * .55, seconds * .45) / 1.4


def ring(pitch, seconds, partials):
    """Something struck. Each partial is (multiple of the pitch, strength); the higher ones die sooner."""
    return sum(strength * decay(sine(seconds * 2, pitch * multiple), seconds / multiple ** .7)
               for multiple, strength in partials if pitch * multiple < RATE / 2.4)


def wood(pitch, seconds=.07):
    return mix(ring(pitch, seconds, [(1, 1), (2.3, .5), (3.9, .25)]), .3 * decay(noise(.02, 800, 4000), .008))


def metal(pitch, seconds=.5):
    return ring(pitch, seconds, [(1, .8), (1.007, .3), (1.58, .5), (2.31, .4), (3.2, .25), (4.6, .12)])


def bell(note, seconds=.6):
    return ring(hertz(note), seconds, [(1, 1), (2, .18), (2.76, .12), (5.4, .04)])


def marimba(note, seconds=.25):
    return ring(hertz(note), seconds, [(1, 1), (4, .25), (9.9, .04)])


def tune(instrument, notes, step):
    return mix(*((i * step, instrument(note)) for i, note in enumerate(notes)))


def thud(pitch, seconds=.12):
    """Something soft landing. It has overtones, since a tablet's speaker gives nothing of the depth."""
    body = np.tanh(2 * decay(sine(seconds * 2, curve(seconds * 2, pitch * 1.7, pitch, pitch * .85, pitch * .8)), seconds))
    return mix(body, .5 * decay(noise(seconds, 150, 900), seconds / 3))


def bubble(pitch, seconds=.06):
    """A bubble rings higher as it reaches the surface."""
    return decay(sine(seconds * 2, curve(seconds * 2, pitch, pitch * 2.3)), seconds)


def sprinkle(seconds, count, grain, bunching=1):
    """`grain()` at random moments and strengths; a `bunching` above 1 crowds them at the start."""
    return mix(times(seconds) * 0, *((seconds * chance.random() ** bunching, grain() * chance.uniform(.25, 1) ** 2)
                                     for _ in range(count)))


def crackle(seconds, count, low, high, bunching=1):
    def snap():
        pitch = np.exp(chance.uniform(np.log(low), np.log(high)))
        return decay(noise(.012, pitch / 1.5, pitch * 1.5), chance.uniform(.002, .007))
    return sprinkle(seconds, count, snap, bunching)


def bubbling(seconds, count, low, high):
    return sprinkle(seconds, count, lambda: bubble(chance.uniform(low, high), chance.uniform(.025, .07)))


def squelch(seconds, pitch):
    wet = whoosh(seconds, pitch, pitch * 2, pitch * 1.2) * (.3 + wander(seconds, 45))
    return mix(wet, .5 * bubbling(seconds * .8, int(seconds * 22), pitch * .5, pitch * 1.3), .3 * crackle(seconds, 9, 1500, 4000))


def sizzle(seconds, heat=1):
    hiss = noise(seconds, 2500, 7500) * (.6 + .4 * wander(seconds, 18))
    return mix(.2 * heat * hiss, crackle(seconds, int(90 * heat * seconds), 1800, 7000))
