// Puzzles in and out as text through the window: paste, copy, copy with
// candidates, import of text files, and a file named on the command line.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTest>

#include "app/main_window.h"
#include "engine/messages.h"
#include "files/puzzle_files.h"
#include "engine/puzzle_line.h"
#include "files/pencil_mark_grid.h"
#include "files/puzzle_reader.h"
#include "tests/app/fake_dialogs.h"
#include "tests/app/widgets.h"
#include "tests/app/window_fixture.h"
#include "tests/app/window_states.h"
#include "tests/engine/puzzles.h"

namespace masume {
namespace {

using testing::FakeDialogs;

// Feeds one puzzle to the main window as clipboard text, as imported files and as a start-up path,
// then compares the engine's digits, the step number, the memo and the window's States text with
// what went in. kLine is that puzzle: 81 characters, row by row, with a dot for an open cell.
// FakeDialogs takes the place of the real dialogs: a test sets openAnswer before it triggers an
// import, and reads messages and opened afterwards. Those records pile up, so a test that counts
// them empties them first.
const std::string kLine(testing::kEasy);

class TextCommandsTest : public testing::WindowTest {
protected:
    // Goes through the menu action and not the keyboard, so the widget in focus plays no part. The
    // text stays on the clipboard afterwards, until the next copy or paste replaces it.
    void Paste(const QString& text) {
        QGuiApplication::clipboard()->setText(text);
        w.pasteAction->trigger();
    }
    QString Path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }
    // The bytes go out unchanged: without QIODevice::Text no line ends are translated, so CRLF and
    // CP932 input reach the reader exactly as given. The QFile closes as it goes out of scope,
    // before the window opens the path. A failed ASSERT leaves only this helper, not the test that
    // called it.
    void Write(const char* name, const std::string& bytes) {
        QFile f(Path(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes.data(), static_cast<qint64>(bytes.size()));
    }
    // Joins the step number, the digits, the States text and the memo with slashes, so one string
    // comparison tells whether a refused paste touched one of them. Candidate lists are not part
    // of it.
    std::string Snapshot() {
        return std::to_string(window.engine().CurStep()) + "/" + testing::Digits(window.engine()) + "/" +
               testing::States(window).toStdString() + "/" + w.memoField->text().toStdString();
    }

    // Made afresh for each test and removed with its files at the end, so fixed names such as p.ss
    // cannot clash between tests.
    QTemporaryDir dir;
};

TEST_F(TextCommandsTest, EditMenuFollowsTheStepFileMenu) {
    const QList<QAction*> bar = w.menuBar->actions();
    const int steps = static_cast<int>(bar.indexOf(w.stepsMenu->menuAction()));
    // indexOf gives -1 for a menu that is not in the bar, and -1 + 1 = 0 would then compare the
    // first menu instead.
    ASSERT_GE(steps, 0);
    EXPECT_EQ(bar.value(steps + 1)->text(), "編集(&E)");
    EXPECT_EQ(w.pasteAction->text(), "問題を貼り付け(&P)");
    EXPECT_EQ(w.pasteAction->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_V));
    EXPECT_EQ(w.copyAction->text(), "問題をコピー(&C)");
    EXPECT_EQ(w.copyAction->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_C));
    EXPECT_EQ(w.copyCandidatesAction->text(), "候補付きでコピー(&K)");
    EXPECT_EQ(w.importAction->text(), "読み込み(&I)…");
    EXPECT_EQ(w.printAction->text(), "印刷(&P)…");
    EXPECT_EQ(w.saveImageAction->text(), "画像として保存(&G)…");
    // The first items keep their places: 開く, 保存 first, 終了 last.
    const QList<QAction*> data = w.problemMenu->actions();
    EXPECT_EQ(data.first(), w.openProblemAction);
    EXPECT_EQ(data.value(1), w.saveProblemAction);
    EXPECT_EQ(data.last(), w.quitAction);
}

TEST_F(TextCommandsTest, PastedPuzzleIsStepZeroReadyToStepAsAnOpenedProblem) {
    QTest::mousePress(w.board, Qt::LeftButton, Qt::NoModifier, QPoint(20, 30));  // some work to throw away
    QTest::mouseRelease(w.board, Qt::LeftButton, Qt::NoModifier, QPoint(300, 300));
    Paste(QString::fromLatin1(kLine));
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join("|").toStdString();
    EXPECT_EQ(testing::Digits(window.engine()), kLine);
    EXPECT_EQ(window.engine().CurStep(), 0);
    // Together with CurStep this shows that the paste started a new history, with no later steps
    // left to replay.
    EXPECT_EQ(window.engine().LastStep(), 0);
    EXPECT_EQ(window.stepLine(), "0");
    EXPECT_EQ(testing::States(window), "進 初期化 保存 Data保存 B");
    EXPECT_EQ(window.engine().board().at(1, 1), 5) << "a given";
    QTest::mousePress(w.stepButton, Qt::LeftButton);
    QTest::mouseRelease(w.stepButton, Qt::LeftButton);
    EXPECT_EQ(window.engine().CurStep(), 1) << "ready to step";
}

TEST_F(TextCommandsTest, RefusedTextChangesNothing) {
    Paste(QString::fromLatin1(kLine));
    w.memoField->setText("kept");
    const std::string before = Snapshot();
    std::string duplicate(kLine);
    duplicate[2] = '5';  // a second 5 in row 1
    std::string diagonal(81, '.');
    diagonal[0] = '5';
    diagonal[80] = '5';  // 5 twice on the main diagonal: refused in X mode only
    for (const std::string& text : {std::string("hello"), duplicate, std::string(kLine).substr(0, 60)}) {
        dialogs.Forget();
        Paste(QString::fromStdString(text));
        ASSERT_EQ(dialogs.messages.size(), 1) << text;
        EXPECT_EQ(Snapshot(), before) << text;
    }
    w.basicMode->setChecked(true);
    dialogs.Forget();
    Paste(QString::fromStdString(diagonal));
    EXPECT_TRUE(dialogs.messages.isEmpty()) << "no diagonal in Basic mode";
}

// An ordinary puzzle pasted in X mode repeats a digit on a diagonal: the
// refusal says so and offers Basic mode; No changes nothing, Yes takes the
// puzzle in Basic mode.
TEST_F(TextCommandsTest, APuzzleOfTheOtherModeIsOfferedInThatMode) {
    Paste(QString::fromLatin1(kLine));
    w.xMode->setChecked(true);
    const std::string before = Snapshot();
    std::string diagonal(81, '.');
    diagonal[0] = '5';
    diagonal[80] = '5';  // 5 twice on the main diagonal: refused in X mode only
    dialogs.Forget();
    dialogs.askAnswer = false;
    Paste(QString::fromStdString(diagonal));
    ASSERT_EQ(dialogs.questions.size(), 1);
    EXPECT_TRUE(dialogs.questions[0].contains("対角線")) << "it says why";
    EXPECT_TRUE(dialogs.questions[0].contains("B モードで取り込みますか")) << dialogs.questions[0].toStdString();
    EXPECT_TRUE(dialogs.messages.isEmpty());
    EXPECT_EQ(Snapshot(), before) << "No: nothing changes";

    dialogs.askAnswer = true;
    Paste(QString::fromStdString(diagonal));
    EXPECT_EQ(testing::Digits(window.engine()), diagonal);
    EXPECT_FALSE(window.engine().XMode()) << "taken in Basic mode";
    EXPECT_TRUE(w.basicMode->isChecked());
    EXPECT_EQ(window.engine().CurStep(), 0);

    // A text that no mode reads is refused as before, with no question.
    w.xMode->setChecked(true);
    dialogs.Forget();
    std::string row(kLine);
    row[2] = '5';
    Paste(QString::fromStdString(row));
    EXPECT_TRUE(dialogs.questions.isEmpty());
    EXPECT_EQ(dialogs.messages.size(), 1);
}

TEST_F(TextCommandsTest, CopyThenPasteGivesTheSamePuzzle) {
    Paste(QString::fromLatin1(kLine));
    QTest::mousePress(w.stepButton, Qt::LeftButton);  // a step with solved digits and lists
    QTest::mouseRelease(w.stepButton, Qt::LeftButton);
    const std::string shown = testing::Digits(window.engine());
    w.copyAction->trigger();
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), shown);
    // Pastes what the copy has just left on the clipboard. The digits solved in step 1 come back
    // as part of the puzzle, so the digits match while the step number returns to 0.
    w.pasteAction->trigger();
    EXPECT_EQ(testing::Digits(window.engine()), shown);
    EXPECT_EQ(window.engine().CurStep(), 0);
}

// Once a step shows its lists (two or more candidates each, hand-struck ones
// included), the grid reads back to the digits on show.  (At step 0, a cell
// that elimination leaves with one candidate is written as that digit, as
// HoDoKu writes it, and so reads back as a given.)
TEST_F(TextCommandsTest, CopyWithCandidatesReadsBackToTheSameGivens) {
    Paste(QString::fromLatin1(kLine));
    QTest::mousePress(w.stepButton, Qt::LeftButton);
    QTest::mouseRelease(w.stepButton, Qt::LeftButton);
    // Strike 2 from (3, 1)'s list "124" by hand: the copy keeps it struck.
    QTest::mousePress(w.board, Qt::RightButton, Qt::NoModifier, QPoint(20, 70));
    QTest::mouseRelease(w.board, Qt::RightButton, Qt::NoModifier, QPoint(52 + 50 * 3 - 25, 6 + 25));
    ASSERT_EQ(window.engine().history().at(window.engine().CurStep(), 3, 1), "14");
    const std::string shown = testing::Digits(window.engine());
    w.copyCandidatesAction->trigger();
    const QString grid = QGuiApplication::clipboard()->text();
    EXPECT_TRUE(grid.startsWith(".---")) << grid.toStdString();
    EXPECT_TRUE(grid.contains(":---")) << "HoDoKu's band lines";
    const QByteArray utf8 = grid.toUtf8();
    const auto read = ReadPuzzleText(std::string_view(utf8.constData(), static_cast<size_t>(utf8.size())), false);
    ASSERT_TRUE(std::holds_alternative<TextPuzzle>(read)) << JapaneseText(std::get<TextRefusal>(read).what);
    std::string givens;
    for (int pos = 0; pos < 81; ++pos) {
        const int d = std::get<TextPuzzle>(read).digits[CellAtLinePosition(pos)];
        givens += d ? static_cast<char>('0' + d) : '.';
    }
    EXPECT_EQ(givens, shown);
    EXPECT_NE(grid.indexOf(QStringLiteral(" 14 ")), -1) << "the struck candidate stays struck";
}

// With the memo field in focus, Ctrl+C and Ctrl+V act on its text.
TEST_F(TextCommandsTest, MemoFieldKeepsItsCopyAndPaste) {
    Paste(QString::fromLatin1(kLine));
    window.show();
    // Key events follow the focus, and a field has it only in an active window.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    w.memoField->setText("memo text");
    w.memoField->setFocus();
    w.memoField->selectAll();
    QTest::keyClick(w.memoField, Qt::Key_C, Qt::ControlModifier);
    // Had the window's own copy action taken the key, the clipboard would hold the board's digits.
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "memo text");
    w.memoField->clear();
    QGuiApplication::clipboard()->setText("pasted");
    QTest::keyClick(w.memoField, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(w.memoField->text(), "pasted");
    EXPECT_EQ(testing::Digits(window.engine()), kLine) << "the board is left alone";
}

TEST_F(TextCommandsTest, ImportedFilesGiveTheirFirstPuzzleAndMemo) {
    std::string sdk =
        "#ATester\r\n#C"
        "\x83\x81\x83\x82"
        " from Windows\r\n[Puzzle]\r\n";
    // Row r starts at character r * 9, so r = 1 takes characters 9 to 17.
    for (int r = 0; r < 9; ++r) sdk += std::string(kLine).substr(static_cast<size_t>(r) * 9, 9) + "\r\n";
    Write("p.sdk", sdk);
    std::string ss = "*-----------*\n";
    for (int r = 0; r < 9; ++r) {
        const std::string row = std::string(kLine).substr(static_cast<size_t>(r) * 9, 9);
        // This append takes a start and a length: characters 0-2, 3-5 and 6-8 of the row, one
        // group for each box.
        ss.append("|").append(row, 0, 3).append("|").append(row, 3, 3).append("|").append(row, 6, 3).append("|\n");
        if (r == 2 || r == 5) ss += "|---+---+---|\n";
    }
    ss += "*-----------*\n";
    Write("p.ss", ss);
    Write("two.txt", std::string(kLine) + "\n" + std::string(81, '.') + "\n");

    for (const char* name : {"p.sdk", "p.ss", "two.txt"}) {
        // Without this, the board left by the previous file could pass for a successful import of
        // the next.
        w.clearButton->click();
        dialogs.Forget();
        dialogs.openAnswer = Path(name);
        w.importAction->trigger();
        ASSERT_EQ(dialogs.opened.size(), 1u);
        EXPECT_TRUE(dialogs.opened[0].filters.first().contains("*.sdk")) << name;
        EXPECT_TRUE(dialogs.messages.isEmpty()) << name << dialogs.messages.join("|").toStdString();
        EXPECT_EQ(testing::Digits(window.engine()), kLine) << name;
        EXPECT_EQ(w.fileNameField->text(), QString::fromLatin1(name));
        EXPECT_EQ(testing::States(window), "進 初期化 保存 Data保存 B") << name;
        // Each round expects exactly one file dialog, so the record must be empty before the next.
        dialogs.opened.clear();
    }
    w.clearButton->click();
    dialogs.openAnswer = Path("p.sdk");
    w.importAction->trigger();
    EXPECT_EQ(w.memoField->text(), "メモ from Windows") << "the .sdk comment, read from CP932";
}

// `Masume FILE` opens the file once the window is up: the start-up tick
// (which clears the work) does not take it away again.
TEST_F(TextCommandsTest, FileNamedAtStartOpensAfterTheStartUpTick) {
    std::array<int, 81> board{};
    // A dot becomes 0 and a digit character its value, '5' - '0' = 5, stored in the engine's cell
    // order.
    for (int pos = 0; pos < 81; ++pos) board[CellAtLinePosition(pos)] = kLine[pos] == '.' ? 0 : kLine[pos] - '0';
    Write("p.mzd", WriteProblemFile(board, true, "m"));
    // Two grids make steps 0 and 1; the file is expected to open at the last, step 1.
    Write("s.mzt", WriteStepFile({testing::GridTexts(kLine), testing::GridTexts(kLine)}, false, "steps"));
    Write("p.ss", std::string(kLine) + "\n");
    const struct {
        const char* name;
        int step;
        const char* memo;
    } cases[] = {{"p.mzd", 0, "m"}, {"s.mzt", 1, "steps"}, {"p.ss", 0, ""}};
    for (const auto& c : cases) {
        // Declared before the window that uses it, so it is destroyed after it.
        FakeDialogs d;
        MainWindow f(d, 768);
        f.OpenAtStart(Path(c.name));
        testing::Widgets fw{f};
        // Waiting runs the event loop. Once the refresh timer is inactive the start-up tick has
        // passed, and the checks see what it left.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !fw.refreshTimer->isActive(); }, 2000));
        EXPECT_TRUE(d.messages.isEmpty()) << c.name << d.messages.join("|").toStdString();
        EXPECT_EQ(testing::Digits(f.engine()), kLine) << c.name;
        EXPECT_EQ(f.engine().CurStep(), c.step) << c.name;
        EXPECT_EQ(fw.memoField->text(), c.memo) << c.name;
        EXPECT_EQ(fw.fileNameField->text(), c.name);
    }
    FakeDialogs d;
    MainWindow f(d, 768);
    f.OpenAtStart(Path("missing.mzd"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !d.messages.isEmpty(); }, 2000));
    EXPECT_TRUE(d.messages[0].contains("missing.mzd"));
}

}  // namespace
}  // namespace masume
