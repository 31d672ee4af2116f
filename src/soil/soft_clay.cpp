/* soft_clay.cpp - p-y curves for soft clay below the water table.
** Exports PY_Soft_Clay() ("SoftClay", J = 0.5) and PY_API_Soft_Clay()
** ("SoftClyJ", J per layer); everything else is static. Both are criterion
** routines of the p-y pass (soil.h) in modulus and print mode.
** Units: the internal units of the run (in, lb or m, kN).
** Method: Matlock (1970), static and cyclic; the API RP-2A form with J read
** per layer. pu = min(Np, 9) c b with Np = 3 + gamma z / c + J z_eq / b
** (times a sloping-ground factor); p = 0.5 pu (y / y50)^(1/3) up to 8 y50
** (static) or 3 y50 (cyclic, then towards p_c z_eq / Xr above the
** transition depth Xr); y50 = 2.5 e50 b.
** Limits: c > 0 below the first node of a layer; effective slope below 45
** degrees. The two routines are twins; every difference is a Variant test. */
#include <algorithm>
#include <cmath>
#include <string>

#include "base/errors.h"
#include "base/format.h"
#include "base/output.h"
#include "model/problem_model.h"
#include "soil/soil.h"

namespace tulvo {

namespace {

// Deflection (as a fraction of y50) below which the limiting modulus applies.
constexpr double k_Small_Deflection = 1e-5;
// 0.5 * 3^(1/3): the cube-root curve at 3 y50 as a fraction of pu.
constexpr double k_Cyclic_Fraction = 0.7211247851537042;
// 0.5 * (1e-5)^(1/3): the static curve at 1e-5 y50 as a fraction of pu.
constexpr double k_Limiting_Fraction = 0.010772173450159421;
constexpr double k_Strength_Warning_US = 8.680555555555555;  // 1250 psf in psi
constexpr double k_Strength_Warning_SI = 59.850323725416665; // the same in kPa
constexpr double k_Zero_Strength = 1e-10;
constexpr double k_Sign_Dead_Band = 1e-20;  // deflections and slopes within it count as zero
// A bottom of layer 1 or 2 above the pile head by more than this: no equivalent depths.
constexpr double k_Above_Head_US = 1e-8;
constexpr double k_Above_Head_SI = 2.54e-10;
constexpr double k_Sqrt_Half = 0.70710678119;
constexpr double k_Pi_Over_4 = 0.7853981633974483;
constexpr int k_Points = 17;

enum class Variant { Matlock, API };

// Everything computed at one station.
struct Station {
  double b = 0, c = 0, gamma = 0, J = 0, e50 = 0, pm = 1, ym = 1;
  double Xr = 0, y50 = 0, Np_flat = 0, pu_flat = 0, F1 = 1, F2 = 1, F = 1, pu = 0, p_c = 0, p_r = 0, E_lim = 0;
  double z = 0, zeq = 0;
  bool cyclic = false;
};

// Strain e50 by strength when none was given (bounds in psi or kPa).
double Default_E50(double c, bool si) {
  const double k500 = si ? 23.94012949016667 : 3.4722222222222223;
  const double k1000 = si ? 47.88025898033334 : 6.944444444444445;
  const double k2000 = si ? 95.76051796066668 : 13.88888888888889;
  const double k4000 = si ? 191.52103592133335 : 27.77777777777778;
  if (c < k500) return 0.02;
  if (c < k1000) return 0.01;
  if (c < k2000) return 0.005;
  if (c < k4000) return 0.005;
  if (c >= k4000) return 0.004;
  return 0.0;  // not a number: no row fits
}

// Soil reaction at deflection y >= 0 on the unscaled curve.
double P_Of_Y(const Station& s, double y) {
  if (y < k_Small_Deflection * s.y50) return y * s.E_lim;
  if (!s.cyclic) return y <= 8.0 * s.y50 ? 0.5 * s.pu * std::cbrt(y / s.y50) : s.pu;
  if (y <= 3.0 * s.y50) return 0.5 * s.pu * std::cbrt(y / s.y50);
  if (s.Xr - s.zeq <= 0.0) return s.p_c;
  if (y <= 15.0 * s.y50) return s.p_c + (y - 3.0 * s.y50) * (s.p_r - s.p_c) / (12.0 * s.y50);
  return s.p_r;
}

void Cohesion_Error(ProblemModel& m, Variant v) {
  Begin_Error_Block(m);
  if (v == Variant::Matlock) {
    for (OutputFile* f : {&m.RunMsg, &m.Report}) {
      Write_Text_Line(*f, "**** Input Data Error No. 12 ****");
      Write_Empty_Lines(*f, 1);
      Write_Text_Line(*f, "An error was detected that is related to an incompatibility between the input ");
      Write_Text_Line(*f, "data defining soil layering and soil shear strength values when computing a ");
      Write_Text_Line(*f, f == &m.RunMsg ? "p-y curve using the Matlock soft clay criteria."
                                         : "p-y curve using the soft clay criteria.");
      Write_Empty_Lines(*f, 1);
      Write_Text_Line(*f, "Problem:  A negative or zero value of cohesion was input for a soft clay soil.");
      Write_Empty_Lines(*f, 1);
      Write_Text_Line(*f, "Solution:  Please check the depth values for soil layering and soil shear ");
      Write_Text_Line(*f, "strength values and revise the input data.");
      Write_Empty_Lines(*f, 1);
    }
    Stop_Input_Error(m, k_Inp_Soft_Clay_Cohesion);
    return;
  }
  for (OutputFile* f : {&m.RunMsg, &m.Report}) {
    Write_Text_Line(*f, "**** Input Data Error No. 71 ****");
    Write_Empty_Lines(*f, 1);
    Write_Text_Line(*f, "An error was detected that is related to an incompatibility between the input ");
    Write_Text_Line(*f, "data defining soil layering and soil shear strength values when computing a ");
    Write_Text_Line(*f, "p-y curve using the API soft clay criteria.");
    Write_Text_Line(*f, "Problem:  A negative or zero value of cohesion was input for a soft clay with J.");
    Write_Text_Line(*f, "Solution: Please compare the depth values for soil layering and soil shear ");
    Write_Text_Line(*f, "          strength values and revise the input data.");
    Write_Empty_Lines(*f, 1);
  }
  Stop_Input_Error(m, k_Inp_API_Soft_Clay_Cohesion);
}

// Runtime errors 33 to 36 (report only; ErrorNumber set directly).
void Modulus_NaN_Error(ProblemModel& m, Variant v, bool limiting, int node) {
  Begin_Error_Block(m);
  const bool api = v == Variant::API;
  const int n = api ? (limiting ? k_Run_API_Soft_Clay_Default_Es_NaN : k_Run_API_Soft_Clay_Es_NaN)
                    : (limiting ? k_Run_Soft_Clay_Default_Es_NaN : k_Run_Soft_Clay_Es_NaN);
  const std::string where = api ? "API soft clay" : "soft clay";
  Write_Text_Line(m.Report, n == k_Run_API_Soft_Clay_Es_NaN ? "**** Runtime Error No 36. ****"
                                                              : "**** Runtime Error No. " + Fmt_I(n, 0) + " ****");
  Write_Empty_Lines(m.Report, 1);
  Write_Text_Line(m.Report, std::string(limiting ? "The default" : "The computed") +
                                " value of soil modulus computed in " + where +
                                " is not-a-number for node number " + Fmt_I(node, 0));
  Write_Empty_Lines(m.Report, 1);
  Write_Text_Line(m.Report, "This problem is usually due to a required soil property or a y-multiplier equal to zero.");
  m.ErrorNumber = 200 + n;
}

// Runtime error 37 (report only; ErrorNumber set directly): the strength is
// not a number, so no row of the default e50 table fits it. The block says so,
// so that the error is never reported by its number alone.
void Strength_NaN_Error(ProblemModel& m, Variant v) {
  Begin_Error_Block(m);
  Write_Text_Line(m.Report, "**** Runtime Error No. " + Fmt_I(k_Run_Soft_Clay_Strength_NaN, 0) + " ****");
  Write_Empty_Lines(m.Report, 1);
  Write_Text_Line(m.Report, std::string("The shear strength computed in ") +
                                (v == Variant::API ? "API soft clay" : "soft clay") + " at depth " +
                                Fmt_F(m.PY.Curve.X, 0, 3, m.Report.DecimalSeparator) +
                                " is not-a-number, so no default value of Epsilon_50 can be chosen for it.");
  Write_Empty_Lines(m.Report, 1);
  Write_Text_Line(m.Report, "This problem is usually due to a required soil property equal to zero.");
  m.ErrorNumber = 200 + k_Run_Soft_Clay_Strength_NaN;
}

// The sloping-ground factor for the sign of the deflection and of the slope.
double Slope_Factor(double y_s, double theta, double F1, double F2) {
  if (y_s > k_Sign_Dead_Band) {
    if (theta > k_Sign_Dead_Band) return F1;
    if (theta < -k_Sign_Dead_Band) return F2;
  } else if (y_s < -k_Sign_Dead_Band) {
    if (theta > k_Sign_Dead_Band) return F2;
    if (theta < -k_Sign_Dead_Band) return F1;
  }
  return 1.0;
}

// Steps 1 to 13 at station j of layer a. Returns false after an error.
bool Compute_Station(ProblemModel& m, int a, int j, int first, Variant v, Station& s) {
  PY_Begin_Station(m, j);
  PYCurveState& cs = m.PY.Curve;
  const double x = cs.X;
  const bool si = PY_Is_SI(m);

  s.b = PY_Pile_Width(m, cs.XPile);
  s.c = fn_c(m, x);
  if (m.ErrorNumber > 0) return false;
  s.gamma = fn_Gamma_Avg(m, x);
  if (m.ErrorNumber > 0) return false;
  s.J = v == Variant::API ? fn_J(m, x) : 0.5;
  s.pm = fn_P_Multiplier(m, x);
  s.ym = fn_Y_Multiplier(m, x);
  if (m.ErrorNumber > 0) return false;

  const bool test_strength = v == Variant::Matlock ? !cs.b_AtInterface : cs.b_AtInterface;
  if (test_strength) {
    if (m.Opt.IUNITS == k_Units_US && s.c > k_Strength_Warning_US) Record_Warning(m, -3041);
    if (si && s.c > k_Strength_Warning_SI) Record_Warning(m, -3042);
  }
  if (j > first && s.c < k_Zero_Strength) {
    Cohesion_Error(m, v);
    return false;
  }
  s.e50 = fn_E50(m, x);
  if (s.e50 <= 0.0) {
    s.e50 = Default_E50(s.c, si);
    if (s.e50 == 0.0) {
      Strength_NaN_Error(m, v);
      return false;
    }
  }
  s.Xr = std::max(2.5 * s.b, 6.0 * s.c * s.b / (s.gamma * s.b + s.J * s.c));
  s.y50 = 2.5 * s.e50 * s.b;
  s.z = cs.Z;
  s.zeq = PY_Equivalent_Depth(m, a, si ? k_Above_Head_SI : k_Above_Head_US);
  // Below the transition depth the Matlock curve takes the true depth below
  // the ground surface in place of the equivalent one.
  if (v == Variant::Matlock && s.z > s.Xr) s.zeq = s.z;

  s.Np_flat = 3.0 + s.gamma * s.z / s.c + s.J * s.zeq / s.b;
  // Np_flat c b; without strength (allowed at the first station of a layer)
  // gamma z / c has no value and the product takes its limit gamma z b.
  s.pu_flat = std::isfinite(s.Np_flat) ? s.Np_flat * s.c * s.b : s.gamma * s.z * s.b;
  const double theta = cs.EffectiveSlope, t = std::fabs(theta);
  s.F1 = 1.0 / (1.0 + std::tan(t));
  s.F2 = std::cos(t) * k_Sqrt_Half / std::cos(t + k_Pi_Over_4);
  s.F = Slope_Factor(PY_Station_Deflection(m, j), theta, s.F1, s.F2);
  double Np = s.Np_flat;
  if (t > k_Sign_Dead_Band) Np *= s.F;
  s.pu = Np < 9.0 ? Np * s.c * s.b : 9.0 * s.c * s.b;

  s.p_c = k_Cyclic_Fraction * s.pu;
  s.p_r = s.p_c * s.zeq / s.Xr;
  if (v == Variant::Matlock) s.p_r = std::min(s.p_c, s.p_r);
  // pu / y50 is a modulus in the run's own units (psi or kN/m2) in either system.
  s.E_lim = s.pu * k_Limiting_Fraction / (s.y50 * 3.0 * k_Small_Deflection);
  s.cyclic = m.Opt.Loading != 0;

  cs.b = s.b;
  cs.c = s.c;
  cs.GammaAvg = s.gamma;
  cs.J = s.J;
  cs.Epsilon50 = s.e50;
  cs.Zeq = s.zeq;
  cs.PMultiplier = s.pm;
  cs.YMultiplier = s.ym;
  return true;
}

void Set_Node_Modulus(ProblemModel& m, int i, Variant v, const Station& s) {
  const double y_e = PY_Net_Deflection(m, i) / s.ym;
  if (y_e < k_Small_Deflection * s.y50) {
    if (std::isnan(s.E_lim)) {
      Modulus_NaN_Error(m, v, true, i);
      return;
    }
    PY_Set_Modulus(m, i, s.E_lim);
    return;
  }
  const double es = s.pm * P_Of_Y(s, y_e) / (s.ym * y_e);
  if (std::isnan(es)) {
    Modulus_NaN_Error(m, v, false, i);
    return;
  }
  PY_Set_Modulus(m, i, es);
}

// Deflections of the printed curve, as multiples of y50.
double Print_Y_Factor(Variant v, bool cyclic, int j) {
  static constexpr double k_API_Cyclic[k_Points] = {0.0, 0.05, 0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.8,
                                                    1.0, 1.5,  2.0, 2.5, 3.0, 9.0, 15.0, 16.0};
  if (!cyclic) {
    if (j == 1) return 0.0;
    if (j == k_Points) return 8.5;
    const double f = 2.0 * (j - 1) / 15.0;
    return f * f * f;
  }
  if (v == Variant::API) return k_API_Cyclic[j - 1];
  if (j == 1) return 0.0;
  if (j == 16) return 15.0;
  if (j == k_Points) return 16.0;
  const double f = (j - 1) / 14.0;
  return 3.0 * f * f * f;
}

void Print_Block(ProblemModel& m, int a, int j, Variant v, const Station& s) {
  const bool si = PY_Is_SI(m), us = m.Opt.IUNITS == k_Units_US;
  const Unit_Labels& u = *m.Labels;
  const std::string length(Trim_Right(u.ResultLength)), line_load(Trim_Right(u.ForcePerLength));
  const double cycles = m.Opt.NumberOfCycles;
  const bool many_cycles = cycles >= 2.0;
  const bool api = v == Variant::API;

  std::string title = api ? "p-y Curve Computed Using the Soft Clay Criteria with J for "
                          : "p-y Curve Computed Using the Soft Clay Criteria for ";
  title += many_cycles ? "Cyclic Loading" : "Static Loading";
  PY_Report_Title(m, title);
  PY_Report_Layer_And_Depths(m, a, true);
  PY_Report_Slope_Angles(m);
  if (si)
    PY_Report_Real(m, "Pile diameter", s.b * 1000.0, 3, "mm");
  else
    PY_Report_Real(m, "Pile diameter", s.b, 3, length);

  if (!api) {
    PY_Report_Real(m, "Average effective unit weight", s.gamma, 5, std::string(Trim_Right(u.UnitWeight)));
    if (us) PY_Report_Real(m, "Average effective unit weight", s.gamma * 1728.0, 3, "pcf");
    PY_Report_Real(m, "Undrained cohesion", s.c, 4, std::string(Trim_Right(u.Stress)));
    if (us) PY_Report_Real(m, "Undrained cohesion", s.c * 144.0, 3, "psf");
    PY_Report_Real(m, "Epsilon_50", s.e50, 4);
    PY_Report_Real(m, "J (default value)", s.J, 4);
    PY_Report_Real(m, "Transition depth Xr", PY_Long_Length(m, s.Xr), 3, std::string(Trim_Right(u.LongLength)));
    PY_Report_Real(m, "Static pu_s for flat ground", s.pu_flat, 3, line_load);
    PY_Report_Real(m, "Static pu_d for flat ground", 9.0 * s.c * s.b, 3, line_load);
  } else {
    if (us) {
      PY_Report_Real(m, "Average effective unit weight", s.gamma * 1728.0, 3, "pcf");
      PY_Report_Real(m, "Undrained cohesion", s.c * 144.0, 3, "psf");
    } else {
      PY_Report_Real(m, "Average effective unit weight", s.gamma, 5, std::string(Trim_Right(u.UnitWeight)));
      PY_Report_Real(m, "Undrained cohesion", s.c, 3, std::string(Trim_Right(u.Stress)));
    }
    PY_Report_Real(m, "Epsilon_50", s.e50, 3);
    PY_Report_Real(m, "J parameter", s.J, 3);
    PY_Report_Real(m, "pu_s", s.pu_flat, 3, line_load);
    PY_Report_Real(m, "pu_d", 9.0 * s.c * s.b, 3, line_load);
  }
  PY_Report_Real(m, "y_50", s.y50, 5, length);
  PY_Report_Multipliers(m, 3);
  if (many_cycles) {
    if (api)
      PY_Report_Int(m, "Number of cycles of loading", static_cast<long long>(cycles), "cycles");
    else
      PY_Report_Real(m, "Number of cycles of loading", cycles, 0, "cycles");
  }
  const double theta = m.PY.Curve.EffectiveSlope;
  PY_Report_Real(m, "Positive-y Sloping Ground Factor", theta > k_Sign_Dead_Band ? s.F1 : s.F2, 3);
  PY_Report_Real(m, "Negative-y Sloping Ground Factor", theta > k_Sign_Dead_Band ? s.F2 : s.F1, 3);
  PY_Report_Real(m, "Sloping Ground Factor", s.F, 3);
  PY_Report_Real(m, api ? "pu_static" : "Positive-y, static pu", s.pu, 3, line_load);
  if (many_cycles) PY_Report_Real(m, api ? "pu_cyclic" : "Positive-y, cyclic pu", s.p_c, 3, line_load);

  PYCurve& c = m.PY.Printed;
  c.NumPoints = k_Points;
  for (int k = 1; k <= k_Points; ++k) {
    const double y = Print_Y_Factor(v, s.cyclic, k) * s.y50;
    c.Y[k] = s.ym * y;
    c.P[k] = s.pm * P_Of_Y(s, y);
  }
  if (api)
    PY_Write_Printed_Curve(m, j, "Line 7:  API soft clay p-y curve depth (in), no. points on p-y curve no. ",
                           "API soft clay");
  else
    PY_Write_Printed_Curve(m, j, "Line 7:  Soft clay p-y curve depth (in), no. p-y points on curve no. ",
                           "soft clay");
}

void Soft_Clay_Layer(ProblemModel& m, int a, Variant v) {
  const int first = PY_First_Station(m, a), last = PY_Last_Station(m, a);
  if (first == 0) return;
  if (!PY_Clay_Slope_Ok(m, a)) return;
  for (int j = first; j <= last; ++j) {
    Station s;
    if (!Compute_Station(m, a, j, first, v, s)) return;
    if (m.PY.Mode == PYMode::Print)
      Print_Block(m, a, j, v, s);
    else
      Set_Node_Modulus(m, j, v, s);
    if (m.ErrorNumber > 0) return;
  }
}

}  // namespace

// PY_Soft_Clay / PY_API_Soft_Clay
//   Reads : the stations of layer a (nodes or output depths), the soil points
//           (c, gamma, e50, and J for "SoftClyJ"), the pile width, the
//           modifier table, the slope and batter, b_Cyclic, the number of
//           cycles, RockLayerCount and the equivalent top of the layer
//   Writes: modulus mode: Es (and QSoil with soil movement) of every node of
//           the layer; print mode: one report block, plot Line 7 and 17
//           Line 8 records per output depth; warnings 3041 / 3042
//   Errors: input errors 12 / 71 (c <= 0 below the first station), 51
//           (slope), those of the lookups; runtime errors 33 / 35 (limiting
//           modulus not a number), 34 / 36 (curve modulus not a number), 37
//           (no default e50). Nodes after the failing one keep their Es.
void PY_Soft_Clay(ProblemModel& m, int a) { Soft_Clay_Layer(m, a, Variant::Matlock); }

void PY_API_Soft_Clay(ProblemModel& m, int a) { Soft_Clay_Layer(m, a, Variant::API); }

}  // namespace tulvo
