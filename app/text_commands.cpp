// Puzzles in and out as text: paste from and copy to the clipboard, import
// of .sdk, .ss and .txt files, and a file named on the command line.  A
// puzzle read from a text is taken in exactly as a problem file is: the work
// is cleared and the puzzle is step 0, ready to step.  A text that is
// refused changes nothing.
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>

#include "analysis/engine_position.h"
#include "app/memo_line.h"
#include "app/qmat.h"
#include "files/codepage.h"
#include "files/file_io.h"
#include "files/lines.h"

namespace masume {

namespace {

QString Utf8(const std::string& s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

}  // namespace

void TForm1::TakePuzzleText(const TextPuzzle& puzzle) {
    StepTexts texts;
    for (int cell = 0; cell < kCellCount; ++cell)
        texts[cell] = puzzle.digits[cell] == 0 ? std::string("0") : std::to_string(puzzle.digits[cell]);
    engine_->TakeProblem(texts);
    Edit3->setText(MemoLine(Utf8(puzzle.memo)));
}

void TForm1::PasteClick() {
    const QByteArray text = QGuiApplication::clipboard()->text().toUtf8();
    const auto read =
        ReadPuzzleText(std::string_view(text.constData(), static_cast<size_t>(text.size())), RadioButton2->isChecked());
    if (const auto* refusal = std::get_if<TextRefusal>(&read)) {
        dialogs_.Message(Utf8(refusal->what));
        return;
    }
    Run([&] { TakePuzzleText(std::get<TextPuzzle>(read)); });
}

void TForm1::CopyClick() {
    Digits digits{};
    for (int cell = 0; cell < kCellCount; ++cell)
        digits[cell] = static_cast<std::uint8_t>(engine_->board().digit(cell));
    QGuiApplication::clipboard()->setText(QString::fromLatin1(PuzzleLine(digits).c_str()));
}

void TForm1::CopyCandidatesClick() {
    // The lists as shown, hand-struck candidates included (always two or
    // more digits, so every open cell reads back open); a cell without a list
    // gets elimination's candidates, and where elimination leaves one, the
    // grid holds that digit, as HoDoKu's does.
    const analysis::Position eliminated = analysis::PositionOnShow(*engine_);
    Digits digits{};
    Candidates candidates{};
    for (int cell = 0; cell < kCellCount; ++cell) {
        digits[cell] = static_cast<std::uint8_t>(engine_->board().digit(cell));
        const CandidateSet list = engine_->history().slot(engine_->CurStep(), cell).list();
        candidates[cell] = list != 0 ? list : eliminated.candidates[cell];
    }
    QGuiApplication::clipboard()->setText(QString::fromLatin1(PencilMarkGrid(digits, candidates).c_str()));
}

void TForm1::ImportPath(const QString& path) {
    FileLines file;  // opens regular files only, as every reader does
    std::string bytes;
    if (!file.Open(QFile::encodeName(path).toStdString())) {
        RefuseFile(path, 0, Utf8(file.error()));
        return;
    }
    while (const auto line = file.Next()) {
        bytes.append(*line);
        bytes += '\n';
        if (bytes.size() > kMaxPuzzleTextBytes) break;  // refused below as too large
    }
    if (!file.error().empty()) {
        RefuseFile(path, 0, Utf8(file.error()));
        return;
    }
    // A text file from Japanese Windows may be in CP932: read as a memo is.
    const std::string text = bytes.size() > kMaxPuzzleTextBytes ? bytes : MemoFromFile(bytes);
    const auto read = ReadPuzzleText(text, RadioButton2->isChecked());
    if (const auto* refusal = std::get_if<TextRefusal>(&read)) {
        RefuseFile(path, 0, Utf8(refusal->what));
        return;
    }
    Run([&] {
        TakePuzzleText(std::get<TextPuzzle>(read));
        Edit2->setText(QFileInfo(path).fileName());
    });
}

void TForm1::ImportClick() {
    const FileDialogSpec spec{QStringLiteral("問題を読み込みます。"),
                              {QStringLiteral("Puzzle Text(*.sdk *.ss *.txt)"), QStringLiteral("All File(*)")},
                              QString(),
                              QDir::currentPath(),
                              QString()};
    if (const auto path = dialogs_.OpenFileName(spec)) ImportPath(*path);
}

void TForm1::OpenAnyPath(const QString& path) {
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("mzd")) OpenProblemPath(path);
    else if (suffix == QLatin1String("mzt")) OpenStepPath(path);
    else ImportPath(path);
}

void TForm1::OpenAtStart(const QString& path) {
    if (startedUp_) OpenAnyPath(path);
    else pendingOpen_ = path;
}

}  // namespace masume
