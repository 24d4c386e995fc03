#include "concentration_page.h"
#include "run_descriptions.h"
#include "simulation.h"

namespace carrierstats {

Simulation::Keeping Simulation::keepCurves(const PageDescription& page) {
  KeptSet set;
  switch (page.kind) {
    case PageKind::FermiDirac:
      if (!fermiDiracRun_) return {false, 0};
      set = describedRun(*fermiDiracRun_);
      break;
    case PageKind::Concentration: {
      const ConcentrationRunRecord* run = completedRun(
          page.tabSheet == kElectronConcentrationPage.tabSheet ? kElectronConcentrationPage : kHoleConcentrationPage);
      if (run == nullptr) return {false, 0};
      set = describedRun(*run);
      break;
    }
    case PageKind::Doping:
      if (!dopingRun_) return {false, 0};
      set = describedRun(*dopingRun_);
      break;
  }
  for (ChartId chart : page.charts) set.charts.push_back(this->chart(chart));
  everKept_ = true;
  return {true, kept_[pageIndex(page)].keep(std::move(set))};
}

void Simulation::forgetCurves(const PageDescription& page) { kept_[pageIndex(page)].forget(); }

}  // namespace carrierstats
