// staffora_svgrender: build-time renderer of the program's pictures.
//
//   staffora_svgrender [--hover] <source.svg> <output> <width> <height>
//
// Renders the SVG onto a transparent image of exactly width x height pixels and writes it as PNG
// under the exact output name, whatever its extension (".grf", ".gra", ".mag" or none): Qt's image
// reader recognises PNG by its content. The file is replaced atomically.
//
// --hover makes the highlighted twin of a launcher icon from the same drawing: the fill colour of
// the element with id "plate" (the icon's rounded background) becomes a lit colour wherever the
// drawing uses it, and a warm glow is laid around the whole icon.
//
// Anything the SVG reader complains about (an unresolved reference, say) fails the build rather
// than shipping a picture with a piece missing.

#include <QByteArray>
#include <QColor>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSaveFile>
#include <QSvgRenderer>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <QtGlobal>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <optional>
#include <vector>

namespace {

const QColor kLitPlate(0xFF, 0xEC, 0xB3);  // warm lamp-lit ivory
const QColor kGlow(0xFF, 0xB7, 0x1E);      // golden halo

int svg_complaints = 0;

// Counts the SVG reader's warnings and passes every message on to stderr.
void note_message(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (context.category && std::strncmp(context.category, "qt.svg", 6) == 0) ++svg_complaints;
    std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
}

struct Job {
    bool hover = false;
    QString source;
    QString output;
    int width = 0;
    int height = 0;
};

// Reads the command line; nothing when it is malformed.
std::optional<Job> parse_args(const QStringList& args) {
    Job job;
    QStringList rest = args.mid(1);
    if (!rest.isEmpty() && rest.front() == QLatin1String("--hover")) {
        job.hover = true;
        rest.pop_front();
    }
    if (rest.size() != 4) return std::nullopt;
    bool ok_w = false;
    bool ok_h = false;
    job.source = rest[0];
    job.output = rest[1];
    job.width = rest[2].toInt(&ok_w);
    job.height = rest[3].toInt(&ok_h);
    const bool sane =
        ok_w && ok_h && job.width > 0 && job.height > 0 && job.width <= 8192 && job.height <= 8192;
    if (!sane) return std::nullopt;
    return job;
}

// The fill colour of the element with id "plate", or nothing when there is none.
std::optional<QString> plate_colour(const QByteArray& svg) {
    QXmlStreamReader reader(svg);
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement() && reader.attributes().value("id") == QLatin1String("plate")) {
            return reader.attributes().value("fill").toString().toLower();
        }
    }
    return std::nullopt;
}

// Copies the SVG document with the plate colour turned into the lit colour wherever it is used
// as a fill or stroke: on the plate itself and on the rims that set a detail off the plate.
QByteArray light_up_plate(const QByteArray& svg) {
    const std::optional<QString> plate = plate_colour(svg);
    QXmlStreamReader reader(svg);
    QByteArray out;
    QXmlStreamWriter writer(&out);
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.hasError()) break;
        if (!reader.isStartElement() || !plate) {
            writer.writeCurrentToken(reader);
            continue;
        }
        writer.writeStartElement(reader.namespaceUri().toString(), reader.name().toString());
        for (const QXmlStreamNamespaceDeclaration& ns : reader.namespaceDeclarations()) {
            writer.writeNamespace(ns.namespaceUri().toString(), ns.prefix().toString());
        }
        for (const QXmlStreamAttribute& attr : reader.attributes()) {
            const bool paint = attr.qualifiedName() == QLatin1String("fill") ||
                               attr.qualifiedName() == QLatin1String("stroke");
            if (paint && attr.value().toString().toLower() == *plate) {
                writer.writeAttribute(attr.qualifiedName().toString(), kLitPlate.name());
            } else {
                writer.writeAttribute(attr);
            }
        }
    }
    return reader.hasError() ? QByteArray() : out;
}

// One pass of a horizontal or vertical box blur over an alpha map of w x h values.
void box_blur(std::vector<float>& a, int w, int h, int radius, bool horizontal) {
    const std::vector<float> src = a;
    const int len = horizontal ? w : h;
    const int lines = horizontal ? h : w;
    const float norm = 1.0f / static_cast<float>(2 * radius + 1);
    for (int line = 0; line < lines; ++line) {
        auto at = [&](int i) -> float {
            if (i < 0 || i >= len) return 0.0f;
            return horizontal ? src[static_cast<size_t>(line * w + i)]
                              : src[static_cast<size_t>(i * w + line)];
        };
        float sum = 0.0f;
        for (int i = -radius; i <= radius; ++i) sum += at(i);
        for (int i = 0; i < len; ++i) {
            const size_t idx =
                horizontal ? static_cast<size_t>(line * w + i) : static_cast<size_t>(i * w + line);
            a[idx] = sum * norm;
            sum += at(i + radius + 1) - at(i - radius);
        }
    }
}

// A soft golden halo following the outline of the icon, as an image of the same size.
QImage glow_of(const QImage& icon) {
    const int w = icon.width();
    const int h = icon.height();
    std::vector<float> alpha(static_cast<size_t>(w * h));
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            alpha[static_cast<size_t>(y * w + x)] =
                static_cast<float>(qAlpha(icon.pixel(x, y))) / 255.0f;
        }
    }
    const int radius = std::max(1, std::min(w, h) / 30);
    for (int pass = 0; pass < 3; ++pass) {
        box_blur(alpha, w, h, radius, true);
        box_blur(alpha, w, h, radius, false);
    }
    QImage glow(w, h, QImage::Format_ARGB32);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const float strength =
                std::clamp(alpha[static_cast<size_t>(y * w + x)] * 2.6f, 0.0f, 1.0f);
            QColor c = kGlow;
            c.setAlphaF(strength);
            glow.setPixelColor(x, y, c);
        }
    }
    return glow;
}

// Renders the SVG to a transparent image of the job's size; a null image when it cannot.
QImage render(const QByteArray& svg, const Job& job) {
    QSvgRenderer renderer(svg);
    if (!renderer.isValid()) return {};
    QImage image(job.width, job.height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    renderer.render(&painter, QRectF(0, 0, job.width, job.height));
    painter.end();
    if (!job.hover) return image;
    QImage lit = glow_of(image);
    QPainter over(&lit);
    over.drawImage(0, 0, image);
    over.end();
    return lit;
}

// Writes the image as PNG under the exact name, replacing any older file in one step.
bool save_png(const QImage& image, const QString& name) {
    QSaveFile file(name);
    if (!file.open(QIODevice::WriteOnly)) return false;
    if (!image.save(&file, "PNG")) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

int fail(const char* what, const QString& name) {
    std::fprintf(stderr, "staffora_svgrender: %s: %s\n", what, qPrintable(name));
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    qInstallMessageHandler(note_message);
    QGuiApplication app(argc, argv);
    const std::optional<Job> job = parse_args(QGuiApplication::arguments());
    if (!job) {
        std::fprintf(
            stderr, "usage: staffora_svgrender [--hover] <source.svg> <output> <width> <height>\n");
        return 2;
    }
    QFile source(job->source);
    if (!source.open(QIODevice::ReadOnly)) return fail("cannot read", job->source);
    QByteArray svg = source.readAll();
    if (job->hover) svg = light_up_plate(svg);
    const QImage image = svg.isEmpty() ? QImage() : render(svg, *job);
    if (image.isNull()) return fail("not a valid SVG picture", job->source);
    if (svg_complaints > 0) return fail("the SVG reader could not draw all of", job->source);
    if (!save_png(image, job->output)) return fail("cannot write", job->output);
    return 0;
}
