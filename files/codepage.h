// The memo's code page.  Files keep the memo in the Japanese Windows code
// page (CP932) byte for byte, so that they move between this program and
// Japanese Windows; the program works in UTF-8.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace masume {

// UTF-8 to CP932; nullopt when a character has no CP932 form (or the text is
// not UTF-8).
std::optional<std::string> Utf8ToCp932(std::string_view utf8);

// Memo bytes read from a file: valid UTF-8 is taken as it is, anything else
// as CP932, a byte that forms no CP932 character becoming U+FFFD.
std::string MemoFromFile(std::string_view bytes);

bool IsValidUtf8(std::string_view bytes);

}  // namespace masume
