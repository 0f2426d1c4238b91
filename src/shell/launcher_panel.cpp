/*
 * A widget that puts the 45 launcher buttons round its edge and a piano picture in its centre. It
 * also places a stop button, a hint, a song title, a song list and a hover tip round the picture.
 * Lengths come from compute_launcher_layout in twips and are turned into pixels through
 * twips_per_px_. first_activation must run once before any layout, and resizeEvent does nothing
 * until it has. Mouse moves reach eventFilter from the buttons, the picture and the tip, which
 * drive the highlight and a 500 ms delayed tip. Clicks leave as command_requested or
 * classic_requested.
 */
#include "shell/launcher_panel.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QEvent>
#include <QFile>
#include <QImageReader>
#include <QKeyEvent>
#include <QLabel>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <QToolButton>

#include "sound/classics.h"

namespace staffora {

namespace {

// The slot is zero-padded to two digits, so slot 7 maps to ":/launcher/07.png" and "07_hover.png".
QString slot_name(int slot) { return QStringLiteral("%1").arg(slot, 2, 10, QLatin1Char('0')); }

QIcon launcher_icon(int slot, bool hover) {
    const QString path = QStringLiteral(":/launcher/%1%2.png")
                             .arg(slot_name(slot), hover ? QStringLiteral("_hover") : QString());
    // A missing image gives a null icon, which mouse_over_button checks before swapping in a hover
    // icon.
    return QFile::exists(path) ? QIcon(path) : QIcon();
}

// The hot property selector is switched by set_highlight.
constexpr const char* kButtonStyle =
    "QToolButton { border: 1px solid #b9c3cf; border-radius: 6px; background: #fdfbf7;"
    " color: #1f2d4a; padding: 1px; }"
    "QToolButton[hot=\"true\"] { border: 2px solid #d9a441; background: #fff4d6; }"
    "QToolButton:pressed { background: #f1dfb0; }";

}  // namespace

LauncherPanel::LauncherPanel(QString program_folder, QWidget* parent)
    : QWidget(parent), program_folder_(std::move(program_folder)) {
    setObjectName("menu_bar");
    setMouseTracking(true);
    // There are 1440 twips to an inch, so at 96 dpi one pixel is 15 twips.
    twips_per_px_ = 1440.0 / logicalDpiX();
    make_buttons();

    piano_ = new QLabel(this);
    piano_->setObjectName("Image1");
    piano_->setMouseTracking(true);
    // The filter lets the picture's moves and presses reach eventFilter.
    piano_->installEventFilter(this);

    kill_sound_ = new QToolButton(this);
    kill_sound_->setObjectName("kill_sound_but");
    // The stop button borrows slot 19's icon; slot 19 is the "Stop Current Music" slot.
    kill_sound_->setIcon(launcher_icon(19, false));
    kill_sound_->setToolTip("Stop Current Music");
    kill_sound_->setFocusPolicy(Qt::NoFocus);
    kill_sound_->hide();
    connect(kill_sound_, &QToolButton::clicked, this,
            [this] { emit command_requested(Command::StopMusic); });

    hint_ = new QLabel(" Try Clicking Left / Right Button ", this);
    hint_->setObjectName("Label2");
    hint_->setStyleSheet("background: #fff8e1; color: #1f2d4a; border: 1px solid #d9a441;");
    hint_->adjustSize();
    hint_->hide();

    title_ = new QLabel(this);
    title_->setObjectName("Label1");
    title_->setStyleSheet(
        "background: rgba(31,45,74,215); color: #fff8e1; border-radius: 4px; padding: 2px;");
    QFont title_font = title_->font();
    title_font.setPointSizeF(title_font.pointSizeF() * 1.25);
    title_font.setBold(true);
    title_->setFont(title_font);
    title_->hide();

    songs_ = new QComboBox(this);
    songs_->setObjectName("Combo1");
    songs_->setFocusPolicy(Qt::ClickFocus);
    // The list is chosen from with the mouse only: keys and the wheel are refused, also in
    // the drop-down part.
    songs_->installEventFilter(this);
    // When the drop-down is open, key and wheel events go to the view and its viewport, so both
    // are filtered too.
    songs_->view()->installEventFilter(this);
    songs_->view()->viewport()->installEventFilter(this);
    songs_->hide();
    // on_song_chosen maps the chosen row back to a classic.
    connect(songs_, &QComboBox::activated, this, &LauncherPanel::on_song_chosen);

    tip_ = new QLabel(this);
    tip_->setObjectName("tool_tip");
    tip_->setStyleSheet("background: #ffffe1; color: black; border: 1px solid #555;");
    tip_->setMouseTracking(true);
    // Moving onto the tip counts as leaving the button, so the tip cannot keep a button
    // highlighted.
    tip_->installEventFilter(this);
    tip_->hide();

    tip_timer_ = new QTimer(this);
    tip_timer_->setInterval(500);
    tip_timer_->setSingleShot(true);
    connect(tip_timer_, &QTimer::timeout, this, &LauncherPanel::show_tip_now);

    song_title_timer_ = new QTimer(this);
    // A title stays for 60 s unless show_song_title restarts the timer.
    song_title_timer_->setInterval(60000);
    song_title_timer_->setSingleShot(true);
    connect(song_title_timer_, &QTimer::timeout, this, &LauncherPanel::hide_song_title);
}

void LauncherPanel::make_buttons() {
    QFont caption_font("Century");
    caption_font.setStyleHint(QFont::Serif);
    caption_font.setPointSizeF(7.5);
    for (int slot = 0; slot < kLauncherSlots; ++slot) {
        auto* b = new QToolButton(this);
        buttons_[static_cast<std::size_t>(slot)] = b;
        b->setObjectName(QStringLiteral("but2_%1").arg(slot));
        b->setFocusPolicy(Qt::NoFocus);
        b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        b->setFont(caption_font);
        b->setStyleSheet(kButtonStyle);
        b->setText(QString::fromUtf8(launcher_slots()[static_cast<std::size_t>(slot)].caption));
        b->setMouseTracking(true);
        b->installEventFilter(this);
        // The blank slot is never shown; the studio slots wait for set_studio_visible(true).
        b->setVisible(slot != kEmptySlot && !is_studio_slot(slot));
        connect(b, &QToolButton::clicked, this,
                [this, slot] { emit command_requested(launcher_command(slot)); });
    }
}

// Icons, the song list and the first layout are set up once; later calls return at once.
void LauncherPanel::first_activation() {
    if (first_activation_done_) return;
    first_activation_done_ = true;
    // Copies 35, 36 <- 34; 37 <- 33; 38 <- 26, and every button keeps its own icon.
    for (int slot = 0; slot < kLauncherSlots; ++slot) {
        const auto i = static_cast<std::size_t>(slot);
        icons_[i] = launcher_icon(icon_source(slot), false);
        hover_icons_[i] = launcher_icon(icon_source(slot), true);
        buttons_[i]->setIcon(icons_[i]);
    }
    fill_song_list();
    relayout();
}

// Each length is rounded to the nearest pixel: at 15 twips per pixel, 625 gives 41.67 → 42.
QRect LauncherPanel::to_px(double x, double y, double w, double h) const {
    const auto px = [this](double t) { return static_cast<int>(std::lround(t / twips_per_px_)); };
    return {px(x), px(y), px(w), px(h)};
}

QPoint LauncherPanel::to_px(Point p) const { return to_px(p.x, p.y, 0, 0).topLeft(); }

void LauncherPanel::relayout() {
    const double panel_w = width() * twips_per_px_;
    const double panel_h = height() * twips_per_px_;
    // The margin and song-list centring use the window's width, not only the panel's.
    const double window_w = (window() ? window()->width() : width()) * twips_per_px_;
    // The sample text sets the tip label's height, which fixes tip_lift before any real tip is
    // shown.
    tip_->setText(" Tip ");
    tip_->adjustSize();
    layout_ = compute_launcher_layout(panel_w, panel_h, window_w, tip_->height() * twips_per_px_);
    // Icons are 510 twips square, which is 34 px at 15 twips per pixel.
    const QSize icon_px = to_px(0, 0, 510, 510).size();
    for (int slot = 0; slot < kLauncherSlots; ++slot) {
        QToolButton* b = buttons_[static_cast<std::size_t>(slot)];
        b->setGeometry(to_px(layout_.buttons[static_cast<std::size_t>(slot)].x,
                             layout_.buttons[static_cast<std::size_t>(slot)].y, layout_.button_width,
                             layout_.button_height));
        b->setIconSize(icon_px);
    }
    place_piano();
    songs_->adjustSize();
    const double list_w = songs_->width() * twips_per_px_;
    const double list_h = songs_->height() * twips_per_px_;
    // The list is centred on the window width less 3%, and vertically in the panel.
    songs_->move(to_px({(window_w - list_w - 0.03 * window_w) / 2, (panel_h - list_h) / 2}));
    // Any visible tip is hidden because its old position no longer fits the layout.
    tip_->hide();
}

void LauncherPanel::place_piano() {
    std::array<std::optional<double>, 5> heights;
    for (std::size_t i = 0; i < heights.size(); ++i) {
        QImageReader reader(program_folder_ + QString::fromLatin1(kPianoPictures[i]));
        const QSize size = reader.size();
        // Only the size is read here. A file whose size cannot be read stays nullopt and is passed
        // over.
        if (size.isValid()) heights[i] = size.height() * twips_per_px_;
    }
    const int choice = choose_piano_picture(height() * twips_per_px_, layout_.button_height,
                                            layout_.buttons[0].y, heights);
    // The picture is loaded again only when the choice changes; otherwise it is just re-centred.
    if (choice != piano_choice_) {
        piano_choice_ = choice;
        QPixmap picture(program_folder_ + QString::fromLatin1(kPianoPictures[choice]));
        piano_->setPixmap(picture);
        piano_->resize(picture.size());
    }
    piano_->move((width() - piano_->width()) / 2, (height() - piano_->height()) / 2);
    const QRect pic = piano_->geometry();
    kill_sound_->setIconSize(to_px(0, 0, 360, 360).size());
    kill_sound_->adjustSize();
    // QRect::right() is left + width - 1, so the +1 puts the stop button flush in the picture's
    // bottom-right corner.
    kill_sound_->move(pic.right() + 1 - kill_sound_->width(), pic.bottom() + 1 - kill_sound_->height());
    hint_->move(pic.topLeft());
    // A title already on screen is placed again against the moved picture, with the same centring.
    if (!title_->isHidden()) show_song_title(title_->text(), title_centred_);
}

void LauncherPanel::fill_song_list() {
    // on_song_chosen ignores the list while it is being rebuilt.
    song_list_ready_ = false;
    songs_->clear();
    // Row 0 is a prompt, so row p shows sorted_classics()[p - 1].
    songs_->addItem("Choose From List");
    for (const SortedClassic& entry : sorted_classics()) songs_->addItem(QString::fromStdString(entry.title));
    songs_->setCurrentIndex(0);
    songs_->setMaxVisibleItems(46);
    song_list_ready_ = true;
}

void LauncherPanel::on_song_chosen(int position) {
    if (!song_list_ready_ || position < 1) return;
    const SortedClassic& entry = sorted_classics()[static_cast<std::size_t>(position - 1)];
    // The signal carries the entry's table_position less one, not its sorted row.
    emit classic_requested(entry.table_position - 1);
}

void LauncherPanel::show_song_title(const QString& text, bool centre_in_window) {
    title_centred_ = centre_in_window;
    song_title_timer_->stop();
    title_->setText(text);
    title_->adjustSize();
    const QRect pic = piano_->geometry();
    // Under the fallback picture 4, the title goes 150 twips below the picture, centred in the
    // panel. When centred is asked, it goes a tenth of the way down the picture. Otherwise it sits
    // 1.5% of the picture's width in from the picture's left edge.
    if (centre_in_window || piano_choice_ == 4) {
        const int y = piano_choice_ == 4 ? pic.bottom() + 1 + to_px(0, 0, 0, 150).height()
                                         : pic.top() + pic.height() / 10;
        title_->move((width() - title_->width()) / 2, y);
    } else {
        title_->move(pic.left() + pic.width() * 15 / 1000, pic.top() + pic.height() / 10);
    }
    title_->show();
    title_->raise();
    // Each new title gets its own full 60 s.
    song_title_timer_->start();
}

void LauncherPanel::hide_song_title() {
    song_title_timer_->stop();
    title_->hide();
    title_->clear();
}

void LauncherPanel::set_studio_visible(bool visible) {
    // These are the slots is_studio_slot accepts.
    for (int slot = 40; slot <= 44; ++slot) buttons_[static_cast<std::size_t>(slot)]->setVisible(visible);
}

void LauncherPanel::set_highlight(int slot, bool on) {
    QToolButton* b = buttons_[static_cast<std::size_t>(slot)];
    // The style sheet reads a dynamic property only when polished, so the button is unpolished and
    // polished again; an unchanged state skips this.
    if (b->property("hot").toBool() == on) return;
    b->setProperty("hot", on);
    b->style()->unpolish(b);
    b->style()->polish(b);
}

// A first move onto a new button only swaps state and hides the old tip. The next move on it
// starts the 500 ms timer, so the tip appears half a second after the second move.
void LauncherPanel::mouse_over_button(int slot) {
    const auto i = static_cast<std::size_t>(slot);
    if (slot == hovered_button_) {
        if (!tip_timer_->isActive()) tip_timer_->start();
        set_highlight(slot, true);
        if (!highlight_shown_) {
            if (!hover_icons_[i].isNull()) buttons_[i]->setIcon(hover_icons_[i]);
            highlight_shown_ = true;
        }
    } else {
        // The button left behind loses its highlight and hover icon.
        const auto previous = static_cast<std::size_t>(hovered_button_);
        set_highlight(hovered_button_, false);
        if (highlight_shown_) {
            buttons_[previous]->setIcon(icons_[previous]);
            highlight_shown_ = false;
        }
        buttons_[i]->setIcon(icons_[i]);
        hovered_button_ = slot;
        tip_->hide();
        tip_timer_->stop();
    }
    // Hovering any button hides the picture's hint.
    hint_->hide();
}

void LauncherPanel::mouse_over_background() {
    tip_->hide();
    tip_timer_->stop();
    set_highlight(hovered_button_, false);
    if (highlight_shown_) {
        const auto i = static_cast<std::size_t>(hovered_button_);
        buttons_[i]->setIcon(icons_[i]);
        highlight_shown_ = false;
    }
}

void LauncherPanel::show_tip_now() {
    tip_timer_->stop();
    // A tip already showing for this button is not placed again, even though repeated moves
    // restart the timer.
    if (!tip_->isHidden() && last_tip_button_ == hovered_button_) return;
    last_tip_button_ = hovered_button_;
    const auto& slot = launcher_slots()[static_cast<std::size_t>(hovered_button_)];
    tip_->setText(QStringLiteral(" %1 ").arg(QString::fromStdString(slot.tip)));
    tip_->adjustSize();
    // The tip's width goes in as twips so tip_position can right-align the right column's tips.
    const Point p = tip_position(layout_, hovered_button_, tip_->width() * twips_per_px_);
    tip_->move(to_px(p));
    tip_->show();
    tip_->raise();
}

// Returning true swallows the event.
bool LauncherPanel::refuse_in_song_list(QEvent* event) {
    switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease: {
            // Escape still closes the drop-down.
            const auto* key = static_cast<QKeyEvent*>(event);
            return key->key() != Qt::Key_Escape;
        }
        case QEvent::Wheel: return true;
        default: return false;
    }
}

void LauncherPanel::hide_song_list() { songs_->hide(); }

bool LauncherPanel::eventFilter(QObject* watched, QEvent* event) {
    const bool in_song_list = songs_ != nullptr &&
                              (watched == songs_ || watched == songs_->view() ||
                               watched == songs_->view()->viewport());
    // Refused events never reach the combo box.
    if (in_song_list && refuse_in_song_list(event)) return true;
    if (event->type() == QEvent::MouseMove) {
        for (int slot = 0; slot < kLauncherSlots; ++slot) {
            if (watched == buttons_[static_cast<std::size_t>(slot)]) {
                mouse_over_button(slot);
                // Returning false lets the button still get the move for its own hover and press
                // handling.
                return false;
            }
        }
        // Moving over the picture counts as leaving every button, and it shows the hint and the
        // stop button.
        if (watched == piano_) {
            mouse_over_background();
            hint_->show();
            hint_->raise();
            kill_sound_->show();
            kill_sound_->raise();
        } else if (watched == tip_) {
            mouse_over_background();
        }
    }
    // A left press hides the list and plays a random classic. Any other button opens the list at
    // its prompt. Either way the press is consumed.
    if (watched == piano_ && event->type() == QEvent::MouseButtonPress) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton) {
            songs_->hide();
            emit command_requested(Command::PlayRandomClassic);
        } else {
            songs_->setCurrentIndex(0);
            songs_->show();
            songs_->raise();
        }
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void LauncherPanel::mouseMoveEvent(QMouseEvent* event) {
    // Moves that a button or the picture did not take come up here too: only the bare
    // background counts.
    if (childAt(event->position().toPoint()) != nullptr) return;
    mouse_over_background();
    hint_->hide();
    songs_->hide();
    kill_sound_->hide();
    QWidget::mouseMoveEvent(event);
}

void LauncherPanel::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // Before first_activation the icons and song list are not ready, so the layout waits.
    if (first_activation_done_) relayout();
}

void LauncherPanel::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // The gradient runs vertically, from the top edge to the bottom edge.
    QLinearGradient g(0, 0, 0, height());
    g.setColorAt(0, QColor(0xf6, 0xf1, 0xe7));
    g.setColorAt(1, QColor(0xdf, 0xe8, 0xf1));
    p.fillRect(rect(), g);
}

}  // namespace staffora
