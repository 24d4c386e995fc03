#include "accessible_roles.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QString>
#include <QWidget>

namespace carrierstats {

namespace {

// Qt asks with each class name of the object's hierarchy in turn, the most
// derived first.
QAccessibleInterface* accessibleWithRole(const QString& className, QObject* object) {
  if (object == nullptr || !object->isWidgetType()) return nullptr;
  auto* widget = static_cast<QWidget*>(object);
  if (className == u"carrierstats::MainWindow") return new QAccessibleWidget(widget, QAccessible::Window);
  if (className == u"carrierstats::ChartView") return new QAccessibleWidget(widget, QAccessible::Chart);
  if (className == u"carrierstats::FormulaPicture") return new QAccessibleWidget(widget, QAccessible::Graphic);
  return nullptr;
}

}  // namespace

void installAccessibleRoles() {
  [[maybe_unused]] static const bool installed = (QAccessible::installFactory(accessibleWithRole), true);
}

}  // namespace carrierstats
