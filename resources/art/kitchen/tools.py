"""The tools that the child holds, and what they work on: rolling pin, knife and board, stove, pot, spoon and ladle."""
import math
import random

from kit import *

BEECH, WALNUT, STEEL, STEEL_EDGE = "#F2C283", "#B9743F", "#E3EBF4", "#7C8AA5"
RED, TEAL, BLUE = "#F0604D", "#4CC5C2", "#4FA8F0"
ROLLER_FRAMES = 8


def roller(frame):
    """The grain and the flour on it travel once round the pin in ROLLER_FRAMES frames."""
    chance, marks = random.Random(2), []
    for i in range(22):
        angle = math.radians(i * 360 / 22 * 7 + frame * 360 / ROLLER_FRAMES)
        x, length = chance.uniform(-400, 240), chance.uniform(70, 190)
        if math.cos(angle) > 0:
            y = 74 * math.sin(angle)
            marks.append(line(f"M{x:.0f} {y:.1f}q{length / 2:.0f} -7 {length:.0f} 0", "#A9652F", 2 + 4 * math.cos(angle), .5) if i % 3 else
                         fill(ellipse(x + 80, y, length / 4, 13 * math.cos(angle)), "#FFFFFF", .6))
    barrel = box(0, 0, 820, 150, 40)
    handle = [plump(box(425, 0, 60, 46, 8), WALNUT, 7),
              plump("M446-26Q500-50 566-44Q612-38 612 0Q612 38 566 44Q500 50 446 26Z", RED, 11, 6, shine("M486-22Q530-32 570-26", 9))]
    body = fill(barrel, linear((0, "#E3A45E"), (.28, "#F5C685"), (.65, "#DB9850"), (1, "#BC7434")))
    return drop(both_sides(handle), body, clip(barrel, marks, shine("M-360-44H-60M-20-44H30", 11)), line(barrel, "#96561F", 6))


def knife(breadth):
    """Point up, with its pivot near the end of the handle. It looks narrower once it stands on its edge."""
    blade = "M30 100V-300Q30-338 6-322Q-84-240-84-70V78Q-84 100-62 100Z"
    bevel = line("M14-326Q-78-240-78-70V96", "#FFFFFF", 30, .85)
    rivets = [outlined(circle(0, y, 9), "#FFF6E0", 3) for y in (160, 220, 280)]
    return drop(at(0, 0, plump(blade, "#CFDAE8", 9, 6, [bevel, shine("M-22 30L12-20M-22-14L12-64", 8, .8)], STEEL_EDGE), scale=(breadth, 1)),
                plump("M-34 108H34V290Q34 336-6 336Q-50 336-44 296Q-28 250-36 200Z", BLUE, 10, 6, [shine("M-21 136V200", 7), rivets]),
                plump(box(0, 106, 84, 28, 11), "#BCC9DB", 5, outline=STEEL_EDGE))


def board():
    chance = random.Random(4)
    grain = [line(smooth([(x + i * 130, y + chance.uniform(-7, 7)) for i in range(4)], closed=False), "#E3B981", 5, .6)
             for x, y in ((chance.uniform(-760, 420), chance.uniform(-290, 290)) for _ in range(22))]
    staves = [fill(box(0, y, 1800, 107), "#F0CB96", .45) for y in (-160, 53, 267)]
    shape = ("M-620-320H620Q700-320 700-240V240Q700 320 620 320H-620Q-700 320-700 240V130Q-700 84-750 84H-800A84 84 0 0 1-800-84H-750"
             "Q-700-84-700-130V-240Q-700-320-620-320Z" + "M-770 0a32 32 0 1 0-64 0a32 32 0 1 0 64 0Z")
    groove = box(0, -3, 1300, 540, 50)
    return drop(at(0, 14, outlined(shape, "#C98C4A", 6, "#A1652E")),
                plump(shape, "#FCE3B6", 8, 6, [staves, grain, at(2, 4, line(groove, "#FFF4DA", 12)), line(groove, "#E0B177", 11),
                                                shine("M-672-200Q-676-296-580-298H-440", 9, .8)], "#B47A3C", "#EBC48C"))


def stain():
    """Drawn pale and warm, so that it passes for the juice of anything."""
    drops = [fill(circle(x * 1.9, y, 7 + turn % 13), "#E58A4B") for x, y, turn in scatter(30, 210, 3, 50)]
    return at(0, 0, fill(blob(0, 0, 140, .26, 15, 6), "#E58A4B"), scale=(2, 1), opacity=.55) + at(0, 0, drops, opacity=.6)


def stove():
    grate = [at(0, 0, tube("M0-150V-372", "#66708A", 24, 4), turn=a) for a in range(45, 360, 90)]
    return [drop(plump(box(0, 50, 760, 860, 80), "#FFF7E8", 14, 7, [fill(box(0, 425, 780, 130), TEAL), line("M-380 360H380", edge(TEAL), 5),
                                                                    shine("M-350-250Q-350-350-250-350", 12, .9)], "#B89B78", "#EBDCC3")),
            plump(circle(0, 0, 338), "#8791A8", -8, 6), outlined(circle(0, 0, 230), "#717B94"), grate,
            plump(circle(0, 0, 130), "#4F5870", 10, 6, glint(0, 0, 100, 10, .3))]


def flames():
    tongue = "M0-372Q30-338 24-312Q0-280-24-312Q-30-338 0-372Z"
    return [at(0, 0, outlined(tongue, "#FF9A2E", 4, "#F2661F"), at(0, -126, fill(tongue, "#FFE45C"), scale=.6), turn=a) for a in range(0, 360, 12)]


def knob(turn):
    pointer = at(0, 0, plump(box(0, 0, 26, 86, 13), RED, 5, 4), fill(circle(0, -28, 6), "#FFFFFF"), turn=turn)
    return lift(plump(circle(0, 0, 46), "#FFFFFF", 7), pointer)


def lamp(colour, glow):
    return [blur(9, fill(circle(0, 0, 42), "#FFE45C", glow)), outlined(circle(0, 0, 31), "#FFFFFF", 4),
            plump(circle(0, 0, 22), colour, 5, 4, glint(0, 0, 13, 5, .8))]


def pot():
    handle = tube("M-84-290Q-96-384-40-388H40Q96-384 84-290", "#4A5470", 32) + shine("M-80-350Q-72-390-30-393", 7, .4)
    wall = fill(circle(0, 0, 274), linear("#9DACC4", "#E9F0F8", to=(1, 1)))
    return [[at(0, 0, handle, turn=a) for a in (45, 225)], plump(circle(0, 0, 310), BLUE, 9, 6, glint(0, 0, 296, 9, .7)),
            wall, line(circle(0, 0, 276), "#FFFFFF", 9), line(circle(0, 0, 270), STEEL_EDGE, 4),
            fill(circle(0, 0, 222), linear("#C6D2E2", "#E3EBF4", to=(1, 1))), line(circle(0, 0, 222), "#A7B5CB", 5),
            [line(circle(0, 0, r), "#FFFFFF", 4, .45) for r in (70, 130, 180)]]


def bubble():
    return fill(circle(0, 0, 30), "#FFFFFF", .3) + line(circle(0, 0, 30), "#FFFFFF", 5, .85) + glint(0, 0, 19, 7, .95)


def spoon(dipped):
    """Its bowl is at the origin, and its handle points away from the middle of the pot."""
    shape = "M0 92C-84 92-88-44-26-104Q-17-120-19-170L-26-440Q0-486 26-440L19-170Q17-120 26-104C88-44 84 92 0 92Z"
    hollow = clip(ellipse(0, 8, 45, 64), fill(ellipse(0, 8, 45, 64), "#C98542"), fill(ellipse(7, 17, 45, 64), "#E3A862"))
    wood = plump(shape, BEECH, 9, 6, [hollow, fill(box(0, -370, 80, 110), RED), line("M-40-315H40M-40-425H40", "#FFFFFF", 9),
                                      shine("M-8-150L-11-290", 7)], "#A1652E")
    if dipped:
        wood = clip("M-120-520H120V-10Q70 34 0 34T-120-10Z", wood) + shine("M-80 10Q0 66 80 10", 9, .6) + shine("M-62 52Q0 88 62 52", 6, .35)
    return at(0, 0, lift(wood) if dipped else drop(wood), turn=53.5)


def ladle():
    """A deep bowl seen a little from the side, on a long handle that ends in a hook."""
    stem = "M100-24Q170-62 250-20L520 96Q566 116 548 148Q534 166 510 152"
    return drop(plump("M-114-8C-128 200 128 200 114-8Z", "#C3CFE0", 12, 6, shine("M-84 88Q-62 124-28 136", 9, .8), STEEL_EDGE),
                line(stem, STEEL_EDGE, 38), line(stem, STEEL, 27), tube("M290-3L480 79", RED, 46, 6), shine("M302-10L400 32", 8),
                plump(circle(0, 0, 114), STEEL, 5, 6, outline=STEEL_EDGE),
                fill(circle(0, 0, 99), radial("#F4F8FC", "#8C9CB7", centre=(.6, .68), r=.72)), line(circle(0, 0, 99), STEEL_EDGE, 4),
                glint(0, 0, 107, 6, 1))


for frame in range(ROLLER_FRAMES):
    picture(f"PhaseTwo/Rolling/roller-{frame}", (1300, 240), roller(frame), density=.8)

picture("PhaseTwo/Board/board", (1840, 760), board(), density=.75)
picture("PhaseTwo/Board/stain", (860, 480), stain(), density=.5)
picture("PhaseTwo/Board/knife", (260, 760), knife(1))
picture("PhaseTwo/Board/knife-cutting", (260, 760), knife(.72))
picture("PhaseTwo/Board/droplet", (48, 48), fill(circle(0, 0, 21), "#E6E6E6") + fill(circle(-2, -3, 17), "#FFFFFF"))

picture("PhaseTwo/Stove/stove", (840, 1060), stove(), density=.8)
picture("PhaseTwo/Stove/flames", (760, 760), flames(), density=.7)
picture("PhaseTwo/Stove/switch-off", (120, 120), knob(0))
picture("PhaseTwo/Stove/switch-on", (120, 120), knob(90))
picture("PhaseTwo/Stove/light-off", (130, 130), lamp("#9AA5B8", 0))
picture("PhaseTwo/Stove/light-on", (130, 130), lamp("#FF6A2E", 1))
picture("PhaseTwo/Stove/pot", (720, 720), pot())
picture("PhaseTwo/Stove/bubble", (72, 72), bubble())
picture("PhaseTwo/Stove/wood_spoon", (900, 700), spoon(dipped=False))
picture("PhaseTwo/Stove/wood_spoon_cut", (900, 700), spoon(dipped=True))
picture("PhaseTwo/Stove/ladle", (1220, 440), ladle())
