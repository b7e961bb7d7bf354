// The rights object: its tables checked as data against their own
// transcription (each cell with its flags alone set, then with every other
// flag set), the school-life questions against the timetable questions they
// become, and the edge cases of the article, week, filter and precision
// questions over a small base.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <random>
#include <set>
#include <sstream>
#include <string>

#include "school/model/people/ImplDroitDeKIV.h"

namespace tessaron {

namespace droit_de_kiv_test {

// --- The tables, as text.

// Kind | consult | create | modify | delete.
constexpr const char* CTable1 = R"(
0 | True | outside consultation | outside consultation | outside consultation
1 | False | False | False | False
2-3 | A1 | A3 | A4 | A5
4 | A2 | A4 | A4 | A4
5 | B46 | B49 | B50 | B51
6 | True | B130 | B130 | B130
7 | B165 | B131 | B131 | B131
8 | A78 | A82 | A83 | A96
9 | A80 | A82 | A85 | A96
10 | A78 | A82 | A87 | A96
11 | A78 | A82 | A90 | A96
12 | A78 | A82 | A91 | A96
13 | A78 | A82 | A88 | A96
14 | A78 | A82 | A89 | A96
15 | A78 | A82 | A84 | A96
16 | A78 | A82 | A92 | A96
17 | A78 | A82 | A93 | A96
18 | A78 | A82 | A94 | A96
19 | A78 | A82 | A95 | A96
20 | B31 | B35 | B36 | B45
21 | B31 | B32 | B33 | B34
22 | B31 | B35 | B44 | B45
23 | B31 | B35 | B43 | B45
24 | B31 | B35 | B41 | B45
25 | B31 | B35 | B38 | B45
26 | B31 | B35 | B40 | B45
27 | B1 | B11 | B13 | B29
28 | B1 | B8 | B9 | B10
29 | B3 | B11 | B15 | B29
30 | B4 | B11 | B16 | B29
31-32 | B1 | B11 | B19 | B29
33 | B1 | B11 | B14 | B29
34 | B2 | B11 | B14 | B29
35 | any of B5, B6 | B11 | any of B17, B18 | B29
36 | B6 | B11 | B18 | B29
37 | B5 | B11 | B17 | B29
38-39 | A6 | A29 | A34 | A46
40 | A19 | A29 | A39 | A46
41 | A16 | A29 | A38 | A46
42 | A13 | A30 | A36 | A46
43 | A10 | A32 | A37 | A46
44 | A7 | A29 | A35 | A46
45 | A23 | A29 | A34 | A46
46 | A26 | A29 | A34 | A46
47 | A16 | A29 | A38 | A46
48 | A97 | A110 | A98 | A113
49 | A97 | A112 | A106 | A115
50 | A97 | A110 | A99 | A113
51 | A97 | A110 | A102 | A113
52 | A97 | A110 | A103 | A113
53 | A97 | A110 | A100 | A113
54 | A97 | A111 | A101 | A114
55 | A97 | A110 | A104 | A113
56 | A97 | A110 | A105 | A113
57 | A97 | A110 | A107 | A113
58 | A97 | A110 | A108 | A113
59 | A97 | A110 | A109 | A113
60 | A97 | A110 | A98 | A113
61 | A68 | A72 | A73 | A77
62 | A70 | A72 | A75 | A77
63 | A71 | A72 | A76 | A77
64 | A69 | A72 | A74 | A77
65 | A139 | A140 | A141 | A142
66 | A59 | A62 | A63 | A67
67 | A60 | A62 | A64 | A67
68-69 | A61 | A62 | A65 | A67
70 | A152 | A62 | A153 | A67
71 | A59 | A62 | A66 | A67
72 | A161 | A62 | A63 | A67
73 | False | False | B168 | False
74 | False | False | B169 | False
75 | A128 | A130 | A131 | A133
76 | A129 | A130 | A132 | A133
77 | A134 | A136 | A137 | A138
78 | A135 | A136 | A137 | A138
79 | A47 | A53 | A54 | A58
80 | A49 | A53 | A57 | A58
81 | A50 | A53 | A56 | A58
82 | A48 | A53 | A55 | A58
83 | B132 | B131 | B131 | B131
84 | B135 | B131 | B131 | B131
85-86 | B138 | B131 | B131 | B131
87 | A116 | A120 | A121 | A123
88 | A117 | A120 | A121 | A123
89 | B93 | B85 | B85 | B85
90 | B90 | B84 | B84 | B84
91 | B90 | B86 | B86 | B86
92-93 | B89 | B88 | B87 | B88
94 | B96 | B88 | B87 | B88
95 | any of B198, B199, B200, B201 | any of B56, B57, B59, B188 | B60 | B61
96 | B198 | B188 | B60 | B61
97 | B199 | B56 | B60 | B61
98 | B200 | B59 | B60 | B61
99 | B201 | B57 | B60 | B61
100 | B63 | B52 | B53 | B54
101 | any of B194, B195, B196, B197 | any of B151, B152, B154, B189 | B155 | B156
102 | B194 | B189 | B155 | B156
103 | B195 | B151 | B155 | B156
104 | B196 | B154 | B155 | B156
105 | B197 | B152 | B155 | B156
106 | B158 | B147 | B148 | B149
107 | B182 | B185 | B185 | B185
)";
// Right | held when.
constexpr const char* CTable2 = R"(
0 | always
1 | never
2 | B126
3 | B117
4 | B118
5 | B119
6 | B120
7 | B121
8 | B120
9 | B122
10 | B123
11 | B123
12 | B118
13 | B122
14 | B124
15 | B125
16 | B127
17 | B125
18 | B128
19 | B130
20 | B131
21 | B140
22 | B145
23 | B134
24 | B137
25 | B141
26 | B129
27 | outside consultation
28 | B73
29 | B76
30 | B69
31 | B74
32 | B77
33 | B70
34 | B71
35 | B72
36 | B79
37 | B68
38 | A87
39 | B19, or (a teacher is logged and B26)
40 | B44
41 | A87
42 | B19, or (a teacher is logged and B26)
43 | B44
44 | B142
45 | B143
46 | B144
47 | B144
48 | A4
49 | B87
50 | B84
51 | B86
52 | B85
53 | B88
54 | B87 and B94 and A98
55 | B94
56 | any of B151, B152, B154, B189
57 | B151
58 | B154
59 | B152
60 | B189
61 | any of B56, B57, B59, B188
62 | B56
63 | B59
64 | B57
65 | B188
66 | B161
67 | B46
68 | B89
69 | no teacher is logged and B176
70 | B163
71 | B162
72 | B164
73 | B100
74 | B166
75 | B47
76 | B48
77 | A51
78 | A52
79 | A22
80 | B80
81 | B165
82 | B102
83 | B103
84 | B104
85 | B116
86 | B114
87 | B115
88 | B105
89 | B106
90 | B107
91 | B108
92 | B109
93 | B110
94 | B111
95 | B112
96 | B99
97 | B95
98 | B160
99 | B81
100 | B167
101 | B146
102 | any of B190, B191, B192, B193
103 | B190
104 | B191
105 | B192
106 | B193
107 | B192
108 | B177
109 | B178
110 | B179
111 | a teacher is logged ? B202 : B168
112 | a teacher is logged ? B203 : B169
113 | A109 (the modification right of kind 59)
114 | B171
115 | B172
)";
// School-life kind | consult | consult an article | create | modify | modify an article | delete.
constexpr const char* CTable3 = R"(
0 | K0 | K0 | K0 | K0 | K0 | K0
1 | K1 | K1 | K1 | K1 | K1 | K1
2 | K48 | K48 | K48 | K48 | K48 | K48
3 | - | - | - | K50 | - | -
4 | K53 | K53 | - | K53 | K53 | -
5 | K51 | K51 | - | K51 | K51 | -
6 | K52 | K52 | - | K52 | K52 | -
7 | K2 | K2 | K2 | K2 | - | K2
8 | - | art K41 | - | - | art K41 | -
9 | K47 | art K47 | - | K47 | art K47 | -
10 | - | art K44 | - | - | art K44 | -
11 | - | art K40 | - | - | art K40 | -
12 | - | art K83 | - | - | art K83 | -
13 | - | art K84 | - | - | art K84 | -
14 | - | art K85 | - | - | art K85 | -
15 | K78 | - | - | K78 | - | -
16 | - | - | K75 | - | - | K75
17 | K76 | art K76 | - | K76 | - | -
18 | - | - | - | - | - | -
19 | K66 | - | - | - | - | -
20 | K69 | art K69 | - | K69 | K69 | -
21 | K70 | art K70 | - | K70 | art K70 | -
22 | K71 | - | - | K71 | - | -
23 | K67 | art K67 | - | K67 | - | -
24 | K68 | art K68 | - | K68 | - | -
25, 26 | - | - | - | - | - | -
27 | - | - | - | right 111 | art K73 | -
28 | - | - | - | right 112 | art K74 | -
29 | - | K14 | K14 | K14 | K14 | K14
30 | K6 | K6 | K6 | K6 | K6 | K6
)";
// Kind | consult own | consult team | create own | modify own | modify team | delete own.
constexpr const char* CTable5 = R"(
27 | B7 |  | B12 | B20 |  | B30
28 | B7 |  |  |  |  | 
29 | B7 |  | B12 | B22 |  | B30
30 | B7 |  | B12 | B24 |  | B30
31 | B7 |  | B12 | B26 |  | B30
32 | B7 |  | B12 | B27 |  | B30
33 | B7 |  | B12 | B28 |  | B30
34 | B7 |  | B12 | B21 |  | B30
35 | B7 |  | B12 | any of B23, B25 |  | B30
36 | B7 |  | B12 | B25 |  | B30
37 | B7 |  | B12 | B23 |  | B30
40 | A20 | A21 |  | A45 |  | 
41 | A17 | A18 |  | A44 |  | 
42 | A14 | A15 | A31 | A42 |  | 
43 | A11 | A12 | A33 | A43 |  | 
44 | A8 | A9 |  | A41 |  | 
45 | A24 | A25 |  |  |  | 
46 | A27 | A28 |  |  |  | 
47 | A17 | A18 |  | A44 |  | 
83 | B133 |  |  | B134 |  | 
84 | B136 |  |  | B137 |  | 
85 | B139 |  |  |  |  | 
88 | A118 | A119 |  |  |  | 
90, 91 | B91 | B92 |  |  |  | 
92 |  |  | B170 | B170 |  | B170
94 | B97 | B98 |  |  |  | 
107 | B183 | B184 | B186 | B186 | B187 | B186
)";
// School-life right -> timetable right; -1 never, -2 always.
constexpr int CTable4[] = {-2, -1, 57, 62, 58, 63,  59,  60,  64,  65, -1,
                           44, 45, 46, 18, 2,  102, 111, 112, 113, 20, -2};

// Cuts a text at each separator and strips the spaces around the pieces, keeping empty pieces so
// that a cell's position stays its column. "27 | B7 |  | B12" gives "27", "B7", "" and "B12". An
// empty text gives no piece at all, not one empty piece.
std::vector<std::string> Decouper(const std::string& ATexte, char ASeparateur) {
  std::vector<std::string> r;
  std::stringstream s(ATexte);
  std::string p;
  while (std::getline(s, p, ASeparateur)) {
    // A piece made of spaces has no such position; the test on npos turns it into an empty string,
    // where substr from npos would throw.
    const auto d = p.find_first_not_of(' ');
    const auto f = p.find_last_not_of(' ');
    r.push_back(d == std::string::npos ? std::string() : p.substr(d, f - d + 1));
  }
  // getline reports nothing after a final separator, so "a|" would give one piece instead of two.
  // Without this line, a row whose last cell is empty and unpadded would be one cell short, and
  // reading its last column would run past the end.
  if (!ATexte.empty() && ATexte.back() == ASeparateur) r.push_back({});
  return r;
}

// A flag: its set (A or B) and number.
struct TDrapeau {
  // True for the B flags, held in Droits2; false for the A flags, held in Droits1.
  bool B;
  int N;
};
// A cell: always, never, outside consultation, any of flags; Special for
// what the edge cases test.
struct TCellule {
  // Drapeaux is filled for UnDe alone. Vide is an empty cell, where the answer for the kind
  // stands; HorsConsultation depends on the status and on no flag.
  enum { Vrai, Faux, HorsConsultation, UnDe, Vide, Special } Genre;
  std::vector<TDrapeau> Drapeaux;
};

// Turns the text of a cell into a checkable form. The fixed words are compared first, then the
// conditions in prose are set aside, and what remains must be a list of flags; any other word
// makes stoi throw, so a slip in a table fails the test.
TCellule LireCellule(std::string ATexte) {
  if (ATexte.empty()) return {TCellule::Vide, {}};
  if (ATexte == "True" || ATexte == "always") return {TCellule::Vrai, {}};
  if (ATexte == "False" || ATexte == "never") return {TCellule::Faux, {}};
  if (ATexte == "outside consultation") return {TCellule::HorsConsultation, {}};
  // Has to come before the flags are read: stoi stops at the first non-digit, so "B87 and B94 and
  // A98" would pass for B87 alone, a different rule from the one written.
  if (ATexte.find("teacher") != std::string::npos || ATexte.find(" and ") != std::string::npos)
    return {TCellule::Special, {}};
  // Seven characters are dropped: "any of B5, B6" becomes "B5, B6", then two flags.
  if (ATexte.rfind("any of ", 0) == 0) ATexte = ATexte.substr(7);
  // Drops a remark in brackets: "A109 (the modification right of kind 59)" keeps A109.
  if (const auto p = ATexte.find(" ("); p != std::string::npos) ATexte = ATexte.substr(0, p);
  TCellule c{TCellule::UnDe, {}};
  // The letter picks the set and the digits the number, so "B198" gives {true, 198}.
  for (const std::string& d : Decouper(ATexte, ','))
    c.Drapeaux.push_back({d[0] == 'B', std::stoi(d.substr(1))});
  return c;
}

// "2-3" or "90, 91" or "25, 26".
std::vector<int> LireGenres(const std::string& ATexte) {
  // stoi stops at the dash, so "2-3" yields 2, and the text after the dash yields 3; both ends are
  // included. Text without a dash goes on to the comma form, of which a single number is the
  // simplest case.
  if (const auto p = ATexte.find('-'); p != std::string::npos) {
    std::vector<int> r;
    for (int g = std::stoi(ATexte); g <= std::stoi(ATexte.substr(p + 1)); ++g) r.push_back(g);
    return r;
  }
  std::vector<int> r;
  for (const std::string& g : Decouper(ATexte, ',')) r.push_back(std::stoi(g));
  return r;
}

// One row of a table: the kinds, or the right, that it covers, and its cells without that first
// column, so Cellules[0] is the first answer.
struct TLigne {
  std::vector<int> Genres;
  std::vector<std::string> Cellules;
};
std::vector<TLigne> LireTable(const char* ATexte) {
  std::vector<TLigne> r;
  for (const std::string& l : Decouper(ATexte, '\n')) {
    // The raw strings start and end with a line break, which gives empty pieces. An empty line has
    // no cells, so c[0] below would not exist.
    if (l.empty()) continue;
    std::vector<std::string> c = Decouper(l, '|');
    const std::vector<int> g = LireGenres(c[0]);
    // g was read from the first cell beforehand; removing the cell lines up the indexes with the
    // question columns.
    c.erase(c.begin());
    r.push_back({g, c});
  }
  return r;
}

// The one place where a flag's letter is turned into its set; Seul, SaufCeux and Drapeaux go
// through it.
void Poser(TypeDroitsKIV& ADroits, const TDrapeau& ADrapeau, bool AValeur = true) {
  (ADrapeau.B ? ADroits.Droits2 : ADroits.Droits1).set(ADrapeau.N, AValeur);
}
// Starts from a default record, which the tests count on having no flag set.
TypeDroitsKIV Seul(const TDrapeau& ADrapeau) {
  TypeDroitsKIV d;
  Poser(d, ADrapeau);
  return d;
}
// Every flag but those.
TypeDroitsKIV SaufCeux(const std::vector<TDrapeau>& ADrapeaux) {
  TypeDroitsKIV d;
  d.Droits1.set();
  d.Droits2.set();
  for (const TDrapeau& f : ADrapeaux) Poser(d, f, false);
  return d;
}
// Reads names such as "B26": the letter chooses the set and n + 1 skips it to reach the number.
// The week numbers of the record are left at their defaults.
TypeDroitsKIV Drapeaux(std::initializer_list<const char*> ANoms) {
  TypeDroitsKIV d;
  for (const char* n : ANoms) Poser(d, {n[0] == 'B', std::stoi(n + 1)});
  return d;
}

// --- A small base: filters and precisions as plain data.

struct TSourceEssai : ISourceDroitsBase {
  TypeFiltresAffichage Filtres;
  std::map<uint32_t, std::vector<uint32_t>> ProfesseursCours, SuppressionsCours;
  std::set<uint32_t> Remplacements;
  std::map<uint32_t, uint32_t> Groupes;
  struct TPrecision {
    TypeGenrePrecisionDroit Genre;
    TypePrecisionDroitSur Sur;
    TypePrecisionDroitPour Pour;
  };
  std::vector<TPrecision> Precisions;
  // How many times the filters were asked for, so that a test can tell one computation from
  // several.
  int Calculs = 0;

  // Gives the same filters whichever teacher is asked about, and replaces the caller's whole set
  // with them.
  void CalculerFiltres(uint32_t, TypeFiltresAffichage& AFiltres) override {
    ++Calculs;
    AFiltres = Filtres;
  }
  std::vector<uint32_t> ProfesseursDuCours(uint32_t ACours) override {
    // For an unknown course, the index adds an empty list and returns it, so a course that a test
    // did not describe has no teachers and raises no error. The deletions and room groups below
    // work the same way, with 0 as the group of an unknown room.
    return ProfesseursCours[ACours];
  }
  bool EstRemplacementSansSubstitut(uint32_t ACours) override {
    return Remplacements.count(ACours) != 0;
  }
  std::vector<uint32_t> ProfesseursAvecSuppression(uint32_t ACours) override {
    return SuppressionsCours[ACours];
  }
  // The kind, the object and the holder must all match exactly. There is no fallback here from a
  // teacher to his profile or from a room to its group: the rights object has to ask again with
  // another holder or object.
  bool APrecision(TypeGenrePrecisionDroit AGenre, const TypePrecisionDroitSur& ASur,
                  const TypePrecisionDroitPour& APour) override {
    for (const TPrecision& p : Precisions)
      if (p.Genre == AGenre && p.Sur.Genre == ASur.Genre && p.Sur.NumeroSur == ASur.NumeroSur &&
          p.Pour.Genre == APour.Genre && p.Pour.NumeroPour == APour.NumeroPour)
        return true;
    return false;
  }
  // Leaves out the object: a precision for teacher 5 over room 70 answers True for that kind and
  // teacher, whatever the room.
  bool APrecisionDeGenre(TypeGenrePrecisionDroit AGenre,
                         const TypePrecisionDroitPour& APour) override {
    for (const TPrecision& p : Precisions)
      if (p.Genre == AGenre && p.Pour.Genre == APour.Genre && p.Pour.NumeroPour == APour.NumeroPour)
        return true;
    return false;
  }
  uint32_t GroupeDeSalles(uint32_t ASalle) override { return Groupes[ASalle]; }
};

// Teacher 5; 9 in his team and among his colleagues, 30 a colleague only;
// pupils 20 and 21 (21 of the classes he is main teacher of).
constexpr uint32_t CProf = 5, CEquipier = 9, CCollegue = 30, CEleve = 20, CElevePP = 21;

// Googletest builds a new fixture for each test, so the source, its counter and the rights object
// start afresh every time. A test may complete Source first, then calls Init and asks its
// questions through K or S.
class DroitDeKIVTest : public ::testing::Test {
 public:
  DroitDeKIVTest() {
    // These are the members the rights object will read when Init hands it the source. The team is
    // part of the colleagues, and the main teacher's pupils are part of the teacher's pupils, so
    // the wider and narrower filters can be told apart.
    Source->Filtres[eGFA_MonEquipePedagogiquePP] = {CEquipier};
    Source->Filtres[eGFA_MesCollegues] = {CEquipier, CCollegue};
    Source->Filtres[eGFA_MesEleves] = {CEleve, CElevePP};
    Source->Filtres[eGFA_MesElevesPP] = {CElevePP};
    // Out of order and with a duplicate on purpose: the filter test expects {1, 3} from it.
    Source->Filtres[eGFA_MesClasses] = {3, 1, 3};
  }
  // Sets up the identity, rights and base of a case in one call, and may be called again on the
  // same object. With AAvecBase false the object receives a null source, for the cases where
  // nothing can be read.
  void Init(const TypeDroitsKIV& ADroits, uint32_t AProf = 0,
            uint8_t AStatut = CStatutDroitAutoriseModif, bool AAvecBase = true) {
    TypeIdentiteDroits i;
    i.Statut = AStatut;
    i.NumeroProfesseur = AProf;
    // The holder is either a teacher or user 12, never both: a non-zero AProf leaves the user
    // number at 0. Profile 4 is given in both cases, and one of the precisions tested further down
    // names it.
    i.NumeroUtilisateur = AProf ? 0 : 12;
    i.NumeroProfil = 4;
    Droit->Initialiser(i, ADroits, AAvecBase ? Source : nullptr);
  }
  // K and S show the same object through two interfaces that share the rights set by Init. They
  // number their kinds differently: kind 9 asked through S is not kind 9 asked through K.
  IDroitDeKIV& K() { return *Droit; }
  IDroitDeSCO& S() { return *Droit; }

  // Shared with the rights object once Init has passed it, which lets a test look at the use count
  // to see whether the base was let go.
  std::shared_ptr<TSourceEssai> Source = std::make_shared<TSourceEssai>();
  IPtr<TDroitDeKIV> Droit = Nouveau<TDroitDeKIV>();
};

// Checks one cell: flags alone set answer True, every other flag False;
// the fixed cells in modification and in consultation.
template <class Q>
void VerifierCellule(DroitDeKIVTest& F, const TCellule& C, uint32_t AProf, Q AQuestion,
                     const std::string& ANom, std::vector<TDrapeau> AAussiSans = {}) {
  switch (C.Genre) {
    case TCellule::Vrai:
      // A constant True is tried where it is hardest to obtain: in consultation and without a
      // single flag.
      F.Droit->Initialiser({CStatutDroitAutoriseConsult}, {}, F.Source);
      EXPECT_TRUE(AQuestion()) << ANom;
      break;
    case TCellule::Faux:
      // The reverse extreme for a constant False: modification allowed and every flag set.
      F.Droit->Initialiser({CStatutDroitAutoriseModif}, SaufCeux({}), F.Source);
      EXPECT_FALSE(AQuestion()) << ANom;
      break;
    case TCellule::HorsConsultation:
      // Two opposite cases show that the status alone decides: no flag but restricted modification
      // gives True, every flag but consultation gives False.
      F.Droit->Initialiser({CStatutDroitAutoriseModifRestreinte}, {}, F.Source);
      EXPECT_TRUE(AQuestion()) << ANom << " restricted modification";
      F.Droit->Initialiser({CStatutDroitAutoriseConsult}, SaufCeux({}), F.Source);
      EXPECT_FALSE(AQuestion()) << ANom << " consultation";
      break;
    case TCellule::UnDe:
      // The cell's flags join the extra ones, and all of them are missing in the first check. For
      // "any of B5, B6", every flag except those two must give False; then B5 alone and B6 alone
      // must each give True. The extra flags are removed but never tried alone.
      AAussiSans.insert(AAussiSans.end(), C.Drapeaux.begin(), C.Drapeaux.end());
      F.Init(SaufCeux(AAussiSans), AProf);
      EXPECT_FALSE(AQuestion()) << ANom << " every other flag";
      for (const TDrapeau& d : C.Drapeaux) {
        F.Init(Seul(d), AProf);
        EXPECT_TRUE(AQuestion()) << ANom << " alone " << (d.B ? 'B' : 'A') << d.N;
      }
      break;
    // Nothing is checked here: an empty cell needs the answer for the kind, which the caller
    // compares itself, and the conditions in prose have their own edge cases.
    case TCellule::Vide:
    case TCellule::Special:
      break;
  }
}

TEST_F(DroitDeKIVTest, KindQuestionsFollowTheirTable) {
  using M = bool (IDroitDeKIV::*)(uint8_t);
  // In the order of the table's columns, since the index c serves both the cells and these
  // pointers.
  const M colonnes[] = {&IDroitDeKIV::PeutConsulter, &IDroitDeKIV::PeutCreer,
                        &IDroitDeKIV::PeutModifier, &IDroitDeKIV::PeutSupprimer};
  int genres = 0;
  for (const TLigne& l : LireTable(CTable1))
    for (int g : l.Genres) {
      ++genres;
      for (int c = 0; c < 4; ++c)
        VerifierCellule(
            *this, LireCellule(l.Cellules[c]), 0,
            [&] { return (K().*colonnes[c])(static_cast<uint8_t>(g)); },
            "kind " + std::to_string(g) + " column " + std::to_string(c));
    }
  // Counts what was really read, so a row lost from the table fails the test instead of shrinking
  // it silently.
  EXPECT_EQ(genres, 108);
  // With every flag set, a False past kind 107 can come only from the kind being unknown.
  Init(SaufCeux({}), 0);
  // An int and not a uint8_t, which would wrap round to 0 after 255 and never end the loop.
  for (int g = 108; g < 256; ++g)
    for (M q : colonnes) EXPECT_FALSE((K().*q)(static_cast<uint8_t>(g))) << g;
}

TEST_F(DroitDeKIVTest, FunctionalRightsFollowTheirTable) {
  int droits = 0;
  for (const TLigne& l : LireTable(CTable2)) {
    ++droits;
    // In this table a line covers a single right, so the first number is enough.
    const int r = l.Genres[0];
    VerifierCellule(
        *this, LireCellule(l.Cellules[0]), 0, [&] { return K().ADroit(static_cast<uint8_t>(r)); },
        "right " + std::to_string(r));
  }
  // Rights in prose, such as 39 or 54, are counted too, although VerifierCellule does nothing for
  // them.
  EXPECT_EQ(droits, 116);
  Init(SaufCeux({}), 0);
  for (int r = 116; r < 256; ++r) EXPECT_FALSE(K().ADroit(static_cast<uint8_t>(r))) << r;
}

TEST_F(DroitDeKIVTest, ArticleQuestionsOnOwnAndTeamRecordsFollowTheirTable) {
  using M = bool (IDroitDeKIV::*)(uint8_t, uint32_t);
  struct TColonne {
    // The question asked on the record given in Article.
    M Question;
    M Genre;  // the kind's answer an empty cell keeps, as an article question on 0
    // Whose record is asked about: the teacher's own number for the "own" columns, his team
    // member's for the "team" columns.
    uint32_t Article;
  };
  // Follows the six columns of the table. Creation and deletion have an entry for the teacher's
  // own records and none for the team's.
  const TColonne colonnes[] = {
      {&IDroitDeKIV::PeutConsulterArticle, &IDroitDeKIV::PeutConsulterArticle, CProf},
      {&IDroitDeKIV::PeutConsulterArticle, &IDroitDeKIV::PeutConsulterArticle, CEquipier},
      {&IDroitDeKIV::PeutCreerArticle, &IDroitDeKIV::PeutCreerArticle, CProf},
      {&IDroitDeKIV::PeutModifierArticle, &IDroitDeKIV::PeutModifierArticle, CProf},
      {&IDroitDeKIV::PeutModifierArticle, &IDroitDeKIV::PeutModifierArticle, CEquipier},
      {&IDroitDeKIV::PeutSupprimerArticle, &IDroitDeKIV::PeutSupprimerArticle, CProf}};
  for (const TLigne& l : LireTable(CTable5))
    for (int g : l.Genres)
      for (int c = 0; c < 6; ++c) {
        const TColonne& q = colonnes[c];
        const auto question = [&] { return (K().*q.Question)(static_cast<uint8_t>(g), q.Article); };
        const std::string nom = "kind " + std::to_string(g) + " column " + std::to_string(c);
        const TCellule cellule = LireCellule(l.Cellules[c]);
        // A cell with flags is checked with the teacher logged. An empty one goes on to the
        // comparison below.
        if (cellule.Genre != TCellule::Vide) {
          // A154 opens every colleague's kind-47 record whatever the team flag.
          VerifierCellule(*this, cellule, CProf, question, nom, {{false, 154}});
          continue;
        }
        // An empty cell keeps the kind's answer, with and without rights.
        for (const TypeDroitsKIV& d : {TypeDroitsKIV{}, SaufCeux({})}) {
          Init(d, CProf);
          // Compares two answers of the object instead of a fixed value. In the row of kind 28,
          // for example, the "modify own" cell is empty, so PeutModifierArticle(28, 5) must equal
          // PeutModifierArticle(28, 0), both with no flag and with every flag.
          EXPECT_EQ(question(), (K().*q.Genre)(static_cast<uint8_t>(g), 0)) << nom;
        }
      }
}

// The timetable question a school-life cell becomes.
bool QuestionKIV(IDroitDeKIV& K, const std::string& ACellule, int AColonne, uint32_t ANumero) {
  // Translates a cell into a timetable question and returns its answer. A dash is a question that
  // school life always refuses.
  if (ACellule == "-") return false;
  if (ACellule.rfind("right ", 0) == 0)
    return K.ADroit(static_cast<uint8_t>(std::stoi(ACellule.substr(6))));
  // "art K47" passes the record's number on, while "K47" asks about the kind as a whole even when
  // the school-life question was about one record. The prefix to skip is five characters long in
  // the first form and one in the second; both give kind 47.
  const bool article = ACellule.rfind("art ", 0) == 0;
  const auto g = static_cast<uint8_t>(std::stoi(ACellule.substr(article ? 5 : 1)));
  // The column gives the action. The record's number matters in columns 1 and 4 alone, the two
  // questions about one record.
  switch (AColonne) {
    case 0:
      return K.PeutConsulter(g);
    case 1:
      return article ? K.PeutConsulterArticle(g, ANumero) : K.PeutConsulter(g);
    case 2:
      return K.PeutCreer(g);
    case 3:
      return K.PeutModifier(g);
    case 4:
      return article ? K.PeutModifierArticle(g, ANumero) : K.PeutModifier(g);
    default:
      return K.PeutSupprimer(g);
  }
}

TEST_F(DroitDeKIVTest, SchoolLifeQuestionsAreTheTimetableQuestionsOfTheirTable) {
  // A constant seed, so that a failure comes back with the same draws at the next run.
  std::mt19937 alea(316);
  // About three flags in ten are set, which leaves both granted and refused answers to compare.
  std::bernoulli_distribution tirage(0.3);
  const auto lignes = LireTable(CTable3);
  for (int essai = 0; essai < 40; ++essai) {
    TypeDroitsKIV d;
    for (int i = 0; i < 256; ++i) {
      d.Droits1.set(i, tirage(alea));
      d.Droits2.set(i, tirage(alea));
    }
    // Odd trials have a teacher and even ones none, while every third trial is in consultation.
    // Trials 0 to 3 already go through the four combinations: none in consultation, teacher in
    // modification, none in modification, teacher in consultation.
    const uint32_t prof = essai % 2 ? CProf : 0;
    Init(d, prof, essai % 3 == 0 ? CStatutDroitAutoriseConsult : CStatutDroitAutoriseModif);
    for (const TLigne& l : lignes)
      for (int g : l.Genres)
        for (uint32_t n : {0u, CProf, CEquipier, CEleve, CElevePP, CArticleQuelconque}) {
          // The numbers tried are no record, the teacher himself, a team member, a pupil, a pupil
          // of his main classes and the value for any record, so the special treatment of each
          // gets compared.
          const auto gs = static_cast<uint8_t>(g);
          const std::string nom = "kind " + std::to_string(g) + " article " + std::to_string(n);
          EXPECT_EQ(S().PeutConsulter(gs), QuestionKIV(K(), l.Cellules[0], 0, n)) << nom;
          EXPECT_EQ(S().PeutConsulterArticle(gs, n), QuestionKIV(K(), l.Cellules[1], 1, n)) << nom;
          EXPECT_EQ(S().PeutCreer(gs), QuestionKIV(K(), l.Cellules[2], 2, n)) << nom;
          EXPECT_EQ(S().PeutModifier(gs), QuestionKIV(K(), l.Cellules[3], 3, n)) << nom;
          EXPECT_EQ(S().PeutModifierArticle(gs, n), QuestionKIV(K(), l.Cellules[4], 4, n)) << nom;
          EXPECT_EQ(S().PeutSupprimer(gs), QuestionKIV(K(), l.Cellules[5], 5, n)) << nom;
        }
    for (int r = 0; r < 22; ++r) {
      // A negative entry is a fixed answer and must not reach ADroit. Entry 2 holds 57, so
      // school-life right 2 must answer as timetable right 57 under the same draw.
      const int k = CTable4[r];
      const bool attendu = k == -2 || (k >= 0 && K().ADroit(static_cast<uint8_t>(k)));
      EXPECT_EQ(S().ADroit(static_cast<uint8_t>(r)), attendu) << "school-life right " << r;
    }
    // Stops at 127 because numbers from 128 up are read differently: 137 counts as kind 9, as an
    // edge case below shows.
    for (int g = 31; g < 128; ++g) EXPECT_FALSE(S().PeutConsulter(static_cast<uint8_t>(g)));
    EXPECT_FALSE(S().ADroit(22));
  }
}

TEST_F(DroitDeKIVTest, BeforeInitialiserTheUserConsultsWithoutRights) {
  // Starts with an element so that the empty result proves that GetFiltre clears the list even
  // when it answers False.
  std::vector<uint32_t> f{1};
  EXPECT_TRUE(K().EstEnConsultation());
  EXPECT_TRUE(K().PeutConsulter(6));
  EXPECT_TRUE(K().PeutConsulter(0));
  EXPECT_TRUE(K().ADroit(0));
  // Kind 0 may be consulted by anyone but changed only outside consultation, so this False
  // confirms the starting status.
  EXPECT_FALSE(K().PeutModifier(0));
  EXPECT_FALSE(K().ADroit(1));
  EXPECT_FALSE(K().GetFiltre(eGFA_MesEleves, f));
  EXPECT_TRUE(f.empty());
  TypePrecisionDroitPour u;
  // The answer is False because nobody is identified, yet the kind of holder is still filled in,
  // as the next check shows.
  EXPECT_FALSE(K().GetUtilisateur(u, false));
  EXPECT_EQ(u.Genre, GPDP_Utilisateur);
}

// One question after one Initialiser.
struct TCasLimite {
  const char* Nom;
  TypeDroitsKIV Droits;
  // 0 when no teacher is logged; several rules change with it.
  uint32_t Prof;
  std::function<bool(IDroitDeKIV&, IDroitDeSCO&)> Question;
  bool Attendu;
  // Last and with a default, so a row mentions the status only when it is not ordinary
  // modification.
  uint8_t Statut = CStatutDroitAutoriseModif;
};

TEST_F(DroitDeKIVTest, EdgeCasesOfTheQuestions) {
  using KQ = std::function<bool(IDroitDeKIV&, IDroitDeSCO&)>;
  // Adapts a question on the timetable interface to the common two-argument form, so those rows
  // need not name the school-life one.
  const auto k = [](std::function<bool(IDroitDeKIV&)> AQ) -> KQ {
    return [AQ](IDroitDeKIV& K, IDroitDeSCO&) { return AQ(K); };
  };
  // Folds three checks into one Boolean: the answer, the first limit and the second limit must all
  // be the expected ones. Rows that use it therefore expect true, even where the week question
  // itself answers False.
  const auto limites = [](uint8_t AMode, bool AReponse, uint32_t A1, uint32_t A2) -> KQ {
    return [=](IDroitDeKIV& K, IDroitDeSCO&) {
      uint32_t l1 = 0, l2 = 0;
      return K.GetLimitesSemaines(AMode, l1, l2) == AReponse && l1 == A1 && l2 == A2;
    };
  };
  TypeDroitsKIV semaines = Drapeaux({});
  // Four different numbers, so the limits obtained reveal where they came from. The pairs are 10
  // to 40 and 20 to 30; the smaller value on each side gives 10 and 30, a result that neither pair
  // gives alone.
  semaines.Nombre1 = 10;
  semaines.Nombre2 = 40;
  semaines.Nombre3 = 20;
  semaines.Nombre4 = 30;
  // Builds the flags like Drapeaux and adds the four week numbers, which Drapeaux leaves at their
  // defaults.
  const auto avec = [&](std::initializer_list<const char*> AFlags) {
    TypeDroitsKIV d = Drapeaux(AFlags);
    d.Nombre1 = semaines.Nombre1;
    d.Nombre2 = semaines.Nombre2;
    d.Nombre3 = semaines.Nombre3;
    d.Nombre4 = semaines.Nombre4;
    return d;
  };
  // Used where a refusal must not be due to a missing flag.
  const TypeDroitsKIV tout = SaufCeux({});
  const TCasLimite cas[] = {
      // Pupils: their own flag and the teacher's pupils, whatever the kind's flag.
      {"A60 without A155: no pupil", Drapeaux({"A60"}), CProf,
       k([](auto& K) { return K.PeutConsulterArticle(67, CEleve); }), false},
      {"A60 without A155: not any pupil", Drapeaux({"A60"}), CProf,
       k([](auto& K) { return K.PeutConsulterArticle(67, CArticleQuelconque); }), false},
      {"A155: any pupil", Drapeaux({"A155"}), CProf,
       k([](auto& K) { return K.PeutConsulterArticle(67, CArticleQuelconque); }), true},
      {"A155: his pupil", Drapeaux({"A155"}), CProf,
       k([](auto& K) { return K.PeutConsulterArticle(67, CEleve); }), true},
      {"A155: another's pupil", Drapeaux({"A60", "A155"}), CProf,
       k([](auto& K) { return K.PeutConsulterArticle(67, 99); }), false},
      {"no teacher: the kind's flag", Drapeaux({"A60"}), 0,
       k([](auto& K) { return K.PeutConsulterArticle(67, CEleve); }), true},
      // Colleagues under kind 47.
      {"A154 opens a colleague outside the team", Drapeaux({"A154"}), CProf,
       k([](auto& K) { return K.PeutConsulterArticle(47, CCollegue); }), true},
      {"without A154 a colleague outside the team keeps A16", Drapeaux({"A16", "A18"}), CProf,
       k([](auto& K) { return K.PeutConsulterArticle(47, CCollegue); }), false},
      {"without A154 a team member needs A18", Drapeaux({"A18"}), CProf,
       k([](auto& K) { return K.PeutConsulterArticle(47, CEquipier); }), true},
      {"without A154 nor A18 a team member is refused", Drapeaux({"A16"}), CProf,
       k([](auto& K) { return K.PeutConsulterArticle(47, CEquipier); }), false},
      // Pupils' records a teacher may change.
      {"73 of article 0 for a teacher", Drapeaux({"B168", "B202"}), CProf,
       k([](auto& K) { return K.PeutModifierArticle(73, 0); }), false},
      {"73 of his pupil for a teacher", Drapeaux({"B202"}), CProf,
       k([](auto& K) { return K.PeutModifierArticle(73, CEleve); }), true},
      {"73 without a teacher: B168", Drapeaux({"B168"}), 0,
       k([](auto& K) { return K.PeutModifierArticle(73, 0); }), true},
      {"70 of a pupil of his class only", Drapeaux({"A153", "A160"}), CProf,
       k([](auto& K) { return K.PeutModifierArticle(70, CEleve); }), false},
      {"70 of a pupil of a class he is main teacher of", Drapeaux({"A160"}), CProf,
       k([](auto& K) { return K.PeutModifierArticle(70, CElevePP); }), true},
      // Rights of two flags.
      {"39 without a teacher ignores B26", Drapeaux({"B26"}), 0,
       k([](auto& K) { return K.ADroit(39); }), false},
      {"39 without a teacher: B19", Drapeaux({"B19"}), 0, k([](auto& K) { return K.ADroit(39); }),
       true},
      {"39 for a teacher: B26", Drapeaux({"B26"}), CProf, k([](auto& K) { return K.ADroit(42); }),
       true},
      {"54 with the three", Drapeaux({"B87", "B94", "A98"}), 0,
       k([](auto& K) { return K.ADroit(54); }), true},
      {"54 without A98", Drapeaux({"B87", "B94"}), 0, k([](auto& K) { return K.ADroit(54); }),
       false},
      {"54 without B94", Drapeaux({"B87", "A98"}), 0, k([](auto& K) { return K.ADroit(54); }),
       false},
      {"54 without B87", Drapeaux({"B94", "A98"}), 0, k([](auto& K) { return K.ADroit(54); }),
       false},
      {"69 without a teacher", Drapeaux({"B176"}), 0, k([](auto& K) { return K.ADroit(69); }),
       true},
      {"69 for a teacher", Drapeaux({"B176"}), CProf, k([](auto& K) { return K.ADroit(69); }),
       false},
      {"111 for a teacher: B202", Drapeaux({"B168"}), CProf,
       k([](auto& K) { return K.ADroit(111); }), false},
      {"112 without a teacher: B169", Drapeaux({"B169"}), 0,
       k([](auto& K) { return K.ADroit(112); }), true},
      {"27 in consultation", tout, 0, k([](auto& K) { return K.ADroit(27); }), false,
       CStatutDroitAutoriseConsult},
      // Weeks.
      {"course weeks refused by B180: the first pair", avec({"B180"}), 0, limites(1, false, 10, 40),
       true},
      {"course weeks: the smaller of both pairs", avec({}), 0, limites(1, true, 10, 30), true},
      {"course weeks under B94: the second pair", avec({"B94"}), 0, limites(1, true, 20, 30), true},
      {"course weeks under B94 and B180: 52", avec({"B94", "B180"}), 0, limites(1, false, 52, 52),
       true},
      {"other weeks under B94: 52", avec({"B94"}), 0, limites(0, false, 52, 52), true},
      {"other weeks: the first pair", avec({}), 0, limites(0, true, 10, 40), true},
      // Out of range: False, never True.
      {"an action out of range", tout, CProf, k([](auto& K) { return K.PeutAgir(5, 0, CProf); }),
       false},
      {"an action on one record out of range", tout, CProf,
       k([](auto& K) { return K.PeutAgirSurUnArticle(9, 0); }), false},
      {"a school-life action out of range", tout, CProf,
       [](IDroitDeKIV&, IDroitDeSCO& S) { return S.PeutAgirSurUnArticle(2, 0); }, false},
      {"a filter out of range", tout, CProf, k([](auto& K) {
         // The list starts non-empty and the row expects false, which requires two things at once:
         // the filter is refused and the list has been emptied.
         std::vector<uint32_t> f{1};
         return K.GetFiltre(7, f) || !f.empty();
       }),
       false},
      // Acting on at least one record.
      {"his own kind-31 record", Drapeaux({"B26"}), CProf,
       k([](auto& K) { return K.PeutAgirSurUnArticle(1, 31); }), true},
      {"a team member's course", Drapeaux({"B187"}), CProf,
       k([](auto& K) { return K.PeutAgirSurUnArticle(1, 107); }), true},
      {"any colleague under A154", Drapeaux({"A154"}), CProf,
       k([](auto& K) { return K.PeutAgirSurUnArticle(0, 47); }), true},
      {"pupils' records by the pupil flag", Drapeaux({"A155"}), CProf,
       k([](auto& K) { return K.PeutAgirSurUnArticle(0, 67); }), true},
      {"no change of a pupil's kind-67 record alone", Drapeaux({"A64"}), CProf,
       k([](auto& K) { return K.PeutAgirSurUnArticle(1, 67); }), true},
      // School life.
      {"school-life kind 137 reads as 9", Drapeaux({"A16"}), 0,
       [](IDroitDeKIV&, IDroitDeSCO& S) { return S.PeutConsulter(137) && S.PeutConsulter(9); },
       true},
      {"school-life kind 137 is not timetable kind 9", Drapeaux({"A80"}), 0,
       [](IDroitDeKIV&, IDroitDeSCO& S) { return S.PeutConsulter(137); }, false},
      {"control 1 is never allowed", tout, CProf,
       [](IDroitDeKIV&, IDroitDeSCO& S) { return S.EstAutorise(1, CProf); }, false},
      {"control 0: the teacher himself", Drapeaux({}), CProf,
       [](IDroitDeKIV&, IDroitDeSCO& S) { return S.EstAutorise(0, CProf) && !S.EstAutorise(0, 6); },
       true},
      {"control 2 refuses a teacher", tout, CProf,
       [](IDroitDeKIV&, IDroitDeSCO& S) { return S.EstAutorise(2, 0); }, false},
      {"school-life consultation of a pupil of his", Drapeaux({"A155"}), CProf,
       [](IDroitDeKIV&, IDroitDeSCO& S) { return S.PeutAgirSurUnArticle(0, 23); }, true},
  };
  for (const TCasLimite& c : cas) {
    // The same object serves every case, so each one relies on Initialiser replacing the rights,
    // the teacher and the status of the case before.
    Init(c.Droits, c.Prof, c.Statut);
    EXPECT_EQ(c.Question(K(), S()), c.Attendu) << c.Nom;
  }
}

TEST_F(DroitDeKIVTest, FiltersAreComputedOnceAndAnsweredSorted) {
  Init({}, CProf);
  // The filters are read during Initialiser itself, before any question; the count must not rise
  // when they are asked for.
  EXPECT_EQ(Source->Calculs, 1);
  std::vector<uint32_t> f;
  EXPECT_TRUE(K().GetFiltre(eGFA_MesClasses, f));
  EXPECT_EQ(f, (std::vector<uint32_t>{1, 3}));
  // f still holds {1, 3} here. Finding 21 alone afterwards shows that GetFiltre replaces the list
  // instead of adding to it.
  EXPECT_TRUE(K().GetFiltre(eGFA_MesElevesPP, f));
  EXPECT_EQ(f, (std::vector<uint32_t>{CElevePP}));
  // No teacher: no filter, and the base is not read for one.
  Init(SaufCeux({}), 0);
  // The count has not moved, although Init was given the source again.
  EXPECT_EQ(Source->Calculs, 1);
  EXPECT_FALSE(K().GetFiltre(eGFA_MesClasses, f));
  EXPECT_TRUE(f.empty());
}

TEST_F(DroitDeKIVTest, ConsultableRecordsAreFilteredSortedWithoutDuplicates) {
  TypeEnsembleGenresKIV genres;
  // A record passes if one of the requested kinds opens it; pupils are expected through 67 and
  // teachers through 47.
  genres.set(67);
  genres.set(47);
  Init(Drapeaux({"A155", "A18"}), CProf);
  // 20 appears twice and must come out once, opened by A155. 9 passes by A18 as a team member,
  // whereas 30 is a colleague outside the team and A154 is missing. 99 belongs to nobody in the
  // filters, and 0 is no record.
  const uint32_t numeros[] = {CEleve, 99, CEquipier, CEleve, CCollegue, 0};
  std::vector<uint32_t> r;
  K().FiltrerArticlesConsultables(numeros, genres, r);
  EXPECT_EQ(r, (std::vector<uint32_t>{CEquipier, CEleve}));
  // Kinds 112 to 127 are no kinds: nothing passes, whatever the rights.
  TypeEnsembleGenresKIV hors;
  for (int g = 112; g < 128; ++g) hors.set(g);
  Init(SaufCeux({}), 0);
  // r still holds the previous answer, so its being empty afterwards also shows that the list is
  // reset.
  K().FiltrerArticlesConsultables(numeros, hors, r);
  EXPECT_TRUE(r.empty());
}

TEST_F(DroitDeKIVTest, CourseQuestionsGoThroughTheCourseTeachersAndReplacements) {
  // Three courses for flag B187, which concerns the team's courses: 100 is taught by team member
  // 9, while 101 and 102 are taught by 77, who is in none of the teacher's filters.
  Source->ProfesseursCours[100] = {CEquipier};
  Source->ProfesseursCours[101] = {77};
  Source->ProfesseursCours[102] = {77};
  Source->Remplacements = {102};
  // Course 102 is also a replacement, and team member 9 is named among its deletions. That makes
  // it the team's, although its present teacher is not.
  Source->SuppressionsCours[102] = {CEquipier};
  Init(Drapeaux({"B187"}), CProf);
  EXPECT_TRUE(K().PeutSurCours(true, 100));
  EXPECT_FALSE(K().PeutSurCours(true, 101));
  EXPECT_TRUE(K().PeutSurCours(true, 102));
  // The replacement counts only while no substitute relation names it.
  Source->Remplacements.clear();
  // SuppressionsCours still names 9, so the refusal comes from the replacement mark alone.
  EXPECT_FALSE(K().PeutSurCours(true, 102));
  // Without a base, nothing past the kind questions.
  Init(Drapeaux({"B187"}), CProf, CStatutDroitAutoriseModif, false);
  // The same rights and course as the first success, but the course's teachers cannot be read, so
  // the flag for the team opens nothing.
  EXPECT_FALSE(K().PeutSurCours(true, 100));
  // B185 is the flag of kind 107 as a whole and needs no teacher of the course, hence the True
  // without a base.
  Init(Drapeaux({"B185"}), CProf, CStatutDroitAutoriseModif, false);
  EXPECT_TRUE(K().PeutSurCours(true, 100));
}

TEST_F(DroitDeKIVTest, PrecisedRightsReadTheHolderThenHisProfileOrRoomGroup) {
  using P = TSourceEssai::TPrecision;
  // Room 71 belongs to group 70, and the precision below names the group, not the room.
  Source->Groupes[71] = 70;
  Source->Precisions = {
      P{GPD_ReservationSalleHebdo, {GPDS_Salle, 70}, {GPDP_Professeur, CProf}},
      P{GPD_SuppressionCours, {GPDS_Cours, 200}, {GPDP_Professeur, CProf}},
      P{GPD_SuppressionCours, {GPDS_Cours, 201}, {GPDP_ProfilProfesseur, 4}},
  };
  // B167 is the flag of right 100, without which the room precisions count for nothing, as a later
  // check shows.
  const TypeDroitsKIV reservation = Drapeaux({"B167"});
  Init(reservation, CProf);
  EXPECT_TRUE(K().ADroitPrecise(1, 71)) << "through the room group";
  EXPECT_TRUE(K().ADroitPrecise(1, 0)) << "any room";
  // Room 72 has neither a precision nor a group.
  EXPECT_FALSE(K().ADroitPrecise(1, 72));
  EXPECT_FALSE(K().ADroitPrecise(2, 71));
  // Removes the group and keeps the precision: room 71 alone is then not enough.
  Source->Groupes.clear();
  EXPECT_FALSE(K().ADroitPrecise(1, 71));
  Init({}, CProf);
  // Puts the group back, so that the refusal that follows is due to the missing flag and not to
  // the room.
  Source->Groupes[71] = 70;
  EXPECT_FALSE(K().ADroitPrecise(1, 71)) << "without B167";
  // Without a base nothing is known: refused, even for a non-teacher.
  Init(reservation, 0, CStatutDroitAutoriseModif, false);
  EXPECT_FALSE(K().ADroitPrecise(1, 71));
  Init(reservation, 0);
  // No precision names user 12, so for a holder who is not a teacher B167 is enough once a base is
  // present.
  EXPECT_TRUE(K().ADroitPrecise(1, 71));

  Init({}, CProf);
  EXPECT_TRUE(K().ADroitPrecise(0, 200)) << "his own precision";
  // The teacher has no precision of his own on course 201; it is found under profile 4, the one
  // Init gives him.
  EXPECT_TRUE(K().ADroitPrecise(0, 201)) << "his profile's";
  EXPECT_FALSE(K().ADroitPrecise(0, 202));
  // Unlike a room, course 0 does not stand for any course, even though this teacher has precisions
  // on some.
  EXPECT_FALSE(K().ADroitPrecise(0, 0));
  Init({}, CProf, CStatutDroitAutoriseConsult);
  EXPECT_FALSE(K().ADroitPrecise(0, 200)) << "in consultation";
  // Everything else is against the user: consultation, no base and no precision on course 202. The
  // True can therefore come from B87 alone.
  Init(Drapeaux({"B87"}), 0, CStatutDroitAutoriseConsult, false);
  EXPECT_TRUE(K().ADroitPrecise(0, 202)) << "right 49 deletes any course";
}

TEST_F(DroitDeKIVTest, TheSupervisorIsLeftOutOfPrecisionsOnlyWhenAsked) {
  // The identity is written out because Init has no way to mark a supervisor.
  TypeIdentiteDroits i;
  i.Statut = CStatutDroitAutoriseModif;
  i.EstSuperviseur = true;
  i.NumeroUtilisateur = 1;
  Droit->Initialiser(i, {}, Source);
  TypePrecisionDroitPour u;
  EXPECT_TRUE(K().EstSuperviseur());
  EXPECT_TRUE(K().GetUtilisateur(u, false));
  EXPECT_EQ(u.Genre, GPDP_Utilisateur);
  EXPECT_EQ(u.NumeroPour, 1u);
  // The same user as above: the second argument alone changes the answer from True to False.
  EXPECT_FALSE(K().GetUtilisateur(u, true));
  // This control accepts the supervisor without any flag, whereas the edge cases see it refuse a
  // teacher who has every flag.
  EXPECT_TRUE(S().EstAutorise(2, 0));
}

TEST_F(DroitDeKIVTest, ForgettingTheBaseDropsItsFiltersAndItsReadings) {
  Source->ProfesseursCours[100] = {CProf};
  Init(Drapeaux({"B186", "A155"}), CProf);
  // Stops the test here on failure: the refusal expected after OublierBase would prove nothing if
  // the course had never been open.
  ASSERT_TRUE(K().PeutSurCours(true, 100));
  Droit->OublierBase();
  // One owner is left, the fixture itself, so the rights object has dropped its share.
  EXPECT_EQ(Source.use_count(), 1) << "the base is no longer held";
  std::vector<uint32_t> f;
  // Still True because a teacher is still logged, but the list is empty. Without a teacher the
  // answer would be False, as the test of the filters shows.
  EXPECT_TRUE(K().GetFiltre(eGFA_MesEleves, f));
  EXPECT_TRUE(f.empty());
  // Pupil 20 was opened through the filter of the teacher's pupils, which is now empty; flag A155
  // alone no longer reaches a given pupil.
  EXPECT_FALSE(K().PeutConsulterArticle(67, CEleve));
  // B186 covers the teacher's own courses, but who teaches course 100 can no longer be read.
  EXPECT_FALSE(K().PeutSurCours(true, 100));
  // The rights themselves stay.
  EXPECT_TRUE(K().PeutConsulterArticle(67, CArticleQuelconque));
}

}  // namespace droit_de_kiv_test

}  // namespace tessaron
