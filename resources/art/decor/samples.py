"""One catalogue entry of each kind."""
from kit import *

ITEMS, WALLS, FLOORS, THUMBS = (f"BackgroundMaker/{folder}" for folder in ("Items", "Walls", "Floors", "Thumbs"))
TILE = box(0, 0, 150, 150, 26)
WOOD = "#D9944F"


def stripes(colour):
    return fill(box(0, 0, 512, 700), "#FFFFFF") + "".join(fill(box(x, 0, 64, 700), colour) for x in range(-192, 256, 128))


def chequers():
    return "".join(fill(box(128 * x - 192, 128 * y - 192, 128, 128), "#F0705F" if (x + y) % 2 else "#FFF6E5")
                   for x in range(4) for y in range(4))


def thumb(name, body):
    picture(f"{THUMBS}/{name}", (160, 160), clip(TILE, at(0, 0, body, scale=.4)) + line(TILE, "#B9824F", 5))


picture(f"{ITEMS}/furniture_table", (380, 240), both_sides(plump(box(120, 20, 34, 190, 12), WOOD, 5)) +
        plump(box(0, -80, 366, 66, 26), "#F0705F"))
picture(f"{ITEMS}/small_mug", (220, 200), tube(circle(55, 0, 38), "#45AEF5", 18) + plump(box(-20, 0, 150, 180, 30), "#45AEF5"))
picture(f"{ITEMS}/ceiling_lamp", (220, 300), line("M0-150V40", "#8A5A33", 9) + plump("M-100 140A100 110 0 0 1 100 140Z", "#FFC93C"))
picture(f"{ITEMS}/wall_picture", (260, 220), plump(box(0, 0, 250, 210, 16), WOOD) + outlined(box(0, 0, 190, 150, 6), "#BFE8FF"))
picture(f"{WALLS}/plain", (512, 700), stripes("#F1F1F1"), alone=True)
picture(f"{WALLS}/stripes", (512, 700), stripes("#9BDDD0"), alone=True)
picture(f"{FLOORS}/chequers", (512, 512), chequers(), alone=True)
thumb("wall_plain", stripes("#F1F1F1"))
thumb("wall_stripes", stripes("#9BDDD0"))
thumb("floor_chequers", chequers())
picture(f"{THUMBS}/chip", (160, 160), outlined(TILE, "#FFFFFF", outline="#BBBBBB"))
picture(f"{THUMBS}/Delete", (160, 160), outlined(TILE, "#FFFFFF") + line(circle(0, 0, 44) + "M-30-30L30 30", "#F0533F", 14))
