"""Packs the pictures of one folder into trimmed pages and an index."""
import json
import struct

import lz4.block
import numpy

from sources import rasterise

# Pages are small so that a scene holds little of what it does not show.
PAGE = 1024
STICKER_PAGE = 4096
# A picture with more than this share of a page's area gets a texture of its own.
LARGEST_SHARED = (500 / 1024) ** 2
GAP = 2
# As in engine/assets/AtlasPage.cpp.
STRIP_ROWS = 32
# As in engine/render/Sprite.cpp.
INDEX_MAGIC = b"atlas 1\n"
# As in engine/physics/SpriteTracing.cpp.
CELLS, SOLID_ALPHA = 48, 110
# Pictures smaller than this on either side are drawn as they are stored.
SMALLEST_COVERED = 32
OUTLINE_CORNERS = 16
# The side of the squares of which the opaque middle of a picture is made. Smaller ones fit round shapes better, but
# each rectangle of them is two more triangles.
SOLID_CELL = 16
# Each rectangle is two more triangles, and setting up a triangle is not free either.
MOST_SOLID_PARTS, SMALLEST_SOLID_CELLS, SMALLEST_SOLID_SHARE = 8, 4, 0.03


def _trim(picture, image):
    if picture.border or picture.alone:
        return (0, 0) + image.size
    left, top, right, bottom = image.getchannel("A").getbbox() or (0, 0, 1, 1)
    # One empty pixel stays, so that filtering fades the edge instead of cutting it.
    return max(0, left - 1), max(0, top - 1), min(image.width, right + 1), min(image.height, bottom + 1)


def _empty_corners(image):
    """How far along both its edges each corner can be cut off, counter-clockwise from the bottom left."""
    ys, xs = numpy.nonzero(numpy.asarray(image.getchannel("A")))
    if not len(xs) or min(image.size) < 64:
        return 0, 0, 0, 0
    left, right, top, bottom = xs, image.width - 1 - xs, ys, image.height - 1 - ys
    # Neighbouring cuts must not cross, and filtering reaches a little beyond the last pixel.
    return [max(0, min(int((a + b).min()) - 3, min(image.size) // 2))
            for a, b in ((left, bottom), (right, bottom), (right, top), (left, top))]


def _hull(points):
    """The convex hull, counter-clockwise, without points on its edges."""
    points = sorted(set(points))

    def half(ordered):
        chain = []
        for point in ordered:
            while len(chain) >= 2 and _cross(chain[-2], chain[-1], point) <= 0:
                chain.pop()
            chain.append(point)
        return chain[:-1]

    return half(points) + half(points[::-1])


def _cross(o, a, b):
    return (a[0] - o[0]) * (b[1] - o[1]) - (a[1] - o[1]) * (b[0] - o[0])


def _meet(a, b, c, d):
    """Where the line through a and b meets the one through c and d, if it does ahead of b and behind c."""
    ab, cd = (b[0] - a[0], b[1] - a[1]), (d[0] - c[0], d[1] - c[1])
    across = ab[0] * cd[1] - ab[1] * cd[0]
    if across <= 1e-9:
        return None
    t = ((c[0] - a[0]) * cd[1] - (c[1] - a[1]) * cd[0]) / across
    return a[0] + ab[0] * t, a[1] + ab[1] * t


def _clipped(polygon, width, height):
    for axis, limit, keeps in ((0, 0, lambda v: v >= 0), (0, width, lambda v: v <= width),
                               (1, 0, lambda v: v >= 0), (1, height, lambda v: v <= height)):
        kept = []
        for a, b in zip(polygon, polygon[1:] + polygon[:1]):
            if keeps(a[axis]):
                kept.append(a)
            if keeps(a[axis]) != keeps(b[axis]):
                t = (limit - a[axis]) / (b[axis] - a[axis])
                kept.append((a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t))
        polygon = kept
    return polygon


def _outline(near):
    """A convex polygon of few corners round the pixels that can show, counter-clockwise in pixels from the bottom
    left. Cutting the corners off the hull one at a time, each where it adds the least, keeps it tight."""
    height, width = near.shape
    points = []
    for y in numpy.flatnonzero(near.any(axis=1)).tolist():
        xs = numpy.flatnonzero(near[y])
        points += [(int(xs[0]), y), (int(xs[0]), y + 1), (int(xs[-1]) + 1, y), (int(xs[-1]) + 1, y + 1)]
    polygon = [(float(x), float(y)) for x, y in _hull(points)]
    while len(polygon) > OUTLINE_CORNERS:
        best = None
        for i in range(len(polygon)):
            before, a, b, after = (polygon[(i + k) % len(polygon)] for k in (-1, 0, 1, 2))
            meeting = _meet(before, a, b, after)
            if meeting and (best is None or abs(_cross(a, meeting, b)) < best[0]):
                best = (abs(_cross(a, meeting, b)), i, meeting)
        if best is None:
            break
        _, i, meeting = best
        polygon[i] = meeting
        del polygon[(i + 1) % len(polygon)]
    return _clipped(polygon, width, height)


def _largest(cells):
    """The largest rectangle of true cells, as (area, row, column, rows, columns)."""
    rows, columns = cells.shape
    best, heights = (0, 0, 0, 0, 0), numpy.zeros(columns, int)
    for row in range(rows):
        heights = numpy.where(cells[row], heights + 1, 0)
        stack = []
        for column, height in enumerate(heights.tolist() + [0]):
            start = column
            while stack and stack[-1][1] >= height:
                start, tall = stack.pop()
                if tall * (column - start) > best[0]:
                    best = (tall * (column - start), row - tall + 1, start, tall, column - start)
            stack.append((start, height))
    return best


def _solid(inner):
    """A few rectangles [x, y, w, h] of whole cells of opaque pixels, the largest first, while they are worth their
    triangles."""
    height, width = inner.shape
    rows, columns = height // SOLID_CELL, width // SOLID_CELL
    cells = inner[:rows * SOLID_CELL, :columns * SOLID_CELL].reshape(rows, SOLID_CELL, columns, SOLID_CELL)
    cells = cells.all(axis=(1, 3))
    parts, smallest = [], max(SMALLEST_SOLID_CELLS, cells.sum() * SMALLEST_SOLID_SHARE)
    while len(parts) < MOST_SOLID_PARTS:
        area, row, column, tall, wide = _largest(cells)
        if area < smallest:
            break
        cells[row:row + tall, column:column + wide] = False
        parts.append([column * SOLID_CELL, row * SOLID_CELL, wide * SOLID_CELL, tall * SOLID_CELL])
    return parts


def _cover(image):
    """What of a picture is drawn: a convex outline round all that can show, and rectangles in which each pixel, with
    the neighbours that filtering reads, is opaque, so that what lies under them need not be drawn. In software, empty
    and hidden pixels are most of what a crowded scene costs."""
    alpha = numpy.asarray(image.getchannel("A"))[::-1]
    height, width = alpha.shape
    # Beyond its edge, filtering reads the edge again: the page's gap repeats it.
    opaque, seen = numpy.pad(alpha == 255, 1, "edge"), numpy.pad(alpha > 0, 1)
    inner, near = numpy.ones_like(alpha, bool), numpy.zeros_like(alpha, bool)
    for dy in range(3):
        for dx in range(3):
            inner &= opaque[dy:dy + height, dx:dx + width]
            near |= seen[dy:dy + height, dx:dx + width]
    if not near.any():
        return [], []
    return _outline(near), _solid(inner)


def _shelve(sizes, side):
    """Gives pages as lists of (key, x, y), tallest pictures first."""
    pages, x, y, shelf = [], side, side, 0
    for key, (w, h) in sorted(sizes.items(), key=lambda item: (-item[1][1], item[0])):
        w, h = w + 2 * GAP, h + 2 * GAP
        if x + w > side:
            x, y, shelf = 0, y + shelf, h
        if y + h > side:
            pages.append([])
            x, y, shelf = 0, 0, h
        pages[-1].append((key, x + GAP, y + GAP))
        x += w
    return pages


def _compose(placed, cuts):
    gap = GAP if placed[0][1] else 0
    width = max(x + cuts[key].width for key, x, _ in placed) + gap
    height = max(y + cuts[key].height for key, _, y in placed) + gap
    page = numpy.zeros((height, width, 4), numpy.uint8)
    for key, x, y in placed:
        # The rim is repeated into the gap, or a stretched picture would bleed into its neighbour.
        padded = numpy.pad(numpy.asarray(cuts[key]), ((gap, gap), (gap, gap), (0, 0)), "edge")
        page[y - gap:y - gap + padded.shape[0], x - gap:x - gap + padded.shape[1]] = padded
    return page


def _pack(page):
    """Premultiplied rows from the bottom. LZ4 unpacks ten times as fast as PNG, which a scene change needs."""
    packed = b""
    for row in range(0, len(page), STRIP_ROWS):
        strip = page[::-1][row:row + STRIP_ROWS].astype(numpy.uint16)
        strip[..., :3] = (strip[..., :3] * strip[..., 3:] + 127) // 255
        block = lz4.block.compress(strip.astype(numpy.uint8).tobytes(), "high_compression", compression=3, store_size=False)
        packed += len(block).to_bytes(4, "little") + block
    return packed


def _silhouette(image):
    """A "1" for each cell of a grid over the picture that holds anything solid, in rows from the bottom."""
    solid = numpy.asarray(image.getchannel("A"))[::-1] >= SOLID_ALPHA
    rows, columns = ([slice(i * n // CELLS, -(-(i + 1) * n // CELLS)) for i in range(CELLS)] for n in solid.shape)
    return "".join("1" if solid[row, column].any() else "0" for row in rows for column in columns)


def _index(sizes, sprites):
    """What engine/render/Sprite.cpp reads, in little-endian numbers: an index in text took longer to read than all
    the rest of making the first scene."""
    index = bytearray(INDEX_MAGIC)
    index += struct.pack("<I", len(sizes))
    for size in sizes:
        index += struct.pack("<2I", *size)
    index += struct.pack("<I", len(sprites))
    for name, sprite in sprites.items():
        encoded = name.encode()
        index += struct.pack("<H", len(encoded)) + encoded
        index += struct.pack("<20f", *sprite["size"], *sprite["pixels"], *sprite["pivot"], *sprite["offset"],
                             *sprite["border"], *sprite["rect"], *sprite["corners"])
        index += struct.pack("<I", sprite["page"])
        for shapes, numbers in ((sprite.get("outline", []), 2), (sprite.get("solid", []), 4)):
            index += struct.pack("<I", len(shapes))
            for shape in shapes:
                index += struct.pack(f"<{numbers}f", *shape)
    return bytes(index)


def bake_atlas(out, pictures, is_sticker_sheet):
    cuts, sprites, shared, pages, silhouettes = {}, {}, {}, [], {}
    side = STICKER_PAGE if is_sticker_sheet else PAGE
    for picture in pictures:
        name = picture.path.rpartition("/")[2]
        image = rasterise(picture.path, picture.svg, picture.size, picture.density)
        if is_sticker_sheet:
            silhouettes[name] = _silhouette(image)
        bounds = _trim(picture, image)
        cuts[name] = image.crop(bounds)
        sprites[name] = {"size": picture.size, "pixels": image.size, "pivot": picture.pivot,
                         "offset": (bounds[0], image.height - bounds[3]), "border": picture.border or (0, 0, 0, 0)}
        w, h = cuts[name].size
        if picture.alone or w * h > LARGEST_SHARED * side ** 2 or max(w, h) > side - 2 * GAP:
            pages.append([(name, 0, 0)])
        else:
            shared[name] = (w, h)

    sizes = []
    for number, placed in enumerate(pages + _shelve(shared, side)):
        page = _compose(placed, cuts)
        height, width, _ = page.shape
        (out / f"page-{number}.lz4").write_bytes(_pack(page))
        sizes.append((width, height))
        for name, x, y in placed:
            w, h = cuts[name].size
            sprites[name].update(corners=_empty_corners(cuts[name]), page=number, rect=(x, height - y - h, w, h))
            if min(w, h) >= SMALLEST_COVERED:
                outline, solid = _cover(cuts[name])
                sprites[name].update(outline=[[round(x, 3), round(y, 3)] for x, y in outline], solid=solid)
    (out / "atlas.index").write_bytes(_index(sizes, sprites))
    if silhouettes:
        (out / "silhouettes.json").write_text(json.dumps({"sprites": silhouettes}))
