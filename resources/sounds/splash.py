"""The cat and the maker's toy blocks."""
from .interface import FRAMEWORK, boing
from .speech import Voice, say
from .synth import *

KITTEN = Voice(620, 1.75, vibrato=.3, breath=.02, growl=.12)

sound("02_Meow", KITTEN, "miau:.65:-2,3,4,1,-4", folder=FRAMEWORK)(say)
sound("05_KittenPeeks", KITTEN, "mriu:.24:-1,4,7", loudness=-21, folder=FRAMEWORK)(say)
sound("ORVIK_Voice_8", Voice(340, 1.33), "or:.3:2,5 wi:.26:7,7 .07 yei:.6:4,9,5", loudness=-17, folder=FRAMEWORK)(say)


@sound("01_Cubes", folder=FRAMEWORK)
def blocks_land():
    return room(tune(lambda note: mix(wood(hertz(note)), .4 * thud(160, .05), (.07, .25 * wood(hertz(note), .04))), (67, 69, 71, 74), .15))


@sound("03_Blink", loudness=-26, folder=FRAMEWORK)
def blink():
    return tune(lambda note: bell(note, .12), (93, 98), .08)


@sound("04_Leap", loudness=-21, folder=FRAMEWORK)
def leap():
    spring = decay(sine(.5, curve(.5, 220, 520, 700) * (1 + .08 * sine(.5, 22))), .45)
    return mix(spring, (.08, .4 * whoosh(.6, 600, 2500, 700)), (.35, .3 * boing(.4, 900, 400)))


@sound("06_LogoBells", loudness=-21, folder=FRAMEWORK)
def blocks_light_up():
    return room(mix(tune(bell, (79, 84, 88, 91), .15), (.45, .5 * bell(72, 1))), .7, .25)
