// SPDX-FileCopyrightText: 2026 The Tarvix Storage Utility developers
// SPDX-License-Identifier: GPL-3.0-or-later

// On Windows the payloads are resources of the program itself: the system's own
// resource lookup finds every one at its catalogue size, and FindPayload hands
// out those very bytes, not a copy kept elsewhere in the image.
#include <windows.h>

#include <gtest/gtest.h>

#include "addons/EmbeddedPayloads.h"
#include "addons/PayloadCatalogue.h"

namespace tarvix::addons {
namespace {

// The resource of `type` and `id` in this program, as the system finds it; the
// type name is given as the caller writes it (the system ignores its case).
std::optional<std::span<const std::uint8_t>> Resource(const char* type, int id) {
  HRSRC found = FindResourceA(nullptr, MAKEINTRESOURCEA(id), type);
  if (!found) return std::nullopt;
  HGLOBAL loaded = LoadResource(nullptr, found);
  const auto* bytes = static_cast<const std::uint8_t*>(loaded ? LockResource(loaded) : nullptr);
  if (!bytes) return std::nullopt;
  return std::span<const std::uint8_t>(bytes, SizeofResource(nullptr, found));
}

void ExpectResource(const char* type, int id, std::size_t bytes) {
  const auto resource = Resource(type, id);
  ASSERT_TRUE(resource) << type << " " << id;
  EXPECT_EQ(resource->size(), bytes) << type << " " << id;
  const auto payload = FindPayload(type, static_cast<unsigned>(id));
  ASSERT_TRUE(payload) << type << " " << id;
  EXPECT_EQ(payload->data(), resource->data()) << type << " " << id;
  EXPECT_EQ(payload->size(), resource->size()) << type << " " << id;
}

TEST(PayloadResources, EveryPayloadIsAResourceOfTheProgramAtItsSize) {
  for (const LanguagePayload& row : PayloadCatalogue::LanguageRows())
    ExpectResource("CODEPAGE", row.resourceId, row.bytes);
  for (const BitTorrentPayload& row : PayloadCatalogue::BitTorrentRows())
    ExpectResource("BT", row.resourceId, row.bytes);
}

TEST(PayloadResources, TheSystemFindsThemWhateverTheTypeNamesCase) {
  const auto stored = Resource("CODEPAGE", 151);
  ASSERT_TRUE(stored);
  for (const char* type : {"Codepage", "codepage"}) {
    const auto found = Resource(type, 151);
    ASSERT_TRUE(found) << type;
    EXPECT_EQ(found->data(), stored->data()) << type;
  }
  EXPECT_FALSE(Resource("BT", 151));
  EXPECT_FALSE(Resource("CODEPAGE", 222));
}

}  // namespace
}  // namespace tarvix::addons
