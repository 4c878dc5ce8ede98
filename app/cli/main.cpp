// masume-analyze: reads puzzles from standard input, one per line, or makes
// puzzles of a level, and writes one JSON object per line (see
// analyze_json.h and --help); --jobs spreads the work over threads, the
// output staying in input order.  Each line goes out as soon as it is made
// (output.h): a stop signal ends the run between two lines, and a write that
// fails ends it at once, with a message naming what was not written.
#include <unistd.h>

#include <chrono>
#include <iostream>
#include <iterator>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "app/cli/analyze_json.h"
#include "app/cli/ordered_jobs.h"
#include "app/cli/output.h"
#ifdef MASUME_CLI_BOOKLET
#include "app/cli/booklet_output.h"
#endif
#ifdef MASUME_CLI_PATH_PAGE
#include "app/cli/path_output.h"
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

constexpr const char* kStandardOutput = "standard output";

// A line that could not go out ends the run there and then: the workers'
// items are of no use to anyone (a closed pipe, a full disk).
[[noreturn]] void OutputFailed(int errorNumber) {
    ReportFailure(kStandardOutput, errorNumber);
    ::_exit(1);
}

}  // namespace

#if defined(__SANITIZE_THREAD__)
#define MASUME_THREAD_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(thread_sanitizer)
#define MASUME_THREAD_SANITIZER 1
#endif
#endif
#ifdef MASUME_THREAD_SANITIZER
// ThreadSanitizer's build: OutputFailed ends the run with the workers in the
// middle of their items, on purpose; that is no leak to report.
extern "C" const char* __tsan_default_options() { return "report_thread_leaks=0"; }
#endif

int main(int argc, char** argv) {
    const auto parsed = ParseOptions(std::vector<std::string>(argv + 1, argv + argc));
    if (const std::string* error = std::get_if<std::string>(&parsed)) {
        std::cerr << "masume-analyze: " << *error << '\n' << kUsageLine << '\n';
        return 2;
    }
    const Options& options = std::get<Options>(parsed);
    if (options.help || options.version) {
        const int failure = options.help ? WriteAll(STDOUT_FILENO, Usage())
                                         : WriteLine(STDOUT_FILENO, std::string("masume-analyze ") + MASUME_VERSION);
        if (failure != 0) ReportFailure(kStandardOutput, failure);
        return failure != 0 ? 1 : 0;
    }
#ifndef MASUME_CLI_BOOKLET
    if (!options.booklet.empty()) {
        std::cerr << "masume-analyze: '--booklet' is not in this build (it was built without Qt)\n";
        return 2;
    }
#else
    // Before any work: a run of hours should not end in a file it cannot write.
    if (!options.booklet.empty())
        if (const int failure = CheckOutputFile(options.booklet); failure != 0) {
            ReportFailure(options.booklet, failure);
            return 1;
        }
#endif
#ifndef MASUME_CLI_PATH_PAGE
    if (!options.path.empty()) {
        std::cerr << "masume-analyze: '--path' is not in this build (it was built without Qt)\n";
        return 2;
    }
#else
    // Checked before any work, as the booklet's is.
    if (!options.path.empty())
        if (const int failure = CheckOutputFile(options.path); failure != 0) {
            ReportFailure(options.path, failure);
            return 1;
        }
#endif
    std::ios::sync_with_stdio(false);
    std::vector<PuzzleOut> booklet;
    std::optional<masume::analysis::SolutionPath> page;  // the first puzzle's, for --path
    const auto write = [&](std::size_t, LineResult&& result) {
        if (result.text.empty()) return;
        if (!page && result.path) page = std::move(result.path);
        if (const int failure = WriteLine(STDOUT_FILENO, result.text); failure != 0) OutputFailed(failure);
        if (!options.booklet.empty() && result.puzzle) booklet.push_back(*result.puzzle);
    };

    if (options.generate) {
        const std::uint64_t seed =
            options.seed ? *options.seed
                         : static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
        RunInOrder<StopSignalsHeld>(
            static_cast<std::size_t>(*options.generate), Jobs(options),
            [&](std::size_t i) { return GenerateLine(seed + i, options); }, write);
    } else {
        const std::string input{std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>()};
        if (std::cin.bad()) {
            std::cerr << "masume-analyze: standard input could not be read\n";
            return 1;
        }
        const std::vector<std::string_view> lines = InputLines(input);
        if (const std::string error = FirstLineError(options, lines.size()); !error.empty()) {
            std::cerr << "masume-analyze: " << error << '\n' << kUsageLine << '\n';
            return 2;
        }
        RunInOrder<StopSignalsHeld>(
            lines.size(), Jobs(options),
            [&](std::size_t i) {
                return AnalyzeInputLine(lines[i], options.firstLine + static_cast<long>(i), options)
                    .value_or(LineResult{});
            },
            write);
    }
#ifdef MASUME_CLI_BOOKLET
    if (!options.booklet.empty()) {
        const std::string error = WriteBookletFile(options.booklet, booklet, options.xMode, options.perPage,
                                                   options.bookletSolutions, options.bookletSeRating);
        if (!error.empty()) {
            std::cerr << "masume-analyze: " << error << '\n';
            return 1;
        }
    }
#endif
#ifdef MASUME_CLI_PATH_PAGE
    if (!options.path.empty()) {
        const std::string error = page ? WritePathPageFile(options.path, *page, options.xMode,
                                                           options.explain.value_or(masume::words::Language::Japanese))
                                       : options.path + ": no puzzle was read";
        if (!error.empty()) {
            std::cerr << "masume-analyze: " << error << '\n';
            return 1;
        }
    }
#endif
    return 0;
}
