// SPDX-License-Identifier: GPL-3.0-or-later
// The scene as SVG. Numbers are written by a rule of our own (rounded to
// hundredths of a pixel through integers), never by the C library's
// formatting, so that every build writes the same bytes.
#include <cmath>
#include <cstdint>
#include <string>

#include "diagram/diagram.h"

namespace zentory::diagram {
namespace {

// v rounded to hundredths, without trailing zeros: "12.5", "-3", "0.07".
void put_number(std::string& out, double v) {
    // Non-finite values become 0, and the clamp to ±1e9 keeps v × 100 far inside the range of
    // llround's 64-bit result, so every input still writes a plain number.
    if (!std::isfinite(v)) v = 0;
    if (v > 1e9) v = 1e9;
    if (v < -1e9) v = -1e9;
    // Rounding happens once, on whole hundredths: 12.504 × 100 = 1250.4 gives 1250, so whole is 12
    // and cents is 50, and the output is "12.5".
    std::int64_t n = std::llround(v * 100);
    // The sign is written first and then removed, so that whole and cents are both non-negative. A
    // value such as −0.004 rounds to n = 0 and writes "0", never "-0".
    if (n < 0) {
        out.push_back('-');
        n = -n;
    }
    const std::int64_t whole = n / 100;
    const std::int64_t cents = n % 100;
    out += std::to_string(whole);
    // Zero cents write no point at all, so 3 gives "3". The tens digit is always written after the
    // point: 7 cents give "0.07".
    if (cents != 0) {
        out.push_back('.');
        out.push_back(static_cast<char>('0' + cents / 10));
        if (cents % 10 != 0) out.push_back(static_cast<char>('0' + cents % 10));
    }
}

// Text content or an attribute value: escaped, UTF-8 checked; characters
// XML cannot hold become U+FFFD.
void put_text(std::string& out, std::string_view text) {
    // Each branch below advances i by itself, by one byte or by one whole sequence.
    for (std::size_t i = 0; i < text.size();) {
        const auto byte = static_cast<unsigned char>(text[i]);
        // Only '&', '<', '>' and '"' need entities, because every attribute is written in double
        // quotes. Tab, LF and CR become spaces, and other control bytes and DEL become U+FFFD.
        if (byte < 0x80) {
            ++i;
            switch (byte) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            case '\t':
            case '\n':
            case '\r': out.push_back(' '); break;
            default:
                if (byte < 0x20 || byte == 0x7F)
                    out += "\xEF\xBF\xBD";
                else
                    out.push_back(static_cast<char>(byte));
            }
            continue;
        }
        // The lead byte sets the length: F0 and up gives 4, E0 gives 3, C2 gives 2. Continuation
        // bytes and C0/C1 get 0, because C0/C1 could only begin overlong two-byte forms. Leads
        // above F4 and sequences cut off by the end of the text also get 0.
        std::size_t length = byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : byte >= 0xC2 ? 2 : 0;
        if (byte > 0xF4 || i + length > text.size()) length = 0;
        // For length 0 this value is unused, because bad catches that case below.
        char32_t cp = length == 2 ? byte & 0x1F : length == 3 ? byte & 0x0F : byte & 0x07;
        // Every following byte must have the form 10xxxxxx. A wrong one sets length to 0, which
        // also ends the loop. Only the lead is then dropped, so for E2 41 the output is U+FFFD
        // followed by "A".
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80) length = 0;
            cp = (cp << 6) | (next & 0x3F);
        }
        // Two-byte overlongs were already excluded by the C2 bound. Besides overlongs, this test
        // rejects surrogates, U+FFFE/U+FFFF, the C1 controls and anything above U+10FFFF, such as
        // F4 90 80 80.
        const bool overlong = (length == 3 && cp < 0x800) || (length == 4 && cp < 0x10000);
        const bool bad = length == 0 || overlong || cp > 0x10FFFF ||
                         (cp >= 0xD800 && cp <= 0xDFFF) || cp == 0xFFFE || cp == 0xFFFF ||
                         (cp >= 0x80 && cp <= 0x9F);
        if (bad) {
            out += "\xEF\xBF\xBD";
            // A complete but unacceptable sequence becomes a single U+FFFD. A broken one skips
            // only its lead byte.
            i += length == 0 ? 1 : length;
        } else {
            out.append(text.substr(i, length));
            i += length;
        }
    }
}

// Maps a role to its class in kStyle. The last return covers a value outside the enumerators.
const char* role_class(Role r) {
    switch (r) {
    case Role::Axis: return "zd-axis";
    case Role::Figure: return "zd-figure";
    case Role::Second: return "zd-second";
    case Role::Guide: return "zd-guide";
    case Role::Angle: return "zd-angle";
    case Role::Mark: return "zd-mark";
    case Role::Area: return "zd-area";
    case Role::Part: return "zd-part";
    case Role::Highlight: return "zd-highlight";
    }
    return "zd-axis";
}

// Colours by role from a palette that stays apart under the common
// colour-vision deficiencies; the second line and the guides differ by
// their dashes too. Axes and texts take the text colour around the picture,
// and a forced-colours (high-contrast) theme gets the system's colours.
constexpr const char* kStyle =
    "<style>"
    ".zd-axis,.zd-figure,.zd-second,.zd-guide,.zd-angle,.zd-highlight{fill:none;"
    "stroke-linejoin:round}"
    ".zd-axis{stroke:currentColor;stroke-width:1}"
    ".zd-figure{stroke:#0072b2;stroke-width:2}"
    ".zd-second{stroke:#d55e00;stroke-width:2;stroke-dasharray:8 4}"
    ".zd-guide{stroke:#767676;stroke-width:1.2;stroke-dasharray:2 3}"
    ".zd-angle{stroke:#009e73;stroke-width:1.5}"
    ".zd-mark{fill:currentColor;stroke:none}"
    ".zd-area{fill:#56b4e9;fill-opacity:0.45;stroke:none}"
    ".zd-part{fill:#e69f00;stroke:none}"
    ".zd-highlight{stroke:#e69f00;stroke-opacity:0.55;stroke-width:7;stroke-linecap:round}"
    ".zd-label{fill:currentColor;font-family:'DejaVu Sans',sans-serif}"
    "@media (forced-colors:active){.zd-figure,.zd-second,.zd-angle,.zd-highlight,.zd-guide{"
    "stroke:CanvasText}.zd-area,.zd-part{fill:Highlight}}"
    "</style>";

// Builds the whole document in out_ in a single pass. write() moves out_ away, so each Writer
// serves one call, as svg() does with a temporary.
class Writer {
public:
    Writer(const Scene& scene, std::string_view prefix) : scene_(scene), prefix_(prefix) {}

    // Width, height and viewBox are the same numbers, so one SVG unit is one picture pixel. Shapes
    // come in the scene's drawing order, and labels come after all of them, so text lies on top of
    // every shape.
    std::string write() {
        out_.reserve(4096);
        out_ += "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"";
        put_number(out_, scene_.width);
        out_ += "\" height=\"";
        put_number(out_, scene_.height);
        out_ += "\" viewBox=\"0 0 ";
        put_number(out_, scene_.width);
        out_ += ' ';
        put_number(out_, scene_.height);
        out_ += "\" role=\"img\" aria-labelledby=\"";
        // The title and desc ids carry the caller's prefix, so two pictures with different
        // prefixes in one page keep distinct ids for aria-labelledby and aria-describedby.
        id("title");
        out_ += "\" aria-describedby=\"";
        id("desc");
        out_ += "\" font-size=\"";
        put_number(out_, scene_.font_px);
        out_ += "\">\n<title id=\"";
        id("title");
        out_ += "\">";
        put_text(out_, scene_.title);
        out_ += "</title>\n<desc id=\"";
        id("desc");
        out_ += "\">";
        put_text(out_, scene_.description);
        out_ += "</desc>\n";
        out_ += kStyle;
        out_ += '\n';
        for (const Shape& s : scene_.shapes) shape(s);
        for (const Label& l : scene_.labels) {
            out_ += "<text";
            attributes(l.id, "zd-label");
            out_ += " x=\"";
            // The text starts 2 pixels inside the left edge of its measured box; the baseline is
            // used as given.
            put_number(out_, l.box.x + 2);
            out_ += "\" y=\"";
            put_number(out_, l.baseline);
            out_ += "\">";
            put_text(out_, l.text);
            out_ += "</text>\n";
        }
        out_ += "</svg>\n";
        return std::move(out_);
    }

private:
    // The prefix is escaped like any other text, because it comes from the caller.
    void id(std::string_view name) {
        put_text(out_, prefix_);
        put_text(out_, name);
    }
    void attributes(std::string_view name, const char* cls) {
        out_ += " id=\"";
        id(name);
        out_ += "\" class=\"";
        out_ += cls;
        out_ += '"';
    }
    void point(Point p) {
        put_number(out_, p.x);
        out_ += ',';
        put_number(out_, p.y);
    }
    void xy(const char* x, const char* y, Point p) {
        out_ += ' ';
        out_ += x;
        out_ += "=\"";
        put_number(out_, p.x);
        out_ += "\" ";
        out_ += y;
        out_ += "=\"";
        put_number(out_, p.y);
        out_ += '"';
    }

    // A shape whose view index lies outside the scene, or which has no points, is skipped without
    // output. c is the first point in pixels: the centre, the corner, or the start of an axis.
    void shape(const Shape& s) {
        if (s.view < 0 || static_cast<std::size_t>(s.view) >= scene_.views.size() ||
            s.points.empty())
            return;
        const View& v = scene_.views[static_cast<std::size_t>(s.view)];
        const Point c = v.to_px(s.points[0]);
        switch (s.kind) {
        case Kind::Polyline:
        case Kind::Polygon:
        case Kind::Area: {
            // An Area is written as a polygon too; its class fills it without a stroke.
            out_ += s.kind == Kind::Polyline ? "<polyline" : "<polygon";
            attributes(s.id, role_class(s.role));
            out_ += " points=\"";
            for (std::size_t i = 0; i < s.points.size(); ++i) {
                if (i > 0) out_ += ' ';
                point(v.to_px(s.points[i]));
            }
            out_ += "\"/>\n";
            break;
        }
        case Kind::Circle:
        case Kind::Dot: {
            out_ += "<circle";
            attributes(s.id, role_class(s.role));
            xy("cx", "cy", c);
            out_ += " r=\"";
            // A circle's radius is in data units and is scaled by sx alone, since arc views have
            // equal scales. A dot's radius is already in pixels.
            put_number(out_, s.kind == Kind::Circle ? s.radius * v.sx : s.radius);
            out_ += "\"/>\n";
            break;
        }
        case Kind::Arc: {
            // The sweep is limited to one turn and keeps its sign: −7 becomes −2π.
            const double sweep = std::copysign(std::fmin(std::fabs(s.sweep), 2 * kPi), s.sweep);
            const double r = s.radius * v.sx;
            // Pixel y runs downwards, so the sine is subtracted.
            const auto at = [&](double a) {
                return Point{c.x + r * std::cos(a), c.y - r * std::sin(a)};
            };
            out_ += "<path";
            attributes(s.id, role_class(s.role));
            out_ += " d=\"M";
            // A whole turn is two half turns: an arc cannot end where it starts.
            const int halves = std::fabs(sweep) > kPi ? 2 : 1;
            point(at(s.start));
            for (int h = 1; h <= halves; ++h) {
                out_ += " A";
                put_number(out_, r);
                out_ += ',';
                put_number(out_, r);
                // The large-arc flag stays 0, because no piece turns by more than a half turn.
                out_ += " 0 0,";
                // Counter-clockwise in the data is counter-clockwise on the
                // picture, which is SVG's negative direction.
                out_ += sweep > 0 ? '0' : '1';
                out_ += ' ';
                point(at(s.start + sweep * h / halves));
            }
            out_ += "\"/>\n";
            break;
        }
        case Kind::RightAngle: {
            const auto at = [&](double a, double r) {
                return Point{c.x + r * std::cos(a), c.y - r * std::sin(a)};
            };
            out_ += "<polyline";
            attributes(s.id, role_class(s.role));
            out_ += " points=\"";
            const double r = s.radius * v.sx;
            point(at(s.start, r));
            out_ += ' ';
            // The middle point lies on the bisector at r√2. For start 0, sweep π/2 and r = 10, the
            // points are (c.x+10, c.y), (c.x+10, c.y−10) and (c.x, c.y−10): a square corner with
            // sides of 10.
            point(at(s.start + s.sweep / 2, r * std::sqrt(2.0)));
            out_ += ' ';
            point(at(s.start + s.sweep, r));
            out_ += "\"/>\n";
            break;
        }
        case Kind::Axis: {
            // An axis needs both ends. It counts as horizontal when the two ends share a data y.
            if (s.points.size() < 2) return;
            const Point b = v.to_px(s.points[1]);
            const bool horizontal = s.points[0].y == s.points[1].y;
            out_ += "<path";
            attributes(s.id, role_class(s.role));
            out_ += " d=\"M";
            point(c);
            out_ += " L";
            point(b);
            // Each tick is its own subpath. A horizontal axis draws its tick kTickLength pixels
            // down, and a vertical axis draws its tick kTickLength pixels left; this points away
            // from a plot whose axes stand at its bottom and left.
            for (double t : s.ticks) {
                const Point p =
                    horizontal ? v.to_px({t, s.points[0].y}) : v.to_px({s.points[0].x, t});
                out_ += " M";
                point(p);
                out_ += horizontal ? " v" : " h";
                put_number(out_, horizontal ? kTickLength : -kTickLength);
            }
            out_ += "\"/>\n";
            break;
        }
        }
    }

    const Scene& scene_;
    std::string_view prefix_;
    std::string out_;
};

}  // namespace

// Writes the scene as one SVG document, with id_prefix in front of every id it writes.
std::string svg(const Scene& scene, std::string_view id_prefix) {
    return Writer(scene, id_prefix).write();
}

}  // namespace zentory::diagram
