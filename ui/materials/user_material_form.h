#pragma once

#include <array>
#include <functional>
#include <optional>

#include <QDialog>
#include <QString>

#include "material_catalogue.h"

class QLabel;
class QLineEdit;

namespace carrierstats {

// The boxes of the form, by object name: the name, then the five values in
// the order of MaterialQuantity.
inline constexpr const char* kEditMaterialName = "EditMaterialName";
inline constexpr std::array<const char*, kMaterialQuantityCount> kEditMaterialValues{
    "EditBandGapAtZero", "EditVarshniAlpha", "EditVarshniBeta", "EditElectronMassRatio", "EditHoleMassRatio"};
// The line that says why the texts were refused.
inline constexpr const char* kLabelMaterialError = "LabelMaterialError";

// The form for one user material: its name and five values, each box with
// its unit and allowed range. OK hands the texts to `apply`; a refusal is
// shown under the boxes and the form stays open with everything as typed.
class UserMaterialForm : public QDialog {
  Q_OBJECT

 public:
  // The reason the texts are refused, or nothing once they have been taken.
  using Apply = std::function<std::optional<QString>(const MaterialTexts&)>;

  UserMaterialForm(const QString& caption, const MaterialTexts& initial, Apply apply, QWidget* parent);

  MaterialTexts texts() const;

 private:
  void submit();

  Apply apply_;
  QLineEdit* name_ = nullptr;
  std::array<QLineEdit*, kMaterialQuantityCount> values_{};
  QLabel* error_ = nullptr;
};

}  // namespace carrierstats
