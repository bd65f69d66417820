"""What the app itself brings to widgets, pop-ups and end-session cards; the rest comes from the service."""
from kit import *
from cloud.things import gold_star
from common.buttons import BLUE, GREEN, ORANGE, PURPLE, RED, WHITE
from shell.home_buttons import gamepad
from shell.splash import block, head
from shell.windows import CREAM, GOLD, TEAL

FOLDER = "OrvikCore/Art/promotion"


def alarm_clock():
    bells = both_sides(at(19, -24, outlined("M-12 4A12 12 0 0 1 12 4Z", GOLD, 3), turn=38))
    return [bells, plump(circle(0, 2, 27), RED, 3, 3), fill(circle(0, 2, 19), WHITE), line("M0-10V2L9 8", "#5B3A24", 4)]


def blocks():
    """The maker's name, 1160 across."""
    letters = (("O", RED), ("R", GREEN), ("V", BLUE), ("IK", PURPLE))
    return [at((i - 1.5) * 286, 0, block(letter, colour), turn=(-6, 4)[i % 2]) for i, (letter, colour) in enumerate(letters)]


def sunburst(middle, rim):
    """A backdrop for anything up to 1000 x 700."""
    rays = "".join(polygon([(0, 0), polar(800, a), polar(800, a + 15)]) for a in range(0, 360, 30))
    return [fill(box(0, 0, 1000, 700), radial(middle, rim, r=.7)), fill(rays, WHITE, .2)]


def mascot_with_games():
    """The maker's kitten peeking over its name, among toys."""
    stars = [gold_star(*spot) for spot in ((-370, -170, 44, -12), (-250, -205, 24, 20), (275, -200, 30, 14), (395, -150, 22, -8))]
    return [stars, at(-315, 0, lift(gamepad(PURPLE)), scale=1.3, turn=-16), at(315, -20, lift(gamepad(ORANGE)), scale=1.15, turn=14),
            at(0, -55, drop(head(happy=True, meow=.6)), scale=1.08), at(0, 128, blocks(), scale=.44)]


picture(f"{FOLDER}/offer_tag", (280, 84), [lift(outlined(box(0, 0, 266, 64, 32), CREAM, 5, ORANGE)), at(-98, 0, alarm_clock())], density=1.5)
picture(f"{FOLDER}/logo", (270, 90), at(0, -3, blocks(), scale=.21), density=1.5)
picture(f"{FOLDER}/card", (960, 540), [sunburst("#DFF7FF", "#62C4F7"), mascot_with_games()], density=.8)
picture(f"{FOLDER}/card_rim", (160, 160), line(box(0, 0, 142, 142, 46), darker(TEAL, .25), 18) + line(box(0, 0, 140, 140, 45), WHITE, 12),
        border=(70, 70, 70, 70))
picture(f"{FOLDER}/sheet", (240, 240), [fill(box(0, 0, 238, 238, 84), "#3B1D0A", .16), plump(box(0, 2, 222, 222, 76), TEAL, 0, 6),
                                        shine("M-94-30Q-94-92-34-93", 8, .45)], border=(104, 104, 104, 104))
