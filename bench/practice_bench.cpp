// practice_bench [--mode B|X|both] [--seeds N] [--first-seed K] [--jobs J]
//                [--symmetry S] [NAME...]
// How long GeneratePractice takes for each technique it can be asked for
// (or those named, by their English names): puzzles from seeds K to K+N-1
// (default 1 to 10), each timed on its own, and a table of the median and
// the worst time, the mean number of full grids tried and the number of
// givens, per technique and mode.  Each puzzle is also checked as the
// caller is promised it (one solution, the whole table's solve finishing
// with the technique as its hardest), and a failure is marked in the table.
// Techniques that PracticeOffered leaves out of a mode are marked so (the
// reasons are in analysis/practice.cpp).  The median of an even number of
// seeds is the upper of the two middle times.
// J puzzles are made at once on as many threads (default 1: the times are
// those of a machine doing nothing else).
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "analysis/practice.h"
#include "analysis/rating.h"

namespace {

using namespace masume;
using namespace masume::analysis;
using Clock = std::chrono::steady_clock;

struct Job {
    Technique technique;
    bool xMode;
    std::uint64_t seed;
    double ms = 0;
    int attempts = 0;
    int givens = 0;
    bool made = false;
    bool good = false;
};

int Givens(const Digits& d) {
    return static_cast<int>(std::count_if(d.begin(), d.end(), [](std::uint8_t v) { return v != 0; }));
}

void Run(Job& job, Symmetry symmetry) {
    PracticeRequest request;
    request.technique = job.technique;
    request.xMode = job.xMode;
    request.symmetry = symmetry;
    request.seed = job.seed;
    const auto start = Clock::now();
    const std::optional<LevelPuzzle> made = GeneratePractice(request);
    job.ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    if (!made) return;
    job.made = true;
    job.attempts = made->attempts;
    job.givens = Givens(made->puzzle);
    const Rating rating = RatePuzzle(made->puzzle, job.xMode);
    job.good = rating.solutions == 1 && rating.hardest == job.technique &&
               rating.counts[static_cast<int>(job.technique)] > 0 && made->puzzle != made->solution;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<bool> modes = {false, true};
    int seeds = 10, jobs = 1;
    std::uint64_t firstSeed = 1;
    Symmetry symmetry = Symmetry::Rotate180;
    std::vector<Technique> techniques;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        const bool hasValue = i + 1 < argc;
        if (a == "--mode" && hasValue) {
            const std::string m = argv[++i];
            modes = m == "B"   ? std::vector<bool>{false}
                    : m == "X" ? std::vector<bool>{true}
                               : std::vector<bool>{false, true};
        } else if (a == "--seeds" && hasValue) {
            seeds = std::max(1, std::atoi(argv[++i]));
        } else if (a == "--first-seed" && hasValue) {
            firstSeed = std::strtoull(argv[++i], nullptr, 10);
        } else if (a == "--jobs" && hasValue) {
            jobs = std::max(1, std::atoi(argv[++i]));
        } else if (a == "--symmetry" && hasValue) {
            symmetry = SymmetryNamed(argv[++i]).value_or(Symmetry::Rotate180);
        } else if (const auto t = TechniqueWithId(a)) {
            techniques.push_back(*t);
        } else {
            std::fprintf(stderr, "practice_bench: unknown argument '%s'\n", a.c_str());
            return 2;
        }
    }
    if (techniques.empty())
        for (int i = static_cast<int>(kFirstPracticeTechnique); i <= static_cast<int>(kLastPracticeTechnique); ++i)
            techniques.push_back(static_cast<Technique>(i));

    std::vector<Job> all;
    for (bool x : modes)
        for (Technique t : techniques)
            for (int s = 0; s < seeds; ++s) all.push_back(Job{t, x, firstSeed + static_cast<std::uint64_t>(s)});
    std::atomic<std::size_t> next{0};
    const auto work = [&] {
        for (std::size_t i; (i = next.fetch_add(1)) < all.size();)
            if (PracticeOffered(all[i].technique, all[i].xMode)) Run(all[i], symmetry);
    };
    {
        std::vector<std::jthread> threads;
        for (int j = 0; j < jobs; ++j) threads.emplace_back(work);
    }

    std::printf("%-4s %-38s %10s %10s %9s %7s %s\n", "mode", "technique", "median_ms", "worst_ms", "attempts", "givens",
                "check");
    for (bool x : modes)
        for (Technique t : techniques) {
            std::vector<double> ms;
            double attempts = 0, givens = 0;
            int bad = 0, made = 0;
            for (const Job& j : all) {
                if (j.technique != t || j.xMode != x) continue;
                ms.push_back(j.ms);
                attempts += j.attempts;
                givens += j.givens;
                made += j.made;
                bad += j.made && !j.good;
            }
            if (!PracticeOffered(t, x)) {
                std::printf("%-4s %-38s %10s\n", x ? "X" : "B", TechniqueId(t), "left out");
                continue;
            }
            std::sort(ms.begin(), ms.end());
            const double n = static_cast<double>(ms.size());
            std::printf("%-4s %-38s %10.1f %10.1f %9.1f %7.1f %s\n", x ? "X" : "B", TechniqueId(t), ms[ms.size() / 2],
                        ms.back(), attempts / n, made ? givens / made : 0.0,
                        bad ? "WRONG" : (made == static_cast<int>(ms.size()) ? "ok" : "missing"));
        }
    return 0;
}
