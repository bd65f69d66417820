"""The game's logo, its play button and the app's icon."""
from chefs.cast import CAST, toque
from chefs.props import *
from common.buttons import GREEN as BUTTON_GREEN, TRIANGLE

BROWN = "#7A2E1C"


def word(letters, size, curve, paint):
    """Letters along an arch. Each is (letter, x, colour); `paint` draws one at the origin."""
    return "".join(at(x, x * x / curve, paint(letter, size, colour), turn=math.degrees(2 * x / curve))
                   for letter, x, colour in letters)


def fat(colour, width, dy=0):
    return lambda letter, size, own: lettering(letter, 0, dy, size, colour or own, colour or own, width)


def logo():
    name = list(zip("Pızzerıa", (-470, -330, -208, -50, 116, 262, 368, 494), (RED, ORANGE, GOLD, GREEN) * 2))
    shade = lambda letter, size, colour: fat(darker(colour, .2), 24, 7)(letter, size, colour)
    layers = (fat(BROWN, 104, 12), fat(BROWN, 104), fat("#FFF8EC", 84), lambda l, s, c: fat(edge(c), 38, 3)(l, s, c),
              shade, fat(None, 17, -2))
    spots = [(x, x * x / 5200 - 222) for letter, x, _ in name if letter == "ı"]
    halo = [fill(circles(*((x, y, r) for x, y in spots)), colour) for r, colour in ((72, BROWN), (62, "#FFF8EC"))]
    painted = [word(name, 290, 5200, paint) for paint in layers]
    big = (painted[:2] + halo[:1] + painted[2:3] + halo[1:] + [line("M-400-40Q0-100 400-40", "#FFF8EC", 110)]
           + painted[3:] + [at(*spots[0], tomato(), scale=.86), at(*spots[1], pepperoni())])
    tail = solid("M200-34L350-10L318 36L340 92L190 66Z", darker("#3FA356", .15), 6)
    ribbon = (both_sides(tail)
              + solid("M-256-48Q0-92 256-48L244 66Q0 26-244 66Z", "#3FA356", 9,
                      line("M-250-32Q0-76 250-32M-244 50Q0 10 244 50", "#9BE0A0", 4)))
    maker = word([(letter, x, WHITE) for letter, x in zip("Orvik", (-126, -46, 22, 76, 132))], 112, 3000,
                 fat(None, 7, 20))
    hat = at(-500, -128, at(0, 110, toque()), turn=-20, scale=.56)
    return at(0, 170, drop(big, hat), at(46, -312, lift(ribbon), maker, scale=.88))


def play_button(pressed):
    button = at(0, 0, round_button(BUTTON_GREEN, TRIANGLE, pressed), scale=1.56)
    ring = lift(at(*polar(186, 36 * i), (pepperoni(), basil())[i % 2], turn=36 * i + 50, scale=.62) for i in range(10))
    crust = solid(circle(0, 0, 272), CRUST, 14,
                  glint(0, 0, 254, 11)
                  + fill(circles(*(polar(254, 41 * i) + (6,) for i in range(8))), darker(CRUST, .18)))
    base = (crust + outlined(blob(0, 0, 238, .015, 14, 2), SAUCE, 4)
            + plump(blob(0, 0, 224, .03, 15, 5), CHEESE, 7, 4, outline=darker(CHEESE, .22)))
    return at(0, 0, drop(base), ring, button, scale=.96 if pressed else 1)


def icon():
    tile = box(0, 0, 512, 512, 112)
    rays = [at(0, 0, fill(polygon([(0, 0), (-52, -400), (52, -400)]), WHITE, .2), turn=a) for a in range(0, 360, 30)]
    return clip(tile, fill(tile, radial("#7FE0D8", "#2FB5B4", r=.7)), rays,
                at(0, 40, CAST[1].portrait(HAPPY), scale=.74),
                at(176, 250, drop(pizza_slice([pepperoni(), basil(), pepperoni()])), turn=-14, scale=1.05))


picture("Home/logo", (1320, 640), logo())
picture("Home/play", (620, 620), play_button(False))
picture("Home/play_pressed", (620, 620), play_button(True))
picture_file("icon", (512, 512), icon())
