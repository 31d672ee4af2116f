"""Monte Carlo of undrained shear strength: the spread of pile-head
deflection of a steel pipe pile in soft clay when the strength of both clay
layers is uncertain.

A 24 in steel pipe pile (0.5 in wall), 60 ft long, in two soft clay layers,
US units; 20 kip shear, no moment and 100 kip axial thrust at the head.
The undrained strength of each layer is scaled by one lognormal factor per
sample (median 1, coefficient of variation `--cov`), the same
over the layer's depth.

    /usr/bin/python3 examples/python/undrained_strength_monte_carlo.py [--samples N] [--workers N] [--client ADDRESS]

With --client the samples run on a Dask cluster at that address. Draws a
histogram with matplotlib when it is installed.
"""
import argparse

import numpy as np
import pandas as pd

import tulvo


def pile(c_upper, c_lower):
    """Strength factors of the upper and lower layer applied to the base strengths (psf)."""
    return tulvo.Deck(
        units="USCS",
        title=["Monte Carlo of undrained strength: 24 in pipe pile in soft clay"],
        sections=[tulvo.PipeSection(length=60.0, diameter=24.0, wall=0.5, yield_stress=36000, modulus=29000000)],
        layers=[tulvo.Layer("SoftClay", 0.0, 20.0, [52.6, 300 * c_upper, 0.02], [52.6, 500 * c_upper, 0.02]),
                tulvo.Layer("SoftClay", 20.0, 70.0, [55.0, 500 * c_lower, 0.01], [55.0, 1000 * c_lower, 0.01])],
        loads=[tulvo.LoadCase("shear-moment", 20000, 0, axial=100000)],
    )


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    ap.add_argument("--samples", type=int, default=500)
    ap.add_argument("--cov", type=float, default=0.3, help="coefficient of variation of the strength")
    ap.add_argument("--seed", type=int, default=1)
    ap.add_argument("--workers", type=int, default=2)
    ap.add_argument("--client", help="address of a Dask scheduler")
    ap.add_argument("--plot", default="undrained_strength_monte_carlo.png")
    args = ap.parse_args()

    rng = np.random.default_rng(args.seed)
    sigma = np.sqrt(np.log(1.0 + args.cov ** 2))
    samples = pd.DataFrame({"c_upper": rng.lognormal(0.0, sigma, args.samples),
                            "c_lower": rng.lognormal(0.0, sigma, args.samples)})
    client = None
    if args.client:
        from distributed import Client
        client = Client(args.client)
    table = tulvo.sweep(pile, samples, workers=args.workers, client=client)
    ok = table[table["run_code"] <= 0]
    y = ok["head_deflection"].to_numpy()
    print(f"{len(ok)} of {len(table)} samples ran; head deflection (in):")
    for q in (5, 50, 95):
        print(f"  {q:2d} %: {np.percentile(y, q):.4f}")
    print(f"  mean {y.mean():.4f}, standard deviation {y.std(ddof=1):.4f}")

    try:
        import matplotlib
        matplotlib.use("Agg")
        import matplotlib.pyplot as plt
    except ImportError:
        print("matplotlib is not installed: no picture drawn")
        return
    fig, ax = plt.subplots(figsize=(6, 4))
    ax.hist(y, bins=40)
    for q in (5, 50, 95):
        ax.axvline(np.percentile(y, q), color="grey", ls="--")
    ax.set_xlabel("pile-head deflection (in)")
    ax.set_ylabel("samples")
    ax.set_title(f"Undrained strength COV {args.cov:g}: {len(ok)} samples")
    fig.tight_layout()
    fig.savefig(args.plot, dpi=120)
    print(f"picture written to {args.plot}")


if __name__ == "__main__":
    main()
