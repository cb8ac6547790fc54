#pragma once
// Names each row of a parameterised test after its `name` member.

#include <gtest/gtest.h>

#include <string>

namespace tavrune::testing_support {

struct RowName {
  template <typename Row>
  std::string operator()(const testing::TestParamInfo<Row>& row) const {
    return row.param.name;
  }
};

}  // namespace tavrune::testing_support
