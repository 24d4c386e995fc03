#pragma once

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include <QObject>
#include <QString>

#include "concentration_page.h"

class QLabel;
class QLineEdit;
class QTabWidget;
class QWidget;

namespace carrierstats {

class FermiLineDrag;
class Simulation;
class ValueSlider;

// Exploring by hand: a slider beside each page's Fermi-level box, one
// beside the shared temperature box and one beside each of the impurity
// page's dopant densities, on a logarithmic scale, and the Fermi-level line of the f(E)
// and concentration charts, which the mouse can drag. Each writes the box
// as a user would type it and runs the page through the window's own run
// path, so nothing here computes; after every run the sliders show the
// values the runs actually used.
class LiveExploration : public QObject {
  Q_OBJECT

 public:
  // How the window runs the handler of a button, a page's "計算" or a
  // close-up toggle: the error box's text of a failure.
  using PageRun = std::function<std::optional<QString>(std::string_view button)>;

  // clientArea holds the window's controls and becomes the parent; frontRunButton
  // names the "計算" of the page in front.
  LiveExploration(QWidget* clientArea, const Simulation& simulation, PageRun runPage,
                  std::function<std::string_view()> frontRunButton);
  ~LiveExploration() override;

  // A run completed: the sliders move, without running, to what the runs
  // used, and a slider's message of an earlier failure goes.
  void showRuns();

 private:
  struct FermiLevelControls {
    const ConcentrationPage* page;
    std::string_view runButton;
    ValueSlider* slider;
    std::vector<FermiLineDrag*> drags;
  };

  void addFermiLevelControls(const ConcentrationPage& page, std::string_view runButton, std::string_view sliderName);
  void addTemperatureSlider();
  ValueSlider* addDensitySlider(std::string_view boxName, std::string_view sliderName, const QString& accessibleName);
  void runFromSlider(std::string_view runButton);
  void fitTemperatureSliderToFrontPage();
  // The Fermi level of the page's last completed run, or nothing before it.
  std::optional<double> fermiLevelShown(const ConcentrationPage& page) const;
  // The height of the chart's Fermi-level marker, or nothing where it shows none.
  std::optional<double> markerLevel(ChartId chart) const;

  QWidget* clientArea_;
  const Simulation& simulation_;
  PageRun runPage_;
  std::function<std::string_view()> frontRunButton_;
  // What a page's slider shows before the page's first run.
  double startUpBandGap_;              // eV, of the start-up material and temperature
  double startUpFermiLevel_;           // eV
  double startUpDonorDensity_ = 0;     // cm-3
  double startUpAcceptorDensity_ = 0;  // cm-3
  QLabel* message_ = nullptr;
  ValueSlider* temperatureSlider_ = nullptr;
  ValueSlider* donorDensitySlider_ = nullptr;
  ValueSlider* acceptorDensitySlider_ = nullptr;
  std::vector<FermiLevelControls> fermiLevels_;
};

}  // namespace carrierstats
