// Text from the standard C++ parts of the program (the engine, the files and
// the words library hold every text as UTF-8 in a std::string) as Qt shows
// it: the one conversion, for the view and the window alike.
#pragma once

#include <QString>
#include <string_view>

namespace masume {

inline QString Utf8(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

}  // namespace masume
