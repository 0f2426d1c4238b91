#pragma once
// Message boxes behind an interface, so windows ask and tests answer by script.
#include <string>

namespace staffora {

enum class MessageButtons { Ok, OkCancel, YesNo };
enum class MessageIcon { None, Information, Question, Exclamation, Stop };
enum class MessageAnswer { Ok, Cancel, Yes, No };

inline constexpr const char* kDefaultMessageTitle = "Staffora ";

class IDialogs {
public:
    virtual ~IDialogs() = default;
    // Shows a modal message box and returns the button pressed.
    // text and title are UTF-8; "\r\n" breaks lines.
    virtual MessageAnswer message(const std::string& text, MessageButtons buttons = MessageButtons::Ok,
                                  MessageIcon icon = MessageIcon::None,
                                  const std::string& title = kDefaultMessageTitle) = 0;
};

}  // namespace staffora
