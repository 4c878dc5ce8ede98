// Dialogs that answer at once and remember what they were asked.
#pragma once

#include <QString>
#include <QStringList>

#include "app/dialogs.h"

namespace masume::testing {

class FakeDialogs : public Dialogs {
public:
    void Message(const QString& text) override {
        messages << text;
        log << QStringLiteral("Message ") + text;
    }
    void ErrorReport(const QString& text) override {
        errors << text;
        log << QStringLiteral("Error ") + text;
    }
    void Beep() override {
        ++beeps;
        log << QStringLiteral("Beep");
    }
    void Forget() {
        messages.clear();
        errors.clear();
        log.clear();
        beeps = 0;
    }

    QStringList messages;
    QStringList errors;
    QStringList log;
    int beeps = 0;
};

}  // namespace masume::testing
