// SPDX-FileCopyrightText: 2026 The Tarvix Storage Utility developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "res/IcoFile.h"

#include <QBuffer>
#include <QtEndian>

namespace tarvix::res {
namespace {

constexpr int kDirectoryBytes = 6;
constexpr int kEntryBytes = 16;
constexpr int kInfoHeaderBytes = 40;
constexpr int kLargestBitmapSide = 255;

void Put16(QByteArray& out, quint16 value) {
  char bytes[2];
  qToLittleEndian(value, bytes);
  out.append(bytes, 2);
}

void Put32(QByteArray& out, quint32 value) {
  char bytes[4];
  qToLittleEndian(value, bytes);
  out.append(bytes, 4);
}

QByteArray Png(const QImage& image) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  return image.save(&buffer, "PNG") ? bytes : QByteArray();
}

// A BITMAPINFOHEADER whose height counts the colour rows and the mask's, then
// the colours bottom-up in BGRA with straight alpha, then the 1-bit mask (set
// where the pixel is fully transparent), each mask row padded to 32 bits.
QByteArray Bitmap(const QImage& source) {
  const QImage image = source.convertToFormat(QImage::Format_ARGB32);
  const int side = image.width();
  const int maskRowBytes = ((side + 31) / 32) * 4;
  QByteArray out;
  Put32(out, kInfoHeaderBytes);
  Put32(out, static_cast<quint32>(side));
  Put32(out, static_cast<quint32>(side * 2));
  Put16(out, 1);   // planes
  Put16(out, 32);  // bits per pixel
  Put32(out, 0);   // uncompressed
  Put32(out, static_cast<quint32>(side * side * 4 + maskRowBytes * side));
  for (int i = 0; i < 4; ++i) Put32(out, 0);  // resolution and palette: none
  for (int y = side - 1; y >= 0; --y) {
    const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = 0; x < side; ++x) Put32(out, row[x]);  // 0xAARRGGBB is B, G, R, A in memory
  }
  for (int y = side - 1; y >= 0; --y) {
    QByteArray mask(maskRowBytes, '\0');
    const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = 0; x < side; ++x)
      if (qAlpha(row[x]) == 0) mask[x / 8] = static_cast<char>(mask[x / 8] | (0x80 >> (x % 8)));
    out.append(mask);
  }
  return out;
}

}  // namespace

QByteArray IcoFile(const std::vector<QImage>& images) {
  std::vector<QByteArray> bodies;
  for (const QImage& image : images) {
    const int side = image.width();
    if (image.isNull() || image.height() != side || side > 256) return {};
    bodies.push_back(side > kLargestBitmapSide ? Png(image) : Bitmap(image));
    if (bodies.back().isEmpty()) return {};
  }
  QByteArray out;
  Put16(out, 0);  // reserved
  Put16(out, 1);  // an icon, not a cursor
  Put16(out, static_cast<quint16>(images.size()));
  auto offset = static_cast<quint32>(kDirectoryBytes + kEntryBytes * images.size());
  for (size_t i = 0; i < images.size(); ++i) {
    const int side = images[i].width();
    const char sideByte = static_cast<char>(side > kLargestBitmapSide ? 0 : side);  // 0 means 256
    out.append(sideByte).append(sideByte).append('\0').append('\0');  // no palette, reserved
    Put16(out, 1);
    Put16(out, 32);
    Put32(out, static_cast<quint32>(bodies[i].size()));
    Put32(out, offset);
    offset += static_cast<quint32>(bodies[i].size());
  }
  for (const QByteArray& body : bodies) out.append(body);
  return out;
}

}  // namespace tarvix::res
