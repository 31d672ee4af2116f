/* read_soil.cpp - the SOIL LAYERS block of the input data file.
** Exports Read_Soil_Layers (the block after its header line) and
** Convert_Soil_Units (US customary input of the block to internal units).
** Layout of the block, one free-format read per line (values separated by
** blanks or commas, extra values ignored, no run-on to the next line):
**   the number of layers (0..80);
**   per layer: criterion number (1..18), depth of the top, depth of the bottom
**   (a layer below the first starts at the bottom of the layer above, whatever
**   top it gives; every layer must end below where it starts);
**   then the criterion's top line and bottom line (k_Line_Items below); a
**   "User p-y" property line is followed by its own point lines "y p".
** Units: SI throughout in m, kN, kPa. US customary: depths in ft, unit weight
** in pcf, c and residual strength in psf, everything else (qu of the two rock
** criteria in psi, moduli, strains, angles, counts, the user curves' y and p)
** already in internal in-lb units.
** Limits: 80 layers (160 property points), 49 points per user p-y curve; a
** user p-y curve may stand at any of the 160 points. */
#include <algorithm>
#include <string>

#include "base/errors.h"
#include "base/format.h"
#include "input/input.h"
#include "input/reader.h"
#include "model/criteria.h"
#include "model/problem_model.h"
#include "soil/soil.h"

namespace tulvo {

namespace {

constexpr int k_Last_Readable_Criterion = k_Frozen_Soil;  // 19 and 20 have no p-y curves and no layout

// What the top and the bottom line of each criterion hold, for error messages.
constexpr const char* k_Line_Items[k_Last_Readable_Criterion + 1] = {
    "",
    "effective unit weight, undrained shear strength c and strain e50",
    "effective unit weight, c, e50 and J",
    "effective unit weight, c, e50 and k",
    "effective unit weight, c and e50",
    "effective unit weight, c, e50 and k",
    "effective unit weight, friction angle and k",
    "effective unit weight, friction angle and k",
    "effective unit weight",
    "effective unit weight, (N1)60-cs, residual strength and e50",
    "effective unit weight, qu, Eir, RQD and k_rm",
    "effective unit weight and qu",
    "effective unit weight, test type (whole number), N60, qc, Edmt and Epmt",
    ("effective unit weight, uniaxial compressive strength, rock type code (whole number), "
     "Poisson's ratio, GSI, Ei and Em"),
    "effective unit weight and qc",
    "effective unit weight, c, friction angle, e50 and k",
    "effective unit weight and subgrade modulus",
    "effective unit weight and the number of points of the p-y curve (whole number)",
    "",
};

constexpr double k_Feet_To_Inches = 12.0;
constexpr double k_Psf_Per_Psi = 144.0;
constexpr double k_Pcf_Per_Pci = 1728.0;

std::string Quoted_Line(const ProblemModel& m) { return "          \"" + m.In.Line + "\""; }

std::string Layer_Text(int a) { return "soil layer " + Fmt_I(a, 0); }

std::string Side_Text(bool top) { return top ? "top" : "bottom"; }

// Input error 61: the first layer lies above the pile head and ends at or above it.
void Top_Layer_Range_Error(ProblemModel& m) {
  Begin_Error_Block(m);
  static constexpr const char* k_Lines[] = {
      "**** INPUT ERROR NO. 61 ****",
      "",
      "There is an error in the definition of the depth range for the top soil layer.",
      "",
      "Problem:  The depth of the bottom of the top soil layer is less than or equal to zero. ",
      "          This may cause the algorithm  for layering correction to p-y curves to ",
      "          generate incorrect p-y curves for layers below the top layer.",
      "",
      "Solution: The top soil layer must extend from the ground surface to below the pile head. ",
      "          Soil layer 1 must be defined so that the vertical effective stress at the pile ",
      "          head is correctly generated with the correct vertical thickness for the top layer. ",
      "          One way to correct the input data is to combine the upper soil layers into a single ",
      "          layer with an effective unit weight that results in the correct effective stress ",
      "          at the pile head and to extend the upper layer to just below the top of the pile.",
      "",
  };
  for (OutputFile* f : {&m.Report, &m.RunMsg})
    for (const char* line : k_Lines) Write_Text_Line(*f, line);
  Stop_Input_Error(m, k_Inp_Top_Layer_Range);
}

// Input error 47: a layer whose bottom is not below its top, either the top
// its header gives or (below the first layer) the bottom of the layer above,
// where the layer starts.
void Layer_Bottom_Error(ProblemModel& m, int a, double given_top, double top, double bottom) {
  const std::string where_bottom =
      "Soil layer " + Fmt_I(a, 0) + " in " + Where(m) + " has its bottom at " + Fmt_List_Real(bottom) + ",";
  const std::string against =
      bottom <= given_top ? "which is not below the top of " + Fmt_List_Real(given_top) + " that the line gives."
                          : "which is not below the bottom of soil layer " + Fmt_I(a - 1, 0) + " at " +
                                Fmt_List_Real(top) + ", where soil layer " + Fmt_I(a, 0) + " starts.";
  Input_Error_Block(m, k_Inp_Layer_Bottom_Not_Below_Top, {where_bottom, against, "The line reads:", Quoted_Line(m)},
                    "Give every layer a bottom deeper than its top, and the layers in order from the top down.");
}

// Criterion numbers 19 and 20 have no layout and no p-y curves; numbers
// outside 1..20 name no criterion at all. Reading on would leave the layer
// without property points and every later layer's points out of step with
// its number, so the block is refused.
void Bad_Criterion_Error(ProblemModel& m, int a, int criterion) {
  Input_Error_Block(m, k_Inp_Bad_Criterion,
                    {"Soil layer " + Fmt_I(a, 0) + " has the p-y criterion number " + Fmt_I(criterion, 0) + " in " +
                         Where(m) + ".",
                     "Expected: a criterion number of 1 to 18; there are no p-y curves for a",
                     "criterion number outside 1 to 18.", "The line reads:", Quoted_Line(m)},
                    "Enter a criterion number of 1 to 18 for every soil layer.");
}

// Input error 54 for a point of a user p-y curve that would give the pile a
// spring of no meaning: the secant modulus p/y is taken down to y = 0, so a
// curve must start at the origin (any other first point makes p/y run to
// infinity near zero deflection), and a negative p would give a negative
// soil modulus, soil pushing the pile on the way it moves. The line of the
// point is quoted.
bool User_Point_Usable(ProblemModel& m, int a, bool top, int j, double y, double p) {
  std::string fault;
  if (j == 1 && (y != 0.0 || p != 0.0))
    fault = "does not start at the origin: its first point must be y = 0, p = 0.";
  else if (p < 0.0)
    fault = "has a negative soil resistance p at point " + Fmt_I(j, 0) + ".";
  if (fault.empty()) return true;
  Input_Error_Block(m, k_Inp_User_Curve,
                    {"The user p-y curve at the " + Side_Text(top) + " of " + Layer_Text(a) + " in " + Where(m), fault,
                     "The line reads:", Quoted_Line(m)},
                    "Start every user p-y curve at the point 0 0 and give no negative soil resistance p.");
  return false;
}

// The point lines "y p" of a user-input p-y curve, after the property line
// that gave their count.
// A count beyond the curve's storage is refused (input error 35) rather than
// cut short, and the point is left without a curve; a point off the origin
// first, or with p < 0, is refused as it is read (input error 54).
bool Read_User_Curve(ProblemModel& m, int a, bool top, SoilPropertyPoint& p) {
  if (p.UserCurvePoints < 0 || p.UserCurvePoints > k_Max_User_PY_Points) {
    const int count = p.UserCurvePoints;
    p.UserCurvePoints = 0;
    Input_Error_Block(m, k_Inp_Count_Beyond_Storage,
                      {"The number of points of the user p-y curve at the " + Side_Text(top) + " of " +
                           Layer_Text(a) + " = " + Fmt_I(count, 0) + " in " + Where(m),
                       "is outside the range of 0 to " + Fmt_I(k_Max_User_PY_Points, 0) + "."},
                      "Reduce the number to " + Fmt_I(k_Max_User_PY_Points, 0) + " or less.");
    return false;
  }
  for (int j = 1; j <= p.UserCurvePoints; ++j) {
    const std::string what = "point " + Fmt_I(j, 0) + " of " + Fmt_I(p.UserCurvePoints, 0) +
                             " of the user p-y curve at the " + Side_Text(top) + " of " + Layer_Text(a) +
                             ": deflection y and soil resistance p";
    if (!Read_Fields(m, {p.UserCurveY[j], p.UserCurveP[j]}, what)) return false;
    if (!User_Point_Usable(m, a, top, j, p.UserCurveY[j], p.UserCurveP[j])) return false;
  }
  return true;
}

// Input error 79 when a rock layer's strength or modulus that its p-y curve
// scales with is zero, negative or not a number: the curve would have no
// stiffness, or divide by it, and the run would end with moduli of no
// meaning. Returns false after the error.
bool Rock_Values_Positive(ProblemModel& m, int a) {
  const SoilLayer& l = m.Layers[a];
  const SoilPropertyPoint& top = m.SoilPoints[2 * a - 1];
  const SoilPropertyPoint& bottom = m.SoilPoints[2 * a];
  const int c = l.i_SoilLayer_py_Type;
  const char* name = nullptr;
  double v_top = 1.0, v_bottom = 1.0;
  if (c == k_Weak_Rock) {
    name = "initial rock modulus Eir";
    v_top = l.KTop;
    v_bottom = l.KBottom;
  } else if (c == k_Vuggy_Limestone) {
    name = "uniaxial compressive strength qu";
    v_top = top.Cohesion;
    v_bottom = bottom.Cohesion;
  } else if (c == k_Massive_Rock) {
    name = "uniaxial compressive strength of intact rock";
    v_top = top.RockStrength;
    v_bottom = bottom.RockStrength;
  } else {
    return true;
  }
  const bool top_bad = !(v_top > 0.0);
  if (!top_bad && v_bottom > 0.0) return true;
  const char dp = m.Report.DecimalSeparator;
  const std::string code(Trim_Right(CriterionCode(c)));
  Input_Error_Block(m, k_Inp_Rock_Property_Not_Positive,
                    {"The " + std::string(name) + " at the " + Side_Text(top_bad) + " of " + Layer_Text(a) + " (" +
                         code + ") is " + Fmt_List_Real(top_bad ? v_top : v_bottom, dp) + ",",
                     "read from " + Where_Line(m, top_bad ? l.TopLine : l.BottomLine) + ".",
                     "The p-y curves of the layer need a value greater than zero."},
                    "Enter a value greater than zero for the " + std::string(name) +
                        " at the top and the bottom of the layer.");
  return false;
}

// One property line (the top or the bottom line) of layer a into point p and
// the layer modulus k_layer, laid out by the layer's criterion.
bool Read_Property_Line(ProblemModel& m, int a, bool top, SoilPropertyPoint& p, double& k_layer) {
  const int c = m.Layers[a].i_SoilLayer_py_Type;
  const std::string what = "the " + Side_Text(top) + " line of " + Layer_Text(a) + " (" +
                           std::string(Trim_Right(CriterionCode(c))) + "): " + k_Line_Items[c];
  switch (c) {
    case k_Soft_Clay:
    case k_Stiff_Clay_No_Water:
      return Read_Fields(m, {p.GammaEff, p.Cohesion, p.Epsilon50}, what);
    case k_API_Soft_Clay:
      return Read_Fields(m, {p.GammaEff, p.Cohesion, p.Epsilon50, p.JFactor}, what);
    case k_Stiff_Clay_Free_Water:
    case k_Stiff_Clay_K:
      return Read_Fields(m, {p.GammaEff, p.Cohesion, p.Epsilon50, k_layer}, what);
    case k_Sand:
    case k_API_Sand:
      return Read_Fields(m, {p.GammaEff, p.FrictionAngle, k_layer}, what);
    case k_Liquefied_Sand:
      return Read_Fields(m, {p.GammaEff}, what);
    case k_Hybrid_Liquefied_Sand:
      return Read_Fields(m, {p.GammaEff, p.SPTBlowCount, p.ResidualStrength, p.Epsilon50}, what);
    case k_Weak_Rock:
      return Read_Fields(m, {p.GammaEff, p.Cohesion, k_layer, p.RQD, p.k_rm}, what);
    case k_Vuggy_Limestone:
      return Read_Fields(m, {p.GammaEff, p.Cohesion}, what);
    case k_Piedmont:
      return Read_Fields(m,
                         {p.GammaEff, p.FieldTestType, p.SPTBlowCount, p.ConeTipResistance, p.DilatometerModulus,
                          p.PressuremeterModulus},
                         what);
    case k_Massive_Rock:
      return Read_Fields(m,
                         {p.GammaEff, p.RockStrength, p.RockTypeCode, p.PoissonRatio, p.GSI, p.IntactRockModulus,
                          p.RockMassModulus},
                         what);
    case k_Loess:
      return Read_Fields(m, {p.GammaEff, p.ConeTipResistance}, what);
    case k_Cemented_Silt:
      return Read_Fields(m, {p.GammaEff, p.Cohesion, p.FrictionAngle, p.Epsilon50, k_layer}, what);
    case k_Elastic_Subgrade:
      return Read_Fields(m, {p.GammaEff, p.SubgradeModulus}, what);
    case k_User_PY:
      return Read_Fields(m, {p.GammaEff, p.UserCurvePoints}, what) && Read_User_Curve(m, a, top, p);
    default:  // "Frz Soil": no property lines
      return true;
  }
}

}  // namespace

// Read_Soil_Layers
//   Reads : the lines of the block after "SOIL LAYERS", exactly as many as it holds
//   Writes: i_Number_of_Layers; per layer i_SoilLayer_py_Type, XLayerTop,
//           XLayerBottom, KTop, KBottom; property points 1..2n with XSoil,
//           Depth, the criterion's properties and the user p-y curves;
//           SoilInput.NSoilPoints = 2n; XGS = XLayerTop(1). All earlier soil
//           data is cleared first, so unread properties hold 0.
//   Errors: input error 61 (top layer range), 47 (a layer whose bottom is
//           not below its top, or not below the bottom of the layer above,
//           where a layer below the first starts: its XLayerTop and the
//           depth of its top point are that bottom), 35 (more than 80 layers, or
//           more than 49 points in a user p-y curve), 36 (criterion number
//           outside 1..18), 54 (a user p-y curve whose first point is not
//           0 0, or with a negative p), 79 (Eir of "WeakRock", qu of
//           "Vuggy LS" or sigma_ci of "MassRock" not above zero at the top
//           or the bottom), 32 (end of file), 33/34 (missing or
//           malformed value). After an error the layers read completely
//           before it are kept and counted; XGS is left as it was.
void Read_Soil_Layers(ProblemModel& m) {
  m.In.SectionName = "SOIL LAYERS";
  Write_Text_Line(m.RunMsg, "Reading soil layering data");
  m.i_Number_of_Layers = 0;
  m.Layers.Fill(SoilLayer{});
  m.SoilPoints.Fill(SoilPropertyPoint{});
  m.SoilInput = SoilInputData{};

  // More layers than the profile can hold are refused (input error 35); a
  // missing or malformed value and an early end of file stop the run with
  // input errors 33, 34 and 32 from the free-format reads; a value beyond
  // its range (a depth beyond 100000 feet or metres) is input error 76.
  int n = 0;
  if (!Read_Count(m, n, k_Max_Layers, "number of soil layers")) return;
  for (int a = 1; a <= n; ++a) {
    SoilLayer& layer = m.Layers[a];
    int criterion = 0;
    double top = 0.0, bottom = 0.0;
    if (!Read_Fields(m, {criterion, Field(top, k_Max_Length_Input), Field(bottom, k_Max_Length_Input)},
                     "the header line of " + Layer_Text(a) +
                         ": p-y criterion number (whole number), depth of the layer top and of the layer bottom"))
      return;
    if (a == 1 && top < 0.0 && bottom <= 0.0) {
      Top_Layer_Range_Error(m);
      return;
    }
    if (criterion < 1 || criterion > k_Last_Readable_Criterion) {
      Bad_Criterion_Error(m, a, criterion);
      return;
    }
    // The profile is continuous: a layer below the first starts at the bottom
    // of the layer above, whatever top its header gives.
    const double given_top = top;
    if (a > 1) top = m.Layers[a - 1].XLayerBottom;
    if (!(bottom > given_top && bottom > top)) {
      Layer_Bottom_Error(m, a, given_top, top, bottom);
      return;
    }
    layer.i_SoilLayer_py_Type = criterion;
    layer.XLayerTop = top;
    layer.XLayerBottom = bottom;
    SoilPropertyPoint& p_top = m.SoilPoints[2 * a - 1];
    SoilPropertyPoint& p_bottom = m.SoilPoints[2 * a];
    // Each property line is one read of the next line: its line number is
    // kept for the errors found in its values after reading.
    layer.TopLine = m.In.LineNumber + 1;
    if (!Read_Property_Line(m, a, true, p_top, layer.KTop)) return;
    layer.BottomLine = m.In.LineNumber + 1;
    if (!Read_Property_Line(m, a, false, p_bottom, layer.KBottom)) return;
    if (!Rock_Values_Positive(m, a)) return;
    if (criterion == k_Massive_Rock) {
      // Rock type and GSI are constant through a layer of massive rock.
      p_bottom.RockTypeCode = p_top.RockTypeCode;
      p_bottom.GSI = p_top.GSI;
    }
    p_top.XSoil = p_top.Depth = top;
    p_bottom.XSoil = p_bottom.Depth = bottom;
    if (criterion == k_User_PY) {
      p_top.UserCurveDepth = top;
      p_bottom.UserCurveDepth = bottom;
    }
    m.i_Number_of_Layers = a;
    m.SoilInput.NSoilPoints = 2 * a;
  }
  m.XGS = m.Layers[1].XLayerTop;
  m.In.SectionName.clear();
}

// Convert_Soil_Units
//   Reads : IUNITS, i_Number_of_Layers and the layer criteria
//   Writes: with US customary units only: XGS, XLayerTop and XLayerBottom of
//           every layer, XSoil, Depth and UserCurveDepth of every point
//           1..2n ft -> in; GammaEff pcf -> pci; Cohesion (except qu of
//           "WeakRock" and "Vuggy LS", given in psi) and ResidualStrength
//           psf -> psi. Nothing else changes.
//   Errors: none
//   Needs : called exactly once, by the conversion of the whole input; the
//           driver has already set the layer tops from XGS and the bottoms.
void Convert_Soil_Units(ProblemModel& m) {
  if (m.Opt.IUNITS != k_Units_US) return;
  const int n = std::clamp(m.i_Number_of_Layers, 0, k_Max_Layers);
  m.XGS *= k_Feet_To_Inches;
  for (int a = 1; a <= n; ++a) {
    m.Layers[a].XLayerTop *= k_Feet_To_Inches;
    m.Layers[a].XLayerBottom *= k_Feet_To_Inches;
  }
  for (int k = 1; k <= 2 * n; ++k) {
    SoilPropertyPoint& p = m.SoilPoints[k];
    const int criterion = m.Layers[(k + 1) / 2].i_SoilLayer_py_Type;
    p.XSoil *= k_Feet_To_Inches;
    p.Depth *= k_Feet_To_Inches;
    p.UserCurveDepth *= k_Feet_To_Inches;
    p.GammaEff /= k_Pcf_Per_Pci;
    if (criterion != k_Weak_Rock && criterion != k_Vuggy_Limestone) p.Cohesion /= k_Psf_Per_Psi;
    p.ResidualStrength /= k_Psf_Per_Psi;
  }
}

}  // namespace tulvo
