// The colour dialog, the version window and help.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include "analysis/analysis.h"
#include "words/words.h"
#include "app/colour_dialog.h"
#include "app/help_window.h"
#include "app/main_window.h"
#include "app/window_geometry.h"
#include "app/version_dialog.h"
#include "tests/app/fake_dialogs.h"
#include "tests/app/widgets.h"
#include "tests/view/pixels.h"

namespace masume {
namespace {

using namespace color;
using testing::At;
using testing::FakeDialogs;
using testing::Rgb;

// Wires a main window to its two secondary dialogs. The order of the members matters: the window
// needs the fake dialogs, and the version and colour dialogs take the window as parent and the
// view's colours by reference. Being declared last, they are destroyed first, before the window
// and the colours they refer to.
class DialogsTest : public ::testing::Test {
protected:
    DialogsTest()
        : window(dialogs, 768),
          versionDialog([this] { window.RequestRefresh(); }, &window),
          colourDialog(
              window.view().colors(), [this] { window.RequestRefresh(); }, &window) {
        // A refresh may still be pending from the window's construction. It has to run out first,
        // or its tick would be counted by the tests that spy on the timer.
        EXPECT_TRUE(QTest::qWaitFor([&] { return !w.refreshTimer->isActive(); }, 2000));
        // The third place is for the help window, which these tests do not use.
        window.setSecondaryWindows(&versionDialog, &colourDialog, nullptr);
    }
    // A reference to the view's own colours, so a test sees at once what the dialog has written
    // there.
    Colors& colors() { return window.view().colors(); }
    // The n-th colour button, 1 to 50, group by group.
    QRadioButton* ColourButton(int n) { return colourDialog.choice((n - 1) / 10 + 1, (n - 1) % 10 + 1); }

    FakeDialogs dialogs;
    MainWindow window;
    testing::Widgets w{window};
    VersionDialog versionDialog;
    ColourDialog colourDialog;
};

TEST_F(DialogsTest, ColourDialogSetsEachGroupsVariableToTheChosenColour) {
    // Pointers to members in the order of the dialog's groups, so that group g belongs to
    // variables[g - 1].
    QColor Colors::*variables[5] = {&Colors::GivenColor, &Colors::AnswerColor, &Colors::PickColor, &Colors::PairColor,
                                    &Colors::CandColor};
    for (int g = 1; g <= 5; ++g)
        for (int k = 1; k <= 10; ++k) {
            // OK hides the dialog, so it has to be shown again for each of the 50 choices.
            window.ShowColourDialog();
            ASSERT_TRUE(colourDialog.isVisible());
            // The inverse of the split in ColourButton: group 3, colour 4 gives 24, and 24 splits
            // back into (23 / 10 + 1, 23 % 10 + 1) = (3, 4).
            ColourButton(10 * (g - 1) + k)->click();
            colourDialog.okButton->click();
            EXPECT_FALSE(colourDialog.isVisible());
            EXPECT_EQ(colors().*variables[g - 1], ColorChoices()[static_cast<size_t>(k - 1)].color)
                << "group " << g << " colour " << k;
        }
    // One request for each OK, 5 groups times 10 colours. Showing the dialog and clicking a colour
    // button must request none.
    EXPECT_EQ(window.refreshRequests(), 50);
    EXPECT_EQ(window.refreshRequests(), 50);
}

TEST_F(DialogsTest, ColourDialogStartsWithTheStartColoursAndGroupsAreSeparate) {
    // By group these are choice 4 of the first, 3 of the second, 2 of the third, 5 of the fourth
    // and 1 of the fifth.
    for (int n : {4, 13, 22, 35, 41}) EXPECT_TRUE(ColourButton(n)->isChecked()) << n;
    ColourButton(6)->click();
    EXPECT_TRUE(ColourButton(6)->isChecked());
    EXPECT_FALSE(ColourButton(4)->isChecked());
    EXPECT_TRUE(ColourButton(13)->isChecked()) << "other groups keep their choice";
    colourDialog.okButton->click();
    // Only the first group was changed, from choice 4 to 6. After OK the other four variables must
    // hold the colours their groups started with.
    EXPECT_EQ(colors().GivenColor, clNavy);
    EXPECT_EQ(colors().AnswerColor, clFuchsia);
    EXPECT_EQ(colors().PickColor, clBlue);
    EXPECT_EQ(colors().PairColor, clRed);
    EXPECT_EQ(colors().CandColor, clBlack);
}

TEST_F(DialogsTest, CloseBoxAppliesNothingAndKeepsTheChoiceForNextTime) {
    // The spy is set up before anything is clicked, so a tick at any point of the cancelled visit
    // would be counted.
    QSignalSpy ticks(w.refreshTimer, &QTimer::timeout);
    window.ShowColourDialog();
    ColourButton(10)->click();  // Olive for given digits
    colourDialog.close();
    EXPECT_FALSE(colourDialog.isVisible());
    EXPECT_EQ(colors().GivenColor, clGreen);
    EXPECT_EQ(window.refreshRequests(), 0);
    // Time for a refresh timer to fire, had closing started one; checking the count at once would
    // prove nothing.
    QTest::qWait(200);
    EXPECT_EQ(ticks.count(), 0) << "nothing redrawn";
    window.ShowColourDialog();
    // The radio buttons keep their state while the dialog is hidden. Green stayed in force until
    // now, and this OK applies the olive chosen on the earlier visit.
    EXPECT_TRUE(ColourButton(10)->isChecked());
    colourDialog.okButton->click();
    EXPECT_EQ(colors().GivenColor, clOlive);
}

TEST_F(DialogsTest, InstructionTextSwitchesTheGivenBackground) {
    // The label acts on the click itself, without OK: the first click turns white to silver, the
    // second turns it back.
    QTest::mouseClick(colourDialog.instructionLabel, Qt::LeftButton);
    EXPECT_EQ(colors().GivenBack, clSilver);
    QTest::mouseClick(colourDialog.instructionLabel, Qt::LeftButton);
    EXPECT_EQ(colors().GivenBack, clWhite);
}

TEST_F(DialogsTest, OkRedrawsTheBoardOnceAfterTheTickInTheNewColours) {
    w.confirmButton->click();  // an empty puzzle
    window.engine().EditCell(1, 1, 5, EditAction::Place);
    window.engine().Confirm();  // now a given 5 at (1, 1)
    QSignalSpy ticks(w.refreshTimer, &QTimer::timeout);
    QTest::mouseClick(colourDialog.instructionLabel, Qt::LeftButton);  // silver background
    ColourButton(2)->click();                                          // given digits in blue
    colourDialog.okButton->click();
    // The background variable is already silver here, but OK only requests a refresh. The picture
    // changes at the timer's tick, so the old white must still be there.
    EXPECT_EQ(At(window.view().image(), 60, 10), Rgb(clWhite)) << "not yet";
    ASSERT_TRUE(QTest::qWaitFor([&] { return ticks.count() == 1; }, 1000));
    // Waiting on after the first tick shows that the timer fires once for a request and does not
    // keep running.
    QTest::qWait(150);
    EXPECT_EQ(ticks.count(), 1);
    EXPECT_EQ(At(window.view().image(), 60, 10), Rgb(clSilver));
    // The rectangle lies over the cell at (1, 1). Counting its pure blue pixels shows the digit in
    // the new colour without depending on its exact shape.
    EXPECT_GT(testing::Count(window.view().image(), QRect(52, 6, 50, 50), clBlue), 20);

    // The version window's OK redraws too, and changes no colour.
    window.ShowVersionDialog();
    ASSERT_TRUE(versionDialog.isVisible());
    versionDialog.okButton->click();
    EXPECT_FALSE(versionDialog.isVisible());
    ASSERT_TRUE(QTest::qWaitFor([&] { return ticks.count() == 2; }, 1000));
    EXPECT_EQ(colors().GivenColor, clBlue);
}

TEST_F(DialogsTest, SizesFollowTheControls) {
    // Their outer sizes; the inside takes off the frame, as the main
    // window's does.
    EXPECT_EQ(colourDialog.size(), InnerSize(353, 479));
    EXPECT_EQ(versionDialog.size(), InnerSize(182, 192));
    EXPECT_EQ(colourDialog.pos(), QPoint(206, 170));
    EXPECT_EQ(versionDialog.pos(), QPoint(233, 155));
    // The groups stand 80 pixels apart: the fifth is 4 * 80 = 320 below the first, at 384.
    EXPECT_EQ(colourDialog.groups[0]->y(), 64);
    EXPECT_EQ(colourDialog.groups[4]->y(), 384);
    // The two positions fit two rows of five choices, 64 pixels apart. Choice 7 is second in the
    // lower row at x = 70; choice 5 of the fifth group ends the upper row at 70 + 3 * 64 = 262.
    EXPECT_EQ(ColourButton(7)->pos(), QPoint(70, 38));
    EXPECT_EQ(ColourButton(45)->pos(), QPoint(262, 19));
    EXPECT_TRUE(colourDialog.okButton->isDefault());
    EXPECT_EQ(versionDialog.okButton->x(), 55);
    // The label is centred on the outer width of 182, not on the narrower inside that InnerSize
    // gives.
    EXPECT_EQ(versionDialog.nameLabel->x(), (182 - versionDialog.nameLabel->width()) / 2);
    EXPECT_EQ(versionDialog.windowTitle(), "Version　Infomation");
    EXPECT_EQ(versionDialog.versionLabel->text(), "Ｖｅｒ 1.31   2006.7");
    EXPECT_EQ(colourDialog.windowTitle(), "文字色設定");
}

// Only a left click on the instruction text switches the background: not
// another button, and not a release after the pointer has left the text.
TEST_F(DialogsTest, OnlyALeftClickOnTheInstructionTextSwitchesTheBackground) {
    colourDialog.show();
    const QPoint inside = colourDialog.instructionLabel->rect().center();
    QTest::mouseClick(colourDialog.instructionLabel, Qt::RightButton, Qt::NoModifier, inside);
    QTest::mouseClick(colourDialog.instructionLabel, Qt::MiddleButton, Qt::NoModifier, inside);
    EXPECT_EQ(colors().GivenBack, clWhite);
    QTest::mousePress(colourDialog.instructionLabel, Qt::LeftButton, Qt::NoModifier, inside);
    // The point is relative to the label, so x = -20 lies to the left of it. The press was on the
    // text, but the release is not, and that must not count as a click.
    QTest::mouseRelease(colourDialog.instructionLabel, Qt::LeftButton, Qt::NoModifier, QPoint(-20, 200));  // off it
    EXPECT_EQ(colors().GivenBack, clWhite);
    QTest::mouseRelease(colourDialog.instructionLabel, Qt::LeftButton, Qt::NoModifier, inside);  // no press before it
    EXPECT_EQ(colors().GivenBack, clWhite);
    // A complete click at the same point does switch, so the earlier events failed for their
    // button or order and not for their position.
    QTest::mouseClick(colourDialog.instructionLabel, Qt::LeftButton, Qt::NoModifier, inside);
    EXPECT_EQ(colors().GivenBack, clSilver);
}

TEST_F(DialogsTest, MenuShowsEachWindowWithoutMakingItModal) {
    window.ShowColourDialog();
    window.ShowVersionDialog();
    EXPECT_TRUE(colourDialog.isVisible());
    EXPECT_TRUE(versionDialog.isVisible());
    EXPECT_FALSE(colourDialog.isModal());
    EXPECT_FALSE(versionDialog.isModal());
    window.ShowVersionDialog();  // already shown: only brought to the front
    EXPECT_TRUE(versionDialog.isVisible());
    // With both dialogs still open the click has to reach the main window; the step button being
    // enabled shows that the command ran.
    w.confirmButton->click();  // the main window stays usable
    EXPECT_TRUE(w.stepButton->isEnabled());
}

// Help: the CHM reader for an existing help file, the own document otherwise.
class HelpTest : public ::testing::Test {
protected:
    // Puts a stub program into the folder that the tests pass as search path. It needs execute
    // permission to count as a program. It is not run, because the tests that create one replace
    // the starter.
    void MakeReader(const char* name) {
        QFile f(bin.filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("#!/bin/sh\n");
        f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
    QTemporaryDir bin;
    QTemporaryDir work;
    // What the replaced starter was called with, program first and then its arguments. Empty means
    // that no reader was started.
    QStringList started;
};

TEST_F(HelpTest, ChmFileGoesToTheReaderWithItsPathAsTheOneArgument) {
    MakeReader("kchmviewer");
    // The search path is a colon-separated list; a folder in it that does not exist must be passed
    // over.
    HelpWindow help(QStringLiteral("/nonexistent:") + bin.path());
    EXPECT_EQ(help.chmReader(), bin.filePath("kchmviewer"));
    help.setStarter([&](const QString& program, const QStringList& args) {
        started << program << args;
        return true;
    });
    const QString chm = work.filePath("Masume.chm");
    // The temporary file object closes at the end of the statement and leaves an empty file. Its
    // existence is enough, as nothing reads it.
    QFile(chm).open(QIODevice::WriteOnly);
    EXPECT_TRUE(help.Show(nullptr, chm));
    EXPECT_EQ(started, (QStringList{bin.filePath("kchmviewer"), chm}));
    EXPECT_EQ(help.browser(), nullptr);
}

TEST_F(HelpTest, WithoutAReaderOrAHelpFileTheOwnHelpIsShown) {
    MakeReader("xchm");
    // Each round lacks one of the two things the reader needs: first the reader itself, then the
    // help file. Either way the program's own help has to appear.
    for (bool reader : {false, true}) {
        HelpWindow help(reader ? bin.path() : QStringLiteral("/nonexistent"));
        help.setStarter([&](const QString&, const QStringList&) {
            started << "started";
            return true;
        });
        // With a reader, the help file is missing; without one, it exists.
        const QString chm = work.filePath(reader ? "missing.chm" : "Masume.chm");
        if (!reader) QFile(chm).open(QIODevice::WriteOnly);
        EXPECT_TRUE(help.Show(nullptr, chm));
        ASSERT_NE(help.browser(), nullptr);
        EXPECT_TRUE(help.browser()->isVisible());
        EXPECT_TRUE(help.browser()->toPlainText().contains("初期化"));
        EXPECT_TRUE(help.browser()->toPlainText().contains("候補を消す"));
    }
    EXPECT_TRUE(started.isEmpty());
}

// The help window goes beside the main window but stays wholly on the
// screen's available area, also when the main window is near its right edge.
TEST_F(HelpTest, HelpWindowStaysOnTheScreen) {
    FakeDialogs dialogs;
    MainWindow window(dialogs, 768);
    window.show();
    HelpWindow help(QStringLiteral("/nonexistent"));
    const QRect area = window.screen()->availableGeometry();
    // The second position puts the window's corner 300 pixels from the right edge and 200 from the
    // bottom, where there is little room beside it.
    for (const QPoint at : {QPoint(365, 124), QPoint(area.right() - 300, area.bottom() - 200), QPoint(0, 0)}) {
        window.move(at);
        // The window from the round before is removed so that the next call has to place a new
        // one. In the first round there is none, and deleting null does nothing.
        delete help.browser();
        help.Show(&window, work.filePath("Masume.chm"));
        ASSERT_NE(help.browser(), nullptr);
        // The frame geometry includes the title bar and borders, so these must fit on the screen
        // as well.
        EXPECT_TRUE(area.contains(help.browser()->frameGeometry())) << at.x() << "," << at.y();
    }
}

// The help calls the colours by the colour dialog's names.
TEST_F(HelpTest, HelpNamesColoursAsTheDialogDoes) {
    HelpWindow help(QStringLiteral("/nonexistent"));
    help.Show(nullptr, work.filePath("Masume.chm"));
    const QString text = help.browser()->toPlainText();
    EXPECT_TRUE(text.contains("Fuchsia"));
    EXPECT_FALSE(text.contains("（紫）"));
}

// The help names every technique of the analysis in Japanese and English,
// each with an example.
TEST_F(HelpTest, HelpExplainsEveryTechniqueOfTheAnalysis) {
    HelpWindow help(QStringLiteral("/nonexistent"));
    help.Show(nullptr, work.filePath("Masume.chm"));
    const QString text = help.browser()->toPlainText();
    for (int t = 0; t < analysis::kTechniqueCount; ++t) {
        const auto technique = static_cast<analysis::Technique>(t);
        const std::string japanese = words::TechniqueName(technique, words::Language::Japanese);
        EXPECT_TRUE(text.contains(QString::fromStdString(japanese))) << japanese;
        // Families share an entry: "Naked Pair, Naked Triple, ...", "Unique Rectangle Type 1, 2, 3, 4".
        QString english = QString::fromStdString(words::TechniqueName(technique, words::Language::English));
        if (english.startsWith("Unique Rectangle")) english = QStringLiteral("Unique Rectangle Type");
        EXPECT_TRUE(text.contains(english)) << english.toStdString();
    }
    EXPECT_GE(text.count("例"), 30);
}

TEST_F(HelpTest, WithoutAnyViewerTheCallDoesNothing) {
    // The second argument rules out the program's own help window. With no reader on the path
    // either, nothing is left to show the file, and the call reports false.
    HelpWindow help(QStringLiteral("/nonexistent"), false);
    EXPECT_FALSE(help.Show(nullptr, work.filePath("Masume.chm")));
    EXPECT_EQ(help.browser(), nullptr);
}

TEST_F(HelpTest, HelpFileIsTakenFromTheWorkingFolderAtStart) {
    MakeReader("xchm");
    // The working folder belongs to the whole process, so it is put back as soon as the window is
    // built, before any check can end the test.
    const QString before = QDir::currentPath();
    QDir::setCurrent(work.path());
    FakeDialogs dialogs;
    MainWindow window(dialogs, 768);
    QDir::setCurrent(before);  // later changes do not move the help file
    EXPECT_EQ(window.helpFile(), QDir(work.path()).filePath("Masume.chm"));

    HelpWindow help(bin.path());
    help.setStarter([&](const QString& program, const QStringList& args) {
        started << program << args;
        return true;
    });
    // The file is created only now, after the window has fixed its path. Whether it exists must
    // therefore be decided when help is called, not at start.
    QFile(window.helpFile()).open(QIODevice::WriteOnly);
    window.setSecondaryWindows(nullptr, nullptr, &help);
    testing::Widgets(window).helpAction->trigger();
    EXPECT_EQ(started, (QStringList{bin.filePath("xchm"), window.helpFile()}));
}

}  // namespace
}  // namespace masume
