/*
 * Turns the raw bytes of a field into a FieldValue, which holds a kind plus an integer, a real or
 * a byte string. ValueKindOf maps each field type to the kind it reads as, with text and memo both
 * reading as text. MakeFieldValue decodes the bytes by field type. The Number, Real and Bytes
 * factories each fill one of the three stores and leave the others at zero or empty.
 */
#include "database/FieldValue.h"

#include "database/ByteOrder.h"

#include <algorithm>
#include <cstring>

using dbformat::FieldType;

namespace {

// Lets AsText and AsByteSet return a reference in every case, even when the kind holds no bytes of
// that sort.
const Text kNoBytes;

const std::uint8_t* Raw(const Text& bytes) { return reinterpret_cast<const std::uint8_t*>(bytes.data()); }

template <typename Real>
Real ReadReal(const Text& bytes) {
  Real value{};
  // Copying with memcpy does not depend on the bytes being aligned for Real; the text must hold at
  // least sizeof(Real) bytes.
  std::memcpy(&value, bytes.data(), sizeof value);
  return value;
}

}  // namespace

FieldValue::FieldValue(ValueKind kind) : kind_(kind) {}

FieldValue FieldValue::Number(ValueKind kind, std::int64_t number) {
  FieldValue value(kind);
  value.number_ = number;
  return value;
}

FieldValue FieldValue::Real(ValueKind kind, double real) {
  FieldValue value(kind);
  value.real_ = real;
  return value;
}

FieldValue FieldValue::Bytes(ValueKind kind, Text bytes) {
  FieldValue value(kind);
  value.bytes_ = std::move(bytes);
  return value;
}

const Text& FieldValue::AsText() const { return kind_ == ValueKind::Text ? bytes_ : kNoBytes; }

const Text& FieldValue::AsByteSet() const { return kind_ == ValueKind::ByteSet ? bytes_ : kNoBytes; }

ValueKind ValueKindOf(FieldType type) {
  switch (type) {
    case FieldType::Byte: return ValueKind::Byte;
    case FieldType::Short: return ValueKind::Short;
    case FieldType::Integer: return ValueKind::Integer;
    case FieldType::Long: return ValueKind::Long;
    case FieldType::Single: return ValueKind::Single;
    case FieldType::Double: return ValueKind::Double;
    case FieldType::Logical: return ValueKind::Logical;
    case FieldType::DateTime: return ValueKind::DateTime;
    case FieldType::SubroutinePointer: return ValueKind::SubroutinePointer;
    case FieldType::ByteSet: return ValueKind::ByteSet;
    case FieldType::Text:
    case FieldType::Memo: return ValueKind::Text;
  }
  return ValueKind::Text;
}

FieldValue MakeFieldValue(FieldType type, Text bytes) {
  const ValueKind kind = ValueKindOf(type);
  switch (type) {
    case FieldType::Byte: return FieldValue::Number(kind, Raw(bytes)[0]);
    case FieldType::Short:
      // The low byte comes first; bytes FE FF give 0xFFFE, which the cast to int16_t turns into
      // -2.
      return FieldValue::Number(kind, static_cast<std::int16_t>(Raw(bytes)[0] | Raw(bytes)[1] << 8));
    case FieldType::Integer:
    case FieldType::SubroutinePointer: return FieldValue::Number(kind, ReadInt32(Raw(bytes)));
    case FieldType::Long: return FieldValue::Number(kind, ReadInt64(Raw(bytes)));
    case FieldType::Logical: return FieldValue::Number(kind, Raw(bytes)[0] != 0 ? 1 : 0);
    case FieldType::Single: return FieldValue::Real(kind, ReadReal<float>(bytes));
    case FieldType::Double: return FieldValue::Real(kind, ReadReal<double>(bytes));
    case FieldType::DateTime: {
      // std::clamp keeps a NaN as it is; a NaN date stays NaN, as stored.
      const double date = ReadReal<double>(bytes);
      return FieldValue::Real(kind, std::clamp(date, dbformat::kEarliestDate, dbformat::kLatestDate));
    }
    case FieldType::ByteSet: return FieldValue::Bytes(kind, std::move(bytes));
    case FieldType::Text:
    case FieldType::Memo:
      // find gives npos when there is no NUL, so min keeps the whole text; "ab\0c" becomes "ab".
      bytes.resize(std::min(bytes.size(), bytes.find('\0')));
      return FieldValue::Bytes(kind, std::move(bytes));
  }
  // Reached only for a type outside the enumerators, and gives the empty value of its kind.
  return FieldValue(kind);
}
