// The colour dialog, the version form and help.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include "analysis/analysis.h"
#include "app/htmlhelps.h"
#include "app/qmat.h"
#include "app/window_geometry.h"
#include "app/qversion.h"
#include "app/setcolor.h"
#include "tests/app/fake_dialogs.h"
#include "tests/app/widgets.h"
#include "tests/view/pixels.h"

namespace masume {
namespace {

using namespace color;
using testing::At;
using testing::FakeDialogs;
using testing::Rgb;

class DialogsTest : public ::testing::Test {
protected:
    DialogsTest()
        : form(dialogs, 768),
          form2([this] { form.RequestRefresh(); }, &form),
          form3(
              form.view().colors(), [this] { form.RequestRefresh(); }, &form) {
        EXPECT_TRUE(QTest::qWaitFor([&] { return !w.Timer1->isActive(); }, 2000));
        form.setSecondaryWindows(&form2, &form3, nullptr);
    }
    Colors& colors() { return form.view().colors(); }

    FakeDialogs dialogs;
    TForm1 form;
    testing::Form1Widgets w{form};
    TForm2 form2;
    TForm3 form3;
};

TEST_F(DialogsTest, ColourDialogSetsEachGroupsVariableToTheChosenColour) {
    QColor Colors::*variables[5] = {&Colors::GivenColor, &Colors::AnswerColor, &Colors::PickColor, &Colors::PairColor,
                                    &Colors::CandColor};
    for (int g = 1; g <= 5; ++g)
        for (int k = 1; k <= 10; ++k) {
            form.ColorClick();
            ASSERT_TRUE(form3.isVisible());
            form3.RadioButton[static_cast<size_t>(10 * (g - 1) + k)]->click();
            form3.BitBtn1->click();
            EXPECT_FALSE(form3.isVisible());
            EXPECT_EQ(colors().*variables[g - 1], ColorChoices()[static_cast<size_t>(k - 1)].color)
                << "group " << g << " colour " << k;
        }
    EXPECT_EQ(form.CloseCount(), 50);
    EXPECT_EQ(w.Edit1->text(), "50");
}

TEST_F(DialogsTest, ColourDialogStartsWithTheStartColoursAndGroupsAreSeparate) {
    for (int n : {4, 13, 22, 35, 41}) EXPECT_TRUE(form3.RadioButton[static_cast<size_t>(n)]->isChecked()) << n;
    form3.RadioButton[6]->click();
    EXPECT_TRUE(form3.RadioButton[6]->isChecked());
    EXPECT_FALSE(form3.RadioButton[4]->isChecked());
    EXPECT_TRUE(form3.RadioButton[13]->isChecked()) << "other groups keep their choice";
    form3.BitBtn1->click();
    EXPECT_EQ(colors().GivenColor, clNavy);
    EXPECT_EQ(colors().AnswerColor, clFuchsia);
    EXPECT_EQ(colors().PickColor, clBlue);
    EXPECT_EQ(colors().PairColor, clRed);
    EXPECT_EQ(colors().CandColor, clBlack);
}

TEST_F(DialogsTest, CloseBoxAppliesNothingAndKeepsTheChoiceForNextTime) {
    QSignalSpy ticks(w.Timer1, &QTimer::timeout);
    form.ColorClick();
    form3.RadioButton[10]->click();  // Olive for given digits
    form3.close();
    EXPECT_FALSE(form3.isVisible());
    EXPECT_EQ(colors().GivenColor, clGreen);
    EXPECT_EQ(form.CloseCount(), 0);
    QTest::qWait(200);
    EXPECT_EQ(ticks.count(), 0) << "nothing redrawn";
    form.ColorClick();
    EXPECT_TRUE(form3.RadioButton[10]->isChecked());
    form3.BitBtn1->click();
    EXPECT_EQ(colors().GivenColor, clOlive);
}

TEST_F(DialogsTest, InstructionTextSwitchesTheGivenBackground) {
    QTest::mouseClick(form3.Label1, Qt::LeftButton);
    EXPECT_EQ(colors().GivenBack, clSilver);
    QTest::mouseClick(form3.Label1, Qt::LeftButton);
    EXPECT_EQ(colors().GivenBack, clWhite);
}

TEST_F(DialogsTest, OkRedrawsTheBoardOnceAfterTheTickInTheNewColours) {
    w.BitBtn5->click();  // an empty puzzle
    form.engine().EditCell(1, 1, 5, EditAction::Place);
    form.engine().Confirm();  // now a given 5 at (1, 1)
    QSignalSpy ticks(w.Timer1, &QTimer::timeout);
    QTest::mouseClick(form3.Label1, Qt::LeftButton);  // silver background
    form3.RadioButton[2]->click();                    // given digits in blue
    form3.BitBtn1->click();
    EXPECT_EQ(At(form.view().image(), 60, 10), Rgb(clWhite)) << "not yet";
    ASSERT_TRUE(QTest::qWaitFor([&] { return ticks.count() == 1; }, 1000));
    QTest::qWait(150);
    EXPECT_EQ(ticks.count(), 1);
    EXPECT_EQ(At(form.view().image(), 60, 10), Rgb(clSilver));
    EXPECT_GT(testing::Count(form.view().image(), QRect(52, 6, 50, 50), clBlue), 20);

    // The version form's OK redraws too, and changes no colour.
    form.About1Click();
    ASSERT_TRUE(form2.isVisible());
    form2.BitBtn1->click();
    EXPECT_FALSE(form2.isVisible());
    ASSERT_TRUE(QTest::qWaitFor([&] { return ticks.count() == 2; }, 1000));
    EXPECT_EQ(colors().GivenColor, clBlue);
}

TEST_F(DialogsTest, SizesFollowTheControls) {
    // Outer sizes as designed; the inside takes off the frame, as the main
    // window's does.
    EXPECT_EQ(form3.size(), InnerSize(353, 479));
    EXPECT_EQ(form2.size(), InnerSize(182, 192));
    EXPECT_EQ(form3.pos(), QPoint(206, 170));
    EXPECT_EQ(form2.pos(), QPoint(233, 155));
    EXPECT_EQ(form3.GroupBox[0]->y(), 64);
    EXPECT_EQ(form3.GroupBox[4]->y(), 384);
    EXPECT_EQ(form3.RadioButton[7]->pos(), QPoint(70, 38));
    EXPECT_EQ(form3.RadioButton[45]->pos(), QPoint(262, 19));
    EXPECT_TRUE(form3.BitBtn1->isDefault());
    EXPECT_EQ(form2.BitBtn1->x(), 55);
    EXPECT_EQ(form2.Label1->x(), (182 - form2.Label1->width()) / 2);
    EXPECT_EQ(form2.windowTitle(), "Version　Infomation");
    EXPECT_EQ(form2.Label2->text(), "Ｖｅｒ 1.31   2006.7");
    EXPECT_EQ(form3.windowTitle(), "文字色設定");
}

// Only a left click on the instruction text switches the background: not
// another button, and not a release after the pointer has left the text.
TEST_F(DialogsTest, OnlyALeftClickOnTheInstructionTextSwitchesTheBackground) {
    form3.show();
    const QPoint inside = form3.Label1->rect().center();
    QTest::mouseClick(form3.Label1, Qt::RightButton, Qt::NoModifier, inside);
    QTest::mouseClick(form3.Label1, Qt::MiddleButton, Qt::NoModifier, inside);
    EXPECT_EQ(colors().GivenBack, clWhite);
    QTest::mousePress(form3.Label1, Qt::LeftButton, Qt::NoModifier, inside);
    QTest::mouseRelease(form3.Label1, Qt::LeftButton, Qt::NoModifier, QPoint(-20, 200));  // off it
    EXPECT_EQ(colors().GivenBack, clWhite);
    QTest::mouseRelease(form3.Label1, Qt::LeftButton, Qt::NoModifier, inside);  // no press before it
    EXPECT_EQ(colors().GivenBack, clWhite);
    QTest::mouseClick(form3.Label1, Qt::LeftButton, Qt::NoModifier, inside);
    EXPECT_EQ(colors().GivenBack, clSilver);
}

TEST_F(DialogsTest, MenuShowsEachWindowWithoutMakingItModal) {
    form.ColorClick();
    form.About1Click();
    EXPECT_TRUE(form3.isVisible());
    EXPECT_TRUE(form2.isVisible());
    EXPECT_FALSE(form3.isModal());
    EXPECT_FALSE(form2.isModal());
    form.About1Click();  // already shown: only brought to the front
    EXPECT_TRUE(form2.isVisible());
    w.BitBtn5->click();  // the main window stays usable
    EXPECT_TRUE(w.BitBtn2->isEnabled());
}

// Help: the CHM reader for an existing help file, the own document otherwise.
class HelpTest : public ::testing::Test {
protected:
    void MakeReader(const char* name) {
        QFile f(bin.filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("#!/bin/sh\n");
        f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
    QTemporaryDir bin;
    QTemporaryDir work;
    QStringList started;
};

TEST_F(HelpTest, ChmFileGoesToTheReaderWithItsPathAsTheOneArgument) {
    MakeReader("kchmviewer");
    HTMLHelps helps(QStringLiteral("/nonexistent:") + bin.path());
    EXPECT_EQ(helps.chmReader(), bin.filePath("kchmviewer"));
    helps.setStarter([&](const QString& program, const QStringList& args) {
        started << program << args;
        return true;
    });
    const QString chm = work.filePath("Masume.chm");
    QFile(chm).open(QIODevice::WriteOnly);
    EXPECT_NE(helps.HtmlHelpCall(nullptr, QString(), 0, chm), 0u);
    EXPECT_EQ(started, (QStringList{bin.filePath("kchmviewer"), chm}));
    EXPECT_EQ(helps.helpWindow(), nullptr);
}

TEST_F(HelpTest, WithoutAReaderOrAHelpFileTheOwnHelpIsShown) {
    MakeReader("xchm");
    for (bool reader : {false, true}) {
        HTMLHelps helps(reader ? bin.path() : QStringLiteral("/nonexistent"));
        helps.setStarter([&](const QString&, const QStringList&) {
            started << "started";
            return true;
        });
        // With a reader, the help file is missing; without one, it exists.
        const QString chm = work.filePath(reader ? "missing.chm" : "Masume.chm");
        if (!reader) QFile(chm).open(QIODevice::WriteOnly);
        EXPECT_NE(helps.HtmlHelpCall(nullptr, QString(), 0, chm), 0u);
        ASSERT_NE(helps.helpWindow(), nullptr);
        EXPECT_TRUE(helps.helpWindow()->isVisible());
        EXPECT_TRUE(helps.helpWindow()->toPlainText().contains("初期化"));
        EXPECT_TRUE(helps.helpWindow()->toPlainText().contains("候補を消す"));
    }
    EXPECT_TRUE(started.isEmpty());
}

// The help window goes beside the main window but stays wholly on the
// screen's available area, also when the main window is near its right edge.
TEST_F(HelpTest, HelpWindowStaysOnTheScreen) {
    FakeDialogs dialogs;
    TForm1 form(dialogs, 768);
    form.show();
    HTMLHelps helps(QStringLiteral("/nonexistent"));
    const QRect area = form.screen()->availableGeometry();
    for (const QPoint at : {QPoint(365, 124), QPoint(area.right() - 300, area.bottom() - 200), QPoint(0, 0)}) {
        form.move(at);
        delete helps.helpWindow();
        helps.HtmlHelpCall(&form, QString(), 0, work.filePath("Masume.chm"));
        ASSERT_NE(helps.helpWindow(), nullptr);
        EXPECT_TRUE(area.contains(helps.helpWindow()->frameGeometry())) << at.x() << "," << at.y();
    }
}

// The help calls the colours by the colour dialog's names.
TEST_F(HelpTest, HelpNamesColoursAsTheDialogDoes) {
    HTMLHelps helps(QStringLiteral("/nonexistent"));
    helps.HtmlHelpCall(nullptr, QString(), 0, work.filePath("Masume.chm"));
    const QString text = helps.helpWindow()->toPlainText();
    EXPECT_TRUE(text.contains("Fuchsia"));
    EXPECT_FALSE(text.contains("（紫）"));
}

// The help names every technique of the analysis in Japanese and English,
// each with an example.
TEST_F(HelpTest, HelpExplainsEveryTechniqueOfTheAnalysis) {
    HTMLHelps helps(QStringLiteral("/nonexistent"));
    helps.HtmlHelpCall(nullptr, QString(), 0, work.filePath("Masume.chm"));
    const QString text = helps.helpWindow()->toPlainText();
    for (int t = 0; t < analysis::kTechniqueCount; ++t) {
        const auto technique = static_cast<analysis::Technique>(t);
        EXPECT_TRUE(text.contains(QString::fromUtf8(analysis::JapaneseName(technique))))
            << analysis::JapaneseName(technique);
        // Families share an entry: "Naked Pair, Naked Triple, ...", "Unique Rectangle Type 1, 2, 3, 4".
        QString english = QString::fromUtf8(analysis::EnglishName(technique));
        if (english.startsWith("Unique Rectangle")) english = QStringLiteral("Unique Rectangle Type");
        EXPECT_TRUE(text.contains(english)) << english.toStdString();
    }
    EXPECT_GE(text.count("例"), 30);
}

TEST_F(HelpTest, WithoutAnyViewerTheCallDoesNothing) {
    HTMLHelps helps(QStringLiteral("/nonexistent"), false);
    EXPECT_EQ(helps.HtmlHelpCall(nullptr, QString(), 0, work.filePath("Masume.chm")), 0u);
    EXPECT_EQ(helps.helpWindow(), nullptr);
}

TEST_F(HelpTest, HelpFileIsTakenFromTheWorkingFolderAtStart) {
    MakeReader("xchm");
    const QString before = QDir::currentPath();
    QDir::setCurrent(work.path());
    FakeDialogs dialogs;
    TForm1 form(dialogs, 768);
    QDir::setCurrent(before);  // later changes do not move the help file
    EXPECT_EQ(form.HelpFile(), QDir(work.path()).filePath("Masume.chm"));

    HTMLHelps helps(bin.path());
    helps.setStarter([&](const QString& program, const QStringList& args) {
        started << program << args;
        return true;
    });
    QFile(form.HelpFile()).open(QIODevice::WriteOnly);
    form.setSecondaryWindows(nullptr, nullptr, &helps);
    testing::Form1Widgets(form).S1->trigger();
    EXPECT_EQ(started, (QStringList{bin.filePath("xchm"), form.HelpFile()}));
}

}  // namespace
}  // namespace masume
