/* stiff_clay.cpp - p-y curves for stiff clay.
** Exports PY_Stiff_Clay_Free_Water() ("StfClyBW"), PY_Stiff_Clay_No_Free_Water()
** ("StfClyAW") and PY_Stiff_Clay_With_K() ("StfClyAK"); everything else is
** static. All three are criterion routines of the p-y pass (soil.h) in
** modulus and print mode.
** Units: the internal units of the run (in, lb, psi, pci or m, kN, kPa, kN/m3).
** Method:
**   with free water (Reese, Cox and Koop 1975): pc = min(pct, pcd) with
**     pct = (gamma z + 2 ca) b + 2.83 ca z_eq (times the sloping-ground
**     factor) and pcd = 11 c b; y50 = e50 b; a square-root curve softened by
**     A_s (static, five segments) or a parabolic peak A_c pc falling after
**     0.6 y_p (cyclic, y_p = 4.1 A_s y50); every value capped by k z y.
**   without free water (Welch and Reese 1972): pu = min(pct, pcd) with
**     pct = (3 b + 0.5 z_eq) c + gamma z b and pcd = 9 c b; y50 = 2.5 e50 b;
**     p = 0.5 pu (y / y50)^(1/4) up to 16 y50, the deflections stretched by
**     1 + 0.6 log10 N under cyclic loading; the "with k" form caps it by k z y.
** Limits: c > 0 below the first station of a layer; effective slope below 45
** degrees; cycles below 1 are taken as 1. */
#include <algorithm>
#include <cmath>
#include <string>

#include "base/errors.h"
#include "base/format.h"
#include "base/output.h"
#include "model/problem_model.h"
#include "soil/soil.h"
#include "solver/solver.h"

namespace tulvo {

namespace {

enum class Variant { Free_Water, No_Free_Water, With_K };

constexpr double k_Zero_Strength = 1e-10;
constexpr double k_Sign_Dead_Band = 1e-20;  // deflections and slopes within it count as zero
// A bottom of layer 1 or 2 above the pile head by more than this: no equivalent depths.
constexpr double k_Above_Head = 1e-8;
constexpr double k_Pi_Over_4 = 0.7853981633974483;
// Below this deflection "StfClyBW" and "StfClyAK" take the initial line k z.
constexpr double k_Tiny_Deflection = 1e-14;
// "StfClyAW": deflection (as a fraction of b) below which the limiting modulus applies.
constexpr double k_Small_Deflection_Of_B = 2e-5;
constexpr int k_Points = 17;

// Strength bounds of the warnings (psi; kPa per criterion).
constexpr double k_Low_US = 3.4722222222222223;    // 500 psf
constexpr double k_High_US = 55.55555555555556;    // 8000 psf

struct Station {
  double b = 0, c = 0, ca = 0, gamma = 0, e50 = 0, pm = 1, ym = 1, z = 0, zeq = 0;
  double k = 0, kz = 0, y50 = 0, As = 0, Ac = 0, yp = 0, F1 = 1, F2 = 1, F = 1;
  double pct = 0, pcd = 0, pc = 0, pu = 0, N = 1, E_lim = 0;
  bool cyclic = false;
};

// Row of the default tables by strength: 0 below 1000 psf .. 3 from 4000 psf;
// -1 when no row fits (generic units, or a strength that is not a number).
int Strength_Row(double c, int units, Variant v) {
  double b1 = 6.944444444444445, b2 = 13.88888888888889, b3 = 27.77777777777778;
  if (units == k_Units_SI) {
    if (v == Variant::Free_Water) {
      b1 = 47.88025898033334, b2 = 95.76051796066668, b3 = 191.52103592133335;
    } else {
      b1 = 47.88025694, b2 = 95.76051388, b3 = 191.5210278;
    }
  } else if (units != k_Units_US) {
    return -1;
  }
  if (c < b1) return 0;
  if (c < b2) return 1;
  if (c < b3) return 2;
  if (c >= b3) return 3;
  return -1;
}

double Default_E50(int row) {
  static constexpr double k_E50[4] = {0.011, 0.007, 0.005, 0.004};
  return k_E50[row];
}

// Default initial modulus k by strength row, loading and units.
double Default_K(int row, bool cyclic, bool si, Variant v) {
  static constexpr double k_US[2][4] = {{250, 500, 1000, 2000}, {100, 200, 400, 800}};
  static constexpr double k_SI_BW[2][4] = {{67861.775, 135723.55, 271447.1, 542894.2},
                                           {27144.71, 54289.42, 108578.84, 217157.68}};
  static constexpr double k_SI_AK[2][4] = {{67861.8, 135723.6, 271447.2, 542894.4},
                                           {27144.71, 54289.4, 108578.9, 217157.7}};
  const int l = cyclic ? 1 : 0;
  if (!si) return k_US[l][row];
  return v == Variant::Free_Water ? k_SI_BW[l][row] : k_SI_AK[l][row];
}

// The sloping-ground factor for the sign of the deflection and of the slope;
// a zero deflection counts as a negative one.
double Slope_Factor(double y_s, double theta, double F1, double F2) {
  if (std::fabs(theta) <= k_Sign_Dead_Band) return 1.0;
  const bool positive_y = y_s > k_Sign_Dead_Band;
  if (theta > k_Sign_Dead_Band) return positive_y ? F1 : F2;
  return positive_y ? F2 : F1;
}

// ---------------------------------------------------------------- curves

// "StfClyBW" before the cap by k z y.
double Free_Water_Uncapped(const Station& s, double y) {
  if (!s.cyclic) {
    const double A = s.As, pc = s.pc, y50 = s.y50;
    if (y <= A * y50) return 0.5 * pc * std::sqrt(y / y50);
    if (y <= 6.0 * A * y50)
      return 0.5 * pc * std::sqrt(y / y50) - 0.055 * pc * std::pow((y - A * y50) / (A * y50), 1.25);
    if (y <= 18.0 * A * y50) return 0.5 * pc * std::sqrt(6.0 * A) - 0.411 * pc - 0.0625 * pc * (y - 6.0 * A * y50) / y50;
    return 0.5 * pc * std::sqrt(6.0 * A) - 0.411 * pc - 0.75 * A * pc;
  }
  const double yp = s.yp, pc = s.pc;
  if (y <= 0.6 * yp) return s.Ac * pc * (1.0 - std::pow(std::fabs((y - 0.45 * yp) / (0.45 * yp)), 2.5));
  if (y <= 1.8 * yp) return 0.936 * s.Ac * pc - 0.085 * pc * (y - 0.6 * yp) / s.y50;
  return 0.936 * s.Ac * pc - 0.102 * pc * yp / s.y50;
}

// Soil reaction at deflection y >= 0 on the unscaled curve of the variant.
double P_Of_Y(const Station& s, Variant v, double y) {
  if (v == Variant::Free_Water) return std::min(Free_Water_Uncapped(s, y), s.kz * y);
  double p = 0.0;
  if (!s.cyclic)
    p = y <= 16.0 * s.y50 ? 0.5 * s.pu * std::pow(y / s.y50, 0.25) : s.pu;
  else
    p = std::min(s.pu, 0.5 * s.pu * std::pow(y / ((1.0 + 0.6 * std::log10(s.N)) * s.y50), 0.25));
  if (v == Variant::With_K) p = std::min(p, s.kz * y);
  return p;
}

// The ultimate resistance printed as "pu" by "StfClyBW".
double Free_Water_Pu(const Station& s) {
  if (!s.cyclic) return 0.5 * s.pc * std::sqrt(6.0 * s.As) - 0.411 * s.pc - 0.75 * s.As * s.pc;
  return (0.936 * s.Ac - 0.4182 * s.As) * s.pc;
}

// ---------------------------------------------------------------- errors

void Cohesion_Error(ProblemModel& m, Variant v) {
  Begin_Error_Block(m);
  if (v == Variant::Free_Water) {
    for (OutputFile* f : {&m.Report, &m.RunMsg}) {
      Write_Text_Line(*f, "**** Input Data Error No. 14 ****");
      Write_Empty_Lines(*f, 1);
      Write_Text_Line(*f, "An error was detected in the input data used to compute p-y curves in ");
      Write_Text_Line(*f, "stiff clay with free water.");
      Write_Empty_Lines(*f, 1);
      Write_Text_Line(*f, "Problem:  A zero was input for the cohesion of a stiff clay. ");
      Write_Empty_Lines(*f, 1);
      Write_Text_Line(*f, "Solution:  Check and compare the values of shear strength and revise the ");
      Write_Text_Line(*f, "input so that the strength values are correct for the soil type specified.");
      Write_Empty_Lines(*f, 1);
    }
    Stop_Input_Error(m, k_Inp_Stiff_Clay_Water_Cohesion);
    return;
  }
  const bool with_k = v == Variant::With_K;
  OutputFile* first = with_k ? &m.RunMsg : &m.Report;
  OutputFile* second = with_k ? &m.Report : &m.RunMsg;
  for (OutputFile* f : {first, second}) {
    Write_Text_Line(*f, "**** Input Data Error No. 13 ****");
    Write_Empty_Lines(*f, 1);
    Write_Text_Line(*f, "An error was detected in the input data.");
    Write_Text_Line(*f, "Problem:  Zero was input for cohesion of stiff clay without free water.");
    Write_Empty_Lines(*f, 1);
    if (with_k) {
      Write_Text_Line(*f, "Solution:  Please check the values of soil shear strength and revise ");
      Write_Text_Line(*f, "the input data.");
    } else {
      Write_Text_Line(*f, "Solution: Please check the values of soil shear strength and revise the input data.");
    }
    Write_Empty_Lines(*f, 1);
  }
  Stop_Input_Error(m, k_Inp_Stiff_Clay_Cohesion);
}

const char* Criterion_Name(Variant v) {
  switch (v) {
    case Variant::Free_Water:
      return "stiff clay with free water";
    case Variant::No_Free_Water:
      return "stiff clay without free water";
    case Variant::With_K:
      break;
  }
  return "stiff clay without free water with k";
}

// ---------------------------------------------------------------- station

void Strength_Warnings(ProblemModel& m, Variant v, double c) {
  const int base = v == Variant::Free_Water ? 3051 : v == Variant::No_Free_Water ? 3061 : 3261;
  if (m.Opt.IUNITS == k_Units_US) {
    if (c < k_Low_US) Record_Warning(m, -base);
    if (c > k_High_US) Record_Warning(m, -(base + 1));
  } else if (PY_Is_SI(m)) {
    const bool bw = v == Variant::Free_Water;
    if (c < (bw ? 23.940129 : 23.94)) Record_Warning(m, -(base + 2));
    if (c > (bw ? 383.04206667 : 383.04)) Record_Warning(m, -(base + 3));
  }
}

// Initial modulus k at depth x of layer a ("StfClyBW", "StfClyAK").
double Initial_K(ProblemModel& m, int a, double x, double c, bool cyclic, Variant v) {
  SoilLayer& l = m.Layers[a];
  if (l.KBottom <= 0.0) l.KBottom = l.KTop;
  double k = l.KTop;
  if (l.KBottom != l.KTop) k = l.KTop + (l.KBottom - l.KTop) * (x - l.XLayerTop) / (l.XLayerBottom - l.XLayerTop);
  const bool wants_default = v == Variant::Free_Water ? l.KTop <= 0.0 : l.KTop == 0.0;
  if (wants_default) {
    const int row = Strength_Row(c, m.Opt.IUNITS, v);
    if (row >= 0) k = Default_K(row, cyclic, PY_Is_SI(m), v);
  }
  return k;
}

// Every value of station j of layer a. c_prev carries c between the stations
// of one pass. Returns false after an error.
bool Compute_Station(ProblemModel& m, int a, int j, int first, Variant v, double& c_prev, Station& s) {
  PY_Begin_Station(m, j);
  PYCurveState& cs = m.PY.Curve;
  const double x = cs.X;

  s.b = PY_Pile_Width(m, cs.XPile);
  s.c = fn_c(m, x);
  if (m.ErrorNumber > 0) return false;
  s.pm = fn_P_Multiplier(m, x);
  s.ym = fn_Y_Multiplier(m, x);
  if (m.ErrorNumber > 0) return false;

  if (j > first && s.c < k_Zero_Strength) {
    Cohesion_Error(m, v);
    return false;
  }
  if (!cs.b_AtInterface) Strength_Warnings(m, v, s.c);

  s.ca = j == first ? s.c : 0.5 * (c_prev + s.c);
  c_prev = s.c;
  if (a == 1) {
    const double avg = fn_Cu_Avg(m, x);
    if (m.ErrorNumber > 0) return false;
    s.ca = avg;
  }
  s.gamma = fn_Gamma_Avg(m, x);
  if (m.ErrorNumber > 0) return false;

  s.e50 = fn_E50(m, x);
  if (s.e50 <= 0.0) {
    const int row = Strength_Row(s.c, m.Opt.IUNITS, v);
    if (row >= 0) s.e50 = Default_E50(row);
  }
  s.z = cs.Z;
  s.zeq = PY_Equivalent_Depth(m, a, k_Above_Head);
  s.cyclic = m.Opt.Loading != 0;

  const double theta = cs.EffectiveSlope, t = std::fabs(theta);
  const double r = v == Variant::Free_Water ? 0.7071067811865476 : 0.70710678119;
  s.F1 = 1.0 / (1.0 + std::tan(t));
  s.F2 = std::cos(t) * r / std::cos(t + k_Pi_Over_4);
  s.F = Slope_Factor(PY_Station_Deflection(m, j), theta, s.F1, s.F2);

  if (v != Variant::Free_Water) {
    // Fewer than one cycle has no meaning (log10 N <= 0 would invert the curve).
    if (!(m.Opt.NumberOfCycles >= 1.0)) m.Opt.NumberOfCycles = 1.0;
    s.N = m.Opt.NumberOfCycles;
  }
  if (v != Variant::No_Free_Water) {
    s.k = Initial_K(m, a, x, s.c, s.cyclic, v);
    s.kz = s.k * s.z;
  }

  if (v == Variant::Free_Water) {
    s.y50 = s.e50 * s.b;
    Stiff_Clay_Free_Water_A(s.zeq / s.b, s.As, s.Ac);
    s.pct = (s.gamma * s.z + 2.0 * s.ca) * s.b + 2.83 * s.ca * s.zeq;
    s.pcd = 11.0 * s.c * s.b;
    s.yp = 4.1 * s.As * s.y50;
  } else {
    s.y50 = 2.5 * s.e50 * s.b;
    s.pct = (3.0 * s.b + 0.5 * s.zeq) * s.c + s.gamma * s.z * s.b;
    s.pcd = 9.0 * s.c * s.b;
  }
  if (t > k_Sign_Dead_Band) s.pct *= s.F;
  s.pc = std::min(s.pct, s.pcd);
  s.pu = v == Variant::Free_Water ? Free_Water_Pu(s) : s.pc;
  if (v == Variant::No_Free_Water) {
    const double y_t = k_Small_Deflection_Of_B * s.b;
    s.E_lim = (s.pm / s.ym) * (0.5 * s.pu / s.y50) * std::pow(s.y50 / y_t, 0.75);
  }

  cs.b = s.b;
  cs.c = s.c;
  cs.GammaAvg = s.gamma;
  cs.Epsilon50 = s.e50;
  cs.Zeq = s.zeq;
  cs.PMultiplier = s.pm;
  cs.YMultiplier = s.ym;
  return true;
}

void Set_Node_Modulus(ProblemModel& m, int i, Variant v, const Station& s) {
  const double y_e = PY_Net_Deflection(m, i) / s.ym;
  double es = 0.0;
  if (v == Variant::No_Free_Water && y_e < k_Small_Deflection_Of_B * s.b)
    es = s.E_lim;
  else if (v != Variant::No_Free_Water && y_e < k_Tiny_Deflection)
    es = s.kz;
  else
    es = s.pm * P_Of_Y(s, v, y_e) / (s.ym * y_e);
  if (std::isnan(es) && v == Variant::Free_Water && !s.cyclic)
    Write_Text_Line(m.RunMsg, "Not-a-Number error in stiff clay with water at line 502");
  if (!std::isfinite(es)) {
    PY_Modulus_Not_Finite_Error(m, Criterion_Name(v), i);
    return;
  }
  PY_Set_Modulus(m, i, es);
}

// ---------------------------------------------------------------- print mode

double Print_Y(Variant v, const Station& s, int j) {
  if (v == Variant::Free_Water) {
    if (!s.cyclic) {
      static constexpr double k_Tail[4] = {10.0, 14.0, 18.0, 19.0};
      return (j <= 13 ? 0.5 * (j - 1) : k_Tail[j - 14]) * s.As * s.y50;
    }
    static constexpr double k_Tail[4] = {1.0, 1.4, 1.8, 1.9};
    return (j <= 13 ? 0.05 * (j - 1) : k_Tail[j - 14]) * s.yp;
  }
  const double reach = (16.0 + 9.6 * std::log10(s.N)) * s.y50;
  if (j == k_Points) return 1.25 * reach;
  const double f = (j - 1) / 15.0;
  return f * f * f * f * reach;
}

// The curve table and plot records; the cyclic "StfClyBW" table writes its
// lines in fields of its own.
void Write_Curve(ProblemModel& m, int j, Variant v, const Station& s, std::string_view line7, std::string_view name) {
  PYCurve& c = m.PY.Printed;
  c.NumPoints = k_Points;
  for (int k = 1; k <= k_Points; ++k) {
    const double y = Print_Y(v, s, k);
    c.Y[k] = s.ym * y;
    c.P[k] = s.pm * P_Of_Y(s, v, y);
  }
  if (!(v == Variant::Free_Water && s.cyclic)) {
    PY_Write_Printed_Curve(m, j, line7, name);
    return;
  }
  const bool si = PY_Is_SI(m);
  Print_PY_Table_Heading(m);
  std::string label7(line7);
  if (si) label7.replace(label7.find("(in)"), 4, "(m)");
  Plot_Real(m.Plot, m.PY.Curve.X);
  Plot_Int(m.Plot, c.NumPoints);
  End_Plot_Record(m.Plot, label7 + Fmt_I(j, 0));
  const std::string units = si ? "): y(m),  p(kN/m),  for " : "): y(in), p(lb/in), for ";
  for (int k = 1; k <= c.NumPoints; ++k) {
    Put_Text(m.Report, "   ");
    Write_Real_Field(m.Report, c.Y[k], 12);
    Put_Text(m.Report, "     ");
    Write_Real_Field(m.Report, c.P[k], 12);
    End_Report_Line(m.Report);
    Plot_Real(m.Plot, c.Y[k]);
    Plot_Real(m.Plot, c.P[k]);
    End_Plot_Record(m.Plot, "Line 8(" + Fmt_I(k, 0) + units + std::string(name));
  }
}

struct Units_Text {
  std::string depth, length, line_load, weight;
};

Units_Text Units_Of(const ProblemModel& m) {
  const Unit_Labels& u = *m.Labels;
  return {std::string(Trim_Right(u.LongLength)), std::string(Trim_Right(u.ResultLength)),
          std::string(Trim_Right(u.ForcePerLength)), std::string(Trim_Right(u.UnitWeight))};
}

void Report_Diameter(ProblemModel& m, const Station& s, const Units_Text& u) {
  if (PY_Is_SI(m))
    PY_Report_Real(m, "Pile diameter", s.b * 1000.0, 3, "mm");
  else
    PY_Report_Real(m, "Pile diameter", s.b, 3, u.length);
}

// Depth lines in the order of the "with k" and "with free water" blocks.
void Report_Depths_Top_First(ProblemModel& m, int a, const Station& s, std::string_view eq_label,
                             const Units_Text& u) {
  PY_Report_Int(m, "Soil Layer Number", a);
  PY_Report_Real(m, "Depth of top of Layer " + Fmt_I(a, 0) + " below pile head",
                 PY_Long_Length(m, m.Layers[a].XLayerTop), 3, u.depth);
  PY_Report_Real(m, "Depth of p-y curve below pile head", PY_Long_Length(m, m.XGS + s.z), 3, u.depth);
  PY_Report_Real(m, "Depth of p-y curve below ground surface", PY_Long_Length(m, s.z), 3, u.depth);
  PY_Report_Real(m, eq_label, PY_Long_Length(m, s.zeq), 3, u.depth);
}

void Print_Free_Water(ProblemModel& m, int a, int j, const Station& s) {
  const bool us = m.Opt.IUNITS == k_Units_US, cyc = s.cyclic;
  const Units_Text u = Units_Of(m);
  const std::string stress = us ? "psf" : "kPa";
  const double to_stress = us ? 144.0 : 1.0;
  PY_Report_Title(m, cyc ? "p-y Curve Computed Using Cyclic Criteria for Stiff Clay with Free Water"
                         : "p-y Curve Computed Using Static Criteria for Stiff Clay with Free Water");
  Report_Depths_Top_First(m, a, s, cyc ? "Equivalent Depth of p-y curve" : "Equivalent depth of p-y curve", u);
  Report_Diameter(m, s, u);
  PY_Report_Real(m, cyc ? "c (at curve depth)" : "Undrained cohesion at curve depth", s.c * to_stress, 3, stress);
  PY_Report_Real(m, "Average cohesion between ground surface and depth", s.ca * to_stress, cyc && !us ? 3 : 5,
                 stress);
  if (us)
    PY_Report_Real(m, "Average Eff. Unit Weight", s.gamma * 1728.0, 3, "pcf");
  else
    PY_Report_Real(m, "Average Eff. Unit Weight", s.gamma, 5, u.weight);
  PY_Report_Real(m, "k", s.k, 3, u.weight);
  PY_Report_Real(m, "Epsilon50", s.e50, 5);
  PY_Report_Real(m, "y50", s.y50, 3, u.length);
  PY_Report_Real(m, "As", s.As, cyc ? 3 : 5);
  PY_Report_Real(m, cyc ? "Ac" : "Ac (not used)", s.Ac, 5);
  PY_Report_Real(m, "pct", s.pct, 3, u.line_load);
  PY_Report_Real(m, "pcd", s.pcd, 3, u.line_load);
  PY_Report_Real(m, "pc", s.pc, 3, u.line_load);
  PY_Report_Real(m, "pu", s.pu, 3, u.line_load);
  PY_Report_Multipliers(m, 5);
  if (cyc) PY_Report_Real(m, "Number of Cycles of Loading", m.Opt.NumberOfCycles, 0, "cycles");
  Write_Curve(m, j, Variant::Free_Water, s, "Line 7:  Stiff clay with free water p-y curve depth (in), no. p-y points on curve no. ",
              cyc ? "cyclic stiff clay w/free water" : "static stiff clay w/free water");
}

void Print_No_Free_Water(ProblemModel& m, int a, int j, const Station& s) {
  const bool us = m.Opt.IUNITS == k_Units_US;
  const Units_Text u = Units_Of(m);
  PY_Report_Title(m, s.cyclic ? "p-y Curve Computed Using Cyclic Criteria for Stiff Clay without Free Water"
                              : "p-y Curve Computed Using Static Criteria for Stiff Clay without Free Water");
  PY_Report_Int(m, "Soil Layer Number", a);
  PY_Report_Real(m, "Depth of p-y curve below pile head", PY_Long_Length(m, m.XGS + s.z), 3, u.depth);
  PY_Report_Real(m, "Depth of p-y curve below ground surface", PY_Long_Length(m, s.z), 3, u.depth);
  PY_Report_Real(m, "Depth of top of layer " + Fmt_I(a, 0) + " below pile head",
                 PY_Long_Length(m, m.Layers[a].XLayerTop), 3, u.depth);
  // Where flow around the pile governs the wedge plays no part, and the true depth is shown.
  PY_Report_Real(m, "Equiv. depth of p-y curve below ground surface",
                 PY_Long_Length(m, s.pu == s.pcd ? s.z : s.zeq), 3, u.depth);
  Report_Diameter(m, s, u);
  PY_Report_Slope_Angles(m);
  PY_Report_Real(m, "Undrained cohesion", s.c, 3, std::string(Trim_Right(m.Labels->Stress)));
  if (us) PY_Report_Real(m, "Undrained cohesion", s.c * 144.0, 3, "psf");
  PY_Report_Real(m, "Average effective unit weight", s.gamma, 5, u.weight);
  if (us) PY_Report_Real(m, "Average effective unit weight", s.gamma * 1728.0, 3, "pcf");
  PY_Report_Real(m, "Epsilon-50", s.e50, 5);
  PY_Report_Real(m, "Pct", s.pct, 3, u.line_load);
  PY_Report_Real(m, "Pcd", s.pcd, 3, u.line_load);
  PY_Report_Real(m, "Pu", s.pu, 3, u.line_load);
  PY_Report_Real(m, "y50", s.y50, 5, u.length);
  PY_Report_Multipliers(m, 5);
  if (s.cyclic) PY_Report_Real(m, "Number of cycles of loading", s.N, 0, "cycles");
  Write_Curve(m, j, Variant::No_Free_Water, s,
              "Line 7:  Stiff clay w/o free water p-y curve depth (in), no. p-y points on curve no. ",
              "stiff clay w/o water");
}

void Print_With_K(ProblemModel& m, int a, int j, const Station& s) {
  const bool us = m.Opt.IUNITS == k_Units_US, cyc = s.cyclic;
  const Units_Text u = Units_Of(m);
  Write_Empty_Lines(m.Report, 2);
  Write_Text_Line(m.Report, cyc ? "p-y Curve Computed Using Cyclic Criteria for Stiff Clay without Free Water"
                                : "p-y Curve Computed Using Static Criteria for Stiff Clay without Free Water");
  Write_Text_Line(m.Report, "with Option of Defining Initial k");
  Write_Empty_Lines(m.Report, 1);
  Report_Depths_Top_First(m, a, s, cyc ? "Equivalent Depth of p-y curve" : "Equivalent depth of p-y curve", u);
  Report_Diameter(m, s, u);
  PY_Report_Real(m, "Undrained cohesion", us ? s.c * 144.0 : s.c, 3, us ? "psf" : "kPa");
  const std::string gamma_label = cyc ? "Average Eff. Unit Weight" : "Average eff. unit weight";
  if (us)
    PY_Report_Real(m, gamma_label, s.gamma * 1728.0, 3, "pcf");
  else
    PY_Report_Real(m, gamma_label, s.gamma, 5, u.weight);
  PY_Report_Real(m, cyc ? "kpy" : "k_py", s.k, 0, u.weight);
  PY_Report_Real(m, cyc ? "Epsilon-50" : "Epsilon_50", s.e50, 5);
  PY_Report_Real(m, "Pct", s.pct, 3, u.line_load);
  PY_Report_Real(m, "Pcd", s.pcd, 3, u.line_load);
  PY_Report_Real(m, "Pu", s.pu, 3, u.line_load);
  PY_Report_Real(m, "y50", s.y50, 3, u.length);
  PY_Report_Multipliers(m, 5);
  if (cyc) PY_Report_Real(m, "Number of Cycles of Loading", s.N, 0, "cycles");
  Write_Curve(m, j, Variant::With_K, s,
              "Line 7:  Stiff clay w/o free water with k p-y curve depth (in), no. p-y points on curve no. ",
              "stiff clay w/o water with k");
}

void Stiff_Clay_Layer(ProblemModel& m, int a, Variant v) {
  const int first = PY_First_Station(m, a), last = PY_Last_Station(m, a);
  if (first == 0) return;
  if (!PY_Clay_Slope_Ok(m, a)) return;
  double c_prev = 0.0;
  for (int j = first; j <= last; ++j) {
    Station s;
    if (!Compute_Station(m, a, j, first, v, c_prev, s)) return;
    if (m.PY.Mode == PYMode::Print) {
      if (v == Variant::Free_Water)
        Print_Free_Water(m, a, j, s);
      else if (v == Variant::No_Free_Water)
        Print_No_Free_Water(m, a, j, s);
      else
        Print_With_K(m, a, j, s);
    } else {
      Set_Node_Modulus(m, j, v, s);
    }
    if (m.ErrorNumber > 0) return;
  }
}

}  // namespace

// PY_Stiff_Clay_Free_Water / PY_Stiff_Clay_No_Free_Water / PY_Stiff_Clay_With_K
//   Reads : the stations of layer a (nodes or output depths), the soil points
//           (c, gamma, e50, and k for "StfClyBW" and "StfClyAK"), the pile
//           width, the modifier table, the slope and batter, b_Cyclic, the
//           number of cycles, RockLayerCount and the equivalent top of the layer
//   Writes: modulus mode: Es (and QSoil with soil movement) of every node of
//           the layer; print mode: one report block, plot Line 7 and 17 Line 8
//           records per output depth; warnings 3051-3054, 3061-3064,
//           3261-3264; KBottom of the layer = KTop when it was <= 0;
//           NumberOfCycles = 1 when it was below 1 ("StfClyAW", "StfClyAK")
//   Errors: input errors 14 ("StfClyBW") / 13 (c < 1e-10 below the first
//           station), 51 (slope), those of the lookups; runtime error 28 (a
//           modulus that is not a finite number). Nodes after the failing one
//           keep their Es.
void PY_Stiff_Clay_Free_Water(ProblemModel& m, int a) { Stiff_Clay_Layer(m, a, Variant::Free_Water); }

void PY_Stiff_Clay_No_Free_Water(ProblemModel& m, int a) { Stiff_Clay_Layer(m, a, Variant::No_Free_Water); }

void PY_Stiff_Clay_With_K(ProblemModel& m, int a) { Stiff_Clay_Layer(m, a, Variant::With_K); }

}  // namespace tulvo
