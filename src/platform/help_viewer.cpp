/*
 * Keeps one top-level window per help title in a map, each a QTextBrowser under a Back, Forward
 * and Contents toolbar, built on the first request and reused after that. show reloads the file
 * only while the window is hidden, so raising a visible window keeps its page and history. The
 * browser opens no links itself: anchorClicked routes every click to follow_link, which hands web
 * addresses to open_web_address and follows only anchors inside the current file. A missing or
 * unreadable file shows an inline HTML notice instead of an empty view.
 */
#include "platform/help_viewer.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QTextBrowser>
#include <QToolBar>
#include <QUrl>
#include <QVBoxLayout>
#include <QWidget>

#include "platform/web.h"

namespace staffora {

namespace {

constexpr QSize kWindowSize(760, 600);

QString missing_file_page(const QString& file_name) {
    return QStringLiteral(
               "<html><body style=\"font-family: sans-serif; margin: 24px;\">"
               "<h2>Help is not available</h2>"
               "<p>The help file <b>%1</b> could not be found in the Staffora program folder.</p>"
               "<p>Reinstalling Staffora puts the help files back in place.</p>"
               "</body></html>")
        .arg(file_name.toHtmlEscaped());
}

}  // namespace

HelpViewer::HelpViewer(QString program_folder, QObject* parent)
    : QObject(parent), folder_(std::move(program_folder)) {}

// The windows are created without a parent, so the viewer deletes them itself; a window already
// destroyed reads as null through its QPointer, and deleting null does nothing.
HelpViewer::~HelpViewer() {
    for (auto& [title, viewer] : viewers_) delete viewer.window;
}

void HelpViewer::show(const QString& title, const QString& file_name) {
    // operator[] inserts an empty Viewer for a new title, and its null window makes the next line
    // build one.
    Viewer& viewer = viewers_[title];
    if (!viewer.window) viewer = make_viewer(title);
    // A hidden window, whether new or closed earlier, starts again at the top of the file; a
    // visible one keeps the page the reader is on.
    if (!viewer.window->isVisible()) load(viewer.browser, file_name);
    // showNormal also restores a minimised window before it is raised.
    viewer.window->showNormal();
    viewer.window->raise();
    viewer.window->activateWindow();
}

void HelpViewer::close_all() {
    for (auto& [title, viewer] : viewers_) {
        if (viewer.window) viewer.window->close();
    }
}

QWidget* HelpViewer::window(const QString& title) const {
    const auto found = viewers_.find(title);
    // Also gives nullptr once the window has been destroyed, because the QPointer then reads null.
    return found == viewers_.end() ? nullptr : found->second.window.data();
}

QTextBrowser* HelpViewer::browser(const QString& title) const {
    const auto found = viewers_.find(title);
    // The window is checked as well because browser is a plain pointer that would dangle once its
    // parent window is gone.
    return found == viewers_.end() || !found->second.window ? nullptr : found->second.browser;
}

HelpViewer::Viewer HelpViewer::make_viewer(const QString& title) {
    auto* window = new QWidget(nullptr, Qt::Window);
    window->setWindowTitle(title);
    window->resize(kWindowSize);
    auto* browser = new QTextBrowser(window);
    // With both turned off, every click arrives only through anchorClicked, so follow_link alone
    // decides what is followed.
    browser->setOpenLinks(false);
    browser->setOpenExternalLinks(false);
    auto* tools = new QToolBar(window);
    QAction* back = tools->addAction(tr("Back"), browser, &QTextBrowser::backward);
    QAction* forward = tools->addAction(tr("Forward"), browser, &QTextBrowser::forward);
    tools->addAction(tr("Contents"), browser, &QTextBrowser::home);
    back->setShortcut(QKeySequence::Back);
    forward->setShortcut(QKeySequence::Forward);
    // Both start disabled; backwardAvailable and forwardAvailable enable them once there is
    // history.
    back->setEnabled(false);
    forward->setEnabled(false);
    connect(browser, &QTextBrowser::backwardAvailable, back, &QAction::setEnabled);
    connect(browser, &QTextBrowser::forwardAvailable, forward, &QAction::setEnabled);
    connect(browser, &QTextBrowser::anchorClicked, this,
            [this, browser](const QUrl& link) { follow_link(browser, link); });
    auto* layout = new QVBoxLayout(window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(tools);
    layout->addWidget(browser);
    return {window, browser};
}

void HelpViewer::load(QTextBrowser* browser, const QString& file_name) {
    const QFileInfo file(QDir(folder_), file_name);
    // Clearing the history first stops Back from returning to a page of an earlier opening.
    browser->clearHistory();
    if (file.isFile() && file.isReadable()) {
        browser->setSource(QUrl::fromLocalFile(file.absoluteFilePath()),
                           QTextDocument::HtmlResource);
    } else {
        // The empty source makes follow_link scroll within this notice page instead of resolving
        // links against a file that is not there.
        browser->setSource(QUrl());
        browser->setHtml(missing_file_page(file_name));
    }
}

void HelpViewer::follow_link(QTextBrowser* browser, const QUrl& link) {
    const QString scheme = link.scheme().toLower();
    if (scheme == QLatin1String("http") || scheme == QLatin1String("https")) {
        open_web_address(link.toString());
        return;
    }
    // Only places inside the help file itself are followed; nothing is run or opened.
    if (link.isRelative() && link.path().isEmpty() && link.hasFragment()) {
        // With no source (the missing-file page) the anchor can only be scrolled to; otherwise
        // resolving it against the file URL, for example "#notes" against the file of zelka.hlp,
        // gives a same-file URL, so the jump enters history and Back works.
        if (browser->source().isEmpty()) {
            browser->scrollToAnchor(link.fragment());
        } else {
            browser->setSource(browser->source().resolved(link), QTextDocument::HtmlResource);
        }
    }
}

}  // namespace staffora
