#pragma once

#include <QWidget>

#include "laboratory_address.h"

class QComboBox;
class QLabel;
class QPushButton;
class QTextBrowser;

namespace carrierstats {

// The object names of the viewer's parts: the toolbar's three buttons keep
// their design names.
inline constexpr char kButtonYZLab[] = "ButtonYZLab";
inline constexpr char kButtonBack[] = "ButtonBack";
inline constexpr char kButtonForward[] = "ButtonForward";
inline constexpr char kViewerToolbar[] = "toolbar";
inline constexpr char kViewerNotice[] = "notice";
inline constexpr char kLanguageSwitch[] = "languageSwitch";
inline constexpr char kViewerBrowser[] = "browser";

// The program's second window: the laboratory's pages, which are built into
// the program, in a text browser, with a toolbar to open the laboratory page
// again and to go back and forward through the pages seen. A web page or an
// e-mail address (a link, or a laboratory page configured to be one) opens in
// the user's own browser or mail program; the window keeps its page and says
// so in a line of its toolbar. The program itself fetches nothing. A switch
// in the toolbar chooses the program's language for its next start.
//
// It starts hidden, with no browser until it is first shown and no page
// until the first one is opened; closing it only hides it, with its history
// and current page kept.
class LaboratoryViewer : public QWidget {
  Q_OBJECT

 public:
  explicit LaboratoryViewer(QWidget* parent = nullptr);

  // Shows the window (or brings it to the front), then opens the laboratory
  // page, whatever page the browser showed before.
  void showLaboratoryPage();

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void ButtonYZLabClick();
  void ButtonBackClick();
  void ButtonForwardClick();

  // Stores the language of the switch's item for the next start.
  void chooseLanguage(int index);
  QTextBrowser& browser();
  void openLaboratoryPage();
  // Shows the address in the browser or hands it to the user's programs.
  void open(const QUrl& address);
  // Puts one line in the toolbar, with the whole story in its tooltip when
  // the line cannot tell it; an empty text clears it.
  void say(const QString& text, const QString& detail = QString());

  const LaboratoryAddress laboratory_;
  QWidget* toolbar_;
  QPushButton* laboratoryButton_;
  QPushButton* backButton_;
  QPushButton* forwardButton_;
  QComboBox* languageSwitch_;
  QLabel* notice_;
  QTextBrowser* browser_ = nullptr;
};

}  // namespace carrierstats
