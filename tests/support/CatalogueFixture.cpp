#include "tests/support/CatalogueFixture.h"

#include "catalogue/CatalogueFile.h"
#include "runtime/Text.h"
#include "tools/dbwriter/DatabaseWriter.h"

#include <stdexcept>

namespace {
const std::array<Text, 6> kFieldNames{"Num", "Type", "FormID", "EDID", "Name", "Flags"};
constexpr int kTextWidth = 64;
constexpr size_t kFlags = 5;
}  // namespace

void WriteCatalogue(const std::filesystem::path& folder, const std::string& code, const std::vector<CatalogueRow>& rows,
                    const CatalogueFixtureOptions& options) {
  dbwriter::DatabaseSpec spec;
  spec.password = CataloguePassword();
  const size_t fieldCount = options.withoutFlags ? kFlags : kFieldNames.size();
  for (size_t field = 0; field < fieldCount; ++field) {
    const bool integer = field == kFlags && options.flagsAsInteger;
    spec.fields.push_back({kFieldNames[field], integer ? dbformat::FieldType::Integer : dbformat::FieldType::Text,
                           integer ? 0 : kTextWidth});
  }
  for (size_t row = 0; row < rows.size(); ++row) {
    dbwriter::Record record;
    for (size_t field = 0; field < fieldCount; ++field) {
      const bool integer = field == kFlags && options.flagsAsInteger;
      record.values.push_back(integer ? dbwriter::Int32Bytes(7) : Utf8ToGbk(rows[row][field]));
    }
    for (int deleted : options.deletedRows) record.deleted = record.deleted || deleted == static_cast<int>(row);
    spec.records.push_back(record);
  }
  std::filesystem::create_directories(folder);
  if (!dbwriter::WriteDatabase(spec, (folder / (code + ".esm")).string())) {
    throw std::runtime_error("cannot write the catalogue " + code);
  }
}
