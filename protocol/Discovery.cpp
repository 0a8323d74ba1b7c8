// SPDX-FileCopyrightText: 2026 The Tarvix Storage Utility developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "protocol/Discovery.h"

#include <numeric>
#include <utility>
#include <vector>

#include "protocol/DeviceList.h"
#include "protocol/Network.h"
#include "protocol/Packet.h"
#include "protocol/RoundReplies.h"

namespace tarvix {
namespace {

constexpr int kAfterSendPauseMs = 50;
constexpr int kBetweenPollsPauseMs = 20;

bool SelectorAccepts(uint8_t wanted, uint8_t got) { return wanted == 0 || wanted == got; }

bool IsDiscoveryReplyType(uint8_t type) {
  return type == kDiscoverReplyBasic || type == kDiscoverReplyExtended ||
         type == kDiscoverReplyModel;
}

// What one datagram becomes; Listed stands for "kept for the list" until the round
// ends and the list is made.
ReplyFate Examine(const Network& network, RoundReplies& replies, uint8_t selectorA,
                  uint8_t selectorB, int interfaceIndex) {
  const uint8_t* d = network.ReceiveArea();
  size_t length = network.ReceivedLength();
  if (length == 0 || !IsDiscoveryReplyType(d[0])) return ReplyFate::Refused;
  DiscoveryReply reply;
  if (!ReadDiscoveryReply(d, length, reply)) return ReplyFate::Malformed;
  if (!network.IsOurReply(d, length)) return ReplyFate::OtherClient;
  if (reply.type != kDiscoverReplyBasic &&
      !(SelectorAccepts(selectorA, reply.selectorA) && SelectorAccepts(selectorB, reply.selectorB)))
    return ReplyFate::Refused;
  return replies.Add(interfaceIndex, std::move(reply)) ? ReplyFate::Listed : ReplyFate::Repeat;
}

// A reply kept on a later interface whose address an earlier one listed is a
// repeat too: the list has one node per address.
void CountListed(const DeviceList& devices, DiscoveryTally& tally) {
  std::vector<int> listed(tally.size(), 0);
  for (const DeviceNode& node : devices)
    if (node.interfaceIndex >= 0 && static_cast<size_t>(node.interfaceIndex) < tally.size())
      ++listed[static_cast<size_t>(node.interfaceIndex)];
  for (size_t i = 0; i < tally.size(); ++i) {
    const int kept = tally[i][ReplyFate::Listed];
    tally[i][ReplyFate::Repeat] += kept - listed[i];
    tally[i][ReplyFate::Listed] = listed[i];
  }
}

}  // namespace

// One round serves every interface: the request goes out on each, then a single run of
// polls and pauses reads all receiving sockets together, so a search takes the time of
// one interface however many there are.
void DiscoverDevices(Network& network, DeviceList& devices, uint8_t selectorA, uint8_t selectorB,
                     DiscoveryTally* tally) {
  devices.ClearDevices();
  const int count = network.Interfaces().count;
  if (tally) tally->assign(static_cast<size_t>(count), InterfaceTally{});
  if (count == 0) return;
  const Network::Waiting waiting(network);
  // Datagrams the sockets could not read never reach Examine; they count as
  // malformed when this round met them.
  int unreadableBefore[kMaxInterfaces]{};
  for (int i = 0; i < count; ++i) unreadableBefore[i] = network.UnreadableDatagrams(i);
  uint8_t request[kRequestBufferSize];
  size_t length = BuildDiscoverRequest(network.Id(), request);
  for (int i = 0; i < count; ++i) {
    const bool sent = network.SendToGroup(i, request, length);
    if (tally) (*tally)[static_cast<size_t>(i)].requestSent = sent;
  }

  int slots[kMaxInterfaces];
  std::iota(slots, slots + count, 0);
  const Network::Slots all(slots, static_cast<size_t>(count));
  RoundReplies replies(count);
  const Network::Take collect = [&](int i) {
    const ReplyFate fate = Examine(network, replies, selectorA, selectorB, i);
    if (tally) ++(*tally)[static_cast<size_t>(i)][fate];
    return false;  // a search takes every reply of its round
  };
  network.PauseReceiving(kAfterSendPauseMs, all, collect);
  for (int poll = 0; poll < kDiscoveryPollsPerRound; ++poll) {
    if (poll > 0) network.PauseReceiving(kBetweenPollsPauseMs, all, collect);
    network.PollReceive(all, collect);
  }
  replies.AppendTo(devices);
  if (!tally) return;
  CountListed(devices, *tally);
  for (int i = 0; i < count; ++i)
    (*tally)[static_cast<size_t>(i)][ReplyFate::Malformed] +=
        network.UnreadableDatagrams(i) - unreadableBefore[i];
}

}  // namespace tarvix
