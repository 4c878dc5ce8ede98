// A Screen that records every call in order, keeps the enabled states and the
// step line, and lets a test choose the mode.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/screen.h"

namespace masume::testing {

inline const char* Name(Command c) {
    switch (c) {
        case Command::Step: return "進";
        case Command::Back: return "戻";
        case Command::Confirm: return "初期化";
        case Command::First: return "最初";
        case Command::Check: return "ﾁｪｯｸ";
        case Command::Save: return "保存";
        case Command::SaveProblem: return "Data保存";
        case Command::SaveSteps: return "手順保存";
    }
    return "?";
}

inline const char* Name(DigitKind k) {
    switch (k) {
        case DigitKind::Given: return "given";
        case DigitKind::Solved: return "solved";
        case DigitKind::Placed: return "placed";
    }
    return "?";
}

inline const char* Name(CandKind k) {
    switch (k) {
        case CandKind::Empty: return "empty";
        case CandKind::Pair: return "pair";
        case CandKind::List: return "list";
    }
    return "?";
}

class RecordingScreen : public Screen {
public:
    void DrawBoard() override { log("DrawBoard"); }
    void DrawFrame(int c, int r) override { log("DrawFrame " + cell(c, r)); }
    void DrawDigit(int c, int r, int d, DigitKind k) override {
        log("DrawDigit " + cell(c, r) + " " + std::to_string(d) + " " + Name(k));
    }
    void DrawCands(int c, int r, std::string_view t, CandKind k) override {
        log("DrawCands " + cell(c, r) + " \"" + std::string(t) + "\" " + Name(k));
    }
    void Enable(Command c, bool on) override {
        enabled[c] = on;
        log(std::string(on ? "Enable " : "Disable ") + Name(c));
    }
    void SetStepLine(std::string_view t) override {
        stepLine = t;
        log("StepLine \"" + stepLine + "\"");
    }
    void ShowMode(bool x) override { modeShown = x; }
    void ClearFields() override { log("ClearFields"); }
    // The message as the Japanese program shows it.
    void Message(const UserText& t) override {
        messages.push_back(JapaneseText(t));
        log("Message " + messages.back());
    }
    void Beep() override {
        ++beeps;
        log("Beep");
    }

    // Calls whose text starts with prefix, in order.
    std::vector<std::string> Calls(std::string_view prefix) const {
        std::vector<std::string> out;
        for (const auto& c : calls)
            if (c.compare(0, prefix.size(), prefix) == 0) out.push_back(c);
        return out;
    }
    // Index of the first call equal to text, or -1.
    int IndexOf(std::string_view text) const {
        for (std::size_t i = 0; i < calls.size(); ++i)
            if (calls[i] == text) return static_cast<int>(i);
        return -1;
    }
    // Drops the log, the messages and the beep count, but keeps enabled, stepLine and modeShown,
    // which mirror what the screen shows now. A test calls it after its setup, so that later
    // checks see only the calls that follow.
    void Forget() {
        calls.clear();
        messages.clear();
        beeps = 0;
    }

    std::vector<std::string> calls;
    std::vector<std::string> messages;
    // A command has no entry until the first Enable call for it.
    std::map<Command, bool> enabled;
    std::string stepLine;
    int beeps = 0;
    bool modeShown = false;

private:
    // Column first, then row: column 3, row 4 gives "3,4".
    static std::string cell(int c, int r) { return std::to_string(c) + "," + std::to_string(r); }
    void log(std::string s) { calls.push_back(std::move(s)); }
};

}  // namespace masume::testing
