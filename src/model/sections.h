/* sections.h - pile section records as read from the SECTIONS block.
** Exports PileSection with its bar, concrete-curve and user-curve records,
** SectionPropertyEnds (top and bottom property points of every section),
** SectionInputData, the constant StrandSizeTable with its lookup, and the
** input error numbers that only the section reader raises.
** Units: those of the input file until the driver's conversion. US customary:
** section lengths and depths in ft (in after the conversion), dimensions in
** in, areas in in^2, inertias in in^4, stresses in psi, forces in lb. SI:
** lengths in m; dimensions, areas and inertias already converted on input to
** m, m^2 and m^4; stresses in kPa, forces in kN. Strand sizes from the table
** are converted on lookup (in -> m) in SI.
** Limits: 20 sections, 300 bars or strands, 100 concrete-curve points,
** 100 user bending curves of at most 150 points each. */
#ifndef TULVO_MODEL_SECTIONS_H
#define TULVO_MODEL_SECTIONS_H

#include <vector>

#include "model/limits.h"

namespace tulvo {

// Input errors of the section reader beyond the engine's common ones.
constexpr int k_Inp_Bad_Section_Kind = 57;        // section type code outside 0..14, -3, -13, or
                                                   // elastic shape code outside 1..6 (types 11, 12)
constexpr int k_Inp_Bad_Strand_Arrangement = 58;  // strand arrangement code outside 0..2

// Section type codes (SectionTypeCode after the sign of -3 / -13 is taken off).
constexpr int k_Section_Rectangular = 0;
constexpr int k_Section_Drilled_Shaft = 1;
constexpr int k_Section_Cased_Shaft = 2;
constexpr int k_Section_Cased_Shaft_Core = 3;
constexpr int k_Section_Steel_Pipe = 4;
constexpr int k_Section_Round_Prestressed = 5;
constexpr int k_Section_Round_Prestressed_Void = 6;
constexpr int k_Section_Square_Prestressed = 7;
constexpr int k_Section_Square_Prestressed_Void = 8;
constexpr int k_Section_Octagonal_Prestressed = 9;
constexpr int k_Section_Octagonal_Prestressed_Void = 10;
constexpr int k_Section_Elastic = 11;
constexpr int k_Section_Elastic_Plastic = 12;
constexpr int k_Section_User_Curves = 13;
constexpr int k_Section_Micropile = 14;

// Elastic shape codes of types 11 and 12.
constexpr int k_Shape_Rectangular = 1;
constexpr int k_Shape_Circular = 2;
constexpr int k_Shape_Pipe = 3;
constexpr int k_Shape_Strong_H = 4;
constexpr int k_Shape_Weak_H = 5;
constexpr int k_Shape_Embedded_Pole = 6;

struct ReinforcingBar {
  double Diameter = 0.0;
  double Area = 0.0;
  double X = 0.0;
  double Y = 0.0;  // includes the cage offset for bars placed on a circle
  int Index = 0;   // bar index of a noncircular pattern (echoed only)
};

// A point of an input concrete stress-strain curve (stored, not used).
struct ConcreteCurvePoint {
  double Value1 = 0.0;
  double Value2 = 0.0;
};

// One user-defined bending curve (type 13): moment, EI and curvature per
// point, points numbered from 1. The column that was not read is derived.
struct UserBendingCurve {
  double Thrust = 0.0;  // lb or kN
  int NumCurvePoints = 0;
  Array1<double, k_Max_User_EI_Points> CurveMoment;     // in-lb or kN-m
  Array1<double, k_Max_User_EI_Points> CurveEI;         // lb-in^2 or kN-m^2
  Array1<double, k_Max_User_EI_Points> CurveCurvature;  // rad/in or rad/m
};

struct PileSection {
  // identity
  int SectionTypeCode = 0;
  int ElasticShapeCode = 0;
  // all types
  double Length = 0.0;
  double ShearCapacityTop = 0.0;
  double ShearCapacityBottom = 0.0;
  bool HasShearCapacity = false;
  double TopDepth = 0.0;
  double BottomDepth = 0.0;
  // geometry
  double Width = 0.0;
  double Depth = 0.0;
  double Diameter = 0.0;  // for type 0 equal to Depth; for elastic shape 6 the drilled hole
  double ChamferWidth = 0.0;
  double CasingThickness = 0.0;
  double CasingYieldStress = 0.0;
  double CasingModulus = 0.0;
  double CoreDiameter = 0.0;
  double CoreThickness = 0.0;
  double CoreYieldStress = 0.0;
  double CoreModulus = 0.0;
  bool CoreIsFilled = false;
  double VoidDiameter = 0.0;
  // concrete
  double ConcreteStrength = 0.0;
  int ConcreteStrengthLine = 0;  // line of the input data file it was read from
  double AggregateSize = 0.0;
  bool UseDefaultTensileStrength = false;
  double TensileStrengthOverride = 0.0;
  bool UseInputConcreteCurve = false;
  int NumConcretePoints = 0;
  Array1<ConcreteCurvePoint, k_Max_Concrete_Points> ConcreteCurve;
  // bars and strands
  double RebarYieldStress = 0.0;
  double RebarModulus = 0.0;  // strand sections: the strand modulus (ksi in US, kPa in SI)
  int NumBars = 0;
  bool RebarInCircle = false;
  bool RebarSameAsAbove = false;
  int NumBundles = 0;
  int BarsPerBundle = 0;
  double BarDiameter = 0.0;  // circular pattern; strand sections: the common strand size
  double BarArea = 0.0;
  double CoverThickness = 0.0;
  double CageOffset = 0.0;
  Array1<ReinforcingBar, k_Max_Bars> Bars;
  // strands
  int StrandTypeCode = 0;
  bool AutopositionStrands = false;
  int StrandSizeCode = 0;
  int StrandArrangementCode = 0;
  double StrandCover = 0.0;
  Array1<int, k_Max_Bars> StrandSize;
  double InitialPrestressForce = 0.0;
  double PrestressLossFraction = 0.0;
  double StrandUltimateStress = 0.0;  // psi in both unit systems
  // elastic and elastic-plastic sections
  double ElasticModulus = 0.0;
  double WidthTop = 0.0, WidthBottom = 0.0;
  double DepthTop = 0.0, DepthBottom = 0.0;
  double FlangeThickness = 0.0, WebThickness = 0.0;  // kept in input units (mm in SI)
  double AreaTop = 0.0, AreaBottom = 0.0;
  double InertiaTop = 0.0, InertiaBottom = 0.0;
  double PlasticMomentTop = 0.0, PlasticMomentBottom = 0.0;
  bool HasPlasticMoment = false;
  bool IsTapered = false;
  // user-defined bending curves (type 13); UserCurves[k] for k = 1..NumThrusts
  // (entry 0 unused), allocated only for such sections
  int NumThrusts = 0;
  std::vector<UserBendingCurve> UserCurves;
  bool InputIsMomentEI = false;
  bool InputIsMomentCurvature = false;
  // results of the section analysis: Pn and Nt (lb in US, kN in SI)
  double AxialCompressionCapacity = 0.0;
  double AxialTensionCapacity = 0.0;
};

// Property points of the pile: point 2s-1 is the top and point 2s the bottom
// of section s. Depths below the pile head; the width is the one the p-y
// curves use; PoleDiameter only for elastic shape 6.
struct SectionPropertyEnds {
  int NumPoints = 0;  // 2 x number of sections
  Array1<double, 2 * k_Max_Sections> X;
  Array1<double, 2 * k_Max_Sections> Width;
  Array1<double, 2 * k_Max_Sections> PoleDiameter;
  Array1<double, 2 * k_Max_Sections> Inertia;
  Array1<double, 2 * k_Max_Sections> Modulus;
  Array1<double, 2 * k_Max_Sections> Area;
};

// Further input of this block that has no place in the records above.
struct SectionInputData {
  SectionPropertyEnds PropertyEnds;
  // Input shear capacity per section (0 when none), read by the LRFD evaluation.
  Array1<double, k_Max_Sections> ShearCapacity;
};

// One row of the strand table: diameter (in) and area (in^2) of a size code,
// and the strand's fpu (psi).
struct StrandSizeRow {
  double Diameter;
  double Area;
  double UltimateStress;
};

struct StrandTypeRow {
  int NumSizes;
  double ModulusUS;  // ksi
  double ModulusSI;  // kPa
  StrandSizeRow Sizes[8];
};

constexpr int k_Num_Strand_Types = 6;

// Strand type codes: 0 PCI 250, 1 PCI 270, 2 PCI 300, 3 smooth 145 ksi bars,
// 4 smooth 160 ksi bars, 5 deformed bars.
constexpr StrandTypeRow StrandSizeTable[k_Num_Strand_Types] = {
    {7, 28000.0, 193053204.0,
     {{0.34, 0.058, 250000.0}, {0.25, 0.036, 250000.0}, {0.3125, 0.058, 250000.0}, {0.375, 0.08, 250000.0},
      {0.4375, 0.108, 250000.0}, {0.5, 0.144, 250000.0}, {0.6, 0.216, 250000.0}, {0.0, 0.0, 0.0}}},
    {8, 28000.0, 193053204.0,
     {{0.34, 0.058, 270000.0}, {0.375, 0.085, 270000.0}, {0.4375, 0.115, 270000.0}, {0.5, 0.153, 270000.0},
      {0.5, 0.167, 270000.0}, {0.5625, 0.192, 270000.0}, {0.6, 0.217, 270000.0}, {0.7, 0.294, 270000.0}}},
    {5, 28000.0, 193053204.0,
     {{0.375, 0.085, 300000.0}, {0.438, 0.115, 300000.0}, {0.5, 0.153, 300000.0}, {0.5, 0.167, 300000.0},
      {0.6, 0.217, 300000.0}, {0.0, 0.0, 0.0}, {0.0, 0.0, 0.0}, {0.0, 0.0, 0.0}}},
    {6, 29000.0, 199947761.3,
     {{0.75, 0.442, 145000.0}, {0.875, 0.601, 145000.0}, {1.0, 0.785, 145000.0}, {1.125, 0.994, 145000.0},
      {1.25, 1.227, 145000.0}, {1.375, 1.485, 145000.0}, {0.0, 0.0, 0.0}, {0.0, 0.0, 0.0}}},
    {6, 29000.0, 199947761.3,
     {{0.75, 0.442, 160000.0}, {0.875, 0.601, 160000.0}, {1.0, 0.785, 160000.0}, {1.125, 0.994, 160000.0},
      {1.25, 1.227, 160000.0}, {1.375, 1.485, 160000.0}, {0.0, 0.0, 0.0}, {0.0, 0.0, 0.0}}},
    {6, 29000.0, 199947761.3,
     {{0.625, 0.28, 157000.0}, {1.0, 0.85, 150000.0}, {1.0, 0.85, 160000.0}, {1.25, 1.25, 150000.0},
      {1.25, 1.25, 160000.0}, {1.375, 1.58, 150000.0}, {0.0, 0.0, 0.0}, {0.0, 0.0, 0.0}}},
};

// The table row of a strand type and size code, or nullptr when either code
// lies outside the table.
constexpr const StrandSizeRow* Strand_Size_Of(int strand_type, int size_code) {
  if (strand_type < 0 || strand_type >= k_Num_Strand_Types) return nullptr;
  if (size_code < 0 || size_code >= StrandSizeTable[strand_type].NumSizes) return nullptr;
  return &StrandSizeTable[strand_type].Sizes[size_code];
}

}  // namespace tulvo

#endif
