/* soil.h - soil layers of the profile and their property points.
** Exports SoilLayer, SoilPropertyPoint (points 2k-1 and 2k are the top and
** bottom of layer k), SoilInputData and the input error numbers that only the
** SOIL LAYERS reader raises.
** Depths are below the pile head. Units are those of the input until the
** driver's conversion, internal units after it; see each field for what the
** US customary conversion does to it.
** Every property holds 0 where the layer's criterion does not read it. */
#ifndef TULVO_MODEL_SOIL_H
#define TULVO_MODEL_SOIL_H

#include "model/limits.h"

namespace tulvo {

constexpr double k_Equivalent_Depth_Not_Computed = -10000.0;

// Input errors of the SOIL LAYERS block beyond the engine's common ones.
constexpr int k_Inp_Top_Layer_Range = 61;  // top layer above the pile head and ending at or above it
constexpr int k_Inp_Rock_Property_Not_Positive = 79;  // a rock modulus or strength that the curves divide by is <= 0

// One point of the soil profile: the properties at the top (odd k) or the
// bottom (even k) of a layer, as given by the criterion's property line.
// "(/144)" marks a value the US conversion turns from psf to psi, "(/1728)"
// pcf to pci, "(x12)" feet to inches; everything else is read in internal units.
struct SoilPropertyPoint {
  double XSoil = 0.0;               // depth of the point: the layer's top or bottom (x12)
  double Depth = 0.0;               // second copy of XSoil, read by the average unit-weight lookup (x12)
  double GammaEff = 0.0;            // effective unit weight (/1728)
  double Cohesion = 0.0;            // undrained shear strength c (/144); qu of "WeakRock" and "Vuggy LS" in psi
  double Epsilon50 = 0.0;           // strain e50; <= 0 asks for the criterion's default
  double JFactor = 0.0;             // J of "SoftClyJ"
  double FrictionAngle = 0.0;       // degrees
  double SPTBlowCount = 0.0;        // N60 ("Piedmont"), (N1)60-cs ("HyLiqSnd")
  double ConeTipResistance = 0.0;   // qc ("Piedmont", "KS Loess")
  double DilatometerModulus = 0.0;  // Edmt ("Piedmont")
  double PressuremeterModulus = 0.0;  // Epmt ("Piedmont")
  int FieldTestType = 0;            // "Piedmont": 1 SPT, 2 CPT, 3 dilatometer, 4 pressuremeter (top point governs)
  double ResidualStrength = 0.0;    // "HyLiqSnd" (/144); <= 0 asks for the correlation
  double RQD = 0.0;                 // "WeakRock", percent
  double k_rm = 0.0;                // "WeakRock" strain factor
  double SubgradeModulus = 0.0;     // "Elast SG"
  double RockStrength = 0.0;        // "MassRock" uniaxial compressive strength of intact rock
  int RockTypeCode = 0;             // "MassRock" rock type 1..71, read in the position of mi; bottom = top
  double HoekBrownMi = 0.0;         // "MassRock" mi, set from RockTypeCode by the soil-layer echo
  double PoissonRatio = 0.0;        // "MassRock"
  double GSI = 0.0;                 // "MassRock" geological strength index; bottom = top
  double IntactRockModulus = 0.0;   // "MassRock" Ei
  double RockMassModulus = 0.0;     // "MassRock" Em; 0 asks for the value computed from Ei
  // The user-input p-y curve of this point ("User p-y" only): deflection y and
  // soil resistance p in internal units, as read.
  int UserCurvePoints = 0;          // 0..k_Max_User_PY_Points
  double UserCurveDepth = 0.0;      // the point's depth, from the layer header (x12)
  Array1<double, k_Max_User_PY_Points> UserCurveY;
  Array1<double, k_Max_User_PY_Points> UserCurveP;
};

struct SoilLayer {
  int i_SoilLayer_py_Type = 0;  // index 1..20 into the criterion table (the reader accepts 1..18)
  double XLayerTop = 0.0;
  double XLayerBottom = 0.0;
  // Layer modulus at the top and the bottom: the initial modulus of subgrade
  // reaction k ("StfClyBW", "StfClyAK", "Sand    ", "API Sand", "Cem Silt") or
  // the initial rock modulus Eir ("WeakRock"); 0 for the other criteria.
  double KTop = 0.0;
  double KBottom = 0.0;
  // Lines of the input data file holding the layer's top and bottom property
  // lines, named by the errors found in them after reading.
  int TopLine = 0;
  int BottomLine = 0;
  int i_TopNodeInLayer = 0;      // 0 when the layer holds no node
  int i_BottomNodeInLayer = 0;
  bool b_BelowRockLayer = false;
  double EquivalentDepthTop = k_Equivalent_Depth_Not_Computed;
};

// Further input of this block that has no place in the records above.
struct SoilInputData {
  int NSoilPoints = 0;  // 2 x number of layers read; points 1..NSoilPoints hold data
};

}  // namespace tulvo

#endif
