#include "picture_files.h"

#include <QtGlobal>

#include <array>
#include <stdexcept>
#include <string>

#include "control_names.h"

// The drawings are compiled into a static library, whose resource object the
// linker would drop and Qt would never register without this call.
// Q_INIT_RESOURCE must be used outside any namespace.
static void registerPictureResources() { Q_INIT_RESOURCE(pictures); }

namespace carrierstats {
namespace {

struct PictureFile {
  std::string_view imageName;
  const char* resourcePath;
};

constexpr std::array<PictureFile, 20> kPictureFiles{{
    {kImageFermiDiracFormula, ":/pictures/fermi_dirac_formula.svg"},
    {kImageFermiLevelSymbol, ":/pictures/fermi_level_symbol.svg"},
    {kImageDensityOfStatesSymbolElectronPage, ":/pictures/density_of_states_symbol.svg"},
    {kImageOccupationSymbolElectronPage, ":/pictures/distribution_function_symbol.svg"},
    {kImageElectronConcentrationSymbol, ":/pictures/electron_concentration_symbol.svg"},
    {kImageFermiLevelBoxPrefixElectronPage, ":/pictures/valence_edge_plus.svg"},
    {kImageFermiLevelLabelPrefixElectronPage, ":/pictures/valence_edge_plus.svg"},
    {kImageConductionBandDensityOfStatesFormulaElectronPage,
     ":/pictures/conduction_band_density_of_states_formula.svg"},
    {kImageValenceBandDensityOfStatesFormulaElectronPage, ":/pictures/valence_band_density_of_states_formula.svg"},
    {kImageFermiDiracFormulaSmallElectronPage, ":/pictures/fermi_dirac_formula_small.svg"},
    {kImageFermiDiracFormulaCopyPage, ":/pictures/fermi_dirac_formula.svg"},
    {kImageFermiLevelSymbolCopyPage, ":/pictures/fermi_level_symbol.svg"},
    {kImageDensityOfStatesSymbolHolePage, ":/pictures/density_of_states_symbol.svg"},
    {kImageOccupationSymbolHolePage, ":/pictures/hole_occupation_symbol.svg"},
    {kImageHoleConcentrationSymbol, ":/pictures/hole_concentration_symbol.svg"},
    {kImageFermiLevelBoxPrefixHolePage, ":/pictures/valence_edge_plus.svg"},
    {kImageFermiLevelLabelPrefixHolePage, ":/pictures/valence_edge_plus.svg"},
    {kImageConductionBandDensityOfStatesFormulaHolePage, ":/pictures/conduction_band_density_of_states_formula.svg"},
    {kImageValenceBandDensityOfStatesFormulaHolePage, ":/pictures/valence_band_density_of_states_formula.svg"},
    {kImageFermiDiracFormulaSmallHolePage, ":/pictures/fermi_dirac_formula_small.svg"},
}};

}  // namespace

const char* pictureResourcePath(std::string_view imageName) {
  [[maybe_unused]] static const bool registered = (registerPictureResources(), true);
  for (const PictureFile& picture : kPictureFiles) {
    if (picture.imageName == imageName) return picture.resourcePath;
  }
  throw std::out_of_range("no picture named " + std::string(imageName));
}

std::string pictureRecordingPath(std::string_view imageName) {
  std::string path = pictureResourcePath(imageName);
  constexpr std::string_view kDrawingSuffix = ".svg";
  return path.replace(path.size() - kDrawingSuffix.size(), kDrawingSuffix.size(), ".picture");
}

}  // namespace carrierstats
