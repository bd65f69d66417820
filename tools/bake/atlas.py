"""Packs the pictures of one folder into trimmed pages and an index."""
import json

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
# As in engine/physics/SpriteTracing.cpp.
CELLS, SOLID_ALPHA = 48, 110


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
    (out / "atlas.json").write_text(json.dumps({"pages": sizes, "sprites": sprites}))
    if silhouettes:
        (out / "silhouettes.json").write_text(json.dumps({"sprites": silhouettes}))
