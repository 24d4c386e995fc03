#!/usr/bin/env python3
"""Checks the `derived` member of carrierstats-replay against an independent
50-digit computation with mpmath.

    check_carrier_statistics.py TOOL

For every material of the table, temperatures from 10 K to 1000 K and Fermi
levels from -0.5 eV to E_g + 0.5 eV, one electron run and one hole run are
replayed and dumped, and their numbers compared with reference_statistics.py.
They must agree to 1e-9 relative, and T, BandGap and FermiLevel must echo
the run exactly. A density below the smallest normal double may read 0."""
import json
import subprocess
import sys

from reference_statistics import (MATERIALS, expected_statistics, mpmath, relative_error, thermal_energy,
                                  varshni_band_gap)

TEMPERATURES = ["10", "77", "300", "640", "1000"]  # K
TOLERANCE = 1e-9


def fermi_levels(material, kelvin):
    """A spread over the allowed range: both band edges' neighbourhoods, the
    gap and both bands' insides (eV)."""
    gap = float(varshni_band_gap(material, kelvin))
    kt = float(thermal_energy(kelvin))
    return [-0.5, -2 * kt, 0.3 * gap, gap - 0.5 * kt, gap + 1.5 * kt, gap + 0.4999]


def members(line, names):
    """The named members of a dump line, without reading its large arrays and charts."""
    decoder = json.JSONDecoder()
    found = {}
    for name in names:
        key = f'"{name}":'
        start = line.index(key) + len(key)
        found[name] = decoder.raw_decode(line, start)[0]
    return found


def replay_script(cases):
    lines = []
    for material, kelvin, electron_level, hole_level in cases:
        lines += [f"text ComboBoxName {material[0]}", f"text EditAbsoluteTemperature {kelvin}",
                  f"text EditFermiLevelECD {electron_level!r}", f"text EditFermiLevelHCD {hole_level!r}",
                  "click ButtonElectronConcentrationDistributionSimulation",
                  "click ButtonHoleConcentrationDistributionSimulation", "dump"]
    return "\n".join(lines) + "\n"


def main():
    tool = sys.argv[1]
    cases = []
    for index, (material, kelvin) in enumerate((m, t) for m in MATERIALS for t in TEMPERATURES):
        levels = fermi_levels(material, kelvin)
        # Each dump holds an electron run and a hole run at two of the levels;
        # the pages swap from one material and temperature to the next, so
        # each kind of level meets both pages.
        half = len(levels) // 2
        pairs = zip(levels[:half], reversed(levels[half:]))
        for electron_level, hole_level in pairs:
            cases.append((material, kelvin, *((electron_level, hole_level) if index % 2 == 0 else (hole_level, electron_level))))
    run = subprocess.run([tool, "-"], input=replay_script(cases), capture_output=True, text=True)
    if run.returncode != 0:
        print(f"FAILED: the replay tool exited with {run.returncode}: {run.stderr.strip()}")
        return 1
    dumps = [members(line, ("fields", "derived")) for line in run.stdout.splitlines()]
    if len(dumps) != len(cases):
        print(f"FAILED: {len(dumps)} dumps for {len(cases)} cases")
        return 1

    failures = []
    worst = 0.0
    for (material, kelvin, electron_level, hole_level), dump in zip(cases, dumps):
        fields = dump["fields"]
        gap = fields["BandGap"]
        if abs(gap - varshni_band_gap(material, kelvin)) > 1e-12:
            failures.append(f"{material[0]} {kelvin} K: band gap {gap}")
        for page, level in (("ECD", electron_level), ("HCD", hole_level)):
            where = f"{material[0]} {kelvin} K {page} E_F {level!r}"
            derived = dump["derived"][page]
            if derived is None:
                failures.append(f"{where}: derived is null")
                continue
            echoed = {"T": float(kelvin), "BandGap": gap, "FermiLevel": level}
            for name, value in echoed.items():
                if derived[name] != value:
                    failures.append(f"{where}: {name} = {derived[name]!r}, the run used {value!r}")
            expected, kt = expected_statistics(material, derived["T"], derived["BandGap"], derived["FermiLevel"])
            for name, exact in expected.items():
                error = relative_error(name, derived[name], exact, kt)
                if error is None:
                    continue
                worst = max(worst, error)
                if not error <= TOLERANCE:
                    failures.append(f"{where}: {name} = {derived[name]!r}, exact {mpmath.nstr(exact, 17)}")

    for failure in failures:
        print("FAILED:", failure)
    print(f"{len(cases)} dumps, {2 * len(cases)} runs; largest relative difference {worst:.2e}")
    return 1 if failures else 0


sys.exit(main())
