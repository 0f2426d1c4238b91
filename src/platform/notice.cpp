/*
 * Implements INotices as a frameless grey dialog with a centred bold blue message, an optional OK
 * button and an optional printer picture. show_notice sets the text, blinking, height and
 * position, records the frame lines in twips for paintEvent, and then either runs modally until OK
 * or shows itself and returns. When no OK is shown, it holds for one second through the injected
 * wait function before returning. A close request or Escape ends a notice only through OK, so a
 * notice without OK cannot be dismissed that way.
 */
#include "platform/notice.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "platform/dialogs_qt.h"
#include "platform/window_services.h"

namespace staffora {

namespace {

constexpr int kWidthTwips = 5400;
constexpr int kMinHeightTwips = 1800;
constexpr int kBlinkMs = 750;
const QColor kGrey(192, 192, 192);
const QColor kMessageBlue(0, 0, 255);

}  // namespace

NoticeWindow::NoticeWindow(std::function<void(double)> wait, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint),
      wait_(wait ? std::move(wait) : [](double s) { wait_seconds(s); }),
      message_(new QLabel(this)),
      ok_(new QPushButton(tr("&OK"), this)),
      printer_(new QLabel(this)) {
    setWindowTitle(QString::fromLatin1(kDefaultMessageTitle));
    QPalette grey = palette();
    grey.setColor(QPalette::Window, kGrey);
    setPalette(grey);
    setAutoFillBackground(true);

    message_->setAlignment(Qt::AlignCenter);
    message_->setWordWrap(true);
    message_->setTextFormat(Qt::PlainText);
    QFont bold = message_->font();
    bold.setBold(true);
    bold.setPointSizeF(bold.pointSizeF() * 1.2);
    message_->setFont(bold);
    QPalette blue = message_->palette();
    blue.setColor(QPalette::WindowText, kMessageBlue);
    message_->setPalette(blue);
    QSizePolicy keep_place = message_->sizePolicy();
    keep_place.setRetainSizeWhenHidden(true);
    // Keeping its size while hidden stops the layout from jumping each time the blink timer hides
    // the message.
    message_->setSizePolicy(keep_place);

    printer_->setPixmap(load_small_picture(QStringLiteral(":/launcher/33.png"), 32));
    // Stays hidden until show_printer_picture asks for it.
    printer_->hide();

    auto* row = new QHBoxLayout;
    row->addWidget(printer_, 0, Qt::AlignVCenter);
    row->addWidget(message_, 1);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(14, 14, 14, 14);
    column->addLayout(row, 1);
    column->addWidget(ok_, 0, Qt::AlignHCenter);
    // The width is fixed at 5400 twips (360 px at 15 twips per pixel); fit_height sets the height
    // for each message.
    setFixedWidth(twips_to_pixels(kWidthTwips));

    blink_.setInterval(kBlinkMs);
    connect(&blink_, &QTimer::timeout, this,
            [this] { message_->setVisible(message_->isHidden()); });
    connect(ok_, &QPushButton::clicked, this, &NoticeWindow::press_ok);
}

void NoticeWindow::show_notice(const std::string& text, bool modal, bool ok_button, int x_twips,
                               int y_twips, bool blink) {
    // Ends any blinking left from the previous notice and makes the message visible again.
    stop_blinking();
    // A modal notice can only be left through OK, so it always has one.
    ok_->setVisible(ok_button || modal);
    message_->setText(message_display_text(text));
    if (blink) blink_.start();
    // The height is fitted after the text and the OK button's visibility are set, because both
    // change the height needed.
    fit_height();
    place(x_twips, y_twips);
    // The frame is laid out for the outer size of a window with a one-pixel border.
    frame_ = notice_frame_lines(pixels_to_twips(width() + 2), pixels_to_twips(height() + 2));
    update();
    if (modal) {
        exec();
    } else {
        show();
        raise();
        repaint();
    }
    // A notice without OK is held for one second before the call returns; with OK, a non-modal
    // notice stays open and the call returns at once. Either way, blinking lasts only while this
    // call runs.
    if (ok_->isHidden()) wait_(1.0);
    stop_blinking();
}

void NoticeWindow::hide_notice() {
    stop_blinking();
    hide();
}

void NoticeWindow::show_printer_picture(bool shown) {
    // The picture appears only if its pixmap loaded.
    printer_->setVisible(shown && !printer_->pixmap().isNull());
}

int NoticeWindow::width_twips() const { return pixels_to_twips(width()); }

void NoticeWindow::paintEvent(QPaintEvent* event) {
    QDialog::paintEvent(event);
    QPainter painter(this);
    // Scaling by 1 / twips per pixel lets the frame lines be drawn in twips; a pen width of 0
    // keeps each line one pixel wide.
    const double scale = 1.0 / twips_per_pixel();
    painter.scale(scale, scale);
    for (const FrameLine& line : frame_) {
        painter.setPen(QPen(line.shade == FrameShade::Light ? Qt::white : Qt::black, 0));
        painter.drawLine(line.x1, line.y1, line.x2, line.y2);
    }
}

void NoticeWindow::closeEvent(QCloseEvent* event) {
    // The close is always refused; only OK ends the notice, and only when the OK button is shown.
    event->ignore();
    if (!ok_->isHidden()) press_ok();
}

void NoticeWindow::reject() {
    // Escape counts as OK while the button is shown; otherwise it does nothing.
    if (!ok_->isHidden()) press_ok();
}

void NoticeWindow::press_ok() {
    // Sets the busy cursor before the dialog is accepted.
    set_busy_cursor();
    accept();
}

void NoticeWindow::stop_blinking() {
    blink_.stop();
    message_->setVisible(true);
}

void NoticeWindow::fit_height() {
    // The word-wrapped message's height depends on the fixed width, so heightForWidth is used when
    // the layout offers it.
    const int needed = layout()->hasHeightForWidth() ? layout()->heightForWidth(width())
                                                     : layout()->sizeHint().height();
    // Never shorter than 1800 twips (120 px at 15 twips per pixel).
    setFixedHeight(std::max(twips_to_pixels(kMinHeightTwips), needed));
}

void NoticeWindow::place(int x_twips, int y_twips) {
    // An x of 0 or less centres the window, and y is then ignored.
    if (x_twips <= 0) {
        centre_on_screen(this);
    } else {
        move(twips_to_pixels(x_twips), twips_to_pixels(y_twips));
    }
}

}  // namespace staffora
