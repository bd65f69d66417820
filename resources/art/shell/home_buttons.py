"""The framework's buttons on the home screen."""
from kit import *
from common.buttons import BLUE, GREEN, ORANGE, PURPLE, RED, TRIANGLE, WHITE, button

FOLDER = "OrvikCore/Art/home"
GOLD, TEAL = "#FFCB3D", "#3FBFC0"


def family():
    """A grown-up with a child."""
    def figure(x, y, scale):
        return at(x, y, fill(circle(0, -50, 21) + "M-33 26V8A33 31 0 0 1 33 8V26Q33 32 27 32H-27Q-33 32-33 26Z", WHITE),
                  scale=scale)

    return figure(-17, 15, 1) + at(0, 0, figure(29, 24, .86).replace(WHITE, TEAL)) + figure(29, 24, .72)


def ring(colour, radius):
    """A frame for a round picture of about `radius`, which lies on top of its middle."""
    return (drop(fill(circle(0, 0, radius + 30), WHITE))
            + plump(circle(0, 0, radius + 19), colour, 7, inside=glint(0, 0, radius + 9, 6))
            + fill(circle(0, 0, radius), "#FFF8EA"))


def gamepad(colour):
    shell = "M-40-34H40C72-34 84 22 76 40C68 58 46 52 34 26H-34C-46 52-68 58-76 40C-84 22-72-34-40-34Z"
    keys = [outlined(circle(*polar(14, 90 * i, 42, -4), 7), c, 2) for i, c in enumerate((RED, GOLD, GREEN, BLUE))]
    return [plump(shell, colour, 8, inside=shine("M-64-8Q-58-24-44-25", 5)), line("M-42-17V11M-56-3H-28", WHITE, 10), keys]


def toys():
    """Stands in for the featured game's picture."""
    sparkles = [fill(star(x, y, r), WHITE, .9) for x, y, r in ((-50, -62, 14), (20, -76, 10), (62, -50, 15), (-4, 76, 11))]
    return [fill(circle(0, 0, 110), radial("#BDEBFF", "#6CC6FA")), sparkles, at(0, 0, lift(gamepad(PURPLE)), turn=-10)]


def caption(*signs):
    """The ribbon under the more-games picture: pictures in place of words, for children who do not read."""
    return lift(plump(box(0, 0, 190, 66, 33), ORANGE, 6, 4)) + "".join(signs)


PLUS = line("M-52-15V15M-67 0H-37", WHITE, 11)
picture(f"{FOLDER}/more_games_frame", (340, 350), ring(GOLD, 108))
picture(f"{FOLDER}/more_games_picture", (220, 220), toys())
picture(f"{FOLDER}/more_games_logo", (210, 90), caption(PLUS, *[fill(star(x, 1, 22), WHITE) for x in (2, 50)]))
picture(f"{FOLDER}/more_games_logo_android", (210, 90), caption(PLUS, at(24, -5, gamepad(WHITE), scale=.56).replace(
    f'stroke="{WHITE}" stroke-width="10"', f'stroke="{ORANGE}" stroke-width="10"')))

picture(f"{FOLDER}/language_frame", (240, 240), drop(fill(circle(0, 0, 94), WHITE)))
button(f"{FOLDER}/parents", TEAL, family())
