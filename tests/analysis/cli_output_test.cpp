// How masume-analyze writes (app/cli/output.h): a line goes out whole
// through partial writes and interrupted calls; failed writes come back as
// their error numbers, worded in English; the stop signals are held off
// while a line goes and for good in the threads started meanwhile; the
// booklet's path is checked without making anything, and the file written
// as a regular file or as the device or pipe it is.
#include <fcntl.h>
#include <pthread.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "app/cli/ordered_jobs.h"
#include "app/cli/output.h"

namespace masume::cli {
namespace {

namespace fs = std::filesystem;

bool Blocked(int signal) {
    sigset_t now;
    ::pthread_sigmask(SIG_BLOCK, nullptr, &now);
    return sigismember(&now, signal) == 1;
}

bool StopSignalsBlocked() { return Blocked(SIGINT) && Blocked(SIGTERM) && Blocked(SIGHUP); }

std::string ReadAll(int fd) {
    std::string got;
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return got;
        got.append(buffer, static_cast<size_t>(n));
    }
}

void Nothing(int) {}

// A line far larger than a pipe holds, its writer interrupted again and
// again by a signal with a handler (no SA_RESTART), so write returns early
// or with EINTR: the reader still gets the whole line and its end, once.
TEST(CliOutput, ALineGoesOutWholeThroughPartialAndInterruptedWrites) {
    struct sigaction quiet {
    }, before{};
    quiet.sa_handler = Nothing;
    sigemptyset(&quiet.sa_mask);
    ASSERT_EQ(::sigaction(SIGUSR1, &quiet, &before), 0);
    int pipeEnds[2];
    ASSERT_EQ(::pipe(pipeEnds), 0);
    std::string line;
    for (int i = 0; line.size() < 3'000'000; ++i) line += std::to_string(i) + ' ';
    std::atomic<bool> finished = false;
    int failure = -1;
    std::thread writer([&] {
        failure = WriteLine(pipeEnds[1], line);
        ::close(pipeEnds[1]);
        finished = true;
    });
    std::string got;
    char buffer[4096];
    while (!finished) {
        ::pthread_kill(writer.native_handle(), SIGUSR1);
        const ssize_t n = ::read(pipeEnds[0], buffer, sizeof buffer);
        if (n > 0) got.append(buffer, static_cast<size_t>(n));
    }
    got += ReadAll(pipeEnds[0]);
    writer.join();
    ::close(pipeEnds[0]);
    ::sigaction(SIGUSR1, &before, nullptr);
    EXPECT_EQ(failure, 0);
    ASSERT_EQ(got.size(), line.size() + 1);
    EXPECT_TRUE(got == line + "\n");
}

TEST(CliOutput, AFailedWriteGivesItsErrorNumberInEnglish) {
    const int full = ::open("/dev/full", O_WRONLY);
    ASSERT_GE(full, 0);
    EXPECT_EQ(WriteLine(full, "a line"), ENOSPC);
    EXPECT_EQ(WriteAll(full, "text"), ENOSPC);
    ::close(full);

    int pipeEnds[2];
    ASSERT_EQ(::pipe(pipeEnds), 0);
    ::close(pipeEnds[0]);
    const auto before = std::signal(SIGPIPE, SIG_IGN);
    EXPECT_EQ(WriteLine(pipeEnds[1], "no one reads"), EPIPE);
    std::signal(SIGPIPE, before);
    ::close(pipeEnds[1]);
    EXPECT_EQ(WriteLine(pipeEnds[1], "closed"), EBADF);
    EXPECT_EQ(WriteLine(pipeEnds[1], ""), EBADF) << "an empty line still has its end";

    EXPECT_EQ(ErrorText(ENOSPC), "No space left on device");
    EXPECT_EQ(ErrorText(EPIPE), "Broken pipe");
}

// Held off while the guard lives, as they were after it; a thread started
// meanwhile keeps them held off, which is how RunInOrder's workers get them.
TEST(CliOutput, StopSignalsAreHeldOffInTheWriterAndForGoodInTheWorkers) {
    ASSERT_FALSE(Blocked(SIGINT));
    {
        const StopSignalsHeld held;
        EXPECT_TRUE(StopSignalsBlocked());
        EXPECT_FALSE(Blocked(SIGPIPE));
        EXPECT_FALSE(Blocked(SIGUSR1));
    }
    EXPECT_FALSE(Blocked(SIGINT) || Blocked(SIGTERM) || Blocked(SIGHUP));

    const std::thread::id caller = std::this_thread::get_id();
    for (int jobs : {1, 3}) {
        std::atomic<int> workerItems = 0, workersHolding = 0;
        std::vector<std::size_t> seen;
        RunInOrder<StopSignalsHeld>(
            50, jobs,
            [&](std::size_t i) {
                if (std::this_thread::get_id() != caller) {
                    ++workerItems;
                    if (StopSignalsBlocked()) ++workersHolding;
                }
                return i;
            },
            [&](std::size_t, std::size_t&& i) {
                EXPECT_FALSE(Blocked(SIGINT)) << "the writing thread takes the signals";
                seen.push_back(i);
            });
        EXPECT_EQ(seen.size(), 50U);
        EXPECT_EQ(workerItems, jobs == 1 ? 0 : 50) << jobs;
        EXPECT_EQ(workersHolding, workerItems) << jobs;
        EXPECT_FALSE(Blocked(SIGINT)) << jobs;
    }
}

struct OutputFileTest : ::testing::Test {
    fs::path dir;
    OutputFileTest() {
        char templ[] = "/tmp/masume-cli-output-XXXXXX";
        dir = ::mkdtemp(templ);
    }
    ~OutputFileTest() override {
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
    static std::string Contents(const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
};

TEST_F(OutputFileTest, ThePathIsCheckedWithoutMakingOrChangingAnything) {
    { std::ofstream(dir / "old.pdf") << "old"; }
    { std::ofstream(dir / "plain") << "plain"; }
    fs::create_directory(dir / "folder");
    fs::create_symlink(dir / "folder" / "later.pdf", dir / "dangling.pdf");
    ASSERT_EQ(::mkfifo((dir / "pipe").c_str(), 0600), 0);
    const std::vector<std::string> before = Names();
    struct Case {
        fs::path path;
        int failure;
    };
    const Case cases[] = {
        {dir / "new.pdf", 0},      {dir / "old.pdf", 0},
        {dir / "dangling.pdf", 0}, {dir / "pipe", 0},
        {"/dev/null", 0},          {dir / "missing" / "b.pdf", ENOENT},
        {dir / "folder", EISDIR},  {dir / "plain" / "b.pdf", ENOTDIR},
    };
    for (const Case& c : cases) EXPECT_EQ(CheckOutputFile(c.path.string()), c.failure) << c.path;
    EXPECT_EQ(Names(), before);
    EXPECT_EQ(Contents(dir / "old.pdf"), "old");
    EXPECT_TRUE(fs::is_empty(dir / "folder"));
}

TEST_F(OutputFileTest, ARegularFileIsReplacedAndAPipeWrittenAsItIs) {
    const fs::path file = dir / "b.pdf";
    ASSERT_EQ(WriteOutputFile(file.string(), "first"), 0);
    ASSERT_EQ(WriteOutputFile(file.string(), "second"), 0);
    EXPECT_EQ(Contents(file), "second");
    EXPECT_EQ(Names(), std::vector<std::string>{"b.pdf"}) << "no temporary file is left";

    const fs::path pipe = dir / "pipe";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    std::string got;
    std::thread reader([&] {
        const int fd = ::open(pipe.c_str(), O_RDONLY);
        got = ReadAll(fd);
        ::close(fd);
    });
    EXPECT_EQ(WriteOutputFile(pipe.string(), "through the pipe"), 0);
    reader.join();
    EXPECT_EQ(got, "through the pipe");
    EXPECT_TRUE(fs::is_fifo(pipe));

    EXPECT_EQ(WriteOutputFile("/dev/full", "x"), ENOSPC);
    EXPECT_EQ(WriteOutputFile((dir / "missing" / "b.pdf").string(), "x"), ENOENT);
    EXPECT_EQ(WriteOutputFile(dir.string(), "x"), EISDIR);
}

}  // namespace
}  // namespace masume::cli
