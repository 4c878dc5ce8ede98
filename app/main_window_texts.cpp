// Every text of the main window, its menus and its controls, in the
// language on show: set once the widgets exist and again at each change of
// language.  The Japanese texts are the program's own; tr() gives them in
// the language chosen.
#include <QEvent>

#include "app/main_window.h"
#include "app/translation.h"

namespace masume {

void MainWindow::RetranslateUi() {
    setWindowTitle(tr("マスメ（数独）　Masume.exe　Ver %1 2006.7").arg(QStringLiteral(MASUME_VERSION)));

    openProblemAction->setText(tr("開く(&O)"));
    saveProblemAction->setText(tr("保存(&S)"));
    newPuzzleAction->setText(tr("新しい問題(&N)…"));
    bookletAction->setText(tr("問題集を印刷(&B)…"));
    importAction->setText(tr("読み込み(&I)…"));
    printAction->setText(tr("印刷(&P)…"));
    saveImageAction->setText(tr("画像として保存(&G)…"));
    quitAction->setText(tr("終了(&Q)"));
    openStepsAction->setText(tr("開く(&O)"));
    saveStepsAction->setText(tr("保存(&S)"));
    stepsQuitAction->setText(tr("終了(&Q)"));
    pasteAction->setText(tr("問題を貼り付け(&P)"));
    copyAction->setText(tr("問題をコピー(&C)"));
    copyCandidatesAction->setText(tr("候補付きでコピー(&K)"));
    highlightAction->setText(tr("同じ数字を強調(&S)"));
    diagonalsAction->setText(tr("対角線を表示(&D)"));
    confirmAction->setText(tr("初期化(&I)"));
    stepAction->setText(tr("進(&N)"));
    replayAction->setText(tr("記録を再生(&R)"));
    backAction->setText(tr("戻(&B)"));
    firstAction->setText(tr("最初(&F)"));
    coloursAction->setText(tr("文字色(&C)"));
    hintAction->setText(tr("ヒント(&H)"));
    applyHintAction->setText(tr("ヒントを適用(&A)"));
    countAction->setText(tr("解の個数(&U)"));
    continueAction->setText(tr("盤面から続ける(&R)"));
    difficultyAction->setText(tr("難易度(&D)"));
    pathAction->setText(tr("解答手順(&P)"));
    helpAction->setText(tr("説明(&S)"));
    versionAction->setText(tr("ﾊﾞｰｼﾞｮﾝ情報(&V)"));
    //: Both names, so that a user who reads neither language on show finds it.
    languageMenu->setTitle(tr("言語 / Language"));
    //: The name of the Japanese language in Japanese, whatever the language on show.
    japaneseAction->setText(tr("日本語"));
    //: The name of the English language in English, whatever the language on show.
    englishAction->setText(tr("English"));

    problemMenu->setTitle(tr("Dataファイル(&F)"));
    stepsMenu->setTitle(tr("手順ﾌｧｲﾙ(&T)"));
    editMenu->setTitle(tr("編集(&E)"));
    viewMenu->setTitle(tr("表示(&V)"));
    analysisMenu->setTitle(tr("解析(&A)"));
    helpMenu->setTitle(tr("ヘルプ(&H)"));

    buttonBar->setAccessibleName(tr("ボタン列"));
    quitButton->setText(tr("終了"));
    quitButton->setToolTip(tr("終了します。"));
    clearButton->setText(tr("ｸﾘｱ"));
    clearButton->setToolTip(tr("作業データを全クリアーします。"));
    confirmButton->setText(tr("初期化"));
    confirmButton->setToolTip(tr("手動入力データーを確定します。"));
    checkButton->setText(tr("ﾁｪｯｸ"));
    checkButton->setToolTip(tr("結果を確認します。"));
    saveButton->setText(tr("保存"));
    openButton->setText(tr("開く"));
    firstButton->setText(tr("最初"));
    backButton->setText(tr("戻"));
    stepButton->setText(tr("進"));

    modePanel->setAccessibleName(tr("ﾓｰﾄﾞ"));
    modeLabel->setText(tr("ﾓｰﾄﾞ"));
    basicMode->setAccessibleName(tr("ﾓｰﾄﾞ B（ﾍﾞｰｼｯｸ）"));
    xMode->setAccessibleName(tr("ﾓｰﾄﾞ X（対角線あり）"));
    const QString modeTip = tr("問題種類を設定します。（ﾍﾞｰｼｯｸ、X別）");
    for (QWidget* w : {static_cast<QWidget*>(modePanel), static_cast<QWidget*>(modeLabel),
                       static_cast<QWidget*>(basicMode), static_cast<QWidget*>(xMode)})
        w->setToolTip(modeTip);

    stepDisplay->setAccessibleName(tr("ｽﾃｯﾌﾟ表示"));
    SetStepLine(stepLine_);
    board->setAccessibleName(tr("盤面"));
    fileNameLabel->setText(tr("ﾌｧｲﾙ名："));
    memoLabel->setText(tr("メモ："));
    fileNameField->setAccessibleName(tr("ﾌｧｲﾙ名"));
    memoField->setAccessibleName(tr("メモ"));

    const bool english = CurrentLanguage() == Language::English;
    japaneseAction->setChecked(!english);
    englishAction->setChecked(english);
}

void MainWindow::changeEvent(QEvent* e) {
    QMainWindow::changeEvent(e);
    if (e->type() != QEvent::LanguageChange) return;
    RetranslateUi();
    PlaceFieldLabels();
    // The palette's erase box is labelled in the language too.
    view_->Redraw();
    board->update();
}

}  // namespace masume
