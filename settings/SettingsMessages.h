// SPDX-FileCopyrightText: 2026 The Tarvix Storage Utility developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Every text the settings flows show; the window, the command-line tool and the
// tests use these same words.
namespace tarvix::settings::text {

// The LAN checks pair the error caption with the stop icon and the warning caption with the
// exclamation icon.
inline constexpr const char* kCaptionError = "Error";
inline constexpr const char* kCaptionWarning = "Warning";
inline constexpr const char* kCaptionConfirm = "Confirm";

inline constexpr const char* kWrongAdminPassword = "Wrong administrator password input!";

inline constexpr const char* kSelectDevice = "Please select a device in the above section.";
// Shown when the address or netmask control is left blank, before any octet is read.
inline constexpr const char* kInputAddress = "Please input IP address!";
inline constexpr const char* kInputNetmask = "Please input net mask address!";
// Shown for an address whose first octet is 127.
inline constexpr const char* kAddressError = "IP address input error. Please try again.";
inline constexpr const char* kNetmaskInvalid = "Netmask address input invalid. Please try again.";
// Shown when the gateway is the subnet's network or broadcast address or lies outside the subnet.
inline constexpr const char* kIncorrectConfiguration =
    "You enter incorrect TCP/IP configuration. Please try again.";
inline constexpr const char* kDhcpFailed = "Set to dhcp client fail.";
inline constexpr const char* kDhcpEnabled = "DHCP client enabled.";

// Shown by the web management launch when no device row is selected.
inline constexpr const char* kSelectDeviceToConfigure = "Please select a device to configure.";
// Shown when the reachability wait gives up, before the window is refreshed.
inline constexpr const char* kDeviceUnavailable = "Device is no longer available.";

inline constexpr const char* kMapFailed = "Failed to map drive.";
inline constexpr const char* kMapped = "Successfully mapped drive.";
// Mapping refusals whose cause the user can remove.
inline constexpr const char* kMapCredentialConflict =
    "Failed to map drive.\nWindows already has a connection to this device with other "
    "credentials. Disconnect the device's other drives, or sign out of Windows and in again, "
    "then try again.";
// Both mapping refusals open with the same first line as kMapFailed, and the cause follows after
// the line break.
inline constexpr const char* kMapGuestAccessBlocked =
    "Failed to map drive.\nWindows refuses guest access to this device's share. Map the drive "
    "with an account and password of the device, or have an administrator allow insecure guest "
    "logons (Group Policy: Lanman Workstation, \"Enable insecure guest logons\").";
inline constexpr const char* kUnmapFailed =
    "Unable to disconnect this drive.\nPlease select a drive to disconnect and verify that the "
    "drive is not being accessed.";
inline constexpr const char* kUnmapped = "Successfully unmapped drive.";

}  // namespace tarvix::settings::text
