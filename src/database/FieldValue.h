// Values of the field types, made from the bytes that ReadFieldValue delivers.
#pragma once

#include "database/Database.h"
#include "database/DatabaseFormat.h"

ValueKind ValueKindOf(dbformat::FieldType type);

// The value of a field whose read succeeded: a logical is true for any byte
// but 0, a date is clamped into the valid range, a text (text or memo field)
// ends at its first NUL.
FieldValue MakeFieldValue(dbformat::FieldType type, Text bytes);
