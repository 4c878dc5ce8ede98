// The language of the interface: Japanese, the program's own texts, or
// English, from the translation built into the program
// (translations/masume_en.ts, compiled at build time).  Every text the
// window shows is written in Japanese inside tr() or QT_TRANSLATE_NOOP, as
// Qt's translation system takes a source text; the Japanese program
// therefore needs no translation at all, and another language is one more
// file of translations.
//
// Switching installs or removes Qt's translators, which sends every widget
// a LanguageChange event: each window then sets its texts again
// (RetranslateUi), so a switch takes effect at once, without a restart.
#pragma once

#include <QString>
#include <QTranslator>

#include "analysis/analysis.h"
#include "engine/user_text.h"
#include "view/utf8_text.h"
#include "words/words.h"

namespace masume {

using Language = words::Language;

class Translations {
public:
    // Japanese, with Qt's own Japanese texts on the standard buttons of
    // message boxes and file dialogs where they are installed.
    Translations();
    ~Translations();
    Translations(const Translations&) = delete;
    Translations& operator=(const Translations&) = delete;

    void Use(Language language);
    Language current() const { return current_; }

private:
    Language current_ = Language::Japanese;
    QTranslator program_;     // the program's English
    QTranslator qtJapanese_;  // Qt's own Japanese
    bool qtJapaneseLoaded_ = false;
};

// The language whose texts are installed now (Japanese when no translator
// of the program is).
Language CurrentLanguage();

// A text of the engine, the files or the reader, in the language on show.
QString Translated(const UserText& text);
// A cell's name in the language on show: 「5行3列」, "r5c3".
QString CellNameText(int cell);
// The engine's step line in the language on show: a step number as it is,
// 「Limit」 translated.
QString StepLineText(const QString& line);

// A name in the language on show, followed by its English name where that
// differs: 「中級（Medium）」, "Medium".
QString WithEnglishName(const QString& shown, const QString& english);
// A level's name: 「中級（Medium）」 as titles show it, and 「中級 Medium」 as
// labels (the memo of a new puzzle, booklet headings) show it; "Medium" in
// English.
QString LevelName(int level);  // 「中級」, "Medium"
QString LevelTitle(int level);
QString LevelLabel(int level);
// A technique's name: 「Xウィング（X-Wing）」 (once where both names are the
// same: 「ALS-XZ」), "X-Wing" in English.
QString TechniqueTitle(analysis::Technique technique);
// What the hint names a position without a step (「解けています」,
// 「盤に誤りがあります」, …); empty for Verdict::Step.  The hint and the
// solution path's windows say it alike.
QString VerdictTitle(analysis::Verdict verdict);

}  // namespace masume
