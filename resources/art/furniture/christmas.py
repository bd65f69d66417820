"""The Christmas category."""
from chefs.cast import CAST
from food.toppings import christmas as treats
from furniture.characters import GROWN_UP, legs, standing, trousers
from furniture.parts import *

item = category("christmas")
GINGER = "#C98344"


def bauble(x, y, r, colour, *pattern):
    return plump(box(x, y - r, r * .6, r * .5, 2), GOLD, 1, 3) + ball(x, y, r, colour, 4, "".join(pattern))


def parcel(x, y, w, h, colour, band, *pattern):
    """A present that stands at (x, y)."""
    tie = fill(box(0, 0, w / 6, 600), band)
    return at(x, y, part(box(0, -h / 2, w, h, 7), colour, pattern, tie),
              part(box(0, -h, w + 14, 24, 7), colour, tie, depth=4))


def stocking(x, y, colour, *pattern):
    sock = part("M-24 0H24V72Q24 104-6 108L-36 110C-64 108-64 72-36 68Q-24 66-24 54Z", colour, pattern,
                specks(CREAM, 22, (-58, 94)), depth=6)
    return at(x, y, sock, slab(0, 4, 62, 28, WHITE, r=12))


def scarf(x, y, half, colour):
    bands = stripes(CREAM, 28, 9, reach=140)
    return at(x, y, at(half * .5, 34, part(box(0, 0, 74, 30, 8), colour, bands, depth=4), turn=78),
              part(f"M{-half}-14Q0 4 {half}-14Q{half + 10} 0 {half} 12Q0 32 {-half} 12Q{-half - 10} 0 {-half}-14Z",
                   colour, bands, depth=4))


@item(-180, -519, 180, 15)
def tree():
    def tier(y, half, height):
        hem = f"a{half / 5} {half / 9} 0 0 1 {-half * .4} 0" * 5
        tinsel = dashed(f"M{-half} {y - height * .5}Q0 {y} {half} {y - height * .62}", GOLD, 9, 9, 4)
        flank = y - height * .36
        boughs = f"M0 {y - height}Q{half * .4} {flank} {half} {y}{hem}Q{-half * .4} {flank} 0 {y - height}Z"
        return part(boughs, PINE, tinsel, depth=12)

    baubles = [bauble(x, y, 15, c)
               for x, y, c in ((-104, -116, RED), (-24, -112, BLUE), (56, -120, PINK), (116, -112, YELLOW),
                               (-70, -208, VIOLET), (14, -204, RED), (82, -212, SKY), (-40, -300, ORANGE),
                               (42, -302, PINK), (0, -378, RED))]
    return (ground(140) + rod("M0-100V-50", WALNUT, 34)
            + part(polygon([(-56, -62), (56, -62), (44, -4), (-44, -4)], 8), RED, fill(box(0, -32, 120, 14), GOLD))
            + tier(-102, 176, 210) + tier(-196, 140, 180) + tier(-286, 104, 150) + tier(-366, 64, 100)
            + "".join(baubles) + glow(0, -466, 54) + at(0, -466, jolly_star(), at(0, 3, tiny_face(.6)), scale=.86))


@item(-387, -346, 345, 714, GROWN_UP)
def father_christmas():
    return standing(CAST[5], legs("#E5403F", "#4A4458", fill(box(76, 590, 130, 44), WHITE)), trousers("#E5403F"))


@item(-153, -427, 153, 14)
def snowman():
    twig = rod("M60-206L134-256M112-241L116-272M112-241L144-234", WALNUT, 7)
    hat = at(-10, -346, part(box(0, -36, 84, 72, 10), NAVY, fill(box(0, -16, 100, 18), RED)), slab(0, 0, 134, 18, NAVY),
             at(24, -18, holly(), scale=.4), turn=-10)
    smile = specks(INK, 4.5, *(polar(32, a, 0, -298) for a in range(132, 229, 24)))
    return (ground(120) + both_sides(twig) + ball(0, -86, 92, WHITE, 5) + ball(0, -194, 72, WHITE, 5)
            + ball(0, -296, 60, WHITE, 5) + ball(0, -190, 9, RED, 3) + ball(0, -154, 9, GREEN, 3)
            + ball(0, -88, 9, BLUE, 3) + scarf(0, -240, 56, RED) + at(0, -310, bright_eyes(22, 7)) + smile
            + both_sides(fill(ellipse(40, -288, 10, 7), PINK, .6))
            + plump("M-2-302L46-288L-2-283Q-10-292-2-302Z", ORANGE, 2, 3.5) + hat)


@item(-142, -394, 172, 15)
def reindeer():
    fur = "#C08450"
    antlers = both_sides(rod("M22-44Q34-84 70-108M36-74L24-108M52-92L84-84", "#F3D7A4", 10))
    ears = both_sides(part("M40-26Q72-52 94-30Q74-2 44-8Z", fur, fill(ellipse(68, -26, 14, 7), "#FFC4B0"), depth=3))
    face = (antlers + ears + part(ellipse(0, 0, 56, 54), fur, fill(ellipse(0, 32, 40, 30), "#F8DDB4"))
            + at(0, -10, bright_eyes(24, 8))
            + plump(ellipse(0, 18, 15, 11), "#6A3E28", 2, 3, specks(WHITE, 3, (-5, 14)))
            + line("M-14 36q14 12 28 0", INK, 3.5) + bauble(84, -62, 11, RED))
    hooves = [rod(f"M{x}-120V-24", c, 22) + slab(x, -14, 32, 22, "#6A3E28", r=7)
              for x, c in ((-58, darker(fur)), (66, darker(fur)), (-92, fur), (34, fur))]
    blanket = part("M-66-204H6V-150Q-30-126-66-150Z", RED, at(-30, -170, snowflake(), scale=.42))
    return (ground(130) + at(-112, -180, part(ellipse(0, -14, 13, 24), CREAM, depth=3), turn=-36) + "".join(hooves)
            + rod("M46-160L64-230", fur, 52)
            + part(box(-14, -150, 204, 104, 50), fur, specks("#F8DDB4", 6, (-88, -164), (-98, -144), (-80, -138)),
                   depth=11)
            + blanket + rod("M26-204Q60-178 92-200", PINE, 11) + ball(62, -178, 13, GOLD) + at(68, -268, face, turn=6))


@item(-194, -323, 207, 19)
def sleigh():
    hull = ("M-180-236C-130-250-120-160-60-150H60C110-150 110-204 156-204C190-200 184-164 164-160"
            "C160-90 130-62 80-62H-110C-170-62-160-170-180-236Z")
    sack = (part("M-104-140C-140-210-90-260-66-272L-84-304Q-46-316-10-304L-28-272C20-250 40-190 10-140Z", PINE,
                 fill(star(-46, -214, 26), YELLOW), depth=10)
            + slab(-47, -272, 56, 14, GOLD))
    return (ground(200) + at(-6, -214, candy_cane(), turn=28, scale=.5) + sack + parcel(54, -130, 74, 76, BLUE, WHITE)
            + ribbon(54, -224, WHITE, .55)
            + rod("M-90-62L-104-14M70-62L84-14M-176-14H140C200-14 210-76 178-78", GOLD, 11)
            + part(hull, RED, line(hull, GOLD, 24), at(-84, -112, line(spiral(22, 1.6), GOLD, 5)),
                   at(96, -112, line(spiral(20, 1.6), GOLD, 5)), at(4, -104, snowflake(), scale=.56)))


@item(-220, -308, 220, 20)
def fireplace():
    hearth = "M-92-20V-130C-92-210 92-210 92-130V-20Z"
    swag = fluff(circles(*((x, -252 + 10 * math.cos(x / 28), 19) for x in range(-176, 177, 22))), PINE, depth=5)
    return (ground(226) + part(box(0, -140, 370, 260, 6), "#D9705A", bricks("#F3C9B0", 62, 32, 320, 4), depth=12)
            + fill(hearth, radial("#E8702E", "#4E2820", centre=(.5, 1), r=.9)) + tube(hearth, CREAM, 16)
            + log_fire(-34, 1.15) + slab(0, -16, 420, 28, "#D8D2CC")
            + stocking(-132, -214, PINE, spots(WHITE, 22, 4, 130))
            + at(0, 0, stocking(-132, -214, BLUE, stripes(WHITE, 26, 9, 90, 130)), scale=(-1, 1))
            + part(polygon([(-190, -304), (190, -304), (210, -280), (-210, -280)], 6), lighter(OAK, .3), depth=2)
            + slab(0, -272, 424, 26, OAK) + swag
            + "".join(ball(x, -250, 8, c, 3) for x, c in zip(range(-150, 151, 60), (RED, GOLD) * 3)))


@item(-165, -258, 165, 17)
def presents():
    return (ground(170) + parcel(-52, -4, 176, 116, RED, GOLD, spots(WHITE, 34, 6))
            + parcel(-58, -134, 112, 78, TEAL, WHITE, stripes(MINT, 28, 10, 45)) + ribbon(-58, -232, GOLD, .9)
            + parcel(96, -2, 104, 84, VIOLET, PINK,
                     [fill(star(x, y, 10), YELLOW) for x in (-30, 30) for y in (-54, -22)])
            + ribbon(96, -104, PINK, .8))


@item(-108, -277, 122, 12)
def penguin():
    coat = "#46527E"
    front = fill(ellipse(0, -70, 54, 62) + circles((-22, -152, 29), (22, -152, 29)) + ellipse(0, -128, 52, 28), WHITE)
    hat = (part("M-54-190C-54-262 54-262 54-190Z", RED, stripes(CREAM, 24, 7, 90), depth=5)
           + slab(0, -192, 120, 24, WHITE, r=12) + fluff(scalloped(0, -254, 15, 7), WHITE, depth=3))
    return (ground(92) + both_sides(part(ellipse(32, -10, 28, 12), ORANGE, depth=3))
            + part("M54-116Q96-130 116-168Q128-110 66-70Z", coat, depth=4)
            + part("M-54-116Q-104-90-104-44Q-76-54-60-70Z", coat, depth=4)
            + part("M0-212C80-212 62-130 74-80C84-0-84-0-74-80C-62-130-80-212 0-212Z", coat, front)
            + at(0, -154, bright_eyes(22, 8)) + both_sides(fill(ellipse(38, -136, 9, 6), PINK, .8))
            + plump(polygon([(-15, -144), (15, -144), (0, -124)], 5), ORANGE, 2, 3) + scarf(0, -106, 64, GREEN) + hat)


@item(-128, -128, 128, 157)
def wreath():
    ring = circles(*(polar(88, a) + (34,) for a in range(0, 360, 24)))
    sprigs = around(10, at(0, -88, leaf(44, LEAF, .36, 3), turn=74))
    berries = [ball(*polar(92 + 8 * (-1) ** i, 36 * i + 10), 11, (BERRY, GOLD, CREAM)[i % 3], 3) for i in range(10)]
    return (fluff(ring, PINE) + sprigs + "".join(berries) + at(0, -22, treats.bell(), scale=.62)
            + ribbon(0, 88, BERRY, 1.15))


@item(-189, -34, 189, 188)
def stockings():
    fillings = (at(-112, 28, treats.candy_cane(), scale=.7) + at(0, 34, treats.gingerbread_man(), scale=.66)
                + at(114, 36, gift(VIOLET), turn=10, scale=.56))
    return (slab(0, -16, 370, 28, WALNUT)
            + "".join(line(f"M{x + 24}-14V66", GOLD, 5) + ball(x + 24, -16, 7, GOLD, 3) for x in (-114, 0, 114))
            + fillings + stocking(-114, 68, RED, stripes(WHITE, 26, 9, 90, 130))
            + stocking(0, 74, PINE, fill(star(0, 50, 17), YELLOW))
            + stocking(114, 68, BLUE, at(0, 50, snowflake(), scale=.38)))


@item(-272, 0, 272, 228)
def lights():
    def swag(left, colours):
        return garland(left, left + 236, 14, 104, 5, lambda i: at(0, 0, light_bulb(colours[i]), scale=1.15), "#2F6B45")

    return (swag(-236, RAINBOW) + swag(0, RAINBOW[2:]) + line("M0 14V170", GOLD, 4) + at(0, 190, jolly_star(), scale=.8)
            + "".join(at(x, 18, holly(), scale=.56) for x in (-236, 0, 236)))


@item(-159, -7, 159, 323)
def baubles():
    hung = ((-98, 150, 48, BLUE, at(-98, 150, snowflake(), scale=.66)),
            (100, 176, 46, GOLD, fill(star(100, 178, 27), CREAM)),
            (0, 262, 58, RED, line("M-66 272" + "l11-20l11 20" * 6, WHITE, 7)))
    bough = fluff(circles(*((x, 24 + 4 * math.cos(x), 21) for x in range(-132, 133, 24))), PINE, depth=5)
    return ("".join(cord(x, y - r, GOLD) + bauble(x, y, r, colour, mark) for x, y, r, colour, mark in hung) + bough
            + at(0, 36, holly(), scale=.8))


@item(-72, -124, 72, 11, SMALL)
def gingerbread_house():
    icing = "M-60-58L0-112L60-58"
    return (ground(70) + slab(32, -102, 18, 36, PINK, r=4)
            + part(polygon([(-48, -8), (-48, -64), (0, -108), (48, -64), (48, -8)], 4), GINGER, depth=5)
            + outlined("M-13-8V-32a13 13 0 0 1 26 0V-8Z", RED, 3.5, WHITE)
            + both_sides(outlined(box(31, -42, 17, 19, 3), YELLOW, 3, WHITE)) + at(0, -68, swirl(30, RED), scale=.4)
            + tube(icing, WHITE, 14, 3.5)
            + "".join(specks(c, 4.5, (x, -112 + abs(x) * .9)) for x, c in zip(range(-54, 55, 18), RAINBOW))
            + plump(box(0, -8, 128, 13, 6), WHITE, 2, 3.5))


@item(-56, -132, 56, 10, SMALL)
def snow_globe():
    scene = [fill(circle(0, -76, 52), linear("#5C8FE0", "#B5E2FA")), fill(ellipse(0, -32, 56, 20), WHITE),
             at(-17, -72, fir(), scale=.56), at(22, -62, treats.snowman(), scale=.38),
             specks(WHITE, 2.5, *((x, y - 80) for x, y, _ in scatter(16, 46, 2, 16))), glint(0, -76, 42, 5, .8)]
    return (ground(54) + plump(circle(0, -76, 52), SKY, 0, 4.5, scene, "#5FA6D0")
            + part(polygon([(-36, -32), (36, -32), (48, -3), (-48, -3)], 6), RED, depth=4)
            + "".join(fill(star(x, -17, 7), GOLD) for x in (-22, 0, 22)))


@item(-77, -135, 75, 11, SMALL)
def cocoa():
    cream = puff(circles((-34, -78, 13), (-14, -80, 15), (6, -78, 13), (-14, -96, 13)), WHITE, 3, width=4.5)
    return (ground(70) + dish(72) + at(2, -104, treats.candy_cane(), scale=.46)
            + rod("M-44-62C-76-66-74-28-44-30", RED, 7) + cream
            + part("M-48-74H20V-30Q20-14 2-14H-30Q-48-14-48-30Z", RED, at(-14, -45, snowflake(), scale=.42), depth=5)
            + at(42, -42, treats.gingerbread_man(), turn=12, scale=.5))
