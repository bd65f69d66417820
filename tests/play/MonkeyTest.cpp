#include <gtest/gtest.h>

#include "tests/monkey/Outing.h"

namespace {

/// A seed for each mood of the network. `pizzeria-monkey` runs many more, and longer.
class Monkey : public testing::TestWithParam<uint64_t> {};

TEST_P(Monkey, BreaksNothing) {
  constexpr int BURSTS = 8;
  EXPECT_EQ(Testing::GoOnOuting({.seed = GetParam(), .bursts = BURSTS}).failure, "")
      << "To repeat: pizzeria-monkey --verbose --seed " << GetParam() << " --bursts " << BURSTS;
}

INSTANTIATE_TEST_SUITE_P(Seeds, Monkey, testing::Values(1, 2, 3, 4), testing::PrintToStringParamName());

}  // namespace
