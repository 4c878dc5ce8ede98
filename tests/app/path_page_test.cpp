// The solution path's page, read back with an XML reader (the page is
// well-formed XML as well as HTML; tests/analysis/masume_analyze_path_test.sh
// holds the command line's pages to an HTML5 parser): one section and one
// board of 81 cells per step, in the order of the path, in either language;
// the whole sentence of a net cut short; the hard part marked and linked;
// texts escaped; and, without pixels, what each board names: the strike of
// a removal, the digit of a placement, the boxes of roles, links and groups,
// in the board's own colours.
#include <gtest/gtest.h>

#include <QString>
#include <QXmlStreamReader>
#include <memory>
#include <vector>

#include "analysis/solution_path.h"
#include "app/hint_marks.h"
#include "app/path_page.h"
#include "engine/geometry.h"
#include "engine/puzzle_line.h"
#include "view/board_view.h"
#include "view/colors.h"

namespace masume {
namespace {

using analysis::Position;
using words::Language;

// qqwing expert: 74 steps, the hard part at steps 19 to 40.
const char* const kExpert = "6831.....15.3.2.4..............4.1..4.673.2...1...8.6.2..5....8...8...1.5.......7";
// Its fifth step is a nested net whose sentence the window cuts short.
const char* const kNet = "...4.....45.....6...8..7..1..9..8..73.........6.5..3....2.7..9......217....8....2";

// --- An element tree read with QXmlStreamReader ----------------------------------

struct Node {
    QString name;
    QString ns;  // its namespace
    QXmlStreamAttributes attributes;
    QString text;  // all the character data inside, children's too
    std::vector<std::unique_ptr<Node>> children;

    QString Attr(const char* key) const { return attributes.value(QLatin1String(key)).toString(); }
    bool HasClass(const char* cls) const { return Attr("class").split(' ').contains(QLatin1String(cls)); }
};

// The whole document, or null with the reader's error as a failure.
std::unique_ptr<Node> Parse(const std::string& xml) {
    QXmlStreamReader reader(QByteArray::fromStdString(xml));
    auto root = std::make_unique<Node>();
    std::vector<Node*> open{root.get()};
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement()) {
            auto node = std::make_unique<Node>();
            node->name = reader.name().toString();
            node->ns = reader.namespaceUri().toString();
            node->attributes = reader.attributes();
            Node* raw = node.get();
            open.back()->children.push_back(std::move(node));
            open.push_back(raw);
        } else if (reader.isEndElement()) {
            open.pop_back();
        } else if (reader.isCharacters()) {
            for (Node* n : open) n->text += reader.text();
        }
    }
    if (reader.hasError()) {
        ADD_FAILURE() << "not well-formed: " << reader.errorString().toStdString() << " at line " << reader.lineNumber()
                      << ", column " << reader.columnNumber();
        return nullptr;
    }
    return root;
}

// Every element under `n` of that name (and class, when given), in order.
void Collect(const Node& n, const char* name, const char* cls, std::vector<const Node*>& out) {
    for (const auto& child : n.children) {
        if (child->name == QLatin1String(name) && (!cls || child->HasClass(cls))) out.push_back(child.get());
        Collect(*child, name, cls, out);
    }
}
std::vector<const Node*> All(const Node& n, const char* name, const char* cls = nullptr) {
    std::vector<const Node*> out;
    Collect(n, name, cls, out);
    return out;
}

QString Utf8(const std::string& s) { return QString::fromStdString(s); }
QString Hex(const QColor& c) { return c.name(QColor::HexRgb); }

// The marks of a step as the window's board shows them.
BoardMarks MarksOfStep(const analysis::Step& s, const Position& p) { return MarksOf(s, p); }

PathPage PageOf(const char* puzzle, const Position* shown = nullptr) {
    PathPage page;
    page.givens = *ReadPuzzleLine(puzzle);
    Position start;
    start.digits = page.givens;
    page.path = analysis::FindSolutionPath(page.givens, shown ? *shown : start);
    return page;
}

// --- The page ----------------------------------------------------------------------

TEST(PathPage, EveryStepHasASectionAndABoardOf81CellsInEitherLanguage) {
    const PathPage page = PageOf(kExpert);
    ASSERT_EQ(page.path.rows.size(), 74U);
    for (const Language language : {Language::Japanese, Language::English}) {
        const std::string html = PathPageHtml(page, language, MarksOfStep);
        EXPECT_EQ(html.rfind("<!DOCTYPE html>\n", 0), 0U);
        const std::unique_ptr<Node> doc = Parse(html);
        ASSERT_TRUE(doc);
        const std::vector<const Node*> roots = All(*doc, "html");
        ASSERT_EQ(roots.size(), 1U);
        EXPECT_EQ(roots[0]->Attr("lang"), QLatin1String(words::LanguageCode(language)));
        ASSERT_EQ(All(*doc, "meta").front()->Attr("charset"), "utf-8");
        EXPECT_TRUE(All(*doc, "script").empty());
        EXPECT_EQ(All(*doc, "code", "givens").front()->text, QLatin1String(kExpert));

        const std::vector<const Node*> sections = All(*doc, "section");
        ASSERT_EQ(sections.size(), page.path.rows.size());
        EXPECT_EQ(All(*doc, "svg").size(), sections.size());
        for (std::size_t i = 0; i < sections.size(); ++i) {
            const analysis::PathRow& row = page.path.rows[i];
            const Node& s = *sections[i];
            EXPECT_EQ(s.Attr("id"), QString("step-%1").arg(row.number));
            EXPECT_EQ(s.Attr("data-technique"), QLatin1String(analysis::TechniqueId(row.technique)));
            const QString heading = All(s, "h2").front()->text;
            EXPECT_TRUE(heading.contains(Utf8(words::TechniqueTitle(row.technique, language)))) << i;
            EXPECT_TRUE(heading.contains(Utf8(words::LevelName(row.level, language)))) << i;
            EXPECT_TRUE(heading.contains(QString::number(row.number))) << i;
            EXPECT_EQ(All(s, "p", "sentence").front()->text, Utf8(words::Explain(row.step, language).text)) << i;
            const std::vector<const Node*> svg = All(s, "svg");
            ASSERT_EQ(svg.size(), 1U) << i;
            EXPECT_EQ(svg[0]->ns, "http://www.w3.org/2000/svg");
            EXPECT_EQ(All(*svg[0], "rect", "cell").size(), 81U) << i;
        }
        // The summary: level, score and the steps of each technique.
        const Node& summary = *All(*doc, "div", "summary").front();
        EXPECT_TRUE(summary.text.contains(Utf8(words::LevelName(5, language))));
        EXPECT_TRUE(summary.text.contains(QString::number(page.path.summary.rating.score)));
        int counted = 0;
        for (const Node* cell : All(summary, "td", "n")) counted += cell->text.toInt();
        EXPECT_EQ(counted, 74);
    }
}

// Each board shows the position before its step: the step's placements are
// still open there and appear only as the marks' boxed digits.
TEST(PathPage, EachBoardShowsThePositionBeforeItsStep) {
    const PathPage page = PageOf(kExpert);
    const std::unique_ptr<Node> doc = Parse(PathPageHtml(page, Language::English, MarksOfStep));
    ASSERT_TRUE(doc);
    const std::vector<const Node*> svgs = All(*doc, "svg");
    ASSERT_EQ(svgs.size(), page.path.rows.size());
    for (std::size_t i = 0; i < svgs.size(); ++i) {
        const analysis::PathRow& row = page.path.rows[i];
        int filled = 0;
        for (int c = 0; c < kCellCount; ++c) filled += row.before.digits[c] != 0;
        EXPECT_EQ(All(*svgs[i], "text", "given").size() + All(*svgs[i], "text", "solved").size(),
                  static_cast<std::size_t>(filled))
            << i;
        EXPECT_EQ(All(*svgs[i], "text", "place").size(), row.step.placements.size()) << i;
        EXPECT_EQ(All(*svgs[i], "line", "strike").size(), row.step.removals.size()) << i;
    }
}

TEST(PathPage, TheHardPartIsMarkedAndLinkedFromTheSummary) {
    const PathPage page = PageOf(kExpert);
    const std::unique_ptr<Node> doc = Parse(PathPageHtml(page, Language::Japanese, MarksOfStep));
    ASSERT_TRUE(doc);
    QStringList links;
    for (const Node* a : All(*All(*doc, "div", "summary").front(), "a")) links << a->Attr("href");
    QStringList hard;
    const std::vector<const Node*> sections = All(*doc, "section");
    for (std::size_t i = 0; i < sections.size(); ++i) {
        const bool marked = sections[i]->HasClass("hardest");
        EXPECT_EQ(marked, page.path.rows[i].hardest) << i;
        EXPECT_EQ(All(*sections[i], "span", "badge").size(), marked ? 1U : 0U) << i;
        if (marked) hard << "#" + sections[i]->Attr("id");
    }
    EXPECT_EQ(hard.size(), 8);
    EXPECT_EQ(links, hard);
}

TEST(PathPage, ANetCutShortInTheWindowIsWrittenWhole) {
    const PathPage page = PageOf(kNet);
    // The first row whose sentence the window cuts short.
    std::size_t row = 0;
    while (row < page.path.rows.size() && words::Explain(page.path.rows[row].step, Language::English).full.empty())
        ++row;
    ASSERT_LT(row, page.path.rows.size());
    const words::Sentence sentence = words::Explain(page.path.rows[row].step, Language::English);
    const std::unique_ptr<Node> doc = Parse(PathPageHtml(page, Language::English, MarksOfStep));
    ASSERT_TRUE(doc);
    EXPECT_EQ(All(*All(*doc, "section")[row], "p", "sentence").front()->text, Utf8(sentence.full));
}

// A memo and a note hold what HTML and XML reserve: they come back as they
// were, and none of it is markup.
TEST(PathPage, TextsAreEscaped) {
    PathPage page = PageOf(kExpert);
    page.memo = "<b>Tom & \"Jerry\"</b>'s";
    const StepMarks noted = [](const analysis::Step& s, const Position& p) {
        BoardMarks m = MarksOf(s, p);
        m.notes.emplace_back(0, "<&>");
        return m;
    };
    const std::string html = PathPageHtml(page, Language::English, noted);
    EXPECT_EQ(html.find("<b>Tom"), std::string::npos);
    EXPECT_EQ(html.find("<&>"), std::string::npos);
    const std::unique_ptr<Node> doc = Parse(html);
    ASSERT_TRUE(doc);
    EXPECT_EQ(All(*doc, "p", "memo").front()->text, Utf8(page.memo));
    EXPECT_TRUE(All(*doc, "b").empty());
    EXPECT_EQ(All(*doc, "text", "note").front()->text, "<&>");
    EXPECT_EQ(HtmlEscaped("a<b>&\"c'"), "a&lt;b&gt;&amp;&quot;c&#39;");
}

// What the summary says where there is no path to show, and where one
// starts later or stops short.
TEST(PathPage, TheSummarySaysWhatBecameOfTheSolve) {
    struct Case {
        const char* name;
        PathPage page;
        std::string says;
        bool startShown;
    };
    Digits clash = *ReadPuzzleLine(kExpert);
    clash[CellIndex(9, 1)] = 6;
    PathPage none;
    none.givens = clash;
    Position clashed;
    clashed.digits = clash;
    none.path = analysis::FindSolutionPath(clash, clashed);
    analysis::Hint noSolution;
    noSolution.verdict = analysis::Verdict::NoSolution;

    const PathPage full = PageOf(kExpert);
    const Position later = full.path.rows[19].before;
    PathPage stuck = full;
    stuck.path.rows.resize(3);
    stuck.path.summary.solved = false;

    const Case cases[] = {
        {"no solution", none, words::HintText(noSolution, Language::English), false},
        {"from the givens", full, "Solved to the end by logic.", false},
        {"from step 20", PageOf(kExpert, &later), "Solved to the end by logic.", true},
        {"stopping short", stuck, "No technique applies after step 3: logic goes this far.", false},
    };
    for (const Case& c : cases) {
        const std::unique_ptr<Node> doc = Parse(PathPageHtml(c.page, Language::English, MarksOfStep));
        ASSERT_TRUE(doc) << c.name;
        EXPECT_TRUE(All(*doc, "div", "summary").front()->text.contains(Utf8(c.says))) << c.name;
        EXPECT_EQ(All(*doc, "section").size(), c.page.path.rows.size()) << c.name;
        const std::vector<const Node*> start = All(*doc, "code", "start");
        ASSERT_EQ(start.size(), c.startShown ? 1U : 0U) << c.name;
        if (c.startShown) {
            EXPECT_EQ(start[0]->text, Utf8(PuzzleLine(later.digits)));
        }
    }
}

// --- One board, without pixels ---------------------------------------------------------

// The elements of a board that name a cell (and digit).
std::vector<const Node*> Named(const Node& svg, const char* name, const char* cls, const char* cell, int digit = 0) {
    std::vector<const Node*> out;
    for (const Node* n : All(svg, name, cls))
        if (n->Attr("data-cell") == QLatin1String(cell) && (digit == 0 || n->Attr("data-digit").toInt() == digit))
            out.push_back(n);
    return out;
}

// r1c1 given 5, r1c2 solved 3, r2c1 open with 1 2 4, r2c2 open with 4 7.
struct Board {
    Position position;
    Digits givens{};
    Board() {
        position.digits[CellIndex(1, 1)] = 5;
        givens[CellIndex(1, 1)] = 5;
        position.digits[CellIndex(2, 1)] = 3;
        position = analysis::Normalised(position);
        position.candidates[CellIndex(1, 2)] = static_cast<CandidateSet>(DigitBit(1) | DigitBit(2) | DigitBit(4));
        position.candidates[CellIndex(2, 2)] = static_cast<CandidateSet>(DigitBit(4) | DigitBit(7));
    }
    std::unique_ptr<Node> Draw(const BoardMarks& marks) const { return Parse(BoardSvg(position, givens, marks)); }
};

TEST(BoardSvg, ACandidateToRemoveIsStruckInItsCellInTheBoardsCrimson) {
    const Board b;
    BoardMarks marks;
    marks.removals = {{CellIndex(1, 2), 4}, {CellIndex(1, 2), 9}};  // 9 is not in the list
    const std::unique_ptr<Node> svg = b.Draw(marks);
    ASSERT_TRUE(svg);
    const std::vector<const Node*> strike = Named(*svg, "line", "strike", "r2c1", 4);
    ASSERT_EQ(strike.size(), 1U);
    EXPECT_EQ(strike[0]->Attr("stroke"), Hex(color::kMarkRemove));
    const std::vector<const Node*> digit = Named(*svg, "text", "removed", "r2c1", 4);
    ASSERT_EQ(digit.size(), 1U);
    EXPECT_EQ(digit[0]->text, "4");
    EXPECT_EQ(digit[0]->Attr("fill"), Hex(color::kMarkRemove));
    EXPECT_EQ(Named(*svg, "rect", "remove-box", "r2c1", 4).front()->Attr("fill"), Hex(color::kMarkRemoveBack));
    // Not in the list: written small in the corner, struck all the same.
    EXPECT_EQ(Named(*svg, "text", "loose", "r2c1", 9).size(), 1U);
    EXPECT_EQ(Named(*svg, "line", "strike", "r2c1", 9).size(), 1U);
    EXPECT_EQ(All(*svg, "line", "strike").size(), 2U);
}

TEST(BoardSvg, ADigitToPlaceTakesItsCellBoxed) {
    const Board b;
    BoardMarks marks;
    marks.places = {{CellIndex(2, 2), 7}};
    const std::unique_ptr<Node> svg = b.Draw(marks);
    ASSERT_TRUE(svg);
    const std::vector<const Node*> place = Named(*svg, "text", "place", "r2c2", 7);
    ASSERT_EQ(place.size(), 1U);
    EXPECT_EQ(place[0]->text, "7");
    EXPECT_EQ(place[0]->Attr("fill"), Hex(color::kMarkPlace));
    EXPECT_EQ(Named(*svg, "rect", "place-box", "r2c2").front()->Attr("stroke"), Hex(color::kMarkPlace));
    // The cell's list gives way to it.
    for (const Node* list : All(*svg, "g", "list")) EXPECT_NE(list->Attr("data-cell"), "r2c2");
}

TEST(BoardSvg, GivensSolvedDigitsAndListsInTheBoardsColours) {
    const Board b;
    const std::unique_ptr<Node> svg = b.Draw({});
    ASSERT_TRUE(svg);
    const Colors colors;
    EXPECT_EQ(Named(*svg, "text", "given", "r1c1", 5).front()->Attr("fill"), Hex(colors.GivenColor));
    EXPECT_EQ(Named(*svg, "text", "solved", "r1c2", 3).front()->Attr("fill"), Hex(colors.AnswerColor));
    const std::vector<const Node*> pair = Named(*svg, "g", "list", "r2c2");
    ASSERT_EQ(pair.size(), 1U);
    EXPECT_EQ(pair[0]->text, "47");
    EXPECT_EQ(pair[0]->Attr("fill"), Hex(colors.PairColor));
    EXPECT_EQ(Named(*svg, "g", "list", "r2c1").front()->Attr("fill"), Hex(colors.CandColor));
    EXPECT_EQ(Named(*svg, "g", "list", "r2c1").front()->text, "124");
    for (const Node* cell : All(*svg, "rect", "cell")) EXPECT_FALSE(cell->HasClass("pattern"));
}

// Each role in its own pale box and dark ink, read from the board's colours.
TEST(BoardSvg, CandidatesByRoleAndPatternCells) {
    const Board b;
    for (const MarkRole role : kMarkRoles) {
        BoardMarks marks;
        marks.cells = {CellIndex(1, 2)};
        marks.candidates = {{CellIndex(1, 2), 2, role}};
        const std::unique_ptr<Node> svg = b.Draw(marks);
        ASSERT_TRUE(svg);
        const std::vector<const Node*> box = Named(*svg, "rect", "role", "r2c1", 2);
        ASSERT_EQ(box.size(), 1U) << static_cast<int>(role);
        EXPECT_EQ(box[0]->Attr("fill"), Hex(ColorsOf(role).fill)) << static_cast<int>(role);
        const std::vector<const Node*> inks = All(*svg, "rect", "role-ink");
        ASSERT_FALSE(inks.empty());
        for (const Node* ink : inks) EXPECT_EQ(ink->Attr("fill"), Hex(ColorsOf(role).ink));
        EXPECT_EQ(inks.size(), ShapeOf(role) == RoleShape::Bars ? 2U : 1U) << static_cast<int>(role);
        std::vector<const Node*> tinted;
        for (const Node* cell : All(*svg, "rect", "cell"))
            if (cell->HasClass("pattern")) tinted.push_back(cell);
        ASSERT_EQ(tinted.size(), 1U);
        EXPECT_EQ(tinted[0]->Attr("data-cell"), "r2c1");
        EXPECT_EQ(tinted[0]->Attr("fill"), Hex(color::kMarkBack));
    }
}

TEST(BoardSvg, LinksHaveArrowheadsAndWeakOnesAreDashed) {
    const Board b;
    BoardMarks marks;
    marks.links = {{CellIndex(1, 2), 4, CellIndex(2, 2), 4, true}, {CellIndex(2, 2), 4, CellIndex(2, 2), 7, false}};
    const std::unique_ptr<Node> svg = b.Draw(marks);
    ASSERT_TRUE(svg);
    const std::vector<const Node*> strong = All(*svg, "path", "strong"), weak = All(*svg, "path", "weak");
    ASSERT_EQ(strong.size(), 1U);
    ASSERT_EQ(weak.size(), 1U);
    EXPECT_EQ(strong[0]->Attr("data-from"), "r2c1:4");
    EXPECT_EQ(strong[0]->Attr("data-to"), "r2c2:4");
    EXPECT_EQ(weak[0]->Attr("data-to"), "r2c2:7");
    EXPECT_TRUE(strong[0]->Attr("stroke-dasharray").isEmpty());
    EXPECT_FALSE(weak[0]->Attr("stroke-dasharray").isEmpty());
    EXPECT_EQ(strong[0]->Attr("stroke"), Hex(color::kMarkPlace));
    EXPECT_EQ(All(*svg, "polygon", "arrow").size(), 2U);
}

// The groups take turns between the solid and the dashed outline; an
// L-shaped group is one outline of six sides.
TEST(BoardSvg, GroupsAreOutlinedInTurn) {
    const Board b;
    BoardMarks marks;
    marks.groups = {{CellIndex(4, 4), CellIndex(5, 4), CellIndex(4, 5)}, {CellIndex(9, 9)}};
    const std::unique_ptr<Node> svg = b.Draw(marks);
    ASSERT_TRUE(svg);
    const std::vector<const Node*> groups = All(*svg, "path", "group");
    ASSERT_EQ(groups.size(), 2U);
    EXPECT_EQ(groups[0]->Attr("stroke"), Hex(color::kMarkGroup));
    EXPECT_TRUE(groups[0]->Attr("stroke-dasharray").isEmpty());
    EXPECT_EQ(groups[1]->Attr("stroke"), Hex(color::kMarkGroupOther));
    EXPECT_FALSE(groups[1]->Attr("stroke-dasharray").isEmpty());
    // The L's cells span 111 to 183 and 147; its outline, 3 inside them,
    // drawn a cell side at a time, runs round it with no gap, the inner
    // corner at (144, 144) included.
    QStringList sides = groups[0]->Attr("d").split('M', Qt::SkipEmptyParts);
    sides.sort();
    QStringList expected = {"114 114H147", "114 114V147", "147 114H180", "180 114V144",
                            "144 144H180", "144 144V180", "114 180H144", "114 147V180"};
    expected.sort();
    EXPECT_EQ(sides, expected);
    EXPECT_EQ(groups[1]->Attr("d"), "M294 294H324M294 324H324M294 294V324M324 294V324");
}

TEST(BoardSvg, XModeTintsTheDiagonals) {
    Board b;
    b.position.xMode = true;
    const std::unique_ptr<Node> svg = b.Draw({});
    ASSERT_TRUE(svg);
    int tinted = 0;
    for (const Node* cell : All(*svg, "rect", "cell")) tinted += cell->Attr("fill") == Hex(color::kDiagonalBack);
    EXPECT_EQ(tinted, 17 - 1);  // r1c1 holds a given, on its own background
}

}  // namespace
}  // namespace masume
