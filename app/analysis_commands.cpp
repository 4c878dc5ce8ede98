#include "app/analysis_commands.h"

#include <map>

#include "analysis/analysis.h"
#include "app/dialogs.h"
#include "app/hint_window.h"
#include "app/shown_position.h"
#include "app/window_geometry.h"
#include "view/board_marks.h"

namespace masume {

namespace {

QString Utf8(const std::string& s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

QString TitleOf(const analysis::Hint& hint) {
    using analysis::Verdict;
    switch (hint.verdict) {
        case Verdict::Step:
            return QStringLiteral("%1（%2）")
                .arg(QString::fromUtf8(analysis::JapaneseName(hint.step->technique)),
                     QString::fromUtf8(analysis::EnglishName(hint.step->technique)));
        case Verdict::Solved: return QStringLiteral("解けています");
        case Verdict::NoTechnique: return QStringLiteral("次の一手が見つかりません");
        case Verdict::WrongDigit:
        case Verdict::MissingCandidate: return QStringLiteral("盤に誤りがあります");
        case Verdict::NoSolution: return QStringLiteral("解がありません");
        case Verdict::MultipleSolutions: return QStringLiteral("解が複数あります");
    }
    return QString();
}

// What the board shows of a hint.
BoardMarks MarksOf(const analysis::Hint& hint) {
    using analysis::Verdict;
    BoardMarks marks;
    if (hint.step) {
        marks.cells = hint.step->cells;
        for (const auto& r : hint.step->removals) marks.removals.emplace_back(r.cell, r.digit);
        for (const auto& p : hint.step->placements) marks.places.emplace_back(p.cell, p.digit);
    } else if (hint.cell >= 0) {
        marks.cells.push_back(hint.cell);
        if (hint.verdict == Verdict::WrongDigit) marks.notes.emplace_back(hint.cell, "×");
        else marks.notes.emplace_back(hint.cell, std::to_string(hint.digit));
    }
    return marks;
}

}  // namespace

HintWindow& AnalysisCommands::Hints() {
    if (!hintWindow_) {
        hintWindow_ = new HintWindow(context_.mainWindow());
        QObject::connect(hintWindow_, &HintWindow::applyRequested, [this] { ApplyHint(); });
    }
    return *hintWindow_;
}

void AnalysisCommands::Show(const analysis::Hint& hint, const QString& prefix) {
    HintWindow& w = Hints();
    w.ShowHint(prefix + TitleOf(hint), Utf8(hint.step ? hint.step->explanation : hint.message),
               hint.verdict == analysis::Verdict::Step && prefix.isEmpty());
    if (!w.isVisible()) PlaceBeside(&w, context_.mainWindow(), QSize(300, 220));
    w.show();
    w.raise();
}

void AnalysisCommands::ShowHint() {
    context_.Run([this] {
        Engine& engine = context_.engine();
        const analysis::Hint hint = analysis::FindHint(Givens(engine), PositionOnShow(engine));
        Show(hint, QString());
        // Marks from an earlier hint go first.
        engine.ShowStep(engine.CurStep());
        DrawMarks(context_.view(), MarksOf(hint), engine.history().Texts(engine.CurStep()));
    });
}

void AnalysisCommands::ApplyHint() {
    context_.Run([this] {
        Engine& engine = context_.engine();
        const analysis::Position shown = PositionOnShow(engine);
        const analysis::Hint hint = analysis::FindHint(Givens(engine), shown);
        if (hint.verdict != analysis::Verdict::Step) {
            context_.dialogs().Beep();
            Show(hint, QString());
            return;
        }
        // Placements become solved digits; removals shorten the cell's
        // candidates as the analysis saw them.
        std::map<int, CellChange> changes;
        for (const auto& r : hint.step->removals) {
            CellChange& c = changes.try_emplace(r.cell, CellChange{r.cell, 0, shown.candidates[r.cell]}).first->second;
            c.candidates = static_cast<CandidateSet>(c.candidates & ~DigitBit(r.digit));
        }
        for (const auto& p : hint.step->placements) changes[p.cell] = CellChange{p.cell, p.digit, 0};
        std::vector<CellChange> list;
        for (const auto& [cell, change] : changes) list.push_back(change);
        const int before = engine.CurStep();
        engine.RecordChanges(list);
        if (engine.CurStep() != before) Show(hint, QStringLiteral("適用しました："));
    });
}

void AnalysisCommands::CountSolutions() {
    context_.Run([this] {
        Engine& engine = context_.engine();
        const analysis::SolutionCount count = analysis::CountSolutions(Givens(engine), engine.XMode());
        engine.ShowStep(engine.CurStep());
        if (count.count == 2) {
            BoardMarks marks;
            for (int cell = 0; cell < kCellCount; ++cell)
                if (count.first[cell] != count.second[cell]) {
                    marks.cells.push_back(cell);
                    marks.notes.emplace_back(
                        cell, std::to_string(count.first[cell]) + "|" + std::to_string(count.second[cell]));
                }
            DrawMarks(context_.view(), marks, engine.history().Texts(engine.CurStep()));
        }
        context_.UpdateBoard();
        context_.dialogs().Message(count.count == 0   ? QStringLiteral("解がありません。")
                                   : count.count == 1 ? QStringLiteral("解は1つです。")
                                                      : QStringLiteral("解が複数あります。"));
    });
}

}  // namespace masume
