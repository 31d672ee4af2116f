"""tulvo.sweep on threads and on a Dask cluster, the template syntax, and the
batch command's CSV against the sweep table."""
import subprocess

import numpy as np
import pandas as pd
import pytest

import tulvo
from conftest import pipe_pile_deck

RESULTS = list(tulvo.SWEEP_COLUMNS)


def pile(length, shear):
    d = pipe_pile_deck().replace(print_py_depths=[]).with_pile_length(length)
    d.loads[0].value1 = shear
    return d


@pytest.fixture(scope="module")
def study():
    """200 parameter sets: 20 pile lengths from 20 to 68 ft (the soil ends at
    70 ft), 10 head shears."""
    lengths = np.linspace(20.0, 68.0, 20)
    shears = np.linspace(5000.0, 50000.0, 10)
    return pd.DataFrame([{"length": float(a), "shear": float(v)} for a in lengths for v in shears])


@pytest.fixture(scope="module")
def serial(study):
    return tulvo.sweep(pile, study, workers=1, progress=False)


def test_sweep_rows_are_the_runs_of_their_parameters(study, serial):
    assert list(serial.columns) == ["length", "shear"] + RESULTS
    assert len(serial) == 200
    # Short piles under the larger shears deflect beyond the limit (runtime
    # errors); their rows stay, with NaN values. Piles of 40 ft and more all run.
    failed = serial["run_code"] != 0
    assert failed.any() and serial["run_code"][failed].between(200, 299).all()
    assert serial[RESULTS[1:]][failed].isna().all().all() and serial[RESULTS[1:]][~failed].notna().all().all()
    assert (serial["run_code"][serial["length"] >= 40.0] == 0).all()
    for i in (0, 57, 199):
        r = tulvo.run(pile(study["length"][i], study["shear"][i]))
        assert serial["head_deflection"][i] == r.cases[0].deflection[0]
        assert serial["head_rotation"][i] == r.summary["head_rotation"][0]
        assert serial["max_moment"][i] == r.summary["max_moment"][0]
        k = np.argmax(np.abs(r.cases[0].shear))
        assert (serial["max_shear"][i], serial["max_shear_depth"][i]) == (r.cases[0].shear[k], r.cases[0].depth[k])
    # More shear on one pile deflects its head more: the rows are not shuffled.
    one_pile = serial[serial["length"] == serial["length"].max()]
    assert one_pile["head_deflection"].is_monotonic_increasing


def test_two_threads_equal_the_serial_sweep(study, serial):
    parallel = tulvo.sweep(pile, study, workers=2, progress=False)
    pd.testing.assert_frame_equal(parallel, serial)


def test_a_dask_local_cluster_of_two_processes_equals_the_serial_sweep(study, serial):
    distributed = pytest.importorskip("distributed")
    with distributed.LocalCluster(n_workers=2, threads_per_worker=1, processes=True, dashboard_address=None) as cluster, \
            distributed.Client(cluster) as client:
        on_cluster = tulvo.sweep(pile, study, client=client, chunk_size=16, progress=False)
    pd.testing.assert_frame_equal(on_cluster, serial)


def test_failed_runs_keep_their_code_and_do_not_stop_the_sweep(deck):
    table = tulvo.sweep(lambda n: deck.replace(increments=n), {"n": [100, 39, 501]}, progress=False)
    assert list(table["run_code"]) == [0, 155, 156]
    assert np.isfinite(table["head_deflection"][0]) and table[RESULTS[1:]].iloc[1:].isna().all().all()


@pytest.mark.parametrize("template, values, expected", [
    ("a {x} b", {"x": 1.5}, "a 1.5 b"),
    ("{{x}} {x}{y}", {"x": "1", "y": 2}, "{x} 12"),
    ("{x", {"x": 1}, ValueError),
    ("x}", {"x": 1}, ValueError),
    ("{z}", {"x": 1}, ValueError),
    ("{x}", {"x": "1\nEND"}, ValueError),
    ("{x.__class__}", {"x": 1}, ValueError),
])
def test_template_syntax(template, values, expected):
    if expected is ValueError:
        with pytest.raises(ValueError):
            tulvo.fill_template(template, values)
    else:
        assert tulvo.fill_template(template, values) == expected


def test_batch_csv_equals_the_sweep_table(cli, deck, tmp_path):
    # The builder writes numbers only: the placeholder goes into the text afterwards.
    text = deck.with_pile_length(1234.5).text().replace("1234.5", "{length}").replace(
        "1 1 20000 0 100000 1", "1 1 {shear} 0 100000 1")
    assert "{length}" in text and "{shear}" in text
    # A pile of 72.25 ft reaches below the soil (input error 18): its row stays, with empty values.
    params = pd.DataFrame({"length": [30.0, 45.5, 60.0, 72.25] * 3,
                           "shear": [5000.0] * 4 + [20000.0] * 4 + [45000.0] * 4})
    (tmp_path / "t.dat").write_text(text)
    params.to_csv(tmp_path / "p.csv", index=False)
    done = subprocess.run([cli, "batch", "-j", "2", "--template", str(tmp_path / "t.dat"), "--params",
                           str(tmp_path / "p.csv"), "-o", str(tmp_path / "s.csv")], capture_output=True)
    assert done.returncode == 2, done.stderr  # the worst run ended with an input error
    from_cli = pd.read_csv(tmp_path / "s.csv")
    table = tulvo.sweep(text, params, workers=2, progress=False)
    assert list(table["run_code"][3::4]) == [118] * 3 and (table["run_code"].drop(index=[3, 7, 11]) == 0).all()
    pd.testing.assert_frame_equal(from_cli, table)
