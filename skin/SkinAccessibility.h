// SPDX-FileCopyrightText: 2026 The Tarvix Storage Utility developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <QString>

class QLabel;
class QWidget;

// What assistive technology reads of the skinned windows.
namespace tarvix::skin {

// Makes `label` the buddy of `control` and names the control after it (or after
// `name` when given: the label's text as it is read aloud).
void NameByLabel(QLabel* label, QWidget* control, const QString& name = {});

// Drop-downs are read by their names: on Linux Qt otherwise names a drop-down by
// its current item, so an unlabelled value such as "Z:" would stand in for
// "Available Drive Letters :". The current item stays the drop-down's value.
// Done once per process, before the first skinned dialog makes its controls.
void InstallAccessibility();

}  // namespace tarvix::skin
