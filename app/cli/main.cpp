// masume-analyze: reads puzzles from standard input, one per line, or makes
// puzzles of a level, and writes one JSON object per line (see
// analyze_json.h and --help); --jobs spreads the work over threads, the
// output staying in input order.
#include <chrono>
#include <iostream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "app/cli/analyze_json.h"
#include "app/cli/ordered_jobs.h"
#ifdef MASUME_CLI_BOOKLET
#include "app/cli/booklet_output.h"
#endif

namespace {

using namespace masume::cli;

// A positive --jobs is taken as it is. With 0 the core count decides; hardware_concurrency() may
// return 0 when it cannot tell, and then one job makes RunInOrder work on the calling thread.
int Jobs(const Options& options) {
    if (options.jobs > 0) return options.jobs;
    const unsigned cores = std::thread::hardware_concurrency();
    return cores > 0 ? static_cast<int>(cores) : 1;
}

}  // namespace

int main(int argc, char** argv) {
    const auto parsed = ParseOptions(std::vector<std::string>(argv + 1, argv + argc));
    if (const std::string* error = std::get_if<std::string>(&parsed)) {
        std::cerr << "masume-analyze: " << *error << '\n' << kUsageLine << '\n';
        return 2;
    }
    const Options& options = std::get<Options>(parsed);
    if (options.help) {
        std::cout << Usage();
        return std::cout ? 0 : 1;
    }
    if (options.version) {
        std::cout << "masume-analyze " << MASUME_VERSION << '\n';
        return std::cout ? 0 : 1;
    }
#ifndef MASUME_CLI_BOOKLET
    // Tested before any input is read, so a run does not do all its work only to find that the
    // booklet cannot be drawn.
    if (!options.booklet.empty()) {
        std::cerr << "masume-analyze: '--booklet' is not in this build (it was built without Qt)\n";
        return 2;
    }
#endif
    // Each earlier write to a standard stream is followed by a return, so this still comes before
    // the first input or output of the run.
    std::ios::sync_with_stdio(false);
    std::vector<PuzzleOut> booklet;
    // RunInOrder calls this on the calling thread and in item order, so `booklet` needs no lock.
    // An empty text stands for a skipped input line and writes nothing.
    const auto write = [&](std::size_t, LineResult&& result) {
        if (result.text.empty()) return;
        std::cout << result.text << '\n';
        if (!options.booklet.empty() && result.puzzle) booklet.push_back(*result.puzzle);
    };

    if (options.generate) {
        // The clock is read once for the run and item i uses seed + i: --generate 3 --seed 100
        // works from 100, 101 and 102, whichever threads take them.
        const std::uint64_t seed =
            options.seed ? *options.seed
                         : static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
        RunInOrder(
            static_cast<std::size_t>(*options.generate), Jobs(options),
            [&](std::size_t i) { return GenerateLine(seed + i, options); }, write);
    } else {
        // `lines` holds views into this string, so it must stay alive and unchanged until
        // RunInOrder returns.
        const std::string input{std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>()};
        if (std::cin.bad()) {
            std::cerr << "masume-analyze: standard input could not be read\n";
            return 1;
        }
        const std::vector<std::string_view> lines = InputLines(input);
        RunInOrder(
            lines.size(), Jobs(options),
            [&](std::size_t i) {
                // Skipped lines count too: with firstLine 1, a puzzle after one comment line gets
                // number 2.
                return AnalyzeInputLine(lines[i], options.firstLine + static_cast<long>(i), options)
                    .value_or(LineResult{});
            },
            write);
    }
    // Flushed before the test, so that a write failing only now still gives exit code 1.
    std::cout.flush();
    if (!std::cout) return 1;
#ifdef MASUME_CLI_BOOKLET
    if (!options.booklet.empty()) {
        const std::string error =
            WriteBookletFile(options.booklet, booklet, options.xMode, options.perPage, options.bookletSolutions);
        if (!error.empty()) {
            std::cerr << "masume-analyze: " << error << '\n';
            return 1;
        }
    }
#endif
    return 0;
}
