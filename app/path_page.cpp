// The solution path's page, written by hand as text: the shapes are fixed
// and small.  The page is also well-formed XML (every element closed, only
// XML's own entities), so an XML reader takes it as well as a browser does.
//
// The boards are laid out in whole units: a cell of 36, its list's nine
// places 12 apart (the places of a 3 by 3 block, which a small board reads
// more easily than the window's rows of digits), so that most numbers are
// integers and the files stay small.
#include "app/path_page.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>

#include "analysis/rating.h"
#include "engine/geometry.h"
#include "engine/puzzle_line.h"
#include "view/board_view.h"
#include "view/colors.h"

namespace masume {
namespace {

using words::Language;

// --- Numbers and colours -------------------------------------------------------

// Locale-free: the window's process runs under the user's locale, whose
// decimal point may be a comma.
std::string Num(double v) {
    const double rounded = std::round(v * 10) / 10;
    if (rounded == std::floor(rounded)) return std::to_string(static_cast<long long>(rounded));
    char buf[32];
    const auto [end, error] = std::to_chars(buf, buf + sizeof buf, rounded, std::chars_format::fixed, 1);
    return error == std::errc{} ? std::string(buf, end) : std::string("0");
}

std::string Hex(const QColor& c) { return c.name(QColor::HexRgb).toStdString(); }

// --- Board geometry ------------------------------------------------------------

constexpr double kMargin = 3;
constexpr double kCell = 36;
constexpr double kPlace = kCell / 3;  // the pitch of a list's places
constexpr double kSide = 2 * kMargin + 9 * kCell;

double CellX(int cell) { return kMargin + (ColOf(cell) - 1) * kCell; }
double CellY(int cell) { return kMargin + (RowOf(cell) - 1) * kCell; }
// The middle of a candidate's place in its cell's list.
double CandX(int cell, int digit) { return CellX(cell) + kPlace / 2 + kPlace * ((digit - 1) % 3); }
double CandY(int cell, int digit) { return CellY(cell) + kPlace / 2 + kPlace * ((digit - 1) / 3); }
// Half the box around a candidate's digit.
constexpr double kBoxW = 4.5, kBoxH = 5.5;

std::string CellId(int cell) { return words::CellName(cell, Language::English); }  // "r3c5"

std::string At(int cell) { return " data-cell=\"" + CellId(cell) + "\""; }
std::string At(int cell, int digit) { return At(cell) + " data-digit=\"" + std::to_string(digit) + "\""; }

std::string Rect(const std::string& cls, double x, double y, double w, double h, const std::string& rest) {
    return "<rect class=\"" + cls + "\" x=\"" + Num(x) + "\" y=\"" + Num(y) + "\" width=\"" + Num(w) + "\" height=\"" +
           Num(h) + "\"" + rest + "/>";
}

bool Has(const std::vector<int>& cells, int cell) { return std::find(cells.begin(), cells.end(), cell) != cells.end(); }

int PlaceOf(const BoardMarks& marks, int cell) {
    for (const auto& [at, digit] : marks.places)
        if (at == cell) return digit;
    return 0;
}

// --- The parts of a board --------------------------------------------------------

void CellBacks(std::string& svg, const analysis::Position& p, const Digits& givens, const BoardMarks& marks) {
    const Colors colors;
    for (int at = 0; at < kCellCount; ++at) {
        const int cell = CellAtLinePosition(at);  // in reading order
        QColor back = color::clWhite;
        std::string cls = "cell";
        if (p.xMode && (OnMainDiagonal(cell) || OnAntiDiagonal(cell))) back = color::kDiagonalBack;
        if (givens[cell] != 0) back = colors.GivenBack;
        if (Has(marks.cells, cell)) {
            back = color::kMarkBack;
            cls += " pattern";
        }
        svg += Rect(cls, CellX(cell), CellY(cell), kCell, kCell, At(cell) + " fill=\"" + Hex(back) + "\"");
    }
}

void GridLines(std::string& svg) {
    const std::string thin = "<path class=\"grid\" fill=\"none\" stroke=\"" + Hex(color::clGray) +
                             "\" stroke-width=\"1\" d=\"",
                      thick = "<path class=\"boxes\" fill=\"none\" stroke=\"" + Hex(color::clBlack) +
                              "\" stroke-width=\"2\" d=\"";
    std::string thinD, thickD;
    for (int i = 0; i <= 9; ++i) {
        const std::string at = Num(kMargin + i * kCell), from = Num(kMargin), to = Num(kMargin + 9 * kCell);
        std::string& d = i % 3 == 0 ? thickD : thinD;
        d += "M" + at + " " + from + "V" + to + "M" + from + " " + at + "H" + to;
    }
    svg += thin + thinD + "\"/>" + thick + thickD + "\"/>";
}

// One outline around a group's cells, a little inside them: each side of a
// cell that borders no cell of the group, running on into the next side at
// the corners, outer and inner alike.
std::string GroupPath(const std::vector<int>& group) {
    constexpr double in = 3;
    const auto member = [&](int col, int row) {
        return col >= 1 && col <= 9 && row >= 1 && row <= 9 && Has(group, CellIndex(col, row));
    };
    std::string d;
    for (int cell : group) {
        const int col = ColOf(cell), row = RowOf(cell);
        const double x0 = CellX(cell), y0 = CellY(cell), x1 = x0 + kCell, y1 = y0 + kCell;
        // How far a side's ends reach: inset at an outer corner, to the
        // cell's edge along a straight run, past it at an inner corner.
        const auto reach = [&](bool along, bool diagonal) { return !along ? in : diagonal ? -in : 0.0; };
        if (!member(col, row - 1)) {
            const double a = reach(member(col - 1, row), member(col - 1, row - 1));
            const double b = reach(member(col + 1, row), member(col + 1, row - 1));
            d += "M" + Num(x0 + a) + " " + Num(y0 + in) + "H" + Num(x1 - b);
        }
        if (!member(col, row + 1)) {
            const double a = reach(member(col - 1, row), member(col - 1, row + 1));
            const double b = reach(member(col + 1, row), member(col + 1, row + 1));
            d += "M" + Num(x0 + a) + " " + Num(y1 - in) + "H" + Num(x1 - b);
        }
        if (!member(col - 1, row)) {
            const double a = reach(member(col, row - 1), member(col - 1, row - 1));
            const double b = reach(member(col, row + 1), member(col - 1, row + 1));
            d += "M" + Num(x0 + in) + " " + Num(y0 + a) + "V" + Num(y1 - b);
        }
        if (!member(col + 1, row)) {
            const double a = reach(member(col, row - 1), member(col + 1, row - 1));
            const double b = reach(member(col, row + 1), member(col + 1, row + 1));
            d += "M" + Num(x1 - in) + " " + Num(y0 + a) + "V" + Num(y1 - b);
        }
    }
    return d;
}

void Groups(std::string& svg, const BoardMarks& marks) {
    for (std::size_t i = 0; i < marks.groups.size(); ++i) {
        // As on the board: the groups take turns between a solid and a
        // dashed outline, so that two sets side by side differ.
        const bool other = i % 2 == 1;
        svg += "<path class=\"group\" data-group=\"" + std::to_string(i) + "\" fill=\"none\" stroke=\"" +
               Hex(other ? color::kMarkGroupOther : color::kMarkGroup) + "\" stroke-width=\"1.5\"" +
               (other ? " stroke-dasharray=\"4 2\"" : "") + " stroke-linecap=\"square\" d=\"" +
               GroupPath(marks.groups[i]) + "\"/>";
    }
}

struct Point {
    double x, y;
};

// Where a link meets a candidate: the middle of its place in the list, or
// of the cell where the list does not hold it.
Point EndOf(const analysis::Position& p, int cell, int digit) {
    if (p.digits[cell] == 0 && digit >= 1 && digit <= 9 && (p.candidates[cell] & DigitBit(digit)))
        return {CandX(cell, digit), CandY(cell, digit)};
    return {CellX(cell) + kCell / 2, CellY(cell) + kCell / 2};
}

// A link bends a little to its left, so that it never runs as a level line
// through a digit (which is what a strike looks like) and two links between
// the same candidates, one each way, stay apart; it leaves the edge of one
// candidate's box and its arrowhead stops short of the other's.
void Links(std::string& svg, const analysis::Position& p, const BoardMarks& marks) {
    const std::string ink = Hex(color::kMarkPlace), halo = Hex(color::clWhite);
    for (const MarkLink& l : marks.links) {
        const Point a = EndOf(p, l.fromCell, l.fromDigit), b = EndOf(p, l.toCell, l.toDigit);
        const double dx = b.x - a.x, dy = b.y - a.y, length = std::hypot(dx, dy);
        if (length < 1) continue;
        const double ux = dx / length, uy = dy / length;
        const double bend = std::clamp(0.15 * length, 3.0, 18.0);
        const Point c{(a.x + b.x) / 2 + uy * bend, (a.y + b.y) / 2 - ux * bend};
        const auto toward = [](Point from, Point to, double by) {
            const double vx = to.x - from.x, vy = to.y - from.y, n = std::max(std::hypot(vx, vy), 1e-9);
            return Point{from.x + vx / n * by, from.y + vy / n * by};
        };
        const Point start = toward(a, c, 6.5), tip = toward(b, c, 7.5);
        // The arrowhead points along the curve's end, from its control point.
        const double tx = tip.x - c.x, ty = tip.y - c.y, tn = std::max(std::hypot(tx, ty), 1e-9);
        const double ax = tx / tn, ay = ty / tn, arrow = 5;
        const Point base{tip.x - ax * arrow, tip.y - ay * arrow};
        const Point end = toward(tip, c, arrow * 0.6);  // the line stops inside the arrowhead
        const std::string d = "M" + Num(start.x) + " " + Num(start.y) + "Q" + Num(c.x) + " " + Num(c.y) + " " +
                              Num(end.x) + " " + Num(end.y);
        const std::string names = " data-from=\"" + CellId(l.fromCell) + ":" + std::to_string(l.fromDigit) +
                                  "\" data-to=\"" + CellId(l.toCell) + ":" + std::to_string(l.toDigit) + "\"";
        svg += "<path class=\"halo\" fill=\"none\" stroke=\"" + halo + "\" stroke-width=\"3.5\" d=\"" + d + "\"/>";
        svg += std::string("<path class=\"link ") + (l.strong ? "strong" : "weak") + "\"" + names +
               " fill=\"none\" stroke=\"" + ink + "\" stroke-width=\"1.3\"" +
               (l.strong ? "" : " stroke-dasharray=\"3 2\"") + " d=\"" + d + "\"/>";
        svg += "<polygon class=\"arrow\" fill=\"" + ink + "\" stroke=\"" + halo + "\" stroke-width=\"0.6\" points=\"" +
               Num(tip.x) + "," + Num(tip.y) + " " + Num(base.x - ay * arrow * 0.55) + "," +
               Num(base.y + ax * arrow * 0.55) + " " + Num(base.x + ay * arrow * 0.55) + "," +
               Num(base.y - ax * arrow * 0.55) + "\"/>";
    }
}

struct Look {
    bool role = false;
    MarkRole markRole = MarkRole::Pattern;
    bool struck = false;
};

// A candidate's role mark in its ink, over its box: as on the board, an
// underline, bars above and below, or the underline with a notch in the
// box's top right corner.
std::string RoleShapeSvg(double x, double y, MarkRole role, const std::string& ink) {
    const RoleShape shape = ShapeOf(role);
    std::string s = Rect("role-ink", x - kBoxW, y + kBoxH - 1.5, 2 * kBoxW, 1.5, " fill=\"" + ink + "\"");
    if (shape == RoleShape::Bars) {
        s += Rect("role-ink", x - kBoxW, y - kBoxH, 2 * kBoxW, 1.5, " fill=\"" + ink + "\"");
    } else if (shape != RoleShape::Underline) {
        s += "<polygon class=\"role-ink\" fill=\"" + ink + "\" points=\"" + Num(x + kBoxW) + "," + Num(y - kBoxH) +
             " " + Num(x + kBoxW - 3.5) + "," + Num(y - kBoxH) + " " + Num(x + kBoxW) + "," + Num(y - kBoxH + 3.5) +
             "\"/>";
    }
    return s;
}

const char* RoleClass(MarkRole role) {
    switch (role) {
        case MarkRole::Pattern: return "pattern";
        case MarkRole::Fin: return "fin";
        case MarkRole::ColorA: return "color-a";
        case MarkRole::ColorB: return "color-b";
        case MarkRole::Assumption: return "assumption";
        case MarkRole::End: return "end";
        case MarkRole::Restricted: return "restricted";
    }
    return "role";
}

void Strike(std::string& svg, int cell, int digit, double x, double y, double half) {
    svg += "<line class=\"strike\"" + At(cell, digit) + " x1=\"" + Num(x - half) + "\" y1=\"" + Num(y) + "\" x2=\"" +
           Num(x + half) + "\" y2=\"" + Num(y) + "\" stroke=\"" + Hex(color::kMarkRemove) + "\" stroke-width=\"1.3\"/>";
}

void CellContents(std::string& svg, const analysis::Position& p, const Digits& givens, const BoardMarks& marks) {
    const Colors colors;
    const std::string remove = Hex(color::kMarkRemove);
    for (int at = 0; at < kCellCount; ++at) {
        const int cell = CellAtLinePosition(at);
        const double x0 = CellX(cell), y0 = CellY(cell);
        const std::string big = " font-size=\"24\" font-weight=\"bold\" x=\"" + Num(x0 + kCell / 2) + "\" y=\"" +
                                Num(y0 + kCell / 2 + 8.5) + "\"";
        if (const int digit = PlaceOf(marks, cell)) {
            // The digit to place takes the cell, boxed in the mark's ink.
            svg += Rect("place-box", x0 + 3.5, y0 + 3.5, kCell - 7, kCell - 7,
                        At(cell, digit) + " fill=\"" + Hex(color::clWhite) + "\" stroke=\"" + Hex(color::kMarkPlace) +
                            "\" stroke-width=\"2\"");
            svg += "<text class=\"place\"" + At(cell, digit) + big + " fill=\"" + Hex(color::kMarkPlace) + "\">" +
                   std::to_string(digit) + "</text>";
            continue;
        }
        if (p.digits[cell] != 0) {
            const bool given = givens[cell] != 0;
            svg += std::string("<text class=\"") + (given ? "given" : "solved") + "\"" + At(cell, p.digits[cell]) +
                   big + " fill=\"" + Hex(given ? colors.GivenColor : colors.AnswerColor) + "\">" +
                   std::to_string(p.digits[cell]) + "</text>";
            continue;
        }
        std::array<Look, 10> looks{};
        for (const CandidateMark& m : marks.candidates)
            if (m.cell == cell && m.digit >= 1 && m.digit <= 9) looks[m.digit] = {true, m.role, looks[m.digit].struck};
        std::vector<int> loose;
        for (const auto& [removedAt, digit] : marks.removals) {
            if (removedAt != cell || digit < 1 || digit > 9) continue;
            if (p.candidates[cell] & DigitBit(digit)) looks[digit].struck = true;
            else loose.push_back(digit);
        }
        const CandidateSet list = p.candidates[cell];
        const bool pair = std::popcount(static_cast<unsigned>(list & kAllCandidates)) == 2;
        // Boxes first, then the digits over them, then the marks over the digits.
        std::string boxes, digits, over;
        ForEachDigit(list, [&](int d) {
            const double x = CandX(cell, d), y = CandY(cell, d);
            const Look& look = looks[d];
            if (look.role || look.struck) {
                const QColor fill = look.role ? ColorsOf(look.markRole).fill : color::kMarkRemoveBack;
                boxes += Rect(look.role ? std::string("role ") + RoleClass(look.markRole) : std::string("remove-box"),
                              x - kBoxW, y - kBoxH, 2 * kBoxW, 2 * kBoxH, At(cell, d) + " fill=\"" + Hex(fill) + "\"");
            }
            // A plain candidate is its digit in its cell's list; the ones
            // with marks name themselves.
            digits += "<text" +
                      (look.struck ? " class=\"cand removed\"" + At(cell, d) + " fill=\"" + remove + "\""
                       : look.role ? " class=\"cand\"" + At(cell, d)
                                   : std::string()) +
                      " x=\"" + Num(x) + "\" y=\"" + Num(y + 3.5) + "\">" + std::to_string(d) + "</text>";
            if (look.role) over += RoleShapeSvg(x, y, look.markRole, Hex(ColorsOf(look.markRole).ink));
            if (look.struck) Strike(over, cell, d, x, y, kBoxW + 0.5);
        });
        svg += boxes + "<g class=\"list\"" + At(cell) + " fill=\"" + Hex(pair ? colors.PairColor : colors.CandColor) +
               "\"" + (pair ? " font-weight=\"bold\"" : "") + ">" + digits + "</g>" + over;
        // A removal the list does not hold: small and struck in the lower right.
        for (std::size_t i = 0; i < loose.size(); ++i) {
            const double x = x0 + kCell - 5 - 7 * static_cast<double>(i), y = y0 + kCell - 6;
            svg += Rect("remove-box", x - 3, y - 4, 6, 8,
                        At(cell, loose[i]) + " fill=\"" + Hex(color::kMarkRemoveBack) + "\"");
            svg += "<text class=\"cand removed loose\"" + At(cell, loose[i]) +
                   " font-size=\"7\" font-weight=\"bold\" x=\"" + Num(x) + "\" y=\"" + Num(y + 2.5) + "\" fill=\"" +
                   remove + "\">" + std::to_string(loose[i]) + "</text>";
            Strike(svg, cell, loose[i], x, y, 3.5);
        }
    }
}

void Notes(std::string& svg, const BoardMarks& marks) {
    for (const auto& [cell, note] : marks.notes) {
        const double w = 6.0 * static_cast<double>(note.size()) + 4, h = 11;
        const double right = CellX(cell) + kCell - 2, bottom = CellY(cell) + kCell - 2;
        svg += Rect("note-box", right - w, bottom - h, w, h,
                    At(cell) + " fill=\"" + Hex(color::clWhite) + "\" stroke=\"" + Hex(color::kMarkPlace) +
                        "\" stroke-width=\"1\"");
        svg += "<text class=\"note\"" + At(cell) + " font-size=\"9\" font-weight=\"bold\" x=\"" + Num(right - w / 2) +
               "\" y=\"" + Num(bottom - 3) + "\" fill=\"" + Hex(color::kMarkPlace) + "\">" + HtmlEscaped(note) +
               "</text>";
    }
}

// --- The page's own texts ------------------------------------------------------------

struct Texts {
    const char* title;
    const char* puzzle;
    const char* mode;
    const char* modeBasic;
    const char* modeX;
    const char* start;
    const char* memo;
    const char* summary;
    const char* level;
    const char* score;
    const char* steps;
    const char* solve;
    const char* solved;
    const char* notSolved;  // %1: the number of the last step
    const char* stuckAtStart;
    const char* stopped;
    const char* hardest;
    const char* hardPart;  // the heading of the hard part's list, and each step's badge
    const char* stepNo;    // %1: the step's number
    const char* technique;
    const char* count;
    const char* noRows;
    const char* listSeparator;
    const char* titleSeparator;  // between a step's number and its technique
};

constexpr Texts kJapanese = {
    "解答手順",
    "問題",
    "モード",
    "B（ベーシック）",
    "X（対角線あり）",
    "開始局面",
    "メモ",
    "まとめ",
    "難易度",
    "スコア",
    "手数",
    "結果",
    "論理で最後まで解けます。",
    "%1手目のあと、使える手筋がありません。論理ではここまでです。",
    "この局面から使える手筋がありません。",
    "途中で中止されました。",
    "最も難しい手筋",
    "山場",
    "%1手目",
    "手筋",
    "回数",
    "手順はありません。",
    "、",
    "　",
};

constexpr Texts kEnglish = {
    "Solution path",
    "Puzzle",
    "Mode",
    "B (Basic)",
    "X (with diagonals)",
    "Starting position",
    "Memo",
    "Summary",
    "Level",
    "Score",
    "Steps",
    "Result",
    "Solved to the end by logic.",
    "No technique applies after step %1: logic goes this far.",
    "No technique applies to this position.",
    "Stopped before the end.",
    "Hardest technique",
    "Hard part",
    "Step %1",
    "Technique",
    "Steps",
    "There are no steps.",
    ", ",
    ": ",
};

const Texts& TextsOf(Language language) { return language == Language::Japanese ? kJapanese : kEnglish; }

std::string WithNumber(const char* pattern, int n) {
    std::string s = pattern;
    if (const std::size_t at = s.find("%1"); at != std::string::npos) s.replace(at, 2, std::to_string(n));
    return s;
}

// The page's style: the colours of the hard part's marks are the board's
// crimson and pink, the marks a learner already knows for "look here".
std::string Style() {
    const std::string crimson = Hex(color::kMarkRemove), pink = Hex(color::kMarkRemoveBack);
    return "body{font-family:\"IPAGothic\",\"IPAexGothic\",\"Noto Sans CJK JP\",\"Hiragino Sans\",\"Yu Gothic\","
           "sans-serif;margin:1.5em auto;max-width:60em;padding:0 1em;color:#202020;line-height:1.5}"
           "h1{font-size:1.6em;margin:0 0 .4em}h2{font-size:1.15em;margin:0 0 .4em}"
           "dl.facts{display:grid;grid-template-columns:max-content 1fr;gap:.2em 1em;margin:.4em 0}"
           "dl.facts dt{font-weight:bold}dl.facts dd{margin:0}"
           "code{font-family:monospace;font-size:1.05em;word-break:break-all}"
           "table.counts{border-collapse:collapse;margin:.6em 0}"
           "table.counts th,table.counts td{border:1px solid #c0c0c0;padding:.15em .6em;text-align:left}"
           "table.counts td.n{text-align:right}"
           "header{border-bottom:2px solid #808080;padding-bottom:1em;margin-bottom:1em}"
           "section.step{display:flex;flex-wrap:wrap;gap:1em;align-items:flex-start;border:1px solid #c0c0c0;"
           "border-left:6px solid #c0c0c0;padding:.8em 1em;margin:0 0 1em;break-inside:avoid}"
           "section.step .words{flex:1 1 20em}section.step svg{flex:0 0 auto;width:330px;height:330px}"
           "section.step p{margin:.3em 0}.level{color:#505050;font-weight:normal;margin-left:.6em}"
           "section.hardest{border-left-color:" +
           crimson + ";background:#fffafa}" +
           ".badge{display:inline-block;margin-left:.6em;padding:0 .5em;border:1px solid " + crimson +
           ";background:" + pink + ";color:" + crimson +
           ";font-size:.85em;font-weight:bold;border-radius:.3em}"
           "a{color:" +
           crimson + "}";
}

}  // namespace

std::string HtmlEscaped(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char ch : text) {
        switch (ch) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            case '\'': out += "&#39;"; break;
            default: out += ch;
        }
    }
    return out;
}

std::string BoardSvg(const analysis::Position& position, const Digits& givens, const BoardMarks& marks) {
    const std::string side = Num(kSide);
    std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" class=\"board\" width=\"" + side + "\" height=\"" +
                      side + "\" viewBox=\"0 0 " + side + " " + side +
                      "\" font-family=\"sans-serif\" font-size=\"10\" text-anchor=\"middle\">";
    CellBacks(svg, position, givens, marks);
    GridLines(svg);
    Groups(svg, marks);
    Links(svg, position, marks);
    CellContents(svg, position, givens, marks);
    Notes(svg, marks);
    return svg + "</svg>";
}

std::string PathPageHtml(const PathPage& page, Language language, const StepMarks& marksOf) {
    const Texts& t = TextsOf(language);
    const analysis::SolutionPath& path = page.path;
    const analysis::PathSummary& summary = path.summary;
    const auto fact = [](const std::string& name, const std::string& value) {
        return "<dt>" + HtmlEscaped(name) + "</dt><dd>" + value + "</dd>";
    };
    std::string html = std::string("<!DOCTYPE html>\n<html lang=\"") + words::LanguageCode(language) +
                       "\">\n<head>\n<meta charset=\"utf-8\"/>\n<meta name=\"viewport\" "
                       "content=\"width=device-width, initial-scale=1\"/>\n<title>" +
                       HtmlEscaped(t.title) + "</title>\n<style>" + Style() + "</style>\n</head>\n<body>\n<header>\n";
    html += "<h1>" + HtmlEscaped(t.title) + "</h1>\n";
    if (!page.memo.empty()) html += "<p class=\"memo\">" + HtmlEscaped(page.memo) + "</p>\n";
    html += "<dl class=\"facts puzzle\">" + fact(t.mode, HtmlEscaped(page.xMode ? t.modeX : t.modeBasic)) +
            fact(t.puzzle, "<code class=\"givens\">" + PuzzleLine(page.givens) + "</code>");
    if (path.start.digits != page.givens)
        html += fact(t.start, "<code class=\"start\">" + PuzzleLine(path.start.digits) + "</code>");
    html += "</dl>\n";

    // The summary: the verdict where there is nothing to solve, else the
    // rating of the rows, the hard part and the steps of each technique.
    html += "<div class=\"summary\">\n<h2>" + HtmlEscaped(t.summary) + "</h2>\n";
    if (path.verdict != analysis::Verdict::Step) {
        analysis::Hint hint;
        hint.verdict = path.verdict;
        hint.cell = path.cell;
        hint.digit = path.digit;
        html += "<p class=\"verdict\">" + HtmlEscaped(words::HintText(hint, language)) + "</p>\n";
    } else {
        const analysis::Rating& rating = summary.rating;
        std::string result = summary.solved      ? t.solved
                             : path.stopped      ? t.stopped
                             : path.rows.empty() ? t.stuckAtStart
                                                 : WithNumber(t.notSolved, path.rows.back().number);
        html += "<dl class=\"facts\">" + fact(t.level, HtmlEscaped(words::LevelName(rating.level, language))) +
                fact(t.score, std::to_string(rating.score)) + fact(t.steps, std::to_string(path.rows.size())) +
                fact(t.solve, "<span class=\"result\">" + HtmlEscaped(result) + "</span>");
        if (rating.hardest) html += fact(t.hardest, HtmlEscaped(words::TechniqueTitle(*rating.hardest, language)));
        std::string hard;
        for (const analysis::PathRow& row : path.rows) {
            if (!row.hardest) continue;
            if (!hard.empty()) hard += HtmlEscaped(t.listSeparator);
            hard += "<a href=\"#step-" + std::to_string(row.number) + "\">" +
                    HtmlEscaped(WithNumber(t.stepNo, row.number)) + "</a>";
        }
        if (!hard.empty())
            html += fact(t.hardPart, "<span class=\"hard-part\">" + hard + "</span>" + "<span class=\"level\">" +
                                         HtmlEscaped(words::LevelName(summary.topLevel, language)) + "</span>");
        html += "</dl>\n";
        if (path.rows.empty()) {
            html += "<p>" + HtmlEscaped(t.noRows) + "</p>\n";
        } else {
            html += "<table class=\"counts\"><thead><tr><th>" + HtmlEscaped(t.technique) + "</th><th>" +
                    HtmlEscaped(t.level) + "</th><th>" + HtmlEscaped(t.count) + "</th></tr></thead><tbody>";
            for (int i = 0; i < analysis::kTechniqueCount; ++i) {
                if (rating.counts[i] == 0) continue;
                const auto technique = static_cast<analysis::Technique>(i);
                html += "<tr><td>" + HtmlEscaped(words::TechniqueTitle(technique, language)) + "</td><td>" +
                        HtmlEscaped(words::LevelName(analysis::LevelOf(technique), language)) +
                        "</td><td class=\"n\">" + std::to_string(rating.counts[i]) + "</td></tr>";
            }
            html += "</tbody></table>\n";
        }
    }
    html += "</div>\n</header>\n<main>\n";

    for (const analysis::PathRow& row : path.rows) {
        const words::Sentence sentence = words::Explain(row.step, language);
        const BoardMarks marks = marksOf ? marksOf(row.step, row.before) : BoardMarks{};
        html += "<section class=\"step" + std::string(row.hardest ? " hardest" : "") + "\" id=\"step-" +
                std::to_string(row.number) + "\" data-technique=\"" +
                HtmlEscaped(analysis::TechniqueId(row.technique)) + "\">\n<div class=\"words\">\n<h2>" +
                HtmlEscaped(WithNumber(t.stepNo, row.number)) + t.titleSeparator +
                HtmlEscaped(words::TechniqueTitle(row.technique, language)) + "<span class=\"level\">" +
                HtmlEscaped(words::LevelName(row.level, language)) + "</span>" +
                (row.hardest ? "<span class=\"badge\">" + HtmlEscaped(t.hardPart) + "</span>" : std::string()) +
                "</h2>\n<p class=\"sentence\">" + HtmlEscaped(sentence.full.empty() ? sentence.text : sentence.full) +
                "</p>\n</div>\n" + BoardSvg(row.before, page.givens, marks) + "\n</section>\n";
    }
    return html + "</main>\n</body>\n</html>\n";
}

}  // namespace masume
