// The analysis menu: the next logical step shown (「ヒント」) and applied
// (「ヒントを適用」), and the solution count (「解の個数」).  The analysis
// reads the step on show and the givens; an applied step is recorded as an
// edit is, and 「戻」 takes it back.
#include <map>

#include "analysis/analysis.h"
#include "analysis/engine_position.h"
#include "app/hint_window.h"
#include "app/qmat.h"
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

HintWindow& TForm1::Hints() {
    if (!hintWindow_) {
        hintWindow_ = new HintWindow(this);
        connect(hintWindow_, &HintWindow::applyRequested, this, &TForm1::ApplyHintClick);
    }
    return *hintWindow_;
}

void TForm1::ShowHint(const analysis::Hint& hint, const QString& prefix) {
    HintWindow& w = Hints();
    w.ShowHint(prefix + TitleOf(hint), Utf8(hint.step ? hint.step->explanation : hint.message),
               hint.verdict == analysis::Verdict::Step && prefix.isEmpty());
    if (!w.isVisible()) PlaceBeside(&w, this, QSize(300, 220));
    w.show();
    w.raise();
}

void TForm1::HintClick() {
    Run([this] {
        const analysis::Hint hint = analysis::FindHint(analysis::Givens(*engine_), analysis::PositionOnShow(*engine_));
        ShowHint(hint, QString());
        // Marks from an earlier hint go first.
        engine_->ShowStep(engine_->CurStep());
        DrawMarks(*view_, MarksOf(hint), engine_->history().Texts(engine_->CurStep()));
    });
}

void TForm1::ApplyHintClick() {
    Run([this] {
        const analysis::Position shown = analysis::PositionOnShow(*engine_);
        const analysis::Hint hint = analysis::FindHint(analysis::Givens(*engine_), shown);
        if (hint.verdict != analysis::Verdict::Step) {
            dialogs_.Beep();
            ShowHint(hint, QString());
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
        const int before = engine_->CurStep();
        engine_->RecordChanges(list);
        if (engine_->CurStep() != before) ShowHint(hint, QStringLiteral("適用しました："));
    });
}

void TForm1::CountClick() {
    Run([this] {
        const analysis::SolutionCount count = analysis::CountSolutions(analysis::Givens(*engine_), engine_->XMode());
        engine_->ShowStep(engine_->CurStep());
        if (count.count == 2) {
            BoardMarks marks;
            for (int cell = 0; cell < kCellCount; ++cell)
                if (count.first[cell] != count.second[cell]) {
                    marks.cells.push_back(cell);
                    marks.notes.emplace_back(
                        cell, std::to_string(count.first[cell]) + "|" + std::to_string(count.second[cell]));
                }
            DrawMarks(*view_, marks, engine_->history().Texts(engine_->CurStep()));
        }
        Image1->update();
        dialogs_.Message(count.count == 0   ? QStringLiteral("解がありません。")
                         : count.count == 1 ? QStringLiteral("解は1つです。")
                                            : QStringLiteral("解が複数あります。"));
    });
}

}  // namespace masume
