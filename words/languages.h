// The two languages' builders, behind words.h: each language file has one
// function per kind of sentence and the names it uses; words.cpp picks the
// language.
#pragma once

#include <string>

#include "analysis/analysis.h"
#include "words/layout.h"

namespace masume::words::japanese {
std::string Say(const analysis::Step& step, Form form);
std::string HintText(const analysis::Hint& hint);
std::string TechniqueName(analysis::Technique t);
std::string LevelName(int level);
std::string CellName(int cell);
std::string UnitName(int unit);
}  // namespace masume::words::japanese

namespace masume::words::english {
std::string Say(const analysis::Step& step, Form form);
std::string HintText(const analysis::Hint& hint);
std::string TechniqueName(analysis::Technique t);
std::string LevelName(int level);
std::string CellName(int cell);
std::string UnitName(int unit);
}  // namespace masume::words::english
