#include "error_box.h"

#include <QGuiApplication>
#include <QMessageBox>

namespace carrierstats {

void showErrorBox(const QString& boxText, QWidget* parent) {
  QMessageBox box(QMessageBox::Critical, QGuiApplication::applicationDisplayName(), boxText, QMessageBox::Ok, parent);
  box.setWindowModality(Qt::ApplicationModal);
  box.exec();
}

}  // namespace carrierstats
