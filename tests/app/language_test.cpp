// The window in English and back again: every text of the window, its
// menus and its dialogs translated with no Japanese left (but the language
// menu's own names), every Japanese text and pixel back exactly; the choice
// remembered; the engine's messages and the files' reasons in the language
// on show; every text fits its control in both languages.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLayout>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include "app/analysis_commands.h"
#include "app/analysis_runner.h"
#include "app/colour_dialog.h"
#include "app/difficulty_window.h"
#include "app/hint_window.h"
#include "app/file_commands.h"
#include "app/help_window.h"
#include "app/path_commands.h"
#include "app/path_window.h"
#include "app/puzzle_dialogs.h"
#include "app/version_dialog.h"
#include "analysis/se_rating.h"
#include "engine/puzzle_line.h"
#include "engine/messages.h"
#include "tests/app/texts.h"
#include "tests/app/window_fixture.h"

namespace masume {
namespace {

using testing::HasJapanese;
using testing::TextsOf;

class LanguageTest : public testing::WindowTest {
protected:
    LanguageTest()
        : versionDialog([] {}, &window),
          colourDialog(
              window.view().colors(), [] {}, &window),
          help(QString()) {
        window.setSecondaryWindows(&versionDialog, &colourDialog, &help);
        window.ShowHelp();
    }
    // The language chosen from the menu, and the windows told of it.
    void Choose(QAction* language) {
        language->trigger();
        QCoreApplication::sendPostedEvents();
    }
    QMap<QString, QString> AllTexts() {
        QMap<QString, QString> all;
        for (const QWidget* top : TopWindows())
            for (const auto& [where, text] : TextsOf(*top).asKeyValueRange())
                all.insert(top->objectName() + QLatin1Char('/') + where, text);
        return all;
    }
    QList<const QWidget*> TopWindows() { return {&window, &versionDialog, &colourDialog, help.browser()}; }

    VersionDialog versionDialog;
    ColourDialog colourDialog;
    HelpWindow help;
};

// The language menu names each language in its own words, whatever the
// language on show, and the help says where to find it.
QString WithoutLanguageNames(QString text) {
    return text.remove(QStringLiteral("言語 / Language")).remove(QStringLiteral("日本語"));
}

TEST_F(LanguageTest, EnglishHasNoJapaneseAndEveryJapaneseTextComesBack) {
    Confirm(testing::kEasy);
    const QMap<QString, QString> japanese = AllTexts();
    const QImage japaneseBoard = Surface();
    ASSERT_GT(japanese.size(), 150);

    Choose(w.englishAction);
    const QMap<QString, QString> english = AllTexts();
    EXPECT_EQ(english.keys(), japanese.keys()) << "every text is there in English too";
    int translated = 0;
    for (const auto& [where, text] : english.asKeyValueRange()) {
        EXPECT_FALSE(HasJapanese(WithoutLanguageNames(text))) << where.toStdString() << ": " << text.toStdString();
        translated += text != japanese.value(where) ? 1 : 0;
    }
    EXPECT_GT(translated, 120);
    EXPECT_EQ(w.languageMenu->title(), "言語 / Language");
    EXPECT_EQ(w.japaneseAction->text(), "日本語");
    EXPECT_TRUE(w.englishAction->isChecked());
    EXPECT_EQ(w.stepButton->text(), "Step");
    EXPECT_NE(Surface(), japaneseBoard) << "the palette's erase box is labelled in English";

    Choose(w.japaneseAction);
    EXPECT_EQ(AllTexts(), japanese);
    EXPECT_EQ(Surface(), japaneseBoard) << "pixel for pixel";
    EXPECT_TRUE(w.japaneseAction->isChecked());
}

// The hint and difficulty windows in English: the technique, its sentence
// and the rating in English, and in Japanese again when the language
// changes while they are open.
TEST_F(LanguageTest, HintAndDifficultyWindowsSpeakTheLanguageOnShow) {
    const char* puzzle = "6831.....15.3.2.4..............4.1..4.673.2...1...8.6.2..5....8...8...1.5.......7";
    Confirm(puzzle);
    for (int i = 0; i < 40 && w.stepButton->isEnabled(); ++i) Step();
    Choose(w.englishAction);
    auto trigger = [&](QAction* a) {
        a->trigger();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !window.analysisRunner().busy(); }, 20000));
    };
    trigger(w.hintAction);
    trigger(w.difficultyAction);
    const QWidget* hints = window.analysis().hintWindow();
    const QWidget* difficulty = window.analysis().difficultyWindow();
    ASSERT_TRUE(hints && difficulty);
    for (const QWidget* top : {hints, difficulty})
        for (const auto& [where, text] : TextsOf(*top).asKeyValueRange())
            EXPECT_FALSE(HasJapanese(text)) << where.toStdString() << ": " << text.toStdString();
    EXPECT_TRUE(hints->windowTitle().startsWith("Hint: ")) << hints->windowTitle().toStdString();
    const QString englishSentence = window.analysis().hintWindow()->shownText();
    EXPECT_FALSE(englishSentence.isEmpty());
    // The estimate on Sudoku Explainer's scale, on a line of its own.
    const auto* rated = static_cast<const DifficultyWindow*>(difficulty);
    const QString estimate =
        QString::fromStdString(analysis::SeRatingText(analysis::RatePuzzle(*ReadPuzzleLine(puzzle), false).seRating));
    EXPECT_TRUE(rated->details()->text().contains("\nSE rating (estimate): " + estimate + "\n"))
        << rated->details()->text().toStdString();

    Choose(w.japaneseAction);
    EXPECT_TRUE(hints->windowTitle().startsWith("ヒント：")) << hints->windowTitle().toStdString();
    EXPECT_TRUE(HasJapanese(window.analysis().hintWindow()->shownText()));
    EXPECT_TRUE(HasJapanese(static_cast<const DifficultyWindow*>(difficulty)->level()->text()));
    EXPECT_TRUE(rated->details()->text().contains("\nSE 評価（推定）：" + estimate + "\n"))
        << rated->details()->text().toStdString();
}

// The 「解答手順」 window in English: every text, each row's technique,
// level and sentence, and the summary; back in Japanese, every row is said
// again in Japanese, the row chosen still chosen and on the board.
TEST_F(LanguageTest, PathWindowSaysItsRowsInTheLanguageOnShow) {
    Confirm("6831.....15.3.2.4..............4.1..4.673.2...1...8.6.2..5....8...8...1.5.......7");
    Choose(w.englishAction);
    w.pathAction->trigger();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !window.analysisRunner().busy(); }, 30000));
    PathWindow* path = window.paths().window();
    ASSERT_TRUE(path && path->isVisible());
    QTableWidget* rows = path->rows();
    ASSERT_GT(rows->rowCount(), 10);
    rows->selectRow(3);
    auto everyText = [&] {
        QMap<QString, QString> texts = TextsOf(*path);
        for (int r = 0; r < rows->rowCount(); ++r)
            for (int c = 0; c < rows->columnCount(); ++c) {
                texts.insert(QStringLiteral("row %1/%2").arg(r).arg(c), rows->item(r, c)->text());
                texts.insert(QStringLiteral("row %1/%2 tip").arg(r).arg(c), rows->item(r, c)->toolTip());
            }
        texts.insert("header tip", rows->horizontalHeaderItem(0)->toolTip());
        return texts;
    };
    for (const auto& [where, text] : everyText().asKeyValueRange())
        EXPECT_FALSE(HasJapanese(text)) << where.toStdString() << ": " << text.toStdString();
    EXPECT_EQ(path->windowTitle(), "Solution Path");
    EXPECT_EQ(w.pathAction->text(), "Solution &Path");
    const analysis::PathRow row = path->path()->rows[3];
    EXPECT_EQ(rows->item(3, PathWindow::kTechniqueColumn)->text(),
              QString::fromStdString(words::TechniqueTitle(row.technique, Language::English)));
    EXPECT_EQ(rows->item(3, PathWindow::kSentenceColumn)->text(),
              QString::fromStdString(words::Explain(row.step, Language::English).text));
    const QImage chosen = Surface().copy(window.view().GridArea());

    Choose(w.japaneseAction);
    EXPECT_EQ(path->windowTitle(), "解答手順");
    EXPECT_EQ(rows->item(3, PathWindow::kTechniqueColumn)->text(),
              QString::fromStdString(words::TechniqueTitle(row.technique, Language::Japanese)));
    EXPECT_EQ(rows->item(3, PathWindow::kSentenceColumn)->text(),
              QString::fromStdString(words::Explain(row.step, Language::Japanese).text));
    EXPECT_TRUE(HasJapanese(path->details()->text()));
    EXPECT_EQ(path->chosenRow(), 3) << "the row chosen stays";
    EXPECT_EQ(Surface().copy(window.view().GridArea()), chosen) << "and so does the board";
}

TEST_F(LanguageTest, ModalDialogsAreMadeInTheLanguageOnShow) {
    Choose(w.englishAction);
    NewPuzzleDialog newPuzzle(PuzzleRequest{});
    BookletDialog booklet(BookletRequest{});
    for (const QWidget* d : {static_cast<const QWidget*>(&newPuzzle), static_cast<const QWidget*>(&booklet)})
        for (const auto& [where, text] : TextsOf(*d).asKeyValueRange())
            EXPECT_FALSE(HasJapanese(text)) << where.toStdString() << ": " << text.toStdString();
    EXPECT_EQ(newPuzzle.choices->level->itemText(2), "3 Medium");
    Choose(w.japaneseAction);
    NewPuzzleDialog again(PuzzleRequest{});
    EXPECT_EQ(again.choices->level->itemText(2), "3 中級（Medium）");
}

TEST_F(LanguageTest, MessagesOfTheEngineAndTheFilesComeInTheLanguageOnShow) {
    Choose(w.englishAction);
    Click(w.confirmButton);  // an empty board stalls at once
    Step();
    Step();
    EXPECT_EQ(dialogs.messages, QStringList{"Stuck: no more cells can be solved."});
    dialogs.Forget();
    window.files().OpenProblemPath(QStringLiteral("/no/such/folder/a.mzd"));
    EXPECT_EQ(dialogs.messages, QStringList{"Cannot open \"/no/such/folder/a.mzd\".\nNo such file or folder."});
    EXPECT_EQ(w.stepDisplay->toPlainText().section('\n', 0, 0), "Step:");
}

TEST_F(LanguageTest, ChoiceIsRememberedAndJapaneseUntilChosen) {
    QTemporaryDir dir;
    const QString file = dir.filePath("masume.conf");
    {
        QSettings settings(file, QSettings::IniFormat);
        window.UseSettings(&settings);
        EXPECT_TRUE(w.japaneseAction->isChecked()) << "Japanese until the user chooses";
        Choose(w.englishAction);
        window.UseSettings(nullptr);
        QSettings read(file, QSettings::IniFormat);
        EXPECT_EQ(read.value("view/language").toString(), "en");
    }
    Choose(w.japaneseAction);
    testing::FakeDialogs otherDialogs;
    MainWindow next(otherDialogs, 768);
    QSettings settings(file, QSettings::IniFormat);
    next.UseSettings(&settings);
    QCoreApplication::sendPostedEvents();
    const testing::Widgets n(next);
    EXPECT_TRUE(n.englishAction->isChecked());
    EXPECT_EQ(n.quitButton->text(), "Quit");
}

// What a control needs to show its whole text: the text itself, the icon
// or indicator beside it, and the style's margins (not the style's wish for
// a wider button, which the window's small buttons never met).
int WidthNeeded(const QWidget* w) {
    if (const auto* l = qobject_cast<const QLabel*>(w)) {
        if (l->wordWrap()) return 0;
        return l->fontMetrics().horizontalAdvance(l->text()) + 2 * l->margin() + 2 * l->frameWidth();
    }
    const auto* b = qobject_cast<const QAbstractButton*>(w);
    const int text = b->fontMetrics().horizontalAdvance(QString(b->text()).remove(QLatin1Char('&')));
    const int icon = b->icon().isNull() ? 0 : b->iconSize().width() + 4;
    if (qobject_cast<const QPushButton*>(w)) {
        const int margin = w->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, w);
        const int frame = w->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, w);
        return text + icon + 2 * margin + 2 * frame;
    }
    // A radio button or check box: its indicator and the gap after it.
    const int indicator = w->style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, w);
    const int gap = w->style()->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, w);
    return text + icon + indicator + gap;
}

// Every button, label and option of the button bar, the fields' labels and
// the two dialogs shows its whole text, and the menu bar every menu.
void ExpectEveryTextFits(const QList<const QWidget*>& tops, const QMenuBar* bar, const char* language) {
    for (const QWidget* top : tops)
        for (const QWidget* w : top->findChildren<QWidget*>()) {
            if (!qobject_cast<const QAbstractButton*>(w) && !qobject_cast<const QLabel*>(w)) continue;
            if (w->isHidden() && w->parentWidget() && !w->parentWidget()->isHidden()) continue;
            EXPECT_LE(WidthNeeded(w), w->width())
                << language << ": " << w->objectName().toStdString() << " \""
                << (qobject_cast<const QLabel*>(w) ? qobject_cast<const QLabel*>(w)->text()
                                                   : qobject_cast<const QAbstractButton*>(w)->text())
                       .toStdString()
                << "\"";
        }
    for (QAction* menu : bar->actions()) {
        const QRect at = bar->actionGeometry(menu);
        EXPECT_FALSE(at.isEmpty()) << language << ": " << menu->text().toStdString();
        EXPECT_LE(at.right(), bar->width()) << language << ": " << menu->text().toStdString();
    }
}

TEST_F(LanguageTest, EveryTextFitsItsControlAndTheWindowKeepsItsSize) {
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const QSize size = window.size();
    const QList<const QWidget*> tops{&window, &versionDialog, &colourDialog};
    ExpectEveryTextFits(tops, w.menuBar, "Japanese");
    Choose(w.englishAction);
    ExpectEveryTextFits(tops, w.menuBar, "English");
    EXPECT_EQ(window.size(), size);
}

// Every busy note, with the largest counts its reports reach, shows its
// whole text beside 「中止」 and stays inside the window, in both languages
// (and at twice the size in the scaled run of these tests).
TEST_F(LanguageTest, EveryBusyNoteShowsItsWholeText) {
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    auto* note = window.findChild<BusyNote*>(QStringLiteral("busyNote"));
    ASSERT_NE(note, nullptr);
    auto notes = [] {
        auto analysis = [](const char* s) { return QCoreApplication::translate("AnalysisCommands", s); };
        auto generate = [](const char* s) { return QCoreApplication::translate("GenerateCommands", s); };
        return QStringList{analysis("ヒントを探しています…"),
                           analysis("解を数えています…"),
                           analysis("難易度を調べています…"),
                           QCoreApplication::translate("PathCommands", "解答手順を調べています…"),
                           generate("問題を作っています…"),
                           generate("問題を作っています…（%1 回目）").arg(100000),
                           generate("問題集を作っています…"),
                           generate("問題集を作っています…（%1 / %2）").arg(100).arg(100),
                           QCoreApplication::translate("BusyNote", "計算中…")};
    };
    for (QAction* language : {w.japaneseAction, w.englishAction}) {
        Choose(language);
        for (const QString& text : notes()) {
            note->setText(text);
            note->show();
            note->layout()->activate();
            const QLabel* label = note->findChild<QLabel*>();
            const QPushButton* stop = note->findChild<QPushButton*>(QStringLiteral("busyStopButton"));
            SCOPED_TRACE(text.toStdString());
            EXPECT_GE(label->width(), label->sizeHint().width()) << "the whole text shows";
            EXPECT_GE(label->height(), label->sizeHint().height());
            EXPECT_LE(label->geometry().right(), stop->geometry().left()) << "not under 「中止」";
            EXPECT_GE(stop->width(), stop->sizeHint().width());
            EXPECT_GE(note->x(), 0);
            EXPECT_LE(note->geometry().right(), note->parentWidget()->width());
            note->hide();
        }
    }
}

}  // namespace
}  // namespace masume
