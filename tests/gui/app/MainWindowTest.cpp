// The main window, its category switch, catalogue loading and search, and
// the action buttons, driven through the real widgets.
#include "app/MainWindow.h"
#include "app/StartProgram.h"
#include "catalogue/CategoryTable.h"
#include "database/Database.h"
#include "form/MainForm.h"
#include "runtime/RunDirectory.h"
#include "runtime/ScreenHooks.h"
#include "runtime/Text.h"
#include "tests/support/CatalogueFixture.h"
#include "tests/support/QueuedInput.h"

#include <QInputMethodEvent>
#include <QLineEdit>
#include <QTableView>
#include <QtTest>

#include <filesystem>
#include <functional>

namespace {

// A message box that the screen hook recorded instead of showing.
struct ShownBox {
  QString text;
  QString caption;
  unsigned flags;
  // Read from the window at the moment the box was shown, so a box raised during loading can be
  // told apart from one raised after the window shows.
  bool windowVisible;  // whether the main window was on screen meanwhile
};

// Program texts are GBK; they reach Qt through UTF-8.
QString Q(const Text& gbk) { return QString::fromStdString(GbkToUtf8(gbk)); }

// Calls painted whenever the widget is painted.
class PaintWatch : public QObject {
 public:
  // Installs itself on the widget as soon as it is built and removes itself in its destructor, so
  // the widget must outlive the watch.
  PaintWatch(QWidget* widget, std::function<void()> painted) : widget_(widget), painted_(std::move(painted)) {
    widget_->installEventFilter(this);
  }
  ~PaintWatch() override { widget_->removeEventFilter(this); }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) painted_();
    // Returns false so the paint still reaches the widget; the watch only observes.
    return false;
  }

 private:
  QWidget* widget_;
  std::function<void()> painted_;
};

std::filesystem::path DataFolder() { return std::filesystem::path(RunDirectory()) / "Data"; }

// A catalogue over which a load looks for keys many times.
constexpr int kLongCatalogueRecords = 3000;

// Removes the folder first so that only these catalogues exist, whatever an earlier run left.
void WriteTestCatalogues() {
  std::filesystem::remove_all(DataFolder());
  WriteCatalogue(DataFolder(), "SPEL",
                 {{"1", "SPEL", "0001A2B3", "AbPowerArmorBase", "動力裝甲基礎能力", ""},
                  {"2", "SPEL", "0001A2B4", "AbRadResist", "辐射抗性能力", "示例"}});
  // Rows 4 and 5 test the search: row 4 has an EDID but no name and "Iron 000E5A01" in its last
  // column; row 5 has neither EDID nor name.
  WriteCatalogue(DataFolder(), "WEAP",
                 {{"1", "WEAP", "000E5A01", "TireIron", "輪胎鐵撬", ""},
                  {"2", "WEAP", "000E5A02", "misc_iron_skillet", "煎锅", ""},
                  {"3", "WEAP", "000E5A03", "PowerFist", "动力拳套", ""},
                  {"4", "WEAP", "000E5A04", "Hidden", "", "Iron 000E5A01"},
                  {"5", "WEAP", "000E5A05", "", "", "Iron"}});
  WriteCatalogue(DataFolder(), "BOOK", {{"1", "BOOK", "0002B001", "BookA", "书一", ""}});
  // The first MISC record carries the deletion mark, yet a category load still lists it.
  WriteCatalogue(DataFolder(), "MISC",
                 {{"1", "MISC", "0000000F", "Caps001", "瓶盖", ""}, {"2", "MISC", "0000000A", "BobbyPin", "发夹", ""}},
                 {.deletedRows = {0}});
  // A code holding a line break and console text, which the action buttons must refuse to send.
  WriteCatalogue(DataFolder(), "ARMO", {{"1", "ARMO", "0001\nplayer.kill", "Bad", "坏", ""}});
  WriteCatalogue(DataFolder(), "ARMA", {{"1", "ARMA", "00031A10", "ArmaA", "零件", ""}});
  // Long enough that loading it takes a while, giving the tests input to queue while a load runs.
  WriteCatalogue(DataFolder(), "AMMO", LongCatalogueRows("AMMO", kLongCatalogueRecords));
  // NPC_ and the other categories have no catalogue file.
}

}  // namespace

class MainWindowTest : public QObject {
  Q_OBJECT

 private:
  // Filled by the showMessageBox hook installed in initTestCase; init empties it so each test sees
  // only its own boxes.
  std::vector<ShownBox> boxes;

  MainForm& form() { return MainWindow(); }
  exui::SuperlistboxEx* list() { return form().objectList; }

  // Rows and columns are counted from 1; column 4 holds the EDID ("英文名"), which most checks
  // compare.
  QStringList column(int number) {
    QStringList texts;
    for (int row = 1; row <= list()->rowCount(); ++row) texts << Q(exui_qubiaoti_SuperlistboxEx(list(), row, number));
    return texts;
  }

  void click(exui::ButtonEx* button) { QTest::mouseClick(button, Qt::LeftButton); }

  void clickCategory(const QString& code) {
    // The order must match form().categoryButtons; index 2 is BOOK, which the queued-input test
    // clicks directly.
    static const QStringList codes{"SPEL", "ARMO", "BOOK", "INGR", "MISC", "WEAP", "AMMO",
                                   "NPC_", "KEYM", "ALCH", "ARMA", "MUSC", "MUST"};
    click(form().categoryButtons[codes.indexOf(code)]);
  }

  // The whole text arrives as one input-method commit: one editing step.
  void commitText(exui::EditboxEx* box, const QString& text) {
    // A typed key would be one change per character; a commit changes the text in one step, so a
    // search runs once for the whole filter.
    QInputMethodEvent event;
    event.setCommitString(text);
    QCoreApplication::sendEvent(box->line(), &event);
  }

  void pressRow(int row, Qt::MouseButton button = Qt::LeftButton) {
    QTableView* view = list()->view();
    // Rows are counted from 1 here but from 0 in the model; the press and release land at the
    // centre of the row's first cell.
    const QRect cell = view->visualRect(view->model()->index(row - 1, 0));
    QTest::mousePress(view->viewport(), button, {}, cell.center());
    QTest::mouseRelease(view->viewport(), button, {}, cell.center());
  }

  // Every load of the list begins by emptying it: one reset of its model.
  int loadsDuring(const std::function<void()>& input) {
    int loads = 0;
    // Counts only resets during input; the connection is dropped afterwards so later loads do not
    // touch the captured counter.
    const auto counting = QObject::connect(list()->view()->model(), &QAbstractItemModel::modelReset, [&] { ++loads; });
    input();
    QObject::disconnect(counting);
    return loads;
  }

  void focusSearchBox() {
    // The window is activated first so the line's focus is real and queued keystrokes reach it.
    form().window->activateWindow();
    form().searchBox->line()->setFocus();
  }

  QStringList actionCaptions() {
    QStringList captions;
    for (auto* button : form().actionButtons) captions << Q(button->caption());
    return captions;
  }
  QStringList actionPrefixes() {
    QStringList prefixes;
    // The tag is the console command prefix that the button puts before a code; an empty tag means
    // the button does nothing.
    for (auto* button : form().actionButtons) prefixes << Q(button->tag());
    return prefixes;
  }

 private slots:
  void initTestCase() {
    FixRunDirectory();
    WriteTestCatalogues();
    ScreenHooks hooks;
    // Records the box instead of showing it and answers 1 for it, so no test blocks on a modal
    // box.
    hooks.showMessageBox = [this](const Text& text, const Text& caption, unsigned flags) {
      const bool visible = form().window != nullptr && form().window->isVisible();
      boxes.push_back({Q(text), Q(caption), flags, visible});
      return 1;
    };
    // The program's own dispatch of pending events, which commands and loads call while they run.
    hooks.processEvents = exui::DispatchPendingEvents;
    InstallScreenHooks(hooks);
  }

  void init() {
    // Cleared before and after loading, so a box raised during loading is not counted against the
    // test.
    boxes.clear();
    QVERIFY(LoadMainWindow());
    boxes.clear();
  }

  void cleanup() {
    // Window first, then the category and the open databases, so every test starts from a fresh
    // load.
    ReleaseMainWindow();
    ReleaseCurrentCategory();
    CloseAllDatabases();
  }

  void windowIsCentredBorderlessAndTitled() {
    QWidget* window = form().window;
    QVERIFY(window->isVisible());
    QCOMPARE(window->pos(), QPoint(577, 269));
    QCOMPARE(window->size(), QSize(766, 541));
    QVERIFY(window->windowFlags().testFlag(Qt::FramelessWindowHint));
    QCOMPARE(window->windowTitle(), QString("Karvenlo"));
  }

  // Every user text is written in UTF-8 in the source and converted to GBK
  // once; none may lose a character on the way.
  void everyTextOfTheProgramConvertsToGbkWithoutLoss() {
    // The engine builds its error texts on first use; the call makes them part of SourceTexts
    // before it is read.
    DatabaseErrorText(-1);  // the engine's error table is made on first use
    const std::vector<SourceText> texts = SourceTexts();
    QStringList converted;
    for (const SourceText& text : texts) {
      converted << QString::fromStdString(text.utf8);
      // Each text's GBK form must convert back to exactly its UTF-8 source.
      QCOMPARE(GbkToUtf8(text.gbk), text.utf8);
    }
    // The window's, the categories', the console's and the engine's texts.
    for (const char* sample : {"物品名", "音轨按钮", "未检测到进程Fallout4.exe，请先运行游戏！", "未知错误"}) {
      QVERIFY2(converted.contains(QString::fromUtf8(sample)), sample);
    }
  }

  void startUpListsSpellsWithSixColumns() {
    QCOMPARE(list()->columnCount(), 6);
    QStringList titles;
    QList<int> widths;
    for (int c = 1; c <= 6; ++c) {
      titles << Q(list()->columnTitle(c));
      widths << list()->columnWidth(c);
    }
    QCOMPARE(titles, QStringList({"编号", "类型", "代码", "英文名", "中文名", "标识"}));
    QCOMPARE(widths, QList<int>({50, 60, 100, 280, 280, 300}));
    QCOMPARE(column(4), QStringList({"AbPowerArmorBase", "AbRadResist"}));
    // Current row 0 means no row is selected after start-up.
    QCOMPARE(list()->currentRow(), 0);
    QCOMPARE(Q(form().quantityBox->content()), QString("1"));
    QCOMPARE(Q(form().searchBox->content()), QString());
    QCOMPARE(Q(currentCategory), QString("SPEL"));
    QCOMPARE(actionCaptions(), QStringList({"添加", "装备", "移除"}));
    QCOMPARE(actionPrefixes(), QStringList({"player.addspell ", "player.equipspell ", "player.removespell "}));
  }

  void categoryButtonSetsCodeCaptionsAndPrefixes_data() {
    QTest::addColumn<QString>("code");
    QTest::addColumn<QStringList>("captions");
    QTest::addColumn<QStringList>("prefixes");
    // The caption of a button that has no operation; its prefix is empty.
    const QString none = "无操作";
    const QStringList addRemove{"添加", "移除", none};
    const QStringList addEquipRemove{"添加", "装备", "移除"};
    const QStringList item{"player.additem ", "player.removeitem ", ""};
    const QStringList equipItem{"player.additem ", "player.equipitem ", "player.removeitem "};
    QTest::newRow("spells") << "SPEL" << addEquipRemove
                            << QStringList{"player.addspell ", "player.equipspell ", "player.removespell "};
    QTest::newRow("equipment") << "ARMO" << addEquipRemove << equipItem;
    QTest::newRow("books") << "BOOK" << addRemove << item;
    QTest::newRow("ingredients") << "INGR" << addRemove << item;
    QTest::newRow("misc") << "MISC" << addRemove << item;
    QTest::newRow("weapons") << "WEAP" << addEquipRemove << equipItem;
    QTest::newRow("ammo") << "AMMO" << addEquipRemove << equipItem;
    QTest::newRow("npc") << "NPC_" << QStringList{"添加", none, none} << QStringList{"player.placeatme ", "", ""};
    QTest::newRow("keys") << "KEYM" << addRemove << item;
    QTest::newRow("crafting") << "ALCH" << addRemove << item;
    QTest::newRow("parts") << "ARMA" << QStringList{none, none, none} << QStringList{"", "", ""};
    QTest::newRow("music") << "MUSC" << addRemove << QStringList{"player.addmusic ", "player.removemusic ", ""};
    QTest::newRow("tracks") << "MUST" << QStringList{none, none, none} << QStringList{"", "", ""};
  }

  void categoryButtonSetsCodeCaptionsAndPrefixes() {
    QFETCH(QString, code);
    QFETCH(QStringList, captions);
    QFETCH(QStringList, prefixes);
    clickCategory(code);
    QCOMPARE(Q(currentCategory), code);
    QCOMPARE(actionCaptions(), captions);
    QCOMPARE(actionPrefixes(), prefixes);
  }

  // Weapons have an equip action and books do not, so the third button must fall back to no
  // operation and the list must hold books only.
  void weaponsToBooksLeavesNothingOfWeapons() {
    clickCategory("WEAP");
    clickCategory("BOOK");
    QCOMPARE(actionCaptions(), QStringList({"添加", "移除", "无操作"}));
    QCOMPARE(actionPrefixes(), QStringList({"player.additem ", "player.removeitem ", ""}));
    QCOMPARE(column(4), QStringList({"BookA"}));
  }

  void missingCatalogueIsReportedOnEveryLoad() {
    clickCategory("NPC_");
    // NPC_ has no catalogue file, so the load reports it and leaves the list empty while the
    // category still changes.
    QCOMPARE(boxes.size(), size_t{1});
    QCOMPARE(boxes[0].text, QString("读取数据[NPC_]失败，数据库文件丢失！"));
    QCOMPARE(boxes[0].caption, QString("Error"));
    QCOMPARE(boxes[0].flags, MB_ICONEXCLAMATION | MB_TASKMODAL);
    QCOMPARE(list()->rowCount(), 0);
    QCOMPARE(Q(currentCategory), QString("NPC_"));

    // A search change loads the category again, so the missing file is reported again.
    QTest::keyClick(form().searchBox->line(), Qt::Key_A);
    QCOMPARE(boxes.size(), size_t{2});

    clickCategory("WEAP");
    QCOMPARE(boxes.size(), size_t{2});
    // A category load lists all five weapons, including row 5 which has neither EDID nor name.
    QCOMPARE(list()->rowCount(), 5);
  }

  void missingSpellsCatalogueIsReportedBeforeTheWindowShows() {
    // The window from init is released so that LoadMainWindow runs again with the spells file
    // gone.
    cleanup();
    const auto spells = DataFolder() / "SPEL.esm";
    const auto aside = DataFolder() / "SPEL.aside";
    std::filesystem::rename(spells, aside);
    boxes.clear();
    const bool loaded = LoadMainWindow();
    // Put back before any check, so a failing comparison does not leave the file renamed for the
    // other tests.
    std::filesystem::rename(aside, spells);

    QVERIFY(loaded);
    QCOMPARE(boxes.size(), size_t{1});
    QCOMPARE(boxes[0].text, QString("读取数据[SPEL]失败，数据库文件丢失！"));
    // The box came while the window was still hidden, yet the window shows afterwards with an
    // empty list and the spells' prefixes.
    QVERIFY(!boxes[0].windowVisible);
    QVERIFY(form().window->isVisible());
    QCOMPARE(list()->rowCount(), 0);
    QCOMPARE(actionPrefixes(), QStringList({"player.addspell ", "player.equipspell ", "player.removespell "}));
  }

  void searchNarrowsByEdidAndName_data() {
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QStringList>("edids");
    // Matching is case-sensitive: "misc_iron_skillet" has "iron" but not "Iron", and Hidden's
    // "Iron" in its last column does not count.
    QTest::newRow("case-sensitive") << "Iron" << QStringList{"TireIron"};
    // The filter is used as typed, leading blank included.
    QTest::newRow("as typed") << " Iron" << QStringList{};
    // A simplified filter also finds its traditional form in the stored name "輪胎鐵撬"; the reverse
    // does not hold.
    QTest::newRow("simplified finds traditional") << "铁" << QStringList{"TireIron"};
    QTest::newRow("traditional as stored") << "鐵" << QStringList{"TireIron"};
    QTest::newRow("traditional filter is not converted") << "動力" << QStringList{};
    QTest::newRow("simplified as stored") << "动力" << QStringList{"PowerFist"};
    // Only PowerFist matches, so the filter's byte is not found inside a double-byte character of
    // a name.
    QTest::newRow("only at character boundaries") << "F" << QStringList{"PowerFist"};
    // Hidden's last column and TireIron's code both hold this text, yet nothing matches.
    QTest::newRow("code column takes no part") << "000E5A01" << QStringList{};
  }

  void searchNarrowsByEdidAndName() {
    QFETCH(QString, filter);
    QFETCH(QStringList, edids);
    clickCategory("WEAP");
    commitText(form().searchBox, filter);
    QCOMPARE(column(4), edids);
    QVERIFY(boxes.empty());
  }

  void emptiedSearchKeepsRecordsWithEdidOrName() {
    clickCategory("WEAP");
    QTest::keyClick(form().searchBox->line(), Qt::Key_X);
    QTest::keyClick(form().searchBox->line(), Qt::Key_Backspace);
    // Emptying the box runs a search load, which drops row 5 (no EDID, no name), unlike the
    // category load that lists all five.
    QCOMPARE(column(4), QStringList({"TireIron", "misc_iron_skillet", "PowerFist", "Hidden"}));
  }

  void categorySwitchListsEverythingWhateverTheSearchText() {
    commitText(form().searchBox, "zzz");
    clickCategory("MISC");
    // The box keeps "zzz", yet the category load lists every record.
    QCOMPARE(column(4), QStringList({"Caps001", "BobbyPin"}));  // the first carries the deletion mark
    QCOMPARE(Q(form().searchBox->content()), QString("zzz"));
    commitText(form().searchBox, "Q");
    // The next search change does apply the filter to the new category.
    QCOMPARE(list()->rowCount(), 0);
  }

  void searchChangeBeforeAnyCategoryChangesNothing() {
    // With no current category, a search change loads nothing: the spells from start-up stay and
    // no box appears.
    ReleaseCurrentCategory();
    commitText(form().searchBox, "Abc");
    QCOMPARE(list()->rowCount(), 2);
    QVERIFY(boxes.empty());
  }

  void leftPressSelectsExactlyOneRowAndReloadsClearIt() {
    clickCategory("WEAP");
    pressRow(2);
    QCOMPARE(list()->currentRow(), 2);
    pressRow(3);
    QCOMPARE(list()->currentRow(), 3);
    QCOMPARE(list()->view()->selectionModel()->selectedRows().size(), 1);
    // A right press does not move the selection.
    pressRow(1, Qt::RightButton);
    QCOMPARE(list()->currentRow(), 3);

    commitText(form().searchBox, "o");
    // A search load clears the selection, and so does a category load.
    QCOMPARE(list()->currentRow(), 0);
    pressRow(1);
    clickCategory("WEAP");
    QCOMPARE(list()->currentRow(), 0);
  }

  void keystrokesQueuedTogetherLoadOnceForTheFinalText_data() {
    // In typed, "\b" stands for a backspace keystroke.
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("then");  // input queued after the keys
    QTest::addColumn<QStringList>("edids");
    QTest::addColumn<int>("currentRow");
    // The expected number of loads: queued keystrokes are handled before the list loads, so all of
    // them cost one; the BOOK click adds its own.
    QTest::addColumn<int>("loads");
    const QStringList iron{"TireIron"};
    QTest::newRow("a single keystroke") << "o"
                                        << "" << QStringList{"TireIron", "misc_iron_skillet", "PowerFist"} << 0 << 1;
    QTest::newRow("four keystrokes") << "Iron"
                                     << "" << iron << 0 << 1;
    QTest::newRow("a backspace among them") << "Irox\b"
                                            << "" << iron << 0 << 1;
    QTest::newRow("then a press on a row of the new list") << "Iron"
                                                           << "press row 1" << iron << 1 << 1;
    QTest::newRow("then a category button") << "Iron"
                                            << "click BOOK" << QStringList{"BookA"} << 0 << 2;
  }

  void keystrokesQueuedTogetherLoadOnceForTheFinalText() {
    QFETCH(QString, typed);
    QFETCH(QString, then);
    QFETCH(QStringList, edids);
    QFETCH(int, currentRow);
    QFETCH(int, loads);
    clickCategory("WEAP");
    focusSearchBox();
    const int loaded = loadsDuring([&] {
      // Everything is queued before DispatchQueuedInput hands it over, as input that arrives
      // together.
      QueueKeystrokes(form().window, typed);
      if (then == "press row 1") {
        QTableView* view = list()->view();
        QueueLeftClick(view->viewport(), view->visualRect(view->model()->index(0, 0)).center());
      } else if (then == "click BOOK") {
        exui::ButtonEx* books = form().categoryButtons[2];
        QueueLeftClick(books, books->rect().center());
      }
      DispatchQueuedInput();
    });
    QCOMPARE(column(4), edids);
    QCOMPARE(list()->currentRow(), currentRow);
    QCOMPARE(loaded, loads);
    QVERIFY(boxes.empty());
  }

  // Input that arrives while a load of the long catalogue runs, as from a
  // typist quicker than the load: as each load begins, the next item of
  // `during` is queued (keys typed, or <Left>, <Shift>). Started by typing
  // into the box, or by a click on the category.
  void inputDuringALoadCostsOneLoadForWhatItLeaves_data() {
    QTest::addColumn<QString>("start");
    QTest::addColumn<QStringList>("during");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("rows");
    // The expected rows are those that LongCatalogueRows makes match each final text: 1000 for
    // "Laser" and "La", 2000 for "L", and all 3000 with the box empty.
    const int third = kLongCatalogueRecords / 3;
    QTest::newRow("each key overtakes the load of the one before")
        << "L" << QStringList{"a", "s", "e", "r"} << "Laser" << third;
    QTest::newRow("keys overtake the category's load") << "click" << QStringList{"La"} << "La" << third;
    QTest::newRow("an arrow key overtakes: the same text loads again")
        << "L" << QStringList{"<Left>"} << "L" << 2 * third;
    QTest::newRow("Shift overtakes the category's load: it loads again")
        << "click" << QStringList{"<Shift>"} << "" << kLongCatalogueRecords;
  }

  void inputDuringALoadCostsOneLoadForWhatItLeaves() {
    QFETCH(QString, start);
    QFETCH(QStringList, during);
    QFETCH(QString, text);
    QFETCH(int, rows);
    QLineEdit* line = form().searchBox->line();
    if (start != "click") clickCategory("AMMO");
    focusSearchBox();
    // Waits for the first paint so that textPainted starts out true.
    QVERIFY(QTest::qWaitForWindowExposed(form().window));  // painted at all

    // Every load begins by emptying the list, and so does a load given up;
    // a load run to its end shows its rows. The box's text is checked to be
    // on screen as each load begins.
    QAbstractItemModel* model = list()->view()->model();
    // A reset begins a load only after a text change, or the first one; the reset of a load given
    // up and run again for the same text is counted in resets only.
    bool loadBegins = true;  // the next reset begins a load
    bool textPainted = true;
    int loadsBegun = 0;
    int loadsBegunUnpainted = 0;
    int listsShown = 0;
    int resets = 0;
    // Any paint of the line after a text change shows the new text.
    PaintWatch paints(line, [&] { textPainted = true; });
    const QMetaObject::Connection connections[] = {
        QObject::connect(line, &QLineEdit::textChanged,
                         [&] {
                           loadBegins = true;
                           textPainted = false;
                         }),
        QObject::connect(model, &QAbstractItemModel::modelReset,
                         [&] {
                           ++resets;
                           if (!loadBegins) return;
                           loadBegins = false;
                           ++loadsBegun;
                           // A load that begins before the box has painted its new text would
                           // leave the typist looking at old text for the whole load.
                           if (!textPainted) ++loadsBegunUnpainted;
                           if (during.isEmpty()) return;
                           // Each item is queued as a load begins, so it is waiting while that
                           // load runs, as from a typist quicker than the load.
                           const QString next = during.takeFirst();
                           if (next == "<Left>") {
                             QueueKey(form().window, Qt::Key_Left);
                           } else if (next == "<Shift>") {
                             QueueKey(form().window, Qt::Key_Shift);
                           } else {
                             QueueKeystrokes(form().window, next);
                           }
                         }),
        QObject::connect(model, &QAbstractItemModel::rowsInserted, [&] { ++listsShown; }),
    };

    // Both handled at once, with nothing else waiting: the load runs inside.
    if (start == "click") {
      clickCategory("AMMO");
    } else {
      QTest::keyClicks(line, start);
    }
    DispatchQueuedInput();
    // Polls until every queued item is used and the list and text are final.
    QTRY_VERIFY(during.isEmpty() && list()->rowCount() == rows && Q(form().searchBox->content()) == text);
    const int resetsAtTheFinalList = resets;
    // A second dispatch gives any leftover input its chance to start another load.
    DispatchQueuedInput();
    for (const QMetaObject::Connection& connection : connections) QObject::disconnect(connection);

    // Only one load ran to its end; each load overtaken showed no rows.
    QCOMPARE(listsShown, 1);
    QCOMPARE(resets, resetsAtTheFinalList);  // nothing loads after the final list
    QCOMPARE(list()->rowCount(), rows);
    QCOMPARE(list()->currentRow(), 0);
    QCOMPARE(loadsBegunUnpainted, 0);
    QVERIFY(loadsBegun >= 1);
    QVERIFY(boxes.empty());
  }

  void queuedKeystrokesReportAMissingCatalogueOnce() {
    clickCategory("NPC_");
    boxes.clear();
    focusSearchBox();
    QueueKeystrokes(form().window, "abc");
    // Three keystrokes are handled before one load, so the missing file is reported once, not
    // three times.
    DispatchQueuedInput();
    QCOMPARE(Q(form().searchBox->content()), QString("abc"));
    QCOMPARE(boxes.size(), size_t{1});
    QCOMPARE(boxes[0].text, QString("读取数据[NPC_]失败，数据库文件丢失！"));
  }

  void escapeLeavesTheWindowOpen() {
    QTest::keyClick(form().window, Qt::Key_Escape);
    // Escape is tried both on the window and in the search box.
    QTest::keyClick(form().searchBox->line(), Qt::Key_Escape);
    QVERIFY(form().window != nullptr);
    QVERIFY(form().window->isVisible());
  }

  void quantityBoxTakesFourDigitsAtMost() {
    QLineEdit* line = form().quantityBox->line();
    line->setFocus();
    // The cursor goes to the end of the "1" already there; of "2345a6" only three digits fit
    // before the four-digit limit, and the letter is refused.
    line->end(false);
    QTest::keyClicks(line, "2345a6");
    QCOMPARE(Q(form().quantityBox->content()), QString("1234"));
  }

  void minimiseKeepsTheWindowsState() {
    clickCategory("WEAP");
    pressRow(2);
    commitText(form().quantityBox, "7");
    click(form().minimiseButton);
    QVERIFY(form().window->isMinimized());
    QCOMPARE(list()->currentRow(), 2);
    // The commit lands after the existing "1", hence "17".
    QCOMPARE(Q(form().quantityBox->content()), QString("17"));
    QCOMPARE(Q(currentCategory), QString("WEAP"));
  }

  void actionButtonsNeedASelectedRowAndAnOperation() {
    // After start-up no row is selected, so the button does nothing and shows no box.
    click(form().actionButtons[0]);  // nothing selected after start-up
    QVERIFY(boxes.empty());

    clickCategory("ARMA");
    pressRow(1);
    // Every ARMA prefix is empty, so no button sends anything, even with a row selected.
    for (auto* button : form().actionButtons) click(button);
    QVERIFY(boxes.empty());
  }

  void aCodeWithALineBreakIsNotSent() {
    clickCategory("ARMO");
    pressRow(1);
    click(form().actionButtons[0]);
    QCOMPARE(boxes.size(), size_t{1});
    // The code holds a line break, so the command is refused with a box and nothing is handed on.
    QCOMPARE(boxes[0].text, QString("所选物品的代码无效，未执行控制台操作！"));
    QCOMPARE(boxes[0].flags, MB_ICONEXCLAMATION | MB_TASKMODAL);
  }

  void aValidCommandGoesToTheGame() {
    // No game runs here, so the bridge's own first message shows it was
    // handed the command.
    clickCategory("WEAP");
    pressRow(1);
    click(form().actionButtons[0]);
    QCOMPARE(boxes.size(), size_t{1});
    // With the game's process absent, this box is the bridge's own first message, which proves the
    // command reached it.
    QCOMPARE(boxes[0].text, QString("未检测到进程Fallout4.exe，请先运行游戏！"));
    // The selection stays on the row after the command.
    QCOMPARE(list()->currentRow(), 1);
  }

  void aCloseClickHandledDuringACommandDestroysTheWindowSafely() {
    clickCategory("WEAP");
    pressRow(1);
    // A close click already waiting when the command starts is dispatched
    // by the command's one look at pending events.
    exui::ButtonEx* close = form().closeButton;
    const QPointF centre = QRectF(close->rect()).center();
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
      // Posted, not sent: the click waits in the queue until the command's own look at pending
      // events dispatches it.
      QCoreApplication::postEvent(
          close, new QMouseEvent(type, centre, close->mapToGlobal(centre), Qt::LeftButton,
                                 type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier));
    }
    click(form().actionButtons[0]);
    // The close handled during the command destroyed the window, and the form's pointer was
    // cleared.
    QVERIFY(form().window == nullptr);
    // The command still ran to its bridge message after the window was gone.
    QCOMPARE(boxes.size(), size_t{1});  // the command went on to its end
  }
};

QTEST_MAIN(MainWindowTest)
#include "MainWindowTest.moc"
