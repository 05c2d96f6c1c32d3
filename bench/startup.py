#!/usr/bin/env python3
"""Start-up of the real program as a whole process, on its own X server (Xvfb): the time from the
start of the process until its sales screen is shown, and until the log-in window ("System Login")
is shown, which the sales screen opens by its 300 ms timer; and the program's peak memory (VmHWM)
once the log-in window shows. Writes the medians in Google Benchmark's JSON form for report.py.

    startup.py --program build/tavlora --shop SHOP_FOLDER --out startup.json [--runs 5]

The program runs from a folder of its own holding a copy of the shop's database (it opens the
database next to its executable); $XDG_CONFIG_HOME must name the folder of the shop's key. The first
start of the copy does once what a program does on a database it has not opened before (the indexes
declared since the database was made, the default rows): it is the warm-up and is reported apart;
the timed starts are the daily ones, on the database as the program left it.
"""
import argparse
import json
import os
import shutil
import signal
import statistics
import subprocess
import tempfile
import time

LOGIN_TIMER_MS = 300.0


def visible(display, title):
    r = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^%s$" % title],
                       env=dict(os.environ, DISPLAY=display), stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
    return r.returncode == 0 and r.stdout.strip() != b""


def peak_kib(pid):
    with open("/proc/%d/status" % pid) as f:
        for line in f:
            if line.startswith("VmHWM:"):
                return int(line.split()[1])
    return None


def start_xvfb():
    # Xvfb picks a free display itself and names it on the pipe: no race with other X servers.
    read_end, write_end = os.pipe()
    xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1920x1080x24", "-nolisten", "tcp"],
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, pass_fds=(write_end,))
    os.close(write_end)
    with os.fdopen(read_end) as f:
        number = f.readline().strip()
    if not number:
        xvfb.kill()
        xvfb.wait()
        raise SystemExit("No X server could be started for the start-up benchmark.")
    return xvfb, ":" + number


def prepare(program, shop):
    work = tempfile.mkdtemp(prefix="tavlora-startup-")
    for name in os.listdir(shop):
        if name.startswith("RSDB.rsd"):
            shutil.copy2(os.path.join(shop, name), work)
    os.makedirs(os.path.join(work, "Log"), exist_ok=True)
    exe = os.path.join(work, os.path.basename(program))
    shutil.copy2(program, exe)
    return work, exe


def one_run(work, exe, display):
    env = dict(os.environ, DISPLAY=display, QT_QPA_PLATFORM="xcb")
    t0 = time.perf_counter()
    errors = open(os.path.join(work, "stderr.txt"), "w+")
    proc = subprocess.Popen([exe], cwd=work, env=env, stdout=subprocess.DEVNULL, stderr=errors)
    screen_ms = login_ms = None
    try:
        while time.perf_counter() - t0 < 30:
            if proc.poll() is not None:
                errors.seek(0)
                raise SystemExit("The program ended during start-up (status %d):\n%s" % (proc.returncode, errors.read()[-2000:]))
            now = (time.perf_counter() - t0) * 1000.0
            if screen_ms is None and visible(display, "TAVLORA"):
                screen_ms = now
            if visible(display, "System Login"):
                login_ms = (time.perf_counter() - t0) * 1000.0
                break
        if login_ms is None:
            raise SystemExit("The log-in window did not show within 30 s.")
        time.sleep(0.2)  # settled: what the window holds while the person types
        peak = peak_kib(proc.pid)
    finally:
        proc.send_signal(signal.SIGTERM)
        try:
            proc.wait(5)
        except subprocess.TimeoutExpired:
            proc.kill()
            proc.wait()
    return screen_ms, login_ms, peak


def record(name, values_ms):
    return {"name": name + "_median", "run_name": name, "run_type": "aggregate", "aggregate_name": "median",
            "real_time": statistics.median(values_ms), "cpu_time": 0.0, "time_unit": "ms",
            "repetitions": len(values_ms), "runs_ms": values_ms}


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--program", required=True)
    ap.add_argument("--shop", required=True)
    ap.add_argument("--out", required=True)
    ap.add_argument("--runs", type=int, default=5)
    args = ap.parse_args()
    xvfb, display = start_xvfb()
    work, exe = prepare(args.program, args.shop)
    try:
        first = one_run(work, exe, display)  # the copy's first start; warms the file cache
        runs = [one_run(work, exe, display) for _ in range(args.runs)]
    finally:
        xvfb.terminate()
        xvfb.wait()
        shutil.rmtree(work, ignore_errors=True)
    login = [r[1] for r in runs]
    screens = [r[0] for r in runs if r[0] is not None]
    benchmarks = [record("Startup/to-login-window", login),
                  record("Startup/to-login-window-without-the-300ms-timer", [v - LOGIN_TIMER_MS for v in login])]
    if screens:
        benchmarks.append(record("Startup/to-sales-screen", screens))
    benchmarks.append(record("Startup/first-start-of-the-copy-to-login-window", [first[1]]))
    peaks = [r[2] for r in runs if r[2] is not None]
    out = {"context": {}, "benchmarks": benchmarks,
           "memory": [{"path": "Startup/peak-memory-at-login-window", "kib": max(peaks), "runs_kib": peaks,
                       "target_kib": 200 * 1024}]}
    with open(args.out, "w") as f:
        json.dump(out, f, indent=1)
    for b in benchmarks:
        print("%-50s %8.1f ms  (runs: %s)" % (b["run_name"], b["real_time"], ", ".join("%.0f" % v for v in b["runs_ms"])))
    print("%-50s %8.1f MB" % ("Startup/peak-memory-at-login-window", max(peaks) / 1024.0))


if __name__ == "__main__":
    main()
