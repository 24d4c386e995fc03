#include "material_parameters_window.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "core_text.h"
#include "dopant_table.h"
#include "material_names.h"
#include "material_notes.h"
#include "material_statistics.h"
#include "mott_density.h"
#include "real_text.h"
#include "simulation_error.h"
#include "textbook_materials.h"
#include "user_material_form.h"
#include "window_layout.h"

namespace carrierstats {

namespace {

enum Column { Name, BandGapAtZero, Alpha, Beta, ElectronMass, HoleMass, BandGap, Nc, Nv, Ni, Kind, ColumnCount };

// A name cell shows the material's shown name and keeps its stored one here.
constexpr int kStoredNameRole = Qt::UserRole;

std::string storedNameOf(const QTableWidgetItem& nameCell) {
  return nameCell.data(kStoredNameRole).toString().toStdString();
}

// The built-in rows in the material box's order, then those it does not offer.
std::vector<std::string_view> builtInOrder() {
  std::vector<std::string_view> names(materialListItems().begin(), materialListItems().end());
  for (const Semiconductor& row : semiconductorTable())
    if (std::find(names.begin(), names.end(), row.name) == names.end()) names.push_back(row.name);
  return names;
}

// A density in cm⁻³ with three significant digits; one below the smallest
// normal double is stored as 0 and shown as such a bound.
QString densityCellText(double density) {
  if (density == 0) return QStringLiteral("< 2.2E-308");
  return QString::number(density, 'E', 2);
}

QTableWidgetItem* cell(const QString& text, Qt::Alignment alignment = Qt::AlignRight | Qt::AlignVCenter) {
  auto* item = new QTableWidgetItem(text);
  item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
  item->setTextAlignment(alignment);
  return item;
}

// The notes on the materials, then where the impurity page's default
// dopants and Mott densities come from.
QString notesText() {
  QString text;
  for (const MaterialNote& note : materialNotes())
    text += QString::fromUtf8(note.name) + QStringLiteral(": ") + coreText(note.note) + QLatin1Char('\n');
  text += QLatin1Char('\n') + QString::fromUtf8(materialNoteSources()) + QStringLiteral("\n\n");
  text += QCoreApplication::translate("MaterialParametersWindow", "不純物半導体のページの既定の不純物:") +
          QLatin1Char('\n');
  for (const ShallowDopants& row : shallowDopantTable())
    text += QString::fromUtf8(row.material) + QStringLiteral(": ") + coreText(row.source) + QLatin1Char('\n');
  text += coreText(dopantTableNotes()) + QStringLiteral("\n\n");
  return text + coreText(mottDensityNotes());
}

}  // namespace

MaterialParametersWindow::MaterialParametersWindow(const Simulation& simulation, Editing editing, QWidget* parent)
    : QWidget(parent, Qt::Window), simulation_(simulation), editing_(std::move(editing)) {
  setObjectName(QStringLiteral("MaterialParametersWindow"));
  setWindowTitle(tr("材料パラメータ"));
  confirmDelete_ = [this](const QString& name) {
    return QMessageBox::question(this, tr("材料の削除"), tr("材料「%1」を削除しますか？").arg(name)) ==
           QMessageBox::Yes;
  };

  temperature_ = new QLabel;
  temperature_->setObjectName(QLatin1String(kLabelMaterialTemperature));
  temperature_->setWordWrap(true);

  table_ = new QTableWidget(0, ColumnCount);
  table_->setObjectName(QLatin1String(kTableMaterials));
  table_->setHorizontalHeaderLabels({tr("名前"), tr("E_g(0) [eV]"), tr("α [eV/K]"), tr("β [K]"), tr("m_e*/m0"),
                                     tr("m_h*/m0"), tr("E_g(T) [eV]"), tr("N_c [cm-3]"), tr("N_v [cm-3]"),
                                     tr("n_i [cm-3]"), tr("種類")});
  table_->setSelectionBehavior(QAbstractItemView::SelectRows);
  table_->setSelectionMode(QAbstractItemView::SingleSelection);
  table_->verticalHeader()->hide();
  // One line of text per row, so that the built-in rows fit without scrolling.
  table_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  table_->verticalHeader()->setDefaultSectionSize(table_->fontMetrics().height() + 6);
  connect(table_, &QTableWidget::itemSelectionChanged, this, &MaterialParametersWindow::updateButtons);
  connect(table_, &QTableWidget::cellDoubleClicked, this, [this] {
    if (selectedUserMaterial() != nullptr) openEditForm();
  });

  auto* notes = new QTextBrowser;
  notes->setObjectName(QLatin1String(kTextMaterialNotes));
  notes->setPlainText(notesText());

  status_ = new QLabel;
  status_->setObjectName(QLatin1String(kLabelMaterialStatus));
  status_->setTextFormat(Qt::PlainText);
  status_->setWordWrap(true);
  status_->setStyleSheet(QStringLiteral("color: #b00020"));
  status_->hide();

  auto* add = new QPushButton(tr("追加..."));
  add->setObjectName(QLatin1String(kButtonAddMaterial));
  edit_ = new QPushButton(tr("編集..."));
  edit_->setObjectName(QLatin1String(kButtonEditMaterial));
  delete_ = new QPushButton(tr("削除"));
  delete_->setObjectName(QLatin1String(kButtonDeleteMaterial));
  connect(add, &QPushButton::clicked, this, &MaterialParametersWindow::openAddForm);
  connect(edit_, &QPushButton::clicked, this, &MaterialParametersWindow::openEditForm);
  connect(delete_, &QPushButton::clicked, this, &MaterialParametersWindow::deleteSelected);
  auto* textbook = new QPushButton(tr("教科書の値を追加"));
  textbook->setObjectName(QLatin1String(kButtonAddTextbookMaterials));
  textbook->setToolTip(
      tr("Kasap の教科書（第 2 版、表 5.1）の 300 K の N_c, N_v になる Si, Ge, GaAs を自分の材料に加えます"));
  connect(textbook, &QPushButton::clicked, this, &MaterialParametersWindow::addTextbookMaterials);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(new QLabel(tr("自分の材料:")));
  buttons->addWidget(add);
  buttons->addWidget(edit_);
  buttons->addWidget(delete_);
  buttons->addWidget(textbook);
  buttons->addStretch();

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(temperature_);
  layout->addWidget(table_, 3);
  layout->addLayout(buttons);
  layout->addWidget(status_);
  layout->addWidget(notes, 2);
  resize(1000, 720);
  refresh();
}

void MaterialParametersWindow::refresh() {
  const SimulationState& state = simulation_.state();
  const double temperature = state.AbsoluteTemperature;
  temperature_->setText(tr("E_g(T)、N_c、N_v、n_i は T = %1 K（最後に計算した温度）での値です。"
                           "n_i はフェルミ・ディラック統計による厳密な値です。")
                            .arg(QString::fromStdString(defaultDecimalText(temperature))));

  const std::string selected = table_->currentRow() >= 0 && table_->item(table_->currentRow(), Name) != nullptr
                                   ? storedNameOf(*table_->item(table_->currentRow(), Name))
                                   : std::string();
  const MaterialCatalogue& catalogue = simulation_.materials();
  std::vector<std::pair<Semiconductor, bool>> rows;  // the row, and whether it is the user's
  for (std::string_view name : builtInOrder()) rows.emplace_back(*findSemiconductor(name), false);
  for (const UserMaterial& material : catalogue.userMaterials()) rows.emplace_back(rowOf(material), true);

  table_->setRowCount(static_cast<int>(rows.size()));
  int selectedRow = -1;
  for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
    const auto& [row, own] = rows[static_cast<size_t>(r)];
    if (row.name == selected) selectedRow = r;
    const MaterialTexts texts = textsOf({std::string(row.name), row.electronMassRatio, row.holeMassRatio,
                                         row.bandGapAtZero, row.varshniAlpha, row.varshniBeta});
    QTableWidgetItem* name = cell(shownMaterialName(row.name), Qt::AlignLeft | Qt::AlignVCenter);
    name->setData(kStoredNameRole, QString::fromStdString(texts.name));
    table_->setItem(r, Name, name);
    const int valueColumns[] = {BandGapAtZero, Alpha, Beta, ElectronMass, HoleMass};
    for (size_t i = 0; i < kMaterialQuantityCount; ++i)
      table_->setItem(r, valueColumns[i], cell(QString::fromStdString(texts.values[i])));
    try {
      const MaterialStatistics statistics = materialStatistics(state.constants(), row, temperature);
      table_->setItem(r, BandGap, cell(QString::number(statistics.bandGap, 'f', 4)));
      table_->setItem(r, Nc, cell(densityCellText(statistics.conductionBandDensity)));
      table_->setItem(r, Nv, cell(densityCellText(statistics.valenceBandDensity)));
      table_->setItem(r, Ni, cell(densityCellText(statistics.intrinsicDensity)));
    } catch (const SimulationError&) {
      // A number the module could not find is not shown.
      for (int column : {BandGap, Nc, Nv, Ni}) table_->setItem(r, column, cell(QStringLiteral("—")));
    }
    table_->setItem(r, Kind, cell(own ? tr("自分の材料") : tr("組み込み"), Qt::AlignLeft | Qt::AlignVCenter));
  }
  table_->resizeColumnsToContents();
  if (selectedRow >= 0) table_->selectRow(selectedRow);
  updateButtons();
}

void MaterialParametersWindow::showStatus(const QString& text) {
  status_->setText(text);
  status_->setVisible(!text.isEmpty());
}

const UserMaterial* MaterialParametersWindow::selectedUserMaterial() const {
  const QList<QTableWidgetItem*> items = table_->selectedItems();
  if (items.isEmpty()) return nullptr;
  return simulation_.materials().findUserMaterial(storedNameOf(*table_->item(items.front()->row(), Name)));
}

void MaterialParametersWindow::updateButtons() {
  const bool own = selectedUserMaterial() != nullptr;
  edit_->setEnabled(own);
  delete_->setEnabled(own);
}

void MaterialParametersWindow::openAddForm() { showForm(tr("材料の追加"), MaterialTexts{}, editing_.add); }

void MaterialParametersWindow::openEditForm() {
  const UserMaterial* material = selectedUserMaterial();
  if (material == nullptr) return;
  // The form shows the name as the table does; left as it was shown, the
  // stored name stays, so that editing a value renames nothing.
  MaterialTexts shown = textsOf(*material);
  shown.name = shownMaterialName(material->name).toStdString();
  showForm(tr("材料の編集"), shown, [this, name = material->name, shownName = shown.name](MaterialTexts texts) {
    if (texts.name == shownName) texts.name = name;
    return editing_.replace(name, texts);
  });
}

void MaterialParametersWindow::showForm(const QString& caption, const MaterialTexts& initial,
                                        std::function<std::optional<QString>(const MaterialTexts&)> apply) {
  if (form_ != nullptr) form_->reject();
  form_ = new UserMaterialForm(caption, initial, std::move(apply), this);
  form_->setAttribute(Qt::WA_DeleteOnClose);
  connect(form_, &QDialog::finished, this, [this, form = form_] {
    if (form_ == form) form_ = nullptr;
  });
  form_->open();
}

// A name the list has already (added before, perhaps edited since) is left
// as it is; a material the program refuses is reported under the table.
void MaterialParametersWindow::addTextbookMaterials() {
  QStringList refused;
  int added = 0;
  for (const TextbookMaterial& material : textbookMaterials()) {
    if (simulation_.materials().find(material.texts.name)) continue;
    if (const std::optional<QString> error = editing_.add(material.texts))
      refused << shownMaterialName(material.texts.name) + QStringLiteral(": ") + *error;
    else
      ++added;
  }
  if (!refused.isEmpty())
    showStatus(refused.join(QLatin1Char('\n')));
  else if (added == 0)
    showStatus(tr("教科書の値の Si, Ge, GaAs はもう一覧にあります"));
}

void MaterialParametersWindow::deleteSelected() {
  const UserMaterial* material = selectedUserMaterial();
  if (material == nullptr) return;
  const std::string name = material->name;
  if (!confirmDelete_(shownMaterialName(name))) return;
  editing_.remove(name);
}

}  // namespace carrierstats
