/*
 * Builds a frameless, always-on-top start-up window with a pale blue background holding the title
 * picture, or the program's name in large bold text when the picture cannot be read. The label's
 * size comes from picture_area(), the layout fixes the window to fit it, and place_on_screen()
 * then positions it on the primary screen.
 */
#include "platform/title_page.h"

#include <QDir>
#include <QGuiApplication>
#include <QImageReader>
#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>

#include "platform/window_services.h"

namespace staffora {

namespace {

const QColor kPaleBlue(204, 229, 255);
constexpr int kBorder = 14;

// The picture area: the picture's own size, kept within 60 % of the screen each way.
QSize picture_area(const QSize& picture) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Without a screen the limit falls back to a fixed size.
    const QSize limit = screen ? screen->geometry().size() * 0.6 : QSize(768, 614);
    if (!picture.isValid()) return QSize(480, 270).boundedTo(limit);
    // Example: a 2000x1000 picture on a 1920x1080 screen has a 1152x648 limit and is scaled to
    // 1152x576; a picture within the limit keeps its own size.
    return picture.scaled(picture.boundedTo(limit), Qt::KeepAspectRatio);
}

QPixmap load_picture(const QString& path) {
    QImageReader reader(path);
    // The content decides the format because the picture's file name carries no image extension.
    reader.setDecideFormatFromContent(true);
    return QPixmap::fromImage(reader.read());
}

}  // namespace

TitlePage::TitlePage(const QString& program_folder, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      picture_(new QLabel(this)) {
    set_busy_cursor();
    setWindowTitle(QStringLiteral("Staffora"));
    QPalette pale = palette();
    pale.setColor(QPalette::Window, kPaleBlue);
    setPalette(pale);
    setAutoFillBackground(true);

    const QPixmap picture = load_picture(QDir(program_folder).filePath(kTitlePictureFile));
    has_picture_ = !picture.isNull();
    picture_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    picture_->setLineWidth(3);
    picture_->setAlignment(Qt::AlignCenter);
    // Six extra pixels leave room for the 3-pixel sunken frame on each side.
    picture_->setFixedSize(picture_area(picture.size()) + QSize(6, 6));
    if (has_picture_) {
        picture_->setScaledContents(true);
        picture_->setPixmap(picture);
    } else {
        QFont font = picture_->font();
        font.setPointSizeF(font.pointSizeF() * 3);
        font.setBold(true);
        picture_->setFont(font);
        picture_->setText(QStringLiteral("Staffora"));
    }
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(kBorder, kBorder, kBorder, kBorder);
    layout->addWidget(picture_, 0, Qt::AlignCenter);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    // The size is settled before placing, since place_on_screen() centres by the current width and
    // height.
    adjustSize();
    place_on_screen();
}

void TitlePage::place_on_screen() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect area = screen->geometry();
    // Example: a 600-pixel-high window on a 1080-pixel screen gets its top at y 160, a third of
    // the free 480.
    move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 3);
}

}  // namespace staffora
