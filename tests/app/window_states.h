// The commands of the state table that are enabled on the real controls,
// in one string, for comparing whole states at once.
#pragma once

#include <QString>
#include <utility>

#include "app/main_window.h"
#include "tests/app/widgets.h"

namespace masume::testing {

inline QString States(const MainWindow& window) {
    const Widgets w(window);
    const std::pair<const char*, bool> all[] = {
        {"進", w.stepButton->isEnabled()},
        {"戻", w.backButton->isEnabled()},
        {"初期化", w.confirmButton->isEnabled()},
        {"最初", w.firstButton->isEnabled()},
        {"ﾁｪｯｸ", w.checkButton->isEnabled()},
        {"保存", w.saveButton->isEnabled()},
        {"Data保存", w.saveProblemAction->isEnabled()},
        {"手順保存", w.saveStepsAction->isEnabled()},
        {"B", w.basicMode->isEnabled()},
    };
    QString s;
    for (const auto& [name, on] : all)
        if (on) s += QString::fromUtf8(name) + QLatin1Char(' ');
    return s.trimmed();
}

}  // namespace masume::testing
