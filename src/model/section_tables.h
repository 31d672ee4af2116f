/* section_tables.h - state of the section analysis: the working section being
** analysed (geometry, slices, materials, flags and slice stresses), the
** moment-curvature curves of its thrusts, and the run-wide bending-stiffness
** tables that the lateral solver reads.
** Exports SectionWork, ThrustCurve, BendingCurve, SectionBendingTables and
** SectionTables (m.SectionResults), and the fixed sizes of the analysis.
** Units inside SectionWork and ThrustCurve: US customary sections use in,
** kips, ksi, in-kip and rad/in; SI sections use m, kN, kPa, kN-m and rad/m.
** Units of SectionBendingTables: moments in in-kip or kN-m, EI in kip-in^2 or
** kN-m^2, curvature in rad/in or rad/m, thrusts in kips or kN, and the
** nominal moment capacity in in-lb (US) or kN-m (SI).
** Limits: 100 slices, 150 points per curve, 100 thrusts, 300 bars; the
** bending-stiffness tables hold only the sections, thrusts and points of
** the run. */
#ifndef TULVO_MODEL_SECTION_TABLES_H
#define TULVO_MODEL_SECTION_TABLES_H

#include <array>
#include <vector>

#include "model/limits.h"
#include "model/sections.h"

namespace tulvo {

constexpr int k_Num_Slices = 100;
constexpr int k_Max_Curve_Points = 150;
constexpr int k_Max_Outline_Vertices = 300;

// Geometry kinds of the sliced sections.
constexpr int k_Kind_Square = 1;
constexpr int k_Kind_Square_Core = 2;
constexpr int k_Kind_Round = 3;
constexpr int k_Kind_Round_H_Pile = 4;  // not produced by any section type
constexpr int k_Kind_Round_Core = 5;
constexpr int k_Kind_Cased = 6;
constexpr int k_Kind_Cased_Core = 7;
constexpr int k_Kind_Cased_H_Pile = 8;  // not produced by any section type
constexpr int k_Kind_Pipe = 9;
constexpr int k_Kind_Polygon = 10;
constexpr int k_Kind_Polygon_Core = 11;

// Material models.
constexpr int k_Concrete_None = 1;
constexpr int k_Concrete_Law = 2;
constexpr int k_Steel_Pipe_Wall = 1;
constexpr int k_Steel_Rebar = 2;
constexpr int k_Steel_PCI_250 = 4;  // strand models 4 to 9 follow the strand type codes 0 to 5
constexpr int k_Steel_Deformed_Bars = 9;

using Slice_Array = Array1<double, k_Num_Slices>;

// The working section of the analysis (one section at a time).
struct SectionWork {
  // ---- identity and models ----
  int Section = 0;      // number of the pile section analysed
  int SectionType = 0;  // SectionTypeCode of the section
  int GeometryKind = 0;
  bool IsSI = false;
  int ConcreteModel = k_Concrete_Law;
  int CoreConcreteModel = 1;
  int SteelModel = k_Steel_Rebar;
  double LoadingDirection = 0.0;  // degrees

  // ---- outline ----
  double Diameter = 0.0;         // the section's Diameter field (sets the curvature steps)
  double OutlineDiameter = 0.0;  // circle of the circular kinds
  double Width = 0.0;            // b of a rectangle or the width B of a square/octagon
  double Depth = 0.0;            // h of a rectangle before rotation
  double ChamferWidth = 0.0;
  int NumVertices = 0;
  Array1<double, k_Max_Outline_Vertices> VertexX, VertexY;        // outline as built
  Array1<double, k_Max_Outline_Vertices> RotVertexX, RotVertexY;  // rotated into the loading direction

  // ---- casing (kinds 6, 7) or pipe wall (kind 9) ----
  double CasingDiameter = 0.0, CasingThickness = 0.0, CasingFy = 0.0, CasingE = 0.0;
  double PipeArea = 0.0, PipeRadius = 0.0;  // kind 9: A and R of the wall

  // ---- core or void (kinds 2, 5, 7, 11); a void is a core with zero wall ----
  bool HasCore = false, CoreIsFilled = false;
  double CoreDiameter = 0.0, CoreThickness = 0.0, CoreFy = 0.0, CoreE = 0.0;

  // ---- bars or strands ----
  int NumBars = 0;
  bool BarsInCircle = false;  // placed by BarPlacementInCircle (common bar size)
  double BarDiameter = 0.0, BarArea = 0.0, Cover = 0.0, CageOffset = 0.0, AggregateSize = 0.0;
  int BarsPerBundle = 0;
  Array1<ReinforcingBar, k_Max_Bars> Bars;  // section coordinates, cage offset included
  Array1<double, k_Max_Bars> RotBarX, RotBarY;
  double TotalBarArea = 0.0;  // As

  // ---- slices ----
  double h = 0.0;                       // section depth in the loading direction
  double dy = 0.0;                      // slice thickness
  double YTop = 0.0;                    // y of the compression edge
  Array1<double, k_Num_Slices> SliceY;  // boundaries Y[0..100]
  Slice_Array SliceDepth;               // d_k below the compression edge (slice centre)
  Slice_Array SliceConcreteArea;        // outer concrete, net of core and bars
  Slice_Array SliceBarArea;             // bars or strands
  Slice_Array SliceCasingArea;          // casing ring or pipe wall
  Slice_Array SliceCoreArea;            // steel of the core wall
  Slice_Array SliceCoreConcreteArea;    // concrete inside a filled core (0 otherwise)

  // ---- materials ----
  double fc = 0.0, Ec = 0.0, fr = 0.0, eps0 = 0.0, epst = 0.0;
  double fy = 0.0, Es = 0.0;  // bar yield and modulus, or strand fpu and modulus
  double StrandFpuKsi = 0.0;  // fpu of the strand size in ksi (deformed-bar strands)
  int StrandTypeCode = 0;
  double InitialPrestressForce = 0.0;  // lb or kN, as input
  double PrestressLossFraction = 0.0;
  double eps_pe = 0.0;              // strand pre-strain (negative)
  double eps_pc = 0.0;              // concrete pre-strain (positive)
  double EffectivePrestress = 0.0;  // P after losses, kips or kN
  double ConcreteAreaTotal = 0.0, StrandAreaTotal = 0.0;
  double f_pc = 0.0;
  double UnfactoredAxialCapacity = 0.0;  // PCI N
  double EstimatedMomentCapacity = 0.0;  // PCI Mn, in-kip or kN-m
  bool PrestressReportWritten = false;   // once per section

  // ---- axial capacities (kips or kN): Pn, Nt (negative), cracking load (negative) ----
  double Pn = 0.0, Nt = 0.0, Ncr = 0.0;

  // ---- thrusts of the section (kips or kN), ascending ----
  int NumThrusts = 0;
  Array1<double, k_Max_Thrusts> Thrust;

  // ---- state of the curve being computed ----
  double FirstIncrement = 0.0;  // d0
  double phi = 0.0;             // current curvature
  double c = 0.0;               // current neutral-axis depth from the compression edge
  bool Cracked = false, StartedCracked = false, Yielded = false, Stop = false;
  double AbsForce = 0.0;  // sum of |slice force| of the last evaluation
  // slice stresses of the last force evaluation
  Slice_Array ConcreteStress, BarStress, CasingStress, CoreStress, CoreConcreteStress;
};

// One curve of the working section: the points of thrust k.
struct ThrustCurve {
  int NumPoints = 0;
  double NominalMoment = 0.0;  // Mn, in-kip or kN-m
  double NominalStrain = 0.0;  // en
  // Largest moment before the section first cracks (0 when it is cracked
  // from the first point or never cracks), and whether Mn falls below it.
  double CrackingMoment = 0.0;
  bool CapacityBelowCracking = false;
  // Moment holds the never-decreasing bending curve; ComputedMoment the
  // moment of the slice stresses of each point, which drops when a lightly
  // reinforced section cracks (Mn is taken from it).
  Array1<double, k_Max_Curve_Points> Curvature, Moment, ComputedMoment, EI, NeutralAxis;
  Array1<double, k_Max_Curve_Points> MaxCompStrain, MaxTensStrain;
  Array1<double, k_Max_Curve_Points> MaxConcreteStress, MaxSteelStress, MaxCasingStress, MaxCoreStress;
  Array1<std::array<char, 3>, k_Max_Curve_Points> Message;
};

// One curve as handed to the lateral solver; its point columns hold exactly
// NumPoints points once Resize_Points has been called.
struct BendingCurve {
  int NumPoints = 0;
  double Thrust = 0.0;         // kips or kN
  double NominalMoment = 0.0;  // in-lb (US) or kN-m (SI)
  RunArray1<double, k_Max_Curve_Points> Moment, EI, Curvature;
  void Resize_Points(int n) {
    NumPoints = n;
    Moment.Resize(n);
    EI.Resize(n);
    Curvature.Resize(n);
  }
};

// Run-wide tables: section s and thrust position k, sized by the section
// analysis as it goes: a section's list of curves is sized when its number
// of thrusts is known (Size_Thrusts), which also sizes the list of sections
// up to s, so only the curves of the run are stored.
struct SectionBendingTables {
  RunArray1<RunArray1<BendingCurve, k_Max_Thrusts>, k_Max_Sections> Sections;  // entry 0 unused
  // Number of curves stored for section s (its own thrust list: the thrusts
  // are the Thrust fields of curves 1..ThrustCount[s]).
  std::array<int, k_Max_Sections + 1> ThrustCount{};
  // Sizes the curves of section s to thrusts 1..n (n = 0 leaves none).
  void Size_Thrusts(int s, int n) {
    if (s > Sections.Size() || Sections.Empty()) Sections.Resize(s);
    Sections[s].Resize(n);
  }
  BendingCurve& At(int s, int k) { return Sections[s][k]; }
  // nullptr when section s or its thrust k was not sized.
  const BendingCurve* Find(int s, int k) const {
    if (s < 1 || s > Sections.Size() || k < 1 || k > Sections[s].Size()) return nullptr;
    return &Sections[s][k];
  }
};

struct SectionTables {
  SectionWork Work;
  std::vector<ThrustCurve> Curves;  // Curves[k], k = 1..Work.NumThrusts (entry 0 unused)
  SectionBendingTables Tables;
  int CurveFileIndex = 0;  // curves of the sections analysed so far (numbers the moment-curvature files)
};

}  // namespace tulvo

#endif
