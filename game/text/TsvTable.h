// Reading of the game's human-editable tab-separated text tables (UTF-8, one header line, one row a line).
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace game {

/// One data line of a table: its 1-based line number in the file and its unescaped cells.
struct TsvRow {
    int lineNumber = 0;
    std::vector<std::string> cells;
};

/// A parsed table: the header's cells and the data rows in file order.
struct TsvTable {
    std::vector<std::string> header;
    std::vector<TsvRow> rows;
};

/// Splits `text` into a header and rows. A leading UTF-8 byte-order mark, "\r" before line ends, empty lines
/// and lines starting with '#' are skipped; each cell is unescaped with `UnescapeTsvCell`.
TsvTable ParseTsv(std::string_view text);

/// Turns the escapes of a cell into characters: "\n" a line break, "\t" a tab, "\\" a backslash; any other
/// backslash is kept as written.
std::string UnescapeTsvCell(std::string_view cell);

/// Position of `name` in `header`, or -1 when it is missing.
int TsvColumn(const std::vector<std::string>& header, std::string_view name);

} // namespace game
