/* soil.h - soil resistance: the p-y pass, the soil-property lookups, the
** layering correction and the interface every p-y criterion is written to.
** The only soil header other folders include.
** Exports
**   passes      : Compute_PY_Curves (modulus mode, once per iteration),
**                 Compute_Initial_Rock_Moduli (start of a load case),
**                 Print_PY_Curves_Of_Layers (print mode, the output depths),
**                 Compute_Layering_Correction (equivalent depths, once per run);
**   lookups     : fn_c, fn_Rock_Strength, fn_Intact_Modulus, fn_Gamma_Avg,
**                 fn_Cu_Avg, fn_E50, fn_J, fn_Phi, fn_P_Multiplier,
**                 fn_Y_Multiplier, PY_Pile_Width;
**   criteria    : the station helpers, the common report lines, the curve
**                 table and the plot records a criterion routine builds on;
**   coefficients: the sand and stiff-clay factors shared by the criteria and
**                 the layering correction.
** Units: internal units of the run (in, lb, psi, pci or m, kN, kPa, kN/m3);
** depths below the pile head unless said otherwise; angles in radians.
**
** Writing a criterion. A criterion routine has the form
**     void PY_Name(ProblemModel& m, int a);
** and handles every station of layer a in the pass's mode (m.PY.Mode):
**   for (int j = PY_First_Station(m, a); j != 0 && j <= PY_Last_Station(m, a); ++j) {
**     PY_Begin_Station(m, j);                     // depths and angles into m.PY.Curve
**     b = PY_Pile_Width(m, m.PY.Curve.XPile);     // then the soil lookups it needs,
**     ... fn_c / fn_Gamma_Avg / ...               // returning at once when
**     pm = fn_P_Multiplier(m, x); ym = fn_Y_Multiplier(m, x);   // ErrorNumber > 0
**     modulus mode: PY_Set_Modulus(m, j, Es) with Es = pm p(y_e) / (ym y_e),
**                   y_e = PY_Net_Deflection(m, j) / ym;
**     print mode  : the report block (PY_Report_*), the points into
**                   m.PY.Printed, then PY_Write_Printed_Curve.
**   }
** It lives in a file of its own and enters the engine by one row of the
** criterion table in py_framework.cpp (its declaration sits beside the row). */
#ifndef TULVO_SOIL_SOIL_H
#define TULVO_SOIL_SOIL_H

#include <string_view>

namespace tulvo {

struct ProblemModel;

// ---- error numbers raised by this subsystem ----
// Input errors (ErrorNumber = 100 + n).
constexpr int k_Inp_API_Sand_Friction = 1;         // friction angle 0 below the first station of an "API Sand" layer
constexpr int k_Inp_API_Sand_Slope = 2;            // "API Sand": effective slope not flatter than the friction angle
constexpr int k_Inp_Below_Strength_Average = 3;    // fn_Cu_Avg below the deepest strength point
constexpr int k_Inp_Below_Friction_Data = 4;       // fn_Phi below the deepest point
constexpr int k_Inp_Below_Strength_Data = 5;       // fn_c below the deepest point
constexpr int k_Inp_Sand_Friction = 8;             // friction angle 0 in a "Sand    " layer
constexpr int k_Inp_Sand_Slope = 9;                // "Sand    ": effective slope not flatter than the friction angle
constexpr int k_Inp_Silt_Friction = 10;            // friction angle 0 in a "Cem Silt" layer
constexpr int k_Inp_Silt_Slope = 11;               // "Cem Silt" without cohesion on a slope as steep as phi
constexpr int k_Inp_Soft_Clay_Cohesion = 12;       // c <= 0 inside a "SoftClay" layer
constexpr int k_Inp_Stiff_Clay_Cohesion = 13;      // c < 1e-10 inside a "StfClyAW" or "StfClyAK" layer
constexpr int k_Inp_Stiff_Clay_Water_Cohesion = 14;  // c < 1e-10 inside a "StfClyBW" layer
constexpr int k_Inp_Below_Unit_Weight_Data = 15;   // fn_Gamma_Avg below the deepest point
constexpr int k_Inp_Weak_Rock_Strength_Zero = 16;  // qu < 1e-10 below the first station of a "WeakRock" layer
constexpr int k_Inp_Below_RQD_Data = 31;           // RQD looked up below the deepest point
constexpr int k_Inp_RQD_Range = 49;                // interpolated RQD outside 0 to 100 percent
constexpr int k_Inp_PY_Y_Multiplier = 44;          // a y-multiplier of the modifier table <= 0
constexpr int k_Inp_Silt_Cohesion = 48;            // c <= 0 inside a "Cem Silt" layer
constexpr int k_Inp_Clay_Slope = 51;               // effective slope >= 45 degrees in a clay layer
constexpr int k_Inp_Sand_Negative_K = 52;          // k < 0 at the top or bottom of a sand layer
constexpr int k_Inp_User_Curve = 54;               // a "User p-y" curve of < 2 points, y not increasing, or y2 = 0
constexpr int k_Inp_Piedmont_Test_Type = 59;       // "Piedmont" field-test type outside 1 to 4
constexpr int k_Inp_Strength_Zero_Increment = 60;  // fn_c between two points at one depth
constexpr int k_Inp_Weak_Rock_Strength = 62;       // qu <= 0 of a "WeakRock" layer away from an interface
constexpr int k_Inp_Weak_Rock_Krm = 63;            // k_rm <= 0 or > 0.01 in a "WeakRock" layer
constexpr int k_Inp_Loess_Cycles = 70;             // "KS Loess" with more than 10.1 cycles of loading
constexpr int k_Inp_API_Soft_Clay_Cohesion = 71;   // c <= 0 inside a "SoftClyJ" layer
constexpr int k_Inp_Intact_Modulus_Range = 78;     // "MassRock": Ei looked up outside its layer or over no depth
constexpr int k_Inp_Massive_Rock_Moduli = 82;      // "MassRock": Ei and Em both <= 0
constexpr int k_Inp_Poisson_Out_Of_Layer = 83;     // "MassRock": depth outside the points of Poisson's ratio
constexpr int k_Inp_Poisson_No_Depth_Range = 84;   // "MassRock": Poisson's ratio points over no depth
constexpr int k_Inp_Poisson_Not_Positive = 85;     // "MassRock": Poisson's ratio <= 0
constexpr int k_Inp_Poisson_Above_Half = 86;       // "MassRock": Poisson's ratio > 0.5
constexpr int k_Inp_Mass_Modulus_Out_Of_Layer = 87;  // "MassRock": depth outside the points of Em
constexpr int k_Inp_Mass_Modulus_No_Depth_Range = 88;  // "MassRock": Em points over no depth
constexpr int k_Inp_Mass_Modulus_Negative = 89;    // "MassRock": Em < 0
// Runtime errors (ErrorNumber = 200 + n).
constexpr int k_Run_Weak_Rock_Layer_Depths = 20;       // "WeakRock" layer whose top and bottom coincide
constexpr int k_Run_Weak_Rock_Yrm = 22;                // "WeakRock": y_rm = k_rm b not above zero
constexpr int k_Run_Default_K_Generic_Units = 13;      // default k of a sand asked for in generic units
constexpr int k_Run_Thin_Layer = 29;                   // a layer without a node above the tip
constexpr int k_Run_Incompatible_Interface = 30;       // fn_c at an interface of an unknown pair
constexpr int k_Run_Sand_Es_NaN = 31;                  // "Sand    " curve modulus not a number
constexpr int k_Run_Sand_Initial_Es_NaN = 32;          // "Sand    " initial modulus k z not a number
constexpr int k_Run_Soft_Clay_Default_Es_NaN = 33;
constexpr int k_Run_Soft_Clay_Es_NaN = 34;
constexpr int k_Run_API_Soft_Clay_Default_Es_NaN = 35;
constexpr int k_Run_API_Soft_Clay_Es_NaN = 36;
constexpr int k_Run_Soft_Clay_Strength_NaN = 37;       // no default e50 for a strength that is not a number
constexpr int k_Run_Cemented_Silt_Slope = 23;          // "Cem Silt": ground slope steeper than the friction angle
constexpr int k_Run_Cemented_Silt_Shape = 46;          // "Cem Silt": the curve type cannot be determined
// Status of the internal error of fn_c (an interface that cannot be located).
constexpr int k_Status_Interface_Not_Found = 999;

// ---- passes ----

// Compute_PY_Curves
//   Reads : layers (criterion, node range, depths, equivalent tops), nodes
//           (XVertical, X, Y, YSoil, QDistributed), soil points, options
//   Writes: Es of every node in a layer of a known criterion; the load term
//           m.Solver.QSoil with soil movement; m.PY.RockLayerCount;
//           b_BelowRockLayer of layers processed after a rock layer (never
//           cleared). On iteration 1 a modulus that is not a number becomes 0.
//   Errors: those of the criteria and lookups; runtime error 29 (iteration 1:
//           a layer of a code with springs, above the last node, without a
//           node and without rock above it); input error 44 (y-multiplier <= 0). Es of later layers
//           are left as they were.
//   Needs : the nodes assigned to layers; Compute_Layering_Correction run.
void Compute_PY_Curves(ProblemModel& m, int i_Iteration);

// Compute_Initial_Rock_Moduli
//   At the start of a load case, after every node has its initial modulus:
//   the layers of "Vuggy LS" and "MassRock" that hold nodes give their nodes
//   the initial modulus of their curves at the (zero) deflections, with the
//   rock bookkeeping of the pass done once per node and layer, so every such
//   layer of a pile of two or more nodes ends flagged below rock.
//   Reads : as Compute_PY_Curves for those layers
//   Writes: Es of their nodes, RockLayerCount, b_BelowRockLayer
//   Errors: those of the two criteria; returns at the first.
void Compute_Initial_Rock_Moduli(ProblemModel& m);

// Print_PY_Curves_Of_Layers
//   The print-mode pass: for each layer from the top that holds output
//   depths (m.PY.OutputFirst/OutputLast), RockLayerCount = 1 when the layer
//   lies below rock, else 0; the criterion prints one report block, plot
//   Line 7 and its Line 8 records per output depth, then two empty lines
//   follow in the report. A code without a routine prints nothing.
//   Reads : m.OutputDepths (depth along the pile and vertical depth alike),
//           the converged deflections of the nodes (for the sign of y)
//   Errors: as Compute_PY_Curves; returns at the first.
void Print_PY_Curves_Of_Layers(ProblemModel& m);

// Compute_Layering_Correction
//   Reads : layers, soil points, pile length and widths, XGS, b_Cyclic
//   Writes: EquivalentDepthTop of every layer (0 for layer 1), m.PY.Layering;
//           the report table "Layering Correction Equivalent Depths of Soil &
//           Rock Layers" (none for one layer); run messages.
//   Errors: those of the lookups it calls (unit weight, strength, friction
//           angle); it returns at the first, layers after it keep their true
//           depths below the ground surface.
//   Needs : input converted to internal units. Runs once per lateral run.
void Compute_Layering_Correction(ProblemModel& m);

// ---- lookups at a depth x below the pile head ----

// Undrained shear strength (rock criteria: uniaxial compressive strength)
// with the interface rules; sets m.PY.Curve.b_AtInterface.
// Errors: input errors 5 and 60, runtime error 30, status 999; returns 0.
double fn_c(ProblemModel& m, double x);
// Uniaxial compressive strength of massive rock at x by the rules of fn_c;
// each side of an interface gives its own layer's strength (RockStrength for
// "MassRock", Cohesion for every other layer).
// Errors: input error 5 (its rock text) and 60, runtime error 30, status 999.
double fn_Rock_Strength(ProblemModel& m, double x);
// Intact rock modulus Ei of "MassRock" layer a at x, linear between the
// layer's two points. Errors: input error 78 when x lies outside the layer's
// points or they span no depth (returns 0).
double fn_Intact_Modulus(ProblemModel& m, int a, double x);
// Average effective unit weight from the ground surface to x.
// Errors: input error 15 (returns the value accumulated so far).
double fn_Gamma_Avg(ProblemModel& m, double x);
// Average undrained shear strength from the ground surface to x.
// Errors: input error 3, those of fn_c.
double fn_Cu_Avg(ProblemModel& m, double x);
// e50, J and friction angle (degrees) at x, averaged at an interface.
// fn_E50 and fn_J return 0 below the deepest point; fn_Phi writes input error 4.
double fn_E50(const ProblemModel& m, double x);
double fn_J(const ProblemModel& m, double x);
double fn_Phi(ProblemModel& m, double x);
// p- and y-multiplier at x: 1 without modifiers or outside the table; one
// row applies at every depth. fn_Y_Multiplier writes input error 44 for a
// value <= 0 (and returns 1).
double fn_P_Multiplier(const ProblemModel& m, double x);
double fn_Y_Multiplier(ProblemModel& m, double x);
// Input error 44 for the first row of the modifier table whose y-multiplier
// is <= 0; nothing when the modifiers are off.
void Check_PY_Modifier_Table(ProblemModel& m);
// Pile width at a depth along the pile (Pile_Properties_At_Depth: linear
// within a section; a depth on a boundary takes the upper section's value).
double PY_Pile_Width(const ProblemModel& m, double x_pile);

// ---- helpers of the criterion routines ----

// First and last station of layer a in the pass's mode: nodes in modulus
// mode, indices of output depths in print mode (first = 0: none).
int PY_First_Station(const ProblemModel& m, int a);
int PY_Last_Station(const ProblemModel& m, int a);
// Fills m.PY.Curve with the depths of station j (X, XPile, Z) and the three
// angles; clears b_AtInterface; Zeq = Z until the criterion sets it.
void PY_Begin_Station(ProblemModel& m, int j);
// Deflection y_s of station j that selects the sloping-ground factors: the
// node's deflection, or in print mode the converged deflection interpolated
// along the pile at the output depth (0 without nodes).
double PY_Station_Deflection(const ProblemModel& m, int j);
// Net deflection |Y(i) - YSoil(i)| of node i (modulus mode).
double PY_Net_Deflection(const ProblemModel& m, int i);
// Es(i) = es and, with soil movement, the load term
// Solver.QSoil(i) = YSoil(i) es + QDistributed(i).
void PY_Set_Modulus(ProblemModel& m, int i, double es);
// Runtime error 28 for node i, whose modulus computed in source (a
// criterion's name) is not a finite number: the block to the report and the
// run messages, and the run ends.
void PY_Modulus_Not_Finite_Error(ProblemModel& m, std::string_view source, int node);
// Equivalent depth of the current station in layer a (criteria with the
// layering correction): layer 1 or rock above (RockLayerCount > 0): z; else
// XEquivalentTop(a) + x - XLayerTop(a); z again when layer 1 or 2 lies
// wholly above the pile head (bottom < -above_head_tolerance).
double PY_Equivalent_Depth(const ProblemModel& m, int a, double above_head_tolerance);
// Input error 51 when the effective slope of a clay layer a is 45 degrees or
// more, where the sloping-ground factor F2 = cos|t| / (sqrt2 cos(|t| + 45))
// has no meaning. Returns false after writing the error.
bool PY_Clay_Slope_Ok(ProblemModel& m, int a);

// True in SI units (lengths in m), false in US customary and generic units.
bool PY_Is_SI(const ProblemModel& m);
// A length printed in feet (US, internal inches / 12) or as held (SI).
double PY_Long_Length(const ProblemModel& m, double x);

// Report block lines: the label, "= " at column 56, the value and the unit
// (the unit only when not empty). Real values in F12.d, integers in I12.
void PY_Report_Title(ProblemModel& m, std::string_view title);  // 2 empty lines, title, empty line
void PY_Report_Real(ProblemModel& m, std::string_view label, double value, int decimals, std::string_view unit = "");
void PY_Report_Int(ProblemModel& m, std::string_view label, long long value, std::string_view unit = "");
// "Soil Layer Number", the depth of the layer top, of the curve below the
// pile head and below the ground surface, and, when with_equivalent_depth,
// "Equiv. depth of p-y curve below ground surface" (ft or m, 3 decimals).
void PY_Report_Layer_And_Depths(ProblemModel& m, int a, bool with_equivalent_depth);
// "Ground slope angle", "Pile batter angle", "Effective slope angle" in degrees.
void PY_Report_Slope_Angles(ProblemModel& m);
// "p-multiplier" and "y-multiplier" with the given decimals.
void PY_Report_Multipliers(ProblemModel& m, int decimals);

// The curve table: heading (an empty line and two heading lines) and one
// line per point.
void Print_PY_Table_Heading(ProblemModel& m);
void Print_PY_Point(ProblemModel& m, double y, double p);
// Writes the table heading, plot Line 7 (depth x, number of points, the
// label with "(in)" read as "(m)" in SI, then the curve number j) and, per
// point of m.PY.Printed, a table line and plot Line 8 "... for <name>".
void PY_Write_Printed_Curve(ProblemModel& m, int j, std::string_view line7_label, std::string_view curve_name);

// ---- coefficients shared with the criteria ----

// Empirical factors A and B of the "Sand    " criterion as polynomials of
// x = z/b (the layering correction's form).
void Sand_Polynomial_A_B(double x_over_b, bool cyclic, double& A, double& B);
// A and B of the "Sand    " criterion interpolated in its table at z/b
// (beyond 6 the last value; below 0 the first interval extends).
void Sand_Table_A_B(double x_over_b, bool cyclic, double& A, double& B);
// Wedge (pst) and flow (psd) resistances of the "Sand    " criterion for a
// friction angle phi (radians), the average unit weight, depth z, equivalent
// depth zeq, width b, effective slope theta and the deflection y_s that
// picks the side of a sloping ground.
void Sand_Wedge_And_Flow(double phi, double gamma, double z, double zeq, double b, double theta, double y_s,
                         double& pst, double& psd);
// The unscaled "Cem Silt" curve p at deflection y >= 0 for the ultimate
// resistance pu, the resistance pm at b/60, the width b, the depth z below
// the ground surface and the initial modulus kz. type: 1 (initial line,
// parabola, line), 2 (tri-linear), 3 (bi-linear) or 0 (no resistance: no
// initial modulus or no soil above). Returns false when no type fits.
bool Cemented_Silt_Curve(double pu, double pm, double b, double z, double kz, double y, double& p, int& type);
// A_s and A_c of "StfClyBW" at X = z/b.
void Stiff_Clay_Free_Water_A(double x_over_b, double& A_s, double& A_c);

}  // namespace tulvo

#endif
