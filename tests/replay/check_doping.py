#!/usr/bin/env python3
"""Checks the impurity page of carrierstats-replay against an independent
50-digit solution of the charge-neutral crystal with mpmath.

    check_doping.py TOOL

For every material, temperatures from 10 K to 1000 K and a table of dopings
(none, n-type, p-type, fully and partly compensated, degenerate, 1e22 cm^-3,
a trace) with shallow, deep and extreme ionisation energies, a script picks
the material, types the temperature and the four impurity boxes, presses the
page's 計算 and dumps. The Fermi level is solved here from n + N_A^- = p +
N_D^+ with N_D^+ = N_D / (1 + 2 e^((E_F - E_D)/kT)), N_A^- = N_A / (1 + 4
e^((E_A - E_F)/kT)) and the statistics of reference_statistics.py. The dump's
`derived.Doping` must agree: E_F within 1e-9 eV; n, p, N_D^+ and N_A^- within
1e-8 relative; N_c, N_v, n_i within 1e-9 relative and E_i within 1e-9 kT; T,
BandGap (the Varshni gap), the densities and levels used echo the inputs; the
regime the page shows follows its definition. A density below the smallest
normal double may read 0."""
import json
import subprocess
import sys
import threading

from reference_statistics import (MATERIALS, expected_statistics, fermi_dirac_half, mpf, mpmath, relative_error,
                                  thermal_energy, varshni_band_gap)

TEMPERATURES = ["10", "30", "77", "300", "640", "1000"]  # K
# N_D, N_A in cm^-3
DOPINGS = [("1e15", "0"), ("0", "1e17"), ("1e16", "1e16"), ("1e18", "3e17"), ("2e14", "5e16"), ("0", "0"),
           ("1e22", "0"), ("0", "1e22"), ("0.01", "0"), ("3e19", "1e14")]
# dE_D, dE_A in eV: shallow, mixed, deep, the extremes of the allowed range
IONIZATION_ENERGIES = [("0.045", "0.045"), ("0.006", "0.2"), ("0.5", "0.9"), ("1", "0.0007")]
FERMI_LEVEL_TOLERANCE = 1e-9  # eV
DENSITY_TOLERANCE = 1e-8      # relative
STATISTICS_TOLERANCE = 1e-9   # relative, or in kT for E_i


def charge(energy, band_gap, kt, nc, nv, nd, na, donor_level, acceptor_level):
    """p + N_D^+ - n - N_A^- at the Fermi level energy (eV), cm^-3. A kind of
    impurity that is mostly ionised is written as N minus its neutral part,
    and the Ns are summed apart, so that a compensated crystal's ionised parts
    cancel exactly in N_D - N_A instead of in the last of the 50 digits."""
    holes = nv * fermi_dirac_half(-energy / kt)
    electrons = nc * fermi_dirac_half((energy - band_gap) / kt)
    bare, rest = 0, holes - electrons
    for density, level, sign, degeneracy in ((nd, donor_level, 1, 2), (na, acceptor_level, -1, 4)):
        if density == 0:
            continue
        x = sign * (energy - level) / kt
        if degeneracy * mpmath.exp(x) <= 1:  # mostly ionised
            bare += sign * density
            rest -= sign * density / (1 + mpmath.exp(-x) / degeneracy)
        else:
            rest += sign * density / (1 + degeneracy * mpmath.exp(x))
    return bare + rest


def neutral_level(balance, start, kt):
    """The root of the falling function balance(E): steps of 1e-6 kT, 2e-6 kT,
    4e-6 kT ... from start go the way its sign points until the sign turns;
    the Illinois method then closes in to 1e-20 kT. The root is unique, so
    the start (the program's answer, to save time) decides only how long
    this takes, never where it ends."""
    at_start = balance(start)
    if at_start == 0:
        return start
    direction = 1 if at_start > 0 else -1
    near, far, at_near, at_far, step = start, start, at_start, at_start, kt * mpf("1e-6")
    while (at_far > 0) == (at_start > 0) and at_far != 0:
        near, at_near = far, at_far
        far = near + direction * step
        at_far = balance(far)
        step *= 2
    a, b, fa, fb = near, far, at_near, at_far
    side = 0
    for _ in range(1000):
        if abs(b - a) < kt * mpf("1e-20"):
            return b
        c = (a * fb - b * fa) / (fb - fa)
        fc = balance(c)
        if fc == 0:
            return c
        if (fc > 0) == (fb > 0):
            b, fb = c, fc
            if side == -1:
                fa /= 2
            side = -1
        else:
            a, fa = c, fc
            if side == 1:
                fb /= 2
            side = 1
    raise RuntimeError("no convergence")


def expected_crystal(material, kelvin, band_gap, nd, na, ded, dea, start):
    """The members of derived.Doping at the exact neutral level, searched
    from the level start (eV), and kT."""
    statistics, kt = expected_statistics(material, kelvin, band_gap, 0)
    band_gap, nd, na = mpf(band_gap), mpf(nd), mpf(na)
    donor_level, acceptor_level = band_gap - mpf(ded), mpf(dea)
    nc, nv, level = statistics["Nc"], statistics["Nv"], statistics["IntrinsicLevel"]
    if nd == 0 and na == 0:
        fermi_level = level
    else:
        fermi_level = neutral_level(
            lambda e: charge(e, band_gap, kt, nc, nv, nd, na, donor_level, acceptor_level), mpf(start), kt)
    expected, _ = expected_statistics(material, kelvin, band_gap, fermi_level)
    expected.update({
        "FermiLevel": fermi_level,
        "DonorLevel": donor_level,
        "AcceptorLevel": acceptor_level,
        "IonizedDonors": nd / (1 + 2 * mpmath.exp((fermi_level - donor_level) / kt)),
        "IonizedAcceptors": na / (1 + 4 * mpmath.exp((acceptor_level - fermi_level) / kt)),
    })
    return expected, kt


def expected_regime(expected, nd, na):
    """Intrinsic without net doping or once the majority is at most twice the
    minority; else freeze-out while |n - p| = |N_D^+ - N_A^-| is below half
    the net doping; else saturation."""
    net = abs(mpf(nd) - mpf(na))
    majority, minority = max(expected["n"], expected["p"]), min(expected["n"], expected["p"])
    if net == 0 or majority <= 2 * minority:
        return "真性領域"
    return "凍結領域" if majority - minority < net / 2 else "飽和領域（外因性）"


def tolerance_of(name):
    if name == "FermiLevel":
        return None  # absolute, in eV
    if name in ("n", "p", "IonizedDonors", "IonizedAcceptors"):
        return DENSITY_TOLERANCE
    return STATISTICS_TOLERANCE


# The boxes a case types, in this order: the material first, as choosing it
# writes its dopants' ionisation energies into their boxes.
BOXES = ("ComboBoxName", "EditAbsoluteTemperature", "EditDonorDensity", "EditAcceptorDensity",
         "EditDonorIonizationEnergy", "EditAcceptorIonizationEnergy")


def script_of(case):
    material, *numbers = case
    lines = [f"text {box} {value}" for box, value in zip(BOXES, [material[0], *numbers])]
    return "\n".join(lines + ["click ButtonDopingSimulation", "dump"]) + "\n"


def result_of(line):
    """derived.Doping of a dump with the material and regime the page shows,
    or {"error": ...}; the rest of the dump (its charts) is dropped at once."""
    dump = json.loads(line)
    if dump["errors"]:
        return {"error": " / ".join(dump["errors"])}
    result = dict(dump["derived"]["Doping"] or {})
    result["Material"] = dump["controls"]["LabelSemiconductorDoping"]["text"]
    result["Regime"] = dump["controls"]["LabelRegimeDoping"]["text"]
    return result


def main():
    tool = sys.argv[1]
    cases = []
    for m, material in enumerate(MATERIALS):
        for kelvin in TEMPERATURES:
            for d, (nd, na) in enumerate(DOPINGS):
                ded, dea = IONIZATION_ENERGIES[(m + d) % len(IONIZATION_ENERGIES)]
                cases.append((material, kelvin, nd, na, ded, dea))
    with subprocess.Popen([tool], stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True) as run:
        # The script goes in from a thread of its own while the dumps are read,
        # so that neither pipe fills up.
        writer = threading.Thread(target=lambda: (run.stdin.write("".join(map(script_of, cases))), run.stdin.close()))
        writer.start()
        results = [result_of(line) for line in run.stdout]
        writer.join()
    if run.returncode != 0:
        print(f"FAILED: the replay tool exited with {run.returncode}")
        return 1
    if len(results) != len(cases):
        print(f"FAILED: {len(results)} results for {len(cases)} cases")
        return 1

    failures = []
    worst = {"FermiLevel": 0.0, "densities": 0.0, "statistics": 0.0}
    for (material, kelvin, nd, na, ded, dea), got in zip(cases, results):
        where = f"{material[0]} {kelvin} K N_D {nd} N_A {na} dE_D {ded} dE_A {dea}"
        if "error" in got:
            failures.append(f"{where}: {got['error']}")
            continue
        if got["Material"] != material[0]:
            failures.append(f"{where}: the page ran with {got['Material']}")
            continue
        echoed = {"T": float(kelvin), "DonorDensity": float(nd), "AcceptorDensity": float(na)}
        for name, value in echoed.items():
            if got[name] != value:
                failures.append(f"{where}: {name} = {got[name]!r}, the input was {value!r}")
        if abs(got["BandGap"] - varshni_band_gap(material, kelvin)) > 1e-12:
            failures.append(f"{where}: band gap {got['BandGap']!r}")
        expected, kt = expected_crystal(material, kelvin, got["BandGap"], nd, na, ded, dea, got["FermiLevel"])
        for name, exact in expected.items():
            tolerance = tolerance_of(name)
            if tolerance is None:
                error = float(abs(got[name] - exact))
                tolerance, kind = FERMI_LEVEL_TOLERANCE, "FermiLevel"
            else:
                error = relative_error(name, got[name], exact, kt)
                kind = "densities" if tolerance == DENSITY_TOLERANCE else "statistics"
            if error is None:
                continue
            worst[kind] = max(worst[kind], error)
            if not error <= tolerance:
                failures.append(f"{where}: {name} = {got[name]!r}, exact {mpmath.nstr(exact, 17)}")
        regime = expected_regime(expected, nd, na)
        if got["Regime"] != regime:
            failures.append(f"{where}: regime {got['Regime']}, by its definition {regime}")

    for failure in failures:
        print("FAILED:", failure)
    print(f"{len(cases)} crystals; largest difference: E_F {worst['FermiLevel']:.2e} eV, "
          f"n, p, N_D+, N_A- {worst['densities']:.2e}, N_c, N_v, E_i, n_i {worst['statistics']:.2e} relative")
    return 1 if failures else 0


sys.exit(main())
