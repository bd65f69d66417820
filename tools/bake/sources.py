"""Finds the picture sources and turns SVG into pixels."""
import importlib
import io
import subprocess
import sys
from pathlib import Path
from xml.etree import ElementTree

from PIL import Image

RESOURCES = Path(__file__).resolve().parents[2] / "resources"
ART = RESOURCES / "art"

sys.dont_write_bytecode = True
sys.path.insert(0, str(ART))
import kit  # noqa: E402


def load_art():
    """Runs every script under resources/art and adds the hand-drawn files under resources/art/svg."""
    for script in sorted(ART.rglob("*.py")):
        importlib.import_module(".".join(script.relative_to(ART).with_suffix("").parts))
    for file in sorted((ART / "svg").rglob("*.svg")):
        path, svg = file.relative_to(ART / "svg").with_suffix("").as_posix(), file.read_text()
        size = tuple(float(n) for n in ElementTree.fromstring(svg).get("viewBox").split()[2:])
        kit.PICTURES[path] = kit.Picture(path, size, svg)
    return kit


def rasterise(name, svg, size, density=1):
    width, height = (max(1, round(side * density)) for side in size)
    done = subprocess.run(["rsvg-convert", "-w", str(width), "-h", str(height)], input=svg.encode(), capture_output=True)
    if done.returncode:
        raise RuntimeError(f"{name}: {done.stderr.decode().strip()}")
    return Image.open(io.BytesIO(done.stdout)).convert("RGBA")
