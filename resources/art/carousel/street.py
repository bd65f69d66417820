"""The street that the pizzerias stand in."""
from carousel.shopfront import *

KERB_Y = 400


def house(x, w, h, colour, roof):
    top = KERB_Y - 40 - h
    panes = "".join(box(x + dx * w / 4.4, y, w / 5, 56, 12)
                    for dx in (-1, 1) for y in range(int(top) + 70, KERB_Y - 100, 104))
    return (fill(box(x, top + h / 2, w, h), colour)
            + fill(polygon([(x, top - w * .42), (x + w * .62, top + 6), (x - w * .62, top + 6)], 16), roof)
            + fill(panes, WHITE, .6))


def street():
    chance = random.Random(5)
    sky = fill(box(0, 0, 2700, 1560), linear("#6CC6F5", "#BDEBFD", "#FFF3D6"))
    sun = (fill(circle(860, -470, 230), radial((0.4, "#FFF6B8", .9), (1, "#FFF6B8", 0)))
           + fill(circle(860, -470, 104), "#FFEB80"))
    clouds = "".join(at(x, y, cloud(WHITE, "#E3F4FE"), scale=s, opacity=.9)
                     for x, y,
                     s in ((-1150, -380, 2.4), (-620, -560, 3), (-60, -690, 2), (520, -520, 2.2), (1180, -330, 2.6),
                           (900, -700, 1.7)))
    hills = fill(ellipse(-800, 330, 900, 400), "#C2E9B4") + fill(ellipse(760, 350, 1000, 380), "#B2E2A6")
    tones = (("#FBDDC4", "#F3B4A0"), ("#D9D6F7", "#B9B4EC"), ("#FDEEBB", "#F2C690"), ("#C9ECEA", "#9DD2D6"),
             ("#FBD5E2", "#EDAFC6"))
    town = "".join(house(x, 200, chance.uniform(200, 380), *tones[i % 5])
                   for i, x in enumerate(range(-1290, 1400, 235)))
    hedge = fill(circles(*((x, KERB_Y - 30, chance.uniform(56, 84)) for x in range(-1350, 1400, 90))), "#8FD37C")
    paving = box(0, KERB_Y + 200, 2720, 400)
    stones, y = "", KERB_Y + 14
    for row in range(8):
        h = 26 + 7 * row
        y += h
        stones += "".join(fill(box(x + row % 2 * 2 * h, y - h / 2, 4 * h - 10, h - 7, h),
                               mix("#FBE5C2", "#F2D2A2", chance.random()))
                          for x in range(-1500, 1500, 4 * h))
    return (sky + sun + clouds + hills + town + hedge + fill(paving, "#EAC694") + stones
            + outlined(box(0, KERB_Y, 2740, 22), "#FFF0D4", 4, "#D9B078"))


picture("Select/Street/street", (2700, 1560), street(), density=.6, alone=True)
