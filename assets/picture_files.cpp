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
    {kImage1, ":/pictures/fermi_dirac_formula.svg"},
    {kImage2, ":/pictures/fermi_level_symbol.svg"},
    {kImage3, ":/pictures/density_of_states_symbol.svg"},
    {kImage4, ":/pictures/distribution_function_symbol.svg"},
    {kImage5, ":/pictures/electron_concentration_symbol.svg"},
    {kImage6, ":/pictures/valence_edge_plus.svg"},
    {kImage7, ":/pictures/valence_edge_plus.svg"},
    {kImage8, ":/pictures/conduction_band_density_of_states_formula.svg"},
    {kImage9, ":/pictures/valence_band_density_of_states_formula.svg"},
    {kImage10, ":/pictures/fermi_dirac_formula_small.svg"},
    {kImage11, ":/pictures/fermi_dirac_formula.svg"},
    {kImage12, ":/pictures/fermi_level_symbol.svg"},
    {kImage13, ":/pictures/density_of_states_symbol.svg"},
    {kImage14, ":/pictures/hole_occupation_symbol.svg"},
    {kImage15, ":/pictures/hole_concentration_symbol.svg"},
    {kImage16, ":/pictures/valence_edge_plus.svg"},
    {kImage17, ":/pictures/valence_edge_plus.svg"},
    {kImage18, ":/pictures/conduction_band_density_of_states_formula.svg"},
    {kImage19, ":/pictures/valence_band_density_of_states_formula.svg"},
    {kImage20, ":/pictures/fermi_dirac_formula_small.svg"},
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
