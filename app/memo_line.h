// The memo is one line of a file: line breaks and other control characters
// become blanks as they come into the memo field, typed, pasted or read.
#pragma once

#include <QString>
#include <QValidator>

#include "files/lines.h"

namespace masume {

// The memo field holds as much as a file's line may: a memo read is never
// cut.
inline constexpr int kMemoMaxLength = static_cast<int>(FileLines::kMaxLine);

inline QString MemoLine(QString text) {
    for (QChar& c : text) {
        const QChar::Category k = c.category();
        if (k == QChar::Other_Control || k == QChar::Separator_Line || k == QChar::Separator_Paragraph)
            c = QLatin1Char(' ');
    }
    return text;
}

// Keeps every text, with its control characters made blanks.
class MemoValidator : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& input, int&) const override {
        input = MemoLine(input);
        return Acceptable;
    }
};

}  // namespace masume
