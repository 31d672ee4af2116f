"""Tulvo: laterally loaded piles by the p-y method, from Python.

    import tulvo
    r = tulvo.run("examples/pipe_pile_soft_clay_us.dat")
    r.cases[0].deflection          # numpy array along the pile, node 1 at the head
    r.nodes                        # pandas table of every case (when pandas is installed)

    deck = tulvo.Deck(...)         # a deck built from plain Python objects
    table = tulvo.sweep(lambda length: deck.replace(length=length), {"length": [40, 50, 60]}, workers=2)

Every run is made in memory by the engine (nothing is written unless asked),
with Python's interpreter lock released, so runs on several threads proceed at
once. A run that ends with an input or runtime error raises TulvoError, which
carries the error number and the error's text.
"""
from ._result import Result, TulvoError, InputError, EngineRuntimeError, run
from ._deck import (Deck, PipeSection, DrilledShaft, RawSection, Layer, LoadCase, CRITERIA,
                    HEAD_CONDITIONS)
from ._sweep import sweep, fill_template, SWEEP_COLUMNS

__version__ = "0.1.0"

__all__ = ["run", "Result", "TulvoError", "InputError", "EngineRuntimeError", "Deck", "PipeSection", "DrilledShaft",
           "RawSection", "Layer", "LoadCase", "CRITERIA", "HEAD_CONDITIONS", "sweep",
           "fill_template", "SWEEP_COLUMNS", "__version__"]
