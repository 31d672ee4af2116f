/* sand.cpp - p-y curves for sand.
** Exports PY_Sand() ("Sand    ") and PY_API_Sand() ("API Sand"), both
** criterion routines of the p-y pass (soil.h) in modulus and print mode, and
** the empirical factors of the "Sand    " criterion, Sand_Table_A_B() and
** Sand_Polynomial_A_B() (shared with the layering correction); everything
** else is static.
** Units: the internal units of the run (in, lb, pci or m, kN, kN/m3).
** Method: both criteria take the ultimate resistance as the smaller of a
** wedge resistance pst (with a sloping-ground form that depends on the side
** the pile moves towards) and a flow-around resistance psd.
**   "Sand    " (Reese, Cox and Koop 1974): pu = A ps, pm = B ps; a straight
**   line k z y, a parabola C y^(1/n) up to ym = b/60, a line up to yu =
**   3b/80 and pu beyond; A and B interpolated in their table at z_eq/b.
**   "API Sand" (API RP-2A): p = A pu tanh(k z y / (A pu)), A = 0.9 cyclic,
**   else max(0.9, 3 - 0.8 z/b).
** k comes from the layer (linear through it) or, when not given, from a
** default that depends on the friction angle and on whether the soil lies
** below the water table (judged from the average unit weight).
** Limits: friction angle above zero; the effective slope (ground slope
** minus pile batter) flatter than the friction angle; k not negative. */
#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "base/errors.h"
#include "base/format.h"
#include "base/output.h"
#include "model/problem_model.h"
#include "soil/soil.h"

namespace tulvo {

namespace {

constexpr double k_Pi = 3.141592653589793;
constexpr double k_Degrees_Per_Radian = 180.0 / k_Pi;
constexpr double k_K0 = 0.4;
constexpr double k_Small_Deflection = 1e-14;  // below it the initial modulus k z applies
constexpr double k_Zero_Angle = 1e-10;        // a friction angle below it counts as zero (radians)
constexpr double k_Slope_Margin = 1e-10;      // least cos^2|t| - cos^2(phi) of a stable slope
constexpr double k_Flat_Reese = 1e-15;        // |t| at or below it: flat ground ("Sand    ")
constexpr double k_Flat_API = 1e-10;          // the same for "API Sand", and for Ka
constexpr double k_Sign_Band = 1e-14;         // deflections and slopes within it count as zero
constexpr double k_D_Usable = 1e-20;          // D at or below it: the sloping form has no meaning
constexpr double k_D_Flow = 1e-10;            // D at or below it on a slope: the flow resistance governs
constexpr double k_Above_Head = 1e-8;         // layer 1 or 2 above the pile head by more: true depths
constexpr double k_API_Zero_Depth = 1e-10;    // "API Sand" gives no resistance above this depth
constexpr int k_Points = 17;

// Default k: below the water table when the average unit weight is at most this.
constexpr double k_Submerged_US = 0.045;    // pci
constexpr double k_Submerged_SI = 12.225;   // kN/m3
constexpr double k_KN_M3_Per_Pci = 271.4471378;
constexpr double k_Default_K_Bend = 27.6423;  // degrees: the linear part ends here

enum class Variant { Reese, API };

// Earth-pressure terms of a friction angle phi (radians) on a slope |t|.
struct Earth {
  double phi = 0, alpha = 0, beta = 0;
  double tan_phi = 0, sin_beta = 0, cos_alpha = 0, tan_alpha = 0, tan_beta = 0, tan_beta_minus_phi = 0;
  double Ka0 = 0, Kp = 0, Ka = 0;  // Ka: the active coefficient on the slope (Ka0 on flat ground)
};

Earth Earth_Of(double phi, double slope) {
  Earth e;
  e.phi = phi;
  e.alpha = phi / 2.0;
  e.beta = k_Pi / 4.0 + phi / 2.0;
  e.tan_phi = std::tan(phi);
  e.sin_beta = std::sin(e.beta);
  e.cos_alpha = std::cos(e.alpha);
  e.tan_alpha = std::tan(e.alpha);
  e.tan_beta = std::tan(e.beta);
  e.tan_beta_minus_phi = std::tan(e.beta - phi);
  const double ta = std::tan(k_Pi / 4.0 - phi / 2.0);
  e.Ka0 = ta * ta;
  e.Kp = e.tan_beta * e.tan_beta;
  const double t = std::fabs(slope);
  if (t <= k_Flat_API) {
    e.Ka = e.Ka0;
  } else {
    const double c = std::cos(t), cp = std::cos(phi);
    const double root = std::sqrt(c * c - cp * cp);
    e.Ka = (c - root) * c / (c + root);
  }
  return e;
}

// Wedge and flow resistances at one station.
struct Resistance {
  double pst = 0, psd = 0;
};

// The sloping-ground form of the wedge resistance selects D = 1 + T or 1 - T
// by the side the pile moves towards (y_s) and the sign of the slope.
bool Slope_Adds(Variant v, double y_s, double theta) {
  if (v == Variant::Reese) return (y_s > k_Sign_Band) == (theta > k_Sign_Band);
  if (y_s >= -k_Sign_Band) return theta > k_Sign_Band;  // a deflection within the band counts as positive
  return theta < k_Sign_Band;
}

Resistance Wedge_And_Flow(Variant v, const Earth& e, double gamma, double z, double zeq, double b, double theta,
                          double y_s) {
  Resistance r;
  const double tb = e.tan_beta, tbp = e.tan_beta_minus_phi;
  r.pst = gamma * z *
          (k_K0 * zeq * e.tan_phi * e.sin_beta / (tbp * e.cos_alpha) + (tb / tbp) * (b + zeq * tb * e.tan_alpha) +
           k_K0 * zeq * tb * (e.tan_phi * e.sin_beta - e.tan_alpha) - e.Ka * b);
  const double kp2 = e.Kp * e.Kp;
  r.psd = (k_K0 * e.tan_phi * kp2 + e.Ka0 * (kp2 * kp2 - 1.0)) * b * gamma * z;
  const double t = std::fabs(theta);
  if (t <= (v == Variant::Reese ? k_Flat_Reese : k_Flat_API)) return r;
  const double T = std::tan(t) * tb;
  const double D = Slope_Adds(v, y_s, theta) ? 1.0 + T : 1.0 - T;
  if (D > k_D_Usable) {
    const double D1 = T / D;
    const double f = 4.0 * D1 * D1 * D1 - 3.0 * D1 * D1 + 1.0;
    r.pst = gamma * z *
            ((tb / tbp) * (b + zeq * e.tan_alpha * tb / D) / D - e.Ka * b +
             k_K0 * zeq * e.tan_phi * e.sin_beta * f / (e.cos_alpha * tbp) +
             k_K0 * zeq * tb * (e.tan_phi * e.sin_beta - e.tan_alpha) * f);
  }
  if (D <= k_D_Flow && t > k_Flat_API) r.pst = r.psd;
  return r;
}

// Runtime error 13: no default k in generic units.
void Generic_Units_Error(ProblemModel& m) {
  Begin_Error_Block(m);
  for (OutputFile* f : {&m.Report, &m.RunMsg}) {
    Write_Empty_Lines(*f, 2);
    Write_Text_Line(*f, "**** Runtime Error No. 13 ****");
    Write_Empty_Lines(*f, 1);
    Write_Text_Line(*f, "Problem:  Generic units have been selected for use in computations in      ");
    Write_Text_Line(*f, "combination with default values of k for a layer classified as API sand    ");
    Write_Text_Line(*f, "criteria. This combination of data cannot be used because Tulvo cannot     ");
    Write_Text_Line(*f, "compute default values of subgrade modulus in generic units.               ");
    Write_Empty_Lines(*f, 1);
    Write_Text_Line(*f, "Solution:  You must select either US customary for SI units for the        ");
    Write_Text_Line(*f, "units of computation to use a default value for subgrade subgrade modulus  ");
    Write_Text_Line(*f, "for the API sand criteria or enter an appropriate proper value by entering ");
    Write_Text_Line(*f, "a non-zero for k.");
  }
  Stop_Runtime_Error(m, k_Run_Default_K_Generic_Units);
}

// Default_K
//   Reads : the unit system
//   Returns the default initial modulus of subgrade reaction (pci or kN/m3)
//   for the friction angle phi (radians) and the average effective unit
//   weight gamma: a fit through the recommended values for sand below the
//   water table (gamma at most 0.045 pci, 12.225 kN/m3) or above it.
//   Errors: runtime error 13 in generic units; returns 0.
double Default_K(ProblemModel& m, double phi, double gamma) {
  const bool si = PY_Is_SI(m);
  if (!si && m.Opt.IUNITS != k_Units_US) {
    Generic_Units_Error(m);
    return 0.0;
  }
  const double d = phi * k_Degrees_Per_Radian;
  const bool submerged = gamma <= (si ? k_Submerged_SI : k_Submerged_US);
  double k;
  if (d < k_Default_K_Bend)
    k = submerged ? d * 10.206825192482938 / k_Default_K_Bend : d * 10.206780684071944 / k_Default_K_Bend;
  else if (d <= 45.0)
    k = submerged ? ((0.0166 * d - 1.55262) * d + 58.42955) * d - 769.18353 : (0.4168 * d - 8.1254) * d - 83.664;
  else
    k = submerged ? 228.76572 : 394.713;
  return si ? k * k_KN_M3_Per_Pci : k;
}

// Input error 52: a negative k at the top or the bottom of layer a.
bool K_Not_Negative(ProblemModel& m, int a) {
  const SoilLayer& l = m.Layers[a];
  if (!(l.KTop < 0.0) && !(l.KBottom < 0.0)) return true;
  const char dp = m.Report.DecimalSeparator;
  const std::string unit(Trim_Right(m.Labels->UnitWeight));
  // The line of the negative value, as it was read.
  const std::string read_from =
      l.KTop < 0.0 ? "The k at the top is read from " + Where_In(l.TopLine, "SOIL LAYERS") +
                         (l.KBottom < 0.0 ? ", the k at the bottom from line " + Fmt_I(l.BottomLine, 0) : "") + "."
                   : "The k at the bottom is read from " + Where_In(l.BottomLine, "SOIL LAYERS") + ".";
  Input_Error_Block(m, k_Inp_Sand_Negative_K,
                    {"A negative modulus of subgrade reaction k was input for sand layer " + Fmt_I(a, 0) + ":",
                     "k at the top = " + Fmt_List_Real(l.KTop, dp) + " " + unit + ", k at the bottom = " +
                         Fmt_List_Real(l.KBottom, dp) + " " + unit + ".",
                     read_from, "A negative k gives negative soil moduli; enter 0 to use the default k."},
                    "Enter a positive k, or 0 for the internal default, at both ends of the layer.");
  return false;
}

// Everything computed at one station.
struct Station {
  double b = 0, gamma = 0, phi_deg = 0, phi = 0, pm = 1, ym = 1;
  double k = 0, z = 0, zeq = 0, kz = 0;
  bool default_k = false;
  Earth e;
  Resistance r;
  double ps = 0, A = 0, B = 0, pu = 0;
  // "Sand    "
  double pm_ = 0, ym_ = 0, yu = 0, m_ = 0, n = 0, C = 0, yk = 0, Pk = 0;
  // "API Sand"
  double C1 = 0, C2 = 0, C3 = 0, pus = 0, pud = 0;
};

// The four segments of the Reese curve at y >= 0 (unscaled), before the
// initial line k z y caps them. A curve whose parameters are not numbers has
// no segment at y: the result is not a number, so that the caller sees it.
double Reese_Segments(const Station& s, double y) {
  if (y <= s.yk && y < s.ym_) return s.kz * y;
  if (y > s.yk && y <= s.ym_) return s.n == 0.0 ? 0.0 : s.C * std::pow(y, 1.0 / s.n);
  if (y > s.ym_ && y <= s.yu) return s.pm_ + s.m_ * (y - s.ym_);
  if (y > s.yu) return s.pu;
  if (y <= s.yk) return s.kz * y;  // y = ym inside the initial line
  return std::numeric_limits<double>::quiet_NaN();
}

// Reese curve at y >= 0 (unscaled).
double Reese_Curve(const Station& s, double y) {
  const double pc = Reese_Segments(s, y);
  if (std::isnan(pc)) return pc;
  return std::min(s.kz * y, pc);
}

// API curve at y >= 0 (unscaled). No resistance above the ground surface or
// without an ultimate resistance.
double API_Curve(const Station& s, double y) {
  if (s.z < k_API_Zero_Depth || s.pu == 0.0) return 0.0;
  return s.pu * std::tanh(s.kz * y / s.pu);
}

// Input error 8 ("Sand    ", zero friction angle).
void Reese_Friction_Error(ProblemModel& m) {
  Begin_Error_Block(m);
  OutputFile& f = m.RunMsg;
  Write_Text_Line(f, "**** Input Data Error No. 8 ****");
  Write_Empty_Lines(f, 1);
  Write_Text_Line(f, "An error was detected in the input data for friction angle.");
  Write_Text_Line(f, "Problem:  Zero was input for the friction angle for a sand when computing ");
  Write_Text_Line(f, "          a p-y curve using the Reese et al. criteria.");
  Write_Empty_Lines(f, 1);
  Write_Text_Line(f, "Solution: Check values of soil strength values and revise the input data.");
  Write_Empty_Lines(f, 1);
  Stop_Input_Error(m, k_Inp_Sand_Friction);
}

// The two lines that compare the ground slope with the friction angle.
std::string Slope_Text(const ProblemModel& m, char dp) {
  return Fmt_F(m.SlopeAngle * k_Degrees_Per_Radian, 0, 2, dp);
}

// Input error 9 ("Sand    ", slope steeper than the friction angle).
void Reese_Slope_Error(ProblemModel& m, int a, double phi_deg) {
  Begin_Error_Block(m);
  const bool steep = phi_deg < m.SlopeAngle * k_Degrees_Per_Radian;
  for (OutputFile* f : {&m.Report, &m.RunMsg}) {
    const char dp = f->DecimalSeparator;
    Write_Text_Line(*f, "**** Input Data Error No. 9 ****");
    Write_Empty_Lines(*f, 1);
    Write_Text_Line(*f, "An error was found in the input data when computing a p-y curve using the ");
    Write_Text_Line(*f, "Reese sand criteria for layer " + Fmt_I(a, 0) + ".");
    Write_Empty_Lines(*f, 1);
    Write_Text_Line(*f, "Problem:  The angle of the ground slope can not be greater than the ");
    Write_Text_Line(*f, "          friction angle of the sand because the slope would be unstable.");
    Write_Empty_Lines(*f, 1);
    Write_Text_Line(*f, "Solution: Set the value for slope angle to be less than the angle of friction.");
    Write_Empty_Lines(*f, 1);
    if (steep) {
      Write_Text_Line(*f, "In this case, the ground slope angle for layer " + Fmt_I(a, 0) + " is " + Slope_Text(m, dp) +
                              " degrees ");
      Write_Text_Line(*f, "and is greater than the sand's friction angle of " + Fmt_F(phi_deg, 0, 2, dp) + " degrees. ");
      Write_Empty_Lines(*f, 1);
      Write_Text_Line(*f, "The friction angle of this sand must be higher than the ground slope angle.");
    }
  }
  Stop_Input_Error(m, k_Inp_Sand_Slope);
}

// Input error 1 ("API Sand", zero friction angle below the first station).
void API_Friction_Error(ProblemModel& m, int a) {
  Begin_Error_Block(m);
  for (OutputFile* f : {&m.Report, &m.RunMsg}) {
    Write_Text_Line(*f, "**** Input Data Error No. 1 ****");
    Write_Empty_Lines(*f, 1);
    Write_Text_Line(*f, "An error was detected in the input data when computing a p-y.");
    Write_Text_Line(*f, "curve using the API sand criteria for layer " + Fmt_I(a, 0) + ".");
    Write_Empty_Lines(*f, 1);
    Write_Text_Line(*f, "Problem:  A zero was input for the friction angle for sand.");
    Write_Empty_Lines(*f, 1);
    Write_Text_Line(*f, "Solution:  Check the friction angle values and revise the ");
    Write_Text_Line(*f, "data to correct this problem.");
    Write_Empty_Lines(*f, 1);
  }
  Stop_Input_Error(m, k_Inp_API_Sand_Friction);
}

// Input error 2 ("API Sand", slope steeper than the friction angle).
void API_Slope_Error(ProblemModel& m, int a, double phi_deg) {
  Begin_Error_Block(m);
  const bool steep = phi_deg < m.SlopeAngle * k_Degrees_Per_Radian;
  for (OutputFile* f : {&m.Report, &m.RunMsg}) {
    const char dp = f->DecimalSeparator;
    Write_Text_Line(*f, "**** Input Data Error No. 2 ****");
    Write_Empty_Lines(*f, 1);
    Write_Text_Line(*f, "An error was detected in the input data when computing a p-y curve using the ");
    Write_Text_Line(*f, "API criteria for sand for layer " + Fmt_I(a, 0) + ".");
    Write_Empty_Lines(*f, 1);
    Write_Text_Line(*f, "Problem:  The combined angles of pile batter and ground slope can not be ");
    Write_Text_Line(*f, "          greater than the internal friction angle of the sand.");
    Write_Empty_Lines(*f, 1);
    Write_Text_Line(*f, "Solution: Set the combined values for pile batter and ground slope angle to ");
    Write_Text_Line(*f, "          be less than the angle of friction.");
    Write_Empty_Lines(*f, 1);
    if (steep) {
      Write_Text_Line(*f, "In this case, for layer " + Fmt_I(a, 0) + " the ground slope angle is " + Slope_Text(m, dp) +
                              " degrees ");
      Write_Text_Line(*f, "and is greater than the friction angle of " + Fmt_F(phi_deg, 0, 2, dp) + " degrees. ");
      Write_Empty_Lines(*f, 1);
      Write_Text_Line(*f, "The friction angle of this soil must be higher than the ground slope angle in order to run.");
    }
  }
  Stop_Input_Error(m, k_Inp_API_Sand_Slope);
}

// Warning 302 with its run-message lines (written on the first occurrence of a run).
void Reese_Friction_Warning(ProblemModel& m) {
  if (m.WarningCounts[302] == 0) {
    OutputFile& f = m.RunMsg;
    Write_Empty_Lines(f, 1);
    Write_Text_Line(f, "**** Warning ****");
    Write_Empty_Lines(f, 1);
    Write_Text_Line(f, "An unreasonable value for friction angle was input for a Reese sand layer. ");
    Write_Text_Line(f, "The input value is either smaller than 20 degrees or higher than 48 degrees.");
    Write_Text_Line(f, "The input data should be checked for correctness.");
    Write_Empty_Lines(f, 1);
    Write_Text_Line(f, "The input value for friction angle was used in computations.");
    Write_Empty_Lines(f, 1);
  }
  Record_Warning(m, -302);
}

// Runtime errors 31 (curve modulus) and 32 (initial modulus) of "Sand    ":
// report only, ErrorNumber set directly.
void Modulus_NaN_Error(ProblemModel& m, int a, int node, bool initial, double phi_deg) {
  Begin_Error_Block(m);
  OutputFile& f = m.Report;
  const char dp = f.DecimalSeparator;
  const std::string depth = Fmt_F(PY_Long_Length(m, m.Nodes.X[node]), 0, 3, dp) + " " +
                            std::string(Trim_Right(m.Labels->LongLength));
  const int n = initial ? k_Run_Sand_Initial_Es_NaN : k_Run_Sand_Es_NaN;
  Write_Text_Line(f, "**** Runtime Error No. " + Fmt_I(n, 0) + " ****");
  Write_Empty_Lines(f, 1);
  Write_Text_Line(f, "The computed value of soil modulus computed in Reese Sand is not-a-number for ");
  Write_Text_Line(f, "node number " + Fmt_I(node, 0) +
                         (initial ? ". Nodal depth below pile head = " : ". Depth of node below pile head = ") + depth);
  Write_Empty_Lines(f, 1);
  Write_Text_Line(f, "This problem is usually due to a required soil property being left equal to zero ");
  Write_Text_Line(f, "or the combined effect of pile batter and ground slope exceeding the friction ");
  Write_Text_Line(f, "angle of one of the sand layers.");
  Write_Empty_Lines(f, 1);
  if (phi_deg < m.SlopeAngle * k_Degrees_Per_Radian) {
    Write_Text_Line(f, "In this case, for layer " + Fmt_I(a, 0) + " the ground slope angle is " + Slope_Text(m, dp) +
                           " degrees ");
    Write_Text_Line(f, "and is greater than the friction angle of " + Fmt_F(phi_deg, 0, 2, dp) + " degrees. ");
    Write_Text_Line(f, "The friction angle of this soil must be higher than the ground slope angle in order to run.");
  }
  m.ErrorNumber = 200 + n;
}

// k at depth x of layer a: linear through the layer from a positive top
// value, else 0 (the caller then takes the default).
double Layer_K(const ProblemModel& m, int a, double x) {
  const SoilLayer& l = m.Layers[a];
  if (l.KTop <= 0.0) return 0.0;
  const double t = l.XLayerBottom - l.XLayerTop;
  if (l.KTop == l.KBottom || t <= 0.0) return l.KTop;
  return l.KTop + (x - l.XLayerTop) * (l.KBottom - l.KTop) / t;
}

// Depths, lookups, checks and the curve parameters at station j of layer a.
// Returns false after an error.
bool Compute_Station(ProblemModel& m, int a, int j, int first, Variant v, Station& s) {
  PY_Begin_Station(m, j);
  PYCurveState& cs = m.PY.Curve;
  const double x = cs.X;
  const bool cyclic = m.Opt.Loading != 0;

  s.b = PY_Pile_Width(m, cs.XPile);
  s.gamma = fn_Gamma_Avg(m, x);
  if (m.ErrorNumber > 0) return false;
  s.phi_deg = fn_Phi(m, x);
  if (m.ErrorNumber > 0) return false;
  s.pm = fn_P_Multiplier(m, x);
  s.ym = fn_Y_Multiplier(m, x);
  if (m.ErrorNumber > 0) return false;
  s.phi = s.phi_deg / k_Degrees_Per_Radian;

  s.k = Layer_K(m, a, x);
  if (s.k == 0.0) {
    s.k = Default_K(m, s.phi, s.gamma);
    s.default_k = true;
    if (m.ErrorNumber > 0) return false;
  }

  const double theta = cs.EffectiveSlope, t = std::fabs(theta);
  const double cos_t = std::cos(t), cos_phi = std::cos(s.phi);
  const bool unstable = cos_t * cos_t - cos_phi * cos_phi < k_Slope_Margin;
  if (v == Variant::Reese) {
    if (s.phi < k_Zero_Angle) {
      Reese_Friction_Error(m);
      return false;
    }
    if (s.phi_deg < 20.0 || s.phi_deg > 48.0) Reese_Friction_Warning(m);
    if (unstable) {
      Reese_Slope_Error(m, a, s.phi_deg);
      return false;
    }
  } else {
    if (s.phi_deg < 20.0 || s.phi_deg > 48.0) Record_Warning(m, -303);
    if (j > first && s.phi < k_Zero_Angle) {
      API_Friction_Error(m, a);
      return false;
    }
    if (t > k_Flat_API && unstable) {
      API_Slope_Error(m, a, s.phi_deg);
      return false;
    }
  }

  s.z = cs.Z;
  s.zeq = PY_Equivalent_Depth(m, a, k_Above_Head);
  s.kz = s.k * s.z;
  s.e = Earth_Of(s.phi, theta);
  s.r = Wedge_And_Flow(v, s.e, s.gamma, s.z, s.zeq, s.b, theta, PY_Station_Deflection(m, j));

  if (v == Variant::Reese) {
    s.ps = std::min(s.r.pst, s.r.psd);
    Sand_Table_A_B(s.zeq / s.b, cyclic, s.A, s.B);
    s.pu = s.A * s.ps;
    s.pm_ = s.B * s.ps;
    s.ym_ = s.b / 60.0;
    s.yu = 3.0 * s.b / 80.0;
    s.m_ = (s.pu - s.pm_) / (s.yu - s.ym_);
    if (s.z > 0.0) {
      s.n = s.pm_ / (s.m_ * s.ym_);
      s.C = s.pm_ / std::pow(s.ym_, 1.0 / s.n);
      s.yk = std::pow(s.C / s.kz, s.n / (s.n - 1.0));
      s.Pk = s.C * std::pow(s.yk, 1.0 / s.n);
    } else {
      // At and above the ground surface the parabola has no part.
      s.n = s.C = s.Pk = 0.0;
      s.yk = s.z == 0.0 ? 0.0 : 2.0 * s.b;
    }
  } else {
    const Earth& e = s.e;
    s.C1 = e.tan_beta * (e.Kp * e.tan_alpha +
                         k_K0 * (e.tan_phi * e.sin_beta * (1.0 / e.cos_alpha + 1.0) - e.tan_alpha));
    s.C2 = e.Kp - e.Ka;
    s.C3 = e.Kp * e.Kp * (e.Kp + k_K0 * e.tan_phi) - e.Ka;
    if (t <= k_Flat_API) {
      s.pus = (s.C1 * s.zeq + s.C2 * s.b) * s.gamma * s.z;
      s.pud = s.C3 * s.b * s.gamma * s.z;
    } else {
      s.pus = s.r.pst;
      s.pud = s.r.psd;
    }
    s.ps = std::min(s.pus, s.pud);
    s.A = cyclic ? 0.9 : std::max(0.9, 3.0 - 0.8 * s.z / s.b);
    s.pu = s.A * s.ps;
  }

  cs.b = s.b;
  cs.GammaAvg = s.gamma;
  cs.Zeq = s.zeq;
  cs.PMultiplier = s.pm;
  cs.YMultiplier = s.ym;
  return true;
}

void Set_Node_Modulus(ProblemModel& m, int a, int i, Variant v, const Station& s) {
  const double y_e = PY_Net_Deflection(m, i) / s.ym;
  if (y_e < k_Small_Deflection) {
    if (v == Variant::Reese && std::isnan(s.kz)) {
      Modulus_NaN_Error(m, a, i, true, s.phi_deg);
      return;
    }
    PY_Set_Modulus(m, i, s.kz);
    return;
  }
  const double p = v == Variant::Reese ? Reese_Curve(s, y_e) : API_Curve(s, y_e);
  const double es = s.pm * p / (y_e * s.ym);
  if (v == Variant::Reese && std::isnan(es)) {
    Modulus_NaN_Error(m, a, i, false, s.phi_deg);
    return;
  }
  PY_Set_Modulus(m, i, es);
}

enum class Shape { Normal, Tri_Linear, Bi_Linear };

Shape Shape_Of(const Station& s) {
  if (s.yk < s.ym_) return Shape::Normal;
  if (s.yk < s.yu) return Shape::Tri_Linear;
  return Shape::Bi_Linear;
}

// The printed points of the "Sand    " curve (unscaled y and p).
void Reese_Points(const Station& s, double y[k_Points + 1], double p[k_Points + 1]) {
  const Shape shape = Shape_Of(s);
  y[1] = 0.0;
  if (shape == Shape::Normal) {
    y[2] = s.yk;
    for (int j = 3; j <= 12; ++j) y[j] = s.yk + (j - 2) * (s.ym_ - s.yk) / 11.0;
    y[13] = s.ym_;
    y[14] = 13.0 * s.b / 480.0;
    y[15] = s.yu;
    y[16] = 1.2 * s.yu;
    y[17] = 1.4 * s.yu;
  } else if (shape == Shape::Tri_Linear) {
    const double m2 = (s.pu - s.Pk) / (s.yu - s.yk);
    const double y2 = (s.pu - s.yu * m2) / (s.kz - m2);
    y[2] = y2;
    for (int j = 3; j <= 14; ++j) y[j] = y2 + (j - 2) * (s.yu - y2) / 13.0;
    y[15] = s.yu;
    y[16] = 1.2 * s.yu;
    y[17] = 1.4 * s.yu;
  } else {
    const double yL = s.pu / s.kz;
    for (int j = 2; j <= 15; ++j) y[j] = (j - 1) * yL / 14.0;
    y[16] = 1.2 * yL;
    y[17] = 1.4 * yL;
  }
  for (int j = 1; j <= k_Points; ++j) p[j] = Reese_Curve(s, y[j]);
  // Where the initial line still lies below the curve at the last two
  // points, the curve is carried out to where the line reaches pu.
  const double yL = s.pu / s.kz;
  for (int j = 16; j <= 17; ++j) {
    if (s.kz * y[j] < Reese_Segments(s, y[j])) {
      y[j] = j == 16 ? yL : 1.025 * s.yu + yL;
      p[j] = s.pu;
    }
  }
}

std::string Diameter_Unit(bool si) { return si ? "mm" : "in"; }

void Report_Diameter(ProblemModel& m, std::string_view label, double b) {
  const bool si = PY_Is_SI(m);
  PY_Report_Real(m, label, si ? b * 1000.0 : b, 3, Diameter_Unit(si));
}

void Print_Reese_Block(ProblemModel& m, int a, int j, const Station& s) {
  const bool si = PY_Is_SI(m), cyclic = m.Opt.Loading != 0;
  const Unit_Labels& u = *m.Labels;
  const std::string length(Trim_Right(u.ResultLength)), line_load(Trim_Right(u.ForcePerLength));
  const std::string unit_weight = si ? "kN/m3" : "pcf", k_unit(Trim_Right(u.UnitWeight));

  PY_Report_Title(m, cyclic ? "p-y Curve in Sand for Cyclic Loading Conditions Computed Using Reese Criteria"
                            : "p-y Curve in Sand for Static Loading Conditions Computed Using Reese Criteria");
  PY_Report_Layer_And_Depths(m, a, true);
  PY_Report_Slope_Angles(m);
  Report_Diameter(m, "Pile Diameter", s.b);
  PY_Report_Real(m, "Angle of Friction", s.phi_deg, 3, "degrees");
  PY_Report_Real(m, "Average Effective Unit Weight", si ? s.gamma : s.gamma * 1728.0, 3, unit_weight);
  PY_Report_Real(m, "k_py", s.k, 3, k_unit);
  PY_Report_Real(m, "K active", s.e.Ka0, 3);
  PY_Report_Real(m, "K passive", s.e.Kp, 3);
  PY_Report_Real(m, "K0", k_K0, 3);
  PY_Report_Real(m, "Pst", s.r.pst, 3, line_load);
  PY_Report_Real(m, "Psd", s.r.psd, 3, line_load);
  Write_Text_Line(m.Report, s.r.psd <= s.r.pst ? "Ps = Psd (deep controls)" : "Ps = Pst (shallow controls)");
  PY_Report_Real(m, cyclic ? "A (cyclic)" : "A (static)", s.A, 4);
  PY_Report_Real(m, cyclic ? "B (cyclic)" : "B (static)", s.B, 4);
  PY_Report_Real(m, "C = Pm/(Ym^(1/n))", s.C, 4);
  PY_Report_Real(m, "n = Pm/(m Ym)", s.n, 4);
  PY_Report_Real(m, "m = (Pu-Pm)/(Yu-Ym)", s.m_, 4);
  PY_Report_Real(m, "Yk = [c/(kx)]^(n/(n-1))", s.yk, 3, length);
  PY_Report_Real(m, "Pk", s.Pk, 3, line_load);
  PY_Report_Real(m, "Ym = b/60", s.ym_, 3, length);
  PY_Report_Real(m, "Pm = B ps", s.pm_, 3, line_load);
  PY_Report_Real(m, "Yu = 3b/80", s.yu, 3, length);
  PY_Report_Real(m, "Pu = A Ps", s.pu, 3, line_load);
  PY_Report_Real(m, "Maximum Es value", s.kz, 3, line_load);
  PY_Report_Multipliers(m, 5);
  Write_Empty_Lines(m.Report, 1);
  if (m.PY.RockLayerCount == 0) {
    Write_Text_Line(m.Report, "This p-y curve is computed using the equivalent depth.");
  } else {
    Write_Text_Line(m.Report, "This layer is below one or more layers of rock. In this case, the layering ");
    Write_Text_Line(m.Report, "correction is not used and the true depth below the ground surface is used ");
    Write_Text_Line(m.Report, "when computing the p-y curve. ");
  }
  switch (Shape_Of(s)) {
    case Shape::Normal:
      Write_Text_Line(m.Report, "This curve has the normal shape where Yk < Ym < Yu.");
      break;
    case Shape::Tri_Linear:
      Write_Text_Line(m.Report, "This curve has a tri-linear shape because Ym < Yk < Yu.");
      break;
    case Shape::Bi_Linear:
      Write_Text_Line(m.Report, "This curve has a bi-linear shape because Ym < Yu < Yk.");
      break;
  }

  double y[k_Points + 1], p[k_Points + 1];
  Reese_Points(s, y, p);
  PYCurve& c = m.PY.Printed;
  c.NumPoints = k_Points;
  for (int k = 1; k <= k_Points; ++k) {
    c.Y[k] = s.ym * y[k];
    c.P[k] = s.pm * p[k];
  }
  PY_Write_Printed_Curve(m, j, "Line 7:  Reese sand p-y curve depth (in), no. p-y points on curve no. ", "sand");
  if (s.default_k) {
    Write_Empty_Lines(m.Report, 1);
    Write_Text_Line(m.Report, "The above p-y curve was computed using internal default values of k.");
  }
  Write_Empty_Lines(m.Report, 1);
}

void Print_API_Block(ProblemModel& m, int a, int j, const Station& s) {
  const bool si = PY_Is_SI(m), cyclic = m.Opt.Loading != 0;
  const Unit_Labels& u = *m.Labels;
  const std::string line_load(Trim_Right(u.ForcePerLength)), k_unit(Trim_Right(u.UnitWeight));

  PY_Report_Title(m, cyclic ? "p-y Curve Computed Using API Sand Criteria for Cyclic Loading"
                            : "p-y Curve Computed Using API Sand Criteria for Static Loading");
  PY_Report_Layer_And_Depths(m, a, !si);
  if (si)
    PY_Report_Real(m, "Equivalent depth of p-y curve below ground surface", s.zeq, 3,
                   std::string(Trim_Right(u.LongLength)));
  Report_Diameter(m, "Pile diameter", s.b);
  if (si)
    PY_Report_Real(m, "Average effective unit weight", s.gamma, 5, "kN/m3");
  else
    PY_Report_Real(m, "Average effective unit weight", s.gamma * 1728.0, 3, "pcf");
  PY_Report_Slope_Angles(m);
  PY_Report_Real(m, "Angle of friction", s.phi_deg, 3, "degrees");
  PY_Report_Real(m, "A", s.A, 5);
  PY_Report_Real(m, "k_py", s.k, 3, k_unit);
  PY_Report_Real(m, "C1", s.C1, 5);
  PY_Report_Real(m, "C2", s.C2, 5);
  PY_Report_Real(m, "C3", s.C3, 5);
  PY_Report_Real(m, "Pus", s.pus, 3, line_load);
  PY_Report_Real(m, "Pud", s.pud, 3, line_load);
  PY_Report_Real(m, "Pu", s.pu, 3, line_load);
  PY_Report_Multipliers(m, 5);
  if (m.PY.RockLayerCount == 0) {
    Write_Text_Line(m.Report, "This p-y curve is computed using the equivalent depth.");
  } else {
    Write_Text_Line(m.Report, "This layer is below one or more layers of rock. In this case, the ");
    Write_Text_Line(m.Report, "layering correction is not used and the true depth below the ground ");
    Write_Text_Line(m.Report, "surface is used when computing the p-y curve. ");
  }

  // Sixteen equal steps out to pi pu / (k z), where tanh has all but levelled off.
  double dy = si ? 0.00127 : 0.05;
  if (s.kz != 0.0) dy = (k_Pi / 16.0) * s.pu / s.kz;
  PYCurve& c = m.PY.Printed;
  c.NumPoints = k_Points;
  for (int k = 1; k <= k_Points; ++k) {
    const double y = (k - 1) * dy;
    c.Y[k] = s.ym * y;
    c.P[k] = s.pm * API_Curve(s, y);
  }
  PY_Write_Printed_Curve(m, j, "Line 7:  API sand p-y curve depth (in), no. p-y points on curve no. ", "API sand");
  if (s.default_k) {
    Write_Empty_Lines(m.Report, 1);
    Write_Text_Line(m.Report, "The above p-y curve was computed using the internal default value of k.");
    Write_Empty_Lines(m.Report, 1);
  }
}

void Sand_Layer(ProblemModel& m, int a, Variant v) {
  const int first = PY_First_Station(m, a), last = PY_Last_Station(m, a);
  if (first == 0) return;
  if (!K_Not_Negative(m, a)) return;
  if (v == Variant::Reese && m.Layers[a].KTop <= 0.0) m.Layers[a].KTop = m.Layers[a].KBottom = 0.0;
  for (int j = first; j <= last; ++j) {
    Station s;
    if (!Compute_Station(m, a, j, first, v, s)) return;
    if (m.PY.Mode == PYMode::Print) {
      if (v == Variant::Reese)
        Print_Reese_Block(m, a, j, s);
      else
        Print_API_Block(m, a, j, s);
    } else {
      Set_Node_Modulus(m, a, j, v, s);
    }
    if (m.ErrorNumber > 0) return;
  }
}

}  // namespace

// PY_Sand / PY_API_Sand
//   Reads : the stations of layer a (nodes or output depths), the soil
//           points (unit weight, friction angle), KTop and KBottom of the
//           layer, the pile width, the modifier table, the slope and batter,
//           b_Cyclic, RockLayerCount and the equivalent top of the layer;
//           the deflection of the station for the side of a sloping ground
//   Writes: modulus mode: Es (and QSoil with soil movement) of every node of
//           the layer; print mode: one report block, plot Line 7 and 17
//           Line 8 records per output depth. "Sand    " clears KTop and
//           KBottom of a layer that asks for the default k. Warnings 302
//           ("Sand    ", with its lines in the run messages once a run) and
//           303 ("API Sand") for a friction angle outside 20 to 48 degrees.
//   Errors: input error 52 (negative k) before any station; "Sand    ":
//           input errors 8 (zero friction angle), 9 (slope steeper than the
//           friction angle), runtime errors 31 / 32 (curve / initial
//           modulus not a number); "API Sand": input errors 1 (zero
//           friction angle below the first station), 2 (slope); both:
//           runtime error 13 (default k in generic units) and the errors of
//           the lookups. Nodes after the failing one keep their Es.
void PY_Sand(ProblemModel& m, int a) { Sand_Layer(m, a, Variant::Reese); }

void PY_API_Sand(ProblemModel& m, int a) { Sand_Layer(m, a, Variant::API); }

// ---- the wedge and flow resistances, shared with cemented silt ----

void Sand_Wedge_And_Flow(double phi, double gamma, double z, double zeq, double b, double theta, double y_s,
                         double& pst, double& psd) {
  const Resistance r = Wedge_And_Flow(Variant::Reese, Earth_Of(phi, theta), gamma, z, zeq, b, theta, y_s);
  pst = r.pst;
  psd = r.psd;
}

// ---- the empirical factors of the "Sand    " criterion ----

void Sand_Polynomial_A_B(double x, bool cyclic, double& A, double& B) {
  if (!cyclic) {
    A = x <= 4.5 ? ((0.0045936285796 * x + 0.074871794968) * x - 0.870099479427) * x + 2.8640755231 : 0.88;
    B = x <= 4.5 ? (((0.0025501165889 * x - 0.024445998838) * x + 0.15396620175) * x - 0.81524631159) * x + 2.231503527
                 : 0.5;
    return;
  }
  A = x <= 4.5 ? (((0.085777777176 - 0.006414918343 * x) * x - 0.39451281907) * x + 0.66530380578) * x + 0.69106991751
               : 0.88;
  B = x <= 4.5
          ? (((0.031137529453 - 0.00022843825948 * x) * x - 0.25846270511) * x + 0.56156876456) * x + 0.51513983583
          : 0.55;
}

void Sand_Table_A_B(double x, bool cyclic, double& A, double& B) {
  static constexpr int k_N = 10;
  static constexpr double k_X[k_N] = {0.0, 0.5, 1.0, 1.5, 2.0, 2.5, 3.0, 4.0, 5.0, 6.0};
  static constexpr double k_A_Static[k_N] = {2.83, 2.48, 2.11, 1.76, 1.48, 1.23, 1.06, 0.90, 0.88, 0.88};
  static constexpr double k_B_Static[k_N] = {2.14, 1.83, 1.54, 1.27, 1.05, 0.86, 0.71, 0.53, 0.50, 0.50};
  static constexpr double k_A_Cyclic[k_N] = {0.75, 0.93, 1.07, 1.11, 1.03, 0.98, 0.94, 0.90, 0.88, 0.88};
  static constexpr double k_B_Cyclic[k_N] = {0.53, 0.72, 0.83, 0.86, 0.82, 0.77, 0.70, 0.55, 0.55, 0.55};
  const double* a = cyclic ? k_A_Cyclic : k_A_Static;
  const double* b = cyclic ? k_B_Cyclic : k_B_Static;
  if (x >= k_X[k_N - 1]) {
    A = a[k_N - 1];
    B = b[k_N - 1];
    return;
  }
  int k = 1;
  while (k < k_N - 1 && x > k_X[k]) ++k;
  const double f = (x - k_X[k - 1]) / (k_X[k] - k_X[k - 1]);
  A = a[k - 1] + f * (a[k] - a[k - 1]);
  B = b[k - 1] + f * (b[k] - b[k - 1]);
}

}  // namespace tulvo
