/* criteria.cpp - constant criterion table. */
#include "model/criteria.h"

#include <string>

namespace tulvo {

namespace {
struct Row {
  const char* Code;
  const char* Label1;
  const char* Label2;
};
// Row 0 is all blanks and stands in for any index outside 1..20, which is why the table holds
// k_Number_Of_Criteria + 1 rows.
constexpr Row k_Rows[k_Number_Of_Criteria + 1] = {
    {"          ", "                ", "                "},
    {"SoftClay  ", "      Soft      ", "      Clay      "},
    {"SoftClyJ  ", " API Soft Clay  ", "   w/J-factor   "},
    {"StfClyBW  ", "   Stiff Clay   ", "  w/Free Water  "},
    {"StfClyAW  ", "   Stiff Clay   ", " w/o Free Water "},
    {"StfClyAK  ", " Stiff Clay w/o ", " Free Water w/ k"},
    {"Sand      ", "      Sand      ", " (Reese et al.) "},
    {"API Sand  ", "    API Sand    ", "      RP-2a     "},
    {"Liq Sand  ", " Liquefied Sand ", "   by Rollins   "},
    {"HyLiqSnd  ", "Hybrid Liquefied", "      Sand      "},
    {"WeakRock  ", "      Weak      ", "      Rock      "},
    {"Vuggy LS  ", "      Vuggy     ", "    Limestone   "},
    {"Piedmont  ", "    Piedmont    ", "    Residual    "},
    {"MassRock  ", "     Massive    ", "      Rock      "},
    {"KS Loess  ", "      Loess     ", "                "},
    {"Cem Silt  ", "    Cemented    ", "      c-phi     "},
    {"Elast SG  ", "     Elastic    ", "    Subgrade    "},
    {"User p-y  ", "   User-input   ", "   p-y Curve    "},
    {"Frz Soil  ", "                ", "                "},
    {"Undefined ", "                ", "                "},
    {"Undefined ", "                ", "                "},
};
}  // namespace

std::string_view CriterionCode(int i) {
  // An out-of-range index, for example 0 or 21, returns the blank code of row 0 rather than
  // reading past the table.
  if (i < 1 || i > k_Number_Of_Criteria) return k_Rows[0].Code;
  return k_Rows[i].Code;
}

std::string_view CriterionLabel(int i, int line) {
  // Any value of line other than 2 selects the first label line, so both 1 and 3 give Label1.
  if (i < 1 || i > k_Number_Of_Criteria) return k_Rows[0].Label1;
  return line == 2 ? k_Rows[i].Label2 : k_Rows[i].Label1;
}

bool Criterion_Is(std::string_view code, int i) {
  // Both sides are cut to at most 8 characters and then padded with blanks to 8, so "Sand" equals
  // "Sand      ". A longer code matches on its first 8 characters only: "Liq SandXX" matches
  // criterion 8.
  std::string a(code.substr(0, 8)), b(CriterionCode(i).substr(0, 8));
  a.resize(8, ' ');
  b.resize(8, ' ');
  return a == b;
}

}  // namespace tulvo
