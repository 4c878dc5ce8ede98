// The small pictures beside the captions of the command buttons, drawn here
// rather than looked up in an icon theme, which would slow the start.
#pragma once

#include <QIcon>

namespace masume {

enum class ButtonPicture { Quit, Clear, Confirm, Check, Save, Open, First, Back, Step };

QIcon ButtonIcon(ButtonPicture picture);

}  // namespace masume
