#include "files/system_errors.h"

#include <cerrno>

namespace masume {

namespace {
UserText Of(const char* key, std::string number = {}) {
    UserText t{"SystemError", key, {}};
    if (!number.empty()) t.args.push_back(std::move(number));
    return t;
}
}  // namespace

UserText SystemErrorText(int errorNumber) {
    switch (errorNumber) {
        case ENOENT: return Of(QT_TRANSLATE_NOOP("SystemError", "ファイルまたはフォルダがありません。"));
        case EACCES: return Of(QT_TRANSLATE_NOOP("SystemError", "アクセスする権限がありません。"));
        case EPERM: return Of(QT_TRANSLATE_NOOP("SystemError", "この操作は許されていません。"));
        case EISDIR: return Of(QT_TRANSLATE_NOOP("SystemError", "ファイルではなくフォルダです。"));
        case ENOTDIR: return Of(QT_TRANSLATE_NOOP("SystemError", "途中にフォルダでないものがあります。"));
        case ENOSPC: return Of(QT_TRANSLATE_NOOP("SystemError", "ディスクに空きがありません。"));
        case EDQUOT: return Of(QT_TRANSLATE_NOOP("SystemError", "ディスクの使用量の上限を超えました。"));
        case EFBIG: return Of(QT_TRANSLATE_NOOP("SystemError", "ファイルが大きすぎます。"));
        case EROFS: return Of(QT_TRANSLATE_NOOP("SystemError", "読み取り専用のファイルシステムです。"));
        case ENAMETOOLONG: return Of(QT_TRANSLATE_NOOP("SystemError", "ファイル名が長すぎます。"));
        case ELOOP: return Of(QT_TRANSLATE_NOOP("SystemError", "シンボリックリンクが多すぎるか、輪になっています。"));
        case EEXIST: return Of(QT_TRANSLATE_NOOP("SystemError", "同じ名前のものがすでにあります。"));
        case ETXTBSY:
        case EBUSY: return Of(QT_TRANSLATE_NOOP("SystemError", "ほかで使われています。"));
        case EMFILE:
        case ENFILE: return Of(QT_TRANSLATE_NOOP("SystemError", "開いているファイルが多すぎます。"));
        case EIO: return Of(QT_TRANSLATE_NOOP("SystemError", "読み書きに失敗しました（入出力エラー）。"));
        case ENXIO:
        case ENODEV: return Of(QT_TRANSLATE_NOOP("SystemError", "装置がありません。"));
        case EXDEV: return Of(QT_TRANSLATE_NOOP("SystemError", "別のファイルシステムへは移せません。"));
        case EINVAL: return Of(QT_TRANSLATE_NOOP("SystemError", "ファイル名か操作が正しくありません。"));
        case ENOMEM: return Of(QT_TRANSLATE_NOOP("SystemError", "メモリが足りません。"));
        case ESTALE: return Of(QT_TRANSLATE_NOOP("SystemError", "ネットワーク上のファイルが見えなくなりました。"));
        case EAGAIN:
            return Of(QT_TRANSLATE_NOOP("SystemError", "一時的に使えません。時間をおいてもう一度試してください。"));
        case EINTR: return Of(QT_TRANSLATE_NOOP("SystemError", "途中で中断されました。"));
        default:
            return Of(QT_TRANSLATE_NOOP("SystemError", "システムのエラーです（エラー番号 %1）。"),
                      std::to_string(errorNumber));
    }
}

}  // namespace masume
