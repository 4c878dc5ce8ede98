// What the analysis's steps and hints say, in words: each language's
// sentences are built in one place (japanese.cpp, english.cpp) from the
// data a step carries (analysis/step_reason.h), and the window, the
// command line and any other output of a step ask here.  Also the names of
// techniques, levels, cells and units in each language.  Standard C++.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "analysis/analysis.h"

namespace masume::words {

enum class Language { Japanese, English };

std::optional<Language> LanguageFromCode(std::string_view code);  // "ja", "en"
const char* LanguageCode(Language language);

struct Sentence {
    std::string text;
    std::string full;  // the whole text where `text` was shortened (a long net), else empty
};

Sentence Explain(const analysis::Step& step, Language language);
// What the hint window says for any verdict; for a step, its technique's
// name and its sentence (「Xウィング：…」, "X-Wing: ...").
std::string HintText(const analysis::Hint& hint, Language language);

std::string TechniqueName(analysis::Technique t, Language language);  // 「Xウィング」, "X-Wing"
// Japanese: 「Xウィング（X-Wing）」, the name once where both are the same
// (ALS-XZ, BUG+1); English: "X-Wing".
std::string TechniqueTitle(analysis::Technique t, Language language);
// 「中級」, "Medium"; 0 and any number outside 1 to 6: 「論理外」, "Beyond logic".
std::string LevelName(int level, Language language);
std::string LevelLabel(int level, Language language);  // 「中級 Medium」, "Medium"
std::string CellName(int cell, Language language);     // 「3行5列」, "r3c5"
// 「3行」「5列」「ブロック4」「右下がりの対角線」「右上がりの対角線」;
// "row 3", "column 5", "box 4", "the main diagonal", "the anti-diagonal".
std::string UnitName(int unit, Language language);

}  // namespace masume::words
