#include "files/codepage.h"

#include <iconv.h>

#include <algorithm>
#include <cerrno>

namespace masume {

namespace {

// One iconv conversion; on an invalid input sequence either stops (nullopt)
// or, with replace, writes replacement and skips one byte.
std::optional<std::string> Convert(const char* to, const char* from, std::string_view in, const char* replacement) {
    iconv_t cd = iconv_open(to, from);
    if (cd == reinterpret_cast<iconv_t>(-1)) return std::nullopt;
    std::string out;
    char buffer[256];
    char* src = const_cast<char*>(in.data());
    size_t srcLeft = in.size();
    bool ok = true;
    while (srcLeft > 0) {
        char* dst = buffer;
        size_t dstLeft = sizeof buffer;
        const size_t r = iconv(cd, &src, &srcLeft, &dst, &dstLeft);
        out.append(buffer, static_cast<size_t>(dst - buffer));
        if (r != static_cast<size_t>(-1)) continue;
        if (errno == E2BIG) continue;
        if (!replacement) {
            ok = false;
            break;
        }
        out += replacement;  // EILSEQ or a truncated sequence at the end
        ++src;
        --srcLeft;
        iconv(cd, nullptr, nullptr, nullptr, nullptr);
    }
    iconv_close(cd);
    if (!ok) return std::nullopt;
    return out;
}

}  // namespace

std::optional<std::string> Utf8ToCp932(std::string_view utf8) {
    if (!IsValidUtf8(utf8)) return std::nullopt;
    return Convert("CP932", "UTF-8", utf8, nullptr);
}

std::optional<std::string> Cp932ToUtf8(std::string_view cp932) { return Convert("UTF-8", "CP932", cp932, nullptr); }

namespace {

// The length of the UTF-8 sequence that starts with byte c (1 for a byte
// that starts none; the texts here are valid UTF-8).
std::size_t SequenceLength(unsigned char c) {
    if (c >= 0xF0) return 4;
    if (c >= 0xE0) return 3;
    if (c >= 0xC0) return 2;
    return 1;
}

// True when a valid UTF-8 text holds a character of two bytes (U+0080 to
// U+07FF: Latin, Greek, Cyrillic and the like).  CP932 text of everyday
// characters that happens to be valid UTF-8 always does.
bool HasTwoByteCharacter(std::string_view utf8) {
    for (std::size_t i = 0; i < utf8.size();) {
        const std::size_t n = SequenceLength(static_cast<unsigned char>(utf8[i]));
        if (n == 2) return true;
        i += n;
    }
    return false;
}

// The memo's text from its two possible readings (see the header).
std::optional<std::string> Choose(const std::optional<std::string>& utf8, const std::optional<std::string>& cp932) {
    if (utf8 && cp932) return HasTwoByteCharacter(*utf8) ? cp932 : utf8;
    return cp932 ? cp932 : utf8;
}

}  // namespace

std::string MemoFromFile(std::string_view bytes) {
    const auto utf8 = IsValidUtf8(bytes) ? std::optional<std::string>(bytes) : std::nullopt;
    if (const auto text = Choose(utf8, Cp932ToUtf8(bytes))) return *text;
    return Convert("UTF-8", "CP932", bytes, "\xEF\xBF\xBD").value_or(std::string());
}

std::string QuoteFromFile(std::string_view bytes, std::size_t maxChars) {
    // Enough bytes for maxChars characters of either code page and one more,
    // cut where the cut splits no character of the code page that reads it.
    std::string text;
    const std::size_t limit = 4 * (maxChars + 1);
    const bool cut = bytes.size() > limit;
    if (!cut) {
        text = MemoFromFile(bytes);
    } else {
        std::optional<std::string> utf8, cp932;
        for (std::size_t k = 0; k < 4; ++k) {
            const std::string_view prefix = bytes.substr(0, limit - k);
            if (!utf8 && IsValidUtf8(prefix)) utf8 = std::string(prefix);
            if (!cp932) cp932 = Cp932ToUtf8(prefix);
        }
        text = Choose(utf8, cp932).value_or(MemoFromFile(bytes.substr(0, limit)));
    }
    std::string out;
    std::size_t chars = 0, i = 0;
    while (i < text.size() && chars < maxChars) {
        const std::size_t n = std::min(SequenceLength(static_cast<unsigned char>(text[i])), text.size() - i);
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (n == 1 && (c < 0x20 || c == 0x7F)) out += ' ';
        else out.append(text, i, n);
        i += n;
        ++chars;
    }
    if (i < text.size() || cut) out += "…";
    return out;
}

}  // namespace masume
