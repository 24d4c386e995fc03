"""The carrier statistics of the program's parabolic bands at 50 digits with
mpmath, independent of the program: what the checking scripts compare the
program's derived numbers with.

N = 2 (2 pi m* m0 k T / h^2)^1.5 (with the program's rounded constants),
n = N_c F(eta_c) and p = N_v F(eta_v), where F is the complete Fermi-Dirac
integral of order 1/2, -Li_{3/2}(-e^eta), taken from mpmath's polylogarithm
or from quadrature of its defining integral; E_i is the root of n = p,
bracketed and found by mpmath.findroot."""
import functools
import sys

try:
    import mpmath
except ModuleNotFoundError:
    sys.exit("This check needs mpmath, which is not installed: Debian package python3-mpmath "
             "(tools/debian-packages.txt; make test installs it).")

mpmath.mp.dps = 50
mpf = mpmath.mpf

# The program's rounded constants, as decimal text, exactly as it stores them.
K = mpf("1.381e-23")     # J/K
Q = mpf("1.602e-19")     # C
H = mpf("6.626e-34")     # J s
M0 = mpf("9.109e-31")    # kg
PI_OF_STATE = mpf("3.14159")

# name, m_e*/m0, m_h*/m0, E_g(0) [eV], alpha [eV/K], beta [K]
MATERIALS = [
    ("Si", "0.33", "0.55", "1.169", "0.00049", "655"),
    ("GaAs", "0.063", "0.52", "1.5199", "0.00054", "204"),
    ("Ge", "0.22", "0.292", "0.8893", "0.0006842", "398"),
    ("SiC", "0.37", "1.0", "3.285", "0.03206", "100000"),
    ("GaN", "0.22", "0.6", "3.484", "0.00128", "1190"),
    ("AlN", "0.4", "7.26", "6.242", "0.00072", "500"),
    ("GaP", "0.67", "0.73", "2.864", "0.00062", "190"),
    ("GaSb", "0.041", "0.29", "0.809", "0.00053", "234"),
    ("InP", "0.079", "0.6", "1.422", "0.00045", "335"),
    ("InSb", "0.014", "0.34", "0.235", "0.00027", "106"),
    ("ZnO", "0.27", "1.8", "3.3772", "0.00072", "1077"),
    ("CdTe", "0.1", "0.37", "1.6", "0.0005", "180"),
    ("InAs", "0.021", "0.35", "0.417", "0.000307", "191"),
]
SMALLEST_NORMAL_DOUBLE = 2.2250738585072014e-308


@functools.lru_cache(maxsize=None)
def fermi_dirac_half(eta):
    """F(eta) = 2/sqrt(pi) * integral of sqrt(x) / (1 + e^(x - eta)) over x > 0."""
    if eta <= 0 or eta >= 4:
        return -mpmath.re(mpmath.polylog(mpf("1.5"), -mpmath.exp(eta)))
    # mpmath's polylogarithm is slow just above |z| = 1: integrate there instead,
    # over t = sqrt(x), which leaves no singularity at the band edge. Beyond
    # x = eta + 120 the integrand is below e^-120 of its peak.
    integrand = lambda t: 2 * t * t / (1 + mpmath.exp(t * t - eta))
    edges = [0, mpmath.sqrt(eta), mpmath.sqrt(eta + 120)]
    return 2 / mpmath.sqrt(mpmath.pi) * mpmath.quad(integrand, edges)


def log_fermi_dirac_half(eta):
    return mpmath.log(fermi_dirac_half(eta))


def effective_density(mass_ratio, kelvin):
    """cm^-3"""
    return 2 * (2 * PI_OF_STATE * mpf(mass_ratio) * M0 * K * kelvin / H**2) ** mpf("1.5") * mpf("1e-6")


def thermal_energy(kelvin):
    """kT in eV"""
    return K * mpf(kelvin) / Q


@functools.lru_cache(maxsize=None)
def intrinsic_level(nc, nv, band_gap, kt):
    """E_i in eV: the root of ln n - ln p, bracketed around its non-degenerate value."""
    def balance(energy):
        return (mpmath.log(nc) + log_fermi_dirac_half((energy - band_gap) / kt)
                - mpmath.log(nv) - log_fermi_dirac_half(-energy / kt))
    middle = band_gap / 2 + kt / 2 * mpmath.log(nv / nc)
    width = kt
    lower, upper = middle - width, middle + width
    while balance(lower) > 0 or balance(upper) < 0:
        width *= 2
        lower, upper = middle - width, middle + width
    return mpmath.findroot(balance, (lower, upper), solver="anderson", tol=mpf("1e-40"))


def expected_statistics(material, kelvin, band_gap, fermi_level):
    """The derived members of a run at E_F (eV), and kT (eV)."""
    _, me, mh, *_ = material
    kelvin, band_gap, fermi_level = mpf(kelvin), mpf(band_gap), mpf(fermi_level)
    kt = thermal_energy(kelvin)
    nc, nv = effective_density(me, kelvin), effective_density(mh, kelvin)
    level = intrinsic_level(nc, nv, band_gap, kt)
    return {
        "Nc": nc,
        "Nv": nv,
        "n": nc * fermi_dirac_half((fermi_level - band_gap) / kt),
        "p": nv * fermi_dirac_half(-fermi_level / kt),
        "IntrinsicLevel": level,
        "ni": nc * fermi_dirac_half((level - band_gap) / kt),
    }, kt


def varshni_band_gap(material, kelvin):
    _, _, _, gap_at_zero, alpha, beta = material
    kelvin = mpf(kelvin)
    return mpf(gap_at_zero) - mpf(alpha) * kelvin**2 / (kelvin + mpf(beta))


def relative_error(name, got, exact, kt):
    """The program's value against the exact one: an energy on the scale of kT
    where it lies near E_V = 0, a density relative to itself. None where the
    exact density is below the smallest normal double and the program wrote 0."""
    if name in ("IntrinsicLevel", "FermiLevel", "DonorLevel", "AcceptorLevel"):
        return float(abs(got - exact) / max(abs(exact), kt))
    if exact < SMALLEST_NORMAL_DOUBLE and got == 0:
        return None
    return float(abs(got - exact) / exact)
