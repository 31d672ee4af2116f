/* cemented_silt.cpp - p-y curves for cemented silt with cohesion and friction.
** Exports PY_Cemented_Silt() ("Cem Silt"), a criterion routine of the p-y
** pass (soil.h) in modulus and print mode; everything else is static.
** Units: the internal units of the run (in, lb, psi, pci or m, kN, kPa, kN/m3).
** Method: the frictional resistance of the Reese sand criterion (the smaller
** of wedge and flow, pu_phi) plus a clay-type cohesive term pu_c =
** min(c b Np, 9 c b), Np = 3 + 0.5 z_eq / b + gamma z / c. The curve is
** pm = 1.5 pu_phi + pu_c at ym = b/60 and pu = A pu_phi + pu_c from yu =
** 3b/80 on, entered from the initial line k z_eq y by one of three shapes:
**   type 1: initial line, parabola C y^(1/n) to (ym, pm), line to (yu, pu);
**   type 2: initial line to its crossing Ymu with the line through
**           (ym, pm) and (yu, pu), that line to yu, then pu;
**   type 3: initial line to its crossing Yur with pu, then pu.
** Degenerate geometry takes the limit of the construction: a flat middle
** line (m = 0) makes the parabola flat at pm (n infinite); n = 1 makes it a
** line through the origin, which leaves the initial line at 0 or never; an
** initial line parallel to the middle line never crosses it; no initial
** modulus (k z_eq = 0) or a station not below the ground surface gives no
** resistance. No modulus that is not a finite number reaches the solver.
** Limits: c and phi above zero below the layer top; the effective slope
** flatter than the friction angle and than 45 degrees. */
#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "base/errors.h"
#include "base/format.h"
#include "base/output.h"
#include "model/problem_model.h"
#include "soil/soil.h"

namespace tulvo {

namespace {

constexpr double k_Pi = 3.141592653589793;
constexpr double k_Degrees_Per_Radian = 180.0 / k_Pi;
constexpr double k_Zero = 1e-10;              // c or phi (radians) below it counts as zero
constexpr double k_Sign_Band = 1e-20;         // slopes and deflections within it count as zero
constexpr double k_Small_Deflection = 1e-14;  // below it the initial modulus k z_eq applies
constexpr double k_Above_Head = 1e-8;         // layer 1 or 2 above the pile head by more: true depths
constexpr double k_Round = 1e-9;              // relative round-off of the curve's degenerate cases
constexpr double k_Sqrt_Half = 0.7071067811865476;
constexpr int k_Points = 17;

// Above the water table when the average unit weight exceeds this.
constexpr double k_Dry_US = 0.04507112268518519;  // pci
constexpr double k_Dry_SI = 12.225;               // kN/m3
constexpr double k_Infinity = std::numeric_limits<double>::infinity();

enum class Shape { Zero, Parabolic, Tri_Linear, Bi_Linear };

// Everything computed at one station.
struct Station {
  double b = 0, gamma = 0, c = 0, phi_deg = 0, phi = 0, pm_mult = 1, ym_mult = 1;
  double k = 0, z = 0, zeq = 0, kz = 0, A = 0, B = 0;
  double pst = 0, psd = 0, pu_phi = 0, pu_c = 0, pu = 0, pm = 0, ym = 0, yu = 0;
  double m = 0, q = 0, inv_n = 0, C = 0, yk = 0, Ymu = 0, Pmu = 0, Yur = 0;
  Shape shape = Shape::Zero;
};

// Default k: the stiff-clay value by strength and loading plus a friction
// share by friction angle and water table.
double Default_K(const ProblemModel& m, double c, double phi_deg, double gamma) {
  const bool si = PY_Is_SI(m), cyclic = m.Opt.Loading != 0;
  const double b1 = si ? 47.8803 : 6.944444444444445;
  const double b2 = si ? 95.7606 : 13.88888888888889;
  const double b3 = si ? 191.5212 : 27.77777777777778;
  const int row = c < b1 ? 0 : c < b2 ? 1 : c < b3 ? 2 : 3;
  static constexpr double k_Clay[2][2][4] = {
      {{250.0, 500.0, 1000.0, 2000.0}, {100.0, 200.0, 400.0, 800.0}},                     // US static, cyclic
      {{67861.8, 135723.6, 271447.2, 542894.4}, {27144.71, 54289.4, 108578.9, 217157.7}}  // SI
  };
  static constexpr double k_Friction[2][2][3] = {
      {{25.0, 90.0, 225.0}, {20.0, 60.0, 125.0}},                          // US above water, submerged
      {{6786.18, 24430.24, 61075.6}, {5428.94, 16286.83, 33930.9}}};      // SI
  const int band = phi_deg <= 30.0 ? 0 : phi_deg <= 36.0 ? 1 : 2;
  const bool dry = gamma > (si ? k_Dry_SI : k_Dry_US);
  const int u = si ? 1 : 0;
  return k_Clay[u][cyclic ? 1 : 0][row] + k_Friction[u][dry ? 0 : 1][band];
}

// Soil reaction at deflection y >= 0 on the unscaled curve.
double P_Of_Y(const Station& s, double y) {
  switch (s.shape) {
    case Shape::Zero:
      return 0.0;
    case Shape::Parabolic:
      if (y < s.yk) return s.kz * y;
      if (y <= s.ym) return s.C * std::pow(y, s.inv_n);
      if (y <= s.yu) return s.pm + s.m * (y - s.ym);
      return s.pu;
    case Shape::Tri_Linear:
      if (y < s.Ymu) return s.kz * y;
      if (y < s.yu) return s.Pmu + s.m * (y - s.Ymu);
      return s.pu;
    case Shape::Bi_Linear:
      return y < s.Yur ? s.kz * y : s.pu;
  }
  return 0.0;
}

void Write_Both(ProblemModel& m, const std::vector<std::string>& lines) {
  for (OutputFile* f : {&m.RunMsg, &m.Report})
    for (const std::string& l : lines) {
      if (l.empty())
        Write_Empty_Lines(*f, 1);
      else
        Write_Text_Line(*f, l);
    }
}

void Cohesion_Error(ProblemModel& m, int a, double x, double c) {
  Begin_Error_Block(m);
  const char dp = m.Report.DecimalSeparator;
  const std::string layer = Fmt_I(a, 0);
  Write_Both(m, {"**** Input Data Error No. 48 ****", "",
                 "Problem:  A negative or zero value of cohesion was input for Layer " + layer + ",",
                 "          a soil defined as cemented silt.", "",
                 "          Layer = " + layer + ", Depth = " + Fmt_F(PY_Long_Length(m, x), 0, 3, dp) + " " +
                     std::string(Trim_Right(m.Labels->LongLength)) + ", c = " + Fmt_F(c, 0, 4, dp) + " " +
                     std::string(Trim_Right(m.Labels->Stress)),
                 "", "Solution: Please revise and correct the input data. ",
                 "          Both cohesion and friction angle should be non-zero for cemented silt."});
  Stop_Input_Error(m, k_Inp_Silt_Cohesion);
}

void Friction_Error(ProblemModel& m) {
  Begin_Error_Block(m);
  Write_Both(m, {"**** Input Data Error No. 10 ****", "",
                 "Problem:  A negative or zero value was input for the friction angle for a silt.", "",
                 "Solution:  Please revise and correct the input data. ",
                 "Both cohesion and friction angle must be non-zero for the cemented silt soil."});
  Stop_Input_Error(m, k_Inp_Silt_Friction);
}

void Slope_Error(ProblemModel& m, int a) {
  Begin_Error_Block(m);
  Write_Both(m, {"**** Runtime Error No. 23 ****", "",
                 "A runtime error occurred due to the input ground slope angle being greater ",
                 "than the angle of friction for cemented silt for layer " + Fmt_I(a, 0) + ".", "",
                 "Problem:  The angle of the ground slope can not be greater than the angle of ",
                 "          friction for cemented silt.", "",
                 "Solution: Set the value for slope angle to be less than the angle of friction ",
                 "          or convert the layer into an equivalent strength clay layer.", ""});
  Stop_Runtime_Error(m, k_Run_Cemented_Silt_Slope);
}

void Cohesionless_Slope_Error(ProblemModel& m, int a) {
  Begin_Error_Block(m);
  Write_Both(m, {"**** Input Data Error No. 11 ****", "",
                 "An error was detected in the input data when computing a p-y.",
                 "curve using the criteria for silt for layer " + Fmt_I(a, 0) + ".", "",
                 "Problem:  The angle of the ground slope can not be greater ",
                 "than the internal friction angle of cohesionless silt.", "",
                 "Solution:  Set the value for slope angle to be less than ", "the angle of friction.", ""});
  Stop_Input_Error(m, k_Inp_Silt_Slope);
}

// Layer k at x: linear between the layer's top and bottom values; a bottom
// value of 0 takes the top value (stored back). 0 when none was given.
double Layer_K(ProblemModel& m, int a, double x) {
  SoilLayer& l = m.Layers[a];
  if (l.KTop <= 0.0) return 0.0;
  if (l.KBottom == 0.0) l.KBottom = l.KTop;
  const double t = l.XLayerBottom - l.XLayerTop;
  if (l.KTop == l.KBottom || t <= 0.0) return l.KTop;
  return l.KTop + (x - l.XLayerTop) * (l.KBottom - l.KTop) / t;
}

// The cohesive sloping-ground factor for the side the pile moves towards.
double Clay_Slope_Factor(double y_s, double theta) {
  const double t = std::fabs(theta);
  const double F1 = 1.0 / (1.0 + std::tan(t));
  const double F2 = std::cos(t) * k_Sqrt_Half / std::cos(t + k_Pi / 4.0);
  const bool up = theta > k_Sign_Band;
  return y_s > k_Sign_Band ? (up ? F1 : F2) : (up ? F2 : F1);
}

// Steps 10 to 12: the curve parameters and its shape. Returns false when
// the shape cannot be determined.
bool Build_Curve(Station& s) {
  s.ym = s.b / 60.0;
  s.yu = 3.0 * s.b / 80.0;
  s.m = (s.pu - s.pm) / (s.yu - s.ym);
  s.q = s.pm - s.ym * s.m;
  if (s.z <= 0.0 || !(s.kz > 0.0) || !(s.pm > 0.0)) {
    // No initial modulus, no soil above the station or no resistance at all.
    s.shape = Shape::Zero;
    return true;
  }
  // 1/n; a flat middle line makes n infinite and the parabola flat at pm.
  s.inv_n = std::fabs(s.m) * s.ym / s.pm;
  s.C = s.pm / std::pow(s.ym, s.inv_n);
  // n within round-off of 1: the exponent n/(n-1) is unbounded with a sign
  // that round-off would choose; the parabola is the line C y through the
  // origin, which lies under the initial line from 0 on, or never meets it.
  if (std::fabs(s.inv_n - 1.0) <= k_Round)
    s.yk = s.C <= s.kz ? 0.0 : k_Infinity;
  else
    s.yk = std::pow(s.C / s.kz, 1.0 / (1.0 - s.inv_n));
  const double den = s.kz - s.m;
  if (std::fabs(den) <= k_Round * std::max(s.kz, std::fabs(s.m)))
    // Parallel lines: one line (the segment starts on the initial line), or no crossing.
    s.Ymu = std::fabs(s.q) <= k_Round * s.pm ? s.ym : k_Infinity;
  else
    s.Ymu = s.q / den;
  s.Yur = s.pu / s.kz;
  if (s.Ymu < s.ym || s.Ymu >= s.yu) {
    if (s.Yur >= s.yu) {
      s.shape = Shape::Bi_Linear;
      return true;
    }
    if (s.yk >= 0.0 && s.yk < s.ym) {
      s.shape = Shape::Parabolic;
      return true;
    }
    return false;
  }
  s.Pmu = s.kz * s.Ymu;
  s.shape = s.Yur < s.yu ? Shape::Tri_Linear : Shape::Bi_Linear;
  return true;
}

// Steps 1 to 12 at station j of layer a. Returns false after an error,
// with shape_failed set when only the shape could not be determined.
bool Compute_Station(ProblemModel& m, int a, int j, Station& s, bool& shape_failed) {
  PY_Begin_Station(m, j);
  PYCurveState& cs = m.PY.Curve;
  const double x = cs.X;
  const bool si = PY_Is_SI(m);

  s.b = PY_Pile_Width(m, cs.XPile);
  s.pm_mult = fn_P_Multiplier(m, x);
  s.ym_mult = fn_Y_Multiplier(m, x);
  if (m.ErrorNumber > 0) return false;
  s.gamma = fn_Gamma_Avg(m, x);
  if (m.ErrorNumber > 0) return false;
  s.c = fn_c(m, x);
  if (m.ErrorNumber > 0) return false;
  if (s.c < k_Zero && x > m.Layers[a].XLayerTop) {
    Cohesion_Error(m, a, x, s.c);
    return false;
  }
  s.phi_deg = fn_Phi(m, x);
  if (m.ErrorNumber > 0) return false;
  s.phi = s.phi_deg / k_Degrees_Per_Radian;
  if (s.phi < k_Zero) {
    Friction_Error(m);
    return false;
  }

  s.k = Layer_K(m, a, x);
  if (m.Layers[a].KTop <= 0.0) {
    if (!si && m.Opt.IUNITS != k_Units_US) {
      Runtime_Error_Block(m, k_Run_Default_K_Generic_Units,
                          {"Generic units have been selected with default values of k for a layer",
                           "of cemented silt. No default k exists in generic units."},
                          "Select US customary or SI units, or enter a non-zero k for the layer.");
      return false;
    }
    s.k = Default_K(m, s.c, s.phi_deg, s.gamma);
  }

  s.z = cs.Z;
  s.zeq = PY_Equivalent_Depth(m, a, k_Above_Head);
  s.kz = s.k * s.zeq;
  const bool cyclic = m.Opt.Loading != 0;
  Sand_Table_A_B(s.zeq / s.b, cyclic, s.A, s.B);

  const double theta = cs.EffectiveSlope, t = std::fabs(theta);
  if (t > s.phi) {
    Slope_Error(m, a);
    return false;
  }
  const double ct = std::cos(t), cp = std::cos(s.phi);
  if (ct * ct - cp * cp < k_Zero && s.c <= 0.0) {
    Cohesionless_Slope_Error(m, a);
    return false;
  }
  // The cohesive slope factor has no meaning at 45 degrees or more.
  if (!PY_Clay_Slope_Ok(m, a)) return false;

  const double y_s = PY_Station_Deflection(m, j);
  Sand_Wedge_And_Flow(s.phi, s.gamma, s.z, s.zeq, s.b, theta, y_s, s.pst, s.psd);
  s.pu_phi = std::min(s.pst, s.psd);
  // Without cohesion (allowed at the layer top) gamma z / c has no value;
  // the cohesive term is then zero.
  if (s.c > 0.0) {
    double Np = 0.5 * s.zeq / s.b + 3.0 + s.gamma * s.z / s.c;
    if (t > k_Sign_Band) Np *= Clay_Slope_Factor(y_s, theta);
    s.pu_c = std::min(s.c * s.b * Np, 9.0 * s.c * s.b);
  }
  s.pu = s.A * s.pu_phi + s.pu_c;
  s.pm = 1.5 * s.pu_phi + s.pu_c;
  shape_failed = !Build_Curve(s);

  cs.b = s.b;
  cs.c = s.c;
  cs.GammaAvg = s.gamma;
  cs.Zeq = s.zeq;
  cs.PMultiplier = s.pm_mult;
  cs.YMultiplier = s.ym_mult;
  return !shape_failed;
}

// The report lines from "Soil Layer Number" to "Pu = A Pu,phi + Pu,c".
void Report_Parameters(ProblemModel& m, int a, const Station& s) {
  const bool si = PY_Is_SI(m), us = m.Opt.IUNITS == k_Units_US;
  const Unit_Labels& u = *m.Labels;
  const std::string long_unit(Trim_Right(u.LongLength)), length(Trim_Right(u.ResultLength));
  const std::string line_load(Trim_Right(u.ForcePerLength)), stress(Trim_Right(u.Stress));
  const std::string layer = Fmt_I(a, 0);
  const double top = m.Layers[a].EquivalentDepthTop;
  PY_Report_Layer_And_Depths(m, a, false);
  PY_Report_Real(m, "Equiv. depth of top of Layer " + layer + " below pile head", PY_Long_Length(m, m.XGS + top), 3,
                 long_unit);
  PY_Report_Real(m, "Equiv. depth of top of Layer " + layer + " below ground surface", PY_Long_Length(m, top), 3,
                 long_unit);
  PY_Report_Real(m, "Equiv. depth of p-y curve below ground surface", PY_Long_Length(m, s.zeq), 3, long_unit);
  if (si)
    PY_Report_Real(m, "Pile diameter", s.b * 1000.0, 3, "mm");
  else
    PY_Report_Real(m, "Pile diameter", s.b, 3, "in");
  if (us) {
    PY_Report_Real(m, "Avg. eff. unit weight to depth ", s.gamma, 5, "pci");
    PY_Report_Real(m, "Average Effective Unit Weight", s.gamma * 1728.0, 3, "pcf");
  }
  PY_Report_Real(m, "Undrained cohesion", s.c, 4, stress);
  if (us) PY_Report_Real(m, "Undrained cohesion", s.c * 144.0, 3, "psf");
  PY_Report_Real(m, "Angle of friction, phi", s.phi_deg, 3, "deg.");
  PY_Report_Real(m, "k (interp. from input)", s.k, 3, std::string(Trim_Right(u.UnitWeight)));
  PY_Report_Real(m, "x/B ratio", s.zeq / s.b, 4);
  PY_Report_Real(m, "A parameter = fn(x/B)", s.A, 4);
  PY_Report_Real(m, "B parameter = fn(x/B)", s.B, 4);
  PY_Report_Real(m, "ym = b/60", s.ym, 5, length);
  PY_Report_Real(m, "yu = 3b/80", s.yu, 5, length);
  PY_Report_Real(m, "Pu,phi", s.pu_phi, 3, line_load);
  PY_Report_Real(m, "Pu,c", s.pu_c, 3, line_load);
  PY_Report_Real(m, "Pm = 1.5 Pu,phi + 1.0 Pu,c", s.pm, 3, line_load);
  PY_Report_Real(m, "Pu = A Pu,phi + Pu,c", s.pu, 3, line_load);
}

void Shape_Error(ProblemModel& m, int a, const Station& s) {
  Begin_Error_Block(m);
  for (OutputFile* f : {&m.Report, &m.RunMsg}) {
    Write_Empty_Lines(*f, 2);
    Write_Text_Line(*f, "**** Runtime Error No. 46 ****");
    Write_Empty_Lines(*f, 1);
    Write_Text_Line(*f, "Problem:  The curve shape could not be determined for cemented c-phi soil p-y curve.");
    Write_Text_Line(*f, "Solution: Check the input data for the cemented c-phi soil layers.");
    Write_Empty_Lines(*f, 1);
  }
  Report_Parameters(m, a, s);
  Stop_Runtime_Error(m, k_Run_Cemented_Silt_Shape);
}

void Set_Node_Modulus(ProblemModel& m, int i, const Station& s) {
  const double y_e = PY_Net_Deflection(m, i) / s.ym_mult;
  const double es = y_e >= k_Small_Deflection ? s.pm_mult * P_Of_Y(s, y_e) / (s.ym_mult * y_e)
                                              : (s.shape == Shape::Zero ? 0.0 : s.kz);
  if (!std::isfinite(es)) {
    PY_Modulus_Not_Finite_Error(m, "cemented silt", i);
    return;
  }
  if (es < 0.0) Write_Text_Line(m.RunMsg, "An error ocurred");
  PY_Set_Modulus(m, i, es);
}

void Print_Block(ProblemModel& m, int a, int j, const Station& s) {
  const Unit_Labels& u = *m.Labels;
  const std::string length(Trim_Right(u.ResultLength)), line_load(Trim_Right(u.ForcePerLength));
  PY_Report_Title(m, m.Opt.Loading != 0 ? "p-y Curve Computed Using the Cyclic Criteria for Cemented Silt"
                                        : "p-y Curve Computed Using the Static Criteria for Cemented Silt");
  Report_Parameters(m, a, s);
  double y[k_Points + 1] = {};
  switch (s.shape) {
    case Shape::Parabolic:
      Write_Text_Line(m.Report, "This is a type 1 curve, including the parabolic section, with Yk < Ym < Yu.");
      PY_Report_Real(m, "Slope m from point m to point u", s.m, 3, line_load + "/" + length);
      // A flat middle line makes n infinite: printed as 0 with its inverse.
      PY_Report_Real(m, "Parabola exponent n", s.inv_n > 0.0 ? 1.0 / s.inv_n : 0.0, 4);
      PY_Report_Real(m, "S", s.C, 3);
      PY_Report_Real(m, "yk", s.yk, 5, length);
      PY_Report_Real(m, "Pk", s.kz * s.yk, 3, line_load);
      y[2] = s.yk;
      for (int k = 3; k <= 14; ++k) y[k] = s.yk + (k - 2) * (s.ym - s.yk) / 13.0;
      y[15] = s.ym;
      y[16] = s.yu;
      y[17] = 1.05 * s.yu;
      break;
    case Shape::Tri_Linear:
      Write_Text_Line(m.Report, "This is a type 2 (tri-linear) curve with Ym < Ymu < Yu.");
      PY_Report_Real(m, "Ymu", s.Ymu, 5, length);
      PY_Report_Real(m, "Pmu", s.Pmu, 3, line_load);
      for (int k = 1; k <= 14; ++k) y[k] = (k - 1) * s.Ymu / 14.0;
      y[15] = s.Ymu;
      y[16] = s.yu;
      y[17] = 1.05 * s.yu;
      break;
    case Shape::Bi_Linear:
    case Shape::Zero: {
      Write_Text_Line(m.Report, "This is a type 3 (bi-linear) curve with Yu < Yur.");
      if (s.shape == Shape::Zero)
        Write_Text_Line(m.Report, "There is no initial modulus k z here, so the curve gives no soil resistance.");
      // A zero curve is printed over the same range as a curve reaching pu at yu.
      const double yr = s.shape == Shape::Zero ? s.yu : s.Yur;
      if (s.shape == Shape::Bi_Linear) {
        PY_Report_Real(m, "Yur", s.Yur, 5, length);
        PY_Report_Real(m, "Pur", s.pu, 3, line_load);
      }
      for (int k = 1; k <= 16; ++k) y[k] = (k - 1) * yr / 15.0;
      y[17] = 1.05 * yr;
      break;
    }
  }
  PY_Report_Multipliers(m, 3);
  PYCurve& c = m.PY.Printed;
  c.NumPoints = k_Points;
  for (int k = 1; k <= k_Points; ++k) {
    c.Y[k] = s.ym_mult * y[k];
    c.P[k] = s.pm_mult * P_Of_Y(s, y[k]);
  }
  PY_Write_Printed_Curve(m, j, "Line 7:  Cemented silt p-y curve depth (in), no. p-y points on curve no. ",
                         "cemented c-phi");
}

}  // namespace

bool Cemented_Silt_Curve(double pu, double pm, double b, double z, double kz, double y, double& p, int& type) {
  Station s;
  s.pu = pu;
  s.pm = pm;
  s.b = b;
  s.z = z;
  s.kz = kz;
  p = 0.0;
  type = 0;
  if (!Build_Curve(s)) return false;
  type = s.shape == Shape::Parabolic ? 1 : s.shape == Shape::Tri_Linear ? 2 : s.shape == Shape::Bi_Linear ? 3 : 0;
  p = P_Of_Y(s, y);
  return true;
}

// PY_Cemented_Silt
//   Reads : the stations of layer a (nodes or output depths), the soil points
//           (gamma, c, phi), KTop and KBottom of the layer, the pile width,
//           the modifier table, the slope and batter, b_Cyclic,
//           RockLayerCount and the equivalent top of the layer
//   Writes: modulus mode: Es (and QSoil with soil movement) of every node of
//           the layer, "An error ocurred" in the run messages for a negative
//           modulus; print mode: one report block, plot Line 7 and 17 Line 8
//           records per output depth. KBottom = 0 takes KTop when KTop > 0.
//   Errors: input errors 48 (c <= 0 below the layer top), 10 (phi <= 0), 11
//           (no cohesion on a slope as steep as phi), 51 (slope of 45 degrees
//           or more); runtime errors 23 (slope steeper than phi), 46 (curve
//           shape undetermined), 13 (default k in generic units), 28 (a
//           modulus that is not a finite number); those of the lookups.
void PY_Cemented_Silt(ProblemModel& m, int a) {
  const int first = PY_First_Station(m, a), last = PY_Last_Station(m, a);
  if (first == 0) return;
  for (int j = first; j <= last; ++j) {
    Station s;
    bool shape_failed = false;
    if (!Compute_Station(m, a, j, s, shape_failed)) {
      if (shape_failed && m.ErrorNumber == 0) Shape_Error(m, a, s);
      return;
    }
    if (m.PY.Mode == PYMode::Print)
      Print_Block(m, a, j, s);
    else
      Set_Node_Modulus(m, j, s);
    if (m.ErrorNumber > 0) return;
  }
}

}  // namespace tulvo
