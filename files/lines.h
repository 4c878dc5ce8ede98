// Text read line by line, as the two file formats are read.  A line ends at
// CR LF, at LF or at CR alone (old Mac files); a last line without an end is
// a line too.  Lines are read only as far as a reader asks for them, so a
// reader that needs eleven lines never looks at the rest of a file, however
// large it is.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "engine/user_text.h"

namespace masume {

class LineSource {
public:
    virtual ~LineSource() = default;
    // The next line without its end; nullopt at the end of the text, or
    // after a failure, which error() then describes.  The view stays valid
    // until the next call.
    virtual std::optional<std::string_view> Next() = 0;
    bool failed() const { return failed_; }
    // Why, once failed() (a key of the translation system).
    const UserText& error() const { return error_; }

protected:
    void Fail(UserText why) {
        failed_ = true;
        error_ = std::move(why);
    }

private:
    bool failed_ = false;
    UserText error_;
};

// Lines of bytes held in memory.
class TextLines : public LineSource {
public:
    explicit TextLines(std::string_view bytes) : bytes_(bytes) {}
    std::optional<std::string_view> Next() override;
    // The number of the line Next returned last, from 1.
    int number() const { return number_; }

private:
    std::string_view bytes_;
    std::size_t pos_ = 0;
    int number_ = 0;
};

// Lines of a file, read in pieces as they are asked for.  Only a regular
// file is opened: a named pipe or a device would block or never end.
class FileLines : public LineSource {
public:
    // A line longer than this is refused as damage.
    static constexpr std::size_t kMaxLine = 16u << 20;

    FileLines() = default;
    FileLines(const FileLines&) = delete;
    FileLines& operator=(const FileLines&) = delete;
    ~FileLines() override;

    // False with error() set when the file cannot be opened or is no
    // regular file.
    bool Open(const std::string& path);
    std::optional<std::string_view> Next() override;

private:
    bool ReadMore();

    int fd_ = -1;
    std::string buffer_;
    std::size_t pos_ = 0;
    bool end_ = false;
    bool skipLf_ = false;  // the last line ended in CR; an LF next belongs to it
};

}  // namespace masume
