#pragma once
// The shared help window ("help_form"): the notes help and the key-signature help draw into it.
// It holds an OK button, the help icon, a small music-note picture and the four memory-aid
// captions, all hidden until a help fills the window.
#include <QColor>
#include <QDialog>
#include <QPixmap>
#include <array>

class QLabel;
class QPushButton;

namespace staffora {

enum class HelpCaption { BassLines, BassSpaces, TrebleLines, TrebleSpaces };

class HelpForm final : public QDialog {
    Q_OBJECT
public:
    explicit HelpForm(QWidget* parent = nullptr);

    // The area a help draws into; it shows the window's background colour.
    QWidget* drawing_area() const { return drawing_area_; }
    // Colours the whole window behind the drawing area and the captions (white at first).
    void set_background(const QColor& colour);
    // One of the four memory-aid captions (hidden until a help shows it).
    QLabel* caption(HelpCaption which) const;
    // The small music-note picture shown beside the treble spaces caption.
    QLabel* note_picture() const { return note_picture_; }
    QPushButton* ok_button() const { return ok_; }

    // Shows the window modally until OK; afterwards the captions and picture are hidden again.
    void show_modal();
    // Hides the four captions and the note picture.
    void hide_captions();

private:
    QWidget* drawing_area_;
    std::array<QLabel*, 4> captions_{};
    QLabel* note_picture_;
    QLabel* help_icon_;
    QPushButton* ok_;
};

// The caption text of each memory aid, exactly as the window shows it.
const char* help_caption_text(HelpCaption which);

// A small painted eighth note `height` pixels tall (needs no picture file).
QPixmap music_note_picture(int height);

}  // namespace staffora
