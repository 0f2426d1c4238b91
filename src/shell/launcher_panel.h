#pragma once
// The launcher: icon buttons round the edge of the main window, the piano picture that plays
// classics, the song list and the tool tips. It lays itself out in twips by the launcher rules
// and reports what the user asked for; the main window carries it out.
#include <QPixmap>
#include <QWidget>
#include <array>

#include "shell/launcher_model.h"
#include "shell/menu_model.h"

class QComboBox;
class QLabel;
class QTimer;
class QToolButton;

namespace staffora {

class LauncherPanel : public QWidget {
    Q_OBJECT
public:
    // program_folder: where the piano pictures are, ending in a separator.
    explicit LauncherPanel(QString program_folder, QWidget* parent = nullptr);

    // Runs the one-time set-up: button looks, layout, piano picture, song list.
    void first_activation();
    bool first_activation_done() const { return first_activation_done_; }
    // Shows or hides the studio column 40..44.
    void set_studio_visible(bool visible);
    // Shows " title - composer " on the picture for a minute.
    void show_song_title(const QString& text, bool centre_in_window);
    void hide_song_title();
    void hide_song_list();

    // State read by tests.
    const LauncherLayout& layout() const { return layout_; }
    double twips_per_pixel() const { return twips_per_px_; }
    int hovered_button() const { return hovered_button_; }
    bool highlight_shown() const { return highlight_shown_; }
    QToolButton* button(int slot) const { return buttons_[static_cast<std::size_t>(slot)]; }
    QLabel* tip_label() const { return tip_; }
    QLabel* piano_picture() const { return piano_; }
    QLabel* song_title_label() const { return title_; }
    QComboBox* song_list() const { return songs_; }
    QTimer* tip_timer() const { return tip_timer_; }
    int piano_choice() const { return piano_choice_; }
    // What the mouse does, as the event handlers see it (tests call these directly).
    void mouse_over_button(int slot);
    void mouse_over_background();
    void show_tip_now();

signals:
    void command_requested(staffora::Command command);
    void classic_requested(int classic_number);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void make_buttons();
    void set_highlight(int slot, bool on);
    void relayout();
    void place_piano();
    void fill_song_list();
    void on_song_chosen(int position);
    static bool refuse_in_song_list(QEvent* event);
    QRect to_px(double x, double y, double w, double h) const;
    QPoint to_px(Point p) const;

    QString program_folder_;
    double twips_per_px_ = 15;
    std::array<QToolButton*, kLauncherSlots> buttons_{};
    std::array<QIcon, kLauncherSlots> icons_{};      // icon_highlight_original
    std::array<QIcon, kLauncherSlots> hover_icons_{};  // icon_highlight
    QLabel* piano_ = nullptr;         // Image1
    QToolButton* kill_sound_ = nullptr;
    QLabel* hint_ = nullptr;          // Label2
    QLabel* title_ = nullptr;         // Label1
    QComboBox* songs_ = nullptr;      // Combo1
    QLabel* tip_ = nullptr;
    QTimer* tip_timer_ = nullptr;
    QTimer* song_title_timer_ = nullptr;
    LauncherLayout layout_;
    int piano_choice_ = -1;
    bool title_centred_ = false;
    int hovered_button_ = 0;
    bool highlight_shown_ = false;
    int last_tip_button_ = -1;
    bool song_list_ready_ = false;
    bool first_activation_done_ = false;
};

}  // namespace staffora
