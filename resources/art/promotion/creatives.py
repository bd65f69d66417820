"""The pictures of the creatives that the stand-in service sends. Each is shown at one unit a pixel."""
from kit import *
from cloud.things import envelope, gold_star, love, sparkles
from common.buttons import CROSS, GREEN, ORANGE, PURPLE, RED, WHITE
from library.games import GAMES
from library.media import cover, portrait, word
from promotion.parts import mascot_with_games, sunburst
from shell.home_buttons import gamepad
from shell.splash import head
from shell.windows import CREAM, GOLD, TEAL

PROMOTED = ("dino", "bakery", "robot", "owl", "adventures")
PINK = "#FF8FB8"


def declare(name, size, *body):
    picture_file(f"media/promotions/{name}", size, body)


def widget(name, colour, *inside, over=""):
    """A rounded tile, like an app's icon."""
    opening = box(0, -6, 226, 226, 54)
    declare(f"{name}_widget", (330, 330), drop(fill(box(0, -6, 282, 282, 80), WHITE)), plump(box(0, -6, 260, 260, 70), colour, 7),
            clip(opening, at(0, -6, *inside)), line(opening, edge(colour), 4), over)


def popup(name, colour, *inside):
    opening = box(0, -8, 836, 556, 50)
    declare(f"{name}_popup", (920, 660), fill(box(0, 6, 908, 636, 80), "#3B1D0A", .25), plump(box(0, -8, 900, 620, 78), colour, 9, 6),
            clip(opening, at(0, -8, *inside)), line(opening, edge(colour), 16), line(opening, WHITE, 9))


for game in GAMES:
    if game.slug in PROMOTED:
        widget(game.slug, GOLD, at(0, -12, portrait(game, .84), scale=.57))
        popup(game.slug, GOLD, at(0, 0, game.backdrop()), at(0, -6, cover(game)[1:], scale=.92))

widget("rating", PINK, sunburst("#FFF6D6", "#FFD9E6"), gold_star(-76, 4, 34, -16), gold_star(76, 4, 34, 16), gold_star(0, -28, 70),
       over=lift(plump(box(0, 112, 256, 72, 36), RED, 6, 4)))
popup("rating", PINK, fill(box(0, 0, 900, 600), CREAM), clip(ellipse(0, -330, 760, 380), at(0, -60, sunburst("#FFF6D6", "#FFC9DC"))),
      at(0, -158, drop(head(happy=True, meow=.6)), scale=.6), love(-250, -195, 34), love(250, -195, 34),
      [lift(gold_star(i * 128, -22 - 14 * i * i, 60, i * 9)) for i in range(-2, 3)])

widget("library", PURPLE, sunburst("#DFF7FF", "#62C4F7"), at(0, -32, head(happy=True), scale=.5), at(0, 58, lift(gamepad(ORANGE)), scale=.9, turn=-6))
popup("library", PURPLE, sunburst("#DFF7FF", "#62C4F7"), at(0, -18, mascot_with_games(), scale=.92))

widget("news", TEAL, sunburst("#FFFBE6", "#FFD98A"), at(0, 0, envelope(love(0, 0, 38)), scale=.7, turn=-8))
popup("news", TEAL, sunburst("#FFFBE6", "#FFD98A"), sparkles((-340, -60, 34), (-290, 110, 22), (330, -40, 30), (290, 130, 24)),
      word("Orvik News", -160, 104, ORANGE), at(0, 50, envelope(love(0, 0, 38)), scale=1.45, turn=-6))

declare("button", (440, 150), drop(fill(box(0, -8, 396, 116, 58), WHITE)),
        plump(box(0, -8, 378, 98, 49), GREEN, 8, inside=shine("M-168-14Q-164-40-138-43H-100", 7)))
declare("close", (150, 150), at(0, 0, round_button(RED, CROSS), scale=.62))
declare("badge", (220, 220), at(0, -4, drop(fill(star(0, 0, 96, .84, 14, 8), WHITE)), plump(star(0, 0, 86, .84, 14, 7), RED, 6, 4),
                                lettering("NEW", 0, 18, 52, WHITE, WHITE, 3), turn=-14))
