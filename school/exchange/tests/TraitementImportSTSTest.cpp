// The staff transfer steps of the national import: homonym teachers and
// their exhausted chain, discipline apports, MEF, division MEF, main
// teachers and subjects, over the memory-table doubles.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "school/exchange/TraitementImport.h"
#include "school/exchange/tests/TraitementImportEssai.h"
#include "school/model/people/TableSco_RelationProfesseurDiscipline.h"
#include "school/model/structure/TableSco_Niveau.h"
#include "school/model/structure/TableSco_RelationDivisionMEFGEP.h"
#include "school/model/structure/TableSco_RelationMatiereMEFGEP.h"
#include "school/model/structure/TableSco_RelationProfesseurGEPDisciplineGEP.h"
#include "school/model/structure/TableSco_ServiceGEP.h"

namespace tessaron {
namespace {

using namespace essai_import;

// Starts from the table's default values and then overrides three fields. The first name is fixed
// to Luc, so two teachers made here can differ only by name and individual number, which are the
// two things the homonym cases play on. Returns the number of the new record.
uint32_t ProfAvecIndividuImport(TImportEssai& f, const UString& ANom, const UString& AIndividu) {
  TypeProfesseur p;
  f.Base->XiProfesseur()->ValeursParDefaut(p);
  p.Nom = ANom;
  p.Prenom = u"Luc";
  p.NumeroIndividu = AIndividu;
  return f.Refs.Creer(f.Base->XiProfesseur(), p);
}

// Counts the non-zero numbers the table yields. Comparing this count before and after a run also
// catches a record that was created without leaving the expected journal line.
size_t NombreProfesseursImport(TImportEssai& f) {
  size_t n = 0;
  for (uint32_t p : *f.Base->XiProfesseur()) n += p != 0;
  return n;
}

// Transfers staging teachers named Martin Luc into a base that already holds a partial chain of
// Martins. A different individual number makes a homonym, which takes the first free name of the
// chain. When the chain is used up the step must throw and leave the table at its former size.
TEST(TransfererProfesseurs, UnHomonymePrendLeSuffixeLibreEtUneChaineEpuiseeEchoueSansCreer) {
  // Existants is how many links of the chain are taken beforehand, Individus the staging teachers
  // to transfer, Crees the names expected to be created, in order, and Echec whether the step must
  // throw.
  struct TCas {
    int Existants;  // Martin, then Martin1, Martin12 ... already taken
    std::vector<UString> Individus;
    std::vector<std::string> Crees;
    bool Echec;
  };
  // The suffix grows by appending, it is not replaced: after Martin1 comes Martin12, then
  // Martin123. In the second case Y takes Martin1, so Z finds it taken and gets Martin12. With 11
  // existing names the last taken is Martin12345678910 and the suffix ending in 11 is still free.
  // With 12 that one is taken too, and the step fails.
  const std::vector<TCas> LCas = {
      {1, {u"Y"}, {"Martin1"}, false},
      {1, {u"Y", u"Z"}, {"Martin1", "Martin12"}, false},
      {3, {u"Y"}, {"Martin123"}, false},
      {11, {u"Y"}, {"Martin1234567891011"}, false},
      {12, {u"Y"}, {}, true},
      // The namesake's own number: no homonym.
      {1, {u"X"}, {}, false},
  };
  // Each case builds its own base, so names created by one case cannot lengthen the chain of the
  // next.
  for (const TCas& c : LCas) {
    TImportEssai f;
    UString LNom = u"Martin";
    // Builds the taken names the same way the import does. For 3 the loop creates Martin, Martin1
    // and Martin12, and leaves Martin123 as the first free one. Only plain Martin carries the
    // individual number X; the others have a blank one, so none of them can match Y or Z.
    for (int i = 0; i < c.Existants; ++i) {
      ProfAvecIndividuImport(f, LNom, i == 0 ? u"X" : u"");
      LNom += U(std::to_string(i + 1));
    }
    for (const UString& LIndividu : c.Individus)
      f.ProfesseurGEP(LIndividu, u"Martin", u"Luc", f.E1);
    // Taken after the setup, so the difference measured at the end is due to the transfer alone.
    const uint32_t LAvant = NombreProfesseursImport(f);
    TTraitementImportStsSiecleBaseXiSco t(&*f.Base, f.E1, nullptr, nullptr, nullptr);
    // Both outcomes are checked in one place: reaching the line after the call is an error when
    // Echec is set, and landing in the handler is an error when it is not. The public message
    // names the step, while the debug message must name the individual that could not be placed.
    try {
      t.TransfererProfesseurs();
      EXPECT_FALSE(c.Echec);
    } catch (const EErreurTraitementTransfertTableXiSco& e) {
      EXPECT_TRUE(c.Echec);
      EXPECT_EQ(e.Message(), u"Erreur au transfert des professeurs");
      EXPECT_NE(e.FMessageDebug.find(u"individu Y"), UString::npos) << VersUtf8(e.FMessageDebug);
    }
    std::vector<std::string> LCrees;
    // The searched prefix, with its trailing space, is 26 characters long, so substr(26) leaves
    // just the created name. Changing the prefix means changing that number with it.
    for (const std::string& a : f.Journal.De("Professeur.CreerSurModele "))
      LCrees.push_back(a.substr(26));
    // These two checks also run after a caught failure. There Crees is empty, so the journal must
    // show no creation and the count must equal LAvant.
    EXPECT_EQ(LCrees, c.Crees) << c.Existants;
    EXPECT_EQ(NombreProfesseursImport(f), LAvant + c.Crees.size());
  }
}

// Two staging disciplines of the same greatest apport, one without a base
// discipline; a teacher merged with the disciplines it already has.
class ApportsProfesseur : public ::testing::Test {
 protected:
  // The substituted pairs, in ascending discipline (their order is the
  // lookup's).
  std::vector<std::string> Substitutions() const {
    // Rewrites each journal line in a stable order. The line is cut into words, the first three
    // (call, teacher number, "maj") stay in place, and the discipline:minutes pairs after them are
    // sorted and joined again. The sort compares text, which is the same as ascending number while
    // the numbers have equally many digits.
    std::vector<std::string> r;
    for (const std::string& a : f.Journal.De("Professeur.Substituer")) {
      std::vector<std::string> LMots;
      size_t i = 0;
      // Stores the word before each space and moves past it. The last word has no space after it,
      // so it is added once the loop ends.
      for (size_t j; (j = a.find(' ', i)) != std::string::npos; i = j + 1)
        LMots.push_back(a.substr(i, j - i));
      LMots.push_back(a.substr(i));
      // Needs at least three words in the line, since the sort starts at the fourth.
      std::sort(LMots.begin() + 3, LMots.end());
      std::string s;
      for (const std::string& m : LMots) s += (s.empty() ? "" : " ") + m;
      r.push_back(s);
    }
    return r;
  }
  // Creates a staging discipline and, when AAvecBase is set, a base discipline of the same name
  // that points back to it through NumeroDisciplineGEP. The result is the staging number; the base
  // number is kept in LGEP. Tests therefore feed the staging number to Apport and expect LGEP of
  // it in the results.
  uint32_t Discipline(const UString& ANom, bool AAvecBase) {
    TypeDisciplineGEP g{0, ANom, ANom};
    const uint32_t n = f.Refs.Creer(f.Base->XiDisciplineGEP(), g);
    if (!AAvecBase) return 0;
    TypeDiscipline d;
    f.Base->XiDiscipline()->ValeursParDefaut(d);
    d.Nom = ANom;
    d.NumeroDisciplineGEP = n;
    LGEP[n] = f.Refs.Creer(f.Base->XiDiscipline(), d);
    return n;
  }
  // Gives a staging teacher some time in a staging discipline. The order in which a test calls
  // this matters when two apports are equal.
  void Apport(uint32_t AProfesseurGEP, uint32_t ADisciplineGEP, int AMinutes) {
    Ligne(f.Base->XiRelationProfesseurGEPDisciplineGEP(),
          TypeRelationProfesseurGEPDisciplineGEP{AProfesseurGEP, ADisciplineGEP,
                                                 TypeDuree::DepuisUnitesEntieres(1440, AMinutes)});
  }
  // Declared in the fixture, and googletest builds a new fixture for each test, so the base, the
  // journal and the map start empty every time.
  TImportEssai f;
  // Maps a staging discipline number to the number of its base discipline.
  std::map<uint32_t, uint32_t> LGEP;
};

// A has 60 minutes, B and C have 120 each. The greatest value is shared, so the tie must go to B,
// the one added first; a comparison that accepted equal values would move the result on to C. The
// three apports are all passed on to the teacher, whichever one becomes the recruitment
// discipline.
TEST_F(ApportsProfesseur, LePremierDesPlusGrandsApportsEstLaDisciplineDeRecrutement) {
  const uint32_t a = Discipline(u"A", true), b = Discipline(u"B", true), c = Discipline(u"C", true);
  const uint32_t T = f.ProfesseurGEP(u"I1", u"Roux", u"Ana", f.E1);
  Apport(T, a, 60);
  Apport(T, b, 120);
  Apport(T, c, 120);
  TTraitementImportStsSiecleBaseXiSco t(&*f.Base, f.E1, nullptr, nullptr, nullptr);
  t.TransfererProfesseurs();
  // The teacher did not exist before the run, so it is looked up by name to get its number.
  const uint32_t p = f.Base->XiProfesseur()->ChercherProfesseurParNomPrenom(u"Roux", u"Ana");
  EXPECT_EQ(f.Base->XiProfesseur()->Article(p).NumeroDisciplineRecrut, LGEP[b]);
  EXPECT_TRUE(f.Base->XiProfesseur()->Article(p).EstExtrait);
  EXPECT_EQ(Substitutions(),
            (std::vector<std::string>{"Professeur.Substituer " + N(p) + " maj " + N(LGEP[a]) +
                                      ":60 " + N(LGEP[b]) + ":120 " + N(LGEP[c]) + ":120"}));
  // The transfer must also leave its traces on the staging side: the row is marked as handled, and
  // a relation ties it to the base teacher so that a later run can find it without the name.
  EXPECT_TRUE(f.Base->XiProfesseurGEP()->Article(T).Traite);
  EXPECT_NE(f.Base->XiRelationProfesseurProfesseurGEP()->GetNumeroRelation(p, T), 0u);
}

// The same base teacher goes through two runs. In the first it is known here only by name, so the
// imported apports are added to those it has. In the second the relation written by the first run
// leads to it, and since it is also linked in the other establishment its disciplines are left
// alone.
TEST_F(ApportsProfesseur,
       TrouveParSonNomEtLieAilleursSesApportsSAjoutentLieParRelationRienNeChange) {
  const uint32_t a = Discipline(u"A", true), b = Discipline(u"B", true);
  // Linked in the other establishment; found by name here: merged.
  const uint32_t p = f.Professeur(u"Roux", u"Ana");
  const uint32_t gAilleurs = f.ProfesseurGEP(u"I1", u"Roux", u"Ana", f.E2);
  // This link belongs to the staging teacher of E2. The one created for E1 further down has no
  // relation yet, which is what forces the search by name in the first run.
  f.RelationProf(p, gAilleurs, u"I1");
  TypeRelationProfesseurDiscipline d;
  f.Base->XiRelationProfesseurDiscipline()->ValeursParDefaut(d);
  d.NumeroProfesseur = p;
  d.NumeroDiscipline = LGEP[a];
  // The 30 minutes already held in A are what makes an addition visible: 30 + 60 gives 90, whereas
  // a plain replacement would give 60.
  d.ApportHoraire = TypeDuree::DepuisUnitesEntieres(1440, 30);
  f.Refs.Creer(f.Base->XiRelationProfesseurDiscipline(), d);
  const uint32_t T = f.ProfesseurGEP(u"I1", u"Roux", u"Ana", f.E1);
  Apport(T, a, 60);
  Apport(T, b, 90);
  TTraitementImportStsSiecleBaseXiSco t(&*f.Base, f.E1, nullptr, nullptr, nullptr);
  t.TransfererProfesseurs();
  // A is 30 held plus 60 imported, B is 0 held plus 90 imported, so both end at 90. No teacher may
  // be created, because the name was found.
  EXPECT_EQ(Substitutions(), (std::vector<std::string>{"Professeur.Substituer " + N(p) + " maj " +
                                                       N(LGEP[a]) + ":90 " + N(LGEP[b]) + ":90"}));
  EXPECT_TRUE(f.Journal.De("Professeur.CreerSurModele").empty());
  // Found through its relation now, still linked elsewhere: its disciplines stay.
  f.Journal.Appels.clear();
  // The journal was emptied just before, so what follows concerns this second run alone. A
  // repeated addition would have brought A to 150; instead the disciplines are not written at all,
  // while the teacher's own record is still updated once.
  t.TransfererProfesseurs();
  EXPECT_TRUE(f.Journal.De("Professeur.Substituer").empty());
  EXPECT_EQ(f.Journal.De("Professeur.ModifierSurModele").size(), 1u);
}

// Two services name the same teacher and the same subject. The subject must be attached to the
// created teacher once, and one default level is created for that teacher.
TEST(TransfererProfesseurs, LesMatieresDeSesServicesDeviennentSesMatieresUneSeuleFois) {
  TImportEssai f;
  const uint32_t T = f.ProfesseurGEP(u"I1", u"Roux", u"Ana", f.E1);
  const uint32_t g = f.MatiereGEP(u"MA", u"0613", f.E1);
  const uint32_t m = f.Matiere(u"MA", u"Maths");
  // TransfererMatieres is not run here, so the tie between base and staging subject is laid by
  // hand. It is through this tie that the service's staging subject becomes the base subject m
  // expected below.
  Ligne(f.Base->XiRelationMatiereMatiereGEP(),
        TypeRelationMatiereMatiereGEP{0, m, g, u"MA", u"0613"});
  // The two services differ by registration number and election modality only, so they are
  // separate staging rows that lead to the same teacher and subject pair.
  for (int i = 0; i < 2; ++i) {
    TypeServiceGEP s;
    f.Base->XiServiceGEP()->ValeursParDefaut(s);
    s.NumeroProfesseur = T;
    s.NumeroMatiere = g;
    s.NumeroEtablissement = f.E1;
    s.Matricule = U(std::to_string(i));
    s.ModaliteDElection = static_cast<TypeModaliteDElection>(i + 1);
    f.Refs.Creer(f.Base->XiServiceGEP(), s);
  }
  TTraitementImportStsSiecleBaseXiSco t(&*f.Base, f.E1, nullptr, nullptr, nullptr);
  t.TransfererProfesseurs();
  const uint32_t p = f.Base->XiProfesseur()->ChercherProfesseurParNomPrenom(u"Roux", u"Ana");
  EXPECT_EQ(f.Journal.De("ProfMatiere."),
            (std::vector<std::string>{"ProfMatiere.Creer " + N(p) + " " + N(m)}));
  EXPECT_EQ(f.Journal.De("ProfNiveau."),
            (std::vector<std::string>{"ProfNiveau.CreerDefautDuProfesseur " + N(p)}));
}

// --- MEF

TEST(TransfererMEFS, UnePlaceDe55MinutesEtDureeService3Donnent82Minutes) {
  // Place is the length of one place in minutes, DureeService the duration counted in half places.
  struct TCas {
    int Place, DureeService, Minutes;
  };
  // The result is Place times DureeService divided by two, rounded down: 55 x 3 = 165, half of it
  // is 82.5, so 82. The pair 60 and 2 gives one whole place, 50 and 1 half a place, and a zero
  // duration gives zero.
  for (const TCas& c : std::vector<TCas>{{55, 3, 82}, {60, 2, 60}, {50, 1, 25}, {45, 0, 0}})
    EXPECT_EQ(
        MinutesDeDureeServiceGEP(TypeDuree::DepuisUnitesEntieres(1440, c.Place), c.DureeService),
        c.Minutes)
        << c.Place << " " << c.DureeService;
}

// Three staging MEF share the second code A. 100 exists in the base and receives its registration
// number, 200 is unknown and is created, and 300 is unknown too but is listed as ignored, so it
// must not appear.
TEST(TransfererMEFS, LesCodesConnusNeChangentQueLeMatriculeLesAutresSontCreesSaufIgnores) {
  TImportEssai f;
  TypeMEF m;
  f.Base->XiMEF()->ValeursParDefaut(m);
  m.Code = u"100";
  m.Code2 = u"A";
  const uint32_t LExistant = f.Refs.Creer(f.Base->XiMEF(), m);
  auto MEFGEP = [&](const UString& ACode, const UString& AMatricule) {
    TypeMEFGEP g;
    g.Code = ACode;
    g.Code2 = u"A";
    g.Matricule = AMatricule;
    return f.Refs.Creer(f.Base->XiMEFGEP(), g);
  };
  MEFGEP(u"100", u"M100");
  const uint32_t gNouveau = MEFGEP(u"200", u"M200");
  const uint32_t gIgnore = MEFGEP(u"300", u"M300");
  // The MEF table is registered before the run, and the lists of created and modified records are
  // read back from the same object afterwards.
  TInfosImport i;
  i.AjouterInfo(u"MEF", f.Base->XiMEF());
  TTraitementImportStsSiecleBaseXiSco t(&*f.Base, f.E1, &i, nullptr, nullptr);
  // The set to ignore holds staging record numbers, not MEF codes.
  t.TransfererMEFS({gIgnore});
  EXPECT_EQ(f.Base->XiMEF()->Article(LExistant).Matricule, u"M100");
  const uint32_t LNouveau = f.Base->XiMEF()->GetNumeroParCodes(u"200", u"A");
  ASSERT_NE(LNouveau, 0u);
  EXPECT_EQ(f.Base->XiMEF()->Article(LNouveau).NumeroMEFGEP, gNouveau);
  EXPECT_EQ(f.Base->XiMEF()->GetNumeroParCodes(u"300", u"A"), 0u);
  // A record appears in one list only: the new one as created, the known one as modified. The
  // ignored one is in neither.
  EXPECT_EQ(i.ArticlesCrees(f.Base->XiMEF()), (std::vector<uint32_t>{LNouveau}));
  EXPECT_EQ(i.ArticlesModifies(f.Base->XiMEF()), (std::vector<uint32_t>{LExistant}));
}

// Two establishments have a division named 3A, each tied to a class and to the same MEF. The run
// is for E1, so one relation must come out, for the class of E1.
TEST(TransfererRelationsDivisionMEF, UneRelationParClasseEtMEFLiesDeLEtablissement) {
  TImportEssai f;
  const uint32_t d = f.Division(u"3A", f.E1), dAutre = f.Division(u"3A", f.E2);
  const uint32_t c = f.Classe(u"3A", f.E1), cAutre = f.Classe(u"3A-bis", f.E2);
  // The class is reached through its division number, not its name, so both classes need this
  // link. Without it on cAutre, the absence of a relation for E2 would prove nothing.
  ChangerImport(f.Base->XiClasse(), c, [&](TypeClasse& r) { r.NumeroDivisionGEP = d; });
  ChangerImport(f.Base->XiClasse(), cAutre, [&](TypeClasse& r) { r.NumeroDivisionGEP = dAutre; });
  TypeMEFGEP g;
  g.Code = u"100";
  const uint32_t mg = f.Refs.Creer(f.Base->XiMEFGEP(), g);
  TypeMEF m;
  f.Base->XiMEF()->ValeursParDefaut(m);
  m.Code = u"100";
  // Ties the base MEF to its staging record, which is how the division's staging MEF leads to a
  // base one.
  m.NumeroMEFGEP = mg;
  const uint32_t mef = f.Refs.Creer(f.Base->XiMEF(), m);
  for (uint32_t x : {d, dAutre})
    f.Refs.Creer(f.Base->XiRelationDivisionMEFGEP(), TypeRelationDivisionMEFGEP{0, x, mg});
  TTraitementImportStsSiecleBaseXiSco t(&*f.Base, f.E1, nullptr, nullptr, nullptr);
  // Called twice on purpose: the second pass must recognise the existing relation, so the journal
  // still holds a single creation.
  t.TransfererRelationsDivisionMEF();
  t.TransfererRelationsDivisionMEF();
  EXPECT_EQ(f.Journal.De("ClasseMEF."),
            (std::vector<std::string>{"ClasseMEF.Creer " + N(c) + " " + N(mef)}));
}

// Covers one division of each kind: 3A has a class without a main teacher, 3B has a class that
// already has one, and 3C has no class. Only 3A may receive someone.
TEST(TransfererProfsPrincipaux, UneClasseQuiEnADejaEstSauteeLesAutresRecoiventLesProfesseursLies) {
  TImportEssai f;
  const uint32_t dA = f.Division(u"3A", f.E1), dB = f.Division(u"3B", f.E1),
                 dC = f.Division(u"3C", f.E1);
  const uint32_t cA = f.Classe(u"3A", f.E1), cB = f.Classe(u"3B", f.E1);
  ChangerImport(f.Base->XiClasse(), cA, [&](TypeClasse& r) { r.NumeroDivisionGEP = dA; });
  ChangerImport(f.Base->XiClasse(), cB, [&](TypeClasse& r) { r.NumeroDivisionGEP = dB; });
  const uint32_t p1 = f.Professeur(u"Roux", u"Ana"), p2 = f.Professeur(u"Vidal", u"Max");
  const uint32_t g1 = f.ProfesseurGEP(u"I1", u"Roux", u"Ana", f.E1);
  const uint32_t g2 = f.ProfesseurGEP(u"I2", u"Vidal", u"Max", f.E1);
  // This staging teacher has no relation to a base teacher, so it must be dropped from the list of
  // 3A without stopping g1 from being taken.
  const uint32_t gSansProf = f.ProfesseurGEP(u"I3", u"Nul", u"Rien", f.E1);
  f.RelationProf(p1, g1, u"I1");
  f.RelationProf(p2, g2, u"I2");
  // Gives 3B its main teacher p2 in advance. The map below proposes g1 for that class, and since
  // one is already there the class is passed over, not completed.
  TypeRelationClassePP pp;
  f.Base->XiRelationClassePP()->ValeursParDefaut(pp);
  pp.NumeroClasse = cB;
  pp.NumeroProfesseur = p2;
  f.Refs.Creer(f.Base->XiRelationClassePP(), pp);
  // Keys are staging divisions and values are staging teachers. The step has to translate both
  // into base records.
  std::map<uint32_t, TypeEnsembleCardinal> LPP;
  LPP[dA].Add({g1, gSansProf});
  LPP[dB].Add({g1});
  LPP[dC].Add({g2});  // no class
  TTraitementImportStsSiecleBaseXiSco t(&*f.Base, f.E1, nullptr, nullptr, nullptr);
  t.TransfererProfsPrincipaux(LPP);
  EXPECT_EQ(f.Journal.De("ClassePP."),
            (std::vector<std::string>{"ClassePP.Creer " + N(cA) + " " + N(p1)}));
}

// --- Subjects

TEST(TransfererMatieres, LaDisciplineDUneMatiereNestDonneeQueSiTousSesServicesEnNommentUneSeule) {
  // Attendue says whether the created subject must receive the base discipline; otherwise its
  // discipline number stays 0.
  struct TCas {
    std::vector<int> DisciplinesDesServices;  // 0: none named; 1, 2: staging disciplines
    int BasesDeLaPremiere;                    // base disciplines tied to staging discipline 1
    bool Attendue;
  };
  // In the first case the service with 0 names no discipline and does not count against the two
  // that agree. Then come the refusals: no service at all, two different disciplines, one
  // discipline without a base counterpart, and one with two base counterparts, where the choice
  // would be ambiguous.
  const std::vector<TCas> LCas = {
      {{1, 1, 0}, 1, true}, {{}, 1, false}, {{1, 2}, 1, false}, {{1}, 0, false}, {{1}, 2, false}};
  for (const TCas& c : LCas) {
    TImportEssai f;
    const uint32_t d1 = f.Refs.Creer(f.Base->XiDisciplineGEP(), TypeDisciplineGEP{0, u"D1", u"D1"});
    const uint32_t d2 = f.Refs.Creer(f.Base->XiDisciplineGEP(), TypeDisciplineGEP{0, u"D2", u"D2"});
    uint32_t LBase = 0;
    // LBase ends as the last base discipline created. It is compared only when Attendue is true,
    // and in that case exactly one was made.
    for (int i = 0; i < c.BasesDeLaPremiere; ++i) {
      TypeDiscipline d;
      f.Base->XiDiscipline()->ValeursParDefaut(d);
      d.Nom = U("B" + std::to_string(i));
      d.NumeroDisciplineGEP = d1;
      LBase = f.Refs.Creer(f.Base->XiDiscipline(), d);
    }
    const uint32_t g = f.MatiereGEP(u"MA", u"0613", f.E1, u"");
    // The long label is set here because the created subject is searched by that label and its
    // code after the run.
    ChangerImport(f.Base->XiMatiereGEP(), g,
                  [&](TypeMatiereGEP& r) { r.LibelleLong = u"Mathématiques"; });
    int i = 0;
    for (int x : c.DisciplinesDesServices) {
      TypeServiceGEP s;
      f.Base->XiServiceGEP()->ValeursParDefaut(s);
      s.NumeroMatiere = g;
      // Turns the case's 0, 1 or 2 into no discipline, d1 or d2. Modality and registration number
      // both change with i, so services naming the same discipline remain distinct rows.
      s.NumeroDiscipline = x == 0 ? 0 : (x == 1 ? d1 : d2);
      s.NumeroEtablissement = f.E1;
      s.ModaliteDElection = static_cast<TypeModaliteDElection>(i + 1);
      s.Matricule = U(std::to_string(i++));
      f.Refs.Creer(f.Base->XiServiceGEP(), s);
    }
    TTraitementImportStsSiecleBaseXiSco t(&*f.Base, f.E1, nullptr, nullptr, nullptr);
    t.TransfererMatieres();
    const uint32_t m = f.Base->XiMatiere()->ChercherParLibelleEtCode(u"Mathématiques", u"MA");
    ASSERT_NE(m, 0u);
    EXPECT_EQ(f.Base->XiMatiere()->Article(m).NumeroDiscipline, c.Attendue ? LBase : 0u);
    // The link to the staging subject must be written whether or not a discipline was given, since
    // the second run relies on it.
    EXPECT_NE(f.Base->XiRelationMatiereMatiereGEP()->GetNumeroRelation(m, g), 0u);
    // A second run finds it through its link: nothing created.
    f.Journal.Appels.clear();
    t.TransfererMatieres();
    EXPECT_TRUE(f.Journal.De("Matiere.CreerSurModele").empty());
  }
}

}  // namespace
}  // namespace tessaron

namespace tessaron {
namespace {

using namespace essai_import;

// The progress shown: the text, the maximum and the steps made.
class TProgressionImportEssai : public TObjetInterfacable, public virtual IProgression {
 public:
  TS_CLASSE(TProgressionImportEssai, TObjetInterfacable)
  TS_INTERFACES(IProgression)
  TProgressionImportEssai() : TObjetInterfacable(true) {}
  // Never asks to stop, so a step that consults it runs to its end.
  bool EstInterrompu() override { return false; }
  void SetChangeTitre(const UString&) override {}
  // Keeps the latest text only, so a test reads the one shown last.
  void SetTexteInfoProgression(const UString& ATexte) override { Texte = ATexte; }
  uint32_t GetValeur() override { return Valeur; }
  void SetValeur(uint32_t v) override { Valeur = v; }
  uint32_t GetValeurMin() override { return 0; }
  void SetValeurMin(uint32_t) override {}
  uint32_t GetValeurMax() override { return Max; }
  void SetValeurMax(uint32_t v) override { Max = v; }
  // Adds without limiting the sum to Max, so a step that advances too often shows up as a value
  // different from the expected one.
  void Progresser(uint32_t d) override { Valeur += d; }
  void SetOptions(TCvPatienceOptions) override {}
  TCvPatienceOptions GetOptions() override { return {}; }
  bool EstVisible() override { return true; }
  void Afficher() override {}
  void Masquer() override {}
  UString Texte;
  uint32_t Valeur = 0, Max = 0;
};

// Three divisions of E1 are counted: 3A, whose class exists, 4B, which has none, and the part
// 4B_G1, which moves the progress on without giving a class. The empty set passed as filter means
// that no division is left out.
TEST(TransfererDivisions, SansFiltreToutesLesDivisionsLesPartiesAvancentSansRienCreer) {
  TImportEssai f;
  // Marks days 1 and 3 and clears the five others. As bits this is 2 + 8 = 10, the last number
  // expected in the Classe.Creer line below.
  for (int32_t j = 0; j < 7; ++j)
    f.Base->ParametresGrille()->SetJoursConcernesDemiPension(j, j == 1 || j == 3);
  const uint32_t dExistante = f.Division(u"3A", f.E1);
  const uint32_t dNouvelle = f.Division(u"4B", f.E1);
  f.Division(u"4B_G1", f.E1, true);
  f.Division(u"5C", f.E2);  // another establishment: not in the set
  // The class bears the right name but belongs to E2. It must be moved to E1 and tied to the
  // division, not created a second time.
  const uint32_t c = f.Classe(u"3A", f.E2);
  IPtr<TProgressionImportEssai> p = Nouveau<TProgressionImportEssai>();
  TInfosImport i;
  i.AjouterInfo(u"Classes", f.Base->XiClasse());
  TTraitementImportStsSiecleBaseXiSco t(&*f.Base, f.E1, &i, p, nullptr);
  t.TransfererDivisions({});
  EXPECT_EQ(p->Texte, u"Traitement des données  : Classes");
  // One step for each division of E1, the part included; 5C is not counted. Equal maximum and
  // value show that the progress reached its end exactly.
  EXPECT_EQ(p->Max, 3u);
  EXPECT_EQ(p->Valeur, 3u);
  EXPECT_EQ(f.Journal.De("Classe.ModifierEtablissement"),
            (std::vector<std::string>{"Classe.ModifierEtablissement " + N(c) + " " + N(f.E1)}));
  EXPECT_EQ(f.Base->XiClasse()->Article(c).NumeroDivisionGEP, dExistante);
  EXPECT_EQ(f.Journal.De("Classe.Creer"),
            (std::vector<std::string>{"Classe.Creer 4B " + N(dNouvelle) + " 10"}));
  const uint32_t LNouvelle = f.Base->XiClasse()->ChercherClasseParNom(u"4B");
  EXPECT_TRUE(f.Base->XiClasse()->Article(LNouvelle).EstExtrait);
  EXPECT_EQ(i.ArticlesCrees(f.Base->XiClasse()), (std::vector<uint32_t>{LNouvelle}));
  // Subject constraints are initialised for the newly created class, not for the one that was
  // found.
  EXPECT_EQ(f.Journal.De("ContrainteMatiere."),
            (std::vector<std::string>{"ContrainteMatiere.InitialiserDeLaClasse " + N(LNouvelle)}));
}

// LIE already has a base group, NEUF has none, and AILLEURS belongs to E2. One group must be
// created, for NEUF, and the extraction mark must end up on it.
TEST(TransfererGroupes, SeulsLesGroupesGEPSansGroupeSontCreesEtPortentLaMarqueDExtraction) {
  TImportEssai f;
  auto GroupeGEP = [&](const UString& ANom, uint32_t AEtablissement) {
    TypeGroupeGEP g;
    f.Base->XiGroupeGEP()->ValeursParDefaut(g);
    g.Nom = ANom;
    g.NumeroEtablissementBase = AEtablissement;
    return f.Refs.Creer(f.Base->XiGroupeGEP(), g);
  };
  const uint32_t gLie = GroupeGEP(u"LIE", f.E1), gNeuf = GroupeGEP(u"NEUF", f.E1);
  GroupeGEP(u"AILLEURS", f.E2);
  TypeGroupe r;
  f.Base->XiGroupe()->ValeursParDefaut(r);
  r.NomKIV = r.NomMALVERO = u"Ancien";
  r.NumeroGroupeGEP = gLie;
  // Starts marked so that the final check on LAncien shows the step clearing the mark; left at its
  // default, that check could pass without anything having happened.
  r.EstExtrait = true;
  r.Visible = true;
  const uint32_t LAncien = f.Refs.Creer(f.Base->XiGroupe(), r);
  TInfosImport i;
  i.AjouterInfo(u"Groupes", f.Base->XiGroupe());
  TTraitementImportStsSiecleBaseXiSco t(&*f.Base, f.E1, &i, nullptr, nullptr);
  t.TransfererGroupes();
  EXPECT_EQ(f.Journal.De("Groupe.Creer"),
            (std::vector<std::string>{"Groupe.CreerDepuisGroupesGEPTableau " + N(gNeuf)}));
  const std::vector<uint32_t> LNeufs = f.Base->XiGroupe()->ListerGroupesDeGroupeGEP(gNeuf);
  // Must stop the test when it fails, because LNeufs[0] is read just after and would be invalid on
  // an empty list.
  ASSERT_EQ(LNeufs.size(), 1u);
  EXPECT_EQ(i.ArticlesCrees(f.Base->XiGroupe()), LNeufs);
  EXPECT_TRUE(f.Base->XiGroupe()->Article(LNeufs[0]).EstExtrait);
  EXPECT_FALSE(f.Base->XiGroupe()->Article(LAncien).EstExtrait);
}

// Three services give two courses. The two co-taught Latin services share one course with both
// teachers and the classes behind the group's components, and the remaining service has a course
// of its own. Each course is then tied to the services it came from.
TEST(GenererLesCours, UnCoursParServiceOuParEnsembleCoEnseigneLieASesServices) {
  TImportEssai f;
  const uint32_t d3A = f.Division(u"3A", f.E1), d3B = f.Division(u"3B", f.E1);
  const uint32_t dPart = f.Division(u"3B_G1", f.E1, true);
  // Declares dPart as a part of division 3B. It has no class of its own, so the course has to go
  // up to 3B to find c3B.
  Ligne(f.Base->XiRelationGroupeDivisionGEP(),
        TypeRelationGroupeDivisionGEP{0, tgr_ClassePartie, d3B, dPart});
  const uint32_t c3A = f.Classe(u"3A", f.E1), c3B = f.Classe(u"3B", f.E1);
  ChangerImport(f.Base->XiClasse(), c3A, [&](TypeClasse& r) { r.NumeroDivisionGEP = d3A; });
  ChangerImport(f.Base->XiClasse(), c3B, [&](TypeClasse& r) { r.NumeroDivisionGEP = d3B; });
  TypeGroupeGEP gg;
  f.Base->XiGroupeGEP()->ValeursParDefaut(gg);
  gg.Nom = u"LATIN";
  gg.NumeroEtablissementBase = f.E1;
  const uint32_t gLatin = f.Refs.Creer(f.Base->XiGroupeGEP(), gg);
  // Components in descending order: the course takes them ascending.
  for (uint32_t d : {dPart, d3A})
    Ligne(f.Base->XiRelationGroupeDivisionGEP(),
          TypeRelationGroupeDivisionGEP{0, tgr_GroupeComposante, gLatin, d});
  const uint32_t mg = f.MatiereGEP(u"LAT", u"0700", f.E1);
  const uint32_t m = f.Matiere(u"LAT", u"Latin");
  Ligne(f.Base->XiRelationMatiereMatiereGEP(),
        TypeRelationMatiereMatiereGEP{0, m, mg, u"LAT", u"0700"});
  const uint32_t pg1 = f.ProfesseurGEP(u"I1", u"Roux", u"Ana", f.E1);
  const uint32_t pg2 = f.ProfesseurGEP(u"I2", u"Vidal", u"Max", f.E1);
  const uint32_t p1 = f.Professeur(u"Roux", u"Ana"), p2 = f.Professeur(u"Vidal", u"Max");
  f.RelationProf(p1, pg1, u"I1");
  f.RelationProf(p2, pg2, u"I2");
  auto Service = [&](uint32_t AProf, TypeGenreGroupeServiceGEP AGenre, uint32_t AGroupe,
                     int AModalite) {
    TypeServiceGEP s;
    f.Base->XiServiceGEP()->ValeursParDefaut(s);
    s.NumeroProfesseur = AProf;
    s.NumeroMatiere = mg;
    s.GenreGroupe = AGenre;
    s.NumeroGroupe = AGroupe;
    // Counted in half places: 5 gives two whole places, the 2 written after Cours.CoEns and
    // Cours.Simple in the expected lines.
    s.DureeCoursPlaces = 5;
    s.ModaliteDElection = static_cast<TypeModaliteDElection>(AModalite);
    s.NumeroEtablissement = f.E1;
    return f.Refs.Creer(f.Base->XiServiceGEP(), s);
  };
  const uint32_t s1 = Service(pg1, EstUnGroupeGEP, gLatin, 1);
  const uint32_t s2 = Service(pg2, EstUnGroupeGEP, gLatin, 2);
  const uint32_t s3 = Service(pg1, EstUneDivisionGEP, d3A, 3);
  // One inner list is one co-taught set. s3 is in none, so it must come out as a simple course.
  const std::vector<std::vector<uint32_t>> LCoEns{{s1, s2}};
  TTraitementImportStsSiecleBaseXiSco t(&*f.Base, f.E1, nullptr, nullptr, nullptr);
  t.GenererLesCours(&LCoEns);
  // The co-taught line lists the subject, the two classes, the two teachers after the slash, and
  // the group name. The simple course is for a division, so its group name is empty and the line
  // ends with a space that must be kept.
  EXPECT_EQ(
      f.Journal.De("Cours."),
      (std::vector<std::string>{"Cours.CoEns 2 " + N(m) + " " + N(c3A) + " " + N(c3B) + " / " +
                                    N(p1) + " " + N(p2) + " 0 LATIN",
                                "Cours.Simple 2 " + N(m) + " " + N(c3A) + " / " + N(p1) + " 0 "}));
  // The double numbers the courses from 1001. The first receives s1 and s2, the second s3, which
  // shows that no service is lost or tied twice.
  EXPECT_EQ(f.Journal.De("CoursServiceGEP.Creer"),
            (std::vector<std::string>{"CoursServiceGEP.Creer 1001 " + N(s1),
                                      "CoursServiceGEP.Creer 1001 " + N(s2),
                                      "CoursServiceGEP.Creer 1002 " + N(s3)}));
  // The weights are normalised once for the whole step, not once per course.
  EXPECT_EQ(f.Journal.De("ClasseMatiere."),
            (std::vector<std::string>{"ClasseMatiere.NormaliserPoids"}));
}

}  // namespace
}  // namespace tessaron

namespace tessaron {
namespace {

using namespace essai_import;

// Every staff step in order over one establishment's staging data, beside
// another establishment's that must stay unread.
TEST(ImportSTSComplet, LesEtapesDansLOrdreLaissentLaBaseAttendueEtTInfosImportExact) {
  TImportEssai f;
  const uint32_t dg =
      f.Refs.Creer(f.Base->XiDisciplineGEP(), TypeDisciplineGEP{0, u"L1300", u"Maths"});
  // In these four arrays index 0 belongs to E1, which is imported, and index 1 to E2, which must
  // remain untouched.
  uint32_t LTeachers[2] = {0, 0};
  uint32_t LDivisions[2] = {0, 0};
  uint32_t LGroupes[2] = {0, 0};
  uint32_t LMatieres[2] = {0, 0};
  // Creates the same set of records for both establishments, with 0 or 1 added to the names. Thus
  // a record of E2 that slipped through could be recognised by its name. The discipline dg is the
  // one record they share.
  for (int i = 0; i < 2; ++i) {
    const uint32_t e = i == 0 ? f.E1 : f.E2;
    const UString x = U(std::to_string(i));
    LTeachers[i] = f.ProfesseurGEP(u"I" + x, u"Roux" + x, u"Ana", e, 2);
    Ligne(f.Base->XiRelationProfesseurGEPDisciplineGEP(),
          TypeRelationProfesseurGEPDisciplineGEP{LTeachers[i], dg,
                                                 TypeDuree::DepuisUnitesEntieres(1440, 60)});
    LMatieres[i] = f.MatiereGEP(u"MA" + x, u"06" + x, e, u"Maths" + x);
    LDivisions[i] = f.Division(u"3A" + x, e);
    TypeGroupeGEP gg;
    f.Base->XiGroupeGEP()->ValeursParDefaut(gg);
    gg.Nom = u"LAT" + x;
    gg.NumeroEtablissementBase = e;
    LGroupes[i] = f.Refs.Creer(f.Base->XiGroupeGEP(), gg);
    TypeServiceGEP s;
    f.Base->XiServiceGEP()->ValeursParDefaut(s);
    s.NumeroProfesseur = LTeachers[i];
    s.NumeroMatiere = LMatieres[i];
    s.NumeroDiscipline = dg;
    s.GenreGroupe = EstUneDivisionGEP;
    s.NumeroGroupe = LDivisions[i];
    s.DureeCoursPlaces = 4;
    s.NumeroEtablissement = e;
    f.Refs.Creer(f.Base->XiServiceGEP(), s);
  }
  TypeMEFGEP mg;
  mg.Code = u"100";
  const uint32_t LMEFGEP = f.Refs.Creer(f.Base->XiMEFGEP(), mg);
  f.Refs.Creer(f.Base->XiRelationDivisionMEFGEP(),
               TypeRelationDivisionMEFGEP{0, LDivisions[0], LMEFGEP});
  TInfosImport i;
  // Registers the six tables whose lists of created and modified records are examined at the end.
  for (TCustomXi* t : std::initializer_list<TCustomXi*>{f.Base->XiProfesseur(), f.Base->XiMatiere(),
                                                        f.Base->XiClasse(), f.Base->XiGroupe(),
                                                        f.Base->XiMEF(), f.Base->XiService()})
    i.AjouterInfo(u"", t);
  TTraitementImportStsSiecleBaseXiSco t(&*f.Base, f.E1, &i, nullptr, nullptr);
  // The order carries dependencies. Subjects look for base disciplines, teachers need both
  // disciplines and subjects, division to MEF relations need classes and MEF, and courses and
  // grading services need teachers, subjects and classes. Main teachers come last here, as they
  // need classes and linked teachers.
  t.TransfererDisciplines();
  t.TransfererMatieres();
  t.TransfererModalites();
  t.TransfererProfesseurs();
  t.TransfererDivisions({});
  t.TransfererMEFS({});
  t.TransfererRelationsDivisionMEF();
  t.TransfererGroupes();
  // No co-teaching list is given, so the service becomes a simple course.
  t.GenererLesCours(nullptr);
  t.TraiterServicesNotation();
  std::map<uint32_t, TypeEnsembleCardinal> LPP;
  LPP[LDivisions[0]].Add(LTeachers[0]);
  t.TransfererProfsPrincipaux(LPP);

  const uint32_t p = f.Base->XiProfesseur()->ChercherProfesseurParNomPrenom(u"Roux0", u"Ana");
  const uint32_t m = f.Base->XiMatiere()->ChercherParLibelleEtCode(u"Maths0", u"MA0");
  const uint32_t c = f.Base->XiClasse()->ChercherClasseParNom(u"3A0");
  const uint32_t mef = f.Base->XiMEF()->GetNumeroParCodes(u"100", u"");
  const std::vector<uint32_t> g = f.Base->XiGroupe()->ListerGroupesDeGroupeGEP(LGroupes[0]);
  // The later checks use these numbers and g as found, so the test stops here if one of the
  // records is absent.
  ASSERT_TRUE(p && m && c && mef && g.size() == 1);
  EXPECT_EQ(f.Base->XiProfesseur()->ChercherProfesseurParNomPrenom(u"Roux1", u"Ana"), 0u);
  EXPECT_EQ(f.Base->XiClasse()->ChercherClasseParNom(u"3A1"), 0u);
  EXPECT_TRUE(f.Base->XiGroupe()->ListerGroupesDeGroupeGEP(LGroupes[1]).empty());
  // Shows two steps working together: the discipline created by the first was found again when the
  // subject was transferred.
  EXPECT_EQ(f.Base->XiMatiere()->Article(m).NumeroDiscipline,
            f.Base->XiDiscipline()->ChercherParNom(u"L1300"));
  // The lists are compared whole, so a record of E2 or a duplicate would make them differ as
  // surely as a missing one.
  EXPECT_EQ(i.ArticlesCrees(f.Base->XiProfesseur()), (std::vector<uint32_t>{p}));
  EXPECT_EQ(i.ArticlesCrees(f.Base->XiMatiere()), (std::vector<uint32_t>{m}));
  EXPECT_EQ(i.ArticlesCrees(f.Base->XiClasse()), (std::vector<uint32_t>{c}));
  EXPECT_EQ(i.ArticlesCrees(f.Base->XiGroupe()), g);
  EXPECT_EQ(i.ArticlesCrees(f.Base->XiMEF()), (std::vector<uint32_t>{mef}));
  const uint32_t LService = f.Base->XiService()->ChercherService(GS_Matiere, m, c, 0, p);
  ASSERT_NE(LService, 0u);
  EXPECT_EQ(i.ArticlesCrees(f.Base->XiService()), (std::vector<uint32_t>{LService}));
  // The base held none of these records before the run, so they must be reported as created and
  // never as modified, even though several steps worked on them.
  for (TCustomXi* x : std::initializer_list<TCustomXi*>{f.Base->XiProfesseur(), f.Base->XiMatiere(),
                                                        f.Base->XiClasse(), f.Base->XiGroupe(),
                                                        f.Base->XiMEF(), f.Base->XiService()})
    EXPECT_TRUE(i.ArticlesModifies(x).empty());
  // The duration of 4 half places gives the 2 whole places written here.
  EXPECT_EQ(f.Journal.De("Cours.Simple"), (std::vector<std::string>{"Cours.Simple 2 " + N(m) + " " +
                                                                    N(c) + " / " + N(p) + " 0 "}));
  EXPECT_EQ(f.Journal.De("ClasseMEF."),
            (std::vector<std::string>{"ClasseMEF.Creer " + N(c) + " " + N(mef)}));
  EXPECT_EQ(f.Journal.De("ClassePP."),
            (std::vector<std::string>{"ClassePP.Creer " + N(c) + " " + N(p)}));
  // The handled mark shows which staging rows the run touched: the teacher of E1 has it, the
  // teacher and the subject of E2 do not.
  EXPECT_TRUE(f.Base->XiProfesseurGEP()->Article(LTeachers[0]).Traite);
  EXPECT_FALSE(f.Base->XiProfesseurGEP()->Article(LTeachers[1]).Traite);
  EXPECT_FALSE(f.Base->XiMatiereGEP()->Article(LMatieres[1]).Traite);
}

}  // namespace
}  // namespace tessaron

namespace tessaron {
namespace {

// Of three staging disciplines, L0100 has a namesake in the base and is tied to it, L1300 has none
// and is created, and L1500 is not held by a teacher and is left out.
TEST(TransfererDisciplines, SeulesCellesQuUnProfesseurAEstLieesALHomonymeOuCreees) {
  TImportEssai f;
  const uint32_t gLiee =
      f.Refs.Creer(f.Base->XiDisciplineGEP(), TypeDisciplineGEP{0, u"L0100", u"Lettres"});
  const uint32_t gCreee =
      f.Refs.Creer(f.Base->XiDisciplineGEP(), TypeDisciplineGEP{0, u"L1300", u"Maths"});
  f.Refs.Creer(f.Base->XiDisciplineGEP(),
               TypeDisciplineGEP{0, u"L1500", u"Physique"});  // no teacher
  TypeDiscipline d;
  f.Base->XiDiscipline()->ValeursParDefaut(d);
  // The base name equals the staging code, not its label. The namesake starts without a link, so
  // the one checked at the end must come from the step.
  d.Nom = u"L0100";
  const uint32_t LHomonyme = f.Refs.Creer(f.Base->XiDiscipline(), d);
  const uint32_t T = f.ProfesseurGEP(u"I1", u"Roux", u"Ana", f.E1);
  for (uint32_t g : {gLiee, gCreee})
    Ligne(f.Base->XiRelationProfesseurGEPDisciplineGEP(),
          TypeRelationProfesseurGEPDisciplineGEP{T, g, TypeDuree::DepuisUnitesEntieres(1440, 60)});
  TTraitementImportStsSiecleBaseXiSco t(&*f.Base, f.E1, nullptr, nullptr, nullptr);
  t.TransfererDisciplines();
  EXPECT_EQ(f.Base->XiDiscipline()->Article(LHomonyme).NumeroDisciplineGEP, gLiee);
  // A single creation: neither the namesake nor the discipline without a teacher may give a second
  // line.
  EXPECT_EQ(f.Journal.De("Discipline.CreerSurModele"),
            (std::vector<std::string>{"Discipline.CreerSurModele L1300"}));
  const uint32_t LCreee = f.Base->XiDiscipline()->ChercherParNom(u"L1300");
  EXPECT_EQ(f.Base->XiDiscipline()->Article(LCreee).NumeroDisciplineGEP, gCreee);
  EXPECT_EQ(f.Base->XiDiscipline()->Article(LCreee).Libelle, u"Maths");
  EXPECT_EQ(f.Base->XiDiscipline()->ChercherParNom(u"L1500"), 0u);
}

}  // namespace
}  // namespace tessaron

namespace tessaron {
namespace {

using namespace essai_import;

// Sets one place per sequence and a sequence of 55 minutes, so one place lasts 55 minutes. The odd
// length makes roundings visible in the expected durations.
void PlaceDe55MinutesImport(TImportEssai& f) {
  f.Base->ParametresGrille()->SetPlacesParSequence(1);
  f.Base->ParametresGrille()->SetDureeSequence(TypeDuree::DepuisUnitesEntieres(1440, 55));
}

// The new MEF 200 has two staging subjects, of which one has a base subject, and receives that
// one. The known MEF 100 also has a staging relation, with a duration of 4, but must receive
// nothing.
TEST(TransfererMEFS, UnNouveauMEFRecoitSesMatieresLieesSeulUnMEFConnuNEnRecoitPas) {
  TImportEssai f;
  PlaceDe55MinutesImport(f);
  const uint32_t mgLiee = f.MatiereGEP(u"MA", u"0613", f.E1);
  const uint32_t mgSansMatiere = f.MatiereGEP(u"LAT", u"0700", f.E1);
  const uint32_t m = f.Matiere(u"MA", u"Maths");
  Ligne(f.Base->XiRelationMatiereMatiereGEP(),
        TypeRelationMatiereMatiereGEP{0, m, mgLiee, u"MA", u"0613"});
  TypeMEF x;
  f.Base->XiMEF()->ValeursParDefaut(x);
  x.Code = u"100";
  f.Refs.Creer(f.Base->XiMEF(), x);
  auto MEFGEP = [&](const UString& ACode) {
    TypeMEFGEP g;
    g.Code = ACode;
    return f.Refs.Creer(f.Base->XiMEFGEP(), g);
  };
  const uint32_t gConnu = MEFGEP(u"100"), gNouveau = MEFGEP(u"200");
  auto RelationGEP = [&](uint32_t AMatiereGEP, uint32_t AMEFGEP, uint32_t ADuree) {
    TypeRelationMatiereMEFGEP r;
    r.NumeroMatiereGEP = AMatiereGEP;
    r.NumeroMEFGEP = AMEFGEP;
    r.DureeService = ADuree;
    r.ModaliteDElection = TypeModaliteDElection::Facultative;
    f.Refs.Creer(f.Base->XiRelationMatiereMEFGEP(), r);
  };
  RelationGEP(mgLiee, gNouveau, 3);
  RelationGEP(mgSansMatiere, gNouveau, 2);
  RelationGEP(mgLiee, gConnu, 4);
  TTraitementImportStsSiecleBaseXiSco t(&*f.Base, f.E1, nullptr, nullptr, nullptr);
  t.TransfererMEFS({});
  const uint32_t LNouveau = f.Base->XiMEF()->GetNumeroParCodes(u"200", u"");
  ASSERT_NE(LNouveau, 0u);
  uint32_t LRelation = 0;
  // Keeps the last number the table yields. The exact journal list below allows one creation only,
  // so this is the number of the created relation.
  for (uint32_t r : *f.Base->XiRelationMatiereMEF()) LRelation = r;
  ASSERT_NE(LRelation, 0u);
  // The order matters: the relation is created, then filled, then given its structure. The
  // duration of 3 half places of 55 minutes gives 82, written twice.
  EXPECT_EQ(
      f.Journal.De("MatiereMEF."),
      (std::vector<std::string>{"MatiereMEF.Creer 0 " + N(m) + " " + N(LNouveau) + " 1 " + N(f.E1),
                                "MatiereMEF.ModifierSurModele " + N(LRelation) + " 82 82 " +
                                    N(uint32_t(TypeModaliteDElection::Facultative)),
                                "MatiereMEF.CreerStructurePRV " + N(LRelation)}));
}

// Nine staging services lead to two grading services, one for the class and one for the group.
// Each of the others breaks a single condition, so a check that disappears would show as an extra
// line in the journal.
TEST(TraiterServicesNotation, UnServiceParCleConnueSaufProfesseurNonDesigneOuPartieManquante) {
  TImportEssai f;
  PlaceDe55MinutesImport(f);
  // The second division has no class and, further down, ggSansGroupe has no base group: these are
  // the two ways in which the audience of a service can be missing.
  const uint32_t d3A = f.Division(u"3A", f.E1), dSansClasse = f.Division(u"3B", f.E1);
  const uint32_t c3A = f.Classe(u"3A", f.E1);
  ChangerImport(f.Base->XiClasse(), c3A, [&](TypeClasse& r) { r.NumeroDivisionGEP = d3A; });
  auto GroupeGEP = [&](const UString& ANom) {
    TypeGroupeGEP g;
    f.Base->XiGroupeGEP()->ValeursParDefaut(g);
    g.Nom = ANom;
    g.NumeroEtablissementBase = f.E1;
    return f.Refs.Creer(f.Base->XiGroupeGEP(), g);
  };
  const uint32_t ggLatin = GroupeGEP(u"LATIN"), ggSansGroupe = GroupeGEP(u"GREC");
  TypeGroupe gr;
  f.Base->XiGroupe()->ValeursParDefaut(gr);
  gr.NomKIV = gr.NomMALVERO = u"Latin";
  gr.NumeroGroupeGEP = ggLatin;
  const uint32_t gLatin = f.Refs.Creer(f.Base->XiGroupe(), gr);
  const uint32_t mg = f.MatiereGEP(u"MA", u"0613", f.E1), mgSeule = f.MatiereGEP(u"X", u"1", f.E1);
  const uint32_t m = f.Matiere(u"MA", u"Maths");
  Ligne(f.Base->XiRelationMatiereMatiereGEP(),
        TypeRelationMatiereMatiereGEP{0, m, mg, u"MA", u"0613"});
  const uint32_t pg = f.ProfesseurGEP(u"I1", u"Roux", u"Ana", f.E1);
  const uint32_t pgNonDesigne = f.ProfesseurGEP(u"I2", u"Nul", u"Rien", f.E1);
  const uint32_t pgSansProf = f.ProfesseurGEP(u"I3", u"Vide", u"Rien", f.E1);
  const uint32_t p = f.Professeur(u"Roux", u"Ana");
  const uint32_t pNonDesigne = f.Professeur(u"Réservé", u"Luc");
  // This teacher is a full base record and is linked to its staging row below, so only its role as
  // the non-designated teacher can exclude its service.
  f.Base->XiProfesseur()->SetNumeroProfesseurNonDesigne(pNonDesigne);
  f.RelationProf(p, pg, u"I1");
  f.RelationProf(pNonDesigne, pgNonDesigne, u"I2");
  int i = 0;
  // An establishment of 0 stands for E1, so the calls name another one only where it matters. The
  // registration number grows at every call, which keeps the staging rows distinct.
  auto Service = [&](uint32_t AProf, uint32_t AMatiere, TypeGenreGroupeServiceGEP AGenre,
                     uint32_t AGroupe, uint32_t AEtablissement = 0,
                     TypeModaliteDElection AModalite = TypeModaliteDElection::SansModalite) {
    TypeServiceGEP s;
    f.Base->XiServiceGEP()->ValeursParDefaut(s);
    s.NumeroProfesseur = AProf;
    s.NumeroMatiere = AMatiere;
    s.GenreGroupe = AGenre;
    s.NumeroGroupe = AGroupe;
    s.DureeCoursPlaces = 5;  // two whole places
    s.ModaliteDElection = AModalite;
    s.NumeroEtablissement = AEtablissement == 0 ? f.E1 : AEtablissement;
    s.Matricule = U(std::to_string(++i));
    return f.Refs.Creer(f.Base->XiServiceGEP(), s);
  };
  Service(pg, mg, EstUneDivisionGEP, d3A);
  Service(pg, mg, EstUnGroupeGEP, ggLatin);
  // The same grading key, another staging one.
  Service(pg, mg, EstUneDivisionGEP, d3A, f.E1, TypeModaliteDElection::Facultative);
  Service(pgNonDesigne, mg, EstUneDivisionGEP, d3A);
  Service(pgSansProf, mg, EstUneDivisionGEP, d3A);
  Service(pg, mgSeule, EstUneDivisionGEP, d3A);
  Service(pg, mg, EstUneDivisionGEP, dSansClasse);
  Service(pg, mg, EstUnGroupeGEP, ggSansGroupe);
  Service(pg, mg, EstUnGroupeGEP, ggLatin, f.E2);  // another establishment's
  IPtr<TProgressionImportEssai> pr = Nouveau<TProgressionImportEssai>();
  TInfosImport infos;
  infos.AjouterInfo(u"Services", f.Base->XiService());
  TTraitementImportStsSiecleBaseXiSco t(&*f.Base, f.E1, &infos, pr, nullptr);
  t.TraiterServicesNotation();
  EXPECT_EQ(pr->Texte, u"Traitement des données  : Services de notation");
  // Eight services belong to E1. Those that give nothing are counted as well; the ninth, of E2, is
  // not.
  EXPECT_EQ(pr->Max, 8u);
  // The 110 is two whole places of 55 minutes: the 5 half places lose the odd one. A class service
  // has 0 in the group position and a group service has 0 in the class position.
  EXPECT_EQ(f.Journal.De("Service."),
            (std::vector<std::string>{
                "Service.Creer " + N(m) + " " + N(p) + " " + N(c3A) + " 0 110 0",
                "Service.Creer " + N(m) + " " + N(p) + " 0 " + N(gLatin) + " 110 0"}));
  // Reads the whole table, so the report must name every grading service present, in the same
  // order.
  std::vector<uint32_t> LCrees;
  for (uint32_t s : *f.Base->XiService()) LCrees.push_back(s);
  EXPECT_EQ(infos.ArticlesCrees(f.Base->XiService()), LCrees);
  // A second run finds every key: nothing more.
  f.Journal.Appels.clear();
  t.TraiterServicesNotation();
  EXPECT_TRUE(f.Journal.De("Service.").empty());
}

// The setup is complete enough for the step to reach the creation, which the double then refuses.
// The caller must see the step's own error, with the original cause kept beside it.
TEST(TraiterServicesNotation, UnRefusDuServiceDevientLErreurDeLEtapeAvecSaCause) {
  TImportEssai f;
  const uint32_t d = f.Division(u"3A", f.E1), c = f.Classe(u"3A", f.E1);
  ChangerImport(f.Base->XiClasse(), c, [&](TypeClasse& r) { r.NumeroDivisionGEP = d; });
  const uint32_t mg = f.MatiereGEP(u"MA", u"0613", f.E1), m = f.Matiere(u"MA", u"Maths");
  Ligne(f.Base->XiRelationMatiereMatiereGEP(),
        TypeRelationMatiereMatiereGEP{0, m, mg, u"MA", u"0613"});
  const uint32_t pg = f.ProfesseurGEP(u"I1", u"Roux", u"Ana", f.E1);
  f.RelationProf(f.Professeur(u"Roux", u"Ana"), pg, u"I1");
  TypeServiceGEP s;
  f.Base->XiServiceGEP()->ValeursParDefaut(s);
  s.NumeroProfesseur = pg;
  s.NumeroMatiere = mg;
  s.GenreGroupe = EstUneDivisionGEP;
  s.NumeroGroupe = d;
  s.NumeroEtablissement = f.E1;
  f.Refs.Creer(f.Base->XiServiceGEP(), s);
  // Set after the preparation, just before the run, so the refusal concerns the grading service
  // the step is about to create.
  f.Journal.Echecs = {"Service.Creer"};
  TTraitementImportStsSiecleBaseXiSco t(&*f.Base, f.E1, nullptr, nullptr, nullptr);
  try {
    t.TraiterServicesNotation();
    // Reached only if the step returned normally. FAIL records the failure and leaves the test; it
    // does not throw, so the handler below cannot mistake it for the expected error.
    FAIL() << "no error";
  } catch (const EErreurTraitementTransfertTableXiSco& e) {
    EXPECT_EQ(e.Message(), u"Erreur au transfert des services de notation");
    // The refused call's own text must arrive unchanged in the debug message, while the public
    // message speaks of the step.
    EXPECT_EQ(e.FMessageDebug, u"refusé par le double");
  }
}

}  // namespace
}  // namespace tessaron
