/*
 * Turns an errno value into a fixed Japanese sentence through a single switch, keeping no state
 * and never asking the C library for its own message text.
 */
#include "files/system_errors.h"

#include <cerrno>

namespace masume {

std::string SystemErrorText(int errorNumber) {
    switch (errorNumber) {
        case ENOENT: return "ファイルまたはフォルダがありません。";
        case EACCES: return "アクセスする権限がありません。";
        case EPERM: return "この操作は許されていません。";
        case EISDIR: return "ファイルではなくフォルダです。";
        case ENOTDIR: return "途中にフォルダでないものがあります。";
        case ENOSPC: return "ディスクに空きがありません。";
        case EDQUOT: return "ディスクの使用量の上限を超えました。";
        case EFBIG: return "ファイルが大きすぎます。";
        case EROFS: return "読み取り専用のファイルシステムです。";
        case ENAMETOOLONG: return "ファイル名が長すぎます。";
        case ELOOP: return "シンボリックリンクが多すぎるか、輪になっています。";
        case EEXIST: return "同じ名前のものがすでにあります。";
        case ETXTBSY:
        case EBUSY: return "ほかで使われています。";
        case EMFILE:
        case ENFILE: return "開いているファイルが多すぎます。";
        case EIO: return "読み書きに失敗しました（入出力エラー）。";
        case ENXIO:
        case ENODEV: return "装置がありません。";
        case EXDEV: return "別のファイルシステムへは移せません。";
        case EINVAL: return "ファイル名か操作が正しくありません。";
        case ENOMEM: return "メモリが足りません。";
        case ESTALE: return "ネットワーク上のファイルが見えなくなりました。";
        // EWOULDBLOCK cannot be given a case of its own beside this one where the two share a
        // value, as on Linux: duplicate case values do not compile.
        case EAGAIN: return "一時的に使えません。時間をおいてもう一度試してください。";
        case EINTR: return "途中で中断されました。";
        // Zero and negative numbers end here too, and 9999 comes out with 9999 inside the
        // brackets.
        default: return "システムのエラーです（エラー番号 " + std::to_string(errorNumber) + "）。";
    }
}

}  // namespace masume
