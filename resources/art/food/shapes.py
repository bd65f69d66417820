"""Small drawing helpers that the food pictures share."""
import hashlib
import math

from kit import *

WHITE, INK, BLUSH = "#FFFFFF", "#4A2C2A", "#FF8FA3"
LEAF = "#5DBB46"


def around(count, *parts, start=0):
    """Markup repeated in a full turn about the origin."""
    return "".join(at(0, 0, *parts, turn=start + 360 * i / count) for i in range(count))


def dots(colour, r, *points, opacity=1):
    return fill("".join(circle(x, y, r) for x, y in points), colour, opacity)


def ball(x, y, r, colour, width=4, inside=""):
    highlight = glint(x, y, r * .68, max(3, r * .13))
    return plump(circle(x, y, r), colour, r * .16, width, inside + highlight)


def small(d, colour, inside="", outline=None):
    """The house style at the size of a topping."""
    return plump(d, colour, 6, 4, inside, outline)


def merged(shapes, colour, inside="", depth=6, width=4, outline=None):
    """Overlapping shapes painted as one, with a single outline round them all."""
    rim = "".join(line(d, outline or edge(colour), 2 * width) for d in shapes)
    shade = "".join(fill(d, darker(colour)) for d in shapes)
    lit = at(-depth * .7, -depth, [fill(d, colour) for d in shapes])
    name = "m" + hashlib.md5("".join(shapes).encode()).hexdigest()[:10]
    paths = "".join(f'<path d="{d}"/>' for d in shapes)
    return f'{rim}{shade}<clipPath id="{name}">{paths}</clipPath><g clip-path="url(#{name})">{lit}{inside}</g>'


def scalloped(x, y, r, count, bulge=.6):
    """A circle with a rim of `count` round bumps."""
    points = [polar(r, 360 * i / count, x, y) for i in range(count + 1)]
    arc = math.dist(points[0], points[1]) * bulge
    return "M{:.1f} {:.1f}".format(*points[0]) + "".join(f"A{arc:.1f} {arc:.1f} 0 0 1 {a:.1f} {b:.1f}" for a, b in points[1:]) + "Z"


def ring(x, y, outer, inner):
    return circle(x, y, outer) + f"M{x - inner} {y}a{inner} {inner} 0 1 0 {2 * inner} 0a{inner} {inner} 0 1 0 {-2 * inner} 0Z"


def droplet(x, y, r):
    return f"M{x} {y - 1.9 * r}C{x + .5 * r} {y - r} {x + r} {y - .6 * r} {x + r} {y}a{r} {r} 0 0 1 {-2 * r} 0" \
           f"C{x - r} {y - .6 * r} {x - .5 * r} {y - r} {x} {y - 1.9 * r}Z"


def spiral(radius, turns, start=0):
    steps = int(turns * 12)
    return smooth([polar(radius * i / steps, start + 30 * i) for i in range(steps + 1)], closed=False)


def stripes(colour, width, gap, turn=0, reach=140):
    return at(0, 0, line("".join(f"M{x} {-reach}V{reach}" for x in range(-reach // gap * gap, reach + 1, gap)), colour, width), turn=turn)


def leaf(length, colour=LEAF, girth=.42, width=4, vein=None):
    """A leaf that grows upward from the origin."""
    w, h = length * girth, length
    shape = f"M0 0C{-w * 1.25} {-h * .12} {-w} {-h * .72} 0 {-h}C{w} {-h * .72} {w * 1.25} {-h * .12} 0 0Z"
    ribs = "".join(f"M{-w * s} {-h * (t + .14)}L0 {-h * t}L{w * s} {-h * (t + .14)}" for t, s in ((.2, .5), (.44, .4)))
    veins = line(f"M0 {h * .08}V{-h * .78}" + (ribs if length > 45 else ""), vein or darker(colour, .32), width * .8)
    return plump(shape, colour, length * .06, width) + veins


def eyes(gap=16, r=5.5):
    return both_sides(fill(ellipse(gap, 0, r, r * 1.15), INK)) + dots(WHITE, r * .38, (-gap - r * .3, -r * .4), (gap - r * .3, -r * .4))


def face(x=0, y=0, scale=1, mouth="M-6 8Q0 15 6 8"):
    """Two bright eyes, a smile and rosy cheeks."""
    return at(x, y, both_sides(fill(ellipse(27, 10, 7, 4.5), BLUSH, .75)), eyes(), line(mouth, INK, 3), scale=scale)


def sprinkles(spots, length=5, width=4.5):
    colours = ("#FFFFFF", "#FFE14D", "#5CC8F5", "#7FDB5A", "#B084F5")
    return "".join(at(x, y, line(f"M{-length} 0H{length}", colours[i % len(colours)], width), turn=turn)
                   for i, (x, y, turn) in enumerate(spots))


def silhouette(*parts):
    """The shape of some markup as a dim patch in a white rim: the place where that thing belongs."""
    return ('<filter id="silhouette" x="-20%" y="-20%" width="140%" height="140%" color-interpolation-filters="sRGB">'
            '<feComponentTransfer in="SourceAlpha" result="solid"><feFuncA type="linear" slope="6"/></feComponentTransfer>'
            '<feGaussianBlur stdDeviation="6"/>'
            '<feComponentTransfer result="grown"><feFuncA type="linear" slope="14" intercept="-.8"/></feComponentTransfer>'
            '<feColorMatrix values="0 0 0 0 1 0 0 0 0 1 0 0 0 0 1 0 0 0 1 0"/>'
            '<feComposite in2="solid" operator="out" result="rim"/>'
            '<feColorMatrix in="solid" values="0 0 0 0 .36 0 0 0 0 .2 0 0 0 0 .12 0 0 0 .34 0"/>'
            '<feComposite in2="rim" operator="over"/></filter>'
            f'<g filter="url(#silhouette)">{"".join(parts)}</g>')
