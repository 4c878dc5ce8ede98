// The memo's code page.  Files keep the memo in the Japanese Windows code
// page (CP932) byte for byte, so that they move between this program and
// Japanese Windows; the program works in UTF-8.
//
// Reading a memo back.  This program always writes CP932, but a memo may
// also have been typed into a file with a Linux editor, in UTF-8.  Some byte
// strings are valid in both: half-width katakana such as 「ﾏｽ」 are written
// as bytes that also form UTF-8 (「Ͻ」), and kana and kanji typed in UTF-8
// often form valid CP932 as well (「繧ｼ」).  The rule:
//   - bytes valid in only one of the two are read in that one;
//   - bytes valid in both are read as UTF-8 when every character of that
//     reading beyond ASCII takes three or four bytes (kana, kanji, full-width
//     forms, CJK symbols), and as CP932 otherwise;
//   - bytes valid in neither are read as CP932, a byte that forms no
//     character becoming U+FFFD.
// CP932 text made of characters whose codes lie below 0xE0 00 (ASCII,
// half-width katakana, kana, symbols, Greek and Cyrillic, all first-level and
// most second-level kanji) forms valid UTF-8 only together with a two-byte
// character, so every such memo saved by this program reads back as it was.
// Only a memo holding one of the kanji from 0xE0 40 on (or an extension or
// user-defined character) can be misread, and only when its bytes happen to
// be UTF-8 of three-byte characters from end to end.  A UTF-8 memo of kana
// and kanji always reads as UTF-8; one with Latin accents may not.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "files/utf8.h"

namespace masume {

// UTF-8 to CP932; nullopt when a character has no CP932 form (or the text is
// not UTF-8).
std::optional<std::string> Utf8ToCp932(std::string_view utf8);

// CP932 to UTF-8; nullopt when a byte forms no CP932 character.
std::optional<std::string> Cp932ToUtf8(std::string_view cp932);

// Memo bytes read from a file, by the rule above.
std::string MemoFromFile(std::string_view bytes);

// Bytes of a file quoted in a message: read as a memo is, cut to at most
// maxChars characters (with "…" when cut), control characters shown as
// blanks.
std::string QuoteFromFile(std::string_view bytes, std::size_t maxChars = 24);

}  // namespace masume
