#pragma once
// The launcher: its 45 button slots, their captions and tips, and the geometry rules that place
// the buttons, their tool tips and the piano picture. All lengths are in twips.
#include <array>
#include <optional>
#include <string>

namespace staffora {

inline constexpr int kLauncherSlots = 45;
inline constexpr int kEmptySlot = 25;       // shows no button; anchors the studio column
inline constexpr double kButtonWidth = 625;
inline constexpr double kButtonHeight = 885;

struct LauncherSlot {
    const char* caption;  // shown under the icon; empty for the empty slot
    std::string tip;      // tool-tip text; empty for the empty slot
};

const std::array<LauncherSlot, kLauncherSlots>& launcher_slots();

// The slot whose icon a button shows: 35 and 36 show 34's, 37 shows 33's, 38 shows 26's.
int icon_source(int slot);

// True for the studio column 40..44, shown only while sign-in is enabled.
constexpr bool is_studio_slot(int slot) { return slot >= 40 && slot <= 44; }

// Rounds to the nearest whole number, a value exactly halfway going to the even one.
double round_half_even(double value);

struct Point {
    double x = 0;
    double y = 0;
    bool operator==(const Point&) const = default;
};

struct TipGeometry {
    double gap = 0, margin = 0, tip_lift = 0;
    double left_tip_x = 0, right_tip_x = 0, top_tip_y = 0, bottom_tip_y = 0;
};

struct LauncherLayout {
    std::array<Point, kLauncherSlots> buttons{};  // top-left corner of every slot
    double button_width = kButtonWidth;
    double button_height = kButtonHeight;
    TipGeometry tips;
};

// Places the buttons round the edge of a panel of panel_w x panel_h that fills a window
// window_w wide, and works out where tips go for a tip label tip_height high.
LauncherLayout compute_launcher_layout(double panel_w, double panel_h, double window_w,
                                       double tip_height);

// Top-left corner of the tip of `slot` when the tip label is tip_width wide.
Point tip_position(const LauncherLayout& layout, int slot, double tip_width);

// Index 0..4 into {"piano3.grf", "piano2.grf", "piano1.grf", "piano11.grf", "piano.grf"}: the
// first picture lower than the free height; the last when none fits. A height of nullopt is a
// picture that cannot be read and is passed over.
int choose_piano_picture(double panel_h, double button_h, double first_button_y,
                         const std::array<std::optional<double>, 5>& heights);
inline constexpr std::array<const char*, 5> kPianoPictures = {"piano3.grf", "piano2.grf", "piano1.grf",
                                                              "piano11.grf", "piano.grf"};

// Wider than 1024 pixels and none of the classic 4:3 and 5:4 resolutions.
bool is_wide_screen(int width_px, int height_px);

// The second layout flag: the main window is exactly 12120, 15480 or 12384 twips wide.
bool is_layout_b(double window_width_twips);

}  // namespace staffora
