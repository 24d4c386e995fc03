#include "run_readouts.h"

#include <QWidget>

#include "control_lookup.h"
#include "page_table.h"

namespace carrierstats {

void showRunReadoutsOfRunPages(const Simulation& simulation, QWidget* clientArea) {
  for (const PageDescription& page : mainWindowPages()) {
    const bool ran = page.behaviour().lastRunSummary(simulation).has_value();
    for (std::string_view readout : page.runReadouts) findControl(clientArea, readout)->setVisible(ran);
  }
}

}  // namespace carrierstats
