// masume-analyze: reads puzzles from standard input, one per line, and
// writes one JSON object per line (see analyze_json.h).
#include <iostream>
#include <string>
#include <vector>

#include "app/cli/analyze_json.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    const auto options = masume::cli::ParseOptions(args);
    if (!options) {
        std::cerr << masume::cli::kUsage << '\n';
        return 2;
    }
    std::ios::sync_with_stdio(false);
    if (!masume::cli::AnalyzeStream(std::cin, std::cout, *options)) {
        std::cerr << "masume-analyze: standard input could not be read\n";
        return 1;
    }
    return std::cout ? 0 : 1;
}
