/*
 * Loads a tab-separated reference table from LUNAR_REFERENCE_DIR into rows of text fields. The
 * first non-blank line maps column names to positions. Each later line becomes a Row that points
 * back at its table, so the table can't be copied.
 */
#pragma once

// Reads a reference table of tests/data/lunar: tab-separated, the first line
// names the columns. Fields are looked up by column name.

#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

class TLunarTable {
public:
  struct Row {
    const TLunarTable *Table = nullptr;
    std::vector<std::string> Fields;
    const std::string &Text(const std::string &column) const {
      static const std::string empty;
      const auto it = Table->Index.find(column);
      // An unknown column or a short row yields the shared empty string. For those, Number gives 0
      // and Missing gives false.
      return it == Table->Index.end() || it->second >= Fields.size() ? empty : Fields[it->second];
    }
    double Number(const std::string &column) const { return std::atof(Text(column).c_str()); }
    bool Missing(const std::string &column) const { return Text(column) == "-"; }
  };

  explicit TLunarTable(const std::string &name) {
    // A missing file leaves Rows empty and raises no error; tests check for that.
    std::ifstream in(std::string(LUNAR_REFERENCE_DIR) + "/" + name);
    std::string line;
    bool header = true;
    while (std::getline(in, line)) {
      // Drops a trailing carriage return so files with CRLF line endings parse the same.
      if (!line.empty() && line.back() == '\r')
        line.pop_back();
      if (line.empty())
        continue;
      std::vector<std::string> fields;
      std::stringstream ss(line);
      std::string field;
      // A trailing tab adds no empty last field: "a\tb\t" splits into two fields.
      while (std::getline(ss, field, '\t'))
        fields.push_back(field);
      if (header) {
        for (std::size_t i = 0; i < fields.size(); ++i)
          Index[fields[i]] = i;
        header = false;
      } else {
        Rows.push_back(Row{this, fields});
      }
    }
  }
  TLunarTable(const TLunarTable &) = delete;
  TLunarTable &operator=(const TLunarTable &) = delete;

  std::map<std::string, std::size_t> Index;
  std::vector<Row> Rows;
};

// "YYYY-MM-DD" or "YYYY-MM" into its numbers.
inline void SplitDate(const std::string &text, int &year, int &month, int &day) {
  year = std::atoi(text.substr(0, 4).c_str());
  month = std::atoi(text.substr(5, 2).c_str());
  // "2024-12" gives day 1, while "2024-06-21" gives day 21.
  day = text.size() >= 10 ? std::atoi(text.substr(8, 2).c_str()) : 1;
}
