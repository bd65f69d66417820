"""What the pictures of the decorating catalogue share: how one is declared, their colours and a few common parts.

The room is 1,024 units high and a grown-up about 480. What stands has its origin on the floor, what hangs
has it at the ceiling.
"""
from carousel.shopfront import bricks, checks, garland, light_bulb, pennant
from chefs.props import *
from food.shapes import around, ball, droplet, leaf, scalloped, spiral

CREAM, TEAL, MINT, NAVY, SKY = "#FFF6E3", "#3FC4C0", "#9BE5C8", "#3D4C8F", "#BFE9FF"
OAK, WALNUT, CLAY, IRON, LEAF, PINE = "#E8B070", "#A5673A", "#E2804E", "#5E6680", "#5DBB46", "#2F9E58"
GLASS, BERRY, CORD = "#E2F6FF", "#E8304A", "#8A6A50"

SMALL = 1.8
"""Small items are shown at about half their size, so they are drawn in the room's units and enlarged by this much."""


def category(prefix):
    """Gives the decorator that declares a function's drawing as the item `prefix`_function.

    The bounds lie tight round the drawing, since the selection handles and the catalogue cell follow them.
    """
    def item(left, top, right, bottom, scale=1):
        def declare(draw):
            size = round((right - left) * scale), round((bottom - top) * scale)
            centred = at(-(left + right) / 2, -(top + bottom) / 2, draw())
            picture(f"BackgroundMaker/Items/{prefix}_{draw.__name__}", size, at(0, 0, centred, scale=scale))
            return draw
        return declare
    return item


def part(d, colour, *inside, depth=7):
    return plump(d, colour, depth, 5, inside)


def fluff(d, colour, *inside, depth=8):
    """Overlapping round shapes under one outline."""
    return puff(d, colour, depth, inside, width=6)


def slab(x, y, w, h, colour, *inside, r=10):
    """A board or a block with a highlight along its top."""
    top = y - h / 2 + min(12, h * .36)
    gleam = shine(f"M{x - w / 2 + max(r * .8, 12)} {top}h{w * .26}", min(6, h / 5), .5)
    return part(box(x, y, w, h, r), colour, inside, gleam, depth=min(9, h / 4, w / 4))


def rod(d, colour, thickness):
    """A leg, a stem or a rail, lit from the left."""
    return (line(d, edge(colour), thickness + 9) + line(d, darker(colour), thickness)
            + at(-thickness * .14, -thickness * .14, line(d, colour, thickness * .66)))


def cord(x, length, colour=CORD):
    return line(f"M{x} 3V{length}", colour, 6)


def ground(half_width, x=0):
    """The shadow on the floor."""
    tone = "#6B3410"
    return fill(ellipse(x, -2, half_width, 8 + half_width / 16), radial((0, tone, .34), (.7, tone, .24), (1, tone, 0)))


def glow(x, y, r):
    return fill(circle(x, y, r), radial((0, "#FFF2A0", .4), (.6, "#FFF2A0", .3), (1, "#FFF2A0", 0)))


def specks(colour, r, *points):
    return fill("".join(circle(x, y, r) for x, y in points), colour)


def spots(colour, step, r, reach=260):
    return dots(colour, step, r, reach)


def gingham(colour, step=44):
    bars = stripes(colour, step, step / 2, reach=400)
    return at(0, 0, bars, opacity=.5) + at(0, 0, bars, turn=90, opacity=.5)


def flame(x, y, size=1):
    shape = "M0 0C-34 0-36-34-20-54C-18-42-11-42-10-50C-9-68 0-82 8-92C10-68 33-54 31-26C30-8 17 0 0 0Z"
    return at(x, y, outlined(shape, "#FF8A24", 3, "#F0641E"), at(0, -2, fill(shape, YELLOW), scale=.58), scale=size)


def log_fire(y, size=1):
    logs = both_sides(rod("M-46-6L40-22", WALNUT, 16))
    return at(0, y, flame(-34, -16, .7), flame(36, -16, .75), flame(0, -14, 1.1), logs, scale=size)


def candle(x, y, height, colour=CREAM):
    return (glow(x, y - height - 18, 30) + plump(box(x, y - height / 2, 20, height, 5), colour, 4, 4)
            + plump(droplet(x, y - height - 13, 10), "#FFB52E", 0, 3, fill(circle(x, y - height - 10, 5), "#FFF3A8")))


def flower(x, y, r, colour, middle=YELLOW, petals=6):
    shape = circles(*(polar(r * .6, 360 * i / petals) + (r * .4,) for i in range(petals)), (0, 0, r * .5))
    return at(x, y, puff(shape, colour, r / 9, width=4.5), plump(circle(0, 0, r * .3), middle, r / 14, 3))


def wheel(x, y, r, hub=CREAM):
    return part(circle(x, y, r), "#555A72") + ball(x, y, r * .56, hub) + ball(x, y, r * .18, RED, 3)


def dish(rx, colour=WHITE, y=0):
    """A plate that rests at `y`."""
    return (plump(ellipse(0, y - rx * .3, rx, rx * .3), colour, 4, 4)
            + line(ellipse(0, y - rx * .32, rx * .82, rx * .21), "#8FD0F0", 3))


def steam(y, *xs):
    wisps = "".join(f"M{x} {y}q-8-8 0-16t0-16" for x in xs)
    return line(wisps, "#BCC8DE", 8) + line(wisps, WHITE, 4.5)


def bright_eyes(gap, r=9):
    return "".join(fill(ellipse(x, 0, r, r * 1.2), INK) + specks(WHITE, r * .38, (x - r * .3, -r * .45))
                   for x in (-gap, gap))


def happy_face(x, y, size=1):
    """About 100 across."""
    grin = "M-14 14Q0 19 14 14C12 38-12 38-14 14Z"
    return at(x, y, both_sides(fill(ellipse(41, 17, 11, 7), "#FF6A70", .55)), bright_eyes(24), fill(grin, MOUTH),
              clip(grin, fill(circle(0, 35, 10), TONGUE)), scale=size)


def ribbon(x, y, colour=BERRY, size=1):
    tails = both_sides(plump(polygon([(0, 0), (16, -4), (40, 50), (24, 46), (16, 58)], 3), colour, 4, 4))
    loops = both_sides(plump("M0 0C18-30 56-36 54-6C54 22 20 18 0 0Z", colour, 5, 4,
                             line("M8-2L30-6", edge(colour), 3)))
    return at(x, y, tails, loops, plump(box(0, 0, 22, 24, 9), colour, 3, 4), scale=size)
