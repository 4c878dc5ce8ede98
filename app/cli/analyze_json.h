// masume-analyze's parsing and formatting, apart from main() so the tests
// can drive it: options, one input line to one JSON object, and the loop
// over a stream.
#pragma once

#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

namespace masume::cli {

struct Options {
    bool xMode = false;
    bool steps = false;
};

inline constexpr const char* kUsage = "usage: masume-analyze [--mode B|X] [--steps] < puzzles";

// nullopt for an unknown option or a bad mode.
std::optional<Options> ParseOptions(const std::vector<std::string>& args);

std::string JsonString(const std::string& s);  // quoted and escaped

// The JSON object for input line number `lineNo` (1-based), or nullopt for
// a line to skip (empty, or a comment starting with '#').  A trailing CR is
// ignored.
std::optional<std::string> AnalyzeLine(const std::string& line, int lineNo, const Options& options);

// Every line of `in` to `out`, one object per line.  False when `in` could
// not be read to its end.
bool AnalyzeStream(std::istream& in, std::ostream& out, const Options& options);

}  // namespace masume::cli
