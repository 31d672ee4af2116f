/* criteria.h - the table of p-y criteria: codes and report labels.
** Exports CriterionCode (10-character codes, compared on 8 characters),
** CriterionLabel (two 16-character report lines) and the index constants. */
#ifndef TULVO_MODEL_CRITERIA_H
#define TULVO_MODEL_CRITERIA_H

#include <string_view>

namespace tulvo {

constexpr int k_Number_Of_Criteria = 20;

enum CriterionIndex : int {
  k_Soft_Clay = 1, k_API_Soft_Clay = 2, k_Stiff_Clay_Free_Water = 3, k_Stiff_Clay_No_Water = 4,
  k_Stiff_Clay_K = 5, k_Sand = 6, k_API_Sand = 7, k_Liquefied_Sand = 8, k_Hybrid_Liquefied_Sand = 9,
  k_Weak_Rock = 10, k_Vuggy_Limestone = 11, k_Piedmont = 12, k_Massive_Rock = 13, k_Loess = 14,
  k_Cemented_Silt = 15, k_Elastic_Subgrade = 16, k_User_PY = 17, k_Frozen_Soil = 18
};

// Code of criterion i (1..20), 10 characters with trailing blanks.
std::string_view CriterionCode(int i);
// Report label line 1 or 2 of criterion i (16 characters; blank for 18 to 20).
std::string_view CriterionLabel(int i, int line);
// True when the first 8 characters of code equal those of criterion i.
bool Criterion_Is(std::string_view code, int i);

}  // namespace tulvo

#endif
