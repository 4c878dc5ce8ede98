// Files written by hand, byte for byte.
#pragma once

#include <string>

namespace masume::testing {

// A given 5 at (1, 1), a solved 3 at (2, 1), a placed 7 at (3, 1), a given 9
// at (9, 9); X mode; memo "メモ" in CP932.
inline const std::string kProblemFile =
    "  5, -3,-17,  0,  0,  0,  0,  0,  0\r\n"
    "  0,  0,  0,  0,  0,  0,  0,  0,  0\r\n"
    "  0,  0,  0,  0,  0,  0,  0,  0,  0\r\n"
    "  0,  0,  0,  0,  0,  0,  0,  0,  0\r\n"
    "  0,  0,  0,  0,  0,  0,  0,  0,  0\r\n"
    "  0,  0,  0,  0,  0,  0,  0,  0,  0\r\n"
    "  0,  0,  0,  0,  0,  0,  0,  0,  0\r\n"
    "  0,  0,  0,  0,  0,  0,  0,  0,  0\r\n"
    "  0,  0,  0,  0,  0,  0,  0,  0,  9\r\n"
    "X\r\n"
    "\x83\x81\x83\x82\r\n";

// Two steps, Basic mode, memo "abc": step 0 with blank-padded texts from a
// problem file, step 1 with candidate lists and an empty field.
inline std::string StepFile() {
    std::string s = "B,1\r\nabc\r\n0\r\n";
    s += "  5, -3,-17,  0,  0,  0,  0,  0,  0,\r\n";
    for (int i = 0; i < 8; ++i) s += "0,0,0,0,0,0,0,0,0,\r\n";
    s += "1\r\n";
    s += "5,-3,-17,246,24,18,16,68,-9,\r\n";
    s += ",0,0,0,0,0,0,0,0,\r\n";
    for (int i = 0; i < 7; ++i) s += "0,0,0,0,0,0,0,0,0,\r\n";
    return s;
}

inline std::string WithLf(std::string s) {
    std::string out;
    for (char c : s)
        if (c != '\r') out += c;
    return out;
}

}  // namespace masume::testing
