/*
 * The main window stacks the child-window area and the launcher container in one client widget
 * with both visible, and shows the launcher only when no child windows remain. A one-shot timer
 * runs that check. Menu entries and launcher signals both go through run_command, which acts on
 * the area, the settings or the launcher directly, or calls out through ShellServices. Leaving
 * goes through confirm_exit, which asks, saves and ends the process. The destructor and the
 * application quit filter instead use save_on_destroy. The saved_ and exiting_ flags stop a second
 * save or a second exit question.
 */
#include "shell/main_window.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QStackedLayout>
#include <QTimer>

#include "shell/launcher_panel.h"
#include "sound/classics.h"

namespace staffora {

namespace {

// The program folder ending in a separator, so file names can be appended to it.
QString folder_prefix(const RunState& state) {
    // Appending an empty element gives the path a trailing separator, so "/opt/staffora" becomes
    // "/opt/staffora/"; a path that already ends in one is unchanged.
    return QString::fromStdString((state.program_folder / "").string());
}

}  // namespace

MainWindow::MainWindow(RunState& state, ShellServices services, QWidget* parent)
    : QMainWindow(parent), state_(state), services_(std::move(services)) {
    setObjectName("MDIForm1");
    setWindowTitle("Staffora ");
    setWindowIcon(QIcon(":/icons/staffora.png"));

    client_ = new QWidget(this);
    auto* stack = new QStackedLayout(client_);
    // StackAll keeps every widget in the stack visible and puts the current one on top, so when
    // the launcher container is shown it covers the child-window area.
    stack->setStackingMode(QStackedLayout::StackAll);
    mdi_ = new QMdiArea(client_);
    mdi_->setBackground(QColor(0xea, 0xf0, 0xf6));
    picture1_ = new QWidget(client_);
    picture1_->setObjectName("Picture1");
    auto* picture_layout = new QStackedLayout(picture1_);
    launcher_ = new LauncherPanel(folder_prefix(state_), picture1_);
    picture_layout->addWidget(launcher_);
    stack->addWidget(mdi_);
    stack->addWidget(picture1_);
    stack->setCurrentWidget(picture1_);
    picture1_->hide();  // shown by the first launcher check
    setCentralWidget(client_);

    // The menus must be built before the next lines, because action() returns nullptr for a
    // command that has no action yet and both lines dereference its result.
    build_menus();
    action(Command::EnableSignIn)->setChecked(state_.settings.sign_in_enabled);
    launcher_->set_studio_visible(state_.settings.sign_in_enabled);
    update_sound_menu();

    connect(launcher_, &LauncherPanel::command_requested, this, &MainWindow::run_command);
    connect(launcher_, &LauncherPanel::classic_requested, this, &MainWindow::play_classic);

    // The check runs from the event loop rather than inside its caller; request_launcher_check
    // restarts this single-shot timer, so several requests in a row make one check.
    timer1_ = new QTimer(this);
    timer1_->setInterval(1);
    timer1_->setSingleShot(true);
    connect(timer1_, &QTimer::timeout, this, [this] {
        if (mdi_->subWindowList().isEmpty()) {
            picture1_->show();
            picture1_->raise();
        }
    });
    timer1_->start();

    // The desktop ending its session asks the application to quit: save without asking.
    qApp->installEventFilter(this);

    // Started by show_help_file, this gives back the normal cursor once the event loop runs again
    // after the help viewer has been asked for.
    timer2_ = new QTimer(this);
    timer2_->setInterval(1);
    timer2_->setSingleShot(true);
    connect(timer2_, &QTimer::timeout, this, [this] { services_.normal_cursor(); });
}

MainWindow::~MainWindow() {
    // Saves only when neither the exit question nor the quit filter has already done so.
    if (!saved_) save_on_destroy();
    // Child windows still open go with this window; they must not call back into it then.
    for (QMdiSubWindow* sub : mdi_->subWindowList()) sub->disconnect(this);
}

QAction* MainWindow::action(Command command) const {
    const auto it = actions_.find(command);
    // Commands with no menu entry, such as the launcher-only PlayRandomClassic and StopMusic, give
    // nullptr.
    return it == actions_.end() ? nullptr : it->second;
}

void MainWindow::build_menus() {
    // Separators get room of their own, so the line that opens each drop-down shows.
    menuBar()->setStyleSheet(
        "QMenu::separator { height: 1px; background: #b8c2cc; margin: 4px 6px; }");
    // A top-level Entry, which in the tree is only Exit, becomes a plain action on the bar; every
    // other top-level node becomes a drop-down.
    for (const MenuNode& node : menu_tree()) {
        if (node.kind == MenuNode::Kind::Entry) {
            QAction* a = menuBar()->addAction(QString::fromStdString(node.caption));
            actions_[node.command] = a;
            connect(a, &QAction::triggered, this, [this, c = node.command] { run_command(c); });
        } else {
            QMenu* menu = menuBar()->addMenu(QString::fromStdString(node.caption));
            build_menu(node, menu);
        }
    }
}

QMenu* MainWindow::build_menu(const MenuNode& node, QMenu* menu) {
    // Qt would otherwise hide the separator that each drop-down begins with, since a leading
    // separator counts as collapsible.
    menu->setSeparatorsCollapsible(false);
    for (const MenuNode& child : node.children) {
        switch (child.kind) {
            case MenuNode::Kind::Separator: menu->addSeparator(); break;
            case MenuNode::Kind::SubMenu:
                build_menu(child, menu->addMenu(QString::fromStdString(child.caption)));
                break;
            // The separator marks where the list of open windows starts; fill_window_list rebuilds
            // everything after it each time the menu is about to open, and it stays hidden while
            // no window is open.
            case MenuNode::Kind::WindowList:
                window_menu_ = menu;
                window_list_separator_ = menu->addSeparator();
                window_list_separator_->setVisible(false);
                connect(menu, &QMenu::aboutToShow, this, &MainWindow::fill_window_list);
                break;
            case MenuNode::Kind::Entry: {
                QAction* a = menu->addAction(QString::fromStdString(child.caption));
                a->setCheckable(child.checkable);
                // Entries with the same command (none today) keep the first action.
                actions_.emplace(child.command, a);
                connect(a, &QAction::triggered, this, [this, c = child.command] { run_command(c); });
                break;
            }
        }
    }
    return menu;
}

void MainWindow::fill_window_list() {
    const QList<QAction*> all = window_menu_->actions();
    bool after = false;
    for (QAction* a : all) {
        if (after) {
            window_menu_->removeAction(a);
            a->deleteLater();
        }
        // The flag is set only after the separator's own turn, so the separator itself is kept and
        // only the entries after it go.
        if (a == window_list_separator_) after = true;
    }
    const QList<QMdiSubWindow*> windows = mdi_->subWindowList();
    window_list_separator_->setVisible(!windows.isEmpty());
    int number = 1;
    for (QMdiSubWindow* w : windows) {
        // With windows "Scales" and "Rhythm" open, this adds "&1 Scales" and "&2 Rhythm", and
        // checks the active one.
        QAction* a = window_menu_->addAction(QStringLiteral("&%1 %2").arg(number++).arg(w->windowTitle()));
        a->setCheckable(true);
        a->setChecked(w == mdi_->activeSubWindow());
        connect(a, &QAction::triggered, this, [this, w] { mdi_->setActiveSubWindow(w); });
    }
}

void MainWindow::run_command(Command command) {
    switch (command) {
        case Command::Exit: confirm_exit(); break;
        case Command::ToggleSound: toggle_sound(); break;
        case Command::PlayRandomClassic:
            launcher_->hide_song_list();
            play_classic(pick_index(*services_.random, kClassicCount));
            break;
        case Command::StopMusic: stop_music(); break;
        case Command::Cascade: mdi_->cascadeSubWindows(); break;
        case Command::Tile: {
            // One above the other, each the full width of the area.
            const QList<QMdiSubWindow*> windows = mdi_->subWindowList();
            // For no windows the loop does not run, so there is no division by zero.
            const int n = static_cast<int>(windows.size());
            const QSize area = mdi_->viewport()->size();
            for (int i = 0; i < n; ++i) {
                // Child windows start maximised, and a maximised window would not take the
                // geometry set next.
                windows[i]->showNormal();
                // Each window gets height/n and starts at height*i/n: for a 600-pixel area and 3
                // windows the tops are 0, 200 and 400, each 200 high. Integer division can leave a
                // pixel or two unused at the bottom.
                windows[i]->setGeometry(0, area.height() * i / n, area.width(), area.height() / n);
            }
            break;
        }
        case Command::CloseAll: confirm_close_all(); break;
        case Command::PrintActive: print_active(); break;
        case Command::PrinterSetup: services_.printer_setup(); break;
        case Command::HelpStaffora: show_help_file("Staffora Help", "zelka.hlp"); break;
        case Command::HelpTerms: show_help_file("Staffora Terms Help", "terms.hlp"); break;
        case Command::About: services_.show_about(); break;
        case Command::VisitWebSite:
            if (!services_.open_web(QString::fromStdString(state_.web_site))) {
                services_.dialogs->message("The web site cannot be opened: " + state_.web_site,
                                           MessageButtons::Ok, MessageIcon::Exclamation);
            }
            break;
        case Command::EnableSignIn: enable_sign_in(); break;
        case Command::SignIn:
            if (!state_.settings.sign_in_enabled) {
                services_.dialogs->message("Enable User Sign In before using this option.");
            }
            break;
        case Command::ItemsToPassword: {
            bool any = false;
            // A record whose values are all zero counts as no password set; if any value is
            // non-zero, the entry does nothing further here.
            for (auto v : state_.settings.password_record) any = any || v != 0;
            if (!any) services_.dialogs->message("Please set a password before using this option!");
            break;
        }
        default:
            // The activity windows and dialogs of the remaining entries are added by their own
            // subsystems; until then the entry does nothing.
            break;
    }
}

void MainWindow::hide_launcher() { picture1_->hide(); }

void MainWindow::request_launcher_check() { timer1_->start(); }

void MainWindow::add_child_window(QWidget* window) {
    QMdiSubWindow* sub = mdi_->addSubWindow(window);
    // Closing the child deletes it, and that emits destroyed, which drives the launcher check
    // connected below.
    sub->setAttribute(Qt::WA_DeleteOnClose);
    // However a child goes, the launcher comes back once it was the last one.
    connect(sub, &QObject::destroyed, this, &MainWindow::request_launcher_check);
    sub->showMaximized();
}

bool MainWindow::confirm_exit() {
    // Returns at once once an exit is under way, so a close event during the exit does not ask a
    // second time.
    if (exiting_) return false;
    const MessageAnswer answer =
        services_.dialogs->message("This will end your Staffora  session.", MessageButtons::OkCancel,
                                   MessageIcon::Question, "Exit - Staffora ");
    if (answer != MessageAnswer::Ok) return false;
    services_.busy_cursor();
    const std::string failure = services_.save_settings();
    if (!failure.empty()) {
        services_.normal_cursor();
        const MessageAnswer go_on = services_.dialogs->message(
            "The settings could not be saved: " + failure + kDoubleBreak +
                "The previous settings file is unchanged. Exit anyway and lose this session's "
                "changes?",
            MessageButtons::OkCancel, MessageIcon::Exclamation);
        // Cancelling here leaves saved_ false, so the destructor still tries to save.
        if (go_on != MessageAnswer::Ok) return false;
        services_.busy_cursor();
    }
    // Set before ending the process so the destructor does not save a second time; exiting_ below
    // likewise stops the quit filter and closeEvent from acting again.
    saved_ = true;
    services_.write_session_summary();
    services_.normal_cursor();
    services_.close_help();
    exiting_ = true;
    services_.end_process();
    return true;
}

void MainWindow::save_on_destroy() {
    if (saved_) return;
    // Set first, so this runs once; a failure text returned by save_settings is ignored here.
    saved_ = true;
    services_.stop_sound();
    services_.save_settings();
    services_.write_session_summary();
}

MessageAnswer MainWindow::confirm_close_all() {
    const MessageAnswer answer = services_.dialogs->message(
        "This will Close All Active Windows ", MessageButtons::OkCancel, MessageIcon::Information,
        "Staffora ");
    if (answer != MessageAnswer::Ok) return answer;
    services_.busy_cursor();
    // The flag is set only while the loop runs and is cleared again after it, including when a
    // window refuses to close.
    state_.closing_all = true;
    while (!mdi_->subWindowList().isEmpty()) {
        QMdiSubWindow* active = mdi_->activeSubWindow();
        // Without an active window, the first one in the list is closed, so the loop still moves
        // on.
        if (!active) active = mdi_->subWindowList().first();
        if (!active->close()) break;  // a window that refuses to close ends the loop
        // Detaching the window from the area before its deferred deletion keeps the next pass of
        // the loop from finding it again.
        active->setParent(nullptr);
        active->deleteLater();
    }
    state_.closing_all = false;
    services_.normal_cursor();
    return answer;
}

void MainWindow::play_classic(int number) {
    services_.busy_cursor();
    const ClassicEntry& entry = classic_entry(number);
    const QString text = QStringLiteral(" %1 - %2 ").arg(QString::fromStdString(entry.title),
                                                         QString::fromStdString(entry.composer));
    // Small screens and exactly 1280 by 720 centre the title: 800 wide centres it, while 1280 by
    // 1024 does not.
    const bool centre = state_.screen_width_px < 1024 ||
                        (state_.screen_width_px == 1280 && state_.screen_height_px == 720);
    launcher_->show_song_title(text, centre);
    // The MIDI file is named after the classic's base name and is played relative to the program
    // folder.
    services_.play_file(QString::fromStdString(entry.base_name + ".mid"));
    services_.normal_cursor();
}

void MainWindow::stop_music() {
    services_.stop_sound();
    launcher_->hide_song_title();
}

void MainWindow::update_sound_menu() {
    action(Command::ToggleSound)
        ->setText(QString::fromStdString(toggle_sound_caption(state_.settings.optional_sound)));
}

void MainWindow::toggle_sound() {
    // Turning sound off also stops the music and hides the song title; the menu caption then names
    // the state a further click would select.
    state_.settings.optional_sound = !state_.settings.optional_sound;
    std::string text = "Optional sound is now turned ON.";
    if (!state_.settings.optional_sound) {
        stop_music();
        text = "Optional sound is now turned OFF.";
    }
    services_.notices->show_notice(text, true, true, 0, 0, false);
    update_sound_menu();
    services_.normal_cursor();
}

void MainWindow::print_active() {
    QMdiSubWindow* active = mdi_->activeSubWindow();
    if (!active) {
        services_.dialogs->message("Cannot Print: No menu option active.", MessageButtons::Ok,
                                   MessageIcon::Information);
        return;
    }
    const std::string text =
        std::string("Print Active Menu Option?") + kDoubleBreak +
        "You may wish to set the background color of the option being printed to white, if the "
        "option has environmental controls. This will conserve printer toner / ink / ribbon." +
        kDoubleBreak + "Printer setup may need to be changed to landscape to print entire screen.";
    if (services_.dialogs->message(text, MessageButtons::YesNo, MessageIcon::Question, "Print") ==
        MessageAnswer::Yes) {
        // Prints the activity widget held inside the child window, not the child window's frame.
        services_.print_window_image(active->widget());
    }
}

void MainWindow::show_help_file(const QString& title, const QString& file) {
    services_.busy_cursor();
    // The busy cursor set here is undone by timer2_ once the event loop runs after show_help
    // returns.
    timer2_->start();
    services_.show_help(title, file);
}

void MainWindow::enable_sign_in() {
    const bool on = !state_.settings.sign_in_enabled;
    state_.settings.sign_in_enabled = on;
    // Setting the check mark here keeps the menu in step when the toggle comes from a launcher
    // button rather than the menu.
    action(Command::EnableSignIn)->setChecked(on);
    launcher_->set_studio_visible(on);
    if (on) {
        services_.dialogs->message(
            "Studio - Multi User Mode is now enabled. Activity logging will be assigned to the "
            "active user name.",
            MessageButtons::Ok, MessageIcon::Information);
    } else {
        services_.dialogs->message(
            std::string("Studio - Multi User Mode is now disabled. Activity logging will be "
                        "assigned anonymously.") +
                kDoubleBreak + "To view detailed log for Anonymous users, click the \"Log\" button.",
            MessageButtons::Ok, MessageIcon::Information);
        // Turning sign-in off drops the current user name and puts back the plain window title.
        state_.current_user.clear();
        setWindowTitle(" Staffora ");
    }
}

void MainWindow::bring_to_front() {
    // A minimised window comes back maximised; otherwise its size is left as it is.
    if (isMinimized()) showMaximized();
    show();
    raise();
    activateWindow();
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    // Filters every object in the application, so only the Quit event sent to the application
    // object is handled here; it saves without asking, ends the process and consumes the event.
    if (watched == qApp && event->type() == QEvent::Quit && !exiting_) {
        save_on_destroy();
        exiting_ = true;
        services_.end_process();
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // The window never closes by itself: the exit question decides.
    event->ignore();
    // Closing only ends the session through confirm_exit, which ends the process itself instead of
    // letting the window close.
    if (!exiting_) confirm_exit();
}

bool MainWindow::event(QEvent* event) {
    // Both branches check first_activation_done, so the layout work runs once, whichever of
    // activation or show comes first.
    if (event->type() == QEvent::WindowActivate && !launcher_->first_activation_done()) {
        first_activation();
    } else if (event->type() == QEvent::Show && !launcher_->first_activation_done()) {
        // A desktop that does not activate new windows still gets the launcher laid out.
        QTimer::singleShot(0, this, [this] {
            if (!launcher_->first_activation_done()) first_activation();
        });
    }
    return QMainWindow::event(event);
}

void MainWindow::first_activation() {
    launcher_->first_activation();
    state_.layout_a = true;
    // The window width is turned into twips first: for example 1024 pixels at 15 twips per pixel
    // gives 15360 twips.
    state_.layout_b = is_layout_b(width() * launcher_->twips_per_pixel());
    services_.normal_cursor();
}

}  // namespace staffora
