// Help viewer, shared help window, about box, title page and the shipped help documents.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollBar>
#include <QSet>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTimer>

#include "platform/about_box.h"
#include "platform/help_form.h"
#include "platform/help_viewer.h"
#include "platform/title_page.h"
#include "platform/window_services.h"

namespace staffora {
namespace {

const QString kTitle = QString::fromLatin1(kStafforaHelpTitle);

void write_file(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

class HelpViewerTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        QByteArray page = "<html><body><p><a href=\"#far\">down</a></p>";
        for (int i = 0; i < 200; ++i) page += "<p>filler</p>";
        page += "<h2 id=\"far\">Far away</h2><a href=\"file:///etc/passwd\">x</a></body></html>";
        write_file(folder.filePath("zelka.hlp"), page);
    }
    QTemporaryDir folder;
};

TEST_F(HelpViewerTest, SecondShowBringsBackTheSameWindow) {
    HelpViewer viewer(folder.path());
    viewer.show_staffora_help();
    QWidget* first = viewer.window(kTitle);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->windowTitle(), "Staffora Help");
    EXPECT_TRUE(first->isVisible());

    viewer.show_staffora_help();
    EXPECT_EQ(viewer.window(kTitle), first);

    viewer.close_all();
    EXPECT_FALSE(first->isVisible());
}

TEST_F(HelpViewerTest, InPageLinksMoveAndBackReturns) {
    HelpViewer viewer(folder.path());
    viewer.show_staffora_help();
    QTextBrowser* browser = viewer.browser(kTitle);
    ASSERT_NE(browser, nullptr);
    browser->resize(400, 300);
    EXPECT_FALSE(browser->isBackwardAvailable());

    emit browser->anchorClicked(QUrl("#far"));
    EXPECT_EQ(browser->source().fragment(), "far");
    EXPECT_GT(browser->verticalScrollBar()->value(), 0);
    EXPECT_TRUE(browser->isBackwardAvailable());

    browser->backward();
    EXPECT_TRUE(browser->source().fragment().isEmpty());
}

TEST_F(HelpViewerTest, LinksOutsideTheFileAreNotFollowed) {
    HelpViewer viewer(folder.path());
    viewer.show_staffora_help();
    QTextBrowser* browser = viewer.browser(kTitle);
    const QUrl before = browser->source();
    emit browser->anchorClicked(QUrl("file:///etc/passwd"));
    emit browser->anchorClicked(QUrl("other.hlp"));
    EXPECT_EQ(browser->source(), before);
}

TEST_F(HelpViewerTest, MissingFileShowsAMessage) {
    HelpViewer viewer(folder.path());
    viewer.show_terms_help();
    QTextBrowser* browser = viewer.browser(QString::fromLatin1(kTermsHelpTitle));
    ASSERT_NE(browser, nullptr);
    EXPECT_EQ(viewer.window(QString::fromLatin1(kTermsHelpTitle))->windowTitle(),
              "Staffora Terms Help");
    EXPECT_TRUE(browser->toPlainText().contains("terms.hlp could not be found"));
    viewer.close_all();
}

TEST(HelpForm, CaptionsAreHiddenUntilAHelpShowsThemAndHiddenAgainAfter) {
    HelpForm form;
    EXPECT_EQ(form.caption(HelpCaption::BassLines)->text(), " LINES: Good Boys Do Fine Always");
    EXPECT_EQ(form.caption(HelpCaption::BassSpaces)->text(), " SPACES: All Cows Eat Grass");
    EXPECT_EQ(form.caption(HelpCaption::TrebleLines)->text(), " LINES: Every Good Boy Does Fine");
    EXPECT_EQ(form.caption(HelpCaption::TrebleSpaces)->text(), " SPACES: F A C E");
    EXPECT_TRUE(form.caption(HelpCaption::TrebleLines)->isHidden());

    form.caption(HelpCaption::TrebleLines)->show();
    form.note_picture()->show();
    QTimer::singleShot(0, form.ok_button(), &QPushButton::click);
    form.show_modal();

    EXPECT_FALSE(form.isVisible());
    EXPECT_TRUE(form.caption(HelpCaption::TrebleLines)->isHidden());
    EXPECT_TRUE(form.note_picture()->isHidden());
}

TEST(AboutBox, ShownTwiceIsTheSameBoxAndClosingOnlyHidesIt) {
    AboutBox about(QStringLiteral("Linux"));
    EXPECT_EQ(about.windowTitle(), "About \"Staffora\"");
    EXPECT_FALSE(about.windowFlags().testFlag(Qt::WindowCloseButtonHint));
    for (int time = 0; time < 2; ++time) {
        SCOPED_TRACE(time);
        QTimer::singleShot(0, about.ok_button(), &QPushButton::click);
        about.show_modal();
        EXPECT_FALSE(about.isVisible());
    }
    QTimer::singleShot(0, &about, &QWidget::close);
    about.show_modal();
    EXPECT_FALSE(about.isVisible());
}

TEST(TitlePage, WithoutItsPictureItStillShowsAndSitsAThirdDown) {
    QTemporaryDir empty;
    TitlePage page(empty.path());
    EXPECT_FALSE(page.has_picture());
    EXPECT_TRUE(busy_cursor_shown());
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    EXPECT_EQ(page.x(), screen.x() + (screen.width() - page.width()) / 2);
    EXPECT_EQ(page.y(), screen.y() + (screen.height() - page.height()) / 3);
    set_normal_cursor();
}

TEST(TitlePage, LoadsThePictureWhateverItsExtension) {
    QTemporaryDir folder;
    QImage image(64, 32, QImage::Format_RGB32);
    image.fill(Qt::red);
    ASSERT_TRUE(image.save(folder.filePath("title.grf"), "PNG"));
    TitlePage page(folder.path());
    EXPECT_TRUE(page.has_picture());
    set_normal_cursor();
}

// The help documents that ship: HTML that declares its encoding, names its title, loads nothing
// from outside and whose in-page links all lead somewhere.
TEST(ShippedHelp, DocumentsAreSelfContainedWithWorkingLinks) {
    const QString source = QStringLiteral(STAFFORA_TEST_SOURCE_DIR);
    const QString data = source + "/src/data/files/";
    for (const char* name : {kStafforaHelpFile, kTermsHelpFile}) {
        SCOPED_TRACE(name);
        QFile file(data + name);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QString html = QString::fromUtf8(file.readAll());
        EXPECT_TRUE(html.contains("<meta charset=\"utf-8\">", Qt::CaseInsensitive));
        EXPECT_FALSE(html.contains(QRegularExpression(R"re((src|href)\s*=\s*"(?!#|https?://))re")));

        QSet<QString> targets;
        for (const auto& m :
             QRegularExpression(R"re(\b(?:id|name)="([^"]+)")re").globalMatch(html)) {
            targets.insert(m.captured(1));
        }
        int links = 0;
        for (const auto& m : QRegularExpression(R"re(href="#([^"]+)")re").globalMatch(html)) {
            ++links;
            EXPECT_TRUE(targets.contains(m.captured(1))) << m.captured(1).toStdString();
        }
        EXPECT_GT(links, 10);
    }
}

}  // namespace
}  // namespace staffora
