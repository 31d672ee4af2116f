"""A deck builder: pile sections, soil layers and load cases as plain Python
objects, written out as the keyword input data file of the engine, so that a
study never edits input text by hand.

Units follow the deck's `units`: "USCS" (lengths of sections and layers in
ft, section dimensions in in, stresses in psi, unit weights in pcf, soil
strengths in psf, loads in lb and in-lb) or "SI" (m, mm for section
dimensions, kPa, kN/m3, kN and kN-m), exactly as the input data file takes
them.
"""
import copy
import dataclasses
from dataclasses import dataclass, field
from typing import Sequence, Union

# Criterion numbers of the soil layer lines, by the engine's 8-character codes.
CRITERIA = {
    "SoftClay": 1, "SoftClyJ": 2, "StfClyBW": 3, "StfClyAW": 4, "StfClyAK": 5, "Sand": 6, "API Sand": 7,
    "Liq Sand": 8, "HyLiqSnd": 9, "WeakRock": 10, "Vuggy LS": 11, "Piedmont": 12, "MassRock": 13,
    "KS Loess": 14, "Cem Silt": 15, "Elast SG": 16, "User p-y": 17, "Frz Soil": 18,
}

# Pile-head conditions: the two values a load case gives.
HEAD_CONDITIONS = {
    "shear-moment": 1, "shear-slope": 2, "shear-rotational-stiffness": 3, "deflection-moment": 4,
    "deflection-slope": 5,
}


def _num(v):
    """A number as the input data file takes it (integers stay integers)."""
    if isinstance(v, bool):
        raise TypeError("a number is expected, not a bool")
    if isinstance(v, int):
        return str(v)
    f = float(v)
    if f != f or f in (float("inf"), float("-inf")):
        raise ValueError(f"{v!r} is not a finite number")
    return repr(f)


@dataclass
class PipeSection:
    """A steel pipe pile section: length (ft | m), outside diameter and wall
    thickness (in | mm), yield stress and elastic modulus (psi | kPa)."""
    length: float
    diameter: float
    wall: float
    yield_stress: float
    modulus: float
    shear_capacity: float = 0.0

    def lines(self):
        return ["4", _num(self.length), _num(self.shear_capacity), _num(self.diameter), _num(self.wall),
                _num(self.yield_stress), _num(self.modulus)]


@dataclass
class DrilledShaft:
    """A round drilled shaft with bars on a circle: length (ft | m), diameter
    (in | mm), concrete strength (psi | kPa), aggregate size (in | mm), bar
    yield stress and modulus (psi | kPa), number of bundles and bars per
    bundle, bar diameter (in | mm) and area (in2 | mm2), clear cover and
    cage offset (in | mm)."""
    length: float
    diameter: float
    concrete_strength: float
    aggregate_size: float
    bar_yield_stress: float
    bar_modulus: float
    bundles: int
    bars_per_bundle: int
    bar_diameter: float
    bar_area: float
    cover: float
    cage_offset: float = 0.0
    shear_capacity: float = 0.0

    def lines(self):
        return ["1", _num(self.length), _num(self.shear_capacity), _num(self.diameter),
                _num(self.concrete_strength), _num(self.aggregate_size), "Use default concrete tensile strength",
                "Use internal stress-strain curve for concrete", "Rebar Arrangement Not Same As Section Above",
                "Rebar in circle", _num(self.bar_yield_stress), _num(self.bar_modulus), _num(int(self.bundles)),
                _num(int(self.bars_per_bundle)), _num(self.bar_diameter), _num(self.bar_area), _num(self.cover),
                _num(self.cage_offset)]


@dataclass
class RawSection:
    """Any other section: its type code, its length and the lines that follow
    the length, as the input data file holds them."""
    type_code: int
    length: float
    rest: Sequence[Union[str, float]] = ()

    def lines(self):
        return [str(int(self.type_code)), _num(self.length)] + [r if isinstance(r, str) else _num(r)
                                                                 for r in self.rest]


@dataclass
class Layer:
    """A soil layer: its criterion (a code of CRITERIA or its number), the
    depths of its top and bottom below the pile head (ft | m), and the values
    of the criterion at its top and at its bottom (the bottom ones default to
    the top ones). User p-y curves give their point lines in the values too."""
    criterion: Union[str, int]
    top: float
    bottom: float
    top_values: Sequence[float]
    bottom_values: Sequence[float] = None

    def number(self):
        if isinstance(self.criterion, str):
            key = self.criterion if self.criterion in CRITERIA else self.criterion.strip()
            if key not in CRITERIA:
                raise ValueError(f"unknown criterion {self.criterion!r}; known: {', '.join(CRITERIA)}")
            return CRITERIA[key]
        return int(self.criterion)

    def lines(self):
        bottom = self.top_values if self.bottom_values is None else self.bottom_values
        return [f"{self.number()} {_num(self.top)} {_num(self.bottom)}",
                " ".join(_num(v) for v in self.top_values), " ".join(_num(v) for v in bottom)]


@dataclass
class LoadCase:
    """A pile-head load case: its condition (a key of HEAD_CONDITIONS or 1 to
    5), the two values of the condition (shear lb | kN, moment in-lb | kN-m,
    slope, rotational stiffness, deflection in | m), the axial thrust, and
    whether pile-head deflection versus pile length is asked for."""
    condition: Union[str, int]
    value1: float
    value2: float = 0.0
    axial: float = 0.0
    deflection_vs_length: bool = False

    def line(self, number):
        cond = HEAD_CONDITIONS[self.condition] if isinstance(self.condition, str) else int(self.condition)
        return (f"{number} {cond} {_num(self.value1)} {_num(self.value2)} {_num(self.axial)} "
                f"{0 if self.deflection_vs_length else 1}")


@dataclass
class Deck:
    """A whole input data file. `text()` gives the keyword text, `write(path)`
    writes it, `replace(**changes)` gives a changed copy and
    `with_pile_length(L)` a copy whose last section makes the pile L long."""
    sections: list
    layers: list = field(default_factory=list)
    loads: list = field(default_factory=list)
    units: str = "USCS"
    title: Sequence[str] = ("Deck written by the tulvo Python package",)
    increments: int = 100
    iterations: int = 100
    max_deflection: float = None   # default 100 in or 2.54 m
    tolerance: float = None        # default 1e-5 in or 2.54e-7 m
    cyclic_cycles: float = None    # None: static loading
    print_py_depths: Sequence[float] = ()
    print_increment: int = 1
    narrow_report: bool = False
    ground_slope: float = 0.0
    batter: float = 0.0
    ei_only: bool = False
    axial_thrusts: Sequence[float] = ()   # of a bending-stiffness-only deck

    def replace(self, **changes):
        return dataclasses.replace(copy.deepcopy(self), **changes)

    @property
    def pile_length(self):
        return sum(float(s.length) for s in self.sections)

    def with_pile_length(self, length):
        d = copy.deepcopy(self)
        rest = sum(float(s.length) for s in d.sections[:-1])
        if length <= rest:
            raise ValueError(f"a pile of {length} is not longer than its upper sections ({rest})")
        d.sections[-1].length = length - rest
        return d

    def text(self):
        if self.units not in ("USCS", "SI"):
            raise ValueError("units must be 'USCS' or 'SI'")
        si = self.units == "SI"
        title = list(self.title)[:5]
        if any("\n" in t or "\r" in t for t in title):
            raise ValueError("a title line may not hold a line break")
        out = ["TULVOP9", "TITLE"] + title + [""] * (5 - len(title))
        out += ["OPTIONS", f"Units {self.units}", "UseLRFD NO", f"ComputeEIOnly {'YES' if self.ei_only else 'NO'}"]
        if self.cyclic_cycles is None:
            out.append("Loading STATIC")
        else:
            out += ["Loading CYCLIC", _num(float(self.cyclic_cycles))]
        out += ["UsePYModifiers NO", "UseTipShear NO", "UseDistributedLoading NO", "UseSoilMovement NO",
                "ComputeKmatrix NO", "ComputePushover NO", "ComputePileBuckling NO",
                "NumberPileIncrements", _num(int(self.increments)), "IterationsLimit", _num(int(self.iterations)),
                "MaxDeflectionLimit",
                _num(self.max_deflection if self.max_deflection is not None else (2.54 if si else 100.0)),
                "ConvergenceTolerance",
                _num(self.tolerance if self.tolerance is not None else (2.54e-7 if si else 1e-5)),
                f"PrintPYCurves {'YES' if self.print_py_depths else 'NO'}",
                "PrintSummaryOnly NO", _num(int(self.print_increment)),
                f"PrintNarrowReport {'YES' if self.narrow_report else 'NO'}", "END OPTIONS"]
        out += ["SECTIONS", str(len(self.sections))]
        for k, s in enumerate(self.sections, 1):
            out += [str(k)] + s.lines()
        if self.ei_only:
            out += ["AXIAL THRUST LOADS", str(len(self.axial_thrusts))] + [_num(a) for a in self.axial_thrusts]
        else:
            out += ["SOIL LAYERS", str(len(self.layers))]
            for layer in self.layers:
                out += layer.lines()
            out += ["PILE BATTER AND SLOPE", _num(float(self.ground_slope)), _num(float(self.batter))]
            out += ["LOADING", str(len(self.loads))] + [c.line(k) for k, c in enumerate(self.loads, 1)]
            if self.print_py_depths:
                out += ["DEPTHS OF PRINTED P-Y CURVES", str(len(self.print_py_depths))]
                out += [f"{k} {_num(d)}" for k, d in enumerate(self.print_py_depths, 1)]
        out.append("END")
        return "\n".join(out) + "\n"

    def write(self, path):
        with open(path, "w", encoding="ascii", newline="\n") as f:
            f.write(self.text())
