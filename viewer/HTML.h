#pragma once

#include <QWidget>

class QPushButton;
class QWebEngineView;

namespace carrierstats {

// The program's second window: an embedded browser on the laboratory's home
// page, with a toolbar to load that page again and to go back and forward.
// It starts hidden and holds no page until the first navigation; closing it
// only hides it, with its history and current page kept.
class TFormHTML : public QWidget {
  Q_OBJECT

 public:
  explicit TFormHTML(QWidget* parent = nullptr);

  // Shows the window (or brings it to the front), then loads the laboratory
  // page, whatever page the browser showed before.
  void ShowLaboratoryPage();

  void ButtonYZLabClick(QObject* Sender);
  void ButtonBackClick(QObject* Sender);
  void ButtonForwardClick(QObject* Sender);

  QWidget* Panel1;
  QPushButton* ButtonYZLab;
  QPushButton* ButtonBack;
  QPushButton* ButtonForward;
  QWebEngineView* CppWebBrowserHelp;

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void NavigateToLaboratoryPage();
};

}  // namespace carrierstats
