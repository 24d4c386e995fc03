#include "main_window.h"

#include <optional>
#include <set>

#include <QAbstractButton>
#include <QEvent>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QResizeEvent>
#include <QScreen>
#include <QScrollArea>
#include <QShortcut>
#include <QStyle>
#include <QTabWidget>

#include "accessible_roles.h"
#include "band_levels.h"
#include "chart_annotations.h"
#include "chart_description.h"
#include "chart_export_names.h"
#include "chart_view.h"
#include "close_up_range.h"
#include "control_names.h"
#include "core_text.h"
#include "curve_keeping.h"
#include "error_box_text.h"
#include "handler_bindings.h"
#include "laboratory_viewer.h"
#include "live_exploration.h"
#include "material_combo_box.h"
#include "material_names.h"
#include "material_parameters_window.h"
#include "page_table.h"
#include "plot_row_alignment.h"
#include "presentation_view.h"
#include "run_caption.h"
#include "run_readouts.h"
#include "simulation_error.h"
#include "user_material_store.h"
#include "window_builder.h"
#include "window_font.h"
#include "window_layout.h"

namespace carrierstats {

namespace {

// Under the material chooser, in the free part of the column left of the pages (pixels).
constexpr QRect kMaterialHintArea(8, 60, 114, 120);

}  // namespace

MainWindow::MainWindow(QWidget* parent) : QWidget(parent) {
  installAccessibleRoles();
  const WindowSettings& settings = mainWindowSettings();
  setWindowTitle(coreText(settings.caption));
  setFont(designFont(settings.fontHeight));
  QPalette buttonFace = palette();
  buttonFace.setColor(QPalette::Window, buttonFace.color(QPalette::Button));
  setPalette(buttonFace);
  setAutoFillBackground(true);

  scrollArea_ = new QScrollArea(this);
  scrollArea_->setFrameShape(QFrame::NoFrame);
  scrollArea_->setFocusPolicy(Qt::NoFocus);  // the controls inside take the focus, as without it
  scrollArea_->setWidgetResizable(true);
  clientArea_ = new QWidget;
  clientArea_->setObjectName(QStringLiteral("ClientArea"));
  clientArea_->setMinimumSize(settings.clientWidth, settings.clientHeight);
  clientArea_->setAutoFillBackground(true);
  scrollArea_->setWidget(clientArea_);
  resize(settings.clientWidth, settings.clientHeight);

  buildMainWindowControls(clientArea_);
  clientArea_->installEventFilter(this);
  materialHint_ = new QLabel(clientArea_);
  materialHint_->setObjectName(QString::fromUtf8(kLabelMaterialHint));
  materialHint_->setTextFormat(Qt::PlainText);
  materialHint_->setWordWrap(true);
  materialHint_->setGeometry(kMaterialHintArea);
  materialHint_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  materialHint_->hide();
  for (const ChartLayout& chart : mainWindowCharts()) {
    auto* view = control<ChartView>(chart.name);
    view->setExportHeader([this, id = chart.id] { return exportHeader(model(), id); });
    view->setFileNameStem([this, id = chart.id] { return exportFileStem(model(), id); });
    view->setPictureCaption([this, id = chart.id] { return pictureCaption(model(), id); });
    view->setPictureTitle([this, id = chart.id] { return viewPictureTitle(model(), id); });
    if (const PageDescription* page = pageOfChart(chart.id))
      view->setPageCharts([this, page] { return filledCharts(*page); });
    view->setPresentation([this] { return presentation_->presenting(); }, [this] { togglePresentation(); });
  }
  alignChartRows();
  presentation_ = new PresentationView(clientArea_);
  auto* presentationKey = new QShortcut(QKeySequence(Qt::Key_F11), this);
  connect(presentationKey, &QShortcut::activated, this, &MainWindow::togglePresentation);
  presentErrorBox_ = [this](const QString& boxText) { showErrorBox(boxText, this); };

  panel_ = std::make_unique<WidgetControls>(clientArea_);
  simulation_ = std::make_unique<Simulation>(*panel_);
  showChangedCharts();
  showRunReadoutsOfRunPages(model(), clientArea_);
  bindEvents();
  liveExploration_ = new LiveExploration(
      clientArea_, *simulation_,
      [this](std::string_view runButton) {
        return runAndRedraw(findBinding(buttonClickBindings(), runButton)->handler);
      },
      [this] { return frontPage().runButton; });
  curveKeeping_ =
      new CurveKeeping(clientArea_, *simulation_, [this]() -> const PageDescription& { return frontPage(); });
  connect(control<QTabWidget>(kMainPageControl), &QTabWidget::currentChanged, curveKeeping_,
          &CurveKeeping::showFrontPage);
}

// The controls outlive the window's members, and losing the focus while they
// go must not reach a handler.
MainWindow::~MainWindow() {
  for (QWidget* widget : clientArea_->findChildren<QWidget*>()) widget->disconnect(this);
  clientArea_->removeEventFilter(this);
}

// Each control event runs the simulation's handler that the binding tables
// name for it; Enter in a box runs its page. The material box's changes also
// update the hint under it.
void MainWindow::bindEvents() {
  for (const HandlerBinding& binding : buttonClickBindings())
    connect(control<QAbstractButton>(binding.control), &QAbstractButton::clicked, this,
            [this, handler = binding.handler, button = binding.control] {
              if (runHandler(handler) && button == kButtonShowDistributionAtFermiLevel) showCarriedOverPage();
            });
  for (const HandlerBinding& binding : textChangeBindings())
    connect(control<MaterialComboBox>(binding.control), &MaterialComboBox::changed, this,
            [this, handler = binding.handler] { runHandler(handler); });
  // Enter in a box runs the "計算" of the page the box belongs to; the
  // shared temperature box belongs to whichever page is in front.
  for (const PageDescription& page : mainWindowPages())
    for (std::string_view box : page.boxes)
      connect(control<QLineEdit>(box), &QLineEdit::returnPressed, this,
              [this, button = page.runButton] { clickRunButton(button); });
  connect(control<MaterialComboBox>(kComboBoxName), &MaterialComboBox::changed, this, &MainWindow::updateMaterialHint);
  connect(control<QAbstractButton>(kButtonHTML), &QAbstractButton::clicked, this, &MainWindow::ButtonHTMLClick);
  connect(control<QAbstractButton>(kButtonMaterialParameters), &QAbstractButton::clicked, this,
          &MainWindow::showMaterialParameters);
  connect(control<QLineEdit>(kEditAbsoluteTemperature), &QLineEdit::returnPressed, this,
          [this] { clickRunButton(frontPage().runButton); });
}

// The charts of a page whose left axes are one fixed axis (the energy of
// Z(E), f(E) and n(E)) line up their plot areas, so that an energy lies on
// one line across them.
void MainWindow::alignChartRows() {
  const auto sameFixedAxis = [](const AxisLayout& one, const AxisLayout& other) {
    return !one.automatic && !other.automatic && one.minimum == other.minimum && one.maximum == other.maximum &&
           one.title == other.title;
  };
  for (const PageDescription& page : mainWindowPages()) {
    QList<ChartView*> row;
    for (const ChartId chart : page.charts)
      if (sameFixedAxis(layoutOf(chart).leftAxis, layoutOf(page.charts.front()).leftAxis))
        row << control<ChartView>(layoutOf(chart).name);
    if (row.size() > 1) new PlotRowAlignment(row, this);
  }
}

void MainWindow::togglePresentation() {
  if (presentation_->presenting()) {
    presentation_->end();
    return;
  }
  presentation_->present(frontPage(), screen());
  presentation_->showRun(runCaptionText(model(), frontPage()));
}

const PageDescription& MainWindow::frontPage() const {
  const QWidget* page = control<QTabWidget>(kMainPageControl)->currentWidget();
  return pageWithTab(page->objectName().toStdString());
}

QList<ChartView*> MainWindow::filledCharts(const PageDescription& page) const {
  QList<ChartView*> charts;
  for (const ChartId chart : page.charts) {
    auto* view = control<ChartView>(layoutOf(chart).name);
    if (view->hasData()) charts << view;
  }
  return charts;
}

void MainWindow::showPageOf(const QWidget* control) {
  auto* pages = this->control<QTabWidget>(kMainPageControl);
  for (int page = 0; page < pages->count(); ++page)
    if (pages->widget(page)->isAncestorOf(control)) pages->setCurrentIndex(page);
}

void MainWindow::clickRunButton(std::string_view button) { control<QAbstractButton>(button)->click(); }

// A text that names no material leaves the last one in use; the hint under
// the chooser says so until a material is chosen.
void MainWindow::updateMaterialHint() {
  const QString typed = control<MaterialComboBox>(kComboBoxName)->currentText();
  const std::string& usedName = model().materialName();
  const QString used = shownMaterialName(usedName);
  if (storedMaterialName(typed) == usedName) {
    // A user material deleted while in use stays in use until another is chosen.
    const bool deleted = !model().materials().find(usedName);
    if (deleted) materialHint_->setText(tr("「%1」は削除されました — 削除前の値で計算します").arg(used));
    materialHint_->setVisible(deleted);
    return;
  }
  if (typed.isEmpty()) {
    materialHint_->setText(tr("半導体の名前がありません — %1 で計算します").arg(used));
  } else {
    const QString shown = materialHint_->fontMetrics().elidedText(typed, Qt::ElideRight, kMaterialHintArea.width() / 2);
    materialHint_->setText(tr("「%1」は一覧にありません — %2 で計算します").arg(shown, used));
  }
  materialHint_->show();
}

QStringList MainWindow::restoreUserMaterials(UserMaterialStore& store) {
  const UserMaterialStore::Loaded loaded = store.load();
  QStringList skipped = loaded.skipped;
  for (const Simulation::RefusedMaterial& refused : simulation_->addUserMaterials(loaded.materials))
    skipped << shownMaterialName(refused.name) + QStringLiteral(": ") + coreText(refused.message);
  materialStore_ = &store;
  refreshMaterialList();
  // The folder too: a save replaces the file by renaming another over it.
  auto* watcher = new QFileSystemWatcher(this);
  watcher->addPath(QFileInfo(store.fileName()).absolutePath());
  watcher->addPath(store.fileName());
  const auto reload = [this, watcher] {
    reloadChangedUserMaterials();
    if (!watcher->files().contains(materialStore_->fileName())) watcher->addPath(materialStore_->fileName());
  };
  connect(watcher, &QFileSystemWatcher::directoryChanged, this, reload);
  connect(watcher, &QFileSystemWatcher::fileChanged, this, reload);
  return skipped;
}

MaterialParametersWindow* MainWindow::showMaterialParameters() {
  if (materialParameters_ == nullptr) {
    MaterialParametersWindow::Editing editing{
        [this](const MaterialTexts& texts) { return addUserMaterial(texts); },
        [this](const std::string& name, const MaterialTexts& texts) {
          return changeUserMaterials([&] { simulation_->replaceUserMaterial(name, texts); },
                                     [&](UserMaterialStore::Edit& edit) { return edit.replace(name, texts); });
        },
        [this](const std::string& name) {
          changeUserMaterials([&] { simulation_->removeUserMaterial(name); },
                              [&](UserMaterialStore::Edit& edit) { return edit.remove(name); });
        }};
    materialParameters_ = new MaterialParametersWindow(*simulation_, std::move(editing), this);
  }
  reloadChangedUserMaterials();
  materialParameters_->refresh();
  materialParameters_->show();
  materialParameters_->raise();
  materialParameters_->activateWindow();
  return materialParameters_;
}

std::optional<QString> MainWindow::addUserMaterial(const MaterialTexts& texts) {
  return changeUserMaterials([&] { simulation_->addUserMaterial(texts); },
                             [&](UserMaterialStore::Edit& edit) { return edit.add(texts); });
}

// The change is made to the materials the file holds at the time, under its
// lock, so that another instance's changes are kept and shown here too.
std::optional<QString> MainWindow::changeUserMaterials(
    const std::function<void()>& change, const std::function<std::optional<QString>(UserMaterialStore::Edit&)>& save) {
  std::unique_ptr<UserMaterialStore::Edit> edit;
  if (materialStore_ != nullptr) {
    edit = materialStore_->edit();
    if (!edit->refusal().isEmpty()) return edit->refusal();
    adoptUserMaterials(edit->materials());
  }
  std::optional<QString> failure;
  try {
    change();
    // A change that cannot be saved is taken back: the window keeps showing
    // what the file holds, and the form its texts.
    if (edit != nullptr && (failure = save(*edit))) adoptUserMaterials(edit->materials());
  } catch (const SimulationError& error) {
    failure = coreText(error.message());
  }
  showUserMaterials();
  if (materialParameters_ != nullptr) {
    if (edit != nullptr && !edit->keptCopy().isEmpty())
      materialParameters_->showStatus(
          tr("読めなかった材料ファイルは %1 として残し、新しい材料ファイルに保存しました").arg(edit->keptCopy()));
    else
      materialParameters_->showStatus(failure.value_or(QString()));
  }
  return failure;
}

void MainWindow::reloadChangedUserMaterials() {
  if (materialStore_ == nullptr || !materialStore_->changedOnDisk()) return;
  adoptUserMaterials(materialStore_->load().materials);
  showUserMaterials();
  if (materialParameters_ != nullptr)
    materialParameters_->showStatus(
        tr("材料ファイル %1 がほかで変更されたため、読み込み直しました").arg(materialStore_->fileName()));
}

// Makes the user's materials those given, changing only those that differ,
// so that the material in use stays in use.
void MainWindow::adoptUserMaterials(const std::vector<MaterialTexts>& materials) {
  std::set<std::string_view> kept;
  for (const MaterialTexts& texts : materials) kept.insert(texts.name);
  std::vector<std::string> gone;
  for (const UserMaterial& material : model().materials().userMaterials())
    if (!kept.contains(material.name)) gone.push_back(material.name);
  for (const std::string& name : gone) simulation_->removeUserMaterial(name);
  // New materials go to the end of the list whenever they are added, so they
  // are added together, after the changed ones.
  std::vector<MaterialTexts> added;
  for (const MaterialTexts& texts : materials) {
    const UserMaterial* held = model().materials().findUserMaterial(texts.name);
    if (held == nullptr) {
      added.push_back(texts);
      continue;
    }
    if (textsOf(*held) == texts) continue;
    try {
      simulation_->replaceUserMaterial(texts.name, texts);
    } catch (const SimulationError&) {
      // An entry this program refuses stays in the file, unused here.
    }
  }
  // Refused ones, too, stay in the file, unused here.
  simulation_->addUserMaterials(added);
}

void MainWindow::showUserMaterials() {
  refreshMaterialList();
  updateMaterialHint();
  if (materialParameters_ != nullptr) materialParameters_->refresh();
}

void MainWindow::refreshMaterialList() {
  QStringList items;
  for (const std::string& item : model().materials().listItems(materialListItems())) items << shownMaterialName(item);
  control<MaterialComboBox>(kComboBoxName)->setItemsQuietly(items);
}

void MainWindow::ButtonHTMLClick() {
  if (laboratoryViewer_ != nullptr) laboratoryViewer_->showLaboratoryPage();
}

// An error ends the handler where it arose and keeps what it did before, so
// the charts are brought up to date before the error is shown.
bool MainWindow::runHandler(SimulationHandler handler) {
  const std::optional<QString> error = runAndRedraw(handler);
  if (error) presentErrorBox_(*error);
  return !error;
}

std::optional<QString> MainWindow::runAndRedraw(SimulationHandler handler) {
  const std::optional<std::string> error = thrownMessage([&] { (simulation_.get()->*handler)(); });
  showChangedCharts();
  showRunReadoutsOfRunPages(model(), clientArea_);
  // A run sets the temperature that the parameters window shows; a hidden
  // one is brought up to date when it is shown again.
  if (materialParameters_ != nullptr && materialParameters_->isVisible()) materialParameters_->refresh();
  if (!error && liveExploration_ != nullptr) liveExploration_->showRuns();
  emit handlerRan();
  if (!error) return std::nullopt;
  return errorBoxTextOf(*error);
}

// The page that took the impurity page's Fermi level comes to the front, so
// that the student sees the distributions behind the numbers.
void MainWindow::showCarriedOverPage() {
  const DopingRunRecord* run = model().completedDopingRun();
  if (run == nullptr) return;
  control<QTabWidget>(kMainPageControl)->setCurrentWidget(control(carryOverPage(*run).tabSheet));
}

void MainWindow::showChangedCharts() {
  for (const ChartLayout& layout : mainWindowCharts()) {
    auto* view = control<ChartView>(layout.name);
    view->setRunLeftRange(closeUpEnergyRange(model(), layout.id));
    view->showModel(model().chart(layout.id));
    view->setCornerText(carrierDensityText(model(), layout.id));
    view->setLeftAxisLevels(bandLevels(model(), layout.id));
    // A screen reader hears of the change (Qt sends it with the new text).
    view->setAccessibleDescription(chartDescription(model(), layout.id));
    if (const PageDescription* page = pageOfChart(layout.id)) {
      const std::optional<KeptSet> run = page->behaviour().lastRun(model());
      view->setRunLabel(run ? shownLabel(*run) : QString());
    }
  }
  if (curveKeeping_ != nullptr) curveKeeping_->showKeptCurves();
  if (presentation_ != nullptr && presentation_->presenting())
    presentation_->showRun(runCaptionText(model(), frontPage()));
}

// The frame is known once the window exists on the screen, so the window is
// placed again after it is shown.
void MainWindow::showCentred() {
  const QRect screenArea = screen()->availableGeometry();
  resize(sizeFittingScreen(QSize(0, 0), screenArea.size()));
  move(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size(), screenArea).topLeft());
  show();
  const QSize frame = frameGeometry().size() - size();
  resize(sizeFittingScreen(frame, screenArea.size()));
  move(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, frameGeometry().size(), screenArea).topLeft());
}

// The design size where the screen has room for it and its frame; else as
// much as there is, with room for the one scroll bar then needed, so that
// a screen short of height does not cost a second one for the width.
QSize MainWindow::sizeFittingScreen(QSize frame, QSize screenArea) const {
  const WindowSettings& settings = mainWindowSettings();
  const QSize room = screenArea - frame;
  const int scrollBar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, scrollArea_);
  QSize fitted(std::min(settings.clientWidth, room.width()), std::min(settings.clientHeight, room.height()));
  if (fitted.height() < settings.clientHeight)
    fitted.setWidth(std::min(settings.clientWidth + scrollBar, room.width()));
  if (fitted.width() < settings.clientWidth)
    fitted.setHeight(std::min(settings.clientHeight + scrollBar, room.height()));
  return fitted;
}

// The scroll area fills the window; it is placed by hand, as a layout would
// ask the window system for a minimum window size.
void MainWindow::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  scrollArea_->setGeometry(rect());
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == clientArea_ && event->type() == QEvent::Resize) keepAnchoredControls();
  return QWidget::eventFilter(watched, event);
}

// Only controls of the client area itself can follow its edges: every other
// parent keeps its size. The client area grows with the window but never
// shrinks below the design size.
void MainWindow::keepAnchoredControls() {
  const WindowSettings& settings = mainWindowSettings();
  const int grownWidth = clientArea_->width() - settings.clientWidth;
  const int grownHeight = clientArea_->height() - settings.clientHeight;
  for (const ControlLayout& control : mainWindowControls()) {
    if (!control.parent.empty() || control.anchors == kAnchorLeftTop) continue;
    QWidget* widget = this->control(control.name);
    QRect area(control.left, control.top, widget->width(), widget->height());
    if (control.anchors & AnchorRight) {
      if (control.anchors & AnchorLeft)
        area.setWidth(control.width + grownWidth);
      else
        area.moveLeft(control.left + grownWidth);
    }
    if (control.anchors & AnchorBottom) {
      if (control.anchors & AnchorTop)
        area.setHeight(control.height + grownHeight);
      else
        area.moveTop(control.top + grownHeight);
    }
    widget->setGeometry(area);
  }
}

}  // namespace carrierstats
