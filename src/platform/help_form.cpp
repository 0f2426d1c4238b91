/*
 * Builds the help dialog: a fixed 640 x 440 drawing area, a row of hidden captions naming staff
 * lines and spaces, and a bottom row with the help icon and OK. Callers show the captions they
 * need and run show_modal(). The captions and the note picture are hidden again once the dialog
 * closes. music_note_picture paints a small note with a stem and a flag at any height.
 */
#include "platform/help_form.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/window_services.h"

namespace staffora {

namespace {

constexpr QSize kDrawingSize(640, 440);

}  // namespace

QPixmap music_note_picture(int height) {
    // Width is 7/9 of the height by integer division, so 36 gives 28 x 36. The drawing below uses
    // a 36-unit space scaled to fit.
    QPixmap pixmap(height * 7 / 9, height);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(height / 36.0, height / 36.0);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    // The head is an ellipse rotated -20 degrees about (9, 29). The rotation and shift are then
    // undone, so the stem and the flag use plain coordinates.
    painter.translate(9, 29);
    painter.rotate(-20);
    painter.drawEllipse(QRectF(-7, -5, 14, 10));
    painter.rotate(20);
    painter.translate(-9, -29);
    painter.setPen(QPen(Qt::black, 2));
    painter.drawLine(QPointF(15, 28), QPointF(15, 3));
    QPainterPath flag(QPointF(15, 3));
    flag.cubicTo(QPointF(18, 10), QPointF(26, 12), QPointF(22, 22));
    // Without clearing the brush, the path would be filled as a closed shape instead of stroked as
    // a curve.
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(flag);
    return pixmap;
}

const char* help_caption_text(HelpCaption which) {
    switch (which) {
        case HelpCaption::BassLines:
            return " LINES: Good Boys Do Fine Always";
        case HelpCaption::BassSpaces:
            return " SPACES: All Cows Eat Grass";
        case HelpCaption::TrebleLines:
            return " LINES: Every Good Boy Does Fine";
        case HelpCaption::TrebleSpaces:
            return " SPACES: F A C E";
    }
    // Values outside the enum get an empty caption.
    return "";
}

HelpForm::HelpForm(QWidget* parent)
    : QDialog(parent),
      drawing_area_(new QWidget(this)),
      note_picture_(new QLabel),
      help_icon_(new QLabel(this)),
      ok_(new QPushButton(tr("&OK"), this)) {
    setAutoFillBackground(true);
    set_background(Qt::white);
    drawing_area_->setFixedSize(kDrawingSize);

    // The captions keep their place at the bottom whether or not they are shown.
    auto* caption_bar = new QWidget(this);
    caption_bar->setFixedHeight(40);
    auto* caption_row = new QHBoxLayout(caption_bar);
    caption_row->setContentsMargins(6, 0, 6, 0);
    for (std::size_t i = 0; i < captions_.size(); ++i) {
        // Index i is read as a HelpCaption, so captions_[i] lines up with the enum's order, which
        // caption() relies on.
        const auto which = static_cast<HelpCaption>(i);
        captions_[i] = new QLabel(QString::fromLatin1(help_caption_text(which)), caption_bar);
        captions_[i]->setTextFormat(Qt::PlainText);
        captions_[i]->hide();
        caption_row->addWidget(captions_[i]);
        // note_picture_ was made without a parent. Adding it to this layout reparents it to
        // caption_bar, right after the TrebleSpaces caption.
        if (which == HelpCaption::TrebleSpaces) caption_row->addWidget(note_picture_);
    }
    caption_row->addStretch(1);
    note_picture_->setPixmap(music_note_picture(36));
    note_picture_->hide();

    help_icon_->setPixmap(load_small_picture(QStringLiteral(":/launcher/26.png"), 32));
    auto* bottom_row = new QHBoxLayout;
    bottom_row->setContentsMargins(6, 0, 6, 6);
    bottom_row->addWidget(help_icon_, 0, Qt::AlignLeft | Qt::AlignBottom);
    bottom_row->addStretch(1);
    bottom_row->addWidget(ok_, 0, Qt::AlignRight | Qt::AlignBottom);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(drawing_area_);
    column->addWidget(caption_bar);
    column->addLayout(bottom_row);

    connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
    ok_->setDefault(true);
    trim_system_menu(this);
    adjustSize();
}

QLabel* HelpForm::caption(HelpCaption which) const {
    return captions_[static_cast<std::size_t>(which)];
}

void HelpForm::set_background(const QColor& colour) {
    QPalette coloured = palette();
    coloured.setColor(QPalette::Window, colour);
    setPalette(coloured);
}

void HelpForm::show_modal() {
    exec();
    hide_captions();
}

void HelpForm::hide_captions() {
    for (QLabel* label : captions_) label->hide();
    note_picture_->hide();
}

}  // namespace staffora
