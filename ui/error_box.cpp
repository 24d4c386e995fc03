#include "error_box.h"

#include <QGuiApplication>
#include <QMessageBox>

#include "simulation_error.h"

namespace carrierstats {

QString ErrorBoxTextOf(const std::string& message) { return QString::fromStdString(ErrorBoxText(message)); }

void ShowErrorBox(const QString& boxText, QWidget* parent) {
  QMessageBox box(QMessageBox::Critical, QGuiApplication::applicationDisplayName(), boxText, QMessageBox::Ok, parent);
  box.setWindowModality(Qt::ApplicationModal);
  box.exec();
}

}  // namespace carrierstats
