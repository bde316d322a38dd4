// A field's value as ReadField returns it, and its making from the bytes
// that ReadFieldValue delivers.
#pragma once

#include "database/DatabaseFormat.h"
#include "runtime/Text.h"

#include <cstdint>

enum class ValueKind {
  Byte,
  Short,
  Integer,
  Long,
  Single,
  Double,
  Logical,
  DateTime,
  SubroutinePointer,
  Text,
  ByteSet
};

// One value as ReadField returns it: a fresh copy owned by the caller.
class FieldValue {
 public:
  // The empty value of a kind: zero, false, date 0.0, the empty text.
  explicit FieldValue(ValueKind kind = ValueKind::Text);
  static FieldValue Number(ValueKind kind, std::int64_t number);
  static FieldValue Real(ValueKind kind, double real);
  static FieldValue Bytes(ValueKind kind, Text bytes);

  ValueKind Kind() const { return kind_; }
  bool IsText() const { return kind_ == ValueKind::Text; }

  // The text (GBK bytes) of a text or memo field; empty for other kinds.
  const Text& AsText() const;
  // Every byte of a byte-set field; empty for other kinds.
  const Text& AsByteSet() const;
  // Byte, short, integer, long, logical (0 or 1) and subroutine pointer.
  std::int64_t AsInteger() const { return number_; }
  // Single, double and date (days since 30 December 1899).
  double AsReal() const { return real_; }
  bool AsLogical() const { return number_ != 0; }

 private:
  ValueKind kind_;
  std::int64_t number_ = 0;
  double real_ = 0.0;
  Text bytes_;
};

ValueKind ValueKindOf(dbformat::FieldType type);

// The value of a field whose read succeeded: a logical is true for any byte
// but 0, a date is clamped into the valid range, a text (text or memo field)
// ends at its first NUL.
FieldValue MakeFieldValue(dbformat::FieldType type, Text bytes);
