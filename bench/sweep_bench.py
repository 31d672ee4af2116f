"""sweep_bench.py - a parametric study of the example pipe pile: 1000 runs
on 1 and on 2 threads, and the cost of one run in memory. Not a test: it
prints the figures (and checks one value, so that a fast wrong answer fails).

    PYTHONPATH=<build>/python /usr/bin/python3 bench/sweep_bench.py [--cases 1000]
"""
import argparse
import os
import platform
import sys
import time

import numpy as np

import tulvo

HERE = os.path.dirname(os.path.abspath(__file__))
EXAMPLE = os.path.join(HERE, "..", "examples", "pipe_pile_soft_clay_us.dat")


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--cases", type=int, default=1000)
    ap.add_argument("--repeat", type=int, default=3)
    args = ap.parse_args()
    text = open(EXAMPLE).read()
    # Load case 1's head deflection as the plot file of this deck writes it.
    r = tulvo.run(text)
    if abs(r.cases[0].deflection[0] - 0.9277329) > 5e-8:
        sys.exit(f"wrong head deflection {r.cases[0].deflection[0]}")
    # Head shears from 10 to 30 kip: each case converges in its own number of iterations.
    shears = np.linspace(10000.0, 30000.0, args.cases)
    template = text.replace("1 1 20000 0 100000 1", "1 1 {shear} 0 100000 1")
    params = {"shear": shears}

    def best(f):
        times = []
        for _ in range(args.repeat):
            t0 = time.perf_counter()
            f()
            times.append(time.perf_counter() - t0)
        return min(times)

    single = best(lambda: [tulvo.run(text) for _ in range(50)]) / 50
    one = best(lambda: tulvo.sweep(template, params, workers=1, progress=False))
    two = best(lambda: tulvo.sweep(template, params, workers=2, progress=False))
    # The cost of the engine alone for the same decks, run one after the other.
    from tulvo import _tulvo
    texts = [tulvo.fill_template(template, {"shear": v}) for v in shears]
    engine = best(lambda: _tulvo.head_rows(texts, 1))
    print(f"machine {platform.node()}, {os.cpu_count()} cpus, load {os.getloadavg()[0]:.1f}")
    print(f"one run of the example in memory (tulvo.run): {single * 1e3:.3f} ms")
    print(f"{args.cases} cases, engine only, serial:      {engine:.3f} s = {engine / args.cases * 1e3:.3f} ms/case")
    print(f"{args.cases} cases on 1 thread (sweep):        {one:.3f} s = {one / args.cases * 1e3:.3f} ms/case "
          f"({one / args.cases / single:.2f} x one run)")
    print(f"{args.cases} cases on 2 threads (sweep):       {two:.3f} s: speed-up {one / two:.2f} x")
    # How many cores the process kept busy on 2 threads: near 2 when the
    # threads run at once; a busy machine lowers the wall-clock speed-up, not this.
    w0, c0 = time.perf_counter(), time.process_time()
    tulvo.sweep(template, params, workers=2, progress=False)
    print(f"cores busy on 2 threads: {(time.process_time() - c0) / (time.perf_counter() - w0):.2f}")


if __name__ == "__main__":
    main()
