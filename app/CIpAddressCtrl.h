// SPDX-FileCopyrightText: 2026 The Tarvix Storage Utility developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <QFrame>
#include <array>
#include <cstdint>

class QKeyEvent;
class QLineEdit;

// An IPv4 address field: four octet fields that may all be blank. An octet field
// holds nothing but a number 0..255 or no text: a larger number shows as 255 the
// moment it is typed or set, so the field reads as it looks. Tab enters and leaves
// the field as one control at its first octet; inside it, a full octet, "." and
// the arrow keys at an octet's edge move between the octets.
class CIpAddressCtrl : public QFrame {
  Q_OBJECT

 public:
  static constexpr int kFieldCount = 4;

  explicit CIpAddressCtrl(QWidget* parent = nullptr);

  void ClearAddress();
  // `address` holds the first octet in its high byte.
  void SetAddress(std::uint32_t address);
  // Writes the four octets (blank fields read as 0) and returns how many fields are
  // not blank.
  int GetAddress(std::array<std::uint8_t, 4>& octets) const;
  bool IsBlank() const;
  // Focuses one octet field; an index outside 0..3 focuses the first blank field.
  void SetFieldFocus(int field);

  QLineEdit* Field(int field) const { return fields_[static_cast<size_t>(field)]; }

  // Names the field by the label that stands before it, and each octet by that
  // label and its place ("IP : octet 1"), for assistive technology.
  void SetAccessibleLabel(const QString& label);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void OnFieldEdited(int field, const QString& text);
  // Moves between the octets; true when the key was taken for that.
  bool OnFieldKey(int field, const QKeyEvent& key);

  std::array<QLineEdit*, kFieldCount> fields_{};
};
