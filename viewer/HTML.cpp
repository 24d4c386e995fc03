#include "HTML.h"

#include <algorithm>

#include <QFont>
#include <QResizeEvent>
#include <QPushButton>
#include <QUrl>
#include <QWebEngineView>

#include "laboratory_page_url.h"
#include "navigation_guarded_page.h"

// The pages live in a static library, whose resource registration the linker
// would drop unless something refers to it.
static void RegisterLaboratoryPages() { Q_INIT_RESOURCE(laboratory); }

namespace carrierstats {

namespace {

// The window as designed: client area 691 x 436 (toolbar 41 rows, browser
// 395), which with the usual frame makes an outer frame of 699 x 480.
constexpr int kDesignLeft = 215;                 // screen x of the outer frame, px
constexpr int kDesignTop = 194;                  // screen y of the outer frame, px
constexpr int kDesignClientWidth = 691;          // px
constexpr int kDesignClientHeight = 436;         // px
constexpr int kPanelHeight = 41;                 // px
constexpr int kButtonTop = 8;                    // px within the toolbar
constexpr int kButtonHeight = 25;                // px
constexpr int kLaboratoryButtonLeft = 568;       // px within the toolbar, fixed
constexpr int kLaboratoryButtonRightMargin = 8;  // px from the toolbar's right edge
constexpr int kFontPixelSize = 12;               // px

// Creating the first page creates the browser profile (about 165 ms), so it
// waits for the first request that needs a page instead of the constructor.
QWebEnginePage* PageOf(QWebEngineView* view) {
  if (auto* page = view->findChild<NavigationGuardedPage*>(QString(), Qt::FindDirectChildrenOnly)) return page;
  auto* page = new NavigationGuardedPage(view);
  view->setPage(page);
  return page;
}

QPushButton* MakeButton(const char* name, const QString& text, QWidget* parent, int left, int width) {
  auto* button = new QPushButton(text, parent);
  button->setObjectName(QLatin1String(name));
  button->setGeometry(left, kButtonTop, width, kButtonHeight);
  return button;
}

}  // namespace

TFormHTML::TFormHTML(QWidget* parent) : QWidget(parent, Qt::Window) {
  RegisterLaboratoryPages();
  setWindowTitle(QStringLiteral("Viewer of Hyper Text Markup Language"));
  QFont font(QStringLiteral("Times New Roman"));
  font.setPixelSize(kFontPixelSize);
  setFont(font);
  // Closing the main window must end the program even while this one is open.
  setAttribute(Qt::WA_QuitOnClose, false);

  Panel1 = new QWidget(this);
  Panel1->setObjectName(QStringLiteral("Panel1"));
  ButtonYZLab = MakeButton("ButtonYZLab", QStringLiteral("Yuzuhara Laboraty"), Panel1, kLaboratoryButtonLeft, 115);
  ButtonBack = MakeButton("ButtonBack", QStringLiteral("Back"), Panel1, 8, 75);
  ButtonForward = MakeButton("ButtonForward", QStringLiteral("Forward"), Panel1, 96, 75);
  CppWebBrowserHelp = new QWebEngineView(this);
  CppWebBrowserHelp->setObjectName(QStringLiteral("CppWebBrowserHelp"));
  setTabOrder(ButtonYZLab, ButtonBack);
  setTabOrder(ButtonBack, ButtonForward);
  setTabOrder(ButtonForward, CppWebBrowserHelp);

  connect(ButtonYZLab, &QPushButton::clicked, this, [this] { ButtonYZLabClick(ButtonYZLab); });
  connect(ButtonBack, &QPushButton::clicked, this, [this] { ButtonBackClick(ButtonBack); });
  connect(ButtonForward, &QPushButton::clicked, this, [this] { ButtonForwardClick(ButtonForward); });

  resize(kDesignClientWidth, kDesignClientHeight);
  move(kDesignLeft, kDesignTop);
}

void TFormHTML::ShowLaboratoryPage() {
  // Shown without a page, the view would make a plain one of its own.
  PageOf(CppWebBrowserHelp);
  setWindowState(windowState() & ~Qt::WindowMinimized);
  show();
  raise();
  activateWindow();
  NavigateToLaboratoryPage();
}

void TFormHTML::ButtonYZLabClick(QObject*) { NavigateToLaboratoryPage(); }

void TFormHTML::ButtonBackClick(QObject*) { PageOf(CppWebBrowserHelp)->triggerAction(QWebEnginePage::Back); }

void TFormHTML::ButtonForwardClick(QObject*) { PageOf(CppWebBrowserHelp)->triggerAction(QWebEnginePage::Forward); }

void TFormHTML::NavigateToLaboratoryPage() { PageOf(CppWebBrowserHelp)->load(QUrl(QString::fromUtf8(LaboratoryPageUrl))); }

// The toolbar spans the top edge, the browser fills the rest, and the
// laboratory button keeps its left edge while its right edge follows the
// toolbar's right edge.
void TFormHTML::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  Panel1->setGeometry(0, 0, width(), kPanelHeight);
  CppWebBrowserHelp->setGeometry(0, kPanelHeight, width(), std::max(0, height() - kPanelHeight));
  ButtonYZLab->setGeometry(kLaboratoryButtonLeft, kButtonTop,
                           std::max(0, Panel1->width() - kLaboratoryButtonLeft - kLaboratoryButtonRightMargin),
                           kButtonHeight);
}

}  // namespace carrierstats
