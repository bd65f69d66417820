"""The home tune, the jingles and the restaurant."""
from .band import *
from .speech import Voice, say
from .synth import *

# A skipping dance in six-eight. A beat is a quaver.
QUAVER = .17
VERSE = """G4 C5 D5 E5:2 C5 | G5:2 E5 C5:3 | A4 C5 D5 F5:2 A5 | G5:3 E5:3 |
           F5 G5 F5 D5:2 B4 | E5 F5 E5 C5:2 A4 | D5:2 E5 F#5 E5 D5 | G5:3 -:3 |
           G4 C5 D5 E5:2 C5 | G5:2 E5 C5:2 G5 | A5:2 G5 F5:2 A5 | C6:3 A5:3 |
           G5 A5 G5 E5:2 C5 | F5 G5 F5 D5:2 B4 | C5:2 E5 D5:2 B4 | C5:3 -:3"""
VERSE_CHORDS = "C C F C G Am D G C C F F C G G C"
BRIDGE = """A5:3 F5:2 A5 | C6:2 A5 F5:3 | G5:3 E5:2 G5 | C6:2 G5 E5:3 |
            F5 E5 D5 A5:2 F5 | D5 E5 F5 G5:2 B4 | C5 D5 E5 G5 E5 C5 | E5:3 -:3 |
            A5:3 F5:2 A5 | C6:2 B5 A5:3 | G5:2 E5 C6:2 G5 | E5:2 C5 A4:3 |
            D5 F5 A5 D6:2 A5 | F#5 A5 C6 D6:2 C6 | B5:2 A5 G5:2 F5 | D5:2 B4 G4:2 -"""
BRIDGE_CHORDS = "F F C C Dm G C C F F C Am Dm D G G"
CHORDS = {"C": "C3 G2 E4 G4 C4", "F": "F2 C3 F4 A4 C4", "G": "G2 D3 D4 G4 B3", "Am": "A2 E3 E4 A4 C4",
          "D": "D3 A2 D4 F#4 A4", "Dm": "D3 A2 D4 F4 A4"}
SHAKER, WOOD_BLOCK, TAMBOURINE = 70, 76, 54


def accompaniment(names):
    """A bass on the two steps of each bar, and a strummed chord skipping after it."""
    bass, strum = [], []
    for bar, name in enumerate(names.split()):
        root, fifth, *chord = (pitch(note) for note in CHORDS[name].split())
        for step, low in ((0, root), (3, fifth)):
            bass.append((6 * bar + step, 2, low, 100))
            strum += [(6 * bar + step + late + i * .05, .8, key, force)
                      for late, force in ((1, 44), (2, 62)) for i, key in enumerate(sorted(chord))]
    return (BASS, bass), (GUITAR, strum)


@sound("Pizza Home Screen Loop", loops=True, loudness=-11)
def home_tune():
    part = 16 * 6
    drums = [(beat, .5, SHAKER, 52 if beat % 3 == 0 else 32) for beat in range(3 * part) if beat % 3 != 1]
    drums += [(beat, .5, WOOD_BLOCK if beat < 2 * part else TAMBOURINE, 44) for beat in range(part + 3, 3 * part, 6)]
    take = play(QUAVER, *accompaniment(f"{VERSE_CHORDS} {BRIDGE_CHORDS} {VERSE_CHORDS}"),
                (MARIMBA, melody(VERSE, force=108)), (CLARINET, melody(BRIDGE, part, 84, -12)),
                (FLUTE, melody(BRIDGE, part, 66)), (ACCORDION, melody(VERSE, 2 * part, 78, hold=.75)),
                (GLOCKENSPIEL, melody(VERSE, 2 * part, 52, 12)), (DRUMS, drums))
    return wrapped(room(take, .8, .22), 3 * part * QUAVER)


@sound("02_LogoMusic", loudness=-21, folder="OrvikCore/Sound")
def tiptoe():
    steps = "C4 - E4 - G4 - A4 G4 | F4 - A4 - B4 C5 D5"
    return room(play(.13, (PIZZICATO, melody(steps) + melody("C3:4 G2:4 F2:4 G2:3")), (MARIMBA, melody(steps, 0, 60, 12))), .5, .2)


@sound("SuccessV", loudness=-17)
def fanfare():
    top, under = "C5 E5 G5 C6:2 G5 C6:5", "E4 G4 E5 E5:2 E5 G5:5"
    return room(play(.1, (GLOCKENSPIEL, melody(top, shift=12, force=70)), (MARIMBA, melody(top) + melody(under)),
                     (ACCORDION, melody(under, force=60)), (BASS, melody("C3:3 G2:3 C3:5"))), .6, .2)


def chatter(seconds):
    """One guest, talking on and off."""
    voice = Voice(chance.choice([115, 135, 200, 230, 300]))
    voice.smallness = 1 + (voice.pitch - 115) / 650
    words = [f"{chance.choice(list('mnlwybdr'))}{chance.choice(list('aeiou'))}:{chance.uniform(.11, .24)}:"
             f"{chance.uniform(-2, 4)},{chance.uniform(-2, 3)}" if chance.random() < .85 else str(chance.uniform(.3, 1))
             for _ in range(int(seconds * 4.3))]
    return say(voice, " ".join(words))[:round(seconds * RATE)]


@variants("Restaurant FX {}", (1, 2), loudness=-16)
def restaurant(number):
    """A murmur of guests, their plates and glasses, and a guitar in the corner."""
    chords = (VERSE_CHORDS, BRIDGE_CHORDS)[number - 1].split()
    beat = .27
    seconds = 6 * beat * len(chords)
    picking = [(6 * bar + i, 2.5, pitch(CHORDS[name].split()[string]), 75 if i == 0 else 58)
               for bar, name in enumerate(chords) for i, string in enumerate((0, 4, 2, 3, 2, 4))]
    guitar = play(beat, (GUITAR, picking))
    # A few voices, each heard at several places in its talk, make a crowd.
    guests = [np.resize(chatter(9), round(seconds * RATE)) for _ in range(3)]
    murmur = band(mix(*(np.roll(guest, chance.integers(len(guest))) for guest in guests * 3)), 150, 1100)
    plates = sprinkle(seconds, 22, lambda: metal(chance.uniform(1500, 3000), chance.uniform(.08, .35)))
    whole = room(mix(.07 * murmur, .3 * plates, guitar / np.abs(guitar).max()), .9, .45)
    return fade(whole[:round(seconds * RATE)], .15, .4)


@sound("Trailer", loudness=-20, folder="OrvikCore/Sound")
def trailer():
    """Four bars that fill the six seconds of a game's trailer."""
    tune = "E5 G5 E5 C5:2 E5 | F5 A5 F5 C5:2 F5 | G5 F5 D5 B4:2 D5 | C5:2 G4 C5:3"
    return room(play(.21, *accompaniment("C F G C"), (MARIMBA, melody(tune, force=104)), (FLUTE, melody(tune, force=56))), .5, .2)
