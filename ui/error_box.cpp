#include "error_box.h"

#include <QGuiApplication>
#include <QMessageBox>

#include "simulation_error.h"

namespace carrierstats {

QString errorBoxTextOf(const std::string& message) { return QString::fromStdString(errorBoxText(message)); }

void showErrorBox(const QString& boxText, QWidget* parent) {
  QMessageBox box(QMessageBox::Critical, QGuiApplication::applicationDisplayName(), boxText, QMessageBox::Ok, parent);
  box.setWindowModality(Qt::ApplicationModal);
  box.exec();
}

}  // namespace carrierstats
