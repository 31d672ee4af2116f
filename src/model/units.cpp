/* units.cpp - the unit-label table (constant data). */
#include "model/units.h"

namespace tulvo {

namespace {
// The three label sets share one field order, so the same field gives a quantity's label in
// whichever unit system is chosen.
constexpr Unit_Labels k_US = {"ft", "in", "in ", "lbs", "psi ", "psf ", "lb/in", "pcf  ", "pci  ", "in-lb", "in-lb   "};
constexpr Unit_Labels k_SI = {"m ", "mm", "m  ", "kN ", "kPa ", "kPa ", "kN/m ", "kN/m3", "kN/m3", "kN-m ", "kN-m    "};
constexpr Unit_Labels k_Generic = {"L ", "L ", "L  ", "F  ", "F/L2", "F/L2", "F/L  ", "F/L3 ", "F/L3 ", "F-L  ", "F-L     "};
}  // namespace

// Any code matching neither the US nor the SI constant gets the generic L and F labels; the
// reference points at constant namespace-scope data, so it never dangles.
const Unit_Labels& Labels_For_Units(int iunits) {
  if (iunits == k_Units_US) return k_US;
  if (iunits == k_Units_SI) return k_SI;
  return k_Generic;
}

}  // namespace tulvo
