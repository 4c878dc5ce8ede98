// The public face of the words library: picks the language's builder.
#include "words/words.h"

#include "words/languages.h"

namespace masume::words {

std::optional<Language> LanguageFromCode(std::string_view code) {
    if (code == "ja") return Language::Japanese;
    if (code == "en") return Language::English;
    return std::nullopt;
}

const char* LanguageCode(Language language) { return language == Language::Japanese ? "ja" : "en"; }

Sentence Explain(const analysis::Step& step, Language language) {
    auto say = language == Language::Japanese ? japanese::Say : english::Say;
    Sentence s{say(step, Form::Short), {}};
    if (Shortened(step.reason)) s.full = say(step, Form::Full);
    return s;
}

std::string HintText(const analysis::Hint& hint, Language language) {
    return language == Language::Japanese ? japanese::HintText(hint) : english::HintText(hint);
}

std::string TechniqueName(analysis::Technique t, Language language) {
    return language == Language::Japanese ? japanese::TechniqueName(t) : english::TechniqueName(t);
}

std::string TechniqueTitle(analysis::Technique t, Language language) {
    const std::string english = english::TechniqueName(t);
    if (language == Language::English) return english;
    const std::string japanese = japanese::TechniqueName(t);
    // A name that already holds the English one (「ALS-XZ」) is not followed by it again.
    return japanese.find(english) != std::string::npos ? japanese : japanese + "（" + english + "）";
}

std::string LevelName(int level, Language language) {
    return language == Language::Japanese ? japanese::LevelName(level) : english::LevelName(level);
}

std::string LevelLabel(int level, Language language) {
    if (language == Language::English) return english::LevelName(level);
    return japanese::LevelName(level) + " " + english::LevelName(level);
}

std::string CellName(int cell, Language language) {
    return language == Language::Japanese ? japanese::CellName(cell) : english::CellName(cell);
}

std::string UnitName(int unit, Language language) {
    return language == Language::Japanese ? japanese::UnitName(unit) : english::UnitName(unit);
}

}  // namespace masume::words
