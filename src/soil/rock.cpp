/* rock.cpp - p-y curves for rock.
** Exports PY_Weak_Rock() ("WeakRock"), PY_Vuggy_Limestone() ("Vuggy LS"),
** PY_Massive_Rock() ("MassRock") and fn_Intact_Modulus(); everything else is
** static. The three are criterion routines of the p-y pass (soil.h) in
** modulus and print mode; none takes the layering correction.
** Units: the internal units of the run (in, lb, psi or m, kN, kPa); qu of
** weak rock and vuggy limestone is given in psi in US customary input.
** Method:
**   weak rock (Reese 1997): p_ur = alpha_r qu b (1 + 1.4 x_r / b) down to
**     x_r = 3 b, 5.2 alpha_r qu b below, alpha_r = 1 - RQD / 150; initial
**     slope K_ir = Eir (100 + 400 x_r / 3 b), 500 Eir below 3 b; y_rm =
**     k_rm b; p = K_ir y up to y_A, then 0.5 p_ur (y / y_rm)^(1/4) up to
**     p_ur. x_r counts from the top of the rock layers directly above.
**   vuggy limestone: s_u = qu / 2; p = 2000 s_u y up to y_1 = 0.0004 b, a
**     line of slope 100 s_u from 0.8 b s_u to b s_u at y_2, and beyond y_2
**     only 0.5 gamma b z is left.
**   massive rock (Liang, Yang and Nusairat 2009): Hoek-Brown strength with
**     m_b = mi exp((GSI - 100) / 28), s = exp((GSI - 100) / 9), a = max(0.5,
**     0.65 - GSI / 200); p_u the lesser of a wedge (shallow) and a flow
**     (deep) resistance; K_i from the rock mass modulus Em (input, or
**     Ei / 100 exp(GSI / 21.7)), Poisson's ratio and the pile's EI; the
**     hyperbola p = y / (1 / K_i + y / p_u).
** Limits: Eir, qu of vuggy limestone and sigma_ci of massive rock are
** positive (the soil-layer reader refuses others); mi comes from the rock
** type table through the soil-layer echo. */
#include <algorithm>
#include <cmath>
#include <string>

#include "base/errors.h"
#include "base/format.h"
#include "base/output.h"
#include "model/criteria.h"
#include "model/problem_model.h"
#include "soil/soil.h"

namespace tulvo {

namespace {

constexpr int k_Points = 17;
constexpr double k_Pi = 3.141592653589793;
// Below this deflection the vuggy limestone and massive rock curves take
// their initial slope (a secant of 0 / 0 has no value).
constexpr double k_Tiny_Deflection = 1e-14;
// Strength that counts as none below the first station of a weak rock layer.
constexpr double k_Zero_Strength = 1e-10;
// A property value below this counts as none at an interface (RQD).
constexpr double k_Zero_Property = 1e-20;
// Added to the depth into weak rock so that a station on the rock top is
// inside the rock.
constexpr double k_Into_Rock = 1e-8;

bool Is_Rock_Code(int t) { return t == k_Weak_Rock || t == k_Vuggy_Limestone || t == k_Massive_Rock; }

std::string Unit(const char* label) { return std::string(Trim_Right(label)); }
const char* Internal_Length(const ProblemModel& m) { return PY_Is_SI(m) ? "m" : "in"; }

// "label = value unit" with the value in exponent form (E12.4).
void Report_E(ProblemModel& m, std::string_view label, double value, std::string_view unit) {
  Write_Label(m.Report, label);
  Put_Text(m.Report, Fmt_E(value, 12, 4, m.Report.DecimalSeparator));
  if (!unit.empty()) Put_Text(m.Report, " " + std::string(unit));
  End_Report_Line(m.Report);
}

// "label = value unit" with the value by Write_Real_Field in 12 columns.
void Report_Field(ProblemModel& m, std::string_view label, double value, std::string_view unit) {
  Write_Label(m.Report, label);
  Write_Real_Field(m.Report, value, 12);
  if (!unit.empty()) Put_Text(m.Report, " " + std::string(unit));
  End_Report_Line(m.Report);
}

void Report_Diameter(ProblemModel& m, double b) {
  if (PY_Is_SI(m))
    PY_Report_Real(m, "Pile diameter", b * 1000.0, 3, "mm");
  else
    PY_Report_Real(m, "Pile diameter", b, 3, Unit(m.Labels->ResultLength));
}

// Opens an error block of the rock criteria: in each file, in the order
// given, the heading "**** <kind> No. n ****" and an empty line, then what
// body(file) writes. The caller sets the error number.
template <class Body>
void Rock_Error_Block(ProblemModel& m, bool report_first, const char* kind, int n, Body body) {
  Begin_Error_Block(m);
  for (OutputFile* f : {report_first ? &m.Report : &m.RunMsg, report_first ? &m.RunMsg : &m.Report}) {
    Write_Text_Line(*f, "**** " + std::string(kind) + " No. " + Fmt_I(n, 0) + " ****");
    Write_Empty_Lines(*f, 1);
    body(*f);
  }
}

// The values of a station the p-y pass keeps with its curve: the pile width,
// the strength, the average effective unit weight and the multipliers.
void Keep_Station(PYCurveState& cs, double b, double strength, double gamma, double pm, double ym) {
  cs.b = b;
  cs.c = strength;
  cs.GammaAvg = gamma;
  cs.PMultiplier = pm;
  cs.YMultiplier = ym;
}

// Fills the stations' y-values into the printed curve, with the multipliers.
template <class Curve>
void Fill_Printed(ProblemModel& m, const double (&y)[k_Points], double pm, double ym, Curve p_of_y) {
  PYCurve& c = m.PY.Printed;
  c.NumPoints = k_Points;
  for (int k = 1; k <= k_Points; ++k) {
    c.Y[k] = ym * y[k - 1];
    c.P[k] = pm * p_of_y(y[k - 1]);
  }
}

// ================================================================ weak rock

struct Weak_Station {
  double b = 0, qu = 0, pm = 1, ym = 1, rqd = 0, eir_print = 0, eir = 0, alpha = 0, gamma = 0, krm = 0;
  double xr = 0, pur = 0, kir = 0, yrm = 0, ya = 0;
};

double Weak_P(const Weak_Station& s, double y) {
  if (y < s.ya) return s.kir * y;
  return std::min(s.pur, 0.5 * s.pur * std::pow(y / s.yrm, 0.25));
}

// Input error 31: RQD looked up below the deepest property point.
void Below_RQD_Data(ProblemModel& m, double x) {
  Rock_Error_Block(m, true, "Input Data Error", k_Inp_Below_RQD_Data, [&](OutputFile& f) {
    Write_Text_Line(f, "An error was detected that is related to an incompatibility");
    Write_Text_Line(f, "between the input data defining the embedment of the pile and");
    Write_Text_Line(f, "the maximum depth of the soil shear strength data.");
    Write_Empty_Lines(f, 1);
    Write_Text_Line(f, "Problem:  The value for a pile station depth is " + Fmt_E(x, 12, 4, f.DecimalSeparator));
    Write_Text_Line(f, "This depth is below the deepest extent of the input data for");
    Write_Text_Line(f, "RQD versus depth.");
    Write_Empty_Lines(f, 1);
    Write_Text_Line(f, "Solution:  Revise the input data by either extending the ");
    Write_Text_Line(f, "maximum depth for RQD or shorten the pile to correct this ");
    Write_Text_Line(f, "problem.");
    Write_Empty_Lines(f, 1);
  });
  Stop_Input_Error(m, k_Inp_Below_RQD_Data);
}

// Input error 49: an interpolated RQD outside 0 to 100 percent.
void RQD_Range_Error(ProblemModel& m, double rqd) {
  Rock_Error_Block(m, true, "Input Data Error", k_Inp_RQD_Range, [&](OutputFile& f) {
    Write_Text_Line(f, "Problem:  The interpolated value of RQD used for p-y curves in weak rock ");
    Write_Text_Line(f, "was found to be invalid because it was either less than zero or more than ");
    Write_Text_Line(f, "100 percent.");
    Write_Empty_Lines(f, 1);
    Write_Text_Line(f, "Solution:  Check your input data and revise in the data for RQD.");
    Write_Empty_Lines(f, 1);
    Write_Text_Line(f, "The interpolated value of RQD = " + Fmt_E(rqd, 12, 4, f.DecimalSeparator) + " %");
    Write_Empty_Lines(f, 1);
  });
  Stop_Input_Error(m, k_Inp_RQD_Range);
}

// RQD at x: linear between points, at an interface the mean of the two
// sides (the side that holds none gives way to the other), at the deepest
// point its value. Errors: input errors 31 and 49 (returns 0).
double fn_RQD(ProblemModel& m, double x) {
  const int n = m.SoilInput.NSoilPoints;
  int k = 0;
  for (int j = 2; j <= n; ++j)
    if (x <= m.SoilPoints[j].XSoil) {
      k = j;
      break;
    }
  if (k == 0) {
    Below_RQD_Data(m, x);
    return 0.0;
  }
  const SoilPropertyPoint& pk = m.SoilPoints[k];
  double rqd = 0.0;
  if (x == m.SoilPoints[n].XSoil) {
    rqd = m.SoilPoints[n].RQD;
  } else if (x == pk.XSoil) {
    if (k < n && m.SoilPoints[k + 1].XSoil == pk.XSoil) {
      const double va = pk.RQD, vb = m.SoilPoints[k + 1].RQD;
      rqd = vb < k_Zero_Property ? va : (va < k_Zero_Property ? vb : 0.5 * (va + vb));
    } else {
      rqd = pk.RQD;
    }
  } else {
    const SoilPropertyPoint& pj = m.SoilPoints[k - 1];
    const double length = pk.XSoil - pj.XSoil;
    rqd = length > 0.0 ? pj.RQD + (pk.RQD - pj.RQD) * (x - pj.XSoil) / length : pk.RQD;
  }
  if (!(rqd >= 0.0 && rqd <= 100.0)) {
    RQD_Range_Error(m, rqd);
    return 0.0;
  }
  return rqd;
}

// k_rm at x in layer a: linear between the layer's own points; on a point
// shared by two layers (not the pile tip) the lower layer's value when it
// holds one.
double fn_K_rm(const ProblemModel& m, int a, double x) {
  const int n = m.SoilInput.NSoilPoints;
  if (x == m.SoilPoints[n].XSoil) return m.SoilPoints[n].k_rm;
  for (int k = 1; k < n; ++k) {
    const SoilPropertyPoint& pk = m.SoilPoints[k];
    if (x != pk.XSoil || x == m.PileLength) continue;
    const SoilPropertyPoint& next = m.SoilPoints[k + 1];
    return next.XSoil == pk.XSoil && next.k_rm > 0.0 ? next.k_rm : pk.k_rm;
  }
  const SoilPropertyPoint& top = m.SoilPoints[2 * a - 1];
  const SoilPropertyPoint& bottom = m.SoilPoints[2 * a];
  const double length = bottom.XSoil - top.XSoil;
  if (!(length > 0.0)) return top.k_rm;
  return top.k_rm + (bottom.k_rm - top.k_rm) * (x - top.XSoil) / length;
}

// Initial rock modulus Eir of layer a at x, linear between KTop and KBottom.
// Errors: runtime error 20 when the layer has no thickness (returns 0).
double fn_Eir(ProblemModel& m, int a, double x) {
  const SoilLayer& l = m.Layers[a];
  if (l.XLayerBottom == l.XLayerTop) {
    Begin_Error_Block(m);
    Stop_Runtime_Error(m, k_Run_Weak_Rock_Layer_Depths);
    for (OutputFile* f : {&m.Report, &m.RunMsg}) {
      Write_Text_Line(*f, "**** Runtime Error No. 20 ****");
      Write_Empty_Lines(*f, 1);
      Write_Text_Line(*f, "Problem:  The top and bottom elevations for weak rock layer are equal.");
      Write_Text_Line(*f, "Solution: Correct the input data for elevations defining weak rock layer.");
      Write_Empty_Lines(*f, 1);
    }
    return 0.0;
  }
  return l.KTop + (x - l.XLayerTop) * (l.KBottom - l.KTop) / (l.XLayerBottom - l.XLayerTop);
}

void Weak_Rock_Strength_Error(ProblemModel& m, int a) {
  Rock_Error_Block(m, false, "Input Data Error", k_Inp_Weak_Rock_Strength, [&](OutputFile& f) {
    Write_Text_Line(f, "Problem:   The input value for compressive strength is less than or equal to zero.");
    Write_Empty_Lines(f, 1);
    Write_Text_Line(f, "Solution:  Check the input values for layer " + Fmt_I(a, 0));
  });
  Stop_Input_Error(m, k_Inp_Weak_Rock_Strength);
}

void Weak_Rock_Zero_Strength_Error(ProblemModel& m) {
  Rock_Error_Block(m, true, "Input Data Error", k_Inp_Weak_Rock_Strength_Zero, [&](OutputFile& f) {
    Write_Text_Line(f, "An error was detected when computing the p-y curve for weak rock.");
    Write_Text_Line(f, "Problem:   The input value for the compressive strength of a weak rock was ");
    Write_Text_Line(f, "           input as negative or zero (0).");
    Write_Empty_Lines(f, 1);
    Write_Text_Line(f, "Solution:  Check the depth values for soil layering and soil shear strength ");
    Write_Text_Line(f, "           values and correct the input data.");
    Write_Empty_Lines(f, 1);
  });
  Stop_Input_Error(m, k_Inp_Weak_Rock_Strength_Zero);
}

void Krm_Error(ProblemModel& m, int a, double x) {
  const std::string unit = Internal_Length(m);
  Rock_Error_Block(m, false, "Input Data Error", k_Inp_Weak_Rock_Krm, [&](OutputFile& f) {
    Write_Text_Line(f, "Problem:  The input value for k_rm for weak rock is less than or equal to zero ");
    Write_Text_Line(f, "          or greater than 0.01 at depth = " + Fmt_F(x, 0, 3, f.DecimalSeparator) + " " + unit);
  });
  OutputFile& r = m.Report;
  Write_Text_Line(r, "Solution: Check the input values for layer " + Fmt_I(a, 0));
  Write_Empty_Lines(r, 1);
  Write_Text_Line(r, "The input data are:");
  Write_Empty_Lines(r, 1);
  Write_Text_Line(r, "   Depth        k_rm   ");
  Write_Text_Line(r, "   " + unit);
  Write_Text_Line(r, "----------   ----------");
  for (int k = 1; k <= m.SoilInput.NSoilPoints; ++k) {
    Write_Real_Field(r, m.SoilPoints[k].XSoil, 10);
    Put_Text(r, "   ");
    Write_Real_Field(r, m.SoilPoints[k].k_rm, 10);
    End_Report_Line(r);
  }
  Write_Empty_Lines(r, 1);
  Stop_Input_Error(m, k_Inp_Weak_Rock_Krm);
}

void Yrm_Error(ProblemModel& m, int a) {
  Rock_Error_Block(m, true, "Runtime Error", k_Run_Weak_Rock_Yrm, [&](OutputFile& f) {
    Write_Text_Line(f, "An error was detected when computing the p-y curve for weak rock. ");
    Write_Text_Line(f, "Problem:  The input value for k_rm is less than or equal to zero. ");
    Write_Text_Line(f, "Solution: Check the input values for weak rock properties in soil layer " + Fmt_I(a, 0));
    Write_Empty_Lines(f, 1);
  });
  Stop_Runtime_Error(m, k_Run_Weak_Rock_Yrm);
}

// Depth of x into the rock: from the top of layer a, plus every rock layer
// directly above it.
double Depth_Into_Rock(const ProblemModel& m, int a, double x) {
  double xr = x + k_Into_Rock - m.Layers[a].XLayerTop;
  for (int k = a - 1; k >= 1 && Is_Rock_Code(m.Layers[k].i_SoilLayer_py_Type); --k)
    xr += m.Layers[k].XLayerBottom - m.Layers[k].XLayerTop;
  return xr;
}

bool Weak_Rock_Station(ProblemModel& m, int a, int j, int first, Weak_Station& s) {
  if (m.Opt.NumberOfCycles <= 0.0) m.Opt.NumberOfCycles = 1.0;
  PY_Begin_Station(m, j);
  PYCurveState& cs = m.PY.Curve;
  const double x = cs.X;
  s.b = PY_Pile_Width(m, cs.XPile);
  s.qu = fn_c(m, x);
  if (m.ErrorNumber > 0) return false;
  if (!cs.b_AtInterface) {
    if (m.Opt.IUNITS == k_Units_US) {
      if (s.qu < 100.0) Record_Warning(m, -3071);
      if (s.qu > 1000.0) Record_Warning(m, -3072);
    } else if (PY_Is_SI(m)) {
      if (s.qu < 689.5) Record_Warning(m, -3073);
      if (s.qu > 6895.0) Record_Warning(m, -3074);
    }
    if (s.qu <= 0.0) {
      Weak_Rock_Strength_Error(m, a);
      return false;
    }
  }
  s.rqd = fn_RQD(m, x);
  if (m.ErrorNumber > 0) return false;
  s.eir_print = fn_Eir(m, a, x);
  if (m.ErrorNumber > 0) return false;
  s.alpha = 1.0 - s.rqd * 0.006666666667;
  if (j > first && s.qu < k_Zero_Strength) {
    Weak_Rock_Zero_Strength_Error(m);
    return false;
  }
  s.gamma = fn_Gamma_Avg(m, x);
  if (m.ErrorNumber > 0) return false;
  s.krm = fn_K_rm(m, a, x);
  if (!(s.krm > 0.0 && s.krm <= 0.01)) {
    Krm_Error(m, a, x);
    return false;
  }
  if (s.krm < 0.00005) Record_Warning(m, -316);
  if (s.krm > 0.0005) Record_Warning(m, -317);
  s.pm = fn_P_Multiplier(m, x);
  s.ym = fn_Y_Multiplier(m, x);
  if (m.ErrorNumber > 0) return false;

  s.xr = Depth_Into_Rock(m, a, x);
  const SoilLayer& l = m.Layers[a];
  s.eir = l.KTop + (x - l.XLayerTop) * (l.KBottom - l.KTop) / (l.XLayerBottom - l.XLayerTop);
  if (s.xr <= 3.0 * s.b) {
    s.pur = s.alpha * s.qu * s.b * (1.0 + 1.4 * s.xr / s.b);
    s.kir = s.eir * (100.0 + 400.0 * s.xr / (3.0 * s.b));
  } else {
    s.pur = 5.2 * s.alpha * s.qu * s.b;
    s.kir = 500.0 * s.eir;
  }
  s.yrm = s.krm * s.b;
  if (!(s.yrm > 0.0)) {
    Yrm_Error(m, a);
    return false;
  }
  const double base = s.pur / (2.0 * std::pow(s.yrm, 0.25) * s.kir);
  if (base <= 0.0) Write_Text_Line(m.RunMsg, "ERROR 2 BEFORE EQN 11");
  s.ya = std::pow(base, 1.333);

  Keep_Station(cs, s.b, s.qu, s.gamma, s.pm, s.ym);
  return true;
}

void Print_Weak_Rock(ProblemModel& m, int a, int j, const Weak_Station& s) {
  const bool si = PY_Is_SI(m);
  const std::string stress = Unit(m.Labels->Stress), length = Internal_Length(m);
  const std::string line_load = Unit(m.Labels->ForcePerLength);
  PY_Report_Title(m, "p-y Curve Computed Using Weak Rock Criteria");
  PY_Report_Layer_And_Depths(m, a, false);
  Report_Diameter(m, s.b);
  if (si)
    PY_Report_Real(m, "Average effective unit weight", s.gamma, 5, "kN/m3");
  else
    PY_Report_Real(m, "Average effective unit weight", s.gamma * 1728.0, 3, "pcf");
  PY_Report_Real(m, "Unconfined compressive strength", s.qu, 3, stress);
  PY_Report_Real(m, "Eir", s.eir_print, 0, stress);
  PY_Report_Real(m, "RQD", s.rqd, 3, "%");
  PY_Report_Real(m, "k_rm", s.krm, 5);
  PY_Report_Real(m, "Alpha_r", s.alpha, 3);
  PY_Report_Real(m, "Xr", s.xr, 3, length);
  Report_E(m, "K_ir", s.kir, line_load);
  PY_Report_Real(m, "Yu", 3.0 * s.b / 80.0, 5, length);
  PY_Report_Real(m, "Yrm", s.yrm, 5, length);
  Report_E(m, "Y_A", s.ya, length);
  PY_Report_Real(m, "Pu", s.pur, 3, line_load);
  PY_Report_Multipliers(m, 5);

  // 0, y_A, then from y_A towards 16 y_rm in growing steps, 16 y_rm, 20 y_rm.
  static constexpr double k_F[13] = {0.02, 0.04, 0.06, 0.08, 0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9};
  double y[k_Points];
  y[0] = 0.0;
  y[1] = s.ya;
  for (int k = 0; k < 13; ++k) y[k + 2] = s.ya + k_F[k] * (16.0 * s.yrm - s.ya);
  y[15] = 16.0 * s.yrm;
  y[16] = 20.0 * s.yrm;
  Fill_Printed(m, y, s.pm, s.ym, [&s](double v) { return Weak_P(s, v); });
  PY_Write_Printed_Curve(m, j, "Line 7:  Weak rock p-y curve depth (in), no. p-y points on curve no. ", "weak rock");
  End_Report_Line(m.Report);
}

// ================================================================ vuggy limestone

struct Vuggy_Station {
  double b = 0, qu = 0, su = 0, gamma = 0, pm = 1, ym = 1, z = 0, y1 = 0, pa = 0, k1 = 0, y2 = 0;
};

double Vuggy_P(const Vuggy_Station& s, double y) {
  if (y < s.y1) return s.k1 * y;
  if (y <= s.y2) return s.pa + 100.0 * s.su * (y - s.y1);
  return 0.5 * s.gamma * s.b * s.z;
}

bool Vuggy_Station_Values(ProblemModel& m, int a, int j, Vuggy_Station& s) {
  PY_Begin_Station(m, j);
  PYCurveState& cs = m.PY.Curve;
  const double x = cs.X;
  s.b = PY_Pile_Width(m, cs.XPile);
  s.qu = fn_c(m, x);
  if (m.ErrorNumber > 0) return false;
  s.su = 0.5 * s.qu;
  s.gamma = fn_Gamma_Avg(m, x);
  if (m.ErrorNumber > 0) return false;
  s.pm = fn_P_Multiplier(m, x);
  s.ym = fn_Y_Multiplier(m, x);
  if (m.ErrorNumber > 0) return false;
  if (x > m.Layers[a].XLayerTop) {
    const bool us = m.Opt.IUNITS == k_Units_US;
    const double low = us ? 1000.0 : 6894.76, high = us ? 2500.0 : 17236.89;
    if ((us || PY_Is_SI(m)) && (s.qu < low || s.qu > high)) Record_Warning(m, -308);
  }
  s.z = cs.Z;
  s.y1 = 0.0004 * s.b;
  s.pa = 0.8 * s.b * s.su;
  s.k1 = 2000.0 * s.su;
  s.y2 = (s.b * s.su - s.pa) / (100.0 * s.su) + s.y1;
  Keep_Station(cs, s.b, s.qu, s.gamma, s.pm, s.ym);
  return true;
}

void Print_Vuggy(ProblemModel& m, int a, int j, const Vuggy_Station& s) {
  PY_Report_Title(m, "p-y Curve for Vuggy Limestone (Strong Rock) Criteria");
  PY_Report_Layer_And_Depths(m, a, false);
  Report_Diameter(m, s.b);
  PY_Report_Real(m, "Uniaxial compressive strength", 2.0 * s.su, 3, Unit(m.Labels->Stress));
  PY_Report_Multipliers(m, 3);
  double y[k_Points];
  y[0] = 0.0;
  y[1] = s.y1;
  for (int k = 3; k <= 16; ++k) y[k - 1] = s.y1 + (k - 2) * (s.y2 - s.y1) / 15.0;
  y[16] = s.y2;
  Fill_Printed(m, y, s.pm, s.ym, [&s](double v) { return Vuggy_P(s, v); });
  PY_Write_Printed_Curve(m, j, "Line 7:  Vuggy limestone p-y curve depth (in), no. p-y points on curve no. ",
                         "vuggy limestone rock");
}

// ================================================================ massive rock

struct Mass_Station {
  double b = 0, ei_pile = 0, gamma = 0, sci = 0, nu = 0, ei = 0, em = 0, em_used = 0, mi = 0, gsi = 0;
  double mb = 0, s = 0, a = 0, h = 0, s3s = 0, svd = 0;
  double s1s = 0, taus = 0, c1 = 0, c2 = 0, c3 = 0, c4 = 0, c5 = 0, pus = 0;
  double s1d = 0, taud = 0, phid = 0, sa = 0, taumax = 0, pud = 0, pu = 0, ki = 0;
  double pm = 1, ym = 1;
};

double Mass_P(const Mass_Station& s, double y) { return y > 0.0 ? y / (1.0 / s.ki + y / s.pu) : 0.0; }

// Input errors 83 to 89: written to the report, then the run messages; the
// error number is set without the notice of Stop_Run.
void Mass_Rock_Input_Error(ProblemModel& m, int n, std::string_view problem, int a, double x, double value) {
  Begin_Error_Block(m);
  const SoilLayer& l = m.Layers[a];
  const std::string unit = Internal_Length(m);
  for (OutputFile* f : {&m.Report, &m.RunMsg}) {
    const char dp = f->DecimalSeparator;
    Write_Empty_Lines(*f, 2);
    Write_Text_Line(*f, "***** Input Error No. " + Fmt_I(n, 0) + " *****");
    Write_Empty_Lines(*f, 1);
    Write_Text_Line(*f, std::string(problem) + Fmt_I(a, 0) + ".");
    Write_Empty_Lines(*f, 1);
    if (n == k_Inp_Poisson_Out_Of_Layer || n == k_Inp_Mass_Modulus_Out_Of_Layer || n == k_Inp_Poisson_No_Depth_Range ||
        n == k_Inp_Mass_Modulus_No_Depth_Range) {
      Write_Text_Line(*f, "Top depth of layer         = ," + Fmt_F(l.XLayerTop, 0, 3, dp) + " " + unit);
      Write_Text_Line(*f, "Bottom depth of layer      = ," + Fmt_F(l.XLayerBottom, 0, 3, dp) + " " + unit);
      if (n == k_Inp_Poisson_Out_Of_Layer || n == k_Inp_Mass_Modulus_Out_Of_Layer)
        Write_Text_Line(*f, "Nodal point depth of layer = ," + Fmt_F(x, 0, 3, dp) + " " + unit);
      else
        Write_Empty_Lines(*f, 1);
    } else if (n == k_Inp_Mass_Modulus_Negative) {
      Write_Text_Line(*f, "Interpolated value of rock mass modulus = " + Fmt_E(value, 10, 3, dp));
    } else {
      Write_Text_Line(*f, "Interpolated value of Poisson's ratio = " + Fmt_E(value, 10, 3, dp));
    }
    Write_Text_Line(*f, "Please revise the input data for this layer.");
    Write_Empty_Lines(*f, 1);
  }
  m.ErrorNumber = 100 + n;
}

// A property of massive rock layer a at x, linear between its two points;
// errors out_of_layer and no_range (returns false).
bool Layer_Value(ProblemModel& m, int a, double x, double SoilPropertyPoint::*v, int out_of_layer, int no_range,
                 const char* name, double& out) {
  const SoilPropertyPoint& top = m.SoilPoints[2 * a - 1];
  const SoilPropertyPoint& bottom = m.SoilPoints[2 * a];
  const std::string what(name);
  if (x < top.XSoil || x > bottom.XSoil) {
    Mass_Rock_Input_Error(m, out_of_layer, "The nodal point depth is out-of-range for " + what + " for layer ", a, x, 0);
    return false;
  }
  const double length = bottom.XSoil - top.XSoil;
  if (length <= 0.0) {
    Mass_Rock_Input_Error(m, no_range, "The depth range for " + what + " is less than or equal to zero for layer ", a,
                          x, 0);
    return false;
  }
  out = top.*v + (x - top.XSoil) * (bottom.*v - top.*v) / length;
  return true;
}

void Mass_Moduli_Error(ProblemModel& m) {
  Rock_Error_Block(m, true, "Input Data Error", k_Inp_Massive_Rock_Moduli, [&](OutputFile& f) {
    Write_Text_Line(f, &f == &m.Report ? "Problem:  The input values for Intact Rock Modulus and Rock Mass Modulus "
                                        : "Problem:  The input values for Intact Rock Modulus, and Rock Mass Modulus ");
    Write_Text_Line(f, "          for massive rock properties are both equal to zero.");
    Write_Empty_Lines(f, 1);
    Write_Text_Line(f, "Solution: Correct the input data so that the input data for either Option ");
    Write_Text_Line(f, "          1 or 2 input is valid.");
  });
  Stop_Input_Error(m, k_Inp_Massive_Rock_Moduli);
}

// Bending stiffness of the pile at station j: the node's, or in print mode
// that of the first node at or below the output depth. A value that is not a
// number keeps the one of the station before (the elastic one at the first).
double Pile_EI(const ProblemModel& m, int j, double previous) {
  int i = j;
  if (m.PY.Mode == PYMode::Print) {
    const double x = m.OutputDepths[j].Depth;
    i = m.NumberOfNodes;
    for (int k = 1; k <= m.NumberOfNodes; ++k)
      if (m.Nodes.X[k] >= x) {
        i = k;
        break;
      }
  }
  const double ei = m.Nodes.EI[i];
  if (!std::isnan(ei)) return ei;
  return std::isnan(previous) ? m.Nodes.EIElastic[i] : previous;
}

bool Mass_Station_Values(ProblemModel& m, int a, int j, double& ei_previous, Mass_Station& s) {
  PY_Begin_Station(m, j);
  PYCurveState& cs = m.PY.Curve;
  const double x = cs.X;
  const bool si = PY_Is_SI(m);
  s.b = PY_Pile_Width(m, cs.XPile);
  s.ei_pile = Pile_EI(m, j, ei_previous);
  ei_previous = s.ei_pile;
  s.gamma = fn_Gamma_Avg(m, x);
  if (m.ErrorNumber > 0) return false;
  s.sci = fn_Rock_Strength(m, x);
  if (m.ErrorNumber > 0) return false;

  if (!Layer_Value(m, a, x, &SoilPropertyPoint::PoissonRatio, k_Inp_Poisson_Out_Of_Layer,
                   k_Inp_Poisson_No_Depth_Range, "Poisson's ratio", s.nu))
    return false;
  if (s.nu <= 0.0 || s.nu > 0.5) {
    const bool low = s.nu <= 0.0;
    Mass_Rock_Input_Error(m, low ? k_Inp_Poisson_Not_Positive : k_Inp_Poisson_Above_Half,
                          low ? "The interpolated value for Poisson's ratio is less than or equal to zero for layer "
                              : "The interpolated value for Poisson's ratio is greater than or equal to 0.5 for layer ",
                          a, x, s.nu);
    return false;
  }
  s.ei = fn_Intact_Modulus(m, a, x);
  if (m.ErrorNumber > 0) return false;
  if (!Layer_Value(m, a, x, &SoilPropertyPoint::RockMassModulus, k_Inp_Mass_Modulus_Out_Of_Layer,
                   k_Inp_Mass_Modulus_No_Depth_Range, "rock mass modulus", s.em))
    return false;
  if (s.em < 0.0) {
    Mass_Rock_Input_Error(m, k_Inp_Mass_Modulus_Negative,
                          "The interpolated value for rock mass modulus is less than zero for layer ", a, x, s.em);
    return false;
  }
  if (s.ei <= 0.0 && s.em <= 0.0) {
    Mass_Moduli_Error(m);
    return false;
  }
  s.pm = fn_P_Multiplier(m, x);
  s.ym = fn_Y_Multiplier(m, x);
  if (m.ErrorNumber > 0) return false;

  // Hoek-Brown parameters of the rock mass, undisturbed (blast damage 0).
  const SoilPropertyPoint& top = m.SoilPoints[2 * a - 1];
  s.mi = top.HoekBrownMi;
  s.gsi = top.GSI;
  s.mb = s.mi * std::exp((s.gsi - 100.0) / 28.0);
  s.s = std::exp((s.gsi - 100.0) / 9.0);
  s.a = std::max(0.5, 0.65 - s.gsi / 200.0);

  const SoilLayer& l = m.Layers[a];
  s.h = cs.XPile - l.XLayerTop;
  const double h3 = s.h / 3.0;
  const double gamma_h3 = fn_Gamma_Avg(m, l.XLayerTop + h3);
  if (m.ErrorNumber > 0) return false;
  s.s3s = std::max(0.0, gamma_h3 * h3);
  s.svd = std::max(0.0, s.gamma * cs.Z);

  // Wedge resistance near the rock surface.
  constexpr double T = 0.9999999999999999, c45 = 0.7071067811865476, c45p = 0.7071067811865475;
  const double hb = s.sci * s.mb;
  s.s1s = s.s3s + s.sci * std::pow(s.mb * s.s3s / s.sci + s.s, s.a);
  const double ds = s.s1s - s.s3s;
  s.taus = std::sqrt(1.0 + hb / (2.0 * ds)) * ds * ds / (2.0 * ds + 0.5 * hb);
  s.c1 = T * s.h + s.taus;
  s.c2 = (s.b * (T * (s.gamma * s.h + s.s3s) + s.taus) + 2.0 * c45 * s.c1) / c45p;
  s.c3 = s.b * s.taus / c45;
  s.c4 = T * s.h * (0.5 * s.gamma * s.h + s.s3s);
  // gamma b (H - 2 tau_s / (T gamma) + sigma_3s / gamma), multiplied out so
  // that a weightless rock (gamma = 0) gives its value rather than 0 / 0.
  s.c5 = std::max(0.0, s.b * (s.gamma * s.h - 2.0 * s.taus / T + s.s3s));
  s.pus = (2.0 * s.c1 + s.c3) * c45p + c45 * s.c2 - s.c5;

  // Flow resistance at depth.
  s.s1d = s.svd + s.sci * std::pow(s.mb * s.svd / s.sci + s.s, s.a);
  const double dd = s.s1d - s.svd;
  s.taud = std::sqrt(1.0 + hb / (2.0 * dd)) * dd * dd / (0.5 * hb + 2.0 * dd);
  s.phid = 1.5707963267948966 - std::asin(2.0 * s.taud / dd);
  const double t = std::tan(k_Pi / 4.0 - s.phid / 2.0);
  s.sa = std::max(0.0, s.svd * t * t - t * 2.0 * s.taud);
  s.taumax = (si ? 14.23025 : 5.4194) * std::sqrt(s.sci);
  s.pud = s.b * (0.7853981633974483 * s.s1d - s.sa + 2.0 * s.taumax / 3.0);
  s.pu = std::min(s.pus, s.pud);

  s.em_used = s.em > 0.0 ? s.em : (s.ei / 100.0) * std::exp(s.gsi / 21.7);
  const double br = si ? 0.3048 : 12.0;
  s.ki = (s.b / br) * s.em_used * std::exp(-2.0 * s.nu) * std::pow(s.ei_pile / (s.em_used * std::pow(s.b, 4)), 0.284);

  Keep_Station(cs, s.b, s.sci, s.gamma, s.pm, s.ym);
  return true;
}

void Print_Massive_Rock(ProblemModel& m, int a, int j, const Mass_Station& s) {
  const bool si = PY_Is_SI(m);
  const std::string stress = Unit(m.Labels->Stress), line_load = Unit(m.Labels->ForcePerLength);
  const double deg = 180.0 / k_Pi;
  PY_Report_Title(m, "p-y Curve Computed Using the Criteria for Massive Rock by Liang, et al., 2009");
  // The layer number of this block stands in 10 columns.
  Write_Label(m.Report, "Soil Layer Number");
  Put_Text(m.Report, Fmt_I(a, 10));
  End_Report_Line(m.Report);
  const std::string depth_unit = Unit(m.Labels->LongLength);
  PY_Report_Real(m, "Depth of top of Layer " + Fmt_I(a, 0) + " below pile head",
                 PY_Long_Length(m, m.Layers[a].XLayerTop), 3, depth_unit);
  PY_Report_Real(m, "Depth of p-y curve below pile head", PY_Long_Length(m, m.XGS + m.PY.Curve.Z), 3, depth_unit);
  PY_Report_Real(m, "Depth of p-y curve below ground surface", PY_Long_Length(m, m.PY.Curve.Z), 3, depth_unit);
  Report_Diameter(m, s.b);
  Report_Field(m, "Bending Stiffness of pile", s.ei_pile, si ? "kN-m^2" : "lb-in^2");
  PY_Report_Real(m, "Uniaxial compressive strength", s.sci, 3, stress);
  if (si)
    PY_Report_Real(m, "Average Effective Unit Weight", s.gamma, 5, "kN/m3");
  else
    PY_Report_Real(m, "Average Effective Unit Weight", s.gamma * 1728.0, 3, "pcf");
  PY_Report_Real(m, "Poisson's Ratio", s.nu, 4);
  PY_Report_Int(m, "Hoek-Brown Material Index, mi", std::lround(s.mi));
  PY_Report_Real(m, "Geological Strength Index, GSI", s.gsi, 3);
  PY_Report_Real(m, "H_socket", s.h, 3, Internal_Length(m));
  PY_Report_Real(m, "Blast damage factor", 0.0, 3);
  Report_Field(m, "m_b", s.mb, "");
  Report_Field(m, "a", s.a, "");
  Report_Field(m, "s", s.s, "");
  PY_Report_Real(m, "Intact Rock Modulus", s.ei, 3, stress);
  PY_Report_Real(m, s.em > 0.0 ? "Rock Mass Modulus (from input)" : "Rock Mass Modulus (computed)", s.em_used, 3,
                 stress);
  PY_Report_Real(m, "Sigma_1 for p_us", s.s1s, 3, stress);
  PY_Report_Real(m, "Sigma at H_socket/3 for p_us", s.s3s, 3, stress);
  PY_Report_Real(m, "Sigma_1 for p_ud", s.s1d, 3, stress);
  PY_Report_Real(m, "Sigma_3 used for p_ud", s.svd, 3, stress);
  PY_Report_Real(m, "Maximum interface shear stress, Tau_max", s.taumax, 3, stress);
  PY_Report_Real(m, "P_active", s.sa, 3, stress);
  PY_Report_Real(m, "Effective cohesion for p_us", s.taus, 3, stress);
  PY_Report_Real(m, "Effective friction in radians for p_us", s.phid, 5, "rad");
  PY_Report_Real(m, "Effective friction in degrees for p_us", s.phid * deg, 3, "deg");
  Report_Field(m, "C1", s.c1, line_load);
  Report_Field(m, "C2", s.c2, line_load);
  Report_Field(m, "C3", s.c3, line_load);
  Report_Field(m, "C4", s.c4, line_load);
  Report_Field(m, "C5", s.c5, line_load);
  PY_Report_Real(m, "Effective cohesion for p_ud", s.taud, 3, stress);
  PY_Report_Real(m, "Effective friction angle in radians for p_ud", s.phid, 5, "rad");
  PY_Report_Real(m, "Effective friction angle in degrees for p_ud", s.phid * deg, 3, "deg");
  PY_Report_Real(m, "p_us", s.pus, 3, line_load);
  PY_Report_Real(m, "p_ud", s.pud, 3, line_load);
  PY_Report_Real(m, s.pud > s.pus ? "p_u (shallow conditions control)" : "p_u (deep conditions control)", s.pu, 3,
                 line_load);
  PY_Report_Real(m, "K_i", s.ki, 3, stress);
  PY_Report_Multipliers(m, 3);
  Write_Empty_Lines(m.Report, 1);
  Write_Text_Line(m.Report, s.em > 0.0 ? "Computation Option 2: Input value for rock mass modulus used in computations."
                                       : "Computation Option 1: Rock mass modulus value computed internally.");

  // The deflections where p / p_u = 0.1, 0.2, ... 0.96 on the hyperbola.
  static constexpr double k_Divisor[k_Points - 2] = {
      9.0, 4.0, 2.3333333333333335, 1.5, 1.0, 0.6666666666666667, 0.4285714285714286, 0.25,
      0.17647058823529416, 0.11111111111111116, 0.09289617486338786, 0.07526881720430101,
      0.06382978723404253, 0.05263157894736836, 0.04166666666666674};
  const double yr = s.pu / s.ki;
  double y[k_Points];
  y[0] = 0.0;
  for (int k = 0; k < k_Points - 2; ++k) y[k + 1] = yr / k_Divisor[k];
  y[16] = 1.2 * yr / 0.04166666666666674;
  Fill_Printed(m, y, s.pm, s.ym, [&s](double v) { return Mass_P(s, v); });

  const PYCurve& c = m.PY.Printed;
  Print_PY_Table_Heading(m);
  Plot_Real(m.Plot, m.PY.Curve.X);
  Plot_Int(m.Plot, c.NumPoints);
  End_Plot_Record(m.Plot, std::string(si ? "Line 7:  Massive rock p-y curve depth (m), no. p-y points on curve no. "
                                         : "Line 7:  Massive rock p-y curve depth (in) , no. p-y points on curve no. ") +
                              Fmt_I(j, 0));
  const std::string units = si ? "): y (m),  p (kN/m),  for Massive Rock" : "): y (in), p (lb/in), for Massive Rock";
  for (int k = 1; k <= c.NumPoints; ++k) {
    Print_PY_Point(m, c.Y[k], c.P[k]);
    Plot_Real(m.Plot, c.Y[k]);
    Plot_Real(m.Plot, c.P[k]);
    End_Plot_Record(m.Plot, "Line 8(" + Fmt_I(k, 0) + units);
  }
}

}  // namespace

double fn_Intact_Modulus(ProblemModel& m, int a, double x) {
  const SoilPropertyPoint& top = m.SoilPoints[2 * a - 1];
  const SoilPropertyPoint& bottom = m.SoilPoints[2 * a];
  const double length = bottom.XSoil - top.XSoil;
  if (x < top.XSoil || x > bottom.XSoil || !(length > 0.0)) {
    // Ei is read between the layer's own two points only; a depth outside
    // them, or points at one depth, leave nothing to interpolate.
    const char dp = m.Report.DecimalSeparator;
    const std::string unit = Internal_Length(m);
    Input_Error_Block(m, k_Inp_Intact_Modulus_Range,
                      {"The intact rock modulus of soil layer " + Fmt_I(a, 0) +
                           " (MassRock) cannot be interpolated at depth " + Fmt_F(x, 0, 3, dp) + " " + unit + ":",
                       "the layer's property points lie at " + Fmt_F(top.XSoil, 0, 3, dp) + " " + unit + " and " +
                           Fmt_F(bottom.XSoil, 0, 3, dp) + " " + unit + "."},
                      "Check the depths of the layer and of the pile; the layer must have a thickness and hold the depth.");
    return 0.0;
  }
  return top.IntactRockModulus + (x - top.XSoil) * (bottom.IntactRockModulus - top.IntactRockModulus) / length;
}

// PY_Weak_Rock
//   Reads : the stations of layer a, the soil points (qu, gamma, RQD, k_rm),
//           KTop/KBottom (Eir), the rock layers directly above, the pile
//           width, the modifier table, the units
//   Writes: modulus mode: Es (and QSoil with soil movement) of every node of
//           the layer, Es = K_ir below y_A; print mode: the report block,
//           plot Line 7 and 17 Line 8 records per output depth; warnings
//           3071-3074, 316, 317; NumberOfCycles = 1 when it was <= 0
//   Errors: input errors 62, 16, 63, 31, 49 and those of the lookups; runtime
//           errors 20 and 22. Nodes after the failing one keep their Es.
void PY_Weak_Rock(ProblemModel& m, int a) {
  const int first = PY_First_Station(m, a), last = PY_Last_Station(m, a);
  if (first == 0) return;
  for (int j = first; j <= last; ++j) {
    Weak_Station s;
    if (!Weak_Rock_Station(m, a, j, first, s)) return;
    if (m.PY.Mode == PYMode::Print) {
      Print_Weak_Rock(m, a, j, s);
      continue;
    }
    const double ye = PY_Net_Deflection(m, j) / s.ym;
    PY_Set_Modulus(m, j, ye >= s.ya ? s.pm * Weak_P(s, ye) / (s.ym * ye) : s.kir);
  }
}

// PY_Vuggy_Limestone
//   Reads : the stations of layer a, the soil points (qu, gamma), the pile
//           width, the modifier table, the units
//   Writes: modulus mode: Es of every node of the layer from its deflection
//           (soil movement is not applied, QSoil is not written); print
//           mode: the report block and plot records; warning 308
//   Errors: those of the lookups.
void PY_Vuggy_Limestone(ProblemModel& m, int a) {
  const int first = PY_First_Station(m, a), last = PY_Last_Station(m, a);
  if (first == 0) return;
  for (int j = first; j <= last; ++j) {
    Vuggy_Station s;
    if (!Vuggy_Station_Values(m, a, j, s)) return;
    if (m.PY.Mode == PYMode::Print) {
      Print_Vuggy(m, a, j, s);
      continue;
    }
    const double ye = std::fabs(m.Nodes.Y[j]) / s.ym;
    m.Nodes.Es[j] = ye >= k_Tiny_Deflection ? s.pm * Vuggy_P(s, ye) / (s.ym * ye) : s.k1 / s.ym;
  }
}

// PY_Massive_Rock
//   Reads : the stations of layer a, the soil points (gamma, sigma_ci, mi,
//           GSI, Poisson's ratio, Ei, Em), the pile width and bending
//           stiffness, the modifier table, the units
//   Writes: modulus mode: Es of every node of the layer (QSoil is not
//           written); print mode: the report block and plot records
//   Errors: input errors 82 to 89 and 78, those of the lookups.
void PY_Massive_Rock(ProblemModel& m, int a) {
  const int first = PY_First_Station(m, a), last = PY_Last_Station(m, a);
  if (first == 0) return;
  double ei_previous = std::nan("");
  for (int j = first; j <= last; ++j) {
    Mass_Station s;
    if (!Mass_Station_Values(m, a, j, ei_previous, s)) return;
    if (m.PY.Mode == PYMode::Print) {
      Print_Massive_Rock(m, a, j, s);
      continue;
    }
    const double ye = PY_Net_Deflection(m, j) / s.ym;
    m.Nodes.Es[j] = ye >= k_Tiny_Deflection ? s.pm * Mass_P(s, ye) / (s.ym * ye) : s.ki / s.ym;
  }
}

}  // namespace tulvo
