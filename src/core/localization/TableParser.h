#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

/// Reads a table whose first line names the columns and whose first column holds the keys.
class TableParser {
public:
    struct Row {
        std::string key;
        /// By column name. A short line lacks its last columns.
        std::map<std::string, std::string, std::less<>> cells;
        int line = 0;
    };

    /// The rows in line order. A line without a key is skipped, and a repeated key is logged and keeps its first row.
    static std::vector<Row> Parse(std::string_view text, char splitter);
};
