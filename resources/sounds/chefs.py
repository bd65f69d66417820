"""What the chefs say. The number of a chef is that of its theme."""
from .speech import Voice, say
from .synth import *

VOICES = [
    Voice(255, 1.17, pace=.92, vibrato=.5, breath=.025),        # Sweet: warm and a little quavery
    Voice(140, 1.0, swing=1.25, vibrato=.25),                  # Regular: a hearty singer
    Voice(235, 1.2, pace=1.25, swing=1.6, vibrato=1.1),        # Crazy: quick and wobbly
    Voice(290, 1.22, pace=.85, swing=1.1, vibrato=.8, breath=.04),  # Halloween: playfully ghostly
    Voice(350, 1.33, pace=1.05),                               # Unicorn: bright
    Voice(105, .92, pace=.85, swing=.8, breath=.025),           # Christmass: deep and slow
    Voice(125, .98, swing=.9, growl=.6, breath=.03),           # Pirate: gravelly
    Voice(430, 1.42, pace=1.2, swing=.8),                      # Kawaii: tiny
    Voice(210, 1.13, swing=1.1),                               # American: a whoop
]

GREETINGS = [
    "yu:.26:5,7 hu:.45:3,2,1", "o:.16:0,2 la:.18:4,5 la:.45:7,8,2", "bi:.12:0,2 di:.12:5,5 bi:.12:0,2 di:.12:5,5 bu:.4:-1,9",
    "bu:.7:-2,5,6,0 .05 hi:.11:7,7 hi:.14:6,5", "la:.15:0,0 la:.15:4,4 li:.45:7,8,7", "ho:.24:4,3 ho:.24:3,2 ho:.42:2,-2",
    "yo:.24:2,4 ho:.26:5,3 ar:.45:2,4,-2", "nia:.22:0,5 .04 nia:.4:4,7,3", "yi:.34:0,7,9 ha:.5:7,6,0",
]

# Small cries of delight while cooking; the first five chefs lend theirs to the others.
CHEERS = [
    ["m:.6:0,5,-1", "u:.2:3,6 la:.14:4,4 la:.3:2,0", "ya:.2:2,5 mi:.32:3,0", "o:.5:1,7,2", "a:.14:0,1 ha:.36:6,2"],
    ["bra:.3:3,7 wo:.34:3,-1", "m:.2:0,2 hm:.36:6,1", "o:.16:0,3 ho:.38:7,1", "be:.24:4,7 ne:.3:2,-1", "ma:.16:2,2 ma:.16:2,3 ia:.4:7,0",
     "e:.5:0,6,3"],
    ["wu:.2:-2,4 hu:.42:9,3", "hi:.1:6,6 hi:.1:5,5 hi:.1:4,4 hi:.18:3,6", "wau:.6:-2,7,-1", "ya:.14:0,3 bi:.12:5,5 du:.36:0,8",
     "oi:.24:0,6 oi:.3:1,8", "di:.12:7,7 do:.12:0,0 di:.3:7,9"],
    ["u:.7:-1,6,0,3", "hi:.12:7,7 hi:.12:6,6 hi:.2:5,3", "mua:.24:0,3 ha:.16:4,3 ha:.26:2,0", "bu:.36:0,7", "nam:.24:3,1 nam:.3:5,1",
     "o:.2:2,2 ho:.42:7,0", "wi:.5:0,8,5", "m:.6:-1,4,-2"],
    ["yei:.5:0,6,4", "wi:.55:0,8,6", "ya:.17:4,5 mi:.3:1,3", "la:.13:0,0 la:.13:2,2 la:.3:4,5", "wau:.5:0,6,0", "hi:.11:6,6 hi:.2:5,3",
     "yu:.18:0,3 hu:.36:7,4", "da:.15:0,0 da:.42:5,6,5", "m:.18:1,2 hm:.3:6,4", "u:.45:0,7,5"],
]

FAREWELLS = [
    "o:.3:2,7 .06 la:.15:5,5 la:.15:4,4 la:.3:7,5 .12 ya:.24:4,7 mi:.2:3,2 ya:.22:2,5 mi:.45:1,0",
    "bra:.32:2,7 wo:.3:4,2 .1 bra:.16:2,3 wi:.36:7,9 di:.14:5,4 mo:.5:2,-1",
    "wu:.2:0,5 hu:.4:9,5 .08 ya:.12:0,2 ba:.12:4,4 di:.12:2,2 bi:.12:6,6 dei:.55:3,9,6",
]

for chef, voice in enumerate(VOICES):
    sound(f"Ingr Bubble Chef {chef}", voice, GREETINGS[chef], loudness=-16)(say)
for chef, lines in enumerate(CHEERS):
    for number, line in enumerate(lines, 1):
        sound(f"Add Toppings Chef {chef} {number}", VOICES[chef], line, loudness=-17)(say)
for chef, line in enumerate(FAREWELLS):
    sound(f"Session End {chef}", VOICES[chef], line, loudness=-16)(say)


@variants("Add To Pot {}", range(4))
def add_to_pot(number):
    """Something lands in the hot pot, which sizzles more each time, and a small cook is more and more impressed."""
    cry = ("u:.45:0,4,2", "o:.16:0,1 ho:.34:5,3", "m:.6:0,6,1", "wau:.6:0,8,1")[number]
    frying = fade(sizzle(1.8, .5 + .25 * number), .08, 1.2)
    return mix((.3, .6 * thud(190 + 20 * number, .08)), (.3, .6 * frying), (.4, .25 * bubbling(1.2, 4 + 4 * number, 250, 600)),
               (.8, .45 * say(Voice(315, 1.3), cry)))
