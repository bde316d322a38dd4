/*
 * Builds catalogue database files for tests. WriteCatalogue converts each UTF-8 row to GBK field
 * by field and turns the records into a dbwriter spec under the catalogue password. It can then
 * bend that spec into shapes a sound catalogue never has, and writes it as <code>.esm.
 * LongCatalogueRows only makes rows, which a test passes on to WriteCatalogue.
 */
#include "tests/support/CatalogueFixture.h"

#include "catalogue/CatalogueFile.h"
#include "platform/AnsiCodePage.h"
#include "runtime/Text.h"
#include "tools/dbwriter/CatalogueTable.h"

#include <cstdio>
#include <stdexcept>

void WriteCatalogue(const std::filesystem::path& folder, const std::string& code, const std::vector<CatalogueRow>& rows,
                    const CatalogueFixtureOptions& options) {
  std::vector<CatalogueRecord> records;
  for (const CatalogueRow& row : rows) {
    CatalogueRecord record;
    // Every one of the kCatalogueFieldCount texts is converted, so an empty text stays empty.
    for (int field = 0; field < kCatalogueFieldCount; ++field) record[field] = Utf8ToGbk(row[field]);
    records.push_back(record);
  }
  dbwriter::DatabaseSpec spec = CatalogueSpec(records, CataloguePassword().value());
  // The shapes a sound catalogue never has, for the loader's failures.
  if (options.flagsAsInteger) spec.fields[kFlags] = {kCatalogueFields[kFlags].name, dbformat::FieldType::Integer};
  // pop_back drops the last field, which is Flags in the field order; each record's last value is
  // dropped below to match.
  if (options.withoutFlags) spec.fields.pop_back();
  if (options.nameAsMemo) spec.fields[kName] = {kCatalogueFields[kName].name, dbformat::FieldType::Memo};
  for (size_t row = 0; row < spec.records.size(); ++row) {
    dbwriter::Record& record = spec.records[row];
    // Each record's value must agree with the field's new integer type, so every row gets the same
    // value, 7.
    if (options.flagsAsInteger) record.values[kFlags] = dbwriter::Int32Bytes(7);
    if (options.withoutFlags) record.values.pop_back();
    // A row is marked when any listed index equals it; duplicate or out-of-range indices change
    // nothing.
    for (int deleted : options.deletedRows) record.deleted = record.deleted || deleted == static_cast<int>(row);
  }
  std::filesystem::create_directories(folder);
  // The path goes to the writer in ANSI code-page form; a false result becomes an exception naming
  // the code.
  if (!dbwriter::WriteDatabase(spec, win::FileSystemToAnsi(folder / (code + ".esm")))) {
    throw std::runtime_error("cannot write the catalogue " + code);
  }
}

std::vector<CatalogueRow> LongCatalogueRows(const std::string& code, int records) {
  const char* const kinds[] = {"LaserRifle", "LeverGun", "PipePistol"};
  std::vector<CatalogueRow> rows;
  rows.reserve(static_cast<std::size_t>(records));
  char formId[9];
  for (int i = 0; i < records; ++i) {
    const std::string number = std::to_string(i + 1);
    // Eight hex digits plus the terminator fill formId[9]: i = 0 gives "000A0000", and i = 17
    // gives "000A0011".
    std::snprintf(formId, sizeof formId, "%08X", 0x000A0000 + i);
    // The kinds take turns: i = 4 gives number "5" and kinds[1], so the EDID is LeverGun5. Every
    // name is the same and every Flags text is empty.
    rows.push_back({number, code, formId, kinds[i % 3] + number, "弹药", ""});
  }
  return rows;
}
