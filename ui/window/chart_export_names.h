#pragma once

#include <QString>

#include "chart_layout.h"
#include "simulation.h"

namespace carrierstats {

// What a chart's exports are called and captioned, taken from the record of
// the run whose curves the chart shows: the material, T and E_F on the
// concentration pages, T alone on the Fermi–Dirac page, whose energies are
// measured from E_F and into whose curve no material enters.

// A file name without its suffix, safe on every file system and plain in a
// shell or LaTeX: "Si_300K_n_E", "77.5K_f_E", "Si_ND1E16_NA0_E_F_T"; the
// plotted quantity alone before a run.
QString exportFileStem(const Simulation& simulation, ChartId chart);

// The one line under a saved or copied picture, so that a picture pasted
// into a handout explains itself: "Si, T = 300 K, E_F = E_V + 0.5 eV",
// "T = 300 K", on the impurity page the crystal, "Si, N_D = 1E16 cm-3,
// N_A = 0 cm-3", and on its level chart the marker's T; empty before a run.
QString pictureCaption(const Simulation& simulation, ChartId chart);

// The title above a saved or copied picture where the view of the run calls
// for its own: in a band's close-up the words that the window shows above
// the chart, "伝導帯中の電子密度分布(拡大図)", so that a handout's figure
// says it is the close-up; empty where the chart's own title holds.
QString viewPictureTitle(const Simulation& simulation, ChartId chart);

// The text with each run of characters that some file system refuses in a
// name (/ \ : * ? " < > | and control characters) or that a shell or LaTeX
// reads as more than a name (spaces, brackets, separators, quotes) replaced
// by one "_", and none at the ends: "Si (教科書の Nc, Nv)_n(E)" is
// "Si_教科書の_Nc_Nv_n_E".
QString fileNameSafe(const QString& text);

}  // namespace carrierstats
