#pragma once

class QWidget;

namespace carrierstats {

class Simulation;

// Shows each page's labels that state its last run (PageDescription::
// runReadouts) once the page has run, and hides them before: the start-up
// writes the first material, temperature and E_F into them, which no run
// has computed.
void showRunReadoutsOfRunPages(const Simulation& simulation, QWidget* clientArea);

}  // namespace carrierstats
