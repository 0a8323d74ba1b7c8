// SPDX-FileCopyrightText: 2026 The Tarvix Storage Utility developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "protocol/DeviceList.h"

#include <cstring>

#include "protocol/DeviceSession.h"
#include "protocol/FixedText.h"

namespace tarvix {
namespace {

// The predicate keeps only a view of `address`, so it is used at once by the FindByAddress lookups
// below. It compares a node's address text up to its first NUL with `address`, byte for byte.
auto HasAddress(std::string_view address) {
  return [address](const DeviceNode& n) { return FieldText(n.address) == address; };
}

}  // namespace

bool DeviceList::AppendDevice(std::string_view name, std::string_view address,
                              std::string_view netmask, std::string_view gateway,
                              const uint8_t* deviceId, std::string_view model,
                              std::string_view dhcpFlag, int interfaceIndex) {
  // Each CopyField cuts its text to one byte less than the field's width. For example, a
  // 40-character model keeps 33 bytes in the 34-byte field. `deviceId` must point at kDeviceIdSize
  // readable bytes, since exactly that many are copied. The result is whatever Push reports.
  DeviceNode node;
  CopyField(node.name, name);
  CopyField(node.address, address);
  CopyField(node.netmask, netmask);
  CopyField(node.gateway, gateway);
  CopyField(node.dhcpFlag, dhcpFlag);
  std::memcpy(node.deviceId, deviceId, kDeviceIdSize);
  CopyField(node.model, model);
  node.interfaceIndex = interfaceIndex;
  return Push(node);
}

const DeviceNode* DeviceList::FindByAddress(std::string_view address) const {
  return FirstWhere(HasAddress(address));
}

// This overload has the same lookup as the const one but returns a node that callers may change.
DeviceNode* DeviceList::FindByAddress(std::string_view address) {
  return FirstWhere(HasAddress(address));
}

bool DeviceList::ContainsAddress(std::string_view address) const {
  return FindByAddress(address) != nullptr;
}

// The lookup uses the selected address text only up to its first NUL within its 16 bytes.
DeviceNode* FindSelectedDevice(DeviceList& devices, const DeviceSession& session) {
  return devices.FindByAddress(FieldText(session.selectedAddress));
}

}  // namespace tarvix
