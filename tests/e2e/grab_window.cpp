// Saves a picture of an X window, found by its id, as PNG, and prints how many distinct
// colours it has: a blank or unpainted window has one or two.
//   grab_window WINDOW_ID OUTPUT.png
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <cstdio>
#include <set>

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: grab_window WINDOW_ID OUTPUT.png\n");
    return 2;
  }
  QGuiApplication application(argc, argv);
  const WId window = QString::fromLocal8Bit(argv[1]).toULongLong(nullptr, 0);
  const QImage image = application.primaryScreen()->grabWindow(window).toImage();
  if (image.isNull() || !image.save(QString::fromLocal8Bit(argv[2]), "PNG")) {
    std::fprintf(stderr, "could not grab window %s into %s\n", argv[1], argv[2]);
    return 1;
  }
  std::set<QRgb> colours;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) colours.insert(image.pixel(x, y));
  }
  std::printf("%dx%d %zu\n", image.width(), image.height(), colours.size());
  return 0;
}
