// The pictures that ship with the program: every named picture in the program folder and every
// embedded launcher and program icon must load as an image of its intended size.
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QTextStream>
#include <array>
#include <vector>

#include "data/test_dirs.h"

namespace {

// One manifest row. The source column is dropped, and only the staged output name and the expected
// pixel size are kept.
struct NamedPicture {
    QString name;
    int width = 0;
    int height = 0;
};

// Staged picture files sit directly in the program folder, under their manifest output names.
QString stage_path(const QString& name) { return test_dir("STAFFORA_STAGE_DIR") + "/" + name; }

// The pictures listed in the build's picture manifest (source, output name, width, height).
std::vector<NamedPicture> manifest_pictures() {
    QFile file(test_dir("STAFFORA_SOURCE_DIR") + "/src/data/pictures/pictures.txt");
    std::vector<NamedPicture> pictures;
    // An unreadable manifest yields an empty list, which the first test rejects with its non-empty
    // assertion.
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return pictures;
    QTextStream in(&file);
    while (!in.atEnd()) {
        const QString line = in.readLine().trimmed();
        // Blank lines and lines starting with '#' are comments in the manifest.
        if (line.isEmpty() || line.startsWith('#')) continue;
        // Fields may be separated by any run of spaces or tabs. Exactly four are required, and a
        // wrong count fails the test but lets the other rows be checked.
        const QStringList fields = line.split(QRegularExpression("\\s+"), Qt::SkipEmptyParts);
        if (fields.size() != 4) {
            ADD_FAILURE() << "malformed manifest line: " << line.toStdString();
            continue;
        }
        // toInt() returns 0 for a non-numeric field, so a bad size shows up later as a size
        // mismatch.
        pictures.push_back({fields[1], fields[2].toInt(), fields[3].toInt()});
    }
    return pictures;
}

// Slot 25 has no button, and buttons 35 to 38 reuse another button's icon, so they ship only a
// hover picture.
bool has_own_icon(int button) { return button != 25 && (button < 35 || button > 38); }

QString launcher_resource(int button, bool hover) {
    // Pads the number to two digits: button 7 with hover gives ":/launcher/07_hover.png", and
    // button 12 without hover gives ":/launcher/12.png".
    return QString(":/launcher/%1%2.png").arg(button, 2, 10, QChar('0')).arg(hover ? "_hover" : "");
}

}  // namespace

TEST(ShippedPictures, EveryNamedPictureLoadsAtItsSize) {
    const std::vector<NamedPicture> pictures = manifest_pictures();
    ASSERT_FALSE(pictures.empty());
    for (const NamedPicture& picture : pictures) {
        SCOPED_TRACE(picture.name.toStdString());
        QImageReader reader(stage_path(picture.name));
        const QImage image = reader.read();
        ASSERT_FALSE(image.isNull()) << reader.errorString().toStdString();
        EXPECT_EQ(image.width(), picture.width);
        EXPECT_EQ(image.height(), picture.height);
    }
}

TEST(ShippedPictures, PianoPicturesFallInHeightInTheOrderTheyAreTried) {
    // Listed in the order they are tried. Each picture must be strictly shorter than the one
    // before it.
    constexpr std::array kTried = {"piano3.grf", "piano2.grf", "piano1.grf", "piano11.grf",
                                   "piano.grf"};
    int previous_height = 0;
    for (const char* name : kTried) {
        SCOPED_TRACE(name);
        const QImage image(stage_path(name));
        ASSERT_FALSE(image.isNull());
        if (previous_height > 0) {
            EXPECT_LT(image.height(), previous_height);
        }
        previous_height = image.height();
    }
}

TEST(ShippedPictures, EveryLauncherButtonHasItsIconAndHoverIcon) {
    // Slot 25 is skipped here and checked separately below. Every other slot must have a 96 x 96
    // hover icon.
    for (int button = 0; button <= 44; ++button) {
        SCOPED_TRACE(button);
        if (button == 25) continue;
        const QImage hover(launcher_resource(button, true));
        EXPECT_EQ(hover.size(), QSize(96, 96));
        // Buttons without their own icon must not ship a plain one either.
        if (!has_own_icon(button)) {
            EXPECT_FALSE(QFile::exists(launcher_resource(button, false)));
            continue;
        }
        const QImage icon(launcher_resource(button, false));
        EXPECT_EQ(icon.size(), QSize(96, 96));
        EXPECT_NE(icon, hover) << "the hover icon must look lit";
    }
}

TEST(ShippedPictures, CopiedIconsHoverLikeTheIconTheyShow) {
    struct Copy {
        int button;
        int shows;
    };
    // Buttons 35 and 36 show icon 34, 37 shows 33, and 38 shows 26. Their hover images must match
    // pixel for pixel.
    constexpr std::array kCopies = {Copy{35, 34}, Copy{36, 34}, Copy{37, 33}, Copy{38, 26}};
    for (const Copy& copy : kCopies) {
        SCOPED_TRACE(copy.button);
        EXPECT_EQ(QImage(launcher_resource(copy.button, true)),
                  QImage(launcher_resource(copy.shows, true)));
    }
}

TEST(ShippedPictures, SlotWithoutButtonHasNoIcons) {
    EXPECT_FALSE(QFile::exists(launcher_resource(25, false)));
    EXPECT_FALSE(QFile::exists(launcher_resource(25, true)));
}

TEST(ShippedPictures, ProgramIconLoads) {
    const QImage icon(":/icons/staffora.png");
    EXPECT_EQ(icon.size(), QSize(256, 256));
}
