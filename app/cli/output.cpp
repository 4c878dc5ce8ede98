#include "app/cli/output.h"

#include <fcntl.h>
#include <locale.h>
#include <poll.h>
#include <pthread.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "files/file_io.h"

namespace masume::cli {
namespace {

const sigset_t& StopSignals() {
    static const sigset_t set = [] {
        sigset_t s;
        sigemptyset(&s);
        sigaddset(&s, SIGINT);
        sigaddset(&s, SIGTERM);
        sigaddset(&s, SIGHUP);
        return s;
    }();
    return set;
}

// Until `fd` takes more, with the stop signals let through: a reader that
// stops reading keeps a line from going out, not a signal from ending the
// run.  Once part of a line is out, the rest follows with them held off.
void WaitUntilWritable(int fd) {
    pollfd p{fd, POLLOUT, 0};
    while (::poll(&p, 1, -1) < 0 && errno == EINTR) {}
}

// Drops the first `done` bytes of the pieces.
void Advance(iovec*& pieces, int& count, size_t done) {
    while (count > 0 && done >= pieces->iov_len) {
        done -= pieces->iov_len;
        ++pieces;
        --count;
    }
    if (count > 0) {
        pieces->iov_base = static_cast<char*>(pieces->iov_base) + done;
        pieces->iov_len -= done;
    }
}

// The pieces one after the other, as if one: 0, or the errno of the write
// that failed.
int WritePieces(int fd, iovec* pieces, int count) {
    Advance(pieces, count, 0);
    while (count > 0) {
        const ssize_t n = ::writev(fd, pieces, count);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return errno;
        if (n == 0) return EIO;
        Advance(pieces, count, static_cast<size_t>(n));
    }
    return 0;
}

// The same, all of it or nothing, as far as a stop signal goes.
int WritePiecesWhole(int fd, iovec* pieces, int count) {
    WaitUntilWritable(fd);
    const StopSignalsHeld held;
    return WritePieces(fd, pieces, count);
}

}  // namespace

StopSignalsHeld::StopSignalsHeld() { ::pthread_sigmask(SIG_BLOCK, &StopSignals(), &before_); }

StopSignalsHeld::~StopSignalsHeld() { ::pthread_sigmask(SIG_SETMASK, &before_, nullptr); }

int WriteAll(int fd, std::string_view bytes) {
    iovec piece{const_cast<char*>(bytes.data()), bytes.size()};
    return WritePiecesWhole(fd, &piece, 1);
}

int WriteLine(int fd, std::string_view text) {
    static const char kEnd[] = "\n";
    iovec pieces[2] = {{const_cast<char*>(text.data()), text.size()}, {const_cast<char*>(kEnd), 1}};
    return WritePiecesWhole(fd, pieces, 2);
}

std::string ErrorText(int errorNumber) {
    static const locale_t c = ::newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    if (c == static_cast<locale_t>(nullptr)) return "error " + std::to_string(errorNumber);
    return ::strerror_l(errorNumber, c);
}

void ReportFailure(std::string_view what, int errorNumber) {
    const std::string message = "masume-analyze: " + std::string(what) + ": " + ErrorText(errorNumber) + "\n";
    WriteAll(STDERR_FILENO, message);
}

int CheckOutputFile(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) == 0) {
        if (S_ISDIR(st.st_mode)) return EISDIR;
        if (!S_ISREG(st.st_mode)) return ::access(path.c_str(), W_OK) == 0 ? 0 : errno;
    } else if (errno != ENOENT) {
        return errno;
    }
    const std::string folder = FolderOf(FollowLinks(path));
    if (::stat(folder.c_str(), &st) != 0) return errno;
    if (!S_ISDIR(st.st_mode)) return ENOTDIR;
    return ::access(folder.c_str(), W_OK | X_OK) == 0 ? 0 : errno;
}

int WriteOutputFile(const std::string& path, std::string_view bytes) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0 || S_ISREG(st.st_mode)) {
        // A stop signal waits until the file is replaced or left as it was,
        // so no temporary file stays behind.
        const StopSignalsHeld held;
        return ReplaceFileErrno(path, bytes);
    }
    // A device or a pipe: no signal is held off, since a reader of the pipe
    // may take its time, and the file would not be whole anyway.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CLOEXEC);
    if (fd < 0) return errno;
    iovec piece{const_cast<char*>(bytes.data()), bytes.size()};
    int failure = WritePieces(fd, &piece, 1);
    if (::close(fd) != 0 && failure == 0) failure = errno;
    return failure;
}

}  // namespace masume::cli
