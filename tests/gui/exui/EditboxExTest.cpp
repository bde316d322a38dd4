// The edit box through its real line: change events per editing step, the
// byte maximum, the input filter and the right-click menu.
//
// Some editing keys exist only in X11's key scheme (Ctrl+K, Ctrl+U); their
// rows are skipped on the offscreen platform, which uses Windows' scheme, and
// run where this test also runs under X11 (the e2e run of the same program).
#include "runtime/Text.h"

#include "exui/EditboxEx.h"

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>

#include <functional>

using exui::EditboxEx;
using Step = std::function<void(EditboxEx&)>;
// Declaring the metatype lets Step serve as a QTest column and be read with QFETCH.
Q_DECLARE_METATYPE(Step)

namespace {

// All input goes to the inner QLineEdit, which receives the key and input-method events.
void Key(EditboxEx& box, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  QTest::keyClick(box.line(), key, modifiers);
}

// One character with its text, the way a keyboard layout delivers it
// (QTest::keyClicks cannot take non-ASCII text).
void TypeChar(EditboxEx& box, const QString& character) {
  // Key_unknown carries only the text, so the line inserts it as it would a character produced by
  // a keyboard layout.
  QTest::sendKeyEvent(QTest::Click, box.line(), Qt::Key_unknown, character, Qt::NoModifier);
}

void Commit(EditboxEx& box, const QString& text) {
  // A commit inserts the whole string in one event, with no key events.
  QInputMethodEvent event;
  event.setCommitString(text);
  QApplication::sendEvent(box.line(), &event);
}

void Paste(EditboxEx& box, const QString& clipboard) {
  // The system clipboard is replaced before Ctrl+V, so rows that paste also change what the
  // clipboard holds afterwards.
  QGuiApplication::clipboard()->setText(clipboard);
  Key(box, Qt::Key_V, Qt::ControlModifier);
}

Step Typing(const char* utf8) {
  return [text = QString::fromUtf8(utf8)](EditboxEx& box) {
    // Each QChar is one key event, so "物品名" sends three events and three insertions.
    for (QChar c : text) TypeChar(box, QString(c));
  };
}

Step Pasting(const char* utf8) {
  return [text = QString::fromUtf8(utf8)](EditboxEx& box) { Paste(box, text); };
}

Step Committing(const char* utf8) {
  return [text = QString::fromUtf8(utf8)](EditboxEx& box) { Commit(box, text); };
}

Step Pressing(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  return [=](EditboxEx& box) { Key(box, key, modifiers); };
}

// Steps run left to right; nesting Then yields sequences of three or more.
Step Then(Step first, Step second) {
  return [=](EditboxEx& box) {
    first(box);
    second(box);
  };
}

// A key with the text a keyboard layout gives it, whatever the modifiers.
Step KeyWithText(Qt::Key key, const char* utf8, Qt::KeyboardModifiers modifiers) {
  // The modifiers are set but the text still carries the character, as layouts do with Alt or with
  // AltGr, which arrives as Ctrl+Alt.
  return [=, text = QString::fromUtf8(utf8)](EditboxEx& box) {
    QTest::sendKeyEvent(QTest::Click, box.line(), key, text, modifiers);
  };
}

// For rows that need no preparation.
const Step kNothing = [](EditboxEx&) {};
// home(false) moves the cursor to the start without selecting.
const Step kHome = [](EditboxEx& box) { box.line()->home(false); };
// selectAll is called directly, so the selection does not depend on any key binding or on a
// filter.
const Step kSelectAll = [](EditboxEx& box) { box.line()->selectAll(); };

}  // namespace

class EditboxExTest : public QObject {
  Q_OBJECT

 private slots:
  void raisesOneChangePerEditingStep_data();
  void raisesOneChangePerEditingStep();
  void editingKeysRaiseOneChangeEach_data();
  void editingKeysRaiseOneChangeEach();
  void contentIsTheTextShown_data();
  void contentIsTheTextShown();
  void keepsToItsByteMaximum_data();
  void keepsToItsByteMaximum();
  void digitsOnlyFilterRefusesWholeInsertions_data();
  void digitsOnlyFilterRefusesWholeInsertions();
  void filterRefusesTheEditingCommands_data();
  void filterRefusesTheEditingCommands();
  void rightClickMenuPastesAndCanBeRefused();
  void settingTheContentRaisesNothing();
};

void EditboxExTest::raisesOneChangePerEditingStep_data() {
  QTest::addColumn<QString>("start");
  QTest::addColumn<Step>("prepare");  // before the events are counted
  QTest::addColumn<Step>("act");
  QTest::addColumn<QString>("expected");
  QTest::addColumn<int>("changes");

  QTest::newRow("typed letters") << "" << kNothing << Pressing(Qt::Key_A) << "a" << 1;
  // Each typed character is its own insertion and raises its own change.
  QTest::newRow("typed Chinese, one per character") << "" << kNothing << Typing("物品名") << "物品名" << 3;
  QTest::newRow("input method commit") << "" << kNothing << Committing("中文名") << "中文名" << 1;
  QTest::newRow("paste") << "ab" << kNothing << Pasting("火焰") << "ab火焰" << 1;
  // Pasted text keeps only what comes before the first newline, still as one change.
  QTest::newRow("paste keeps the first line") << "" << kNothing << Pasting("12\n34") << "12" << 1;
  QTest::newRow("cut") << "abc" << kSelectAll << Pressing(Qt::Key_X, Qt::ControlModifier) << "" << 1;
  // The prepare step types "ab" before the spy exists; one Ctrl+Z then removes both letters as a
  // single change.
  QTest::newRow("undo") << "" << Typing("ab") << Pressing(Qt::Key_Z, Qt::ControlModifier) << "" << 1;
  QTest::newRow("backspace") << "ab" << kNothing << Pressing(Qt::Key_Backspace) << "a" << 1;
  // Backspace and Delete count even when they remove nothing, so three backspaces on "a" raise
  // three changes though only the first deletes.
  QTest::newRow("backspace on empty text") << "" << kNothing << Pressing(Qt::Key_Backspace) << "" << 1;
  QTest::newRow("delete at the end") << "ab" << kNothing << Pressing(Qt::Key_Delete) << "ab" << 1;
  QTest::newRow("three backspaces on one letter")
      << "a" << kNothing
      << Then(Pressing(Qt::Key_Backspace), Then(Pressing(Qt::Key_Backspace), Pressing(Qt::Key_Backspace))) << "" << 3;
  // Copy, select all and cursor moves alter no text and raise no change.
  QTest::newRow("copy") << "ab" << kSelectAll << Pressing(Qt::Key_C, Qt::ControlModifier) << "ab" << 0;
  QTest::newRow("select all") << "ab" << kNothing << Pressing(Qt::Key_A, Qt::ControlModifier) << "ab" << 0;
  QTest::newRow("cursor moves") << "ab" << kNothing << Then(Pressing(Qt::Key_Left), Pressing(Qt::Key_Home)) << "ab"
                                << 0;
}

void EditboxExTest::raisesOneChangePerEditingStep() {
  QFETCH(QString, start);
  QFETCH(Step, prepare);
  QFETCH(Step, act);
  QFETCH(QString, expected);
  QFETCH(int, changes);

  EditboxEx box;
  // setContent and prepare both run before the spy is attached, so only act is counted.
  box.setContent(Utf8ToGbk(start.toStdString()));
  prepare(box);
  QSignalSpy changed(&box, &EditboxEx::changed);
  act(box);

  // The content is compared in the form Utf8ToGbk gives the expected UTF-8 text.
  QCOMPARE(box.content(), Utf8ToGbk(expected.toStdString()));
  QCOMPARE(changed.count(), changes);
}

void EditboxExTest::editingKeysRaiseOneChangeEach_data() {
  QTest::addColumn<Step>("prepare");  // on "ab cd", the cursor at its end
  QTest::addColumn<Qt::Key>("key");
  QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
  // A row runs only where keyBindings of boundTo contains the pressed combination; UnknownKey rows
  // run everywhere.
  QTest::addColumn<QKeySequence::StandardKey>("boundTo");  // UnknownKey: any scheme
  QTest::addColumn<QString>("expected");
  QTest::addColumn<int>("changes");

  const auto none = QKeySequence::UnknownKey;
  const Qt::KeyboardModifiers ctrl = Qt::ControlModifier;
  const Qt::KeyboardModifiers shift = Qt::ShiftModifier;
  // On "ab cd" with the cursor at the end, Ctrl+Backspace removes "cd"; from Home, Ctrl+Delete
  // removes "ab " instead.
  QTest::newRow("Ctrl+Backspace deletes a word")
      << kNothing << Qt::Key_Backspace << ctrl << QKeySequence::DeleteStartOfWord << "ab " << 1;
  QTest::newRow("Ctrl+Delete deletes a word")
      << kHome << Qt::Key_Delete << ctrl << QKeySequence::DeleteEndOfWord << "cd" << 1;
  QTest::newRow("Shift+Delete cuts") << kSelectAll << Qt::Key_Delete << shift << QKeySequence::Cut << "" << 1;
  // The clipboard holds " ef", so pasting at the end gives "ab cd ef".
  QTest::newRow("Shift+Insert pastes") << kNothing << Qt::Key_Insert << shift << QKeySequence::Paste << "ab cd ef" << 1;
  QTest::newRow("Ctrl+K deletes to the end") << kHome << Qt::Key_K << ctrl << QKeySequence::DeleteEndOfLine << "" << 1;
  // Unlike Backspace on empty text, Ctrl+K that deletes nothing raises no change.
  QTest::newRow("Ctrl+K at the end changes nothing")
      << kNothing << Qt::Key_K << ctrl << QKeySequence::DeleteEndOfLine << "ab cd" << 0;
  QTest::newRow("Ctrl+U deletes the line")
      << kNothing << Qt::Key_U << ctrl << QKeySequence::DeleteCompleteLine << "" << 1;
  // Backspace removes "d" and Ctrl+Z restores it, both before counting; Ctrl+Shift+Z then redoes
  // the removal and leaves "ab c".
  QTest::newRow("Ctrl+Shift+Z redoes") << Then(Pressing(Qt::Key_Backspace), Pressing(Qt::Key_Z, ctrl)) << Qt::Key_Z
                                       << (ctrl | shift) << QKeySequence::Redo << "ab c" << 1;
  QTest::newRow("Home moves only") << kNothing << Qt::Key_Home << Qt::KeyboardModifiers() << none << "ab cd" << 0;
}

void EditboxExTest::editingKeysRaiseOneChangeEach() {
  QFETCH(Step, prepare);
  QFETCH(Qt::Key, key);
  QFETCH(Qt::KeyboardModifiers, modifiers);
  QFETCH(QKeySequence::StandardKey, boundTo);
  QFETCH(QString, expected);
  QFETCH(int, changes);

  // The sequence of one key with its modifiers, matched against the platform's bindings.
  const QKeySequence pressed(QKeyCombination(modifiers, key));
  if (boundTo != QKeySequence::UnknownKey && !QKeySequence::keyBindings(boundTo).contains(pressed))
    QSKIP("not an editing key in this platform's key scheme");
  QGuiApplication::clipboard()->setText(QStringLiteral(" ef"));
  EditboxEx box;
  box.setContent("ab cd");
  // end(false) puts the cursor after "ab cd" without selecting.
  box.line()->end(false);
  prepare(box);
  QSignalSpy changed(&box, &EditboxEx::changed);
  Key(box, key, modifiers);

  QCOMPARE(box.content(), Utf8ToGbk(expected.toStdString()));
  QCOMPARE(changed.count(), changes);
}

void EditboxExTest::contentIsTheTextShown_data() {
  QTest::addColumn<Step>("act");
  QTest::addColumn<QString>("expected");  // after "ab"

  // QLineEdit's default maxLength is 32767, yet the row expects all 40,000 characters to stay, so
  // the box must not keep that default.
  const QString longPaste(40000, u'x');
  QTest::newRow("paste beyond 32,767 characters")
      << Step([=](EditboxEx& box) { Paste(box, longPaste); }) << "ab" + longPaste;
  const QString withNul = QStringLiteral("Ab") + QChar(0) + QStringLiteral("Power");
  // Text after a NUL is dropped, so "Ab", NUL, "Power" appended to "ab" gives "abAb", for paste
  // and commit alike.
  QTest::newRow("paste cut at a NUL") << Step([=](EditboxEx& box) { Paste(box, withNul); }) << "abAb";
  QTest::newRow("commit cut at a NUL") << Step([=](EditboxEx& box) { Commit(box, withNul); }) << "abAb";
  // An insertion holding a character the content cannot carry is refused whole: "火" with an emoji
  // leaves "ab", while the euro sign below is kept.
  QTest::newRow("pasted emoji refused") << Pasting("火\U0001F525") << "ab";
  QTest::newRow("typed emoji refused") << KeyWithText(Qt::Key_unknown, "\U0001F525", Qt::NoModifier) << "ab";
  QTest::newRow("typed Hangul refused") << Typing("한") << "ab";
  QTest::newRow("committed Hangul refused") << Committing("한국") << "ab";
  QTest::newRow("euro sign of code page 936") << Pasting("€") << "ab€";
  // Alt and AltGr keys that carry text insert it instead of acting as shortcuts.
  QTest::newRow("letter typed with Alt") << KeyWithText(Qt::Key_X, "x", Qt::AltModifier) << "abx";
  QTest::newRow("character typed with AltGr")
      << KeyWithText(Qt::Key_Q, "@", Qt::ControlModifier | Qt::AltModifier) << "ab@";
}

void EditboxExTest::contentIsTheTextShown() {
  QFETCH(Step, act);
  QFETCH(QString, expected);

  EditboxEx box;
  box.setContent("ab");
  box.line()->end(false);
  QSignalSpy changed(&box, &EditboxEx::changed);
  act(box);

  QCOMPARE(box.line()->text(), expected);
  QCOMPARE(box.content(), Utf8ToGbk(expected.toStdString()));
  // Every row raises exactly one change, even the refused insertions that leave the text at "ab".
  QCOMPARE(changed.count(), 1);
}

void EditboxExTest::keepsToItsByteMaximum_data() {
  QTest::addColumn<int>("maximum");
  QTest::addColumn<QString>("start");
  QTest::addColumn<Step>("act");
  QTest::addColumn<QString>("expected");

  // The maximum counts bytes: the rows treat an ASCII character as one byte and a Chinese one as
  // two, so "1" plus "a中b" fits "1a中" (4) and drops "b", and a commit of "中文字" keeps "中文".
  QTest::newRow("a fifth digit is refused") << 4 << "1234" << Pressing(Qt::Key_5) << "1234";
  QTest::newRow("paste is cut to the free bytes") << 4 << "12" << Pasting("3456") << "1234";
  QTest::newRow("double-byte char without room for both bytes") << 4 << "123" << Typing("中") << "123";
  QTest::newRow("paste stops before a split character") << 4 << "123" << Pasting("中文") << "123";
  QTest::newRow("paste of mixed widths") << 4 << "1" << Pasting("a中b") << "1a中";
  QTest::newRow("commit is cut too") << 4 << "" << Committing("中文字") << "中文";
  // A selected text's bytes count as free, so "98765" replaces all of "1234" and is cut to "9876".
  QTest::newRow("a selection's bytes are free") << 4 << "1234" << Then(kSelectAll, Pasting("98765")) << "9876";
  // A maximum of 0 sets no limit.
  QTest::newRow("no maximum") << 0 << "" << Pasting("player.additem 0001F4AE 100") << "player.additem 0001F4AE 100";
}

void EditboxExTest::keepsToItsByteMaximum() {
  QFETCH(int, maximum);
  QFETCH(QString, start);
  QFETCH(Step, act);
  QFETCH(QString, expected);

  EditboxEx box;
  box.setMaxLength(maximum);
  box.setContent(Utf8ToGbk(start.toStdString()));
  act(box);

  QCOMPARE(box.content(), Utf8ToGbk(expected.toStdString()));
}

void EditboxExTest::digitsOnlyFilterRefusesWholeInsertions_data() {
  QTest::addColumn<Step>("act");
  QTest::addColumn<QString>("expected");

  QTest::newRow("typed digit") << Pressing(Qt::Key_7) << "17";
  QTest::newRow("typed letter") << Pressing(Qt::Key_A) << "1";
  QTest::newRow("typed blank") << Pressing(Qt::Key_Space) << "1";
  QTest::newRow("pasted digits") << Pasting("23") << "123";
  // An insertion with any non-digit is refused entirely, not filtered character by character.
  QTest::newRow("pasted digits with a letter") << Pasting("12a3") << "1";
  // The full-width digit does not pass, only the ASCII digits do.
  QTest::newRow("committed full-width digits") << Committing("２") << "1";
  // The digits pass the filter, but with "1" already there the 4-byte maximum keeps only "987".
  QTest::newRow("pasted digits beyond the maximum") << Pasting("98765") << "1987";
}

void EditboxExTest::digitsOnlyFilterRefusesWholeInsertions() {
  QFETCH(Step, act);
  QFETCH(QString, expected);

  EditboxEx box;
  box.setMaxLength(4);
  // Filters are bit flags joined with |; the context-menu bit affects none of these rows.
  box.setInputFilter(exui::kFilterDigitsOnly | exui::kFilterRefuseContextMenu);
  box.setContent("1");
  act(box);

  QCOMPARE(box.content(), Utf8ToGbk(expected.toStdString()));
}

void EditboxExTest::filterRefusesTheEditingCommands_data() {
  QTest::addColumn<unsigned>("filter");
  QTest::addColumn<Step>("act");
  QTest::addColumn<QString>("expected");
  QTest::addColumn<QString>("clipboard");

  // Ctrl+A goes through the keyboard, so refusing select all makes "x" append and give "abx",
  // while with no filter "x" replaces the selection.
  const Step selectAllAndType = Then(Pressing(Qt::Key_A, Qt::ControlModifier), Pressing(Qt::Key_X));
  // The last column is the clipboard expected afterwards; "before" shows that the refused cut or
  // copy wrote nothing, and the paste row expects "zz" because Pasting put it there.
  QTest::newRow("paste") << unsigned(exui::kFilterRefusePaste) << Pasting("zz") << "ab"
                         << "zz";
  QTest::newRow("cut") << unsigned(exui::kFilterRefuseCut) << Then(kSelectAll, Pressing(Qt::Key_X, Qt::ControlModifier))
                       << "ab"
                       << "before";
  QTest::newRow("copy") << unsigned(exui::kFilterRefuseCopy)
                        << Then(kSelectAll, Pressing(Qt::Key_C, Qt::ControlModifier)) << "ab"
                        << "before";
  QTest::newRow("select all") << unsigned(exui::kFilterRefuseSelectAll) << selectAllAndType << "abx"
                              << "before";
  QTest::newRow("nothing refused") << unsigned(exui::kFilterNone) << selectAllAndType << "x"
                                   << "before";
}

void EditboxExTest::filterRefusesTheEditingCommands() {
  QFETCH(unsigned, filter);
  QFETCH(Step, act);
  QFETCH(QString, expected);
  QFETCH(QString, clipboard);

  // Each row starts with "before" on the clipboard.
  QGuiApplication::clipboard()->setText(QStringLiteral("before"));
  EditboxEx box;
  box.setInputFilter(filter);
  box.setContent("ab");
  act(box);

  QCOMPARE(box.content(), Utf8ToGbk(expected.toStdString()));
  QCOMPARE(QGuiApplication::clipboard()->text(), clipboard);
}

void EditboxExTest::rightClickMenuPastesAndCanBeRefused() {
  QWidget window;
  auto* box = new EditboxEx(&window);
  box->setGeometry(10, 10, 200, 40);
  window.show();
  QVERIFY(QTest::qWaitForWindowExposed(&window));
  QGuiApplication::clipboard()->setText(QStringLiteral("12"));
  QSignalSpy changed(box, &EditboxEx::changed);

  // The context-menu request goes straight to the line; the menu it opens is found as the active
  // popup, and its paste action by the start of its text.
  QContextMenuEvent request(QContextMenuEvent::Mouse, QPoint(5, 5), box->line()->mapToGlobal(QPoint(5, 5)));
  QApplication::sendEvent(box->line(), &request);
  auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  QVERIFY(menu);
  QAction* paste = nullptr;
  for (QAction* action : menu->actions())
    if (action->text().startsWith(QString::fromUtf8("粘贴"))) paste = action;
  QVERIFY(paste);
  paste->trigger();
  // The menu is closed so that no popup is left over for the refused case below.
  menu->close();
  QCOMPARE(box->content(), Text("12"));
  QCOMPARE(changed.count(), 1);

  box->setInputFilter(exui::kFilterRefuseContextMenu);
  QApplication::sendEvent(box->line(), &request);
  // Once the filter refuses the context menu, the same request opens no popup at all.
  QCOMPARE(QApplication::activePopupWidget(), nullptr);
}

void EditboxExTest::settingTheContentRaisesNothing() {
  EditboxEx box;
  box.setMaxLength(4);
  QSignalSpy changed(&box, &EditboxEx::changed);
  // setContent keeps text longer than the maximum of 4 as set, caption reads the same text, and no
  // change is raised.
  box.setContent(Gbk("搜索文字"));
  QCOMPARE(box.caption(), Gbk("搜索文字"));
  QCOMPARE(changed.count(), 0);
}

QTEST_MAIN(EditboxExTest)
#include "EditboxExTest.moc"
