#pragma once
// The small notice window ("prompt") behind an interface, so drills, games and printing can be
// tested without windows, plus the raised frame the notice draws round its edge.
#include <array>
#include <string>
#include <vector>

namespace staffora {

class INotices {
public:
    virtual ~INotices() = default;
    // Shows `text` (UTF-8, "\r\n" breaks lines). Modal notices return when OK is pressed; a
    // notice without OK stays at least one second before returning and is left on screen for
    // the caller to hide. x_twips <= 0 centres the notice on the screen, otherwise its top-left
    // corner goes to (x_twips, y_twips) in screen twips. `blink` flashes the text meanwhile.
    virtual void show_notice(const std::string& text, bool modal, bool ok_button, int x_twips,
                             int y_twips, bool blink) = 0;
    // Hides the notice (used after a notice without OK once the caller's work is done).
    virtual void hide_notice() = 0;
    // Shows or hides the small printer picture (shown while a sheet prints).
    virtual void show_printer_picture(bool shown) = 0;
    // Width of the notice window in twips, for callers that centre it horizontally themselves.
    virtual int width_twips() const = 0;
};

// An INotices that only records what it was asked, for tests of any window or rule.
class RecordingNotices final : public INotices {
public:
    struct Shown {
        std::string text;
        bool modal = false;
        bool ok_button = false;
        int x_twips = 0;
        int y_twips = 0;
        bool blink = false;
    };
    std::vector<Shown> shown;
    int hide_count = 0;
    bool visible = false;
    bool printer_picture = false;
    int width = 5400;

    void show_notice(const std::string& text, bool modal, bool ok_button, int x_twips, int y_twips,
                     bool blink) override;
    void hide_notice() override;
    void show_printer_picture(bool shown_now) override { printer_picture = shown_now; }
    int width_twips() const override { return width; }
};

enum class FrameShade { Light, Dark };

struct FrameLine {
    FrameShade shade;
    int x1, y1, x2, y2;  // twips from the window's top-left corner
    bool operator==(const FrameLine&) const = default;
};

// The raised frame along the notice's edge for a window of width x height twips: two light
// lines along the top and left edges, two dark lines along the bottom and right edges.
std::array<FrameLine, 8> notice_frame_lines(int width, int height);

}  // namespace staffora
