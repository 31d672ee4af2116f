/* layering.cpp - layering correction: the equivalent depth of every layer top.
** Exports Compute_Layering_Correction, and Stiff_Clay_Free_Water_A (shared
** with the stiff-clay criteria); everything else is static.
** Units: the internal units of the run; forces (integrals) in lb or kN.
** Method: the ultimate resistance pu of each layer is integrated over its
** thickness (Simpson's rule, 100 panels). The equivalent top of a layer is
** the depth at which, in a uniform soil of the layer's own kind with its top
** properties, the integral of pu from the ground surface equals the
** integral over all real layers above (F0): found by marching down in 1 cm
** steps with the trapezoid rule. Only criteria with a shallow and a deep
** expression for pu are searched (soft and stiff clays, the two sands,
** cemented silt); other layers keep their true depths, and rock (or an
** elastic subgrade) ends the correction for the layers below it.
** The sand rows use the empirical factors declared in soil.h: the "Sand    "
** A factors (Sand_Polynomial_A_B, Sand_Table_A_B) are defined with the sand
** criteria in sand.cpp; Stiff_Clay_Free_Water_A, shared with the stiff-clay
** criteria, is defined here until its criterion file brings it.
** Limits: the march stops after a million steps or at a resistance that is
** not a number; the layer then keeps its true depth. */
#include <algorithm>
#include <cmath>
#include <string>

#include "base/format.h"
#include "base/output.h"
#include "model/criteria.h"
#include "model/problem_model.h"
#include "soil/soil.h"

namespace tulvo {

namespace {

constexpr double k_Pi = 3.141592653589793;
constexpr double k_Radians_Per_Degree = k_Pi / 180.0;
constexpr double k_Cyclic_Fraction = 0.7211247851537042;  // 0.5 * 3^(1/3)
constexpr int k_Panels = 100;
// March step: 1 cm in inches or metres.
constexpr double k_March_Step_US = 0.39370078740157477;
constexpr double k_March_Step_SI = 0.01;
// A march that has not met the integral above by then never will (the
// resistance is zero or not a number): 10 km in 1 cm steps.
constexpr long k_Max_March_Steps = 1000000;
constexpr double k_K0 = 0.4;
// Units of the liquefied-sand correlations (kN and m).
constexpr double k_Metres_Per_Inch = 0.0254;
constexpr double k_Lb_Per_In_Per_KN_Per_M = 5.710146660845636;
constexpr double k_KPa_Per_Psi = 6.894757293168361;
constexpr double k_KN_Per_M3_Per_Pci = 271.4471375263;
constexpr double k_Psf_Per_KPa = 20.8854351212083;

// Kind of equivalent-depth search of a criterion.
enum class Search_Kind { None, Soft_Clay, Stiff_Clay_Water, Stiff_Clay, Sand, API_Sand, Cemented_Silt };

Search_Kind Search_Kind_Of(int criterion) {
  switch (criterion) {
    case k_Soft_Clay:
    case k_API_Soft_Clay:
      return Search_Kind::Soft_Clay;
    case k_Stiff_Clay_Free_Water:
      return Search_Kind::Stiff_Clay_Water;
    case k_Stiff_Clay_No_Water:
    case k_Stiff_Clay_K:
      return Search_Kind::Stiff_Clay;
    case k_Sand:
      return Search_Kind::Sand;
    case k_API_Sand:
      return Search_Kind::API_Sand;
    case k_Cemented_Silt:
      return Search_Kind::Cemented_Silt;
    default:
      return Search_Kind::None;
  }
}

// Layers that end the correction for themselves and every layer below.
// An elastic subgrade is one of them: its linear spring has no ultimate
// resistance to integrate, so the layers below it cannot be given an
// equivalent depth and keep their true depths. The p-y pass counts it as a
// rock-type layer for the same reason, so the table and the curves below it
// agree.
bool Is_Rock_For_Layering(int criterion) {
  return criterion == k_Weak_Rock || criterion == k_Vuggy_Limestone || criterion == k_Piedmont ||
         criterion == k_Massive_Rock || criterion == k_Frozen_Soil || criterion == k_Elastic_Subgrade;
}

// Earth-pressure terms of a friction angle in degrees.
struct Wedge {
  double tan_phi, sin_beta, cos_alpha, tan_alpha, tan_beta, tan_beta_minus_phi, Ka, Kp;
};

Wedge Wedge_Of(double phi_degrees) {
  const double phi = phi_degrees * k_Radians_Per_Degree;
  const double alpha = phi / 2.0, beta = k_Pi / 4.0 + phi / 2.0;
  Wedge w;
  w.tan_phi = std::tan(phi);
  w.sin_beta = std::sin(beta);
  w.cos_alpha = std::cos(alpha);
  w.tan_alpha = std::tan(alpha);
  w.tan_beta = std::tan(beta);
  w.tan_beta_minus_phi = std::tan(beta - phi);
  const double ta = std::tan(k_Pi / 4.0 - phi / 2.0);
  w.Ka = ta * ta;
  w.Kp = w.tan_beta * w.tan_beta;
  return w;
}

// "Sand    " wedge (ze inside the brackets, z outside) and flow resistance.
double Sand_Wedge(const Wedge& w, double gamma, double z, double ze, double b) {
  return gamma * z *
         (k_K0 * ze * w.tan_phi * w.sin_beta / (w.cos_alpha * w.tan_beta_minus_phi) +
          w.tan_beta * (b + ze * w.tan_beta * w.tan_alpha) / w.tan_beta_minus_phi +
          k_K0 * ze * w.tan_beta * (w.tan_phi * w.sin_beta - w.tan_alpha) - w.Ka * b);
}
double Sand_Flow(const Wedge& w, double gamma, double z, double b) {
  return (k_K0 * w.tan_phi * w.Kp * w.Kp + (w.Kp * w.Kp * w.Kp * w.Kp - 1.0) * w.Ka) * gamma * b * z;
}

// "API Sand" wedge (front depth zf, ze inside the brackets) and flow resistance.
double API_Wedge(const Wedge& w, double gamma, double zf, double ze, double b) {
  return gamma * zf *
         (ze * w.tan_beta *
              (k_K0 * (w.sin_beta * w.tan_phi * (1.0 / w.cos_alpha + 1.0) - w.tan_alpha) + w.Kp * w.tan_alpha) +
          (w.Kp - w.Ka) * b);
}
double API_Flow(const Wedge& w, double gamma, double z, double b) {
  return gamma * b * z * (w.Kp * w.Kp * (k_K0 * w.tan_phi + w.Kp) - w.Ka);
}

double Sand_A(double x_over_b, bool cyclic, bool table) {
  double A = 0.0, B = 0.0;
  if (table)
    Sand_Table_A_B(x_over_b, cyclic, A, B);
  else
    Sand_Polynomial_A_B(x_over_b, cyclic, A, B);
  return A;
}

// "StfClyBW" static and cyclic fractions of pc.
double Stiff_Clay_Water_Fraction(double x_over_b, bool cyclic) {
  double A_s = 0.0, A_c = 0.0;
  Stiff_Clay_Free_Water_A(x_over_b, A_s, A_c);
  if (cyclic) return 0.936 * A_c - 0.4182 * A_s;
  return 1.224744872 * std::sqrt(A_s) - 0.411 - 0.75 * A_s;
}

// Soft clay pu = min((gamma z / c + 3 + J ze / b) c b, 9 c b), written so
// that a zero strength gives zero rather than 0 * infinity.
double Clay_Pu(double c, double gamma, double z, double ze, double b, double J) {
  return std::min(gamma * z * b + 3.0 * c * b + J * c * ze, 9.0 * c * b);
}

// Liquefied sand (kN/m), b and z in metres.
double Liquefied_Sand_KN(double b, double z) {
  const double s = z + 1.0;
  const double Pd = b < 0.3 ? 1.0128636155181834 * b / 0.3 : 3.81 * std::log(b) + 5.6;
  const double p150 = std::min(15.0, 3e-7 * std::pow(s, 6.05) * std::pow(420.0 * std::pow(s, 0.11), 2.85 * std::pow(s, -0.41)));
  return Pd * p150;
}

// One point of the Simpson integration over a layer.
struct F1_Point {
  int k;
  double x, z, ze, b, gamma;
};

double Interpolate_In_Layer(const ProblemModel& m, int a, double x, double top_value, double bottom_value) {
  const SoilLayer& l = m.Layers[a];
  const double t = l.XLayerBottom - l.XLayerTop;
  if (t <= 0.0) return top_value;
  return top_value + (bottom_value - top_value) * (x - l.XLayerTop) / t;
}

// Residual strength of a "HyLiqSnd" layer at x in kPa.
double Residual_Strength_KPa(const ProblemModel& m, int a, double x) {
  const SoilPropertyPoint& t = m.SoilPoints[2 * a - 1];
  const SoilPropertyPoint& b = m.SoilPoints[2 * a];
  const bool us = m.Opt.IUNITS == k_Units_US;
  if (t.ResidualStrength > 0.0 || b.ResidualStrength > 0.0) {
    const double s = Interpolate_In_Layer(m, a, x, t.ResidualStrength, b.ResidualStrength);
    return us ? s * k_KPa_Per_Psi : s;
  }
  const double N = Interpolate_In_Layer(m, a, x, t.SPTBlowCount, b.SPTBlowCount);
  if (N > 16.0) return 35.55038871304321;
  const double psf = N < 5.0 ? 87.928907 * N / 5.0 : ((0.083467 * N + 2.000777) * N - 12.642774) * N + 90.689977;
  return psf / k_Psf_Per_KPa;
}

// The integrand of Compute_F1 for layer a at one point. Sets ErrorNumber
// through the lookups it calls.
double Integrand(ProblemModel& m, int a, const F1_Point& q) {
  const int t = m.Layers[a].i_SoilLayer_py_Type;
  const bool cyclic = m.Opt.Loading != 0;
  const bool us = m.Opt.IUNITS == k_Units_US;
  switch (t) {
    case k_Soft_Clay:
    case k_API_Soft_Clay: {
      const double c = fn_c(m, q.x);
      if (m.ErrorNumber > 0) {
        Write_Text_Line(m.RunMsg, "An incorrect depth was input to fn_Cu_at_Depth_X for soft clay in Compute_F1");
        return 0.0;
      }
      const double J = t == k_Soft_Clay ? 0.5 : fn_J(m, q.x);
      const double pu = Clay_Pu(c, q.gamma, q.z, q.ze, q.b, J);
      if (!cyclic) return pu;
      const double denominator = q.gamma * q.b + J * c;
      const double Xr = denominator > 0.0 ? 6.0 * c * q.b / denominator : 0.0;
      if (Xr == 0.0) return pu;
      // As in the criterion: full cyclic resistance from the transition depth
      // down, both depths below the ground surface.
      return Xr <= q.ze ? pu * k_Cyclic_Fraction : pu * k_Cyclic_Fraction * q.ze / Xr;
    }
    case k_Stiff_Clay_Free_Water: {
      const double c = fn_c(m, q.x);
      if (m.ErrorNumber > 0) return 0.0;
      const double pc = std::min((2.0 * q.b + 2.83 * q.ze) * c + q.gamma * q.b * q.z, 11.0 * c * q.b);
      return pc * Stiff_Clay_Water_Fraction(q.ze / q.b, cyclic);
    }
    case k_Stiff_Clay_No_Water:
    case k_Stiff_Clay_K: {
      const double c = fn_c(m, q.x);
      if (m.ErrorNumber > 0) return 0.0;
      return Clay_Pu(c, q.gamma, q.z, q.ze, q.b, 0.5);
    }
    case k_Sand: {
      const double phi = fn_Phi(m, q.x);
      if (m.ErrorNumber > 0) return 0.0;
      if (q.x > m.PileLength)
        Write_Text_Line(m.RunMsg, "Xpnt falls below the pile tip for point " + Fmt_I(q.k, 0) + " at " +
                                      Fmt_List_Real(q.x, m.RunMsg.DecimalSeparator) + " " +
                                      (PY_Is_SI(m) ? "m" : "in"));
      const Wedge w = Wedge_Of(phi);
      const double p = std::min(Sand_Wedge(w, q.gamma, q.z, q.ze, q.b), Sand_Flow(w, q.gamma, q.z, q.b));
      return Sand_A(q.ze / q.b, cyclic, false) * p;
    }
    case k_API_Sand: {
      const double phi = fn_Phi(m, q.x);
      if (m.ErrorNumber > 0) return 0.0;
      const Wedge w = Wedge_Of(phi);
      const double A = cyclic ? 0.9 : std::max(0.9, 3.0 - 0.8 * q.z / q.b);
      return A * std::min(API_Wedge(w, q.gamma, q.z, q.ze, q.b), API_Flow(w, q.gamma, q.z, q.b));
    }
    case k_Cemented_Silt: {
      const double phi = fn_Phi(m, q.x);
      if (m.ErrorNumber > 0) return 0.0;
      const Wedge w = Wedge_Of(phi);
      const double p = std::min(API_Wedge(w, q.gamma, q.ze, q.ze, q.b), API_Flow(w, q.gamma, q.z, q.b));
      return Sand_A(q.ze / q.b, cyclic, true) * p;
    }
    case k_Liquefied_Sand:
    case k_Hybrid_Liquefied_Sand: {
      const double scale = us ? k_Metres_Per_Inch : 1.0;
      const double b = q.b * scale, z = q.z * scale;
      double p = Liquefied_Sand_KN(b, z);
      if (t == k_Hybrid_Liquefied_Sand) {
        const double Sr = Residual_Strength_KPa(m, a, q.x);
        const double gamma = us ? q.gamma * k_KN_Per_M3_Per_Pci : q.gamma;
        p = std::min(p, std::min(3.0 * b * Sr + gamma * z * b + 0.5 * Sr * z, 9.0 * b * Sr));
      }
      return us ? p * k_Lb_Per_In_Per_KN_Per_M : p;
    }
    case k_User_PY: {
      const SoilPropertyPoint& top = m.SoilPoints[2 * a - 1];
      const SoilPropertyPoint& bot = m.SoilPoints[2 * a];
      const double p_top = top.UserCurvePoints > 0 ? top.UserCurveP[top.UserCurvePoints] : 0.0;
      const double p_bot = bot.UserCurvePoints > 0 ? bot.UserCurveP[bot.UserCurvePoints] : 0.0;
      const double span = bot.UserCurveDepth - top.UserCurveDepth;
      if (span <= 0.0) return p_top;
      return p_top + (p_bot - p_top) * (q.x - top.UserCurveDepth) / span;
    }
    case k_Loess: {
      double qc = Interpolate_In_Layer(m, a, q.x, m.SoilPoints[2 * a - 1].ConeTipResistance,
                                       m.SoilPoints[2 * a].ConeTipResistance);
      // The near-surface reduction of the criterion, within two diameters of the ground.
      if (q.z < 2.0 * q.b) qc *= q.z / (2.0 * q.b) + 0.5;
      // A static run has no cycles: one cycle leaves the resistance unreduced.
      const double N = std::max(std::fabs(m.Opt.NumberOfCycles), 1.0);
      return 0.409 * q.b * qc / (1.0 + 0.24 * std::log(N));
    }
    default:
      return 0.0;
  }
}

// Integral of the ultimate resistance over layer a (Simpson, 100 panels).
// Returns at once when a lookup sets ErrorNumber.
double Compute_F1(ProblemModel& m, int a) {
  const SoilLayer& l = m.Layers[a];
  double start = l.XLayerTop;
  const double end = std::min(l.XLayerBottom, m.PileLength);
  if (a == 1 && m.XGS < 0.0) start = 0.0;
  const double h = (end - start) / k_Panels;
  if (h < 0.0) Write_Text_Line(m.RunMsg, "An error has occurred in the computation of F1 DeltaX in the layering computations");
  double sum = 0.0;
  for (int k = 0; k <= k_Panels; ++k) {
    F1_Point q;
    q.k = k;
    q.x = start + k * h;
    q.z = q.x - m.XGS;
    q.ze = a == 1 ? q.z : l.EquivalentDepthTop + (q.x - l.XLayerTop);
    q.b = PY_Pile_Width(m, q.x);
    q.gamma = fn_Gamma_Avg(m, q.x);
    if (m.ErrorNumber > 0) return 0.0;
    const double p = Integrand(m, a, q);
    if (m.ErrorNumber > 0) return 0.0;
    const double weight = (k == 0 || k == k_Panels) ? 1.0 : (k % 2 == 1 ? 4.0 : 2.0);
    sum += weight * p;
  }
  return h / 3.0 * sum;
}

// The top properties a search holds constant, and its resistance at depth z.
struct Search {
  Search_Kind Kind = Search_Kind::None;
  bool Cyclic = false;
  double c = 0, phi = 0, gamma = 0, b = 0, J = 0.5, Xr = 0, c_avg = 0;
  Wedge w{};  // earth-pressure terms of phi, for the sands
};

double Search_P(const Search& s, double z) {
  switch (s.Kind) {
    case Search_Kind::Soft_Clay: {
      const double p = Clay_Pu(s.c, s.gamma, z, z, s.b, s.J);
      return s.Cyclic ? p * k_Cyclic_Fraction * z / s.Xr : p;
    }
    case Search_Kind::Stiff_Clay_Water: {
      const double pc = std::min((s.gamma * z + 2.0 * s.c_avg) * s.b + 2.83 * s.c_avg * z, 11.0 * s.c * s.b);
      return pc * Stiff_Clay_Water_Fraction(z / s.b, s.Cyclic);
    }
    case Search_Kind::Stiff_Clay:
      return Clay_Pu(s.c, s.gamma, z, z, s.b, 0.5);
    case Search_Kind::Sand: {
      const Wedge& w = s.w;
      return Sand_A(z / s.b, s.Cyclic, false) *
             std::min(Sand_Wedge(w, s.gamma, z, z, s.b), Sand_Flow(w, s.gamma, z, s.b));
    }
    case Search_Kind::API_Sand: {
      const Wedge& w = s.w;
      return std::max(0.9, 3.0 - 0.8 * z / s.b) *
             std::min(API_Wedge(w, s.gamma, z, z, s.b), API_Flow(w, s.gamma, z, s.b));
    }
    case Search_Kind::Cemented_Silt: {
      const Wedge& w = s.w;
      return Sand_A(z / s.b, s.Cyclic, true) * std::min(API_Wedge(w, s.gamma, z, z, s.b), API_Flow(w, s.gamma, z, s.b));
    }
    case Search_Kind::None:
      break;
  }
  return 0.0;
}

// True when the shallow expression governs at z_t, so that a search is needed.
bool Shallow_Governs(const Search& s, double z_t) {
  switch (s.Kind) {
    case Search_Kind::Soft_Clay:
      return z_t <= s.Xr;
    case Search_Kind::Stiff_Clay_Water:
      return (s.gamma * z_t + 2.0 * s.c_avg) * s.b + 2.83 * s.c_avg * z_t <= 11.0 * s.c * s.b;
    case Search_Kind::Stiff_Clay:
      return s.gamma * z_t * s.b + 3.0 * s.c * s.b + 0.5 * s.c * z_t <= 9.0 * s.c * s.b;
    case Search_Kind::Sand: {
      const Wedge& w = s.w;
      return Sand_Wedge(w, s.gamma, z_t, z_t, s.b) <= Sand_Flow(w, s.gamma, z_t, s.b);
    }
    case Search_Kind::API_Sand:
    case Search_Kind::Cemented_Silt: {
      const Wedge& w = s.w;
      return API_Wedge(w, s.gamma, z_t, z_t, s.b) <= API_Flow(w, s.gamma, z_t, s.b);
    }
    case Search_Kind::None:
      break;
  }
  return false;
}

double March_Step(const ProblemModel& m) {
  if (m.Opt.IUNITS == k_Units_US) return k_March_Step_US;
  if (m.Opt.IUNITS == k_Units_SI) return k_March_Step_SI;
  // Generic units have no centimetre: a ten-thousandth of the pile.
  return m.PileLength > 0.0 ? m.PileLength / 10000.0 : k_March_Step_SI;
}

// Equivalent top of layer a below the ground surface by the search of its
// kind. Falls back to the true depth z_t when the march cannot meet F0.
double Equivalent_Top_By_Search(ProblemModel& m, int a, Search_Kind kind) {
  const SoilLayer& l = m.Layers[a];
  const SoilPropertyPoint& top = m.SoilPoints[2 * a - 1];
  const double z_t = l.XLayerTop - m.XGS;
  Search s;
  s.Kind = kind;
  s.Cyclic = m.Opt.Loading != 0;
  s.c = top.Cohesion;
  s.phi = top.FrictionAngle;
  s.w = Wedge_Of(s.phi);
  s.gamma = fn_Gamma_Avg(m, l.XLayerTop);
  if (m.ErrorNumber > 0) return z_t;
  s.b = PY_Pile_Width(m, l.XLayerTop);
  if (kind == Search_Kind::Soft_Clay) {
    if (l.i_SoilLayer_py_Type == k_API_Soft_Clay) {
      s.J = fn_J(m, l.XLayerTop);
      if (s.J <= 0.0) s.J = 0.5;
    }
    s.Xr = 6.0 * s.c * s.b / (s.gamma * s.b + s.J * s.c);
  }
  if (kind == Search_Kind::Stiff_Clay_Water) {
    s.c_avg = fn_Cu_Avg(m, l.XLayerTop);
    if (m.ErrorNumber > 0) return z_t;
  }
  if (!Shallow_Governs(s, z_t)) return z_t;

  const double F0 = m.PY.Layering.F0Integral[a];
  const double dz = March_Step(m);
  double z_prev = 0.0, S_prev = -F0, p_prev = Search_P(s, 0.0);
  if (!std::isfinite(S_prev) || !std::isfinite(p_prev)) return z_t;
  for (long j = 1; j <= k_Max_March_Steps; ++j) {
    const double z = j * dz;
    const double p = Search_P(s, z);
    if (!std::isfinite(p)) return z_t;
    const double S = S_prev + (p_prev + p) * dz / 2.0;
    if (S >= 0.0) {
      // No rise of the sum (nothing to meet above, no resistance here): the crossing is at z_prev.
      const double rise = S - S_prev;
      return rise > 0.0 ? z_prev - (z - z_prev) * S_prev / rise : z_prev;
    }
    z_prev = z;
    S_prev = S;
    p_prev = p;
  }
  return z_t;
}

void Print_Layering_Table(ProblemModel& m) {
  OutputFile& r = m.Report;
  const int n = m.i_Number_of_Layers;
  const LayeringCorrection& lc = m.PY.Layering;
  Write_Heading(r, "Layering Correction Equivalent Depths of Soil & Rock Layers");
  Write_Text_Line(r, "         Top of    Equivalent                                                ");
  Write_Text_Line(r, "          Layer     Top Depth  Same Layer  Layer is        F0          F1    ");
  Write_Text_Line(r, "Layer     Below       Below      Type As    Rock or     Integral    Integral ");
  Write_Text_Line(r, " No.    Pile Head   Grnd Surf     Layer     is Below    for Layer   for Layer");
  Write_Text_Line(r, PY_Is_SI(m) ? "         meters      meters       Above    Rock Layer      kN          kN    "
                                 : "           ft          ft         Above    Rock Layer      lbs         lbs   ");
  Write_Text_Line(r, "-----  ----------  ----------  ----------  ----------  ----------  ----------");
  for (int a = 1; a <= n; ++a) {
    const SoilLayer& l = m.Layers[a];
    Write_Int_Field(r, a, 3);
    Put_Text(r, "    ");
    Write_Real_Field(r, PY_Long_Length(m, l.XLayerTop), 10);
    Put_Text(r, "  ");
    Write_Real_Field(r, PY_Long_Length(m, l.EquivalentDepthTop), 10);
    Put_Text(r, "  ");
    Put_Text(r, a == 1 ? "    N.A.  " : (lc.b_SameTypeAsAbove[a] ? "    Yes   " : "    No    "));
    Put_Text(r, "  ");
    if (lc.b_RockOrBelowRock[a]) {
      Put_Text(r, "    Yes   ");
      Put_Text(r, "  ");
      Put_Text(r, "    N.A.    ");
      Put_Text(r, "  ");
      Put_Text(r, "    N.A.    ");
    } else {
      Put_Text(r, "    No      ");
      Write_Real_Field(r, lc.F0Integral[a], 10);
      Put_Text(r, "  ");
      if (a == n)
        Put_Text(r, "    N.A.  ");
      else
        Write_Real_Field(r, lc.F1Integral[a], 10);
    }
    End_Report_Line(r);
  }
  Write_Empty_Lines(r, 1);
  Write_Text_Line(r, "Notes: The F0 integral of Layer n+1 equals the sum of the F0 and F1 integrals ");
  Write_Text_Line(r, "       for Layer n. Layering correction equivalent depths are computed only ");
  Write_Text_Line(r, "       for soil types with both shallow-depth and deep-depth expressions for ");
  Write_Text_Line(r, "       peak lateral load transfer. These soil types are soft and stiff clays, ");
  Write_Text_Line(r, "       non-liquefied sands, and cemented c-phi soil. ");
  Write_Empty_Lines(r, 2);
}

}  // namespace

void Stiff_Clay_Free_Water_A(double x, double& A_s, double& A_c) {
  A_s = 0.2345 + 0.2958796 * x - 0.0786111 * x * x + 0.0068981 * x * x * x;
  if (x > 3.3 || A_s > 0.6) A_s = 0.6;
  A_c = 0.2 + 0.153333 * x - 0.075 * x * x + 0.011667 * x * x * x;
  if (x > 1.5 || A_c > 0.3) A_c = 0.3;
}

void Compute_Layering_Correction(ProblemModel& m) {
  Write_Text_Line(m.RunMsg, "Starting computations of layering depth corrections");
  Write_Empty_Lines(m.RunMsg, 1);
  const int n = m.i_Number_of_Layers;
  if (n < 1) return;
  m.Layers[1].EquivalentDepthTop = 0.0;
  if (n == 1) return;
  for (int a = 2; a <= n; ++a) m.Layers[a].EquivalentDepthTop = m.Layers[a].XLayerTop - m.XGS;
  LayeringCorrection& lc = m.PY.Layering;
  lc = LayeringCorrection{};

  bool rock = false;
  for (int a = 1; a <= n; ++a) {
    rock = rock || Is_Rock_For_Layering(m.Layers[a].i_SoilLayer_py_Type);
    lc.b_RockOrBelowRock[a] = rock;
  }

  lc.F0Integral[1] = 0.0;
  lc.F1Integral[1] = Compute_F1(m, 1);
  if (m.ErrorNumber > 0) return;
  lc.F0Integral[2] = lc.F1Integral[1];

  for (int a = 2; a <= n; ++a) {
    SoilLayer& l = m.Layers[a];
    if (lc.b_RockOrBelowRock[a] || l.XLayerTop >= m.PileLength) {
      l.EquivalentDepthTop = l.XLayerTop - m.XGS;
      continue;
    }
    const int type = l.i_SoilLayer_py_Type;
    const SoilLayer& above = m.Layers[a - 1];
    if (type == above.i_SoilLayer_py_Type) {
      lc.b_SameTypeAsAbove[a] = true;
      l.EquivalentDepthTop = above.EquivalentDepthTop + (above.XLayerBottom - above.XLayerTop);
    } else {
      const Search_Kind kind = Search_Kind_Of(type);
      l.EquivalentDepthTop = kind == Search_Kind::None ? l.XLayerTop - m.XGS : Equivalent_Top_By_Search(m, a, kind);
      if (m.ErrorNumber > 0) return;
    }
    if (a < n) {
      lc.F1Integral[a] = Compute_F1(m, a);
      if (m.ErrorNumber > 0) return;
      lc.F0Integral[a + 1] = lc.F0Integral[a] + lc.F1Integral[a];
    }
  }
  Print_Layering_Table(m);
}

}  // namespace tulvo
