// One puzzle line in, one JSON line out.  The objects are written by hand:
// the shapes are fixed and small, and the program stays free of libraries.
#include "app/cli/analyze_json.h"

#include <chrono>
#include <cstdio>
#include <istream>
#include <ostream>

#include "analysis/analysis.h"
#include "analysis/generate.h"
#include "engine/puzzle_line.h"
#include "engine/geometry.h"

namespace masume::cli {
namespace {

using analysis::CellDigit;

std::string CellDigits(const std::vector<CellDigit>& v) {
    std::string s = "[";
    for (const CellDigit& cd : v) {
        if (s.size() > 1) s += ", ";
        s += "{\"r\": " + std::to_string(RowOf(cd.cell)) + ", \"c\": " + std::to_string(ColOf(cd.cell)) +
             ", \"d\": " + std::to_string(cd.digit) + "}";
    }
    return s + "]";
}

std::string Error(int lineNo, const std::string& what) {
    return "{\"line\": " + std::to_string(lineNo) + ", \"error\": " + JsonString(what) + "}";
}

// What is wrong with a puzzle line, or empty when nothing is.
std::string Problem(const std::string& line) {
    if (line.size() != 81) return "expected 81 characters, got " + std::to_string(line.size());
    for (size_t i = 0; i < line.size(); ++i) {
        const unsigned char ch = static_cast<unsigned char>(line[i]);
        if (ch == '.' || (ch >= '0' && ch <= '9')) continue;
        std::string what = "unexpected character ";
        if (ch >= 0x20 && ch < 0x7F) {
            what += "'";
            what += static_cast<char>(ch);
            what += "'";
        } else {
            char hex[8];
            std::snprintf(hex, sizeof hex, "0x%02X", ch);
            what += hex;
        }
        return what + " at position " + std::to_string(i + 1);
    }
    return {};
}

}  // namespace

std::optional<Options> ParseOptions(const std::vector<std::string>& args) {
    Options o;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        std::string mode;
        if (a == "--steps") {
            o.steps = true;
            continue;
        }
        if (a == "--mode") {
            if (i + 1 >= args.size()) return std::nullopt;
            mode = args[++i];
        } else if (a.rfind("--mode=", 0) == 0) {
            mode = a.substr(7);
        } else {
            return std::nullopt;
        }
        if (mode == "B") o.xMode = false;
        else if (mode == "X") o.xMode = true;
        else return std::nullopt;
    }
    return o;
}

std::string JsonString(const std::string& s) {
    std::string out = "\"";
    for (char ch : s) {
        const unsigned char u = static_cast<unsigned char>(ch);
        switch (ch) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default:
                if (u < 0x20) {
                    char buf[8];
                    std::snprintf(buf, sizeof buf, "\\u%04X", u);
                    out += buf;
                } else {
                    out += ch;
                }
        }
    }
    return out + "\"";
}

std::optional<std::string> AnalyzeLine(const std::string& raw, int lineNo, const Options& options) {
    std::string line = raw;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line[0] == '#') return std::nullopt;
    if (std::string problem = Problem(line); !problem.empty()) return Error(lineNo, problem);

    const Digits givens = *ReadPuzzleLine(line);
    const analysis::SolutionCount count = analysis::CountSolutions(givens, options.xMode);
    analysis::LogicalSolve solve;
    double micros = 0;
    if (count.count > 0) {
        const auto start = std::chrono::steady_clock::now();
        solve = analysis::SolveLogically(givens, options.xMode, count.count == 1);
        micros = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
    }
    std::string json = "{\"puzzle\": " + JsonString(line) + ", \"mode\": \"" + (options.xMode ? "X" : "B") +
                       "\", \"solutions\": " + std::to_string(count.count) +
                       ", \"solution\": " + JsonString(count.count == 1 ? PuzzleLine(count.first) : "") +
                       ", \"solved_by_logic\": " + (solve.solved ? "true" : "false") +
                       ", \"hardest\": " + JsonString(solve.hardest ? analysis::EnglishName(*solve.hardest) : "") +
                       ", \"steps\": " + std::to_string(solve.trace.size()) +
                       ", \"micros\": " + std::to_string(static_cast<long long>(micros + 0.5));
    if (options.steps) {
        json += ", \"trace\": [";
        bool first = true;
        for (const analysis::Step& s : solve.trace) {
            if (!first) json += ", ";
            first = false;
            json += "{\"technique\": " + JsonString(analysis::EnglishName(s.technique)) +
                    ", \"place\": " + CellDigits(s.placements) + ", \"remove\": " + CellDigits(s.removals) + "}";
        }
        json += "]";
    }
    return json + "}";
}

bool AnalyzeStream(std::istream& in, std::ostream& out, const Options& options) {
    std::string line;
    int lineNo = 0;
    while (std::getline(in, line)) {
        ++lineNo;
        if (auto json = AnalyzeLine(line, lineNo, options)) out << *json << '\n';
    }
    out.flush();
    return in.eof() && !in.bad();
}

}  // namespace masume::cli
