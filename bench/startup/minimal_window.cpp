// The yardstick for Kalvo's start-up: a Qt Widgets program showing one empty window of the
// same client size.

#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QWidget window;
  window.resize(500, 570);
  window.show();
  return QApplication::exec();
}
