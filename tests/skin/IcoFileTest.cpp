// SPDX-FileCopyrightText: 2026 The Tarvix Storage Utility developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <QImage>
#include <QtEndian>
#include <vector>

#include "res/IcoFile.h"

namespace tarvix::testing {
namespace {

// Reads a little-endian 16-bit value at byte offset at. The caller must ensure two bytes exist
// there, which the size assertions in the test do first.
quint16 U16(const QByteArray& bytes, qsizetype at) {
  return qFromLittleEndian<quint16>(bytes.constData() + at);
}
quint32 U32(const QByteArray& bytes, qsizetype at) {
  return qFromLittleEndian<quint32>(bytes.constData() + at);
}

// An opaque colour on a transparent ground, different in every row and column,
// so a flipped or shifted bitmap shows.
QImage Pattern(int side) {
  // ARGB32 keeps the alpha, which decides the mask bits checked later.
  QImage image(side, side, QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  // Only rows from side/4 down and the left half of the columns are painted. The top quarter and
  // the right half stay transparent, so both mask states occur. For side 16 the painted area is
  // rows 4 to 15, columns 0 to 7.
  for (int y = side / 4; y < side; ++y)
    for (int x = 0; x < side / 2; ++x) image.setPixel(x, y, qRgba(x * 3, y * 5, 200, 255 - x));
  return image;
}

// The pixel (x, y) of a 32-bit bitmap entry: bottom-up BGRA rows after the
// 40-byte header; its mask bit from the 1-bit rows after the colours.
struct BitmapPixel {
  QRgb colour;
  bool masked;
};
// For side 16, x 1, y 15: the colour sits at 40 + 0 + 4 = 44. Mask rows pad to 32 bits, so maskRow
// is 4 and the mask byte is 40 + 1024 + 0 = 1064, with bit 0x40.
BitmapPixel PixelOf(const QByteArray& entry, int side, int x, int y) {
  const qsizetype colours = 40 + qsizetype(side - 1 - y) * side * 4 + qsizetype(x) * 4;
  const int maskRow = ((side + 31) / 32) * 4;
  const qsizetype mask =
      40 + qsizetype(side) * side * 4 + qsizetype(side - 1 - y) * maskRow + x / 8;
  return {U32(entry, colours), (static_cast<uchar>(entry[mask]) & (0x80 >> (x % 8))) != 0};
}

TEST(IcoFile, HoldsEachSizeAsWindowsReadsIt) {
  const std::vector<int> sides{16, 32, 48, 256};
  std::vector<QImage> images;
  for (int side : sides) images.push_back(Pattern(side));
  const QByteArray ico = res::IcoFile(images);
  // The ICO header is 6 bytes (reserved 0, type 1, image count), followed by one 16-byte directory
  // entry per image.
  ASSERT_GE(ico.size(), 6 + 16 * 4);
  EXPECT_EQ(U16(ico, 0), 0);
  EXPECT_EQ(U16(ico, 2), 1);
  ASSERT_EQ(U16(ico, 4), sides.size());

  // Image bodies must follow the directory back to back, in input order, with no gaps.
  qsizetype expectedOffset = 6 + 16 * 4;
  for (size_t i = 0; i < sides.size(); ++i) {
    SCOPED_TRACE(sides[i]);
    const qsizetype entry = 6 + 16 * qsizetype(i);
    const int side = sides[i];
    // A width or height byte of 0 stands for 256, since 256 does not fit in one byte.
    EXPECT_EQ(static_cast<uchar>(ico[entry]), side == 256 ? 0 : side);
    EXPECT_EQ(static_cast<uchar>(ico[entry + 1]), side == 256 ? 0 : side);
    EXPECT_EQ(U16(ico, entry + 6), 32);
    const quint32 size = U32(ico, entry + 8);
    const quint32 offset = U32(ico, entry + 12);
    EXPECT_EQ(offset, expectedOffset);
    ASSERT_LE(qsizetype(offset) + size, ico.size());
    expectedOffset += size;
    const QByteArray body = ico.mid(offset, size);
    // The 256-pixel size is stored as a PNG and must decode to the exact input image.
    if (side == 256) {
      const QImage png = QImage::fromData(body, "PNG");
      EXPECT_TRUE(body.startsWith("\x89PNG"));
      EXPECT_EQ(png.convertToFormat(QImage::Format_ARGB32), images[i]);
      continue;
    }
    // The 40-byte bitmap header's height field is twice the side, because the colour rows and the
    // mask rows are stacked.
    EXPECT_EQ(U32(body, 0), 40u);
    EXPECT_EQ(U32(body, 4), quint32(side));
    EXPECT_EQ(U32(body, 8), quint32(side * 2));  // colours and mask
    // The sample points are two transparent corners, a bottom-row opaque pixel, and the last
    // opaque column on the first opaque row.
    for (auto [x, y] : {std::pair{0, 0}, {1, side - 1}, {side / 2 - 1, side / 4}, {side - 1, 0}}) {
      const BitmapPixel pixel = PixelOf(body, side, x, y);
      EXPECT_EQ(pixel.colour, images[i].pixel(x, y)) << x << "," << y;
      EXPECT_EQ(pixel.masked, qAlpha(images[i].pixel(x, y)) == 0) << x << "," << y;
    }
  }
  // The last body must end exactly at the end of the file, leaving no trailing bytes.
  EXPECT_EQ(expectedOffset, ico.size());
}

TEST(IcoFile, RefusesImagesWindowsCannotHold) {
  // A non-square image, one larger than 256, and a null image each make the whole result empty.
  EXPECT_TRUE(res::IcoFile({QImage(32, 16, QImage::Format_ARGB32)}).isEmpty());
  EXPECT_TRUE(res::IcoFile({QImage(512, 512, QImage::Format_ARGB32)}).isEmpty());
  EXPECT_TRUE(res::IcoFile({QImage()}).isEmpty());
}

}  // namespace
}  // namespace tarvix::testing
