"""The toppings bar, the tray and the brick oven."""
import math
import random

from common.buttons import ORANGE, PURPLE, WHITE, button
from food.toppings.panels import dish
from kit import *

BRICK, MORTAR, STONE, TEAL = "#DE7550", "#F3D9B8", "#F6E3C3", "#4CC5C2"
# The mouth is a half ellipse on two short posts, wide enough for the largest tray.
MOUTH_WIDTH, MOUTH_HEIGHT, SPRING, HEARTH = 930, 760, 250, 540
MOUTH = f"M{-MOUTH_WIDTH} {HEARTH}V{SPRING}A{MOUTH_WIDTH} {MOUTH_HEIGHT} 0 0 1 {MOUTH_WIDTH} {SPRING}V{HEARTH}Z"
OVEN = (2700, 1560)
FLAME = "M0 0C-78 0-92-70-56-128Q-46-100-30-94C-44-160-8-196 14-236C22-180 84-150 78-72Q72 0 0 0Z"


def bar():
    return [fill(box(0, 0, 80, 300), TEAL), fill(box(0, -138, 80, 24), lighter(TEAL, .4)), fill(box(0, -147, 80, 6), edge(TEAL))]


def ledge():
    """The end of the bar, which the dishes slide under and the next button stands on."""
    return [fill(box(-150, 0, 40, 300), linear((0, edge(TEAL), 0), (1, edge(TEAL), .45), to=(1, 0))),
            at(20, 0, bar(), scale=(3.8, 1)), fill(box(20, 12, 304, 276), darker(TEAL, .07)), line("M-132-148V150", edge(TEAL), 5)]


def mystery_dish():
    mark = line("M-30-26Q-30-58 2-58Q34-58 34-28Q34-10 14 0Q2 6 2 22", WHITE, 22) + fill(circle(2, 56, 13), WHITE)
    return lift(fill(circle(0, 0, 112), WHITE)) + plump(circle(0, 0, 98), PURPLE, 9, inside=glint(0, 0, 80, 10)) + lift(mark)


def tray():
    chance = random.Random(8)
    grain = [line(smooth([(x + i * 90, y + chance.uniform(-6, 6)) for i in range(4)], closed=False), "#7C4422", 4, .35)
             for x, y in ((chance.uniform(-520, 260), chance.uniform(-460, 460)) for _ in range(46))]
    staves = [fill(box(0, y, 1000, 125), "#8E5029", .25) for y in range(-375, 500, 250)]
    return [blur(5, fill(circle(0, 8, 478), "#6B3410", .35)),
            plump(circle(0, 0, 476), "#B0703F", 11, 7, [staves, grain, at(2, 4, line(circle(0, 0, 432), "#D19A66", 9)),
                                                        line(circle(0, 0, 432), "#8A4F28", 8), glint(0, 0, 455, 10, .45)], "#6F3B1B")]


def on_arch(degrees, out):
    return (MOUTH_WIDTH + out) * math.sin(math.radians(degrees)), SPRING - (MOUTH_HEIGHT + out) * math.cos(math.radians(degrees))


def wall():
    chance, bricks = random.Random(1), []
    for row, y in enumerate(range(-790, 600, 104)):
        for x in range(-1430 + row % 2 * 110, 1500, 220):
            colour = mix(BRICK, chance.choice(("#F29A68", "#C45A3E")), chance.uniform(0, .7))
            bricks.append(plump(box(x, y, 206, 90, 16), colour, 8, 4, shine(f"M{x - 82} {y - 28}h50", 6, .3)))
    stones = [plump(polygon([on_arch(a - 5.7, 0), on_arch(a - 5.7, out), on_arch(a + 5.7, out), on_arch(a + 5.7, 0)], 16),
                    mix(STONE, "#E9C89A", chance.random()), 10, 6, outline="#B08A5C")
              for a, out in ((a, 150 if a == 0 else 116) for a in range(-84, 85, 12))]
    stones += [plump(box(side * (MOUTH_WIDTH + 58), y, 116, 138, 16), STONE, 10, 6, outline="#B08A5C") for side in (-1, 1) for y in (324, 470)]
    everything_but_mouth = f"M-1400-800V800H1400V-800Z{MOUTH}"
    return [clip(everything_but_mouth, fill(box(0, -100, 2720, 1400), MORTAR), bricks), lift(stones)]


def chamber():
    rows = list(enumerate(range(-500, HEARTH, 130)))
    joints = [line(f"M-960 {y}H960", "#4A1E14", 5, .3) for _, y in rows]
    joints += [line(f"M{x + row % 2 * 120} {y}v130", "#4A1E14", 5, .3) for row, y in rows for x in range(-960, 960, 240)]
    embers = radial((0, "#F59A3C"), (.6, "#C4532B"), (1, "#642719"), centre=(.5, .7), r=.7)
    glow = [fill(circle(side * 780, 260, 330), radial((0, "#FFD25A", .9), (1, "#FF8A2E", 0))) for side in (-1, 1)]
    return [fill(MOUTH, embers), clip(MOUTH, joints, glow)]


def arch():
    """The part of the wall that has to cover the tray, and the shade that it casts on it. The cut-out keeps it small."""
    shade = blur(26, line(smooth([on_arch(a, 0) for a in range(-48, 49, 8)], closed=False), "#4A1508", 130, .55))
    return clip(box(0, -430, 1640, 700), clip(MOUTH, shade), wall())


def hearth():
    slabs = [plump(box(x, HEARTH + 106, 326, 200, 18), mix("#E4D8C8", "#CDBEAC", x * 7 % 10 / 10), 9, 5, outline="#9C8B78")
             for x in range(-1352, 1600, 338)]
    return [fill(box(0, HEARTH + 120, 2720, 240), "#B5A490"), slabs, plump(box(0, 764, 2760, 28), "#B9743F", 8)]


def logs():
    log = [plump(box(0, 0, 250, 62, 28), "#96562E", 9, 5, line("M-90-8h80M-30 12h90", "#6E3A1C", 4)),
           outlined(ellipse(104, 0, 22, 30), "#F2C283"), line(ellipse(104, 0, 9, 14), "#C98542", 4)]
    return [at(0, 0, log, turn=-14), at(0, 6, log, turn=14, scale=(-1, 1))]


def fire():
    return [outlined(FLAME, "#FF7A26", 5, "#E2491B"), at(2, -6, fill(FLAME, "#FFB52E"), scale=.72), at(2, -10, fill(FLAME, "#FFF08A"), scale=.42)]


def smoke():
    puff = radial((0, "#FFFFFF"), (.6, "#FFF6EC", .95), (.85, "#EBD9CE", .8), (1, "#E2CCC2", 0), centre=(.46, .43), r=.55)
    return [fill(circle(x, y, r), puff) for x, y, r in ((-24, -42, 50), (36, -34, 46), (-56, 14, 52), (56, 16, 54), (2, 46, 50), (0, 0, 62))]


picture("PhaseTwo/Bar/bar", (60, 300), bar())
picture("PhaseTwo/Bar/ledge", (340, 300), ledge())
picture("PhaseTwo/Bar/dish", (240, 240), dish("#EEF4F6"))
picture("PhaseTwo/Bar/question", (240, 240), mystery_dish())
button("PhaseTwo/Bar/bake", ORANGE, at(0, 54, fill(FLAME, WHITE), at(2, -14, fill(FLAME, ORANGE), scale=.42), scale=.5))

picture("PhaseTwo/pizza_pad", (1000, 1000), tray(), alone=True)
picture("PhaseTwo/Oven/oven", OVEN, [chamber(), wall(), hearth()], density=.6)
picture("PhaseTwo/Oven/arch", OVEN, arch(), density=.6)
picture("PhaseTwo/Oven/logs", (290, 150), logs())
picture("PhaseTwo/Oven/fire", (200, 260), at(0, 120, fire()), pivot=(.5, .04))
picture("PhaseTwo/Oven/smoke", (240, 220), smoke())
