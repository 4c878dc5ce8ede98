// The file commands through the window, with the dialogs answered through
// the seam.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QClipboard>
#include <QGuiApplication>
#include <sys/stat.h>

#include "app/file_commands.h"
#include "app/main_window.h"
#include "engine/messages.h"
#include "files/puzzle_files.h"
#include "tests/app/fake_dialogs.h"
#include "tests/app/widgets.h"
#include "tests/app/window_fixture.h"
#include "tests/app/window_states.h"
#include "tests/files/fixtures.h"

namespace masume {
namespace {

using testing::FakeDialogs;

// Runs the commands on real files in a temporary folder of each test's own. A test writes a file,
// leaves an answer in the fake dialogs, triggers the command and then compares the window, the
// engine and the bytes on disk.
class FileCommandsTest : public testing::WindowTest {
protected:
    QString Path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }
    // The bytes go out unchanged, without text mode, so line ends and the memo's encoding are
    // exactly what the test gives.
    void Write(const char* name, const std::string& bytes) {
        QFile f(Path(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes.data(), static_cast<qint64>(bytes.size()));
    }
    std::string Read(const QString& path) {
        QFile f(path);
        // A fatal assertion cannot be used in a function that returns a value. This text makes the
        // caller's comparison fail readably instead.
        if (!f.open(QIODevice::ReadOnly)) return "(missing)";
        const QByteArray b = f.readAll();
        return std::string(b.constData(), static_cast<size_t>(b.size()));
    }
    void OpenProblem(const char* name) {
        // The answer has to be set before the command is triggered. The fake dialog hands it out
        // once and then goes back to cancelling.
        dialogs.openAnswer = Path(name);
        w.openProblemAction->trigger();
    }
    void OpenSteps(const char* name) {
        dialogs.openAnswer = Path(name);
        w.openStepsAction->trigger();
    }
    // Everything of the work that a refused command must leave alone.
    std::string Snapshot() {
        std::string s = std::to_string(window.engine().CurStep()) + "/" + std::to_string(window.engine().LastStep()) +
                        "/" + States().toStdString() + "/" + w.fileNameField->text().toStdString() + "/" +
                        w.memoField->text().toStdString() + "/" + window.stepLine().toStdString() + "/";
        // Steps 0 to 3 are read whatever the last step is, so text that a refused file left in a
        // step not yet reached is noticed too.
        for (int k = 0; k <= 3; ++k)
            for (int c = 1; c <= 9; ++c)
                for (int r = 1; r <= 9; ++r) s += window.engine().history().at(k, c, r) + ",";
        return s;
    }

    QTemporaryDir dir;
};

TEST_F(FileCommandsTest, OpeningAProblemFilePutsItOnShowAsStepZero) {
    Write("p.mzd", testing::kProblemFile);
    OpenProblem("p.mzd");

    ASSERT_EQ(dialogs.opened.size(), 1u);
    const FileDialogSpec& spec = dialogs.opened[0];
    EXPECT_EQ(spec.title, "Dataを読み込みます。");
    EXPECT_EQ(spec.filters, (QStringList{"Data File(*.mzd)", "All File(*.*)"}));
    EXPECT_EQ(spec.defaultSuffix, "mzd");
    EXPECT_EQ(spec.directory, QDir::currentPath());

    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join("|").toStdString();
    EXPECT_EQ(States(), "進 初期化 保存 Data保存 B");
    EXPECT_EQ(window.engine().history().at(0, 1, 1), "  5");
    // The first index is the column: the first record starts with 5, -3, -17, and these land in
    // columns 1, 2 and 3 of row 1.
    EXPECT_EQ(window.engine().board().at(1, 1), 5);
    EXPECT_EQ(window.engine().board().at(2, 1), -3);
    EXPECT_EQ(window.engine().board().at(3, 1), -17);
    EXPECT_TRUE(w.xMode->isChecked());
    EXPECT_EQ(w.memoField->text(), "メモ");
    EXPECT_EQ(w.fileNameField->text(), "p.mzd");
    EXPECT_EQ(window.stepLine(), "0");
    // A problem file brings no recorded steps to replay; after a step file this is false.
    EXPECT_TRUE(window.engine().ReplayOff());
    EXPECT_EQ(window.files().problemFileName(), "p.mzd");
}

TEST_F(FileCommandsTest, SavedProblemOpensAgainAsItWas) {
    Write("p.mzd", testing::kProblemFile);
    OpenProblem("p.mzd");
    QTest::mousePress(w.stepButton, Qt::LeftButton);  // candidates are not kept
    QTest::mouseRelease(w.stepButton, Qt::LeftButton);
    // Taken after the step, because this is the state the save writes and the reopened file must
    // match.
    const auto board = window.engine().BoardValues();

    dialogs.saveAnswer = Path("q.mzd");
    w.saveButton->click();
    ASSERT_EQ(dialogs.saved.size(), 1u);
    EXPECT_EQ(dialogs.saved[0].title, "Dataを保存します。");
    EXPECT_EQ(dialogs.saved[0].proposedName, "p.mzd");
    EXPECT_EQ(w.fileNameField->text(), "q.mzd");
    EXPECT_EQ(window.files().problemFileName(), "p.mzd") << "the next save proposes the file last opened";

    const std::string bytes = Read(Path("q.mzd"));
    // One row is 9 fields of 3 characters, 8 commas and the line end: 27 + 8 + 2 = 37 bytes.
    EXPECT_EQ(bytes.substr(0, 37), "  5, -3,-17,  0,  0,  0,  0,  0,  0\r\n");
    // The mode line comes before the memo, whose two characters take four bytes, the same ones the
    // opened file shows as メモ.
    EXPECT_NE(bytes.find("\r\nX\r\n\x83\x81\x83\x82\r\n"), std::string::npos);

    // Emptied first, so that the board, memo and mode checked below can only come from the saved
    // file.
    w.clearButton->click();
    OpenProblem("q.mzd");
    EXPECT_EQ(window.engine().BoardValues(), board);
    EXPECT_EQ(w.memoField->text(), "メモ");
    EXPECT_TRUE(w.xMode->isChecked());
}

TEST_F(FileCommandsTest, CancelledOpenKeepsTheWork) {
    Write("p.mzd", testing::kProblemFile);
    OpenProblem("p.mzd");
    const std::string before = Snapshot();
    // Drops what the setup logged, so the comparison below covers the two cancelled commands
    // alone.
    dialogs.Forget();
    w.openProblemAction->trigger();  // no answer: cancelled
    w.openStepsAction->trigger();
    // The order counts: each command shows its dialog, then beeps, then reports the cancellation.
    // The two differ only in the dialog's title.
    EXPECT_EQ(dialogs.log, (QStringList{"Open Dataを読み込みます。", "Beep",
                                        QStringLiteral("Message ") + QString::fromUtf8(text::kCancelled),
                                        "Open 手順Dataを読み込みます。", "Beep",
                                        QStringLiteral("Message ") + QString::fromUtf8(text::kCancelled)}));
    EXPECT_EQ(Snapshot(), before);
}

TEST_F(FileCommandsTest, MissingOrDamagedFilesAreRefusedAndTheWorkStays) {
    Write("p.mzd", testing::kProblemFile);
    OpenProblem("p.mzd");
    QTest::mousePress(w.stepButton, Qt::LeftButton);
    QTest::mouseRelease(w.stepButton, Qt::LeftButton);
    w.memoField->setText("my memo");
    std::string damaged = testing::kProblemFile;
    damaged.replace(damaged.find("-17"), 3, "-1x");
    Write("bad.mzd", damaged);
    std::string shortRecord = testing::StepFile();
    shortRecord.replace(0, 3, "B,5");
    Write("short.mzt", shortRecord);
    Write("big.mzt", "B,101\r\n");
    Write("cut.mzd", testing::kProblemFile.substr(0, 3 * 37));  // three rows of a download broken off
    Write("empty.mzd", "");

    const std::string before = Snapshot();
    const struct {
        bool steps;
        const char* name;
        const char* expect;  // in the message
    } cases[] = {
        {false, "none.mzd", "none.mzd"},
        {false, "bad.mzd", "1 行目"},
        {true, "short.mzt", "23 行目"},
        {true, "big.mzt", "1 行目"},
        {true, "none.mzt", "none.mzt"},
        {false, "cut.mzd", "盤の 4 行目がありません"},
        {false, "empty.mzd", "盤の 1 行目がありません"},
    };
    for (const auto& c : cases) {
        dialogs.Forget();
        c.steps ? OpenSteps(c.name) : OpenProblem(c.name);
        ASSERT_EQ(dialogs.messages.size(), 1) << c.name;
        EXPECT_TRUE(dialogs.messages[0].contains(QString::fromLatin1(c.name))) << c.name;
        EXPECT_TRUE(dialogs.messages[0].contains(QString::fromUtf8(c.expect))) << dialogs.messages[0].toStdString();
        EXPECT_EQ(Snapshot(), before) << c.name;
    }
}

// A memo longer than a line field usually holds comes in whole and goes
// out whole again: nothing of it is cut without a word.
TEST_F(FileCommandsTest, ALongMemoIsKeptWholeThroughOpenAndSave) {
    std::string file = testing::kProblemFile;
    const std::string memo(40000, 'm');
    file.replace(file.rfind("\x83\x81\x83\x82"), 4, memo);
    Write("long.mzd", file);
    OpenProblem("long.mzd");
    EXPECT_EQ(w.memoField->text().size(), 40000);
    dialogs.saveAnswer = Path("again.mzd");
    w.saveProblemAction->trigger();
    EXPECT_EQ(Read(Path("again.mzd")), file);
}

TEST_F(FileCommandsTest, StepFileRoundTripAndItsCommandStates) {
    // A puzzle that elimination solves, with a blank-padded step 0.
    const std::string_view easy = testing::kEasy;
    std::array<int, 81> board{};
    // The puzzle is a string of 81 characters in line order, while the board array has its own
    // order, hence the mapping. A dot becomes 0, an empty cell.
    for (int i = 0; i < 81; ++i) board[CellAtLinePosition(i)] = easy[i] == '.' ? 0 : easy[i] - '0';
    Write("p.mzd", WriteProblemFile(board, false, "\x83\x81\x83\x82"));
    OpenProblem("p.mzd");
    for (int i = 0; i < 3; ++i) {
        QTest::mousePress(w.stepButton, Qt::LeftButton);
        QTest::mouseRelease(w.stepButton, Qt::LeftButton);
    }
    // Going back makes the current step 2 while step 3 is still recorded, which shows which of the
    // two the file is written up to.
    w.backButton->click();  // save at step 2 of 3
    ASSERT_EQ(window.engine().CurStep(), 2);
    dialogs.saveAnswer = Path("s.mzt");
    w.saveStepsAction->trigger();
    ASSERT_EQ(dialogs.saved.size(), 1u);
    EXPECT_EQ(dialogs.saved[0].title, "手順Dataを保存します。");
    EXPECT_EQ(dialogs.saved[0].filters, (QStringList{"Data File(*.mzt)", "All File(*.*)"}));
    EXPECT_EQ(dialogs.saved[0].proposedName, "");
    EXPECT_EQ(w.fileNameField->text(), Path("s.mzt")) << "the full path after saving a step file";
    const std::string bytes = Read(Path("s.mzt"));
    // The record ends at the current step, so step 3 is left out.
    EXPECT_EQ(bytes.substr(0, 5), "B,2\r\n");
    // Each step is its number on a line of its own, then nine rows. These rows end in a comma,
    // unlike those of a problem file.
    EXPECT_NE(bytes.find("\r\n0\r\n  5,  3,  0,  0,  7,  0,  0,  0,  0,\r\n"), std::string::npos)
        << "step 0 texts verbatim";
    // Two lines at the head, then for each of the steps 0, 1 and 2 its number and nine rows: 2 +
    // 10 * 3 = 32.
    EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '\n'), 2 + 10 * 3);

    // The texts are copied before the board is cleared, to be compared with what the file brings
    // back.
    std::vector<std::string> texts;
    for (int k = 0; k <= 2; ++k)
        for (int c = 1; c <= 9; ++c)
            for (int r = 1; r <= 9; ++r) texts.push_back(window.engine().history().at(k, c, r));

    w.clearButton->click();
    // Set to the other mode on purpose, so that only the B in the file can bring the basic mode
    // back.
    w.xMode->setChecked(true);
    OpenSteps("s.mzt");
    EXPECT_TRUE(dialogs.messages.isEmpty());
    // 「進」 is missing and 「戻」 is there, because the record opens at its last step.
    EXPECT_EQ(States(), "戻 初期化 最初 保存 手順保存 B");
    EXPECT_EQ(window.engine().CurStep(), 2);
    EXPECT_EQ(window.engine().LastStep(), 2);
    EXPECT_EQ(window.stepLine(), "2");
    EXPECT_EQ(w.fileNameField->text(), "s.mzt");
    EXPECT_EQ(w.memoField->text(), "メモ");
    EXPECT_TRUE(w.basicMode->isChecked());
    EXPECT_FALSE(window.engine().ReplayOff());
    size_t i = 0;
    // The loops run in the same order as when the texts were collected, so i pairs equal cells.
    // The fatal check stops at the first difference instead of reporting up to 243.
    for (int k = 0; k <= 2; ++k)
        for (int c = 1; c <= 9; ++c)
            for (int r = 1; r <= 9; ++r) ASSERT_EQ(window.engine().history().at(k, c, r), texts[i++]);

    // Saving does nothing but redraw while "進" is disabled.
    dialogs.Forget();
    w.saveButton->click();
    w.saveProblemAction->trigger();
    w.saveStepsAction->trigger();
    EXPECT_TRUE(dialogs.log.isEmpty());

    // "最初" and the right button replay the record.
    w.firstButton->click();
    // The step button tells the mouse buttons apart, so the events are sent singly with the button
    // named; click() would stand for a left click only.
    QTest::mousePress(w.stepButton, Qt::RightButton);
    QTest::mouseRelease(w.stepButton, Qt::RightButton);
    EXPECT_EQ(window.engine().CurStep(), 1);
}

TEST_F(FileCommandsTest, SaveIsRefusedForAMemoThatTheFileCannotHoldOrAFolderThatCannotBeWritten) {
    Write("p.mzd", testing::kProblemFile);
    Write("keep.mzd", "old\r\n");
    OpenProblem("p.mzd");
    w.memoField->setText("😀");
    dialogs.saveAnswer = Path("keep.mzd");
    w.saveButton->click();
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_TRUE(dialogs.messages[0].contains("keep.mzd"));
    // The old content must survive, so the memo has to be refused before the existing file is
    // emptied.
    EXPECT_EQ(Read(Path("keep.mzd")), "old\r\n");

    w.memoField->setText("ok");
    dialogs.Forget();
    // The folder in this path does not exist, so here it is the writing that fails, although the
    // memo is fine.
    dialogs.saveAnswer = Path("missing/x.mzd");
    w.saveButton->click();
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_TRUE(dialogs.messages[0].contains("missing/x.mzd"));
    EXPECT_EQ(w.fileNameField->text(), "p.mzd");
}

// The memo field takes no line break or other control character, typed or
// pasted; so every save opens again with the work as it was.
TEST_F(FileCommandsTest, MemosWithLineBreaksAndHalfWidthKanaComeBackFromBothFiles) {
    Write("p.mzd", testing::kProblemFile);
    const struct {
        QString pasted;
        QString kept;
    } cases[] = {
        {QStringLiteral("one\ntwo"), QStringLiteral("one two")},
        {QStringLiteral("a\r\nb\rc"), QStringLiteral("a  b c")},
        {QStringLiteral("tab\there"), QStringLiteral("tab here")},
        {QStringLiteral("行\u2028区切り\u2029終"), QStringLiteral("行 区切り 終")},
        {QStringLiteral("ﾏｽﾃｽ"), QStringLiteral("ﾏｽﾃｽ")},
        {QStringLiteral("数独ﾏｽﾒ ｽﾃｯﾌﾟ"), QStringLiteral("数独ﾏｽﾒ ｽﾃｯﾌﾟ")},
    };
    for (const auto& c : cases) {
        OpenProblem("p.mzd");
        QTest::mousePress(w.stepButton, Qt::LeftButton);
        QTest::mouseRelease(w.stepButton, Qt::LeftButton);
        // Pasting inserts into the text that is there, so the memo from the file has to go first.
        w.memoField->clear();
        QGuiApplication::clipboard()->setText(c.pasted);
        w.memoField->setFocus();
        QTest::keySequence(w.memoField, QKeySequence::Paste);
        // Each character is replaced by a space of its own, so a carriage return with a line feed
        // leaves two: "a\r\nb\rc" becomes "a  b c". Half-width kana stay as they are.
        EXPECT_EQ(w.memoField->text(), c.kept);
        const auto board = window.engine().BoardValues();

        dialogs.saveAnswer = Path("m.mzd");
        w.saveButton->click();
        dialogs.saveAnswer = Path("m.mzt");
        w.saveStepsAction->trigger();
        ASSERT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join("|").toStdString();

        w.clearButton->click();
        OpenProblem("m.mzd");
        EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join("|").toStdString();
        EXPECT_EQ(w.memoField->text(), c.kept);
        w.clearButton->click();
        OpenSteps("m.mzt");
        EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join("|").toStdString();
        EXPECT_EQ(w.memoField->text(), c.kept);
        // The step file was saved at step 1 and must resume there with the same board.
        EXPECT_EQ(window.engine().CurStep(), 1);
        EXPECT_EQ(window.engine().BoardValues(), board);
        // Clears the log, so the next case again starts with no messages.
        dialogs.Forget();
    }
    // Text that an input method types in goes the same way.
    w.memoField->clear();
    w.memoField->insert(QStringLiteral("x\ty\n"));
    EXPECT_EQ(w.memoField->text(), "x y ");
}

// A file is read only if it is a regular file: a named pipe would block the
// program for good.
TEST_F(FileCommandsTest, APipeIsRefusedAtOnce) {
    // The system call takes the path as bytes, so it is put into the encoding used for file names.
    const QByteArray pipe = QFile::encodeName(Path("pipe.mzd"));
    // The owner may read and write the pipe, so a refusal comes from the kind of file and not from
    // its permissions.
    ASSERT_EQ(::mkfifo(pipe.constData(), 0600), 0);
    // Nothing ever opens the other end, so a plain blocking open for reading would hang the test
    // here.
    OpenProblem("pipe.mzd");
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_TRUE(dialogs.messages[0].contains("pipe.mzd"));
}

TEST_F(FileCommandsTest, CancelledSaveBeepsAndWritesNothing) {
    Write("p.mzd", testing::kProblemFile);
    OpenProblem("p.mzd");
    dialogs.Forget();
    w.saveButton->click();
    EXPECT_EQ(dialogs.log, (QStringList{"Save Dataを保存します。", "Beep",
                                        QStringLiteral("Message ") + QString::fromUtf8(text::kCancelled)}));
    // The one file is the problem written at the start; the cancelled save has added none.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 1);
}

}  // namespace
}  // namespace masume
