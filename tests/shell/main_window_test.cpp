/*
 * Drives MainWindow through ShellFixture, which hands it scripted dialog answers, recorded notices
 * and a fake random source. Every desktop effect goes through a callback that appends a word to
 * `calls`, so tests can check both the dialog texts and the order of effects. The tests cover exit
 * and close confirmations, the save, summary and end order, failed saves, sound and sign-in
 * toggles, random and chosen songs, Close All, printing, help, hover tips and the window menu.
 * Where timers or deferred deletes must run, a test spins the event loop briefly with
 * QTimer::singleShot and QCoreApplication::exec.
 */
#include "shell/main_window.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QAbstractItemView>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QWheelEvent>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

#include "shell/launcher_panel.h"
#include "support/fakes.h"

namespace staffora {
namespace {

using staffora::testing::FakeRandom;
using staffora::testing::ScriptedDialogs;

// A main window whose desktop effects are recorded instead of carried out.
struct ShellFixture : ::testing::Test {
    // The window changes this object in place; tests read settings and flags from it after running
    // commands.
    RunState state;
    ScriptedDialogs dialogs;
    RecordingNotices notices;
    FakeRandom random;
    std::vector<std::string> calls;
    // A non-empty text makes save_settings fail with that message, which the window then shows in
    // a dialog.
    std::string save_failure;
    std::unique_ptr<MainWindow> window;

    void SetUp() override {
        state.settings = default_settings();
        ShellServices s;
        s.dialogs = &dialogs;
        s.notices = &notices;
        s.random = &random;
        // Each service callback captures a copy of `record`, which appends to `calls` through the
        // fixture's `this`.
        const auto record = [this](std::string what) { calls.push_back(std::move(what)); };
        s.show_help = [record](const QString& title, const QString& file) {
            record("help " + title.toStdString() + " " + file.toStdString());
        };
        s.close_help = [record] { record("close help"); };
        s.open_web = [record](const QString& url) { record("web " + url.toStdString()); return true; };
        s.show_about = [record] { record("about"); };
        s.print_window_image = [record](QWidget*) { record("print window"); };
        s.printer_setup = [record] { record("printer setup"); };
        s.play_file = [record](const QString& f) { record("play " + f.toStdString()); };
        s.stop_sound = [record] { record("stop"); };
        s.save_settings = [this, record] { record("save"); return save_failure; };
        s.write_session_summary = [record] { record("summary"); };
        // The cursor callbacks record nothing, so cursor changes never appear in `calls`.
        s.busy_cursor = [] {};
        s.normal_cursor = [] {};
        s.end_process = [record] { record("end"); };
        window = std::make_unique<MainWindow>(state, s);
        window->resize(1280, 960);
        window->first_activation();
    }
    void TearDown() override {
        calls.clear();
        window.reset();
    }
    bool called(const std::string& what) const {
        return std::find(calls.begin(), calls.end(), what) != calls.end();
    }
};

TEST_F(ShellFixture, ExitCancelledKeepsRunningAndSavesNothing) {
    // Answers are taken in order, one for each dialog shown.
    dialogs.answers = {MessageAnswer::Cancel};
    EXPECT_FALSE(window->confirm_exit());
    ASSERT_EQ(dialogs.shown.size(), 1u);
    // The exact text is checked, including the doubled space and the title's trailing space.
    EXPECT_EQ(dialogs.shown[0].text, "This will end your Staffora  session.");
    EXPECT_EQ(dialogs.shown[0].title, "Exit - Staffora ");
    EXPECT_EQ(dialogs.shown[0].buttons, MessageButtons::OkCancel);
    EXPECT_TRUE(calls.empty());
}

TEST_F(ShellFixture, ExitConfirmedSavesThenSummaryThenEnds) {
    dialogs.answers = {MessageAnswer::Ok};
    EXPECT_TRUE(window->confirm_exit());
    // The save comes first, then the summary, closing help and ending the process.
    EXPECT_EQ(calls, (std::vector<std::string>{"save", "summary", "close help", "end"}));
    // The confirmed exit has already saved, so destroying the window adds no calls.
    window.reset();  // already saved: destroying the window saves nothing more
    EXPECT_EQ(calls.size(), 4u);
}

TEST_F(ShellFixture, FailedSaveIsReportedAndCancelKeepsTheSession) {
    save_failure = "cannot write zelka.set.tmp: No space left on device";
    // Ok confirms the exit; the save then fails, a second dialog shows the error, and Cancel there
    // keeps the session running.
    dialogs.answers = {MessageAnswer::Ok, MessageAnswer::Cancel};
    EXPECT_FALSE(window->confirm_exit());
    ASSERT_EQ(dialogs.shown.size(), 2u);
    EXPECT_NE(dialogs.shown[1].text.find("No space left on device"), std::string::npos);
    EXPECT_FALSE(called("end"));
    EXPECT_FALSE(called("summary"));
}

TEST_F(ShellFixture, ClosingTheWindowIsRefusedAndAsksFirst) {
    dialogs.answers = {MessageAnswer::Cancel};
    // close() returns false because the close is refused while the exit question is asked;
    // answering Cancel leaves the window open.
    EXPECT_FALSE(window->close());
    EXPECT_EQ(dialogs.shown.size(), 1u);
}

TEST_F(ShellFixture, DestroyingTheWindowSavesOnce) {
    // After save_on_destroy, destruction stops sound, saves and writes the summary, but does not
    // end the process.
    window->save_on_destroy();
    window.reset();
    EXPECT_EQ(calls, (std::vector<std::string>{"stop", "save", "summary"}));
}

TEST_F(ShellFixture, ToggleSoundFlipsTheSettingAndTheCaption) {
    // Sound is on by default, and the caption names the state that running the command switches
    // to.
    ASSERT_TRUE(state.settings.optional_sound);
    EXPECT_EQ(window->action(Command::ToggleSound)->text(), "&Toggle Sound - OFF");
    window->run_command(Command::ToggleSound);
    EXPECT_FALSE(state.settings.optional_sound);
    EXPECT_TRUE(called("stop"));
    ASSERT_EQ(notices.shown.size(), 1u);
    EXPECT_EQ(notices.shown[0].text, "Optional sound is now turned OFF.");
    EXPECT_TRUE(notices.shown[0].modal && notices.shown[0].ok_button);
    EXPECT_EQ(window->action(Command::ToggleSound)->text(), "&Toggle Sound - ON");
    window->run_command(Command::ToggleSound);
    EXPECT_EQ(notices.shown[1].text, "Optional sound is now turned ON.");
}

TEST_F(ShellFixture, PianoClickPlaysTheRandomClassicAndShowsItsTitle) {
    random.values = {0.99};  // int(0.99 * 45) = 44
    window->run_command(Command::PlayRandomClassic);
    EXPECT_TRUE(called("play wooden.mid"));
    EXPECT_EQ(window->launcher()->song_title_label()->text(), " Parade - Wooden Soldier - Jessel ");
    window->run_command(Command::StopMusic);
    // StopMusic hides the song title again.
    EXPECT_FALSE(window->launcher()->song_title_label()->isVisibleTo(window->launcher()));
}

TEST_F(ShellFixture, SignInToggleShowsStudioButtonsAndClearsTheUser) {
    // Button 40 stays hidden until sign-in is enabled; buttons 40 and 44 are both checked here.
    EXPECT_FALSE(window->launcher()->button(40)->isVisibleTo(window->launcher()));
    window->run_command(Command::EnableSignIn);
    EXPECT_TRUE(state.settings.sign_in_enabled);
    EXPECT_TRUE(window->action(Command::EnableSignIn)->isChecked());
    EXPECT_TRUE(window->launcher()->button(44)->isVisibleTo(window->launcher()));
    window->run_command(Command::EnableSignIn);
    EXPECT_FALSE(window->launcher()->button(40)->isVisibleTo(window->launcher()));
    // Turning sign-in off clears the current user, resets the title and explains the change in a
    // dialog.
    EXPECT_EQ(state.current_user, "");
    EXPECT_EQ(window->windowTitle(), " Staffora ");
    EXPECT_EQ(dialogs.shown.back().text,
              "Studio - Multi User Mode is now disabled. Activity logging will be assigned "
              "anonymously.\r\n\r\nTo view detailed log for Anonymous users, click the \"Log\" "
              "button.");
}

TEST_F(ShellFixture, CloseAllClosesEveryChildAndBringsTheLauncherBack) {
    window->hide_launcher();
    // The launcher is hidden first so the test can check that Close All brings it back.
    window->add_child_window(new QLabel("one"));
    window->add_child_window(new QLabel("two"));
    dialogs.answers = {MessageAnswer::Cancel};
    EXPECT_EQ(window->confirm_close_all(), MessageAnswer::Cancel);
    EXPECT_EQ(window->mdi_area()->subWindowList().size(), 2);
    dialogs.answers = {MessageAnswer::Ok};
    EXPECT_EQ(window->confirm_close_all(), MessageAnswer::Ok);
    EXPECT_TRUE(window->mdi_area()->subWindowList().isEmpty());
    EXPECT_FALSE(state.closing_all);
    // Closed sub-windows are deleted later; flushing deferred deletes and running the loop for 20
    // ms lets any queued work finish before the launcher is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QTimer::singleShot(20, [] { QCoreApplication::exit(); });
    QCoreApplication::exec();
    EXPECT_TRUE(window->launcher_container()->isVisibleTo(window.get()));
}

TEST_F(ShellFixture, PrintActiveWithoutAChildExplainsWhy) {
    window->run_command(Command::PrintActive);
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].text, "Cannot Print: No menu option active.");
    EXPECT_FALSE(called("print window"));
}

TEST_F(ShellFixture, HelpEntriesOpenTheirTitledViewers) {
    window->run_command(Command::HelpStaffora);
    window->run_command(Command::HelpTerms);
    window->run_command(Command::About);
    EXPECT_EQ(calls, (std::vector<std::string>{"help Staffora Help zelka.hlp",
                                               "help Staffora Terms Help terms.hlp", "about"}));
}

TEST_F(ShellFixture, HoverShowsTheHoverIconAndTheTipOnceAfterTheTimer) {
    LauncherPanel* panel = window->launcher();
    panel->mouse_over_button(12);  // entering a new button only makes it current
    EXPECT_EQ(panel->hovered_button(), 12);
    EXPECT_FALSE(panel->highlight_shown());
    panel->mouse_over_button(12);  // moving over it starts the tip timer
    EXPECT_TRUE(panel->highlight_shown());
    EXPECT_TRUE(panel->tip_timer()->isActive());
    EXPECT_EQ(panel->tip_timer()->interval(), 500);
    panel->show_tip_now();
    EXPECT_EQ(panel->tip_label()->text(), " Treble Sight Read ");
    const QPoint first = panel->tip_label()->pos();
    panel->show_tip_now();  // a second tick over the same button leaves the tip alone
    EXPECT_EQ(panel->tip_label()->pos(), first);
    panel->mouse_over_background();
    EXPECT_FALSE(panel->tip_label()->isVisibleTo(panel));
    EXPECT_FALSE(panel->highlight_shown());
}

TEST_F(ShellFixture, SongListPlaysTheChosenTitleAndNothingForItsHeading) {
    QComboBox* list = window->launcher()->song_list();
    ASSERT_EQ(list->count(), 46);
    EXPECT_EQ(list->itemText(0), "Choose From List");
    emit list->activated(0);
    EXPECT_TRUE(calls.empty());
    emit list->activated(1);  // "Barber of Seville"
    EXPECT_TRUE(called("play barber.mid"));
}

}  // namespace
}  // namespace staffora

namespace staffora {
namespace {

TEST_F(ShellFixture, MovingOverThePianoShowsTheHintAndTheStopButton) {
    window->show();
    LauncherPanel* panel = window->launcher();
    // Both widgets are found by their object names.
    auto* hint = panel->findChild<QLabel*>("Label2");
    auto* stop = panel->findChild<QToolButton*>("kill_sound_but");
    const QPointF at(5, 5);
    // A mouse move over the piano picture shows the hint and the stop button; a move over the
    // panel itself hides them again.
    QMouseEvent over_piano(QEvent::MouseMove, at, panel->piano_picture()->mapToGlobal(at),
                           Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(panel->piano_picture(), &over_piano);
    EXPECT_TRUE(hint->isVisibleTo(panel));
    EXPECT_TRUE(stop->isVisibleTo(panel));
    QMouseEvent over_panel(QEvent::MouseMove, at, panel->mapToGlobal(at), Qt::NoButton,
                           Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(panel, &over_panel);
    EXPECT_FALSE(hint->isVisibleTo(panel));
    EXPECT_FALSE(stop->isVisibleTo(panel));
}

}  // namespace
}  // namespace staffora

namespace staffora {
namespace {

TEST_F(ShellFixture, WindowMenuListsTheOpenChildWindows) {
    window->add_child_window(new QLabel("one"));
    window->add_child_window(new QLabel("two"));
    window->mdi_area()->subWindowList()[0]->setWindowTitle("Treble Sight Read");
    window->mdi_area()->subWindowList()[1]->setWindowTitle("Bass Piano Keys");
    // The window menu is found as the parent of the Close All action.
    auto* menu = qobject_cast<QMenu*>(window->action(Command::CloseAll)->parent());
    ASSERT_NE(menu, nullptr);
    // The menu fills itself on aboutToShow; a second fill must not duplicate the entries.
    emit menu->aboutToShow();
    emit menu->aboutToShow();  // filling twice lists each window once
    QStringList listed;
    for (QAction* a : menu->actions()) {
        // Keeps only the numbered window entries, whose text starts with '&' and a digit.
        if (a->text().startsWith('&') && a->text().size() > 2 && a->text()[1].isDigit()) {
            listed << a->text();
        }
    }
    EXPECT_EQ(listed, (QStringList{"&1 Treble Sight Read", "&2 Bass Piano Keys"}));
}

}  // namespace
}  // namespace staffora

namespace staffora {
namespace {

// A child window that records whether Close All was running when it was asked to close, and
// can refuse.
class ChildProbe : public QLabel {
public:
    // `state` and `seen` are held by reference, so they must outlive the probe.
    ChildProbe(RunState& state, bool refuse, std::vector<bool>& seen)
        : QLabel("child"), state_(state), refuse_(refuse), seen_(seen) {}

protected:
    // Records whether Close All was running at each close request; ignoring the event keeps the
    // sub-window open.
    void closeEvent(QCloseEvent* event) override {
        seen_.push_back(state_.closing_all);
        if (refuse_) event->ignore();
    }

private:
    RunState& state_;
    bool refuse_;
    std::vector<bool>& seen_;
};

TEST_F(ShellFixture, CloseAllMarksTheRunAndStopsAtAWindowThatRefuses) {
    std::vector<bool> seen;
    auto* refuser = new ChildProbe(state, true, seen);
    window->add_child_window(new ChildProbe(state, false, seen));
    window->add_child_window(refuser);
    dialogs.answers = {MessageAnswer::Ok};
    // Every close request seen must have had closing_all set, the flag must be cleared afterwards,
    // and the refusing window must remain.
    window->confirm_close_all();  // must not loop for ever on the window that refuses
    ASSERT_FALSE(seen.empty());
    for (bool closing_all : seen) EXPECT_TRUE(closing_all);
    EXPECT_FALSE(state.closing_all);
    const QList<QMdiSubWindow*> left = window->mdi_area()->subWindowList();
    ASSERT_FALSE(left.isEmpty());
    EXPECT_TRUE(std::any_of(left.begin(), left.end(),
                            [refuser](QMdiSubWindow* w) { return w->widget() == refuser; }));
}

TEST_F(ShellFixture, SongListRefusesTypingAndTheWheel) {
    QComboBox* list = window->launcher()->song_list();
    QKeyEvent type_w(QEvent::KeyPress, Qt::Key_W, Qt::NoModifier, "W");
    QKeyEvent press_return(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    // Typing W and Return into the combo box, its popup view and the view's viewport must not
    // change the choice.
    for (QObject* target : {static_cast<QObject*>(list), static_cast<QObject*>(list->view()),
                            static_cast<QObject*>(list->view()->viewport())}) {
        QCoreApplication::sendEvent(target, &type_w);
        QCoreApplication::sendEvent(target, &press_return);
    }
    // One notch of the wheel, with angleDelta (0, -120).
    QWheelEvent wheel(QPointF(5, 5), QPointF(5, 5), QPoint(), QPoint(0, -120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(list, &wheel);
    EXPECT_EQ(list->currentIndex(), 0);
    EXPECT_TRUE(calls.empty());
}

TEST_F(ShellFixture, PlayButtonHidesTheSongList) {
    window->launcher()->song_list()->show();
    // Playing a random classic hides the song list even when it was shown.
    window->run_command(Command::PlayRandomClassic);
    EXPECT_TRUE(window->launcher()->song_list()->isHidden());
}

TEST_F(ShellFixture, DesktopQuitSavesWithoutAsking) {
    // A Quit event sent to the application saves without asking: stop, save, summary, end.
    QEvent quit(QEvent::Quit);
    QCoreApplication::sendEvent(qApp, &quit);
    EXPECT_TRUE(dialogs.shown.empty());
    EXPECT_EQ(calls, (std::vector<std::string>{"stop", "save", "summary", "end"}));
}

TEST_F(ShellFixture, KeepingTheMouseMovingOverAButtonDoesNotDelayTheTip) {
    LauncherPanel* panel = window->launcher();
    panel->mouse_over_button(3);
    panel->mouse_over_button(3);
    // The time left is read right after the timer starts; the 30 ms loop lets it count down.
    const int started = panel->tip_timer()->remainingTime();
    QTimer::singleShot(30, [] { QCoreApplication::exit(); });
    QCoreApplication::exec();
    // Because the move does not restart the timer, less time is left than at the start.
    panel->mouse_over_button(3);  // a later move leaves the running timer alone
    EXPECT_LT(panel->tip_timer()->remainingTime(), started);
}

}  // namespace
}  // namespace staffora

namespace staffora {
namespace {

TEST_F(ShellFixture, PrintActiveAsksFirstAndPrintsTheActiveChildOnYes) {
    window->show();
    window->add_child_window(new QLabel("sheet"));
    window->mdi_area()->setActiveSubWindow(window->mdi_area()->subWindowList().first());
    // A window without an active sub-window cannot be tested here, so the test is skipped.
    if (!window->mdi_area()->activeSubWindow()) GTEST_SKIP() << "no active child on this platform";
    // No declines the first print; Yes accepts the second, which prints the active child.
    dialogs.answers = {MessageAnswer::No, MessageAnswer::Yes};
    window->run_command(Command::PrintActive);
    EXPECT_FALSE(called("print window"));
    window->run_command(Command::PrintActive);
    EXPECT_TRUE(called("print window"));
    ASSERT_EQ(dialogs.shown.size(), 2u);
    EXPECT_EQ(dialogs.shown[0].title, "Print");
    EXPECT_EQ(dialogs.shown[0].buttons, MessageButtons::YesNo);
    // rfind with position 0 checks that the text starts with this prefix.
    EXPECT_EQ(dialogs.shown[0].text.rfind("Print Active Menu Option?\r\n\r\nYou may wish", 0), 0u);
}

}  // namespace
}  // namespace staffora
