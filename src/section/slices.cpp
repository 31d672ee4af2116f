/* slices.cpp - geometry of a pile section cut into 100 horizontal slices.
** Exports BarPlacementInCircle, Strand_Placement_In_Square,
** Minimum_Bar_Spacing, Circle_Area_Above, Polygon_Area_Above,
** Build_Section_Slices, fn_FindSliceY and Write_Bar_Table.
** Units: those of the working section (in or m).
** Method: the outline, bars and core are rotated into the loading direction;
** slice boundaries run down from the compression edge; the area of a shape
** in a slice is the difference of its areas above the two boundaries (circle
** segments in closed form, polygons clipped by the half-plane above a line).
** A bar cut by slice boundaries is spread over them as a circle of its own
** area. Limits: 100 slices, 300 bars, polygons of at most 100 vertices.
** Choices: the concrete of a cased shaft fills the inside of the casing
** (diameter minus twice the wall), so that casing steel and concrete never
** share area. */
#include <cmath>
#include <string>
#include <string_view>

#include "base/errors.h"
#include "base/format.h"
#include "base/output.h"
#include "model/problem_model.h"
#include "section/section.h"

namespace tulvo {

namespace {

constexpr double k_Pi = 3.141592653589793;
constexpr double k_Sqrt3_Over_2 = 0.8660254037844386;
constexpr int k_Max_Polygon_Vertices = 100;
constexpr double k_Zero_Coordinate = 9.9999e-06;  // coordinates printed as zero at or below this
constexpr double k_Min_Spacing = 0.0001;          // spacings at or below this are bars at the same spot

// Runtime errors 39 to 44 of the circle placement: the block goes to the
// report and the error number is set without the closing notice, so that the
// reader and the section driver both stop at their next check.
void Placement_Error(ProblemModel& m, int n, std::string_view heading, std::string_view problem,
                     std::string_view solution) {
  Begin_Error_Block(m);
  Write_Text_Line(m.Report, heading);
  Write_Empty_Lines(m.Report, 1);
  Write_Text_Line(m.Report, problem);
  Write_Text_Line(m.Report, solution);
  Write_Empty_Lines(m.Report, 1);
  m.ErrorNumber = 200 + n;
}

void Clear_Coordinates(Bar_Array& bars) {
  for (int k = 1; k <= k_Max_Bars; ++k) {
    bars[k].X = 0.0;
    bars[k].Y = 0.0;
  }
}

// Area of the clipped polygon by the shoelace formula.
double Shoelace(const double* x, const double* y, int n) {
  double a = 0.0;
  for (int i = 0; i < n; ++i) {
    const int j = (i + 1) % n;
    a += x[i] * y[j] - x[j] * y[i];
  }
  return std::fabs(a) / 2.0;
}

}  // namespace

// ---- bar and strand placement ---------------------------------------------

bool BarPlacementInCircle(ProblemModel& m, Bar_Array& bars, double D, double cover, double& d_bar, int n_bundles,
                          int bars_per_bundle) {
  if (D < d_bar) {
    Placement_Error(m, k_Run_Bar_Wider_Than_Pile, "**** Runtime Error No. 39 ****",
                    "Problem:  Input value for rebar diameter is greater than pile diameter.",
                    "Solution: Correct the pile geometry data.");
    return false;
  }
  if (D <= 0.0) {
    Placement_Error(m, k_Run_Pile_Diameter, "**** Runtime Error No. 40 ****",
                    "Problem:  Input pile diameter is less than zero.", "Solution: Correct the pile geometry data.");
    return false;
  }
  bool ok = true;
  if (cover <= 0.0) {
    Placement_Error(m, k_Run_Cover, "**** Runtime Error No. 41 ****",
                    "Problem:  Clear cover over rebar is less than zero.", "Solution: Correct pile geometry data.");
    ok = false;
  }
  // The counts are checked, the total included, before anything divides by
  // them or indexes storage with them.
  const bool bundles_ok = n_bundles >= 1 && n_bundles <= k_Max_Bars;
  const bool per_bundle_ok = bars_per_bundle >= 1 && bars_per_bundle <= 3;
  const bool total_ok = !(bundles_ok && per_bundle_ok) || n_bundles * bars_per_bundle <= k_Max_Bars;
  if (!bundles_ok || !total_ok) {
    Placement_Error(m, k_Run_Bundles, "**** Runtime Error No. 42 ****",
                    "Problem:  Number of bar bundles is less than zero or greater than 300.",
                    "Solution: Correct pile geometry data.");
    ok = false;
  }
  if (!per_bundle_ok) {
    Placement_Error(m, k_Run_Bars_Per_Bundle, "**** Runtime Error No. 43 ****",
                    "Problem:  Number of bars per bundle is less than zero or greater than 3.",
                    "Solution: Correct pile geometry data.");
    ok = false;
  }
  if (std::fabs(d_bar) > 100.0) d_bar = 0.0;
  const double R = (D - d_bar) / 2.0 - cover;
  double beta = 0.0;  // angular width of one bar on the bar circle
  if (R <= 0.0) {
    Placement_Error(m, k_Run_Bar_Circle, "**** RUNTIME ERROR NO. 44 ****",
                    "Problem:  Computed diameter of rebar circle is less than or equal to zero.",
                    "Solution: Correct pile geometry data.");
    ok = false;
  } else {
    beta = d_bar / R;
  }
  Clear_Coordinates(bars);
  if (!bundles_ok || !per_bundle_ok || !total_ok) return false;

  const double dtheta = 2.0 * k_Pi / n_bundles;
  for (int j = 1; j <= n_bundles; ++j) {
    const double phi = (j - 1) * dtheta;
    const int first = (j - 1) * bars_per_bundle + 1;
    if (bars_per_bundle == 1) {
      if (n_bundles == 1) {
        bars[first].X = 0.0;
        bars[first].Y = 0.0;
      } else {
        bars[first].X = R * std::cos(phi);
        bars[first].Y = R * std::sin(phi);
      }
      continue;
    }
    if (n_bundles == 1) {
      bars[first].X = -d_bar / 2.0;
      bars[first].Y = 0.0;
      bars[first + 1].X = d_bar / 2.0;
      bars[first + 1].Y = 0.0;
    } else {
      bars[first].X = R * std::cos(phi - beta / 2.0);
      bars[first].Y = R * std::sin(phi - beta / 2.0);
      bars[first + 1].X = R * std::cos(phi + beta / 2.0);
      bars[first + 1].Y = R * std::sin(phi + beta / 2.0);
    }
    if (bars_per_bundle == 3) {
      const double r3 = R - k_Sqrt3_Over_2 * d_bar;
      bars[first + 2].X = r3 * std::cos(phi);
      bars[first + 2].Y = r3 * std::sin(phi);
    }
  }
  return ok;
}

void Strand_Placement_In_Square(Bar_Array& bars, double B, double cover, double d_s, int n, int arrangement) {
  Clear_Coordinates(bars);
  if (n < 1 || n > k_Max_Bars) return;
  const double a = (B - d_s) / 2.0 - cover;
  const int even = n % 2 == 0 ? n : n - 1;
  int k = 0;
  auto put = [&](double x, double y) {
    ++k;
    bars[k].X = x;
    bars[k].Y = y;
  };
  if (even == 2) {
    // Too few strands for the side rule: one pair on opposite sides.
    if (arrangement == 1) {
      put(0.0, -a);
      put(0.0, a);
    } else {
      put(a, 0.0);
      put(-a, 0.0);
    }
  } else if (even >= 4) {
    const int d = even / 4;
    const int r = even % 4;
    int h = d + 1, v = d - 1;
    if (r == 2) {
      if (arrangement == 1)
        h = d + 2;
      else
        v = d;
    }
    for (int i = 1; i <= h; ++i) put(-a + (i - 1) * 2.0 * a / (h - 1), -a);
    for (int j = 1; j <= v; ++j) put(a, -a + j * 2.0 * a / (v + 1));
    for (int i = 1; i <= h; ++i) put(a - (i - 1) * 2.0 * a / (h - 1), a);
    for (int j = 1; j <= v; ++j) put(-a, a - j * 2.0 * a / (v + 1));
  }
  if (n % 2 == 1) {
    bars[n].X = 0.0;
    bars[n].Y = 0.0;
  }
}

double Minimum_Bar_Spacing(const Bar_Array& bars, int n, int& bar_i, int& bar_j) {
  bar_i = 0;
  bar_j = 0;
  double best = 0.0;
  if (n > k_Max_Bars) n = k_Max_Bars;
  for (int i = 1; i < n; ++i)
    for (int j = i + 1; j <= n; ++j) {
      const double dx = bars[i].X - bars[j].X, dy = bars[i].Y - bars[j].Y;
      const double s = std::sqrt(dx * dx + dy * dy) - (bars[i].Diameter + bars[j].Diameter) / 2.0;
      if (s > k_Min_Spacing && (bar_i == 0 || s < best)) {
        best = s;
        bar_i = i;
        bar_j = j;
      }
    }
  return best;
}

// ---- areas above a line ----------------------------------------------------

double Circle_Area_Above(double D, double yc, double line_y) {
  if (!(D > 0.0)) return 0.0;
  const double t = yc + D / 2.0 - line_y;  // depth of the line below the top of the circle
  // A line wholly above or below the circle: the segment formula would take
  // the root of a negative number there.
  if (t <= 0.0) return 0.0;
  if (t >= D) return k_Pi * D * D / 4.0;
  double c = 1.0 - t / (D / 2.0);
  if (c > 1.0 && c - 1.0 < 1e-12) c = 1.0;
  if (c < -1.0 && -1.0 - c < 1e-12) c = -1.0;
  double a;
  if (std::fabs(c) < 1e-12)
    a = k_Pi / 2.0;
  else if (c > 0.0)
    a = std::atan(std::sqrt(1.0 - c * c) / c);
  else
    a = std::atan(std::sqrt(1.0 - c * c) / c) + k_Pi;
  return D * D / 8.0 * (2.0 * a - std::sin(2.0 * a));
}

double Polygon_Area_Above(const double* x, const double* y, int n, double line_y) {
  if (n < 3 || n > k_Max_Polygon_Vertices) return 0.0;
  double cx[2 * k_Max_Polygon_Vertices + 2], cy[2 * k_Max_Polygon_Vertices + 2];
  int m = 0;
  for (int i = 0; i < n; ++i) {
    const int j = (i + 1) % n;
    const bool in_i = y[i] >= line_y, in_j = y[j] >= line_y;
    if (in_i) {
      cx[m] = x[i];
      cy[m] = y[i];
      ++m;
    }
    if (in_i != in_j) {  // the edge crosses the line: insert the crossing point
      const double f = (line_y - y[i]) / (y[j] - y[i]);
      cx[m] = x[i] + f * (x[j] - x[i]);
      cy[m] = line_y;
      ++m;
    }
  }
  if (m < 3) return 0.0;
  return Shoelace(cx, cy, m);
}

// ---- slices ------------------------------------------------------------------

int fn_FindSliceY(ProblemModel& m, double y) {
  const SectionWork& w = m.SectionResults.Work;
  for (int k = 1; k <= k_Num_Slices; ++k)
    if (w.SliceY[k] < y && y <= w.SliceY[k - 1]) return k;
  OutputFile& r = m.Report;
  const char dp = r.DecimalSeparator;
  Write_Text_Line(r, "Error in fn_FindSliceY - Yreal out of legal range");
  Write_Text_Line(r, "Yreal = " + Fmt_List_Real(y, dp));
  for (int k = 0; k <= k_Num_Slices; ++k)
    Write_Text_Line(r, "i = " + Fmt_I(k, 0) + "  SliceY = " + Fmt_List_Real(w.SliceY[k], dp));
  // A point above the compression edge belongs to the first slice, any other
  // point (below the last boundary, or not a number) to the last one.
  return y > w.SliceY[0] ? 1 : k_Num_Slices;
}

namespace {

// Compute_Core_Slice_Areas: core steel ring, concrete inside the core, and
// the core's outside circle taken out of the outer concrete.
void Compute_Core_Slice_Areas(SectionWork& w) {
  const double Do = w.CoreDiameter, Di = w.CoreDiameter - 2.0 * w.CoreThickness;
  double out_prev = 0.0, in_prev = 0.0;
  for (int k = 1; k <= k_Num_Slices; ++k) {
    const double out = Circle_Area_Above(Do, 0.0, w.SliceY[k]);
    const double in = Circle_Area_Above(Di, 0.0, w.SliceY[k]);
    const double a_out = out - out_prev, a_in = in - in_prev;
    w.SliceCoreArea[k] = a_out - a_in;
    w.SliceConcreteArea[k] -= a_out;
    w.SliceCoreConcreteArea[k] = w.CoreIsFilled ? a_in : 0.0;
    out_prev = out;
    in_prev = in;
  }
}

// Compute_Casing_Slice_Areas: ring between the outside circle and the inside one.
void Compute_Casing_Slice_Areas(SectionWork& w) {
  const double Do = w.CasingDiameter, Di = w.CasingDiameter - 2.0 * w.CasingThickness;
  double prev = 0.0;
  for (int k = 1; k <= k_Num_Slices; ++k) {
    const double cum = Circle_Area_Above(Do, 0.0, w.SliceY[k]) - Circle_Area_Above(Di, 0.0, w.SliceY[k]);
    w.SliceCasingArea[k] = cum - prev;
    prev = cum;
  }
}

// Gross concrete outline (circle or polygon), before core and bars.
void Compute_Concrete_Slice_Areas(SectionWork& w) {
  double prev = 0.0;
  for (int k = 1; k <= k_Num_Slices; ++k) {
    double cum = 0.0;
    switch (w.GeometryKind) {
      case k_Kind_Square:
      case k_Kind_Square_Core:
      case k_Kind_Polygon:
      case k_Kind_Polygon_Core:
        cum = Polygon_Area_Above(&w.RotVertexX[1], &w.RotVertexY[1], w.NumVertices, w.SliceY[k]);
        break;
      case k_Kind_Cased:
      case k_Kind_Cased_Core:
        cum = Circle_Area_Above(w.CasingDiameter - 2.0 * w.CasingThickness, 0.0, w.SliceY[k]);
        break;
      case k_Kind_Pipe:
        cum = 0.0;
        break;
      default:
        cum = Circle_Area_Above(w.OutlineDiameter, 0.0, w.SliceY[k]);
        break;
    }
    w.SliceConcreteArea[k] = cum - prev;
    prev = cum;
  }
}

// Compute_Rebar_Slice_Areas
void Compute_Rebar_Slice_Areas(ProblemModel& m) {
  SectionWork& w = m.SectionResults.Work;
  int n = w.NumBars;
  if (n > k_Max_Bars) {
    Write_Text_Line(m.Report, "Error in Compute_Rebar_Slice_Areas - NumBars out of valid range = " + Fmt_I(n, 0) +
                                  " (more than " + Fmt_I(k_Max_Bars, 0) + " bars)");
    n = k_Max_Bars;  // the bars beyond storage do not exist
  }
  for (int i = 1; i <= n; ++i) {
    const double d = w.Bars[i].Diameter, A = w.Bars[i].Area, yc = w.RotBarY[i];
    const int kt = fn_FindSliceY(m, yc + d / 2.0);
    const int kb = fn_FindSliceY(m, yc - d / 2.0);
    if (kt >= kb) {
      w.SliceBarArea[kt] += A;
      continue;
    }
    const double de = std::sqrt(4.0 * A / k_Pi);  // circle of the bar's own area
    double prev = 0.0;
    for (int k = kt; k < kb; ++k) {
      const double cum = Circle_Area_Above(de, yc, w.SliceY[k]);
      w.SliceBarArea[k] += cum - prev;
      prev = cum;
    }
    w.SliceBarArea[kb] += A - prev;
  }
}

}  // namespace

void Build_Section_Slices(ProblemModel& m) {
  SectionWork& w = m.SectionResults.Work;
  const double theta = w.LoadingDirection * k_Pi / 180.0;
  const double ct = std::cos(theta), st = std::sin(theta);
  for (int i = 1; i <= w.NumVertices; ++i) {
    w.RotVertexX[i] = w.VertexX[i] * ct - w.VertexY[i] * st;
    w.RotVertexY[i] = w.VertexX[i] * st + w.VertexY[i] * ct;
  }
  const int nb = w.NumBars < k_Max_Bars ? w.NumBars : k_Max_Bars;
  w.TotalBarArea = 0.0;
  for (int i = 1; i <= nb; ++i) {
    w.RotBarX[i] = w.Bars[i].X * ct - w.Bars[i].Y * st;
    w.RotBarY[i] = w.Bars[i].X * st + w.Bars[i].Y * ct;
    w.TotalBarArea += w.Bars[i].Area;
  }
  // The core sits at the section centre, which the rotation keeps in place.
  const bool polygon = w.GeometryKind == k_Kind_Square || w.GeometryKind == k_Kind_Square_Core ||
                       w.GeometryKind == k_Kind_Polygon || w.GeometryKind == k_Kind_Polygon_Core;
  if (polygon && w.NumVertices >= 1) {
    double ymax = w.RotVertexY[1], ymin = w.RotVertexY[1];
    for (int i = 2; i <= w.NumVertices; ++i) {
      ymax = std::fmax(ymax, w.RotVertexY[i]);
      ymin = std::fmin(ymin, w.RotVertexY[i]);
    }
    w.h = ymax - ymin;
    w.YTop = ymax;
  } else {
    w.h = w.OutlineDiameter;
    w.YTop = w.OutlineDiameter / 2.0;
  }
  w.dy = w.h / k_Num_Slices;
  for (int k = 0; k <= k_Num_Slices; ++k) w.SliceY[k] = w.YTop - k * w.dy;
  for (int k = 1; k <= k_Num_Slices; ++k) {
    w.SliceDepth[k] = (k - 0.5) * w.h / k_Num_Slices;
    w.SliceConcreteArea[k] = w.SliceBarArea[k] = w.SliceCasingArea[k] = 0.0;
    w.SliceCoreArea[k] = w.SliceCoreConcreteArea[k] = 0.0;
  }
  Compute_Concrete_Slice_Areas(w);
  if (w.HasCore) Compute_Core_Slice_Areas(w);
  if (w.GeometryKind == k_Kind_Cased || w.GeometryKind == k_Kind_Cased_Core || w.GeometryKind == k_Kind_Pipe)
    Compute_Casing_Slice_Areas(w);
  if (w.NumBars > 0) Compute_Rebar_Slice_Areas(m);
  if (w.GeometryKind != k_Kind_Pipe)
    for (int k = 1; k <= k_Num_Slices; ++k) w.SliceConcreteArea[k] -= w.SliceBarArea[k];
}

// ---- bar table -------------------------------------------------------------

void Write_Bar_Table(ProblemModel& m) {
  const SectionWork& w = m.SectionResults.Work;
  if (w.NumBars < 1) return;
  OutputFile& r = m.Report;
  const char dp = r.DecimalSeparator;
  Write_Empty_Lines(r, 1);
  Write_Text_Line(r, "Reinforcing Bar Dimensions and Positions Used in Computations:");
  Write_Empty_Lines(r, 1);
  Write_Text_Line(r, "     Bar          Bar Diam.      Bar Area          X              Y     ");
  Write_Text_Line(r, w.IsSI ? "    Number         meters         sq. m.         meters         meters  "
                            : "    Number         inches         sq. in.        inches         inches  ");
  Write_Text_Line(r, "  ----------     ----------     ----------     ----------     ----------");
  const int n = w.NumBars < k_Max_Bars ? w.NumBars : k_Max_Bars;
  for (int i = 1; i <= n; ++i) {
    const ReinforcingBar& b = w.Bars[i];
    const double area = w.BarsInCircle ? w.BarArea : b.Area;
    const double x = std::fabs(b.X) <= k_Zero_Coordinate ? 0.0 : b.X;
    const double y = std::fabs(b.Y) <= k_Zero_Coordinate ? 0.0 : b.Y;
    // The values end under the dash groups (columns 27, 42, 57 and 72).
    Put_Text(r, Fmt_I(i, 10) + "     ");
    Write_Real_12(r, b.Diameter);
    for (double v : {area, x, y}) {
      Put_Text(r, "   ");
      Write_Real_12(r, v);
    }
    End_Report_Line(r);
  }
  Write_Empty_Lines(r, 1);
  Write_Text_Line(r, w.BarsInCircle ? "NOTE: The positions of the above rebars were computed by Tulvo"
                                    : "NOTE: The positions of the above rebars were input by the user");
  if (n > 1) {
    int bi = 0, bj = 0;
    const double s = Minimum_Bar_Spacing(w.Bars, n, bi, bj);
    Write_Empty_Lines(r, 1);
    if (w.IsSI)
      Write_Text_Line(r, "Minimum spacing between any two bars not equal to zero = " + Fmt_F(s * 1000.0, 0, 3, dp) +
                             " millimeters");
    else
      Write_Text_Line(r, "Minimum spacing between any two bars not equal to zero = " + Fmt_F(s, 0, 3, dp) + " inches");
    Write_Text_Line(r, "between bars " + Fmt_I(bi, 0) + " and " + Fmt_I(bj, 0) + ".");
    if (w.AggregateSize != 0.0)
      Write_Text_Line(r, "Ratio of bar spacing to maximum aggregate size = " + Fmt_F(s / w.AggregateSize, 0, 2, dp));
  }
  Write_Empty_Lines(r, 1);
}

}  // namespace tulvo
