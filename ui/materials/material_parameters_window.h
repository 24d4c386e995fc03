#pragma once

#include <functional>
#include <optional>
#include <string>

#include <QString>
#include <QWidget>

#include "material_catalogue.h"
#include "simulation.h"

class QLabel;
class QPushButton;
class QTableWidget;

namespace carrierstats {

class UserMaterialForm;

// The parts of the window that tests and the main window find by name.
inline constexpr const char* kTableMaterials = "TableMaterials";
inline constexpr const char* kLabelMaterialTemperature = "LabelMaterialTemperature";
inline constexpr const char* kTextMaterialNotes = "TextMaterialNotes";
inline constexpr const char* kLabelMaterialStatus = "LabelMaterialStatus";
inline constexpr const char* kButtonAddMaterial = "ButtonAddMaterial";
inline constexpr const char* kButtonEditMaterial = "ButtonEditMaterial";
inline constexpr const char* kButtonDeleteMaterial = "ButtonDeleteMaterial";
inline constexpr const char* kButtonAddTextbookMaterials = "ButtonAddTextbookMaterials";

// The model in plain view: every material's parameters, and its E_g, N_c, N_v
// and n_i at the temperature of the most recent run, with notes on where the
// built-in values part from a textbook's. The user's own materials can be
// added, edited and deleted here; built-in rows are read-only.
class MaterialParametersWindow : public QWidget {
  Q_OBJECT

 public:
  // What the window asks of the program to change the user's materials: each
  // gives the reason for a refusal (nothing changed then), or nothing.
  struct Editing {
    std::function<std::optional<QString>(const MaterialTexts&)> add;
    std::function<std::optional<QString>(const std::string& name, const MaterialTexts&)> replace;
    std::function<void(const std::string& name)> remove;
  };

  MaterialParametersWindow(const Simulation& simulation, Editing editing, QWidget* parent);

  // Reads the materials and the temperature again.
  void refresh();
  // A line under the table, e.g. that the materials could not be saved; empty hides it.
  void showStatus(const QString& text);
  // The question asked before a material is deleted; tests answer it themselves.
  void setDeleteConfirmation(std::function<bool(const QString& name)> confirm) { confirmDelete_ = std::move(confirm); }
  // The open form, or nullptr.
  UserMaterialForm* openForm() const { return form_; }

 private:
  void openAddForm();
  void openEditForm();
  void deleteSelected();
  // Adds those of the textbook's Si, Ge and GaAs that the list lacks.
  void addTextbookMaterials();
  void showForm(const QString& caption, const MaterialTexts& initial,
                std::function<std::optional<QString>(const MaterialTexts&)> apply);
  // The user material of the selected row, or nullptr.
  const UserMaterial* selectedUserMaterial() const;
  void updateButtons();

  const Simulation& simulation_;
  Editing editing_;
  std::function<bool(const QString&)> confirmDelete_;
  QLabel* temperature_ = nullptr;
  QTableWidget* table_ = nullptr;
  QLabel* status_ = nullptr;
  QPushButton* edit_ = nullptr;
  QPushButton* delete_ = nullptr;
  UserMaterialForm* form_ = nullptr;
};

}  // namespace carrierstats
