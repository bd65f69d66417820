"""The tools and the food."""
from .synth import *


@variants("Slice {}", range(1, 11))
def chop(number):
    """The blade goes through, crisply or juicily, and knocks on the board."""
    through = .07 + .012 * (number * 3 % 10)
    flesh = mix(.45 * whoosh(through + .03, 4500, 1500 + 150 * number), crackle(through, 6 + 4 * (number % 5), 1200, 5000))
    return mix((.12, flesh), (.12 + through, mix(wood(260 + 22 * (number * 7 % 10)), .7 * thud(130, .06))))


@variants("Bite {}", range(1, 8), loudness=-18)
def bite(number):
    """The crust breaks, and is chewed."""
    def crunch(seconds, brightness):
        return mix(crackle(seconds, int(420 * seconds), 500, 4500 * brightness, 1.8), .35 * thud(150 + 8 * number, .05))
    chews = [(.27 + i * (.16 + .008 * number), (.45 - .1 * i) * band(crunch(.1, .5), 100, 2200)) for i in range(1 + number % 3)]
    return mix(crunch(.11 + .015 * number, .7 + .12 * (number % 4)), *chews)


@variants("Topping Drop {}", (1, 2, 3), loudness=-22)
def pat(number):
    return mix(thud(190 + 35 * number, .05), .5 * squelch(.1 + .02 * number, 700 + 200 * number), (.02, .5 * bubble(330 + 90 * number)))


@sound("Pour Liquid")
def pour_liquid():
    stream = whoosh(1.4, 900, 1200, 1700) * (.4 + wander(1.4, 30))
    return mix(.3 * stream, fade(bubbling(1.35, 120, 400, 1500), .12, .4))


@sound("Pour Oil")
def glug():
    glugs = [(.17 * i, mix(bubble(170 + 22 * i, .09), (.05, .4 * bubble(420 + 40 * i)))) for i in range(6)]
    return mix(*glugs, .25 * fade(bubbling(1.1, 30, 500, 1000), .2, .3))


@sound("Pour Flour", loudness=-23)
def pour_powder():
    return mix(whoosh(1.1, 1500, 3200, 2200, 1200) * (.7 + .3 * wander(1.1, 14)), .3 * crackle(1, 120, 3000, 7000),
               (.25, .5 * thud(110, .15)))


@sound("Salt Shake", loudness=-24)
def shake():
    return mix(.5 * whoosh(.09, 3500, 5500), (.07, mix(decay(noise(.16, 3500, 8000), .09), crackle(.14, 40, 4000, 9000, 2))))


@sound("Pour Egg to Bowl Opt 2")
def plop():
    return mix(thud(150, .1), bubble(240, .1), (.03, .6 * squelch(.3, 700)), (.36, .4 * bubble(330, .07)))


@sound("Mix To Dough Opt 1")
def whisk():
    def stroke(i):
        return mix(squelch(.24, 550 + 180 * (i % 2)), (.1, .14 * metal(1250 + 140 * (i % 2), .08)))
    return mix(*((.23 * i, stroke(i)) for i in range(8)))


@sound("Sauce Stir Sound", loudness=-25)  # It is played at double volume.
def spoon_lands():
    return mix((.5, mix(wood(330), squelch(.35, 500))), (1.05, .6 * squelch(.3, 650)), (1.33, .3 * squelch(.2, 800)))


@sound("Dough Drops on Surface Opt 1", loudness=-17)
def dough_lands():
    return mix(thud(105, .18), .3 * whoosh(.4, 2500, 900), (.72, .45 * thud(125, .12)), (1.09, .2 * thud(145, .08)))


@sound("Flatten Dough Loop", loudness=-22)
def roll():
    rumble = noise(.7, 110, 520) * (1 + .5 * sine(.7, curve(.7, 14, 24, 16)))
    return fade(mix(rumble, .2 * whoosh(.7, 700, 1500, 800), .2 * sprinkle(.6, 6, lambda: wood(chance.uniform(300, 420), .04))), .15, .25)


@sound("Cheese Grate Single", loudness=-23)
def grate():
    def rasp(pitch):
        teeth = np.maximum(0, sine(.22, curve(.22, 45, 80, 55))) ** 2
        return mix(whoosh(.22, pitch, pitch * 1.5) * (.3 + teeth), .05 * metal(pitch * .7, .15))
    return mix(rasp(2400), (.24, .7 * rasp(1800)))


@sound("Pick Up Pan", loudness=-17)
def scoop():
    return mix(.5 * metal(620, .25), (.05, squelch(.45, 450)), (.4, .6 * bubble(300, .08)))


@sound("Pour Sauce on Dough")
def splat():
    return mix(.5 * squelch(.35, 800), (.25, mix(thud(140, .09), squelch(.45, 480))), (.3, .6 * bubbling(.45, 8, 180, 380)))


@sound("Sauce Fry Loop No Stir", loops=True, loudness=-14)  # It is played at a tenth of the volume.
def fry():
    return wrapped(mix(fade(sizzle(6.3), .3, .3), .8 * bubbling(6, 70, 180, 520)), 6)


@sound("Pick Up Pizza Tray")
def lift_tray():
    return mix(.5 * whoosh(.3, 700, 2200), (.22, mix(wood(240, .1), .3 * metal(480, .35))))


@sound("Put in Oven")
def into_oven():
    scrape = whoosh(.45, 1100, 1700, 900) * (.6 + .4 * wander(.45, 60))
    return mix(.5 * scrape, (.4, mix(thud(110), .3 * wood(210))), (.45, .8 * whoosh(.9, 180, 520, 220)))


@sound("Baking Loop", loops=True, loudness=-23)
def fire():
    """Flames, snapping logs and the kitchen timer."""
    flames = fade(noise(4.3, 90, 420) * (.6 + .4 * wander(4.3, 5)), .3, .3)
    ticks = [(i / 2, .4 * wood(1150 if i % 2 else 900, .025)) for i in range(8)]
    return wrapped(mix(.4 * flames, 1.3 * crackle(4, 70, 900, 5000), .25 * bubbling(4, 20, 250, 600), *ticks), 4)
