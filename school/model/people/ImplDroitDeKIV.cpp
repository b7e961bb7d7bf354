// The rights object: the tables of the kind, right and article questions as
// data, and the questions that combine them with the filters and the base.
#include "school/model/people/ImplDroitDeKIV.h"

#include <algorithm>
#include <array>

#include "foundation/objets/DictionnaireExtensions.h"
#include "invocation/GestionUtilisateurConnecte.h"

namespace tessaron {

namespace {

// A flag: n of the first set, 256 + n of the second.
using TypeDrapeau = uint16_t;
// Folds the two sets into one numbering, so that a single cell can mix them: 94 is right 94 of
// Droits1, 350 (256 + 94) is right 94 of Droits2. Drapeau undoes the sum.
constexpr TypeDrapeau CDrapeauB = 256;

// The ways a table cell turns flags into an answer; TQuestions::Cellule evaluates them. A new
// value needs its case there, otherwise the cell refuses.
enum class TypeCellule : uint8_t {
  Faux,
  Vrai,
  HorsConsultation,
  // Any of the flags.
  UnDe,
  // All of the flags.
  TousDe,
  // No teacher is logged and the flag.
  SansProfesseurEt,
  // The first flag, or a teacher is logged and the second.
  OuProfesseurEt,
  // The first flag without a teacher, the second with one.
  SelonProfesseur,
};

// One answer of a table, as data. Nombre tells how many entries of Drapeaux count; the rest stay 0
// and are not read, which matters because 0 is itself a valid flag number.
struct TypeCelluleDroit {
  TypeCellule Genre = TypeCellule::Faux;
  uint8_t Nombre = 0;
  std::array<TypeDrapeau, 4> Drapeaux{};
  // Empty in the article tables: the kind's answer stands.
  constexpr bool Vide() const { return Genre == TypeCellule::Faux && Nombre == 0; }
};

// Counts the flags from the arguments; more than four do not compile. Their order matters for
// OuProfesseurEt and SelonProfesseur, which treat the first and the second differently.
template <class... D>
constexpr TypeCelluleDroit Cellule(TypeCellule AGenre, D... ADrapeaux) {
  return {AGenre, static_cast<uint8_t>(sizeof...(D)), {static_cast<TypeDrapeau>(ADrapeaux)...}};
}
constexpr TypeCelluleDroit Va = Cellule(TypeCellule::Vrai);
constexpr TypeCelluleDroit Fx = Cellule(TypeCellule::Faux);
constexpr TypeCelluleDroit HC = Cellule(TypeCellule::HorsConsultation);
// Has the same content as Fx, so Vide cannot tell them apart: in the article table a cell can
// defer to the kind or test flags, but a plain Fx there would not refuse.
constexpr TypeCelluleDroit Vd = {};
template <class... D>
constexpr TypeCelluleDroit A(D... n) {
  return Cellule(TypeCellule::UnDe, n...);
}
// Takes numbers of the second set and adds the 256 itself: B(46) stores 302. Cells built directly
// with Cellule must add CDrapeauB by hand, as rights 39 and 54 do.
template <class... D>
constexpr TypeCelluleDroit B(D... n) {
  return Cellule(TypeCellule::UnDe, (n + CDrapeauB)...);
}

// Kind questions: consult, create, modify, delete.
struct TypeLigneGenre {
  uint8_t Debut, Fin;
  TypeCelluleDroit Consulter, Creer, Modifier, Supprimer;
};

// Columns are consult, create, modify, delete. Some kinds gather others: kind 95 is consultable
// with any of the flags 198 to 201, which open kinds 96 to 99 one by one, and 101 does the same
// for 102 to 105. Sharing a flag ties kinds together: A(82) creates each of the kinds 8 to 19, so
// it cannot be withdrawn from one alone.
constexpr TypeLigneGenre CTableGenres[] = {
    {0, 0, Va, HC, HC, HC},
    {1, 1, Fx, Fx, Fx, Fx},
    {2, 3, A(1), A(3), A(4), A(5)},
    {4, 4, A(2), A(4), A(4), A(4)},
    {5, 5, B(46), B(49), B(50), B(51)},
    {6, 6, Va, B(130), B(130), B(130)},
    {7, 7, B(165), B(131), B(131), B(131)},
    {8, 8, A(78), A(82), A(83), A(96)},
    {9, 9, A(80), A(82), A(85), A(96)},
    {10, 10, A(78), A(82), A(87), A(96)},
    {11, 11, A(78), A(82), A(90), A(96)},
    {12, 12, A(78), A(82), A(91), A(96)},
    {13, 13, A(78), A(82), A(88), A(96)},
    {14, 14, A(78), A(82), A(89), A(96)},
    {15, 15, A(78), A(82), A(84), A(96)},
    {16, 16, A(78), A(82), A(92), A(96)},
    {17, 17, A(78), A(82), A(93), A(96)},
    {18, 18, A(78), A(82), A(94), A(96)},
    {19, 19, A(78), A(82), A(95), A(96)},
    {20, 20, B(31), B(35), B(36), B(45)},
    {21, 21, B(31), B(32), B(33), B(34)},
    {22, 22, B(31), B(35), B(44), B(45)},
    {23, 23, B(31), B(35), B(43), B(45)},
    {24, 24, B(31), B(35), B(41), B(45)},
    {25, 25, B(31), B(35), B(38), B(45)},
    {26, 26, B(31), B(35), B(40), B(45)},
    {27, 27, B(1), B(11), B(13), B(29)},
    {28, 28, B(1), B(8), B(9), B(10)},
    {29, 29, B(3), B(11), B(15), B(29)},
    {30, 30, B(4), B(11), B(16), B(29)},
    {31, 32, B(1), B(11), B(19), B(29)},
    {33, 33, B(1), B(11), B(14), B(29)},
    {34, 34, B(2), B(11), B(14), B(29)},
    {35, 35, B(5, 6), B(11), B(17, 18), B(29)},
    {36, 36, B(6), B(11), B(18), B(29)},
    {37, 37, B(5), B(11), B(17), B(29)},
    {38, 39, A(6), A(29), A(34), A(46)},
    {40, 40, A(19), A(29), A(39), A(46)},
    {41, 41, A(16), A(29), A(38), A(46)},
    {42, 42, A(13), A(30), A(36), A(46)},
    {43, 43, A(10), A(32), A(37), A(46)},
    {44, 44, A(7), A(29), A(35), A(46)},
    {45, 45, A(23), A(29), A(34), A(46)},
    {46, 46, A(26), A(29), A(34), A(46)},
    {47, 47, A(16), A(29), A(38), A(46)},
    {48, 48, A(97), A(110), A(98), A(113)},
    {49, 49, A(97), A(112), A(106), A(115)},
    {50, 50, A(97), A(110), A(99), A(113)},
    {51, 51, A(97), A(110), A(102), A(113)},
    {52, 52, A(97), A(110), A(103), A(113)},
    {53, 53, A(97), A(110), A(100), A(113)},
    {54, 54, A(97), A(111), A(101), A(114)},
    {55, 55, A(97), A(110), A(104), A(113)},
    {56, 56, A(97), A(110), A(105), A(113)},
    {57, 57, A(97), A(110), A(107), A(113)},
    {58, 58, A(97), A(110), A(108), A(113)},
    {59, 59, A(97), A(110), A(109), A(113)},
    {60, 60, A(97), A(110), A(98), A(113)},
    {61, 61, A(68), A(72), A(73), A(77)},
    {62, 62, A(70), A(72), A(75), A(77)},
    {63, 63, A(71), A(72), A(76), A(77)},
    {64, 64, A(69), A(72), A(74), A(77)},
    {65, 65, A(139), A(140), A(141), A(142)},
    {66, 66, A(59), A(62), A(63), A(67)},
    {67, 67, A(60), A(62), A(64), A(67)},
    {68, 69, A(61), A(62), A(65), A(67)},
    {70, 70, A(152), A(62), A(153), A(67)},
    {71, 71, A(59), A(62), A(66), A(67)},
    {72, 72, A(161), A(62), A(63), A(67)},
    {73, 73, Fx, Fx, B(168), Fx},
    {74, 74, Fx, Fx, B(169), Fx},
    {75, 75, A(128), A(130), A(131), A(133)},
    {76, 76, A(129), A(130), A(132), A(133)},
    {77, 77, A(134), A(136), A(137), A(138)},
    {78, 78, A(135), A(136), A(137), A(138)},
    {79, 79, A(47), A(53), A(54), A(58)},
    {80, 80, A(49), A(53), A(57), A(58)},
    {81, 81, A(50), A(53), A(56), A(58)},
    {82, 82, A(48), A(53), A(55), A(58)},
    {83, 83, B(132), B(131), B(131), B(131)},
    {84, 84, B(135), B(131), B(131), B(131)},
    {85, 86, B(138), B(131), B(131), B(131)},
    {87, 87, A(116), A(120), A(121), A(123)},
    {88, 88, A(117), A(120), A(121), A(123)},
    {89, 89, B(93), B(85), B(85), B(85)},
    {90, 90, B(90), B(84), B(84), B(84)},
    {91, 91, B(90), B(86), B(86), B(86)},
    {92, 93, B(89), B(88), B(87), B(88)},
    {94, 94, B(96), B(88), B(87), B(88)},
    {95, 95, B(198, 199, 200, 201), B(56, 57, 59, 188), B(60), B(61)},
    {96, 96, B(198), B(188), B(60), B(61)},
    {97, 97, B(199), B(56), B(60), B(61)},
    {98, 98, B(200), B(59), B(60), B(61)},
    {99, 99, B(201), B(57), B(60), B(61)},
    {100, 100, B(63), B(52), B(53), B(54)},
    {101, 101, B(194, 195, 196, 197), B(151, 152, 154, 189), B(155), B(156)},
    {102, 102, B(194), B(189), B(155), B(156)},
    {103, 103, B(195), B(151), B(155), B(156)},
    {104, 104, B(196), B(154), B(155), B(156)},
    {105, 105, B(197), B(152), B(155), B(156)},
    {106, 106, B(158), B(147), B(148), B(149)},
    {107, 107, B(182), B(185), B(185), B(185)},
};
// Bounds the indexes below and the test in TQuestions::Genre; a row for a kind beyond 107 requires
// raising it.
constexpr uint8_t CNombreGenresKIV = 108;
constexpr uint8_t CGenreCours = 107;

// The rows, by kind.
constexpr std::array<const TypeLigneGenre*, CNombreGenresKIV> IndexerGenres() {
  // Spreads each range over its kinds, so {2, 3, ...} gives kinds 2 and 3 the same row. It runs at
  // compile time, where a range going past the array is an error. If two rows overlap, the later
  // one wins without notice.
  std::array<const TypeLigneGenre*, CNombreGenresKIV> r{};
  for (const TypeLigneGenre& l : CTableGenres)
    for (int g = l.Debut; g <= l.Fin; ++g) r[g] = &l;
  return r;
}
constexpr auto CGenres = IndexerGenres();
// TQuestions::Genre follows the pointer without testing it and relies on this check.
static_assert(std::all_of(CGenres.begin(), CGenres.end(), [](auto p) { return p != nullptr; }),
              "every kind has its row");

// Functional rights 0 to 115.
constexpr TypeCelluleDroit CTableDroits[] = {
    Va,  // 0
    Fx,  // 1
    B(126),
    B(117),
    B(118),
    B(119),
    B(120),
    B(121),
    B(120),
    B(122),  // 2-9
    B(123),
    B(123),
    B(118),
    B(122),
    B(124),
    B(125),
    B(127),
    B(125),  // 10-17
    B(128),
    B(130),
    B(131),
    B(140),
    B(145),
    B(134),
    B(137),
    B(141),  // 18-25
    B(129),
    HC,
    B(73),
    B(76),
    B(69),
    B(74),
    B(77),
    B(70),  // 26-33
    B(71),
    B(72),
    B(79),
    B(68),
    A(87),                                                                 // 34-38
    Cellule(TypeCellule::OuProfesseurEt, CDrapeauB + 19, CDrapeauB + 26),  // 39
    B(44),
    A(87),                                                                 // 40-41
    Cellule(TypeCellule::OuProfesseurEt, CDrapeauB + 19, CDrapeauB + 26),  // 42
    B(44),
    B(142),
    B(143),
    B(144),
    B(144),
    A(4),
    B(87),
    B(84),  // 43-50
    B(86),
    B(85),
    B(88),                                                             // 51-53
    Cellule(TypeCellule::TousDe, CDrapeauB + 87, CDrapeauB + 94, 98),  // 54
    B(94),
    B(151, 152, 154, 189),
    B(151),
    B(154),
    B(152),
    B(189),  // 55-60
    B(56, 57, 59, 188),
    B(56),
    B(59),
    B(57),
    B(188),
    B(161),
    B(46),
    B(89),                                                    // 61-68
    Cellule(TypeCellule::SansProfesseurEt, CDrapeauB + 176),  // 69
    B(163),
    B(162),
    B(164),
    B(100),
    B(166),
    B(47),
    B(48),
    A(51),
    A(52),  // 70-78
    A(22),
    B(80),
    B(165),
    B(102),
    B(103),
    B(104),
    B(116),
    B(114),
    B(115),  // 79-87
    B(105),
    B(106),
    B(107),
    B(108),
    B(109),
    B(110),
    B(111),
    B(112),
    B(99),  // 88-96
    B(95),
    B(160),
    B(81),
    B(167),
    B(146),
    B(190, 191, 192, 193),  // 97-102
    B(190),
    B(191),
    B(192),
    B(193),
    B(192),
    B(177),
    B(178),
    B(179),                                                                   // 103-110
    Cellule(TypeCellule::SelonProfesseur, CDrapeauB + 168, CDrapeauB + 202),  // 111
    Cellule(TypeCellule::SelonProfesseur, CDrapeauB + 169, CDrapeauB + 203),  // 112
    A(109),
    B(171),
    B(172),  // 113-115
};
// A right is its position in the table, so a cell inserted in the middle would shift the meaning
// of all that follow. ADroitPrecise depends on positions 49 and 100, and CTableDroitsSCO on many
// others.
static_assert(std::size(CTableDroits) == 116, "rights 0 to 115");

// The flags of the article questions: consult own, consult team, create
// own, modify own, modify team, delete own.
struct TypeLigneArticle {
  uint8_t Genre;
  TypeCelluleDroit ConsulterPropre, ConsulterEquipe, CreerPropre, ModifierPropre, ModifierEquipe,
      SupprimerPropre;
};
// A filled cell replaces the kind's answer for that record, in both directions. For kind 27, a
// teacher holding flag 1 but not 7 may consult the others yet not himself; with 7 alone it is the
// reverse. ModifierEquipe is read for kind 107 only.
constexpr TypeLigneArticle CTableArticles[] = {
    {27, B(7), Vd, B(12), B(20), Vd, B(30)},
    {28, B(7), Vd, Vd, Vd, Vd, Vd},
    {29, B(7), Vd, B(12), B(22), Vd, B(30)},
    {30, B(7), Vd, B(12), B(24), Vd, B(30)},
    {31, B(7), Vd, B(12), B(26), Vd, B(30)},
    {32, B(7), Vd, B(12), B(27), Vd, B(30)},
    {33, B(7), Vd, B(12), B(28), Vd, B(30)},
    {34, B(7), Vd, B(12), B(21), Vd, B(30)},
    {35, B(7), Vd, B(12), B(23, 25), Vd, B(30)},
    {36, B(7), Vd, B(12), B(25), Vd, B(30)},
    {37, B(7), Vd, B(12), B(23), Vd, B(30)},
    {40, A(20), A(21), Vd, A(45), Vd, Vd},
    {41, A(17), A(18), Vd, A(44), Vd, Vd},
    {42, A(14), A(15), A(31), A(42), Vd, Vd},
    {43, A(11), A(12), A(33), A(43), Vd, Vd},
    {44, A(8), A(9), Vd, A(41), Vd, Vd},
    {45, A(24), A(25), Vd, Vd, Vd, Vd},
    {46, A(27), A(28), Vd, Vd, Vd, Vd},
    {47, A(17), A(18), Vd, A(44), Vd, Vd},
    {83, B(133), Vd, Vd, B(134), Vd, Vd},
    {84, B(136), Vd, Vd, B(137), Vd, Vd},
    {85, B(139), Vd, Vd, Vd, Vd, Vd},
    {88, A(118), A(119), Vd, Vd, Vd, Vd},
    {90, B(91), B(92), Vd, Vd, Vd, Vd},
    {91, B(91), B(92), Vd, Vd, Vd, Vd},
    {92, Vd, Vd, B(170), B(170), Vd, B(170)},
    {94, B(97), B(98), Vd, Vd, Vd, Vd},
    {107, B(183), B(184), B(186), B(186), B(187), B(186)},
};
constexpr std::array<const TypeLigneArticle*, CNombreGenresKIV> IndexerArticles() {
  // Kinds without a row keep a null pointer; unlike the kind index, this one is allowed to have
  // holes, and LigneArticle covers them.
  std::array<const TypeLigneArticle*, CNombreGenresKIV> r{};
  for (const TypeLigneArticle& l : CTableArticles) r[l.Genre] = &l;
  return r;
}
constexpr auto CArticles = IndexerArticles();
constexpr TypeLigneArticle CLigneArticleVide{};

const TypeLigneArticle& LigneArticle(uint8_t AGenre) {
  // The bound is tested before the index is used, as callers pass kinds unchecked. A kind without
  // a row gets the empty one, whose cells all leave the kind's answer standing.
  return AGenre < CNombreGenresKIV && CArticles[AGenre] ? *CArticles[AGenre] : CLigneArticleVide;
}

// The pupil group and the flag its article questions need.
constexpr bool EstGroupeEleve(uint8_t AGenre) {
  return AGenre == 67 || AGenre == 68 || AGenre == 69 || AGenre == 70 || AGenre == 72 ||
         AGenre == 76;
}
// Numbers of the first set. Call it only after EstGroupeEleve: the default stands for kind 76 and
// would answer 157 for any foreign kind.
constexpr uint8_t DrapeauArticleEleve(uint8_t AGenre) {
  switch (AGenre) {
    case 67:
      return 155;
    case 68:
    case 69:
      return 156;
    case 70:
      return 159;
    case 72:
      return 158;
    default:
      return 157;  // 76
  }
}

// The school-life kinds as timetable questions: none, the kind question on
// a timetable kind, the article question on one, a functional right.
enum class TypeRenvoiSCO : uint8_t { Aucun, Genre, Article, Droit };
struct TypeCelluleSCO {
  TypeRenvoiSCO Renvoi = TypeRenvoiSCO::Aucun;
  uint8_t Numero = 0;
};
// Placed in an article column, this cell asks about the kind and drops the record number, whereas
// Art passes the number on.
constexpr TypeCelluleSCO K(uint8_t n) {
  return {TypeRenvoiSCO::Genre, n};
}
constexpr TypeCelluleSCO Art(uint8_t n) {
  return {TypeRenvoiSCO::Article, n};
}
constexpr TypeCelluleSCO Dr(uint8_t n) {
  return {TypeRenvoiSCO::Droit, n};
}
constexpr TypeCelluleSCO Nn = {};

// Consult, consult an article, create, modify, modify an article, delete.
enum : uint8_t {
  // These values index the columns of CTableSCO, so their order must stay that of the cells in
  // each row.
  CSConsulter,
  CSConsulterArticle,
  CSCreer,
  CSModifier,
  CSModifierArticle,
  CSSupprimer
};
using TypeLigneSCO = std::array<TypeCelluleSCO, 6>;
// A Nn cell refuses, whatever the rights held. Rows 27 and 28 use two routes for a change: in
// general it is functional right 111 or 112, for one record it is the article question on kind 73
// or 74.
constexpr TypeLigneSCO CTableSCO[] = {
    {K(0), K(0), K(0), K(0), K(0), K(0)},        // 0
    {K(1), K(1), K(1), K(1), K(1), K(1)},        // 1
    {K(48), K(48), K(48), K(48), K(48), K(48)},  // 2
    {Nn, Nn, Nn, K(50), Nn, Nn},                 // 3
    {K(53), K(53), Nn, K(53), K(53), Nn},        // 4
    {K(51), K(51), Nn, K(51), K(51), Nn},        // 5
    {K(52), K(52), Nn, K(52), K(52), Nn},        // 6
    {K(2), K(2), K(2), K(2), Nn, K(2)},          // 7
    {Nn, Art(41), Nn, Nn, Art(41), Nn},          // 8
    {K(47), Art(47), Nn, K(47), Art(47), Nn},    // 9
    {Nn, Art(44), Nn, Nn, Art(44), Nn},          // 10
    {Nn, Art(40), Nn, Nn, Art(40), Nn},          // 11
    {Nn, Art(83), Nn, Nn, Art(83), Nn},          // 12
    {Nn, Art(84), Nn, Nn, Art(84), Nn},          // 13
    {Nn, Art(85), Nn, Nn, Art(85), Nn},          // 14
    {K(78), Nn, Nn, K(78), Nn, Nn},              // 15
    {Nn, Nn, K(75), Nn, Nn, K(75)},              // 16
    {K(76), Art(76), Nn, K(76), Nn, Nn},         // 17
    {Nn, Nn, Nn, Nn, Nn, Nn},                    // 18
    {K(66), Nn, Nn, Nn, Nn, Nn},                 // 19
    {K(69), Art(69), Nn, K(69), K(69), Nn},      // 20
    {K(70), Art(70), Nn, K(70), Art(70), Nn},    // 21
    {K(71), Nn, Nn, K(71), Nn, Nn},              // 22
    {K(67), Art(67), Nn, K(67), Nn, Nn},         // 23
    {K(68), Art(68), Nn, K(68), Nn, Nn},         // 24
    {Nn, Nn, Nn, Nn, Nn, Nn},                    // 25
    {Nn, Nn, Nn, Nn, Nn, Nn},                    // 26
    {Nn, Nn, Nn, Dr(111), Art(73), Nn},          // 27
    {Nn, Nn, Nn, Dr(112), Art(74), Nn},          // 28
    {Nn, K(14), K(14), K(14), K(14), K(14)},     // 29
    {K(6), K(6), K(6), K(6), K(6), K(6)},        // 30
};
constexpr uint8_t CNombreGenresSCO = 31;
static_assert(std::size(CTableSCO) == CNombreGenresSCO, "school-life kinds 0 to 30");

// The school-life rights as timetable rights; -1 never, -2 always.
constexpr int8_t CJamais = -1, CToujours = -2;
// The markers are negative to stay apart from the rights, which must fit in an int8_t. Example:
// school-life right 2 is timetable right 57, which tests flag 151 of the second set.
constexpr int8_t CTableDroitsSCO[] = {CToujours, CJamais, 57,      62,  58, 63,       59, 60,
                                      64,        65,      CJamais, 44,  45, 46,       18, 2,
                                      102,       111,     112,     113, 20, CToujours};
static_assert(std::size(CTableDroitsSCO) == 22, "school-life rights 0 to 21");

// A binary search: the set must be in ascending order, which Initialiser ensures for the filters.
bool Contient(const std::vector<uint32_t>& AEnsemble, uint32_t ANumero) {
  return std::binary_search(AEnsemble.begin(), AEnsemble.end(), ANumero);
}

}  // namespace

// --- The cells.

namespace {

bool Drapeau(const TypeDroitsKIV& ADroits, TypeDrapeau AD) {
  return AD >= CDrapeauB ? ADroits.Droits2.test(AD - CDrapeauB) : ADroits.Droits1.test(AD);
}

}  // namespace

// Evaluates table cells for a given rights object. Being nested, it can read FDroits, while the
// cell types stay private to this source.
class TDroitDeKIV::TQuestions {
 public:
  static bool Cellule(TDroitDeKIV& AD, const TypeCelluleDroit& AC) {
    const auto d = [&](int i) { return Drapeau(AD.FDroits, AC.Drapeaux[i]); };
    switch (AC.Genre) {
      case TypeCellule::Faux:
        return false;
      case TypeCellule::Vrai:
        return true;
      case TypeCellule::HorsConsultation:
        return !AD.EstEnConsultation();
      // One flag is enough. Kind 35 is consultable with flag 5 or flag 6 of the second set.
      case TypeCellule::UnDe:
        for (int i = 0; i < AC.Nombre; ++i)
          if (d(i)) return true;
        return false;
      case TypeCellule::TousDe:
        for (int i = 0; i < AC.Nombre; ++i)
          if (!d(i)) return false;
        return true;
      case TypeCellule::SansProfesseurEt:
        return !AD.EstProfesseur() && d(0);
      // Right 39 is granted by flag 19 of the second set to anyone, and by flag 26 to a logged
      // teacher only.
      case TypeCellule::OuProfesseurEt:
        return d(0) || (AD.EstProfesseur() && d(1));
      // Exactly one flag counts. For right 111 a teacher is judged on 202, anyone else on 168; a
      // teacher holding just 168 is refused.
      case TypeCellule::SelonProfesseur:
        return AD.EstProfesseur() ? d(1) : d(0);
    }
    return false;
  }
  // The article cell when it says something, else the kind's answer.
  static bool CelluleOu(TDroitDeKIV& AD, const TypeCelluleDroit& AC, bool AReponse) {
    return AC.Vide() ? AReponse : Cellule(AD, AC);
  }
  // The column comes as a pointer to member, so one function serves the four kind questions. The
  // bound test stands first and keeps a kind of 108 or more from reaching the index.
  static bool Genre(TDroitDeKIV& AD, uint8_t AGenre, TypeCelluleDroit TypeLigneGenre::*AColonne) {
    return AGenre < CNombreGenresKIV && Cellule(AD, CGenres[AGenre]->*AColonne);
  }
};

using Q = TDroitDeKIV::TQuestions;

// --- State.

TDroitDeKIV::TDroitDeKIV() : TObjetInterfacable(true) {}

// Replaces the whole state, so the object can be set up again for another user. The source and the
// teacher's number must be in place before the filters are computed from them.
void TDroitDeKIV::Initialiser(const TypeIdentiteDroits& AIdentite, const TypeDroitsKIV& ADroits,
                              std::shared_ptr<ISourceDroitsBase> ASource) {
  FSource = std::move(ASource);
  FDroits = ADroits;
  FStatut = AIdentite.Statut;
  FEstSuperviseur = AIdentite.EstSuperviseur;
  FNumeroProfesseur = AIdentite.NumeroProfesseur;
  // Needed on its own: for a user who is no teacher, or without a source, nothing below refills
  // the filters and the previous teacher's would remain.
  for (auto& f : FFiltres) f.clear();
  if (FNumeroProfesseur != 0 && FSource) {
    FSource->CalculerFiltres(FNumeroProfesseur, FFiltres);
    // The source promises sorted sets; the searches rely on it.
    for (auto& f : FFiltres) {
      // The sort must precede unique, which drops adjacent duplicates only: 7, 3, 7 becomes 3, 7.
      std::sort(f.begin(), f.end());
      f.erase(std::unique(f.begin(), f.end()), f.end());
    }
  }
  // A teacher's number takes precedence: NumeroUtilisateur is then ignored and NumeroProfil is
  // read as a teacher profile. Otherwise the same field is read as a user group.
  if (FNumeroProfesseur != 0) {
    FUtilisateur = {GPDP_Professeur, FNumeroProfesseur};
    FProfil = {GPDP_ProfilProfesseur, AIdentite.NumeroProfil};
  } else {
    FUtilisateur = {GPDP_Utilisateur, AIdentite.NumeroUtilisateur};
    FProfil = {GPDP_GroupeUtilisateur, AIdentite.NumeroProfil};
  }
}

// Rights and identity stay, so kind questions go on answering. Membership tests then fail for any
// real record number, and the questions that need the source fall back on their refusals.
void TDroitDeKIV::OublierBase() {
  FSource.reset();
  for (auto& f : FFiltres) f.clear();
}

// Any status other than the two that allow changes counts as consultation, so an unexpected value
// gives fewer rights, not more.
bool TDroitDeKIV::EstEnConsultation() {
  return FStatut != CStatutDroitAutoriseModif && FStatut != CStatutDroitAutoriseModifRestreinte;
}

bool TDroitDeKIV::DansFiltre(TypeGenreFiltrageAffichage AFiltre, uint32_t ANumero) const {
  // CArticleQuelconque passes even when the filter is empty, which leaves the flag alone to decide
  // in the questions about at least one record.
  return ANumero == CArticleQuelconque || Contient(FFiltres[AFiltre], ANumero);
}

uint32_t TDroitDeKIV::PremierMembreEquipe() const {
  // The smallest number, as the filter is sorted. Callers read 0 as no team and skip the question.
  const auto& e = FFiltres[eGFA_MonEquipePedagogiquePP];
  return e.empty() ? 0 : e.front();
}

bool TDroitDeKIV::GetProfil(TypePrecisionDroitPour& APour) {
  // The profile is written even when the answer is False; the caller must look at the result
  // before using it.
  APour = FProfil;
  return FProfil.NumeroPour != 0;
}

bool TDroitDeKIV::GetUtilisateur(TypePrecisionDroitPour& APour, bool ASaufSuperviseur) {
  // The supervisor's number is written too, although ASaufSuperviseur makes the answer False.
  APour = FUtilisateur;
  return FUtilisateur.NumeroPour != 0 && !(ASaufSuperviseur && FEstSuperviseur);
}

// --- Kind questions.

bool TDroitDeKIV::PeutConsulterKIV(uint8_t AGenre) {
  return Q::Genre(*this, AGenre, &TypeLigneGenre::Consulter);
}
bool TDroitDeKIV::PeutCreerKIV(uint8_t AGenre) {
  return Q::Genre(*this, AGenre, &TypeLigneGenre::Creer);
}
bool TDroitDeKIV::PeutModifierKIV(uint8_t AGenre) {
  return Q::Genre(*this, AGenre, &TypeLigneGenre::Modifier);
}
bool TDroitDeKIV::PeutSupprimerKIV(uint8_t AGenre) {
  return Q::Genre(*this, AGenre, &TypeLigneGenre::Supprimer);
}

bool TDroitDeKIV::PeutChanger(uint8_t AGenre) {
  // The kinds singled out here have the same cell in their create, modify and delete columns, so
  // one test stands for three. If one of those rows changes in CTableGenres, its case must follow.
  switch (AGenre) {
    case 0:
      return !EstEnConsultation();
    case 1:
      return false;
    case 6:
      return DroitB(130);
    case 7:
      return DroitB(131);
    default:
      return PeutCreerKIV(AGenre) || PeutModifierKIV(AGenre) || PeutSupprimerKIV(AGenre);
  }
}

bool TDroitDeKIV::ADroitKIV(uint8_t ADroit) {
  return ADroit < std::size(CTableDroits) && Q::Cellule(*this, CTableDroits[ADroit]);
}

// --- Article questions.

bool TDroitDeKIV::PeutConsulterArticleKIV(uint8_t AGenre, uint32_t ANumero) {
  bool r = PeutConsulterKIV(AGenre);
  // Number 0 names no record, and a user who is not a teacher has no own or team records: the
  // kind's answer is final for both.
  if (ANumero == 0 || !EstProfesseur()) return r;
  // For a teacher the kind's answer does not count here: he needs the pupil flag and the pupil in
  // his filter. For kind 67 and pupil 1200 that means flag 155 and 1200 among eGFA_MesEleves. It
  // comes before the own-record test, so a pupil bearing the teacher's number is not taken for
  // him.
  if (EstGroupeEleve(AGenre))
    return DroitA(DrapeauArticleEleve(AGenre)) && DansFiltre(eGFA_MesEleves, ANumero);
  const TypeLigneArticle& l = LigneArticle(AGenre);
  if (ANumero == FNumeroProfesseur) return Q::CelluleOu(*this, l.ConsulterPropre, r);
  if (AGenre == 47) {
    // Overwrites the kind's answer. From here on, a record of kind 47 that is neither a
    // colleague's nor in the team is refused, and an empty team cell would refuse as well.
    r = DroitA(154) && DansFiltre(eGFA_MesCollegues, ANumero);
    if (r) return true;
  }
  // Outside the team the kind decides. Inside it, a filled team cell replaces the kind's answer
  // and may refuse what the kind allows.
  if (!DansFiltre(eGFA_MonEquipePedagogiquePP, ANumero)) return r;
  return Q::CelluleOu(*this, l.ConsulterEquipe, r);
}

bool TDroitDeKIV::PeutCreerArticle(uint8_t AGenre, uint32_t ANumero) {
  const bool r = PeutCreerKIV(AGenre);
  // No EstProfesseur test is needed: without a teacher FNumeroProfesseur is 0, and number 0 has
  // already been sent back to the kind.
  if (ANumero == 0 || ANumero != FNumeroProfesseur) return r;
  return Q::CelluleOu(*this, LigneArticle(AGenre).CreerPropre, r);
}

bool TDroitDeKIV::PeutModifierArticleKIV(uint8_t AGenre, uint32_t ANumero) {
  const bool r = PeutModifierKIV(AGenre);
  // Handled before the test on number 0: for these kinds a teacher is judged on his flag and his
  // pupils alone, so 0 finds no pupil and is normally refused, even if the kind's flag is held.
  // Kind 70 looks in eGFA_MesElevesPP, 73 and 74 in eGFA_MesEleves.
  if (AGenre == 70 || AGenre == 73 || AGenre == 74) {
    if (!EstProfesseur()) return r;
    if (AGenre == 70) return DroitA(160) && DansFiltre(eGFA_MesElevesPP, ANumero);
    return DroitB(AGenre == 73 ? 202 : 203) && DansFiltre(eGFA_MesEleves, ANumero);
  }
  if (ANumero == 0 || !EstProfesseur()) return r;
  const TypeLigneArticle& l = LigneArticle(AGenre);
  if (ANumero == FNumeroProfesseur) return Q::CelluleOu(*this, l.ModifierPropre, r);
  // Uses Cellule and not CelluleOu: for a team member's course, flag 187 decides alone and the
  // kind's answer is dropped. The own-record test comes first, so a teacher who belongs to his own
  // team is judged on ModifierPropre.
  if (AGenre == CGenreCours && DansFiltre(eGFA_MonEquipePedagogiquePP, ANumero))
    return Q::Cellule(*this, l.ModifierEquipe);
  return r;
}

bool TDroitDeKIV::PeutSupprimerArticle(uint8_t AGenre, uint32_t ANumero) {
  const bool r = PeutSupprimerKIV(AGenre);
  if (ANumero == 0 || ANumero != FNumeroProfesseur) return r;
  return Q::CelluleOu(*this, LigneArticle(AGenre).SupprimerPropre, r);
}

bool TDroitDeKIV::PeutChangerArticle(uint8_t AGenre, uint32_t ANumero) {
  return PeutCreerArticle(AGenre, ANumero) || PeutModifierArticleKIV(AGenre, ANumero) ||
         PeutSupprimerArticle(AGenre, ANumero);
}

bool TDroitDeKIV::PeutAgir(uint8_t AAction, uint8_t AGenre, uint32_t ANumero) {
  // The top bit is dropped, so 0x81 is action 1; what remains above 4 is refused.
  switch (AAction & 0x7F) {
    case 0:
      return PeutConsulterArticleKIV(AGenre, ANumero);
    case 1:
      return PeutModifierArticleKIV(AGenre, ANumero);
    case 2:
      return PeutCreerArticle(AGenre, ANumero);
    case 3:
      return PeutSupprimerArticle(AGenre, ANumero);
    case 4:
      return PeutChangerArticle(AGenre, ANumero);
    default:
      return false;
  }
}

bool TDroitDeKIV::PeutAgirSurUnArticleKIV(uint8_t AAction, uint8_t AGenre) {
  const uint8_t action = AAction & 0x7F;
  // With larger values gone, the default of the switch below can only be action 4.
  if (action > 4) return false;
  const uint32_t premier = PremierMembreEquipe();
  // The article question for the teacher himself or for the first member
  // of his team.
  const auto pourSoiOuEquipe = [&](auto AQuestion) {
    // Without a teacher the number passed is 0, which the article questions answer with the kind's
    // right, so no separate case is needed.
    return (this->*AQuestion)(AGenre, FNumeroProfesseur) ||
           (premier != 0 && (this->*AQuestion)(AGenre, premier));
  };
  switch (action) {
    case 0:
      if (PeutConsulterKIV(AGenre)) return true;
      // For a teacher this comes down to the pupil flag, as the number meaning any record passes
      // the filter. The own and team questions would make no sense for pupils.
      if (EstGroupeEleve(AGenre)) return PeutConsulterArticleKIV(AGenre, CArticleQuelconque);
      return pourSoiOuEquipe(&TDroitDeKIV::PeutConsulterArticleKIV) ||
             (EstProfesseur() && AGenre == 47 &&
              PeutConsulterArticleKIV(AGenre, CArticleQuelconque));
    case 1:
      if (PeutModifierKIV(AGenre)) return true;
      // Must stand before the test on the pupil group, which includes kind 70 and would refuse it.
      // For the other pupil kinds a teacher has no right on single records, so the kind's refusal
      // is final.
      if ((AGenre == 70 || AGenre == 73 || AGenre == 74) &&
          PeutModifierArticleKIV(AGenre, CArticleQuelconque))
        return true;
      if (EstGroupeEleve(AGenre)) return false;
      return pourSoiOuEquipe(&TDroitDeKIV::PeutModifierArticleKIV);
    case 2:
      return PeutCreerKIV(AGenre) || pourSoiOuEquipe(&TDroitDeKIV::PeutCreerArticle);
    case 3:
      return PeutSupprimerKIV(AGenre) || pourSoiOuEquipe(&TDroitDeKIV::PeutSupprimerArticle);
    default:
      return PeutChanger(AGenre) || pourSoiOuEquipe(&TDroitDeKIV::PeutChangerArticle);
  }
}

// --- Weeks, filters.

bool TDroitDeKIV::GetLimitesSemaines(uint8_t AMode, uint32_t& ALimite1, uint32_t& ALimite2) {
  // Turned to unsigned before min, so a negative number counts as very large: between -1 and 4 the
  // smaller is 4.
  const auto n = [](int32_t AValeur) { return static_cast<uint32_t>(AValeur); };
  ALimite1 = ALimite2 = 52;
  // Flag 94 lifts the first pair of numbers and flag 180 the second. With both off, each limit is
  // the smaller of its two: 10 and 3 against 4 and 8 give 4 and 3. With both on, 52 and 52 stay.
  if (AMode == 1) {
    const bool r = !DroitB(180);
    if (DroitB(94)) {
      if (r) {
        ALimite1 = n(FDroits.Nombre3);
        ALimite2 = n(FDroits.Nombre4);
      }
      return r;
    }
    if (r) {
      ALimite1 = std::min(n(FDroits.Nombre1), n(FDroits.Nombre3));
      ALimite2 = std::min(n(FDroits.Nombre2), n(FDroits.Nombre4));
      return true;
    }
    // False does not mean 52 here: the first pair still goes out although the answer is False, so
    // callers must not ignore the limits.
    ALimite1 = n(FDroits.Nombre1);
    ALimite2 = n(FDroits.Nombre2);
    return false;
  }
  const bool r = !DroitB(94);
  if (r) {
    ALimite1 = n(FDroits.Nombre1);
    ALimite2 = n(FDroits.Nombre2);
  }
  return r;
}

bool TDroitDeKIV::GetFiltre(uint8_t AFiltre, std::vector<uint32_t>& ANumeros) {
  // Emptied first, so a refusal leaves no numbers from an earlier call. A teacher with an empty
  // filter gets True and no members.
  ANumeros.clear();
  if (!EstProfesseur() || AFiltre >= CNombreFiltresAffichage) return false;
  ANumeros = FFiltres[AFiltre];
  return true;
}

void TDroitDeKIV::FiltrerArticlesConsultables(std::span<const uint32_t> ANumeros,
                                              const TypeEnsembleGenresKIV& AGenres,
                                              std::vector<uint32_t>& AResultat) {
  // The result is emptied before the numbers are read, so AResultat must not be the vector that
  // ANumeros looks at.
  AResultat.clear();
  // The kinds are gathered once instead of scanning the bits again for each number. Kinds 108 to
  // 111 pass this loop but have no row, so they add nothing.
  std::vector<uint8_t> genres;
  for (uint8_t g = 0; g < 112; ++g)
    if (AGenres.test(g)) genres.push_back(g);
  if (genres.empty()) return;
  for (uint32_t n : ANumeros)
    for (uint8_t g : genres)
      if (PeutConsulterArticleKIV(g, n)) {
        AResultat.push_back(n);
        // One consultable kind is enough, and stopping here avoids repeats across kinds. Repeats
        // within ANumeros remain and are removed below: 9, 4, 9 ends as 4, 9.
        break;
      }
  std::sort(AResultat.begin(), AResultat.end());
  AResultat.erase(std::unique(AResultat.begin(), AResultat.end()), AResultat.end());
}

// --- Questions that read the base.

bool TDroitDeKIV::PeutSurCours(bool AModification, uint32_t ANumeroCours) {
  // From the cheapest test to the dearest: the kind's right settles it alone, then a user with no
  // possible record is refused, and only then is the source read.
  if (AModification ? PeutModifierKIV(CGenreCours) : PeutConsulterKIV(CGenreCours)) return true;
  if (!PeutAgirSurUnArticleKIV(AModification ? 1 : 0, CGenreCours)) return false;
  if (!FSource) return false;
  const auto q = [&](uint32_t n) {
    return AModification ? PeutModifierArticleKIV(CGenreCours, n)
                         : PeutConsulterArticleKIV(CGenreCours, n);
  };
  // A course is judged through its teachers: one who is the logged teacher, or in his team, with
  // the matching flag is enough.
  for (uint32_t p : FSource->ProfesseursDuCours(ANumeroCours))
    if (q(p)) return true;
  // Reached only when no current teacher gave access; the list of teachers with a deletion is then
  // tried in the same way.
  if (FSource->EstRemplacementSansSubstitut(ANumeroCours))
    for (uint32_t p : FSource->ProfesseursAvecSuppression(ANumeroCours))
      if (q(p)) return true;
  return false;
}

bool TDroitDeKIV::ADroitPrecise(uint8_t AGenre, uint32_t ANumero) {
  TypePrecisionDroitPour u;
  if (AGenre == 0) {
    if (ADroitKIV(49)) return true;
    // GetUtilisateur serves only as a test here, u being discarded: it turns away a user without
    // number and the supervisor, who can pass by right 49 alone.
    if (ANumero == 0 || !GetUtilisateur(u, true) || EstEnConsultation() || !FSource) return false;
    const TypePrecisionDroitSur sur{GPDS_Cours, ANumero};
    // A precision given to the user himself is enough; his profile is asked next, and only if it
    // has a number.
    if (FSource->APrecision(GPD_SuppressionCours, sur, FUtilisateur)) return true;
    TypePrecisionDroitPour p;
    return GetProfil(p) && FSource->APrecision(GPD_SuppressionCours, sur, p);
  }
  if (AGenre != 1 || !ADroitKIV(100)) return false;
  // Without a base nothing can be told: refused.
  if (!FSource) return false;
  // Precisions restrict teachers only. Any other user holding right 100 passes, and so does the
  // supervisor, whom GetUtilisateur answers with False.
  if (!EstProfesseur() || !GetUtilisateur(u, true)) return true;
  if (ANumero == 0) return FSource->APrecisionDeGenre(GPD_ReservationSalleHebdo, FUtilisateur);
  if (FSource->APrecision(GPD_ReservationSalleHebdo, {GPDS_Salle, ANumero}, FUtilisateur))
    return true;
  // A room may be covered through its group; 0 means it has none, and the answer is then no.
  const uint32_t groupe = FSource->GroupeDeSalles(ANumero);
  return groupe != 0 &&
         FSource->APrecision(GPD_ReservationSalleHebdo, {GPDS_Salle, groupe}, FUtilisateur);
}

// --- IDroitDeSCO.

bool TDroitDeKIV::QuestionSCO(uint8_t AGenre, uint8_t AColonne, uint32_t ANumero) {
  if (AGenre >= CNombreGenresSCO) return false;
  // AColonne is not checked: it must be one of the CS values.
  const TypeCelluleSCO c = CTableSCO[AGenre][AColonne];
  const uint8_t g = c.Numero;
  switch (c.Renvoi) {
    case TypeRenvoiSCO::Aucun:
      return false;
    case TypeRenvoiSCO::Droit:
      // The record number and the column play no further part: the functional right is the whole
      // answer.
      return ADroitKIV(g);
    case TypeRenvoiSCO::Genre:
    case TypeRenvoiSCO::Article:
      break;
  }
  // Tells whether the number goes on. For school-life kind 20, consulting a record asks about that
  // record of kind 69, while changing it asks about kind 69 as a whole.
  const bool article = c.Renvoi == TypeRenvoiSCO::Article;
  switch (AColonne) {
    case CSConsulter:
      return PeutConsulterKIV(g);
    case CSConsulterArticle:
      return article ? PeutConsulterArticleKIV(g, ANumero) : PeutConsulterKIV(g);
    case CSCreer:
      return PeutCreerKIV(g);
    case CSModifier:
      return PeutModifierKIV(g);
    case CSModifierArticle:
      return article ? PeutModifierArticleKIV(g, ANumero) : PeutModifierKIV(g);
    default:
      return PeutSupprimerKIV(g);
  }
}

bool TDroitDeKIV::PeutConsulterSCO(uint8_t AGenre) {
  // The top bit is cleared before the lookup, so 0x87 asks about kind 7. The other wrappers do the
  // same.
  return QuestionSCO(AGenre & 0x7F, CSConsulter, 0);
}
bool TDroitDeKIV::PeutConsulterArticleSCO(uint8_t AGenre, uint32_t ANumero) {
  return QuestionSCO(AGenre & 0x7F, CSConsulterArticle, ANumero);
}
bool TDroitDeKIV::PeutCreerSCO(uint8_t AGenre) {
  return QuestionSCO(AGenre & 0x7F, CSCreer, 0);
}
bool TDroitDeKIV::PeutModifierSCO(uint8_t AGenre) {
  return QuestionSCO(AGenre & 0x7F, CSModifier, 0);
}
bool TDroitDeKIV::PeutModifierArticleSCO(uint8_t AGenre, uint32_t ANumero) {
  return QuestionSCO(AGenre & 0x7F, CSModifierArticle, ANumero);
}
bool TDroitDeKIV::PeutSupprimerSCO(uint8_t AGenre) {
  return QuestionSCO(AGenre & 0x7F, CSSupprimer, 0);
}

bool TDroitDeKIV::ADroitSCO(uint8_t ADroit) {
  const uint8_t d = ADroit & 0x7F;
  if (d >= std::size(CTableDroitsSCO)) return false;
  const int8_t k = CTableDroitsSCO[d];
  // The markers must be dealt with before the conversion to unsigned, which would turn -1 into
  // 255. Right 16 gives 102, granted by any of the flags 190 to 193.
  return k == CToujours || (k != CJamais && ADroitKIV(static_cast<uint8_t>(k)));
}

bool TDroitDeKIV::EstAutorise(uint8_t AControle, uint32_t ANumero) {
  switch (AControle) {
    case 0:
      // Number 0 stands for the logged teacher himself; another teacher's number is refused.
      return EstProfesseur() && (ANumero == 0 || ANumero == FNumeroProfesseur);
    case 2:
      // Tested before the teacher case and the manager, so the supervisor passes even when no
      // manager is available. ANumero is not looked at for this control.
      if (FEstSuperviseur) return true;
      if (EstProfesseur()) return false;
      // The server's manager accepts every data server.
      return GetGestionUtilisateurConnecte() != nullptr;
    case 3:
      return EstAutorise(2, 0) && !EstEnConsultation();
    default:
      return false;
  }
}

bool TDroitDeKIV::PeutAgirSurUnArticleSCO(uint8_t AAction, uint8_t AGenre) {
  // Only consult and modify exist here. Neither the action nor the kind is masked, unlike in the
  // simple questions: kind 0x87 is out of range and refused.
  if (AAction > 1) return false;
  const uint32_t premier = PremierMembreEquipe();
  const auto pourSoiOuEquipe = [&](uint8_t AColonne) {
    // Without a teacher the number is 0, so an Art cell falls back on the kind's right. That is
    // how school-life kind 8, whose general column is empty, can still be granted to other users.
    return QuestionSCO(AGenre, AColonne, FNumeroProfesseur) ||
           (premier != 0 && QuestionSCO(AGenre, AColonne, premier));
  };
  if (AAction == 0) {
    if (QuestionSCO(AGenre, CSConsulter, 0)) return true;
    // The school-life kinds whose article cell leads to a pupil kind: 76, 69, 70, 67 and 68. They
    // take the same path as in PeutAgirSurUnArticleKIV; a row of CTableSCO redirected to a pupil
    // kind must be added here.
    if (AGenre == 17 || AGenre == 20 || AGenre == 21 || AGenre == 23 || AGenre == 24)
      return QuestionSCO(AGenre, CSConsulterArticle, CArticleQuelconque);
    return pourSoiOuEquipe(CSConsulterArticle) ||
           (EstProfesseur() && AGenre == 9 &&
            QuestionSCO(AGenre, CSConsulterArticle, CArticleQuelconque));
  }
  if (QuestionSCO(AGenre, CSModifier, 0)) return true;
  // These lead to kinds 70, 73 and 74, where a teacher's right rests on his pupils; the any-record
  // number reduces the question to his flag.
  if (AGenre == 21 || AGenre == 27 || AGenre == 28)
    return QuestionSCO(AGenre, CSModifierArticle, CArticleQuelconque);
  return pourSoiOuEquipe(CSModifierArticle);
}

// --- The locator.

IPtr<IDroitDeKIV> GetDroitDeKIV() {
  return GetExtensionTypee<IDroitDeKIV>();
}
IPtr<IDroitDeSCO> GetDroitDeSCO() {
  return GetExtensionTypee<IDroitDeSCO>();
}

}  // namespace tessaron
