#pragma once
// The notice window "prompt": a short message in blue on grey, with or without an OK button,
// used for "Printing, Please Wait...", the sound toggle and the drills' and games' messages.
#include <QDialog>
#include <QTimer>
#include <array>
#include <functional>

#include "platform/core/notices.h"

class QLabel;
class QPushButton;

namespace staffora {

class NoticeWindow final : public QDialog, public INotices {
    Q_OBJECT
public:
    // `wait` pauses for a number of seconds (wait_seconds when empty); tests hand in a recorder.
    explicit NoticeWindow(std::function<void(double)> wait = {}, QWidget* parent = nullptr);

    void show_notice(const std::string& text, bool modal, bool ok_button, int x_twips, int y_twips,
                     bool blink) override;
    void hide_notice() override;
    void show_printer_picture(bool shown) override;
    int width_twips() const override;

    QLabel* message_label() const { return message_; }
    QPushButton* ok_button() const { return ok_; }
    QLabel* printer_picture() const { return printer_; }
    bool blinking() const { return blink_.isActive(); }
    // The frame lines drawn by the last show_notice, in twips.
    const std::array<FrameLine, 8>& frame_lines() const { return frame_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    void press_ok();
    void stop_blinking();
    void fit_height();
    void place(int x_twips, int y_twips);

    std::function<void(double)> wait_;
    QLabel* message_;
    QPushButton* ok_;
    QLabel* printer_;
    QTimer blink_;
    std::array<FrameLine, 8> frame_{};
};

}  // namespace staffora
