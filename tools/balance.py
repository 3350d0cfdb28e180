#!/usr/bin/env python3
"""Balance harness: runs the real game headless over many seeds per case and
prints the figures that show whether the shipped data makes a game worth
playing.

    tools/balance.py [--build DIR] [--seeds N] [--days N] [--jobs N]
                     [--cases NAME,...] [--markdown FILE] [--png FILE]

Every case is a game folder built by nebo_data from a copy of data/ with a
few settings changed (exchange rate, play mode, an island's nails or model),
plus a key script that starts the scenario from the title menu, does what the
manager of the case does in the first management phase (equip islands, buy
ROMs) and then switches to automatic play with the Help key during the first
business day; a managed case instead stays in half-automatic play and acts at
a later weekly management phase. The game's --csv figures of every run are
then summed up.
Python 3 standard library only.
"""

import argparse
import concurrent.futures
import csv
import datetime
import io
import os
import re
import shutil
import statistics
import struct
import subprocess
import sys
import tempfile
import zlib

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))

# Title menu entries and the four new-store dialogs taken with their defaults.
SCENARIO_KEYS = {
    "new": "<Return>" * 5,
    "rebuild": "<Down>" + "<Return>" * 5,
    "cr": "<Down><Down>" + "<Return>" * 5,
}
START_FUNDS = {"new": 50_000_000, "rebuild": 1_000_000, "cr": 5_000_000}

# Management menu: entries 0..6; entry 4 is the replacement (or the ROM
# purchase after a business day), entry 5 continues business.
MENU_MACHINES = "<Esc>" + "<Down>" * 4 + "<Return>"
CONTINUE_FROM_MENU_4 = "<Down><Return>"
CONTINUE_FROM_HALL = "<Esc>" + "<Down>" * 5 + "<Return>"
# Play settings by Help during a business day: play mode 2 -> 0 -> 1.
TO_AUTOMATIC_FROM_HALF = "<Help><Return><Return><Esc>"
TO_AUTOMATIC_FROM_MANUAL = "<Help><Return><Esc>"

CHEAP = ["rocket", "taiko", "chabashira", "shouneko", "karakuri", "yokocho",
         "benten", "dynamite", "moonlight", "sunshine", "kingyo", "takarabune"]
MID = ["kingyo", "highway", "yokocho", "tsumuji", "moonlight", "ryugu",
       "takarabune", "twinstar", "houou", "goldrush", "sunshine", "ennichi"]
EXPENSIVE = ["tairyou", "tanuki", "galaxy", "shichifuku", "fujisan", "kaizoku",
             "hanabishi", "nezumi", "bigwave", "shinkansen", "doublechance", "ningyo"]


def case(name, scenario, title, program=None, hall=None, buy=None, roms=0, later=None):
    """later = (k, models): stay in half-automatic play and buy the models at
    the k-th management phase after a regular holiday (1 = the first)."""
    return {"name": name, "scenario": scenario, "title": title, "program": program or {},
            "hall": hall or {}, "buy": buy or [], "roms": roms, "later": later}


ALL_ISLANDS = range(1, 13)


CASES = [
    case("new-cheap", "new", "新規開店物語, 12 islands of cheap models", buy=CHEAP),
    case("new-mid", "new", "新規開店物語, 12 islands of mid-price models", buy=MID),
    case("new-expensive", "new", "新規開店物語, 12 islands of expensive models", buy=EXPENSIVE),
    case("rebuild", "rebuild", "パチンコ店再建物語 left alone (換金率 2.5)"),
    case("rebuild-2.0", "rebuild", "パチンコ店再建物語, 換金率 2.0", program={"exchangeRate": "20"}),
    case("rebuild-3.0", "rebuild", "パチンコ店再建物語, 換金率 3.0", program={"exchangeRate": "30"}),
    case("rebuild-4.0", "rebuild", "パチンコ店再建物語, 換金率 4.0", program={"exchangeRate": "40"}),
    case("rebuild-loose", "rebuild", "パチンコ店再建物語, nails loose (+3) on all islands",
         hall={i: {"nails": +3} for i in ALL_ISLANDS}),
    case("rebuild-tight", "rebuild", "パチンコ店再建物語, nails tight (-3) on all islands",
         hall={i: {"nails": -3} for i in ALL_ISLANDS}),
    case("rebuild-managed", "rebuild", "パチンコ店再建物語 managed: nails -2 on all islands, "
         "two mid-price islands after three weeks", hall={i: {"nails": -2} for i in ALL_ISLANDS},
         later=(4, ["kingyo", "houou"])),
    case("cr", "cr", "ＣＲ機導入物語 left alone"),
    case("cr-first-cr", "cr", "ＣＲ機導入物語, first CR island bought on day 0", buy=["daruma"]),
    case("cr-roms", "cr", "ＣＲ機導入物語, altered ROMs on island 1 (15 machines)", roms=15),
]


# ---------------------------------------------------------------- game folders

def model_keys(data_dir):
    keys = []
    with open(os.path.join(data_dir, "models.txt"), encoding="utf-8") as f:
        for line in f:
            m = re.match(r"model:\s*(\S+)", line)
            if m:
                keys.append(m.group(1))
    return keys


def model_values(data_dir):
    """key -> {field: value} of models.txt."""
    models, current = {}, None
    with open(os.path.join(data_dir, "models.txt"), encoding="utf-8") as f:
        for line in f:
            line = line.strip()
            if not line or line.startswith("#") or ":" not in line:
                continue
            k, v = (s.strip() for s in line.split(":", 1))
            if k == "model":
                current = models.setdefault(v, {})
            elif current is not None:
                current[k] = v
    return models


def edit_program(path, changes):
    with open(path, encoding="utf-8") as f:
        lines = f.read().split("\n")
    for key, value in changes.items():
        for n, line in enumerate(lines):
            if re.match(re.escape(key) + r":", line):
                lines[n] = f"{key}: {value}"
                break
        else:
            raise SystemExit(f"balance: program.txt has no {key}")
    with open(path, "w", encoding="utf-8") as f:
        f.write("\n".join(lines))


def edit_hall(data_dir, changes):
    """Nails of starting-hall islands moved by a number of spins per 1000 yen
    (one value for all 15 machines, from the island's mean as shipped)."""
    models = model_values(data_dir)
    path = os.path.join(data_dir, "hall.txt")
    with open(path, encoding="utf-8") as f:
        text = f.read()
    blocks = re.split(r"(?m)^(?=island:)", text)
    out = []
    for block in blocks:
        m = re.match(r"island:\s*(\d+)", block)
        if m and int(m.group(1)) in changes:
            change = changes[int(m.group(1))]
            model = re.search(r"(?m)^model:\s*(\S+)", block).group(1)
            found = re.search(r"(?m)^spinsPer1000Normal:(.*)$", block)
            values = [int(v) for v in found.group(1).split()] if found else [int(models[model]["spinsPer1000Normal"])]
            spins = max(1, min(250, round(sum(values) / len(values)) + change["nails"]))
            if found:
                block = block[:found.start()] + f"spinsPer1000Normal: {spins}" + block[found.end():]
            else:
                block = block.rstrip("\n") + f"\nspinsPer1000Normal: {spins}\n\n"
        out.append(block)
    with open(path, "w", encoding="utf-8") as f:
        f.write("".join(out))


def build_folder(c, build, work):
    data = os.path.join(work, c["name"], "data")
    game = os.path.join(work, c["name"], "game")
    shutil.copytree(os.path.join(ROOT, "data"), data)
    program = dict(c["program"])
    # Half-automatic play: the first management phase (a closed day) runs
    # and takes the case's purchases; Help then switches to automatic play.
    program["playMode"] = "0" if c["roms"] else "2"
    edit_program(os.path.join(data, "program.txt"), program)
    if c["hall"]:
        edit_hall(data, c["hall"])
    result = subprocess.run([os.path.join(build, "nebo_data"), "--source", data, "--out", game],
                            capture_output=True, text=True)
    if result.returncode != 0:
        raise SystemExit(f"balance: nebo_data failed for {c['name']}:\n{result.stderr}")
    return data, game


def purchase_keys(models, order):
    """From the hall view of a management phase: one island after the other
    (from the cursor's island down), back in the menu at its entry 4."""
    keys = []
    shown = 0  # the replacement screen opens on model 1 first
    for n, key in enumerate(models):
        if n:
            keys.append("<Esc><Down>")  # back to the hall, next island
        index = order.index(key)
        keys.append(MENU_MACHINES + "<Down>" * ((index - shown) % len(order)) + "<Return><Return>")
        shown = index
    return "".join(keys)


def key_script(c, data, days):
    keys = [SCENARIO_KEYS[c["scenario"]]]
    if c["later"]:
        # Half-automatic play throughout: the menu comes after every regular
        # holiday (weekly); business goes on there, except for the purchase.
        at, models = c["later"]
        for k in range(1, days // 7 + 4):
            keys.append(purchase_keys(models, model_keys(data)) + CONTINUE_FROM_MENU_4 if k == at
                        else CONTINUE_FROM_HALL)
        return "".join(keys)
    if c["roms"]:
        # Manual play: the first day as it is, no report, then one ROM for
        # each machine of island 1 in the menu after it.
        keys.append(CONTINUE_FROM_HALL + "n")
        for n in range(c["roms"]):
            if n:
                keys.append("<Right>")
            keys.append(MENU_MACHINES + "<Return><Esc>")
        keys.append(CONTINUE_FROM_HALL + TO_AUTOMATIC_FROM_MANUAL)
    elif c["buy"]:
        keys.append(purchase_keys(c["buy"], model_keys(data)) + CONTINUE_FROM_MENU_4 + TO_AUTOMATIC_FROM_HALF)
    else:
        keys.append(CONTINUE_FROM_HALL + TO_AUTOMATIC_FROM_HALF)
    return "".join(keys)


# ---------------------------------------------------------------- runs

def run_one(args):
    nebo, game, keys_file, seed, days, csv_file = args
    if os.path.exists(csv_file):
        os.remove(csv_file)
    result = subprocess.run([nebo, "--headless", f"--keys={keys_file}", f"--seed={seed}", f"--days={days}",
                             f"--csv={csv_file}"], cwd=game, capture_output=True, text=True)
    rows = []
    if os.path.exists(csv_file):
        with open(csv_file, newline="") as f:
            for r in csv.DictReader(f):
                rows.append({"date": datetime.date.fromisoformat(r["date"]), "funds": float(r["funds"]),
                             "profit": int(r["profit"]), "out": int(r["ballsPaidOut"]), "in": int(r["ballsLent"]),
                             "reputation": float(r["reputationAverage"]), "attendance": float(r["attendance"]),
                             "popularity": float(r["popularity"])})
    # The path settings (new-machine file, saves) are relative to the current
    # folder: the game runs from its game folder.
    # Exit 3 (key script used up) is how a bankrupt store ends: the menu then
    # waits for keys that never come.
    if result.returncode not in (0, 3):
        raise SystemExit(f"balance: nebo failed (seed {seed}): {result.stderr.strip()}")
    return seed, result.returncode, rows


START_DATE = datetime.date(1995, 4, 10)  # the opening day with the default dialogs (Monday closed)


def funds_after(rows, start_funds, day):
    value = start_funds
    for r in rows:
        if (r["date"] - START_DATE).days > day:
            break
        value = r["funds"]
    return value


def last_row(rows, day):
    """The row of the last business day up to the given day after the opening."""
    found = rows[0]
    for r in rows:
        if (r["date"] - START_DATE).days > day:
            break
        found = r
    return found


def summarize(c, runs, days):
    start = START_FUNDS[c["scenario"]]
    s = {"case": c["name"], "title": c["title"], "runs": len(runs)}
    for d in (30, 90, 365):
        if d > days:
            continue
        values = [funds_after(rows, start, d) for _, _, rows in runs]
        s[f"f{d}"] = (statistics.median(values), min(values), max(values))
    all_rows = [r for _, _, rows in runs for r in rows]
    s["profit"] = statistics.mean(r["profit"] for r in all_rows) if all_rows else 0
    lent = sum(r["in"] for r in all_rows)
    s["ratio"] = sum(r["out"] for r in all_rows) / lent if lent else 0
    s["attendance"] = statistics.mean(r["attendance"] for r in all_rows) if all_rows else 0
    s["att_max"] = max((r["attendance"] for r in all_rows), default=0)
    for d in (30, 365):
        values = [last_row(rows, d)["popularity"] for _, _, rows in runs if rows]
        s[f"pop{d}"] = statistics.median(values) if values else 0
    s["pop0"] = statistics.median(rows[0]["popularity"] for _, _, rows in runs if rows)
    s["rep_end"] = statistics.median(rows[-1]["reputation"] for _, _, rows in runs if rows)
    s["rep_range"] = (min(r["reputation"] for r in all_rows), max(r["reputation"] for r in all_rows))
    bankrupt = []
    for _, _, rows in runs:
        for r in rows:
            if r["funds"] < 0:
                bankrupt.append((r["date"] - START_DATE).days)
                break
    s["bankrupt"] = bankrupt
    # Median funds by day for the plot.
    series = []
    for d in range(0, days + 1):
        series.append(statistics.median(funds_after(rows, start, d) for _, _, rows in runs))
    s["series"] = series
    return s


def yen(v):
    return f"{v / 1e6:,.1f}M"


def table(summaries, days):
    head = "| case | funds 30 d | funds 90 d | funds 365 d | profit/day | ball ratio | attendance | popularity | reputation | bankrupt |"
    lines = [head, "|" + "---|" * 10]
    for s in summaries:
        cells = [s["case"]]
        for d in (30, 90, 365):
            if f"f{d}" in s:
                med, lo, hi = s[f"f{d}"]
                cells.append(f"{yen(med)} ({yen(lo)} … {yen(hi)})")
            else:
                cells.append("–")
        cells.append(f"{s['profit']:,.0f}")
        cells.append(f"{s['ratio']:.2f}")
        cells.append(f"{s['attendance']:.2f} (max {s['att_max']:.2f})")
        cells.append(f"{s['pop0']:.2f} → {s['pop30']:.2f} → {s['pop365']:.2f}")
        cells.append(f"{s['rep_end']:.2f} ({s['rep_range'][0]:.2f} … {s['rep_range'][1]:.2f})")
        b = s["bankrupt"]
        cells.append(f"{len(b)}/{s['runs']}, day {int(statistics.median(b))}" if b else f"0/{s['runs']}")
        lines.append("| " + " | ".join(cells) + " |")
    return "\n".join(lines)


# ---------------------------------------------------------------- plot

COLOURS = [(0, 90, 200), (220, 40, 40), (30, 150, 60), (230, 140, 0), (140, 60, 180),
           (0, 170, 170), (120, 120, 120), (200, 0, 130)]


def write_png(path, summaries, days, width=900, height=480):
    pixels = [[(255, 255, 255)] * width for _ in range(height)]
    left, right, top, bottom = 60, width - 20, 20, height - 40
    values = [v for s in summaries for v in s["series"]]
    low, high = min(min(values), 0), max(max(values), 1)
    step = 10 ** len(str(int(max(abs(low), high) / 4))) / 10 if high > 0 else 1e6
    step = max(step, 1e6)

    def y_of(v):
        return int(bottom - (v - low) / (high - low) * (bottom - top))

    def x_of(d):
        return int(left + d / max(days, 1) * (right - left))

    def put(x, y, c):
        if 0 <= x < width and 0 <= y < height:
            pixels[y][x] = c

    def line(x0, y0, x1, y1, c, thick=1):
        n = max(abs(x1 - x0), abs(y1 - y0), 1)
        for k in range(n + 1):
            x, y = x0 + (x1 - x0) * k // n, y0 + (y1 - y0) * k // n
            for t in range(thick):
                put(x, y + t, c)
    # Grid: every 30 days and every step yen; the zero line darker.
    for d in range(0, days + 1, 30):
        line(x_of(d), top, x_of(d), bottom, (225, 225, 225))
    v = (low // step) * step
    while v <= high:
        if v >= low:
            line(left, y_of(v), right, y_of(v), (150, 150, 150) if v == 0 else (225, 225, 225))
        v += step
    line(left, top, left, bottom, (0, 0, 0))
    line(left, bottom, right, bottom, (0, 0, 0))
    for n, s in enumerate(summaries):
        c = COLOURS[n % len(COLOURS)]
        pts = [(x_of(d), y_of(v)) for d, v in enumerate(s["series"])]
        for (x0, y0), (x1, y1) in zip(pts, pts[1:]):
            line(x0, y0, x1, y1, c, 2)
        # Legend swatch on the right of the plot, in case order.
        for yy in range(top + 4 + n * 14, top + 12 + n * 14):
            for xx in range(right - 30, right - 10):
                put(xx, yy, c)
    raw = b"".join(b"\0" + bytes(v for px in row for v in px) for row in pixels)

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xffffffff)
    png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")
    with open(path, "wb") as f:
        f.write(png)
    return step


# ---------------------------------------------------------------- main

def main():
    p = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    p.add_argument("--build", default=os.path.join(ROOT, "build"), help="build folder with nebo and nebo_data")
    p.add_argument("--seeds", type=int, default=16)
    p.add_argument("--days", type=int, default=365)
    p.add_argument("--jobs", type=int, default=os.cpu_count() or 2)
    p.add_argument("--cases", default="", help="comma-separated case names (default: all)")
    p.add_argument("--markdown", help="also write the table to this file")
    p.add_argument("--png", help="write a plot of the median funds over the days")
    p.add_argument("--plot-cases", default="new-mid,rebuild,rebuild-managed,rebuild-4.0,cr,cr-first-cr")
    a = p.parse_args()
    a.build = os.path.abspath(a.build)
    nebo = os.path.join(a.build, "nebo")
    for tool in (nebo, os.path.join(a.build, "nebo_data")):
        if not os.access(tool, os.X_OK):
            raise SystemExit(f"balance: {tool} not found: build first (cmake --build {a.build})")
    chosen = [c for c in CASES if not a.cases or c["name"] in a.cases.split(",")]
    if not chosen:
        raise SystemExit("balance: no such case; cases: " + ", ".join(c["name"] for c in CASES))
    work = tempfile.mkdtemp(prefix="nebo-balance-")
    try:
        jobs = []
        for c in chosen:
            data, game = build_folder(c, a.build, work)
            keys_file = os.path.join(work, c["name"], "keys.txt")
            with open(keys_file, "w", encoding="utf-8") as f:
                f.write(key_script(c, data, a.days))
            for seed in range(1, a.seeds + 1):
                jobs.append((c["name"], (nebo, game, keys_file, seed, a.days,
                                         os.path.join(work, c["name"], f"seed{seed}.csv"))))
        results = {c["name"]: [] for c in chosen}
        with concurrent.futures.ThreadPoolExecutor(max_workers=a.jobs) as pool:
            for name, run in zip([j[0] for j in jobs], pool.map(run_one, [j[1] for j in jobs])):
                results[name].append(run)
        summaries = [summarize(c, results[c["name"]], a.days) for c in chosen]
    finally:
        shutil.rmtree(work, ignore_errors=True)
    text = table(summaries, a.days)
    print(f"{a.seeds} seeds per case, {a.days} days; funds as median (lowest … highest)\n")
    print(text)
    if a.markdown:
        with open(a.markdown, "w", encoding="utf-8") as f:
            f.write(text + "\n")
    if a.png:
        plotted = [s for s in summaries if s["case"] in a.plot_cases.split(",")]
        step = write_png(a.png, plotted or summaries, a.days)
        print(f"\nplot {a.png}: grid every 30 days and every {yen(step)}; legend top right, top down:")
        for n, s in enumerate(plotted or summaries):
            print(f"  {COLOURS[n % len(COLOURS)]} {s['case']}")


if __name__ == "__main__":
    main()
