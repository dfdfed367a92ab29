/*
 * Splits a text into lines and each line into cells, then files the cells under the column names
 * found at the same positions in the first line.
 */
#include "core/localization/TableParser.h"

#include <unordered_set>

#include "core/Record.h"
#include "platform/device/Log.h"

std::vector<TableParser::Row> TableParser::Parse(std::string_view text, char splitter) {
    const Record lines(text, "\n");
    const auto cellsOf = [&](std::size_t index) {
        std::string_view line = lines[index];
        // Lines may end in "\r\n". Left in place, the "\r" would stick to the last cell, and in
        // the first line to the last column's name, so that lookups by that name would fail.
        if (line.ends_with('\r')) line.remove_suffix(1);
        return Record(line, {&splitter, 1});
    };

    const Record columns = cellsOf(0);
    std::vector<Row> rows;
    std::unordered_set<std::string> keys;
    for (std::size_t index = 1; index < lines.Count(); ++index) {
        const Record cells = cellsOf(index);
        if (cells[0].empty()) continue;
        if (!keys.insert(cells[0]).second) {
            Log::Fault("In Table Have This Element {}", cells[0]);
            continue;
        }
        Row& row = rows.emplace_back(Row{.key = cells[0], .line = static_cast<int>(index) + 1});
        // Stopping at the shorter of the two drops cells that lie beyond the named columns.
        for (std::size_t column = 1; column < std::min(cells.Count(), columns.Count()); ++column) {
            row.cells.emplace(columns[column], cells[column]);
        }
    }
    return rows;
}
