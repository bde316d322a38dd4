// The object list through its real view: columns, cells, rows held back
// until the refresh, selection by a left press, and texts that are not GBK.
#include "runtime/Text.h"

#include "exui/Colour.h"
#include "exui/ListCells.h"
#include "exui/SuperlistboxEx.h"
#include "exui/qt/TextDrawing.h"
#include "tests/support/ObjectListColumns.h"

#include <QApplication>
#include <QHeaderView>
#include <QMouseEvent>
#include <QPaintEngine>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>

#include <algorithm>

using exui::SuperlistboxEx;

namespace {

// Size of the list inside the 766 by 541 test window; placed at (21, 109) in init, it ends at x
// 751 and y 424, so all of it lies within the window.
constexpr int kListWidth = 730;
constexpr int kListHeight = 315;

// Rows whose first cell is "r<row>", appended as a catalogue load does.
void AppendRows(SuperlistboxEx& list, int count, bool repaint) {
  // Each append uses the row number the append returns as the label, so three appends into an
  // empty list give r1, r2 and r3. With repaint false the rows are held back until
  // exui_shuaxin_SuperlistboxEx runs, which rowsAddedWithoutRepaintWaitForTheRefresh checks.
  for (int i = 0; i < count; ++i) {
    const int row = exui_charuxiangmu_SuperlistboxEx(&list, exui::kAppend, repaint);
    exui_zhibiaoti_SuperlistboxEx(&list, row, 1, Text("r").append(std::to_string(row)), repaint);
  }
}

// Counts the rows the view's model reports. While rows are held back this lags behind
// list.rowCount(), which already counts them.
int ShownRows(const SuperlistboxEx& list) { return list.view()->model()->rowCount(); }

// Turns the list's numbering, counted from 1, into the model's, counted from 0. For example, row 2
// and column 3 become index(1, 2). The result is in viewport coordinates, the ones SendMouse
// expects.
QPoint RowCentre(const SuperlistboxEx& list, int row, int column = 1) {
  return list.view()->visualRect(list.view()->model()->index(row - 1, column - 1)).center();
}

void SendMouse(const SuperlistboxEx& list, QEvent::Type type, Qt::MouseButton button, QPoint at) {
  QWidget* viewport = list.view()->viewport();
  // A press or double click reports its own button as held. A release reports none, because a
  // release event carries the button state after the change.
  const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
  // The global position is mapped from the same viewport point, so a handler reading either
  // position sees the same place.
  QMouseEvent event(type, at, viewport->mapToGlobal(at), button, held, Qt::NoModifier);
  // sendEvent delivers synchronously, so the list has finished reacting when SendMouse returns and
  // the caller can check at once.
  QApplication::sendEvent(viewport, &event);
}

int SelectedRowCount(const SuperlistboxEx& list) {
  // selectedRows() counts rows of the view's selection model. The tests use it to check that a
  // selection leaves exactly one row selected.
  return static_cast<int>(list.view()->selectionModel()->selectedRows().size());
}

// A paint device that draws nothing and keeps every text handed to its
// engine, so a test sees exactly what a repaint asks to be drawn.
class TextRecorder : public QPaintDevice {
 public:
  // The size comes from the viewport in DrawnCellText, so the width and height metrics match the
  // real view and its clipping.
  explicit TextRecorder(QSize size) : size_(size) {}

  // Every painter opened on this device uses this one engine, so texts from one render accumulate
  // in a single list.
  QPaintEngine* paintEngine() const override { return &engine_; }
  // Texts are joined with no separator, in draw order. A cell "ab" drawn twice gives "abab".
  QString drawnText() const { return engine_.texts.join(QString()); }

 protected:
  // A fixed 96 dpi and a pixel ratio of 1 let fonts lay out at fixed metrics. Metrics not listed
  // here fall back to QPaintDevice.
  int metric(PaintDeviceMetric metric) const override {
    switch (metric) {
      case PdmWidth: return size_.width();
      case PdmHeight: return size_.height();
      case PdmDepth: return 32;
      case PdmDpiX:
      case PdmDpiY:
      case PdmPhysicalDpiX:
      case PdmPhysicalDpiY: return 96;
      case PdmDevicePixelRatio: return 1;
      // With a ratio of 1, the scaled ratio is just the scale factor itself.
      case PdmDevicePixelRatioScaled: return static_cast<int>(devicePixelRatioFScale());
      default: return QPaintDevice::metric(metric);
    }
  }

 private:
  class Engine : public QPaintEngine {
   public:
    // Claiming every feature lets the painter hand its work straight to this engine rather than
    // working around a feature the engine lacks.
    Engine() : QPaintEngine(AllFeatures) {}
    // Begin and end always succeed, and every drawing override below discards its input; only
    // drawTextItem keeps anything.
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState&) override {}
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    void drawImage(const QRectF&, const QImage&, const QRectF&, Qt::ImageConversionFlags) override {}
    void drawPath(const QPainterPath&) override {}
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
    void drawRects(const QRectF*, int) override {}
    void drawLines(const QLineF*, int) override {}
    // The text item holds the string as laid out for drawing, so an elided cell contributes its
    // shortened text, ellipsis included.
    void drawTextItem(const QPointF&, const QTextItem& item) override { texts << item.text(); }
    Type type() const override { return User; }

    QStringList texts;
  };

  // Mutable because paintEngine() is const but must return a non-const engine.
  mutable Engine engine_;
  QSize size_;
};

// What one repaint of the list's cells asks to be drawn.
QString DrawnCellText(const SuperlistboxEx& list) {
  QWidget* viewport = list.view()->viewport();
  // The recorder takes the viewport's size, so rendering lays out cells at exactly the widths the
  // view uses.
  TextRecorder recorder(viewport->size());
  // Rendering runs the viewport's paint into the recorder; no pixels come of it, only the recorded
  // texts.
  viewport->render(&recorder);
  return recorder.drawnText();
}

// The character elided text carries. Counting it tells how many times a shortened cell was drawn.
const QChar kEllipsis(0x2026);

}  // namespace

// Qt Test calls init before each slot and cleanup after it. Each test therefore starts with a new
// window whose list has the object-list columns and no rows.
class SuperlistboxExTest : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();

  void appendedColumnsKeepTitleWidthAndOrder();
  void cellsAreCountedFromOne_data();
  void cellsAreCountedFromOne();
  void rowInsertedAtAPositionMovesTheOthers();
  void rowsAddedWithoutRepaintWaitForTheRefresh();
  void longLoadIsAnnouncedOnceAtTheRefresh();
  void leftPressSelectsExactlyOneRow();
  void otherMousePressesRaiseNothing_data();
  void otherMousePressesRaiseNothing();
  void selectCommandMakesTheOnlyCurrentRow();
  void deleteAllLeavesNoCurrentRow();
  void scrollsBothWays();
  void invalidGbkShowsReplacementCharacter_data();
  void invalidGbkShowsReplacementCharacter();
  void cellDrawsOnlyWhatFitsAndKeepsItsHead_data();
  void cellDrawsOnlyWhatFitsAndKeepsItsHead();

 private:
  // Parent of list_, so deleting it in cleanup also destroys the list.
  QWidget* window_ = nullptr;
  SuperlistboxEx* list_ = nullptr;
};

void SuperlistboxExTest::init() {
  window_ = new QWidget;
  window_->resize(766, 541);
  list_ = new SuperlistboxEx(window_);
  list_->setGeometry(21, 109, kListWidth, kListHeight);
  AppendObjectListColumns(*list_);
  window_->show();
  // The window must be exposed before visualRect and mouse events give real positions. A failed
  // QVERIFY here fails the test that follows.
  QVERIFY(QTest::qWaitForWindowExposed(window_));
}

void SuperlistboxExTest::cleanup() { delete window_; }

void SuperlistboxExTest::appendedColumnsKeepTitleWidthAndOrder() {
  QCOMPARE(list_->columnCount(), 6);
  for (int column = 1; column <= 6; ++column) {
    QCOMPARE(list_->columnTitle(column), Gbk(kObjectListColumns[column - 1].title));
    QCOMPARE(list_->columnWidth(column), kObjectListColumns[column - 1].width);
  }
  // The header height is fixed by the kit. The row height is checked only after one row has been
  // appended and shown, because an empty view has no row 0.
  QCOMPARE(list_->view()->horizontalHeader()->height(), exui::kListHeaderHeight);
  AppendRows(*list_, 1, true);
  QCOMPARE(list_->view()->rowHeight(0), exui::kListRowHeight);
  // Inserting at kAppend after the six existing columns returns the new column's number, 7.
  QCOMPARE(exui_charulie_SuperlistboxEx(list_, exui::kAppend, 40, "X", ObjectListCellFont(), 0), 7);
}

void SuperlistboxExTest::cellsAreCountedFromOne_data() {
  QTest::addColumn<int>("row");
  QTest::addColumn<int>("column");
  QTest::addColumn<QString>("expected");

  QTest::newRow("first cell") << 1 << 1 << "r1";
  QTest::newRow("code column") << 2 << 3 << "0001F4AE";
  QTest::newRow("Chinese name") << 2 << 5 << "火焰之舞";
  // Row 1 exists, but column 6 was never written, so it reads as empty.
  QTest::newRow("cell never written") << 1 << 6 << "";
  // Row 0, row 3 (past the two appended) and column 7 (past six) are all out of range and read as
  // empty.
  QTest::newRow("row 0") << 0 << 1 << "";
  QTest::newRow("row past the end") << 3 << 1 << "";
  QTest::newRow("column past the end") << 1 << 7 << "";
}

void SuperlistboxExTest::cellsAreCountedFromOne() {
  QFETCH(int, row);
  QFETCH(int, column);
  QFETCH(QString, expected);

  AppendRows(*list_, 2, false);
  exui_zhibiaoti_SuperlistboxEx(list_, 2, 3, "0001F4AE", false);
  exui_zhibiaoti_SuperlistboxEx(list_, 2, 5, Gbk("火焰之舞"), false);
  // Only two rows exist, so this write must change nothing; the "row past the end" case checks
  // that row 3 reads empty.
  exui_zhibiaoti_SuperlistboxEx(list_, 3, 1, "ignored", false);  // no such row
  exui_shuaxin_SuperlistboxEx(list_, 0);

  // toStdString yields UTF-8 bytes, which are converted to GBK, the form
  // exui_qubiaoti_SuperlistboxEx returns. An empty expected string becomes an empty Text.
  QCOMPARE(exui_qubiaoti_SuperlistboxEx(list_, row, column), Utf8ToGbk(expected.toStdString()));
}

void SuperlistboxExTest::rowInsertedAtAPositionMovesTheOthers() {
  AppendRows(*list_, 2, true);
  // Inserting at position 1 returns 1 and pushes r1 and r2 down to rows 2 and 3. The labels keep
  // their texts, so row 2 now reads r1.
  QCOMPARE(exui_charuxiangmu_SuperlistboxEx(list_, 1, true), 1);
  exui_zhibiaoti_SuperlistboxEx(list_, 1, 1, "new", true);

  QCOMPARE(exui_qubiaoti_SuperlistboxEx(list_, 1, 1), Text("new"));
  QCOMPARE(exui_qubiaoti_SuperlistboxEx(list_, 2, 1), Text("r1"));
  QCOMPARE(exui_qubiaoti_SuperlistboxEx(list_, 3, 1), Text("r2"));
  // Model row 2 is list row 3: the view follows the move as well as the stored cells.
  QCOMPARE(list_->view()->model()->index(2, 0).data().toString(), QStringLiteral("r2"));
}

void SuperlistboxExTest::rowsAddedWithoutRepaintWaitForTheRefresh() {
  AppendRows(*list_, 3, false);
  QCOMPARE(list_->rowCount(), 3);
  // The list already counts the three held rows, but the view shows none until the refresh.
  QCOMPARE(ShownRows(*list_), 0);

  exui_shuaxin_SuperlistboxEx(list_, 0);
  QCOMPARE(ShownRows(*list_), 3);

  // An append with repaint true shows its row at once, giving 4 after the 3 refreshed.
  AppendRows(*list_, 1, true);
  QCOMPARE(ShownRows(*list_), 4);
}

void SuperlistboxExTest::longLoadIsAnnouncedOnceAtTheRefresh() {
  constexpr int kRows = 100000;
  // The spy is connected before any append, so it would catch a notice sent for each row.
  QSignalSpy inserted(list_->view()->model(), &QAbstractItemModel::rowsInserted);
  AppendRows(*list_, kRows, false);
  exui_shuaxin_SuperlistboxEx(list_, 0);

  // One rowsInserted signal for all 100000 held rows shows the load is announced as a single block
  // at the refresh.
  QCOMPARE(inserted.count(), 1);
  QCOMPARE(ShownRows(*list_), kRows);
  QCOMPARE(exui_qubiaoti_SuperlistboxEx(list_, kRows, 1), Text("r").append(std::to_string(kRows)));
  list_->view()->scrollToBottom();
  // After scrolling to the bottom, the bottom pixel row of the viewport must fall in the last row,
  // 0-based kRows - 1.
  QCOMPARE(list_->view()->rowAt(list_->view()->viewport()->height() - 1), kRows - 1);
}

void SuperlistboxExTest::leftPressSelectsExactlyOneRow() {
  AppendRows(*list_, 5, false);
  exui_shuaxin_SuperlistboxEx(list_, 0);
  QSignalSpy pressed(list_, &SuperlistboxEx::rowPressed);

  SendMouse(*list_, QEvent::MouseButtonPress, Qt::LeftButton, RowCentre(*list_, 2, 3));
  SendMouse(*list_, QEvent::MouseButtonRelease, Qt::LeftButton, RowCentre(*list_, 2, 3));
  // The press raises rowPressed once, with row and column counted from 1; the release that follows
  // raises nothing more.
  QCOMPARE(pressed.count(), 1);
  QCOMPARE(pressed.at(0), (QVariantList{2, 3}));
  QCOMPARE(list_->currentRow(), 2);

  SendMouse(*list_, QEvent::MouseButtonPress, Qt::LeftButton, RowCentre(*list_, 4, 1));
  QCOMPARE(pressed.count(), 2);
  QCOMPARE(pressed.at(1), (QVariantList{4, 1}));
  QCOMPARE(list_->currentRow(), 4);
  // A press on another row moves the current row to 4 and replaces the selection instead of adding
  // to it.
  QCOMPARE(SelectedRowCount(*list_), 1);
}

void SuperlistboxExTest::otherMousePressesRaiseNothing_data() {
  QTest::addColumn<QEvent::Type>("type");
  QTest::addColumn<Qt::MouseButton>("button");

  QTest::newRow("right press") << QEvent::MouseButtonPress << Qt::RightButton;
  QTest::newRow("middle press") << QEvent::MouseButtonPress << Qt::MiddleButton;
  QTest::newRow("left release") << QEvent::MouseButtonRelease << Qt::LeftButton;
  // A double-click event is sent with no press before it, so this case checks that the double
  // click alone raises nothing.
  QTest::newRow("second press of a double click") << QEvent::MouseButtonDblClick << Qt::LeftButton;
}

void SuperlistboxExTest::otherMousePressesRaiseNothing() {
  QFETCH(QEvent::Type, type);
  QFETCH(Qt::MouseButton, button);

  AppendRows(*list_, 3, true);
  // Row 1 is selected first, so the test can check that the current row stays 1 after the event.
  exui_zhixuanzhong_SuperlistboxEx(list_, 1, true);
  QSignalSpy pressed(list_, &SuperlistboxEx::rowPressed);

  SendMouse(*list_, type, button, RowCentre(*list_, 3));

  QCOMPARE(pressed.count(), 0);
  QCOMPARE(list_->currentRow(), 1);
}

void SuperlistboxExTest::selectCommandMakesTheOnlyCurrentRow() {
  // A current row of 0 means no row is current.
  QCOMPARE(list_->currentRow(), 0);
  AppendRows(*list_, 4, false);  // selecting lays out rows still held back
  exui_zhixuanzhong_SuperlistboxEx(list_, 3, true);
  QCOMPARE(list_->currentRow(), 3);
  exui_zhixuanzhong_SuperlistboxEx(list_, 2, true);
  QCOMPARE(list_->currentRow(), 2);
  QCOMPARE(SelectedRowCount(*list_), 1);
  // Passing false clears the selection, so no row is current afterwards.
  exui_zhixuanzhong_SuperlistboxEx(list_, 2, false);
  QCOMPARE(list_->currentRow(), 0);
}

void SuperlistboxExTest::deleteAllLeavesNoCurrentRow() {
  AppendRows(*list_, 3, true);
  SendMouse(*list_, QEvent::MouseButtonPress, Qt::LeftButton, RowCentre(*list_, 2));
  QCOMPARE(list_->currentRow(), 2);

  // The rows were shown (repaint true) and row 2 was current before the delete, so both the view
  // and the current row must be cleared.
  exui_shanchuquanbu_SuperlistboxEx(list_);

  QCOMPARE(list_->currentRow(), 0);
  QCOMPARE(list_->rowCount(), 0);
  QCOMPARE(ShownRows(*list_), 0);
  QCOMPARE(exui_qubiaoti_SuperlistboxEx(list_, 1, 1), Text());
  AppendRows(*list_, 1, true);  // numbering starts again from 1
  QCOMPARE(exui_qubiaoti_SuperlistboxEx(list_, 1, 1), Text("r1"));
}

void SuperlistboxExTest::scrollsBothWays() {
  AppendRows(*list_, 50, false);
  exui_shuaxin_SuperlistboxEx(list_, 0);
  // The view updates its scroll ranges only when it processes layout events, so they are handled
  // before the ranges are read.
  QApplication::processEvents();  // scroll ranges follow the layout

  QVERIFY(list_->view()->horizontalScrollBar()->maximum() > 0);
  QVERIFY(list_->view()->verticalScrollBar()->maximum() > 0);
}

void SuperlistboxExTest::invalidGbkShowsReplacementCharacter_data() {
  QTest::addColumn<QByteArray>("bytes");
  QTest::addColumn<QString>("shown");

  QTest::newRow("valid double-byte") << QByteArray::fromStdString(Gbk("中")) << QString::fromUtf8("中");
  QTest::newRow("byte that no character starts with") << QByteArray(
                                                             "A\xFF"
                                                             "B")
                                                      << QString::fromUtf8("A\uFFFDB");
  QTest::newRow("lead byte before a byte no character ends with")
      << QByteArray("\x81\x7F") << QString::fromUtf8("\uFFFD\x7F");
  QTest::newRow("lead byte cut off at the end") << QByteArray("AB\x81") << QString::fromUtf8("AB\uFFFD");
}

void SuperlistboxExTest::invalidGbkShowsReplacementCharacter() {
  QFETCH(QByteArray, bytes);
  QFETCH(QString, shown);

  AppendRows(*list_, 2, false);
  // The bytes are written into column 5 of row 1 while the rows are held back; the refresh then
  // converts them for the view.
  exui_zhibiaoti_SuperlistboxEx(list_, 1, 5, bytes.toStdString(), false);
  exui_shuaxin_SuperlistboxEx(list_, 0);
  list_->view()->viewport()->repaint();  // drawing it must not fail either

  // Model index (0, 4) is row 1, column 5: the view shows the replacement character where the
  // bytes are not valid GBK.
  QCOMPARE(list_->view()->model()->index(0, 4).data().toString(), shown);
  QCOMPARE(exui_qubiaoti_SuperlistboxEx(list_, 1, 5), bytes.toStdString());  // kept as given
  QCOMPARE(ShownRows(*list_), 2);
}

void SuperlistboxExTest::cellDrawsOnlyWhatFitsAndKeepsItsHead_data() {
  QTest::addColumn<int>("column");
  QTest::addColumn<QString>("first");  // the cell holds this once,
  QTest::addColumn<QString>("unit");   // then this, repeated (one character when it is)
  QTest::addColumn<int>("repeats");
  QTest::addColumn<bool>("elided");

  QTest::newRow("a name that fits") << 5 << QString() << QString::fromUtf8("激光步枪") << 1 << false;
  QTest::newRow("a code wider than its column") << 1 << QString() << QString("W") << 40 << true;
  QTest::newRow("20 MB of double-byte text") << 5 << QString() << QString::fromUtf8("中") << 10'000'000 << true;
  QTest::newRow("20 MB of ASCII in the narrowest column") << 1 << QString() << QString("i") << 20'000'000 << true;
  // The bound falls between the two bytes of a character.
  QTest::newRow("a letter, then double-byte text") << 5 << QString("i") << QString::fromUtf8("中") << 10'000 << true;
}

// A cell keeps the head of kCellCharacters characters of its text; the
// bound never splits a character.
void SuperlistboxExTest::cellDrawsOnlyWhatFitsAndKeepsItsHead() {
  // first is stored once, then unit is stored repeats times. elided says whether the drawing must
  // be shortened.
  QFETCH(int, column);
  QFETCH(QString, first);
  QFETCH(QString, unit);
  QFETCH(int, repeats);
  QFETCH(bool, elided);

  const Text gbkFirst = exui::ToText(first);
  const Text gbkUnit = exui::ToText(unit);
  Text text = gbkFirst;
  // Reserving the full size first avoids repeated reallocation while the loop builds texts of up
  // to 20 MB.
  text.reserve(gbkFirst.size() + gbkUnit.size() * static_cast<std::size_t>(repeats));
  for (int i = 0; i < repeats; ++i) text += gbkUnit;
  const int row = exui_charuxiangmu_SuperlistboxEx(list_, exui::kAppend, false);
  exui_zhibiaoti_SuperlistboxEx(list_, row, column, text, false);
  exui_shuaxin_SuperlistboxEx(list_, 0);

  // Drawn twice, shadow and text; an elided one is no wider than its
  // column allows and never breaks a double-byte character.
  const QString drawn = DrawnCellText(*list_);
  if (!elided) {
    // A cell that fits is drawn twice, shadow then text, so a single "unit" shows up doubled.
    QCOMPARE(drawn, unit + unit);
  } else {
    // One ellipsis per drawing, two drawings.
    QCOMPARE(drawn.count(kEllipsis), 2);
    QVERIFY(drawn.startsWith(first + unit));
    // Bounds the drawn character count by twice the column width in pixels, once for each of the
    // two drawings.
    QVERIFY(drawn.size() <= 2 * list_->columnWidth(column));
    QVERIFY(!drawn.contains(QChar(0xFFFD)));
  }
  // Only kCellCharacters characters are kept, first counting against them. With first "i" and
  // 10000 repeats, keptUnits is min(10000, kCellCharacters - 1). This counts characters only
  // because each unit is one character.
  const std::size_t keptUnits = std::min<std::size_t>(static_cast<std::size_t>(repeats),
                                                      exui::kCellCharacters - static_cast<std::size_t>(first.size()));
  Text kept = gbkFirst;
  for (std::size_t i = 0; i < keptUnits; ++i) kept += gbkUnit;
  // The stored text must equal exactly that head: first followed by keptUnits units.
  QVERIFY(exui_qubiaoti_SuperlistboxEx(list_, row, column) == kept);
}

// Creates the QApplication the widgets need and runs every private slot as a test.
QTEST_MAIN(SuperlistboxExTest)
#include "SuperlistboxExTest.moc"
