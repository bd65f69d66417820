"""Turns the recipes under resources/sounds into WAV files."""
import importlib
import sys
import wave

from sources import RESOURCES

sys.path.insert(0, str(RESOURCES))
from sounds import synth  # noqa: E402

RECIPES = sorted((RESOURCES / "sounds").glob("*.py"))


def load_sounds():
    for script in RECIPES:
        importlib.import_module(f"sounds.{script.stem}")
    return synth.SOUNDS


def bake_clip(out, name):
    samples = synth.render(load_sounds()[name])
    with wave.open(str(out / f"{name}.wav"), "wb") as file:
        file.setparams((1, 2, synth.RATE, 0, "NONE", ""))
        file.writeframes((samples * 32767).round().astype("<i2").tobytes())
