#include "files/file_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <vector>

#include "files/system_errors.h"

namespace masume {

std::string FolderOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

// Renaming over a symbolic link would replace the link itself, so the path is resolved to the file
// behind it first. A path that does not exist is returned as it is, which lets new files be
// created.
std::string FollowLinks(const std::string& path) {
    std::string at = path;
    // The bound ends a circle of links.
    for (int hops = 0; hops < 40; ++hops) {
        struct stat st {};
        if (::lstat(at.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return at;
        // One byte more than the expected length, so a completely filled buffer shows that the
        // target may have been cut short.
        std::vector<char> target(static_cast<size_t>(st.st_size > 0 ? st.st_size : 255) + 1);
        const ssize_t n = ::readlink(at.c_str(), target.data(), target.size());
        if (n < 0 || static_cast<size_t>(n) >= target.size()) return at;
        std::string next(target.data(), static_cast<size_t>(n));
        if (next.empty()) return at;
        // A relative target counts from the link's own folder: /a/b pointing to c gives /a/c.
        at = next[0] == '/' ? next : FolderOf(at) + "/" + next;
    }
    return at;
}

bool ReplaceFile(const std::string& path, std::string_view bytes, UserText* error) {
    const int failure = ReplaceFileErrno(path, bytes);
    if (failure != 0) *error = SystemErrorText(failure);
    return failure == 0;
}

int ReplaceFileErrno(const std::string& path, std::string_view bytes) {
    const std::string target = FollowLinks(path);
    std::string temp = FolderOf(target) + "/.masume-XXXXXX";
    std::vector<char> templ(temp.begin(), temp.end());
    templ.push_back('\0');
    const int fd = ::mkstemp(templ.data());
    if (fd < 0) return errno;
    temp.assign(templ.data());

    // The new file gets the old one's permissions, or the usual ones.
    struct stat st {};
    mode_t mode;
    if (::stat(target.c_str(), &st) == 0) {
        mode = st.st_mode & 07777;
    } else {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        mode = 0666 & ~mask;
    }
    int failure = ::fchmod(fd, mode) == 0 ? 0 : errno;
    const char* p = bytes.data();
    size_t left = bytes.size();
    while (failure == 0 && left > 0) {
        const ssize_t n = ::write(fd, p, left);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            failure = n < 0 ? errno : EIO;
            break;
        }
        p += n;
        left -= static_cast<size_t>(n);
    }
    if (failure == 0 && ::fsync(fd) != 0) failure = errno;
    if (::close(fd) != 0 && failure == 0) failure = errno;
    if (failure == 0 && ::rename(temp.c_str(), target.c_str()) != 0) failure = errno;
    if (failure != 0) ::unlink(temp.c_str());
    return failure;
}

}  // namespace masume
