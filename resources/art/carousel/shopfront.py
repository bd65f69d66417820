"""The parts that the pizzerias of the carousel are built from. A card's origin is its middle; it stands on y = 510."""
from chefs.cast import CAST
from chefs.props import *

CARD = (900, 1120)
WALL = box(0, 120, 700, 780, 24)
WINDOW = box(0, 40, 560, 500, 36)
COUNTER = box(0, 400, 740, 220, 22)
GROUND_SHADOW = blur(9, fill(ellipse(0, 512, 410, 24), "#6B3410", .3))


def bricks(colour, w=110, h=56, reach=600, width=5, opacity=1):
    rows = range(-reach // h, reach // h)
    return line("".join(f"M{-reach} {j * h}H{reach}"
                        + "".join(f"M{x + j % 2 * w // 2} {j * h}v{h}" for x in range(-reach, reach, w))
                        for j in rows),
                colour, width, opacity)


def checks(colour, size, left, top, columns, rows):
    return fill("".join(box(left + (i + .5) * size, top + (j + .5) * size, size, size)
                        for i in range(columns) for j in range(rows) if (i + j) % 2),
                colour)


def window(colour, frame, inside="", shape=WINDOW):
    depth = line(shape, darker(colour, .3), 56, .35)
    return (fill(shape, radial(lighter(colour, .45), colour, r=.7)) + clip(shape, inside, depth)
            + tube(shape, frame, 18, 6))


def awning(colours, y=-250, half=390, count=9, height=110):
    """A striped awning with a scalloped hem, wider at the hem than at the wall."""
    markup, step = "", 2 * half / count
    for i in range(count):
        left, right, colour = -half + i * step, -half + (i + 1) * step, colours[i % len(colours)]
        markup += outlined(f"M{left * .88} {y - height}H{right * .88}L{right} {y}H{left}Z", colour, 5, edge(colours[0]))
        markup += outlined(f"M{left} {y}H{right}v10a{step / 2} {step / 2.3} 0 0 1 {-step} 0Z", darker(colour, .07), 5,
                           edge(colours[0]))
    return lift(markup)


def counter(front, top, inside=""):
    return (solid(COUNTER, front, 14, [inside, fill(box(0, 316, 760, 40), edge(front), .25)])
            + solid(box(0, 290, 790, 48, 22), top, 9, shine("M-364 280H-200", 7)))


def menu_pizza(theme, rim=WHITE):
    """The round sign on the counter that shows what is baked here."""
    return at(0, 392, lift(solid(circle(0, 0, 128), rim, 7)), at(0, 0, themed_pizza(theme), scale=.57))


def cook(theme):
    return clip(box(0, -150, 900, 880), at(0, 10, CAST[theme].posed(HAPPY), scale=.76))


def drips(left, right, top, bottom, seed=0, step=62, reach=60):
    """Icing or snow that hangs from `bottom` in tongues."""
    chance, count = random.Random(seed), round((right - left) / step)
    tongues, width = "", (right - left) / count
    for i in range(count):
        length = bottom - top + reach * (chance.uniform(.7, 1) if i % 2 else chance.uniform(.25, .45))
        tongues += box(left + (i + .5) * width, top + length / 2, width + 2, length, width)
    return box((left + right) / 2, (top + bottom) / 2 + 4, right - left, bottom - top + 8, width / 2) + tongues


def garland(left, right, y, sag, count, thing, cord="#7A5238"):
    """A hanging cord with `thing(i)` at even steps."""
    shares = [(i + .5) / count for i in range(count)]
    hung = (at(left + (right - left) * t, y + 4 * sag * t * (1 - t), thing(i),
               turn=math.degrees(math.atan(4 * sag * (1 - 2 * t) / (right - left))))
            for i, t in enumerate(shares))
    return line(f"M{left} {y}Q{(left + right) / 2} {y + 2 * sag} {right} {y}", cord, 5) + "".join(hung)


def pennant(colour):
    return plump(polygon([(-30, 0), (30, 0), (0, 66)], 5), colour, 5, 4)


def light_bulb(colour):
    return (fill(circle(0, 22, 30), colour, .3) + plump(ellipse(0, 22, 13, 18), colour, 3, 3)
            + fill(box(0, 3, 13, 11, 3), "#2F6B45"))


def potted_basil():
    leaves = "".join(at(*polar(46, a, 0, -44), basil(), turn=a, scale=.72) for a in (-64, 64, -30, 30, 0))
    return (leaves + solid(polygon([(-42, -30), (42, -30), (32, 44), (-32, 44)], 8), "#DD7B4A", 7)
            + solid(box(0, -26, 98, 26, 9), "#E88E5C", 4))


def paint_roller(colour):
    return (tube("M58-50H80V-6H0V30", STEEL, 8, 4) + tube("M0 34V96", RED, 20)
            + plump(box(0, -50, 130, 52, 20), colour, 8, 6, shine("M-44-62H10")))


def paint_brush(colour):
    tuft = plump("M-24-34C-34-70-10-84 0-108C14-84 34-70 24-34Z", "#F6D9A8", 5, 5, fill(box(0, -96, 90, 66), colour))
    return tube("M0 0V96", YELLOW, 22) + tuft + plump(box(0, -16, 48, 40, 7), STEEL, 5)


def armchair():
    return (solid(box(0, -20, 150, 130, 44), VIOLET, 10) + both_sides(tube("M60 60V80", WOOD, 12))
            + solid(box(0, 40, 150, 50, 18), lighter(VIOLET, .2), 7)
            + both_sides(solid(box(82, 22, 42, 90, 21), VIOLET, 6)) + at(0, -22, jolly_heart(), scale=.6))


def pendant_lamp(colour, cord):
    """A lamp that hangs `cord` below its origin."""
    glow = fill(circle(0, cord + 70, 130), radial((0, "#FFF6C0", .9), (1, "#FFF6C0", 0)))
    return (glow + line(f"M0 0V{cord}", "#8A6A50", 6) + solid(circle(0, cord + 66, 24), "#FFF3A8", 3)
            + at(0, cord, solid("M-76 62C-76-20 76-20 76 62Z", colour, 9, shine("M-50 40Q-42 18-22 12", 7))))


def sunny_window(w, h, curtain):
    pane = box(0, 0, w, h, 18)
    view = (fill(pane, linear("#8FD6FA", "#DDF5FF")) + at(-w * .14, -h * .2, cloud(WHITE, "#C5E6F8"), scale=w / 300)
            + fill(ellipse(-w * .3, h * .55, w * .6, h * .32), "#A8DE7C")
            + fill(ellipse(w * .35, h * .58, w * .6, h * .3), "#86CC62"))
    drape = solid(f"M{w * .16} {-h * .55}H{w * .58}V{h * .42}H{w * .42}"
                  f"Q{w * .5} {h * .1} {w * .44} {h * .04}Q{w * .2} {-h * .14} {w * .16} {-h * .55}Z",
                  curtain, 8, dots(lighter(curtain, .6), 40, 6))
    return (clip(pane, view) + tube(f"M0 {-h / 2}V{h / 2}M{-w / 2} 0H{w / 2}", "#FFF8EC", w / 34, 3)
            + tube(pane, "#FFF8EC", w / 18, 4) + both_sides(drape)
            + tube(f"M{-w * .62} {-h * .55}H{w * .62}", WOOD, w / 26, 4))
