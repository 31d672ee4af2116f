/* lrfd.cpp - load and resistance factor design: factored load combinations
** built from unfactored loading groups, their analysis as load cases, and
** the evaluation of every pile section of every combination against its
** factored moment and shear capacities.
** Exports Form_Factored_Loads, Compute_Factored_Loads, LRFD_Thrust_Index,
** Set_LRFD_Load_Case, Write_LRFD_Summary_Table and Report_LRFD_Performance
** (analyses.h); the table layouts and cell rules are static.
** Units: internal units of the run (lbs, in-lbs, inches, lb/in or kN, kN-m,
** meters, kN/m); group depths as read (feet or meters) until the node loads
** are formed; the thrust list handed to the section analysis in kips or kN.
** Method: H, M and P of each combination are the factored sums of the
** totals by load type; with a pile batter they are turned into transverse
** shear and axial force. A combination is solved as a load case of type 1
** with the factored distributed load of its load types. Each section's
** developed moment (shear) is divided by phi times its capacity: the
** nominal moment capacity at the combination's thrust, the plastic moment
** of an elastic-plastic section, or node by node for a tapered one.
** Errors: input error 80 (an LRFD run without loading groups or without
** load combinations). A FAIL verdict is not an error: it registers
** warning 400.
** Choices where the behaviour is open:
** - A section without a shear capacity shows "N/A" in its shear capacity,
**   fraction and verdict cells; it never fails in shear.
** - A factored capacity of zero gives a fraction that is not finite: the
**   verdict is FAIL and the fraction cell is filled with asterisks. */
#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "analyses/analyses.h"
#include "base/errors.h"
#include "base/format.h"
#include "model/problem_model.h"
#include "solver/solver.h"

namespace tulvo {

namespace {

// Turns unfactored loading groups into factored pile-head loads for each combination, then grades
// the solved combinations against section capacities, sharing all intermediate results through
// m.LRFD. Compute_Factored_Loads must run first: Form_Factored_Loads resets m.LRFD, sums the
// groups by load type, factors them per combination, applies the batter transform and hands the
// distinct axial thrusts to the section analysis. For each combination, Set_LRFD_Load_Case then
// rebuilds the per-type node loads, factors them into one distributed load and installs the load
// case for the solver. Once the cases are solved, Write_LRFD_Summary_Table lists the responses,
// and Report_LRFD_Performance fills one cell per combination and section, prints the pass/fail
// tables and names the critical pairs.
constexpr double k_Pi = 3.141592653589793;
// Load types are coded 1..k_Types, so every per-type array here is indexed from 1 and sized
// k_Types + 1.
constexpr int k_Types = k_Number_of_LRFD_Load_Types;

// Texts of the thirteen load types, in code order.
struct Load_Type_Text {
  const char* Listing;   // group listing
  const char* Total;     // totals table
  const char* Term;      // factor term of the "Factored Load = " line
  const char* NodeName;  // title of the distributed-load table
};
// Entry 0 is all blank; Write_Group_Table prints it for a group whose type code lies outside
// 1..k_Types.
constexpr Load_Type_Text k_Type_Text[k_Types + 1] = {
    {"                ", "", "", ""},
    {"Dead Load   (DL)", "Dead Loads   (DL)", "*DL", "Dead Loads"},
    {"Live Load   (LL)", "Live Loads   (LL)", "*LL", "Live Loads"},
    {"Earthquake  (EQ)", "Earthquake   (EQ)", "*EQ", "Earthquake Loads"},
    {"Impact Load (IM)", "Impact Load  (IM)", "*IM", "Impact Loads"},
    {"Wind Load    (W)", "Wind Loads    (W)", "*W ", "Wind Loads"},
    {"Water Load  (HW)", "Water Loads  (HW)", "*HW", "Water Loads"},
    {"Ice Load   (Ice)", "Ice Loads   (Ice)", "*Ice", "Ice Loads"},
    {"Horiz. Soil (Hs)", "Horiz. Soil  (Hs)", "*Hs", "Horizontal Soil Pressures"},
    {"Live Roof   (Lr)", "Live Roof    (Lr)", "*Lr", "Live Roof Loads"},
    {"Rain Load   (Rn)", "Rain Loads   (Rn)", "*Rn", "Rain Loads"},
    {"Snow Load   (Sn)", "Snow Loads   (Sn)", "*Sn", "Snow Loads"},
    {"Temperature (Tm)", "Temperature  (Tm)", "*Tm", "Temperature Loads"},
    {"Special     (Sp)", "Special      (Sp)", "*Sp", "Special Loads"},
};

// The unit system decides both the column labels and the conversions (feet to inches, lbs to kips)
// further down.
bool Is_SI(const ProblemModel& m) { return m.Opt.IUNITS == k_Units_SI; }
char Dp(const ProblemModel& m) { return m.Report.DecimalSeparator; }
// Clamped so that a negative count gives no loop passes and a count above the storage limit never
// indexes past the combination arrays.
int Combinations(const ProblemModel& m) {
  return std::clamp(m.LoadInput.i_Number_of_LRFD_Combinations, 0, k_Max_LRFD_Combinations);
}
// Same clamping as Combinations, against the group storage limit.
int Groups(const ProblemModel& m) { return std::clamp(m.LoadInput.i_Number_of_LRFD_Groups, 0, k_Max_LRFD_Groups); }

std::string Dashes(int n) { return std::string(static_cast<size_t>(n), '-'); }
std::string Blanks(int n) { return std::string(static_cast<size_t>(n), ' '); }

// Text left-justified in w columns (cut when longer).
std::string Left(std::string_view text, int w) {
  // The substring takes at most w characters, and resize pads a shorter text with blanks, so the
  // result is always exactly w wide.
  std::string s(text.substr(0, std::min(text.size(), static_cast<size_t>(w))));
  s.resize(static_cast<size_t>(w), ' ');
  return s;
}

// Text centred in w columns; longer text keeps its leftmost w characters.
std::string Centred(std::string_view text, int w) {
  // A text that already fills the width is only cut, never padded.
  if (static_cast<int>(text.size()) >= w) return std::string(text.substr(0, static_cast<size_t>(w)));
  // Odd spare columns go to the right: Centred("ab", 5) gives left = 1 and then " ab  ".
  const int left = (w - static_cast<int>(text.size())) / 2;
  std::string s = Blanks(left) + std::string(text);
  s.resize(static_cast<size_t>(w), ' ');
  return s;
}

// ------------------------------------------------------------ factored loads

void Input_Error_80(ProblemModel& m, const char* missing) {
  Begin_Error_Block(m);
  for (OutputFile* f : {&m.RunMsg, &m.Report}) {
    Write_Empty_Lines(*f, 1);
    Write_Text_Line(*f, "**** Input Data Error No. " + Fmt_I(k_Inp_LRFD_Input_Missing, 0) + " ****");
    Write_Empty_Lines(*f, 1);
    Write_Text_Line(*f, std::string("Problem:  The input asks for an LRFD analysis (UseLRFD YES), but the section ") +
                            missing);
    Write_Text_Line(*f, "          was not given, so there are no factored loads to analyze.");
    Write_Text_Line(*f, "Solution: Add the sections LRFD LOADS and LRFD FACTORS AND CASES, or analyze the pile");
    Write_Text_Line(*f, "          with unfactored pile-head loads (UseLRFD NO).");
    Write_Empty_Lines(*f, 1);
  }
  Stop_Input_Error(m, k_Inp_LRFD_Input_Missing);
}

// ------------------------------------------------------------ report block

void Write_Group_Table(ProblemModel& m) {
  OutputFile& r = m.Report;
  const char dp = Dp(m);
  const bool si = Is_SI(m);
  const int n = Groups(m);
  Write_Heading(r, "Unfactored Loading Groups for LRFD Analysis");
  Write_Text_Line(r, "Number of Loading Groups = " + Fmt_I(n, 0));
  Write_Empty_Lines(r, 1);
  Write_Text_Line(r, "Load           Load        Horiz. Force    Moment      Axial Force   Number of  ");
  Write_Text_Line(r, si ? "Group          Type            kN           kN-m           kN        Dist. Lds. "
                        : "Group          Type            lbs         in-lbs          lbs       Dist. Lds. ");
  Write_Text_Line(r, "-----  -----------------  ------------  ------------  ------------  ------------");
  for (int g = 1; g <= n; ++g) {
    const LoadingGroup& lg = m.LoadInput.Groups[g];
    // An out-of-range type code falls back to the blank entry 0 instead of indexing past
    // k_Type_Text.
    const int t = lg.i_Load_Type >= 1 && lg.i_Load_Type <= k_Types ? lg.i_Load_Type : 0;
    Write_Text_Line(r, Fmt_I(g, 4) + Blanks(4) + k_Type_Text[t].Listing + Fmt_F(lg.H, 14, 2, dp) +
                           Fmt_F(lg.M, 14, 2, dp) + Fmt_F(lg.P, 14, 2, dp) + Fmt_I(lg.i_Number_of_Points, 9));
  }
  for (int g = 1; g <= n; ++g) {
    const LoadingGroup& lg = m.LoadInput.Groups[g];
    const int np = std::min(lg.i_Number_of_Points, k_Max_LRFD_Group_Points);
    // Groups without distributed points get no point table.
    if (np < 1) continue;
    Write_Empty_Lines(r, 2);
    Write_Text_Line(r, "Number of Distributed Loading Points Input for Load Group " + Fmt_I(g, 0) + " = " +
                           Fmt_I(np, 0));
    Write_Empty_Lines(r, 1);
    Write_Text_Line(r, "Point           Depth          Distributed Load");
    Write_Text_Line(r, si ? "                  m                kN/m      " : "                  ft               lb/inch   ");
    Write_Text_Line(r, "-----     ----------------     ----------------");
    for (int k = 1; k <= np; ++k)
      Write_Text_Line(r, Fmt_I(k, 4) + Fmt_F(lg.Depth[k], 21, 2, dp) + Fmt_F(lg.Load[k], 21, 2, dp));
  }
}

// Reads the per-type totals from m.LRFD, so Form_Factored_Loads must already have filled them.
void Write_Type_Totals(ProblemModel& m) {
  OutputFile& r = m.Report;
  const char dp = Dp(m);
  const LRFDState& l = m.LRFD;
  Write_Empty_Lines(r, 2);
  Write_Text_Line(r, "Totals of Unfactored Loads by Load Type for LRFD Analyses:");
  Write_Text_Line(r, Dashes(58));
  Write_Empty_Lines(r, 1);
  // This count includes groups whose type code was rejected, while GroupCount per type only counts
  // groups with a valid code, so the column may sum to less.
  Write_Text_Line(r, "Number of Defined Unfactored Load Cases = " + Fmt_I(Groups(m), 0));
  Write_Empty_Lines(r, 1);
  Write_Text_Line(r, "This table presents the sum of unfactored pile-head loads for each load type.");
  Write_Empty_Lines(r, 1);
  Write_Text_Line(r, "      Load         Horiz. Force     Moment      Axial Force    Number of ");
  Write_Text_Line(r, Is_SI(m) ? "      Type              kN           kN-M           kN           Loads   "
                              : "      Type              lbs         in-lbs         lbs           Loads   ");
  Write_Text_Line(r, "-----------------  ------------  ------------  ------------  ------------");
  for (int t = 1; t <= k_Types; ++t)
    Write_Text_Line(r, std::string(k_Type_Text[t].Total) + Fmt_F(l.TotalH[t], 14, 2, dp) +
                           Fmt_F(l.TotalM[t], 14, 2, dp) + Fmt_F(l.TotalP[t], 14, 2, dp) +
                           Fmt_I(l.GroupCount[t], 10));
  Write_Empty_Lines(r, 3);
}

// "Factored Load = " and one term per positive factor, in code order.
std::string Factor_Terms(const LoadCombination& lc, char dp) {
  std::string s = "Factored Load = ";
  for (int t = 1; t <= k_Types; ++t) {
    const double f = lc.LoadFactor[t];
    // Written as a negated comparison so that zero, negative and NaN factors are all left out.
    if (!(f > 0.0)) continue;
    if (t > 1) s += " +";
    // Each term is a 5-wide two-decimal factor followed by the type term, e.g. 1.25 on DL becomes
    // " 1.25*DL".
    s += Fmt_F(f, 5, 2, dp) + k_Type_Text[t].Term;
  }
  return s + " ";
}

// Writes the factor summary (wide report only) and then, for each combination, its name,
// resistance factors, factor terms and the factored H, P and M from m.LRFD.
void Write_Combinations(ProblemModel& m) {
  OutputFile& r = m.Report;
  const char dp = Dp(m);
  const bool si = Is_SI(m);
  const int n = Combinations(m);
  const LRFDState& l = m.LRFD;
  Write_Text_Line(r, Dashes(77));
  Write_Text_Line(r, "     Load and Resistance Factors by Load Combinations for LRFD Analyses      ");
  Write_Text_Line(r, Dashes(77));
  Write_Empty_Lines(r, 1);
  Write_Text_Line(r, "Number of Factored Load Combinations = " + Fmt_I(n, 0));
  Write_Empty_Lines(r, 1);
  if (m.Opt.PrintNarrowReport == 0) {
    Write_Text_Line(r, "Summary of Load and Resistance Factors:");
    Write_Text_Line(r, Dashes(39));
    Write_Empty_Lines(r, 1);
    Write_Text_Line(r, " No.    DL     LL     EQ     IM    Wind   Watr    Ice   Soil   Roof   Rain   Snow   Temp   Spec"
                       "   M Rf   V Rf   Name");
    std::string underline;
    // Sixteen runs of four dashes with three blanks (13 factors plus three more headed columns),
    // then 21 dashes under the name.
    for (int k = 0; k < 16; ++k) underline += "----" + Blanks(3);
    Write_Text_Line(r, underline + Dashes(21));
    for (int c = 1; c <= n; ++c) {
      const LoadCombination& lc = m.LoadInput.Combinations[c];
      std::string row = Fmt_I(c, 3) + " ";
      for (int t = 1; t <= k_Types; ++t)
        row += lc.LoadFactor[t] > 0.0 ? Fmt_F(lc.LoadFactor[t], 7, 2, dp) : "    -- ";
      row += Fmt_F(lc.PhiM, 7, 2, dp) + Fmt_F(lc.PhiV, 7, 2, dp) + Blanks(3) + lc.Name;
      Write_Text_Line(r, row);
    }
  }
  Write_Empty_Lines(r, 3);
  Write_Text_Line(r, Dashes(78));
  Write_Text_Line(r, Blanks(18) + "Computed Factored Loads for LRFD Analyses");
  Write_Text_Line(r, Dashes(78));
  Write_Empty_Lines(r, 1);
  const std::string force = si ? " kN" : " lbs", moment = si ? " kN-m" : " in-lbs";
  // A resistance factor that is not positive is printed as k_Default_Resistance_Factor, at three
  // decimals.
  auto phi_text = [&](double phi) { return Fmt_F(phi > 0.0 ? phi : k_Default_Resistance_Factor, 0, 3, dp); };
  for (int c = 1; c <= n; ++c) {
    const LoadCombination& lc = m.LoadInput.Combinations[c];
    Write_Text_Line(r, "Factored Load Combination No. " + Fmt_I(c, 0));
    Write_Text_Line(r, Dashes(33));
    Write_Empty_Lines(r, 1);
    Write_Text_Line(r, "Load Combination Name = " + lc.Name);
    Write_Empty_Lines(r, 1);
    Write_Text_Line(r, "Structural Resistance Factor for Flexure = " + phi_text(lc.PhiM));
    Write_Text_Line(r, "Structural Resistance Factor for Shear   = " + phi_text(lc.PhiV));
    Write_Empty_Lines(r, 1);
    Write_Text_Line(r, Factor_Terms(lc, dp));
    Write_Empty_Lines(r, 1);
    Write_Text_Line(r, "Factored Horizontal Force = " + Fmt_F(l.FactoredH[c], 24, 2, dp) + force);
    Write_Text_Line(r, "Factored Vertical Force   = " + Fmt_F(l.FactoredP[c], 24, 2, dp) + force);
    Write_Text_Line(r, "Factored Moment           = " + Fmt_F(l.FactoredM[c], 24, 2, dp) + moment);
    Write_Empty_Lines(r, 1);
  }
}

// Lists the factored H, M and P per combination, with names only in the wide report. When a batter
// was applied, it also explains the rotation and lists the transformed shear, moment and axial
// force.
void Write_Factored_Totals(ProblemModel& m) {
  OutputFile& r = m.Report;
  const char dp = Dp(m);
  const bool si = Is_SI(m), wide = m.Opt.PrintNarrowReport == 0;
  const LRFDState& l = m.LRFD;
  Write_Empty_Lines(r, 1);
  Write_Text_Line(r, "Totals of Factored Loads by Load Combination:");
  Write_Text_Line(r, Dashes(45));
  Write_Empty_Lines(r, 2);
  // Four 16-dash runs separated by three blanks, one run under each numeric column and the number
  // column.
  const std::string runs = Dashes(16) + Blanks(3) + Dashes(16) + Blanks(3) + Dashes(16) + Blanks(3) + Dashes(16);
  if (wide) {
    Write_Text_Line(r, "      Load             Factored           Factored           Factored      ");
    Write_Text_Line(r, "   Combination       Horiz. Force          Moment           Vert. Force     Load Combination Name  ");
    Write_Text_Line(r, si ? "     Number               kN                kN-m                kN         "
                          : "     Number               lbs              in-lbs               lbs        ");
    Write_Text_Line(r, runs + Blanks(3) + Dashes(62));
  } else {
    Write_Text_Line(r, "      Load             Factored           Factored           Factored    ");
    Write_Text_Line(r, "   Combination       Horiz. Force          Moment           Vert. Force  ");
    Write_Text_Line(r, si ? "     Number               kN                kN-m                kN       "
                          : "     Number               lbs              in-lbs               lbs      ");
    Write_Text_Line(r, runs);
  }
  for (int c = 1; c <= Combinations(m); ++c) {
    std::string row = Fmt_I(c, 9) + Blanks(7) + Fmt_F(l.FactoredH[c], 19, 2, dp) + Fmt_F(l.FactoredM[c], 19, 2, dp) +
                      Fmt_F(l.FactoredP[c], 19, 2, dp);
    if (wide) row += Blanks(3) + m.LoadInput.Combinations[c].Name;
    Write_Text_Line(r, row);
  }
  // Without a batter, Shear and Axial equal FactoredH and FactoredP, so the transformed table
  // would repeat the first one.
  if (!l.BatterApplied) return;
  const double b = m.BatterAngle;
  Write_Empty_Lines(r, 2);
  Write_Text_Line(r, "Factored Loads Transformed for Pile Batter by Load Combination:");
  Write_Text_Line(r, Dashes(63));
  Write_Empty_Lines(r, 1);
  Write_Text_Line(r, "Horizontal and vertical loads are transformed into transverse shear and axial loads");
  Write_Text_Line(r, "using the following:");
  Write_Empty_Lines(r, 1);
  // BatterAngle is kept in radians; only this line converts it to degrees.
  Write_Text_Line(r, "Pile PileBatter = " + Fmt_F(b * 180.0 / k_Pi, 0, 3, dp) + " degrees");
  Write_Empty_Lines(r, 1);
  Write_Text_Line(r, "Transformation Matrix and Equations:");
  Write_Empty_Lines(r, 1);
  Write_Text_Line(r, "   T(1,1) =  Cos(PileBatter) = " + Fmt_F(std::cos(b), 0, 4, dp) +
                         "   T(1,2) = Sin(PileBatter) = " + Fmt_F(std::sin(b), 0, 4, dp));
  Write_Empty_Lines(r, 1);
  Write_Text_Line(r, "   T(2,1) = -Sin(PileBatter) = " + Fmt_F(-std::sin(b), 0, 4, dp) +
                         "   T(2,2) = Cos(PileBatter) = " + Fmt_F(std::cos(b), 0, 4, dp));
  Write_Empty_Lines(r, 2);
  Write_Text_Line(r, "   Shear Force = T(1,1) * Horiz. Force + T(1,2) * Vertical Force");
  Write_Text_Line(r, "   Axial Force = T(2,1) * Horiz. Force + T(2,2) * Vertical Force");
  Write_Empty_Lines(r, 2);
  Write_Text_Line(r, "      Load             Factored           Factored          Factored");
  Write_Text_Line(r, "  Combination         Shear Force          Moment          Axial Force      Load Combination Name  ");
  Write_Text_Line(r, runs + Blanks(3) + Dashes(62));
  for (int c = 1; c <= Combinations(m); ++c)
    Write_Text_Line(r, Fmt_I(c, 9) + Blanks(7) + Fmt_F(l.Shear[c], 19, 2, dp) + Fmt_F(l.Moment[c], 19, 2, dp) +
                           Fmt_F(l.Axial[c], 19, 2, dp) + m.LoadInput.Combinations[c].Name);
}

// Lists the distinct thrusts kept by Form_Factored_Loads in ascending order and in internal force
// units, before their conversion to kips for the section analysis.
void Write_Thrust_List(ProblemModel& m) {
  OutputFile& r = m.Report;
  const LRFDState& l = m.LRFD;
  Write_Empty_Lines(r, 2);
  Write_Text_Line(r, "Sorted Values of Axial Thrust Forces Sorted for LRFD Computations:");
  Write_Text_Line(r, Dashes(66));
  Write_Empty_Lines(r, 1);
  Write_Text_Line(r, "Number of Unique Axial Thrust Values = " + Fmt_I(l.ThrustCount, 0));
  Write_Empty_Lines(r, 1);
  Write_Text_Line(r, "Number   Factored Axial Thrust");
  Write_Text_Line(r, "------   ---------------------");
  for (int k = 1; k <= l.ThrustCount; ++k) Write_Text_Line(r, Fmt_I(k, 4) + Fmt_F(l.Thrust[k], 16, 3, Dp(m)));
}

// ------------------------------------------------------------ evaluation

constexpr double k_Not_Finite = std::numeric_limits<double>::infinity();

// |developed / capacity|; not finite when there is no capacity to divide by.
double Fraction(double developed, double capacity) {
  return capacity > 0.0 ? std::fabs(developed / capacity) : k_Not_Finite;
}

// A type-12 section that its curves treat as elastic (no positive plastic
// moment, modulus or inertia at the top) has no capacity either.
bool Is_Elastic_Section(const PileSection& p) {
  if (p.SectionTypeCode == k_Section_Elastic) return true;
  if (p.SectionTypeCode != k_Section_Elastic_Plastic) return false;
  // Any one missing or non-positive property makes an elastic-plastic section count as elastic.
  return !p.HasPlasticMoment || !(p.PlasticMomentTop > 0.0) || !(p.ElasticModulus > 0.0) || !(p.InertiaTop > 0.0);
}

// Only elastic-plastic sections with one of these four shapes are evaluated node by node; a
// tapered flag on any other shape is ignored and the section is treated as uniform.
bool Is_Tapered(const PileSection& p) {
  if (p.SectionTypeCode != k_Section_Elastic_Plastic || !p.IsTapered) return false;
  const int shape = p.ElasticShapeCode;
  return shape == k_Shape_Rectangular || shape == k_Shape_Circular || shape == k_Shape_Pipe ||
         shape == k_Shape_Embedded_Pole;
}

// The first node of the section with the greatest |value(n) / (phi cap(n))|.
template <class Value, class Capacity>
int Critical_Node(const ProblemModel& m, int s, double phi, Value value, Capacity cap) {
  // Clamps the section's node range to the nodes that exist.
  const int first = std::max(m.Solver.SectionFirstNode[s], 1);
  const int last = std::min(m.Solver.SectionLastNode[s], m.NumberOfNodes);
  int best = 0;
  // Starting below zero lets the first node with any fraction win, including an infinite one. NaN
  // fractions never compare greater, so such nodes are never chosen.
  double best_fraction = -1.0;
  for (int n = first; n <= last; ++n) {
    const double f = Fraction(value(n), phi * cap(n));
    // A strict comparison, so on a tie the shallower (first) node is kept.
    if (f > best_fraction) {
      best_fraction = f;
      best = n;
    }
  }
  return best;
}

// Fills the cell for combination c and section s from that case's solver results. The cell is
// cleared first, so values from an earlier table print do not carry over.
void Evaluate_Cell(ProblemModel& m, int c, int s) {
  const PileSection& p = m.Sections[s];
  const LoadCombination& lc = m.LoadInput.Combinations[c];
  const CaseResult& cr = m.Solver.Case(c);
  LRFDCell& cell = m.LRFD.Cell(c, s);
  cell = LRFDCell{};
  // The section maxima are the defaults; the tapered branch replaces them with the values at its
  // critical nodes.
  cell.Moment = cr.SectionMaxMoment[s];
  cell.Shear = cr.SectionMaxShear[s];
  if (Is_Elastic_Section(p)) {
    cell.Elastic = true;
    // Returns with capacities and fractions left at their cleared values; Print_Table prints N/A
    // or "Infinite" from the Elastic flag instead.
    return;
  }
  const double phi_m = lc.PhiM, phi_v = lc.PhiV;
  const double v_cap = m.SectionInput.ShearCapacity[s];
  if (Is_Tapered(p)) {
    // The critical node of the section for one action (moment or shear), and
    // there the action and its factored node capacity.
    const auto critical = [&](const auto& action, const auto& capacity, double phi, int& node, double& value,
                              double& factored) {
      // If no node is found, the section maximum and a zero capacity remain, and the fraction
      // below becomes infinite.
      node = Critical_Node(m, s, phi, [&](int n) { return action[n]; }, [&](int n) { return capacity[n]; });
      if (node < 1) return;
      value = action[node];
      factored = phi * capacity[node];
    };
    critical(cr.M, m.Solver.NodePlasticMoment, phi_m, cell.MomentNode, cell.Moment, cell.MomentCapacity);
    // For tapered sections, a shear check needs a positive shear capacity at the top of the
    // section.
    cell.NoShearCapacity = !(p.ShearCapacityTop > 0.0);
    if (!cell.NoShearCapacity)
      critical(cr.V, m.Solver.NodeShearCapacity, phi_v, cell.ShearNode, cell.Shear, cell.ShearCapacity);
  } else {
    if (p.SectionTypeCode == k_Section_Elastic_Plastic) {
      // H-piles carry one plastic moment over the section; the other shapes
      // the plastic moment of the node where the moment is greatest.
      const int node = cr.SectionNodeOfMaxMoment[s];
      const bool h_pile = p.ElasticShapeCode == k_Shape_Strong_H || p.ElasticShapeCode == k_Shape_Weak_H;
      // For other shapes, the plastic moment at the node of maximum moment is used, but only when
      // that node is valid; otherwise the top value is used.
      const double mp = !h_pile && node >= 1 ? m.Solver.NodePlasticMoment[node] : p.PlasticMomentTop;
      cell.MomentCapacity = phi_m * mp;
    } else {
      // A nonlinear section uses the bending curve computed at this combination's thrust. If no
      // curve is found, the capacity is zero, which gives an infinite fraction and a FAIL.
      const BendingCurve* b = m.SectionResults.Tables.Find(s, m.LRFD.ThrustIndex[c]);
      cell.MomentCapacity = phi_m * (b != nullptr ? b->NominalMoment : 0.0);
    }
    cell.NoShearCapacity = !(v_cap > 0.0);
    if (!cell.NoShearCapacity) cell.ShearCapacity = phi_v * v_cap;
  }
  cell.MomentFraction = Fraction(cell.Moment, cell.MomentCapacity);
  // Without a shear capacity, ShearFraction keeps its cleared value and the shear cells show N/A.
  if (!cell.NoShearCapacity) cell.ShearFraction = Fraction(cell.Shear, cell.ShearCapacity);
}

// Evaluates every cell, then finds the combination and section pair with the greatest moment
// fraction and the pair with the greatest shear fraction.
void Evaluate_All_Cells(ProblemModel& m) {
  LRFDState& l = m.LRFD;
  // Only combinations that were actually set up as solved load cases are evaluated.
  const int nc = std::min(m.i_Number_of_Load_Cases, Combinations(m));
  const int ns = std::clamp(m.i_Number_of_Sections, 0, k_Max_Sections);
  // Reset to (1, 1), so these also point at the first cell when there is nothing to compare.
  l.CriticalMomentCase = l.CriticalMomentSection = 1;
  l.CriticalShearCase = l.CriticalShearSection = 1;
  for (int c = 1; c <= nc; ++c)
    for (int s = 1; s <= ns; ++s) Evaluate_Cell(m, c, s);
  if (nc < 1 || ns < 1) return;
  // The search starts from cell (1, 1) and uses strict comparisons, so on ties the earliest
  // combination, then the lowest section, stays critical. An infinite fraction beats every finite
  // one.
  double best_m = l.Cell(1, 1).MomentFraction, best_v = l.Cell(1, 1).ShearFraction;
  for (int c = 1; c <= nc; ++c) {
    for (int s = 1; s <= ns; ++s) {
      const LRFDCell& cell = l.Cell(c, s);
      if (cell.MomentFraction > best_m) {
        best_m = cell.MomentFraction;
        l.CriticalMomentCase = c;
        l.CriticalMomentSection = s;
      }
      if (cell.ShearFraction > best_v) {
        best_v = cell.ShearFraction;
        l.CriticalShearCase = c;
        l.CriticalShearSection = s;
      }
    }
  }
}

// Columns of the performance table.
struct LRFD_Column {
  // Width is used both to centre the header and unit texts and, when Underline is null, as the
  // dash count.
  int Width;
  const char* Row[4];
  const char* Units_US;
  const char* Units_SI;
  const char* Underline;  // nullptr: a cell-width run of dashes
};

constexpr int k_Cell = 12;
constexpr LRFD_Column k_Columns[16] = {
    {0, {"", "", "", ""}, "", "", nullptr},
    {4, {"", "Load", "Case", " No."}, "", "", "----"},
    {7, {"", "", "Section", "  No.  "}, "", "", "-------"},
    {k_Cell, {"", "Resistance", "  Factor  ", "for Moment"}, "", "", nullptr},
    {k_Cell, {" Factored ", "  Moment  ", " Capacity ", "of Section"}, "  in-lbs  ", "   kN-m   ", nullptr},
    {k_Cell, {"  Maximum ", "  Moment  ", " Developed", "in Section"}, "  in-lbs  ", "   kN-m   ", nullptr},
    {k_Cell, {"Fact. Mom.", " Fraction ", " Developed", "in Section"}, "", "", nullptr},
    {k_Cell, {" Pass/Fail", " for LRFD ", "  Moment  ", "of Section"}, "", "", nullptr},
    {k_Cell, {"  Maximum ", "   Shear  ", " Developed", "in Section"}, "    lbs   ", "    kN    ", nullptr},
    {k_Cell, {"", " Pile-top ", "Deflection", " Developed"}, "  inches  ", "  meters  ", nullptr},
    {k_Cell, {"", " Pile-top ", " Rotation ", " Developed"}, "  Radians ", "  Radians ", nullptr},
    {45, {"", "", "", "        Name of Load Case Combination        "}, "", "", nullptr},
    {k_Cell, {"", "Resistance", "  Factor  ", " for Shear"}, "", "", nullptr},
    {k_Cell, {" Factored ", "   Shear  ", " Capacity ", "of Section"}, "    lbs   ", "    kN    ", nullptr},
    {k_Cell, {"Fac. Shear", " Fraction ", " Developed", "in Section"}, "", "", nullptr},
    {k_Cell, {" Pass/Fail", " for LRFD ", "   Shear  ", "in Section"}, "", "", nullptr},
};

// Codes lists the columns in print order, Count says how many of them are used, and Separator
// gives the blanks printed between columns.
struct LRFDColumnLayout {
  int Codes[15];
  int Count;
  int Separator;
};

// The wide layouts separate columns by one blank; the narrow ones split moment and shear into two
// tables separated by four.
constexpr LRFDColumnLayout k_Wide_Moment = {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, 11, 1};
constexpr LRFDColumnLayout k_Wide_Both = {{1, 2, 3, 4, 5, 6, 7, 12, 13, 8, 14, 15, 9, 10, 11}, 15, 1};
constexpr LRFDColumnLayout k_Narrow_Moment = {{1, 2, 3, 4, 5, 7}, 6, 4};
constexpr LRFDColumnLayout k_Narrow_Shear = {{1, 2, 12, 13, 8, 15}, 6, 4};

// The shear columns are shown when pile section 1 has a shear capacity.
bool Shear_Columns_Shown(const ProblemModel& m) { return m.SectionInput.ShearCapacity[1] > 0.0; }

// These 13-character texts are passed through Centred with width k_Cell, which cuts them to their
// leftmost 12 characters.
constexpr const char* k_Pass = "   Pass      ";
constexpr const char* k_Fail = "   FAIL      ";
constexpr const char* k_NA_Verdict = "    N/A      ";
constexpr const char* k_NA = "    N/A   ";
constexpr const char* k_Infinite = " Infinite ";

// A fraction cell: asterisks for a fraction that is not finite (no capacity).
std::string Fraction_Text(double f, char dp) {
  // Eight asterisks centred in 12 columns: two blanks on each side.
  if (!std::isfinite(f)) return Centred("********", k_Cell);
  return Real_Field_Text(f, k_Cell, dp);
}

// Prints one table; returns the FAIL verdicts it printed.
int Print_Table(ProblemModel& m, const LRFDColumnLayout& layout) {
  OutputFile& r = m.Report;
  const char dp = Dp(m);
  const bool si = Is_SI(m);
  const std::string sep = Blanks(layout.Separator);
  for (int row = 0; row <= 5; ++row) {
    for (int k = 0; k < layout.Count; ++k) {
      if (k > 0) Put_Text(r, sep);
      const LRFD_Column& col = k_Columns[layout.Codes[k]];
      if (row == 5) Put_Text(r, col.Underline != nullptr ? std::string(col.Underline) : Dashes(col.Width));
      else if (row == 4) Put_Text(r, Centred(si ? col.Units_SI : col.Units_US, col.Width));
      else Put_Text(r, Centred(col.Row[row], col.Width));
    }
    End_Report_Line(r);
  }
  const int nc = std::min(m.i_Number_of_Load_Cases, Combinations(m));
  const int ns = std::clamp(m.i_Number_of_Sections, 0, k_Max_Sections);
  int fails = 0;
  // A fraction passes only when it is below 1.0, so exactly 1.0, infinity and NaN all fail. Each
  // FAIL cell adds one to the count and records warning 400, so one combination can add several.
  auto verdict = [&](bool na, double f) {
    if (na) return Centred(k_NA_Verdict, k_Cell);
    if (f < 1.0) return Centred(k_Pass, k_Cell);
    ++fails;
    Record_Warning(m, -400);
    return Centred(k_Fail, k_Cell);
  };
  for (int c = 1; c <= nc; ++c) {
    const LoadCombination& lc = m.LoadInput.Combinations[c];
    const CaseResult& cr = m.Solver.Case(c);
    for (int s = 1; s <= ns; ++s) {
      const LRFDCell& cell = m.LRFD.Cell(c, s);
      const bool no_shear = cell.Elastic || cell.NoShearCapacity;
      for (int k = 0; k < layout.Count; ++k) {
        if (k > 0) Put_Text(r, sep);
        switch (layout.Codes[k]) {
          // The load case number is printed only on the row of section 1; rows for later sections
          // leave it blank.
          case 1: Put_Text(r, s == 1 ? Fmt_I(c, 3) + " " : Blanks(4)); break;
          case 2: Put_Text(r, Fmt_I(s, 4) + Blanks(3)); break;
          case 3: Put_Text(r, Centred(Fmt_F(lc.PhiM, 0, 2, dp), k_Cell)); break;
          case 4:
            Put_Text(r, cell.Elastic ? Centred(k_Infinite, k_Cell) : Real_Field_Text(cell.MomentCapacity, k_Cell, dp));
            break;
          case 5: Put_Text(r, Real_Field_Text(cell.Moment, k_Cell, dp)); break;
          case 6:
            Put_Text(r, cell.Elastic ? Centred(k_NA, k_Cell) : Fraction_Text(cell.MomentFraction, dp));
            break;
          case 7: Put_Text(r, verdict(cell.Elastic, cell.MomentFraction)); break;
          case 8: Put_Text(r, Real_Field_Text(cell.Shear, k_Cell, dp)); break;
          case 9: Put_Text(r, Real_Field_Text(cr.HeadDeflection, k_Cell, dp)); break;
          case 10: Put_Text(r, Real_Field_Text(cr.HeadSlope, k_Cell, dp)); break;
          case 11: Put_Text(r, Left(lc.Name, 45)); break;
          case 12: Put_Text(r, Centred(Fmt_F(lc.PhiV, 0, 2, dp), k_Cell)); break;
          case 13:
            Put_Text(r, cell.Elastic           ? Centred(k_Infinite, k_Cell)
                        : cell.NoShearCapacity ? Centred(k_NA, k_Cell)
                                               : Real_Field_Text(cell.ShearCapacity, k_Cell, dp));
            break;
          case 14: Put_Text(r, no_shear ? Centred(k_NA, k_Cell) : Fraction_Text(cell.ShearFraction, dp)); break;
          // Codes 15 and above reach the shear verdict; shear is N/A for elastic sections as well
          // as for sections without a shear capacity.
          default: Put_Text(r, verdict(no_shear, cell.ShearFraction)); break;
        }
      }
      End_Report_Line(r);
    }
  }
  Write_Empty_Lines(r, 1);
  if (fails == 0) Write_Text_Line(r, "All LRFD load combinations have passed for all pile sections.");
  else Write_Text_Line(r, Fmt_I(fails, 0) + " LRFD load combinations have failed.");
  return fails;
}

// Evaluate_LRFD_Performance: every cell computed anew, then one table.
void Evaluate_LRFD_Performance(ProblemModel& m, const LRFDColumnLayout& layout) {
  m.LRFD.FailCount = 0;
  Evaluate_All_Cells(m);
  m.LRFD.FailCount = Print_Table(m, layout);
}

// Reports the two critical pairs found by Evaluate_All_Cells.
void Report_Critical_LRFD_Case(ProblemModel& m) {
  OutputFile& r = m.Report;
  const char dp = Dp(m);
  const bool si = Is_SI(m);
  LRFDState& l = m.LRFD;
  // Node depths are held in inches in US customary units and are shown in feet; SI depths are
  // shown as they are.
  const auto depth_of = [&](int node) { return m.Nodes.X[node] / (si ? 1.0 : 12.0); };
  // The heading of a critical pair, then its load case and pile section.
  const auto pair_lines = [&](const char* what, int c, int s) {
    Write_Empty_Lines(r, 2);
    Write_Text_Line(r, std::string("The load case and pile section with the greatest level of developed ") + what +
                           " ");
    Write_Text_Line(r, "capacity:");
    Write_Empty_Lines(r, 1);
    Write_Text_Line(r, "LRFD Load Case No.                    = " + Fmt_I(c, 0));
    // The section is looked up only when its number lies within 1..i_Number_of_Sections.
    const bool tapered = s >= 1 && s <= m.i_Number_of_Sections && Is_Tapered(m.Sections[s]);
    Write_Text_Line(r, "Pile Section No.                      = " + Fmt_I(s, 0) +
                           (tapered ? "  (Note this section is tapered)" : ""));
  };
  pair_lines("moment", l.CriticalMomentCase, l.CriticalMomentSection);
  // Evaluate_Cell assigns MomentNode only in its tapered branch, so the node details below are
  // printed only for a tapered critical section.
  const LRFDCell cm = m.LRFD.Cell(l.CriticalMomentCase, l.CriticalMomentSection);
  if (cm.MomentNode >= 1) {
    Write_Text_Line(r, "Node Number of Max. Developed Moment  = " + Fmt_I(cm.MomentNode, 0));
    Write_Text_Line(r, "Depth of Maximum Developed Moment     = " + Fmt_F(depth_of(cm.MomentNode), 0, 2, dp) +
                           (si ? " m" : " ft"));
    Write_Text_Line(r, "Maximum Developed Bending Moment      = " + Fmt_F(cm.Moment, 0, 0, dp) +
                           (si ? " kN-m" : " in-lbs"));
    Write_Text_Line(r, "Factored Moment Capacity at Node      = " + Fmt_F(cm.MomentCapacity, 0, 0, dp) +
                           (si ? " kN-m" : " in-lbs"));
    Write_Text_Line(r, "Fraction of Allowable Moment Capacity = " +
                           (cm.Elastic ? std::string("N/A") : Fmt_F(cm.MomentFraction, 0, 4, dp)));
  }
  // The shear pair is reported only under the same condition that shows the shear columns.
  if (!Shear_Columns_Shown(m)) return;
  pair_lines("shear", l.CriticalShearCase, l.CriticalShearSection);
  const LRFDCell cv = m.LRFD.Cell(l.CriticalShearCase, l.CriticalShearSection);
  if (cv.ShearNode >= 1) {
    Write_Text_Line(r, "Node Number of Maximum Shear Force    = " + Fmt_I(cv.ShearNode, 0));
    Write_Text_Line(r, "Depth of Maximum Developed Shear      = " + Fmt_F(depth_of(cv.ShearNode), 0, 2, dp) +
                           (si ? " m " : " ft"));
    Write_Text_Line(r, "Maximum Developed Shear Force         = " + Fmt_F(cv.Shear, 0, 2, dp) + (si ? " kN " : " lbs"));
    Write_Text_Line(r, "Factored Shear Capacity at Node       = " + Fmt_F(cv.ShearCapacity, 0, 2, dp) +
                           (si ? " kN " : " lbs"));
    Write_Text_Line(r, "Fraction of Allowable Shear Capacity  = " +
                           (cv.Elastic || cv.NoShearCapacity ? std::string("N/A") : Fmt_F(cv.ShearFraction, 0, 4, dp)));
  }
}

// ------------------------------------------------------------ node loads

// The distributed load of every load type at the nodes, formed anew: the
// sums start from zero and the group depths (feet in US customary units)
// are converted on a copy, so that every load case sees the same loads.
void Form_Type_Node_Loads(ProblemModel& m) {
  // The node count is capped at k_Node_Storage, the size of the per-node arrays.
  LRFDState& l = m.LRFD;
  const int n = std::min(m.NumberOfNodes, k_Node_Storage);
  // Group depths in feet become inches so they match the node coordinates in m.Nodes.X.
  const double to_length = m.Opt.IUNITS == k_Units_US ? 12.0 : 1.0;
  for (int t = 1; t <= k_Types; ++t) l.TypeNodeLoad[t].Fill(0.0);
  std::vector<double> depth, load;
  for (int t = 1; t <= k_Types; ++t) {
    // Type is the outer loop and group the inner one; a group with an invalid type code never
    // matches any t and adds nothing.
    for (int g = 1; g <= Groups(m); ++g) {
      const LoadingGroup& lg = m.LoadInput.Groups[g];
      const int np = std::min(lg.i_Number_of_Points, k_Max_LRFD_Group_Points);
      if (lg.i_Load_Type != t || np < 1) continue;
      depth.assign(static_cast<size_t>(np), 0.0);
      load.assign(static_cast<size_t>(np), 0.0);
      for (int k = 1; k <= np; ++k) {
        depth[static_cast<size_t>(k - 1)] = lg.Depth[k] * to_length;
        load[static_cast<size_t>(k - 1)] = lg.Load[k];
      }
      for (int i = 1; i <= n; ++i)
        l.TypeNodeLoad[t][i] += Tributary_Average_Load(m, m.Nodes.X[i], np, depth.data(), load.data());
    }
  }
}

// Prints one table per load type that has a nonzero load at some node, listing only the nodes
// where the load is nonzero.
void Write_Type_Node_Loads(ProblemModel& m) {
  OutputFile& r = m.Report;
  const char dp = Dp(m);
  const LRFDState& l = m.LRFD;
  const int n = std::min(m.NumberOfNodes, k_Node_Storage);
  // Unit labels come from m.Labels, with trailing blanks removed.
  const std::string length = std::string(Trim_Right(m.Labels->ResultLength));
  const std::string per_length = std::string(Trim_Right(m.Labels->ForcePerLength));
  for (int t = 1; t <= k_Types; ++t) {
    bool any = false;
    for (int i = 1; i <= n; ++i) any = any || l.TypeNodeLoad[t][i] != 0.0;
    if (!any) continue;
    Write_Empty_Lines(r, 2);
    Write_Text_Line(r, "Distributed Lateral Loads for LRFD:");
    Write_Text_Line(r, Dashes(35));
    Write_Empty_Lines(r, 1);
    Write_Text_Line(r, "Sums of Distributed Lateral Load Per Unit Length due to " + Left(k_Type_Text[t].NodeName, 30));
    Write_Empty_Lines(r, 1);
    Write_Text_Line(r, "   Depth     Distributed Load");
    Write_Text_Line(r, Left(Blanks(4) + length, 18) + per_length);
    Write_Text_Line(r, "----------   ----------------");
    for (int i = 1; i <= n; ++i)
      if (l.TypeNodeLoad[t][i] != 0.0)
        Write_Text_Line(r, Fmt_F(m.Nodes.X[i], 10, 2, dp) + Blanks(3) + Fmt_F(l.TypeNodeLoad[t][i], 10, 2, dp));
    Write_Empty_Lines(r, 1);
  }
}

}  // namespace

// ------------------------------------------------------------ exported

int LRFD_Thrust_Index(const ProblemModel& m, double p) {
  for (int k = 1; k <= m.LRFD.ThrustCount; ++k)
    if (std::fabs(m.LRFD.Thrust[k] - p) < k_LRFD_Same_Thrust) return k;
  return 0;
}

void Form_Factored_Loads(ProblemModel& m) {
  // The raw counts are tested before clamping, so zero or a negative count both raise input error
  // 80, and the LRFD state is left as it was.
  if (m.LoadInput.i_Number_of_LRFD_Groups < 1) {
    Input_Error_80(m, "LRFD LOADS");
    return;
  }
  if (m.LoadInput.i_Number_of_LRFD_Combinations < 1) {
    Input_Error_80(m, "LRFD FACTORS AND CASES");
    return;
  }
  LRFDState& l = m.LRFD;
  // Clearing the whole state makes each call start from zero totals and factored sums.
  l = LRFDState{};
  for (int g = 1; g <= Groups(m); ++g) {
    const LoadingGroup& lg = m.LoadInput.Groups[g];
    const int t = lg.i_Load_Type;
    if (t < 1 || t > k_Types) continue;
    l.TotalH[t] += lg.H;
    l.TotalM[t] += lg.M;
    l.TotalP[t] += lg.P;
    ++l.GroupCount[t];
  }
  const int n = Combinations(m);
  for (int c = 1; c <= n; ++c) {
    const LoadCombination& lc = m.LoadInput.Combinations[c];
    for (int t = 1; t <= k_Types; ++t) {
      // Example: DL factor 1.25 on TotalH 1000 plus LL factor 1.75 on TotalH 400 gives FactoredH
      // 1250 + 700 = 1950.
      l.FactoredH[c] += lc.LoadFactor[t] * l.TotalH[t];
      l.FactoredM[c] += lc.LoadFactor[t] * l.TotalM[t];
      l.FactoredP[c] += lc.LoadFactor[t] * l.TotalP[t];
    }
  }
  // A battered pile carries the loads as transverse shear and axial force.
  const double b = m.BatterAngle;
  // Angles within k_LRFD_Smallest_Batter of zero count as no batter; then shear and axial equal H
  // and P unchanged.
  l.BatterApplied = std::fabs(b) > k_LRFD_Smallest_Batter;
  for (int c = 1; c <= n; ++c) {
    const double h = l.FactoredH[c], p = l.FactoredP[c];
    // Example: b = 0.1 rad, h = 1000, p = 50000 gives shear 0.995·1000 + 0.0998·50000 ≈ 5986.7 and
    // axial −99.8 + 49750.2 ≈ 49650.4.
    l.Shear[c] = l.BatterApplied ? std::cos(b) * h + std::sin(b) * p : h;
    l.Axial[c] = l.BatterApplied ? -std::sin(b) * h + std::cos(b) * p : p;
    l.Moment[c] = l.FactoredM[c];
  }
  // Distinct thrusts: a value within k_LRFD_Same_Thrust of one already kept
  // is that thrust.
  std::vector<double> sorted;
  for (int c = 1; c <= n; ++c) sorted.push_back(l.Axial[c]);
  // After the ascending sort, each value is compared with every kept one, so of a run of close
  // values the smallest is kept.
  std::sort(sorted.begin(), sorted.end());
  std::vector<double> kept;
  for (double v : sorted) {
    bool same = false;
    for (double k : kept) same = same || std::fabs(v - k) < k_LRFD_Same_Thrust;
    if (!same) kept.push_back(v);
  }
  // Beyond k_Max_Thrusts, the largest distinct thrusts are dropped; combinations whose thrust was
  // dropped get index 0.
  l.ThrustCount = std::min(static_cast<int>(kept.size()), k_Max_Thrusts);
  for (int k = 1; k <= l.ThrustCount; ++k) l.Thrust[k] = kept[static_cast<size_t>(k - 1)];
  for (int c = 1; c <= n; ++c) l.ThrustIndex[c] = LRFD_Thrust_Index(m, l.Axial[c]);
  // The section analysis computes its curves at exactly these thrusts.
  const double to_kips = m.Opt.IUNITS == k_Units_US ? 1000.0 : 1.0;
  m.NumberOfThrusts = l.ThrustCount;
  // US customary thrusts in lbs are divided by 1000 for the section analysis, e.g. 49650.4 lbs
  // becomes 49.65 kips.
  for (int k = 1; k <= l.ThrustCount; ++k) m.AxialThrustList[k] = l.Thrust[k] / to_kips;
  // Marks the thrust list as derived from the combinations rather than read from input.
  m.ThrustsFromInput = false;
}

void Compute_Factored_Loads(ProblemModel& m) {
  Form_Factored_Loads(m);
  // The tables are written only when no error stopped the loads from being formed.
  if (m.ErrorNumber > 0) return;
  Write_Group_Table(m);
  Write_Type_Totals(m);
  Write_Combinations(m);
  Write_Factored_Totals(m);
  Write_Thrust_List(m);
}

// Prepares combination c as load case c for the solver. Out-of-range numbers are ignored.
void Set_LRFD_Load_Case(ProblemModel& m, int c) {
  if (c < 1 || c > Combinations(m)) return;
  // The node loads are rebuilt and their tables written again on every call, so the report repeats
  // them for each combination.
  Form_Type_Node_Loads(m);
  Write_Type_Node_Loads(m);
  const LoadCombination& lc = m.LoadInput.Combinations[c];
  const LRFDState& l = m.LRFD;
  for (int i = 1; i <= std::min(m.NumberOfNodes, k_Node_Storage); ++i) {
    double w = 0.0;
    // The distributed load at a node is the factored sum over load types, using the same factors
    // as the pile-head loads.
    for (int t = 1; t <= k_Types; ++t) w += lc.LoadFactor[t] * l.TypeNodeLoad[t][i];
    m.Nodes.QDistributed[i] = w;
    m.Solver.QSoil[i] = w;
  }
  // A type 1 load case built from the batter-transformed shear and axial force and the factored
  // moment.
  m.LoadCases[c] = LoadCase{1, l.Shear[c], l.Moment[c], l.Axial[c], 0};
  Set_Pile_Head_Condition(m, c);
}

// Lists one response row per evaluated combination; nc is limited the same way as in the
// performance tables.
void Write_LRFD_Summary_Table(ProblemModel& m) {
  OutputFile& r = m.Report;
  const bool si = Is_SI(m);
  const int nc = std::min(m.i_Number_of_Load_Cases, Combinations(m));
  const LRFDState& l = m.LRFD;
  Write_Heading(r, "Summary of Pile Responses for LRFD Analyses");
  if (m.Opt.PrintNarrowReport == 0) {
    Write_Text_Line(r, "                                                                          Maximum        Maximum"
                       "                    ");
    Write_Text_Line(r, si ? "Load     Pile-head       Pile-head        Axial         Pile-head         Moment          "
                            "Shear          Pile-Head  "
                          : "Load     Pile-head       Pile-head        Axial        Pile-head          Moment          "
                            "Shear          Pile-Head  ");
    Write_Text_Line(r, si ? "Case       Shear           Moment        Loading        Deflection        in Pile        "
                            "in Pile         Rotation   "
                          : "Case       Shear           Moment        Loading       Deflection         in Pile        "
                            "in Pile         Rotation   ");
    Write_Text_Line(r, si ? " No.        kN              kN-m           kN             meters           kN-m            "
                            "kN             radians   "
                          : " No.        lbs            in-lbs          lbs           inches            in-lbs          "
                            "lbs            radians   ");
    std::string underline = "----";
    // Underline of seven 14-dash columns, each preceded by two blanks, after the four-dash case
    // column.
    for (int k = 0; k < 7; ++k) underline += "  " + Dashes(14);
    Write_Text_Line(r, underline);
    for (int c = 1; c <= nc; ++c) {
      const CaseResult& cr = m.Solver.Case(c);
      Put_Text(r, Fmt_I(c, 3) + " ");
      // The wide table takes the pile-head loads from m.LRFD and the responses from the solver's
      // case results.
      for (double v : {l.Shear[c], l.Moment[c], l.Axial[c], cr.HeadDeflection, cr.MaxMoment, cr.MaxShear, cr.HeadSlope}) {
        Put_Text(r, "  ");
        Write_Real_Field(r, v, 14);
      }
      End_Report_Line(r);
    }
    return;
  }
  // The narrow table leaves out the three pile-head load columns.
  Write_Text_Line(r, "                         Maximum        Maximum                 ");
  Write_Text_Line(r, "Load     Pile-head       Moment          Shear        Pile-Head ");
  Write_Text_Line(r, "Case    Deflection       in Pile        in Pile       Rotation  ");
  Write_Text_Line(r, si ? " No.      meters          kN-m            kN           radians  "
                        : " No.      inches         in-lbs           lbs          radians  ");
  Write_Text_Line(r, "----   ------------   ------------   ------------   ------------");
  for (int c = 1; c <= nc; ++c) {
    const CaseResult& cr = m.Solver.Case(c);
    Put_Text(r, Fmt_I(c, 3) + " ");
    for (double v : {cr.HeadDeflection, cr.MaxMoment, cr.MaxShear, cr.HeadSlope}) {
      Put_Text(r, "  ");
      Write_Real_Field(r, v, 13);
    }
    End_Report_Line(r);
  }
}

// The wide report shows one table, with shear columns when section 1 has a shear capacity. The
// narrow report prints a moment table and, under that condition, a separate shear table; the
// critical pairs follow in both cases.
void Report_LRFD_Performance(ProblemModel& m) {
  OutputFile& r = m.Report;
  const bool shear = Shear_Columns_Shown(m);
  Write_Heading(r, "LRFD Performance by Load Case Combination");
  if (m.Opt.PrintNarrowReport == 0) {
    Evaluate_LRFD_Performance(m, shear ? k_Wide_Both : k_Wide_Moment);
  } else {
    Evaluate_LRFD_Performance(m, k_Narrow_Moment);
    if (shear) {
      Write_Empty_Lines(r, 1);
      Evaluate_LRFD_Performance(m, k_Narrow_Shear);
    }
  }
  Report_Critical_LRFD_Case(m);
}

}  // namespace tulvo
