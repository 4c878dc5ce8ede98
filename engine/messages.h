// The program's fixed texts, as the user sees them.
#pragma once

namespace masume::text {

inline constexpr char kStall[] = "手詰りです。";
// Shown by NextStep when the computed step left DeadCount_ above 0.
inline constexpr char kDeadCell[] = "入力数値？";
inline constexpr char kAlreadyDone[] = "完了しています。";
// Replay shows this at LastStep_; Step uses kAlreadyDone instead, when the board is already full.
inline constexpr char kReplayEnd[] = "完了です。";
inline constexpr char kCorrect[] = "正解です。";
inline constexpr char kCheckHead[] = "チェック![";
inline constexpr char kCheckRows[] = "行|";
inline constexpr char kCheckCols[] = "列";
inline constexpr char kCheckBoxes[] = "ﾌﾞﾛｯｸ";
inline constexpr char kCheckDiagonals[] = "対角";
// Goes to the step display in place of the number at kMaxStep, not to a message box.
inline constexpr char kLimit[] = "Limit";
inline constexpr char kEditRefused[] = "操作を無効とします。手順を戻ってください。";
inline constexpr char kCancelled[] = "キャンセルされました。";

}  // namespace masume::text
