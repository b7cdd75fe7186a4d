/*
 * Turns the built-in flag table into pictures. readTable parses tab-separated rows into a map
 * keyed by continent and number, and flagDesign looks designs up in that map. paintFlag splits a
 * design into semicolon-separated layers and hands each layer's words to FlagPainter, which draws
 * them in order over one shared field rectangle. Positions in a layer are fractions of the field:
 * x is scaled by its width, and y, sizes and radii by its height. Any row, word or layer the code
 * cannot read ends in a std::logic_error through badDesign.
 */
#include "respack/pictures/flag_designs.h"

#include "respack/pictures/picture_fonts.h"
#include "respack/pictures/resource_encoding.h"
#include "settings/language.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <map>
#include <numbers>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace torlin::embedded {
extern const std::string_view flagDesignsTable;
}

namespace torlin::respack::pictures {

namespace {

// Always yields at least one part and keeps empty ones: "a;;b" gives "a", "", "b", and an empty
// text gives one empty part. The parts are views into the caller's text.
std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    while (true) {
        const std::size_t at = text.find(separator);
        parts.push_back(text.substr(0, at));
        if (at == std::string_view::npos) return parts;
        text.remove_prefix(at + 1);
    }
}

// Carriage returns are stripped as well as spaces, so rows ending in CR LF read the same. Tabs are
// kept, because they separate the table's fields.
std::string_view trimmed(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\r')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\r')) text.remove_suffix(1);
    return text;
}

// Runs of spaces leave empty parts in split, and those are dropped here, so "fill  white" yields
// two words.
std::vector<std::string_view> words(std::string_view text) {
    std::vector<std::string_view> result;
    for (const std::string_view word : split(trimmed(text), ' ')) {
        if (!word.empty()) result.push_back(word);
    }
    return result;
}

// Every parse or drawing failure ends here; the message quotes the offending row, layer kind or
// word.
[[noreturn]] void badDesign(std::string_view layer) {
    throw std::logic_error("flag table: cannot draw \"" + std::string(layer) + "\"");
}

// The table is built into the tool, so a row it cannot read stops the build.
std::map<std::pair<int, int>, std::string_view> readTable() {
    // Each row needs exactly three tab-separated fields: continent, number and design. A repeated
    // continent and number pair replaces the earlier row's design.
    std::map<std::pair<int, int>, std::string_view> designs;
    for (const std::string_view row : split(embedded::flagDesignsTable, '\n')) {
        // Only a '#' in the very first column marks a comment, so a '#' after leading spaces does
        // not.
        if (trimmed(row).empty() || row.front() == '#') continue;
        const std::vector<std::string_view> fields = split(row, '\t');
        if (fields.size() != 3) badDesign(row);
        designs[{std::stoi(std::string(fields[0])), std::stoi(std::string(fields[1]))}] = trimmed(fields[2]);
    }
    return designs;
}

// Accepts only "white", "black" and names starting with '#' that QColor can parse; any other
// colour name QColor knows is still rejected.
QColor colour(std::string_view name) {
    if (name == "white") return Qt::white;
    if (name == "black") return Qt::black;
    const QColor parsed(QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size())));
    if (name.front() != '#' || !parsed.isValid()) badDesign(name);
    return parsed;
}

// The whole word must be numeric: "0.5" gives 0.5, and "0.5x" fails here. A word with no number at
// all makes std::stod throw std::invalid_argument, which paintFlag reports as a bad layer.
double number(std::string_view text) {
    std::size_t used = 0;
    const std::string copy(text);
    const double value = std::stod(copy, &used);
    if (used != copy.size()) badDesign(text);
    return value;
}

// Draws one layer's words into the field; x runs over the width, y and radii over the height.
class FlagPainter {
public:
    FlagPainter(QPainter& painter, QRectF field) : painter_(painter), field_(field) {}

    // The first word picks the shape and the rest are read by position. A missing word makes w.at
    // throw std::out_of_range, which paintFlag turns into badDesign. Each branch returns its void
    // call, so the first match ends the dispatch.
    void layer(const std::vector<std::string_view>& w) {
        const std::string_view kind = w.at(0);
        if (kind == "fill") return painter_.fillRect(field_, colour(w.at(1)));
        if (kind == "h" || kind == "v") return stripes(w, kind == "h");
        // The arguments are colour, left, top, width and height, all fractions: "rect white 0 0
        // 0.5 0.5" fills the top-left quarter.
        if (kind == "rect") return fillCrisp(QRectF(x(w, 2), y(w, 3), width(w, 4), height(w, 5)), colour(w.at(1)));
        // The vertical bar stands at the given x, while the horizontal bar always passes through
        // the field's middle.
        if (kind == "cross") return cross(colour(w.at(1)), x(w, 2), height(w, 3));
        if (kind == "plus") return plus(w);
        if (kind == "saltire") return saltire(colour(w.at(1)), height(w, 2));
        if (kind == "band" || kind == "fall") return diagonal(colour(w.at(1)), height(w, 2), kind == "band");
        // Joins both left corners to a point at the given x on the horizontal middle line.
        if (kind == "tri") return polygon(colour(w.at(1)), {field_.topLeft(), QPointF(x(w, 2), mid().y()), field_.bottomLeft()});
        if (kind == "poly") return poly(w);
        if (kind == "diamond") return diamond(w);
        if (kind == "disc") return disc(colour(w.at(1)), QPointF(x(w, 2), y(w, 3)), height(w, 4));
        if (kind == "ring") return ring(w);
        if (kind == "yinyang") return yinyang(w);
        if (kind == "star") return star(w);
        if (kind == "crescent") return crescent(w);
        if (kind == "zigzag") return zigzag(w);
        if (kind == "rays") return rays(w);
        if (kind == "union") return unionFlag(QRectF(x(w, 1), y(w, 2), width(w, 3), height(w, 4)));
        if (kind == "unknown") return unknown();
        badDesign(kind);
    }

private:
    // With field (1, 1, 30, 20), the word "0.5" as x gives 1 + 0.5 × 30 = 16.
    double x(const std::vector<std::string_view>& w, std::size_t i) const {
        return field_.left() + number(w.at(i)) * field_.width();
    }
    double y(const std::vector<std::string_view>& w, std::size_t i) const {
        return field_.top() + number(w.at(i)) * field_.height();
    }
    double width(const std::vector<std::string_view>& w, std::size_t i) const { return number(w.at(i)) * field_.width(); }
    // Sizes are not offset. Thicknesses and radii both scale with height, so circles stay round on
    // wide fields.
    double height(const std::vector<std::string_view>& w, std::size_t i) const { return number(w.at(i)) * field_.height(); }
    QPointF mid() const { return field_.center(); }

    // Edges on whole pixels, and nothing thinner than one pixel, so small flags stay sharp.
    void fillCrisp(QRectF area, const QColor& fill) {
        // Rounds both edges to whole pixels and widens an empty span to one pixel: from 3.4 with
        // length 0.3 gives 3 to 4. An end beyond the limit is pulled back, and the start is kept
        // at least one pixel before it: from 99.6 with length 2 and limit 100 gives 99 to 100.
        const auto edges = [](double from, double length, double limit) {
            int start = static_cast<int>(std::lround(from));
            int end = static_cast<int>(std::lround(from + length));
            if (end <= start) end = start + 1;
            if (end > limit) {
                end = static_cast<int>(limit);
                start = std::min(start, end - 1);
            }
            return std::pair(start, end);
        };
        const auto [left, right] = edges(area.left(), area.width(), field_.right());
        const auto [top, bottom] = edges(area.top(), area.height(), field_.bottom());
        painter_.fillRect(QRect(left, top, right - left, bottom - top), fill);
    }

    // Each word is a colour with an optional "*weight", which defaults to 1. "h black*1 white*2"
    // makes black the top third and white the lower two thirds.
    void stripes(const std::vector<std::string_view>& w, bool horizontal) {
        std::vector<std::pair<QColor, double>> parts;
        double total = 0;
        for (std::size_t i = 1; i < w.size(); ++i) {
            const std::vector<std::string_view> colourAndWeight = split(w[i], '*');
            const double weight = colourAndWeight.size() > 1 ? number(colourAndWeight[1]) : 1.0;
            parts.emplace_back(colour(colourAndWeight[0]), weight);
            total += weight;
        }
        double done = 0;
        for (const auto& [fill, weight] : parts) {
            // Each edge comes from the running sum over the total, so the last stripe ends exactly
            // at the field's far edge.
            const double from = done / total;
            done += weight;
            const double to = done / total;
            if (horizontal) {
                fillCrisp(QRectF(field_.left(), field_.top() + from * field_.height(), field_.width(),
                                 (to - from) * field_.height()),
                          fill);
            } else {
                fillCrisp(QRectF(field_.left() + from * field_.width(), field_.top(), (to - from) * field_.width(),
                                 field_.height()),
                          fill);
            }
        }
    }

    void cross(const QColor& fill, double atX, double thickness) {
        fillCrisp(QRectF(atX - thickness / 2, field_.top(), thickness, field_.height()), fill);
        fillCrisp(QRectF(field_.left(), mid().y() - thickness / 2, field_.width(), thickness), fill);
    }

    // The arguments are colour, centre x, centre y, arm length and thickness, the last two as
    // fractions of height.
    void plus(const std::vector<std::string_view>& w) {
        const QPointF centre(x(w, 2), y(w, 3));
        const double length = height(w, 4);
        const double thickness = height(w, 5);
        fillCrisp(QRectF(centre.x() - thickness / 2, centre.y() - length / 2, thickness, length), colour(w.at(1)));
        fillCrisp(QRectF(centre.x() - length / 2, centre.y() - thickness / 2, length, thickness), colour(w.at(1)));
    }

    // The pen is flat-capped, and the line is stretched a fifth of its length past each end, so
    // the clip cuts it at the field's edges at full width. Save and restore keep the clip and pen
    // out of later layers.
    void line(const QColor& fill, double thickness, QPointF from, QPointF to) {
        painter_.save();
        painter_.setClipRect(field_);
        painter_.setPen(QPen(fill, thickness, Qt::SolidLine, Qt::FlatCap));
        const QPointF overshoot = (to - from) * 0.2;
        painter_.drawLine(from - overshoot, to + overshoot);
        painter_.restore();
    }

    void saltire(const QColor& fill, double thickness) {
        line(fill, thickness, field_.topLeft(), field_.bottomRight());
        line(fill, thickness, field_.bottomLeft(), field_.topRight());
    }

    // "band" rises from bottom-left to top-right; "fall" runs from top-left to bottom-right.
    void diagonal(const QColor& fill, double thickness, bool rising) {
        if (rising) return line(fill, thickness, field_.bottomLeft(), field_.topRight());
        line(fill, thickness, field_.topLeft(), field_.bottomRight());
    }

    void polygon(const QColor& fill, const QPolygonF& corners) {
        painter_.save();
        painter_.setClipRect(field_);
        painter_.setPen(Qt::NoPen);
        painter_.setBrush(fill);
        painter_.drawPolygon(corners);
        painter_.restore();
    }

    // The words after the colour are x, y pairs. An odd number of coordinates or fewer than three
    // corners fails. "poly white 0 0 1 0 0 1" covers the top-left half.
    void poly(const std::vector<std::string_view>& w) {
        QPolygonF corners;
        for (std::size_t i = 2; i + 1 < w.size(); i += 2) corners << QPointF(x(w, i), y(w, i + 1));
        if (corners.size() < 3 || w.size() % 2 != 0) badDesign(w[0]);
        polygon(colour(w.at(1)), corners);
    }

    // Half-widths: rx is a fraction of the width and ry a fraction of the height.
    void diamond(const std::vector<std::string_view>& w) {
        const QPointF c(x(w, 2), y(w, 3));
        const double rx = width(w, 4);
        const double ry = height(w, 5);
        polygon(colour(w.at(1)), {c - QPointF(rx, 0), c - QPointF(0, ry), c + QPointF(rx, 0), c + QPointF(0, ry)});
    }

    void disc(const QColor& fill, QPointF centre, double radius) {
        QPainterPath path;
        path.addEllipse(centre, radius, radius);
        shape(fill, path);
    }

    void shape(const QColor& fill, const QPainterPath& path) {
        painter_.save();
        painter_.setClipRect(field_);
        painter_.fillPath(path, fill);
        painter_.restore();
    }

    // The thickness is at least one pixel, and the hole's radius never goes below zero. Outer 10
    // with thickness 0.4 leaves a hole of 9; outer 3 with thickness 5 gives a full disc.
    void ring(const std::vector<std::string_view>& w) {
        const QPointF centre(x(w, 2), y(w, 3));
        const double outer = height(w, 4);
        const double inner = std::max(0.0, outer - std::max(height(w, 5), 1.0));
        QPainterPath path;
        path.addEllipse(centre, outer, outer);
        path.addEllipse(centre, inner, inner);  // odd-even fill leaves the middle open
        shape(colour(w.at(1)), path);
    }

    // Takes two colours, then centre and radius. The first colour fills the upper half and the
    // second the lower half. Each path starts at the centre, so arcTo adds the straight edge along
    // the diameter.
    void yinyang(const std::vector<std::string_view>& w) {
        const QPointF centre(x(w, 3), y(w, 4));
        const double radius = height(w, 5);
        const QRectF box(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius);
        QPainterPath upper(centre);
        upper.arcTo(box, 0, 180);
        QPainterPath lower(centre);
        lower.arcTo(box, 180, 180);
        shape(colour(w.at(1)), upper);
        shape(colour(w.at(2)), lower);
    }

    // Alternates outer and inner corners, 2 × points in all, starting straight up and stepping π /
    // points. The inner radius is 0.382 of the outer for five points, 0.6 above eight, and 0.5
    // otherwise, so a six-point star of radius 10 has inner corners at 5.
    QPainterPath starPath(QPointF centre, double radius, int points) const {
        const double inner = points == 5 ? radius * 0.382 : radius * (points > 8 ? 0.6 : 0.5);
        QPolygonF corners;
        for (int i = 0; i < 2 * points; ++i) {
            const double angle = -std::numbers::pi / 2 + i * std::numbers::pi / points;
            const double r = i % 2 == 0 ? radius : inner;
            corners << centre + QPointF(r * std::cos(angle), r * std::sin(angle));
        }
        QPainterPath path;
        path.addPolygon(corners);
        path.setFillRule(Qt::WindingFill);
        return path;
    }

    void star(const std::vector<std::string_view>& w) {
        // The optional sixth word sets the number of points, five when absent; fractions are
        // truncated.
        const int points = w.size() > 5 ? static_cast<int>(number(w[5])) : 5;
        shape(colour(w.at(1)), starPath(QPointF(x(w, 2), y(w, 3)), height(w, 4), points));
    }

    // Cuts from the circle a circle of 0.8 of its radius, shifted 0.3 of the radius to the right,
    // or upward for "up"; any other sixth word fails. With radius 10, the cut circle of radius 8
    // is centred 3 to the right, leaving the thick side on the left.
    void crescent(const std::vector<std::string_view>& w) {
        const QPointF centre(x(w, 2), y(w, 3));
        const double radius = height(w, 4);
        const bool up = w.size() > 5 && w[5] == "up";
        if (w.size() > 5 && !up) badDesign(w[5]);
        const QPointF shift = up ? QPointF(0, -radius * 0.3) : QPointF(radius * 0.3, 0);
        QPainterPath outer;
        outer.addEllipse(centre, radius, radius);
        QPainterPath inner;
        inner.addEllipse(centre + shift, radius * 0.8, radius * 0.8);
        shape(colour(w.at(1)), outer.subtracted(inner));
    }

    // Fills from the left edge to a serrated line at x. Each of the teeth equal slices of the
    // height has a tip reaching depth further right at its middle. With height 20 and two teeth,
    // the tips are at 5 and 15 and the notches at 10 and 20.
    void zigzag(const std::vector<std::string_view>& w) {
        const double edge = x(w, 2);
        const double depth = width(w, 3);
        const int teeth = static_cast<int>(number(w.at(4)));
        QPolygonF corners{field_.topLeft(), QPointF(edge, field_.top())};
        for (int i = 0; i < teeth; ++i) {
            corners << QPointF(edge + depth, field_.top() + (i + 0.5) * field_.height() / teeth)
                    << QPointF(edge, field_.top() + (i + 1.0) * field_.height() / teeth);
        }
        corners << field_.bottomLeft();
        polygon(colour(w.at(1)), corners);
    }

    // Wedges π / count wide are spaced 2π / count apart, so colour and gap alternate evenly. Eight
    // rays give 22.5° wedges every 45°, the first centred on the direction to the right. The reach
    // equals the field's perimeter, so each wedge runs past the edges before clipping.
    void rays(const std::vector<std::string_view>& w) {
        const QPointF centre(x(w, 2), y(w, 3));
        const int count = static_cast<int>(number(w.at(4)));
        const double reach = 2 * (field_.width() + field_.height());
        QPainterPath path;
        path.setFillRule(Qt::WindingFill);
        for (int i = 0; i < count; ++i) {
            const double angle = 2 * std::numbers::pi * i / count;
            const double half = std::numbers::pi / count / 2;
            path.addPolygon(QPolygonF{centre,
                                      centre + reach * QPointF(std::cos(angle - half), std::sin(angle - half)),
                                      centre + reach * QPointF(std::cos(angle + half), std::sin(angle + half))});
        }
        shape(colour(w.at(1)), path);
    }

    // A second FlagPainter gives the saltires and crosses this area's corners and centre. Layers
    // go broadest first: a fixed ground, a white saltire of 0.2 of the height, a coloured one of
    // 0.07, a white cross of 0.34 and a coloured cross of 0.2.
    void unionFlag(QRectF area) {
        FlagPainter inner(painter_, area);
        const double h = area.height();
        painter_.save();
        painter_.setClipRect(area);
        painter_.fillRect(area, QColor(0x01, 0x21, 0x69));
        inner.saltire(Qt::white, h * 0.2);
        inner.saltire(QColor(0xc8, 0x10, 0x2e), h * 0.07);
        inner.cross(Qt::white, area.center().x(), h * 0.34);
        inner.cross(QColor(0xc8, 0x10, 0x2e), area.center().x(), h * 0.2);
        painter_.restore();
    }

    // A grey field with a centred question mark, in a font sized 1.05 times the field's height.
    void unknown() {
        painter_.fillRect(field_, QColor(176, 176, 176));
        painter_.setPen(QColor(72, 72, 72));
        painter_.setFont(plainFont(field_.height() * 1.05, words::englishLanguage));
        painter_.drawText(field_, Qt::AlignCenter, QStringLiteral("?"));
    }

    QPainter& painter_;
    QRectF field_;
};

}  // namespace

// The map is built on the first call and kept; later calls only look up. A missing pair throws
// instead of returning an empty design.
std::string_view flagDesign(int continent, int number) {
    static const std::map<std::pair<int, int>, std::string_view> designs = readTable();
    const auto found = designs.find({continent, number});
    if (found == designs.end()) {
        throw std::logic_error("flag table: no flag for " + std::to_string(continent) + "-" + std::to_string(number));
    }
    return found->second;
}

QImage paintFlag(std::string_view design, QSize size) {
    QImage image = transparentCanvas(size.width(), size.height());
    QPainter painter(&image);
    smoothen(painter);
    // All layers are parsed before any is drawn, because a "noframe" word anywhere decides the
    // field every layer is measured against.
    std::vector<std::vector<std::string_view>> layers;
    bool framed = true;
    for (const std::string_view layer : split(design, ';')) {
        std::vector<std::string_view> w = words(layer);
        // An empty layer fails, so a trailing ';' or ";;" rejects the design.
        if (w.empty()) badDesign(design);
        if (w[0] == "noframe") {
            framed = false;
            continue;
        }
        layers.push_back(std::move(w));
    }
    // A framed flag keeps a one-pixel margin for the border, so on 32 × 22 the field is 30 × 20
    // from (1, 1).
    const QRectF field = framed ? QRectF(1, 1, size.width() - 2, size.height() - 2) : QRectF(QPointF(0, 0), size);
    FlagPainter flag(painter, field);
    for (const auto& layer : layers) {
        // std::out_of_range from w.at and std::invalid_argument from std::stod are reported naming
        // the layer's kind. badDesign's own std::logic_error passes through unchanged.
        try {
            flag.layer(layer);
        } catch (const std::out_of_range&) {
            badDesign(layer[0]);
        } catch (const std::invalid_argument&) {
            badDesign(layer[0]);
        }
    }
    // The border goes on last, over every layer, with antialiasing off so the rectangle from 0 to
    // size − 1 lands on whole pixels.
    if (framed) {
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setPen(QColor(96, 96, 96));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(0, 0, size.width() - 1, size.height() - 1);
    }
    return image;
}

}  // namespace torlin::respack::pictures
