/* soil_lookups.cpp - soil and pile properties at a depth for the p-y curves.
** Exports fn_c, fn_Rock_Strength, fn_Gamma_Avg, fn_Cu_Avg, fn_E50, fn_J, fn_Phi,
** fn_P_Multiplier, fn_Y_Multiplier, Check_PY_Modifier_Table and
** PY_Pile_Width (the width of Pile_Properties_At_Depth, solver.h);
** everything else is static.
** Units: internal units of the run; depths below the pile head.
** Method: each layer a has a property point at its top (2a-1) and at its
** bottom (2a); a property varies linearly within a layer and may jump at an
** interface, where two points share one depth. The strength at an interface
** is settled by the kinds of the two layers (cohesive, cohesionless, rock).
** Limits: the points are scanned linearly (at most 160). */
#include <cmath>
#include <string>

#include "base/errors.h"
#include "base/format.h"
#include "model/criteria.h"
#include "model/problem_model.h"
#include "soil/soil.h"
#include "solver/solver.h"

namespace tulvo {

namespace {

// Two property points within this distance are at one depth (internal length).
constexpr double k_Depth_Tolerance = 1e-6;
// A value below this counts as zero in the interface rules of e50, J and phi.
constexpr double k_Zero_Property = 1e-20;
// Address printed in the internal-error blocks of fn_c.
constexpr const char* k_Support_Address = "support@tulvo.example";

// Criterion groups used only at layer interfaces.
constexpr int k_Group_None = 0;
constexpr int k_Group_Cohesive = 1;
constexpr int k_Group_Cohesionless = 2;
constexpr int k_Group_Rock = 3;
constexpr int k_Group_User = 4;
constexpr int k_Group_Subgrade = 5;

// Group of each criterion 1..20; "Cem Silt" is settled by its strength.
// Piedmont residual soil is a cohesive soil, but its curves come from field
// tests and its points hold no undrained strength (see fn_c).
constexpr int k_Groups[k_Number_Of_Criteria + 1] = {
    k_Group_None,
    k_Group_Cohesive, k_Group_Cohesive, k_Group_Cohesive, k_Group_Cohesive, k_Group_Cohesive,     // 1-5 clays
    k_Group_Cohesionless, k_Group_Cohesionless, k_Group_Cohesionless, k_Group_Cohesionless,       // 6-9 sands
    k_Group_Rock, k_Group_Rock,                                                                    // 10, 11
    k_Group_Cohesive,                                                                              // 12 Piedmont
    k_Group_Rock,                                                                                  // 13
    k_Group_Cohesionless,                                                                          // 14 loess
    k_Group_Cohesive,                                                                              // 15 (see below)
    k_Group_Subgrade, k_Group_User,                                                                // 16, 17
    k_Group_None, k_Group_None, k_Group_None};                                                     // 18-20

int Interface_Group(const ProblemModel& m, int layer, double side_strength) {
  const int t = m.Layers[layer].i_SoilLayer_py_Type;
  if (t < 1 || t > k_Number_Of_Criteria) return k_Group_None;
  if (t == k_Cemented_Silt) return side_strength > 0.0 ? k_Group_Cohesive : k_Group_Cohesionless;
  return k_Groups[t];
}

int Point_Count(const ProblemModel& m) {
  const int n = m.SoilInput.NSoilPoints;
  return n < 0 ? 0 : (n > k_Max_Property_Points ? k_Max_Property_Points : n);
}

const char* Internal_Length_Unit(const ProblemModel& m) { return PY_Is_SI(m) ? "m" : "in"; }

std::string Depth_Text(const ProblemModel& m, const OutputFile& f, double x, int decimals) {
  return Fmt_F(x, 0, decimals, f.DecimalSeparator) + " " + Internal_Length_Unit(m);
}

const char* Logical_Text(bool b) { return b ? "T" : "F"; }

// Input error 5: the depth lies below the strength data. The rock form
// names the uniaxial compressive strength of massive rock instead of the
// shear strength of soil.
void Below_Strength_Data(ProblemModel& m, double x, bool rock) {
  Begin_Error_Block(m);
  const double deepest = m.SoilPoints[Point_Count(m)].XSoil;
  for (OutputFile* f : {&m.Report, &m.RunMsg}) {
    const bool report = f == &m.Report;
    Write_Text_Line(*f, "**** Input Data Error No. 5 ****");
    Write_Empty_Lines(*f, 1);
    if (!rock) {
      Write_Text_Line(*f, "An error was detected that is related to an incompatibility between ");
      Write_Text_Line(*f, "the input data defining pile embedment depth and values of shear ");
      Write_Text_Line(*f, "strength of soil versus depth.");
      Write_Empty_Lines(*f, 1);
      Write_Text_Line(*f, "Problem:  The value for a pile station depth is " + Depth_Text(m, *f, x, 4));
      Write_Text_Line(*f, "          This depth is below the deepest extent of the input curve for ");
      Write_Text_Line(*f, "          shear strength of soil versus depth at " + Depth_Text(m, *f, deepest, 4));
      Write_Empty_Lines(*f, 1);
      Write_Text_Line(*f, "Solution: Please revise the input data by either extending the ");
      Write_Text_Line(*f, "          maximum depth for shear strength of soil or shorten the ");
      Write_Text_Line(*f, "          pile to be entirely within the defined soil layers.");
    } else {
      if (report) {
        Write_Text_Line(*f, "An error was detected that is related to an incompatibility between ");
        Write_Text_Line(*f, "the input data defining pile embedment depth and values of uniaxial ");
        Write_Text_Line(*f, "compressive strength of rock versus depth.");
      } else {
        Write_Text_Line(*f, "An error was detected that is related to an incompatibility ");
        Write_Text_Line(*f, "between the input data defining pile embedment depth and rock ");
        Write_Text_Line(*f, "uniaxial compressive strength values versus depth.");
      }
      Write_Empty_Lines(*f, 1);
      Write_Text_Line(*f, "Problem:  The value for a pile station depth is " + Depth_Text(m, *f, x, 4));
      Write_Text_Line(*f, "This depth is below the deepest extent of the input curve for ");
      Write_Text_Line(*f, "uniaxial compressive strength versus depth at " + Depth_Text(m, *f, deepest, 4));
      Write_Empty_Lines(*f, 1);
      if (report) {
        Write_Text_Line(*f, "Solution:  Please revise the input data by either extending the ");
        Write_Text_Line(*f, "maximum depth for uniaxial compressive strength or shorten the ");
      } else {
        Write_Text_Line(*f, "Solution:  Please revise the input data by either extending ");
        Write_Text_Line(*f, "the maximum depth for uniaxial compressive strength or shorten the ");
      }
      Write_Text_Line(*f, "pile to be entirely within the defined soil layers.");
    }
    Write_Empty_Lines(*f, 1);
  }
  Stop_Input_Error(m, k_Inp_Below_Strength_Data);
}

// Input error 60: two strength points of one layer at one depth.
void Zero_Strength_Increment(ProblemModel& m, double x) {
  Begin_Error_Block(m);
  for (OutputFile* f : {&m.Report, &m.RunMsg}) {
    Write_Text_Line(*f, "**** Input Data Error No. 60 ****");
    Write_Empty_Lines(*f, 1);
    Write_Text_Line(*f, "An error was found in the strength of soil input data when interpolating ");
    Write_Text_Line(*f, "to obtain values of cohesion or uniaxial compressive strength.");
    Write_Empty_Lines(*f, 1);
    Write_Text_Line(*f, "Problem:  The depth increment between the upper and lower soil depths in a ");
    Write_Text_Line(*f, "          layer is zero. The depth of computation is " + Depth_Text(m, *f, x, 3));
    Write_Empty_Lines(*f, 1);
    Write_Text_Line(*f, "Solution: Examine the program output file to find the depth in question");
    Write_Text_Line(*f, "          and correct the soil layer depth values. ");
    Write_Empty_Lines(*f, 1);
  }
  Stop_Input_Error(m, k_Inp_Strength_Zero_Increment);
}

// Status 999: the depth is at an interior point but no pair of layers meets there.
void Interface_Not_Found(ProblemModel& m, double x, bool at_tip, bool at_node, int ktop, double d_top, double d_bot) {
  Begin_Error_Block(m);
  OutputFile& r = m.Report;
  const char dp = r.DecimalSeparator;
  Write_Empty_Lines(r, 2);
  Write_Text_Line(r, "Internal error in function C (undrained shear strength)");
  Write_Text_Line(r, "The layer interface cannot be located");
  Write_Text_Line(r, std::string("Please send the input data file to ") + k_Support_Address + " for assistance.");
  Write_Text_Line(r, "Elevation             = " + Fmt_List_Real(x, dp));
  Write_Text_Line(r, std::string("b_AtInterface         = ") + Logical_Text(true));
  Write_Text_Line(r, std::string("b_InMiddle            = ") + Logical_Text(false));
  Write_Text_Line(r, std::string("b_AtTip               = ") + Logical_Text(at_tip));
  Write_Text_Line(r, std::string("b_AtNode              = ") + Logical_Text(at_node));
  Write_Text_Line(r, "Layer index above     = " + Fmt_I(ktop, 0));
  Write_Text_Line(r, "Layer index below     = " + Fmt_I(ktop + 1, 0));
  Write_Text_Line(r, "DABS(X-XLayerBottom(KTOP))    = " + Fmt_List_Real(d_top, dp));
  Write_Text_Line(r, "DABS(X-XLayerTop(KBOT))    = " + Fmt_List_Real(d_bot, dp));
  Stop_Run(m, Error_Code(k_Status_Interface_Not_Found), k_Status_Interface_Not_Found);
}

// Runtime error 30: the two layers meeting at the depth form no known pair.
void Incompatible_Interface(ProblemModel& m, double x, int ktop, int group_a, int group_b, int jbot, bool at_tip) {
  Begin_Error_Block(m);
  OutputFile& r = m.Report;
  const char dp = r.DecimalSeparator;
  const int type_a = m.Layers[ktop].i_SoilLayer_py_Type, type_b = m.Layers[ktop + 1].i_SoilLayer_py_Type;
  Write_Empty_Lines(r, 2);
  Write_Text_Line(r, " ***** Runtime Error No. 30 *****");
  Write_Empty_Lines(r, 1);
  Write_Text_Line(r, std::string("Error in fn_c, please report by email to ") + k_Support_Address);
  Write_Empty_Lines(r, 1);
  Write_Text_Line(r, "X depth value for f(c) = " + Fmt_F(x, 6, 2, dp) + " inches = " + Fmt_F(x / 12.0, 6, 2, dp) + " ft");
  Write_Text_Line(r, "Soil types: 1 = cohesive, 2 = cohesionless, 3 = rock, 4 = user input p-y curve)");
  Write_Text_Line(r, "Soil type above        = " + Fmt_I(group_a, 0) + " = " + std::string(CriterionCode(type_a)));
  Write_Text_Line(r, "Soil type below        = " + Fmt_I(group_b, 0) + " = " + std::string(CriterionCode(type_b)));
  Write_Text_Line(r, "cohesionless           = " + Fmt_I(k_Group_Cohesionless, 0));
  Write_Text_Line(r, "cohesive               = " + Fmt_I(k_Group_Cohesive, 0));
  Write_Text_Line(r, "JBOT index             = " + Fmt_I(jbot, 0) +
                         " = index number of strength value below depth in question");
  Write_Text_Line(r, std::string("At tip condition       = ") + Logical_Text(at_tip) + ", T = true, F = false");
  Write_Text_Line(r, "i_SoilLayer_py_Type(JBOT/2)   = " + Fmt_I(type_a, 0));
  Write_Text_Line(r, "i_SoilLayer_py_Type(JBOT/2+1) = " + Fmt_I(type_b, 0));
  Stop_Runtime_Error(m, k_Run_Incompatible_Interface);
}

// Strength where a cohesive layer meets a rock layer: the mean weighted two
// to one towards the cohesive side, so that the value stays between the two.
double Cohesive_Rock_Interface(double c_cohesive, double c_rock) { return (2.0 * c_cohesive + c_rock) / 3.0; }

// Trapezoidal average of a property from the ground surface (the first
// point) to x, as used by fn_Gamma_Avg and fn_Cu_Avg; z = x - XGS > 0.
double Average_From_Surface(const ProblemModel& m, double x, double z, double SoilPropertyPoint::*v) {
  const int n = Point_Count(m);
  double sum = 0.0;
  for (int k = 2; k <= n; ++k) {
    const SoilPropertyPoint& p0 = m.SoilPoints[k - 1];
    const SoilPropertyPoint& p1 = m.SoilPoints[k];
    const double length = p1.XSoil - p0.XSoil;
    if (p1.XSoil <= x) {
      sum += 0.5 * (p0.*v + p1.*v) * length / z;
      continue;
    }
    if (p0.XSoil < x && length >= k_Depth_Tolerance) {
      const double at_x = p0.*v + (p1.*v - p0.*v) * (x - p0.XSoil) / length;
      sum += 0.5 * (p0.*v + at_x) * (x - p0.XSoil) / z;
    }
    break;
  }
  return sum;
}

// True when x lies below the deepest property point by the run's tolerance
// (a millionth of the pile increment).
bool Below_Deepest_Point(const ProblemModel& m, double x) {
  const int n = Point_Count(m);
  if (n < 1) return true;
  const double excess = x - m.SoilPoints[n].XSoil;
  return excess > 0.0 && excess >= 1e-6 * m.Increment;
}

// Value of a property at x by the point rules of e50, J and friction angle.
// Returns false when x lies below every point.
bool Point_Value(const ProblemModel& m, double x, double SoilPropertyPoint::*v, bool e50_rule, double& out) {
  const int n = Point_Count(m);
  int k = 0;
  for (int j = 2; j <= n; ++j)
    if (x <= m.SoilPoints[j].XSoil) {
      k = j;
      break;
    }
  if (k == 0) return false;
  const SoilPropertyPoint& pk = m.SoilPoints[k];
  if (x == m.SoilPoints[n].XSoil) {
    out = m.SoilPoints[n].*v;
    return true;
  }
  if (x == pk.XSoil) {
    if (k < n && m.SoilPoints[k + 1].XSoil == pk.XSoil) {
      const double va = pk.*v, vb = m.SoilPoints[k + 1].*v;
      if (x == m.PileLength)
        out = va;
      else if (e50_rule)
        out = va >= k_Zero_Property ? 0.5 * (va + vb) : (vb >= k_Zero_Property ? vb : va);
      else if (va < k_Zero_Property)
        out = vb;
      else if (vb < k_Zero_Property)
        out = va;
      else
        out = 0.5 * (va + vb);
      return true;
    }
    out = pk.*v;
    return true;
  }
  const SoilPropertyPoint& pj = m.SoilPoints[k - 1];
  const double length = pk.XSoil - pj.XSoil;
  out = length > 0.0 ? pj.*v + (pk.*v - pj.*v) * (x - pj.XSoil) / length : pk.*v;
  return true;
}

// One p- or y-multiplier column of the modifier table at x; row_used gets a
// row that decided the value (0 when the table did not apply).
double Modifier_At(const ProblemModel& m, double x, const Array1<double, k_Max_PY_Modifiers>& value, int& row_used) {
  row_used = 0;
  const PYModifierTable& t = m.PYModifiers;
  const int n = t.Count > k_Max_PY_Modifiers ? k_Max_PY_Modifiers : t.Count;
  if (m.Opt.UsePYModifiers == 0 || n < 1) return 1.0;
  if (n == 1) {
    row_used = 1;
    return value[1];
  }
  if (x < t.Depth[1] || x > t.Depth[n]) return 1.0;
  int k = n;
  for (int j = 2; j <= n; ++j)
    if (t.Depth[j] >= x) {
      k = j;
      break;
    }
  if (x == t.Depth[k]) {
    row_used = (k < n && t.Depth[k + 1] == t.Depth[k]) ? k + 1 : k;
    return value[row_used];
  }
  const double length = t.Depth[k] - t.Depth[k - 1];
  row_used = k;
  if (length <= 0.0) return value[k];
  const double f = (x - t.Depth[k - 1]) / length;
  return value[k - 1] + f * (value[k] - value[k - 1]);
}

void Y_Multiplier_Error(ProblemModel& m, int row) {
  const PYModifierTable& t = m.PYModifiers;
  const char dp = m.Report.DecimalSeparator;
  const double depth = t.Depth[row];
  Input_Error_Block(m, k_Inp_PY_Y_Multiplier,
                    {"The y-multiplier of row " + Fmt_I(row, 0) + " of the p-y modifier table (depth " +
                         Fmt_F(PY_Long_Length(m, depth), 0, 3, dp) + " " +
                         std::string(Trim_Right(m.Labels->LongLength)) + ") is " +
                         Fmt_List_Real(t.YMultiplier[row], dp) + ".",
                     "A p-y curve is scaled by dividing deflections by the y-multiplier, so it must be",
                     "greater than zero."},
                    "Enter a y-multiplier greater than zero in every row of the table.");
}


// Strength held by property point k: the Cohesion (qu of the weak rock and
// vuggy limestone), or in the rock form the RockStrength of a point of a
// massive-rock layer (whose Cohesion is not read and holds 0).
double Point_Strength(const ProblemModel& m, int k, bool rock) {
  const SoilPropertyPoint& p = m.SoilPoints[k];
  if (rock && m.Layers[(k + 1) / 2].i_SoilLayer_py_Type == k_Massive_Rock) return p.RockStrength;
  return p.Cohesion;
}

// Strength at x with the interface rules. Soil form (fn_c): every point
// gives its Cohesion. Rock form (fn_Rock_Strength): a point of a massive-rock
// layer gives its RockStrength, every other point its Cohesion, so that each
// side of an interface is read from the property its own layer holds.
double Strength_At(ProblemModel& m, double x, bool rock) {
  const int n = Point_Count(m);
  bool at_interface = false;
  for (int k = 2; k <= n - 1; ++k)
    if (std::fabs(x - m.SoilPoints[k].XSoil) <= k_Depth_Tolerance) at_interface = true;
  m.PY.Curve.b_AtInterface = at_interface;
  const bool at_tip = x == m.PileLength;

  int jbot = 0;
  for (int k = 2; k <= n; ++k)
    if (x <= m.SoilPoints[k].XSoil + k_Depth_Tolerance) {
      jbot = k;
      break;
    }
  if (jbot == 0) {
    Below_Strength_Data(m, x, rock);
    return 0.0;
  }
  if (std::fabs(x - m.SoilPoints[n].XSoil) <= k_Depth_Tolerance) return Point_Strength(m, n, rock);

  if (!at_interface) {
    const SoilPropertyPoint& p0 = m.SoilPoints[jbot - 1];
    const SoilPropertyPoint& p1 = m.SoilPoints[jbot];
    const double length = p1.XSoil - p0.XSoil;
    if (length <= 0.0) {
      Zero_Strength_Increment(m, x);
      return 0.0;
    }
    const double c0 = Point_Strength(m, jbot - 1, rock), c1 = Point_Strength(m, jbot, rock);
    return c0 + (c1 - c0) * (x - p0.XSoil) / length;
  }

  // On an interface: the pair of layers that meet at x.
  int ktop = 0;
  double d_top = 0.0, d_bot = 0.0;
  for (int k = 1; k <= m.i_Number_of_Layers - 1; ++k) {
    d_top = std::fabs(x - m.Layers[k].XLayerBottom);
    d_bot = std::fabs(x - m.Layers[k + 1].XLayerTop);
    if (d_top < k_Depth_Tolerance && d_bot < k_Depth_Tolerance) {
      ktop = k;
      break;
    }
  }
  if (ktop == 0) {
    const bool at_node = std::fabs(x - m.SoilPoints[jbot].XSoil) <= k_Depth_Tolerance;
    Interface_Not_Found(m, x, at_tip, at_node, m.i_Number_of_Layers - 1, d_top, d_bot);
    return 0.0;
  }
  const double c_a = Point_Strength(m, jbot, rock);      // bottom of the upper layer
  const double c_b = Point_Strength(m, jbot + 1, rock);  // top of the lower layer
  if (at_tip) return c_a;
  const int a = Interface_Group(m, ktop, c_a), b = Interface_Group(m, ktop + 1, c_b);
  const bool a_strong = a == k_Group_Cohesive || a == k_Group_Rock;
  const bool b_strong = b == k_Group_Cohesive || b == k_Group_Rock;
  const bool a_weak = a == k_Group_Cohesionless || a == k_Group_User || a == k_Group_Subgrade;
  const bool b_weak = b == k_Group_Cohesionless || b == k_Group_User || b == k_Group_Subgrade;
  // A Piedmont layer holds no strength of its own: next to a clay or a rock
  // the neighbour's strength stands, rather than a mean with the zero that
  // the Piedmont point holds.
  const bool piedmont_a = m.Layers[ktop].i_SoilLayer_py_Type == k_Piedmont;
  const bool piedmont_b = m.Layers[ktop + 1].i_SoilLayer_py_Type == k_Piedmont;
  if (piedmont_a && !piedmont_b && b_strong) return c_b;
  if (piedmont_b && !piedmont_a && a_strong) return c_a;
  if (a == b && a_strong) return 0.5 * (c_a + c_b);
  if (a == k_Group_Cohesive && b == k_Group_Rock) return Cohesive_Rock_Interface(c_a, c_b);
  if (a == k_Group_Rock && b == k_Group_Cohesive) return Cohesive_Rock_Interface(c_b, c_a);
  if (a_strong && b_weak) return c_a;
  if (a_weak && b_strong) return c_b;
  if (a == k_Group_Cohesionless && b == k_Group_Cohesionless) return 0.0;
  Incompatible_Interface(m, x, ktop, a, b, jbot, at_tip);
  return 0.0;
}

}  // namespace

double fn_c(ProblemModel& m, double x) { return Strength_At(m, x, false); }

double fn_Rock_Strength(ProblemModel& m, double x) { return Strength_At(m, x, true); }

double fn_Gamma_Avg(ProblemModel& m, double x) {
  const int n = Point_Count(m);
  const double z = x - m.XGS;
  double value = 0.0;
  if (x < m.XGS) return 0.0;
  if (n >= 2) {
    if (z < k_Depth_Tolerance) {
      value = m.SoilPoints[n].GammaEff;
      for (int k = 1; k <= n; ++k)
        if (m.SoilPoints[k].GammaEff > 0.0) {
          value = m.SoilPoints[k].GammaEff;
          break;
        }
    } else {
      value = Average_From_Surface(m, x, z, &SoilPropertyPoint::GammaEff);
    }
  }
  if (!Below_Deepest_Point(m, x)) return value;

  const bool si = PY_Is_SI(m);
  const double depth_out = PY_Long_Length(m, x);  // ft or m
  Begin_Error_Block(m);
  for (OutputFile* f : {&m.Report, &m.RunMsg}) {
    const bool report = f == &m.Report;
    Write_Empty_Lines(*f, 1);
    Write_Text_Line(*f, "**** Input Data Error No. 15 ****");
    Write_Empty_Lines(*f, 1);
    Write_Text_Line(*f, "An error was encountered due to an incompatibility between the data ");
    Write_Text_Line(*f, "defining pile penetration depth and effective unit weights versus depth. ");
    Write_Empty_Lines(*f, 1);
    const std::string depth = Fmt_F(depth_out, 0, 4, f->DecimalSeparator);
    if (report) {
      Write_Text_Line(*f, "Problem:  The value for a pile nodal depth is " + depth + (si ? " m " : " ft"));
      Write_Text_Line(*f, "          The pile penetration depth is below the deepest extent of the input ");
      Write_Text_Line(*f, "          data for effective unit weight versus depth.");
    } else {
      Write_Text_Line(*f, "Problem:  The value for a pile nodal depth is " + depth + (si ? " meters. " : " feet."));
      Write_Text_Line(*f, "          This depth is below the deepest extent of the input data for");
      Write_Text_Line(*f, "          effective unit weight versus depth.");
    }
    Write_Empty_Lines(*f, 1);
    Write_Text_Line(*f, "Solution: Please revise the input data by either extending the maximum");
    Write_Text_Line(*f, "          depth for effective unit weight or shorten the length of pile");
    Write_Text_Line(*f, "          to be within the range of defined soil layers.");
    Write_Empty_Lines(*f, 1);
  }
  Stop_Input_Error(m, k_Inp_Below_Unit_Weight_Data);
  return value;
}

double fn_Cu_Avg(ProblemModel& m, double x) {
  const int n = Point_Count(m);
  const double z = x - m.XGS;
  double value = 0.0;
  if (x < m.XGS) return 0.0;
  if (z < k_Depth_Tolerance) {
    value = fn_c(m, x);
    if (m.ErrorNumber > 0) return value;
  } else if (n >= 2) {
    value = Average_From_Surface(m, x, z, &SoilPropertyPoint::Cohesion);
  }
  if (!Below_Deepest_Point(m, x)) return value;

  const double excess = x - (n >= 1 ? m.SoilPoints[n].XSoil : 0.0);
  Begin_Error_Block(m);
  for (OutputFile* f : {&m.Report, &m.RunMsg}) {
    const char dp = f->DecimalSeparator;
    Write_Text_Line(*f, "**** Input Data Error No. 3 ****");
    Write_Empty_Lines(*f, 1);
    Write_Text_Line(*f, "An error was detected that is related to an incompatibility");
    Write_Text_Line(*f, "between the input data defining the embedment of the pile and");
    Write_Text_Line(*f, "the maximum depth of the soil shear strength data.");
    Write_Empty_Lines(*f, 1);
    Write_Text_Line(*f, "Problem:  The value for a pile station depth is " + Fmt_E(x, 12, 4, dp));
    Write_Text_Line(*f, "          This depth is " + Fmt_E(excess, 12, 4, dp) + " below the deepest extent of the ");
    Write_Text_Line(*f, "          input data for soil shear strength versus depth.");
    Write_Empty_Lines(*f, 1);
    Write_Text_Line(*f, "Solution: Please revise the input data by either extending the maximum");
    Write_Text_Line(*f, "          depth for soil shear strength or shorten the pile to correct");
    Write_Text_Line(*f, "          this problem.");
    Write_Empty_Lines(*f, 1);
  }
  Stop_Input_Error(m, k_Inp_Below_Strength_Average);
  return value;
}

double fn_E50(const ProblemModel& m, double x) {
  double v = 0.0;
  return Point_Value(m, x, &SoilPropertyPoint::Epsilon50, true, v) ? v : 0.0;
}

double fn_J(const ProblemModel& m, double x) {
  double v = 0.0;
  return Point_Value(m, x, &SoilPropertyPoint::JFactor, false, v) ? v : 0.0;
}

double fn_Phi(ProblemModel& m, double x) {
  double v = 0.0;
  if (Point_Value(m, x, &SoilPropertyPoint::FrictionAngle, false, v)) return v;
  const bool si = PY_Is_SI(m);
  Begin_Error_Block(m);
  for (OutputFile* f : {&m.Report, &m.RunMsg}) {
    Write_Empty_Lines(*f, 1);
    Write_Text_Line(*f, "**** Input Data Error No. 4 ****");
    Write_Empty_Lines(*f, 1);
    Write_Text_Line(*f, "An error was detected that is related to an incompatibility");
    Write_Text_Line(*f, "between the input data defining the embedment of the pile and");
    Write_Text_Line(*f, "the maximum depth of the soil shear strength data.");
    Write_Empty_Lines(*f, 1);
    Write_Text_Line(*f, "Problem:  The value for a pile station depth is " +
                            Fmt_F(PY_Long_Length(m, x), 0, 3, f->DecimalSeparator) + (si ? " meters." : " feet."));
    Write_Text_Line(*f, "This depth is below the deepest extent of the input data for");
    Write_Text_Line(*f, "soil friction angle versus depth.");
    Write_Empty_Lines(*f, 1);
    Write_Text_Line(*f, "Solution:  Please revise the input data by either extending ");
    Write_Text_Line(*f, "the maximum depth for soil friction angle or shorten the ");
    Write_Text_Line(*f, "pile to correct this problem.");
    Write_Empty_Lines(*f, 1);
  }
  Stop_Input_Error(m, k_Inp_Below_Friction_Data);
  return 0.0;
}

double fn_P_Multiplier(const ProblemModel& m, double x) {
  int row = 0;
  return Modifier_At(m, x, m.PYModifiers.PMultiplier, row);
}

double fn_Y_Multiplier(ProblemModel& m, double x) {
  int row = 0;
  const double ym = Modifier_At(m, x, m.PYModifiers.YMultiplier, row);
  if (ym > 0.0) return ym;
  Y_Multiplier_Error(m, row > 0 ? row : 1);
  return 1.0;
}

void Check_PY_Modifier_Table(ProblemModel& m) {
  if (m.Opt.UsePYModifiers == 0) return;
  const int n = m.PYModifiers.Count > k_Max_PY_Modifiers ? k_Max_PY_Modifiers : m.PYModifiers.Count;
  for (int k = 1; k <= n; ++k)
    if (!(m.PYModifiers.YMultiplier[k] > 0.0)) {
      Y_Multiplier_Error(m, k);
      return;
    }
}

double PY_Pile_Width(const ProblemModel& m, double x_pile) { return Pile_Properties_At_Depth(m, x_pile).Width; }

}  // namespace tulvo
