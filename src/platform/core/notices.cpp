#include "platform/core/notices.h"

namespace staffora {

void RecordingNotices::show_notice(const std::string& text, bool modal, bool ok_button, int x_twips,
                                   int y_twips, bool blink) {
    shown.push_back({text, modal, ok_button, x_twips, y_twips, blink});
    // A modal notice has been answered with OK by the time it returns.
    visible = !modal;
}

void RecordingNotices::hide_notice() {
    ++hide_count;
    visible = false;
}

std::array<FrameLine, 8> notice_frame_lines(int width, int height) {
    const int w = width;
    const int h = height;
    constexpr auto L = FrameShade::Light;
    constexpr auto D = FrameShade::Dark;
    // For a 5400 x 3000 twip window, the outer top line runs from (0, 0) to (5355, 0), stopping 45
    // twips short of the right edge where the outer dark line stands.
    return {{
        {L, 0, 0, w - 45, 0},
        {L, 0, 15, w - 60, 15},
        {L, 0, 0, 0, h},
        {L, 15, 0, 15, h - 45},
        {D, 15, h - 45, w, h - 45},
        {D, 30, h - 60, w, h - 60},
        {D, w - 45, 0, w - 45, h},
        {D, w - 60, 15, w - 60, h},
    }};
}

}  // namespace staffora
