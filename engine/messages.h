// The engine's messages, as keys of the translation system (the Japanese
// texts, see engine/user_text.h); the window shows them in the language on
// show.
#pragma once

#include "engine/user_text.h"

namespace masume::text {

inline constexpr char kContext[] = "Engine";

inline constexpr const char* kStall = QT_TRANSLATE_NOOP("Engine", "手詰りです。");
inline constexpr const char* kDeadCell = QT_TRANSLATE_NOOP("Engine", "入力数値？");
inline constexpr const char* kAlreadyDone = QT_TRANSLATE_NOOP("Engine", "完了しています。");
inline constexpr const char* kReplayEnd = QT_TRANSLATE_NOOP("Engine", "完了です。");
inline constexpr const char* kCorrect = QT_TRANSLATE_NOOP("Engine", "正解です。");
inline constexpr const char* kEditRefused = QT_TRANSLATE_NOOP("Engine", "操作を無効とします。手順を戻ってください。");
inline constexpr const char* kCancelled = QT_TRANSLATE_NOOP("Engine", "キャンセルされました。");
// The step display's line at step 100.
inline constexpr const char* kLimit = QT_TRANSLATE_NOOP("Engine", "Limit");

// The answer check's report, 「チェック![2,7,行|4,列|2,8,ﾌﾞﾛｯｸ]」: the
// numbers of the failing rows, columns, boxes and diagonals, each list
// followed by its kind.
inline constexpr const char* kCheckReport = QT_TRANSLATE_NOOP("Engine", "チェック![%1]");
inline constexpr const char* kCheckRows = QT_TRANSLATE_NOOP("Engine", "%1行|");
inline constexpr const char* kCheckCols = QT_TRANSLATE_NOOP("Engine", "%1列");
inline constexpr const char* kCheckBoxes = QT_TRANSLATE_NOOP("Engine", "|%1ﾌﾞﾛｯｸ");
inline constexpr const char* kCheckDiagonals = QT_TRANSLATE_NOOP("Engine", "|%1対角");

// Texts of a record that cannot be taken in.
inline constexpr const char* kBadStepCount = QT_TRANSLATE_NOOP("Engine", "手順の数が正しくありません。");
inline constexpr const char* kBadValue = QT_TRANSLATE_NOOP("Engine", "値 \"%1\" を読めません。");
inline constexpr const char* kBadCellValue = QT_TRANSLATE_NOOP("Engine", "セルの値 \"%1\" を読めません。");
inline constexpr const char* kBadValueAt = QT_TRANSLATE_NOOP("Engine", "列 %1、行 %2 の値 \"%3\" を読めません。");

inline UserText Of(const char* key, std::vector<TextArg> args = {}) { return {kContext, key, std::move(args)}; }

}  // namespace masume::text
