// Well-formed UTF-8: the one check behind the memo's code-page rule and the
// cleaning of a memo found in a pasted or imported puzzle text.
#pragma once

#include <cstddef>
#include <string_view>

namespace masume {

// The length (1 to 4) of the well-formed UTF-8 sequence at the start of
// bytes, or 0 when there is none there (an empty text, a stray continuation
// byte, an overlong form, a surrogate, a code point beyond U+10FFFF, or a
// sequence cut short).
std::size_t Utf8SequenceLength(std::string_view bytes);

bool IsValidUtf8(std::string_view bytes);

}  // namespace masume
