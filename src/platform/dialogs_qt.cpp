/*
 * Maps the program's button sets, icons and answers onto QMessageBox, and runs a modal box that
 * centres itself when shown. message() builds the box from the mapping helpers, shows the text as
 * plain text and turns the button pressed back into a MessageAnswer.
 */
#include "platform/dialogs_qt.h"

#include <QShowEvent>

#include "platform/window_services.h"

namespace staffora {

namespace {

// A message box that centres itself on the screen once its size is known.
class CentredMessageBox final : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

protected:
    void showEvent(QShowEvent* event) override {
        // Centring after the base handler runs uses the size the box has once shown.
        QMessageBox::showEvent(event);
        centre_on_screen(this);
    }
};

}  // namespace

QMessageBox::StandardButtons qt_buttons(MessageButtons buttons) {
    switch (buttons) {
        case MessageButtons::OkCancel:
            return QMessageBox::Ok | QMessageBox::Cancel;
        case MessageButtons::YesNo:
            return QMessageBox::Yes | QMessageBox::No;
        case MessageButtons::Ok:
            break;
    }
    // MessageButtons::Ok, and any value outside the enum, fall through to a single OK button.
    return QMessageBox::Ok;
}

QMessageBox::StandardButton qt_escape_button(MessageButtons buttons) {
    switch (buttons) {
        case MessageButtons::OkCancel:
            return QMessageBox::Cancel;
        case MessageButtons::YesNo:
            return QMessageBox::No;
        case MessageButtons::Ok:
            break;
    }
    return QMessageBox::Ok;
}

QMessageBox::Icon qt_icon(MessageIcon icon) {
    switch (icon) {
        case MessageIcon::Information:
            return QMessageBox::Information;
        case MessageIcon::Question:
            return QMessageBox::Question;
        case MessageIcon::Exclamation:
            return QMessageBox::Warning;
        case MessageIcon::Stop:
            return QMessageBox::Critical;
        case MessageIcon::None:
            break;
    }
    return QMessageBox::NoIcon;
}

MessageAnswer answer_for(QMessageBox::StandardButton pressed, MessageButtons buttons) {
    switch (pressed) {
        case QMessageBox::Ok:
            return MessageAnswer::Ok;
        case QMessageBox::Cancel:
            return MessageAnswer::Cancel;
        case QMessageBox::Yes:
            return MessageAnswer::Yes;
        case QMessageBox::No:
            return MessageAnswer::No;
        default:
            // The escape button is always Ok, Cancel or No, so this recursion stops after one
            // step. For example, an unexpected result on a YesNo box answers No.
            return answer_for(qt_escape_button(buttons), buttons);
    }
}

QString message_display_text(const std::string& text) {
    QString shown = QString::fromStdString(text);
    // CRLF is replaced before a lone CR, otherwise "\r\n" would become two breaks; "a\r\nb\rc"
    // becomes "a\nb\nc".
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return shown;
}

MessageAnswer QtDialogs::message(const std::string& text, MessageButtons buttons, MessageIcon icon,
                                 const std::string& title) {
    CentredMessageBox box(qt_icon(icon), QString::fromStdString(title), message_display_text(text),
                          qt_buttons(buttons));
    // Texts can hold user names; never let them be read as markup.
    box.setTextFormat(Qt::PlainText);
    box.setEscapeButton(qt_escape_button(buttons));
    // OkCancel boxes default to OK, so Enter accepts and Escape cancels.
    box.setDefaultButton(buttons == MessageButtons::YesNo ? QMessageBox::Yes : QMessageBox::Ok);
    const int pressed = box.exec();
    // exec() returns the standard button pressed, which is cast back for answer_for.
    return answer_for(static_cast<QMessageBox::StandardButton>(pressed), buttons);
}

}  // namespace staffora
