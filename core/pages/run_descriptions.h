#pragma once

#include "kept_curves.h"
#include "run_records.h"

namespace carrierstats {

// A kept set's label, material and parameters, from the run whose curves
// it keeps; its charts are left for the caller to fill. The label names
// what tells runs of the page apart: the temperature of an f(E); material,
// temperature and Fermi level of a distribution; material and doping of a
// crystal swept over temperature.
KeptSet describedRun(const FermiDiracRunRecord& run);
KeptSet describedRun(const ConcentrationRunRecord& run);
KeptSet describedRun(const DopingRunRecord& run);

}  // namespace carrierstats
