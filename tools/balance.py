#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Balance harness: runs the real game headless over many seeds per case and
prints the figures that show whether the shipped data makes a game worth
playing.

    tools/balance.py [--build DIR] [--rules original|revised|original,revised]
                     [--seeds N] [--days N] [--jobs N] [--cases PATTERN,...]
                     [--markdown FILE] [--png FILE] [--list]

A case is one of the three stories and what its manager does: nothing; an
exchange rate (every step of 0.1); the nails of every island; machines of a
price band (a mix, the band's four best, single models); the opening hours;
the rate changed during the year; an emptied hall brought back; a
replacement rhythm; altered ROMs (also on each story's best case). Every case plays through the keys a player
types: a key script starts the story from the title menu and acts in the
management phases (the business format window for the exchange rate, the
machine window's island mode for the nails, the replacement screen, the
altered-ROM window). The store is in half-automatic play, so the management
menu comes after every regular holiday (weekly); a ROM case plays its first
day in manual play, buys after it and then switches to half-automatic play.

A purchase that could be refused would leave the rest of the script out of
step, so a purchase is scripted only where every seed can pay: the first
islands of a new store from the starting funds; a purchase "as soon as every
seed can pay" at the first weekly menu at which every seed of the case it
builds on had more than the price; and a replacement rhythm drops a due
replacement that some seed could not pay, then runs again. Afterwards every
run is checked: each purchase shows as the expected drop of the funds in the
--csv figures, the exchange rate in the day's expenses, and the script ends
on the expected screen (the hall with the spin targets over the machines, the
last business day before it in the figures). A run that fails a check is
counted under "in step" and left out of the figures. Under each rule set's
tables the balance goals follow, each met or NOT met, and for two goals that
cannot be met as written another reading of them, counted with none.
Python 3 standard library; the plot uses matplotlib when it is installed.
"""

import argparse
import concurrent.futures
import copy
import csv
import datetime
import fnmatch
import os
import re
import shutil
import statistics
import struct
import subprocess
import tempfile
import zlib

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))

STORIES = {
    "new": {"title": "新規開店物語", "keys": "<Return>" * 5, "funds": 50_000_000},
    "rebuild": {"title": "パチンコ店再建物語", "keys": "<Down>" + "<Return>" * 5, "funds": 1_000_000},
    "cr": {"title": "ＣＲ機導入物語", "keys": "<Down><Down>" + "<Return>" * 5, "funds": 5_000_000},
}
START_DATE = datetime.date(1995, 4, 10)  # the opening day with the default dialogs, a Monday (closed)

# Hall view of a management phase -> management menu (it opens on entry 0).
MENU = "<Esc>"
MENU_MACHINES = MENU + "<Down>" * 4 + "<Return>"   # entry 4: replacement, or the ROM after a business day
CONTINUE = MENU + "<Down>" * 5 + "<Return>"        # entry 5
# A management phase after a business day starts with keys that the day does
# not take (it takes the cursor keys and Help): the menu, opened and shut.
BARRIER = "<Esc><Esc>"
# Play settings by Help during a business day: play mode 0 (manual) -> 1 -> 2 (half-automatic).
MANUAL_TO_HALF_AUTOMATIC = "<Help><Return><Return><Esc>"
NO_REPORT = "n"

CHEAP = ["rocket", "taiko", "chabashira", "shouneko", "karakuri", "yokocho",
         "benten", "dynamite", "moonlight", "sunshine", "kingyo", "takarabune"]
MID = ["kingyo", "highway", "yokocho", "tsumuji", "moonlight", "ryugu",
       "takarabune", "twinstar", "houou", "goldrush", "sunshine", "ennichi"]
EXPENSIVE = ["tairyou", "tanuki", "galaxy", "shichifuku", "fujisan", "kaizoku",
             "hanabishi", "nezumi", "bigwave", "shinkansen", "doublechance", "ningyo"]
# One island of a price class where the funds allow one: the CR store may buy
# only CR models first.
ONE_ISLAND = {"rebuild": {"cheap": "rocket", "mid": "kingyo", "expensive": "fujisan"},
              "cr": {"cheap": "daruma", "mid": "tenka", "expensive": "ranman"}}
# What a replacement rhythm puts on the next island: the model the new store
# opens with, the cheapest model, the cheapest CR model.
REPLACEMENT_MODEL = {"new": "shouneko", "rebuild": "rocket", "cr": "daruma"}
FIRST_ISLANDS = ["shouneko"] * 12  # the new store's twelve islands when it does nothing else
ROMS = {"new": 15, "rebuild": 4, "cr": 15}  # machines of island 1; the run-down store's first-day funds allow 4
# The new store also tries ROMs on every machine of its first islands (the
# funds of every seed pay for eight islands' at the original price).
ROM_ISLANDS = [2, 4, 8]
# Cases whose first-phase strategy is also played with altered ROMs (NAME-roms).
ROMS_WITH = ["new-rate-2.0", "new-rate-3.0", "new-nails-3", "new-nails+3", "new-cheap", "new-mid", "rebuild-nails-3", "cr-nails-3"]
RATES = [20, 25, 30, 35, 40]
# Under the revised rules the starting hall's nails stand this many spins
# below the models' values (the game's kRevisedStartingHallNails).
REVISED_HALL_NAILS = 2
NAILS = [("tight", "nails at 3 spins per 1000 yen (1–5 with the error)", lambda v: 3),
         ("-3", "nails 3 spins below the factory value", lambda v: v - 3),
         ("+3", "nails 3 spins above the factory value", lambda v: v + 3),
         ("+6", "nails loose: 6 spins above the factory value", lambda v: v + 6),
         ("+12", "nails extreme: 12 spins above the factory value", lambda v: v + 12)]
RHYTHMS = [1, 2, 4, 8]
# Price bands of the models without a CR unit that do not overlap: below
# 2.5 M, 2.5-2.9 M, from 3.0 M (data/models.txt); and of the CR models.
BANDS = {"low": ["rocket", "taiko", "chabashira", "karakuri", "shouneko", "yokocho", "dynamite", "moonlight", "benten"],
         "mid": ["kingyo", "sunshine", "tsumuji", "takarabune", "ryugu", "houou", "highway", "ennichi"],
         "high": ["tairyou", "twinstar", "tanuki", "ningyo", "fantasy", "goldrush", "shichifuku", "nezumi",
                  "bigwave", "galaxy", "kaizoku", "shinkansen"]}
# The new store's halls of each band at every rate step: the band's models
# in turn, and its four models whose single-model halls end best (measured
# under the revised rules at 2.4-2.8), three islands each; single models at
# every step for a few (the old hall, twelve shouneko, is the low band's).
BEST_FOUR = {"low": ["yokocho", "dynamite", "karakuri", "chabashira"],
             "mid": ["takarabune", "tsumuji", "highway", "kingyo"],
             "high": ["nezumi", "tairyou", "tanuki", "fantasy"]}
NEW_HALLS = {"low-mix": [BANDS["low"][n % 9] for n in range(12)], "low-yokocho": ["yokocho"] * 12,
             "mid-mix": [BANDS["mid"][n % 8] for n in range(12)], "mid-kingyo": ["kingyo"] * 12,
             "mid-houou": ["houou"] * 12,
             "high-mix": list(BANDS["high"]), "high-tairyou": ["tairyou"] * 12, "high-shinkansen": ["shinkansen"] * 12}
NEW_HALLS.update({f"{band}-mix4": [models[n % 4] for n in range(12)] for band, models in BEST_FOUR.items()})
# Every model of a band alone, at three rates: the best single-model hall of each band.
SINGLE_RATES = [24, 26, 28]
# One island of a band where only one is affordable: CR models in the CR store.
ONE_ISLAND_BANDS = {"rebuild": {"low": "rocket", "mid": "kingyo", "high": "tairyou"},
                    "cr": {"low": "daruma", "mid": "ninja", "high": "ranman"}}
RATE_STEPS = list(range(20, 36)) + [40]
NAIL_STEPS = [-3, -2, -1, 1, 2, 3]
# Opening and closing on every day type; the standard hours (10:00-22:30)
# are the case without hours.
HOURS = [(600, 960), (540, 1380), (600, 1440), (360, 1440), (0, 1440)]
HOURS_WITH = ["new-nothing", "new-rate-3.0", "new-mid-mix-2.5", "new-mid-kingyo-2.5", "new-high-mix-2.5",
              "rebuild-nothing", "rebuild-rate-3.0", "cr-nothing", "cr-rate-3.0", "cr-low-2.5"]
RATE_CHANGE_WEEK = 13
RECOVERY_WEEK = 10
RECOVERY_BASES = ["new-empty", "new-mid-kingyo-2.0"]
RECOVERIES = [(27, 0), (30, 0), (30, 4), (30, 8)]  # rate, new islands
PASSES = 4  # runs of a replacement rhythm that drop refused replacements; then it stops at the first


def case(story, name, title, setup=(), roms=0, base=None, later=None, every=0, **extra):
    """setup: actions in the first management phase ("rate", r), ("buy",
    island, model), ("nails", function of the factory value), ("hours",
    opening, closing); roms: altered ROMs after the first business day;
    base: the case with the same setup whose funds decide when the first
    later purchase can be paid; later = (island, model), or a list of
    actions: done at the first weekly menu (from extra's from_week on) at
    which every seed of the base case has more than the price of its
    purchases; every: from then on (or from the first week at which every
    seed can pay), a replacement every that many weeks. extra: changes =
    {week: actions} done at fixed weekly menus (no purchases); model: what
    a replacement rhythm buys; meta: what the goals read (the hall, the
    rate, the hours, the nails of the case)."""
    setup = list(setup)
    if story == "new" and not any(a[0] == "buy" for a in setup):
        setup = [("buy", n, m) for n, m in enumerate(FIRST_ISLANDS)] + setup
    c = {"name": f"{story}-{name}", "story": story, "title": f"{STORIES[story]['title']}: {title}",
         "setup": setup, "roms": roms, "base": base,
         "later": later, "every": every, "without": f"{story}-nothing" if roms else None,
         "changes": {}, "from_week": 1, "model": REPLACEMENT_MODEL[story], "meta": {}}
    c.update(extra)
    return c


def all_cases():
    cases = []
    for story in STORIES:
        cases.append(case(story, "nothing", "nothing done (換金率 2.5, factory nails)"
                          + (", twelve islands of the first model" if story == "new" else "")))
        for rate in RATES:
            if rate != 25:
                cases.append(case(story, f"rate-{rate / 10:.1f}", f"only 換金率 {rate / 10:.1f}", [("rate", rate)]))
        for key, title, change in NAILS:
            cases.append(case(story, f"nails{key}" if key[0] in "+-" else f"nails-{key}", title,
                              [("nails", change)]))
        for kind, models in (("cheap", CHEAP), ("mid", MID), ("expensive", EXPENSIVE)):
            if story == "new":
                cases.append(case(story, kind, f"twelve islands of {kind} models",
                                  [("buy", n, m) for n, m in enumerate(models)]))
            elif story == "cr":
                cases.append(case(story, kind, f"island 1: a {kind} CR model ({ONE_ISLAND[story][kind]})",
                                  [("buy", 0, ONE_ISLAND[story][kind])]))
            else:
                cases.append(case(story, kind, f"nails −3, then island 1 a {kind} model "
                                  f"({ONE_ISLAND[story][kind]}) as soon as every seed can pay",
                                  [("nails", NAILS[1][2])], base=f"{story}-nails-3",
                                  later=(0, ONE_ISLAND[story][kind])))
        for weeks in RHYTHMS:
            # The declining stores cannot pay for machines by themselves: their
            # rhythm goes with the nails 3 spins below the factory value.
            base = "nothing" if story == "new" else "nails-3"
            cases.append(case(story, f"replace-{weeks}w", ("" if story == "new" else "nails −3; ")
                              + f"every {weeks} week(s) the next island gets a new {REPLACEMENT_MODEL[story]} "
                              "where every seed can pay", [] if story == "new" else [("nails", NAILS[1][2])],
                              base=f"{story}-{base}", every=weeks))
        cases.append(case(story, "roms", f"altered ROMs on {ROMS[story]} machines of island 1 after day 1",
                          roms=ROMS[story]))
        if story == "new":
            for islands in ROM_ISLANDS:
                cases.append(case(story, f"roms-{islands}i", f"altered ROMs on every machine of islands 1–{islands} "
                                  "after day 1", roms=15 * islands))
    # Altered ROMs also go with other strategies of the first phase, compared
    # with the same strategy without them.
    by_name = {c["name"]: c for c in cases}
    for name in ROMS_WITH:
        without = by_name[name]
        story = without["story"]
        cases.append(dict(without, name=f"{name}-roms", roms=ROMS[story],
                          title=f"{without['title']}; altered ROMs on {ROMS[story]} machines of island 1 after day 1",
                          without=name))
    for c in cases:
        c["meta"] = old_hall_meta(c["name"])
    cases += lever_cases(cases)
    return cases


def old_hall_meta(name):
    """What the goals read of a case of the story's own hall: its rate and
    nails (an offset from the factory value)."""
    story, rest = name.split("-", 1)
    m = re.fullmatch(r"(?:rate-(\d)\.(\d))?-?(?:nails([+-]\d+))?|nothing", rest)
    if not m:
        return {}
    rate = int(m[1] + m[2]) if m[1] else 25
    return {"hall": "old", "rate": rate, "nails": int(m[3]) if m[3] else 0, "hours": None}


def mix(models):
    """Twelve islands of a price band, its models in turn."""
    return [models[n % len(models)] for n in range(12)]


def lever_cases(existing):
    """The cases that pull every lever: each hall and price band at every
    rate step, the nails in steps of one spin, the opening hours, the rate
    changed during the year, an emptied hall brought back, replacement
    rhythms and ROMs with good models."""
    by_name = {c["name"]: c for c in existing}
    out = []

    def add(c):
        if c["name"] not in by_name:
            by_name[c["name"]] = c
            out.append(c)
        return by_name[c["name"]]

    def rate_name(story, hall, rate):
        if hall == "old":
            return f"{story}-nothing" if rate == 25 else f"{story}-rate-{rate / 10:.1f}"
        return f"{story}-{hall}-{rate / 10:.1f}"

    # The story's own hall at every rate step.
    for story in STORIES:
        for rate in RATE_STEPS:
            add(case(story, rate_name(story, "old", rate).split("-", 1)[1], f"only 換金率 {rate / 10:.1f}",
                     [("rate", rate)] if rate != 25 else [],
                     meta={"hall": "old", "rate": rate, "nails": 0, "hours": None}))
    # The new store's halls of each price band: a mix and single models.
    for hall, models in NEW_HALLS.items():
        for rate in RATE_STEPS:
            add(case("new", f"{hall}-{rate / 10:.1f}", f"twelve islands {hall_title(hall, models)}, 換金率 {rate / 10:.1f}",
                     [("buy", n, m) for n, m in enumerate(models)] + ([("rate", rate)] if rate != 25 else []),
                     meta={"hall": hall, "rate": rate, "nails": 0, "hours": None}))
    for band, models in BANDS.items():
        for model in models:
            for rate in SINGLE_RATES:
                add(case("new", f"{band}-{model}-{rate / 10:.1f}", f"twelve islands of {model}, 換金率 {rate / 10:.1f}",
                         [("buy", n, model) for n in range(12)] + [("rate", rate)],
                         meta={"hall": f"{band}-{model}", "rate": rate, "nails": 0, "hours": None}))
    # The declining stores: one island of a band, the most one island's
    # price leaves affordable (the CR store's 5 M on day 0, the run-down
    # store's as soon as every seed of the same rate can pay).
    for story, bands in ONE_ISLAND_BANDS.items():
        for band, model in bands.items():
            for rate in RATE_STEPS:
                setup = [("rate", rate)] if rate != 25 else []
                title = f"island 1: {model} ({band} band), 換金率 {rate / 10:.1f}"
                if story == "cr":
                    add(case(story, f"{band}-{rate / 10:.1f}", title, setup + [("buy", 0, model)],
                             meta={"hall": band, "rate": rate, "nails": 0, "hours": None}))
                else:
                    add(case(story, f"{band}-{rate / 10:.1f}", title + " as soon as every seed can pay", setup,
                             base=rate_name(story, "old", rate), later=[("buy", 0, model)],
                             meta={"hall": band, "rate": rate, "nails": 0, "hours": None}))
    # The nails in steps of one spin around the factory value, at 2.5 and 3.0.
    for story in STORIES:
        for rate in (25, 30):
            for k in NAIL_STEPS:
                prefix = "" if rate == 25 else f"rate-{rate / 10:.1f}-"
                add(case(story, f"{prefix}nails{k:+d}", f"換金率 {rate / 10:.1f}, nails {k:+d} spins from the factory value",
                         ([("rate", rate)] if rate != 25 else []) + [("nails", lambda v, k=k: v + k)],
                         meta={"hall": "old", "rate": rate, "nails": k, "hours": None}))
    # Opening hours (every day type) with the strategies of each story.
    for base_name in HOURS_WITH:
        base = by_name[base_name]
        for opening, closing in HOURS:
            label = hours_label(opening, closing)
            add(dict(base, name=f"{base_name}-h{label}", title=f"{base['title']}; open {label} every day",
                     setup=base["setup"] + [("hours", opening, closing)],
                     meta=dict(base["meta"], hours=label)))
    # The rate changed after a quarter: stingy then generous and the reverse.
    for story, hall in (("new", "old"), ("rebuild", "old"), ("cr", "old"), ("new", "mid-mix")):
        for first, then in ((20, 30), (30, 20)):
            start = by_name[rate_name(story, hall, first)]
            add(dict(start, name=f"{start['name']}-then-{then / 10:.1f}",
                     title=f"{start['title']}; 換金率 {then / 10:.1f} from week {RATE_CHANGE_WEEK}",
                     changes={RATE_CHANGE_WEEK: [("rate", then)]}, meta={"hall": hall, "changed": True}))
    # An emptied hall brought back: ten weeks of 換金率 2.0 (with tight nails
    # in the store's own hall), then a generous rate, factory nails and new
    # islands, as soon as every seed can pay from week 10 on.
    empty = add(case("new", "empty", "換金率 2.0 and nails at 3 spins per 1000 yen",
                     [("rate", 20), ("nails", NAILS[0][2])], meta={"hall": "old", "empty": True}))
    for base in (empty, by_name["new-mid-kingyo-2.0"]):
        for rate, islands in RECOVERIES:
            actions = [("buy", n, m) for n, m in enumerate(mix(BANDS["mid"])[:islands])] + [("rate", rate)]
            if base is empty:
                actions.append(("nails", lambda v: v))
            name = f"{base['name']}-then-{rate / 10:.1f}" + (f"-new{islands}" if islands else "")
            add(dict(base, name=name, title=f"{base['title']}; from week {RECOVERY_WEEK} 換金率 {rate / 10:.1f}"
                     + (", factory nails" if base is empty else "")
                     + (f", {islands} new islands of the mid band" if islands else ""),
                     base=base["name"], later=actions, from_week=RECOVERY_WEEK,
                     meta={"hall": base["meta"]["hall"], "recovery": base["name"]}))
    # Replacement rhythms and ROMs with good machines.
    good = by_name["new-mid-mix-2.5"]
    for weeks in (2, 4, 8):
        add(dict(good, name=f"new-mid-mix-2.5-replace-{weeks}w", every=weeks, base=good["name"], model=BANDS["mid"],
                 title=f"{good['title']}; every {weeks} weeks the next island gets the band's next model",
                 meta={"hall": "mid-mix", "rhythm": weeks}))
    # Replacement rhythms at a rate that keeps the store's own hall's
    # customers (the old models' best rate in the new store, the declining
    # stores' at factory nails).
    for story, rate in (("new", 29), ("rebuild", 26), ("cr", 26)):
        base = by_name[rate_name(story, "old", rate)]
        for weeks in RHYTHMS:
            add(dict(base, name=f"{base['name']}-replace-{weeks}w", every=weeks, base=base["name"],
                     title=f"{base['title']}; every {weeks} week(s) the next island gets a new "
                     f"{REPLACEMENT_MODEL[story]} where every seed can pay",
                     meta={"hall": "old", "rhythm": weeks}))
    for name in ("new-mid-mix-2.5", "new-mid-kingyo-2.5", "new-high-mix-2.5"):
        for count in (15, 60):
            add(rom_variant(by_name[name], count))
    return out


def rom_variant(without, count):
    suffix = "-roms" if count == 15 else f"-roms-{count // 15}i" if count % 15 == 0 else f"-roms{count}"
    where = f"{count} machines of island 1" if count <= 15 else f"every machine of islands 1–{count // 15}"
    return dict(without, name=without["name"] + suffix, roms=count, without=without["name"],
                title=f"{without['title']}; altered ROMs on {where} after day 1",
                meta=dict(without["meta"], roms=count))


def hours_label(opening, closing):
    def hm(m):
        return f"{m // 60}" + (f".{m % 60:02d}" if m % 60 else "")
    return f"{hm(opening)}-{hm(closing)}"


def hall_title(hall, models):
    band, kind = hall.split("-")
    return f"of the {band} band, " + ("models in turn" if kind == "mix" else f"all {models[0]}")


# ---------------------------------------------------------------- game data

def read_pairs(path):
    """(key, value) pairs of a data source file, comments and blank lines left out."""
    pairs = []
    with open(path, encoding="utf-8") as f:
        for line in f:
            line = line.strip()
            if line and not line.startswith("#") and ":" in line:
                k, v = (s.strip() for s in line.split(":", 1))
                pairs.append((k, v))
    return pairs


class Data:
    """What the scripts need to know of the shipped data: the models in the
    order of the replacement screen, the starting hall's nails, the costs."""

    def __init__(self, folder):
        self.models, current = [], None
        for k, v in read_pairs(os.path.join(folder, "models.txt")):
            if k == "model":
                current = {"key": v}
                self.models.append(current)
            elif current is not None:
                current[k] = v
        self.index = {m["key"]: n + 1 for n, m in enumerate(self.models)}
        self.by_key = {m["key"]: m for m in self.models}
        program = dict(read_pairs(os.path.join(folder, "program.txt")))
        self.rate = int(program["exchangeRate"])
        self.fixed_cost = int(program["dailyFixedCost"])
        self.cr_unit = int(program["crUnitCost"])
        times = [[int(h) * 60 + int(m) for h, m in (x.split(":") for x in program[k].split())]
                 for k in ("openingMinutes", "closingMinutes")]
        self.hours = list(zip(*times))  # (opening, closing) of the five open day types
        self.hall = []  # per island: (model, 15 requested normal spins)
        for k, v in read_pairs(os.path.join(folder, "hall.txt")):
            if k == "island":
                self.hall.append([None, None])
            elif k == "model":
                self.hall[-1][0] = v
            elif k == "spinsPer1000Normal":
                w = [int(x) for x in v.split()]
                self.hall[-1][1] = w * 15 if len(w) == 1 else w
        for entry in self.hall:
            if entry[1] is None:
                entry[1] = [int(self.by_key[entry[0]]["spinsPer1000Normal"])] * 15

    def for_rules(self, rules):
        """The data as a store of the rule set starts with: under the revised
        rules the starting hall's nails stand REVISED_HALL_NAILS spins below
        the values of the files (src/screens/title_menu.cpp)."""
        if rules != "revised":
            return self
        data = copy.copy(self)
        data.hall = [[model, [max(1, v - REVISED_HALL_NAILS) for v in spins]] for model, spins in self.hall]
        return data


def minutes_keys(d):
    return ("<Up>" if d > 0 else "<Down>") * (abs(d) // 10)


def is_cr(machine_type):
    return machine_type in (4, 5)


# ---------------------------------------------------------------- key scripts

class Script:
    """The keys of one case and what they should do: the hall as the script
    leaves it (cursor, models, requested spins) and the cost of each
    management phase."""

    def __init__(self, story, data):
        self.data = data
        self.keys = [STORIES[story]["keys"]]
        self.types = [0] * 12
        self.targets = [[0] * 15 for _ in range(12)]
        self.models = [None] * 12
        if story != "new":
            for n, (model, spins) in enumerate(data.hall):
                self.models[n] = model
                self.types[n] = int(data.by_key[model]["machineType"])
                self.targets[n] = list(spins)
        self.island, self.column = 0, 0
        self.rate = data.rate
        self.rates = [(0, data.rate)]  # (day of the phase, rate from then on)
        self.phases = []  # {"day", "cost", "roms"}: one per management phase the script acts in
        self.browse = 1

    def phase(self, day):
        self.current = {"day": day, "cost": 0, "roms": 0}
        self.phases.append(self.current)
        self.browse = 1  # the replacement screen opens on model 1 in each phase
        if day > 0:
            self.keys.append(BARRIER)

    def move_to(self, island):
        d = island - self.island
        self.keys.append(("<Down>" if d > 0 else "<Up>") * abs(d))
        self.island = island

    def set_rate(self, rate):
        d = rate - self.rate
        # Entry 0, edit the first row, back to the menu and the hall.
        self.keys.append(MENU + "<Return><Tab>" + ("<Up>" if d > 0 else "<Down>") * abs(d) + "<Return><Esc><Esc>")
        self.rate = rate
        self.rates.append((self.current["day"], rate))

    def set_hours(self, opening, closing):
        """The same opening and closing time on every day type: each row's
        opening time, TAB, its closing time, TAB."""
        keys = MENU + "<Return>"
        for now_open, now_close in self.data.hours:
            keys += "<Down><Tab>" + minutes_keys(opening - now_open) + "<Tab>" + minutes_keys(closing - now_close) + "<Tab>"
        self.keys.append(keys + "<Esc><Esc>")
        self.hours = (opening, closing)

    def rate_on(self, day):
        """The rate of the business day of that day after the opening."""
        return next(r for d, r in reversed(self.rates) if d < day or d == 0)

    def buy(self, island, key):
        if key not in self.data.by_key:
            raise SystemExit(f"balance: data/models.txt has no model {key}, which the cases buy")
        self.move_to(island)
        model = self.data.by_key[key]
        index = self.data.index[key]
        steps = (index - self.browse) % len(self.data.models)
        # Browse, buy, keep the name, back to the hall.
        self.keys.append(MENU_MACHINES + "<Down>" * steps + "<Return><Return><Esc>")
        self.browse = index
        new_type = int(model["machineType"])
        cost = int(model["price"]) + (self.data.cr_unit if is_cr(new_type) and not is_cr(self.types[island]) else 0)
        self.current["cost"] += cost
        self.types[island] = new_type
        self.models[island] = key
        self.targets[island] = [int(model["spinsPer1000Normal"])] * 15
        return cost

    def nails(self, change):
        """The machine window in island mode on every island: the requested
        normal spins from the cursor machine's value to change(the factory
        value of the island's model)."""
        self.keys.append("<Home>")
        for island in range(12):
            self.move_to(island)
            now = self.targets[island][self.column]
            factory = int(self.data.by_key[self.models[island]]["spinsPer1000Normal"])
            want = max(1, min(250, change(factory)))
            d = want - now
            self.keys.append("<Return><Down><Down><Tab>" + ("<Up>" if d > 0 else "<Down>") * abs(d) + "<Return><Return>")
            self.targets[island] = [want] * 15
        self.keys.append("<Home>")

    def roms(self, count):
        """A ROM on each of the first count machines: island 1 from its
        first machine on, then island 2 and so on."""
        for island in range((count + 14) // 15):
            self.move_to(island)
            self.keys.append("<Left>" * self.column)
            self.column = 0
            for n in range(min(15, count - 15 * island)):
                if n:
                    self.keys.append("<Right>")
                    self.column += 1
                self.keys.append(MENU_MACHINES + "<Return><Esc>")
        self.current["roms"] += count

    def cont(self):
        self.keys.append(CONTINUE)

    def finish(self, day):
        """The last phase: the spin targets over the machines, and no more keys."""
        self.phase(day)
        self.keys.append("<End>")
        page = self.island // 4
        self.expected_targets = [t for i in range(page * 4, page * 4 + 4) for t in self.targets[i]]
        self.expected_model = self.data.by_key[self.models[self.island]]["name"]
        self.final_day = day

    def text(self):
        return "".join(self.keys)


HOLIDAYS = {1: (1, 15), 2: (11,), 3: (21,), 4: (29,), 5: (3, 4, 5), 9: (15, 23), 10: (10,), 11: (3, 23), 12: (23,)}


def menu_days(days):
    """The days after the opening with a weekly menu (closed Mondays) up to
    the first on or after the given day: a national holiday on the Monday,
    or on the Sunday before it, opens the store instead."""
    out, pending = [], False
    day = 0
    while not out or out[-1] < days:
        day += 1
        date = START_DATE + datetime.timedelta(days=day)
        if date.day in HOLIDAYS.get(date.month, ()):
            pending = True
        if date.weekday() == 0:
            if pending:
                pending = False
            else:
                out.append(day)
        elif date.weekday() != 6:
            pending = False
    return out


def later_actions(c):
    return [("buy",) + tuple(c["later"])] if isinstance(c["later"], tuple) else c["later"]


def do_actions(s, actions):
    for action in actions:
        if action[0] == "rate":
            s.set_rate(action[1])
        elif action[0] == "buy":
            s.buy(action[1], action[2])
        elif action[0] == "nails":
            s.nails(action[1])
        elif action[0] == "hours":
            s.set_hours(action[1], action[2])


def build_script(c, data, days, later_week=None, dropped=()):
    """The case's key script; later_week: the weekly menu (1 = the first)
    of the case's later purchase; dropped: weekly menus whose replacement is
    left out."""
    s = Script(c["story"], data)
    s.phase(0)
    do_actions(s, c["setup"])
    s.cont()
    if c["roms"]:
        s.keys.append(NO_REPORT)  # manual play: the first day's result asks for a report
        s.phase(2)                # the menu before the second business day
        s.roms(c["roms"])
        s.cont()
        s.keys.append(MANUAL_TO_HALF_AUTOMATIC)  # during the second business day
    menus = menu_days(days)
    replaced = 0
    for week, day in enumerate(menus[:-1], 1):
        s.phase(day)
        if later_week == week and c["later"]:
            do_actions(s, later_actions(c))
        do_actions(s, c["changes"].get(week, []))
        if c["every"] and week % c["every"] == 0 and week not in dropped:
            island = replaced % 12
            model = c["model"]
            if isinstance(model, list):  # the list's model after the island's, or its first
                model = model[(model.index(s.models[island]) + 1) % len(model)] if s.models[island] in model else model[0]
            s.buy(island, model)
            replaced += 1
        s.cont()
    s.finish(menus[-1])
    return s


# ---------------------------------------------------------------- game folders and runs

def build_folder(c, build, work):
    data = os.path.join(work, c["name"], "data")
    game = os.path.join(work, c["name"], "game")
    shutil.copytree(os.path.join(ROOT, "data"), data)
    path = os.path.join(data, "program.txt")
    with open(path, encoding="utf-8") as f:
        text = f.read()
    # Half-automatic play (2); a ROM case plays its first day in manual play (0).
    text, n = re.subn(r"(?m)^playMode:.*$", f"playMode: {0 if c['roms'] else 2}", text)
    if n != 1:
        raise SystemExit("balance: data/program.txt has no playMode line")
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)
    result = subprocess.run([os.path.join(build, "nebo_data"), "--source", data, "--out", game],
                            capture_output=True, text=True)
    if result.returncode != 0:
        raise SystemExit(f"balance: nebo_data failed for {c['name']}:\n{result.stderr}")
    return game


def run_one(job):
    nebo, game, keys_file, seed, days, out, rules = job
    csv_file, dump = out + ".csv", out + "-screen"
    if os.path.exists(csv_file):
        os.remove(csv_file)
    command = [nebo, "--headless", f"--keys={keys_file}", f"--seed={seed}", f"--days={days}",
               f"--csv={csv_file}", f"--dump-screen={dump}"] + ([f"--rules={rules}"] if rules else [])
    # The path settings (new-machine file, saves) are relative to the current
    # folder: the game runs from its game folder.
    result = subprocess.run(command, cwd=game, capture_output=True, text=True)
    if result.returncode not in (0, 3):
        lines = [line for line in result.stderr.split("\n") if line.strip()]
        reason = next((line for line in lines if line.startswith("nebo:")), lines[0] if lines else "no message")
        raise SystemExit(f"balance: {' '.join(command)}\nfailed with status {result.returncode}: {reason}")
    rows = []
    if os.path.exists(csv_file):
        with open(csv_file, newline="") as f:
            for r in csv.DictReader(f):
                rows.append({"day": (datetime.date.fromisoformat(r["date"]) - START_DATE).days,
                             "funds": float(r["funds"]), "profit": int(r["profit"]), "sales": int(r["sales"]),
                             "expenses": int(r["expenses"]), "out": int(r["ballsPaidOut"]),
                             "in": int(r["ballsLent"]), "reputation": float(r["reputationAverage"]),
                             "attendance": float(r["attendance"]), "popularity": float(r["popularity"])})
    screen = ""
    if os.path.exists(dump + ".txt"):
        with open(dump + ".txt", encoding="utf-8", errors="replace") as f:
            screen = f.read()
    return {"seed": seed, "status": result.returncode, "rows": rows, "screen": screen}


# ---------------------------------------------------------------- checks

# 関東バージョン, 関西バージョン by rule set (src/screens/altered_rom.cpp)
ROM_PRICES = {"original": (100_000, 150_000), "revised": (25_000, 50_000)}


def funds_before(rows, start, day):
    """The funds at the management phase of the given day after the opening."""
    value = start
    for r in rows:
        if r["day"] >= day:
            break
        value = r["funds"]
    return value


def bankrupt_day(rows):
    return next((r["day"] for r in rows if r["funds"] < 0), None)


def check_run(run, script, start, rom_prices):
    """Whether the run did what its script says, with ROMs at rom_prices.
    Returns (problems, refused): refused is the day of the first purchase
    that the funds did not allow."""
    rows, problems = run["rows"], []
    if not rows:
        return ["no business day in the figures"], None
    broke = bankrupt_day(rows)
    for ph in script.phases:
        if broke is not None and ph["day"] > broke:
            break  # from then on the menu comes every day and the script is over
        if not ph["cost"] and not ph["roms"]:
            continue
        before = funds_before(rows, start, ph["day"])
        after = next((r for r in rows if r["day"] >= ph["day"]), None)
        allowed = {ph["cost"] + ph["roms"] * p for p in rom_prices}
        short_of_funds = before <= min(allowed)
        could_not_pay = [f"day {ph['day']}: {before:,.0f} yen could not pay {min(allowed):,}"]
        if after is None:
            # A purchase refused in the last weeks can leave the rest of the
            # script waiting in a window before any business day follows.
            if short_of_funds:
                return problems + could_not_pay, ph["day"]
            problems.append(f"no business day after the purchase of day {ph['day']}")
            break
        spent = round(before - (after["funds"] - after["profit"]))
        if spent not in allowed:
            if short_of_funds:
                return problems + could_not_pay, ph["day"]
            problems.append(f"day {ph['day']}: {spent:,} yen spent, expected {' or '.join(f'{a:,}' for a in sorted(allowed))}")
            break
    # The exchange rate: the day's expenses are the fixed cost plus the paid
    # out balls at rate × 1.028 / 10 yen; a straight line through the days.
    # Each stretch of days between two changes of the rate is read alone.
    days = [r for r in rows if broke is None or r["day"] <= broke]
    for n, (since, expected) in enumerate(script.rates):
        until = script.rates[n + 1][0] if n + 1 < len(script.rates) else None
        stretch = [r for r in days if r["day"] > since and (until is None or r["day"] <= until)]
        if until == since or len(stretch) < 2 or len({r["out"] for r in stretch}) < 2:
            continue
        k = len(stretch)
        mx = sum(r["out"] for r in stretch) / k
        my = sum(r["expenses"] for r in stretch) / k
        sxx = sum((r["out"] - mx) ** 2 for r in stretch)
        slope = sum((r["out"] - mx) * (r["expenses"] - my) for r in stretch) / sxx
        rate = slope * 10 / 1.028
        if abs(rate - expected) > 0.1:
            problems.append(f"the expenses after day {since} show 換金率 {rate / 10:.2f}, expected {expected / 10:.1f}")
    if broke is None:
        if run["status"] != 3:
            problems.append("the run reached its last day before the script reached its last phase")
        elif rows[-1]["day"] != script.final_day - 1:
            problems.append(f"the script ended on day {rows[-1]['day'] + 1}, expected day {script.final_day}")
        else:
            shown = [int(v) for line in run["screen"].split("\n")
                     if re.fullmatch(r"(\s*\d+){15}\s*", line) for v in line.split()]
            if shown != script.expected_targets:
                problems.append("the last screen does not show the expected spin targets")
            elif script.expected_model not in run["screen"].split("\n", 2)[1]:
                problems.append(f"the last screen's cursor is not on {script.expected_model}")
    return problems, None


# ---------------------------------------------------------------- figures

def summarize(c, runs, days, script):
    start = STORIES[c["story"]]["funds"]
    good = [r for r in runs if not r["problems"]]
    s = {"case": c["name"], "title": c["title"], "story": c["story"], "runs": len(runs), "in_step": len(good),
         "problems": sorted({p for r in runs for p in r["problems"]}), "note": c.get("note", ""),
         "meta": c["meta"], "roms": c["roms"], "later": bool(c["later"]) or bool(c["every"]),
         "without": c["without"], "later_day": c.get("later_day")}
    if not good:
        return s
    rowsets = [[r for r in run["rows"] if r["day"] <= days] or run["rows"][:1] for run in good]
    for d in sorted(({30} if days > 30 else set()) | {days}):
        values = [funds_after(rows, start, d) for rows in rowsets]
        s[f"f{d}"] = (statistics.median(values), min(values), max(values))
    all_rows = [r for rows in rowsets for r in rows]
    s["profit"] = statistics.mean(r["profit"] for r in all_rows)
    lent = sum(r["in"] for r in all_rows)
    s["ratio"] = sum(r["out"] for r in all_rows) / lent if lent else 0
    s["attendance"] = statistics.mean(r["attendance"] for r in all_rows)
    s["pop_end"] = statistics.median(rows[-1]["popularity"] for rows in rowsets)
    s["rep_end"] = statistics.median(rows[-1]["reputation"] for rows in rowsets)
    s["bankrupt"] = [d for d in (bankrupt_day(rows) for rows in rowsets) if d is not None]
    s["series"] = [statistics.median(funds_after(rows, start, d) for rows in rowsets) for d in range(days + 1)]
    s["funds_day2"] = min(funds_before(run["rows"], start, 2) for run in good)  # what ROMs after day 1 may cost
    # The gross margin: what the hall keeps of the customers' money before
    # the fixed cost, the balls paid out at the day's rate × 1.028 / 10.
    sales = sum(r["sales"] for r in all_rows)
    exchanged = sum(r["out"] * script.rate_on(r["day"]) * 1.028 / 10 for r in all_rows)
    s["margin"] = (sales - exchanged) / sales if sales else 0.0
    # The hall's attendance over the last seven days, the median of the seeds.
    if c["meta"].get("recovery") or c["meta"].get("empty") or c["name"] in RECOVERY_BASES:
        weekly = []
        for rows in rowsets:
            att = [None] * (days + 1)
            for r in rows:
                if r["day"] <= days:
                    att[r["day"]] = r["attendance"]
            weekly.append([statistics.mean([v for v in att[max(0, d - 6):d + 1] if v is not None] or [0.0])
                           for d in range(days + 1)])
        s["attendance_week"] = [statistics.median(w[d] for w in weekly) for d in range(days + 1)]
    return s


def funds_after(rows, start, day):
    value = start
    for r in rows:
        if r["day"] > day:
            break
        value = r["funds"]
    return value


def yen(v):
    return f"{v / 1e6:,.1f}M"


def table(summaries, days):
    head = (f"| case | funds 30 d | funds {days} d | bankrupt | profit/day | ball ratio | attendance "
            "| popularity | reputation | in step |")
    lines = [head, "|" + "---|" * 10]
    for s in summaries:
        if f"f{days}" not in s:
            lines.append(f"| {s['case']} | – | – | – | – | – | – | – | – | {s['in_step']}/{s['runs']} |")
            continue
        b = s["bankrupt"]
        med, lo, hi = s[f"f{days}"]
        cells = [s["case"], yen(s["f30"][0]) if "f30" in s else "–", f"{yen(med)} ({yen(lo)} … {yen(hi)})",
                 f"{len(b)}/{s['in_step']}, day {int(statistics.median(b))} (first {min(b)})" if b
                 else f"0/{s['in_step']}",
                 f"{s['profit']:,.0f}", f"{s['ratio']:.2f}", f"{s['attendance']:.2f}", f"{s['pop_end']:.2f}",
                 f"{s['rep_end']:.2f}", f"{s['in_step']}/{s['runs']}"]
        lines.append("| " + " | ".join(cells) + " |")
    return "\n".join(lines)


def outcome(s, days):
    if f"f{days}" not in s:
        return "–"
    b = s["bankrupt"]
    if len(b) * 2 > s["in_step"]:
        return f"bankrupt day {int(statistics.median(b))} ({len(b)}/{s['in_step']})"
    return f"{yen(s[f'f{days}'][0])}" + (f" ({len(b)}/{s['in_step']} bankrupt)" if b else "")


def side_by_side(by_rules, days):
    names = list(by_rules)
    lines = ["| case | " + " | ".join(f"{r}: funds {days} d | {r}: reputation" for r in names) + " |",
             "|---|" + "---|---|" * len(names)]
    order = []
    for r in names:
        order += [s["case"] for s in by_rules[r] if s["case"] not in order]
    found = {r: {s["case"]: s for s in by_rules[r]} for r in names}
    for case_name in order:
        cells = [case_name]
        for r in names:
            s = found[r].get(case_name, {})
            cells += [outcome(s, days), f"{s['rep_end']:.2f}" if "rep_end" in s else "–"]
        lines.append("| " + " | ".join(cells) + " |")
    return "\n".join(lines)


def notes(summaries):
    out = []
    for s in summaries:
        if s["note"]:
            out.append(f"* {s['case']}: {s['note']}")
        for p in s["problems"][:3]:
            out.append(f"* {s['case']} out of step: {p}")
    return "\n".join(out)


def goals(summaries, days):
    """The balance goals, each met or not, for the cases that ran."""
    by = {s["case"]: s for s in summaries if f"f{days}" in s}
    lines = []

    def funds(name, part=0):
        return by[name][f"f{days}"][part] if name in by else None

    def goal(met, text):
        lines.append(f"* {'met' if met else 'NOT met'}: {text}")

    # Another reading of a goal that cannot be met as written, printed
    # after the goals and counted with none of them.
    def reading(met, text):
        lines.append(f"* reading, {'met' if met else 'NOT met'}: {text}")

    # A store whose median run goes bankrupt stands below every store that
    # survives, and among bankrupt stores the one that lasts longer stands
    # higher: their last funds below zero say nothing.
    def lasted(name):
        survived = by[name]["in_step"] - len(by[name]["bankrupt"])
        return statistics.median(by[name]["bankrupt"] + [days + 1] * survived)

    def standing(name):
        return (1, funds(name)) if funds(name) >= 0 else (0, lasted(name))

    def result_text(name):
        return yen(funds(name)) if funds(name) >= 0 else f"bankrupt day {lasted(name):g}"

    for story, st in STORIES.items():
        title, start = st["title"], st["funds"]
        rates = {r: f"{story}-nothing" if r == 25 else f"{story}-rate-{r / 10:.1f}" for r in RATES}
        if all(n in by for n in rates.values()):
            best = max(rates, key=lambda r: standing(rates[r]))
            goal(best != 20, f"{title}: 換金率 2.0 is not the most profitable rate ("
                 + ", ".join(f"{r / 10:.1f} {result_text(n)}" for r, n in rates.items()) + ")")
        tight, below, above = (funds(f"{story}-nails{k}") for k in ("-tight", "-3", "+3"))
        if tight is not None and below is not None:
            goal(standing(f"{story}-nails-tight") < standing(f"{story}-nails-3"),
                 f"{title}: nails at 1–5 spins earn less than 3 below factory "
                 f"({result_text(f'{story}-nails-tight')} against {result_text(f'{story}-nails-3')})")
        if above is not None:
            goal(above < start, f"{title}: nails 3 above factory lose money ({yen(above)} from {yen(start)})")
        nothing = by.get(f"{story}-nothing")
        if story == "new":
            rhythms = [funds(n) for n in by if n.startswith("new-replace-")]
            if nothing and rhythms:
                goal(funds("new-nothing") <= 0.8 * max(rhythms), f"{title}: doing nothing ends at least 20 % below "
                     f"the best replacement rhythm ({yen(funds('new-nothing'))} against {yen(max(rhythms))})")
            # Read as well for every hall that has rhythms of its own: the
            # old models at their best rate, the mid-price mix.
            halls = {}
            for n, s in by.items():
                if s["story"] == story and s["meta"].get("rhythm") and not n.startswith("new-replace-"):
                    halls.setdefault(n.rsplit("-replace-", 1)[0], []).append(n)
            halls = {b: ns for b, ns in halls.items() if b in by}
            if halls:
                reading(any(standing(b) < standing(max(ns, key=standing)) and funds(b) <= 0.8 * max(funds(n) for n in ns)
                            for b, ns in halls.items()),
                        f"{title}: doing nothing ends at least 20 % below the best replacement rhythm of the same "
                        "hall, read for each hall with rhythms of its own ("
                        + "; ".join(f"{b} {result_text(b)} against {max(ns, key=standing)} "
                                    f"{result_text(max(ns, key=standing))}" for b, ns in halls.items()) + ")")
        elif nothing:
            goal(len(nothing["bankrupt"]) == nothing["in_step"], f"{title}: left alone, every seed goes bankrupt "
                 f"within the year ({len(nothing['bankrupt'])}/{nothing['in_step']})")
            managed = [n for n, s in by.items() if n.startswith(story + "-") and n != nothing["case"]
                       and not s["bankrupt"] and s["in_step"] == s["runs"] and funds(n, 1) > start]
            goal(bool(managed), f"{title}: a managed case survives every seed and ends above its starting "
                 f"funds ({', '.join(managed[:4]) + (' …' if len(managed) > 4 else '') or 'none'})")
        if story == "rebuild" and "rebuild-rate-3.0" in by:
            b = by["rebuild-rate-3.0"]["bankrupt"]
            goal(all(d > 30 for d in b), f"{title}: 換金率 3.0 survives its first 30 days in every seed "
                 f"(first bankruptcy: {min(b) if b else 'none'})")
        low, high = by.get(f"{story}-rate-2.0"), [by[n] for n in (f"{story}-rate-3.0", f"{story}-nails+3") if n in by]
        if low:
            goal(low["rep_end"] < 0.7, f"{title}: reputation at 2.0 below 0.7 ({low['rep_end']:.2f})")
        if high:
            shown = ", ".join(f"{h['rep_end']:.2f}" for h in high)
            goal(any(h["rep_end"] > 1.0 for h in high),
                 f"{title}: reputation at 3.0 or with nails 3 above factory above 1.0 ({shown})")
    roms = [(n, s["without"]) for n, s in by.items() if s["roms"] and s["without"] in by]
    if roms:
        # A store that went bankrupt ends the year with nothing.
        goal(any(funds(n) >= 0 and funds(n) > funds(n0) for n, n0 in roms),
             "altered ROMs end with more than the same store without them in some story ("
             + ", ".join(f"{n} {result_text(n)} against {result_text(n0)}" for n, n0 in roms) + ")")
    lever_goals(by, days, goal, reading, standing, result_text, funds)
    return "\n".join(lines)


def plain(s):
    """A case of one fixed rate at standard hours without ROMs or later purchases."""
    m = s["meta"]
    return ("rate" in m and m.get("hours") is None and not s["roms"] and not m.get("changed")
            and not m.get("recovery") and not m.get("empty") and not m.get("rhythm"))


def best_case(by, story, standing, ok=lambda s: True):
    names = [n for n, s in by.items() if s["story"] == story and ok(s)]
    return max(names, key=standing) if names else None


def lever_goals(by, days, goal, reading, standing, result_text, funds):
    """The goals of the levers: rates by machine class, hours, the margins,
    an emptied hall, neighbouring settings, variety, ROMs on the best."""
    rate_text = {r: f"{r / 10:.1f}" for r in RATE_STEPS}
    rom_lines = []
    for story, st in STORIES.items():
        title = st["title"]
        classes = {}
        for n, s in by.items():
            m = s["meta"]
            if s["story"] == story and plain(s) and m.get("nails") == 0:
                classes.setdefault(m["hall"], {})[m["rate"]] = n
        bests = {}
        for hall, rates in classes.items():
            # A class is the story's own hall or a band's: its mix in the new
            # store, its island in the declining ones. The single-model halls
            # are there for the variety goal.
            if len(rates) < len(RATE_STEPS) or (story == "new" and hall != "old" and "-mix" not in hall):
                continue
            best = max(rates, key=lambda r: standing(rates[r]))
            bests[hall] = best
            goal(20 < best < 30, f"{title}, {hall}: the best fixed rate lies strictly between 2.0 and 3.0 "
                 f"({rate_text[best]}: {result_text(rates[best])}; 2.0 {result_text(rates[20])}, "
                 f"3.0 {result_text(rates[30])})")
        if len(bests) >= 2:
            goal(len(set(bests.values())) >= 2, f"{title}: the best rate differs between classes ("
                 + ", ".join(f"{h} {rate_text[r]}" for h, r in bests.items()) + ")")
        # Opening hours: for each strategy tried with other hours, the best
        # of its hours (the standard ones included).
        strategies = {}
        for n, s in by.items():
            if s["story"] == story and s["meta"].get("hours"):
                base = n.rsplit("-h", 1)[0]
                if base in by:
                    strategies.setdefault(base, {"standard": base})[s["meta"]["hours"]] = n
        if strategies:
            found = {b: max(h, key=lambda k: standing(h[k])) for b, h in strategies.items()}
            goal(all(v != "0-24" for v in found.values()), f"{title}: the best opening hours lie strictly "
                 "inside 0–24 (" + ", ".join(f"{b}: {v} {result_text(strategies[b][v])}"
                                              for b, v in found.items()) + ")")
        standard = best_case(by, story, standing, lambda s: s["meta"].get("hours") is None)
        if standard:
            top = best_case(by, story, standing)
            limit = max(3 * funds(standard), 0)  # above a bankrupt best: any store that survives
            above = sorted((n for n, s in by.items() if s["story"] == story and funds(n) > limit),
                           key=lambda n: -funds(n))
            goal(not above, f"{title}: no case ends above 3 × the best case at standard hours "
                 f"({standard} {result_text(standard)}; " + (", ".join(f"{n} {result_text(n)}" for n in above[:4])
                                                            if above else f"the best of all: {top} {result_text(top)}") + ")")
            margin = by[top]["margin"]
            goal(0.08 <= margin <= 0.20, f"{title}: the best case keeps 8–20 % of the customers' money before "
                 f"the fixed cost ({top}: {100 * margin:.1f} %)")
        # ROMs added to the story's best strategy of one fixed rate.
        plain_best = best_case(by, story, standing, lambda s: plain(s) and not s["later"])
        with_roms = [n for n, s in by.items() if s["roms"] and s["without"] == plain_best]
        if with_roms:
            rom_lines.append((any(standing(n) > standing(plain_best) for n in with_roms),
                              f"{plain_best} {result_text(plain_best)}; "
                              + ", ".join(f"{n} {result_text(n)}" for n in with_roms)))
    if rom_lines:
        goal(any(m for m, _ in rom_lines), "altered ROMs added to the best strategy of one fixed rate of some story "
             "end above it (" + "; ".join(text for _, text in rom_lines) + ")")
    # An emptied hall brought back within eight weeks.
    tried = []
    for n, s in by.items():
        base = s["meta"].get("recovery")
        day = s.get("later_day")
        if not base or base not in by or "attendance_week" not in by[base] or day is None:
            continue
        before = by[base]["attendance_week"][day]
        after = max(s["attendance_week"][day + 1:day + 57] or [0.0])
        tried.append((before < 0.1 and after > 0.5 and s["in_step"] == s["runs"], n, before, after, day))
    if tried:
        goal(any(t[0] for t in tried), "an emptied hall (attendance below 0.1) is brought above 0.5 within "
             "8 weeks by an affordable case (" + ", ".join(f"{n}: day {d} {b:.2f} → {a:.2f}"
                                                           for _, n, b, a, d in tried) + ")")
    # Neighbouring settings: a rate 0.1 apart, nails one spin apart.
    pairs = []
    families = {}
    for n, s in by.items():
        m = s["meta"]
        if plain(s):
            families.setdefault(("rate", s["story"], m["hall"], m["nails"]), {})[m["rate"]] = n
            if m["hall"] == "old":
                families.setdefault(("nails", s["story"], m["rate"]), {})[m["nails"]] = n
    for key, members in families.items():
        steps = sorted(members)
        for a0, a1 in zip(steps, steps[1:]):
            if a1 - a0 == 1:
                pairs.append((members[a0], members[a1]))
    bad = []
    for n0, n1 in pairs:
        s0, s1 = by[n0], by[n1]
        b0, b1 = len(s0["bankrupt"]), len(s1["bankrupt"])
        if (b0 == s0["in_step"] and b1 == 0) or (b1 == s1["in_step"] and b0 == 0):
            bad.append((float("inf"), f"{n0} {result_text(n0)} / {n1} {result_text(n1)}"))
        elif funds(n0) >= 0 and funds(n1) >= 0 and min(funds(n0), funds(n1)) > 0:
            ratio = max(funds(n0), funds(n1)) / min(funds(n0), funds(n1))
            if ratio >= 1.3:
                bad.append((ratio, f"{n0} {result_text(n0)} / {n1} {result_text(n1)}"))
    if pairs:
        bad.sort(key=lambda b: -b[0])
        goal(not bad, f"neighbouring settings (rate 0.1, nails 1 spin apart) differ by less than 30 % and no pair "
             f"has one side bankrupt in every seed and the other in none ({len(bad)} of {len(pairs)} pairs fail"
             + (": " + "; ".join(b[1] for b in bad[:6]) if bad else "") + ")")
        # The same pairs read on a scale of their own story: near the point
        # where a case's funds cross zero any step is a large relative
        # change, and a step into bankruptcy is all or nothing when the
        # seeds agree within a few per cent. Read instead by the profit per
        # business day (a bankrupt run up to its bankruptcy), a step moves it
        # by less than 30 % of the story's best case's.
        scale = {}
        for story in STORIES:
            top = best_case(by, story, standing)
            if top:
                scale[story] = abs(by[top]["profit"])
        wide = []
        for n0, n1 in pairs:
            step = abs(by[n0]["profit"] - by[n1]["profit"])
            limit = 0.3 * scale.get(by[n0]["story"], 0.0)
            if step >= limit:
                wide.append((step / limit if limit else float("inf"),
                             f"{n0} {by[n0]['profit']:,.0f} / {n1} {by[n1]['profit']:,.0f}"))
        wide.sort(key=lambda b: -b[0])
        reading(not wide, "neighbouring settings: the profit per business day of two neighbours differs by less "
                f"than 30 % of the story's best case's ({len(wide)} of {len(pairs)} pairs fail"
                + (": " + "; ".join(b[1] for b in wide[:6]) if wide else "") + ")")
    # Variety: the best mix of a band above its best single-model hall.
    for band in ("low", "mid", "high"):
        halls = {}
        for n, s in by.items():
            m = s["meta"]
            hall = m.get("hall")
            if s["story"] == "new" and plain(s) and m.get("nails") == 0 and hall and (
                    hall.startswith(band + "-") or (band == "low" and hall == "old")):
                halls.setdefault("mix" if "-mix" in hall else hall, []).append(n)
        if "mix" in halls and len(halls) > 1:
            mixed = max(halls["mix"], key=standing)
            single = max((n for h, ns in halls.items() if h != "mix" for n in ns), key=standing)
            goal(standing(mixed) > standing(single), f"{STORIES['new']['title']}, {band} band: a mix of models "
                 f"beats the best single-model hall ({mixed} {result_text(mixed)} against {single} {result_text(single)})")


# ---------------------------------------------------------------- plot

PLOT_TITLES = {"new": "new store", "rebuild": "run-down store", "cr": "CR store"}
PLOTTED = ["nothing", "rate-2.0", "rate-3.0", "nails-tight", "nails-3", "nails+3", "cheap", "mid", "replace-4w", "roms"]


def write_plot(path, by_rules, days):
    """Median funds by day, one panel per story; dashed lines for the second
    rule set. matplotlib when installed, else a plain PNG of the first rule set."""
    try:
        import matplotlib
        matplotlib.use("Agg")
        import matplotlib.pyplot as plt
        import matplotlib.ticker
    except ImportError:
        first = next(iter(by_rules.values()))
        step = write_png(path, [s for s in first if s["case"].split("-", 1)[1] in PLOTTED and "series" in s], days)
        return f"matplotlib is not installed: a plain plot, grid every 30 days and every {yen(step)}"
    fig, axes = plt.subplots(1, len(STORIES), figsize=(15, 5), sharex=True)
    for ax, story in zip(axes, STORIES):
        for style, (rules, summaries) in zip(("-", "--", ":"), by_rules.items()):
            for n, name in enumerate(PLOTTED):
                s = next((s for s in summaries if s["case"] == f"{story}-{name}" and "series" in s), None)
                if s:
                    ax.plot([v / 1e6 for v in s["series"]], style, color=f"C{n}",
                            label=f"{name} ({rules})" if len(by_rules) > 1 else name, linewidth=1.2)
        ax.set_title(PLOT_TITLES[story])
        ax.axhline(0, color="black", linewidth=0.6)
        # Linear up to 1 M, logarithmic above: the richest case is hundreds of times the poorest.
        ax.set_yscale("symlog", linthresh=1)
        ax.set_ylim(bottom=-1.5)
        ax.yaxis.set_major_formatter(matplotlib.ticker.FuncFormatter(lambda v, _: f"{v:g}"))
        ax.set_xlabel("days after the opening")
        ax.grid(alpha=0.3)
    axes[0].set_ylabel("median funds (million yen)")
    legend = {}
    for ax in axes:
        for handle, label in zip(*ax.get_legend_handles_labels()):
            legend.setdefault(label, handle)
    fig.tight_layout(rect=(0, 0, 0.88, 1))
    fig.legend(legend.values(), legend.keys(), fontsize=8, loc="center right")
    fig.savefig(path, dpi=90)
    return "matplotlib"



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

def first_week(c, base_runs, data, days):
    """The first weekly menu with a purchase of the case at which every seed
    of its base case has more than the cost; None when there is none. Up to
    its first purchase the case plays as its base case did."""
    start = STORIES[c["story"]]["funds"]
    menus = menu_days(days)[:-1]
    weeks = range(c["every"], len(menus) + 1, c["every"]) if c["every"] else range(c["from_week"], len(menus) + 1)
    for week in weeks:
        day = menus[week - 1]
        script = build_script(c, data, days, later_week=week, dropped=set(range(1, week)))
        cost = next(ph["cost"] for ph in script.phases if ph["day"] == day)
        if all(funds_before(r["rows"], start, day) > cost for r in base_runs):
            return week
    return None


def best_rom_cases(chosen, summaries, days, rom_price):
    """ROM variants of each story's best case of one fixed rate at standard
    hours (bought in the first phase only), where they were not tried."""
    by = {s["case"]: s for s in summaries if f"f{days}" in s}
    names = {c["name"] for c in chosen}
    cases = {c["name"]: c for c in chosen}

    def standing(n):
        f = by[n][f"f{days}"][0]
        if f >= 0:
            return (1, f)
        survived = by[n]["in_step"] - len(by[n]["bankrupt"])
        return (0, statistics.median(by[n]["bankrupt"] + [days + 1] * survived))
    out = []
    for story in STORIES:
        best = best_case(by, story, standing, lambda s: plain(s) and not s["later"])
        if not best:
            continue
        # As many as the funds of every seed allow after the first day, at the dearer version.
        allowed = int((by[best]["funds_day2"] - 1) // rom_price)
        for count in sorted({min(n, allowed) for n in ((15, 60) if story == "new" else (ROMS[story],))}):
            if count <= 0:
                continue
            c = rom_variant(cases[best], count)
            if c["name"] not in names:
                names.add(c["name"])
                out.append(c)
    return out


def run_cases(chosen, rules, a, data, games, work, pool):
    """Every chosen case under one rule set; a case runs again while its
    replacement rhythm meets a replacement that some seed cannot pay."""
    nebo = os.path.join(a.build, "nebo")
    state = {c["name"]: {"dropped": set(), "pass": 0, "week": None, "runs": None} for c in chosen}
    by_name = {c["name"]: c for c in chosen}
    pending = [c["name"] for c in chosen]
    menus = menu_days(a.days)
    while pending:
        batch = []
        for name in pending:
            c, st = by_name[name], state[name]
            if c["base"] and st["pass"] == 0:
                base = state.get(c["base"])
                if base is None:
                    raise SystemExit(f"balance: {name} builds on {c['base']}: choose it too")
                if base["runs"] is None:
                    continue
                week = first_week(c, [r for r in base["runs"] if not r["problems"]], data, a.days)
                if c["later"]:
                    st["week"] = week
                    c["note"] = (f"bought at the menu of day {menus[week - 1]}" if week
                                 else "never bought: no weekly menu at which every seed can pay")
                else:
                    st["dropped"] = set(range(1, week if week else len(menus)))
            batch.append(name)
        if not batch:
            raise SystemExit("balance: cases build on each other in a circle")
        jobs = []
        for name in batch:
            c, st = by_name[name], state[name]
            script = build_script(c, data, a.days, later_week=st["week"], dropped=st["dropped"])
            # Every purchase of the script after those of the first phase.
            st["due"] = sum(1 for ph in script.phases if ph["day"] in menus and ph["cost"])
            st["script"] = script
            keys_file = os.path.join(work, name, f"keys-{rules}-{st['pass']}.txt")
            with open(keys_file, "w", encoding="utf-8") as f:
                f.write(script.text())
            for seed in range(1, a.seeds + 1):
                out = os.path.join(work, name, f"{rules}-{st['pass']}-seed{seed}")
                jobs.append((name, (nebo, games[name], keys_file, seed, script.final_day + 2, out, a.pass_rules[rules])))
        results = {name: [] for name in batch}
        for (name, _), run in zip(jobs, pool.map(run_one, [j[1] for j in jobs])):
            results[name].append(run)
        pending = [n for n in pending if n not in batch]
        for name in batch:
            c, st = by_name[name], state[name]
            refused = []
            for run in results[name]:
                run["problems"], day = check_run(run, st["script"], STORIES[c["story"]]["funds"],
                                                 ROM_PRICES["revised" if rules == "revised" else "original"])
                if day in menus:
                    refused.append(menus.index(day) + 1)
            st["pass"] += 1
            if refused and c["every"]:
                week = min(refused)
                if st["pass"] < PASSES:
                    st["dropped"].add(week)
                else:
                    st["dropped"].update(range(week, 10_000))
                pending.append(name)
                continue
            st["runs"] = results[name]
            if a.csv_dir:
                label = "original" if rules == "default" else rules
                for job in (j for n, j in jobs if n == name):
                    if os.path.exists(job[5] + ".csv"):
                        shutil.copyfile(job[5] + ".csv", os.path.join(a.csv_dir, f"{name}-{label}-seed{job[3]}.csv"))
            if st["week"]:
                c["later_day"] = menus[st["week"] - 1]
            if c["every"]:
                due = range(c["every"], len(menus), c["every"])
                left = [w for w in due if w in st["dropped"]]
                c["note"] = f"{st['due']} replacements" + (
                    f", {len(left)} due ones left out where a seed could not pay" if left else "")
    return [summarize(c, state[c["name"]]["runs"], a.days, state[c["name"]]["script"]) for c in chosen]


def main():
    p = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    p.add_argument("--build", default=os.path.join(ROOT, "build"), help="build folder with nebo and nebo_data")
    p.add_argument("--rules", help="original, revised or both (original,revised); "
                   "without it the game runs with its default rules and no --rules")
    p.add_argument("--seeds", type=int, default=16)
    p.add_argument("--days", type=int, default=365)
    p.add_argument("--jobs", type=int, default=4, help="runs at the same time (default 4)")
    p.add_argument("--cases", default="", help="comma-separated names or patterns (rebuild-*, *-rate-*); default: all")
    p.add_argument("--list", action="store_true", help="list the cases and stop")
    p.add_argument("--markdown", help="also write the tables to this file")
    p.add_argument("--png", help="write a plot of the median funds over the days")
    p.add_argument("--csv-dir", help="keep the figures of every run there (CASE-RULES-seedN.csv), "
                   "to compare two builds byte for byte")
    a = p.parse_args()
    cases = all_cases()
    if a.list:
        for c in cases:
            print(f"{c['name']:22} {c['title']}")
        return
    a.build = os.path.abspath(a.build)
    for tool in ("nebo", "nebo_data"):
        if not os.access(os.path.join(a.build, tool), os.X_OK):
            raise SystemExit(f"balance: {os.path.join(a.build, tool)} not found: build first (cmake --build {a.build})")
    patterns = [x for x in a.cases.split(",") if x]
    chosen = [c for c in cases if not patterns or any(fnmatch.fnmatchcase(c["name"], x) for x in patterns)]
    # A purchase as soon as every seed can pay needs the case it builds on.
    names = {c["name"] for c in chosen}
    for c in list(chosen):
        if c["base"] and c["base"] not in names:
            chosen.insert(0, next(x for x in cases if x["name"] == c["base"]))
            names.add(c["base"])
    if not chosen:
        raise SystemExit("balance: no such case; --list shows them")
    rule_sets = a.rules.split(",") if a.rules else ["default"]
    for r in rule_sets:
        if r not in ("original", "revised", "default"):
            raise SystemExit(f"balance: --rules takes original, revised or original,revised, not {r}")
    # The game gets --rules only when it is asked for.
    a.pass_rules = {r: (None if r == "default" else r) for r in rule_sets}
    data = Data(os.path.join(ROOT, "data"))
    if a.csv_dir:
        os.makedirs(a.csv_dir, exist_ok=True)
    work = tempfile.mkdtemp(prefix="nebo-balance-")
    by_rules = {}
    try:
        games = {c["name"]: build_folder(c, a.build, work) for c in chosen}
        with concurrent.futures.ThreadPoolExecutor(max_workers=a.jobs) as pool:
            for r in rule_sets:
                summaries = run_cases(chosen, r, a, data.for_rules(r), games, work, pool)
                if not patterns:
                    # ROMs added to each story's best strategy of one fixed rate.
                    extra = best_rom_cases(chosen, summaries, a.days,
                                           max(ROM_PRICES["revised" if r == "revised" else "original"]))
                    for c in extra:
                        if c["name"] not in games:
                            games[c["name"]] = build_folder(c, a.build, work)
                    summaries += run_cases(extra, r, a, data.for_rules(r), games, work, pool)
                by_rules["original" if r == "default" else r] = summaries
    finally:
        shutil.rmtree(work, ignore_errors=True)
    text = []
    for r, summaries in by_rules.items():
        text.append(f"### Rules: {r}\n\n{a.seeds} seeds per case, {a.days} days; funds as median "
                    f"(lowest … highest)\n\n{table(summaries, a.days)}\n")
        n = notes(summaries)
        if n:
            text.append(n + "\n")
        g = goals(summaries, a.days)
        if g:
            text.append(f"Balance goals ({r}):\n\n{g}\n")
    if len(by_rules) > 1:
        text.append(f"### Side by side\n\n{side_by_side(by_rules, a.days)}\n")
    print("\n".join(text))
    if a.markdown:
        with open(a.markdown, "w", encoding="utf-8") as f:
            f.write("\n".join(text))
    if a.png:
        how = write_plot(a.png, by_rules, a.days)
        print(f"plot {a.png} ({how})")
    if any(s["in_step"] < s["runs"] for ss in by_rules.values() for s in ss):
        raise SystemExit("balance: some runs fell out of step with their key scripts (see the notes)")


if __name__ == "__main__":
    main()
