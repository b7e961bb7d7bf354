// The lessons of a complex course as a pure function of the distribution,
// the rules of each mode, and the check of every index against its array.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "school/courses/ImplServiceSco_CoursComplexe.h"
#include "school/interfaces/core/ExceptionsServicesSco.h"

namespace tessaron {
namespace essai_cours_complexe_calcul {
namespace {

// Checks three functions that work on plain values, with no base or service. CalculerSeances turns
// a mode and its figures into a list of lessons, VerifierModeRepartition accepts, declines or
// throws for the same kind of figures, and SeancesCoherentes tests a list of lessons against the
// arrays it points into. Each test walks a table of named cases, so a new rule is covered by
// adding an entry. The last test also feeds a computed list into the coherence check, because the
// computation itself can produce an index out of range.
constexpr TypeGenrePeriode A = TypeGenrePeriode::SemaineA;
constexpr TypeGenrePeriode Bq = TypeGenrePeriode::SemaineB;
constexpr TypeGenrePeriode AB = TypeGenrePeriode::SemaineAB;

struct TCasSeances {
  const char* Nom;
  TypeModeRepartitionCours Mode;
  uint32_t D;
  TypeGenrePeriode P;
  int32_t G, NbProfs, NbRess;
  std::vector<TypeSeance> Attendu;
};

// Lists are compared as text, so a mismatch prints the whole list in a readable form. The order of
// the lessons counts, as does each of the five fields.
std::string Texte(const std::vector<TypeSeance>& AS) {
  std::string r;
  for (const TypeSeance& s : AS)
    r += "(" + std::to_string(s.IPrecProf) + "," + std::to_string(s.IPrecGroupe) + "," +
         std::to_string(int(s.Frequence)) + "," + std::to_string(s.PlaceRelative) + "," +
         std::to_string(s.Duree) + ")";
  return r;
}

TEST(CalculerSeances, ChaqueMode) {
  // In the standard modes teacher i takes group i for the full length. In alternation the length
  // is split by whole division and the last lesson takes the rest: 7 over three groups gives 2, 2
  // and 3, at places 0, 2 and 4. Each teacher starts with the group of their own index and wraps
  // round, so teacher 1 sees groups 1, 2, then 0. The fortnight modes swap the groups between
  // weeks A and B instead of, or as well as, within the lesson.
  const std::vector<TCasSeances> LCas = {
      {"quelconque: rien", rModeRepartitionQuelconque, 4, AB, 2, 2, 0, {}},
      {"std, un prof", rModeRepartitionStd, 3, AB, 2, 1, 0, {{0, 0, AB, 0, 3}}},
      {"std, trois profs",
       rModeRepartitionStd,
       3,
       A,
       3,
       3,
       0,
       {{0, 0, A, 0, 3}, {1, 1, A, 0, 3}, {2, 2, A, 0, 3}}},
      {"std permutable, deux profs",
       rModeRepartitionStdPermutable,
       2,
       AB,
       2,
       2,
       0,
       {{0, 0, AB, 0, 2}, {1, 1, AB, 0, 2}}},
      {"quinzaines, deux profs",
       rModeRepartitionQuinzaines,
       2,
       AB,
       2,
       2,
       0,
       {{0, 0, A, 0, 2}, {0, 1, Bq, 0, 2}, {1, 1, A, 0, 2}, {1, 0, Bq, 0, 2}}},
      {"quinzaines, un prof",
       rModeRepartitionQuinzaines,
       2,
       AB,
       2,
       1,
       0,
       {{0, 0, A, 0, 2}, {0, 1, Bq, 0, 2}}},
      // The formula reaches group -1 from the fifth lesson: the check refuses it.
      {"quinzaines, trois profs",
       rModeRepartitionQuinzaines,
       1,
       AB,
       2,
       3,
       0,
       {{0, 0, A, 0, 1},
        {0, 1, Bq, 0, 1},
        {1, 1, A, 0, 1},
        {1, 0, Bq, 0, 1},
        {2, -1, A, 0, 1},
        {2, -2, Bq, 0, 1}}},
      {"alternance, un prof, durée 3",
       rModeRepartitionAlternance,
       3,
       AB,
       2,
       1,
       0,
       {{0, 0, AB, 0, 1}, {0, 1, AB, 1, 2}}},
      {"alternance, 3x3 sur 7",
       rModeRepartitionAlternance,
       7,
       AB,
       3,
       3,
       0,
       {{0, 0, AB, 0, 2},
        {0, 1, AB, 2, 2},
        {0, 2, AB, 4, 3},
        {1, 1, AB, 0, 2},
        {1, 2, AB, 2, 2},
        {1, 0, AB, 4, 3},
        {2, 2, AB, 0, 2},
        {2, 0, AB, 2, 2},
        {2, 1, AB, 4, 3}}},
      {"alternance, 2x2 sur 5",
       rModeRepartitionAlternance,
       5,
       A,
       2,
       2,
       0,
       {{0, 0, A, 0, 2}, {0, 1, A, 2, 3}, {1, 1, A, 0, 2}, {1, 0, A, 2, 3}}},
      {"alternance quinzaines sur 3",
       rModeRepartitionAlternanceQuinzaines,
       3,
       AB,
       2,
       2,
       0,
       {{0, 0, A, 0, 1},
        {0, 1, A, 1, 2},
        {0, 1, Bq, 0, 1},
        {0, 0, Bq, 1, 2},
        {1, 1, A, 0, 1},
        {1, 0, A, 1, 2},
        {1, 0, Bq, 0, 1},
        {1, 1, Bq, 1, 2}}},
      {"quinzaines classes, un prof, deux ressources",
       rModeRepartitionQuinzainesClasses,
       2,
       AB,
       2,
       1,
       2,
       {{0, 0, A, 0, 2}, {0, 1, Bq, 0, 2}}},
      {"quinzaines classes, un prof, une ressource",
       rModeRepartitionQuinzainesClasses,
       2,
       AB,
       2,
       1,
       1,
       {{0, 0, A, 0, 2}, {0, 0, Bq, 0, 2}}},
      {"quinzaines classes, deux profs, une ressource",
       rModeRepartitionQuinzainesClasses,
       2,
       AB,
       2,
       2,
       1,
       {{0, 0, A, 0, 2}, {1, 0, Bq, 0, 2}}},
      {"quinzaines classes, deux profs, trois ressources",
       rModeRepartitionQuinzainesClasses,
       2,
       AB,
       2,
       2,
       3,
       {{0, 0, A, 0, 2}, {0, 1, Bq, 0, 2}, {1, 1, A, 0, 2}, {1, 0, Bq, 0, 2}}},
  };
  for (const TCasSeances& c : LCas) {
    SCOPED_TRACE(c.Nom);
    // NbRess matters in the mode by classes: with one resource each lesson uses group 0, and two
    // teachers then share the weeks, one taking A and the other B.
    EXPECT_EQ(Texte(CalculerSeances(c.Mode, c.D, c.P, c.G, c.NbProfs, c.NbRess)), Texte(c.Attendu));
  }
}

// Texte is read only when an exception is expected, so the other cases leave it null.
struct TCasMode {
  const char* Nom;
  TypeModeRepartitionCours Mode;
  uint32_t D;
  TypeGenrePeriode P;
  int32_t G, NbProfs;
  int Attendu;  // 0 false, 1 true, else the text raised
  const char16_t* Texte;
};

TEST(VerifierModeRepartition, SelonLeMode) {
  // T1 answers a fortnight mode on a course that is itself held in week A or week B alone.
  const char16_t* T1 =
      u"Le mode de répartition \"standard quinzaine\" ne peut pas être affecté à un cours en "
      u"quinzaine.";
  const char16_t* T2 =
      u"Le mode de répartition \"Standard quinzaine\" ne peut être affecté qu'à des cours ayant "
      u"obligatoirement 2 "
      u"professeurs.";
  // T3 answers a length too short to alternate.
  const char16_t* T3 =
      u"La durée du cours est insuffisante pour le mode de répartition \"Alterner les groupes\".";
  // With three teachers and three groups, alternation needs one unit per group: a length of 3
  // passes and 2 is refused. With one teacher a length of 2 is enough, even with five groups, and
  // 1 is refused. Mode 7 lies outside the known modes and has its own text.
  const std::vector<TCasMode> LCas = {
      {"quelconque", rModeRepartitionQuelconque, 2, AB, 2, 2, 0, nullptr},
      {"std", rModeRepartitionStd, 1, A, 5, 1, 1, nullptr},
      {"std permutable", rModeRepartitionStdPermutable, 1, A, 5, 1, 1, nullptr},
      {"quinzaines", rModeRepartitionQuinzaines, 1, AB, 2, 2, 1, nullptr},
      {"quinzaines sur cours A", rModeRepartitionQuinzaines, 1, A, 2, 2, 2, T1},
      {"quinzaines à 3 groupes", rModeRepartitionQuinzaines, 1, AB, 3, 2, 2, T2},
      {"quinzaines classes sur cours B", rModeRepartitionQuinzainesClasses, 1, Bq, 2, 2, 2, T1},
      {"quinzaines classes à 1 groupe", rModeRepartitionQuinzainesClasses, 1, AB, 1, 1, 2, T2},
      {"alternance un prof durée 2", rModeRepartitionAlternance, 2, AB, 5, 1, 1, nullptr},
      {"alternance un prof durée 1", rModeRepartitionAlternance, 1, AB, 1, 1, 2, T3},
      {"alternance 3 groupes durée 3", rModeRepartitionAlternance, 3, AB, 3, 3, 1, nullptr},
      {"alternance 3 groupes durée 2", rModeRepartitionAlternance, 2, AB, 3, 3, 2, T3},
      {"alternance quinzaines", rModeRepartitionAlternanceQuinzaines, 2, AB, 2, 2, 1, nullptr},
      {"alternance quinzaines sur A", rModeRepartitionAlternanceQuinzaines, 2, A, 2, 2, 2, T1},
      {"alternance quinzaines 3 groupes", rModeRepartitionAlternanceQuinzaines, 2, AB, 3, 2, 2, T2},
      {"alternance quinzaines durée 1", rModeRepartitionAlternanceQuinzaines, 1, AB, 2, 2, 2, T3},
      {"mode hors limites", TypeModeRepartitionCours(7), 2, AB, 2, 2, 2,
       u"Mode de répartition incohérent"},
  };
  for (const TCasMode& c : LCas) {
    SCOPED_TRACE(c.Nom);
    // rModeRepartitionQuelconque is declined by a false result, not by an exception, so the two
    // outcomes have to be tested apart.
    if (c.Attendu < 2) {
      EXPECT_EQ(VerifierModeRepartition(c.Mode, c.D, c.P, c.G, c.NbProfs), c.Attendu == 1);
      continue;
    }
    try {
      VerifierModeRepartition(c.Mode, c.D, c.P, c.G, c.NbProfs);
      // Without this, a call that returns normally would let the case pass. It records the failure
      // and lets the remaining cases run.
      ADD_FAILURE() << "aucune exception";
    } catch (const ERepartitionCoursComplexe& e) {
      EXPECT_EQ(e.Message(), UString(c.Texte));
    }
  }
}

using TInfos = TInfoGenerationSeances;

// The pupils go to the first group alone, so cases about resources and parts use a single lesson
// on group 0. The mode is fixed, since the lessons to check are passed separately.
TInfos Infos(int32_t ANbProfs, int32_t ANbGroupes,
             std::vector<TInfos::TypeEntiteEleves> AEleves = {}, int32_t ANbRess = 0,
             TInfos::TInfoPartieDynArray AParties = {},
             TInfos::TInfoPartitionDynArray APartitions = {}) {
  TInfos::TPrecisionGroupeDynArray g(static_cast<size_t>(ANbGroupes));
  // Guards the access to g[0], which would be undefined with no group.
  if (!g.empty()) g[0].LstEleves = std::move(AEleves);
  // The resources are all the same class: the cases test whether an index falls inside the array,
  // not what it finds there.
  TInfos::TRessElevesDynArray r(static_cast<size_t>(ANbRess),
                                CreerGenreRessourceEtNumero(TypeGenreRessource::Classe, 1));
  return TInfos(1, {}, rModeRepartitionStd, std::move(APartitions), std::move(AParties),
                std::move(r), TInfos::TPrecisionProfDynArray(static_cast<size_t>(ANbProfs)),
                std::move(g));
}

TEST(SeancesCoherentes, IndicesEtReferences) {
  // Uses indices 0 and 1 for teachers and groups alike, so two of each is the smallest fit; one
  // fewer of either leaves index 1 outside.
  const std::vector<TypeSeance> LDeux = {{0, 0, AB, 0, 2}, {1, 1, AB, 0, 2}};
  struct TCas {
    const char* Nom;
    TInfos Infos;
    std::vector<TypeSeance> Seances;
    uint32_t DureePere;
    bool Attendu;
  };
  // The bounds are exact: place 1 with length 2 ends at 3, beyond the parent's 2, and a zero
  // length is refused. In a pupil entry, true means an index into the resources and false one into
  // the parts. With two resources, 1 is accepted while 2 and -1 are not, and {false, 0} fails when
  // there are no parts, whatever the resources. A part whose partition is 0 needs a partition of
  // its own class: part class 5 is refused with a partition for 6 alone and accepted once one for
  // 5 is added.
  const std::vector<TCas> LCas = {
      {"indices dans les tableaux", Infos(2, 2), LDeux, 2, true},
      {"un prof de moins", Infos(1, 2), LDeux, 2, false},
      {"un groupe de moins", Infos(2, 1), LDeux, 2, false},
      {"indice négatif", Infos(3, 2), CalculerSeances(rModeRepartitionQuinzaines, 2, AB, 2, 3, 0),
       2, false},
      {"séance hors du père", Infos(2, 2), {{0, 0, AB, 1, 2}}, 2, false},
      {"séance vide", Infos(2, 2), {{0, 0, AB, 0, 0}}, 2, false},
      {"ressource existante dans le tableau",
       Infos(1, 1, {{true, 1}}, 2),
       {{0, 0, AB, 0, 2}},
       2,
       true},
      {"ressource existante après le tableau",
       Infos(1, 1, {{true, 2}}, 2),
       {{0, 0, AB, 0, 2}},
       2,
       false},
      {"ressource négative", Infos(1, 1, {{true, -1}}, 2), {{0, 0, AB, 0, 2}}, 2, false},
      {"partie créée inexistante", Infos(1, 1, {{false, 0}}, 2), {{0, 0, AB, 0, 2}}, 2, false},
      {"partie créée",
       Infos(1, 1, {{false, 0}}, 0, {{u"G", 5, 9, GAPAutre, 0}}),
       {{0, 0, AB, 0, 2}},
       2,
       true},
      {"partition 0 sans partition pour la classe",
       Infos(1, 1, {}, 0, {{u"G", 5, 0, GAPAutre, 0}}, {{6, GAPAutre, u"X", false}}),
       {{0, 0, AB, 0, 2}},
       2,
       false},
      {"partition 0 avec partition de la classe",
       Infos(1, 1, {}, 0, {{u"G", 5, 0, GAPAutre, 0}},
             {{6, GAPAutre, u"X", false}, {5, GAPAutre, u"Y", false}}),
       {{0, 0, AB, 0, 2}},
       2,
       true},
  };
  for (const TCas& c : LCas) {
    SCOPED_TRACE(c.Nom);
    EXPECT_EQ(SeancesCoherentes(c.Infos, c.Seances, c.DureePere), c.Attendu);
  }
}

}  // namespace
}  // namespace essai_cours_complexe_calcul
}  // namespace tessaron
