#pragma once

// Reads a reference table of tests/data/astronomy: lines starting with "#" are
// comments, the first other line names the columns, the rest are comma-separated
// rows.

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

struct TReferenceTable {
  std::vector<std::string> Columns;
  std::vector<std::vector<std::string>> Rows;
  bool Loaded = false;
};

inline TReferenceTable ReadReferenceTable(const std::string &Name) {
  TReferenceTable table;
  std::ifstream in(std::string(ASTRONOMY_REFERENCE_DIR) + "/" + Name);
  if (!in)
    return table;
  std::string line;
  bool header = true;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#')
      continue;
    std::vector<std::string> fields;
    std::stringstream ss(line);
    std::string field;
    while (std::getline(ss, field, ','))
      fields.push_back(field);
    if (header) {
      table.Columns = fields;
      header = false;
    } else {
      table.Rows.push_back(fields);
    }
  }
  table.Loaded = !table.Columns.empty() && !table.Rows.empty();
  return table;
}
