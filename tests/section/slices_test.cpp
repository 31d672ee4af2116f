/* slices_test.cpp - section geometry: areas above a line, the slices of every
** section kind (read through the SECTIONS reader), bar spreading over slices,
** the slice lookup, circle and square placement of bars and strands, and the
** runtime errors 39 to 44 of the circle placement. */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "model/problem_model.h"
#include "section/section.h"
#include "test_util.h"

namespace tulvo {
namespace {

using test::Contains_Text;

constexpr double k_Pi = 3.141592653589793;
// Areas are closed-form segment and shoelace formulas: round-off only.
constexpr double k_Tol_Exact = 1e-9;
// Slice areas summed over 100 slices against a closed-form total: the sum
// telescopes, so only round-off of 100 differences remains.
constexpr double k_Tol_Sum = 1e-9;
// Simpson's rule with 2000 intervals on a circle band, against the segment
// formula: the integrand has square-root ends, error about 1e-6 relative.
constexpr double k_Tol_Simpson = 1e-5;

const std::string k_Concrete =
    "4000\n0.75\nUse default concrete tensile strength\n"
    "Use internal stress-strain curve for concrete\n";

std::string Input(const std::string& section, bool si = false) {
  return std::string("TULVOP9\nOPTIONS\n") + (si ? "Units SI\n" : "Units USCS\n") +
         "ComputeEIOnly YES\nEND OPTIONS\nSECTIONS\n1\n1\n" + section + "END\n";
}

// Reads one section through the input reader and builds its slices.
struct Sliced {
  test::Temp_Dir Dir;
  std::unique_ptr<ProblemModel> M;
  SectionWork& W() { return M->SectionResults.Work; }
  std::string Report() { return test::Finish_Report(*M); }
};

std::unique_ptr<Sliced> Slice(const std::string& section, double direction = 0.0) {
  auto s = std::make_unique<Sliced>();
  s->M = test::Read_Whole_Input(s->Dir.Path(), Input(section));
  EXPECT_EQ(s->M->ErrorNumber, 0);
  Load_Section_Working_Variables(*s->M, 1);
  s->W().LoadingDirection = direction;
  Build_Section_Slices(*s->M);
  return s;
}

double Sum(const Slice_Array& a) {
  double s = 0.0;
  for (int k = 1; k <= k_Num_Slices; ++k) s += a[k];
  return s;
}

double Ring(double D, double t) { return k_Pi / 4.0 * (D * D - (D - 2.0 * t) * (D - 2.0 * t)); }

// Width of a circle of radius r at height y (0 outside).
double Chord(double r, double y) { return std::fabs(y) < r ? 2.0 * std::sqrt(r * r - y * y) : 0.0; }

// Area of the band y1 < y < y2 of a circle of radius r centred at 0, by Simpson's rule.
double Band_By_Simpson(double r, double y1, double y2) {
  const int n = 2000;
  const double h = (y2 - y1) / n;
  double s = Chord(r, y1) + Chord(r, y2);
  for (int i = 1; i < n; ++i) s += (i % 2 ? 4.0 : 2.0) * Chord(r, y1 + i * h);
  return s * h / 3.0;
}

// ---- areas above a line ----------------------------------------------------

TEST(SectionAreas, CircleSegmentsMatchTheirClosedForms) {
  const double D = 10.0, r = 5.0;
  EXPECT_NEAR(Circle_Area_Above(D, 0.0, 0.0), k_Pi * r * r / 2.0, k_Tol_Exact);
  // Chord at half the radius above the centre: r^2 (pi/3 - sqrt(3)/4).
  EXPECT_NEAR(Circle_Area_Above(D, 0.0, 2.5), r * r * (k_Pi / 3.0 - std::sqrt(3.0) / 4.0), k_Tol_Exact);
  EXPECT_NEAR(Circle_Area_Above(D, 0.0, -2.5), k_Pi * r * r - r * r * (k_Pi / 3.0 - std::sqrt(3.0) / 4.0), k_Tol_Exact);
  // An off-centre circle moves with its centre.
  EXPECT_NEAR(Circle_Area_Above(D, 3.0, 3.0), k_Pi * r * r / 2.0, k_Tol_Exact);
}

TEST(SectionAreas, LinesWhollyOutsideACircleGiveNothingOrAllOfIt) {
  // A slice line far above or below a small circle (a bar's equivalent
  // circle, a core, a void) used to take the root of a negative number.
  const double d = 0.8;
  for (double line : {0.41, 1.0, 50.0}) {
    const double a = Circle_Area_Above(d, 0.0, line);
    EXPECT_TRUE(std::isfinite(a));
    EXPECT_EQ(a, 0.0) << "line " << line;
  }
  for (double line : {-0.41, -1.0, -50.0})
    EXPECT_NEAR(Circle_Area_Above(d, 0.0, line), k_Pi * d * d / 4.0, k_Tol_Exact);
  EXPECT_EQ(Circle_Area_Above(0.0, 0.0, 0.0), 0.0);  // a void of no size
}

TEST(SectionAreas, PolygonClippedByALine) {
  const double x[4] = {-6.0, 6.0, 6.0, -6.0}, y[4] = {-12.0, -12.0, 12.0, 12.0};
  EXPECT_NEAR(Polygon_Area_Above(x, y, 4, 2.0), 12.0 * 10.0, k_Tol_Exact);
  EXPECT_EQ(Polygon_Area_Above(x, y, 4, 13.0), 0.0);
  EXPECT_NEAR(Polygon_Area_Above(x, y, 4, -20.0), 288.0, k_Tol_Exact);
  // A diamond: the part above the centre is a triangle of half its area.
  const double dx[4] = {0.0, 2.0, 0.0, -2.0}, dy[4] = {-3.0, 0.0, 3.0, 0.0};
  EXPECT_NEAR(Polygon_Area_Above(dx, dy, 4, 0.0), 6.0, k_Tol_Exact);
  EXPECT_NEAR(Polygon_Area_Above(dx, dy, 4, 1.5), 6.0 / 4.0, k_Tol_Exact);
  EXPECT_EQ(Polygon_Area_Above(dx, dy, 2, 0.0), 0.0);  // not a polygon
}

// ---- slices of every kind ---------------------------------------------------

struct Kind_Row {
  const char* Name;
  std::string Section;
  int Kind;
  double Depth;     // h in the loading direction
  double Concrete;  // closed-form areas of the components
  double Bars;
  double Casing;
  double Core;
  double Core_Concrete;
};

const double k_Shaft_Bars = 16 * 0.79;
const std::string k_Circle_Bars =
    "Rebar Arrangement Not Same As Section Above\nRebar in circle\n60000\n29000000\n"
    "16\n1\n1.0\n0.79\n3.0\n0\n";
const std::string k_Strands8 = "Autoposition strands\n1\n3\n8\n200000\n0.2\n2\n";  // 0.153 sq in each
const std::string k_Strands12 = "Autoposition strands\n1\n3\n12\n200000\n0.2\n2\n";

std::vector<Kind_Row> Kind_Rows() {
  const double As8 = 8 * 0.153, As12 = 12 * 0.153;
  const double Di = 36.0 - 1.0;  // inside of a 0.5 in casing
  const double core_ring = Ring(12.0, 0.5);
  const double oct = 18.0 * 18.0 - 4.0 * 0.5 * std::pow(0.5 * 18.0 - 0.2071 * 18.0, 2);
  return {
      {"rectangle",
       "0\n30\n0\n24\n12\n" + k_Concrete +
           "Rebar Arrangement Not Same As Section Above\nRebar in noncircular pattern\n60000\n29000000\n"
           "2\n1 8 1.0 0.79 -3 -9.5\n2 8 1.0 0.79 3 9.5\n",
       k_Kind_Square, 24.0, 288.0 - 1.58, 1.58, 0.0, 0.0, 0.0},
      {"round_shaft", "1\n30\n0\n36\n" + k_Concrete + k_Circle_Bars, k_Kind_Round, 36.0,
       k_Pi / 4.0 * 36.0 * 36.0 - k_Shaft_Bars, k_Shaft_Bars, 0.0, 0.0, 0.0},
      {"shaft_with_casing", "2\n30\n0\n36\n0.5\n36000\n29000000\n" + k_Concrete + k_Circle_Bars, k_Kind_Cased, 36.0,
       k_Pi / 4.0 * Di * Di - k_Shaft_Bars, k_Shaft_Bars, Ring(36.0, 0.5), 0.0, 0.0},
      {"casing_and_filled_core",
       "3\n30\n0\n36\n0.5\n36000\n29000000\n12\n0.5\n36000\n29000000\n" + k_Concrete + k_Circle_Bars, k_Kind_Cased_Core,
       36.0, k_Pi / 4.0 * (Di * Di - 144.0) - k_Shaft_Bars, k_Shaft_Bars, Ring(36.0, 0.5), core_ring,
       k_Pi / 4.0 * 121.0},
      {"casing_and_void_core",
       "-3\n30\n0\n36\n0.5\n36000\n29000000\n12\n0.5\n36000\n29000000\n" + k_Concrete + k_Circle_Bars,
       k_Kind_Cased_Core, 36.0, k_Pi / 4.0 * (Di * Di - 144.0) - k_Shaft_Bars, k_Shaft_Bars, Ring(36.0, 0.5), core_ring,
       0.0},
      {"steel_pipe", "4\n30\n0\n24\n0.5\n36000\n29000000\n", k_Kind_Pipe, 24.0, 0.0, 0.0, Ring(24.0, 0.5), 0.0, 0.0},
      {"round_prestressed", "5\n40\n0\n24\n" + k_Concrete + k_Strands8 + "0\n", k_Kind_Round, 24.0,
       k_Pi / 4.0 * 576.0 - As8, As8, 0.0, 0.0, 0.0},
      {"round_prestressed_void", "6\n40\n0\n24\n12\n" + k_Concrete + k_Strands8 + "0\n", k_Kind_Round_Core, 24.0,
       k_Pi / 4.0 * (576.0 - 144.0) - As8, As8, 0.0, 0.0, 0.0},
      {"square_prestressed", "7\n40\n0\n14\n0\n" + k_Concrete + k_Strands8 + "1\n", k_Kind_Square, 14.0, 196.0 - As8,
       As8, 0.0, 0.0, 0.0},
      {"chamfered_square_prestressed", "7\n40\n0\n14\n1\n" + k_Concrete + k_Strands8 + "1\n", k_Kind_Polygon, 14.0,
       196.0 - 2.0 - As8, As8, 0.0, 0.0, 0.0},
      {"square_prestressed_void", "8\n40\n0\n18\n8\n0\n" + k_Concrete + k_Strands12 + "2\n", k_Kind_Square_Core, 18.0,
       324.0 - k_Pi / 4.0 * 64.0 - As12, As12, 0.0, 0.0, 0.0},
      {"chamfered_square_prestressed_void", "8\n40\n0\n18\n8\n1.5\n" + k_Concrete + k_Strands12 + "2\n",
       k_Kind_Polygon_Core, 18.0, 324.0 - 4.5 - k_Pi / 4.0 * 64.0 - As12, As12, 0.0, 0.0, 0.0},
      {"octagonal_prestressed", "9\n40\n0\n18\n" + k_Concrete + k_Strands8 + "0\n", k_Kind_Polygon, 18.0, oct - As8,
       As8, 0.0, 0.0, 0.0},
      {"octagonal_prestressed_void", "10\n40\n0\n18\n8\n" + k_Concrete + k_Strands8 + "0\n", k_Kind_Polygon_Core, 18.0,
       oct - k_Pi / 4.0 * 64.0 - As8, As8, 0.0, 0.0, 0.0},
  };
}

void PrintTo(const Kind_Row& r, std::ostream* os) { *os << r.Name; }

class Section_Kinds : public testing::TestWithParam<Kind_Row> {};

TEST_P(Section_Kinds, SlicesShareTheComponentAreasExactly) {
  const Kind_Row& row = GetParam();
  auto s = Slice(row.Section);
  SectionWork& w = s->W();
  ASSERT_EQ(s->M->ErrorNumber, 0) << s->Report();
  EXPECT_EQ(w.GeometryKind, row.Kind);
  EXPECT_NEAR(w.h, row.Depth, k_Tol_Exact);
  EXPECT_NEAR(w.SliceY[0] - w.SliceY[100], row.Depth, k_Tol_Exact);
  EXPECT_NEAR(w.SliceDepth[1], row.Depth / 200.0, k_Tol_Exact);
  EXPECT_NEAR(Sum(w.SliceConcreteArea), row.Concrete, k_Tol_Sum * row.Depth * row.Depth);
  EXPECT_NEAR(Sum(w.SliceBarArea), row.Bars, k_Tol_Sum);
  EXPECT_NEAR(Sum(w.SliceCasingArea), row.Casing, k_Tol_Sum * row.Depth * row.Depth);
  EXPECT_NEAR(Sum(w.SliceCoreArea), row.Core, k_Tol_Sum * row.Depth * row.Depth);
  EXPECT_NEAR(Sum(w.SliceCoreConcreteArea), row.Core_Concrete, k_Tol_Sum * row.Depth * row.Depth);
  for (int k = 1; k <= k_Num_Slices; ++k) {
    EXPECT_GE(w.SliceBarArea[k], 0.0) << "slice " << k;
    EXPECT_GE(w.SliceCasingArea[k], -k_Tol_Exact) << "slice " << k;
    EXPECT_TRUE(std::isfinite(w.SliceConcreteArea[k])) << "slice " << k;
  }
  EXPECT_FALSE(Contains_Text(s->Report(), "fn_FindSliceY"));
}

INSTANTIATE_TEST_SUITE_P(Slices, Section_Kinds, testing::ValuesIn(Kind_Rows()),
                         [](const testing::TestParamInfo<Kind_Row>& i) { return std::string(i.param.Name); });

TEST(Slices, CircularConcreteSlicesFollowTheCircleBandByBand) {
  // Round prestressed pile: concrete plus strands of each slice equals the
  // band of the 24 in circle between the slice boundaries.
  auto s = Slice("5\n40\n0\n24\n" + k_Concrete + k_Strands8 + "0\n");
  SectionWork& w = s->W();
  for (int k : {1, 7, 50, 51, 93, 100}) {
    const double band = Band_By_Simpson(12.0, w.SliceY[k], w.SliceY[k - 1]);
    EXPECT_NEAR(w.SliceConcreteArea[k] + w.SliceBarArea[k], band, k_Tol_Simpson * std::fmax(band, 1.0))
        << "slice " << k;
  }
}

TEST(Slices, RectangleTurnedAQuarterSlicesOverItsWidth) {
  const std::string rect = "0\n30\n0\n24\n12\n" + k_Concrete + "No rebar\n";
  auto s = Slice(rect, 90.0);
  EXPECT_NEAR(s->W().h, 12.0, k_Tol_Exact);
  EXPECT_NEAR(s->W().SliceConcreteArea[37], 24.0 * 0.12, k_Tol_Exact);
  auto t = Slice(rect, 0.0);
  EXPECT_NEAR(t->W().h, 24.0, k_Tol_Exact);
}

// A rectangle 24 deep (slices 0.24) with two bars: bar 1 of nominal diameter
// 2.0 but area 0.5 (equivalent circle 0.798) centred on the middle of slice
// 50, bar 2 of 0.01 sq in and diameter 0.1 inside slice 76.
const std::string k_Spread = "0\n30\n0\n24\n12\n" + k_Concrete +
                             "Rebar Arrangement Not Same As Section Above\nRebar in noncircular pattern\n60000\n"
                             "29000000\n2\n1 8 2.0 0.5 0 0.12\n2 1 0.1 0.01 0 -6.12\n";

TEST(Slices, BarCutBySlicesFollowsTheCircleOfItsOwnArea) {
  auto s = Slice(k_Spread);
  SectionWork& w = s->W();
  const double r_eq = std::sqrt(0.5 / k_Pi);  // 0.399: within slices 48 to 52
  for (int k = 45; k <= 55; ++k) {
    const double yc = 0.12;
    const double band = Band_By_Simpson(r_eq, w.SliceY[k] - yc, w.SliceY[k - 1] - yc);
    EXPECT_NEAR(w.SliceBarArea[k], band, k_Tol_Simpson) << "slice " << k;
  }
  // The nominal bar (y from -0.88 to 1.12) reaches slices 46 to 54; those
  // beyond the equivalent circle get nothing (their segment areas used to be
  // the root of a negative number).
  for (int k : {46, 47, 53, 54}) {
    EXPECT_TRUE(std::isfinite(w.SliceBarArea[k])) << "slice " << k;
    EXPECT_NEAR(w.SliceBarArea[k], 0.0, k_Tol_Exact) << "slice " << k;
  }
  EXPECT_GT(w.SliceBarArea[48], 0.0);
  EXPECT_GT(w.SliceBarArea[52], 0.0);
  // Bar 2 (y = -6.12, slice 76 from -6.0 to -6.24) lies inside one slice.
  EXPECT_NEAR(w.SliceBarArea[76], 0.01, k_Tol_Exact);
  EXPECT_NEAR(Sum(w.SliceBarArea), 0.51, k_Tol_Exact);
}

TEST(Slices, PointsOutsideTheSlicesAreReportedAndClamped) {
  auto s = Slice(k_Spread);
  ProblemModel& m = *s->M;
  EXPECT_EQ(fn_FindSliceY(m, 12.0), 1);  // the top edge belongs to slice 1
  EXPECT_EQ(fn_FindSliceY(m, 0.1), 50);
  EXPECT_EQ(fn_FindSliceY(m, -11.9), 100);
  EXPECT_FALSE(Contains_Text(test::Read_File(s->Dir / "report.txt"), "fn_FindSliceY"));
  EXPECT_EQ(fn_FindSliceY(m, 12.5), 1);
  EXPECT_EQ(fn_FindSliceY(m, -12.0), 100);  // the bottom edge is outside every slice
  EXPECT_EQ(fn_FindSliceY(m, std::nan("")), 100);
  const std::string report = s->Report();
  EXPECT_TRUE(
      Contains_Text(report, "Error in fn_FindSliceY - Yreal out of legal range\nYreal = 12.5\ni = 0  SliceY = 12.0\n"))
      << report;
  EXPECT_TRUE(Contains_Text(report, "i = 100  SliceY = -12.0"));
  EXPECT_EQ(m.ErrorNumber, 0);
}

TEST(Slices, BarReachingBeyondTheSectionStaysInItsEdgeSlices) {
  // A 2 in bar centred 0.5 in below the top edge reaches above the section:
  // its top is clamped to slice 1 and its whole area is kept.
  auto s = Slice("0\n30\n0\n24\n12\n" + k_Concrete +
                 "Rebar Arrangement Not Same As Section Above\nRebar in noncircular pattern\n60000\n29000000\n"
                 "1\n1 18 2.0 3.14 0 11.5\n");
  EXPECT_NEAR(Sum(s->W().SliceBarArea), 3.14, k_Tol_Exact);
  EXPECT_TRUE(Contains_Text(s->Report(), "Error in fn_FindSliceY - Yreal out of legal range"));
}

// ---- bars on a circle -------------------------------------------------------

TEST(BarPlacement, BundlesOfThreeAndTheCageOffsetInTheWorkingSection) {
  // 6 bundles of 3 bars of 1.0 in on a 36 in shaft, cover 3, cage offset 2.
  auto s = Slice("1\n30\n0\n36\n" + k_Concrete +
                 "Rebar Arrangement Not Same As Section Above\nRebar in circle\n60000\n29000000\n"
                 "6\n3\n1.0\n0.79\n3.0\n2.0\n");
  SectionWork& w = s->W();
  ASSERT_EQ(w.NumBars, 18);
  const double R = (36.0 - 1.0) / 2.0 - 3.0;  // 14.5
  const double beta = 1.0 / R;                // angular width of one bar
  const double R3 = R - 0.8660254037844386;   // third bar inside the circle
  for (int j = 1; j <= 6; ++j) {
    const double phi = (j - 1) * k_Pi / 3.0;
    const ReinforcingBar* b = &w.Bars[3 * j - 2];
    EXPECT_NEAR(b[0].X, R * std::cos(phi - beta / 2), k_Tol_Exact) << "bundle " << j;
    EXPECT_NEAR(b[0].Y, R * std::sin(phi - beta / 2) + 2.0, k_Tol_Exact) << "bundle " << j;
    EXPECT_NEAR(b[1].X, R * std::cos(phi + beta / 2), k_Tol_Exact) << "bundle " << j;
    EXPECT_NEAR(b[1].Y, R * std::sin(phi + beta / 2) + 2.0, k_Tol_Exact) << "bundle " << j;
    EXPECT_NEAR(b[2].X, R3 * std::cos(phi), k_Tol_Exact) << "bundle " << j;
    EXPECT_NEAR(b[2].Y, R3 * std::sin(phi) + 2.0, k_Tol_Exact) << "bundle " << j;
    // The two outer bars of a bundle touch: centres one bar diameter apart
    // along the arc.
    EXPECT_NEAR(std::hypot(b[0].X - b[1].X, b[0].Y - b[1].Y), 2.0 * R * std::sin(beta / 2), k_Tol_Exact);
  }
  // The offset moves the bars' area: more of it lies in the upper half.
  double upper = 0.0;
  for (int k = 1; k <= 50; ++k) upper += w.SliceBarArea[k];
  EXPECT_GT(upper, 9 * 0.79);
  EXPECT_NEAR(Sum(w.SliceBarArea), 18 * 0.79, k_Tol_Sum);
}

TEST(BarPlacement, SingleBundlesSitAtTheCentre) {
  test::Temp_Dir dir;
  auto m = test::Model_Reading(dir.Path(), "");
  Bar_Array bars;
  double d = 1.0;
  ASSERT_TRUE(BarPlacementInCircle(*m, bars, 24.0, 2.0, d, 1, 1));
  EXPECT_EQ(bars[1].X, 0.0);
  EXPECT_EQ(bars[1].Y, 0.0);
  ASSERT_TRUE(BarPlacementInCircle(*m, bars, 24.0, 2.0, d, 1, 3));
  EXPECT_EQ(bars[1].X, -0.5);
  EXPECT_EQ(bars[2].X, 0.5);
  EXPECT_NEAR(bars[3].X, 24.0 / 2 - 0.5 - 2.0 - 0.8660254037844386, k_Tol_Exact);
  // A bar diameter beyond 100 is taken as 0, also for the caller.
  double huge = 150.0;
  ASSERT_TRUE(BarPlacementInCircle(*m, bars, 240.0, 2.0, huge, 4, 1));
  EXPECT_EQ(huge, 0.0);
  EXPECT_NEAR(bars[2].Y, 118.0, k_Tol_Exact);
  EXPECT_EQ(m->ErrorNumber, 0);
}

struct Placement_Row {
  const char* Name;
  double D, Cover, Bar;
  int Bundles, Per_Bundle;
  int Error_Number;
  const char* Heading;
  const char* Problem;
  bool Placed;  // the bars got coordinates
};

const Placement_Row k_Placement_Rows[] = {
    {"bar_wider_than_pile", 24.0, 2.0, 30.0, 8, 1, 239, "**** Runtime Error No. 39 ****",
     "Problem:  Input value for rebar diameter is greater than pile diameter.", false},
    {"pile_diameter_zero", 0.0, 2.0, 0.0, 8, 1, 240, "**** Runtime Error No. 40 ****",
     "Problem:  Input pile diameter is less than zero.", false},
    {"cover_zero", 24.0, 0.0, 1.0, 8, 1, 241, "**** Runtime Error No. 41 ****",
     "Problem:  Clear cover over rebar is less than zero.", true},
    {"no_bundles", 24.0, 2.0, 1.0, 0, 1, 242, "**** Runtime Error No. 42 ****",
     "Problem:  Number of bar bundles is less than zero or greater than 300.", false},
    {"bundles_beyond_300", 24.0, 2.0, 1.0, 301, 1, 242, "**** Runtime Error No. 42 ****",
     "Problem:  Number of bar bundles is less than zero or greater than 300.", false},
    {"more_than_300_bars", 24.0, 2.0, 1.0, 150, 3, 242, "**** Runtime Error No. 42 ****",
     "Problem:  Number of bar bundles is less than zero or greater than 300.", false},
    {"four_bars_per_bundle", 24.0, 2.0, 1.0, 8, 4, 243, "**** Runtime Error No. 43 ****",
     "Problem:  Number of bars per bundle is less than zero or greater than 3.", false},
    {"bar_circle_vanishes", 24.0, 12.0, 1.0, 8, 1, 244, "**** RUNTIME ERROR NO. 44 ****",
     "Problem:  Computed diameter of rebar circle is less than or equal to zero.", true},
};

void PrintTo(const Placement_Row& r, std::ostream* os) { *os << r.Name; }

class Placement_Errors : public testing::TestWithParam<Placement_Row> {};

TEST_P(Placement_Errors, ReportTheirBlockAndFail) {
  const Placement_Row& row = GetParam();
  test::Temp_Dir dir;
  auto m = test::Model_Reading(dir.Path(), "");
  Bar_Array bars;
  bars[1].X = 99.0;
  double d = row.Bar;
  EXPECT_FALSE(BarPlacementInCircle(*m, bars, row.D, row.Cover, d, row.Bundles, row.Per_Bundle));
  EXPECT_EQ(m->ErrorNumber, row.Error_Number);
  if (row.Placed)
    EXPECT_NE(bars[2].X, 0.0);
  else
    EXPECT_EQ(bars[1].X, row.Error_Number <= 240 ? 99.0 : 0.0);  // 39 and 40 leave the bars alone
  const std::string report = test::Finish_Report(*m);
  const std::string solution =
      row.Error_Number <= 240 ? "Solution: Correct the pile geometry data." : "Solution: Correct pile geometry data.";
  EXPECT_TRUE(Contains_Text(report, std::string(row.Heading) + "\n\n" + row.Problem + "\n" + solution + "\n\n"))
      << report;
  EXPECT_FALSE(Contains_Text(report, "ended prematurely"));
}

INSTANTIATE_TEST_SUITE_P(BarPlacement, Placement_Errors, testing::ValuesIn(k_Placement_Rows),
                         [](const testing::TestParamInfo<Placement_Row>& i) { return std::string(i.param.Name); });

TEST(BarPlacement, EveryErrorOfACallIsReported) {
  test::Temp_Dir dir;
  auto m = test::Model_Reading(dir.Path(), "");
  Bar_Array bars;
  double d = 1.0;
  EXPECT_FALSE(BarPlacementInCircle(*m, bars, 24.0, -1.0, d, 0, 5));
  const std::string report = test::Finish_Report(*m);
  EXPECT_TRUE(Contains_Text(report, "**** Runtime Error No. 41 ****"));
  EXPECT_TRUE(Contains_Text(report, "**** Runtime Error No. 42 ****"));
  EXPECT_TRUE(Contains_Text(report, "**** Runtime Error No. 43 ****"));
  EXPECT_EQ(m->ErrorNumber, 243);  // the last one found
}

// ---- strands on a square ------------------------------------------------------

TEST(StrandPlacement, ArrangementsDifferOnlyInWhereTheExtraPairGoes) {
  const double B = 14.0, cover = 2.0, ds = 0.5, a = (B - ds) / 2.0 - cover;
  auto on = [&](const Bar_Array& b, int n, double x, double y) {
    int count = 0;
    for (int k = 1; k <= n; ++k)
      if ((std::isnan(x) || std::fabs(b[k].X - x) < k_Tol_Exact) &&
          (std::isnan(y) || std::fabs(b[k].Y - y) < k_Tol_Exact))
        ++count;
    return count;
  };
  const double any = std::nan("");
  for (int n = 4; n <= 20; n += 2) {
    Bar_Array one, two;
    Strand_Placement_In_Square(one, B, cover, ds, n, 1);
    Strand_Placement_In_Square(two, B, cover, ds, n, 2);
    const int d = n / 4;
    // Horizontal sides hold their corners; vertical sides count the strands between them.
    const int h1 = on(one, n, any, -a), v1 = on(one, n, a, any) - 2;
    const int h2 = on(two, n, any, -a), v2 = on(two, n, a, any) - 2;
    if (n % 4 == 0) {
      EXPECT_EQ(h1, d + 1) << n;
      EXPECT_EQ(v1, d - 1) << n;
      for (int k = 1; k <= n; ++k) {
        EXPECT_EQ(one[k].X, two[k].X) << n << " strand " << k;
        EXPECT_EQ(one[k].Y, two[k].Y) << n << " strand " << k;
      }
    } else {
      EXPECT_EQ(h1, d + 2) << n;
      EXPECT_EQ(v1, d - 1) << n;
      EXPECT_EQ(h2, d + 1) << n;
      EXPECT_EQ(v2, d) << n;
    }
    EXPECT_EQ(on(one, n, any, a), h1) << n;  // top side mirrors the bottom
    EXPECT_EQ(on(two, n, -a, any) - 2, v2) << n;
  }
  // Twelve strands: two on each vertical side, at -a/3 and a/3.
  Bar_Array b;
  Strand_Placement_In_Square(b, B, cover, ds, 12, 1);
  EXPECT_NEAR(b[5].Y, -a / 3.0, k_Tol_Exact);
  EXPECT_NEAR(b[6].Y, a / 3.0, k_Tol_Exact);
  EXPECT_NEAR(b[11].Y, a / 3.0, k_Tol_Exact);
  EXPECT_NEAR(b[12].Y, -a / 3.0, k_Tol_Exact);
}

// ---- bar table ------------------------------------------------------------------

TEST(BarTable, ListsTheBarsAndTheirSmallestClearSpacing) {
  auto s = Slice("1\n30\n0\n36\n" + k_Concrete + k_Circle_Bars);
  SectionWork& w = s->W();
  int i = 0, j = 0;
  const double spacing = Minimum_Bar_Spacing(w.Bars, w.NumBars, i, j);
  // Neighbours on a circle of radius 14.5, 22.5 degrees apart, less one bar diameter.
  const double expected = 2.0 * 14.5 * std::sin(k_Pi / 16.0) - 1.0;
  EXPECT_NEAR(spacing, expected, k_Tol_Exact);
  // Every pair of neighbours has this spacing; round-off picks one of them.
  EXPECT_TRUE(j - i == 1 || (i == 1 && j == 16)) << i << " " << j;
  Write_Bar_Table(*s->M);
  const std::string report = s->Report();
  EXPECT_TRUE(Contains_Text(report, "Reinforcing Bar Dimensions and Positions Used in Computations:"));
  EXPECT_TRUE(Contains_Text(report, "NOTE: The positions of the above rebars were computed by Tulvo"));
  EXPECT_TRUE(Contains_Text(report,
                            "Minimum spacing between any two bars not equal to zero = 4.658 inches\n"
                            "between bars " +
                                std::to_string(i) + " and " + std::to_string(j) +
                                ".\n"
                                "Ratio of bar spacing to maximum aggregate size = 6.21\n"))
      << report;
  // Bar 5 at 90 degrees prints x as zero.
  EXPECT_TRUE(Contains_Text(report, "         5          1.00000        0.79000        0.00000       14.50000\n"))
      << report;
}

}  // namespace
}  // namespace tulvo
