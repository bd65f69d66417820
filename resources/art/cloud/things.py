"""The things that the account windows, the parents' page and the wizard's video have in common."""
from kit import *
from common.buttons import BLUE, GREEN, ORANGE, PURPLE, RED, TICK, WHITE
from shell.windows import CREAM, GOLD, TEAL

CRUST, CHEESE, SAUCE, BASIL, OLIVE, SKY = "#F2B566", "#FFDC5E", "#E8452F", "#58B542", "#4D3C66", "#DDF3FF"


def salami(x, y, r):
    spots = fill(circle(x - r * .35, y - r * .2, r * .15) + circle(x + r * .35, y - r * .3, r * .11)
                 + circle(x + r * .1, y + r * .4, r * .14), "#FFB49A")
    return outlined(circle(x, y, r), "#E5543F", 3.5) + spots


def leaf(x, y, turn):
    return at(x, y, outlined("M0-17C13-8 13 8 0 17C-13 8-13-8 0-17Z", BASIL, 3), line("M0-8V12", edge(BASIL), 2), turn=turn)


def plain_pizza():
    """200 across."""
    return (plump(circle(0, 0, 100), CRUST, 7, 5, glint(0, 0, 90, 6)) + outlined(blob(0, 0, 81, .02, seed=2), SAUCE, 3)
            + fill(blob(0, 0, 72, .06, 11, 4), CHEESE))


def pizza():
    return plain_pizza() + "".join(salami(*polar(46, 72 * i + 10), 16) + leaf(*polar(50, 72 * i + 46), 72 * i + 70)
                                   for i in range(5)) + line(circle(0, 0, 8), OLIVE, 7)


def device(w, h, colour, *screen, back=SKY):
    glass = box(0, -4, w - 34, h - 50, 12)
    return drop(plump(box(0, 0, w, h, 30), colour, 7), fill(glass, back), clip(glass, *screen), line(glass, edge(colour), 4),
                fill(box(0, h / 2 - 16, 40, 7, 4), lighter(colour, .6)))


def tablet(*screen, **look):
    return device(320, 240, PURPLE, *screen, **look)


def phone(*screen, **look):
    return device(150, 260, BLUE, *screen, **look)


def sky_cloud(*sign):
    puff = "M-62 44A38 38 0 0 1-66-30A50 50 0 0 1 26-44A36 36 0 0 1 70-18A32 32 0 0 1 66 44Z"
    return drop(plump(puff, WHITE, 8, 5, outline="#8FB4D6", shade="#DCEBFA")) + at(0, 0, *sign)


def love(x, y, r):
    return plump(heart(x, y, r), "#FF6F8E", r / 7, 4, shine(f"M{x - r * .62} {y - r * .28}q{r * .06} {-r * .24} {r * .3} {-r * .22}", r / 7))


def gold_star(x, y, r, turn=0):
    return at(x, y, plump(star(0, 0, r, .56), GOLD, r / 8, max(2.5, r / 14), shine(f"M{-r * .2} {-r * .3}L0 {-r * .66}", r / 9)), turn=turn)


def done_badge():
    return lift(fill(circle(0, 0, 46), WHITE)) + plump(circle(0, 0, 38), GREEN, 5, 4) + at(0, 0, TICK, scale=.5)


def envelope(*seal):
    """260 across."""
    paper = box(0, 0, 260, 170, 20)
    folds = line("M-126 80L-30-2M126 80L30-2", darker(CREAM, .25), 5) + outlined(
        polygon([(-150, -96), (150, -96), (0, 30)], 26), "#FFE9BD", 5, "#D9A55B")
    return drop(plump(paper, CREAM, 8, 5, folds, "#D9A55B")) + at(0, 14, *seal)


def key():
    teeth = plump(polygon([(40, 0), (112, 0), (112, 48), (88, 48), (88, 30), (70, 30), (70, 44), (40, 44)], 7), GOLD, 4)
    bow = plump(circle(-68, 0, 54), GOLD, 7, 5, glint(-68, 0, 42, 7)) + outlined(heart(-72, 2, 24), CREAM, 5, edge(GOLD))
    return drop(teeth, plump(box(44, 0, 156, 32, 15), GOLD, 6), bow)


def bubble(colour, *inside):
    shape = "M-70-70H70Q104-70 104-36V22Q104 56 70 56H-14L-60 92L-52 56H-70Q-104 56-104 22V-36Q-104-70-70-70Z"
    return drop(plump(shape, colour, 8, 5, shine("M-86-24Q-88-52-60-54", 7))) + at(0, -8, *inside)


def grown_up(colour, skin, hair):
    """A portrait in a round frame, 200 across."""
    face = (plump(ellipse(0, -14, 42, 45), skin, 5, 4) + outlined("M-44-12C-56-76 56-76 44-12C34-22 24-30 18-42C0-26-24-22-44-12Z", hair, 4)
            + both_sides(fill(circle(16, -6, 5), "#4A2A1C"), fill(ellipse(26, 8, 8, 5), "#FF7F7F", .5))
            + line("M-12 10Q0 22 12 10", "#8A3B2A", 4))
    frame = circle(0, 0, 96)
    return (drop(fill(circle(0, 0, 106), WHITE)) + fill(frame, lighter(colour, .7))
            + clip(frame, plump(ellipse(0, 92, 70, 60), colour, 8), face) + line(frame, edge(colour), 5))


def hand():
    """Its fingertip is the origin."""
    shape = ("M-13 10A13 13 0 0 1 13 10V52Q26 42 35 56Q48 48 56 64Q72 58 74 78V104Q72 140 40 142H16Q-2 140-12 124"
             "L-42 84C-48 66-28 62-13 84Z")
    return drop(plump(shape, "#F6C39A", 6, 4), plump(box(28, 150, 84, 34, 12), TEAL, 5, 4))


def sparkles(*spots):
    return "".join(fill(star(x, y, r, .4, 4), colour) for (x, y, r), colour in zip(spots, (GOLD, TEAL, ORANGE, RED) * 3))
