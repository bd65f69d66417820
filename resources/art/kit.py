"""The drawing kit: how a picture is declared, and the house style as a handful of functions.

A picture is a piece of SVG whose origin is its centre, with y pointing down, in the units of the scene that shows it.
Shape functions give path data; paint functions give markup; markup is joined with `+` or nested in `at`.
"""
import colorsys
import hashlib
import math
import random
from dataclasses import dataclass

# What the scripts declare.

FILTERS = "".join(
    f'<filter id="{name}" x="-40%" y="-40%" width="180%" height="190%" color-interpolation-filters="sRGB">'
    f'<feGaussianBlur in="SourceAlpha" stdDeviation="{softness}"/><feOffset dy="{offset}" result="shape"/>'
    f'<feFlood flood-color="#6B3410" flood-opacity="{opacity}"/><feComposite in2="shape" operator="in"/>'
    '<feMerge><feMergeNode/><feMergeNode in="SourceGraphic"/></feMerge></filter>'
    for name, softness, offset, opacity in (("drop", 7, 12, .3), ("lift", 1.5, 4, .35)))


@dataclass
class Picture:
    path: str
    size: tuple
    svg: str
    pivot: tuple = (.5, .5)
    border: tuple = None
    density: float = 1
    alone: bool = False


@dataclass
class Video:
    path: str
    size: tuple
    frames: list
    fps: int
    sound: str


PICTURES, FILES, VIDEOS = {}, {}, {}
STICKER_SHEETS = set()


def document(size, body):
    w, h = size
    return (f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="{-w / 2} {-h / 2} {w} {h}" preserveAspectRatio="none" '
            f'stroke-linecap="round" stroke-linejoin="round"><defs>{FILTERS}</defs>{_join(body)}</svg>')


def _declare(table, entry):
    if entry.path in table:
        raise ValueError(f"{entry.path} is declared twice")
    table[entry.path] = entry


def picture(path, size, body, pivot=(.5, .5), border=None, density=1, alone=False):
    """Declares the sprite `path`. The sprites of one folder share an atlas.

    `size` is its native size; empty margins cost no memory. `pivot` counts from the bottom left. `border` is (left,
    bottom, right, top) of a sliced sprite. `density` is pixels per unit: lower it for large, soft pictures. `alone`
    gives it a texture of its own, as tiled pictures and textures of meshes need.
    """
    _declare(PICTURES, Picture(path, size, document(size, body), pivot, border, density, alone))


def sticker_sheet(folder):
    """Declares that the sprites of `folder` are shown mixed, by the hundred, and touched by their outlines.

    They get large pages, which keeps the draw calls few, and their silhouettes are baked, so that tracing decodes nothing.
    """
    STICKER_SHEETS.add(folder)


def picture_file(path, size, body, density=1):
    """Declares a plain PNG file, files/`path`.png, for readers other than the game's sprites."""
    _declare(FILES, Picture(path, size, document(size, body), density=density))


def video(path, size, frames, fps=15, sound=None):
    """Declares videos/`path`.mp4, made of one body a frame and, if named, a baked sound."""
    _declare(VIDEOS, Video(path, size, [document(size, frame) for frame in frames], fps, sound))


# Colours.

def _rgb(colour):
    digits = colour.lstrip("#")
    if len(digits) == 3:
        digits = "".join(d * 2 for d in digits)
    return [int(digits[i:i + 2], 16) / 255 for i in (0, 2, 4)]


def _hex(rgb):
    return "#" + "".join(f"{round(255 * min(1, max(0, c))):02X}" for c in rgb)


def mix(a, b, amount):
    return _hex(x + (y - x) * amount for x, y in zip(_rgb(a), _rgb(b)))


def lighter(colour, amount=.35):
    return mix(colour, "#FFFFFF", amount)


def darker(colour, amount=.14):
    """A deeper tone that stays lively: yellows turn towards orange, whites towards blue-grey, none towards mud."""
    h, s, v = colorsys.rgb_to_hsv(*_rgb(colour))
    if s < .04:
        h = .61
    elif .04 < h < .19:
        h -= amount * .07
    return _hex(colorsys.hsv_to_rgb(h, min(1, s + amount * .55), v * (1 - amount * .8)))


def edge(colour):
    """The outline tone of a colour."""
    return darker(colour, .4)


# Shapes.

def _n(value):
    return f"{value:.2f}".rstrip("0").rstrip(".")


def _points(points):
    return " ".join(f"{_n(x)} {_n(y)}" for x, y in points)


def polar(radius, degrees, x=0, y=0):
    """The point at an angle, clockwise from the top."""
    return x + radius * math.sin(math.radians(degrees)), y - radius * math.cos(math.radians(degrees))


def ellipse(x, y, rx, ry):
    arc = f"a{_n(rx)} {_n(ry)} 0 1 1"
    return f"M{_n(x - rx)} {_n(y)}{arc} {_n(2 * rx)} 0{arc} {_n(-2 * rx)} 0Z"


def circle(x, y, r):
    return ellipse(x, y, r, r)


def box(x, y, w, h, r=0):
    """A rectangle centred on (x, y) with round corners."""
    r = min(r, w / 2, h / 2)
    arc = f"a{_n(r)} {_n(r)} 0 0 1"
    return (f"M{_n(x - w / 2 + r)} {_n(y - h / 2)}h{_n(w - 2 * r)}{arc} {_n(r)} {_n(r)}v{_n(h - 2 * r)}{arc} {_n(-r)} "
            f"{_n(r)}h{_n(2 * r - w)}{arc} {_n(-r)} {_n(-r)}v{_n(2 * r - h)}{arc} {_n(r)} {_n(-r)}Z")


def polygon(points, r=0):
    """A closed outline through `points`, each corner rounded over the distance r."""
    def towards(p, q):
        share = min(.5, r / (math.dist(p, q) or 1))
        return p[0] + (q[0] - p[0]) * share, p[1] + (q[1] - p[1]) * share

    corners = zip(points[-1:] + points[:-1], points, points[1:] + points[:1])
    return "M" + "L".join(f"{_points([towards(p, a)])}Q{_points([p, towards(p, b)])}" for a, p, b in corners) + "Z"


def smooth(points, closed=True):
    """A flowing curve through `points`."""
    p = points[-1:] + points + points[:2] if closed else points[:1] + points + points[-1:]
    d = f"M{_points(points[:1])}"
    for a, b, c, e in zip(p, p[1:], p[2:], p[3:]):
        d += "C" + _points([(b[0] + (c[0] - a[0]) / 6, b[1] + (c[1] - a[1]) / 6),
                            (c[0] - (e[0] - b[0]) / 6, c[1] - (e[1] - b[1]) / 6), c])
    return d + ("Z" if closed else "")


def blob(x, y, r, wobble=.08, lobes=9, seed=0):
    """A hand-made circle."""
    chance = random.Random(seed)
    return smooth([polar(r * (1 + chance.uniform(-wobble, wobble)), 360 * i / lobes, x, y) for i in range(lobes)])


def star(x, y, r, inner=.52, tips=5, rounding=None):
    points = [polar(r * (inner if i % 2 else 1), 180 * i / tips, x, y) for i in range(2 * tips)]
    return polygon(points, r * .16 if rounding is None else rounding)


def heart(x, y, r):
    p = [(x + a * r, y + b * r) for a, b in ((0, -.45), (.4, -1.2), (1.75, -.45), (0, .9), (-1.75, -.45), (-.4, -1.2))]
    return f"M{_points(p[:1])}C{_points(p[1:4])}C{_points(p[4:] + p[:1])}Z"


def scatter(count, radius, seed=0, gap=0):
    """Up to `count` (x, y, degrees) inside a circle, at least `gap` apart."""
    chance, spots = random.Random(seed), []
    for _ in range(count * 60):
        x, y = polar(radius * math.sqrt(chance.random()), chance.uniform(0, 360))
        if len(spots) < count and all(math.dist((x, y), spot[:2]) >= gap for spot in spots):
            spots.append((x, y, chance.uniform(0, 360)))
    return spots


# Paint.

def _join(parts):
    return parts if isinstance(parts, str) else "".join(_join(part) for part in parts)


def _id(*content):
    return "i" + hashlib.md5(repr(content).encode()).hexdigest()[:10]


def _opacity(opacity):
    return "" if opacity == 1 else f' opacity="{_n(opacity)}"'


def fill(d, paint, opacity=1):
    """A flat shape. `paint` is a colour or a gradient."""
    if isinstance(paint, tuple):
        return paint[1] + fill(d, paint[0], opacity)
    return f'<path d="{d}" fill="{paint}"{_opacity(opacity)}/>'


def line(d, colour, width=5, opacity=1):
    return f'<path d="{d}" fill="none" stroke="{colour}" stroke-width="{_n(width)}"{_opacity(opacity)}/>'


def outlined(d, colour, width=5, outline=None):
    return fill(d, colour) + line(d, outline or edge(colour), width)


def plump(d, colour, depth=10, width=5, inside="", outline=None, shade=None):
    """The house style: a base tone, a shade `depth` thick at the lower right and an outline of the colour's own.

    `inside` (patterns, a `shine`) is clipped to the shape.
    """
    lit = at(-depth * .7, -depth, fill(d, colour))
    return fill(d, shade or darker(colour)) + clip(d, lit, inside) + line(d, outline or edge(colour), width)


def tube(d, colour, thickness, width=5):
    """An outlined stroke: a handle, a stalk, a ring."""
    return line(d, edge(colour), thickness + 2 * width) + line(d, colour, thickness)


def shine(d, width=8, opacity=.55):
    """A highlight along a path."""
    return line(d, "#FFFFFF", width, opacity)


def glint(x, y, r, width=8, opacity=.55):
    """The highlight of something round, at its top left."""
    return shine(f"M{_points([polar(r, -68, x, y)])}A{_n(r)} {_n(r)} 0 0 1 {_points([polar(r, -24, x, y)])}", width, opacity)


def _gradient(kind, geometry, stops):
    name, markup = _id(kind, geometry, stops), ""
    for i, stop in enumerate(stops):
        offset, colour, *opacity = (i / (len(stops) - 1), stop) if isinstance(stop, str) else stop
        markup += f'<stop offset="{offset}" stop-color="{colour}" stop-opacity="{opacity[0] if opacity else 1}"/>'
    return f"url(#{name})", f'<{kind} id="{name}" {geometry}>{markup}</{kind}>'


def linear(*stops, to=(0, 1)):
    """A gradient over a shape's box. A stop is a colour, (offset, colour) or (offset, colour, opacity)."""
    return _gradient("linearGradient", f'x2="{to[0]}" y2="{to[1]}"', stops)


def radial(*stops, centre=(.5, .5), r=.5):
    return _gradient("radialGradient", f'cx="{centre[0]}" cy="{centre[1]}" r="{r}"', stops)


def lettering(words, x, y, size, colour, outline=None, width=0, font="Quicksand"):
    """Centred bold letters, for logos and labels."""
    start = f'<text x="{x}" y="{y}" font-family="{font}" font-weight="bold" font-size="{size}" text-anchor="middle"'
    back = f'{start} fill="{outline}" stroke="{outline}" stroke-width="{width}">{words}</text>' if outline else ""
    return f'{back}{start} fill="{colour}">{words}</text>'


# Grouping.

def at(x, y, *parts, turn=0, scale=1, opacity=1):
    """Places markup: scaled (a number or a pair), turned clockwise, then moved."""
    sx, sy = scale if isinstance(scale, tuple) else (scale, scale)
    transform = f"translate({_n(x)} {_n(y)}) rotate({_n(turn)}) scale({sx:.4g} {sy:.4g})"
    return f'<g transform="{transform}"{_opacity(opacity)}>{_join(parts)}</g>'


def both_sides(*parts):
    """Markup and its mirror image."""
    return _join(parts) + at(0, 0, *parts, scale=(-1, 1))


def clip(d, *parts):
    return f'<clipPath id="{_id(d)}"><path d="{d}"/></clipPath><g clip-path="url(#{_id(d)})">{_join(parts)}</g>'


def blur(amount, *parts):
    name = _id("blur", amount)
    return (f'<filter id="{name}" x="-60%" y="-60%" width="220%" height="220%" color-interpolation-filters="sRGB">'
            f'<feGaussianBlur stdDeviation="{amount}"/></filter><g filter="url(#{name})">{_join(parts)}</g>')


def drop(*parts):
    """The soft warm shadow of something that rests on a table. Leave it 35 units of room."""
    return f'<g filter="url(#drop)">{_join(parts)}</g>'


def lift(*parts):
    """The thin shadow of something flat, like a slice on the cheese."""
    return f'<g filter="url(#lift)">{_join(parts)}</g>'


def round_button(colour, icon, pressed=False):
    """The game's button, for a picture of 240 x 240. `icon` is white markup about 110 units across."""
    colour = darker(colour, .1) if pressed else colour
    face = plump(circle(0, 0, 82), colour, depth=9, inside=glint(0, 0, 66, 10))
    return at(0, 0, drop(fill(circle(0, 0, 94), "#FFFFFF")), face, lift(icon), scale=.94 if pressed else 1)
