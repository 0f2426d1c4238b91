#include "shell/app.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QScreen>
#include <QSessionManager>
#include <QSocketNotifier>
#include <QSysInfo>
#include <csignal>
#include <filesystem>
#include <optional>
#include <sys/socket.h>
#include <unistd.h>

#include "platform/about_box.h"
#include "platform/core/clock.h"
#include "platform/core/random.h"
#include "platform/dialogs_qt.h"
#include "platform/help_viewer.h"
#include "platform/notice.h"
#include "platform/printer.h"
#include "platform/single_instance.h"
#include "platform/title_page.h"
#include "platform/wait.h"
#include "platform/web.h"
#include "platform/window_services.h"
#include "settings/data_folders.h"
#include "settings/settings_file.h"
#include "shell/main_window.h"

namespace staffora {

namespace {

int g_signal_pipe[2] = {-1, -1};

extern "C" void on_terminate_signal(int) {
    const char byte = 1;
    [[maybe_unused]] const auto n = ::write(g_signal_pipe[0], &byte, 1);
}

// SIGTERM, SIGHUP and SIGINT end the program through the event loop, so the window saves first.
void route_signals_to(QObject* context, std::function<void()> on_signal) {
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, g_signal_pipe) != 0) return;
    auto* notifier = new QSocketNotifier(g_signal_pipe[1], QSocketNotifier::Read, context);
    QObject::connect(notifier, &QSocketNotifier::activated, context, [notifier, on_signal] {
        char byte = 0;
        [[maybe_unused]] const auto n = ::read(g_signal_pipe[1], &byte, 1);
        notifier->setEnabled(false);
        on_signal();
    });
    struct sigaction action {};
    action.sa_handler = on_terminate_signal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int sig : {SIGTERM, SIGHUP, SIGINT}) sigaction(sig, &action, nullptr);
}

// The program folder is the working folder. Started from elsewhere (a desktop launcher), it
// moves to the executable's folder when the settings file is there and not here.
std::filesystem::path program_folder() {
    std::error_code ec;
    std::filesystem::path here = std::filesystem::current_path(ec);
    if (!std::filesystem::exists(here / "zelka.set", ec)) {
        const std::filesystem::path exe_dir = QCoreApplication::applicationDirPath().toStdString();
        if (std::filesystem::exists(exe_dir / "zelka.set", ec)) {
            std::filesystem::current_path(exe_dir, ec);
            if (!ec) here = exe_dir;
        }
    }
    return here;
}

QString folder_text(const std::filesystem::path& folder) {
    return QString::fromStdString(folder.string()) + QDir::separator();
}

// The settings file, or nullopt after telling the user what is wrong with it.
std::optional<Settings> load_or_explain(const std::filesystem::path& folder, IDialogs& dialogs) {
    SettingsLoad loaded = load_settings(folder);
    if (loaded.ok()) return std::move(*loaded.settings);
    set_normal_cursor();
    dialogs.message(loaded.error + kDoubleBreak + "Staffora cannot start.", MessageButtons::Ok,
                    MessageIcon::Stop);
    return std::nullopt;
}

// The desktop's side of the main window: help viewers, printer, notice window and about box.
struct Desktop {
    Desktop(const std::filesystem::path& folder, const IClock& clock)
        : help(folder_text(folder)), printer(folder, clock), notices(new NoticeWindow()) {}
    HelpViewer help;
    Printer printer;
    NoticeWindow* notices;     // owned by the main window once it exists
    AboutBox* about = nullptr;  // made with the main window as its parent
};

void print_window_image(Desktop& desktop, QWidget* window) {
    const PrintOutcome result = desktop.printer.print_widget_image(window);
    if (!result.ok) {
        desktop.notices->show_notice("The page could not be printed: " + result.error, true, true,
                                     0, 0, false);
    } else if (!result.pdf_path.empty()) {
        desktop.notices->show_notice("No printer is set up, so the page was saved as" +
                                         std::string(kLineBreak) + result.pdf_path,
                                     true, true, 0, 0, false);
    }
}

ShellServices desktop_services(Desktop& desktop, IDialogs& dialogs, IRandom& random,
                               const RunState& state) {
    ShellServices services;
    services.dialogs = &dialogs;
    services.notices = desktop.notices;
    services.random = &random;
    services.show_help = [&desktop](const QString& title, const QString& file) {
        desktop.help.show(title, file);
    };
    services.close_help = [&desktop] { desktop.help.close_all(); };
    services.open_web = [](const QString& url) { return open_web_address(url); };
    services.show_about = [&desktop] { desktop.about->show_modal(); };
    services.print_window_image = [&desktop](QWidget* window) { print_window_image(desktop, window); };
    services.printer_setup = [&desktop] { desktop.printer.show_page_setup(nullptr); };
    services.play_file = [](const QString&) {};
    services.stop_sound = [] {};
    services.save_settings = [&state] { return save_settings(state.program_folder, state.settings); };
    services.write_session_summary = [] {};
    services.busy_cursor = [] { set_busy_cursor(); };
    services.normal_cursor = [] { set_normal_cursor(); };
    services.end_process = [] { QCoreApplication::exit(0); };
    return services;
}

// The title picture, shown for at least 1.4 s from the moment it is on screen.
void show_title_page(const std::filesystem::path& folder) {
    TitlePage title(folder_text(folder));
    title.show();
    title.repaint();
    QCoreApplication::processEvents();
    QElapsedTimer shown;
    shown.start();
    wait_seconds(std::max(0.0, 1.4 - static_cast<double>(shown.elapsed()) / 1000.0));
    title.close();
}

}  // namespace

int run_staffora(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("Staffora");
    QApplication::setQuitOnLastWindowClosed(false);
    QApplication::setWindowIcon(QIcon(":/icons/staffora.png"));

    // SIGTERM, SIGHUP and SIGINT end the program through the event loop: once the main window
    // exists it saves first, as when the window is destroyed.
    MainWindow* main_window = nullptr;
    bool terminate_requested = false;
    route_signals_to(&app, [&main_window, &terminate_requested] {
        terminate_requested = true;
        if (main_window) main_window->save_on_destroy();
        QCoreApplication::exit(0);
    });

    const std::filesystem::path folder = program_folder();
    QtDialogs dialogs;

    // 1. One copy at a time; a second start only brings the first to the front.
    SingleInstance instance(SingleInstance::key_for(folder_text(folder)));
    if (!instance.try_become_primary()) {
        dialogs.message("Staffora Already Running!");
        instance.notify_primary();
        return 0;
    }

    // 2-3. Settings; a missing or damaged file stops the start with what is wrong.
    set_busy_cursor();
    RunState state;
    std::optional<Settings> settings = load_or_explain(folder, dialogs);
    if (!settings) return 1;
    state.settings = std::move(*settings);

    // 4-8. Run state, folders, sample logs.
    SystemClock clock;
    prepare_data_folders(folder);
    const QSize screen = QGuiApplication::primaryScreen()->size();
    init_run_state(state, clock, folder, screen.width(), screen.height());
    state.os_text = QSysInfo::prettyProductName().toStdString();

    // 9-11. Window, desktop services, random source.
    set_busy_cursor();
    SeededRandom random;
    random.seed(static_cast<std::uint32_t>(clock.seconds_since_midnight()));
    Desktop desktop(folder, clock);
    ShellServices services = desktop_services(desktop, dialogs, random, state);
    MainWindow window(state, services);
    main_window = &window;
    desktop.notices->setParent(&window, desktop.notices->windowFlags());
    desktop.about = new AboutBox(QString::fromStdString(state.os_text), &window);

    // 12. Music at start when optional sound is on.
    if (state.settings.optional_sound) window.run_command(Command::PlayRandomClassic);

    // 13. The title page while the sound files are written.
    if (state.settings.show_title_page) show_title_page(folder);

    // 16. The main window, maximised (sized to the screen first, for desktops without a window
    // manager that would maximise it).
    window.setGeometry(QGuiApplication::primaryScreen()->availableGeometry());
    window.showMaximized();

    QObject::connect(&instance, &SingleInstance::activation_requested, &window,
                     &MainWindow::bring_to_front);
    QObject::connect(&app, &QGuiApplication::commitDataRequest, &window,
                     [&services](QSessionManager&) { services.save_settings(); });
    QObject::connect(&app, &QCoreApplication::aboutToQuit, &window, [&window] { window.save_on_destroy(); });
    // A signal that came during start-up (while the title page waited) ends the run here.
    if (terminate_requested) {
        window.save_on_destroy();
        return 0;
    }
    return QApplication::exec();
}

}  // namespace staffora
