// Line splitting, comment skipping and cell unescaping for the tab-separated text tables.
#include "game/text/TsvTable.h"

namespace game {

namespace {
// Turns table text into a header and rows in one pass: ParseTsv cuts lines, drops blank and
// comment ones, and hands the rest to SplitCells, which unescapes each cell. The first line kept
// becomes the header, in which TsvColumn finds positions.
constexpr std::string_view Bom = "\xEF\xBB\xBF";

std::vector<std::string> SplitCells(std::string_view line) {
    std::vector<std::string> cells;
    size_t start = 0;
    while (true) {
        // Splitting comes before unescaping, so a written \t stays inside its cell, and a line
        // ending in a tab gets a last empty cell.
        size_t tab = line.find('\t', start);
        if (tab == std::string_view::npos) {
            cells.push_back(UnescapeTsvCell(line.substr(start)));
            return cells;
        }
        cells.push_back(UnescapeTsvCell(line.substr(start, tab - start)));
        start = tab + 1;
    }
}
} // namespace

std::string UnescapeTsvCell(std::string_view cell) {
    std::string out;
    out.reserve(cell.size());
    for (size_t i = 0; i < cell.size(); ++i) {
        char c = cell[i];
        if (c != '\\' || i + 1 == cell.size()) {
            out.push_back(c);
            continue;
        }
        char next = cell[i + 1];
        if (next == 'n') {
            out.push_back('\n');
        } else if (next == 't') {
            out.push_back('\t');
        } else if (next == '\\') {
            out.push_back('\\');
        } else {
            // Only the backslash is written; the loop then takes the next character itself, so \q
            // stays \q.
            out.push_back(c);
            continue;
        }
        ++i;
    }
    return out;
}

TsvTable ParseTsv(std::string_view text) {
    if (text.substr(0, Bom.size()) == Bom) text.remove_prefix(Bom.size());
    TsvTable table;
    bool haveHeader = false;
    int lineNumber = 0;
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        start = end + 1;
        // Counted before any skip: after a comment and a header, the first row is number 3.
        ++lineNumber;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (line.empty() || line.front() == '#') continue;
        if (!haveHeader) {
            table.header = SplitCells(line);
            haveHeader = true;
        } else {
            // Rows are not padded to the header's width, so check a row's size before using a
            // TsvColumn position.
            table.rows.push_back(TsvRow{lineNumber, SplitCells(line)});
        }
    }
    return table;
}

int TsvColumn(const std::vector<std::string>& header, std::string_view name) {
    for (size_t i = 0; i < header.size(); ++i) {
        if (header[i] == name) return static_cast<int>(i);
    }
    return -1;
}

} // namespace game
