// Reading a whole file, and replacing a file only once its new contents are
// completely on disk, so that a failed save leaves the old file as it was.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace masume {

// The file's bytes, or nullopt with the reason in *error.
std::optional<std::string> ReadWholeFile(const std::string& path, std::string* error);

// Writes bytes to a new file in the same folder, then renames it over path.
// False with the reason in *error when anything fails; path is then untouched.
bool ReplaceFile(const std::string& path, std::string_view bytes, std::string* error);

}  // namespace masume
