// Saves what an X window shows as a PNG: grab_window WINDOW_ID FILE.png
// Used under a virtual display to take the README's screenshot of the program.
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <cstdio>

int main(int argc, char* argv[]) {
  if (argc != 3) {
    std::fputs("usage: grab_window WINDOW_ID FILE.png\n", stderr);
    return 2;
  }
  QGuiApplication application(argc, argv);
  bool valid = false;
  const WId window = QString::fromLocal8Bit(argv[1]).toULongLong(&valid, 0);
  if (!valid) return 2;
  const QPixmap picture = QGuiApplication::primaryScreen()->grabWindow(window);
  if (picture.isNull() || !picture.save(QString::fromLocal8Bit(argv[2]), "PNG")) return 1;
  return 0;
}
