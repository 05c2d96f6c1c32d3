#!/usr/bin/env python3
"""Combines the JSON files of the benchmark programs into one, pairs every ".../layer" path with
its ".../bare" twin, checks the figures against the targets and prints the table of bench/README.md.

    report.py --seed N --scale X --out RESULTS.json PROGRAM.json...
"""
import argparse
import json
import os
import re
import sys

# (pattern over the path, limit in microseconds, the layer may cost at most this many times the bare query)
TARGETS = [
    (r"^ItemBy", 50.0, 2.0),
    (r"^NextId/", 50.0, None),
    (r"^Stock/take-out-10/", 2000.0, None),
    (r"^Stock/valuation/", 2000.0, None),
    (r"^Invoice/checkout-10-lines$", 10000.0, None),
    (r"^Password/login-verify$", 100000.0, None),
    (r"^Password/shift-check-50-users$", 250000.0, None),
    (r"^Till/scan-to-line$", 20000.0, None),
    (r"^Till/type-ahead$", 50000.0, None),
    (r"^Till/add-line-dialog$", 50000.0, None),
    (r"^Till/check-out-to-payment-10-lines$", 100000.0, None),
    (r"^Startup/to-login-window$", 1000000.0, None),
    # Reports: the layer is the engine's path, the bare twin the same pages drawn straight.
    (r"^Report/EndOfDay/A4/pdf$", 2000000.0, 1.5),
    (r"^Report/ItemList/A4/first-page$", 1000000.0, 1.5),
    (r"^Report/", float("inf"), 1.5),
]

UNIT_TO_US = {"ns": 1e-3, "us": 1.0, "ms": 1e3, "s": 1e6}


def target_of(path):
    for pattern, limit, ratio in TARGETS:
        if re.search(pattern, path):
            return limit, ratio
    return None, None


def fmt_us(us):
    if us is None:
        return ""
    if us >= 1000:
        return "%.2f ms" % (us / 1000.0)
    return "%.1f µs" % us


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--seed", required=True)
    ap.add_argument("--scale", required=True)
    ap.add_argument("--out", required=True)
    ap.add_argument("files", nargs="+")
    args = ap.parse_args()

    context = None
    benchmarks = []
    median = {}  # run name -> microseconds
    memory = []  # peak memory records (startup.py)
    for path in args.files:
        if os.path.getsize(path) == 0:
            continue  # a program whose benchmarks the filter left out writes nothing
        with open(path) as f:
            data = json.load(f)
        program = os.path.splitext(os.path.basename(path))[0]
        if context is None and data.get("context"):
            context = data["context"]
        memory.extend(data.get("memory", []))
        for b in data.get("benchmarks", []):
            b["program"] = program
            benchmarks.append(b)
            if b.get("error_occurred"):
                continue
            us = b["real_time"] * UNIT_TO_US[b.get("time_unit", "ns")]
            # Google Benchmark appends its options ("/iterations:20/manual_time"): the path is the name.
            name = re.sub(r"/(iterations:\d+|manual_time|real_time)", "", b.get("run_name", b["name"]))
            if b.get("run_type") == "aggregate":
                if b.get("aggregate_name") == "median":
                    median[name] = us
            else:
                median.setdefault(name, us)  # a run without repetitions

    rows = []
    for name in sorted(median):
        if name.endswith("/bare") and name[: -len("/bare")] + "/layer" in median:
            continue  # shown beside its layer twin
        if name.endswith("/layer"):
            path = name[: -len("/layer")]
            layer, bare = median[name], median.get(path + "/bare")
        elif name.endswith("/bare"):  # an engine figure without a layer path
            path = name[: -len("/bare")]
            layer, bare = None, median[name]
        else:
            path, layer, bare = name, median[name], None
        ratio = layer / bare if layer and bare else None
        limit, max_ratio = target_of(path)
        met = None
        if limit is not None and layer is not None:
            met = layer < limit and (max_ratio is None or ratio is None or ratio <= max_ratio)
        rows.append({"path": path, "layer_us": layer, "bare_us": bare, "ratio": ratio,
                     "target_us": limit, "target_ratio": max_ratio, "met": met})

    # Benchmarks that report their peak resident memory (counter "peak_MB"): the highest repetition.
    peaks = {}
    for b in benchmarks:
        if "peak_MB" in b and not b.get("error_occurred") and b.get("run_type") != "aggregate":
            name = re.sub(r"/(iterations:\d+|manual_time|real_time)", "", b.get("run_name", b["name"]))
            peaks[name] = max(peaks.get(name, 0.0), b["peak_MB"])
    for name, mb in sorted(peaks.items()):
        memory.append({"path": name, "kib": mb * 1024.0, "target_kib": 200 * 1024})

    errors = [b["name"] for b in benchmarks if b.get("error_occurred")]
    out = {
        "context": dict(context or {}, shop_seed=args.seed, shop_scale=args.scale),
        "paths": [dict(r, target_us=None) if r["target_us"] == float("inf") else r for r in rows],  # JSON has no infinity
        "memory": memory,
        "errors": errors,
        "benchmarks": benchmarks,
    }
    with open(args.out, "w") as f:
        json.dump(out, f, indent=1)

    print()
    print("| Path | Layer | Bare connection | Ratio | Target | Met |")
    print("|---|---:|---:|---:|---|---|")
    for r in rows:
        target = ""
        if r["target_us"] is not None:
            target = "< " + fmt_us(r["target_us"]).replace(".0 ", " ").replace(".00 ", " ")
            if r["target_us"] == float("inf"):
                target = ""
            if r["target_ratio"] is not None:
                target += (", " if target else "") + "≤ %g× bare" % r["target_ratio"]
        met = "" if r["met"] is None else ("yes" if r["met"] else "**no**")
        ratio = "" if r["ratio"] is None else "%.2f" % r["ratio"]
        print("| %s | %s | %s | %s | %s | %s |" % (r["path"], fmt_us(r["layer_us"]), fmt_us(r["bare_us"]),
                                                 ratio, target, met))
    for m in memory:
        met = "yes" if m["kib"] < m["target_kib"] else "**no**"
        print("| %s | %.1f MB |  |  | < %d MB | %s |" % (m["path"], m["kib"] / 1024.0, m["target_kib"] // 1024, met))
    print()
    print("Results: %s" % args.out)
    if errors:
        print("Benchmarks that failed: %s" % ", ".join(errors), file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
