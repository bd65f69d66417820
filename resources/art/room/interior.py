"""The empty pizzeria: its own wall and floor, and the woodwork that stays whatever is painted."""
from chefs.props import *

ROOM = "BackgroundMaker/Room"
CREAM, OAK, HONEY, TRIM, SKY = "#FFF1D6", "#E3A866", "#F3C98B", "#FFFBF2", "#AEE3FA"
WARM_SHADOW = "#8A4A1C"

sticker_sheet("BackgroundMaker/Items")


def wall():
    """Wallpaper with a faint print of good things, over wooden panels."""
    prints = (tomato(), basil(), at(0, 52, pizza_slice([pepperoni()]), scale=.52), mushroom())
    paper = [at(x + 64 * (row % 2), -236 + 112 * row, prints[(column + 2 * row) % 4], scale=.46, opacity=.3,
                turn=(18, -14)[(row + column) % 2])
             for row in range(4) for column, x in enumerate(range(-384, 385, 128))]
    panels = [plump(box(x, 248, 98, 92, 12), lighter(OAK, .14), -5, 3, outline=darker(OAK, .16)) for x in range(-192, 256, 128)]
    return [fill(box(0, 0, 512, 700), CREAM), [fill(box(x, 0, 64, 700), "#FFEAC6") for x in range(-224, 256, 128)], paper,
            fill(box(0, 260, 512, 180), OAK), panels, fill(box(0, 186, 512, 10), WARM_SHADOW, .16),
            plump(box(0, 170, 600, 24), lighter(OAK, .25), 6, 3, outline=darker(OAK, .24))]


def floor():
    """Planks that run away from the eye."""
    chance, planks = random.Random(4), []
    for column, x in enumerate(range(-192, 256, 128)):
        tone = mix(HONEY, darker(HONEY, .1), (.1, .7, .3, 1)[column])
        joint = (-150, 90, -40, 190)[column]
        planks.append(fill(box(x, 0, 128, 512), tone))
        for lane in (-34, 2, 36):
            top = chance.uniform(-240, 60)
            planks.append(line(f"M{x + lane} {top}q{chance.uniform(-9, 9)} 80 0 170", darker(tone, .12), 4, .6))
        planks.append(line(f"M{x - 62} {joint}h124", darker(HONEY, .2), 7))
    return planks + [line(f"M{x} -260v520", darker(HONEY, .22), 4) for x in range(-256, 257, 128)]


def valance():
    """One repeat of the striped awning along the ceiling."""
    def flap(x, colour):
        return f"M{x - 32} -60V-12a32 28 0 0 0 64 0V-60Z", colour

    flaps = [flap(x, (RED, WHITE)[i % 2]) for i, x in enumerate(range(-96, 97, 64))]
    return ([at(0, 9, fill(d, WARM_SHADOW), opacity=.16) for d, _ in flaps]
            + [plump(d, colour, 5, 3, outline=darker(RED, .25)) for d, colour in flaps]
            + [plump(box(0, -34, 300, 20), "#4FAE5B", 4, 3)])


def skirting():
    """One repeat of the board along the floor, with its shadow."""
    return (fill(box(0, 20, 64, 24), linear((0, WARM_SHADOW, .3), (1, WARM_SHADOW, 0)))
            + plump(box(0, -9, 200, 38), TRIM, 7, 3, outline="#C9A77E", shade="#F0DFC6") + line("M-40-19H40", "#E6D0B0", 3))


def pillar():
    """Stands between the halves. The brass strip at its foot runs to the front and hides the floors' seam."""
    tones = dict(outline="#C9A77E", shade="#F0DFC6")
    flutes = line("M-10-420V130M10-420V130", "#EBD7B9", 5)
    return (plump(polygon([(-9, 200), (9, 200), (13, 520), (-13, 520)]), "#E8B44F", 4, 3)
            + fill(box(8, -160, 66, 704), WARM_SHADOW, .12) + fill(ellipse(4, 204, 50, 12), WARM_SHADOW, .2)
            + plump(box(0, -170, 54, 720), TRIM, 8, 3, flutes, **tones)
            + plump(box(0, 176, 76, 56, 9), TRIM, 7, 3, **tones) + plump(box(0, 146, 66, 14, 7), TRIM, 4, 3, **tones)
            + plump(box(0, -490, 84, 70, 12), TRIM, 7, 3, **tones) + plump(box(0, -448, 68, 16, 8), TRIM, 4, 3, **tones))


def on_side_wall(*corners, r=0):
    """An outline in the perspective of the right side wall; a corner is (share of the way from the back, height)."""
    def project(way, height):
        near = 1 + .336 * way
        return -141.25 + 282.5 * way, 188 + 175 * way - height * near

    return polygon([project(*corner) for corner in corners], r)


def panel(back, front, low, high, r=6):
    return on_side_wall((back, low), (front, low), (front, high), (back, high), r=r)


def side_wall(*features):
    corner = fill(box(-126, -162, 30, 700), linear((0, WARM_SHADOW, .22), (1, WARM_SHADOW, 0), to=(1, 0)))
    board = plump(panel(0, 1.05, -2, 36, 0), "#F3E7D3", 6, 3, outline="#C9A77E", shade="#E4D0B4")
    return corner + fill(panel(0, 1.05, -14, 0, 0), WARM_SHADOW, .14) + board + "".join(features)


def door():
    view = fill(panel(.3, .72, 215, 260), "#8FD673") + at(14, -150, cloud(), scale=.6)
    return (plump(panel(.14, .88, -2, 440, 10), TRIM, 6, 4, outline="#C9A77E", shade="#F0DFC6")
            + plump(panel(.2, .82, 0, 420), "#4FAE5B", 9, 4) + plump(panel(.3, .72, 215, 385, 14), SKY, 4, 4, view, "#2F7A3E")
            + plump(panel(.3, .72, 36, 150, 10), "#63C26F", -5, 3) + plump(circle(66, 94, 13), GOLD, 4, 3))


def window():
    view = (fill(circle(40, -250, 34), YELLOW) + at(-30, -170, cloud(), scale=.7)
            + fill(ellipse(-50, 40, 120, 90), "#A5DF84") + fill(ellipse(80, 70, 120, 110), "#7FCB62"))
    flowers = [plump(circle(x, y, 15), colour, 4, 3, fill(circle(x, y, 5), YELLOW))
               for x, y, colour in ((-76, 0, PINK), (-38, 6, RED), (2, 16, WHITE), (44, 22, PINK), (86, 34, RED))]
    return (plump(panel(.14, .88, 215, 540, 12), TRIM, 6, 4, outline="#C9A77E", shade="#F0DFC6")
            + plump(panel(.21, .81, 236, 520, 8), SKY, 2, 3, view, "#C9A77E")
            + fill(panel(.49, .53, 236, 520, 0) + panel(.21, .81, 378, 390, 0), TRIM) + "".join(flowers)
            + plump(panel(.12, .9, 166, 206, 8), "#4FAE5B", 6, 4))


picture(f"{ROOM}/wall", (512, 700), wall(), alone=True)
picture(f"{ROOM}/floor", (512, 512), floor(), alone=True)
picture(f"{ROOM}/valance", (128, 80), valance(), alone=True)
picture(f"{ROOM}/skirting", (64, 64), skirting(), alone=True)
picture(f"{ROOM}/pillar", (120, 1024), pillar())
picture(f"{ROOM}/window_side", (284, 1024), side_wall(window()), alone=True)
picture(f"{ROOM}/door_side", (284, 1024), side_wall(door()), alone=True)
