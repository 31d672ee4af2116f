/* rock_types.h - the rock types of massive rock and their Hoek-Brown
** material constant mi.
** Exports Rock_Type_Of (class, name and mi of a rock type code) and the
** range of valid codes. Constant data only.
** Codes 1-15 are sedimentary, 16-25 metamorphic, 26-42 igneous rocks with
** their tabulated mi; codes 43-71 are unclassified rock whose mi is the code
** minus 39 (4 to 32), so a user can give any whole mi in that range.
** Names are kept as the report prints them, spelling included. */
#ifndef TULVO_REPORT_ROCK_TYPES_H
#define TULVO_REPORT_ROCK_TYPES_H

namespace tulvo {

constexpr int k_First_Rock_Type = 1;
constexpr int k_Last_Named_Rock_Type = 42;
constexpr int k_Last_Rock_Type = 71;
constexpr int k_Unclassified_Mi_Offset = 39;  // mi = code - 39 for codes 43..71

struct RockType {
  const char* Class;  // "sedimentary", "metamorphic", "igneous", "unclassified"
  const char* Name;   // empty for unclassified rock
  int Mi;             // Hoek-Brown material constant
  bool Valid;         // false for a code outside 1..71
};

namespace rock_detail {
struct Named_Rock {
  const char* Class;
  const char* Name;
  int Mi;
};
constexpr Named_Rock k_Named_Rocks[k_Last_Named_Rock_Type + 1] = {
    {"", "", 0},
    {"sedimentary", "anhydrite", 12},
    {"sedimentary", "breccias", 20},
    {"sedimentary", "chalk", 7},
    {"sedimentary", "claystones", 4},
    {"sedimentary", "conglomerates", 21},
    {"sedimentary", "dolomites", 9},
    {"sedimentary", "greywackes", 18},
    {"sedimentary", "gypsum", 10},
    {"sedimentary", "marls", 7},
    {"sedimentary", "sandstones", 17},
    {"sedimentary", "siltstones", 7},
    {"sedimentary", "shales", 6},
    {"sedimentary", "crystalline limestones", 12},
    {"sedimentary", "micritic limestones", 8},
    {"sedimentary", "sparitic limestones", 10},
    {"metamorphic", "amphibolites", 26},
    {"metamorphic", "gneiss", 28},
    {"metamorphic", "hornfels", 19},
    {"metamorphic", "marble", 9},
    {"metamorphic", "metasandstone", 19},
    {"metamorphic", "migmatite", 29},
    {"metamorphic", "phyllites", 7},
    {"metamorphic", "quartzites", 20},
    {"metamorphic", "schists", 10},
    {"metamorphic", "slates", 7},
    {"igneous", "agglomerate", 19},
    {"igneous", "andesite", 25},
    {"igneous", "basalt", 25},
    {"igneous", "breccia", 19},
    {"igneous", "dacite", 25},
    {"igneous", "diabase", 15},
    {"igneous", "diorite", 25},
    {"igneous", "dolerite", 16},
    {"igneous", "gabbro", 27},
    {"igneous", "granite", 32},
    {"igneous", "granodiorite", 29},
    {"igneous", "norite", 20},
    {"igneous", "obsidian", 19},
    {"igneous", "perioditite", 25},
    {"igneous", "porphyries", 20},
    {"igneous", "rhyolite", 25},
    {"igneous", "tuff", 13},
};
}  // namespace rock_detail

// Class, name and mi of a rock type code; Valid is false outside 1..71.
constexpr RockType Rock_Type_Of(int code) {
  if (code < k_First_Rock_Type || code > k_Last_Rock_Type) return {"", "", 0, false};
  if (code > k_Last_Named_Rock_Type) return {"unclassified", "", code - k_Unclassified_Mi_Offset, true};
  const rock_detail::Named_Rock& r = rock_detail::k_Named_Rocks[code];
  return {r.Class, r.Name, r.Mi, true};
}

}  // namespace tulvo

#endif
