// The time of the reason for one candidate (analysis/why.h) as a learner
// meets it: every candidate of every position of the logical solves of the
// committed sets (tests/analysis/data), each answered on its own, from
// nothing, as the window asks for one.  Reports per set the median, the
// 90th and 99th percentiles and the worst answer (with where it was), and
// how the answers fall: by kind, and by the technique of the step given.
//
//   why_bench [--jobs N] [--puzzles K] [--every S] [FILE:B|X ...]
//
// Without sets it takes the Basic sets qqwing_expert.txt, top1465_sample.txt
// and sudoku17_sample.txt, the X set x_minimal.txt and the hardest sample.
// --puzzles K: the first K puzzles of each set; --every S: every S-th
// position of each solve (default all).  --jobs N answers N puzzles at a
// time (default 1); each answer is still timed alone, on one thread, so a
// few jobs on an idle machine change little, and a full run of the default
// sets takes hours on one.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "analysis/analysis.h"
#include "analysis/apply.h"
#include "analysis/why.h"
#include "engine/puzzle_line.h"

namespace {

using namespace masume;
using namespace masume::analysis;

struct Set {
    std::string file;
    bool xMode = false;
};

struct Answer {
    double ms = 0;
    WhyKind kind{};
    int technique = -1;  // the step's, or -1 for none
};

struct Worst {
    double ms = 0;
    std::string where;
};

std::vector<Digits> Puzzles(const std::string& file) {
    std::ifstream in(std::string(MASUME_ANALYSIS_DATA) + "/" + file);
    std::vector<Digits> out;
    std::string line;
    while (std::getline(in, line))
        if (!line.empty() && line[0] != '#')
            if (const auto d = ReadPuzzleLine(line)) out.push_back(*d);
    return out;
}

const char* KindName(WhyKind k) {
    switch (k) {
        case WhyKind::Removable: return "removable";
        case WhyKind::Unexplained: return "unexplained";
        case WhyKind::SolutionDigit: return "solution digit";
        case WhyKind::NotACandidate: return "not a candidate";
        case WhyKind::Unsound: return "unsound";
        case WhyKind::Stopped: return "stopped";
    }
    return "?";
}

// Every candidate of every `every`-th position of the puzzle's solve.
void AnswerPuzzle(const Digits& givens, bool xMode, int every, std::vector<Answer>& out, Worst& worst,
                  const std::string& name) {
    Position p;
    p.xMode = xMode;
    p.digits = givens;
    p = Normalised(p);
    for (int position = 0;; ++position) {
        if (position % every == 0)
            for (int cell = 0; cell < kCellCount; ++cell)
                for (int d = 1; d <= 9; ++d) {
                    if (p.digits[cell] != 0 || !(p.candidates[cell] & DigitBit(d))) continue;
                    const auto t0 = std::chrono::steady_clock::now();
                    const CandidateWhy why = WhyCandidate(givens, p, {cell, d});
                    const double ms =
                        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
                    out.push_back({ms, why.kind, why.step ? static_cast<int>(why.step->technique) : -1});
                    if (ms > worst.ms)
                        worst = {ms, name + ", position " + std::to_string(position) + ", r" +
                                         std::to_string(RowOf(cell)) + "c" + std::to_string(ColOf(cell)) + "=" +
                                         std::to_string(d)};
                }
        const std::optional<Step> s = NextStep(p, true);
        if (!s) break;
        ApplyStep(p, *s);
    }
}

double At(const std::vector<double>& sorted, double fraction) {
    return sorted[std::min(sorted.size() - 1, static_cast<size_t>(fraction * static_cast<double>(sorted.size())))];
}

void RunSet(const Set& set, int jobs, int limit, int every) {
    std::vector<Digits> puzzles = Puzzles(set.file);
    if (puzzles.empty()) {
        std::printf("%s: no puzzles\n", set.file.c_str());
        return;
    }
    if (limit > 0 && static_cast<size_t>(limit) < puzzles.size()) puzzles.resize(limit);
    std::vector<std::vector<Answer>> answers(puzzles.size());
    std::vector<Worst> worst(puzzles.size());
    std::atomic<size_t> next{0};
    const auto start = std::chrono::steady_clock::now();
    std::vector<std::thread> threads;
    for (int j = 0; j < jobs; ++j)
        threads.emplace_back([&] {
            for (size_t i; (i = next++) < puzzles.size();)
                AnswerPuzzle(puzzles[i], set.xMode, every, answers[i], worst[i],
                             set.file + " puzzle " + std::to_string(i + 1));
        });
    for (std::thread& t : threads) t.join();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

    std::vector<double> ms;
    std::map<std::string, int> kinds;
    std::map<int, std::vector<double>> byTechnique;
    Worst worstOfAll;
    for (size_t i = 0; i < puzzles.size(); ++i) {
        for (const Answer& a : answers[i]) {
            ms.push_back(a.ms);
            ++kinds[KindName(a.kind)];
            byTechnique[a.technique].push_back(a.ms);
        }
        if (worst[i].ms > worstOfAll.ms) worstOfAll = worst[i];
    }
    std::sort(ms.begin(), ms.end());
    std::printf("%s (%s): %zu puzzles, %zu answers in %.0f s\n", set.file.c_str(), set.xMode ? "X" : "Basic",
                puzzles.size(), ms.size(), seconds);
    std::printf("  median %.3f ms, 90%% %.3f ms, 99%% %.3f ms, worst %.1f ms (%s)\n", At(ms, 0.5), At(ms, 0.9),
                At(ms, 0.99), worstOfAll.ms, worstOfAll.where.c_str());
    for (const auto& [kind, count] : kinds) std::printf("  %-16s %8d\n", kind.c_str(), count);
    for (auto& [technique, times] : byTechnique) {
        std::sort(times.begin(), times.end());
        std::printf("    %-36s %8zu  median %8.3f ms  worst %8.1f ms\n",
                    technique >= 0 ? TechniqueId(static_cast<Technique>(technique)) : "(no step)", times.size(),
                    At(times, 0.5), times.back());
    }
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
    int jobs = 1, limit = 0, every = 1;
    std::vector<Set> sets;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if ((a == "--jobs" || a == "--puzzles" || a == "--every") && i + 1 < argc) {
            const int v = std::atoi(argv[++i]);
            if (v < 1) {
                std::fprintf(stderr, "why_bench: %s needs a number from 1 up\n", a.c_str());
                return 2;
            }
            (a == "--jobs" ? jobs : a == "--puzzles" ? limit : every) = v;
        } else if (const size_t colon = a.rfind(':'); colon != std::string::npos) {
            sets.push_back({a.substr(0, colon), a.substr(colon + 1) == "X" || a.substr(colon + 1) == "x"});
        } else {
            std::fprintf(stderr, "usage: why_bench [--jobs N] [--puzzles K] [--every S] [FILE:B|X ...]\n");
            return 2;
        }
    }
    if (sets.empty())
        sets = {{"qqwing_expert.txt", false},
                {"top1465_sample.txt", false},
                {"sudoku17_sample.txt", false},
                {"x_minimal.txt", true},
                {"hardest_sample.txt", false}};
    for (const Set& set : sets) RunSet(set, jobs, limit, every);
}
