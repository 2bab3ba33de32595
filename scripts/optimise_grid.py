#!/usr/bin/env python3
"""Exhaustive grid over TAU, SIGMA, the feeder impedance and the design band,
each design evaluated exactly as `veldar optimise` evaluates a candidate: the
design from the same derivation, no engine run for a design the derivation
refuses or that breaks the boom or element limit, the same analysis over the
operating band. Every grid point is one `veldar optimise` run with all five
parameters held, so the settings cannot drift from the optimiser's.

  python3 scripts/optimise_grid.py BUILD/veldar OUT.csv [--workers 2] [--limit N]
      [--every K] -- OPTIMISE OPTIONS (band, diameters, limits, --points, --z0, --as-saved)

The grid: TAU 0.80 to 0.95 step 0.01, SIGMA 0.04 to 0.18 step 0.01, feeder
150, 200 and 300 ohms, design lowest frequency 12.5 to 14 step 0.5, design
highest 30 to 36 step 2. --every K keeps every K-th point only (a documented
subset when time is short). Writes one CSV row per point and prints the
counts, the engine runs, the time and the best point (or the closest)."""
import argparse
import concurrent.futures
import csv
import itertools
import json
import os
import subprocess
import sys
import tempfile
import time


def grid():
    taus = [round(0.80 + 0.01 * i, 2) for i in range(16)]
    sigmas = [round(0.04 + 0.01 * i, 2) for i in range(15)]
    feeders = [150, 200, 300]
    lows = [12.5, 13.0, 13.5, 14.0]
    highs = [30, 32, 34, 36]
    return list(itertools.product(taus, sigmas, feeders, lows, highs))


def evaluate(veldar, options, point, workdir):
    tau, sigma, zfeed, low, high = point
    fd, path = tempfile.mkstemp(suffix=".json", dir=workdir)
    os.close(fd)
    try:
        argv = [veldar, "optimise", *options, "--tau", f"{tau:g}", "--sigma", f"{sigma:g}", "--zfeed", f"{zfeed:g}",
                "--design-f-low", f"{low:g}", "--design-f-high", f"{high:g}", "--max-evaluations", "1",
                "--jobs", "1", "--json", path]
        run = subprocess.run(argv, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
        if run.returncode not in (0, 4):
            raise RuntimeError(f"{' '.join(argv)}: status {run.returncode}: {run.stderr.strip()}")
        with open(path) as f:
            doc = json.load(f)
    finally:
        os.unlink(path)
    t = doc["history"][0]
    return {
        "tau": tau, "sigma": sigma, "zfeed": zfeed, "design_low": low, "design_high": high,
        "status": t["status"], "feasible": t["feasible"], "engine_runs": doc["engine_runs"],
        "elements": t.get("elements", ""), "boom": t.get("boom", ""),
        "min_gain_dbi": t.get("min_gain_dbi", ""), "max_swr": t.get("max_swr", ""),
        "min_fb_db": t.get("min_fb_db", ""),
        "violation": t["violation"],
        "misses": "; ".join(f'{m["constraint"]} {m["value"]} (limit {m["limit"]})' for m in t["misses"]),
        "reason": t.get("reason", ""),
    }


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    ap.add_argument("veldar")
    ap.add_argument("out")
    ap.add_argument("--workers", type=int, default=2)
    ap.add_argument("--every", type=int, default=1)
    ap.add_argument("--limit", type=int, default=0)
    argv = sys.argv[1:]
    split = argv.index("--") if "--" in argv else len(argv)
    args = ap.parse_args(argv[:split])
    options = argv[split + 1:]
    points = grid()[:: args.every]
    if args.limit:
        points = points[: args.limit]
    start = time.monotonic()
    rows = []
    with tempfile.TemporaryDirectory() as workdir, \
            concurrent.futures.ThreadPoolExecutor(max_workers=args.workers) as pool:
        for i, row in enumerate(pool.map(lambda p: evaluate(args.veldar, options, p, workdir), points), 1):
            rows.append(row)
            if sys.stderr.isatty() and i % 20 == 0:
                print(f"\r{i}/{len(points)}", end="", file=sys.stderr, flush=True)
    seconds = time.monotonic() - start
    with open(args.out, "w", newline="") as f:
        w = csv.DictWriter(f, fieldnames=list(rows[0].keys()))
        w.writeheader()
        w.writerows(rows)
    runs = sum(r["engine_runs"] for r in rows)
    feasible = [r for r in rows if r["feasible"]]
    analysed = [r for r in rows if r["status"] == "analysed"]
    print(f"grid points {len(rows)}, refused {sum(r['status'] == 'refused' for r in rows)}, "
          f"beyond the boom or element limit {sum(r['status'] == 'not run' for r in rows)}, "
          f"engine runs {runs}, feasible {len(feasible)}, {seconds:.1f} s")
    if feasible:
        best = max(feasible, key=lambda r: r["min_gain_dbi"])
        print("best:", json.dumps(best))
    elif analysed:
        print("nothing feasible; closest:", json.dumps(min(analysed, key=lambda r: r["violation"])))


if __name__ == "__main__":
    main()
