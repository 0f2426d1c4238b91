/*
 * Turns the canvas base's logical drawing calls into QPainter work and keeps a window's drawing in
 * backing images. Each PainterCanvas primitive converts logical points to device pixels through
 * the scale and device frame, hands a drawing lambda to paint(), then reports the affected device
 * rectangle, padded by the pen width, to touched(). DrawingSurface answers paint() by drawing into
 * image_ when persistent drawing is on and into the transparent passing_ layer otherwise, records
 * touched areas in own_updates_ and schedules their repaint. paintEvent shows both images and, in
 * areas repainted for other reasons, first erases the passing layer.
 */
#include "platform/surface.h"

#include <QFontMetricsF>
#include <QImageReader>
#include <QPaintEvent>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/palette.h"

namespace staffora {

namespace {
constexpr double kDegreesPerRadian = 180.0 / std::numbers::pi;
constexpr std::size_t kPictureCacheLimit = 64;
constexpr int kMaxRepaintRects = 64;

// Builds the string from the view's pointer and length, so the view need not be null-terminated.
QString qtext(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The rectangle spanned by two points, whichever corners they are.
QRectF span(QPointF a, QPointF b) { return QRectF(a, b).normalized(); }
}  // namespace

// --- PainterCanvas ---

QPointF PainterCanvas::device_point(double x, double y) const {
    const DeviceFrame frame = device_frame();
    return {to_device_x(scale(), frame, x), to_device_y(scale(), frame, y)};
}

// Width is the canvas pen width times pen_scale(), so a 2-pixel pen with a pen scale of 3 draws 6
// device pixels wide; round caps and joins keep thick lines from showing square ends.
QPen PainterCanvas::pen() const {
    return QPen(to_qcolor(pen_colour()), pen_width() * pen_scale(), Qt::SolidLine, Qt::RoundCap,
                Qt::RoundJoin);
}

QFont PainterCanvas::qfont() const {
    const FontSpec& face = font();
    QFont f(QString::fromStdString(face.name));
    // Sizes of zero or below fall back to 1 point.
    f.setPointSizeF(face.size_points > 0 ? face.size_points : 1);
    f.setBold(face.bold);
    f.setItalic(face.italic);
    f.setUnderline(face.underline);
    return f;
}

void PainterCanvas::line(double x1, double y1, double x2, double y2) {
    const QPointF a = device_point(x1, y1);
    const QPointF b = device_point(x2, y2);
    paint([&](QPainter& p) {
        // Antialiasing is off so lines land on whole pixels and stay crisp.
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setPen(pen());
        p.drawLine(a, b);
    });
    // The reported area grows by the device pen width on each side, so a thick pen's edges outside
    // the endpoints' rectangle are repainted too.
    const double margin = pen_width() * pen_scale();
    touched(span(a, b).adjusted(-margin, -margin, margin, margin));
}

QRectF PainterCanvas::ellipse_rect(double cx, double cy, double radius, double aspect) const {
    // Both half-axes are measured with the horizontal scale, so the aspect holds on screen.
    const HalfAxes axes = ellipse_half_axes(radius, aspect);
    const double ppu = pixels_per_unit_x(scale(), device_frame());
    const double rx = axes.horizontal * ppu;
    const double ry = axes.vertical * ppu;
    const QPointF c = device_point(cx, cy);
    return {c.x() - rx, c.y() - ry, 2 * rx, 2 * ry};
}

void PainterCanvas::draw_ellipse(double cx, double cy, double radius, double aspect, bool filled) {
    // A non-positive aspect draws nothing and reports no area.
    if (aspect <= 0) return;
    const QRectF area = ellipse_rect(cx, cy, radius, aspect);
    paint([&](QPainter& p) {
        p.setRenderHint(QPainter::Antialiasing, true);
        p.setPen(pen());
        p.setBrush(filled ? QBrush(to_qcolor(fill_colour())) : QBrush(Qt::NoBrush));
        p.drawEllipse(area);
    });
    // One extra pixel covers antialiased edge pixels beyond the pen.
    const double margin = pen_width() * pen_scale() + 1;
    touched(area.adjusted(-margin, -margin, margin, margin));
}

void PainterCanvas::ellipse(double cx, double cy, double radius, double aspect) {
    draw_ellipse(cx, cy, radius, aspect, false);
}

void PainterCanvas::filled_ellipse(double cx, double cy, double radius, double aspect) {
    draw_ellipse(cx, cy, radius, aspect, true);
}

void PainterCanvas::arc(double cx, double cy, double radius, double start, double end,
                        double aspect) {
    if (aspect <= 0) return;
    const QRectF area = ellipse_rect(cx, cy, radius, aspect);
    // QPainterPath takes degrees, so the start angle, reduced to one turn, and the sweep from
    // arc_sweep are converted; a start of pi/2 becomes 90.
    const double from = std::fmod(std::abs(start), 2 * std::numbers::pi) * kDegreesPerRadian;
    const double sweep = arc_sweep(start, end) * kDegreesPerRadian;
    QPainterPath path;
    // arcMoveTo first places the current point on the ellipse at the start angle, so arcTo draws
    // no line from the path's origin to the arc.
    path.arcMoveTo(area, from);
    path.arcTo(area, from, sweep);
    paint([&](QPainter& p) {
        p.setRenderHint(QPainter::Antialiasing, true);
        p.setPen(pen());
        p.setBrush(Qt::NoBrush);
        p.drawPath(path);
    });
    const double margin = pen_width() * pen_scale() + 1;
    touched(area.adjusted(-margin, -margin, margin, margin));
}

void PainterCanvas::rectangle(double x1, double y1, double x2, double y2) {
    // span() orders the corners, so the rectangle is the same whichever pair of opposite corners
    // the caller passes.
    const QRectF area = span(device_point(x1, y1), device_point(x2, y2));
    paint([&](QPainter& p) {
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setPen(pen());
        p.setBrush(Qt::NoBrush);
        p.drawRect(area);
    });
    const double margin = pen_width() * pen_scale();
    touched(area.adjusted(-margin, -margin, margin, margin));
}

void PainterCanvas::filled_rectangle(double x1, double y1, double x2, double y2, Rgb colour) {
    const QRectF area = span(device_point(x1, y1), device_point(x2, y2));
    // fillRect with a colour uses no pen, so no margin is added to the touched area.
    paint([&](QPainter& p) { p.fillRect(area, to_qcolor(colour)); });
    touched(area);
}

const QImage& PainterCanvas::picture(const std::string& file) {
    const auto found = pictures_.find(file);
    if (found != pictures_.end()) return found->second;
    // Every cached picture is dropped at once when the limit is reached, rather than one entry
    // being evicted.
    if (pictures_.size() >= kPictureCacheLimit) pictures_.clear();
    // Picture files carry names such as ".grf" or ".1": the content tells the format.
    QImageReader reader(QString::fromStdString(file));
    reader.setDecideFormatFromContent(true);
    // A file that fails to read is cached as a null image too, so later calls return null at once
    // without reading the file again.
    return pictures_.emplace(file, reader.read()).first->second;
}

bool PainterCanvas::draw_picture(const std::string& file, double x, double y, double width,
                                 double height) {
    const QImage& image = picture(file);
    if (image.isNull()) return false;
    const QPointF top_left = device_point(x, y);
    QSizeF size;
    // Width and height are used only when both are positive; the far corner is converted like the
    // near one, so the size follows the canvas scale.
    if (width > 0 && height > 0) {
        const QPointF far_corner = device_point(x + width, y + height);
        size = QSizeF(far_corner.x() - top_left.x(), far_corner.y() - top_left.y());
    } else {
        // The picture's own size, taking its pixels at 96 per inch.
        const DeviceFrame frame = device_frame();
        // Example: a 192-pixel-wide image on a 144 dpi device is drawn 288 device pixels wide.
        size = QSizeF(image.width() * frame.dpi_x / 96.0, image.height() * frame.dpi_y / 96.0);
    }
    const QRectF area(top_left, size);
    paint([&](QPainter& p) {
        p.setRenderHint(QPainter::SmoothPixmapTransform, true);
        p.drawImage(area, image);
    });
    touched(area);
    return true;
}

// The background is stored before wiping, so the colour also serves later opaque text and newly
// grown backing images.
void PainterCanvas::clear(Rgb background) {
    set_background(background);
    wipe(to_qcolor(background));
}

double PainterCanvas::text_width(std::string_view text) const {
    const QFontMetricsF metrics(qfont(), metrics_device());
    const double ppu = pixels_per_unit_x(scale(), device_frame());
    // Dividing by pixels per logical unit gives the width in logical units; a zero factor yields 0
    // instead of a division by zero.
    return ppu != 0 ? metrics.horizontalAdvance(qtext(text)) / ppu : 0;
}

double PainterCanvas::text_height() const {
    const QFontMetricsF metrics(qfont(), metrics_device());
    const double ppu = pixels_per_unit_y(scale(), device_frame());
    return ppu != 0 ? metrics.height() / ppu : 0;
}

void PainterCanvas::draw_text_at(double x, double y, std::string_view text) {
    const QString q = qtext(text);
    const QFont f = qfont();
    const QFontMetricsF metrics(f, metrics_device());
    // The logical point is the text's top-left; the box is as wide as the text's advance and as
    // tall as the font's line height.
    const QRectF box(device_point(x, y), QSizeF(metrics.horizontalAdvance(q), metrics.height()));
    paint([&](QPainter& p) {
        if (text_background() == TextBackground::Opaque) {
            p.fillRect(box, to_qcolor(background_colour()));
        }
        p.setRenderHint(QPainter::TextAntialiasing, true);
        p.setFont(f);
        p.setPen(to_qcolor(pen_colour()));
        // drawText takes the baseline, so it sits one ascent below the box's top.
        p.drawText(QPointF(box.left(), box.top() + metrics.ascent()), q);
    });
    // Two pixels of slack pick up antialiased glyph pixels that reach past the measured box.
    touched(box.adjusted(-2, -2, 2, 2));
}

// --- DrawingSurface ---

DrawingSurface::DrawingSurface(QWidget* parent, Rgb background) : QWidget(parent), layout_(this) {
    // The background is set before the first backing image is made, so ensure_backing fills that
    // image with this colour.
    set_background(background);
    // The widget paints every pixel itself from the backing image, so Qt need not erase it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    ensure_backing();
}

QPointF DrawingSurface::to_logical(QPointF device) const {
    const DeviceFrame frame = device_frame();
    return {to_logical_x(scale(), frame, device.x()), to_logical_y(scale(), frame, device.y())};
}

void DrawingSurface::refresh() {
    // All passing drawings go first; own_updates_ is emptied so nothing pending counts as our own,
    // and repaint() paints at once instead of queueing.
    wipe_passing(QRegion(rect()));
    own_updates_ = QRegion();
    repaint();
}

DeviceFrame DrawingSurface::device_frame() const {
    return {static_cast<double>(width()), static_cast<double>(height()),
            static_cast<double>(logicalDpiX()), static_cast<double>(logicalDpiY())};
}

void DrawingSurface::paintEvent(QPaintEvent* event) {
    ensure_backing();
    // Areas repainted for any reason but our own drawing lose the passing drawings there.
    const QRegion foreign = event->region() - own_updates_;
    own_updates_ -= event->region();
    if (passing_used_ && !foreign.isEmpty()) wipe_passing(foreign);
    QPainter p(this);
    p.drawImage(QPointF(0, 0), image_);
    // The passing layer is blended only once something has been drawn on it.
    if (passing_used_) p.drawImage(QPointF(0, 0), passing_);
}

void DrawingSurface::resizeEvent(QResizeEvent* event) {
    // The repaint that follows a resize covers the whole surface and so wipes passing drawings.
    ensure_backing();
    QWidget::resizeEvent(event);
}

void DrawingSurface::paint(const std::function<void(QPainter&)>& draw) {
    ensure_backing();
    // persistent() picks the target: the backing image keeps a drawing until cleared, the passing
    // layer only until a foreign repaint.
    QImage& target = persistent() ? image_ : passing_;
    // A zero-sized widget gets no backing image, so the drawing is skipped.
    if (target.isNull()) return;
    if (!persistent()) passing_used_ = true;
    QPainter p(&target);
    draw(p);
}

void DrawingSurface::touched(const QRectF& device_area) {
    // The area is rounded out to whole pixels and clipped to the widget; nothing outside it is
    // recorded.
    const QRect area = device_area.toAlignedRect() & rect();
    if (area.isEmpty()) return;
    own_updates_ += area;
    // Above the rectangle limit the pending region becomes its bounding rectangle: fewer, larger
    // repaints, with more area counted as our own.
    if (own_updates_.rectCount() > kMaxRepaintRects) own_updates_ = own_updates_.boundingRect();
    update(area);
}

void DrawingSurface::wipe(const QColor& colour) {
    ensure_backing();
    image_.fill(colour);
    passing_.fill(Qt::transparent);
    passing_used_ = false;
    // Pending own areas are dropped because update() repaints everything and the passing layer is
    // already empty.
    own_updates_ = QRegion();
    update();
}

void DrawingSurface::ensure_backing() {
    // Sizes are in physical pixels: a 400x300 widget on a 2x screen needs an 800x600 image.
    const qreal ratio = devicePixelRatioF();
    QSize needed(static_cast<int>(std::ceil(width() * ratio)),
                 static_cast<int>(std::ceil(height() * ratio)));
    if (!image_.isNull()) {
        // Grow only: a window made smaller and larger again keeps its drawing.
        const double rescale = ratio / image_.devicePixelRatio();
        // The old size is rescaled to the new ratio first: 800x600 made at ratio 1 counts as
        // 1600x1200 at ratio 2, and the larger of each dimension is kept.
        needed = needed.expandedTo((QSizeF(image_.size()) * rescale).toSize());
    }
    // Nothing is rebuilt when the widget is empty or size and ratio already match, which keeps the
    // calls from paint() and paintEvent cheap.
    if (needed.isEmpty() || (needed == image_.size() && ratio == image_.devicePixelRatio())) {
        return;
    }
    QImage bigger(needed, QImage::Format_RGB32);
    bigger.setDevicePixelRatio(ratio);
    // Fonts on the image follow the screen's logical resolution, as on the window itself.
    bigger.setDotsPerMeterX(static_cast<int>(std::lround(logicalDpiX() / 0.0254)));
    bigger.setDotsPerMeterY(static_cast<int>(std::lround(logicalDpiY() / 0.0254)));
    QImage layer(bigger.size(), QImage::Format_ARGB32_Premultiplied);
    layer.setDevicePixelRatio(ratio);
    layer.setDotsPerMeterX(bigger.dotsPerMeterX());
    layer.setDotsPerMeterY(bigger.dotsPerMeterY());
    // Areas the old image does not cover get the background colour; the old drawing is copied to
    // the top-left, keeping its position.
    bigger.fill(to_qcolor(background_colour()));
    layer.fill(Qt::transparent);
    if (!image_.isNull()) {
        QPainter(&bigger).drawImage(QPointF(0, 0), image_);
        QPainter(&layer).drawImage(QPointF(0, 0), passing_);
    }
    // Both images are replaced together, so they keep the same size.
    image_ = bigger;
    passing_ = layer;
}

void DrawingSurface::wipe_passing(const QRegion& area) {
    if (!passing_used_ || passing_.isNull()) return;
    QPainter p(&passing_);
    // Clear mode makes the filled rectangles fully transparent instead of blending, so the backing
    // image shows through there.
    p.setCompositionMode(QPainter::CompositionMode_Clear);
    for (const QRect& r : area) p.fillRect(r, Qt::transparent);
}

}  // namespace staffora
