// A text for the user, kept as data until it is shown.  Its key is the
// Japanese text itself, with %1, %2, ... where its arguments go, as Qt's
// translation system takes a source text: the window translates the key
// into the language on show and fills in the arguments there, so the
// engine, the files and the reader never choose a language.  Each key is
// written inside QT_TRANSLATE_NOOP, which marks it for Qt's lupdate (it
// reads these standard C++ files too) and is the plain text here.
//
// An argument is a verbatim text (a number, a quoted bit of a file), a cell
// or a unit (named as the language names them), a list of cells (joined as
// the language joins a list), or texts of its own, shown one after another.
#pragma once

#include <string>
#include <variant>
#include <vector>

#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(context, text) text
#endif

namespace masume {

struct CellRef {
    int cell = 0;
};
struct UnitRef {
    int unit = 0;
};
struct CellListRef {
    std::vector<int> cells;
};
struct UserText;
using TextArg = std::variant<std::string, CellRef, UnitRef, CellListRef, std::vector<UserText>>;

struct UserText {
    const char* context = "";  // Qt's translation context of the key
    const char* key = "";      // the Japanese text, with %1 ... %9
    std::vector<TextArg> args;
};

// What a language supplies to show a text.
class TextLanguage {
public:
    virtual ~TextLanguage() = default;
    // The key in this language (the key itself where it has no translation).
    virtual std::string Translate(const char* context, const char* key) const = 0;
    virtual std::string CellName(int cell) const = 0;
    virtual std::string UnitName(int unit) const = 0;
};

// The text in the language: the translated key with each %n replaced by the
// n-th argument, shown in that language too.  A list of cells is joined
// with the translations of 「、」 and, before its last cell, 「と」.
std::string Render(const UserText& text, const TextLanguage& language);

// The text as the Japanese program shows it: the key as it is, cells and
// units named as engine/cell_names.h names them.
std::string JapaneseText(const UserText& text);

}  // namespace masume
