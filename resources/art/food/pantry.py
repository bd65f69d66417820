"""Packets, jugs and jars, each about 215 high. They pour from the top, when tipped to the left."""
import random

from kit import *

from food.shapes import *

WATER, MILK, SODA, CREAM, HONEY, OIL, BUTTER = "#62C4F7", "#FFFFFF", "#9A4A24", "#FFF6DF", "#FFB41F", "#D4D63C", "#FFE473"
GLASS, GLASS_EDGE, STEEL = "#EAF8FF", "#6FA5C6", "#C9D3E0"


def liquid(colour, level, tilt):
    """What stands in a vessel that is tipped by `tilt` degrees, up to `level` below its middle."""
    return at(0, 0, fill(box(0, level + 200, 500, 400), colour), line(f"M-250 {level}H250", lighter(colour, .5), 7), turn=tilt)


def glass(shape, inside, outline=GLASS_EDGE):
    return fill(shape, GLASS) + clip(shape, inside, line(shape, WHITE, 15, .6)) + line(shape, outline, 4.5)


def water_jug(level=-44, tilt=0):
    shape = "M-78-100H50Q44-60 58-10Q74 60 54 90Q46 102 30 102H-34Q-52 102-58 88Q-76 50-58-10Q-46-60-78-100Z"
    handle = line("M50-68C112-76 110 30 62 40", GLASS_EDGE, 22) + line("M50-68C112-76 110 30 62 40", GLASS, 13)
    drop_ = outlined(droplet(0, 44, 23), WHITE, 3.5, "#2F8FD0") + line("M-11 44Q-10 54-1 56", WATER, 4)
    return handle + glass(shape, liquid(WATER, level, tilt) + shine("M-42-6Q-54 36-46 66", 8, .8)) + drop_


def cow():
    horns = both_sides(tube("M14-24Q22-30 20-38", "#F5D58A", 5, 2), at(29, -14, outlined(ellipse(0, 0, 12, 7), "#6B5560", 2.5), turn=-18))
    head = plump(box(0, -2, 48, 52, 20), WHITE, 3, 3, fill(circle(17, -17, 15), "#9C8794"), "#6B5560")
    return horns + head + at(0, -7, eyes(10, 3.6)) + outlined(ellipse(0, 16, 26, 15), "#FFB5C2", 3) + dots("#C4607A", 3, (-9, 15), (9, 15))


def milk_carton(is_open=False):
    blue, rim = "#4FA9F0", "#5C7FB0"
    side = outlined(polygon([(32, -48), (66, -58), (66, 92), (32, 104)], 3), "#D5E3F5", 4.5, rim) + fill("M34 66L64 56V91L34 101Z", darker(blue))
    gable = outlined(polygon([(32, -48), (48, -90), (66, -58)], 2), "#B5CBE8", 4.5, rim)
    wave = fill("M-70 68Q-52 52-36 68T0 68T36 68V110H-70Z", blue)
    front = plump(polygon([(-66, -48), (32, -48), (32, 104), (-66, 104)], 4), WHITE, 0, 4.5, wave, rim)
    roof = outlined(polygon([(-66, -48), (-50, -90), (48, -90), (32, -48)], 3), blue, 4.5, rim) + outlined(box(-1, -98, 98, 16, 3), WHITE, 4.5, rim)
    spout = outlined(polygon([(-50, -90), (-80, -98), (-62, -58)], 3), "#E8F0FA", 4.5, rim) if is_open else ""
    return spout + side + gable + front + roof + at(-17, 8, cow(), scale=1.05)


def soda_bottle(is_open=False, level=-52, tilt=0):
    shape = "M-15-96H15V-76C20-56 46-48 46-16V84Q46 106 28 104Q20 104 15 98Q0 110-15 98Q-20 104-28 104Q-46 106-46 84V-16C-46-48-20-56-15-76Z"
    fizz = dots("#E9B98C", 4, (-20, -26), (6, -36), (22, -20), (-14, 78), (16, 84), (26, 68))
    bubbles = "".join(outlined(circle(x, y, r), "#FFF3B8", 2.5, WHITE) for x, y, r in ((-12, 30, 13), (14, 14, 9), (18, 38, 6), (-22, 8, 4)))
    cap = "" if is_open else small(box(0, -98, 40, 22, 5), "#FF8A2B", line("M-10-104v12M0-104v12M10-104v12", "#D5600F", 2.5))
    return glass(shape, liquid(SODA, level, tilt) + fizz + shine("M-32-16Q-30-36-16-48", 6)) \
        + small(box(0, 24, 96, 62, 5), "#FF8A2B", bubbles) + cap


def stream(colour, outline=None):
    """A pour that twists down from the top of its picture and splashes."""
    shape = "M-22-106H20C4-70-2-40 6-6C12 24 2 50 4 84H-14C-18 50-12 24-18-6C-26-44-34-76-22-106Z"
    splash = "M-30 96C-62 92-70 70-54 68Q-44 68-36 78C-44 56-28 52-22 70H12C18 50 36 56 26 78Q36 66 46 68C62 72 52 92 22 96Q-4 102-30 96Z"
    drops = "".join(at(x, y, outlined(droplet(0, 0, r), colour, 3, outline), turn=turn) for x, y, r, turn in ((-50, 34, 7, 160), (44, 28, 8, 205), (24, 6, 4, 195)))
    return merged([shape, splash], colour, shine("M-14-88Q-14-50-8-20M-4 10V40", 5, .7), 4, 3, outline) + drops


def grains():
    """A fall of flour, sugar or salt from the top of its picture."""
    chance = random.Random(2)
    spots = [(chance.uniform(-1, 1) * (14 + i * .4), -100 + i * 2) for i in range(100)]
    return fill("M-14-102H14L42 96H-42Z", linear((0, WHITE, .95), (1, WHITE, .1))) + dots("#93A5C2", 4.8, *spots) + dots(WHITE, 3.4, *spots)


def salt_shaker(level=-18, tilt=0):
    shape = "M-38-48H38Q60 30 58 76Q56 100 32 100H-32Q-56 100-58 76Q-60 30-38-48Z"
    grains = dots("#BCD0E4", 2.2, *[(x, y + 40) for x, y, _ in scatter(22, 54, 3, 12)])
    label = outlined(circle(0, 42, 28), "#58B4F0", 3.5) + lettering("S", 0, 57, 44, WHITE, WHITE, 2)
    lid = small("M-42-48C-44-112 44-112 42-48Z", STEEL, dots("#5E6E88", 3.8, (0, -84), (-17, -78), (17, -78), (-8, -68), (8, -68), (-26, -66), (26, -66)))
    return glass(shape, fill(shape, "#C9E8FA") + liquid(WHITE, level, tilt) + grains) + label + lid + small(box(0, -48, 92, 16, 7), STEEL)


def sack(colour, label, contents, is_open):
    """A paper bag, folded shut or rolled open on its white contents."""
    bag = plump("M-64-62H64Q78 20 74 86Q74 104 54 104H-54Q-74 104-74 86Q-78 20-64-62Z", colour, 10, 4.5, label)
    if is_open:
        return plump("M-60-64Q-44-88-22-90Q0-116 24-90Q46-86 60-64Z", contents, 6, 4, outline="#C4B8A8") + bag \
            + plump(box(0, -58, 146, 28, 13), lighter(colour, .3), 5, 4.5, outline=edge(colour))
    return bag + plump(polygon([(-68, -98), (68, -98), (64, -54), (-64, -54)], 7), lighter(colour, .3), 6, 4.5,
                       line("M-66-84H66", darker(colour, .15), 3.5), edge(colour))


def sugar_cube(x, y, scale=1):
    rim = "#9FB0CC"
    return at(x, y, outlined("M0-20L20-10V12L0 22L-20 12V-10Z", "#DCE6F5", 3, rim), fill("M0 0V20L-18 11V-9Z", "#F3F7FD"),
              fill("M0-18L18-10L0 0L-18-10Z", WHITE), scale=scale)


def sugar_bag(is_open=False):
    label = stripes("#FFD3E4", 11, 28) + outlined(circle(0, 28, 52), "#7CCBF5", 5, WHITE) + sugar_cube(-20, 42) + sugar_cube(20, 42) + sugar_cube(0, 10)
    return sack("#FF93BC", label, WHITE, is_open)


def wheat():
    grains = "".join(both_sides(at(7, y, outlined(ellipse(0, 0, 5.5, 10), "#F7BE3C", 2), turn=32)) for y in (12, -2, -16))
    return line("M0 40V-20", "#C98A1E", 3.5) + grains + outlined(ellipse(0, -30, 5.5, 10), "#F7BE3C", 2)


def flour_bag():
    label = line("M-80 86H80M-80-30H80", "#E8604C", 9) + outlined(circle(0, 28, 47), "#FFFDF6", 4, "#E8604C") \
        + at(-14, 28, wheat(), turn=-18, scale=.88) + at(14, 28, wheat(), turn=18, scale=.88)
    return sack("#F6E3BC", label, WHITE, True)


def oil_bottle(is_open=False, level=-26, tilt=0):
    shape = "M-14-88H14V-58C16-36 50-34 50 4V86Q50 104 32 104H-32Q-50 104-50 86V4C-50-34-16-36-14-58Z"
    olives = at(-2, 30, leaf(30, girth=.3, width=2), turn=-62) + at(0, 30, leaf(30, girth=.3, width=2), turn=48) \
        + plump(ellipse(-10, 48, 10, 14), "#8DAE36", 3, 2.5) + plump(ellipse(11, 50, 10, 14), "#5B4675", 3, 2.5)
    cork = "" if is_open else plump(box(0, -98, 24, 26, 5), "#D9A066", 4, 3.5)
    return cork + glass(shape, liquid(OIL, level, tilt) + shine("M-36 8Q-36-14-20-24", 6, .8), "#7A9A36") \
        + outlined(box(0, -86, 38, 11, 5), GLASS, 3.5, "#7A9A36") + outlined(circle(0, 42, 34), "#FFFDF0", 3, "#9AB040") + olives


def whipped_cream(colour=CREAM):
    """A piped swirl under a cherry."""
    rim = darker(colour, .3)
    shape = "M0-44C14-24 56-18 56 18Q56 44 36 40Q22 52 8 44Q-10 54-22 42Q-56 50-56 18C-56-16-12-18 0-44Z"
    ridges = line("M0-40C-4-6-40 2-22 42M2-38C10-6-8 16 8 44M4-36C24-8 42 8 36 40", darker(colour, .2), 3.5)
    return plump(shape, colour, 6, 4, ridges, rim) + line("M2-50q2-12 14-15", "#4E9A3A", 3.5) + ball(0, -38, 14, "#EE3345", 3)


def cream_jug(is_full=True):
    colour = "#8FD9CF"
    shape = "M-84-52H54Q48-28 60 4Q80 60 50 92Q40 102 24 102H-30Q-48 102-56 90Q-82 56-62 4Q-52-24-84-52Z"
    top = at(-6, -66, whipped_cream(), scale=(1, .72)) if is_full else outlined(ellipse(-12, -54, 64, 12), CREAM, 4)
    label = outlined(circle(-2, 36, 41), "#FF9EC0", 4, WHITE) + at(-2, 39, whipped_cream(WHITE), scale=.54)
    return tube("M52-24C108-34 108 56 62 62", colour, 13, 4.5) + top + plump(shape, colour, 10, 4.5, label + shine("M-54 16Q-62 40-56 60", 7))


def bee():
    wings = at(-6, -18, outlined(ellipse(0, 0, 8, 13), "#DFF4FF", 2.5), turn=-20) + at(8, -18, outlined(ellipse(0, 0, 8, 13), "#DFF4FF", 2.5), turn=22)
    return wings + plump(ellipse(0, 2, 25, 17), "#FFD93B", 3, 3, line("M0-20V22M14-20V22", INK, 7), INK) + dots(INK, 2.8, (-14, -1)) + line("M-19 7q4 4 8 1", INK, 2)


def honey_jar():
    shape = "M-48-70H48C90-40 92 60 58 92Q50 100 34 100H-34Q-50 100-58 92C-92 60-90-40-48-70Z"
    dipper = tube("M18-66L50-100", "#D9A066", 9, 3.5) + ball(53, -102, 9, "#D9A066", 3)
    label = outlined(polygon([polar(48, 30 + 60 * i, 0, 28) for i in range(6)], 6), "#FFF6D9", 4, "#D98A12") + at(0, 32, bee(), scale=1.15)
    drip = outlined("M-52-78H52V-62Q40-52 30-60Q18-64 16-46Q8-32 0-46Q-4-62-18-58Q-26-26-38-44Q-40-60-52-62Z", "#FFCB45", 3.5)
    return dipper + plump(shape, HONEY, 12, 4.5, label + shine("M-62 10Q-64-20-52-38", 8)) + small(box(0, -70, 116, 22, 11), "#FCE9C2") + drip


def butter_block(x=0, y=0, scale=1):
    rim = "#D9A92B"
    return at(x, y, outlined(polygon([(-70, -14), (-42, -44), (72, -44), (72, 8), (46, 38), (-70, 38)], 8), darker(BUTTER, .1), 4.5, rim),
              fill(box(-12, 11, 111, 49, 6), BUTTER), fill(polygon([(-66, -14), (-41, -41), (68, -41), (44, -14)], 5), "#FFF3B0"),
              shine("M-56 0H-20", 6, .8), scale=scale)


def butter_dish():
    return plump(ellipse(0, 38, 120, 52), "#8CCBF5", 8, 4.5, outlined(ellipse(0, 34, 96, 37), "#D6EEFF", 3, WHITE))


def butter():
    pat = at(-74, 30, plump(box(0, 0, 46, 44, 9), "#FFF0A0", 5, 4, outline="#D9A92B"), turn=-16)
    return butter_block(8, 4, 1.08) + pat
