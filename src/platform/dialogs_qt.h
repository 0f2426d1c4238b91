#pragma once
// Message boxes on the desktop: the IDialogs the program's windows use when they run for real.
#include <QMessageBox>
#include <QString>

#include "platform/core/dialogs.h"

namespace staffora {

class QtDialogs final : public IDialogs {
public:
    // Shows a modal box centred on the screen; Escape answers Cancel or No (OK on an OK box).
    MessageAnswer message(const std::string& text, MessageButtons buttons = MessageButtons::Ok,
                          MessageIcon icon = MessageIcon::None,
                          const std::string& title = kDefaultMessageTitle) override;
};

// The Qt buttons offered for a button set.
QMessageBox::StandardButtons qt_buttons(MessageButtons buttons);
// The button Escape presses for a button set.
QMessageBox::StandardButton qt_escape_button(MessageButtons buttons);
// The Qt icon for a message icon (Exclamation is the warning sign, Stop the critical one).
QMessageBox::Icon qt_icon(MessageIcon icon);
// The answer for the Qt button pressed; anything unexpected counts as the escape answer.
MessageAnswer answer_for(QMessageBox::StandardButton pressed, MessageButtons buttons);
// The message text as shown: UTF-8 decoded, "\r\n" (and a lone "\r") as line breaks.
QString message_display_text(const std::string& text);

}  // namespace staffora
