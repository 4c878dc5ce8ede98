// The object names of the window's widgets.
//
// The widgets that the original form design laid out keep that design's
// names as their object names ("BitBtn2" is 「進」, "Edit3" the memo field), so
// that each can still be traced to it; this table is the only place where
// those names are written.  Widgets added beside the design are named by
// what they are.  Tests find widgets by these names.
#pragma once

namespace masume::object_names {

// The main window and its controls.
inline constexpr char kMainWindow[] = "Form1";
inline constexpr char kButtonBar[] = "ControlBar1";
inline constexpr char kQuitButton[] = "BitBtn1";     // 終了
inline constexpr char kStepButton[] = "BitBtn2";     // 進
inline constexpr char kClearButton[] = "BitBtn3";    // ｸﾘｱ
inline constexpr char kBackButton[] = "BitBtn4";     // 戻
inline constexpr char kConfirmButton[] = "BitBtn5";  // 初期化
inline constexpr char kFirstButton[] = "BitBtn6";    // 最初
inline constexpr char kCheckButton[] = "BitBtn7";    // ﾁｪｯｸ
inline constexpr char kOpenButton[] = "BitBtn8";     // 開く (problem file)
inline constexpr char kSaveButton[] = "BitBtn9";     // 保存 (problem file)
inline constexpr char kModePanel[] = "Panel1";
inline constexpr char kModeLabel[] = "Label2";        // ﾓｰﾄﾞ
inline constexpr char kBasicMode[] = "RadioButton1";  // B
inline constexpr char kXMode[] = "RadioButton2";      // X
inline constexpr char kStepDisplay[] = "Memo1";
inline constexpr char kBoard[] = "Image1";
inline constexpr char kFileNameLabel[] = "Label1";  // ﾌｧｲﾙ名：
inline constexpr char kFileNameField[] = "Edit2";
inline constexpr char kMemoLabel[] = "Label3";  // メモ：
inline constexpr char kMemoField[] = "Edit3";
inline constexpr char kRefreshTimer[] = "Timer1";

// The menu.
inline constexpr char kMenuBar[] = "MainMenu1";
inline constexpr char kProblemMenu[] = "Exit1";                // Dataファイル(&F)
inline constexpr char kOpenProblemAction[] = "Exit2";          //   開く(&O)
inline constexpr char kSaveProblemAction[] = "Save1";          //   保存(&S)
inline constexpr char kQuitAction[] = "Exit3";                 //   終了(&Q)
inline constexpr char kStepsMenu[] = "T1";                     // 手順ﾌｧｲﾙ(&T)
inline constexpr char kOpenStepsAction[] = "Open1";            //   開く(&O)
inline constexpr char kSaveStepsAction[] = "Save2";            //   保存(&S)
inline constexpr char kStepsQuitAction[] = "Exit4";            //   終了(&Q)
inline constexpr char kColoursAction[] = "C1";                 // 文字色(&C)
inline constexpr char kHelpMenu[] = "Help1";                   // ヘルプ(&H)
inline constexpr char kHelpAction[] = "S1";                    //   説明(&S)
inline constexpr char kVersionAction[] = "About1";             //   ﾊﾞｰｼﾞｮﾝ情報(&V)
inline constexpr char kNewPuzzleAction[] = "newPuzzleAction";  // Dataファイル: 新しい問題(&N)…
inline constexpr char kBookletAction[] = "bookletAction";      // Dataファイル: 問題集を印刷(&B)…
inline constexpr char kImportAction[] = "importAction";        // Dataファイル: 読み込み(&I)…
inline constexpr char kPrintAction[] = "printAction";          // Dataファイル: 印刷(&P)…
inline constexpr char kSaveImageAction[] = "saveImageAction";  // Dataファイル: 画像として保存(&G)…
inline constexpr char kEditMenu[] = "editMenu";                // 編集(&E)
inline constexpr char kPasteAction[] = "pasteAction";
inline constexpr char kCopyAction[] = "copyAction";
inline constexpr char kCopyCandidatesAction[] = "copyCandidatesAction";
inline constexpr char kViewMenu[] = "viewMenu";  // 表示(&V)
inline constexpr char kHighlightAction[] = "highlightAction";
inline constexpr char kDiagonalsAction[] = "diagonalsAction";
inline constexpr char kLanguageMenu[] = "languageMenu";  // 表示: 言語 / Language
inline constexpr char kJapaneseAction[] = "japaneseAction";
inline constexpr char kEnglishAction[] = "englishAction";
inline constexpr char kConfirmAction[] = "confirmAction";
inline constexpr char kStepAction[] = "stepAction";
inline constexpr char kReplayAction[] = "replayAction";
inline constexpr char kBackAction[] = "backAction";
inline constexpr char kFirstAction[] = "firstAction";
inline constexpr char kAnalysisMenu[] = "analysisMenu";  // 解析(&A)
inline constexpr char kHintAction[] = "hintAction";
inline constexpr char kApplyHintAction[] = "applyHintAction";
inline constexpr char kCountAction[] = "countAction";
inline constexpr char kContinueAction[] = "continueAction";
inline constexpr char kDifficultyAction[] = "difficultyAction";
inline constexpr char kPathAction[] = "pathAction";  // 解析: 解答手順(&P)

// The 「解答手順」 window beside the main window.
inline constexpr char kPathWindow[] = "PathWindow";
inline constexpr char kPathTitle[] = "PathTitle";        // the level, or what the board is
inline constexpr char kPathDetails[] = "PathDetails";    // the summary
inline constexpr char kPathRows[] = "PathRows";          // the table of steps
inline constexpr char kPathSentence[] = "PathSentence";  // the chosen step's whole sentence
inline constexpr char kPathAdvance[] = "PathAdvance";    // ここまで進める
inline constexpr char kPathExport[] = "PathExport";      // 書き出し
inline constexpr char kPathClose[] = "PathClose";        // 閉じる

// The version dialog.
inline constexpr char kVersionDialog[] = "Form2";
inline constexpr char kVersionNameLabel[] = "Label1";
inline constexpr char kVersionNumberLabel[] = "Label2";
inline constexpr char kVersionContactLabel[] = "Label3";
inline constexpr char kVersionOkButton[] = "BitBtn1";

// The colour dialog: its instruction text, OK, and the five groups
// "GroupBox1" to "GroupBox5" of ten colour buttons each, "RadioButton1" to
// "RadioButton50" (ColourDialog numbers them).
inline constexpr char kColourDialog[] = "Form3";
inline constexpr char kColourInstruction[] = "Label1";
inline constexpr char kColourOkButton[] = "BitBtn1";

}  // namespace masume::object_names
