// The two versions, 'A' and 'B', of the databases that the rewrite tests
// write over each other while reading them: every value of a version
// begins with its letter and names its record, so a load that mixed the
// versions, or read a record of one version with a memo value of the
// other, shows in any one value.
#pragma once

#include "tools/dbwriter/DatabaseWriter.h"

#include <string>

// A text field's value and a memo field's (two memo blocks long).
inline std::string TextValue(char version, int record, const std::string& field) {
  return std::string(1, version) + field + std::to_string(record);
}
inline std::string MemoValue(char version, int record) {
  return std::string(1, version) + " memo " + std::to_string(record) + " " + std::string(600, version);
}

// The database of a version with a memo field: fields Num (text) and Memo.
inline dbwriter::DatabaseSpec MemoDatabase(char version, int records, const std::string& password) {
  dbwriter::DatabaseSpec spec;
  spec.password = password;
  spec.fields = {{"Num", dbformat::FieldType::Text, 12}, {"Memo", dbformat::FieldType::Memo}};
  for (int n = 0; n < records; ++n) spec.records.push_back({{TextValue(version, n, "Num"), MemoValue(version, n)}});
  return spec;
}
