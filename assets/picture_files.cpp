#include "picture_files.h"

#include <QtGlobal>

#include <array>
#include <stdexcept>
#include <string>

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
    {"Image1", ":/pictures/fermi_dirac_formula.svg"},
    {"Image2", ":/pictures/fermi_level_symbol.svg"},
    {"Image3", ":/pictures/density_of_states_symbol.svg"},
    {"Image4", ":/pictures/distribution_function_symbol.svg"},
    {"Image5", ":/pictures/electron_concentration_symbol.svg"},
    {"Image6", ":/pictures/valence_edge_plus.svg"},
    {"Image7", ":/pictures/valence_edge_plus.svg"},
    {"Image8", ":/pictures/conduction_band_density_of_states_formula.svg"},
    {"Image9", ":/pictures/valence_band_density_of_states_formula.svg"},
    {"Image10", ":/pictures/fermi_dirac_formula_small.svg"},
    {"Image11", ":/pictures/fermi_dirac_formula.svg"},
    {"Image12", ":/pictures/fermi_level_symbol.svg"},
    {"Image13", ":/pictures/density_of_states_symbol.svg"},
    {"Image14", ":/pictures/hole_occupation_symbol.svg"},
    {"Image15", ":/pictures/hole_concentration_symbol.svg"},
    {"Image16", ":/pictures/valence_edge_plus.svg"},
    {"Image17", ":/pictures/valence_edge_plus.svg"},
    {"Image18", ":/pictures/conduction_band_density_of_states_formula.svg"},
    {"Image19", ":/pictures/valence_band_density_of_states_formula.svg"},
    {"Image20", ":/pictures/fermi_dirac_formula_small.svg"},
}};

}  // namespace

const char* pictureResourcePath(std::string_view imageName) {
  [[maybe_unused]] static const bool registered = (registerPictureResources(), true);
  for (const PictureFile& picture : kPictureFiles) {
    if (picture.imageName == imageName) return picture.resourcePath;
  }
  throw std::out_of_range("no picture named " + std::string(imageName));
}

}  // namespace carrierstats
