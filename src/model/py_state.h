/* py_state.h - state of the p-y pass: the curve being computed, the printed
** curve, the stations of the pass, the rock bookkeeping and the layering
** correction (equivalent depths and the integrals behind them).
** Exports PYMode, PYCurveState, PYCurve, LayeringCorrection and PYState
** (member m.PY of the problem model).
** Units: internal units of the run (in, lb or m, kN); angles in radians.
** The equivalent depth of each layer top (XEquivalentTop) and the
** below-rock flag (b_BelowRockLayer) live in the soil layer records
** (SoilLayer::EquivalentDepthTop and SoilLayer::b_BelowRockLayer). */
#ifndef TULVO_MODEL_PY_STATE_H
#define TULVO_MODEL_PY_STATE_H

#include "model/limits.h"

namespace tulvo {

// Modulus mode: set the secant modulus of every node of a layer from its
// deflection. Print mode: print the whole curve at the output depths.
enum class PYMode { Modulus, Print };

// Values of the node or output depth being processed, shared between the
// computation of a criterion and its report block.
struct PYCurveState {
  double b = 0.0;              // pile width
  double GammaAvg = 0.0;       // average effective unit weight from the ground surface
  double c = 0.0;              // undrained shear strength (or rock strength)
  double J = 0.0;
  double Epsilon50 = 0.0;
  double X = 0.0;              // vertical depth below the pile head (soil properties)
  double XPile = 0.0;          // depth along the pile (pile width)
  double Z = 0.0;              // depth below the ground surface, X - XGS
  double Zeq = 0.0;            // equivalent depth below the ground surface
  double PMultiplier = 1.0;
  double YMultiplier = 1.0;
  double SlopeAngle = 0.0;     // ground slope
  double BatterAngle = 0.0;    // pile batter
  double EffectiveSlope = 0.0; // slope minus batter
  bool b_AtInterface = false;  // set by fn_c: the depth lies on a layer interface
};

constexpr int k_Max_PY_Curve_Points = 100;

// The points of a printed curve, as printed (y-multiplier and p-multiplier applied).
struct PYCurve {
  int NumPoints = 0;
  Array1<double, k_Max_PY_Curve_Points> Y;
  Array1<double, k_Max_PY_Curve_Points> P;
};

// Results of the layering correction beyond the equivalent depths.
struct LayeringCorrection {
  Array1<double, k_Max_Layers> F0Integral;        // resistance integrated over all layers above
  Array1<double, k_Max_Layers> F1Integral;        // resistance integrated over the layer itself
  Array1<bool, k_Max_Layers> b_SameTypeAsAbove;   // same criterion code as the layer above
  Array1<bool, k_Max_Layers> b_RockOrBelowRock;   // rock-type layer or below the first one
};

struct PYState {
  PYMode Mode = PYMode::Modulus;
  int CurrentLayer = 0;
  // Rock-type layers met so far in the pass; 0 means no rock lies above, so
  // the equivalent depths apply.
  int RockLayerCount = 0;
  PYCurveState Curve;
  PYCurve Printed;
  // Print mode: per layer the first and last output depth it holds (0 when
  // none), indices into the output-depth list m.OutputDepths; set by the
  // assignment of output depths to layers before the print-mode pass.
  Array1<int, k_Max_Layers> OutputFirst;
  Array1<int, k_Max_Layers> OutputLast;
  LayeringCorrection Layering;
};

}  // namespace tulvo

#endif
