#include "app/text_commands.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>

#include "app/file_commands.h"
#include "app/memo_line.h"
#include "app/shown_position.h"
#include "app/translation.h"
#include "engine/puzzle_line.h"
#include "files/codepage.h"
#include "files/lines.h"
#include "files/pencil_mark_grid.h"
#include "files/puzzle_reader.h"

namespace masume {

void TextCommands::TakePuzzle(const TextPuzzle& puzzle, bool xMode) {
    StepTexts texts;
    for (int cell = 0; cell < kCellCount; ++cell)
        texts[cell] = puzzle.digits[cell] == 0 ? std::string("0") : std::to_string(puzzle.digits[cell]);
    context_.engine().TakeProblem(texts, xMode);
    context_.setMemo(MemoLine(Utf8(puzzle.memo)));
}

std::optional<TextCommands::Reading> TextCommands::Read(const std::string& text,
                                                        const std::function<void(const QString&)>& refuse) {
    const bool xMode = context_.engine().XMode();
    const auto read = ReadPuzzleText(text, xMode);
    if (const auto* puzzle = std::get_if<TextPuzzle>(&read)) return Reading{*puzzle, xMode};
    // An ordinary puzzle pasted in X mode repeats a digit on a diagonal: it
    // is one in Basic mode, which the user may want instead.
    if (xMode) {
        const auto basic = ReadPuzzleText(text, false);
        if (const auto* puzzle = std::get_if<TextPuzzle>(&basic)) {
            const QString question = Translated(std::get<TextRefusal>(read).what) + QStringLiteral("\n\n") +
                                     tr("これは B（ﾍﾞｰｼｯｸ）の問題としてなら読めます。B モードで取り込みますか？");
            if (context_.dialogs().Ask(question)) return Reading{*puzzle, false};
            return std::nullopt;
        }
    }
    refuse(Translated(std::get<TextRefusal>(read).what));
    return std::nullopt;
}

void TextCommands::Paste() {
    const QByteArray text = QGuiApplication::clipboard()->text().toUtf8();
    const auto reading = Read(std::string(text.constData(), static_cast<size_t>(text.size())),
                              [this](const QString& why) { context_.dialogs().Message(why); });
    if (!reading) return;
    context_.Run([&] { TakePuzzle(reading->puzzle, reading->xMode); });
}

void TextCommands::Copy() {
    QGuiApplication::clipboard()->setText(QString::fromLatin1(PuzzleLine(DigitsOnShow(context_.engine())).c_str()));
}

void TextCommands::CopyWithCandidates() {
    const Engine& engine = context_.engine();
    QGuiApplication::clipboard()->setText(
        QString::fromLatin1(PencilMarkGrid(DigitsOnShow(engine), CandidatesOnShow(engine)).c_str()));
}

void TextCommands::ImportPath(const QString& path) {
    FileLines file;  // opens regular files only, as every reader does
    std::string bytes;
    if (!file.Open(QFile::encodeName(path).toStdString())) {
        RefuseFile(context_.dialogs(), path, 0, Translated(file.error()));
        return;
    }
    while (const auto line = file.Next()) {
        bytes.append(*line);
        bytes += '\n';
        if (bytes.size() > kMaxPuzzleTextBytes) break;  // refused below as too large
    }
    if (file.failed()) {
        RefuseFile(context_.dialogs(), path, 0, Translated(file.error()));
        return;
    }
    // A text file from Japanese Windows may be in CP932: read as a memo is.
    const std::string text = bytes.size() > kMaxPuzzleTextBytes ? bytes : MemoFromFile(bytes);
    const auto reading = Read(text, [&](const QString& why) { RefuseFile(context_.dialogs(), path, 0, why); });
    if (!reading) return;
    context_.Run([&] {
        TakePuzzle(reading->puzzle, reading->xMode);
        context_.setFileName(QFileInfo(path).fileName());
    });
}

void TextCommands::Import() {
    const FileDialogSpec spec{tr("問題を読み込みます。"),
                              {tr("Puzzle Text(*.sdk *.ss *.txt)"), tr("All File(*)")},
                              QString(),
                              QDir::currentPath(),
                              QString()};
    if (const auto path = context_.dialogs().OpenFileName(spec)) ImportPath(*path);
}

}  // namespace masume
