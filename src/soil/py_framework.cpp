/* py_framework.cpp - the p-y pass over the soil layers and what every
** criterion routine shares.
** Exports Compute_PY_Curves (modulus mode), Print_PY_Curves_Of_Layers
** (print mode), the station helpers, the common report lines, the curve
** table (Print_PY_Table_Heading, Print_PY_Point) and the plot records
** Line 7 and Line 8 (PY_Write_Printed_Curve).
** Method: the layers are visited from the top; each layer that holds nodes
** (or output depths) is handed to the routine of its criterion, found in the
** criterion table below. A rock-type layer raises RockLayerCount, which tells
** the criteria below it to use true depths instead of equivalent depths.
** Units: internal units of the run; the report prints lengths in ft or m. */
#include <cmath>
#include <string>
#include <string_view>

#include "base/errors.h"
#include "base/format.h"
#include "base/output.h"
#include "model/criteria.h"
#include "model/problem_model.h"
#include "soil/soil.h"
#include "solver/solver.h"

namespace tulvo {

// ---- the criterion routines, one file each ----
void PY_Soft_Clay(ProblemModel& m, int a);      // soft_clay.cpp
void PY_API_Soft_Clay(ProblemModel& m, int a);  // soft_clay.cpp
void PY_Stiff_Clay_Free_Water(ProblemModel& m, int a);     // stiff_clay.cpp
void PY_Stiff_Clay_No_Free_Water(ProblemModel& m, int a);  // stiff_clay.cpp
void PY_Stiff_Clay_With_K(ProblemModel& m, int a);         // stiff_clay.cpp
void PY_Sand(ProblemModel& m, int a);              // sand.cpp
void PY_API_Sand(ProblemModel& m, int a);          // sand.cpp
void PY_Liquefied_Sand(ProblemModel& m, int a);         // liquefied_sand.cpp
void PY_Hybrid_Liquefied_Sand(ProblemModel& m, int a);  // liquefied_sand.cpp
void PY_Cemented_Silt(ProblemModel& m, int a);     // cemented_silt.cpp
void PY_Weak_Rock(ProblemModel& m, int a);         // rock.cpp
void PY_Vuggy_Limestone(ProblemModel& m, int a);   // rock.cpp
void PY_Massive_Rock(ProblemModel& m, int a);      // rock.cpp
void PY_Piedmont(ProblemModel& m, int a);          // piedmont_loess.cpp
void PY_Loess(ProblemModel& m, int a);             // piedmont_loess.cpp
void PY_Elastic_Subgrade(ProblemModel& m, int a);  // subgrade_user.cpp
void PY_User_Input(ProblemModel& m, int a);        // subgrade_user.cpp

namespace {

constexpr double k_Pi = 3.141592653589793;
constexpr double k_Degrees_Per_Radian = 180.0 / k_Pi;

// What a layer of a criterion does to the rock bookkeeping of the pass.
enum class Rock_Role {
  Soil,       // flagged below rock when rock lies above
  Weak_Rock,  // counts as rock, then always flags itself
  Rock,       // flagged below rock when rock lies above, then counts as rock
  None        // no bookkeeping
};

using PY_Criterion_Routine = void (*)(ProblemModel& m, int a);

struct Criterion_Row {
  PY_Criterion_Routine Routine;  // nullptr for the codes that never give springs
  Rock_Role Role;
  bool Has_Curves;               // false for codes that never give springs
};

// Criterion index (the layer's i_SoilLayer_py_Type) -> routine. The codes
// are distinct, so a table indexed by criterion selects the same routine as
// comparing the codes in any order. A new criterion enters by its row.
constexpr Criterion_Row k_Criteria[k_Number_Of_Criteria + 1] = {
    {nullptr, Rock_Role::None, false},              // 0: no criterion
    {PY_Soft_Clay, Rock_Role::Soil, true},          // 1 "SoftClay"
    {PY_API_Soft_Clay, Rock_Role::Soil, true},      // 2 "SoftClyJ"
    {PY_Stiff_Clay_Free_Water, Rock_Role::Soil, true},     // 3 "StfClyBW"
    {PY_Stiff_Clay_No_Free_Water, Rock_Role::Soil, true},  // 4 "StfClyAW"
    {PY_Stiff_Clay_With_K, Rock_Role::Soil, true},         // 5 "StfClyAK"
    {PY_Sand, Rock_Role::Soil, true},               // 6 "Sand    "
    {PY_API_Sand, Rock_Role::Soil, true},           // 7 "API Sand"
    {PY_Liquefied_Sand, Rock_Role::Soil, true},         // 8 "Liq Sand"
    {PY_Hybrid_Liquefied_Sand, Rock_Role::Soil, true},  // 9 "HyLiqSnd"
    {PY_Weak_Rock, Rock_Role::Weak_Rock, true},     // 10 "WeakRock"
    {PY_Vuggy_Limestone, Rock_Role::Rock, true},    // 11 "Vuggy LS"
    {PY_Piedmont, Rock_Role::Rock, true},           // 12 "Piedmont"
    {PY_Massive_Rock, Rock_Role::Rock, true},       // 13 "MassRock"
    {PY_Loess, Rock_Role::Soil, true},              // 14 "KS Loess"
    {PY_Cemented_Silt, Rock_Role::Soil, true},      // 15 "Cem Silt"
    {PY_Elastic_Subgrade, Rock_Role::Rock, true},   // 16 "Elast SG"
    {PY_User_Input, Rock_Role::None, true},         // 17 "User p-y"
    {nullptr, Rock_Role::None, false},              // 18 "Frz Soil"
    {nullptr, Rock_Role::None, false},              // 19 "Undefined"
    {nullptr, Rock_Role::None, false},              // 20 "Undefined"
};

// Every code that gives springs has its routine, so a layer is never passed
// over for want of one.
constexpr bool Every_Criterion_Has_Its_Routine() {
  for (const Criterion_Row& row : k_Criteria)
    if (row.Has_Curves != (row.Routine != nullptr)) return false;
  return true;
}
static_assert(Every_Criterion_Has_Its_Routine());

const Criterion_Row& Row_Of(const ProblemModel& m, int a) {
  const int t = m.Layers[a].i_SoilLayer_py_Type;
  return k_Criteria[(t < 1 || t > k_Number_Of_Criteria) ? 0 : t];
}

std::string Unit_Text(const char* label) { return std::string(Trim_Right(label)); }

// Runs the criterion of layer a in the current mode. Returns true when a
// routine ran (or failed); false when the code gives no springs.
bool Dispatch_Criterion(ProblemModel& m, int a) {
  const Criterion_Row& row = Row_Of(m, a);
  m.PY.CurrentLayer = a;
  if (row.Routine == nullptr) return false;
  row.Routine(m, a);
  return true;
}

void Rock_Bookkeeping(ProblemModel& m, int a) {
  SoilLayer& layer = m.Layers[a];
  switch (Row_Of(m, a).Role) {
    case Rock_Role::Weak_Rock:
      ++m.PY.RockLayerCount;
      layer.b_BelowRockLayer = true;
      break;
    case Rock_Role::Rock:
      if (m.PY.RockLayerCount > 0) layer.b_BelowRockLayer = true;
      ++m.PY.RockLayerCount;
      break;
    case Rock_Role::Soil:
      if (m.PY.RockLayerCount > 0) layer.b_BelowRockLayer = true;
      break;
    case Rock_Role::None:
      break;
  }
}

// True when layer a should give springs above the last node but holds no
// node, so that the soil of the layer would silently be left out. An
// equivalent depth does not excuse it: the layering correction gives every
// layer one. A layer below a rock-type layer is excused (the pass counts the
// rock layers above it so far, since a layer without nodes is never flagged
// itself), and so is a code that gives no springs anyway.
bool Lacks_Its_Springs(const ProblemModel& m, int a, int last_node) {
  const SoilLayer& layer = m.Layers[a];
  if (layer.i_TopNodeInLayer != 0 || last_node < 1 || !Row_Of(m, a).Has_Curves) return false;
  if (layer.XLayerTop >= m.Nodes.XVertical[last_node]) return false;
  return !layer.b_BelowRockLayer && m.PY.RockLayerCount == 0;
}

// Runtime error 29: layer a lies above the last node but holds none.
void Thin_Layer_Error(ProblemModel& m, int a) {
  Begin_Error_Block(m);
  const SoilLayer& layer = m.Layers[a];
  const double thickness = layer.XLayerBottom - layer.XLayerTop;
  const std::string unit = PY_Is_SI(m) ? "m" : "in";
  const std::string layer_no = Fmt_I(a, 0);
  for (OutputFile* f : {&m.Report, &m.RunMsg}) {
    const char dp = f->DecimalSeparator;
    Write_Empty_Lines(*f, 2);
    Write_Text_Line(*f, "**** Runtime Error No. 29 ****");
    Write_Empty_Lines(*f, 1);
    Write_Text_Line(*f, "Problem:  The thickness of layer " + layer_no + " was too thin to contain a nodal point.");
    if (f == &m.Report)
      Write_Text_Line(*f,
                      "          This layer lacks a nodal point and this prevents the correct computation of p-y "
                      "curves for the layer . ");
    else
      Write_Text_Line(*f,
                      "          This layer lacks a nodal point and this prevents the correct computation of the "
                      "layer's p-y curves. ");
    Write_Text_Line(*f, "          The thickness of layer " + layer_no + " is " + Fmt_F(thickness, 0, 3, dp) + " " +
                            unit + " and the pile increment length is " + Fmt_F(m.Increment, 0, 3, dp) + " " + unit);
    Write_Text_Line(*f, "          The current number of pile increments is " + Fmt_I(m.Opt.NumberPileIncrements, 0) +
                            ".");
    // A layer of no thickness cannot be reached by any spacing of nodes.
    const double needed = thickness > 0.0 ? m.PileLength / thickness : 0.0;
    if (thickness > 0.0 && std::isfinite(needed) && needed < 1e15)
      Write_Text_Line(*f,
                      "          The estimated minimum number of increments needed to get at least one nodal point "
                      "in the layer is " +
                          Fmt_I(static_cast<long long>(needed), 0) + ".");
    else
      Write_Text_Line(*f, "          The layer has no thickness, so no number of pile increments gives it a nodal point.");
    Write_Empty_Lines(*f, 1);
    Write_Text_Line(*f, "Solution: Increase the number of pile increments. Up to 500 pile increments are allowed in Tulvo.");
    Write_Text_Line(*f,
                    "          If this error occurs with the maximum number of pile increments, you will need to "
                    "combine the thinnest");
    Write_Text_Line(*f, "          soil layer with an adjacent layer.");
    Write_Empty_Lines(*f, 2);
  }
  m.ErrorNumber = 200 + k_Run_Thin_Layer;
}

// The first node of layer a whose modulus is not a finite number, or 0.
int First_Node_Not_Finite(const ProblemModel& m, int a) {
  const SoilLayer& layer = m.Layers[a];
  for (int i = layer.i_TopNodeInLayer; i >= 1 && i <= layer.i_BottomNodeInLayer; ++i)
    if (!std::isfinite(m.Nodes.Es[i])) return i;
  return 0;
}

}  // namespace

void PY_Modulus_Not_Finite_Error(ProblemModel& m, std::string_view source, int node) {
  Begin_Error_Block(m);
  for (OutputFile* f : {&m.Report, &m.RunMsg}) {
    Write_Text_Line(*f, "**** Runtime Error No. 28 ****");
    Write_Empty_Lines(*f, 1);
    Write_Text_Line(*f, "The soil modulus Es computed in " + std::string(source) + " is not a finite number at node " +
                            Fmt_I(node, 0) + ".");
    Write_Empty_Lines(*f, 1);
    Write_Text_Line(*f, "This problem is usually due to a required soil property or a y-multiplier equal to zero.");
    Write_Empty_Lines(*f, 1);
  }
  Stop_Runtime_Error(m, k_Run_Not_A_Number);
}

// ---- passes ----

void Compute_PY_Curves(ProblemModel& m, int i_Iteration) {
  m.PY.Mode = PYMode::Modulus;
  m.PY.RockLayerCount = 0;
  Check_PY_Modifier_Table(m);
  if (m.ErrorNumber > 0) return;
  const int last_node = m.NumberOfNodes;
  for (int a = 1; a <= m.i_Number_of_Layers; ++a) {
    SoilLayer& layer = m.Layers[a];
    if (layer.i_TopNodeInLayer != 0) {
      const bool ran = Dispatch_Criterion(m, a);
      if (m.ErrorNumber > 0) return;
      // A criterion that let a modulus go that is not a finite number would
      // hand the solver a spring that spoils every deflection: stop here.
      if (const int bad = First_Node_Not_Finite(m, a); ran && bad != 0) {
        const std::string code(Trim_Right(CriterionCode(layer.i_SoilLayer_py_Type)));
        PY_Modulus_Not_Finite_Error(m, "the p-y criterion " + code + " of soil layer " + Fmt_I(a, 0), bad);
        return;
      }
      if (ran) Rock_Bookkeeping(m, a);
    }
    if (i_Iteration == 1 && a > 1 && Lacks_Its_Springs(m, a, last_node)) {
      Thin_Layer_Error(m, a);
      return;
    }
  }
  // Every node a criterion set is finite by now. What is left are nodes in
  // no layer (above the ground or below the last layer), which no spring
  // holds: a not-a-number there before the first solution is a modulus never
  // set, and 0 is the true answer for it; later passes find it cleared.
  if (i_Iteration == 1)
    for (int i = 1; i <= last_node; ++i)
      if (std::isnan(m.Nodes.Es[i])) m.Nodes.Es[i] = 0.0;
}

void Compute_Initial_Rock_Moduli(ProblemModel& m) {
  const int nodes = m.NumberOfNodes;
  m.PY.Mode = PYMode::Modulus;
  m.PY.RockLayerCount = 0;
  // With every deflection zero at the start of a case, a call per node gives
  // the same moduli as one call per layer; the bookkeeping, which counts the
  // calls, is kept per node and layer.
  for (int i = 1; i <= nodes; ++i)
    for (int a = 1; a <= m.i_Number_of_Layers; ++a) {
      const int t = m.Layers[a].i_SoilLayer_py_Type;
      if (m.Layers[a].i_TopNodeInLayer == 0 || (t != k_Vuggy_Limestone && t != k_Massive_Rock)) continue;
      if (i == 1) {
        Check_PY_Modifier_Table(m);
        if (m.ErrorNumber > 0) return;
        Dispatch_Criterion(m, a);
        if (m.ErrorNumber > 0) return;
      }
      Rock_Bookkeeping(m, a);
    }
}

void Print_PY_Curves_Of_Layers(ProblemModel& m) {
  Check_PY_Modifier_Table(m);
  if (m.ErrorNumber > 0) return;
  m.PY.Mode = PYMode::Print;
  for (int a = 1; a <= m.i_Number_of_Layers; ++a) {
    if (m.PY.OutputFirst[a] == 0) continue;
    m.PY.RockLayerCount = m.Layers[a].b_BelowRockLayer ? 1 : 0;
    if (!Dispatch_Criterion(m, a)) continue;
    if (m.ErrorNumber > 0) break;
    Write_Empty_Lines(m.Report, 2);
  }
  m.PY.Mode = PYMode::Modulus;
}

// ---- stations ----

int PY_First_Station(const ProblemModel& m, int a) {
  return m.PY.Mode == PYMode::Print ? m.PY.OutputFirst[a] : m.Layers[a].i_TopNodeInLayer;
}

int PY_Last_Station(const ProblemModel& m, int a) {
  return m.PY.Mode == PYMode::Print ? m.PY.OutputLast[a] : m.Layers[a].i_BottomNodeInLayer;
}

void PY_Begin_Station(ProblemModel& m, int j) {
  PYCurveState& s = m.PY.Curve;
  s = PYCurveState{};
  if (m.PY.Mode == PYMode::Print) {
    s.X = s.XPile = m.OutputDepths[j].Depth;
  } else {
    s.X = m.Nodes.XVertical[j];
    s.XPile = m.Nodes.X[j];
  }
  s.Z = s.X - m.XGS;
  s.Zeq = s.Z;
  s.SlopeAngle = m.SlopeAngle;
  s.BatterAngle = m.BatterAngle;
  s.EffectiveSlope = m.EffectiveSlope;
}

double PY_Station_Deflection(const ProblemModel& m, int j) {
  if (m.PY.Mode != PYMode::Print) return m.Nodes.Y[j];
  const int n = m.NumberOfNodes;
  if (n < 1) return 0.0;
  const double x = m.OutputDepths[j].Depth;
  if (x <= m.Nodes.X[1]) return m.Nodes.Y[1];
  for (int i = 1; i < n; ++i) {
    const double x0 = m.Nodes.X[i], x1 = m.Nodes.X[i + 1];
    if (x > x1) continue;
    if (x1 <= x0) return m.Nodes.Y[i + 1];
    return m.Nodes.Y[i] + (m.Nodes.Y[i + 1] - m.Nodes.Y[i]) * (x - x0) / (x1 - x0);
  }
  return m.Nodes.Y[n];
}

double PY_Net_Deflection(const ProblemModel& m, int i) { return std::fabs(m.Nodes.Y[i] - m.Nodes.YSoil[i]); }

void PY_Set_Modulus(ProblemModel& m, int i, double es) {
  m.Nodes.Es[i] = es;
  if (m.Opt.UseSoilMovementOne != 0 || m.Opt.UseSoilMovementAll != 0)
    m.Solver.QSoil[i] = m.Nodes.YSoil[i] * es + m.Nodes.QDistributed[i];
}

double PY_Equivalent_Depth(const ProblemModel& m, int a, double above_head_tolerance) {
  const PYCurveState& s = m.PY.Curve;
  const SoilLayer& layer = m.Layers[a];
  double zeq = s.Z;
  if (a > 1 && m.PY.RockLayerCount == 0) zeq = layer.EquivalentDepthTop + (s.X - layer.XLayerTop);
  const bool first_above_head = m.i_Number_of_Layers >= 1 && m.Layers[1].XLayerBottom < -above_head_tolerance;
  const bool second_above_head = m.i_Number_of_Layers >= 2 && m.Layers[2].XLayerBottom < -above_head_tolerance;
  if (first_above_head || second_above_head) zeq = s.Z;
  return zeq;
}

bool PY_Clay_Slope_Ok(ProblemModel& m, int a) {
  // Round-off of a 45-degree input must not slip past the test.
  constexpr double k_Slope_Tolerance = 1e-12;
  const double theta = std::fabs(m.EffectiveSlope);
  if (theta + k_Slope_Tolerance < k_Pi / 4.0) return true;
  const char dp = m.Report.DecimalSeparator;
  const std::string code(Trim_Right(CriterionCode(m.Layers[a].i_SoilLayer_py_Type)));
  // Both angles come from the section PILE BATTER AND SLOPE (a slope needs it).
  const std::string read_from = "The ground slope is read from " + Where_In(m.SlopeLine, "PILE BATTER AND SLOPE") +
                                ", the pile batter from line " + Fmt_I(m.BatterLine, 0) + ".";
  Input_Error_Block(m, k_Inp_Clay_Slope,
                    {"The effective slope angle (ground slope minus pile batter) is " +
                         Fmt_F(m.EffectiveSlope * k_Degrees_Per_Radian, 0, 3, dp) + " degrees",
                     "for soil layer " + Fmt_I(a, 0) + " (" + code + "). The sloping-ground factor of the clay " +
                         "criteria is defined",
                     "only for effective slopes of less than 45 degrees.", read_from},
                    "Reduce the ground slope or the pile batter so that the effective slope is less than 45 degrees.");
  return false;
}

bool PY_Is_SI(const ProblemModel& m) { return m.Opt.IUNITS == k_Units_SI; }

double PY_Long_Length(const ProblemModel& m, double x) { return m.Opt.IUNITS == k_Units_US ? x / 12.0 : x; }

// ---- report lines ----

void PY_Report_Title(ProblemModel& m, std::string_view title) {
  Write_Empty_Lines(m.Report, 2);
  Write_Text_Line(m.Report, title);
  Write_Empty_Lines(m.Report, 1);
}

void PY_Report_Real(ProblemModel& m, std::string_view label, double value, int decimals, std::string_view unit) {
  Write_Label(m.Report, label);
  Put_Text(m.Report, Fmt_F(value, 12, decimals, m.Report.DecimalSeparator));
  if (!unit.empty()) Put_Text(m.Report, " " + std::string(unit));
  End_Report_Line(m.Report);
}

void PY_Report_Int(ProblemModel& m, std::string_view label, long long value, std::string_view unit) {
  Write_Label(m.Report, label);
  Put_Text(m.Report, Fmt_I(value, 12));
  if (!unit.empty()) Put_Text(m.Report, " " + std::string(unit));
  End_Report_Line(m.Report);
}

void PY_Report_Layer_And_Depths(ProblemModel& m, int a, bool with_equivalent_depth) {
  const PYCurveState& s = m.PY.Curve;
  const std::string unit = Unit_Text(m.Labels->LongLength);
  PY_Report_Int(m, "Soil Layer Number", a);
  PY_Report_Real(m, "Depth of top of Layer " + Fmt_I(a, 0) + " below pile head",
                 PY_Long_Length(m, m.Layers[a].XLayerTop), 3, unit);
  PY_Report_Real(m, "Depth of p-y curve below pile head", PY_Long_Length(m, m.XGS + s.Z), 3, unit);
  PY_Report_Real(m, "Depth of p-y curve below ground surface", PY_Long_Length(m, s.Z), 3, unit);
  if (with_equivalent_depth)
    PY_Report_Real(m, "Equiv. depth of p-y curve below ground surface", PY_Long_Length(m, s.Zeq), 3, unit);
}

void PY_Report_Slope_Angles(ProblemModel& m) {
  const PYCurveState& s = m.PY.Curve;
  PY_Report_Real(m, "Ground slope angle", s.SlopeAngle * k_Degrees_Per_Radian, 3, "degrees");
  PY_Report_Real(m, "Pile batter angle", s.BatterAngle * k_Degrees_Per_Radian, 3, "degrees");
  PY_Report_Real(m, "Effective slope angle", s.EffectiveSlope * k_Degrees_Per_Radian, 3, "degrees");
}

void PY_Report_Multipliers(ProblemModel& m, int decimals) {
  PY_Report_Real(m, "p-multiplier", m.PY.Curve.PMultiplier, decimals);
  PY_Report_Real(m, "y-multiplier", m.PY.Curve.YMultiplier, decimals);
}

// ---- curve table and plot records ----

void Print_PY_Table_Heading(ProblemModel& m) {
  Write_Empty_Lines(m.Report, 1);
  Write_Text_Line(m.Report, PY_Is_SI(m) ? "   y, meters          p, kN/m    " : "   y, inches         p, lbs/in   ");
  Write_Text_Line(m.Report, "---------------   ---------------");
}

void Print_PY_Point(ProblemModel& m, double y, double p) {
  // Values this small are round-off of a zero and print as one.
  constexpr double k_Print_Zero = 1e-12;
  if (std::fabs(y) < k_Print_Zero) y = 0.0;
  if (std::fabs(p) < k_Print_Zero) p = 0.0;
  const char dp = m.Report.DecimalSeparator;
  Write_Text_Line(m.Report, "  " + Real_12_Text(y, dp) + "      " + Real_12_Text(p, dp));
}

void PY_Write_Printed_Curve(ProblemModel& m, int j, std::string_view line7_label, std::string_view curve_name) {
  const PYCurve& c = m.PY.Printed;
  const bool si = PY_Is_SI(m);
  Print_PY_Table_Heading(m);
  std::string label7(line7_label);
  if (si) {
    const size_t at = label7.find("(in)");
    if (at != std::string::npos) label7.replace(at, 4, "(m)");
  }
  Plot_Real(m.Plot, m.PY.Curve.X);
  Plot_Int(m.Plot, c.NumPoints);
  End_Plot_Record(m.Plot, label7 + Fmt_I(j, 0));
  const std::string units = si ? "): y(m),  p(kN/m),  for " : "): y(in), p(lb/in), for ";
  for (int k = 1; k <= c.NumPoints; ++k) {
    Print_PY_Point(m, c.Y[k], c.P[k]);
    Plot_Real(m.Plot, c.Y[k]);
    Plot_Real(m.Plot, c.P[k]);
    End_Plot_Record(m.Plot, "Line 8(" + Fmt_I(k, 0) + units + std::string(curve_name));
  }
}

}  // namespace tulvo
