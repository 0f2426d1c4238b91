#pragma once
// The main window: menu bar, launcher and the area that holds every activity as a child window.
// It turns menu entries and launcher buttons into commands; the effects it cannot do itself
// (help viewer, browser, printer, sound, saving) come in through ShellServices.
#include <QMainWindow>
#include <functional>
#include <map>

#include "platform/core/dialogs.h"
#include "platform/core/notices.h"
#include "platform/core/random.h"
#include "shell/menu_model.h"
#include "shell/run_state.h"

class QAction;
class QMdiArea;
class QMenu;
class QTimer;

namespace staffora {

class LauncherPanel;

struct ShellServices {
    IDialogs* dialogs = nullptr;
    INotices* notices = nullptr;
    IRandom* random = nullptr;
    std::function<void(const QString& title, const QString& file_name)> show_help;  // file in the program folder
    std::function<void()> close_help;
    std::function<bool(const QString& url)> open_web;
    std::function<void()> show_about;
    std::function<void(QWidget* window)> print_window_image;
    std::function<void()> printer_setup;
    std::function<void(const QString& file)> play_file;  // relative to the program folder
    std::function<void()> stop_sound;
    std::function<std::string()> save_settings;  // "" when saved, else what went wrong
    std::function<void()> write_session_summary;
    std::function<void()> busy_cursor;
    std::function<void()> normal_cursor;
    std::function<void()> end_process;
};

class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    MainWindow(RunState& state, ShellServices services, QWidget* parent = nullptr);
    ~MainWindow() override;

    // Runs a menu entry or launcher button.
    void run_command(Command command);
    // Launcher protocol for activity windows.
    void hide_launcher();
    void request_launcher_check();
    // Adds an activity window as a maximised child window.
    void add_child_window(QWidget* window);

    // The end of a session: asks, then saves and ends the process. False when cancelled.
    bool confirm_exit();
    // Saves as when the window is destroyed without the exit question (logout, SIGTERM).
    void save_on_destroy();
    // Asks, then closes every child window. Returns the answer.
    MessageAnswer confirm_close_all();
    void play_classic(int number);
    void update_sound_menu();
    // Brings the window to the front (a second start asks for this).
    void bring_to_front();
    // The one-time layout work of the first activation (tests call it directly).
    void first_activation();

    QAction* action(Command command) const;
    LauncherPanel* launcher() const { return launcher_; }
    QMdiArea* mdi_area() const { return mdi_; }
    QWidget* launcher_container() const { return picture1_; }

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool event(QEvent* event) override;

private:
    void build_menus();
    QMenu* build_menu(const MenuNode& node, QMenu* menu);
    void fill_window_list();
    void toggle_sound();
    void stop_music();
    void print_active();
    void show_help_file(const QString& title, const QString& file);
    void enable_sign_in();

    RunState& state_;
    ShellServices services_;
    QWidget* client_ = nullptr;
    QMdiArea* mdi_ = nullptr;
    QWidget* picture1_ = nullptr;
    LauncherPanel* launcher_ = nullptr;
    QMenu* window_menu_ = nullptr;
    QAction* window_list_separator_ = nullptr;
    std::map<Command, QAction*> actions_;
    QTimer* timer1_ = nullptr;
    QTimer* timer2_ = nullptr;
    bool saved_ = false;
    bool exiting_ = false;
};

}  // namespace staffora
