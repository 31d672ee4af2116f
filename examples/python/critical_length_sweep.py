"""Critical length of a drilled shaft: the pile-head deflection under one
load case for shafts of many lengths, and the shortest length beyond which a
longer shaft no longer deflects less.

A 1.2 m drilled shaft (16 bars of 32 mm) in API sand over sand, SI units,
free head, 300 kN shear and 1500 kN axial thrust. The critical length is
taken as the shortest length whose head deflection is within `tolerance`
(5 %) of that of the longest shaft studied.

    /usr/bin/python3 examples/python/critical_length_sweep.py [--workers N] [--plot FILE]

Draws the curve with matplotlib when it is installed.
"""
import argparse

import numpy as np

import tulvo


def shaft(length):
    return tulvo.Deck(
        units="SI",
        title=["Critical length study: 1.2 m drilled shaft in sand"],
        sections=[tulvo.DrilledShaft(length=length, diameter=1200, concrete_strength=28000, aggregate_size=19,
                                     bar_yield_stress=420000, bar_modulus=200000000, bundles=16, bars_per_bundle=1,
                                     bar_diameter=32, bar_area=819, cover=75)],
        layers=[tulvo.Layer("API Sand", 0.0, 5.0, [18.0, 34, 24430]),
                tulvo.Layer("Sand", 5.0, 40.0, [10.0, 36, 33930])],
        loads=[tulvo.LoadCase("shear-moment", 300, 0, axial=1500)],
    )


def critical_length(lengths, deflections, tolerance):
    """The shortest length whose deflection is within `tolerance` of the longest shaft's."""
    reference = deflections[-1]
    close = np.abs(deflections - reference) <= tolerance * abs(reference)
    # The first length from which every longer shaft is close as well.
    for k in range(len(lengths)):
        if close[k:].all():
            return lengths[k]
    return lengths[-1]


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    ap.add_argument("--workers", type=int, default=2)
    ap.add_argument("--tolerance", type=float, default=0.05)
    ap.add_argument("--plot", default="critical_length.png", help="picture file (needs matplotlib)")
    args = ap.parse_args()

    lengths = np.arange(4.0, 30.01, 0.5)
    table = tulvo.sweep(shaft, {"length": lengths}, workers=args.workers)
    ok = table["run_code"] <= 0
    if not ok.all():
        print("runs that ended with an error:")
        print(table[~ok][["length", "run_code"]].to_string(index=False))
    table = table[ok]
    L = table["length"].to_numpy()
    y = table["head_deflection"].to_numpy()
    lc = critical_length(L, y, args.tolerance)
    print(table[["length", "head_deflection", "max_moment", "max_moment_depth"]].to_string(index=False))
    print(f"critical length (head deflection within {args.tolerance:.0%} of the {L[-1]:g} m shaft): {lc:g} m")

    try:
        import matplotlib
        matplotlib.use("Agg")
        import matplotlib.pyplot as plt
    except ImportError:
        print("matplotlib is not installed: no picture drawn")
        return
    fig, ax = plt.subplots(figsize=(6, 4))
    ax.plot(L, y * 1000.0, marker="o", ms=3)
    ax.axvline(lc, color="grey", ls="--", label=f"critical length {lc:g} m")
    ax.set_xlabel("shaft length (m)")
    ax.set_ylabel("pile-head deflection (mm)")
    ax.set_title("1.2 m drilled shaft, 300 kN at the head")
    ax.legend()
    fig.tight_layout()
    fig.savefig(args.plot, dpi=120)
    print(f"picture written to {args.plot}")


if __name__ == "__main__":
    main()
