// A second yardstick: one window showing one line of text, so the cost of starting the font
// machinery, which any window with text pays, can be told apart from Kalvo's own.

#include <QApplication>
#include <QLabel>

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QLabel window("Equation; f(z)=");
  window.resize(500, 570);
  window.show();
  return QApplication::exec();
}
