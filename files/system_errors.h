// Why the system refused to open, read or write a file, in the interface's
// language: the messages that name a file the program cannot open or save
// end with one of these sentences instead of the C library's English.
#pragma once

#include <string>

#include "engine/user_text.h"

namespace masume {

// The reason for an error number (errno) as one sentence, a key of the
// translation system: 「ファイルまたはフォルダがありません。」 for ENOENT.  A
// number the table does not know is named by its number.
UserText SystemErrorText(int errorNumber);

}  // namespace masume
