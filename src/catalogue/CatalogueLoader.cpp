#include "catalogue/CatalogueLoader.h"

#include "catalogue/CatalogueFile.h"
#include "catalogue/CategoryTable.h"
#include "database/Database.h"
#include "exui/Kit.h"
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

// A load looks for the user's keys every so many records: a key is kept
// waiting a few milliseconds at most, and the look costs next to nothing.
constexpr int kRecordsBetweenLooksForKeys = 16;

// Loads begun so far: a given-up load is not run again once another has
// begun.
unsigned loadsBegun = 0;

// A key pressed during a load waits until the load ends; as a change of the
// search text it then makes the load's list stale at once. So the load gives
// way to it.
bool OvertakenByKeys(int record) {
  return (record - 1) % kRecordsBetweenLooksForKeys == 0 && exui::KeyPressIsWaiting();
}

// Once the keys that overtook a load have been handled, it runs again, unless
// they (or anything after them) began a newer load, which replaces it: a
// search for the search box's text as it then stands, a category's load as
// it was.
void LoadAgainAfterTheKeys(const Text& code, const Text& filter, bool searchFlag) {
  exui::PostAfterWaitingInput([code, filter, searchFlag, begun = loadsBegun] {
    if (loadsBegun != begun || MainWindow().window == nullptr) return;
    if (searchFlag) {
      OnSearchBox();
    } else {
      LoadCatalogue(code, filter, false);
    }
  });
}

}  // namespace

Text CatalogueFilePath(const Text& code) {
  return RunDirectory() + win::PATH_SEPARATOR + "Data" + win::PATH_SEPARATOR + code + ".esm";
}

void LoadCatalogue(const Text& code, const Text& filter, bool searchFlag) {
  ++loadsBegun;
  exui::SuperlistboxEx* list = MainWindow().objectList;
  exui_shanchuquanbu_SuperlistboxEx(list);

  // Start-up ends the program on a refused password setting: no load is
  // made without a password.
  const std::optional<Text>& password = CataloguePassword();
  if (!password || !OpenDatabase(CatalogueFilePath(code), code, false, 1, *password)) {
    ShowMessageBox(kMissingFileBefore + code + kMissingFileAfter, MB_ICONEXCLAMATION, "Error");
    return;
  }

  const int count = CountRecords();
  const std::array<Text, kCatalogueFieldCount>& names = CatalogueFieldNames();
  CatalogueRecord record;
  for (int i = 1; i <= count; ++i) {
    if (OvertakenByKeys(i)) {
      // Nothing of the load stays on screen.
      CloseDatabase(code);
      exui_shanchuquanbu_SuperlistboxEx(list);
      LoadAgainAfterTheKeys(code, filter, searchFlag);
      return;
    }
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
