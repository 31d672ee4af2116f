/* section_report.cpp - report blocks of the section analysis: the dimension
** and property block of every sliced section type, the axial structural
** capacities with their report lines, the summary of nominal moment
** capacities, and the bending stiffness at a moment on a stored curve.
** Exports Write_Section_Properties, Compute_Axial_Capacities,
** Compute_Tensile_Capacities, Write_Capacity_Summary and EI_At_Moment.
** Units: the working section's (US in, kips, ksi, in-kip; SI m, kN, kPa,
** kN-m); the section length is in inches (US, after the input conversion)
** and is shown in feet. The capacities stored in PileSection are in lb (US)
** or kN (SI).
** Method: the capacity values come from Compute_Axial_Capacity_Values; this
** file only lays them out. EI_At_Moment interpolates linearly on the moment
** column of the stored curve.
** Choices where the layout is open:
** - "Number of Reinforcing Bars" is an integer in 12 columns without a unit;
**   ratio lines are F12.2, area ratios followed by " percent"; every
**   dimension line of a prestressed block (diameters, widths, chamfer, void)
**   is F10.3 followed by the length label; Z is labelled with the length
**   label and "^3".
** - The edge-to-edge spacing uses the common bar diameter of a circular
**   pattern and the mean of the two bar diameters of an input pattern; a
**   pair of bars that does not exist gives 0. The area of a single bar is the
**   common bar area, or that of bar 1 of an input pattern.
** - The bar details table of a rectangular pile is written only when the
**   pile has bars; its unit labels stand untrimmed at their columns and the
**   title line ends after the last label. */
#include <cmath>
#include <string>
#include <string_view>

#include "base/format.h"
#include "base/output.h"
#include "model/problem_model.h"
#include "section/section.h"

namespace tulvo {

namespace {

constexpr double k_Pi = 3.141592653589793;
constexpr double k_Inches_Per_Foot = 12.0;
constexpr double k_Percent = 100.0;
// Each factor is one group of rows in the factored table of Concrete_Summary, taken in this order;
// the notes above that table name 0.65 for tied hoops and 0.70 for spirals.
constexpr double k_Resistance_Factors[3] = {0.65, 0.70, 0.75};

// True for every steel-model code numerically from k_Steel_PCI_250 through k_Steel_Deformed_Bars,
// both ends included; such sections get no axial capacity lines.
bool Is_Strand_Model(int model) { return model >= k_Steel_PCI_250 && model <= k_Steel_Deformed_Bars; }

// Both Compute_Axial_Capacities and Compute_Tensile_Capacities check this first, so a section
// fails it and gets neither capacity block nor the capacity values. That happens with a strand
// steel model, or with any geometry kind other than the five listed.
bool Has_Capacity_Lines(const SectionWork& w) {
  if (Is_Strand_Model(w.SteelModel)) return false;
  switch (w.GeometryKind) {
    case k_Kind_Square:
    case k_Kind_Round:
    case k_Kind_Cased:
    case k_Kind_Cased_Core:
    case k_Kind_Pipe:
      return true;
    default:
      return false;
  }
}

// A blank line, the heading, dashes as long as the heading, a blank line.
void Block_Heading(OutputFile& r, std::string_view heading) {
  // The dash line is as long as the heading in characters, so it underlines the heading exactly.
  Write_Empty_Lines(r, 1);
  Write_Text_Line(r, heading);
  Write_Text_Line(r, std::string(heading.size(), '-'));
  Write_Empty_Lines(r, 1);
}

// Text padded with blanks so that the next character stands in column col.
void Pad_To_Column(std::string& line, int col) {
  // Columns count from 1, so the line is lengthened to col - 1 characters and the next appended
  // text starts in column col. A line already that long is left as it is, so a long label pushes
  // the next one right instead of being cut. Example: "  No." (5 characters) padded to column 20
  // becomes 19 characters, and the force label starts in column 20.
  if (static_cast<int>(line.size()) < col - 1) line.resize(static_cast<size_t>(col - 1), ' ');
}

// A zero denominator gives 0 instead of an infinity or NaN, so a zero aggregate size or zero gross
// area prints a ratio of 0.
double Ratio_Or_Zero(double part, double whole) { return whole != 0.0 ? part / whole : 0.0; }

double Circle_Area(double D) { return k_Pi / 4.0 * D * D; }
// The hole has diameter D - 2t, so the ring is the outer circle less the inner one.
double Ring_Area(double D, double t) { return Circle_Area(D) - Circle_Area(D - 2.0 * t); }
double Ring_Inertia(double D, double t) {
  const double d = D - 2.0 * t;
  // I = pi/64 (D^4 - d^4). Example: D = 10, t = 1 gives d = 8 and 10000 - 4096 = 5904, times
  // pi/64, which is about 289.8.
  return k_Pi / 64.0 * (D * D * D * D - d * d * d * d);
}

double Total_Bar_Area(const SectionWork& w) {
  double As = 0.0;
  // Bars is indexed from 1, and the count is capped at k_Max_Bars so a bar count above the array
  // size never reads past it.
  for (int k = 1; k <= w.NumBars && k <= k_Max_Bars; ++k) As += w.Bars[k].Area;
  return As;
}

double Single_Bar_Area(const SectionWork& w) {
  // A circular pattern has one common bar area; otherwise bar 1 stands for all the bars, and a
  // section without bars gives 0.
  if (w.BarsInCircle) return w.BarArea;
  return w.NumBars > 0 ? w.Bars[1].Area : 0.0;
}

// Edge-to-edge spacing of neighbouring bars of a circular cage: bars 1 and 2
// with single bars, 2 and 3 with pairs, 2 and 4 with bundles of three.
double Edge_To_Edge_Spacing(const SectionWork& w) {
  // The defaults i = 1, j = 2 serve single bars. For bundles, bars 2 and 3 or 2 and 4 are chosen
  // as two bars on neighbouring positions of the cage.
  int i = 1, j = 2;
  if (w.BarsPerBundle == 2) {
    i = 2;
    j = 3;
  } else if (w.BarsPerBundle == 3) {
    i = 2;
    j = 4;
  }
  const int n = w.NumBars < k_Max_Bars ? w.NumBars : k_Max_Bars;
  // With fewer bars than the higher index, there is no pair to measure and the spacing is 0.
  if (j > n) return 0.0;
  const ReinforcingBar& a = w.Bars[i];
  const ReinforcingBar& b = w.Bars[j];
  const double d = w.BarsInCircle ? w.BarDiameter : 0.5 * (a.Diameter + b.Diameter);
  // Centre-to-centre distance minus one bar diameter. Example: bars at (10, 0) and (0, 10) with
  // diameter 1 give 14.142 - 1 = 13.142.
  return std::hypot(a.X - b.X, a.Y - b.Y) - d;
}

// ---- value lines ---------------------------------------------------------------

void Length_Line(ProblemModel& m, int s) {
  OutputFile& r = m.Report;
  const bool si = m.SectionResults.Work.IsSI;
  // The section length is stored in inches for US runs, so it is divided by 12 for the feet label.
  // Example: 240 in shows as 20.0 ft, while SI lengths in metres are shown unchanged.
  const double L = m.Sections[s].Length;
  Write_Label(r, "Length of Section");
  Write_Real_Field(r, si ? L : L / k_Inches_Per_Foot, 10);
  Write_Trimmed_Text(r, si ? "m" : "ft");
}

// The bar count is printed as a plain integer in 12 columns with no unit label.
void Int_Line(OutputFile& r, std::string_view label, int n) {
  Write_Label(r, label);
  Write_Int_Field(r, n, 12);
  End_Report_Line(r);
}

// The value is printed as F12.2. Area ratios append "percent", and other ratios end the line bare.
void Ratio_Line(OutputFile& r, std::string_view label, double value, bool percent) {
  Write_Label(r, label);
  Put_Text(r, Fmt_F(value, 12, 2, r.DecimalSeparator));
  if (percent)
    Write_Trimmed_Text(r, "percent");
  else
    End_Report_Line(r);
}

// Prestressed dimensions use F10.3 instead of the general value-line format.
void Width_Line(OutputFile& r, std::string_view label, double value, std::string_view unit) {
  Write_Label(r, label);
  Put_Text(r, Fmt_F(value, 10, 3, r.DecimalSeparator));
  Write_Trimmed_Text(r, unit);
}

// Bar lines shared by the shaft blocks: spacing, aggregate, their ratio, offset.
void Spacing_Lines(OutputFile& r, const SectionWork& w, const Section_Unit_Labels& u) {
  // The spacing is computed once, so its own line and the spacing-to-aggregate ratio use the same
  // number.
  const double spacing = Edge_To_Edge_Spacing(w);
  Write_Value_Line(r, "Edge-to-Edge Bar Spacing", spacing, u.Length);
  Write_Value_Line(r, "Maximum Concrete Aggregate Size", w.AggregateSize, u.Length);
  Ratio_Line(r, "Ratio of Bar Spacing to Aggregate Size", Ratio_Or_Zero(spacing, w.AggregateSize), false);
  Write_Value_Line(r, "Offset of Center of Rebar Cage from Center of Pile", w.CageOffset, u.Length);
}

// ---- blocks by section type --------------------------------------------------------

void Rectangular_Block(ProblemModel& m, int s) {
  OutputFile& r = m.Report;
  const SectionWork& w = m.SectionResults.Work;
  const Section_Unit_Labels& u = Section_Labels(w.IsSI);
  // Gross area is width times depth. Example: 12 by 18 gives 216, and 2.4 of bar area then prints
  // as 1.11 percent.
  const double Ag = w.Width * w.Depth, As = Total_Bar_Area(w);
  Block_Heading(r, "Dimensions and Properties of Rectangular Concrete Pile:");
  Length_Line(m, s);
  Write_Value_Line(r, "Depth of Section", w.Depth, u.Length);
  Write_Value_Line(r, "Width of Section", w.Width, u.Length);
  Int_Line(r, "Number of Reinforcing Bars", w.NumBars);
  Write_Value_Line(r, "Yield Stress of Reinforcing Bars", w.fy, u.Stress);
  Write_Value_Line(r, "Modulus of Elasticity of Reinforcing Bars", w.Es, u.Stress);
  Write_Value_Line(r, "Compressive Strength of Concrete", w.fc, u.Stress);
  // fr is printed after Compute_Concrete_Constants has run in Write_Section_Properties.
  Write_Value_Line(r, "Modulus of Rupture of Concrete", w.fr, u.Stress);
  Write_Value_Line(r, "Gross Area of Pile", Ag, u.Area);
  Write_Value_Line(r, "Total Area of Reinforcing Steel", As, u.Area);
  Ratio_Line(r, "Area Ratio of Steel Reinforcement", k_Percent * Ratio_Or_Zero(As, Ag), true);
}

void Shaft_Block(ProblemModel& m, int s) {
  OutputFile& r = m.Report;
  const SectionWork& w = m.SectionResults.Work;
  const Section_Unit_Labels& u = Section_Labels(w.IsSI);
  // The shaft's gross area is that of the full outline circle, and the bars are not subtracted
  // from it.
  const double Ag = Circle_Area(w.OutlineDiameter), As = Total_Bar_Area(w);
  Block_Heading(r, "Dimensions and Properties of Drilled Shaft (Bored Pile):");
  Length_Line(m, s);
  Write_Value_Line(r, "Shaft Diameter", w.OutlineDiameter, u.Length);
  Write_Value_Line(r, "Concrete Cover Thickness", w.Cover, u.Length);
  Int_Line(r, "Number of Reinforcing Bars", w.NumBars);
  Write_Value_Line(r, "Yield Stress of Reinforcing Bars", w.fy, u.Stress);
  Write_Value_Line(r, "Modulus of Elasticity of Reinforcing Bars", w.Es, u.Stress);
  Write_Value_Line(r, "Gross Area of Shaft", Ag, u.Area);
  Write_Value_Line(r, "Total Area of Reinforcing Steel", As, u.Area);
  Ratio_Line(r, "Area Ratio of Steel Reinforcement", k_Percent * Ratio_Or_Zero(As, Ag), true);
  Spacing_Lines(r, w, u);
}

void Cased_Block(ProblemModel& m, int s) {
  OutputFile& r = m.Report;
  const SectionWork& w = m.SectionResults.Work;
  const Section_Unit_Labels& u = Section_Labels(w.IsSI);
  const double D = w.CasingDiameter, t = w.CasingThickness;
  const double Ag = Circle_Area(D), Acas = Ring_Area(D, t), As = Total_Bar_Area(w);
  // Concrete fills the circle inside the casing wall, less the bar area. The casing ring is
  // counted only as steel.
  const double Ac = Circle_Area(D - 2.0 * t) - As;
  Block_Heading(r, "Dimensions and Properties of Drilled Shaft (Bored Pile) with Permanent Casing:");
  Length_Line(m, s);
  Write_Value_Line(r, "Outer Diameter of Casing", D, u.Length);
  Write_Value_Line(r, "Concrete Cover Thickness Inside Casing", w.Cover, u.Length);
  Write_Value_Line(r, "Casing Wall Thickness", t, u.Length);
  Write_Value_Line(r, "Moment of Inertia of Steel Casing", Ring_Inertia(D, t), u.Inertia);
  Write_Value_Line(r, "Yield Stress of Casing", w.CasingFy, u.Stress);
  Write_Value_Line(r, "Elastic Modulus of Casing", w.CasingE, u.Stress);
  Int_Line(r, "Number of Reinforcing Bars", w.NumBars);
  Write_Value_Line(r, "Area of Single Reinforcing Bar", Single_Bar_Area(w), u.Area);
  Spacing_Lines(r, w, u);
  Write_Value_Line(r, "Yield Stress of Reinforcing Bars", w.fy, u.Stress);
  Write_Value_Line(r, "Modulus of Elasticity of Reinforcing Bars", w.Es, u.Stress);
  Write_Value_Line(r, "Gross Area of Pile", Ag, u.Area);
  Write_Value_Line(r, "Area of Concrete", Ac, u.Area);
  Write_Value_Line(r, "Cross-sectional Area of Steel Casing", Acas, u.Area);
  Write_Value_Line(r, "Area of All Steel", Acas + As, u.Area);
  // The ratio counts casing and bars together against the full outer circle.
  Ratio_Line(r, "Area Ratio of All Steel to Gross Area of Pile", k_Percent * Ratio_Or_Zero(Acas + As, Ag), true);
}

void Cased_Core_Block(ProblemModel& m, int s) {
  OutputFile& r = m.Report;
  const SectionWork& w = m.SectionResults.Work;
  const Section_Unit_Labels& u = Section_Labels(w.IsSI);
  const double D = w.CasingDiameter, t = w.CasingThickness;
  const double Dc = w.CoreDiameter, tc = w.CoreThickness;
  const double Ag = Circle_Area(D), Acas = Ring_Area(D, t), Acore = Ring_Area(Dc, tc), As = Total_Bar_Area(w);
  // A filled core keeps the concrete inside its wall; a void core removes its whole circle.
  const double Ac =
      w.CoreIsFilled ? Circle_Area(D - 2.0 * t) - Acore - As : Circle_Area(D - 2.0 * t) - Circle_Area(Dc) - As;
  // All steel is casing ring, core ring and bars, whether the core is filled or not.
  const double All = Acas + Acore + As;
  Block_Heading(r, w.CoreIsFilled
                       ? "Dimensions and Properties of Drilled Shaft (Bored Pile) with Casing and Filled Core:"
                       : "Dimensions and Properties of Drilled Shaft (Bored Pile) with Casing and Hollow Core:");
  Length_Line(m, s);
  Write_Value_Line(r, "Outside Diameter of Casing", D, u.Length);
  Write_Value_Line(r, "Concrete Cover Thickness Inside Casing", w.Cover, u.Length);
  Write_Value_Line(r, "Casing Wall Thickness", t, u.Length);
  Write_Value_Line(r, "Moment of Inertia of Steel Casing", Ring_Inertia(D, t), u.Inertia);
  Write_Value_Line(r, "Outside Diameter of Core", Dc, u.Length);
  Write_Value_Line(r, "Core Wall Thickness", tc, u.Length);
  Write_Value_Line(r, "Moment of Inertia of Steel Core", Ring_Inertia(Dc, tc), u.Inertia);
  Write_Value_Line(r, "Yield Stress of Casing", w.CasingFy, u.Stress);
  Write_Value_Line(r, "Elastic Modulus of Casing", w.CasingE, u.Stress);
  Write_Value_Line(r, "Yield Stress of Core", w.CoreFy, u.Stress);
  Write_Value_Line(r, "Elastic Modulus of Core", w.CoreE, u.Stress);
  Int_Line(r, "Number of Reinforcing Bars", w.NumBars);
  Write_Value_Line(r, "Area of Single Reinforcing Bar", Single_Bar_Area(w), u.Area);
  Write_Value_Line(r, "Area of All Reinforcing Bars", As, u.Area);
  Spacing_Lines(r, w, u);
  Write_Value_Line(r, "Yield Stress of Reinforcing Bars", w.fy, u.Stress);
  Write_Value_Line(r, "Modulus of Elasticity of Reinforcing Bars", w.Es, u.Stress);
  Write_Value_Line(r, "Gross Area of Pile", Ag, u.Area);
  Write_Value_Line(r, "Area of Concrete", Ac, u.Area);
  Write_Value_Line(r, "Cross-sectional Area of Steel Casing", Acas, u.Area);
  Write_Value_Line(r, "Cross-sectional Area of Steel Core", Acore, u.Area);
  Write_Value_Line(r, "Area of All Steel", All, u.Area);
  Ratio_Line(r, "Area Ratio of All Steel to Gross Area", k_Percent * Ratio_Or_Zero(All, Ag), true);
}

void Pipe_Block(ProblemModel& m, int s) {
  OutputFile& r = m.Report;
  const SectionWork& w = m.SectionResults.Work;
  const Section_Unit_Labels& u = Section_Labels(w.IsSI);
  // d is the inside diameter of the pipe wall.
  const double D = w.CasingDiameter, t = w.CasingThickness, d = D - 2.0 * t;
  const double I = Ring_Inertia(D, t);
  // Plastic modulus of a hollow circle, (D^3 - d^3) / 6. Example: D = 12, t = 0.5 gives d = 11 and
  // (1728 - 1331) / 6, about 66.17.
  const double Z = D * D * D / 6.0 - d * d * d / 6.0;
  Block_Heading(r, "Dimensions and Properties of Steel Pipe Pile:");
  Length_Line(m, s);
  Write_Value_Line(r, "Outer Diameter of Pipe", D, u.Length);
  Write_Value_Line(r, "Pipe Wall Thickness", t, u.Length);
  Write_Value_Line(r, "Yield Stress of Pipe", w.CasingFy, u.Stress);
  Write_Value_Line(r, "Elastic Modulus", w.CasingE, u.Stress);
  // The area printed is the stored PipeArea, not a value computed from D and t here.
  Write_Value_Line(r, "Cross-sectional Area", w.PipeArea, u.Area);
  Write_Value_Line(r, "Moment of Inertia", I, u.Inertia);
  Write_Value_Line(r, "Elastic Bending Stiffness", w.CasingE * I, u.Stiffness);
  Write_Value_Line(r, "Plastic Modulus, Z", Z, std::string(u.Length) + "^3");
  Write_Value_Line(r, "Plastic Moment Capacity = Fy Z", w.CasingFy * Z, u.Moment);
}

void Prestressed_Block(ProblemModel& m, int s) {
  OutputFile& r = m.Report;
  const SectionWork& w = m.SectionResults.Work;
  const char* L = Section_Labels(w.IsSI).Length;
  // Each prestressed type writes its own heading and dimension lines. The blank line after the
  // dimensions is written only by some types, and in the square hollow type it comes before the
  // void diameter.
  switch (w.SectionType) {
    case k_Section_Round_Prestressed:
      Block_Heading(r, "Dimensions and Properties of Circular Prestressed Pile:");
      Length_Line(m, s);
      Width_Line(r, "Diameter", w.Diameter, L);
      break;
    case k_Section_Round_Prestressed_Void:
      Block_Heading(r, "Dimensions and Properties of Hollow Core Circular Prestressed Pile:");
      Length_Line(m, s);
      Width_Line(r, "Outside Diameter", w.Diameter, L);
      Width_Line(r, "Inside Diameter", w.CoreDiameter, L);
      Write_Empty_Lines(r, 1);
      break;
    case k_Section_Square_Prestressed:
      Block_Heading(r, "Dimensions of Square Prestressed Pile Section:");
      Length_Line(m, s);
      Width_Line(r, "Pile Width", w.Width, L);
      Width_Line(r, "Corner Chamfer", w.ChamferWidth, L);
      Write_Empty_Lines(r, 1);
      break;
    case k_Section_Square_Prestressed_Void:
      Block_Heading(r, "Dimensions and Properties of Square Prestressed Pile Section with Hollow Core:");
      Length_Line(m, s);
      Width_Line(r, "Pile Width", w.Width, L);
      Width_Line(r, "Corner Chamfer", w.ChamferWidth, L);
      Write_Empty_Lines(r, 1);
      Width_Line(r, "Inside Void Diameter", w.CoreDiameter, L);
      break;
    case k_Section_Octagonal_Prestressed:
      Block_Heading(r, "Dimensions and Properties of Octagonal Prestressed Pile:");
      Length_Line(m, s);
      Width_Line(r, "Pile Width", w.Width, L);
      break;
    case k_Section_Octagonal_Prestressed_Void:
      Block_Heading(r, "Dimensions and Properties of Octagonal Prestressed Pile Section with Hollow Core:");
      Length_Line(m, s);
      Width_Line(r, "Pile Width", w.Width, L);
      Width_Line(r, "Inside Void Diameter", w.CoreDiameter, L);
      break;
    default:
      // A type outside the six prestressed cases writes nothing, not even the strand report.
      return;
  }
  // The strand report follows the dimension lines for every prestressed type.
  Write_Prestressing_Strand_Report(m);
}

void Bar_Details_Table(ProblemModel& m) {
  OutputFile& r = m.Report;
  const SectionWork& w = m.SectionResults.Work;
  // With no bars, not even the table title is written.
  if (w.NumBars < 1) return;
  const Section_Unit_Labels& u = Section_Labels(w.IsSI);
  const char dp = r.DecimalSeparator;
  Write_Text_Line(r, "Reinforcing Bar Details:");
  Write_Empty_Lines(r, 1);
  Write_Text_Line(r, "   Bar              Bar           Bar Diam.        Bar Area          Bar X            Bar Y");
  std::string units = "  Number           Index";
  // The unit labels start at columns 38, 53, 73 and 89, under the column titles of the line above.
  // The line ends after the last label.
  Pad_To_Column(units, 38);
  units += u.Length;
  Pad_To_Column(units, 53);
  units += u.Area;
  Pad_To_Column(units, 73);
  units += u.Length;
  Pad_To_Column(units, 89);
  units += u.Length;
  Write_Text_Line(r, units);
  Write_Text_Line(r, "----------     ------------     ------------     ------------     ------------     ------------");
  const int n = w.NumBars < k_Max_Bars ? w.NumBars : k_Max_Bars;
  const std::string gap(5, ' ');
  for (int i = 1; i <= n; ++i) {
    const ReinforcingBar& b = w.Bars[i];
    // Each row is the bar number in 5 columns and its index in 17. Then four values follow, each
    // printed as F12.6 after a 5-blank gap.
    std::string line = Fmt_I(i, 5) + Fmt_I(b.Index, 17);
    for (double v : {b.Diameter, b.Area, b.X, b.Y}) line += gap + Fmt_F(v, 12, 6, dp);
    Write_Text_Line(r, line);
  }
}

// Capacity values are printed as F12.3, followed by the force or moment label.
void Capacity_Line(OutputFile& r, std::string_view label, double value, const char* force) {
  Write_Label(r, label);
  Put_Text(r, Fmt_F(value, 12, 3, r.DecimalSeparator));
  Write_Trimmed_Text(r, force);
}

// ---- capacity summary ------------------------------------------------------------------

void Pipe_Summary(ProblemModel& m, int n) {
  OutputFile& r = m.Report;
  const SectionTables& t = m.SectionResults;
  const SectionWork& w = t.Work;
  // Column titles of the pipe table, whose numbers are right-aligned in 16-column fields after
  // 10-blank gaps.
  for (std::string_view line : {"                                            Nominal    ",
                                "Load               Axial                    Moment     ",
                                " No.              Thrust                   Capacity    "})
    Write_Text_Line(r, line);
  Write_Text_Line(r, w.IsSI ? "                    kN                       kN-m      "
                            : "                   kips                     in-kips    ");
  Write_Text_Line(r, "----         ----------------          ----------------");
  const std::string gap(10, ' ');
  for (int k = 1; k <= n; ++k) {
    Put_Text(r, Fmt_I(k, 3) + gap);
    Write_Real_Field(r, w.Thrust[k], 16);
    Put_Text(r, gap);
    // Curves is indexed by thrust number from 1. n was already capped by Write_Capacity_Summary so
    // that k stays inside it.
    Write_Real_Field(r, t.Curves[static_cast<size_t>(k)].NominalMoment, 16);
    End_Report_Line(r);
  }
  for (std::string_view line :
       {"", "Note that the values in the above table are not factored by a strength", "reduction factor for LRFD.", "",
        "The value of the strength reduction factor depends on the provisions of the ", "LRFD code being followed.", "",
        "The above values should be multiplied by the appropriate strength reduction ",
        "factor to compute ultimate moment capacity according to the LRFD structural ",
        "design standard being followed."})
    Write_Text_Line(r, line);
  Write_Empty_Lines(r, 2);
}

// A thrust whose cracked section carries less than the cracking moment:
// the nominal capacity in the table is the cracked one, and the block says
// so with both moments.
void Cracked_Below_Cracking_Block(ProblemModel& m, int s, int k) {
  OutputFile& r = m.Report;
  const SectionTables& t = m.SectionResults;
  const SectionWork& w = t.Work;
  const ThrustCurve& c = t.Curves[static_cast<size_t>(k)];
  const Section_Unit_Labels& u = Section_Labels(w.IsSI);
  // The thrust is formatted as F15.3 and its leading blanks are removed so it sits inside the
  // sentence.
  const std::string thrust(Trim_Left(Fmt_F(w.Thrust[k], 15, 3, r.DecimalSeparator)));
  Write_Empty_Lines(r, 1);
  Write_Text_Line(r, "**** Warning - Possible Design Error ****");
  Write_Empty_Lines(r, 1);
  Write_Text_Line(r, "Pile section " + Fmt_I(s, 0) + ", axial thrust no. " + Fmt_I(k, 0) + " (" + thrust + " " +
                         u.Force + "):");
  Write_Text_Line(r, "The cracked section carries less moment than the moment at which it cracks.");
  // Both moments are printed so the reader can see how far the cracked capacity falls below the
  // cracking moment.
  Capacity_Line(r, "Cracking moment", c.CrackingMoment, u.Moment);
  Capacity_Line(r, "Nominal moment capacity of the cracked section", c.NominalMoment, u.Moment);
  Write_Text_Line(r, "The nominal moment capacity in the table above is that of the cracked section.");
}

void Concrete_Summary(ProblemModel& m, int s, int n) {
  OutputFile& r = m.Report;
  const SectionTables& t = m.SectionResults;
  const SectionWork& w = t.Work;
  const Section_Unit_Labels& u = Section_Labels(w.IsSI);
  const char dp = r.DecimalSeparator;
  Write_Text_Line(r, "Moment values interpolated at maximum compressive strain = 0.003");
  Write_Text_Line(r, "or maximum developed moment if pile fails at smaller strains.");
  Write_Empty_Lines(r, 1);
  Write_Text_Line(r, " Load           Axial Thrust        Nominal Mom. Cap.      Max. Comp.");
  std::string units = "  No.";
  Pad_To_Column(units, 20);
  units += u.Force;
  Pad_To_Column(units, 41);
  units += u.Moment;
  Pad_To_Column(units, 62);
  units += "Strain";
  Write_Text_Line(r, units);
  Write_Text_Line(r, " ----         ----------------     ------------------     ------------");
  for (int k = 1; k <= n; ++k) {
    const ThrustCurve& c = t.Curves[static_cast<size_t>(k)];
    // Each row is the load number in 4 columns, thrust and nominal moment as F22.3, and the strain
    // at the nominal moment as F21.8.
    Write_Text_Line(r, Fmt_I(k, 4) + Fmt_F(w.Thrust[k], 22, 3, dp) + Fmt_F(c.NominalMoment, 22, 3, dp) +
                           Fmt_F(c.NominalStrain, 21, 8, dp));
  }
  // The warning blocks follow the whole table, one for each flagged thrust, in thrust order.
  for (int k = 1; k <= n; ++k)
    if (t.Curves[static_cast<size_t>(k)].CapacityBelowCracking) Cracked_Below_Cracking_Block(m, s, k);
  for (std::string_view line :
       {"", "Note that the values of moment capacity in the table above are not ",
        "factored by a strength reduction factor (phi-factor).", "",
        "In ACI 318, the value of the strength reduction factor depends on whether ",
        "the transverse reinforcing steel bars are tied hoops (0.65) or spirals (0.70).", "",
        "The above values should be multiplied by the appropriate strength reduction ",
        "factor to compute ultimate moment capacity according to ACI 318, Section ",
        "9.3.2.2 or the value required by the design standard being followed.", "",
        "The following table presents factored moment capacities and corresponding ",
        "bending stiffnesses computed for common resistance factor values used for ", "reinforced concrete sections.",
        "", "Axial     Resist.       Nominal     Ult. (Fac)    Ult. (Fac)   Bend. Stiff.",
        "Load      Factor      Moment Cap    Ax. Thrust    Moment Cap    at Ult Mom "})
    Write_Text_Line(r, line);
  Write_Text_Line(r, w.IsSI ? " No.    for Moment       kN-m           kN            kN-m        kN-m^2   "
                            : " No.    for Moment      in-kips        kips         in-kips      kip-in^2  ");
  Write_Text_Line(r, "-----  ------------  ------------  ------------  ------------  ------------");
  // One group of n rows per resistance factor, with a one-blank line between groups and none
  // before the first.
  for (int g = 0; g < 3; ++g) {
    const double phi = k_Resistance_Factors[g];
    if (g > 0) Write_Text_Line(r, " ");
    for (int k = 1; k <= n; ++k) {
      const double Mn = t.Curves[static_cast<size_t>(k)].NominalMoment;
      Put_Text(r, Fmt_I(k, 4) + std::string(6, ' ') + Fmt_F(phi, 4, 2, dp) + std::string(6, ' '));
      Write_Real_Field(r, Mn, 12);
      Put_Text(r, "  ");
      // The factor is applied to the thrust as well as to the moment, so both ultimate columns use
      // the same phi.
      Write_Real_Field(r, phi * w.Thrust[k], 12);
      Put_Text(r, "  ");
      Write_Real_Field(r, phi * Mn, 12);
      Put_Text(r, "  ");
      // EI comes from the stored bending curve of section s, thrust k, looked up at the factored
      // moment. Example: Mn = 1000 with phi = 0.65 looks up EI at 650. The driver stores every
      // curve of the section before it calls the summary; without a stored curve the column prints
      // 0.
      Write_Real_Field(r, EI_At_Moment(m, k, s, phi * Mn), 12);
      End_Report_Line(r);
    }
  }
  Write_Empty_Lines(r, 2);
}

}  // namespace

// The block for the section is written first, then the capacities, then the bar table. The axial
// capacities are also copied into the PileSection for later use.
void Write_Section_Properties(ProblemModel& m, int s) {
  if (m.ErrorNumber > 0) return;
  SectionWork& w = m.SectionResults.Work;
  const int type = w.SectionType;
  // Types outside the sliced range get no block at all.
  if (type < k_Section_Rectangular || type > k_Section_Octagonal_Prestressed_Void) return;
  // Prestressed types get only their dimension block and strand report. The code returns before
  // capacities and bar tables, so no capacity is stored for them here.
  if (type >= k_Section_Round_Prestressed) {
    Prestressed_Block(m, s);
    return;
  }
  // The modulus of rupture of the rectangular block needs the concrete constants.
  Compute_Concrete_Constants(m);
  if (m.ErrorNumber > 0) return;
  switch (type) {
    case k_Section_Rectangular:
      Rectangular_Block(m, s);
      break;
    case k_Section_Drilled_Shaft:
      Shaft_Block(m, s);
      break;
    case k_Section_Cased_Shaft:
      Cased_Block(m, s);
      break;
    case k_Section_Cased_Shaft_Core:
      Cased_Core_Block(m, s);
      break;
    default:
      // Any other type in the range before the prestressed types gets the pipe block.
      Pipe_Block(m, s);
      break;
  }
  // Axial capacity must be computed before tensile capacity so that both lines fall in one block
  // under one heading.
  Compute_Axial_Capacities(m);
  if (m.ErrorNumber > 0) return;
  Compute_Tensile_Capacities(m);
  if (m.ErrorNumber > 0) return;
  // Pn and Nt are in kips for US runs and are stored in pounds. Example: 500 kips is stored as
  // 500000 lb, while SI values in kN are stored unchanged.
  const double to_pounds = w.IsSI ? 1.0 : 1000.0;
  m.Sections[s].AxialCompressionCapacity = w.Pn * to_pounds;
  m.Sections[s].AxialTensionCapacity = w.Nt * to_pounds;
  // Rectangular piles get their own details table, the pipe gets none, and the other concrete
  // types get the shared bar table.
  if (type == k_Section_Rectangular)
    Bar_Details_Table(m);
  else if (type != k_Section_Steel_Pipe)
    Write_Bar_Table(m);
}

void Compute_Axial_Capacities(ProblemModel& m) {
  if (m.ErrorNumber > 0) return;
  const SectionWork& w = m.SectionResults.Work;
  if (!Has_Capacity_Lines(w)) return;
  // The values are computed here rather than passed in, so this routine and the tensile one each
  // recompute them and can be called alone.
  Compute_Axial_Capacity_Values(m);
  if (m.ErrorNumber > 0) return;
  OutputFile& r = m.Report;
  Block_Heading(r, "Axial Structural Capacities:");
  Capacity_Line(r,
                w.GeometryKind == k_Kind_Pipe ? "Nom. Axial Structural Capacity = Fy As"
                                              : "Nom. Axial Structural Capacity = 0.85 Fc Ac + Fy As",
                w.Pn, Section_Labels(w.IsSI).Force);
}

void Compute_Tensile_Capacities(ProblemModel& m) {
  if (m.ErrorNumber > 0) return;
  const SectionWork& w = m.SectionResults.Work;
  if (!Has_Capacity_Lines(w)) return;
  Compute_Axial_Capacity_Values(m);
  if (m.ErrorNumber > 0) return;
  OutputFile& r = m.Report;
  const char* force = Section_Labels(w.IsSI).Force;
  // Only concrete sections have a cracking load, so the pipe skips that line.
  if (w.GeometryKind != k_Kind_Pipe) Capacity_Line(r, "Tensile Load for Cracking of Concrete", w.Ncr, force);
  Capacity_Line(r, "Nominal Axial Tensile Capacity", w.Nt, force);
  // The two blank lines close the capacity block.
  Write_Empty_Lines(r, 2);
}

void Write_Capacity_Summary(ProblemModel& m, int s) {
  if (m.ErrorNumber > 0) return;
  const SectionTables& t = m.SectionResults;
  const SectionWork& w = t.Work;
  OutputFile& r = m.Report;
  int n = w.NumThrusts;
  // Curves holds index 0 unused, so the highest valid thrust number is size - 1. Example: 5
  // thrusts with 4 curves shows 3 rows, and an empty Curves shows none.
  if (static_cast<size_t>(n) + 1 > t.Curves.size()) n = t.Curves.empty() ? 0 : static_cast<int>(t.Curves.size()) - 1;
  const std::string dashes(80, '-');
  Write_Empty_Lines(r, 2);
  Write_Text_Line(r, dashes);
  Write_Text_Line(r, "   Summary of Results for Nominal (Unfactored) Moment Capacity for Section " + Fmt_I(s, 0));
  Write_Text_Line(r, dashes);
  Write_Empty_Lines(r, 1);
  // Pipes get the short table without strain or factored values; all other kinds get the concrete
  // tables.
  if (w.GeometryKind == k_Kind_Pipe)
    Pipe_Summary(m, n);
  else
    Concrete_Summary(m, s, n);
}

double EI_At_Moment(const ProblemModel& m, int k, int s, double M) {
  const BendingCurve* b = m.SectionResults.Tables.Find(s, k);
  // A missing curve or one without points gives 0, and that 0 is what the factored table prints.
  if (b == nullptr || b->NumPoints < 1) return 0.0;
  // The search never runs past k_Max_Curve_Points, even if NumPoints is larger.
  const int P = b->NumPoints < k_Max_Curve_Points ? b->NumPoints : k_Max_Curve_Points;
  int i = P;
  // The search stops at the first point from 2 on whose moment reaches M. If it stops at P or
  // finds none, i stays P and the last point's EI is returned.
  for (int q = 2; q <= P; ++q)
    if (b->Moment[q] >= M) {
      i = q;
      break;
    }
  if (i == P) return b->EI[P];
  const double dM = b->Moment[i] - b->Moment[i - 1];
  // Equal neighbouring moments (a flat stretch of the curve): no slope to follow.
  if (dM == 0.0) return b->EI[i - 1];
  // Linear in moment between the two bracketing points. Example: moments 0, 500, 1000, 1500 with
  // EI 9e6, 8e6, 6e6, 5e6 and M = 700 give i = 3, so 8e6 + 200 × (-2e6) / 500 = 7.2e6.
  return b->EI[i - 1] + (M - b->Moment[i - 1]) * (b->EI[i] - b->EI[i - 1]) / dM;
}

}  // namespace tulvo
