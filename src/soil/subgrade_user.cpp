/* subgrade_user.cpp - p-y curves given directly: an elastic subgrade and
** curves input by the user.
** Exports PY_Elastic_Subgrade() ("Elast SG") and PY_User_Input()
** ("User p-y"), criterion routines of the p-y pass (soil.h) in modulus and
** print mode; everything else is static.
** Units: the internal units of the run (in, lb, pci or m, kN, kN/m3).
** Method:
**   "Elast SG": a straight line p = pm Esg b y, Esg linear through the layer.
**   "User p-y": each of the layer's two curves (at its top and its bottom) is
**   interpolated linearly in y, flat beyond its last point and along its
**   first segment below its first point; p is then interpolated linearly in
**   depth between the two curves, and is 0 outside their depth range.
** Limits: a user curve needs at least two points with increasing y and a
** second point off y = 0 (its first segment gives the initial modulus). */
#include <cmath>
#include <string>

#include "base/errors.h"
#include "base/format.h"
#include "base/output.h"
#include "model/problem_model.h"
#include "soil/soil.h"

namespace tulvo {

namespace {

constexpr double k_Small_Deflection = 1e-14;  // below it the initial modulus applies
constexpr int k_Points = 17;

std::string Unit(const char* label) { return std::string(Trim_Right(label)); }

// --------------------------------------------------------- Elast SG

struct Subgrade_Station {
  double b = 0, pm = 1, ym = 1, Esg = 0;
};

void Print_Subgrade_Block(ProblemModel& m, int a, int j, const Subgrade_Station& s) {
  const bool si = PY_Is_SI(m);
  const Unit_Labels& u = *m.Labels;
  PY_Report_Title(m, "p-y Curve for Elastic Subgrade");
  PY_Report_Layer_And_Depths(m, a, false);
  PY_Report_Real(m, "Pile diameter", s.b, 3, Unit(u.ResultLength));
  PY_Report_Real(m, "Elastic subgrade modulus", s.Esg, 3, Unit(u.UnitWeight));
  PY_Report_Multipliers(m, 3);
  PYCurve& c = m.PY.Printed;
  c.NumPoints = k_Points;
  for (int k = 1; k <= k_Points; ++k) {
    const double y = (k - 1) * 0.0125 * s.b;
    c.Y[k] = s.ym * y;
    c.P[k] = s.pm * s.Esg * s.b * y;
  }
  // The two unit systems label this record differently (a blank before the comma in US units).
  PY_Write_Printed_Curve(m, j,
                         si ? "Line 7:  elastic subgrade p-y curve depth (m), no. p-y points on curve no. "
                            : "Line 7:  elastic subgrade p-y curve depth (in) , no. p-y points on curve no. ",
                         "elastic subgrade");
}

// --------------------------------------------------------- User p-y

// Input error 54 for the first curve of layer a that cannot be interpolated.
bool User_Curves_Usable(ProblemModel& m, int a) {
  for (int k = 2 * a - 1; k <= 2 * a; ++k) {
    const SoilPropertyPoint& p = m.SoilPoints[k];
    const std::string side = k == 2 * a - 1 ? "top" : "bottom";
    std::string fault;
    if (p.UserCurvePoints < 2) {
      fault = "has " + Fmt_I(p.UserCurvePoints, 0) + " points; at least 2 are needed.";
    } else if (p.UserCurveY[2] == 0.0) {
      fault = "has its second point at y = 0, so its initial modulus p2/y2 has no value.";
    } else {
      for (int j = 2; j <= p.UserCurvePoints; ++j)
        if (!(p.UserCurveY[j] > p.UserCurveY[j - 1])) {
          fault = "has y of point " + Fmt_I(j, 0) + " not greater than y of point " + Fmt_I(j - 1, 0) + ".";
          break;
        }
    }
    if (fault.empty()) continue;
    Input_Error_Block(m, k_Inp_User_Curve,
                      {"The user-input p-y curve at the " + side + " of soil layer " + Fmt_I(a, 0), fault},
                      "Give each user-input p-y curve at least 2 points in order of increasing y, the second one "
                      "at a deflection other than 0.");
    return false;
  }
  return true;
}

// p of the curve of property point k at deflection y: linear between its
// points, along the first segment below the first point, the last p beyond
// the last point.
double User_Curve_P(const SoilPropertyPoint& c, double y) {
  const int n = c.UserCurvePoints;
  if (y == c.UserCurveY[1]) return c.UserCurveP[1];
  if (y > c.UserCurveY[n]) return c.UserCurveP[n];
  int j = 2;
  while (j < n && y > c.UserCurveY[j]) ++j;
  const double y0 = c.UserCurveY[j - 1], y1 = c.UserCurveY[j];
  return c.UserCurveP[j - 1] + (y - y0) * (c.UserCurveP[j] - c.UserCurveP[j - 1]) / (y1 - y0);
}

// Interpolation in depth x between the values at the top curve's depth and
// the bottom curve's; 0 outside that range.
double Between_Curves(const SoilPropertyPoint& t, const SoilPropertyPoint& b, double x, double v_top, double v_bot) {
  const double dt = t.UserCurveDepth, db = b.UserCurveDepth;
  if (x < dt || x > db) return 0.0;
  if (db <= dt) return v_top;
  return v_top + (v_bot - v_top) * (x - dt) / (db - dt);
}

struct User_Station {
  double b = 0, pm = 1, ym = 1, E0 = 0;
};

void Print_User_Block(ProblemModel& m, int a, int j, const User_Station& s) {
  const SoilPropertyPoint& t = m.SoilPoints[2 * a - 1];
  const SoilPropertyPoint& bt = m.SoilPoints[2 * a];
  const double x = m.PY.Curve.X;
  PY_Report_Title(m, "p-y Curve Computed by Interpolation Between User-input Curves");
  PY_Report_Layer_And_Depths(m, a, false);
  if (PY_Is_SI(m))
    PY_Report_Real(m, "Pile diameter", s.b * 1000.0, 3, "mm");
  else
    PY_Report_Real(m, "Pile diameter", s.b, 3, "in");
  PY_Report_Multipliers(m, 3);
  static constexpr double k_Y_Over_B[k_Points] = {0.0,    0.0002, 0.00125, 0.0025,  0.00375, 0.005, 0.00625, 0.0075, 0.00875,
                                                  0.01, 0.01125, 0.0125,  0.01375, 0.015,   0.04,  0.075,   0.1};
  PYCurve& c = m.PY.Printed;
  c.NumPoints = k_Points;
  for (int k = 1; k <= k_Points; ++k) {
    const double y = k_Y_Over_B[k - 1] * s.b;
    c.Y[k] = s.ym * y;
    c.P[k] = s.pm * Between_Curves(t, bt, x, User_Curve_P(t, y), User_Curve_P(bt, y));
  }
  PY_Write_Printed_Curve(m, j, "Line 7:  User-input p-y curve depth (in), no. p-y points on curve no. ",
                         "user-input p-y curve");
}

}  // namespace

// PY_Elastic_Subgrade
//   Reads : the stations of layer a, the subgrade modulus of the layer's two
//           points, the pile width, the modifier table
//   Writes: modulus mode: Es = pm Esg b / ym (and QSoil with soil movement)
//           of every node of the layer, whatever its deflection; print mode:
//           one report block, plot Line 7 and 17 Line 8 records per depth
//   Errors: those of the lookups; nodes after the failing one keep their Es.
void PY_Elastic_Subgrade(ProblemModel& m, int a) {
  const int first = PY_First_Station(m, a), last = PY_Last_Station(m, a);
  if (first == 0) return;
  const SoilPropertyPoint& t = m.SoilPoints[2 * a - 1];
  const SoilPropertyPoint& bt = m.SoilPoints[2 * a];
  for (int j = first; j <= last; ++j) {
    PY_Begin_Station(m, j);
    PYCurveState& cs = m.PY.Curve;
    Subgrade_Station s;
    const double span = bt.XSoil - t.XSoil;
    s.Esg = span > 0.0 ? t.SubgradeModulus + (cs.X - t.XSoil) * (bt.SubgradeModulus - t.SubgradeModulus) / span
                       : t.SubgradeModulus;
    s.b = PY_Pile_Width(m, cs.XPile);
    s.pm = fn_P_Multiplier(m, cs.X);
    s.ym = fn_Y_Multiplier(m, cs.X);
    if (m.ErrorNumber > 0) return;
    cs.b = s.b;
    cs.PMultiplier = s.pm;
    cs.YMultiplier = s.ym;
    if (m.PY.Mode == PYMode::Print)
      Print_Subgrade_Block(m, a, j, s);
    else
      PY_Set_Modulus(m, j, s.pm * s.Esg * s.b / s.ym);
  }
}

// PY_User_Input
//   Reads : the stations of layer a, the user curves of the layer's two
//           points and their depths, the pile width, the modifier table
//   Writes: modulus mode: Es (and QSoil with soil movement) of every node
//           of the layer; at zero net deflection the initial modulus E0
//           (p2/y2 of the two curves interpolated in depth, without the
//           multipliers). Print mode: one report block, plot Line 7 and 17
//           Line 8 records per output depth. Depths are vertical depths, the
//           axis of the layers and their curves.
//   Errors: input error 54 (a curve that cannot be interpolated) before any
//           station; those of the lookups.
void PY_User_Input(ProblemModel& m, int a) {
  const int first = PY_First_Station(m, a), last = PY_Last_Station(m, a);
  if (first == 0) return;
  if (!User_Curves_Usable(m, a)) return;
  const SoilPropertyPoint& t = m.SoilPoints[2 * a - 1];
  const SoilPropertyPoint& bt = m.SoilPoints[2 * a];
  for (int j = first; j <= last; ++j) {
    PY_Begin_Station(m, j);
    PYCurveState& cs = m.PY.Curve;
    User_Station s;
    s.b = PY_Pile_Width(m, cs.XPile);
    s.pm = fn_P_Multiplier(m, cs.X);
    s.ym = fn_Y_Multiplier(m, cs.X);
    if (m.ErrorNumber > 0) return;
    s.E0 = Between_Curves(t, bt, cs.X, t.UserCurveP[2] / t.UserCurveY[2], bt.UserCurveP[2] / bt.UserCurveY[2]);
    cs.b = s.b;
    cs.PMultiplier = s.pm;
    cs.YMultiplier = s.ym;
    if (m.PY.Mode == PYMode::Print) {
      Print_User_Block(m, a, j, s);
      continue;
    }
    const double y_e = PY_Net_Deflection(m, j) / s.ym;
    if (y_e < k_Small_Deflection) {
      PY_Set_Modulus(m, j, s.E0);
      continue;
    }
    const double p = Between_Curves(t, bt, cs.X, User_Curve_P(t, y_e), User_Curve_P(bt, y_e));
    PY_Set_Modulus(m, j, s.pm * p / (s.ym * y_e));
  }
}

}  // namespace tulvo
