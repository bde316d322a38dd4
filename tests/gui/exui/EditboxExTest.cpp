// The edit box through its real line: change events per editing step, the
// byte maximum, the input filter and the right-click menu.
#include "GbkLiteral.h"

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
Q_DECLARE_METATYPE(Step)

namespace {

void Key(EditboxEx& box, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::keyClick(box.line(), key, modifiers);
}

// One character with its text, the way a keyboard layout delivers it
// (QTest::keyClicks cannot take non-ASCII text).
void TypeChar(EditboxEx& box, const QString& character)
{
    QTest::sendKeyEvent(QTest::Click, box.line(), Qt::Key_unknown, character, Qt::NoModifier);
}

void Commit(EditboxEx& box, const QString& text)
{
    QInputMethodEvent event;
    event.setCommitString(text);
    QApplication::sendEvent(box.line(), &event);
}

void Paste(EditboxEx& box, const QString& clipboard)
{
    QGuiApplication::clipboard()->setText(clipboard);
    Key(box, Qt::Key_V, Qt::ControlModifier);
}

Step Typing(const char* utf8)
{
    return [text = QString::fromUtf8(utf8)](EditboxEx& box) {
        for (QChar c : text)
            TypeChar(box, QString(c));
    };
}

Step Pasting(const char* utf8)
{
    return [text = QString::fromUtf8(utf8)](EditboxEx& box) { Paste(box, text); };
}

Step Committing(const char* utf8)
{
    return [text = QString::fromUtf8(utf8)](EditboxEx& box) { Commit(box, text); };
}

Step Pressing(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    return [=](EditboxEx& box) { Key(box, key, modifiers); };
}

Step Then(Step first, Step second)
{
    return [=](EditboxEx& box) {
        first(box);
        second(box);
    };
}

const Step kNothing = [](EditboxEx&) {};
const Step kSelectAll = [](EditboxEx& box) { box.line()->selectAll(); };

} // namespace

class EditboxExTest : public QObject {
    Q_OBJECT

private slots:
    void raisesOneChangePerEditingStep_data();
    void raisesOneChangePerEditingStep();
    void keepsToItsByteMaximum_data();
    void keepsToItsByteMaximum();
    void digitsOnlyFilterRefusesWholeInsertions_data();
    void digitsOnlyFilterRefusesWholeInsertions();
    void filterRefusesTheEditingCommands_data();
    void filterRefusesTheEditingCommands();
    void rightClickMenuPastesAndCanBeRefused();
    void settingTheContentRaisesNothing();
};

void EditboxExTest::raisesOneChangePerEditingStep_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<Step>("prepare");  // before the events are counted
    QTest::addColumn<Step>("act");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<int>("changes");

    QTest::newRow("typed letters") << "" << kNothing << Pressing(Qt::Key_A) << "a" << 1;
    QTest::newRow("typed Chinese, one per character") << "" << kNothing << Typing("物品名") << "物品名" << 3;
    QTest::newRow("input method commit") << "" << kNothing << Committing("中文名") << "中文名" << 1;
    QTest::newRow("paste") << "ab" << kNothing << Pasting("火焰") << "ab火焰" << 1;
    QTest::newRow("paste keeps the first line") << "" << kNothing << Pasting("12\n34") << "12" << 1;
    QTest::newRow("cut") << "abc" << kSelectAll << Pressing(Qt::Key_X, Qt::ControlModifier) << "" << 1;
    QTest::newRow("undo") << "" << Typing("ab") << Pressing(Qt::Key_Z, Qt::ControlModifier) << "" << 1;
    QTest::newRow("backspace") << "ab" << kNothing << Pressing(Qt::Key_Backspace) << "a" << 1;
    QTest::newRow("backspace on empty text") << "" << kNothing << Pressing(Qt::Key_Backspace) << "" << 1;
    QTest::newRow("delete at the end") << "ab" << kNothing << Pressing(Qt::Key_Delete) << "ab" << 1;
    QTest::newRow("three backspaces on one letter")
        << "a" << kNothing
        << Then(Pressing(Qt::Key_Backspace), Then(Pressing(Qt::Key_Backspace), Pressing(Qt::Key_Backspace)))
        << "" << 3;
    QTest::newRow("copy") << "ab" << kSelectAll << Pressing(Qt::Key_C, Qt::ControlModifier) << "ab" << 0;
    QTest::newRow("select all") << "ab" << kNothing << Pressing(Qt::Key_A, Qt::ControlModifier) << "ab" << 0;
    QTest::newRow("cursor moves") << "ab" << kNothing << Then(Pressing(Qt::Key_Left), Pressing(Qt::Key_Home))
                                  << "ab" << 0;
}

void EditboxExTest::raisesOneChangePerEditingStep()
{
    QFETCH(QString, start);
    QFETCH(Step, prepare);
    QFETCH(Step, act);
    QFETCH(QString, expected);
    QFETCH(int, changes);

    EditboxEx box;
    box.setContent(Utf8ToGbk(start.toStdString()));
    prepare(box);
    QSignalSpy changed(&box, &EditboxEx::changed);
    act(box);

    QCOMPARE(box.content(), Utf8ToGbk(expected.toStdString()));
    QCOMPARE(changed.count(), changes);
}

void EditboxExTest::keepsToItsByteMaximum_data()
{
    QTest::addColumn<int>("maximum");
    QTest::addColumn<QString>("start");
    QTest::addColumn<Step>("act");
    QTest::addColumn<QString>("expected");

    QTest::newRow("a fifth digit is refused") << 4 << "1234" << Pressing(Qt::Key_5) << "1234";
    QTest::newRow("paste is cut to the free bytes") << 4 << "12" << Pasting("3456") << "1234";
    QTest::newRow("double-byte char without room for both bytes") << 4 << "123" << Typing("中") << "123";
    QTest::newRow("paste stops before a split character") << 4 << "123" << Pasting("中文") << "123";
    QTest::newRow("paste of mixed widths") << 4 << "1" << Pasting("a中b") << "1a中";
    QTest::newRow("commit is cut too") << 4 << "" << Committing("中文字") << "中文";
    QTest::newRow("a selection's bytes are free") << 4 << "1234" << Then(kSelectAll, Pasting("98765"))
                                                  << "9876";
    QTest::newRow("no maximum") << 0 << "" << Pasting("player.additem 0001F4AE 100") << "player.additem 0001F4AE 100";
}

void EditboxExTest::keepsToItsByteMaximum()
{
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

void EditboxExTest::digitsOnlyFilterRefusesWholeInsertions_data()
{
    QTest::addColumn<Step>("act");
    QTest::addColumn<QString>("expected");

    QTest::newRow("typed digit") << Pressing(Qt::Key_7) << "17";
    QTest::newRow("typed letter") << Pressing(Qt::Key_A) << "1";
    QTest::newRow("typed blank") << Pressing(Qt::Key_Space) << "1";
    QTest::newRow("pasted digits") << Pasting("23") << "123";
    QTest::newRow("pasted digits with a letter") << Pasting("12a3") << "1";
    QTest::newRow("committed full-width digits") << Committing("２") << "1";
    QTest::newRow("pasted digits beyond the maximum") << Pasting("98765") << "1987";
}

void EditboxExTest::digitsOnlyFilterRefusesWholeInsertions()
{
    QFETCH(Step, act);
    QFETCH(QString, expected);

    EditboxEx box;
    box.setMaxLength(4);
    box.setInputFilter(exui::kFilterDigitsOnly | exui::kFilterRefuseContextMenu);
    box.setContent("1");
    act(box);

    QCOMPARE(box.content(), Utf8ToGbk(expected.toStdString()));
}

void EditboxExTest::filterRefusesTheEditingCommands_data()
{
    QTest::addColumn<unsigned>("filter");
    QTest::addColumn<Step>("act");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QString>("clipboard");

    const Step selectAllAndType = Then(Pressing(Qt::Key_A, Qt::ControlModifier), Pressing(Qt::Key_X));
    QTest::newRow("paste") << unsigned(exui::kFilterRefusePaste) << Pasting("zz") << "ab" << "zz";
    QTest::newRow("cut") << unsigned(exui::kFilterRefuseCut) << Then(kSelectAll, Pressing(Qt::Key_X, Qt::ControlModifier))
                         << "ab" << "before";
    QTest::newRow("copy") << unsigned(exui::kFilterRefuseCopy)
                          << Then(kSelectAll, Pressing(Qt::Key_C, Qt::ControlModifier)) << "ab" << "before";
    QTest::newRow("select all") << unsigned(exui::kFilterRefuseSelectAll) << selectAllAndType << "abx" << "before";
    QTest::newRow("nothing refused") << unsigned(exui::kFilterNone) << selectAllAndType << "x" << "before";
}

void EditboxExTest::filterRefusesTheEditingCommands()
{
    QFETCH(unsigned, filter);
    QFETCH(Step, act);
    QFETCH(QString, expected);
    QFETCH(QString, clipboard);

    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    EditboxEx box;
    box.setInputFilter(filter);
    box.setContent("ab");
    act(box);

    QCOMPARE(box.content(), Utf8ToGbk(expected.toStdString()));
    QCOMPARE(QGuiApplication::clipboard()->text(), clipboard);
}

void EditboxExTest::rightClickMenuPastesAndCanBeRefused()
{
    QWidget window;
    auto* box = new EditboxEx(&window);
    box->setGeometry(10, 10, 200, 40);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QGuiApplication::clipboard()->setText(QStringLiteral("12"));
    QSignalSpy changed(box, &EditboxEx::changed);

    QContextMenuEvent request(QContextMenuEvent::Mouse, QPoint(5, 5), box->line()->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(box->line(), &request);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QVERIFY(menu);
    QAction* paste = nullptr;
    for (QAction* action : menu->actions())
        if (action->text().startsWith(QString::fromUtf8("粘贴")))
            paste = action;
    QVERIFY(paste);
    paste->trigger();
    menu->close();
    QCOMPARE(box->content(), Text("12"));
    QCOMPARE(changed.count(), 1);

    box->setInputFilter(exui::kFilterRefuseContextMenu);
    QApplication::sendEvent(box->line(), &request);
    QCOMPARE(QApplication::activePopupWidget(), nullptr);
}

void EditboxExTest::settingTheContentRaisesNothing()
{
    EditboxEx box;
    box.setMaxLength(4);
    QSignalSpy changed(&box, &EditboxEx::changed);
    box.setContent(Gbk("搜索文字"));
    QCOMPARE(box.caption(), Gbk("搜索文字"));
    QCOMPARE(changed.count(), 0);
}

QTEST_MAIN(EditboxExTest)
#include "EditboxExTest.moc"
