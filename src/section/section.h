/* section.h - the section analysis: geometry and slices of a pile section,
** the stress-strain laws of its materials, and its moment-curvature curves.
** The only header of src/section that other folders include.
** Units: US customary sections work in in, kips, ksi, in-kip, rad/in; SI
** sections in m, kN, kPa, kN-m, rad/m (see model/section_tables.h).
** Order of use for one section s (the section driver):
**   Load_Section_Working_Variables(m, s)   working copy of the section
**   (set w.Pn, w.Nt, w.Ncr of reinforced sections, or call
**    Compute_Axial_Capacity_Values; choose w.Thrust[] when not the run's list)
**   Compute_Moment_Curvature(m, s)         every curve of the thrust list
**   Store_Bending_Curve(m, s, k), k = 1..w.NumThrusts   hand-over and plot records
** Every routine that can fail records the error in m.ErrorNumber; callers
** test it after each call and return. */
#ifndef TULVO_SECTION_SECTION_H
#define TULVO_SECTION_SECTION_H

#include <string>
#include <string_view>

#include "model/limits.h"
#include "model/section_tables.h"
#include "model/sections.h"

namespace tulvo {

struct ProblemModel;
struct OutputFile;

// Input error of the section analysis: f'c zero, negative, or too small for
// the tensile strain at fracture (the root of a negative number).
constexpr int k_Inp_Bad_Concrete_Strength = 64;
// Runtime errors of the section analysis.
constexpr int k_Run_Prestress_Concrete_Area = 14;
constexpr int k_Run_Prestress_Steel_Area = 15;
constexpr int k_Run_Neutral_Axis = 16;
constexpr int k_Run_Thrust_Above_Pn = 24;
constexpr int k_Run_Thrust_Below_Nt = 25;
constexpr int k_Run_LRFD_Thrust_Above_Pn = 26;
constexpr int k_Run_LRFD_Thrust_Below_Nt = 27;
constexpr int k_Run_Bar_Wider_Than_Pile = 39;
constexpr int k_Run_Pile_Diameter = 40;
constexpr int k_Run_Cover = 41;
constexpr int k_Run_Bundles = 42;
constexpr int k_Run_Bars_Per_Bundle = 43;
constexpr int k_Run_Bar_Circle = 44;
// Warning codes of the curves.
constexpr int k_Warn_Too_Many_Points = -305;
constexpr int k_Warn_Strain_Below_0003 = -355;

using Bar_Array = Array1<ReinforcingBar, k_Max_Bars>;

// Report unit labels of the section analysis.
struct Section_Unit_Labels {
  const char* Length;       // "in" / "m"
  const char* Stress;       // "ksi" / "kPa"
  const char* Force;        // "kips" / "kN"
  const char* Curvature;    // "rad/in" / "rad/m"
  const char* Area;         // "sq. in." / "sq. m"
  const char* Inertia;      // "in^4" / "m^4"
  const char* SmallForce;   // "lbs" / "kN"
  const char* SmallStress;  // "psi" / "kPa"
  const char* Moment;       // "in-kip" / "kN-m"
  const char* Stiffness;    // "kip-in^2" / "kN-m^2"
};
const Section_Unit_Labels& Section_Labels(bool si);

// ---- bar and strand placement (slices.cpp) ----------------------------------

// BarPlacementInCircle
//   Reads : outline diameter D, clear cover, bar diameter d_bar, number of
//           bundles, bars per bundle (1 to 3)
//   Writes: X and Y of bars 1..bundles x bars per bundle (all 300 cleared
//           first); d_bar = 0 when |d_bar| > 100
//   Errors: runtime 39 (D < d_bar) and 40 (D <= 0) return false with no
//           coordinates; 41 (cover <= 0), 42 (bundles outside 1..300, or more
//           than 300 bars in all), 43 (bars per bundle outside 1..3) and 44
//           (bar circle radius <= 0) are all reported before any bar is
//           placed; the bars are placed only when the counts are valid, and
//           any error returns false. Each block goes to the report; the error
//           number is set without the closing notice of Stop_Run.
bool BarPlacementInCircle(ProblemModel& m, Bar_Array& bars, double D, double cover, double& d_bar, int n_bundles,
                          int bars_per_bundle);

// Strand_Placement_In_Square
//   Reads : pile width B, clear cover, strand diameter, count n, arrangement 1 or 2
//   Writes: X and Y of strands 1..n on the square of half side
//           a = (B - d_s)/2 - cover, counter-clockwise from the bottom left
//           corner; an odd count puts strand n at the centre; 2 (or 3)
//           strands sit at the middles of the horizontal sides (arrangement 1)
//           or of the vertical sides (arrangement 2). All 300 cleared first.
//   Errors: none; a count outside 1..300 places nothing.
void Strand_Placement_In_Square(Bar_Array& bars, double B, double cover, double d_s, int n, int arrangement);

// Smallest clear spacing (centre distance minus half the two diameters)
// greater than 0.0001 between two of bars 1..n, with the two bar numbers
// (0 and 0 and a spacing of 0 when no pair qualifies).
double Minimum_Bar_Spacing(const Bar_Array& bars, int n, int& bar_i, int& bar_j);

// ---- geometry and slices (slices.cpp) ---------------------------------------

// Area of a circle of diameter D centred at y = yc that lies above the line
// y = line_y: 0 when the line is above the circle, the whole circle when it
// is below.
double Circle_Area_Above(double D, double yc, double line_y);
// Area of a polygon (n vertices) above the line y = line_y; 0 for fewer than
// 3 or more than 100 vertices.
double Polygon_Area_Above(const double* x, const double* y, int n, double line_y);

// Build_Section_Slices
//   Reads : the working section (kind, outline, casing, core, bars, loading direction)
//   Writes: the rotated outline and bars, h, dy, YTop, Y[0..100], slice
//           depths and the slice areas of every component, TotalBarArea
//   Errors: none fatal; slice-lookup and bar-count messages go to the report.
void Build_Section_Slices(ProblemModel& m);

// fn_FindSliceY: slice k (1..100) with Y[k] < y <= Y[k-1]. A y outside the
// slices writes its message to the report and is clamped to slice 1 (above)
// or 100 (below).
int fn_FindSliceY(ProblemModel& m, double y);

// Bar table of the section report (bars' sizes and positions, the note, the
// minimum spacing and its ratio to the aggregate size).
void Write_Bar_Table(ProblemModel& m);

// ---- materials (materials.cpp) ----------------------------------------------

// Compute_Concrete_Constants
//   Reads : fc, ConcreteModel, SteelModel, IsSI
//   Writes: Ec, fr, eps0, epst (Ec = 0 without concrete)
//   Errors: input error 64 when f'c <= 0 or fr/f'c + 1 < 0; constants left 0
void Compute_Concrete_Constants(ProblemModel& m);

// Calc_Bending_Strains_Due_To_Prestressing
//   Reads : slice areas, Ec, Es, fc, epst, fpu, the prestress input
//   Writes: eps_pc, eps_pe, Pn, Nt, Ncr and the PCI estimates; the prestress
//           report once per section
//   Errors: runtime 14 (concrete area <= 0), 15 (strand area <= 0)
void Calc_Bending_Strains_Due_To_Prestressing(ProblemModel& m);

// Stress laws (compression and strain positive; SI values in kPa).
double Concrete_Stress_Compression(const SectionWork& w, double e);       // outer concrete, e > 0
double Core_Concrete_Stress_Compression(const SectionWork& w, double e);  // filled core, e > 0
double Strand_Stress(const SectionWork& w, double e_total);               // strand models 4..9, e_total = e + eps_pe
// Steel with a yield plateau: E e limited to -Fy..Fy; `limited` tells whether a limit applied.
double Elastic_Plastic_Stress(double e, double E, double Fy, bool& limited);

// Slice stresses of one component for neutral-axis depth c at curvature w.phi;
// the concrete routines apply the tension rules and set Cracked, the steel
// routines set Yielded. Each returns the force sum of stress x slice area.
double Compute_Concrete_Force(SectionWork& w, double c);
double Compute_Concrete_Force_Inside_Core(SectionWork& w, double c);
double Compute_Rebar_Force(SectionWork& w, double c);
double Compute_Casing_Force(SectionWork& w, double c);
double Compute_Core_Force(SectionWork& w, double c);

void Write_Concrete_Properties_Report(ProblemModel& m);
void Write_Prestressing_Strand_Report(ProblemModel& m);

// ---- moment-curvature analysis (moment_curvature.cpp) -----------------------

// Load_Section_Working_Variables
//   Reads : PileSection s (types 0 to 10), IUNITS, the run's thrust list
//   Writes: m.SectionResults.Work from scratch: kind, models, dimensions,
//           materials (US psi / 1000 = ksi), bars (circular patterns placed
//           again, with the cage offset), strands, Thrust[] = the run's
//           AxialThrustList; clears the once-flag of the prestress report and
//           the section's axial capacities
//   Errors: runtime 39 to 44 of the bar placement (section abandoned)
void Load_Section_Working_Variables(ProblemModel& m, int s);

// Axial capacities of reinforced and pipe sections (kinds 1, 3, 6, 7, 9)
// into w.Pn, w.Nt, w.Ncr, values only (the report lines are the driver's).
// Needs the concrete constants (calls Compute_Concrete_Constants).
void Compute_Axial_Capacity_Values(ProblemModel& m);

// Initialize_EI_Vars: slices (Build_Section_Slices), concrete constants and,
// for strand sections, the prestress state. Errors: input 64, runtime 14, 15.
void Initialize_EI_Vars(ProblemModel& m);

// Curvature of point j (1..150) for the first increment d0.
double Curvature_At_Point(double d0, int j);
// First curvature increment of the section (kinds other than 9) or, for the
// steel pipe, of the thrust T.
double First_Curvature_Increment(const ProblemModel& m, double T);

// Compute_Total_Force: axial force of every component for neutral-axis depth
// c at the current curvature w.phi (leaves the slice stresses and flags).
double Compute_Total_Force(ProblemModel& m, double c);

// Find_Neutral_Axis
//   Reads : thrust k, curvature w.phi, the current depth w.c
//   Writes: w.c and Curves[k].NeutralAxis[j]; the slice stresses of the
//           accepted state (one difference step beyond the depth found);
//           Cracked and Yielded as carried in from the earlier points,
//           raised only by the accepted state, never by a trial depth
//   Errors: runtime 16 when neither the Newton iteration nor the bracketing
//           search that follows it finds a depth with a small force residual
void Find_Neutral_Axis(ProblemModel& m, int k, int j);

// Compute_Section_Moment: the moment of the slice stresses of the last
// evaluation (ComputedMoment_j), M_j of the bending curve (non-decreasing
// except for the pipe), EI_j = M_j / phi_j, ec_j and et_j of point j.
void Compute_Section_Moment(ProblemModel& m, int k, int j);

// Compute_Thrust_Curve
//   Reads : the prepared working state, thrust k
//   Writes: Curves[k] (points, messages, Mn and en from the computed
//           moments, the cracking moment), the per-thrust table of the
//           report (unless PrintSummaryOnly), warnings 305, 355 and 357
//           (cracked capacity below the cracking moment)
//   Errors: runtime 16
void Compute_Thrust_Curve(ProblemModel& m, int k);

// Compute_Moment_Curvature
//   Reads : the working section loaded for section s, its capacities and thrusts
//   Writes: m.SectionResults.Curves[1..n]; prestressed sections' capacities
//           into PileSection s; the concrete properties report, the thrust
//           list block, plot records 3a, 3c or 3d (section 1), the
//           definitions block and the curve tables; in a run of bending
//           stiffness only the reduced list replaces the run's thrust list
//   Errors: input 64; runtime 14, 15, 16, 24 to 27
void Compute_Moment_Curvature(ProblemModel& m, int s);

// Plot_Bending_Curve: the plot records of one stored curve: the point count,
// the thrust and the nominal moment shown (in-kip or kN-m) labelled `head`,
// then the moment, EI and curvature of every point labelled `point_label`
// followed by the point number.
void Plot_Bending_Curve(OutputFile& plot, const BendingCurve& b, double nominal_moment, std::string_view head,
                        const std::string& point_label);

// Store_Bending_Curve: copies curve k of the working section into the
// run-wide tables of section s (Mn in in-lb for US) and writes plot records
// 4acd and 5acd. The moment-curvature file is the driver's.
void Store_Bending_Curve(ProblemModel& m, int s, int k);

// ---- section driver (section_driver.cpp) -------------------------------------

// Analyze_Section
//   Reads : PileSection s, the run's thrust list, the moment-curvature file names
//   Writes: the section's report blocks, its curves in SectionBendingTables
//           (with ThrustCount[s]), its capacities, plot records and
//           moment-curvature files
//   Errors: those of the routines called; returns at the first one
void Analyze_Section(ProblemModel& m, int s);

// Analyze_Pile_Sections: the heading of the section analysis and every
// section in order, with its run-message lines (before the load cases, or
// alone in a run of bending stiffness only).
void Analyze_Pile_Sections(ProblemModel& m);

// ---- section report (section_report.cpp) -------------------------------------

// Write_Section_Properties
//   Reads : the working section loaded for section s (types 0 to 10)
//   Writes: the dimension and property block of the section type; for
//           types 0 to 4 the axial structural capacities (report lines, and
//           Pn and Nt into PileSection s, US values in lb); the bar table of
//           types 1 to 3 and the bar details of type 0
//   Errors: input 64 from the concrete constants
void Write_Section_Properties(ProblemModel& m, int s);

// Compute_Axial_Capacities / Compute_Tensile_Capacities: w.Pn, and w.Nt
// with w.Ncr, of the working section (kinds 1, 3, 6, 7, 9) with their report
// lines.
void Compute_Axial_Capacities(ProblemModel& m);
void Compute_Tensile_Capacities(ProblemModel& m);

// Write_Capacity_Summary: the summary of nominal moment capacities of
// section s (types 0 to 10) after its curves are in the tables; concrete
// sections add, for every thrust whose cracked capacity is below its
// cracking moment, a warning block with both moments, and the factored
// capacities at phi = 0.65, 0.70 and 0.75.
void Write_Capacity_Summary(ProblemModel& m, int s);

// EI_At_Moment: bending stiffness at moment M (in-kip or kN-m) on the stored
// curve of thrust k of section s, interpolated on the moment column; the EI
// of the last point above the curve's last moment.
double EI_At_Moment(const ProblemModel& m, int k, int s, double M);

// ---- elastic and elastic-plastic sections (elastic_sections.cpp) -------------

// Elastic_Section_Curves (type 11) and Elastic_Plastic_Section_Curves
// (type 12): 150-point curves of section s for every thrust of the run's
// list into SectionBendingTables, their plot records and report line; type
// 12 also sets the plastic moment and shear capacity of the section's nodes
// (none in a run of bending stiffness only).
void Elastic_Section_Curves(ProblemModel& m, int s);
void Elastic_Plastic_Section_Curves(ProblemModel& m, int s);

// Update_Node_Capacities
//   Reads : the nodes and their sections (Assign_Nodes_To_Sections run), the
//           type-12 sections
//   Writes: NodePlasticMoment and NodeShearCapacity of the nodes of every
//           type-12 section with a plastic moment, for the current node
//           layout (an analysis that moves the nodes calls it); no messages
//   Errors: none
void Update_Node_Capacities(ProblemModel& m);

}  // namespace tulvo

#endif
