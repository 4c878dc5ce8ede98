#include "app/translation.h"

#include <QCoreApplication>
#include <QLibraryInfo>

#include "engine/messages.h"

namespace masume {

namespace {

// How cells and units are named in the language on show, as the sentences
// of the hints name them.
class ShownLanguage : public TextLanguage {
public:
    explicit ShownLanguage(Language language) : language_(language) {}
    std::string Translate(const char* context, const char* key) const override {
        return QCoreApplication::translate(context, key).toStdString();
    }
    std::string CellName(int cell) const override { return words::CellName(cell, language_); }
    std::string UnitName(int unit) const override { return words::UnitName(unit, language_); }

private:
    Language language_;
};

}  // namespace

Translations::Translations() {
    qtJapaneseLoaded_ =
        qtJapanese_.load(QStringLiteral("qtbase_ja"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    if (qtJapaneseLoaded_) QCoreApplication::installTranslator(&qtJapanese_);
}

Translations::~Translations() {
    QCoreApplication::removeTranslator(&program_);
    QCoreApplication::removeTranslator(&qtJapanese_);
}

void Translations::Use(Language language) {
    if (language == current_) return;
    current_ = language;
    QCoreApplication::removeTranslator(&program_);
    QCoreApplication::removeTranslator(&qtJapanese_);
    if (language == Language::Japanese) {
        // The program's own texts; Qt's own Japanese for its standard buttons.
        if (qtJapaneseLoaded_) QCoreApplication::installTranslator(&qtJapanese_);
        return;
    }
    // The translation built into the program for the language, from
    // translations/masume_<code>.ts.
    const QString code = QString::fromLatin1(words::LanguageCode(language));
    if (program_.load(QStringLiteral(":/i18n/masume_%1.qm").arg(code))) QCoreApplication::installTranslator(&program_);
}

Language CurrentLanguage() {
    // The English translation of this marker says which language is on show.
    return QCoreApplication::translate("Language", "ja") == QStringLiteral("en") ? Language::English
                                                                                 : Language::Japanese;
}

QString CellNameText(int cell) { return Utf8(ShownLanguage(CurrentLanguage()).CellName(cell)); }

QString Translated(const UserText& text) { return Utf8(Render(text, ShownLanguage(CurrentLanguage()))); }

QString StepLineText(const QString& line) {
    if (line != QString::fromUtf8(text::kLimit)) return line;
    return Translated(text::Of(text::kLimit));
}

QString WithEnglishName(const QString& shown, const QString& english) {
    if (shown == english) return shown;
    return QCoreApplication::translate("Names", "%1（%2）").arg(shown, english);
}

QString LevelName(int level) { return Utf8(words::LevelName(level, CurrentLanguage())); }

QString LevelTitle(int level) {
    const Language shown = CurrentLanguage();
    return WithEnglishName(Utf8(words::LevelName(level, shown)), Utf8(words::LevelName(level, Language::English)));
}

QString LevelLabel(int level) { return Utf8(words::LevelLabel(level, CurrentLanguage())); }

QString TechniqueTitle(analysis::Technique technique) {
    return Utf8(words::TechniqueTitle(technique, CurrentLanguage()));
}

QString VerdictTitle(analysis::Verdict verdict) {
    using analysis::Verdict;
    switch (verdict) {
        case Verdict::Step: break;
        case Verdict::Solved: return QCoreApplication::translate("AnalysisCommands", "解けています");
        case Verdict::NoTechnique: return QCoreApplication::translate("AnalysisCommands", "次の一手が見つかりません");
        case Verdict::WrongDigit:
        case Verdict::MissingCandidate: return QCoreApplication::translate("AnalysisCommands", "盤に誤りがあります");
        case Verdict::NoSolution: return QCoreApplication::translate("AnalysisCommands", "解がありません");
        case Verdict::MultipleSolutions: return QCoreApplication::translate("AnalysisCommands", "解が複数あります");
    }
    return QString();
}

}  // namespace masume
