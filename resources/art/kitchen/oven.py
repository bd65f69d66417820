"""The toppings bar, the tray and the brick oven."""
import math
import random

from common.buttons import ORANGE, PURPLE, WHITE, button
from food.shapes import merged
from food.toppings.panels import dish
from kit import *
from kitchen.themes import THEMES

BRICK, MORTAR, STONE = "#DE7550", "#F3D9B8", "#F6E3C3"
# The mouth is a half ellipse on two short posts, wide enough for the largest tray.
MOUTH_WIDTH, MOUTH_HEIGHT, SPRING, HEARTH = 930, 760, 250, 540
MOUTH = f"M{-MOUTH_WIDTH} {HEARTH}V{SPRING}A{MOUTH_WIDTH} {MOUTH_HEIGHT} 0 0 1 {MOUTH_WIDTH} {SPRING}V{HEARTH}Z"
OVEN = (2700, 1560)
FLAME = "M0 0C-78 0-92-70-56-128Q-46-100-30-94C-44-160-8-196 14-236C22-180 84-150 78-72Q72 0 0 0Z"


def bar(theme):
    colour = theme.bar
    return [fill(box(0, 0, 80, 300), colour), fill(box(0, -138, 80, 24), theme.trim or lighter(colour, .75)),
            fill(box(0, -147, 80, 6), edge(colour))]


def ledge(theme):
    """The end of the bar, which the dishes slide under and the next button stands on."""
    colour = theme.bar
    return [fill(box(-150, 0, 40, 300), linear((0, edge(colour), 0), (1, edge(colour), .45), to=(1, 0))),
            at(20, 0, bar(theme), scale=(3.8, 1)), fill(box(20, 12, 304, 276), darker(colour, .07)),
            line("M-132-148V150", edge(colour), 5)]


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
    return [clip(everything_but_mouth, clip(box(0, HEARTH - 700, 2800, 1400), fill(box(0, -100, 2720, 1400), MORTAR), bricks)),
            both_sides(line(f"M{MOUTH_WIDTH + 20} {HEARTH}H1400", "#8E4A30", 8)), drop(stones)]


def chamber():
    rows = list(enumerate(range(-520, 100, 104)))
    joints = [line(f"M-960 {y + 190}Q0 {y - 190} 960 {y + 190}", "#4A1E14", 5, .35) for _, y in rows]
    joints += [line(f"M{x} {y + 190 * (x / 960) ** 2:.0f}v104", "#4A1E14", 5, .35)
               for row, y in rows for x in range(-960 + row % 2 * 110, 960, 220)]
    embers = radial((0, "#E07A34"), (.6, "#B04726"), (1, "#642719"), centre=(.5, .7), r=.7)
    return [fill(MOUTH, embers), clip(MOUTH, joints)]


def arch():
    """The part of the wall that has to cover the tray, and the shade that it casts on it. The cut-out keeps it small."""
    shade = blur(26, line(smooth([on_arch(a, 0) for a in range(-48, 49, 8)], closed=False), "#4A1508", 130, .55))
    return clip(box(0, -430, 1640, 700), clip(MOUTH, shade), wall())


def hearth():
    """One paved floor runs from the front of the oven to the back of its chamber, and the tray lies on it."""
    chance, slabs = random.Random(6), []

    def on_floor(column, y):
        return column * (300 + (y - HEARTH) * .13), y

    edges = (-230, -140, -36, 84, 220, 372, HEARTH, 800)
    for row, (far, near) in enumerate(zip(edges, edges[1:])):
        for column in (i + row % 2 / 2 for i in range(-6, 6)):
            corners = [on_floor(column + side, y) for side, y in ((.02, far + 5), (.98, far + 5), (.98, near - 5), (.02, near - 5))]
            slabs.append(plump(polygon(corners, 16), mix("#F3E2C6", "#DFC7A4", chance.random()), 7, 4, outline="#A98A66"))
    far_edge = f"M{-MOUTH_WIDTH} {SPRING}A{MOUTH_WIDTH} 460 0 0 1 {MOUTH_WIDTH} {SPRING}"
    heat = fill(box(0, 200, 2720, 860), linear((0, "#A83A16", .8), (.5, "#F07A28", .55), (.82, "#FFA840", .22), (1, "#FFA840", 0)))
    floor = clip(f"{far_edge}V{HEARTH}H1400V800H-1400V{HEARTH}H{-MOUTH_WIDTH}Z",
                 fill(box(0, 280, 2720, 1040), "#B99C78"), slabs, heat, blur(18, line(far_edge, "#4A1508", 50, .6)))
    glow = [fill(circle(side * 770, 280, 340), radial((0, "#FFE070", .85), (1, "#FF8A2E", 0))) for side in (-1, 1)]
    return [floor, clip(MOUTH, glow), plump(box(0, 766, 2760, 24), "#B9743F", 8)]


def logs():
    log = [plump(box(0, 0, 250, 62, 28), "#96562E", 9, 5, line("M-90-8h80M-30 12h90", "#6E3A1C", 4)),
           outlined(ellipse(104, 0, 22, 30), "#F2C283"), line(ellipse(104, 0, 9, 14), "#C98542", 4)]
    return [at(0, 0, log, turn=-14), at(0, 6, log, turn=14, scale=(-1, 1))]


def fire():
    return [outlined(FLAME, "#FF7A26", 5, "#E2491B"), at(2, -6, fill(FLAME, "#FFB52E"), scale=.72), at(2, -10, fill(FLAME, "#FFF08A"), scale=.42)]


def smoke():
    billows = [circle(*spot) for spot in ((-26, -46, 46), (36, -38, 42), (-66, 6, 44), (68, 12, 42), (-26, 52, 44), (30, 54, 42), (0, 0, 60))]
    curls = line("M-52-14q-4-26 22-30M14 34q30 8 38-20M-40 40q12 16 30 10", "#EAD9D0", 3.5)
    return merged(billows, "#FFFCF7", curls, 7, 2, "#E2CCC2")


def steam():
    def wisp(x, y, scale):
        shape = "M0 100C-44 62-30 30-8 0C10-26 12-56-6-100C46-62 42-24 20 8C2 34-16 58 0 100Z"
        return at(x, y, fill(shape, linear((0, WHITE, .75), (.4, WHITE, 1), (1, WHITE, .35))), scale=scale)
    return [wisp(0, 0, 1.1), wisp(-66, 24, .72), wisp(62, 18, .8)]


# The scene names the Regular theme's bar; every other theme has its own under its folder.
for theme in THEMES:
    folder = "PhaseTwo/Bar" if theme.number == 1 else f"Themes/{theme.number}/PhaseTwo/Bar"
    picture(f"{folder}/bar", (60, 300), bar(theme))
    picture(f"{folder}/ledge", (340, 300), ledge(theme))
picture("PhaseTwo/Bar/dish", (240, 240), dish("#EEF4F6"))
picture("PhaseTwo/Bar/question", (240, 240), mystery_dish())
button("PhaseTwo/Bar/bake", ORANGE, at(0, 54, fill(FLAME, WHITE), at(2, -14, fill(FLAME, ORANGE), scale=.42), scale=.5))

picture("PhaseTwo/pizza_pad", (1000, 1000), tray(), alone=True)
picture("PhaseTwo/Oven/oven", OVEN, [chamber(), hearth(), wall()], density=.6)
picture("PhaseTwo/Oven/arch", OVEN, arch(), density=.6)
picture("PhaseTwo/Oven/logs", (290, 150), logs())
picture("PhaseTwo/Oven/fire", (200, 260), at(0, 120, fire()), pivot=(.5, .04))
picture("PhaseTwo/Oven/smoke", (240, 220), smoke(), density=1.5)
picture("PhaseTwo/Oven/steam", (240, 240), steam())
