#include "app/translation.h"

#include <QCoreApplication>
#include <QLibraryInfo>

#include "analysis/rating.h"
#include "engine/cell_names.h"
#include "engine/geometry.h"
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
    std::string CellName(int cell) const override {
        if (language_ == Language::Japanese) return masume::CellName(cell);
        return "r" + std::to_string(RowOf(cell)) + "c" + std::to_string(ColOf(cell));
    }
    std::string UnitName(int unit) const override {
        if (language_ == Language::Japanese) return masume::UnitName(unit);
        const Unit& u = kUnits[unit];
        switch (u.kind) {
            case UnitKind::Row: return "row " + std::to_string(u.number);
            case UnitKind::Column: return "column " + std::to_string(u.number);
            case UnitKind::Box: return "box " + std::to_string(u.number);
            case UnitKind::Diagonal: break;
        }
        return u.number == 1 ? "the main diagonal" : "the anti-diagonal";
    }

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
    if (language == Language::English) {
        if (program_.isEmpty()) (void)program_.load(QStringLiteral(":/i18n/masume_en.qm"));
        QCoreApplication::removeTranslator(&qtJapanese_);
        QCoreApplication::installTranslator(&program_);
    } else {
        QCoreApplication::removeTranslator(&program_);
        if (qtJapaneseLoaded_) QCoreApplication::installTranslator(&qtJapanese_);
    }
}

Language CurrentLanguage() {
    // The English translation of this marker says which language is on show.
    return QCoreApplication::translate("Language", "ja") == QStringLiteral("en") ? Language::English
                                                                                 : Language::Japanese;
}

QString LanguageCode(Language language) {
    return language == Language::English ? QStringLiteral("en") : QStringLiteral("ja");
}

Language LanguageFromCode(const QString& code) {
    return code == QStringLiteral("en") ? Language::English : Language::Japanese;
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

QString LevelName(int level) {
    return QString::fromUtf8(CurrentLanguage() == Language::English ? analysis::LevelEnglishName(level)
                                                                    : analysis::LevelJapaneseName(level));
}

QString LevelTitle(int level) {
    const QString english = QString::fromUtf8(analysis::LevelEnglishName(level));
    if (CurrentLanguage() == Language::English) return english;
    return WithEnglishName(QString::fromUtf8(analysis::LevelJapaneseName(level)), english);
}

QString LevelLabel(int level) {
    const QString english = QString::fromUtf8(analysis::LevelEnglishName(level));
    if (CurrentLanguage() == Language::English) return english;
    return QString::fromUtf8(analysis::LevelJapaneseName(level)) + QLatin1Char(' ') + english;
}

QString TechniqueTitle(analysis::Technique technique) {
    const QString english = QString::fromUtf8(analysis::EnglishName(technique));
    if (CurrentLanguage() == Language::English) return english;
    return WithEnglishName(QString::fromUtf8(analysis::JapaneseName(technique)), english);
}

QString Utf8(const std::string& s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

}  // namespace masume
