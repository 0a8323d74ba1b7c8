// SPDX-FileCopyrightText: 2026 The Tarvix Storage Utility developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Starts a Qt platform plugin, lays out a window with text in the two faces the
// program's window is drawn with, reports the faces Qt chose and paints the
// window into a PNG.
//   qt-windows-smoke [IMAGE.png [SECONDS]]   SECONDS: how long the window stays shown
#include <QApplication>
#include <QFontInfo>
#include <QLabel>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>
#include <cstdio>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const QStringList args = app.arguments();
  const QString image = args.value(1);
  const int seconds = args.value(2, "0").toInt();

  QWidget window;
  window.setWindowTitle("Qt for Windows");
  auto* layout = new QVBoxLayout(&window);
  for (const char* family : {"Tahoma", "Arial"}) {
    QFont font(family);
    font.setPixelSize(13);
    auto* label = new QLabel(QString("%1: The quick brown fox jumps over the lazy dog 0123456789")
                                 .arg(QFontInfo(font).family()));
    label->setFont(font);
    layout->addWidget(label);
    std::printf("font %s -> %s\n", family, qPrintable(QFontInfo(font).family()));
  }
  layout->addWidget(new QLabel(QString("Default: %1").arg(QFontInfo(app.font()).family())));
  std::printf("font default -> %s\n", qPrintable(QFontInfo(app.font()).family()));
  std::printf("qt %s, platform %s, style %s\n", qVersion(),
              qPrintable(QGuiApplication::platformName()), qPrintable(app.style()->name()));
  std::fflush(stdout);
  window.show();

  bool saved = image.isEmpty();
  QTimer::singleShot(seconds * 1000, &app, [&] {
    if (!image.isEmpty()) saved = window.grab().save(image, "PNG");
    app.quit();
  });
  const int code = app.exec();
  if (!saved) std::printf("could not write %s\n", qPrintable(image));
  return code != 0 ? code : saved ? 0 : 1;
}
