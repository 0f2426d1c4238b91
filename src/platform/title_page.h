#pragma once
// The title page ("title_page_display"): the picture "title.grf" on a pale blue frameless
// window, shown while start-up writes its sound files.
#include <QString>
#include <QWidget>

class QLabel;

namespace staffora {

inline constexpr const char* kTitlePictureFile = "title.grf";

class TitlePage final : public QWidget {
    Q_OBJECT
public:
    // Loads the title picture from `program_folder`, sets the busy pointer and places the
    // window: centred across the screen, its top at a third of the free height.
    explicit TitlePage(const QString& program_folder, QWidget* parent = nullptr);

    // True when the picture could be loaded (otherwise the program's name stands in for it).
    bool has_picture() const { return has_picture_; }

private:
    void place_on_screen();

    QLabel* picture_;
    bool has_picture_ = false;
};

}  // namespace staffora
