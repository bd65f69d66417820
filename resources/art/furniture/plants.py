"""The Plants category."""
from food import produce
from food.toppings import garden
from furniture.parts import *

item = category("plant")
SOIL = "#7A4A2C"


def pot(half, height, colour=CLAY, *pattern):
    body = polygon([(-half, -height), (half, -height), (half * .76, -4), (-half * .76, -4)], 12)
    return part(body, colour, pattern, depth=10) + slab(0, -height, half * 2 + 18, 26, lighter(colour, .15))


def round_pot(r, colour, *pattern):
    body = (f"M{-r * .8} {-r * 1.4}C{-r * 1.3} {-r * .8} {-r} -4 {-r * .5} -4H{r * .5}"
            f"C{r} -4 {r * 1.3} {-r * .8} {r * .8} {-r * 1.4}Z")
    return part(body, colour, pattern, glint(0, -r * .7, r * .8, 6), depth=10) + slab(0, -r * 1.42, r * 1.8, 20, colour)


def tub(half, height):
    staves = line("".join(f"M{x} {-height}V0" for x in range(-60, 61, 30)), darker(OAK, .25), 3)
    hoops = fill(box(0, -height * .26, 300, 11) + box(0, -height * .76, 300, 11), IRON)
    return part(polygon([(-half, -height), (half, -height), (half * .84, -4), (-half * .84, -4)], 8), OAK, staves,
                hoops)


def foliage(colour, *blobs):
    flecks = "".join(f"M{x - 12} {y + r * .25}q6 10 12 0q6 10 12 0" for x, y, r in blobs)
    return fluff(circles(*blobs), colour, line(flecks, darker(colour, .24), 4), depth=12)


def ladybird(x, y, turn=0):
    return at(x, y, fill(circle(0, -12, 8), INK), plump(circle(0, 0, 14), RED, 2, 3, line("M0-14V14", INK, 2)),
              specks(INK, 3, (-7, -3), (7, -3), (-6, 6), (6, 6)), turn=turn)


@item(-109, -435, 109, 12)
def sunflower():
    petal = plump("M0-44C-26-62-16-92 0-106C16-92 26-62 0-44Z", "#FFD23D", 4, 4)
    bloom = at(0, -326, around(12, petal, start=15), around(12, petal),
               part(circle(0, 0, 58), "#C98644", glint(0, 0, 46, 6)), happy_face(0, -6, .9))
    return (ground(80) + rod("M0-100Q-12-190 0-280", LEAF, 13) + at(-6, -136, leaf(100), turn=-62)
            + at(-4, -160, leaf(96), turn=64) + bloom + pot(60, 96, BLUE, spots(WHITE, 30, 6)) + ladybird(52, -186, 50))


@item(-110, -349, 112, 12)
def cactus():
    green = "#58BE6A"
    spines = line("".join(f"M{x} {y}l-5-8m5 8l5-8"
                          for x, y in ((-22, -130), (24, -150), (0, -170), (-20, -276), (22, -268), (-84, -226),
                                       (86, -262), (62, -190), (-60, -160))),
                  CREAM, 3)
    zigzag = line("M-80-42" + "l13-18l13 18" * 7, CREAM, 7)
    return (ground(86) + rod("M0-156H-52Q-84-156-84-190V-236M0-186H54Q86-186 86-220V-274", green, 40)
            + part(box(0, -196, 100, 240, 50), green, line("M-18-310V-80M18-310V-80", darker(green, .1), 4), depth=11)
            + spines + happy_face(0, -228, .76) + flower(20, -316, 28, PINK) + pot(66, 86, CLAY, zigzag))


@item(-159, -447, 159, 12)
def palm():
    def frond(turn, size):
        shape = "M0 0C30-64 120-64 156 16L128-4L122 14L98-12L88 10L66-14L54 8L36-8Z"
        return at(0, 0, part(shape, LEAF, line("M8-6Q70-56 136-12", darker(LEAF, .3), 3), depth=5), turn=turn,
                  scale=size)

    trunk = [part(polygon([(x - 24, y - 50), (x + 24, y - 50), (x + 16, y), (x - 16, y)], 8), "#C98F54", depth=6)
             for x, y in ((0, -84), (5, -126), (8, -168), (7, -210), (3, -252), (0, -292))]
    crown = at(0, -346, both_sides(frond(-56, .8), frond(26, .86), frond(-14, 1)),
               ball(-20, 18, 20, WALNUT), ball(20, 20, 20, WALNUT), ball(0, 38, 19, WALNUT))
    return (ground(86) + "".join(trunk) + crown
            + round_pot(66, YELLOW, line("M-90-44" + "q11-18 22 0t22 0" * 5, TEAL, 9)))


@item(-136, -440, 136, 12)
def lemon_tree():
    lemon = plump("M-26 0Q-20-4-18-9C-8-22 12-20 19-7L26 0L19 7C12 20-8 22-18 9Q-20 4-26 0Z", "#FFE23D", 4, 4,
                  shine("M-9-7q6-5 12-3", 4))
    lemons = [at(x, y, lemon, turn=60 + x * .5)
              for x, y in ((-78, -290), (-32, -370), (44, -352), (86, -280), (4, -296), (-34, -238), (46, -228))]
    crown = foliage(LEAF, *(polar(82, a, 0, -304) + (48,) for a in range(0, 360, 45)), (0, -304, 70))
    return ground(92) + rod("M0-90Q8-150 0-220M2-160L34-200", WALNUT, 19) + crown + "".join(lemons) + tub(70, 98)


@item(-98, -381, 98, 12)
def tomato_vine():
    canes = rod("M-52-80L-70-340M52-80L70-340M-88-300H88M-82-210H82", "#EBCB8C", 8)
    leaves = [at(x, y, leaf(62, PINE if i % 2 else LEAF), turn=t)
              for i, (x, y, t) in enumerate( ((-8, -120, -70), (6, -130, 76), (14, -196, 60), (-8, -220, -66),
                                              (-12, -280, -50), (4, -290, 56), (2, -316, -4)))]
    fruit = [at(x, y, plump(ellipse(0, 0, 28, 25), c, 5, 4, glint(0, 0, 18, 5)),
                outlined(star(0, -21, 14, .4), LEAF, 3))
             for x, y, c in ((-50, -172, RED), (48, -160, RED), (52, -256, RED), (-46, -252, ORANGE), (0, -214, RED))]
    label = fill(box(0, -42, 200, 50), CREAM) + at(0, -42, tomato(), scale=.42)
    return (ground(84) + canes + rod("M0-80C-30-150 40-180 0-240S10-300 2-320", LEAF, 8) + "".join(leaves + fruit)
            + part(box(0, -46, 130, 86, 8), RED, label) + slab(0, -88, 140, 14, STEEL))


@item(-171, -258, 171, 17)
def tulips():
    def tulip(x, y, colour):
        cup = "M-26-28L-12-14L0-34L12-14L26-28C36 10 20 28 0 28C-20 28-36 10-26-28Z"
        return (rod(f"M{x * .9} -80L{x} {y}", LEAF, 6)
                + at(x * .9, -76, at(0, 0, leaf(76, PINE, .24), turn=-24), at(0, 0, leaf(66, LEAF, .24), turn=26))
                + at(x, y, part(cup, colour, shine("M-18-6q0 14 6 20", 5), depth=6), turn=x / 14))

    pickets = [part(polygon([(x - 19, -4), (x - 19, -84), (x, -104), (x + 19, -84), (x + 19, -4)], 6), WHITE, depth=5)
               for x in range(-132, 133, 44)]
    return (ground(176)
            + "".join(tulip(*t)
                      for t in ((-124, -184, RED), (-62, -216, YELLOW), (0, -190, PINK), (62, -220, VIOLET),
                                (124, -186, ORANGE)))
            + part(box(0, -44, 290, 72, 6), SOIL) + "".join(pickets) + slab(0, -46, 316, 18, TEAL, r=6))


@item(-141, -412, 148, 12)
def jungle_plant():
    shape = ("M0 0C-20 22-62 14-68-22L-30-32L-68-44Q-66-62-58-74L-24-62L-48-90Q-28-114 0-128Q28-114 48-90L24-62L58-74"
             "Q66-62 68-44L30-32L68-22C62 14 20 22 0 0Z")
    leaves = [rod(f"M0-120Q{x * .2} {y * .8} {x} {y}", PINE, 6)
              + at(x, y, part(shape, c, line("M0 0V-104", lighter(c, .45), 4)), turn=t, scale=s)
              for x, y, t, s, c in ((4, -280, 4, 1, PINE), (-50, -236, -44, .9, LEAF), (52, -226, 48, .92, LEAF),
                                    (-44, -160, -84, .72, PINE), (46, -156, 92, .7, PINE))]
    return (ground(84) + "".join(leaves) + both_sides(rod("M44-60L58-10", OAK, 12))
            + part("M-62-134H62V-84Q62-40 0-40Q-62-40-62-84Z", PINK, shine("M-46-118v26", 6)) + happy_face(0, -98, .72))


@item(-88, -426, 113, 12)
def bunny_hedge():
    green = "#6CC657"
    ears = both_sides(at(30, -330,
                         fluff(circles((0, 0, 22), (0, -28, 27), (0, -56, 24), (0, -76, 16)), green,
                               fill(ellipse(0, -36, 9, 30), "#B4E88C")),
                         turn=14))
    body = foliage(green, *(polar(46, a, 0, -166) + (34,) for a in range(0, 360, 45)), (0, -166, 44))
    head = fluff(scalloped(0, -282, 58, 13), green, depth=10)
    whiskers = both_sides(line("M30-268l44-8M30-260l42 8", CREAM, 3))
    return (ground(90) + rod("M0-60V-110", WALNUT, 18) + fluff(scalloped(84, -128, 20, 7), WHITE, depth=4) + ears + body
            + head + at(0, -290, bright_eyes(24, 8)) + outlined(heart(0, -270, 9), PINK, 3)
            + line("M-13-256q7 9 13-3q6 12 13 3", INK, 3.5) + whiskers + ribbon(0, -222, PINK, .7)
            + pot(62, 66, VIOLET, stripes(lighter(VIOLET), 30, 12)))


@item(-169, -311, 132, 13)
def watering_can():
    blooms = ((-60, -226, 36, WHITE, YELLOW), (4, -266, 40, PINK, YELLOW), (62, -220, 35, YELLOW, ORANGE),
              (-8, -190, 31, VIOLET, YELLOW))
    return (ground(110) + rod("M56-116C140-140 140-30 62-40", TEAL, 13) + rod("M-56-40L-128-120", TEAL, 20)
            + at(-136, -130, part("M-12 14L-28-12Q0-26 28-12L12 14Z", GOLD, depth=4), turn=-42)
            + "".join(rod(f"M{x * .4} -130L{x} {y}", LEAF, 5) for x, y, *_ in blooms)
            + both_sides(at(30, -136, leaf(60), turn=58)) + "".join(flower(*bloom, petals=7) for bloom in blooms)
            + part(polygon([(-60, -136), (60, -136), (74, -4), (-74, -4)], 12), TEAL, fill(heart(0, -66, 28), CREAM),
                   shine("M-46-110l-6 56", 7), depth=10)
            + slab(0, -136, 132, 16, lighter(TEAL, .2)))


@item(-151, -277, 183, 16)
def toadstools():
    def toadstool(x, size, colour, turn, stalk_mark):
        cap = part("M-110-140C-110-280 110-280 110-140Q0-108-110-140Z", colour,
                   fill(circles((-58, -176, 19), (4, -214, 21), (62, -168, 22), (0, -152, 12), (-56, -226, 12),
                                (70, -222, 13)),
                        CREAM),
                   depth=11)
        return at(x, -8, part("M-34-140Q-58-30-44 0H44Q58-30 34-140Z", CREAM, stalk_mark), cap, scale=size, turn=turn)

    door = part("M-22 4V-50a22 22 0 0 1 44 0V4Z", BLUE, specks(GOLD, 4, (11, -32)), depth=4) + ball(0, -100, 12, YELLOW)
    grass = [at(x, -6, leaf(h, LEAF, .22, 3), turn=t)
             for x, h, t in ((-92, 50, -24), (-80, 62, 4), (30, 44, -8), (42, 52, 18), (146, 44, 24))]
    return (ground(150, 20) + toadstool(-20, 1.08, RED, -3, door)
            + toadstool(102, .58, ORANGE, 10, happy_face(0, -74, .8)) + fluff(box(22, -8, 250, 18, 9), LEAF, depth=4)
            + "".join(grass))


@item(-152, -448, 148, 13)
def cherry_tree():
    pink = "#FFB9D6"
    bird = at(104, -214, outlined(polygon([(-14, -4), (-42, -16), (-34, 8)], 3), BLUE, 3),
              outlined(polygon([(18, -12), (34, -5), (18, 1)], 2), ORANGE, 3), ball(0, 0, 23, BLUE),
              specks(INK, 3.5, (10, -8)), line("M-12 2q8 12 16 2", edge(BLUE), 3))
    blossoms = [flower(x, y, 16, WHITE, "#FF6F9F", 5)
                for x, y in ((-104, -282), (-52, -300), (-40, -380), (20, -404), (66, -350), (6, -336), (112, -318))]
    return (ground(104) + rod("M6-170Q60-176 122-186M-4-200Q-40-220-74-270", WALNUT, 11)
            + rod("M0-60C-34-120 30-160 0-220S14-290 16-330", WALNUT, 24)
            + fluff(circles((-108, -280, 38), (-70, -304, 44), (-56, -268, 30)), darker(pink, .06))
            + fluff(circles((-44, -370, 44), (14, -392, 50), (70, -364, 44), (106, -322, 36), (50, -316, 40),
                            (-6, -328, 42)),
                    pink)
            + "".join(blossoms) + bird + pot(80, 62, NAVY, line("M-90-26" + "a15 15 0 0 1 30 0" * 6, SKY, 4)))


@item(-209, -264, 158, 16)
def wheelbarrow():
    crop = (at(-90, -196, garden.broccoli(), turn=-18, scale=.95) + at(112, -200, garden.corn(), turn=-6)
            + at(6, -200, produce.pumpkin(), scale=.42) + at(-44, -170, tomato(), scale=.6)
            + at(60, -172, garden.bell_pepper(YELLOW), scale=.56))
    tray = part(polygon([(-120, -146), (146, -146), (86, -62), (-96, -62)], 14), BLUE, flower(0, -98, 24, WHITE),
                depth=10)
    return (ground(160) + rod("M-70-66L-84-10", WALNUT, 13) + rod("M-190-128L-100-70L104-46", OAK, 14)
            + rod("M-194-130l30 19", RED, 18) + crop + tray + slab(12, -146, 284, 18, lighter(BLUE, .2))
            + wheel(106, -46, 42, YELLOW) + ladybird(-74, -102, -30))


@item(-55, -133, 55, 9, SMALL)
def basil_pot():
    leaves = [at(x, y, leaf(44, c, .52, 3.5), turn=t)
              for x, y, t, c in ( (0, -86, 0, LEAF), (-6, -76, -48, PINE), (6, -76, 48, PINE), (-10, -56, -72, LEAF),
                                 (10, -56, 72, LEAF), (-2, -54, -22, "#7FD35C"), (4, -52, 26, "#7FD35C"))]
    return (ground(44) + "".join(leaves)
            + part(polygon([(-32, -48), (32, -48), (25, -3), (-25, -3)], 7), CLAY, at(0, -24, tiny_face(.7)))
            + slab(0, -50, 76, 16, CLAY, r=6))


@item(-51, -148, 51, 9, SMALL)
def roses():
    def bloom(x, y, colour):
        return (line(f"M0-56L{x} {y}", PINE, 5)
                + at(x, y, plump(scalloped(0, 0, 18, 6, .7), colour, 3, 4), line(spiral(13, 1.7), edge(colour), 2.5)))

    vase = part("M-18-66Q-8-54-18-46C-42-26-28-3-16-3H16C28-3 42-26 18-46Q8-54 18-66Z", BLUE,
                fill(box(0, -26, 80, 9), WHITE), shine("M-16-36l-4 6", 4), depth=5)
    return (ground(40) + both_sides(at(6, -62, leaf(38, LEAF, .4, 3), turn=76)) + bloom(0, -126, BERRY)
            + bloom(-28, -98, PINK) + bloom(28, -98, YELLOW) + vase)
