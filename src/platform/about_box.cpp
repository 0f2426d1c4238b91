/*
 * Builds the about dialog on a white background: the program icon appears framed in all four
 * corners of a three-by-three grid, the middle cell holds a centred column of the title, the "32
 * Bit" line, a dashed rule and the caller's operating-system line, and the OK button sits between
 * the two bottom icons. The icon comes from the resource file and falls back to music_note_picture
 * when that pixmap is null. Closing the window only hides it, so the same object can be shown
 * again through show_modal, which runs exec.
 */
#include "platform/about_box.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/help_form.h"
#include "platform/window_services.h"

namespace staffora {

namespace {

// Side of the icon in pixels; each framed label is kIconSize + 8 = 48 pixels square, leaving room
// around the pixmap for its 2-pixel raised box frame.
constexpr int kIconSize = 40;

// A thick dashed line across the box.
class DashedRule final : public QWidget {
public:
    explicit DashedRule(QWidget* parent) : QWidget(parent) { setFixedHeight(10); }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        // A 4-pixel navy dashed pen with flat caps, drawn across the full width at half of the
        // fixed 10-pixel height.
        QPen pen(QColor(0, 0, 128), 4, Qt::DashLine, Qt::FlatCap);
        painter.setPen(pen);
        painter.drawLine(0, height() / 2, width(), height() / 2);
    }
};

QLabel* framed_icon(QWidget* parent, const QPixmap& icon) {
    auto* label = new QLabel(parent);
    label->setFrameStyle(QFrame::Box | QFrame::Raised);
    label->setLineWidth(2);
    label->setFixedSize(kIconSize + 8, kIconSize + 8);
    label->setAlignment(Qt::AlignCenter);
    label->setPixmap(icon);
    return label;
}

// The size is scaled from the label's default font, so 2.4 gives the title 2.4 times the normal
// point size; plain-text format keeps os_text from being read as rich text.
QLabel* centred_text(QWidget* parent, const QString& text, double point_scale, bool bold) {
    auto* label = new QLabel(text, parent);
    label->setAlignment(Qt::AlignCenter);
    label->setTextFormat(Qt::PlainText);
    QFont font = label->font();
    font.setPointSizeF(font.pointSizeF() * point_scale);
    font.setBold(bold);
    label->setFont(font);
    return label;
}

}  // namespace

AboutBox::AboutBox(const QString& os_text, QWidget* parent)
    : QDialog(parent), ok_(new QPushButton(tr("&OK"), this)) {
    setWindowTitle(QStringLiteral("About \"Staffora\""));
    // Setting the Window colour alone is not enough; autoFillBackground makes the dialog actually
    // paint it.
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    setAutoFillBackground(true);

    QPixmap icon = load_small_picture(QStringLiteral(":/icons/staffora.png"), kIconSize);
    if (icon.isNull()) icon = music_note_picture(kIconSize);
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(10, 10, 10, 10);
    grid->addWidget(framed_icon(this, icon), 0, 0, Qt::AlignLeft | Qt::AlignTop);
    grid->addWidget(framed_icon(this, icon), 0, 2, Qt::AlignRight | Qt::AlignTop);
    grid->addWidget(framed_icon(this, icon), 2, 0, Qt::AlignLeft | Qt::AlignBottom);
    grid->addWidget(framed_icon(this, icon), 2, 2, Qt::AlignRight | Qt::AlignBottom);

    auto* middle = new QVBoxLayout;
    middle->setContentsMargins(12, 18, 12, 6);
    middle->setSpacing(8);
    middle->addWidget(centred_text(this, QStringLiteral("Staffora 4.0"), 2.4, true));
    middle->addWidget(centred_text(this, QStringLiteral("32 Bit"), 1.2, false));
    middle->addSpacing(6);
    middle->addWidget(new DashedRule(this));
    middle->addSpacing(6);
    middle->addWidget(centred_text(this, os_text, 1.1, false));
    grid->addLayout(middle, 1, 1);
    grid->addWidget(ok_, 2, 1, Qt::AlignCenter);
    // Keeps the middle column at least 280 pixels wide however short the texts are.
    grid->setColumnMinimumWidth(1, 280);

    // Accepting ends the exec started by show_modal.
    connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
    ok_->setDefault(true);
    trim_system_menu(this, true);
    adjustSize();
    centre_on_screen(this);
}

void AboutBox::show_modal() { exec(); }

void AboutBox::closeEvent(QCloseEvent* event) {
    // The box is kept for the next time: closing only hides it.
    event->ignore();
    hide();
}

}  // namespace staffora
