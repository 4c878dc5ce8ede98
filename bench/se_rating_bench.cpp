// How well Masume's estimate on Sudoku Explainer's scale (analysis/se_rating.h)
// agrees with the published ratings of rated puzzles, against Masume's own
// level and score:
//
//   se_rating_bench [--jobs N] [--list] [FILE]
//
// FILE holds `puzzle ER EP ED` lines (default ../shared/data/se_rated1000.txt
// beside the project).  It reports Spearman's rank correlation with ER and
// the share of puzzles within 0.3 of it, for the estimate, the level and the
// score.  The level and the score are on scales of their own, so for the
// share each is first put on ER's scale as kindly as it can be: a level by
// the median ER of the puzzles of that level, a score by the least-squares
// line through (score, ER).  Then a table of ER against the estimate, and
// with --list one line a puzzle: ER, the estimate, the level, the score and
// the step that gave the estimate.  The calibration of the chains' growth
// was done with it; the README quotes its figures.
#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "analysis/rating.h"
#include "analysis/se_rating.h"
#include "engine/puzzle_line.h"

namespace {

using namespace masume;
using namespace masume::analysis;

struct Puzzle {
    std::string line;
    Digits givens{};
    double er = 0;
    // Results.
    double estimate = 0;
    int level = 0;
    int score = 0;
    std::string decider;  // the step that gave the estimate
};

void Rate(Puzzle& p) {
    const LogicalSolve solve = SolveLogically(p.givens, false, true);
    const Rating rating = RateSolve(solve, 1);
    p.level = rating.level;
    p.score = rating.score;
    p.estimate = EstimateSeRating(solve, p.givens, false);
    Position start;
    start.digits = p.givens;
    const std::vector<double> figures = SeRatingsOfSteps(solve, start);
    double best = -1;
    for (size_t i = 0; i < figures.size(); ++i) {
        if (figures[i] <= best) continue;
        best = figures[i];
        const Step& s = solve.trace[i];
        const SeSize size = SeSizeOf(s);
        char text[200];
        std::snprintf(text, sizeof text, "step %zu %s (alone %.2f, length %d, nesting %d) at %.2f", i + 1,
                      TechniqueId(s.technique), StepSeRating(s), size.length, size.nesting, figures[i]);
        p.decider = text;
    }
}

std::vector<double> LevelsOnErScale(const std::vector<Puzzle>& puzzles) {
    std::map<int, std::vector<double>> byLevel;
    for (const Puzzle& p : puzzles) byLevel[p.level].push_back(p.er);
    std::map<int, double> median;
    for (auto& [level, ers] : byLevel) {
        std::sort(ers.begin(), ers.end());
        median[level] = ers[ers.size() / 2];
    }
    std::vector<double> out;
    for (const Puzzle& p : puzzles) out.push_back(median[p.level]);
    return out;
}

std::vector<double> ScoresOnErScale(const std::vector<Puzzle>& puzzles) {
    double sx = 0, sy = 0, sxx = 0, sxy = 0;
    const double n = static_cast<double>(puzzles.size());
    for (const Puzzle& p : puzzles) {
        sx += p.score;
        sy += p.er;
        sxx += static_cast<double>(p.score) * p.score;
        sxy += p.score * p.er;
    }
    const double slope = (n * sxy - sx * sy) / (n * sxx - sx * sx);
    const double offset = (sy - slope * sx) / n;
    std::vector<double> out;
    for (const Puzzle& p : puzzles) out.push_back(offset + slope * p.score);
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    std::string file = std::string(MASUME_SHARED_DATA) + "/se_rated1000.txt";
    int jobs = static_cast<int>(std::max(1U, std::thread::hardware_concurrency()));
    bool list = false;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--jobs" && i + 1 < argc) jobs = std::max(1, std::atoi(argv[++i]));
        else if (a == "--list") list = true;
        else file = a;
    }
    std::ifstream in(file);
    if (!in) {
        std::fprintf(stderr, "se_rating_bench: cannot read %s\n", file.c_str());
        return 1;
    }
    std::vector<Puzzle> puzzles;
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream fields(line);
        Puzzle p;
        std::string cells;
        fields >> cells >> p.er;
        const std::optional<Digits> givens = ReadPuzzleLine(cells);
        if (!givens || !fields) continue;
        p.line = cells;
        p.givens = *givens;
        puzzles.push_back(std::move(p));
    }
    std::atomic<size_t> next{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < jobs; ++t)
        threads.emplace_back([&] {
            for (size_t i; (i = next++) < puzzles.size();) Rate(puzzles[i]);
        });
    for (std::thread& t : threads) t.join();

    std::vector<double> er, estimate, level, score;
    for (const Puzzle& p : puzzles) {
        er.push_back(p.er);
        estimate.push_back(p.estimate);
        level.push_back(p.level);
        score.push_back(p.score);
    }
    const SeAgreement e = CompareRatings(estimate, er);
    const SeAgreement l = CompareRatings(level, er), lShare = CompareRatings(LevelsOnErScale(puzzles), er);
    const SeAgreement s = CompareRatings(score, er), sShare = CompareRatings(ScoresOnErScale(puzzles), er);
    std::printf("%zu puzzles of %s\n", puzzles.size(), file.c_str());
    std::printf("%-10s %9s %12s\n", "", "Spearman", "within 0.3");
    std::printf("%-10s %9.4f %11.1f%%\n", "estimate", e.spearman, 100 * e.withinShare);
    std::printf("%-10s %9.4f %11.1f%%\n", "level", l.spearman, 100 * lShare.withinShare);
    std::printf("%-10s %9.4f %11.1f%%\n", "score", s.spearman, 100 * sShare.withinShare);

    // ER against the estimate: how many of each, the mean and the spread.
    std::map<long, std::vector<double>> byEr;
    for (const Puzzle& p : puzzles) byEr[std::lround(p.er * 10)].push_back(p.estimate);
    std::printf("\n%4s %5s %8s %8s %8s %8s\n", "ER", "count", "mean", "lowest", "highest", "within");
    for (const auto& [tenths, v] : byEr) {
        double sum = 0;
        int within = 0;
        for (double x : v) {
            sum += x;
            if (std::fabs(x - static_cast<double>(tenths) / 10) <= 0.3 + 1e-9) ++within;
        }
        std::printf("%4.1f %5zu %8.2f %8.1f %8.1f %8d\n", static_cast<double>(tenths) / 10, v.size(),
                    sum / static_cast<double>(v.size()), *std::min_element(v.begin(), v.end()),
                    *std::max_element(v.begin(), v.end()), within);
    }
    if (list) {
        std::printf("\n");
        for (const Puzzle& p : puzzles)
            std::printf("%s %.1f %.1f L%d %d %s\n", p.line.c_str(), p.er, p.estimate, p.level, p.score,
                        p.decider.c_str());
    }
    return 0;
}
