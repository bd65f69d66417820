"""What each theme runs along the top of its toppings bar, so that the bars differ in what is drawn and not only in
colour. A trim is one long strip, laid at its own size from the bar's left end: the bar's top edge is at y = TOP, what
lies above it stands over the kitchen table, and what hangs below it lies behind the dishes."""
from chefs.props import holly, jolly_heart, jolly_star
from food.shapes import merged, sprinkles
from food.toppings import halloween
from kit import *
from kitchen.themes import THEMES

TRIM = (2800, 130)
TOP = 30
WHITE = "#FFFFFF"


def along(step, offset=0):
    return range(-1400 + offset, 1401, step)


def icing():
    """Pink icing over the edge, with drips and sprinkles."""
    drips = "".join(f"M{x - 34} {TOP - 12}Q{x - 30} {TOP + 18 + (x % 7) * 4} {x} {TOP + 22 + (x % 7) * 4}"
                    f"Q{x + 30} {TOP + 18 + (x % 7) * 4} {x + 34} {TOP - 12}Z" for x in along(150, 40))
    band = box(0, TOP - 18, 2800, 26, 13)
    spots = [(x, TOP - 20 + (x % 3) * 6, (x * 37) % 180) for x in along(46, 10)]
    return merged([band, drips], "#FFB8D2", sprinkles(spots, 6, 5), 5, 4)


def checked_ribbon():
    """A ribbon of the red and white check that covers the Regular chef's table."""
    squares = "".join(fill(box(x, TOP - 14 + row * 14, 14, 14), "#E2432E", .85)
                      for row in (0, 1) for x in range(-1400 + row * 14, 1401, 28))
    return plump(box(0, TOP - 7, 2800, 28), WHITE, 3, 3, squares, outline="#B8322A")


def zigzag():
    """A yellow zigzag with polka dots."""
    points = [(x, TOP - 24 if i % 2 else TOP + 10) for i, x in enumerate(along(40))]
    d = "M-1400 " + f"{TOP + 14}" + "".join(f"L{x} {y}" for x, y in points) + f"L1400 {TOP + 14}Z"
    dots = "".join(fill(circle(x, TOP - 2, 5), "#FF6F91") for x in along(80, 20))
    return plump(d, "#FFE45C", 4, 4, dots)


def slime():
    """Green slime drips, and a bat now and then."""
    drips = "".join(f"M{x - 26} {TOP - 8}C{x - 24} {TOP + 26} {x - 14} {TOP + 38} {x} {TOP + 38}"
                    f"C{x + 14} {TOP + 38} {x + 24} {TOP + 26} {x + 26} {TOP - 8}Z" for x in along(130, 30))
    band = box(0, TOP - 12, 2800, 20, 10)
    bats = "".join(at(x, TOP - 44, halloween.bat(), scale=.75) for x in along(520, 240))
    return merged([band, drips], "#8FD14F", "", 5, 4) + bats


def rainbow_band():
    bands = "".join(fill(box(0, TOP - 30 + i * 9, 2800, 9), colour)
                    for i, colour in enumerate(("#FF8FBC", "#FFD45C", "#7FDDB0", "#6EC6FF", "#B892F5")))
    stars = "".join(at(x, TOP - 12, jolly_star(WHITE), scale=.42) for x in along(160, 60))
    return lift(bands, line(box(0, TOP - 7.5, 2800, 45), "#8560C8", 4)) + stars


def snow():
    """A lumpy cap of snow with icicles, and holly now and then."""
    lumps = [circle(x, TOP - 10 + (x % 5) * 2, 26 + (x % 3) * 6) for x in along(44)]
    icicles = [polygon([(x - 12, TOP), (x + 12, TOP), (x, TOP + 24 + (x % 4) * 6)], 4) for x in along(90, 30)]
    sprigs = "".join(at(x, TOP - 44, holly(), scale=.8) for x in along(460, 180))
    return merged(lumps + icicles + [box(0, TOP - 4, 2800, 20)], WHITE, "", 5, 4, "#9FC3D9") + sprigs


def rope():
    """A twisted rope, nailed on with brass."""
    twists = "".join(line(f"M{x} {TOP - 24}q14 12 0 26", "#8A6236", 5) for x in along(22))
    body = plump(box(0, TOP - 11, 2800, 30, 15), "#D9B57A", 4, 4, twists, outline="#7A5630")
    nails = "".join(plump(circle(x, TOP - 11, 9), "#E6C15A", 2, 3, outline="#9A7428") for x in along(300, 150))
    return body + nails


def lace():
    """White lace scallops with a pink heart in each."""
    scallops = [circle(x, TOP - 6, 26) for x in along(48)]
    holes = "".join(fill(circle(x, TOP + 8, 5), "#F8C6D8") for x in along(48))
    hearts = "".join(at(x, TOP - 22, jolly_heart("#FF9EC4"), scale=.3) for x in along(96, 24))
    return merged(scallops + [box(0, TOP - 14, 2800, 24)], WHITE, holes, 4, 4, "#E89DBB") + hearts


def stars_and_stripes():
    stripes = "".join(fill(box(0, TOP - 22 + i * 8, 2800, 8), "#E8453F" if i % 2 else WHITE) for i in range(4))
    field = lift(fill(box(0, TOP - 26, 2800, 16), "#2F5FB3"), stripes)
    stars = "".join(fill(star(x, TOP - 26, 13, .45), WHITE) for x in along(60, 20))
    return field + stars + line(f"M-1400 {TOP + 10}H1400", "#8E2126", 4)


TRIMS = {0: icing, 1: checked_ribbon, 2: zigzag, 3: slime, 4: rainbow_band, 5: snow, 6: rope, 7: lace,
         8: stars_and_stripes}

for theme in THEMES:
    folder = "PhaseTwo/Bar" if theme.number == 1 else f"Themes/{theme.number}/PhaseTwo/Bar"
    picture(f"{folder}/trim", TRIM, TRIMS[theme.number](), density=.7, alone=True)
