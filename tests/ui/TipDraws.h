#pragma once

#include "ui/TipsFile.h"

#include <vector>

// A generator for the tip choice that hands out its draws in order and records
// each count asked.
struct Draws {
  std::vector<int> values;
  std::vector<int> counts = {};
  TTipRandom Random() {
    return [this](int count) {
      counts.push_back(count);
      const int r = values.empty() ? 0 : values.front();
      if (!values.empty())
        values.erase(values.begin());
      return r;
    };
  }
};
