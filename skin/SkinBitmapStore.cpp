// SPDX-FileCopyrightText: 2026 The Tarvix Storage Utility developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "skin/SkinBitmapStore.h"

#include <QHash>
#include <QImage>

namespace tarvix::skin {
namespace {

QHash<int, QPixmap>& Decoded() {
  // Keyed by id * 4 + scale. A resource that failed to decode is stored as a null pixmap, so it is
  // not read again.
  static QHash<int, QPixmap> decoded;
  return decoded;
}

QHash<int, int>& Loads() {
  // Counts every request, cache hits included.
  static QHash<int, int> loads;
  return loads;
}

QString ResourcePath(int id, int scale) {
  return scale == 1 ? QStringLiteral(":/skin/%1.bmp").arg(id)
                    : QStringLiteral(":/skin/%1@%2x.bmp").arg(id).arg(scale);
}

}  // namespace

int ArtScaleFor(qreal devicePixelRatio) { return devicePixelRatio >= 1.5 ? 2 : 1; }

QPixmap LoadSkinBitmap(int id, qreal devicePixelRatio) {
  ++Loads()[id];
  const int scale = ArtScaleFor(devicePixelRatio);
  const int key = id * 4 + scale;
  auto found = Decoded().constFind(key);
  if (found != Decoded().constEnd()) return *found;
  QImage image(ResourcePath(id, scale));
  QPixmap pixmap;
  if (!image.isNull()) {
    pixmap = QPixmap::fromImage(image);
    // With the ratio equal to the scale, a 28 x 52 image at scale 2 reports 14 x 26
    // device-independent pixels.
    pixmap.setDevicePixelRatio(scale);
  }
  Decoded().insert(key, pixmap);
  return pixmap;
}

int SkinBitmapLoads(int id) { return Loads().value(id); }

const QPixmap& SkinBitmap::For(qreal devicePixelRatio) {
  const int scale = ArtScaleFor(devicePixelRatio);
  // Id 0 never loads and leaves IsLoaded false. Otherwise it reloads only when the set changes,
  // e.g. ratio 1.25 to 1.75.
  if (id_ != 0 && scale != scale_) {
    pixmap_ = LoadSkinBitmap(id_, devicePixelRatio);
    scale_ = scale;
  }
  return pixmap_;
}

}  // namespace tarvix::skin
