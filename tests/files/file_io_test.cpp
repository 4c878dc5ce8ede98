#include "files/file_io.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>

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
};

TEST_F(FileIoTest, ReplaceWritesANewFileAndReplacesAnOldOne) {
    const std::string path = (dir / "a.mzd").string();
    std::string error;
    ASSERT_TRUE(ReplaceFile(path, "first", &error)) << error;
    EXPECT_EQ(Contents(path), "first");
    ASSERT_TRUE(ReplaceFile(path, "second", &error)) << error;
    EXPECT_EQ(Contents(path), "second");
    EXPECT_EQ(FilesIn(), 1) << "no temporary file is left";
    EXPECT_EQ(ReadWholeFile(path, &error), "second");
}

TEST_F(FileIoTest, FailedWriteLeavesTheOldFileAsItWas) {
    const std::string path = (dir / "a.mzt").string();
    std::string error;
    ASSERT_TRUE(ReplaceFile(path, "old contents", &error));

    // Let the write fail half-way: a file size limit below the new contents.
    rlimit old{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old), 0);
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = old;
    small.rlim_cur = 100;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    const bool ok = ReplaceFile(path, std::string(5000, 'x'), &error);
    ::setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_FALSE(ok);
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(Contents(path), "old contents");
    EXPECT_EQ(FilesIn(), 1);
}

TEST_F(FileIoTest, FolderThatCannotBeWrittenIsReported) {
    std::string error;
    EXPECT_FALSE(ReplaceFile((dir / "missing" / "a.mzd").string(), "x", &error));
    EXPECT_FALSE(error.empty());
    if (::geteuid() != 0) {  // root writes anywhere
        const std::string path = (dir / "a.mzd").string();
        ASSERT_TRUE(ReplaceFile(path, "old", &error));
        fs::permissions(dir, fs::perms::owner_read | fs::perms::owner_exec);
        EXPECT_FALSE(ReplaceFile(path, "new", &error));
        fs::permissions(dir, fs::perms::owner_all);
        EXPECT_EQ(Contents(path), "old");
    }
}

TEST_F(FileIoTest, ReadingAMissingFileOrAFolderIsReported) {
    std::string error;
    EXPECT_FALSE(ReadWholeFile((dir / "none.mzd").string(), &error));
    EXPECT_FALSE(error.empty());
    error.clear();
    EXPECT_FALSE(ReadWholeFile(dir.string(), &error));
    EXPECT_FALSE(error.empty());
}

TEST_F(FileIoTest, ReplaceKeepsTheOldFilesPermissions) {
    const std::string path = (dir / "a.mzd").string();
    std::string error;
    ASSERT_TRUE(ReplaceFile(path, "one", &error));
    ::chmod(path.c_str(), 0640);
    ASSERT_TRUE(ReplaceFile(path, "two", &error));
    struct stat st {};
    ::stat(path.c_str(), &st);
    EXPECT_EQ(st.st_mode & 0777, 0640u);
}

}  // namespace
}  // namespace masume
