"""Wordless speech: the harmonics of a voice, shaped by the resonances of a moving mouth."""
from dataclasses import dataclass

from .synth import *

# The first three resonances of a grown man's mouth.
VOWELS = {"a": (760, 1220, 2600), "e": (500, 1850, 2550), "i": (300, 2250, 3000), "o": (500, 850, 2500), "u": (330, 780, 2300)}
# Where the mouth starts for a consonant, and how much voice gets through.
CONSONANTS = {"m": ((250, 950, 2200), .3), "n": ((260, 1500, 2500), .3), "l": ((340, 1150, 2800), .5),
              "w": ((300, 620, 2200), .5), "y": ((270, 2200, 3000), .5), "r": ((380, 1150, 1600), .6),
              "b": ((220, 800, 2200), .04), "d": ((220, 1700, 2600), .04), "h": (None, 0)}


@dataclass
class Voice:
    pitch: float
    # How much smaller than a grown man's the mouth is.
    smallness: float = 1
    pace: float = 1
    # How far the melody swings, and the depth of the vibrato in semitones.
    swing: float = 1
    vibrato: float = .15
    breath: float = .015
    growl: float = 0


def _syllable(voice, letters, seconds, melody):
    vowels = [VOWELS[letter] for letter in letters if letter in VOWELS] or [CONSONANTS["m"][0]]
    marks = list(np.linspace(.4, .85, len(vowels)) * seconds)
    shapes, openness = list(vowels), [1] * len(vowels)
    onset = min(.09, seconds * .35)
    if letters[0] in CONSONANTS:
        shape, through = CONSONANTS[letters[0]]
        marks, shapes, openness = [onset * .4, onset] + marks, [shape or vowels[0], vowels[0]] + shapes, [through, 1] + openness
    if letters[-1] in CONSONANTS and len(letters) > 1:
        shape, through = CONSONANTS[letters[-1]]
        marks, shapes, openness = [m * .7 for m in marks] + [seconds * .75], shapes + [shape], openness + [through]

    t = times(seconds)
    semitones = voice.swing * curve(seconds, *melody) + .25 * wander(seconds, 25)
    semitones += voice.vibrato * np.sin(2 * np.pi * 6 * t) * np.minimum(1, t / .2)
    pitch = voice.pitch * 2 ** (semitones / 12)
    phase = 2 * np.pi * np.cumsum(pitch) / RATE
    resonances = [np.interp(t, marks, track) * voice.smallness for track in zip(*shapes)] + [3500 * voice.smallness]

    tone, power = np.zeros_like(t), np.zeros_like(t)
    for harmonic in range(1, int(5500 * voice.smallness / pitch.max())):
        f, strength = pitch * harmonic, harmonic ** -.7
        for resonance, width in zip(resonances, (90, 120, 200, 300)):
            strength = strength * resonance ** 2 / np.hypot(resonance ** 2 - f ** 2, (width + pitch * .25) * f)
        tone += strength * np.sin(harmonic * phase + harmonic ** 2 * .15)
        power += strength ** 2
    opening = np.interp(t, marks, openness)
    tone *= opening / np.sqrt(power) * (1 - voice.growl * (.5 + .5 * np.sin(phase / 3)))
    air = noise(seconds, vowels[0][1] * voice.smallness * .7, 3500) * (voice.breath + (.12 * (1 - opening) if letters[0] == "h" and letters != "hm" else 0))
    return fade((tone + air) * curve(seconds, 1, 1, .75), .018, min(.09, seconds * .25))


def say(voice, line):
    """Speaks syllables like "ya:.2:0,5": letters, seconds, and the melody in semitones. A bare number is a rest."""
    start, parts = 0, []
    for word in line.split():
        letters, *rest = word.split(":")
        seconds = float(rest[0] if rest else letters) / voice.pace
        if rest:
            parts.append((start, _syllable(voice, letters, seconds + .025, [float(n) for n in rest[1].split(",")])))
        start += seconds
    return room(mix(*parts), .2, .1)
