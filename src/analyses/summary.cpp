/* summary.cpp - the summary of pile-head responses over all load cases.
** Exports Report_Pile_Head_Summary (analyses.h); the layouts are static.
** Units: internal units (in, lb or m, kN); rotations in radians, and the
** greatest rotation also in degrees.
** Reads the values that Write_Load_Case_Results keeps per case; a case that
** was not solved shows zeros. An LRFD run prints the LRFD table (lrfd.cpp)
** in place of the conventional one and ends with the LRFD evaluation. */
#include <cmath>
#include <string>

#include "analyses/analyses.h"
#include "base/format.h"
#include "model/problem_model.h"

namespace tulvo {

namespace {

// Converts the greatest rotation to degrees in the last summary line. For example, 0.01 rad gives
// 180 × 0.01 / 3.141592654 ≈ 0.5730 deg.
constexpr double k_Pi_As_Printed = 3.141592654;  // the degrees of the rotation line use this value

// One table column's heading: row1 and row2 are the first two heading rows, and the third row is
// taken from row3_us or row3_si by the unit system. Row 4 is always an underline of dashes.
struct SummaryColumn {
  const char* row1;
  const char* row2;
  const char* row3_us;
  const char* row3_si;
  bool as_written;  // heading written as it stands rather than centred
  int width;        // fixed width of the heading and underline (0: the cell width)
};

// Columns 1 to 11 of the summary table.
constexpr SummaryColumn k_Summary_Columns[12] = {
    {"", "", "", "", true, 0},
    {"Load", "Case", " No.", " No.", true, 4},
    {"Load ", "Type ", " 1   ", " 1   ", true, 5},
    {"", " Pile-head", "  Load 1  ", "  Load 1  ", false, 0},
    {"   Load   ", "   Type   ", "    2     ", "    2     ", false, 10},
    {"", " Pile-head", "  Load 2  ", "  Load 2  ", false, 0},
    {"   Axial  ", "  Loading ", "    lbs   ", "    kN    ", false, 0},
    {" Pile-head", "Deflection", "  inches  ", "  meters  ", false, 0},
    {"Max Moment", "  in Pile ", "  in-lbs  ", "   kN-m   ", false, 0},
    {" Max Shear", "  in Pile ", "    lbs   ", "    kN    ", false, 0},
    {" Pile-head", " Rotation ", "  radians ", "  radians ", false, 0},
    {"    ", "Load", "Type", "Type", true, 4},
};

// codes gives the columns in print order as indexes into k_Summary_Columns, and only the first
// count of them are used. cell is the width of value cells and of headings whose width is 0, and
// separator is the number of spaces put between columns.
struct SummaryColumnLayout {
  int codes[10];
  int count;
  int cell;
  int separator;
};

// Ten columns one space apart with 10-wide cells. After the axial thrust, the order is deflection,
// rotation, shear, moment, and the heading rows follow the same order because they use the same
// codes.
constexpr SummaryColumnLayout k_Wide_Summary = {{1, 2, 3, 4, 5, 6, 7, 10, 9, 8}, 10, 10, 1};
// Six columns three spaces apart with 12-wide cells. Code 11 prints the load type as an integer in
// place of the two load symbols and values.
constexpr SummaryColumnLayout k_Narrow_Summary = {{1, 11, 7, 10, 9, 8}, 6, 12, 3};

// Symbols and units of load 1 and load 2 by pile-head type 1 to 5.
constexpr const char* k_Load1_US[6] = {"     ", "V, lb", "V, lb", "V, lb", "y, in", "y, in"};
// These tables are indexed by the clamped type 0 to 5. Entry 0 is blank and of the same width, so
// cases with a type outside 1 to 5 keep the columns aligned.
constexpr const char* k_Load1_SI[6] = {"     ", "V, kN", "V, kN", "V, kN", "y, m ", "y, m "};
constexpr const char* k_Load2_US[6] = {"          ", " M, in-lb ", "  S, rad  ", "R, in-lb/r", " M, in-lb ", "  S, rad  "};
constexpr const char* k_Load2_SI[6] = {"          ", "  M, kN-m ", "  S, rad  ", " R, kN-m/r", "  M, kN-m ", "  S, rad  "};

// Pads text to width w, putting half the spare space on the left (rounded down) and the rest on
// the right. For example, "Load" with w = 10 gives left = 3 and then 3 spaces on the right. Text
// at least w long is returned unchanged and is never cut.
std::string Centred(std::string_view text, int w) {
  std::string s(text);
  if (static_cast<int>(s.size()) >= w) return s;
  const int left = (w - static_cast<int>(s.size())) / 2;
  s.insert(0, static_cast<size_t>(left), ' ');
  s.resize(static_cast<size_t>(w), ' ');
  return s;
}

void Write_Definitions(ProblemModel& m, bool si) {
  OutputFile& r = m.Report;
  Write_Text_Line(r, "Definitions of Pile-head Loading Conditions:");
  Write_Empty_Lines(r, 1);
  if (si) {
    Write_Text_Line(r, "Load Type 1: Load 1 = Shear, V, kN, and Load 2 = Moment, M, kN-m ");
    Write_Text_Line(r, "Load Type 2: Load 1 = Shear, V, kN, and Load 2 = Slope, S, radians");
    Write_Text_Line(r, "Load Type 3: Load 1 = Shear, V, kN, and Load 2 = Rot. Stiffness, R, kN-m/rad.");
    Write_Text_Line(r, "Load Type 4: Load 1 = Top Deflection, y, m, and Load 2 = Moment, M, kN-m");
    Write_Text_Line(r, "Load Type 5: Load 1 = Top Deflection, y, m, and Load 2 = Slope, S, radians");
  } else {
    Write_Text_Line(r, "Load Type 1: Load 1 = Shear, V, lbs, and Load 2 = Moment, M, in-lbs");
    Write_Text_Line(r, "Load Type 2: Load 1 = Shear, V, lbs, and Load 2 = Slope, S, radians");
    Write_Text_Line(r, "Load Type 3: Load 1 = Shear, V, lbs, and Load 2 = Rot. Stiffness, R, in-lbs/rad.");
    Write_Text_Line(r, "Load Type 4: Load 1 = Top Deflection, y, inches, and Load 2 = Moment, M, in-lbs");
    Write_Text_Line(r, "Load Type 5: Load 1 = Top Deflection, y, inches, and Load 2 = Slope, S, radians");
  }
  Write_Empty_Lines(r, 2);
}

// Writes four heading lines, one pass over the layout's columns per line. Headings marked
// as_written are put out as the literal string, so their width must already equal the column
// width.
void Write_Summary_Heading(ProblemModel& m, const SummaryColumnLayout& layout, bool si) {
  OutputFile& r = m.Report;
  const std::string sep(static_cast<size_t>(layout.separator), ' ');
  for (int row = 1; row <= 4; ++row) {
    for (int k = 0; k < layout.count; ++k) {
      if (k > 0) Put_Text(r, sep);
      const SummaryColumn& c = k_Summary_Columns[layout.codes[k]];
      // A column with a fixed width, such as the 4-wide case number, ignores the layout's cell
      // width so that its heading matches its value text.
      const int w = c.width > 0 ? c.width : layout.cell;
      if (row == 4) {
        Put_Text(r, std::string(static_cast<size_t>(w), '-'));
        continue;
      }
      const char* text = row == 1 ? c.row1 : row == 2 ? c.row2 : si ? c.row3_si : c.row3_us;
      Put_Text(r, c.as_written ? std::string(text) : Centred(text, w));
    }
    End_Report_Line(r);
  }
}

// Writes one line per load case, numbered from 1. The inputs come from LoadCases[c] and the
// results from Solver.Case(c), and a case that was not solved shows zeros.
void Write_Summary_Rows(ProblemModel& m, const SummaryColumnLayout& layout, bool si) {
  OutputFile& r = m.Report;
  const std::string sep(static_cast<size_t>(layout.separator), ' ');
  for (int c = 1; c <= m.i_Number_of_Load_Cases; ++c) {
    const LoadCase& lc = m.LoadCases[c];
    const CaseResult& cr = m.Solver.Case(c);
    // An out-of-range type maps to 0 so the symbol tables are never indexed outside 0 to 5. For
    // example, type 7 prints blank symbols, while code 11 still prints the raw 7.
    const int type = lc.i_Type_BC >= 1 && lc.i_Type_BC <= 5 ? lc.i_Type_BC : 0;
    for (int k = 0; k < layout.count; ++k) {
      if (k > 0) Put_Text(r, sep);
      switch (layout.codes[k]) {
        case 1: Put_Text(r, Fmt_I(c, 3) + " "); break;
        case 2: Put_Text(r, si ? k_Load1_SI[type] : k_Load1_US[type]); break;
        case 3: Write_Real_Field(r, lc.Condition1, layout.cell); break;
        case 4: Put_Text(r, si ? k_Load2_SI[type] : k_Load2_US[type]); break;
        case 5: Write_Real_Field(r, lc.Condition2, layout.cell); break;
        case 6: Write_Real_Field(r, lc.AxialThrust, layout.cell); break;
        case 7: Write_Real_Field(r, cr.HeadDeflection, layout.cell); break;
        case 8: Write_Real_Field(r, cr.MaxMoment, layout.cell); break;
        case 9: Write_Real_Field(r, cr.MaxShear, layout.cell); break;
        case 10: Write_Real_Field(r, cr.HeadSlope, layout.cell); break;
        // Only code 11 reaches this branch, because the layouts use no code above 11.
        default: Put_Text(r, Fmt_I(lc.i_Type_BC, 3) + " "); break;
      }
    }
    End_Report_Line(r);
  }
}

}  // namespace

// Finds the greatest head deflection and rotation over all cases, then writes either the LRFD
// table or the conventional heading, definitions and rows. It then writes one plot record per case
// and the two maximum lines, and an LRFD run ends with the LRFD evaluation.
void Report_Pile_Head_Summary(ProblemModel& m) {
  OutputFile& r = m.Report;
  const bool si = m.Opt.IUNITS == k_Units_SI;
  const SummaryColumnLayout& layout = m.Opt.PrintNarrowReport != 0 ? k_Narrow_Summary : k_Wide_Summary;
  const int cases = m.i_Number_of_Load_Cases;

  // The maxima keep their sign and are compared by magnitude: deflections of -0.5 and 0.3 give
  // -0.5. The strict > keeps the first of equal magnitudes, and with no cases both stay 0.
  double top_deflection = 0.0, top_rotation = 0.0;
  for (int c = 1; c <= cases; ++c) {
    const CaseResult& cr = m.Solver.Case(c);
    if (std::fabs(cr.HeadDeflection) > std::fabs(top_deflection)) top_deflection = cr.HeadDeflection;
    if (std::fabs(cr.HeadSlope) > std::fabs(top_rotation)) top_rotation = cr.HeadSlope;
  }
  if (m.Opt.UseLRFD != 0) {
    Write_LRFD_Summary_Table(m);
  } else {
    Write_Heading(r, "Summary of Pile-head Responses for Conventional Analyses");
    Write_Definitions(m, si);
    Write_Summary_Heading(m, layout, si);
    Write_Summary_Rows(m, layout, si);
  }

  // The same label closes each case's plot record and names the five values in the order they are
  // plotted.
  const std::string label13 = si
      ? "Line 13: TopV(kN),  TopY(m),  Max Moment(kN-m),   Max Shear(kN),  Rotation(rad)"
      : "Line 13: TopV(lbs), TopY(in), Max Moment(in-lbs), Max Shear(lbs), Rotation(rad)";
  for (int c = 1; c <= cases; ++c) {
    const CaseResult& cr = m.Solver.Case(c);
    Plot_Real(m.Plot, cr.HeadShear);
    Plot_Real(m.Plot, cr.HeadDeflection);
    Plot_Real(m.Plot, cr.MaxMoment);
    Plot_Real(m.Plot, cr.MaxShear);
    Plot_Real(m.Plot, cr.HeadSlope);
    End_Plot_Record(m.Plot, label13);
  }

  // The report's decimal separator is passed to each number formatted here, so these lines match
  // the rest of the report.
  const char dp = r.DecimalSeparator;
  Write_Empty_Lines(r, 2);
  Write_Text_Line(r, "Maximum pile-head deflection = " + Fmt_F(top_deflection, 0, 10, dp) +
                         (si ? " meters" : " inches"));
  Write_Text_Line(r, "Maximum pile-head rotation   = " + Fmt_F(top_rotation, 0, 10, dp) + " radians = " +
                         Fmt_F(180.0 * top_rotation / k_Pi_As_Printed, 0, 6, dp) + " deg. ");
  // The LRFD evaluation comes after the maximum lines and closes the summary.
  if (m.Opt.UseLRFD != 0) Report_LRFD_Performance(m);
}

}  // namespace tulvo
