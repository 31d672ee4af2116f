/* ground_surface_test.cpp - whole runs of one soil profile with the pile head
** at the ground surface and 5 ft above it: the p-y curves printed at the
** same depths below the ground must be the same curves. Every depth rule of
** the criteria and of the layering correction is a depth below the ground
** surface; one measured from the pile head shows up here as a curve that
** moves when the head is raised.
**
** The pile is the 24 in steel pipe of examples/pipe_pile_soft_clay_us.dat,
** embedded 60 ft; raising the head lengthens it to 65 ft and lowers every
** layer and every printed depth by 5 ft below the head. */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "solver/lateral_input.h"
#include "test_util.h"

namespace tulvo::test {
namespace {

struct Layer {
  int Criterion;
  double Top_ft, Bottom_ft;  // below the ground surface
  const char* Top_Line;
  const char* Bottom_Line;
};

struct Profile_Row {
  const char* Name;
  bool Cyclic;
  std::vector<Layer> Layers;
  std::vector<double> Curve_Depths_ft;  // below the ground surface
};

const Profile_Row k_Profiles[] = {
    // Soft clay under a weaker clay with J: at 12 and 14 ft the lower clay
    // lies above its transition depth (16 ft) and keeps its equivalent depth.
    {"clay_under_clay_with_J",
     false,
     {{2, 0, 8, "50 300 0.02 0.25", "50 300 0.02 0.25"}, {1, 8, 70, "50 400 0.02", "50 800 0.02"}},
     {3, 10, 12, 14, 20}},
    // Sand over soft clay, cyclic: the clay's transition-depth rule.
    {"sand_over_clay_cyclic",
     true,
     {{6, 0, 6, "60 32 90", "60 32 90"}, {1, 6, 70, "50 400 0.02", "50 800 0.02"}},
     {3, 8, 10, 14, 20}},
    // Soft clay over sand, cyclic: the clay's resistance integrated above
    // the sand sets the sand's equivalent depth; its cyclic form changes at
    // the clay's transition depth (14.4 ft), above the clay's bottom once
    // the head is raised if measured from there.
    {"clay_over_sand_cyclic",
     true,
     {{1, 0, 12, "50 300 0.02", "50 300 0.02"}, {6, 12, 70, "60 32 90", "60 32 90"}},
     {3, 14, 20}},
    // Loess: the cone resistance is reduced within two diameters (4 ft) of
    // the ground surface.
    {"loess", false, {{14, 0, 70, "60 300", "60 400"}}, {0, 1, 3, 10}},
    // Loess over sand: the reduced loess resistance integrated above the sand.
    {"loess_over_sand",
     false,
     {{14, 0, 6, "60 300", "60 300"}, {6, 6, 70, "60 32 90", "60 32 90"}},
     {1, 8, 20}},
    // Cemented silt, cyclic: its cohesive term grows with the depth below
    // the ground, and the curve at the ground surface gives no resistance.
    {"cemented_silt_cyclic", true, {{15, 0, 70, "60 144 35 0 60", "60 288 35 0 60"}}, {0, 3, 10}},
    // Cemented silt under sand: the sand integrated above sets its
    // equivalent depth.
    {"cemented_silt_under_sand",
     false,
     {{6, 0, 6, "60 32 90", "60 32 90"}, {15, 6, 70, "60 144 35 0 60", "60 144 35 0 60"}},
     {3, 8, 12, 20}},
};

// The example deck with the profile's layers, the loading kind, the pile
// lengthened by head_ft and every depth below the head lowered by head_ft.
std::string Deck(const Profile_Row& p, double head_ft) {
  std::string layers = std::to_string(p.Layers.size()) + "\n";
  for (const Layer& l : p.Layers)
    layers += std::to_string(l.Criterion) + " " + std::to_string(l.Top_ft + head_ft) + " " +
              std::to_string(l.Bottom_ft + head_ft) + "\n" + l.Top_Line + "\n" + l.Bottom_Line + "\n";
  std::string depths = std::to_string(p.Curve_Depths_ft.size()) + "\n";
  for (size_t j = 0; j < p.Curve_Depths_ft.size(); ++j)
    depths += std::to_string(j + 1) + " " + std::to_string(p.Curve_Depths_ft[j] + head_ft) + "\n";
  return Soft_Clay_Input({
      {"Loading STATIC", p.Cyclic ? "Loading CYCLIC\n10" : "Loading STATIC"},
      {"60.0\n0\n24.0", std::to_string(60.0 + head_ft) + "\n0\n24.0"},
      {"2\n1 0.0 20.0\n52.6 300 0.02\n52.6 500 0.02\n1 20.0 70.0\n55.0 500 0.01\n55.0 1000 0.01\n", layers},
      {"3\n1 5.0\n2 10.0\n3 25.0\n", depths},
  });
}

constexpr size_t k_Points = 17;  // points of every printed curve

// The (y, p) points of every printed curve, in order, from the plot records.
std::vector<std::pair<double, double>> Printed_Points(const Run_Files& f) {
  std::vector<std::pair<double, double>> points;
  for (const std::string& r : Plot_Records(f.plot, "Line 8("))
    points.emplace_back(std::stod(r.substr(0, 15)), std::stod(r.substr(15, 15)));
  return points;
}

// The plot records hold 8 significant digits, and depths below the ground
// formed by a subtraction round differently when the ground lies below the
// head: ten units in the last digit, far below the faults sought (a tenth of
// the resistance and more).
constexpr double k_Tol_Printed = 1e-6;

bool Same(double a, double b) { return std::fabs(a - b) <= k_Tol_Printed * std::max(std::fabs(a), std::fabs(b)); }

class Ground_Surface : public testing::TestWithParam<Profile_Row> {};

TEST_P(Ground_Surface, RaisingThePileHeadLeavesTheCurvesBelowTheGroundUnchanged) {
  const Profile_Row& p = GetParam();
  const Run_Files at_ground = Run_Lateral(Deck(p, 0.0));
  const Run_Files raised = Run_Lateral(Deck(p, 5.0));
  ASSERT_LE(at_ground.code, 0);
  ASSERT_LE(raised.code, 0);
  const auto a = Printed_Points(at_ground), b = Printed_Points(raised);
  ASSERT_EQ(a.size(), k_Points * p.Curve_Depths_ft.size());
  ASSERT_EQ(b.size(), a.size());
  // One message per curve that moved: its depth and its first differing point.
  for (size_t c = 0; c < p.Curve_Depths_ft.size(); ++c) {
    for (size_t k = c * k_Points; k < (c + 1) * k_Points; ++k) {
      if (Same(a[k].first, b[k].first) && Same(a[k].second, b[k].second)) continue;
      ADD_FAILURE() << "curve at " << p.Curve_Depths_ft[c] << " ft, point " << k % k_Points + 1 << ": (y, p) = ("
                    << a[k].first << ", " << a[k].second << ") with the head at the ground, (" << b[k].first << ", "
                    << b[k].second << ") 5 ft above";
      break;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Profiles, Ground_Surface, testing::ValuesIn(k_Profiles),
                         [](const testing::TestParamInfo<Profile_Row>& i) { return std::string(i.param.Name); });

}  // namespace
}  // namespace tulvo::test
