// The main window's widgets, found by their object names (app/object_names.h),
// for tests that click and read them as a user would.
#pragma once

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <gtest/gtest.h>

#include "app/controls.h"
#include "app/main_window.h"
#include "app/object_names.h"

namespace masume::testing {

// Looks up the main window's controls once and hands them to tests as typed pointers. Named
// searches all descendants of the parent for an object with both the given name and type T, so a
// right name with the wrong type also counts as missing. It uses EXPECT because ASSERT cannot be
// used in a function that returns a value; a miss is reported by name and comes back as null.
// Widgets runs this search for each of its members while it is being constructed.
template <typename T>
T* Named(const QObject& parent, const char* name) {
    T* found = parent.findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
}

struct Widgets {
    explicit Widgets(const MainWindow& w) : window(w) {}
    const MainWindow& window;
#define MASUME_WIDGET(Type, member, name) Type* member = Named<Type>(window, object_names::name)
    MASUME_WIDGET(QWidget, buttonBar, kButtonBar);
    MASUME_WIDGET(QPushButton, quitButton, kQuitButton);
    MASUME_WIDGET(StepButton, stepButton, kStepButton);
    MASUME_WIDGET(QPushButton, clearButton, kClearButton);
    MASUME_WIDGET(QPushButton, backButton, kBackButton);
    MASUME_WIDGET(QPushButton, confirmButton, kConfirmButton);
    MASUME_WIDGET(QPushButton, firstButton, kFirstButton);
    MASUME_WIDGET(QPushButton, checkButton, kCheckButton);
    MASUME_WIDGET(QPushButton, openButton, kOpenButton);
    MASUME_WIDGET(QPushButton, saveButton, kSaveButton);
    MASUME_WIDGET(QWidget, modePanel, kModePanel);
    MASUME_WIDGET(QLabel, modeLabel, kModeLabel);
    MASUME_WIDGET(QRadioButton, basicMode, kBasicMode);
    MASUME_WIDGET(QRadioButton, xMode, kXMode);
    MASUME_WIDGET(QPlainTextEdit, stepDisplay, kStepDisplay);
    MASUME_WIDGET(BoardImage, board, kBoard);
    MASUME_WIDGET(QLabel, fileNameLabel, kFileNameLabel);
    MASUME_WIDGET(QLineEdit, fileNameField, kFileNameField);
    MASUME_WIDGET(QLabel, memoLabel, kMemoLabel);
    MASUME_WIDGET(QLineEdit, memoField, kMemoField);
    MASUME_WIDGET(QTimer, refreshTimer, kRefreshTimer);
    MASUME_WIDGET(QMenuBar, menuBar, kMenuBar);
    MASUME_WIDGET(QMenu, problemMenu, kProblemMenu);
    MASUME_WIDGET(QAction, openProblemAction, kOpenProblemAction);
    MASUME_WIDGET(QAction, saveProblemAction, kSaveProblemAction);
    MASUME_WIDGET(QAction, newPuzzleAction, kNewPuzzleAction);
    MASUME_WIDGET(QAction, bookletAction, kBookletAction);
    MASUME_WIDGET(QAction, importAction, kImportAction);
    MASUME_WIDGET(QAction, printAction, kPrintAction);
    MASUME_WIDGET(QAction, saveImageAction, kSaveImageAction);
    MASUME_WIDGET(QAction, quitAction, kQuitAction);
    MASUME_WIDGET(QMenu, stepsMenu, kStepsMenu);
    MASUME_WIDGET(QAction, openStepsAction, kOpenStepsAction);
    MASUME_WIDGET(QAction, saveStepsAction, kSaveStepsAction);
    MASUME_WIDGET(QAction, stepsQuitAction, kStepsQuitAction);
    MASUME_WIDGET(QMenu, editMenu, kEditMenu);
    MASUME_WIDGET(QAction, pasteAction, kPasteAction);
    MASUME_WIDGET(QAction, copyAction, kCopyAction);
    MASUME_WIDGET(QAction, copyCandidatesAction, kCopyCandidatesAction);
    MASUME_WIDGET(QMenu, viewMenu, kViewMenu);
    MASUME_WIDGET(QAction, highlightAction, kHighlightAction);
    MASUME_WIDGET(QAction, diagonalsAction, kDiagonalsAction);
    MASUME_WIDGET(QMenu, languageMenu, kLanguageMenu);
    MASUME_WIDGET(QAction, confirmAction, kConfirmAction);
    MASUME_WIDGET(QAction, japaneseAction, kJapaneseAction);
    MASUME_WIDGET(QAction, englishAction, kEnglishAction);
    MASUME_WIDGET(QAction, stepAction, kStepAction);
    MASUME_WIDGET(QAction, replayAction, kReplayAction);
    MASUME_WIDGET(QAction, backAction, kBackAction);
    MASUME_WIDGET(QAction, firstAction, kFirstAction);
    MASUME_WIDGET(QAction, coloursAction, kColoursAction);
    MASUME_WIDGET(QMenu, analysisMenu, kAnalysisMenu);
    MASUME_WIDGET(QAction, hintAction, kHintAction);
    MASUME_WIDGET(QAction, applyHintAction, kApplyHintAction);
    MASUME_WIDGET(QAction, countAction, kCountAction);
    MASUME_WIDGET(QAction, continueAction, kContinueAction);
    MASUME_WIDGET(QAction, difficultyAction, kDifficultyAction);
    MASUME_WIDGET(QAction, pathAction, kPathAction);
    MASUME_WIDGET(QMenu, helpMenu, kHelpMenu);
    MASUME_WIDGET(QAction, helpAction, kHelpAction);
    MASUME_WIDGET(QAction, versionAction, kVersionAction);
#undef MASUME_WIDGET
};

}  // namespace masume::testing
