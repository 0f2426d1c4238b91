/*
 * Holds the launcher's fixed slot table and the geometry rules that turn panel and window sizes,
 * all in twips, into button corners, tip corners and a piano-picture choice.
 * compute_launcher_layout rounds every derived length with round_half_even. It places the two side
 * columns first and builds the top row, bottom row and studio column from their positions, so
 * tip_position only reads the finished layout.
 */
#include "shell/launcher_model.h"

#include <cfenv>
#include <cmath>

namespace staffora {

const std::array<LauncherSlot, kLauncherSlots>& launcher_slots() {
    // Slot order is the layout order: 0..6 left column, 7..13 right column, 14..26 top row, 27..39
    // bottom row, 40..44 studio column; slot 25 is blank.
    static const std::array<LauncherSlot, kLauncherSlots> slots{{
        {"Dict.", "Bass Chord Dictionary"},
        {"Read", "Bass Chord Read"},
        {"Key ", "Bass Key Signatures"},
        {"Piano", "Bass Piano Keys"},
        {"Scale", "Bass Scales / Chords"},
        {"Read", "Bass Sight Read"},
        {"Drill", "BassSight Read Drill"},
        {"Dict.", "Treble Chord Dictionary"},
        {"Read", "Treble Chord Read"},
        {"Key", "Treble Key Signatures"},
        {"Piano", "Treble Piano Keys"},
        {"Scale", "Treble Scales / Chords"},
        {"Read", "Treble Sight Read"},
        {"Drill", "Treble Sight Read Drill"},
        {"Exit", "Exit \"Staffora\""},
        {"Lang.", "Note Name Language Support"},
        {"Log", "View Current User / Tracking Log"},
        {"Play", "Play Music - Random Midi File"},
        {"Setup", "Setup - User Level / Note Type"},
        {"Sound", "Stop Current Music"},
        {"Int.", "Intervals"},
        {"Note", "Bass Note Identification"},
        {"Note", "Treble Note Identification"},
        {"Rhyt.", "Rhythm"},
        {"Scale", "Scale Identification"},
        {"", ""},
        {"Help", "Start Help File"},
        {"Drive", "Bass Drive Game"},
        {"Drive", "Treble Drive Game"},
        {"Note", "Bass Note Game"},
        {"Note", "Treble Note Game"},
        {"Piano", "Piano Key Game"},
        {"Symb.", "Music Symbol Game"},
        {"Setup", "Printer Setup"},
        {"Scale", "Print Scales / Chords"},
        {"Sight", "Print Sight Reading Fun Paper"},
        {"Staff", "Print Empty Staff"},
        {"String", "Print String - Printer Text"},
        {"Terms", "Musical Terms Help"},
        {"www", "Visit Web Site"},
        {"Mode", "On / Off User Sign In"},
        {"Sign", "Sign In"},
        {"Track", "Track User Progress"},
        {"Set", "Set Password"},
        {"Items", "Items To Password"},
    }};
    return slots;
}

int icon_source(int slot) {
    switch (slot) {
        case 35:
        case 36: return 34;
        case 37: return 33;
        case 38: return 26;
        // Slots outside 35..38, out-of-range numbers included, come back unchanged.
        default: return slot;
    }
}

double round_half_even(double value) {
    // nearbyint follows the current rounding mode, which is to-nearest-even unless changed.
    const int saved = std::fegetround();
    // Forcing to-nearest and then restoring the saved mode leaves the caller's mode as it was: 2.5
    // gives 2, 3.5 gives 4 and 62.5 gives 62.
    std::fesetround(FE_TONEAREST);
    const double r = std::nearbyint(value);
    std::fesetround(saved);
    return r;
}

LauncherLayout compute_launcher_layout(double panel_w, double panel_h, double window_w,
                                       double tip_height) {
    LauncherLayout L;
    auto& b = L.buttons;
    const double d = L.button_width;
    const double e = L.button_height;
    // c is the outer margin, f the vertical gap between the seven column buttons, g the right
    // column's x and l the gap across the top. For a 19200 x 12000 panel in a 19200-wide window: c
    // = 192, f = 5421 / 6 = 903.5 → 904, g = 18383, l = 9441 / 14 ≈ 674.4 → 674.
    const double c = round_half_even(window_w * 0.01);
    const double f = round_half_even((panel_h - 2 * c - 7 * e) / 6);
    const double g = round_half_even(panel_w - (c + d));
    const double l = round_half_even((panel_w - 2 * c - 15 * d) / 14);
    for (int i = 0; i <= 6; ++i) {
        b[i] = {c, c + i * (e + f)};
        b[i + 7] = {g, b[i].y};
    }
    // Thirteen buttons sit between the columns, so a row spans 15 widths and 14 gaps l.
    for (int i = 14; i <= 26; ++i) b[i] = {b[0].x + d + l + (i - 14) * (d + l), c};
    // The bottom row copies the top row's x positions and sits level with slot 6.
    for (int i = 27; i <= 39; ++i) b[i] = {b[i - 13].x, b[6].y};
    // The studio column stands under the blank slot 25, level with right-column slots 8..12.
    for (int i = 40; i <= 44; ++i) b[i] = {b[kEmptySlot].x, b[i - 32].y};

    TipGeometry& t = L.tips;
    // With 625-twip buttons the gap is 125 and the margin is 62.5 → 62. tip_position subtracts
    // tip_lift from a button's top.
    t.gap = round_half_even(0.2 * d);
    t.margin = round_half_even(0.1 * d);
    t.tip_lift = round_half_even(1.25 * tip_height);
    t.left_tip_x = b[0].x + d + t.margin;
    t.right_tip_x = b[7].x - t.margin;
    t.top_tip_y = b[0].y + e + t.gap;
    t.bottom_tip_y = b[27].y - 3 * t.gap;
    return L;
}

// The end buttons of each column take a tip below (0, 7) or above (6, 13). The middle ones take a
// tip beside them, raised by tip_lift. Right-column tips move left by their own width, so their
// right edge stays margin twips clear of the column.
Point tip_position(const LauncherLayout& layout, int slot, double tip_width) {
    const auto& b = layout.buttons;
    const TipGeometry& t = layout.tips;
    const double h = layout.button_height;
    if (slot == 0) return {t.left_tip_x, b[0].y + h + t.gap};
    if (slot <= 5) return {t.left_tip_x, b[slot].y - t.tip_lift};
    if (slot == 6) return {t.left_tip_x, b[6].y - 3 * t.gap};
    if (slot == 7) return {t.right_tip_x - tip_width, b[7].y + h + t.gap};
    if (slot <= 12) return {t.right_tip_x - tip_width, b[slot].y - t.tip_lift};
    if (slot == 13) return {t.right_tip_x - tip_width, b[13].y - 3 * t.gap};
    if (slot <= 26) return {b[slot].x, t.top_tip_y};
    if (slot <= 39) return {b[slot].x, t.bottom_tip_y};
    return {b[slot].x + 1.1 * layout.button_width, b[slot].y - t.tip_lift};
}

int choose_piano_picture(double panel_h, double button_h, double first_button_y,
                         const std::array<std::optional<double>, 5>& heights) {
    // The free height here is the panel less 2.5 button heights and twice the top margin: 12000 -
    // 2212.5 - 384 = 9403.5 → 9404. Index 4 is the fallback, and its height is not consulted.
    const double a = round_half_even(panel_h - 2.5 * button_h - 2 * first_button_y);
    for (int i = 0; i < 4; ++i) {
        if (heights[i] && *heights[i] < a) return i;
    }
    return 4;
}

bool is_wide_screen(int width_px, int height_px) {
    // For example, 1024 x 768 and 1280 x 1024 are narrow, while 1280 x 800 is wide.
    if (width_px <= 1024) return false;
    static constexpr int kNarrow[][2] = {
        {1280, 1024}, {1152, 864}, {1600, 1200}, {1400, 1050}, {1280, 960}};
    for (const auto& r : kNarrow) {
        if (width_px == r[0] && height_px == r[1]) return false;
    }
    return true;
}

bool is_layout_b(double window_width_twips) {
    // The width is compared exactly, so 12121 twips does not count.
    return window_width_twips == 12120 || window_width_twips == 15480 ||
           window_width_twips == 12384;
}

}  // namespace staffora
