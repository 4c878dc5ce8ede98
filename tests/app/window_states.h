// The commands of the state table that are enabled on the real controls,
// in one string, for comparing whole states at once.
#pragma once

#include <QString>
#include <utility>

#include "app/qmat.h"
#include "tests/app/widgets.h"

namespace masume::testing {

inline QString States(const TForm1& form) {
    const Form1Widgets w(form);
    const std::pair<const char*, bool> all[] = {
        {"進", w.BitBtn2->isEnabled()},   {"戻", w.BitBtn4->isEnabled()},   {"初期化", w.BitBtn5->isEnabled()},
        {"最初", w.BitBtn6->isEnabled()}, {"ﾁｪｯｸ", w.BitBtn7->isEnabled()}, {"保存", w.BitBtn9->isEnabled()},
        {"Save1", w.Save1->isEnabled()},  {"Save2", w.Save2->isEnabled()},  {"B", w.RadioButton1->isEnabled()},
    };
    QString s;
    for (const auto& [name, on] : all)
        if (on) s += QString::fromUtf8(name) + QLatin1Char(' ');
    return s.trimmed();
}

}  // namespace masume::testing
