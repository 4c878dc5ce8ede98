// The reasons of failed opens and saves, in Japanese.
#include "files/system_errors.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <set>

#include "files/file_io.h"
#include "files/lines.h"

namespace masume {
namespace {

namespace fs = std::filesystem;

TEST(SystemErrorText, NamesEachReasonInJapanese) {
    const struct {
        int number;
        const char* text;
    } cases[] = {
        {ENOENT, "ファイルまたはフォルダがありません。"},
        {EACCES, "アクセスする権限がありません。"},
        {EPERM, "この操作は許されていません。"},
        {EISDIR, "ファイルではなくフォルダです。"},
        {ENOTDIR, "途中にフォルダでないものがあります。"},
        {ENOSPC, "ディスクに空きがありません。"},
        {EDQUOT, "ディスクの使用量の上限を超えました。"},
        {EFBIG, "ファイルが大きすぎます。"},
        {EROFS, "読み取り専用のファイルシステムです。"},
        {ENAMETOOLONG, "ファイル名が長すぎます。"},
        {ELOOP, "シンボリックリンクが多すぎるか、輪になっています。"},
        {EEXIST, "同じ名前のものがすでにあります。"},
        {EBUSY, "ほかで使われています。"},
        {ETXTBSY, "ほかで使われています。"},
        {EMFILE, "開いているファイルが多すぎます。"},
        {ENFILE, "開いているファイルが多すぎます。"},
        {EIO, "読み書きに失敗しました（入出力エラー）。"},
        {ENXIO, "装置がありません。"},
        {EXDEV, "別のファイルシステムへは移せません。"},
        {ENOMEM, "メモリが足りません。"},
        {EINTR, "途中で中断されました。"},
    };
    for (const auto& c : cases) EXPECT_EQ(JapaneseText(SystemErrorText(c.number)), c.text) << c.number;
    EXPECT_EQ(JapaneseText(SystemErrorText(4000)), "システムのエラーです（エラー番号 4000）。");
}

TEST(SystemErrorText, EveryReasonIsOneJapaneseSentence) {
    for (int number = 0; number < 140; ++number) {
        const std::string text = JapaneseText(SystemErrorText(number));
        EXPECT_TRUE(text.ends_with("。")) << number << " " << text;
        for (char ch : text) EXPECT_FALSE(std::isalpha(static_cast<unsigned char>(ch))) << number << " " << text;
    }
}

struct FailedFilesTest : ::testing::Test {
    FailedFilesTest() {
        dir = fs::current_path() / "system_errors_test";
        // An aborted run never reaches the destructor, so its leftovers are cleared here first.
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    ~FailedFilesTest() override { fs::remove_all(dir); }
    fs::path dir;
};

TEST_F(FailedFilesTest, OpensAndSavesGiveTheirReasonsInJapanese) {
    FileLines missing;
    EXPECT_FALSE(missing.Open((dir / "none.sdk").string()));
    EXPECT_EQ(JapaneseText(missing.error()), "ファイルまたはフォルダがありません。");

    std::ofstream(dir / "plain") << "x";
    fs::create_directory(dir / "folder");
    const struct {
        fs::path path;
        const char* reason;
    } saves[] = {
        {dir / "missing" / "a.mzd", "ファイルまたはフォルダがありません。"},
        {dir / "plain" / "a.mzd", "途中にフォルダでないものがあります。"},
        {dir / "folder", "ファイルではなくフォルダです。"},
        {dir / (std::string(300, 'n') + ".mzd"), "ファイル名が長すぎます。"},
    };
    for (const auto& s : saves) {
        UserText error;
        EXPECT_FALSE(ReplaceFile(s.path.string(), "x", &error)) << s.path;
        EXPECT_EQ(JapaneseText(error), s.reason) << s.path;
    }
    if (::geteuid() != 0) {  // root writes anywhere
        fs::permissions(dir / "folder", fs::perms::owner_read | fs::perms::owner_exec);
        UserText error;
        EXPECT_FALSE(ReplaceFile((dir / "folder" / "a.mzd").string(), "x", &error));
        EXPECT_EQ(JapaneseText(error), "アクセスする権限がありません。");
        fs::permissions(dir / "folder", fs::perms::owner_all);
    }
}

}  // namespace
}  // namespace masume
