#include "catalogue/CatalogueLoader.h"

#include "catalogue/CatalogueFile.h"
#include "catalogue/CategoryTable.h"
#include "database/Database.h"
#include "form/MainForm.h"
#include "platform/PathSeparator.h"
#include "runtime/FatalError.h"
#include "runtime/RunDirectory.h"
#include "runtime/ScreenHooks.h"
#include "runtime/TraditionalToSimplified.h"

#include <array>

namespace {

// GBK texts.
const Text kMissingFileBefore = Gbk("读取数据[");
const Text kMissingFileAfter = Gbk("]失败，数据库文件丢失！");
const Text kTypeMismatch = Gbk("数据或数组类型不匹配");
constexpr int kTypeMismatchCode = 5;

Text ReadTextField(const Text& name) {
  const FieldValue value = ReadField(name);
  if (!value.IsText()) ReportFatalError(kTypeMismatchCode, kTypeMismatch);
  return value.AsText();
}

}  // namespace

Text CatalogueFilePath(const Text& code) {
  return RunDirectory() + win::PATH_SEPARATOR + "Data" + win::PATH_SEPARATOR + code + ".esm";
}

void LoadCatalogue(const Text& code, const Text& filter, bool searchFlag) {
  exui::SuperlistboxEx* list = MainWindow().objectList;
  exui_shanchuquanbu_SuperlistboxEx(list);

  if (!OpenDatabase(CatalogueFilePath(code), code, false, 1, CataloguePassword())) {
    ShowMessageBox(kMissingFileBefore + code + kMissingFileAfter, MB_ICONEXCLAMATION, "Error");
    return;
  }

  const int count = CountRecords();
  const std::array<Text, kCatalogueFieldCount>& names = CatalogueFieldNames();
  CatalogueRecord record;
  for (int i = 1; i <= count; ++i) {
    for (int field = 0; field < kCatalogueFieldCount; ++field) record[field] = ReadTextField(names[field]);

    if (!searchFlag || PassesSearchTest(record[kEdid], record[kName], filter)) {
      const int row = exui_charuxiangmu_SuperlistboxEx(list, -1, false);
      for (size_t field = 0; field < record.size(); ++field) {
        exui_zhibiaoti_SuperlistboxEx(list, row, static_cast<int>(field) + 1, record[field], false);
      }
    }
    SkipRecords();
  }
  CloseDatabase(code);
  exui_shuaxin_SuperlistboxEx(list, 0);
}

void OnSearchBox() {
  if (currentCategory.empty()) return;
  LoadCatalogue(currentCategory, MainWindow().searchBox->content(), true);
}

bool PassesSearchTest(const Text& edid, const Text& name, const Text& filter) {
  return FindText(edid, filter) != -1 || FindText(name, filter) != -1 ||
         FindText(ConvertTraditionalToSimplified(edid), filter) != -1 ||
         FindText(ConvertTraditionalToSimplified(name), filter) != -1;
}
