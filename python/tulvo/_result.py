"""One run of the engine and its results: numpy arrays per load case, pandas
tables when pandas is installed, the run code, the messages and the report."""
import os

import numpy as np

from . import _tulvo

try:
    import pandas as _pd
except ImportError:  # pandas is optional: the arrays are there without it
    _pd = None


class TulvoError(Exception):
    """A run that ended with an error.

    run_code: the engine's run code (100 + n after input error n, 200 + n after runtime error n)
    number:   the error number n
    kind:     "input" or "runtime" (or "other" for a code outside both ranges)
    text:     the error's block as the engine wrote it, then the closing line
    result:   the Result of the run (its report and messages)
    """

    def __init__(self, result):
        self.result = result
        self.run_code = result.run_code
        if 100 <= self.run_code <= 199:
            self.kind, self.number = "input", self.run_code - 100
        elif 200 <= self.run_code <= 299:
            self.kind, self.number = "runtime", self.run_code - 200
        else:
            self.kind, self.number = "other", self.run_code
        self.text = result.error_text
        super().__init__(f"{self.kind} error {self.number} (run code {self.run_code})\n{self.text}")


class InputError(TulvoError):
    """A run that ended with an input error."""


class EngineRuntimeError(TulvoError):
    """A run that ended with a runtime error."""


class Case:
    """Results of one load case along the pile (node 1 at the pile head), in
    the units of the run (in, lb or m, kN)."""

    def __init__(self, d):
        self.number = d["number"]
        self.depth = d["depth"]
        self.deflection = d["deflection"]
        self.moment = d["moment"]
        self.shear = d["shear"]
        self.soil_reaction = d["soil_reaction"]
        self.ei = d["ei"]

    @property
    def table(self):
        """The node table as a pandas DataFrame (needs pandas)."""
        _need_pandas()
        return _pd.DataFrame({"depth": self.depth, "deflection": self.deflection, "moment": self.moment,
                              "shear": self.shear, "soil_reaction": self.soil_reaction, "ei": self.ei})

    def __repr__(self):
        return f"<tulvo load case {self.number}: {len(self.depth)} nodes>"


class Curve:
    """A printed p-y curve or a bending-stiffness curve: plain attributes and numpy arrays."""

    def __init__(self, d):
        self.__dict__.update(d)

    def __repr__(self):
        return "<tulvo curve " + ", ".join(f"{k}={v!r}" for k, v in self.__dict__.items()
                                           if not isinstance(v, np.ndarray)) + ">"


SUMMARY_COLUMNS = ("head_shear", "head_deflection", "max_moment", "max_shear", "head_rotation")


class Result:
    """The results of one run.

    run_code, ok, messages, report, plot (the plot file's text), error_text,
    analysis_type (2 bending stiffness only, 3 lateral), units (1 US, 2 SI),
    cases (list of Case), summary (dict of numpy arrays, one entry per load
    case: head_shear, head_deflection, max_moment, max_shear, head_rotation),
    py_curves and sections (lists of Curve), additional (records of the
    additional analyses: key, numbers, label).
    With pandas: nodes, summary_table, py_curve_table and section_table.
    """

    def __init__(self, d):
        self.run_code = d["run_code"]
        self.analysis_type = d["analysis_type"]
        self.units = d["units"]
        self.report = d["report"]
        self.plot = d["plot"]
        self.messages = d["messages"]
        block, closing = d["error_block"], d["error_closing"]
        self.error_text = (block.strip("\n") + ("\n\n" if block.strip() and closing else "") + closing).strip("\n")
        self.cases = [Case(c) for c in d["cases"]]
        rows = np.array(d["summary"], dtype=float).reshape(-1, len(SUMMARY_COLUMNS))
        self.summary = {name: rows[:, k] for k, name in enumerate(SUMMARY_COLUMNS)}
        self.py_curves = [Curve(c) for c in d["py_curves"]]
        self.sections = [Curve(c) for c in d["sections"]]
        self.additional = list(d["additional"])

    @property
    def ok(self):
        """True when the run ended without an error (warnings allowed)."""
        return self.run_code <= 0

    @property
    def nodes(self):
        """Every load case's node table in one pandas DataFrame with a column 'case'."""
        _need_pandas()
        frames = [c.table.assign(case=c.number) for c in self.cases]
        if not frames:
            return _pd.DataFrame(columns=["case", "depth", "deflection", "moment", "shear", "soil_reaction", "ei"])
        t = _pd.concat(frames, ignore_index=True)
        return t[["case"] + [c for c in t.columns if c != "case"]]

    @property
    def summary_table(self):
        _need_pandas()
        t = _pd.DataFrame(self.summary)
        t.insert(0, "case", np.arange(1, len(t) + 1))
        return t

    @property
    def py_curve_table(self):
        """Printed p-y curves as one table: curve, depth, y, p."""
        _need_pandas()
        return _pd.DataFrame({"curve": np.concatenate([[k + 1] * len(c.y) for k, c in enumerate(self.py_curves)] or [[]]),
                              "depth": np.concatenate([[c.depth] * len(c.y) for c in self.py_curves] or [[]]),
                              "y": np.concatenate([c.y for c in self.py_curves] or [[]]),
                              "p": np.concatenate([c.p for c in self.py_curves] or [[]])})

    @property
    def section_table(self):
        """Bending-stiffness curves as one table: section, axial_thrust, moment, ei, curvature."""
        _need_pandas()
        cs = self.sections
        return _pd.DataFrame({"section": np.concatenate([[c.section] * len(c.moment) for c in cs] or [[]]),
                              "axial_thrust": np.concatenate([[c.axial_thrust] * len(c.moment) for c in cs] or [[]]),
                              "moment": np.concatenate([c.moment for c in cs] or [[]]),
                              "ei": np.concatenate([c.ei for c in cs] or [[]]),
                              "curvature": np.concatenate([c.curvature for c in cs] or [[]])})

    def __repr__(self):
        return f"<tulvo result: run code {self.run_code}, {len(self.cases)} load case(s)>"


def _need_pandas():
    if _pd is None:
        raise ImportError("this table needs pandas; the numpy arrays are available without it")


def _input_text(text_or_path):
    """The input text and its name: a path (str or os.PathLike naming an
    existing file, or any os.PathLike) is read; other text is the input."""
    if hasattr(text_or_path, "text") and callable(text_or_path.text):  # a Deck
        return text_or_path.text(), "input.dat"
    if isinstance(text_or_path, os.PathLike) or (
            isinstance(text_or_path, str) and "\n" not in text_or_path and os.path.isfile(text_or_path)):
        with open(text_or_path, "rb") as f:
            return f.read().decode("latin-1"), os.path.basename(os.fspath(text_or_path))
    if isinstance(text_or_path, bytes):
        return text_or_path.decode("latin-1"), "input.dat"
    return str(text_or_path), "input.dat"


def run(text_or_path, *, decimal_comma=False, write_dir=None, raise_on_error=True, fixed_date_time=""):
    """Runs one analysis and returns its Result.

    text_or_path: the input text, a Deck, or the path of an input data file.
    decimal_comma: decimal commas in the report and the run messages.
    write_dir: when given, the report, plot and run message files are also
        written there (STEM.lp9o, .lp9p, .lp9r); otherwise nothing is written.
    raise_on_error: raise InputError / EngineRuntimeError when the run ends
        with an error (otherwise the Result carries the run code).
    """
    text, name = _input_text(text_or_path)
    d = _tulvo.run(text, 2 if decimal_comma else 1, name, os.fspath(write_dir) if write_dir else "",
                   fixed_date_time)
    r = Result(d)
    if raise_on_error and r.run_code > 0:
        if 100 <= r.run_code <= 199:
            raise InputError(r)
        if 200 <= r.run_code <= 299:
            raise EngineRuntimeError(r)
        raise TulvoError(r)
    return r
