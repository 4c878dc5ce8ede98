// The commands of the state table that are enabled on the real controls,
// in one string, for comparing whole states at once.
#pragma once

#include <QString>
#include <utility>

#include "app/qmat.h"

namespace masume::testing {

inline QString States(const TForm1& form) {
    const std::pair<const char*, bool> all[] = {
        {"進", form.BitBtn2->isEnabled()},     {"戻", form.BitBtn4->isEnabled()},
        {"初期化", form.BitBtn5->isEnabled()}, {"最初", form.BitBtn6->isEnabled()},
        {"ﾁｪｯｸ", form.BitBtn7->isEnabled()},   {"保存", form.BitBtn9->isEnabled()},
        {"Save1", form.Save1->isEnabled()},    {"Save2", form.Save2->isEnabled()},
        {"B", form.RadioButton1->isEnabled()},
    };
    QString s;
    for (const auto& [name, on] : all)
        if (on) s += QString::fromUtf8(name) + QLatin1Char(' ');
    return s.trimmed();
}

}  // namespace masume::testing
