// Cropping an SVG picture through its root element's viewBox, width and height.
#include "platform/SvgCrop.h"

#include <cmath>
#include <cstdio>
#include <regex>
#include <sstream>

namespace platform {

namespace {
// Where the root <svg ...> element starts, skipping comments; npos when there is none.
size_t RootStart(std::string_view svg) {
    // Each pass compares the nearest comment with the nearest `<svg`. In `<!-- <svg --> <svg
    // width=...` the comment comes first, so the search resumes after its `-->` and finds the
    // second tag.
    size_t pos = 0;
    for (;;) {
        size_t comment = svg.find("<!--", pos), root = svg.find("<svg", pos);
        if (root == std::string_view::npos) return root;
        if (comment == std::string_view::npos || root < comment) return root;
        size_t close = svg.find("-->", comment);
        if (close == std::string_view::npos) return std::string_view::npos;
        pos = close + 3;
    }
}

// The value of attribute `name` in `tag`, or empty.
std::string Attribute(const std::string& tag, const char* name) {
    std::smatch match;
    std::regex pattern(std::string("\\s") + name + "\\s*=\\s*\"([^\"]*)\"");
    return std::regex_search(tag, match, pattern) ? match[1].str() : std::string();
}
} // namespace

std::string CropSvg(std::string_view svg, double fullWidth, double fullHeight, const engine::Rect& part) {
    size_t start = RootStart(svg);
    if (start == std::string_view::npos) return {};
    size_t end = svg.find('>', start);
    if (end == std::string_view::npos || fullWidth <= 0 || fullHeight <= 0 || part.w <= 0 || part.h <= 0) return {};
    // The slash of a self-closing root is left out of `tag`, because new attributes are appended
    // to its end; it is written back after them.
    bool selfClosing = end > start && svg[end - 1] == '/';
    std::string tag(svg.substr(start, (selfClosing ? end - 1 : end) - start));
    double vx = 0, vy = 0, vw = 0, vh = 0;
    std::string box = Attribute(tag, "viewBox");
    for (char& c : box)
        if (c == ',') c = ' ';
    // A partly readable box may already have filled `vx` and `vy`, so the fallback to width and
    // height resets both.
    if (box.empty() || std::sscanf(box.c_str(), "%lf %lf %lf %lf", &vx, &vy, &vw, &vh) != 4) {
        vx = vy = 0;
        vw = std::atof(Attribute(tag, "width").c_str());
        vh = std::atof(Attribute(tag, "height").c_str());
    }
    // Written as a negation so that NaN is refused as well as zero and negative sizes.
    if (!(vw > 0) || !(vh > 0)) return {};
    // View box units per drawn pixel. A box 50 wide drawn at 100 gives 0.5, so a part at x 20, 40
    // wide, becomes a box starting 10 units in and 20 wide.
    double sx = vw / fullWidth, sy = vh / fullHeight;
    // The leading whitespace in the pattern keeps `stroke-width` and similar names from being
    // stripped.
    static const std::regex sizing("\\s(width|height|viewBox|preserveAspectRatio)\\s*=\\s*\"[^\"]*\"");
    std::ostringstream out;
    out.precision(10);
    out << std::regex_replace(tag, sizing, "") << " width=\"" << std::lround(part.w) << "\" height=\""
        << std::lround(part.h) << "\" viewBox=\"" << vx + part.x * sx << ' ' << vy + part.y * sy << ' ' << part.w * sx
        << ' ' << part.h * sy << "\" preserveAspectRatio=\"none\"" << (selfClosing ? "/" : "");
    // The tail starts at the root's own `>`, which closes the rewritten tag.
    return std::string(svg.substr(0, start)) + out.str() + std::string(svg.substr(end));
}

} // namespace platform
