"""Shared fixtures: the source tree's examples, the command-line program and
a small deck (a steel pipe pile in two soft clay layers, US units)."""
import os
import pathlib
import shutil

import pytest

import tulvo

SOURCE_DIR = pathlib.Path(os.environ.get("TULVO_SOURCE_DIR", pathlib.Path(__file__).resolve().parents[2]))


@pytest.fixture
def example():
    return lambda name: SOURCE_DIR / "examples" / name


@pytest.fixture
def cli():
    path = os.environ.get("TULVO_CLI") or shutil.which("tulvo")
    if not path:
        pytest.skip("the tulvo command-line program is not built (set TULVO_CLI)")
    return path


def pipe_pile_deck():
    """The deck of examples/pipe_pile_soft_clay_us.dat, built from objects."""
    return tulvo.Deck(
        units="USCS",
        title=["Example: steel pipe pile in soft clay"],
        sections=[tulvo.PipeSection(length=60.0, diameter=24.0, wall=0.5, yield_stress=36000, modulus=29000000)],
        layers=[tulvo.Layer("SoftClay", 0.0, 20.0, [52.6, 300, 0.02], [52.6, 500, 0.02]),
                tulvo.Layer("SoftClay", 20.0, 70.0, [55.0, 500, 0.01], [55.0, 1000, 0.01])],
        loads=[tulvo.LoadCase("shear-moment", 20000, 0, axial=100000),
               tulvo.LoadCase("shear-slope", 20000, 0, axial=100000)],
        print_py_depths=[5.0, 10.0, 25.0],
        print_increment=2,
    )


@pytest.fixture
def deck():
    return pipe_pile_deck()
