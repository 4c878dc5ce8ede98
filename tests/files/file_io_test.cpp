#include "files/file_io.h"

#include "files/lines.h"
#include "files/puzzle_files.h"
#include "tests/files/fixtures.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <vector>

namespace masume {
namespace {

namespace fs = std::filesystem;

struct FileIoTest : ::testing::Test {
    fs::path dir;
    FileIoTest() {
        char templ[] = "/tmp/masume-files-XXXXXX";
        dir = ::mkdtemp(templ);
    }
    ~FileIoTest() override {
        std::error_code ec;
        fs::permissions(dir, fs::perms::owner_all, ec);
        fs::remove_all(dir, ec);
    }
    static std::string Contents(const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    int FilesIn() const {
        int n = 0;
        for ([[maybe_unused]] const auto& e : fs::directory_iterator(dir)) ++n;
        return n;
    }
    // What `write` returns with writes limited to 100 bytes a file, so that
    // a longer write fails half-way (EFBIG, the signal it sends ignored).
    template <class Write>
    static auto WithSmallFileLimit(Write write) {
        rlimit old{};
        EXPECT_EQ(::getrlimit(RLIMIT_FSIZE, &old), 0);
        const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit small = old;
        small.rlim_cur = 100;
        EXPECT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
        const auto result = write();
        ::setrlimit(RLIMIT_FSIZE, &old);
        std::signal(SIGXFSZ, oldHandler);
        return result;
    }
};

TEST_F(FileIoTest, ReplaceWritesANewFileAndReplacesAnOldOne) {
    const std::string path = (dir / "a.mzd").string();
    UserText error;
    ASSERT_TRUE(ReplaceFile(path, "first", &error)) << JapaneseText(error);
    EXPECT_EQ(Contents(path), "first");
    ASSERT_TRUE(ReplaceFile(path, "second", &error)) << JapaneseText(error);
    EXPECT_EQ(Contents(path), "second");
    EXPECT_EQ(FilesIn(), 1) << "no temporary file is left";
}

TEST_F(FileIoTest, FailedWriteLeavesTheOldFileAsItWas) {
    const std::string path = (dir / "a.mzt").string();
    UserText error;
    ASSERT_TRUE(ReplaceFile(path, "old contents", &error));

    // Let the write fail half-way: a file size limit below the new contents.
    const bool ok = WithSmallFileLimit([&] { return ReplaceFile(path, std::string(5000, 'x'), &error); });

    EXPECT_FALSE(ok);
    EXPECT_FALSE(JapaneseText(error).empty());
    EXPECT_EQ(Contents(path), "old contents");
    EXPECT_EQ(FilesIn(), 1);
}

// The error number of the call that failed, for a caller that words it
// itself; the old file stays as it was and no temporary file is left.
TEST_F(FileIoTest, ReplaceReportsTheErrorNumber) {
    const std::string path = (dir / "a.pdf").string();
    ASSERT_EQ(ReplaceFileErrno(path, "old"), 0);
    EXPECT_EQ(Contents(path), "old");
    EXPECT_EQ(ReplaceFileErrno((dir / "missing" / "a.pdf").string(), "x"), ENOENT);
    EXPECT_EQ(ReplaceFileErrno((dir / "a.pdf" / "b.pdf").string(), "x"), ENOTDIR);

    const int failure = WithSmallFileLimit([&] { return ReplaceFileErrno(path, std::string(5000, 'x')); });
    EXPECT_EQ(failure, EFBIG);
    EXPECT_EQ(Contents(path), "old");
    EXPECT_EQ(FilesIn(), 1);

    ASSERT_EQ(ReplaceFileErrno(path, "new"), 0);
    EXPECT_EQ(Contents(path), "new");
}

TEST_F(FileIoTest, FolderThatCannotBeWrittenIsReported) {
    UserText error;
    EXPECT_FALSE(ReplaceFile((dir / "missing" / "a.mzd").string(), "x", &error));
    EXPECT_FALSE(JapaneseText(error).empty());
    if (::geteuid() != 0) {  // root writes anywhere
        const std::string path = (dir / "a.mzd").string();
        ASSERT_TRUE(ReplaceFile(path, "old", &error));
        fs::permissions(dir, fs::perms::owner_read | fs::perms::owner_exec);
        EXPECT_FALSE(ReplaceFile(path, "new", &error));
        fs::permissions(dir, fs::perms::owner_all);
        EXPECT_EQ(Contents(path), "old");
    }
}

TEST_F(FileIoTest, OnlyARegularFileIsOpened) {
    ASSERT_EQ(::mkfifo((dir / "pipe").c_str(), 0600), 0);
    for (const fs::path& p : {dir / "none.mzd", dir, dir / "pipe", fs::path("/dev/zero"), fs::path("/dev/null")}) {
        FileLines lines;  // a pipe without a writer would block for good
        EXPECT_FALSE(lines.Open(p.string())) << p;
        EXPECT_TRUE(lines.failed()) << p;
        EXPECT_FALSE(lines.Next()) << p;
    }
}

TEST_F(FileIoTest, FileLinesEndAtCrLfLfOrCrAcrossReadPieces) {
    // A CR LF split between two reads is one line end; CR alone is one too.
    std::string bytes = std::string(65535, 'a') + "\r\nb\rc\n\nd\r";
    std::ofstream(dir / "f") << bytes;
    FileLines lines;
    ASSERT_TRUE(lines.Open((dir / "f").string()));
    std::vector<std::string> got;
    while (const auto l = lines.Next()) got.emplace_back(*l);
    EXPECT_EQ(got, (std::vector<std::string>{std::string(65535, 'a'), "b", "c", "", "d"}));
    EXPECT_FALSE(lines.failed());
}

TEST_F(FileIoTest, SavingThroughALinkReplacesItsTargetAndKeepsTheLink) {
    fs::create_directory(dir / "real");
    const fs::path target = dir / "real" / "a.mzd";
    UserText error;
    ASSERT_TRUE(ReplaceFile(target.string(), "old", &error));
    fs::create_symlink("real/a.mzd", dir / "link.mzd");       // relative
    fs::create_symlink(dir / "link.mzd", dir / "chain.mzd");  // a link to a link
    ASSERT_TRUE(ReplaceFile((dir / "chain.mzd").string(), "new", &error)) << JapaneseText(error);
    EXPECT_TRUE(fs::is_symlink(dir / "link.mzd"));
    EXPECT_TRUE(fs::is_symlink(dir / "chain.mzd"));
    EXPECT_EQ(Contents(target), "new");
    EXPECT_EQ(FilesIn(), 3) << "no temporary file is left";

    // A link whose target does not exist yet: the target is made.
    fs::create_symlink("real/b.mzd", dir / "dangling.mzd");
    ASSERT_TRUE(ReplaceFile((dir / "dangling.mzd").string(), "made", &error)) << JapaneseText(error);
    EXPECT_TRUE(fs::is_symlink(dir / "dangling.mzd"));
    EXPECT_EQ(Contents(dir / "real" / "b.mzd"), "made");
}

// Only the lines the format holds are read: whatever follows is never looked
// at, however large.
TEST_F(FileIoTest, ReadersStopAtTheEndOfTheirFormat) {
    std::string problem = testing::kProblemFile;
    problem += std::string(20u << 20, '\n');
    std::ofstream(dir / "big.mzd", std::ios::binary) << problem;
    const auto p = OpenProblemFile((dir / "big.mzd").string());
    ASSERT_TRUE(std::holds_alternative<Problem>(p)) << JapaneseText(std::get<FileError>(p).what);
    EXPECT_EQ(std::get<Problem>(p).memo, "メモ");

    std::string steps = testing::StepFile() + std::string(20u << 20, 'x');
    std::ofstream(dir / "big.mzt", std::ios::binary) << steps;
    const auto r = OpenStepFile((dir / "big.mzt").string());
    ASSERT_TRUE(std::holds_alternative<StepRecord>(r)) << JapaneseText(std::get<FileError>(r).what);
    EXPECT_EQ(std::get<StepRecord>(r).steps.size(), 2u);

    // Sixteen megabytes of empty lines: refused at once at line 3, where a
    // step number belongs.
    std::ofstream(dir / "empty.mzt", std::ios::binary) << "B,5\r\n" + std::string(16u << 20, '\n');
    const auto e = OpenStepFile((dir / "empty.mzt").string());
    ASSERT_TRUE(std::holds_alternative<FileError>(e));
    EXPECT_EQ(std::get<FileError>(e).line, 3);
}

TEST_F(FileIoTest, LongFileNamesCanBeSaved) {
    const std::string name = std::string(246, 'n') + ".mzd";  // 250 bytes, the limit is 255
    UserText error;
    ASSERT_TRUE(ReplaceFile((dir / name).string(), "one", &error)) << JapaneseText(error);
    ASSERT_TRUE(ReplaceFile((dir / name).string(), "two", &error)) << JapaneseText(error);
    EXPECT_EQ(Contents(dir / name), "two");
    EXPECT_EQ(FilesIn(), 1);
}

TEST_F(FileIoTest, ReplaceKeepsTheOldFilesPermissions) {
    const std::string path = (dir / "a.mzd").string();
    UserText error;
    ASSERT_TRUE(ReplaceFile(path, "one", &error));
    ::chmod(path.c_str(), 0640);
    ASSERT_TRUE(ReplaceFile(path, "two", &error));
    struct stat st {};
    ::stat(path.c_str(), &st);
    EXPECT_EQ(st.st_mode & 0777, 0640u);
}

}  // namespace
}  // namespace masume
