// Message boxes: the button and icon mapping, line breaks, Escape and placement.
#include <gtest/gtest.h>

#include <QApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QScreen>
#include <QTimer>

#include "platform/dialogs_qt.h"

namespace staffora {
namespace {

// One mapping case: the program's button set, the Qt buttons it should offer, and the button that
// Escape should trigger.
struct ButtonCase {
    MessageButtons buttons;
    QMessageBox::StandardButtons offered;
    QMessageBox::StandardButton escape;
};

// Escape picks the negative choice of each set, except when Ok is the only button.
const ButtonCase kButtonCases[] = {
    {MessageButtons::Ok, QMessageBox::Ok, QMessageBox::Ok},
    {MessageButtons::OkCancel, QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Cancel},
    {MessageButtons::YesNo, QMessageBox::Yes | QMessageBox::No, QMessageBox::No},
};

TEST(QtDialogsMapping, ButtonsAndEscape) {
    for (const ButtonCase& c : kButtonCases) {
        SCOPED_TRACE(static_cast<int>(c.buttons));
        EXPECT_EQ(qt_buttons(c.buttons), c.offered);
        EXPECT_EQ(qt_escape_button(c.buttons), c.escape);
    }
}

TEST(QtDialogsMapping, IconsAndAnswers) {
    EXPECT_EQ(qt_icon(MessageIcon::Exclamation), QMessageBox::Warning);
    EXPECT_EQ(qt_icon(MessageIcon::Stop), QMessageBox::Critical);
    EXPECT_EQ(qt_icon(MessageIcon::None), QMessageBox::NoIcon);
    // A box closed without pressing any button (NoButton) counts as the set's negative answer: No
    // for YesNo, Cancel for OkCancel.
    EXPECT_EQ(answer_for(QMessageBox::Yes, MessageButtons::YesNo), MessageAnswer::Yes);
    EXPECT_EQ(answer_for(QMessageBox::NoButton, MessageButtons::YesNo), MessageAnswer::No);
    EXPECT_EQ(answer_for(QMessageBox::NoButton, MessageButtons::OkCancel), MessageAnswer::Cancel);
}

TEST(QtDialogsMapping, LineBreaksAreShownAsBreaks) {
    // Both "\r\n" and a lone "\r" become a single "\n".
    EXPECT_EQ(message_display_text("Print?\r\n\r\nSet up\rthe printer"),
              QStringLiteral("Print?\n\nSet up\nthe printer"));
}

TEST(QtDialogs, EscapeAnswersCancelAndTheBoxIsCentredWithItsTitle) {
    QString title;
    QString text;
    QPoint centre;
    // The zero-delay timer runs inside the message box's modal loop. It captures the box's title,
    // text and frame centre, then sends Escape to close it.
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        title = box->windowTitle();
        text = box->text();
        centre = box->frameGeometry().center();
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(box, &escape);
    });
    QtDialogs dialogs;
    const MessageAnswer answer = dialogs.message(
        "This will Close All Active Windows ", MessageButtons::OkCancel, MessageIcon::Information);
    EXPECT_EQ(answer, MessageAnswer::Cancel);
    // The expected title keeps its trailing space.
    EXPECT_EQ(title, "Staffora ");
    EXPECT_EQ(text, "This will Close All Active Windows ");
    const QPoint screen_centre = QGuiApplication::primaryScreen()->geometry().center();
    // The box must be centred on the primary screen, to within 2 pixels of Manhattan distance.
    EXPECT_LE((centre - screen_centre).manhattanLength(), 2);
}

}  // namespace
}  // namespace staffora
