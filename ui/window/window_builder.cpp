#include "window_builder.h"

#include <algorithm>
#include <climits>
#include <stdexcept>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

#include "chart_layout.h"
#include "chart_view.h"
#include "control_captions.h"
#include "control_names.h"
#include "core_text.h"
#include "fixed_page_control.h"
#include "formula_picture.h"
#include "full_width_number_input.h"
#include "material_combo_box.h"
#include "note_area.h"
#include "picture_files.h"
#include "window_font.h"
#include "window_layout.h"

namespace carrierstats {

namespace {

// A design text that names a control is a placeholder for what the program
// writes there; the window shows nothing until it does, so that no control's
// name is ever seen, not even on the copy page whose labels are never written.
QString initialText(const ControlLayout& control) {
  if (findControlLayout(control.text) != nullptr) return {};
  return coreText(control.text);
}

constexpr int kVisibleMaterialItems = 8;
// The hole page's nested page control opens on its second page; the first is
// a copy of the Fermi–Dirac page that the window never shows.
constexpr std::string_view kNestedPageControl = kHolePageControl;
constexpr std::string_view kNestedActivePage = kTabSheetHoleConcentrationDistribution;

const ChartLayout& chartLayoutNamed(std::string_view name) {
  for (const ChartLayout& chart : mainWindowCharts())
    if (chart.name == name) return chart;
  throw std::out_of_range("no chart layout named " + std::string(name));
}

QWidget* makeLabel(const ControlLayout& control, QWidget* parent) {
  if (control.flow == TextFlow::Wrapped)
    return makeNoteArea(control.name, initialText(control),
                        QRect(control.left, control.top, control.width, control.height), parent);
  auto* label = new QLabel(initialText(control), parent);
  label->setTextFormat(Qt::PlainText);
  return label;
}

QWidget* makeMaterialComboBox(QWidget* parent) {
  QStringList items;
  for (std::string_view item : materialListItems()) items << QString::fromUtf8(item);
  return new MaterialComboBox(items, kVisibleMaterialItems, parent);
}

// What a drawing shows, as its file's title says it in plain text
// ("f(E) = 1 / (1 + exp((E − E_F) / kT))"): a formula reads alike in
// every language.
QString pictureTitle(const char* file) {
  QFile drawing(QString::fromLatin1(file));
  if (!drawing.open(QIODevice::ReadOnly)) return {};
  // Found by hand: a regular expression here would be the program's only one
  // compiled at start-up, machine-code pages and all.
  const QByteArray text = drawing.readAll();
  const QByteArray open = QByteArrayLiteral("<title>");
  const qsizetype start = text.indexOf(open);
  if (start < 0) return {};
  const qsizetype end = text.indexOf('<', start + open.size());
  if (end < 0) return {};
  return QString::fromUtf8(text.mid(start + open.size(), end - start - open.size())).trimmed();
}

QWidget* makePicture(const ControlLayout& control, QWidget* parent) {
  const char* file = pictureResourcePath(control.name);
  auto* picture = new FormulaPicture(QString::fromStdString(pictureRecordingPath(control.name)), parent);
  picture->setAccessibleName(pictureTitle(file));
  // The drawings are black on an opaque white ground, whatever the file leaves transparent.
  QPalette palette = picture->palette();
  palette.setColor(QPalette::Window, Qt::white);
  picture->setPalette(palette);
  picture->setAutoFillBackground(true);
  return picture;
}

QWidget* makeWidget(const ControlLayout& control, QWidget* parent) {
  switch (control.kind) {
    case ControlKind::Label: return makeLabel(control, parent);
    case ControlKind::LineEdit: {
      auto* edit = new QLineEdit(initialText(control), parent);
      convertTypedFullWidthNumbers(edit);
      return edit;
    }
    case ControlKind::PushButton: return new QPushButton(initialText(control), parent);
    case ControlKind::ComboBox: return makeMaterialComboBox(parent);
    case ControlKind::Picture: return makePicture(control, parent);
    case ControlKind::TabWidget:
      if (control.name == kNestedPageControl) return new FixedPageControl(parent);
      return new QTabWidget(parent);
    case ControlKind::Page: {
      auto* page = new QWidget;
      qobject_cast<QTabWidget*>(parent)->addTab(page, initialText(control));
      return page;
    }
    case ControlKind::Chart: return new ChartView(chartLayoutNamed(control.name), parent);
    case ControlKind::CheckBox: return new QCheckBox(initialText(control), parent);
  }
  throw std::logic_error("unknown control kind");
}

void placeWidget(const ControlLayout& control, QWidget* widget) {
  if (control.kind == ControlKind::Page) return;  // the page control places its pages
  if (control.kind == ControlKind::Label) {
    if (control.flow == TextFlow::Wrapped) return;  // its area holds the place
    widget->move(control.left, control.top);
    widget->adjustSize();
    return;
  }
  widget->setGeometry(control.left, control.top, control.width, control.height);
}

// The controls as they are built, by name: the builder looks up each parent
// here rather than searching the window's whole tree again for every control.
using BuiltControls = std::unordered_map<std::string_view, QWidget*>;

// The focus moves through a parent's controls in their tab order and enters a
// container right after the container itself, as the layout numbers them;
// the charts come after every other control of their page, in their own
// order, so that Tab reaches the inputs first. A control that takes no
// focus at all has no place in the chain; notes take it by their scroll
// area, while they hold any.
void appendFocusChain(std::string_view parent, const BuiltControls& built, std::vector<QWidget*>& chain) {
  std::vector<const ControlLayout*> children;
  for (const ControlLayout& control : mainWindowControls())
    if (control.parent == parent) children.push_back(&control);
  auto sortKey = [](const ControlLayout* control) {
    return std::pair(control->kind == ControlKind::Chart,
                     control->tabOrder == kNoTabStop ? INT_MAX : control->tabOrder);
  };
  std::ranges::stable_sort(children, {}, sortKey);
  for (const ControlLayout* child : children) {
    QWidget* widget = child->flow == TextFlow::Wrapped ? noteAreaOf(built.at(child->name)) : built.at(child->name);
    if (child->tabOrder != kNoTabStop && widget->focusPolicy() != Qt::NoFocus) chain.push_back(widget);
    appendFocusChain(child->name, built, chain);
  }
}

// Each box is named for a screen reader by the captions a sighted user
// reads for it, in the window's language, with its unit; the caption next
// to it becomes its buddy, so that a reader finds the box labelled by it
// (which is all Qt offers a reader for an editable combo box on Linux).
void nameBoxesByTheirCaptions(const BuiltControls& built) {
  for (const ControlLayout& control : mainWindowControls()) {
    if (control.kind != ControlKind::LineEdit && control.kind != ControlKind::ComboBox) continue;
    const ControlCaptions found = captionsOf(control.name);
    if (found.captions.empty()) continue;
    QStringList words;
    for (std::string_view caption : found.captions) words << coreText(findControlLayout(caption)->text);
    if (!found.unit.empty()) words << QStringLiteral("[%1]").arg(coreText(findControlLayout(found.unit)->text));
    QWidget* box = built.at(control.name);
    box->setAccessibleName(words.join(u' '));
    // An editable combo box's field is a box of its own in the tree.
    if (auto* comboBox = qobject_cast<QComboBox*>(box); comboBox != nullptr && comboBox->lineEdit() != nullptr)
      comboBox->lineEdit()->setAccessibleName(box->accessibleName());
    qobject_cast<QLabel*>(built.at(found.captions.back()))->setBuddy(box);
  }
}

}  // namespace

void buildMainWindowControls(QWidget* window) {
  BuiltControls built;
  for (const ControlLayout& control : mainWindowControls()) {
    QWidget* widget = makeWidget(control, control.parent.empty() ? window : built.at(control.parent));
    widget->setObjectName(QString::fromUtf8(control.name));
    if (control.fontHeight > 0) {
      QFont font = widget->font();
      font.setPixelSize(control.fontHeight);
      widget->setFont(font);
    }
    placeWidget(control, widget);
    built.emplace(control.name, widget);
  }
  qobject_cast<QTabWidget*>(built.at(kNestedPageControl))->setCurrentWidget(built.at(kNestedActivePage));
  nameBoxesByTheirCaptions(built);

  std::vector<QWidget*> chain;
  appendFocusChain("", built, chain);
  for (size_t i = 1; i < chain.size(); ++i) QWidget::setTabOrder(chain[i - 1], chain[i]);
  for (const ControlLayout& control : mainWindowControls())
    if (control.flow == TextFlow::Wrapped) showNoteText(qobject_cast<QLabel*>(built.at(control.name)));
}

}  // namespace carrierstats
