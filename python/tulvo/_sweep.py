"""Parametric studies: one table of parameter sets, one run each, run on
threads (or on a Dask cluster), one table of results.

The table has the parameter columns, then SWEEP_COLUMNS for one load case:
run_code, head_deflection, head_rotation, max_moment, max_moment_depth,
max_shear, max_shear_depth, in the units of the run (in, lb or m, kN). The
largest moment and shear are the signed values of the largest size along the
pile, with the depth of the node where they occur. A run that ends with an
error keeps its run code and NaN values; it does not stop the sweep.
"""
import concurrent.futures
import os
import re
import sys

import numpy as np

from . import _tulvo
from ._deck import Deck

try:
    import pandas as _pd
except ImportError:
    _pd = None

SWEEP_COLUMNS = ("run_code", "head_deflection", "head_rotation", "max_moment", "max_moment_depth", "max_shear",
                 "max_shear_depth")

_PLACEHOLDER = re.compile(r"\{\{|\}\}|\{([^{}]*)\}|[{}]")


def fill_template(template, values):
    """Fills {name} placeholders with the values of a mapping; "{{" and "}}"
    give literal braces. The syntax of `tulvo batch --template`. A name not
    in the mapping, a lone brace or a value holding a line break is refused
    (ValueError): a value can never add lines, and so keywords, to a deck."""
    def one(m):
        t = m.group(0)
        if t in ("{{", "}}"):
            return t[0]
        if m.group(1) is None:
            raise ValueError(f"the template holds a lone {t!r}")
        name = m.group(1)
        if name not in values:
            raise ValueError(f"the template names {{{name}}}, which is not a parameter")
        v = values[name]
        s = str(v)
        if "\n" in s or "\r" in s:
            raise ValueError(f"the value of {name} holds a line break")
        return s
    return _PLACEHOLDER.sub(one, template)


def _parameter_rows(parameters):
    """Parameter names and one dict per parameter set."""
    if _pd is not None and isinstance(parameters, _pd.DataFrame):
        return [str(c) for c in parameters.columns], parameters.to_dict("records")
    if isinstance(parameters, dict):
        names = list(parameters)
        cols = [list(parameters[n]) for n in names]
        if len({len(c) for c in cols}) > 1:
            raise ValueError("every parameter needs the same number of values")
        return names, [dict(zip(names, vals)) for vals in zip(*cols)]
    rows = [dict(r) for r in parameters]
    names = list(rows[0]) if rows else []
    return names, rows


def _deck_text(template, row):
    if callable(template):
        made = template(**row)
        return made.text() if isinstance(made, Deck) else str(made)
    if isinstance(template, Deck):
        raise TypeError("a Deck has no placeholders: give a function of the parameters that returns a Deck")
    text = str(template)
    if "\n" not in text and os.path.isfile(text):
        with open(text, encoding="latin-1") as f:
            text = f.read()
    return fill_template(text, row)


def _run_chunk(texts, load_case):
    """Runs a list of input texts; the work item of threads and Dask workers."""
    return _tulvo.head_rows(list(texts), load_case)


class _Progress:
    """A progress bar on a terminal: tqdm when installed, a plain line otherwise."""

    def __init__(self, total, show):
        self.total, self.done, self.bar = total, 0, None
        self.show = sys.stderr.isatty() if show is None else bool(show)
        if self.show:
            try:
                from tqdm import tqdm
                self.bar = tqdm(total=total, unit="run", file=sys.stderr)
            except ImportError:
                self.bar = None

    def update(self, n):
        self.done += n
        if not self.show:
            return
        if self.bar is not None:
            self.bar.update(n)
        else:
            sys.stderr.write(f"\rtulvo sweep: {self.done} of {self.total} runs done")
            sys.stderr.flush()

    def close(self):
        if self.show:
            if self.bar is not None:
                self.bar.close()
            else:
                sys.stderr.write("\n")


def _chunks(n, size):
    return [(i, min(i + size, n)) for i in range(0, n, size)]


def sweep(template, parameters, workers=1, *, client=None, load_case=1, chunk_size=None, progress=None):
    """Runs one analysis per parameter set and returns one table.

    template: a function of the parameters (keyword arguments) returning a
        Deck or an input text, or an input text (or file path) with {name}
        placeholders (see fill_template).
    parameters: a pandas DataFrame, a dict of equal-length sequences, or a
        list of dicts.
    workers: threads running at once (the engine releases the interpreter lock).
    client: a dask.distributed Client: the runs go to its cluster in chunks
        instead; the table is the same.
    load_case: the load case the table reports (from 1).
    progress: None shows a progress bar when standard error is a terminal.
    Returns a pandas DataFrame (a dict of numpy arrays without pandas).
    """
    names, rows = _parameter_rows(parameters)
    clash = [n for n in names if n in SWEEP_COLUMNS]
    if clash:
        raise ValueError(f"parameter names {clash} are names of result columns")
    texts = [_deck_text(template, r) for r in rows]
    n = len(texts)
    results = [None] * n
    bar = _Progress(n, progress)
    try:
        if client is not None:
            from distributed import as_completed
            nworkers = max(1, len(client.scheduler_info().get("workers", {})))
            size = chunk_size or max(1, -(-n // (4 * nworkers)))
            futures = {}
            for lo, hi in _chunks(n, size):
                futures[client.submit(_run_chunk, texts[lo:hi], load_case, pure=False)] = (lo, hi)
            for fut in as_completed(list(futures)):
                lo, hi = futures[fut]
                results[lo:hi] = fut.result()
                bar.update(hi - lo)
        else:
            workers = max(1, int(workers))
            size = chunk_size or max(1, min(8, n // (workers * 4) if n >= workers * 4 else 1))
            with concurrent.futures.ThreadPoolExecutor(max_workers=workers) as pool:
                futures = {pool.submit(_run_chunk, texts[lo:hi], load_case): (lo, hi) for lo, hi in _chunks(n, size)}
                for fut in concurrent.futures.as_completed(futures):
                    lo, hi = futures[fut]
                    results[lo:hi] = fut.result()
                    bar.update(hi - lo)
    finally:
        bar.close()
    table = {name: [r[name] for r in rows] for name in names}
    values = np.array(results, dtype=float).reshape(n, len(SWEEP_COLUMNS))
    table["run_code"] = values[:, 0].astype(np.int64)
    for k, col in enumerate(SWEEP_COLUMNS[1:], 1):
        table[col] = values[:, k]
    if _pd is not None:
        return _pd.DataFrame(table)
    return {k: np.asarray(v) for k, v in table.items()}
