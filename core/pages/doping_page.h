#pragma once

#include <optional>
#include <string>

#include "chart_layout.h"
#include "chart_model.h"
#include "doping.h"
#include "doping_sweep.h"
#include "kept_curves.h"
#include "textbook_comparison.h"

namespace carrierstats {

// A run of the impurity page: the material and the charge-neutral crystal
// at the run's temperature, with the Fermi level found, and the textbook
// crystal beside it where the page shows one.
struct DopingRunRecord {
  std::string materialName;
  DopingResult crystal;
  std::optional<TextbookComparison> textbook;
};

// A set kept from a run of the impurity page: labelled with the material
// and the doping that tell its crystals apart (the temperature only places
// the marker on charts that span every temperature), its charts left for the
// caller to fill. The textbook's family keeps ten of them at once.
KeptSet keptSetOf(const DopingRunRecord& run);

// The texts of the readouts: energies to 0.1 meV, densities as the density
// axes write them, the ionised fraction to two decimals (or, when tiny, with
// its exponent, so that a frozen-out dopant does not read 0).
std::string energyText(double energy);                          // "0.1234 eV"
std::string densityText(double density);                        // "1.0E+16 cm-3"
std::string percentText(const std::optional<double>& percent);  // "99.60 %", "—" without the dopant
// E_F (eV) with as few digits as carry it to within a small part of kT (eV),
// for the electron or hole page's box.
std::string carriedFermiLevelText(double fermiLevel, double thermalEnergy);
// The note under the readouts: where the model's limits lie for this crystal,
// and the textbook crystal's answer beside it.
std::string runNotes(const DopingRunRecord& run);

// Fills the level chart and the Arrhenius chart of the impurity page with a sweep.
void plotDopingSweep(const DopingSweep& sweep, const DopingResult& crystal, ChartModel& levels, ChartModel& densities);
// How many series a chart's layout gives it.
int seriesCountOf(ChartId chart);

}  // namespace carrierstats
