#include "engine/user_text.h"

#include "engine/cell_names.h"

namespace masume {

namespace {

constexpr char kLists[] = "Lists";
// The separators of a list of cells: 「3行1列、3行5列と3行9列」.
constexpr const char* kBetween = QT_TRANSLATE_NOOP("Lists", "、");
constexpr const char* kBeforeLast = QT_TRANSLATE_NOOP("Lists", "と");

std::string ArgText(const TextArg& arg, const TextLanguage& language) {
    if (const auto* s = std::get_if<std::string>(&arg)) return *s;
    if (const auto* c = std::get_if<CellRef>(&arg)) return language.CellName(c->cell);
    if (const auto* u = std::get_if<UnitRef>(&arg)) return language.UnitName(u->unit);
    if (const auto* list = std::get_if<CellListRef>(&arg)) {
        std::string out;
        for (std::size_t i = 0; i < list->cells.size(); ++i) {
            if (i > 0) out += language.Translate(kLists, i + 1 == list->cells.size() ? kBeforeLast : kBetween);
            out += language.CellName(list->cells[i]);
        }
        return out;
    }
    std::string out;
    for (const UserText& part : std::get<std::vector<UserText>>(arg)) out += Render(part, language);
    return out;
}

class Japanese : public TextLanguage {
public:
    std::string Translate(const char*, const char* key) const override { return key; }
    std::string CellName(int cell) const override { return masume::CellName(cell); }
    std::string UnitName(int unit) const override { return masume::UnitName(unit); }
};

}  // namespace

std::string Render(const UserText& text, const TextLanguage& language) {
    const std::string pattern = language.Translate(text.context, text.key);
    std::string out;
    out.reserve(pattern.size());
    // One pass, so that an argument holding "%2" stays as it is.
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        if (c == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1' && pattern[i + 1] <= '9') {
            const auto n = static_cast<std::size_t>(pattern[i + 1] - '1');
            if (n < text.args.size()) {
                out += ArgText(text.args[n], language);
                ++i;
                continue;
            }
        }
        out += c;
    }
    return out;
}

std::string JapaneseText(const UserText& text) { return Render(text, Japanese{}); }

}  // namespace masume
