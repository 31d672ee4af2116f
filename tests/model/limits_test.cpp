// Tests of the run-sized 1-based array of the problem model: what Resize
// keeps, and that the checked index stops at what the run sized.
#include <gtest/gtest.h>

#include <string>

#include "model/limits.h"

namespace tulvo {
namespace {

TEST(RunArray1, ResizeKeepsTheEntriesThatStayAndStartsNewOnesAtZero) {
  RunArray1<double, 10> a;
  EXPECT_TRUE(a.Empty());
  EXPECT_EQ(a.Size(), 0);
  a.Resize(3);
  EXPECT_EQ(a.Size(), 3);
  for (int i = 0; i <= 3; ++i) a[i] = 1.0 + i;
  a.Resize(5);
  EXPECT_EQ(a[0], 1.0);
  EXPECT_EQ(a[3], 4.0);
  EXPECT_EQ(a[4], 0.0);
  EXPECT_EQ(a[5], 0.0);
  // An entry given up by a smaller size does not come back with its value.
  a.Resize(2);
  a.Resize(3);
  EXPECT_EQ(a[2], 3.0);
  EXPECT_EQ(a[3], 0.0);
  // The limit itself is a valid size.
  a.Resize(10);
  a[10] = 7.0;
  EXPECT_EQ(a[10], 7.0);
  a.Fill(2.5);
  EXPECT_EQ(a[0], 2.5);
  EXPECT_EQ(a[10], 2.5);
}

#ifdef TULVO_CHECKED
// Each row sizes an array (a negative size: never sized), then does one
// access that lies outside what was sized; the checked build must stop.
struct Out_Of_Size_Row {
  const char* name;
  int first_size, second_size;  // -1: no Resize
  int index;                    // index read after the sizes
};
const Out_Of_Size_Row k_Out_Of_Size_Rows[] = {
    {"never_sized_index_0", -1, -1, 0},
    {"one_past_the_size", 4, -1, 5},
    {"below_index_0", 4, -1, -1},
    {"past_a_smaller_second_size", 8, 3, 4},
    {"past_the_limit", 10, -1, 11},
};

class RunArray1Death : public testing::TestWithParam<Out_Of_Size_Row> {};

TEST_P(RunArray1Death, AnIndexOutsideWhatWasSizedStopsTheProgram) {
  const Out_Of_Size_Row& r = GetParam();
  auto access = [&r] {
    RunArray1<double, 10> a;
    if (r.first_size >= 0) a.Resize(r.first_size);
    if (r.second_size >= 0) a.Resize(r.second_size);
    a[r.index] = 1.0;
  };
  EXPECT_DEATH(access(), "outside 0\\.\\.");
}

INSTANTIATE_TEST_SUITE_P(Rows, RunArray1Death, testing::ValuesIn(k_Out_Of_Size_Rows),
                         [](const testing::TestParamInfo<Out_Of_Size_Row>& i) { return std::string(i.param.name); });

TEST(RunArray1Death, ASizeBeyondTheLimitStopsTheProgram) {
  auto grow = [] {
    RunArray1<int, 10> a;
    a.Resize(11);
  };
  EXPECT_DEATH(grow(), "size 11 outside 0\\.\\.10");
}
#endif

}  // namespace
}  // namespace tulvo
