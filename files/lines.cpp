#include "files/lines.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "files/system_errors.h"

namespace masume {

std::optional<std::string_view> TextLines::Next() {
    if (pos_ >= bytes_.size()) return std::nullopt;
    ++number_;
    const std::size_t end = bytes_.find_first_of("\r\n", pos_);
    if (end == std::string_view::npos) {
        const std::string_view line = bytes_.substr(pos_);
        pos_ = bytes_.size();
        return line;
    }
    const std::string_view line = bytes_.substr(pos_, end - pos_);
    pos_ = end + 1;
    // Stepping over the LF of a CR LF pair keeps "a\r\nb" at two lines, with no empty one between.
    if (bytes_[end] == '\r' && pos_ < bytes_.size() && bytes_[pos_] == '\n') ++pos_;
    return line;
}

FileLines::~FileLines() {
    if (fd_ >= 0) ::close(fd_);
}

bool FileLines::Open(const std::string& path) {
    // Without O_NONBLOCK, opening a named pipe waits for a writer forever.
    fd_ = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd_ < 0) {
        Fail(SystemErrorText(errno));
        return false;
    }
    struct stat st {};
    if (::fstat(fd_, &st) != 0 || !S_ISREG(st.st_mode)) {
        Fail({"Files", QT_TRANSLATE_NOOP("Files", "通常のファイルではありません。"), {}});
        ::close(fd_);
        fd_ = -1;
        return false;
    }
    const int flags = ::fcntl(fd_, F_GETFL);
    if (flags >= 0) ::fcntl(fd_, F_SETFL, flags & ~O_NONBLOCK);
    return true;
}

bool FileLines::ReadMore() {
    if (pos_ > 0) {
        buffer_.erase(0, pos_);
        pos_ = 0;
    }
    char piece[65536];
    for (;;) {
        const ssize_t n = ::read(fd_, piece, sizeof piece);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            Fail(SystemErrorText(errno));
            return false;
        }
        if (n == 0) end_ = true;
        buffer_.append(piece, static_cast<std::size_t>(n));
        return true;
    }
}

std::optional<std::string_view> FileLines::Next() {
    if (fd_ < 0 || failed()) return std::nullopt;
    for (;;) {
        if (skipLf_ && pos_ < buffer_.size()) {
            if (buffer_[pos_] == '\n') ++pos_;
            skipLf_ = false;
        }
        const std::size_t end = skipLf_ ? std::string::npos : buffer_.find_first_of("\r\n", pos_);
        if (end != std::string::npos) {
            const std::string_view line(buffer_.data() + pos_, end - pos_);
            skipLf_ = buffer_[end] == '\r';
            pos_ = end + 1;
            return line;
        }
        if (end_) {
            skipLf_ = false;
            if (pos_ >= buffer_.size()) return std::nullopt;
            const std::string_view line(buffer_.data() + pos_, buffer_.size() - pos_);
            pos_ = buffer_.size();
            return line;
        }
        if (buffer_.size() - pos_ > kMaxLine) {
            Fail({"Files", QT_TRANSLATE_NOOP("Files", "行が長すぎます。"), {}});
            return std::nullopt;
        }
        if (!ReadMore()) return std::nullopt;
    }
}

}  // namespace masume
