"""tulvo.run: its arrays against the plot file that the command-line program
writes for the same deck (read here by a parser of its own), errors raised
with their numbers, files written only when asked, and the deck builder
against the example deck it copies."""
import pathlib
import subprocess

import numpy as np
import pytest

import tulvo


def read_plot_file(path):
    """Node records and summary rows of a plot file. A node record holds six
    reals and the node number; node 1 starts a load case."""
    cases, summary = [], []
    for line in pathlib.Path(path).read_text().splitlines():
        label = line[104:]
        values = [float(v) for v in line[:104].split()]
        if label.startswith("Line 10("):
            if values[6] == 1:
                cases.append([])
            cases[-1].append(values[:6])
        elif label.startswith("Line 13:"):
            summary.append(values)
    return [np.array(c) for c in cases], np.array(summary)


@pytest.mark.parametrize("name", ["pipe_pile_soft_clay_us.dat", "drilled_shaft_sand_si.dat"])
def test_arrays_equal_the_plot_file_of_the_same_deck(name, example, cli, tmp_path):
    subprocess.run([cli, "-o", str(tmp_path), str(example(name))], check=True, capture_output=True)
    cases, summary = read_plot_file(tmp_path / (pathlib.Path(name).stem + ".lp9p"))
    r = tulvo.run(example(name))
    assert r.run_code == 0 and r.ok
    assert len(r.cases) == len(cases) >= 2
    for case, rows in zip(r.cases, cases):
        got = np.column_stack([case.depth, case.deflection, case.moment, case.shear, case.soil_reaction, case.ei])
        np.testing.assert_array_equal(got, rows)
    got_summary = np.column_stack([r.summary[c] for c in
                                   ("head_shear", "head_deflection", "max_moment", "max_shear", "head_rotation")])
    np.testing.assert_array_equal(got_summary, summary)
    nodes = r.nodes
    assert list(nodes["case"].unique()) == [1, 2]
    np.testing.assert_array_equal(nodes[nodes["case"] == 2]["moment"].to_numpy(), cases[1][:, 2])


def test_text_path_and_deck_give_one_result(example, deck):
    path = example("pipe_pile_soft_clay_us.dat")
    from_path = tulvo.run(path)
    from_text = tulvo.run(path.read_text())
    from_deck = tulvo.run(deck)
    assert from_path.plot == from_text.plot == from_deck.plot
    assert "The analysis ended normally." in from_deck.report
    assert "Reading of input data completed" in from_deck.messages
    assert [c.depth for c in from_deck.py_curves] == [60.0, 120.0, 300.0]
    assert len(from_deck.sections) == 1 and from_deck.sections[0].moment.size > 10


def _truncated(example):
    text = example("pipe_pile_soft_clay_us.dat").read_text()
    return text[:text.index("SOIL LAYERS")]


@pytest.mark.parametrize("make_text, error_class, number, first_line", [
    (lambda ex, d: "", tulvo.InputError, 25, "**** Input Data Error No. 25 ****"),
    (lambda ex, d: _truncated(ex), tulvo.InputError, 32, "**** Input Data Error No. 32 ****"),
    (lambda ex, d: d.replace(increments=39).text(), tulvo.InputError, 55, "**** Input Data Error No. 55 ****"),
], ids=["empty", "ends_before_soil_layers", "increments_below_40"])
def test_an_error_raises_with_its_number_and_text(make_text, error_class, number, first_line, example, deck):
    text = make_text(example, deck)
    with pytest.raises(error_class) as e:
        tulvo.run(text)
    err = e.value
    assert isinstance(err, tulvo.TulvoError)
    assert (err.kind, err.number, err.run_code) == ("input", number, 100 + number)
    assert err.text.startswith(first_line)
    assert err.text.endswith(f"The analysis ended due to input error No. {number}.")
    quiet = tulvo.run(text, raise_on_error=False)
    assert quiet.run_code == 100 + number and not quiet.ok and quiet.cases == []


def test_files_are_written_only_when_asked(deck, tmp_path):
    tulvo.run(deck)
    assert list(tmp_path.iterdir()) == []
    r = tulvo.run(deck, write_dir=tmp_path)
    assert sorted(p.name for p in tmp_path.iterdir()) == ["input.lp9o", "input.lp9p", "input.lp9r"]
    assert (tmp_path / "input.lp9p").read_text() == r.plot


def test_decimal_comma_changes_the_report_not_the_results(deck):
    point, comma = tulvo.run(deck), tulvo.run(deck, decimal_comma=True)
    assert point.plot == comma.plot
    np.testing.assert_array_equal(point.cases[0].deflection, comma.cases[0].deflection)
    assert point.report != comma.report


def test_deck_builder_checks_what_it_writes(deck):
    with pytest.raises(ValueError, match="unknown criterion"):
        deck.replace(layers=[tulvo.Layer("Clay", 0, 10, [1, 2, 3])]).text()
    with pytest.raises(ValueError, match="finite"):
        deck.replace(sections=[tulvo.PipeSection(60, float("nan"), 0.5, 36000, 29e6)]).text()
    with pytest.raises(ValueError, match="line break"):
        deck.replace(title=["two\nlines"]).text()
    longer = deck.with_pile_length(65.0)
    assert longer.pile_length == 65.0 and deck.pile_length == 60.0
    r = tulvo.run(longer)
    assert r.cases[0].depth[-1] == pytest.approx(65.0 * 12)


def test_an_si_drilled_shaft_deck_runs_like_its_example(example):
    shaft = tulvo.Deck(
        units="SI",
        sections=[tulvo.DrilledShaft(length=15.0, diameter=1200, concrete_strength=28000, aggregate_size=19,
                                     bar_yield_stress=420000, bar_modulus=200000000, bundles=16, bars_per_bundle=1,
                                     bar_diameter=32, bar_area=819, cover=75)],
        layers=[tulvo.Layer("API Sand", 0.0, 5.0, [18.0, 34, 24430]),
                tulvo.Layer("Sand", 5.0, 20.0, [10.0, 36, 33930])],
        loads=[tulvo.LoadCase(1, 300, 0, axial=1500), tulvo.LoadCase(3, 300, 250000, axial=1500)],
    )
    mine, theirs = tulvo.run(shaft), tulvo.run(example("drilled_shaft_sand_si.dat"))
    for a, b in zip(mine.cases, theirs.cases, strict=True):
        np.testing.assert_array_equal(a.deflection, b.deflection)
        np.testing.assert_array_equal(a.moment, b.moment)


def test_the_interpreter_runs_on_while_the_engine_works(deck):
    """With the interpreter lock held through a call, the main thread would
    stand still until the call returned; released, it goes on between its
    time slices."""
    import threading
    import time
    from tulvo import _tulvo
    texts = [deck.text()] * 40
    start = time.perf_counter()
    _tulvo.head_rows(texts[:4], 1)
    per_run = (time.perf_counter() - start) / 4
    worker = threading.Thread(target=_tulvo.head_rows, args=(texts, 1))
    stamps = [time.perf_counter()]
    worker.start()
    while worker.is_alive():
        stamps.append(time.perf_counter())
    call = stamps[-1] - stamps[0]
    assert call > 10 * per_run  # the call ran while the loop turned
    assert max(np.diff(stamps)) < call / 2
