// SPDX-FileCopyrightText: 2026 The Tarvix Storage Utility developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <iosfwd>
#include <vector>

#include "doctor/Diagnosis.h"
#include "doctor/Hints.h"

namespace tarvix::cli {

// The report for a person: interfaces, devices, hints.
void PrintDoctorText(std::ostream& out, const doctor::Diagnosis& diagnosis,
                     const std::vector<doctor::Hint>& hints);
// The same as one JSON object, the keys as the manual page lists them.
void PrintDoctorJson(std::ostream& out, const doctor::Diagnosis& diagnosis,
                     const std::vector<doctor::Hint>& hints);

}  // namespace tarvix::cli
