/* units.h - unit systems and the unit-label table of the report.
** Exports Unit_Labels (the labels of one system, with their stored widths)
** and Labels_For_Units, which selects them from IUNITS. */
#ifndef TULVO_MODEL_UNITS_H
#define TULVO_MODEL_UNITS_H

namespace tulvo {

constexpr int k_Units_US = 1;
constexpr int k_Units_SI = 2;
constexpr int k_Units_Generic = 3;

struct Unit_Labels {
  const char* LongLength;       // 2 characters: "ft", "m "
  const char* ShortLength;      // 2: "in", "mm"
  const char* ResultLength;     // 3: "in ", "m  "
  const char* Force;            // 3: "lbs", "kN "
  const char* Stress;           // 4: "psi ", "kPa "
  const char* SoilStress;       // 4: "psf ", "kPa "
  const char* ForcePerLength;   // 5: "lb/in", "kN/m "
  const char* UnitWeightInput;  // 5: "pcf  ", "kN/m3"
  const char* UnitWeight;       // 5: "pci  ", "kN/m3"
  const char* Moment;           // 5: "in-lb", "kN-m "
  const char* MomentWide;       // 8: "in-lb   ", "kN-m    "
};

// Characters kept beside the table for composing squared and cubed units.
constexpr const char* k_Exponent_Marker = "**";
constexpr char k_Slash = '/', k_Dash = '-', k_Two = '2', k_Three = '3', k_Four = '4';

// US customary for 1, SI for 2, generic force and length for anything else.
const Unit_Labels& Labels_For_Units(int iunits);

}  // namespace tulvo

#endif
