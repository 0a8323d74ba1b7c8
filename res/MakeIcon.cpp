// SPDX-FileCopyrightText: 2026 The Tarvix Storage Utility developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Draws the program icon (resource 128) into res/icon-128.png:
//   ninja -C <build> tarvix_make_icon && <build>/app/tarvix_make_icon res/icon-128.png
// or at SIZE pixels square, as the build does for the installed icons:
//   <build>/app/tarvix_make_icon OUT.png SIZE
// or as a Windows icon file with the sizes Windows shows (16, 32, 48, 256):
//   <build>/app/tarvix_make_icon OUT.ico
// The program's mark on a transparent ground.
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QString>
#include <vector>

#include "res/IcoFile.h"
#include "res/IconArt.h"

namespace {

QImage DrawIcon(int size) {
  QImage image(size, size, QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  // The art is drawn on a 64-unit grid and scaled, so every size shows the same box.
  painter.scale(size / 64.0, size / 64.0);
  tarvix::res::DrawProgramMark(painter);
  painter.end();
  return image;
}

bool WriteIcoFile(const QString& out) {
  std::vector<QImage> images;
  for (int size : {16, 32, 48, 256}) images.push_back(DrawIcon(size));
  const QByteArray bytes = tarvix::res::IcoFile(images);
  QFile file(out);
  return !bytes.isEmpty() && file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

}  // namespace

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("icon-128.png");
  if (out.endsWith(QLatin1String(".ico"), Qt::CaseInsensitive)) return WriteIcoFile(out) ? 0 : 1;
  const int size = argc > 2 ? QString::fromLocal8Bit(argv[2]).toInt() : 64;
  if (size < 16 || size > 1024) return 2;
  return DrawIcon(size).save(out) ? 0 : 1;
}
