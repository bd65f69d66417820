"""The film of the my-pizzeria card: a bare room is painted and furnished."""
from carousel.shopfront import *

SCREEN = (600, 460)
FPS, SECONDS = 15, 8
FLOOR_Y = 90


def table():
    cloth = solid("M-104-20H104L112 34q-14 18-28 0" + "q-14 18-28 0" * 7 + "Z", "#FFF6EA", 4,
                  [at(0, 0, stripes(RED, 40, 20, turn, 160), opacity=.55) for turn in (0, 90)])
    return tube("M0 30V104M-44 108H44", WOOD, 15) + cloth + at(0, -26, themed_pizza(1), scale=(.4, .17))


def chair():
    return (tube("M-30-70V84M34 20V84", "#35B6A8", 11, 4) + solid(box(2, 18, 86, 22, 10), YELLOW, 4)
            + solid(box(-30, -42, 24, 70, 12), YELLOW, 4))


def painting():
    return (solid(box(0, 0, 116, 116, 10), GOLD, 5) + outlined(box(0, 0, 88, 88, 4), "#D6F2FF", 4)
            + at(0, -30, pizza_slice([pepperoni()]), turn=180, scale=.32))


# When each thing pops up, where, and what it is.
FURNISHINGS = (
    (2.3, -150, -70, at(0, 0, sunny_window(300, 270, PINK), scale=.55)),
    (2.7, 176, -76, painting()),
    (3.1, -50, 170, plump(ellipse(0, 0, 190, 40), "#8FE6D0", 5, inside=line(ellipse(0, 0, 160, 28), WHITE, 5))),
    (3.5, -50, 66, table()),
    (3.9, -200, 90, chair()),
    (4.3, 200, 110, at(0, 0, armchair(), scale=.8)),
    (4.7, 88, 64, at(0, 0, potted_basil(), scale=.7)),
    (5.1, 30, -234, at(0, 0, pendant_lamp(RED, 90), scale=.66)),
)


def progress(time, start, length):
    return min(1, max(0, (time - start) / length))


def springy(t):
    return 1 + 2.7 * (t - 1) ** 3 + 1.7 * (t - 1) ** 2


def room(time):
    wall, floor = box(0, FLOOR_Y - 200, 620, 400), box(0, FLOOR_Y + 100, 620, 200)
    painted, tiled = progress(time, .2, 1.3), progress(time, 1.5, .7)
    markup = fill(wall, "#EDE6DE") + clip(wall, bricks("#DDD2C6", 80, 40, 400, 3)) + fill(floor, "#D8C9B8")
    if painted:
        markup += clip(box(-310 + 330 * painted, -110, 660 * painted, 400), fill(wall, "#FFD978"),
                       stripes("#FFE6A3", 60, 30))
    if tiled:
        markup += clip(box(310 - 310 * tiled, FLOOR_Y + 100, 620 * tiled, 200), fill(floor, "#FFF6EA"),
                       checks("#F59A8A", 48, -312, FLOOR_Y, 13, 4))
    markup += outlined(box(0, FLOOR_Y, 640, 18), WHITE, 3)
    if 0 < painted < 1:
        markup += at(-310 + 660 * painted, -20 + 70 * math.sin(painted * 16), paint_roller("#FFD978"), scale=1.2)
    for start, x, y, thing in FURNISHINGS:
        if time > start:
            markup += at(x, y, thing, scale=springy(progress(time, start, .4)))
    for i, (x, y, _) in enumerate(scatter(9, 260, 3, 110)):
        twinkle = progress(time, 5.5 + i * .13, .7)
        if 0 < twinkle < 1:
            markup += at(x, y * .75, sparkle(0, 0, 30, "#FFF6B8"), turn=90 * twinkle, scale=math.sin(math.pi * twinkle))
    return markup


def finished_room():
    return room(SECONDS)


def frame(time):
    """The film starts and ends on the finished room, which is also its still, so that it loops without a jump."""
    lead_in = .5
    if time < lead_in:
        return finished_room() + at(0, 0, room(0), opacity=time / lead_in)
    return room(time - lead_in)


picture("Select/room_still", SCREEN, finished_room())
video("MyPizzeria", SCREEN, [frame(i / FPS) for i in range(FPS * SECONDS)], FPS)
