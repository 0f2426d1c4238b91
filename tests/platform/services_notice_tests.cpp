// The notice window: its frame, its one-second stay without OK, its OK button and placement.
#include <gtest/gtest.h>

#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <vector>

#include "platform/core/notices.h"
#include "platform/notice.h"
#include "platform/window_services.h"

namespace staffora {
namespace {

TEST(NoticeFrame, RaisedFrameLinesForTheWindowSize) {
    constexpr auto L = FrameShade::Light;
    constexpr auto D = FrameShade::Dark;
    const std::array<FrameLine, 8> expected{{
        {L, 0, 0, 2955, 0},
        {L, 0, 15, 2940, 15},
        {L, 0, 0, 0, 1500},
        {L, 15, 0, 15, 1455},
        {D, 15, 1455, 3000, 1455},
        {D, 30, 1440, 3000, 1440},
        {D, 2955, 0, 2955, 1500},
        {D, 2940, 15, 2940, 1500},
    }};
    EXPECT_EQ(notice_frame_lines(3000, 1500), expected);
}

class NoticeTest : public ::testing::Test {
protected:
    void TearDown() override {
        notice.hide_notice();
        set_normal_cursor();
    }
    std::vector<double> waits;
    NoticeWindow notice{[this](double s) {
        waits.push_back(s);
        blinking_during_wait = notice.blinking();
    }};
    bool blinking_during_wait = false;
};

TEST_F(NoticeTest, WithoutOkItStaysOneSecondAndIsLeftShowing) {
    notice.show_notice("Printing, Please Wait...", false, false, 0, 0, false);

    EXPECT_EQ(waits, std::vector<double>{1.0});
    EXPECT_TRUE(notice.isVisible());
    EXPECT_FALSE(notice.ok_button()->isVisible());
    EXPECT_EQ(notice.message_label()->text(), "Printing, Please Wait...");
}

TEST_F(NoticeTest, WithOkItReturnsAtOnceAndOkHidesIt) {
    notice.show_notice("Remove Help", false, true, 0, 0, false);
    EXPECT_TRUE(waits.empty());
    EXPECT_TRUE(notice.ok_button()->isVisible());

    notice.ok_button()->click();
    EXPECT_FALSE(notice.isVisible());
    EXPECT_TRUE(busy_cursor_shown());
}

TEST_F(NoticeTest, ModalNoticeReturnsWhenOkIsPressed) {
    QTimer::singleShot(0, notice.ok_button(), &QPushButton::click);
    notice.show_notice("Optional sound is now turned ON.", true, true, 0, 0, false);
    EXPECT_FALSE(notice.isVisible());
    EXPECT_TRUE(waits.empty());
}

TEST_F(NoticeTest, ModalNoticeAlwaysOffersOk) {
    bool ok_shown = false;
    QTimer::singleShot(0, notice.ok_button(), [&] {
        ok_shown = notice.ok_button()->isVisible();
        notice.ok_button()->click();
    });
    notice.show_notice("Chord = C", true, false, 0, 0, false);
    EXPECT_TRUE(ok_shown);
}

TEST_F(NoticeTest, ZeroXCentresOnTheScreenOtherwiseGoesToThePoint) {
    notice.show_notice("Interval = Fifth", false, true, 0, 0, false);
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    EXPECT_LE(std::abs(notice.frameGeometry().center().x() - screen.center().x()), 1);
    EXPECT_LE(std::abs(notice.frameGeometry().center().y() - screen.center().y()), 1);

    notice.show_notice("Interval = Fifth", false, true, 1500, 3000, false);
    EXPECT_EQ(notice.pos(), QPoint(twips_to_pixels(1500), twips_to_pixels(3000)));
}

TEST_F(NoticeTest, BlinksOnlyWhileItWaitsAndEndsWithTheTextShown) {
    notice.show_notice("Key Signatures = F#m", false, false, 0, 0, true);
    EXPECT_TRUE(blinking_during_wait);
    EXPECT_FALSE(notice.blinking());
    EXPECT_FALSE(notice.message_label()->isHidden());
}

TEST_F(NoticeTest, FrameFollowsTheWindowSize) {
    notice.show_notice("Interval = Fifth", false, true, 0, 0, false);
    const int w = pixels_to_twips(notice.width() + 2);
    const int h = pixels_to_twips(notice.height() + 2);
    EXPECT_EQ(notice.frame_lines(), notice_frame_lines(w, h));
}

TEST_F(NoticeTest, MissingPrinterPictureIsNotShown) {
    notice.show_printer_picture(true);
    notice.show_notice("Printing, Please Wait...", false, false, 0, 0, false);
    EXPECT_EQ(notice.printer_picture()->isVisible(), !notice.printer_picture()->pixmap().isNull());
}

TEST(RecordingNotices, RecordsWhatWasShownAndHidden) {
    RecordingNotices notices;
    notices.show_notice("Remove Help", false, true, 100, 200, false);
    EXPECT_TRUE(notices.visible);
    notices.hide_notice();
    ASSERT_EQ(notices.shown.size(), 1u);
    EXPECT_EQ(notices.shown[0].text, "Remove Help");
    EXPECT_EQ(notices.shown[0].x_twips, 100);
    EXPECT_FALSE(notices.visible);
    EXPECT_EQ(notices.hide_count, 1);
}

}  // namespace
}  // namespace staffora
