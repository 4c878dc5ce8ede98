// The help's list of techniques against the technique table: each page
// describes every technique the analysis has, by the name the words library
// gives it in the page's language, and no technique it does not have, so
// that a technique added to the table without its description (or a
// description left behind) fails here.
#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <QStringList>
#include <set>

#include "analysis/analysis.h"
#include "view/utf8_text.h"
#include "words/words.h"

namespace masume {
namespace {

// The names in the <dt> headings of the page's list of techniques: a
// heading names one technique or several ("Naked Pair, Naked Triple"); the
// Japanese page adds the English names in 「（…）」, which are not read.
QStringList NamesInHelp(const QString& resource, const QString& listHeading, const QString& separator) {
    QFile file(resource);
    if (!file.open(QIODevice::ReadOnly)) return {};
    const QString page = QString::fromUtf8(file.readAll());
    const qsizetype start = page.indexOf(listHeading);
    if (start < 0) return {};
    const QString list = page.mid(start, page.indexOf(QStringLiteral("</dl>"), start) - start);
    QStringList names;
    static const QRegularExpression heading(QStringLiteral("<dt>(.*?)</dt>"));
    for (auto it = heading.globalMatch(list); it.hasNext();) {
        QString text = it.next().captured(1);
        if (const qsizetype english = text.indexOf(QStringLiteral("（")); english > 0) text.truncate(english);
        for (const QString& name : text.split(separator)) names << name.trimmed();
    }
    return names;
}

TEST(HelpContents, EveryTechniqueOfTheTableAndNoOtherIsDescribedInEachLanguage) {
    const struct {
        const char* resource;
        const char* listHeading;
        const char* separator;
        words::Language language;
    } pages[] = {
        {":/help/masume.html", "<h3>解き方（やさしい順）</h3>", "、", words::Language::Japanese},
        {":/help/masume_en.html", "<h3>Techniques (easiest first)</h3>", ", ", words::Language::English},
    };
    for (const auto& page : pages) {
        SCOPED_TRACE(page.resource);
        const QStringList described = NamesInHelp(
            QString::fromLatin1(page.resource), QString::fromUtf8(page.listHeading), QString::fromUtf8(page.separator));
        ASSERT_FALSE(described.isEmpty()) << "no list of techniques";
        std::set<QString> known;
        for (int t = 0; t < analysis::kTechniqueCount; ++t) {
            const QString name = Utf8(words::TechniqueName(static_cast<analysis::Technique>(t), page.language));
            known.insert(name);
            EXPECT_EQ(described.count(name), 1) << name.toStdString() << " is not described once";
        }
        for (const QString& name : described)
            EXPECT_TRUE(known.count(name)) << name.toStdString() << " is no technique of the table";
    }
}

}  // namespace
}  // namespace masume
