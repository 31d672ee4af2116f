/* echo_soil.cpp - the soil-layer block of the input echo: one block per
** layer with the properties its p-y criterion reads, notes on defaults, the
** liquefied-sand depth warnings, the plausibility check of the effective unit
** weights and the summary table of soil properties.
** Exports Echo_Soil_Layers; the writers and the column table are file-local.
** Units: those of the input file (the echo runs before the conversion):
** depths in ft or m, unit weights in pcf or kN/m3, soil strengths in psf or
** kPa, rock strengths and moduli in psi or kPa, k in pci or kN/m3.
** Besides writing, the block completes the input: the layer tops from the
** bottoms of the layers above, and the Hoek-Brown constant mi of every
** massive-rock layer from its rock type code (rock_types.h). */
#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string>
#include <string_view>

#include "base/errors.h"
#include "base/format.h"
#include "base/output.h"
#include "model/criteria.h"
#include "model/problem_model.h"
#include "report/report.h"
#include "report/rock_types.h"

namespace tulvo {

namespace {

// Warning code passed to Record_Warning once for each liquefied-sand layer whose bottom lies
// deeper than the limit below.
constexpr int k_Warning_Liquefied_Sand_Depth = -354;
// Recommended depth limit of the liquefied-sand criteria below the ground
// surface: 6 m, or the same length in feet.
constexpr double k_Liquefied_Depth_Limit_Ft = 19.68503937007874;
constexpr double k_Liquefied_Depth_Limit_M = 6.0;
// A property of this size or less is a zero: the criterion computes its default.
constexpr double k_Zero_Property = 1e-10;
// Plausible range of effective unit weights.
constexpr double k_Min_Unit_Weight_Pcf = 20.0, k_Max_Unit_Weight_Pcf = 140.0;
constexpr double k_Min_Unit_Weight_SI = 3.15, k_Max_Unit_Weight_SI = 22.0;

// Strips only trailing blanks from a unit label, so a label padded to a fixed width prints without
// its tail.
std::string Trimmed(const char* label) { return std::string(Trim_Right(label)); }

// A number field without its leading and trailing blanks.
std::string Strip(const std::string& field) { return std::string(Trim_Right(Trim_Left(field))); }

struct Soil_Units {
  std::string Long;        // "ft" / "m"
  std::string UnitWeight;  // input unit weight: "pcf" / "kN/m3"
  std::string SoilStress;  // "psf" / "kPa"
  std::string Stress;      // "psi" / "kPa"
  std::string Modulus_k;   // internal unit weight, for k: "pci" / "kN/m3"
  std::string Blows;       // "blows/ft" / "blows/0.3 m"
};

// Collects the unit texts once so every row of the block uses the same labels; Modulus_k takes the
// internal unit-weight label, not the input one, because k is printed in that unit, and any unit
// system other than SI gets the per-foot blow label.
Soil_Units Units_Of(const ProblemModel& m) {
  const Unit_Labels& u = *m.Labels;
  return {Trimmed(u.LongLength), Trimmed(u.UnitWeightInput), Trimmed(u.SoilStress), Trimmed(u.Stress),
          Trimmed(u.UnitWeight), m.Opt.IUNITS == k_Units_SI ? "blows/0.3 m" : "blows/ft"};
}

// The test uses the absolute value, so tiny negative inputs such as -1e-12 also count as zero and
// trigger the default notes and "default" cells.
bool Is_Zero(double v) { return std::fabs(v) <= k_Zero_Property; }

// The two rows of a property: "<name> at top of layer" and "... at bottom of layer".
void Pair(OutputFile& f, std::string_view name, double top, double bottom, std::string_view unit) {
  // The name is prefixed with three blanks to indent the row under the "Layer a is ..." heading,
  // matching the other property rows.
  Write_Value_Line(f, "   " + std::string(name) + " at top of layer", top, unit);
  Write_Value_Line(f, "   " + std::string(name) + " at bottom of layer", bottom, unit);
}

// Each entry becomes its own report line, so an empty string in the list writes a blank line.
void Lines(OutputFile& f, std::initializer_list<std::string_view> lines) {
  for (std::string_view l : lines) Write_Text_Line(f, l);
}

// ---- notes and warnings of a layer ------------------------------------------

void Note_Default_Epsilon(OutputFile& f, const SoilPropertyPoint& top) {
  // Only the top point is tested: a zero Epsilon-50 at the top gives the note even when the bottom
  // value is non-zero, and a zero bottom alone gives none.
  if (Is_Zero(top.Epsilon50)) Write_Text_Line(f, "   NOTE: Default values for Epsilon-50 will be computed for this layer.");
}

// The note needs both k values to be zero; one non-zero value means no defaults are announced.
void Note_Default_K(OutputFile& f, const SoilLayer& l) {
  if (Is_Zero(l.KTop) && Is_Zero(l.KBottom))
    Write_Text_Line(f, "   NOTE: Default values for subgrade k will be computed for this layer.");
}

bool Deeper_Than_Liquefied_Limit(const ProblemModel& m, const SoilLayer& l) {
  // US units compare against the feet limit; SI and any other unit system use 6.0, the metre
  // value.
  const double limit = m.Opt.IUNITS == k_Units_US ? k_Liquefied_Depth_Limit_Ft : k_Liquefied_Depth_Limit_M;
  // Depth is measured from the ground surface, not from the pile top, and the test is strict.
  // Example in feet: XGS = 2 and bottom = 25 give 23 > 19.685, so the warning is written; a bottom
  // at exactly 21.685 is not.
  return l.XLayerBottom - m.XGS > limit;
}

// The hybrid text mentions the hybrid model; the two plain texts differ only in their line breaks
// between US and other units, so the message stays the same in each report.
void Warn_Liquefied_Sand_Depth(ProblemModel& m, const SoilLayer& l, bool hybrid) {
  if (!Deeper_Than_Liquefied_Limit(m, l)) return;
  OutputFile& f = m.Report;
  if (hybrid) {
    Lines(f, {"   Warning: The depth of this layer is deeper than the recommended depth ",
              "             limit for using the p-y criteria for liquefied sand.", "",
              "   Please consult the Tulvo Technical Manual for additional background ",
              "   information regarding limitations on the use of the hybrid liquefied ", "   sand model.", ""});
  } else if (m.Opt.IUNITS == k_Units_US) {
    Lines(f, {"   Warning : The depth of this layer is deeper than the recommended depth limit ",
              "             for using the p-y criteria for liquefied sand.", "",
              "   Please consult the Tulvo Technical Manual for additional background ",
              "   information regarding limitations on the use of the liquefied sand criteria.", ""});
  } else {
    Lines(f, {"   Warning : The depth of this layer is deeper than the recommended depth ",
              "             limit for using the p-y criteria for liquefied sand.", "",
              "   Please consult the Tulvo Technical Manual for additional background ",
              "   information regarding limitations on the use of the liquefied sand ", "   criteria.", ""});
  }
  // Recorded once per layer that passes the depth test, after its text, so two deep liquefied
  // layers record the warning twice.
  Record_Warning(m, k_Warning_Liquefied_Sand_Depth);
}

// ---- criterion rows -----------------------------------------------------------

void Write_User_PY_Table(OutputFile& f, bool si, const SoilPropertyPoint& p) {
  // The column units follow only the SI flag; any non-SI system gets the inches and lb/inch
  // headings.
  Write_Text_Line(f, "Point                y                     p     ");
  Write_Text_Line(f, si ? " No.              meters                  kN/m   " : " No.              inches                lb/inch  ");
  Write_Text_Line(f, "-----          ------------          ------------");
  // Points are 1-based; the count is capped at k_Max_User_PY_Points, and a count of zero or less
  // writes the three heading lines with no rows.
  for (int j = 1; j <= std::min(p.UserCurvePoints, k_Max_User_PY_Points); ++j) {
    // The point number takes 3 characters and 12 blanks follow, so the y field starts under the
    // "y" heading.
    Put_Text(f, Fmt_I(j, 3) + std::string(12, ' '));
    Write_Real_Field(f, p.UserCurveY[j], 12);
    Put_Text(f, std::string(10, ' '));
    Write_Real_Field(f, p.UserCurveP[j], 12);
    End_Report_Line(f);
  }
}

void Write_User_PY_Curves(ProblemModel& m, int a, const SoilPropertyPoint& top, const SoilPropertyPoint& bottom,
                          const Soil_Units& u) {
  OutputFile& f = m.Report;
  // The report's decimal separator is passed to every Fmt_F call so the depths match the rest of
  // the report.
  const char dp = f.DecimalSeparator;
  const bool si = m.Opt.IUNITS == k_Units_SI;
  Write_Empty_Lines(f, 2);
  // The top depth is formatted in a 15-wide field and then stripped, so the sentence carries no
  // padding before the number.
  Write_Text_Line(f, "User-specified p-y curve at top of layer " + Fmt_I(a, 0) + " at depth = " +
                         Strip(Fmt_F(top.UserCurveDepth, 15, 4, dp)) + " " + u.Long);
  Write_Empty_Lines(f, 1);
  // The top and bottom tables are separate because each property point carries its own user curve
  // and depth.
  Write_User_PY_Table(f, si, top);
  Write_Empty_Lines(f, 1);
  Write_Text_Line(f, "User-specified p-y curve at bottom of layer " + Fmt_I(a, 0) + " at depth = " +
                         Fmt_F(bottom.UserCurveDepth, 0, 4, dp) + " " + u.Long);
  Write_Empty_Lines(f, 1);
  Write_User_PY_Table(f, si, bottom);
}

// Rows of a "MassRock" layer; sets mi of its two points from the rock type
// code. Returns false after input error 42.
bool Write_Massive_Rock(ProblemModel& m, int a, SoilPropertyPoint& top, SoilPropertyPoint& bottom,
                        const Soil_Units& u) {
  OutputFile& f = m.Report;
  // Rows read both points of the layer; the GSI row reads only the top point, as a single value
  // applies to the whole layer.
  Pair(f, "Uniaxial compressive strength", top.RockStrength, bottom.RockStrength, u.Stress);
  Pair(f, "Poisson's ratio", top.PoissonRatio, bottom.PoissonRatio, "");
  Write_Value_Line(f, "   Option 1: Intact rock modulus at top of layer", top.IntactRockModulus, u.Stress);
  Write_Value_Line(f, "   Intact rock modulus at bottom of layer", bottom.IntactRockModulus, u.Stress);
  Write_Value_Line(f, "   Option 1: Geologic Strength Index for layer", top.GSI, "");
  Write_Value_Line(f, "   Option 2: Rock mass modulus at top of layer", top.RockMassModulus, u.Stress);
  Write_Value_Line(f, "   Rock mass modulus at bottom of layer", bottom.RockMassModulus, u.Stress);
  // The choice uses only the top point: a top rock mass modulus of zero or less announces Option
  // 1, the intact modulus with the GSI, even when the bottom value is positive.
  Write_Text_Line(f, top.RockMassModulus <= 0.0
                         ? "   Option 1 will be used to compute values of rock mass modulus for the p-y curve "
                         : "   Option 2 will use the input value of rock mass modulus to compute the p-y curve ");
  Write_Text_Line(f, "            in massive rock.");

  // The rock type code is read from the top point only; the bottom point's code is not consulted.
  const RockType rock = Rock_Type_Of(top.RockTypeCode);
  if (!rock.Valid) {
    // Without a valid code the layer would have no mi, and the massive-rock
    // criterion would work with whatever the point held.
    Input_Error_Block(m, k_Inp_Bad_Rock_Type,
                      {"The rock type code = " + Fmt_I(top.RockTypeCode, 0) + " of soil layer " + Fmt_I(a, 0) +
                           " (MassRock) is outside the rock type table.",
                       "Expected: a rock type code from 1 to 71; the code selects the Hoek-Brown constant mi."},
                      "Enter a rock type code from 1 to 71 for every layer of massive rock.");
    // Returning false makes Write_Layer and then Echo_Soil_Layers stop, so neither mi point is set
    // and the closing text, unit-weight check and summary table are not written.
    return false;
  }
  // Codes after the named rock types carry only an mi, so their row shows no class or name.
  if (top.RockTypeCode > k_Last_Named_Rock_Type)
    Write_Text_Line(f, "   The rock type is (unclassified) User-defined Hoek-Brown Material Constant mi = " +
                           Fmt_I(rock.Mi, 0));
  else
    Write_Text_Line(f, std::string("   The rock type is (") + rock.Class + ") " + rock.Name +
                           ", Hoek-Brown Material Constant mi = " + Fmt_I(rock.Mi, 0));
  // mi is copied to both points after a valid code, which is the only place in this block that
  // sets HoekBrownMi; the summary table's mi column reads it later.
  top.HoekBrownMi = rock.Mi;
  bottom.HoekBrownMi = rock.Mi;
  return true;
}

// The block of layer a. Returns false after an input error.
bool Write_Layer(ProblemModel& m, int a, const Soil_Units& u) {
  OutputFile& f = m.Report;
  // Layers are 1-based and each owns two property points, 2a-1 at its top and 2a at its bottom.
  // For example, layer 3 uses points 5 and 6.
  const SoilLayer& l = m.Layers[a];
  SoilPropertyPoint& top = m.SoilPoints[2 * a - 1];
  SoilPropertyPoint& bottom = m.SoilPoints[2 * a];
  // The p-y criterion code picks both the description line and the property rows of the second
  // switch.
  const int c = l.i_SoilLayer_py_Type;

  const char* description = nullptr;
  // The first switch checks the code before anything is written, so an unknown or frozen-soil code
  // writes no heading and leaves the layer out of the block silently.
  switch (c) {
    case k_Soft_Clay: description = "soft clay, p-y criteria by Matlock, 1970"; break;
    case k_API_Soft_Clay: description = "soft clay with user-defined J, p-y criteria by Matlock, 1970"; break;
    case k_Stiff_Clay_Free_Water: description = "stiff clay with water-induced erosion"; break;
    case k_Stiff_Clay_No_Water: description = "stiff clay without free water"; break;
    case k_Stiff_Clay_K: description = "stiff clay with user-defined k-value"; break;
    case k_Sand: description = "sand, p-y criteria by Reese et al., 1974"; break;
    case k_API_Sand: description = "sand, p-y criteria by API RP-2A, 1987"; break;
    case k_Liquefied_Sand: description = "liquefiable sand, by Rollins et al., 2004"; break;
    case k_Hybrid_Liquefied_Sand: description = "hybrid liquefied sand, by Franke & Rollins, 2013"; break;
    case k_Weak_Rock: description = "weak rock, p-y criteria by Reese, 1997"; break;
    case k_Vuggy_Limestone: description = "strong rock (vuggy limestone)"; break;
    case k_Cemented_Silt: description = "cemented silt with cohesion and friction"; break;
    case k_Loess: description = "loess silt"; break;
    case k_Piedmont: description = "Piedmont residual soil"; break;
    case k_Elastic_Subgrade: description = "modelled using an elastic subgrade modulus"; break;
    case k_User_PY: description = "modelled using user-specified p-y curves"; break;
    case k_Massive_Rock: description = "massive rock, p-y criteria by Liang et al., 2009"; break;
    default: return true;  // frozen soil and undefined codes have no block
  }
  Write_Text_Line(f, "Layer " + Fmt_I(a, 0) + " is " + description);
  Write_Empty_Lines(f, 1);
  Write_Value_Line(f, "   Distance from top of pile to top of layer", l.XLayerTop, u.Long);
  Write_Value_Line(f, "   Distance from top of pile to bottom of layer", l.XLayerBottom, u.Long);
  // The unit weights print with the input unit label because the echo runs before the unit
  // conversion.
  Write_Value_Line(f, "   Effective unit weight at top of layer", top.GammaEff, u.UnitWeight);
  Write_Value_Line(f, "   Effective unit weight at bottom of layer", bottom.GammaEff, u.UnitWeight);

  // The lambdas capture by reference, so each call prints the current top and bottom values; clay,
  // sand and silt cases combine them in different orders.
  auto cohesion = [&] { Pair(f, "Undrained cohesion", top.Cohesion, bottom.Cohesion, u.SoilStress); };
  auto epsilon = [&] { Pair(f, "Epsilon-50", top.Epsilon50, bottom.Epsilon50, ""); };
  auto k = [&] { Pair(f, "Subgrade k", l.KTop, l.KBottom, u.Modulus_k); };
  auto friction = [&] { Pair(f, "Friction angle", top.FrictionAngle, bottom.FrictionAngle, " deg."); };

  switch (c) {
    case k_Soft_Clay:
    case k_Stiff_Clay_No_Water:
      cohesion();
      epsilon();
      // The defaults notes follow the rows they concern, so the reader sees the zero values before
      // being told defaults replace them.
      Note_Default_Epsilon(f, top);
      break;
    case k_API_Soft_Clay:
      cohesion();
      epsilon();
      Pair(f, "p-y J factor", top.JFactor, bottom.JFactor, "");
      Note_Default_Epsilon(f, top);
      break;
    case k_Stiff_Clay_Free_Water:
    case k_Stiff_Clay_K:
      cohesion();
      epsilon();
      k();
      Note_Default_Epsilon(f, top);
      Note_Default_K(f, l);
      break;
    case k_Sand:
    case k_API_Sand:
      friction();
      k();
      Note_Default_K(f, l);
      break;
    case k_Liquefied_Sand:
      // Liquefied sand of the plain kind echoes no properties, only the depth warning when it
      // applies.
      Warn_Liquefied_Sand_Depth(m, l, false);
      break;
    case k_Hybrid_Liquefied_Sand:
      // Either point having a non-zero residual strength is enough to show residual strength for
      // both; only when both are zero does the SPT pair appear instead.
      if (top.ResidualStrength != 0.0 || bottom.ResidualStrength != 0.0)
        Pair(f, "Residual Strength", top.ResidualStrength, bottom.ResidualStrength, u.SoilStress);
      else
        Pair(f, "SPT (N1)60-cs", top.SPTBlowCount, bottom.SPTBlowCount, u.Blows);
      epsilon();
      Warn_Liquefied_Sand_Depth(m, l, true);
      // Zero-SPT note: both blow counts must be zero or less; a single positive value suppresses
      // it.
      if (top.SPTBlowCount <= 0.0 && bottom.SPTBlowCount <= 0.0)
        Lines(f, {"   Note:  Values of zero were input for SPT (N1)60-cs for this sand layer.",
                  "          so values of residual strength and epsilon-50 will be computed ",
                  "          from the correlations documented in the Tulvo Technical Manual. ", ""});
      // Both-inputs note: all four values must be positive; a layer with SPT at one point only
      // gets no note.
      if (top.SPTBlowCount > 0.0 && bottom.SPTBlowCount > 0.0 && top.ResidualStrength > 0.0 &&
          bottom.ResidualStrength > 0.0)
        Lines(f, {"   Note:  Non-zero values were input for both SPT blowcount and residual ",
                  "          shear strength. In this case, the input values for residual shear ",
                  "          will be used in lieu of the values of SPT blowcount in computation ",
                  "          of the hybrid p-y curves for the liquefied sand. ", ""});
      // Only the top Epsilon-50 is tested for the epsilon-50 note.
      if (top.Epsilon50 > 0.0)
        Lines(f, {"   Note:  Non-zero values were input for epsilon-50. In this case, the input ",
                  "          values of epsilon-50 will be used in lieu of SPT blowcount when ",
                  "          computing the hybrid p-y curves for liquefied sand. ", ""});
      break;
    case k_Weak_Rock:
      // For weak rock the strength comes from Cohesion and the initial modulus from the layer's k
      // values, so those fields carry rock properties for this criterion.
      Pair(f, "Uniaxial compressive strength", top.Cohesion, bottom.Cohesion, u.Stress);
      Pair(f, "Initial modulus of rock", l.KTop, l.KBottom, u.Stress);
      Pair(f, "RQD of rock", top.RQD, bottom.RQD, " %");
      Pair(f, "k rm of rock", top.k_rm, bottom.k_rm, "");
      break;
    case k_Vuggy_Limestone:
      Pair(f, "Uniaxial compressive strength", top.Cohesion, bottom.Cohesion, u.Stress);
      break;
    case k_Cemented_Silt:
      cohesion();
      friction();
      epsilon();
      k();
      Note_Default_Epsilon(f, top);
      Note_Default_K(f, l);
      break;
    case k_Loess:
      Pair(f, "Cone tip resistance", top.ConeTipResistance, bottom.ConeTipResistance, u.Stress);
      break;
    case k_Piedmont:
      // The field test type is read from the top point only; a type outside 1 to 4 writes no test
      // line and no values, leaving only the depth and unit-weight rows.
      switch (top.FieldTestType) {
        case 1:
          Write_Text_Line(f, "   The type of field test is the Standard Penetration Test (SPT)");
          Pair(f, "SPT N60", top.SPTBlowCount, bottom.SPTBlowCount, u.Blows);
          break;
        case 2:
          Write_Text_Line(f, "   The type of field test is the Cone Penetration Test (CPT)");
          Pair(f, "Cone tip resistance", top.ConeTipResistance, bottom.ConeTipResistance, u.Stress);
          break;
        case 3:
          Write_Text_Line(f, "   The type of field test is the Dilatometer Test (DMT)");
          Pair(f, "Dilatometer modulus", top.DilatometerModulus, bottom.DilatometerModulus, u.Stress);
          break;
        case 4:
          Write_Text_Line(f, "   The type of field test is the Pressuremeter Test (DMT)");
          Pair(f, "Pressuremeter modulus", top.PressuremeterModulus, bottom.PressuremeterModulus, u.Stress);
          break;
        default:
          break;
      }
      break;
    case k_Elastic_Subgrade:
      Pair(f, "Elastic subgrade", top.SubgradeModulus, bottom.SubgradeModulus, u.Modulus_k);
      break;
    case k_User_PY:
      // User p-y layers echo no other properties; the tables hold all of their input.
      Write_User_PY_Curves(m, a, top, bottom, u);
      break;
    case k_Massive_Rock:
      // Only massive rock can fail here; the error stops the block before the closing blank line
      // of this layer.
      if (!Write_Massive_Rock(m, a, top, bottom, u)) return false;
      break;
    default:
      break;
  }
  Write_Empty_Lines(f, 1);
  return true;
}

// ---- plausibility of the unit weights -------------------------------------------

void Check_Unit_Weights(ProblemModel& m) {
  // Every property point up to the stored count is checked, capped at k_Max_Property_Points,
  // including the points of layers the block skipped.
  const int n_points = std::min(m.SoilInput.NSoilPoints, k_Max_Property_Points);
  if (n_points < 1) return;
  // The minimum and maximum run over the whole profile, so one message covers all layers and names
  // only the extreme values.
  double lo = m.SoilPoints[1].GammaEff, hi = lo;
  for (int k = 2; k <= n_points; ++k) {
    lo = std::min(lo, m.SoilPoints[k].GammaEff);
    hi = std::max(hi, m.SoilPoints[k].GammaEff);
  }
  OutputFile& r = m.Report;
  OutputFile& msg = m.RunMsg;
  const char dp = r.DecimalSeparator;
  if (m.Opt.IUNITS == k_Units_US) {
    // Both limits are inclusive. For example, points of 18 and 110 pcf give low = true and high =
    // false, so the report shows "minimum ... = 18.00 pcf" and no maximum line; a weight of
    // exactly 140 pcf also counts as high.
    const bool low = lo <= k_Min_Unit_Weight_Pcf, high = hi >= k_Max_Unit_Weight_Pcf;
    if (!low && !high) return;
    // The run message gets the short warning without values, and the report then adds the
    // offending extremes.
    Lines(msg, {"", "**** Warning - Possible Input Data Error ****", "",
                "Values entered for effective unit weights of soil were outside the limits of ", "20 pcf or 140 pcf.",
                "", "This data may be erroneous. Please check your data.", ""});
    Lines(r, {"", "**** Warning - Possible Input Data Error ****", "",
              "Values entered for effective unit weights of soil were outside the limits of ", "20 pcf to 140 pcf.",
              ""});
    if (low) Lines(r, {"The minimum input value for effective unit weight = " + Fmt_F(lo, 0, 2, dp) + " pcf", ""});
    if (high) Lines(r, {"The maximum input value for effective unit weight = " + Fmt_F(hi, 0, 2, dp) + " pcf", ""});
    Lines(r, {"This data may be erroneous. Please check your data.", ""});
  } else if (m.Opt.IUNITS == k_Units_SI) {
    const bool low = lo <= k_Min_Unit_Weight_SI, high = hi >= k_Max_Unit_Weight_SI;
    if (!low && !high) return;
    // In SI the same text goes to both files; only the report gets the minimum and maximum lines
    // after it.
    for (OutputFile* f : {&msg, &r})
      Lines(*f, {"", "**** Warning - Possible Input Data Error ****", "",
                 "Values entered for effective unit weights of soil were outside the limits of ",
                 "3.15 kN/m3 to 22 kN/m3.", "The input data may be erroneous. Please check your data.", ""});
    if (low)
      Lines(r, {"The minimum input value for effective unit weight = " + Fmt_F(lo, 0, 2, dp) + " kN/cu. m", ""});
    if (high)
      Lines(r, {"The maximum input value for effective unit weight = " + Fmt_F(hi, 0, 2, dp) + " kN/cu. m", ""});
  } else {
    // Any unit system other than US or SI always writes this note when at least one point exists,
    // since no range applies.
    for (OutputFile* f : {&msg, &r})
      Lines(*f, {"", "**** Warning ****", "", "Values of effective unit weight cannot be checked because ",
                 "generic units have been selected.", ""});
  }
}

// ---- summary table ----------------------------------------------------------------

constexpr unsigned Bit(int criterion) { return 1u << criterion; }

// An optional column of the summary table: its header lines and the criteria
// whose layers fill it.
struct Summary_Column {
  // Header1 to Header3 are stacked above one another, each 10 characters wide to match the cells;
  // Header3_SI replaces Header3 in SI.
  const char* Header1;
  const char* Header2;
  const char* Header3;
  const char* Header3_SI;
  // Bit mask of the criterion codes whose layers fill this column; a layer whose bit is clear gets
  // "--".
  unsigned Criteria;
};

// The count fixes both the k_Columns array and the present flags in Write_Summary_Table; the
// column number given to Summary_Cell is this index plus one.
constexpr int k_Summary_Columns = 15;
constexpr const char* k_Blank10 = "          ";
// The array order is the printed column order, and Summary_Cell's switch uses the same 1-based
// positions.
constexpr Summary_Column k_Columns[k_Summary_Columns] = {
    {" Undrained", " Cohesion ", "    psf   ", "    kPa   ",
     Bit(k_Soft_Clay) | Bit(k_Stiff_Clay_Free_Water) | Bit(k_Stiff_Clay_No_Water) | Bit(k_Stiff_Clay_K) |
         Bit(k_Cemented_Silt) | Bit(k_API_Soft_Clay) | Bit(k_Hybrid_Liquefied_Sand)},
    {" Angle of ", " Friction ", "    deg.  ", "   deg.   ", Bit(k_Sand) | Bit(k_API_Sand) | Bit(k_Cemented_Silt)},
    {" Uniaxial ", "    qu    ", "    psi   ", "    kPa   ",
     Bit(k_Vuggy_Limestone) | Bit(k_Weak_Rock) | Bit(k_Massive_Rock)},
    {k_Blank10, "   RQD %  ", k_Blank10, k_Blank10, Bit(k_Weak_Rock)},
    {"    E50   ", "    or    ", "    krm   ", "    krm   ",
     Bit(k_Soft_Clay) | Bit(k_Stiff_Clay_Free_Water) | Bit(k_Stiff_Clay_No_Water) | Bit(k_Stiff_Clay_K) |
         Bit(k_Cemented_Silt) | Bit(k_Weak_Rock) | Bit(k_Hybrid_Liquefied_Sand)},
    {k_Blank10, "     J    ", "  Factor  ", "  Factor  ", Bit(k_API_Soft_Clay)},
    {k_Blank10, "    kpy   ", "    pci   ", "   kN/m3  ",
     Bit(k_Sand) | Bit(k_API_Sand) | Bit(k_Stiff_Clay_Free_Water) | Bit(k_Stiff_Clay_K) | Bit(k_Cemented_Silt)},
    {" Rock Mass", "  Modulus ", "    psi   ", "    kPa   ", Bit(k_Weak_Rock) | Bit(k_Massive_Rock)},
    {" Geologic ", " Strength ", "   Index  ", "   Index  ", Bit(k_Massive_Rock)},
    {"  In-situ ", "   Test   ", "   Type   ", "   Type   ", Bit(k_Piedmont) | Bit(k_Loess) | Bit(k_Hybrid_Liquefied_Sand)},
    {"  In-situ ", "   Test   ", " Property ", " Property ", Bit(k_Piedmont) | Bit(k_Loess) | Bit(k_Hybrid_Liquefied_Sand)},
    {"  Elastic ", " Subgrade ", " Mod. pci ", "Mod. kN/m3", Bit(k_Elastic_Subgrade)},
    {" Int. Rock", "  Modulus ", "    psi   ", "    kPa   ", Bit(k_Massive_Rock)},
    {"Hoek-Brown", " Material ", " Index, mi", " Index, mi", Bit(k_Massive_Rock)},
    {k_Blank10, " Poisson's", "   Ratio  ", "   Ratio  ", Bit(k_Massive_Rock)},
};

constexpr const char* k_Separator = "   ";
// Both fillers are 10 characters wide, like the numeric fields, so columns stay aligned.
constexpr const char* k_Not_Used = "    --    ";
constexpr const char* k_Default = "  default ";

// The cell (10 characters and the 3-blank separator) of column `col` (1..15)
// for layer a at its top or bottom.
std::string Summary_Cell(const ProblemModel& m, int a, int col, bool at_top) {
  const SoilLayer& l = m.Layers[a];
  const int c = l.i_SoilLayer_py_Type;
  // Same numbering as Write_Layer: the top row reads point 2a-1 and the bottom row point 2a.
  const SoilPropertyPoint& p = m.SoilPoints[at_top ? 2 * a - 1 : 2 * a];
  const double k = at_top ? l.KTop : l.KBottom;
  const char dp = m.Report.DecimalSeparator;
  // Codes outside 1..k_Number_Of_Criteria are checked before Bit(c) is formed; those codes, and
  // any criterion outside the column's mask, give "--".
  if (c < 1 || c > k_Number_Of_Criteria || (k_Columns[col - 1].Criteria & Bit(c)) == 0) return std::string(k_Not_Used) + k_Separator;
  auto value = [&](double v) { return Real_Field_Text(v, 10, dp) + k_Separator; };
  // A zero value here prints "default" instead of the number, because the criterion computes that
  // value itself.
  auto or_default = [&](double v) { return Is_Zero(v) ? std::string(k_Default) + k_Separator : value(v); };
  switch (col) {
    // The column is shared: hybrid liquefied sand shows its residual strength under the cohesion
    // heading.
    case 1: return value(c == k_Hybrid_Liquefied_Sand ? p.ResidualStrength : p.Cohesion);
    case 2: return value(p.FrictionAngle);
    case 3: return value(c == k_Massive_Rock ? p.RockStrength : p.Cohesion);
    case 4: return value(p.RQD);
    // This column prints k_rm for weak rock and Epsilon-50 for the other criteria, matching its
    // "E50 or krm" heading.
    case 5: return c == k_Weak_Rock ? value(p.k_rm) : or_default(p.Epsilon50);
    case 6: return value(p.JFactor);
    case 7: return or_default(k);
    // Weak rock shows its layer k, the initial modulus of rock, in the rock mass modulus column,
    // while massive rock shows RockMassModulus.
    case 8: return value(c == k_Massive_Rock ? p.RockMassModulus : k);
    case 9: return value(p.GSI);
    case 10:
      // These returns are 13 characters, a 10-character cell and the 3-blank separator in one
      // string.
      if (c == k_Loess) return "    CPT      ";
      if (c == k_Hybrid_Liquefied_Sand) return " (N1)60-cs   ";
      // The test type comes from the layer's top point for both rows, so the bottom row always
      // shows the same test as the top row.
      switch (m.SoilPoints[2 * a - 1].FieldTestType) {
        case 1: return "    SPT      ";
        case 2: return "    CPT      ";
        case 3: return "    DMT      ";
        case 4: return "    PMT      ";
        default: return std::string(k_Not_Used) + k_Separator;
      }
    case 11:
      if (c == k_Loess) return value(p.ConeTipResistance);
      // Hybrid liquefied sand always shows the SPT blow count here, even when residual strength
      // was input.
      if (c == k_Hybrid_Liquefied_Sand) return value(p.SPTBlowCount);
      switch (m.SoilPoints[2 * a - 1].FieldTestType) {
        case 1: return value(p.SPTBlowCount);
        case 2: return value(p.ConeTipResistance);
        case 3: return value(p.DilatometerModulus);
        case 4: return value(p.PressuremeterModulus);
        default: return std::string(k_Not_Used) + k_Separator;
      }
    case 12: return value(p.SubgradeModulus);
    case 13: return value(p.IntactRockModulus);
    case 14: return value(p.HoekBrownMi);
    case 15: return value(p.PoissonRatio);
    default: return std::string(k_Not_Used) + k_Separator;
  }
}

void Write_Summary_Table(ProblemModel& m, int n) {
  OutputFile& f = m.Report;
  const bool si = m.Opt.IUNITS == k_Units_SI;
  // A column is printed only if some layer's criterion uses it, so narrow profiles get a narrow
  // table. For example, a profile of only sand layers keeps columns 2 and 7, friction and kpy.
  bool present[k_Summary_Columns] = {};
  for (int a = 1; a <= n; ++a) {
    const int c = m.Layers[a].i_SoilLayer_py_Type;
    // Layers with an out-of-range code add no columns; they still get rows with "--" cells.
    if (c < 1 || c > k_Number_Of_Criteria) continue;
    for (int col = 0; col < k_Summary_Columns; ++col)
      if (k_Columns[col].Criteria & Bit(c)) present[col] = true;
  }

  Write_Empty_Lines(f, 2);
  Write_Text_Line(f, std::string(80, '-'));
  Write_Text_Line(f, std::string(24, ' ') + "Summary of Input Soil Properties");
  Write_Text_Line(f, std::string(80, '-'));
  Write_Empty_Lines(f, 1);

  // The four fixed columns take 56 characters; each present optional column adds 13, its
  // 10-character header and the separator.
  std::string h1 = "Layer         Soil Type          Layer      Effective   ";
  std::string h2 = "Layer           Name             Depth       Unit Wt.   ";
  std::string h3 = si ? " Num.     (p-y Curve Type)         m          kN/m3     "
                      : " Num.     (p-y Curve Type)        ft           pcf      ";
  std::string rule = "-----   -------------------   ----------   ----------   ";
  for (int col = 0; col < k_Summary_Columns; ++col) {
    if (!present[col]) continue;
    const Summary_Column& c = k_Columns[col];
    h1 += std::string(c.Header1) + k_Separator;
    h2 += std::string(c.Header2) + k_Separator;
    h3 += std::string(si ? c.Header3_SI : c.Header3) + k_Separator;
    rule += std::string(10, '-') + k_Separator;
  }
  for (const std::string* line : {&h1, &h2, &h3, &rule}) Write_Text_Line(f, *line);

  const char dp = f.DecimalSeparator;
  for (int a = 1; a <= n; ++a) {
    const SoilLayer& l = m.Layers[a];
    // Each layer gets two rows, top then bottom; only the top row carries the layer number, and
    // the bottom row starts with 8 blanks in its place.
    for (bool at_top : {true, false}) {
      std::string line = at_top ? Fmt_I(a, 3) + std::string(5, ' ') : std::string(8, ' ');
      // The second argument selects the label line for the top or bottom row.
      line += std::string(CriterionLabel(l.i_SoilLayer_py_Type, at_top ? 1 : 2)) + std::string(6, ' ');
      line += Real_Field_Text(at_top ? l.XLayerTop : l.XLayerBottom, 10, dp) + k_Separator;
      line += Real_Field_Text(m.SoilPoints[at_top ? 2 * a - 1 : 2 * a].GammaEff, 10, dp) + k_Separator;
      for (int col = 0; col < k_Summary_Columns; ++col)
        if (present[col]) line += Summary_Cell(m, a, col + 1, at_top);
      Write_Text_Line(f, line);
    }
  }
  Write_Empty_Lines(f, 1);
}

}  // namespace

// Echo_Soil_Layers
//   Reads : i_Number_of_Layers, the layers and their property points, XGS,
//           PileLength, IUNITS, PrintNarrowReport and the unit labels
//   Writes: the soil-layer block of the report (and the unit-weight warning
//           to the run message file); XLayerTop(k+1) = XLayerBottom(k);
//           HoekBrownMi of both points of every "MassRock" layer from its
//           RockTypeCode; warning -354 for every liquefied-sand layer deeper
//           than the criteria's recommended limit
//   Errors: input error 42 when the rock type code of a "MassRock" layer lies
//           outside 1..71; the block ends after that layer's rows, later
//           layers keep their tops and mi as they were
void Echo_Soil_Layers(ProblemModel& m) {
  OutputFile& f = m.Report;
  const Soil_Units u = Units_Of(m);
  // A negative count becomes zero layers and a count above k_Max_Layers is cut down, so the loops
  // below never index past the layer arrays.
  const int n = std::clamp(m.i_Number_of_Layers, 0, k_Max_Layers);
  Write_Text_Line(f, std::string(80, '-'));
  Write_Text_Line(f, std::string(23, ' ') + "Soil and Rock Layering Information");
  Write_Text_Line(f, std::string(80, '-'));
  Write_Empty_Lines(f, 1);
  Write_Text_Line(f, "The soil profile is modelled using " + Fmt_I(n, 0) + " layers");
  Write_Empty_Lines(f, 1);

  for (int a = 1; a <= n; ++a) {
    // The top of layer a+1 is set before layer a is written; layer 1 keeps its input top. If layer
    // a then fails, layer a+1 already has its new top while later layers keep theirs.
    if (a < n) m.Layers[a + 1].XLayerTop = m.Layers[a].XLayerBottom;
    // An input error ends the whole echo here: the pile-tip line, the unit-weight check and the
    // summary table are skipped.
    if (!Write_Layer(m, a, u)) return;
  }
  if (n >= 1) {
    // The difference is bottom of the lowest layer minus the pile length. For example, a bottom at
    // 60 and a length of 50 print "10.000"; a profile ending above the tip prints a negative
    // value.
    const std::string below =
        Strip(Fmt_F(m.Layers[n].XLayerBottom - m.PileLength, 15, 3, f.DecimalSeparator));
    Write_Text_Line(f, " (Depth of the lowest soil layer extends " + below + " " + u.Long + " below the pile tip)");
    Write_Empty_Lines(f, 1);
  }
  // The check runs only after every layer was written without an input error.
  Check_Unit_Weights(m);
  // Only the wide report carries the summary table; any non-zero PrintNarrowReport leaves it out.
  if (m.Opt.PrintNarrowReport == 0) Write_Summary_Table(m, n);
}

}  // namespace tulvo
