#!/usr/bin/env python3
"""Runs carrierstats-replay as a user would and checks its documented contract:
exit statuses, one JSON object per dump with exactly the five members, and
numbers that match the published values bit for bit."""
import json
import os
import subprocess
import sys

tool, folder = sys.argv[1], sys.argv[2]
failures = []


def check(condition, message):
    if not condition:
        failures.append(message)


def run(args, script=None):
    return subprocess.run([tool, *args], input=script, capture_output=True, text=True)


example = run([os.path.join(folder, "example.replay")])
check(example.returncode == 0, f"example: exit {example.returncode}")
dumps = [json.loads(line) for line in example.stdout.splitlines()]
check(len(dumps) == 2, f"example: {len(dumps)} dumps")
for dump in dumps:
    check(set(dump) == {"errors", "fields", "arrays", "controls", "charts"}, f"members {sorted(dump)}")
    check(len(dump["fields"]) == 23, "23 fields")
    check(len(dump["controls"]) == 24, "24 controls")
    check(len(dump["charts"]) == 8, "8 charts")
whole, close_up = dumps
check(whole["controls"]["LabelSemiconductorECD"]["text"] == "GaAs", "material label")
check(close_up["fields"]["WholeViewECD"] == 0, "close-up flag")
check(close_up["controls"]["ButtonShowElectronConcentrationInEC"] == {"text": "全体の電子密度分布を示す", "enabled": True},
      "toggle button")
check([len(s) for s in close_up["charts"]["ChartElectronConcentrationDistributionECD"]][0] == 0, "close-up series 0")

# Standard input, the start-up state and the Fermi–Dirac page to the bit.
start = run(["-"], "dump\nclick Button1\ndump\n")
startup, fermi_dirac = [json.loads(line) for line in start.stdout.splitlines()]
check(startup["fields"]["Temperature"] == 26.850000000000023, "start-up Celsius temperature")
check(all(len(array) == 0 for array in startup["arrays"].values()), "empty arrays at start-up")
curve = fermi_dirac["charts"]["ChartFD"][0]
check(len(curve) == 801 and curve[0] == [4.174285854469079e-51, 3], f"first point {curve[0]}")
check(fermi_dirac["arrays"]["Energy"][200] == 2.0816681711721685e-17, "grid entry 200 is 3 * 2^-57")
check(fermi_dirac["arrays"]["FermiDiracDistributionFunction"][200] == "4.99999999999999798772e-01", "f at entry 200")

check(run(["/nonexistent/script"]).returncode == 1, "unreadable file gives 1")
bad = run(["-"], "click Nothing\n")
check(bad.returncode == 2 and bad.stderr.startswith("line 1: "), "bad line gives 2")

for failure in failures:
    print("FAILED:", failure)
print(f"replay tool contract: {'ok' if not failures else 'broken'}")
sys.exit(1 if failures else 0)
