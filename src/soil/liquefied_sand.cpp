/* liquefied_sand.cpp - p-y curves for liquefied sand.
** Exports PY_Liquefied_Sand() ("Liq Sand") and PY_Hybrid_Liquefied_Sand()
** ("HyLiqSnd"), criterion routines of the p-y pass (soil.h) in modulus and
** print mode; everything else is static.
** Units: the curves are worked in metres, kN/m, kPa and kN/m3, with the
** deflection in millimetres inside the power law; US customary values are
** converted at the boundaries, and the routines read and write the internal
** units of the run (in, lb, psi, pci or m, kN, kPa, kN/m3).
** Method:
**   "Liq Sand": the dilative curve of Rollins et al. (2005),
**   p = Pd A (B y_mm)^C, capped at Pd min(p(150 mm), 15 kN/m), with A, B, C
**   functions of the normalized depth z_n + 1 and Pd a diameter factor.
**   "HyLiqSnd" (Franke and Rollins 2013): the lower envelope of that
**   dilative curve and a residual-strength curve of soft-clay form
**   p = 0.5 pu (y / y50)^(1/3) up to 8 y50, with the residual strength Sr
**   from the input or from (N1)60-cs.
** Below layer 1 the depth is normalized to the vertical stress over
** 10 kN/m3. Neither criterion uses the layering correction. A zero
** deflection gives Es = 0 (the curves have no initial stiffness).
** Limits: the method was calibrated to normalized depths of 6 m. */
#include <algorithm>
#include <cmath>
#include <string>

#include "base/format.h"
#include "base/output.h"
#include "base/errors.h"
#include "model/problem_model.h"
#include "soil/soil.h"

namespace tulvo {

namespace {

constexpr double k_Metres_Per_Inch = 0.0254;
constexpr double k_Pci_At_10_KN_M3 = 0.0368396;          // 10 kN/m3 in pci
constexpr double k_KN_M3_Per_Pci = 271.4471312;           // pci -> kN/m3
constexpr double k_Lb_In_Per_KN_M = 5.710147152;          // kN/m -> lb/in ("Liq Sand")
constexpr double k_Lb_In_Per_KN_M_Hybrid = 5.710146660845636;  // kN/m -> lb/in ("HyLiqSnd")
constexpr double k_Psf_Per_Psi = 144.0;
constexpr double k_Psf_Per_KPa = 20.8854351212083;
constexpr double k_Pcf_Per_Pci = 1728.0;
constexpr double k_Cap_KN_M = 15.0;           // upper limit of p(150 mm) for Pd = 1
constexpr double k_Reference_Y_Mm = 150.0;    // deflection of the reference resistance
constexpr double k_Reference_Width = 0.3;     // m: the diameter factor is linear up to it
constexpr double k_Normalized_Depth_Limit = 6.0;  // m: deepest calibrated normalized depth
constexpr double k_Small_A = 0.0001;          // A at or below it prints in exponent form
constexpr int k_Points = 17;

std::string Unit(const char* label) { return std::string(Trim_Right(label)); }

// The dilative curve at one depth, all in metric units.
struct Rollins_Curve {
  double zn = 0.0;    // normalized depth (m)
  double A = 0.0, B = 0.0, C = 0.0, Pd = 1.0;
  double p150 = 0.0;  // p at 150 mm for Pd = 1 (kN/m)
  double Plim = 0.0;  // upper limit (kN/m)
  double yu = 0.0;    // deflection at which Plim is reached (m)
  bool capped = false;
};

Rollins_Curve Rollins_At(double zn, double Pd) {
  Rollins_Curve r;
  const double s = zn + 1.0;
  r.zn = zn;
  r.Pd = Pd;
  r.A = 3e-7 * std::pow(s, 6.05);
  r.B = 2.8 * std::pow(s, 0.11);
  r.C = 2.85 * std::pow(s, -0.41);
  r.p150 = r.A * std::pow(k_Reference_Y_Mm * r.B, r.C);
  r.capped = r.p150 >= k_Cap_KN_M;
  r.Plim = Pd * std::min(r.p150, k_Cap_KN_M);
  const double yu_mm = r.capped ? std::exp(std::log(k_Cap_KN_M / r.A) / r.C - std::log(r.B)) : k_Reference_Y_Mm;
  r.yu = yu_mm / 1000.0;
  return r;
}

// p of the dilative curve (kN/m) at y metres.
double Dilative_KN(const Rollins_Curve& r, double y) {
  return std::min(r.Pd * r.A * std::pow(1000.0 * r.B * y, r.C), r.Plim);
}

// Normalized depth (m) of a depth z below the ground surface (internal
// units) in layer a with average effective unit weight gamma (internal).
double Normalized_Depth(bool si, int a, double z, double gamma) {
  if (si) return a == 1 ? z : z * gamma / 10.0;
  return (a == 1 ? z : z * gamma / k_Pci_At_10_KN_M3) * k_Metres_Per_Inch;
}

void Report_A(ProblemModel& m, std::string_view label, double A, int decimals) {
  if (A > k_Small_A) {
    PY_Report_Real(m, label, A, decimals);
    return;
  }
  Write_Label(m.Report, label);
  Put_Text(m.Report, Fmt_E(A, 12, 5, m.Report.DecimalSeparator));
  End_Report_Line(m.Report);
}

void Report_Depths(ProblemModel& m, int a) {
  const PYCurveState& cs = m.PY.Curve;
  const std::string unit = Unit(m.Labels->LongLength);
  PY_Report_Real(m, "Depth of top of Layer " + Fmt_I(a, 0) + " below pile head",
                 PY_Long_Length(m, m.Layers[a].XLayerTop), 3, unit);
  PY_Report_Real(m, "Depth of p-y curve below pile head", PY_Long_Length(m, m.XGS + cs.Z), 3, unit);
  PY_Report_Real(m, "Depth of p-y curve below ground surface", PY_Long_Length(m, cs.Z), 3, unit);
}

// Value of a property at depth x of layer a, linear between the layer's top
// and bottom (the top value in a layer of no thickness).
double Through_Layer(const ProblemModel& m, int a, double x, double SoilPropertyPoint::*v) {
  const SoilLayer& l = m.Layers[a];
  const double top = m.SoilPoints[2 * a - 1].*v, bottom = m.SoilPoints[2 * a].*v;
  const double span = l.XLayerBottom - l.XLayerTop;
  if (span <= 0.0) return top;
  return top + (bottom - top) * (x - l.XLayerTop) / span;
}

// What both criteria read first at a station: the pile width (in the run's
// units and in metres), the average effective unit weight and the modifiers.
struct Station_Base {
  double b = 0.0, b_m = 0.0, gamma = 0.0, pm = 1.0, ym = 1.0;
};

// Begins station j: fills s and the station's curve state. False on an
// error of a lookup.
bool Begin_Liquefied_Station(ProblemModel& m, int j, bool si, Station_Base& s) {
  PY_Begin_Station(m, j);
  PYCurveState& cs = m.PY.Curve;
  s.b = PY_Pile_Width(m, cs.XPile);
  s.gamma = fn_Gamma_Avg(m, cs.X);
  if (m.ErrorNumber > 0) return false;
  s.pm = fn_P_Multiplier(m, cs.X);
  s.ym = fn_Y_Multiplier(m, cs.X);
  if (m.ErrorNumber > 0) return false;
  s.b_m = si ? s.b : s.b * k_Metres_Per_Inch;
  cs.b = s.b;
  cs.GammaAvg = s.gamma;
  cs.PMultiplier = s.pm;
  cs.YMultiplier = s.ym;
  return true;
}

// ------------------------------------------------------------- Liq Sand

struct Liquefied_Station : Station_Base {
  Rollins_Curve r;
  double Plim = 0.0;  // run's units
  double yu = 0.0;    // run's units
};

// p (run's units) at y (run's units).
double Liquefied_Curve(const Liquefied_Station& s, bool si, double y) {
  const Rollins_Curve& r = s.r;
  if (si) return Dilative_KN(r, y);
  return std::min(k_Lb_In_Per_KN_M * r.Pd * r.A * std::pow(25.4 * r.B * y, r.C), s.Plim);
}

void Print_Liquefied_Block(ProblemModel& m, int a, int j, const Liquefied_Station& s) {
  const bool si = PY_Is_SI(m);
  const Unit_Labels& u = *m.Labels;
  const Rollins_Curve& r = s.r;
  Write_Empty_Lines(m.Report, 2);
  Write_Text_Line(m.Report, "p-y Curve Computed Using Liquefied Sand Criteria");
  Write_Empty_Lines(m.Report, 2);
  Report_Depths(m, a);
  if (a > 1) PY_Report_Real(m, "Normalized depth below ground surface in meters*", r.zn, 3, "m");
  if (si)
    PY_Report_Real(m, "Pile diameter", s.b * 1000.0, 3, "mm");
  else
    PY_Report_Real(m, "Pile diameter", s.b, 3, "in");
  PY_Report_Real(m, "Pile diameter in meters ", s.b_m, 5, "m");
  if (si)
    PY_Report_Real(m, "Average effective unit weight", s.gamma, 5, "kN/m3");
  else
    PY_Report_Real(m, "Average effective unit weight ", s.gamma * k_Pcf_Per_Pci, 3, "pcf");
  Report_A(m, "A ", r.A, 5);
  PY_Report_Real(m, "B ", r.B, 5);
  PY_Report_Real(m, "C ", r.C, 5);
  PY_Report_Real(m, "Pd", r.Pd, 5);
  PY_Report_Real(m, "Upper limit on P", s.Plim, 3, Unit(u.ForcePerLength));
  PY_Report_Real(m, "Yu ", s.yu, 5, Unit(u.ResultLength));
  PY_Report_Multipliers(m, 3);
  Write_Empty_Lines(m.Report, 1);
  if (a > 1) {
    Write_Text_Line(m.Report, "The depth of the p-y curve was equated to the initial vertical stress divided ");
    Write_Text_Line(m.Report, "by 10 kN/m3, as recommended by Rollins, et al. (2005)");
  }
  if (r.zn > k_Normalized_Depth_Limit) {
    Write_Text_Line(m.Report, "NOTE: The normalized depth of the p-y curve is deeper than the depth of ");
    Write_Text_Line(m.Report, "6.0 meters recommended by Rollins, et al. (2005)");
  }

  // The capped curve is printed up to its cap; otherwise at fixed deflections.
  static constexpr double k_Fixed_SI[k_Points] = {0.0,   0.003, 0.0065, 0.01,  0.0125, 0.015, 0.03,  0.045, 0.06,
                                                  0.075, 0.09,  0.1,    0.115, 0.125,  0.14,  0.15,  0.1575};
  static constexpr double k_Fixed_US[k_Points] = {0.0, 0.125, 0.25, 0.375, 0.5, 1.0, 1.5, 2.0, 2.5, 3.0, 3.5, 4.0,
                                                  4.5, 5.0,   5.5,  5.905511811023622, 6.200787401574804};
  PYCurve& c = m.PY.Printed;
  c.NumPoints = k_Points;
  for (int k = 1; k <= k_Points; ++k) {
    double y;
    if (r.capped)
      y = k < k_Points ? (k - 1) * s.yu / 15.0 : 1.05 * s.yu;
    else
      y = si ? k_Fixed_SI[k - 1] : k_Fixed_US[k - 1];
    c.Y[k] = s.ym * y;
    c.P[k] = s.pm * Liquefied_Curve(s, si, y);
  }
  PY_Write_Printed_Curve(m, j, "Line 7:  p-y curve depth in liquefied sand, no. p-y points on curve no. ",
                         "liquefied sand");
  Write_Empty_Lines(m.Report, 1);
}

// ------------------------------------------------------------- HyLiqSnd

// How the dilative and residual curves meet at one depth.
enum class Hybrid_Case {
  Dilative_Below = 1,   // the dilative curve lies below throughout
  One_Crossing = 2,     // dilative first, then the residual curve
  Crossing_At_Pu = 3,   // the dilative curve reaches pu of the residual curve
  Two_Crossings = 4,    // dilative, residual parabola, dilative cap
  No_Crossing = 5       // no crossing; also the combinations the tests leave open
};

struct Hybrid_Station : Station_Base {
  double N = 0.0, Sr = 0.0;           // (N1)60-cs; residual strength (psi or kPa)
  double e50 = 0.0;
  bool e50_default = false;
  double pu = 0.0, y50 = 0.0;         // residual curve (kN/m, m)
  Rollins_Curve r;                    // dilative curve
  double yi = 0.0, pi = 0.0;          // crossing of the rising parts (m, kN/m)
  double y3 = 0.0;                    // case 3: the dilative curve reaches pu (m)
  double y4 = 0.0;                    // case 4: the residual curve reaches Plim (m)
  Hybrid_Case shape = Hybrid_Case::No_Crossing;
};

// Residual strength from (N1)60-cs in psf.
double Residual_Strength_Psf(double N) {
  return ((0.083467 * N + 2.000777) * N - 12.642774) * N + 90.689977;
}

// The residual-strength curve (kN/m) at y metres.
double Residual_KN(const Hybrid_Station& s, double y) {
  if (s.pu <= 0.0) return 0.0;
  if (s.y50 <= 0.0 || y > 8.0 * s.y50) return s.pu;
  return 0.5 * s.pu * std::cbrt(y / s.y50);
}

double Hybrid_KN(const Hybrid_Station& s, double y) { return std::min(Dilative_KN(s.r, y), Residual_KN(s, y)); }

// The shape of the envelope from three tests. Without residual strength the
// residual curve is zero everywhere and takes the whole envelope: there is
// no crossing to find, and the curve is printed over the dilative range.
Hybrid_Case Classify(const Hybrid_Station& s) {
  if (!(s.pu > 0.0)) return Hybrid_Case::Dilative_Below;
  const bool t1 = s.r.yu < 8.0 * s.y50, t2 = s.pu < s.r.Plim, t3 = s.r.yu < s.yi;
  if (t1 && !t2 && t3) return Hybrid_Case::Dilative_Below;
  if (t1 && t2 && !t3) return Hybrid_Case::One_Crossing;
  if (!t1 && t2 && t3) return Hybrid_Case::Crossing_At_Pu;
  if (t1 && !t2 && !t3) return Hybrid_Case::Two_Crossings;
  return Hybrid_Case::No_Crossing;
}

// Computes every value of the station but the multipliers and the width.
void Hybrid_Values(const ProblemModel& m, int a, double x, double z, Hybrid_Station& s) {
  const bool si = PY_Is_SI(m);
  s.r.Pd = s.b_m < k_Reference_Width ? 1.0128636155181834 * s.b_m / k_Reference_Width
                                      : 3.81 * std::log(s.b_m) + 5.6;
  s.N = Through_Layer(m, a, x, &SoilPropertyPoint::SPTBlowCount);
  const SoilPropertyPoint& top = m.SoilPoints[2 * a - 1];
  const SoilPropertyPoint& bottom = m.SoilPoints[2 * a];
  if (top.ResidualStrength <= 0.0 && bottom.ResidualStrength <= 0.0) {
    double psf = 0.0;
    if (s.N > 16.0)
      psf = Residual_Strength_Psf(16.0);
    else if (s.N >= 5.0)
      psf = Residual_Strength_Psf(s.N);
    s.Sr = psf / (si ? k_Psf_Per_KPa : k_Psf_Per_Psi);
  } else {
    // The reader has already turned an input in psf into psi.
    s.Sr = Through_Layer(m, a, x, &SoilPropertyPoint::ResidualStrength);
  }
  s.e50_default = !(s.e50 > 0.0);
  if (s.e50_default) s.e50 = std::clamp(0.1537 * std::exp(-0.229 * s.N), 0.0005, 0.05);

  // Residual ultimate resistance in the run's units, written so that a zero
  // strength gives a zero resistance, then in kN/m.
  const double pu = std::min(9.0 * s.Sr * s.b, s.gamma * x * s.b + 3.0 * s.Sr * s.b + 0.5 * s.Sr * x);
  s.pu = si ? pu : pu / k_Lb_In_Per_KN_M_Hybrid;
  s.y50 = 2.5 * s.b_m * s.e50;

  const double gamma_kn = si ? s.gamma : s.gamma * k_KN_M3_Per_Pci;
  const double z_m = si ? z : z * k_Metres_Per_Inch;
  s.r = Rollins_At(a == 1 ? z_m : z_m * gamma_kn / 10.0, s.r.Pd);
  const Rollins_Curve& r = s.r;
  if (s.pu > 0.0 && s.y50 > 0.0) {
    const double rising = 2.0 * std::pow(1000.0, r.C) * r.Pd * r.A * std::pow(r.B, r.C);
    s.yi = std::exp(std::log(s.pu * std::cbrt(1.0 / s.y50) / rising) / (r.C - 1.0 / 3.0));
    s.pi = r.Pd * r.A * std::pow(1000.0 * r.B * s.yi, r.C);
    s.y3 = std::exp(std::log(s.pu / (std::pow(r.B, r.C) * r.Pd * r.A)) / r.C) / 1000.0;
    s.y4 = s.y50 * std::pow(2.0 * r.Plim / s.pu, 3.0);
  }
  s.shape = Classify(s);
}

// The 17 deflections (m) of the printed curve.
void Hybrid_Deflections(const Hybrid_Station& s, double (&y)[k_Points + 1]) {
  y[1] = 0.0;
  switch (s.shape) {
    case Hybrid_Case::One_Crossing: {
      // Points up to the crossing in proportion to its share of pu; at least
      // one step below it and one above it.
      const int n = std::clamp(static_cast<int>(17.0 * s.pi / s.pu) - 1, 2, 15);
      for (int j = 2; j <= n; ++j) y[j] = (j - 1) * s.yi / (n - 1);
      for (int j = n + 1; j <= 15; ++j) y[j] = s.yi + (j - n) * (8.0 * s.y50 - s.yi) / (16 - n);
      y[16] = std::max(s.r.yu, 8.0 * s.y50);
      y[17] = 1.5 * y[16];
      break;
    }
    case Hybrid_Case::Crossing_At_Pu:
      for (int j = 2; j <= 16; ++j) y[j] = (j - 1) * s.y3 / 15.0;
      y[17] = 1.5 * s.y3;
      break;
    case Hybrid_Case::Two_Crossings:
      for (int j = 2; j <= 9; ++j) y[j] = (j - 1) * s.yi / 8.0;
      for (int j = 10; j <= 15; ++j) y[j] = s.yi + (j - 9) * (s.y4 - s.yi) / 7.0;
      y[16] = s.y4;
      y[17] = 1.5 * s.y4;
      break;
    case Hybrid_Case::Dilative_Below:
    case Hybrid_Case::No_Crossing:
      for (int j = 2; j <= 16; ++j) y[j] = (j - 1) * s.r.yu / 15.0;
      y[17] = 1.5 * s.r.yu;
      break;
  }
}

void Report_Crossings(ProblemModel& m, const Hybrid_Station& s, double to_length, double to_force,
                      const std::string& length, const std::string& force) {
  const char* count_label = "Number of intersection points between curves";
  switch (s.shape) {
    case Hybrid_Case::One_Crossing:
    case Hybrid_Case::Crossing_At_Pu: {
      const bool at_pu = s.shape == Hybrid_Case::Crossing_At_Pu;
      PY_Report_Int(m, count_label, 1);
      PY_Report_Real(m, "Intersection point y_i ", (at_pu ? s.y3 : s.yi) * to_length, 5, length);
      PY_Report_Real(m, "Intersection point p_i ", (at_pu ? s.pu : s.pi) * to_force, 3, force);
      break;
    }
    case Hybrid_Case::Two_Crossings:
      PY_Report_Int(m, count_label, 2);
      PY_Report_Real(m, "First intersection point y_1i ", s.yi * to_length, 5, length);
      PY_Report_Real(m, "First intersection point p_1i ", s.pi * to_force, 3, force);
      PY_Report_Real(m, "Second intersection point y_2i ", s.y4 * to_length, 5, length);
      PY_Report_Real(m, "Second intersection point p_2i ", s.r.Plim * to_force, 3, force);
      break;
    case Hybrid_Case::Dilative_Below:
    case Hybrid_Case::No_Crossing:
      PY_Report_Int(m, count_label, 0);
      break;
  }
}

void Write_Case_Note(ProblemModel& m, Hybrid_Case shape) {
  OutputFile& f = m.Report;
  switch (shape) {
    case Hybrid_Case::Dilative_Below:
      Write_Text_Line(f, "NOTE: The dilative curve defines the whole p-y curve for liquefied sand ");
      Write_Text_Line(f, "because it underlies the residual stress curve.");
      break;
    case Hybrid_Case::One_Crossing:
      Write_Text_Line(f, "NOTE: The lower section of the p-y curve is defined by dilative curve for ");
      Write_Text_Line(f, "liquefied sand and the upper section is defined by residual stress curve.");
      Write_Text_Line(f, "The intersection point of the two curves is detailed above.");
      break;
    case Hybrid_Case::Crossing_At_Pu:
      Write_Text_Line(f, "NOTE: The dilative curve for liquefied sand intercepts the residual stress ");
      Write_Text_Line(f, PY_Is_SI(m) ? "curve at a pile displacement less than 0.150 meters (150 mm)."
                                     : "curve at a pile displacement less than 5.906 inches (150 mm).");
      Write_Text_Line(f, "The intersection point of the two curves is detailed above.");
      break;
    case Hybrid_Case::Two_Crossings:
      Write_Text_Line(f, "NOTE: The dilative and residual stress curves used to compute this p-y curve ");
      Write_Text_Line(f, "cross twice and the hybrid p-y curve is defined by the lower portions of the ");
      Write_Text_Line(f, "two curves. The first section of the p-y curve is defined by the dilative ");
      Write_Text_Line(f, "curve for liquefied sand, the middle section of the p-y curve is defined by ");
      Write_Text_Line(f, "the parabolic section of the residual strength curve, and the upper section ");
      Write_Text_Line(f, "of the p-y curve is defined by the peak strength of the dilative curve for ");
      Write_Text_Line(f, "liquefied sand. The intersection points of the two curves are detailed above.");
      break;
    case Hybrid_Case::No_Crossing:
      break;
  }
}

void Print_Hybrid_Block(ProblemModel& m, int a, int j, const Hybrid_Station& s) {
  const bool si = PY_Is_SI(m);
  const Unit_Labels& u = *m.Labels;
  const Rollins_Curve& r = s.r;
  // Metric values are reported in the run's units.
  const double to_length = si ? 1.0 : 1.0 / k_Metres_Per_Inch;
  const double to_force = si ? 1.0 : k_Lb_In_Per_KN_M_Hybrid;
  const std::string length = Unit(u.ResultLength), force = Unit(u.ForcePerLength);
  OutputFile& f = m.Report;

  Write_Empty_Lines(f, 2);
  Write_Text_Line(f, "p-y Curve Computed Using the Hybrid Model for Liquefied Sand");
  Write_Text_Line(f, "------------------------------------------------------------");
  Write_Empty_Lines(f, 1);
  Report_Depths(m, a);
  PY_Report_Real(m, "Normalized depth below ground surface in meters", r.zn, 3, "m");
  if (si)
    PY_Report_Real(m, "Pile Diameter", s.b * 1000.0, 3, "mm");
  else
    PY_Report_Real(m, "Pile Diameter", s.b, 3, "in");
  PY_Report_Real(m, "Pile Diameter in meters ", s.b_m, 5, "m");
  PY_Report_Real(m, "Average Effective Unit Weight", s.gamma, 5, Unit(u.UnitWeight));
  if (!si) PY_Report_Real(m, "Average Effective Unit Weight", s.gamma * k_Pcf_Per_Pci, 3, "pcf");
  PY_Report_Real(m, "Input value for SPT blowcount (N1)60-cs", s.N, 1);
  PY_Report_Real(m, "Computed value for residual shear strength", s.Sr, 4, Unit(u.Stress));
  PY_Report_Real(m, s.e50_default ? "Value of Epsilon_50 computed from STP blowcount" : "Input value for Epsilon_50",
                 s.e50, 4);
  Report_A(m, "A Coefficient ", r.A, 6);
  PY_Report_Real(m, "B Coefficient ", r.B, 6);
  PY_Report_Real(m, "C Coefficient ", r.C, 6);
  PY_Report_Real(m, "Diameter Factor Pd", r.Pd, 6);
  PY_Report_Real(m, "Y50 on Residual Curve", s.y50 * to_length, 5, length);
  PY_Report_Real(m, "Yu on Residual Curve", 8.0 * s.y50 * to_length, 5, length);
  PY_Report_Real(m, "Pu on Residual Curve", s.pu * to_force, 3, force);
  PY_Report_Real(m, "Yu on Dilative Curve ", r.yu * to_length, 5, length);
  PY_Report_Real(m, "Pu on Dilative Curve", r.Plim * to_force, 3, force);
  Report_Crossings(m, s, to_length, to_force, length, force);
  PY_Report_Real(m, "Upper limit for Pu", r.Plim * to_force, 3, force);
  PY_Report_Multipliers(m, 3);
  Write_Empty_Lines(f, 1);
  if (a > 1) {
    Write_Text_Line(f, "The depth of the p-y curve was normalized to the initial vertical stress divided ");
    Write_Text_Line(f, si ? "by 10 kN/cu. m., as recommended by Rollins, et al. (2005)"
                          : "by 63.66 pcf(10 kN/cu. m.), as recommended by Rollins, et al. (2005)");
    Write_Empty_Lines(f, 1);
  }
  if (r.zn > k_Normalized_Depth_Limit) {
    Write_Text_Line(f, "WARNING: The normalized depth of the p-y curve is deeper than the maximum depth ");
    Write_Text_Line(f, si ? "of 6.0 meters recommended by Rollins, et al. (2005)"
                          : "of 19.69 feet (6.0 meters) recommended by Rollins, et al. (2005)");
    Write_Empty_Lines(f, 1);
  }

  double y[k_Points + 1];
  Hybrid_Deflections(s, y);
  Print_PY_Table_Heading(m);
  Plot_Real(m.Plot, m.PY.Curve.X);
  Plot_Int(m.Plot, k_Points);
  End_Plot_Record(m.Plot,
                  "Line 7:  p-y curve depth for hybrid model for liquefied sand, Num. points on p-y curve no. " +
                      Fmt_I(j, 0));
  const std::string units = si ? "): y(m), p(kN/m), hybrid model for liquefied sand"
                               : "): y(in), p(lb/in), hybrid model for liquefied sand";
  PYCurve& c = m.PY.Printed;
  c.NumPoints = k_Points;
  for (int k = 1; k <= k_Points; ++k) {
    c.Y[k] = s.ym * y[k] * to_length;
    c.P[k] = s.pm * Hybrid_KN(s, y[k]) * to_force;
    Print_PY_Point(m, c.Y[k], c.P[k]);
    Plot_Real(m.Plot, c.Y[k]);
    Plot_Real(m.Plot, c.P[k]);
    End_Plot_Record(m.Plot, "Line 8(" + Fmt_I(k, 0) + units);
  }
  Write_Empty_Lines(f, 1);
  Write_Case_Note(m, s.shape);
}

}  // namespace

// PY_Liquefied_Sand
//   Reads : the stations of layer a, the pile width, the average effective
//           unit weight, the modifier table; NumberOfCycles (<= 0 becomes 1)
//   Writes: modulus mode: Es (and the load term of soil movement) of every
//           node of the layer, 0 at zero deflection; print mode: one report
//           block, plot Line 7 and 17 Line 8 records per output depth
//   Errors: those of the lookups; nodes after the failing one keep their Es.
void PY_Liquefied_Sand(ProblemModel& m, int a) {
  if (m.Opt.NumberOfCycles <= 0.0) m.Opt.NumberOfCycles = 1.0;
  const int first = PY_First_Station(m, a), last = PY_Last_Station(m, a);
  if (first == 0) return;
  const bool si = PY_Is_SI(m);
  for (int j = first; j <= last; ++j) {
    Liquefied_Station s;
    if (!Begin_Liquefied_Station(m, j, si, s)) return;
    const PYCurveState& cs = m.PY.Curve;
    const double Pd = s.b_m <= k_Reference_Width ? s.b_m / k_Reference_Width : 3.81 * std::log(s.b_m) + 5.6;
    s.r = Rollins_At(Normalized_Depth(si, a, cs.Z, s.gamma), Pd);
    s.Plim = si ? s.r.Plim : k_Lb_In_Per_KN_M * s.r.Plim;
    s.yu = si ? s.r.yu : s.r.yu / k_Metres_Per_Inch;
    if (m.PY.Mode == PYMode::Print) {
      Print_Liquefied_Block(m, a, j, s);
      continue;
    }
    const double y_e = PY_Net_Deflection(m, j) / s.ym;
    PY_Set_Modulus(m, j, y_e > 0.0 ? s.pm * Liquefied_Curve(s, si, y_e) / (s.ym * y_e) : 0.0);
  }
}

// PY_Hybrid_Liquefied_Sand
//   Reads : the stations of layer a, the pile width, the average effective
//           unit weight, e50, the (N1)60-cs and residual strengths of the
//           layer's two points, the modifier table
//   Writes: modulus mode: Es (and the load term of soil movement) of every
//           node of the layer, 0 at zero deflection; print mode: one report
//           block, plot Line 7 and 17 Line 8 records per output depth
//   Errors: those of the lookups; nodes after the failing one keep their Es.
void PY_Hybrid_Liquefied_Sand(ProblemModel& m, int a) {
  const int first = PY_First_Station(m, a), last = PY_Last_Station(m, a);
  if (first == 0) return;
  const bool si = PY_Is_SI(m);
  for (int j = first; j <= last; ++j) {
    Hybrid_Station s;
    if (!Begin_Liquefied_Station(m, j, si, s)) return;
    PYCurveState& cs = m.PY.Curve;
    s.e50 = fn_E50(m, cs.X);
    Hybrid_Values(m, a, cs.X, cs.Z, s);
    cs.Epsilon50 = s.e50;
    if (m.PY.Mode == PYMode::Print) {
      Print_Hybrid_Block(m, a, j, s);
      continue;
    }
    const double y_e = PY_Net_Deflection(m, j) / s.ym;  // run's units
    double es = 0.0;
    if (y_e > 0.0) {
      const double p = si ? Hybrid_KN(s, y_e) : Hybrid_KN(s, y_e * k_Metres_Per_Inch) * k_Lb_In_Per_KN_M_Hybrid;
      es = s.pm * p / (s.ym * y_e);
    }
    PY_Set_Modulus(m, j, es);
  }
}

}  // namespace tulvo
