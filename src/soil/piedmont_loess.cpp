/* piedmont_loess.cpp - p-y curves from field tests: Piedmont residual soil
** and loess.
** Exports PY_Piedmont() ("Piedmont") and PY_Loess() ("KS Loess"), criterion
** routines of the p-y pass (soil.h) in modulus and print mode; everything
** else is static.
** Units: the internal units of the run (in, lb, psi or m, kN, kPa).
** Method:
**   "Piedmont": the initial modulus Ei comes from one field test (SPT N60,
**   CPT qc, dilatometer Edmt or pressuremeter Epmt); p = Ei b y up to
**   y1 = 0.001 b, then Ei b y (1 - 0.2162 ln(1000 y / b)) up to yu =
**   0.0375 b, constant beyond.
**   "KS Loess": pu = 0.409 qc b / (1 + 0.24 ln N) for N cycles, qc reduced
**   within two diameters of the ground surface; a hyperbola
**   p = Ei y / (1 + (1 + 0.1 exp(-y/yref)) y / yref) with Ei = pu / yref.
** Neither uses the layering correction; neither writes the load term of
** soil movement.
** Limits: "Piedmont" test type 1 to 4 (the top point's); "KS Loess" at most
** 10.1 cycles. */
#include <cmath>
#include <string>

#include "base/errors.h"
#include "base/format.h"
#include "base/output.h"
#include "model/problem_model.h"
#include "soil/soil.h"

namespace tulvo {

namespace {

constexpr double k_Small_Deflection = 1e-14;  // below it the initial slope applies
constexpr double k_Metres_Per_Inch = 0.0254;
constexpr double k_KPa_Per_Psi = 6.894757293168;
constexpr int k_Points = 17;

// Value of a property at depth x of layer a, linear between its top and
// bottom points (the top value in a layer of no thickness).
double Layer_Value(const ProblemModel& m, int a, double x, double SoilPropertyPoint::*v) {
  const SoilPropertyPoint& t = m.SoilPoints[2 * a - 1];
  const SoilPropertyPoint& b = m.SoilPoints[2 * a];
  const double span = b.XSoil - t.XSoil;
  if (span <= 0.0) return t.*v;
  return t.*v + (x - t.XSoil) * (b.*v - t.*v) / span;
}

std::string Unit(const char* label) { return std::string(Trim_Right(label)); }

void Report_Diameter(ProblemModel& m, double b) {
  if (PY_Is_SI(m))
    PY_Report_Real(m, "Pile diameter", b * 1000.0, 3, "mm");
  else
    PY_Report_Real(m, "Pile diameter", b, 3, "in");
}

// ------------------------------------------------------------- Piedmont

constexpr double k_Piedmont_Y1 = 0.001;   // times b: end of the linear part
constexpr double k_Piedmont_Yu = 0.0375;  // times b: start of the constant part
constexpr double k_Piedmont_Log = 0.21624703162973105;
constexpr double k_Piedmont_Pu = 0.00811202840151955;  // pu / (Ei b^2): the log branch at yu

struct Piedmont_Station {
  int type = 0;
  double b = 0, pm = 1, ym = 1, v = 0, Ei = 0;
};

double Piedmont_Curve(const Piedmont_Station& s, double y) {
  const double y1 = k_Piedmont_Y1 * s.b, yu = k_Piedmont_Yu * s.b;
  if (y < y1) return s.Ei * s.b * y;
  if (y < yu) return s.Ei * s.b * y * (1.0 - k_Piedmont_Log * std::log(1000.0 * y / s.b));
  return k_Piedmont_Pu * s.Ei * s.b * s.b;
}

// Initial modulus (psi/in or kPa/m) from the value v of the field test.
double Piedmont_Ei(int type, double v, bool si) {
  switch (type) {
    case 1:
      return si ? 151.684660449696 * v / k_Metres_Per_Inch : 22.0 * v;
    case 2:
      return si ? 0.813581360593824 * v / k_Metres_Per_Inch : 0.813581360593824 * v;
    case 3:
      return si ? (v / k_KPa_Per_Psi) * 0.52400155404 / k_Metres_Per_Inch : 0.076 * v;
    default:
      return si ? (v / k_KPa_Per_Psi) * 1.6202679631499999 / k_Metres_Per_Inch : 0.235 * v;
  }
}

void Piedmont_Test_Type_Error(ProblemModel& m, int a, int type) {
  Input_Error_Block(m, k_Inp_Piedmont_Test_Type,
                    {"The field-test type of the Piedmont residual soil layer " + Fmt_I(a, 0) + " is " +
                         Fmt_I(type, 0) + ".",
                     "The initial modulus of this criterion comes from one of four field tests:",
                     "1 SPT, 2 CPT, 3 dilatometer, 4 pressuremeter."},
                    "Enter a field-test type of 1 to 4 on the top line of the layer.");
}

void Print_Piedmont_Block(ProblemModel& m, int a, int j, const Piedmont_Station& s) {
  static constexpr const char* k_Test_Names[] = {"", "Standard Penetration Test", "Cone Penetration Test",
                                                 "Dilatometer Test", "Pressuremeter Test"};
  static constexpr const char* k_Value_Labels[] = {"", "SPT  N60-value", "CPT qc", "DMT Edmt", "DMT Epmt"};
  const bool si = PY_Is_SI(m);
  const Unit_Labels& u = *m.Labels;
  const std::string depth_unit = Unit(u.LongLength);
  const PYCurveState& cs = m.PY.Curve;

  PY_Report_Title(m, "p-y Curve Computed Using the Piedmont Residual Soil Criteria");
  Write_Label(m.Report, "Soil Layer Number");
  Put_Text(m.Report, Fmt_I(a, 10));
  End_Report_Line(m.Report);
  PY_Report_Real(m, "Depth of top of Layer " + Fmt_I(a, 0) + " below pile head",
                 PY_Long_Length(m, m.Layers[a].XLayerTop), 3, depth_unit);
  PY_Report_Real(m, "Depth of p-y curve below pile head", PY_Long_Length(m, m.XGS + cs.Z), 3, depth_unit);
  PY_Report_Real(m, "Depth of p-y curve below ground surface", PY_Long_Length(m, cs.Z), 3, depth_unit);
  Report_Diameter(m, s.b);
  Write_Label(m.Report, "Type of Field Test");
  Put_Text(m.Report, k_Test_Names[s.type]);
  End_Report_Line(m.Report);
  const std::string stress = Unit(u.Stress);
  if (s.type == 1)
    PY_Report_Real(m, k_Value_Labels[1], s.v, 3, si ? "blows/0.3 m" : "blows/ft");
  else
    PY_Report_Real(m, k_Value_Labels[s.type], s.v, 3, stress);
  PY_Report_Real(m, "Initial p-y Modulus from Field Tests", s.Ei, 3, stress + "/" + Unit(u.ResultLength));
  PY_Report_Multipliers(m, 5);

  const double y1 = k_Piedmont_Y1 * s.b, yu = k_Piedmont_Yu * s.b;
  PYCurve& c = m.PY.Printed;
  c.NumPoints = k_Points;
  for (int k = 1; k <= k_Points; ++k) {
    double y;
    if (k == 1)
      y = 0.0;
    else if (k == 2)
      y = y1;
    else if (k <= 15)
      y = y1 + (k - 2) * (yu - y1) / 14.0;
    else if (k == 16)
      y = yu;
    else
      y = 1.05 * yu;
    c.Y[k] = s.ym * y;
    c.P[k] = s.pm * Piedmont_Curve(s, y);
  }
  PY_Write_Printed_Curve(m, j, "Line 7:  Piedmont residual p-y curve depth (in), no. p-y points on curve no. ",
                         "Piedmont residual soil");
}

// ---------------------------------------------------------------- Loess

constexpr double k_Loess_Yref_US = 0.117;      // in
constexpr double k_Loess_Yref_SI = 0.0029718;  // m
constexpr double k_Loess_Max_Cycles = 10.1;

struct Loess_Station {
  double b = 0, pm = 1, ym = 1, q = 0, pu0 = 0, pu = 0, Ei = 0, yref = 0;
  bool adjusted = false;
};

// Depth along the pile below the ground surface. The pile is straight, so
// this is the depth along the pile times the share of the vertical depth
// that lies below the ground (an output depth stands for both depths). At a
// pile head below the ground the vertical depth is taken.
double Axis_Depth_Below_Ground(const PYCurveState& cs) { return cs.X > 0.0 ? cs.XPile * (cs.Z / cs.X) : cs.Z; }

double Loess_Curve(const Loess_Station& s, double y) {
  return s.Ei * y / (1.0 + (1.0 + 0.1 * std::exp(-y / s.yref)) * y / s.yref);
}

// The reduction of the resistance for N cycles; none for one cycle or fewer
// (a static run carries N = 0, where ln N has no value).
double Cycle_Divisor(double N) {
  const double n = std::fabs(N);
  return n > 1.0 ? 1.0 + 0.24 * std::log(n) : 1.0;
}

void Loess_Cycles_Error(ProblemModel& m, int a, double N) {
  Begin_Error_Block(m);
  OutputFile& f = m.Report;
  Write_Empty_Lines(f, 2);
  Write_Text_Line(f, "**** Input Data Error No. 70 ****");
  Write_Empty_Lines(f, 1);
  Write_Text_Line(f, "Problem: Soil layer " + Fmt_I(a, 0) +
                         " is a loess and the input value for the number of cycles of loading = " +
                         Fmt_F(N, 0, 1, f.DecimalSeparator));
  Write_Text_Line(f, "This value is greater than 10. The soil model for loess is valid only for 1 to 10 cycles of "
                     "loading. ");
  Write_Text_Line(f, "Solution: Revise the input data so that the number of cycles of loading is in the range of 1 "
                     "to 10.");
  Write_Empty_Lines(f, 1);
  Stop_Input_Error(m, k_Inp_Loess_Cycles);
}

void Print_Loess_Block(ProblemModel& m, int a, int j, const Loess_Station& s) {
  const Unit_Labels& u = *m.Labels;
  const std::string stress = Unit(u.Stress), line_load = Unit(u.ForcePerLength);
  PY_Report_Title(m, "p-y Curve for Loess");
  PY_Report_Layer_And_Depths(m, a, false);
  Report_Diameter(m, s.b);
  PY_Report_Real(m, s.adjusted ? "Depth Adj. Cone tip resistance" : "Cone tip resistance", s.q, 3, stress);
  PY_Report_Real(m, "Initial Modulus, Ei", s.Ei, 3, stress);
  PY_Report_Real(m, "p_u0", s.pu0, 3, stress);
  PY_Report_Real(m, "p_u", s.pu, 3, line_load);
  PY_Report_Int(m, "Number of Cycles of Loading", static_cast<long long>(m.Opt.NumberOfCycles), "cycles");
  PY_Report_Multipliers(m, 3);

  static constexpr double k_Y_Over_Yref[k_Points] = {0.0, 0.25, 0.5, 0.75, 1.0, 1.5, 2.0,  3.0, 4.0,
                                                     6.0, 8.0,  12.0, 16.0, 23.0, 30.0, 40.0, 50.0};
  PYCurve& c = m.PY.Printed;
  c.NumPoints = k_Points;
  for (int k = 1; k <= k_Points; ++k) {
    const double y = k_Y_Over_Yref[k - 1] * s.yref;
    c.Y[k] = s.ym * y;
    c.P[k] = s.pm * Loess_Curve(s, y);
  }
  PY_Write_Printed_Curve(m, j, "Line 7:  Loess p-y curve depth (in), no. p-y points on curve no. ", "Loess");
}

}  // namespace

// PY_Piedmont
//   Reads : the stations of layer a, the field-test type of the layer's top
//           point and the matching test value of its two points, the pile
//           width, the modifier table
//   Writes: modulus mode: Es of every node of the layer (QSoil untouched);
//           print mode: one report block, plot Line 7 and 17 Line 8 records
//           per output depth
//   Errors: input error 59 (test type outside 1 to 4) before any station;
//           those of the lookups. Nodes after the failing one keep their Es.
void PY_Piedmont(ProblemModel& m, int a) {
  const int first = PY_First_Station(m, a), last = PY_Last_Station(m, a);
  if (first == 0) return;
  const int type = m.SoilPoints[2 * a - 1].FieldTestType;
  if (type < 1 || type > 4) {
    Piedmont_Test_Type_Error(m, a, type);
    return;
  }
  static constexpr double SoilPropertyPoint::*k_Test_Value[] = {
      nullptr, &SoilPropertyPoint::SPTBlowCount, &SoilPropertyPoint::ConeTipResistance,
      &SoilPropertyPoint::DilatometerModulus, &SoilPropertyPoint::PressuremeterModulus};
  for (int j = first; j <= last; ++j) {
    PY_Begin_Station(m, j);
    PYCurveState& cs = m.PY.Curve;
    Piedmont_Station s;
    s.type = type;
    s.b = PY_Pile_Width(m, cs.XPile);
    s.pm = fn_P_Multiplier(m, cs.X);
    s.ym = fn_Y_Multiplier(m, cs.X);
    if (m.ErrorNumber > 0) return;
    s.v = Layer_Value(m, a, cs.X, k_Test_Value[type]);
    s.Ei = Piedmont_Ei(type, s.v, PY_Is_SI(m));
    cs.b = s.b;
    cs.PMultiplier = s.pm;
    cs.YMultiplier = s.ym;
    if (m.PY.Mode == PYMode::Print) {
      Print_Piedmont_Block(m, a, j, s);
      continue;
    }
    const double y_e = PY_Net_Deflection(m, j) / s.ym;
    m.Nodes.Es[j] = y_e >= k_Small_Deflection ? s.pm * Piedmont_Curve(s, y_e) / (s.ym * y_e) : s.Ei * s.b / s.ym;
  }
}

// PY_Loess
//   Reads : the stations of layer a, the cone tip resistance of the layer's
//           two points, the pile width, the depth along the pile and the
//           ground surface, the modifier table, NumberOfCycles
//   Writes: modulus mode: Es of every node of the layer (QSoil untouched);
//           at zero deflection the initial slope pm Ei / ym. Print mode: one
//           report block, plot Line 7 and 17 Line 8 records per output depth
//   Errors: input error 70 (more than 10.1 cycles) before any station; those
//           of the lookups. Nodes after the failing one keep their Es.
void PY_Loess(ProblemModel& m, int a) {
  const int first = PY_First_Station(m, a), last = PY_Last_Station(m, a);
  if (first == 0) return;
  const double N = m.Opt.NumberOfCycles;
  if (std::fabs(N) > k_Loess_Max_Cycles) {
    Loess_Cycles_Error(m, a, N);
    return;
  }
  const bool si = PY_Is_SI(m);
  for (int j = first; j <= last; ++j) {
    PY_Begin_Station(m, j);
    PYCurveState& cs = m.PY.Curve;
    Loess_Station s;
    s.yref = si ? k_Loess_Yref_SI : k_Loess_Yref_US;
    s.b = PY_Pile_Width(m, cs.XPile);
    s.pm = fn_P_Multiplier(m, cs.X);
    s.ym = fn_Y_Multiplier(m, cs.X);
    if (m.ErrorNumber > 0) return;
    s.q = Layer_Value(m, a, cs.X, &SoilPropertyPoint::ConeTipResistance);
    // Near the ground surface the soil can heave: within two diameters of
    // the surface, measured along the pile, the cone resistance is scaled
    // from half its value at the surface.
    const double s_axis = Axis_Depth_Below_Ground(cs);
    if (s_axis < 2.0 * s.b) {
      s.q *= s_axis / (2.0 * s.b) + 0.5;
      s.adjusted = true;
    }
    s.pu0 = 0.409 * s.q;
    s.pu = s.b * s.pu0 / Cycle_Divisor(N);
    s.Ei = s.pu / s.yref;
    cs.b = s.b;
    cs.PMultiplier = s.pm;
    cs.YMultiplier = s.ym;
    if (m.PY.Mode == PYMode::Print) {
      Print_Loess_Block(m, a, j, s);
      continue;
    }
    const double y_e = PY_Net_Deflection(m, j) / s.ym;
    m.Nodes.Es[j] = y_e >= k_Small_Deflection ? s.pm * Loess_Curve(s, y_e) / (s.ym * y_e) : s.pm * s.Ei / s.ym;
  }
}

}  // namespace tulvo
