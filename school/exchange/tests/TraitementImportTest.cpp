// The national import object: the record of created and modified articles,
// the order and skips of the correspondence runs, each correspondence step
// over a small base of two establishments, and the wrapping of failures.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "school/exchange/TraitementImport.h"
#include "school/exchange/tests/TraitementImportEssai.h"
#include "school/model/structure/TableSco_RelationDivisionMEFGEP.h"
#include "school/model/structure/TableSco_RelationGroupeComposante.h"
#include "school/model/structure/TableSco_RelationGroupeDivisionGEP.h"
#include "school/model/structure/TableSco_RelationMatiereMEFGEP.h"
#include "school/model/timetable/TableSco_RelationCoursRessource.h"
#include "school/patchers/ListePatcheursNetBaseNebrixRegles.h"

namespace tessaron {
namespace {

using namespace essai_import;
using DonneeImport = TypeDonneeImportSTS;
using ModaliteImport = TypeModaliteDElection;
using ::testing::ElementsAre;

// A created article is new as a whole, so a later modification of it adds nothing: 9 is recorded
// as created, then as modified, and shows only among the created ones.
TEST(InfosImport, UnArticleCreeNEstJamaisModifieEtUneTableNonInscriteNeRecoitRien) {
  TImportEssai f;
  TInfosImport i;
  TCustomXi* LClasses = f.Base->XiClasse();
  i.AjouterInfo(u"Classes", LClasses);
  // Registering the same table again must neither add an entry nor rename it: the checks at the
  // end expect one entry, still named Classes.
  i.AjouterInfo(u"Autre nom", LClasses);
  // Recorded as 9 then 4 and read back as {4, 9}: the lists come out in ascending order, whatever
  // the order of the calls.
  i.AjouterArticleCree(LClasses, 9);
  i.AjouterArticleCree(LClasses, 4);
  i.AjouterArticleModifie(LClasses, 9);
  i.AjouterArticleModifie(LClasses, 7);
  // XiMatiere was not given to AjouterInfo, so both records for article 3 are dropped without an
  // error and its lists stay empty.
  i.AjouterArticleCree(f.Base->XiMatiere(), 3);
  i.AjouterArticleModifie(f.Base->XiMatiere(), 3);
  EXPECT_EQ(i.ArticlesCrees(LClasses), (std::vector<uint32_t>{4, 9}));
  EXPECT_EQ(i.ArticlesModifies(LClasses), (std::vector<uint32_t>{7}));
  EXPECT_TRUE(i.ArticlesCrees(f.Base->XiMatiere()).empty());
  EXPECT_TRUE(i.ArticlesModifies(f.Base->XiMatiere()).empty());
  ASSERT_EQ(i.InfosTables().size(), 1u);
  EXPECT_EQ(i.InfosTables().at(LClasses).NomDonnees, u"Classes");
}

// A base where every correspondence step has one thing to do, so that the
// journal shows which steps ran.
void PreparerEtapesImport(TImportEssai& f) {
  // Each pair below agrees on just what its step compares. Here the staging discipline's L1300
  // equals the Nom of the base discipline, while the label Maths stands on the staging side only.
  f.Refs.Creer(f.Base->XiDisciplineGEP(), TypeDisciplineGEP{0, u"L1300", u"Maths"});
  TypeDiscipline d;
  f.Base->XiDiscipline()->ValeursParDefaut(d);
  d.Nom = u"L1300";
  f.Refs.Creer(f.Base->XiDiscipline(), d);
  // The two MEF agree on both parts of their code, 100 and A.
  TypeMEFGEP mg;
  mg.Code = u"100";
  mg.Code2 = u"A";
  f.Refs.Creer(f.Base->XiMEFGEP(), mg);
  TypeMEF m;
  f.Base->XiMEF()->ValeursParDefaut(m);
  m.Code = u"100";
  m.Code2 = u"A";
  f.Refs.Creer(f.Base->XiMEF(), m);
  // The teachers agree by name and first name; the number 111 exists only on the staging side, so
  // no link can be found through it.
  f.ProfesseurGEP(u"111", u"Durand", u"Ana", f.E1);
  f.Professeur(u"Durand", u"Ana");
  f.MatiereGEP(u"MA", u"0613", f.E1);
  f.Matiere(u"MA", u"Maths");
  // The class is given no division name, so it can reach the division only through its own name,
  // 3A.
  f.Division(u"3A", f.E1);
  f.Classe(u"3A", f.E1);
}

// The services called, each run of calls to one named once.
std::vector<std::string> ServicesAppelesImport(const TImportEssai& f) {
  std::vector<std::string> r;
  for (const std::string& a : f.Journal.Appels) {
    // Keeps what precedes the first space: "Matiere.CreerSurModele SVT Sciences de la vie" gives
    // "Matiere.CreerSurModele". With no space, find returns npos and substr keeps the whole call.
    const std::string p = a.substr(0, a.find(' '));
    // Only neighbouring repeats are merged. A service called again after another one appears
    // twice, so a step that ran out of order would still show.
    if (r.empty() || r.back() != p) r.push_back(p);
  }
  return r;
}

// With nothing ignored, all nine services appear in order. Ignoring the teachers also drops the
// disciplines, while ignoring MEF, subjects and classes keeps them. The modalities run in all
// three cases, as no ignored set here covers them.
TEST(CorrespondancesRuns, ChaqueEnsembleDIgnoresSauteSesEtapesEtGardeLOrdre) {
  struct TCas {
    TypeEnsembleDonneesImportSTS Ignores;
    std::vector<std::string> Attendus;
  };
  const std::vector<TCas> LCas = {
      {{},
       {"Discipline.ModifierDisciplineGEP", "MEF.ModifierMEFGEP", "Modalite.TraiterCorrespondances",
        "RelationProf.Creer", "ProfesseurGEP.ModifierTraite", "RelationMatiere.Creer",
        "MatiereGEP.ModifierTraite", "Classe.ModifierDivisionGEP", "DivisionGEP.ModifierTraite"}},
      {{DonneeImport::stsEnseignants},
       {"MEF.ModifierMEFGEP", "Modalite.TraiterCorrespondances", "RelationMatiere.Creer",
        "MatiereGEP.ModifierTraite", "Classe.ModifierDivisionGEP", "DivisionGEP.ModifierTraite"}},
      {{DonneeImport::stsMef, DonneeImport::stsMatieres, DonneeImport::stsClasses},
       {"Discipline.ModifierDisciplineGEP", "Modalite.TraiterCorrespondances", "RelationProf.Creer",
        "ProfesseurGEP.ModifierTraite"}},
  };
  for (const TCas& c : LCas) {
    // A fresh base for each case: a run leaves links and treated marks behind, which would change
    // what the next one has to do.
    TImportEssai f;
    PreparerEtapesImport(f);
    // The first of the three pointers is the place of the TInfosImport record; the run has to work
    // without one, as here.
    TTraitementImportStsSiecleBaseXiSco t(&*f.Base, f.E1, nullptr, nullptr, nullptr);
    t.EtablirCorrespondances(c.Ignores);
    EXPECT_EQ(ServicesAppelesImport(f), c.Attendus);
  }
}

// The argument chooses the scope: true runs the class and group steps alone, false runs the others
// too, except the disciplines. PreparerEtapesImport provides a matching discipline, so its absence
// from the second list is due to the scope and not to a lack of work.
TEST(CorrespondancesRuns, AvantLExportSeulsLesGroupesOuToutSaufDisciplinesEtModalitesDesCours) {
  TImportEssai f;
  PreparerEtapesImport(f);
  TTraitementImportStsSiecleBaseXiSco t(&*f.Base, f.E1, nullptr, nullptr, nullptr);
  t.EtablirCorrespondancesPourSTS(true);
  EXPECT_EQ(ServicesAppelesImport(f),
            (std::vector<std::string>{"Classe.ModifierDivisionGEP", "DivisionGEP.ModifierTraite"}));
  // Only the journal is emptied, not the base, so the second list holds the calls of the second
  // run alone. The class linked by the first run is written again.
  f.Journal.Appels.clear();
  // The second run finds the links of the first: the subject's is remade.
  t.EtablirCorrespondancesPourSTS(false);
  EXPECT_EQ(ServicesAppelesImport(f),
            (std::vector<std::string>{"MEF.ModifierMEFGEP", "Modalite.TraiterCorrespondances",
                                      "RelationProf.Creer", "ProfesseurGEP.ModifierTraite",
                                      "RelationMatiere.Creer", "MatiereGEP.ModifierTraite",
                                      "Classe.ModifierDivisionGEP", "DivisionGEP.ModifierTraite"}));
}

// Each prefix makes the double refuse the services whose name starts with it. The teachers fail
// when their link is created and the subjects when the staging row is marked, so an error at
// either point of a step must be wrapped in that step's message.
TEST(CorrespondancesRuns, UneEtapeQuiEchoueLeveSonMessageAvecLaCauseEtArreteLaSuite) {
  struct TCas {
    std::string Echec;
    std::u16string Message;
  };
  for (const TCas& c : std::vector<TCas>{{"Discipline.", u"Erreur au transfert des disciplines"},
                                         {"MEF.", u"Erreur au transfert des MEF"},
                                         {"Modalite.", u"Erreur au transfert des modalités"},
                                         {"RelationProf.", u"Erreur au transfert des professeurs"},
                                         {"MatiereGEP.", u"Erreur au transfert des matières"},
                                         {"Classe.", u"Erreur au transfert des divisions"}}) {
    TImportEssai f;
    PreparerEtapesImport(f);
    f.Journal.Echecs = {c.Echec};
    TTraitementImportStsSiecleBaseXiSco t(&*f.Base, f.E1, nullptr, nullptr, nullptr);
    try {
      t.EtablirCorrespondances({});
      // Reached only when the run swallowed the refusal, which the test counts as a failure.
      ADD_FAILURE() << c.Echec;
    } catch (const EErreurTraitementTransfertTableXiSco& e) {
      // The message names the step for the user, while FMessageDebug keeps the text of the
      // original error.
      EXPECT_EQ(e.Message(), c.Message);
      EXPECT_EQ(e.FMessageDebug, u"refusé par le double");
    }
    // Marking the division is the last of the nine services, so its absence shows that nothing
    // after the failing step ran. For "Classe." it shows that the step itself stopped at its first
    // call.
    EXPECT_EQ(f.Journal.De("DivisionGEP.").empty(), true) << c.Echec;
  }
}

// --- Subjects

TEST(CorrespondancesMatieres, ReliesParLeurLienLeMatriculeDuLienDereferenceOuLeCode) {
  TImportEssai f;
  const uint32_t g1 = f.MatiereGEP(u"NEW", u"0100", f.E1);
  const uint32_t m1 = f.Matiere(u"OLD", u"Anglais");
  // A link kept with a stale code: relinked with the current code and matricule.
  Ligne(f.Base->XiRelationMatiereMatiereGEP(),
        TypeRelationMatiereMatiereGEP{0, m1, g1, u"OLD", u"0999"});
  // The subject's own code is XX, so its code cannot lead to HG. Its link has lost the staging
  // number (0) but still carries HG and 0200, which must be enough to find g2.
  const uint32_t g2 = f.MatiereGEP(u"HG", u"0200", f.E1);
  const uint32_t m2 = f.Matiere(u"XX", u"Histoire");
  Ligne(f.Base->XiRelationMatiereMatiereGEP(),
        TypeRelationMatiereMatiereGEP{0, m2, 0, u"HG", u"0200"});
  // No link at all for this one: the shared code PH is the only way from m3 to g3.
  const uint32_t g3 = f.MatiereGEP(u"PH", u"0300", f.E1);
  const uint32_t m3 = f.Matiere(u"PH", u"Physique");
  // Same code in the other establishment: never read.
  const uint32_t gAutre = f.MatiereGEP(u"PH", u"0300", f.E2);
  TTraitementImportStsSiecleBaseXiSco t(&*f.Base, f.E1, nullptr, nullptr, nullptr);
  // Leaves the subjects as the only one of the four groups of data to run, so the links read below
  // come from that step.
  t.EtablirCorrespondances(
      {DonneeImport::stsMef, DonneeImport::stsEnseignants, DonneeImport::stsClasses});
  TXiRelationMatiereMatiereGEP* R = f.Base->XiRelationMatiereMatiereGEP();
  for (auto [m, g, code, matricule] : std::vector<std::tuple<uint32_t, uint32_t, UString, UString>>{
           {m1, g1, u"NEW", u"0100"}, {m2, g2, u"HG", u"0200"}, {m3, g3, u"PH", u"0300"}}) {
    const TCardinalDynArray l = R->ListerParMatiere(m);
    // Exactly one link for each subject: the stale and the dereferenced ones are replaced or
    // corrected, not doubled. It is an ASSERT because l[0] is read just after.
    ASSERT_EQ(l.size(), 1u) << m;
    EXPECT_EQ(R->Article(l[0]).NumeroMatiereGEP, g);
    EXPECT_EQ(R->Article(l[0]).CodeMatiereGEP, code);
    EXPECT_EQ(R->Article(l[0]).MatriculeMatiereGEP, matricule);
    EXPECT_TRUE(f.Base->XiMatiereGEP()->Article(g).Traite);
  }
  // gAutre has the code and matricule of g3, so only its establishment keeps it out: the run was
  // built for E1 and gAutre belongs to E2.
  EXPECT_TRUE(R->ListerParMatiereGEP(gAutre).empty());
  EXPECT_FALSE(f.Base->XiMatiereGEP()->Article(gAutre).Traite);
  // Every staging subject of E1 found its match, so no subject had to be created.
  EXPECT_TRUE(f.Journal.De("Matiere.CreerSurModele").empty());
}

TEST(CorrespondancesMatieres, UneMatiereGEPNonTraiteeSansCorrespondanceCreeUneMatiereLiee) {
  TImportEssai f;
  // No subject of the base carries SVT or this label, so the run has to create one.
  const uint32_t g = f.MatiereGEP(u"SVT", u"0400", f.E1, u"", u"Sciences de la vie");
  // Found by label and code: only linked by the run's own lookups, never created twice.
  const uint32_t h = f.MatiereGEP(u"EPS", u"0500", f.E1, u"Sport");
  const uint32_t mEps = f.Matiere(u"EPS", u"Sport");
  TInfosImport i;
  // Without this registration the record would drop the created article, and the list checked
  // below would be empty.
  i.AjouterInfo(u"Matières", f.Base->XiMatiere());
  TTraitementImportStsSiecleBaseXiSco t(&*f.Base, f.E1, &i, nullptr, nullptr);
  t.EtablirCorrespondances(
      {DonneeImport::stsMef, DonneeImport::stsEnseignants, DonneeImport::stsClasses});
  // Exactly one creation, for SVT: a second line here would mean that EPS was created again
  // although mEps exists.
  ASSERT_EQ(f.Journal.De("Matiere.CreerSurModele"),
            (std::vector<std::string>{"Matiere.CreerSurModele SVT Sciences de la vie"}));
  // The run does not hand back the number of the new subject, so it is looked up by the label and
  // code it was created with.
  const uint32_t m = f.Base->XiMatiere()->ChercherParLibelleEtCode(u"Sciences de la vie", u"SVT");
  EXPECT_TRUE(f.Base->XiMatiere()->Article(m).EstExtraite);
  EXPECT_EQ(i.ArticlesCrees(f.Base->XiMatiere()), (std::vector<uint32_t>{m}));
  // GetNumeroRelation gives 0 when the two rows are not linked, so any other value proves the
  // link.
  EXPECT_NE(f.Base->XiRelationMatiereMatiereGEP()->GetNumeroRelation(m, g), 0u);
  EXPECT_TRUE(f.Base->XiMatiereGEP()->Article(g).Traite);
  // EPS matched by its code in the first pass.
  EXPECT_NE(f.Base->XiRelationMatiereMatiereGEP()->GetNumeroRelation(mEps, h), 0u);
}

// --- Classes and parts

TEST(CorrespondancesClasses,
     UneClasseSansNomDeDivisionPrendSonHomonymeSeulementSiPersonneNeLePorte) {
  // In the first round the other class names 3B, so 3A is free: c takes d3A by its own name and
  // the other class takes d3B. In the second the other class names 3A and takes d3A, so c stays at
  // 0 and the division is not shared.
  for (bool LAutrePorte3A : {false, true}) {
    TImportEssai f;
    const uint32_t d3A = f.Division(u"3A", f.E1);
    const uint32_t d3B = f.Division(u"3B", f.E1);
    const uint32_t c = f.Classe(u"3A", f.E1);
    const uint32_t autre = f.Classe(u"Troisième", f.E1, LAutrePorte3A ? u"3A" : u"3B");
    f.Classe(u"3B", f.E2);  // another establishment's class: left alone
    TTraitementImportStsSiecleBaseXiSco t(&*f.Base, f.E1, nullptr, nullptr, nullptr);
    t.EtablirCorrespondancesPourSTS(true);
    EXPECT_EQ(f.Base->XiClasse()->Article(c).NumeroDivisionGEP, LAutrePorte3A ? 0u : d3A)
        << LAutrePorte3A;
    EXPECT_EQ(f.Base->XiClasse()->Article(autre).NumeroDivisionGEP, LAutrePorte3A ? d3A : d3B);
    // Two calls in both rounds, even when c ends at 0; the class of E2 adds none.
    EXPECT_EQ(f.Journal.De("Classe.").size(), 2u);
  }
}

// The part's division name must match a division that is flagged as a part. G1 names 3A_G1, which
// is flagged, and takes it; G3 names nothing and gets nothing, as a part does not fall back on its
// own name.
TEST(CorrespondancesClasses, UnePartieNePrendQueLaDivisionPartieDeSonNom) {
  TImportEssai f;
  const uint32_t c = f.Classe(u"3A", f.E1);
  const uint32_t dp = f.Division(u"3A_G1", f.E1, true);
  f.Division(u"3A_G2", f.E1, false);
  const uint32_t p1 = f.Partie(u"G1", c, u"3A_G1");
  const uint32_t p2 = f.Partie(u"G2", c, u"3A_G2");  // names a whole division: none
  const uint32_t p3 = f.Partie(u"G3", c);
  TTraitementImportStsSiecleBaseXiSco t(&*f.Base, f.E1, nullptr, nullptr, nullptr);
  t.EtablirCorrespondancesPourSTS(true);
  EXPECT_EQ(f.Base->XiPartieDeClasse()->Article(p1).NumeroDivisionGEP, dp);
  EXPECT_EQ(f.Base->XiPartieDeClasse()->Article(p2).NumeroDivisionGEP, 0u);
  EXPECT_EQ(f.Base->XiPartieDeClasse()->Article(p3).NumeroDivisionGEP, 0u);
  // Linking also marks the staging division as treated, here through a part and not through a
  // class.
  EXPECT_TRUE(f.Base->XiDivisionGEP()->Article(dp).Traite);
}

// --- Groups

class CorrespondancesGroupes : public ::testing::Test {
 protected:
  // Builds both sides of one group. In staging, LATIN is made of 3A_LAT, a part of 3A, and of the
  // whole 3B. In the base, both classes are already tied to their divisions, but no group exists
  // yet: each test makes its own with the composition it needs.
  void SetUp() override {
    c3A = f.Classe(u"3A", f.E1, u"3A");
    c3B = f.Classe(u"3B", f.E1, u"3B");
    d3A = f.Division(u"3A", f.E1);
    d3B = f.Division(u"3B", f.E1);
    ChangerImport(f.Base->XiClasse(), c3A, [&](TypeClasse& r) { r.NumeroDivisionGEP = d3A; });
    ChangerImport(f.Base->XiClasse(), c3B, [&](TypeClasse& r) { r.NumeroDivisionGEP = d3B; });
    dPart = f.Division(u"3A_LAT", f.E1, true);
    // This row is what makes 3A_LAT a part of 3A; the name alone does not say so.
    Ligne(f.Base->XiRelationGroupeDivisionGEP(),
          TypeRelationGroupeDivisionGEP{0, tgr_ClassePartie, d3A, dPart});
    TypeGroupeGEP gg;
    f.Base->XiGroupeGEP()->ValeursParDefaut(gg);
    gg.Nom = u"LATIN";
    gg.NumeroEtablissementBase = f.E1;
    gLatin = f.Refs.Creer(f.Base->XiGroupeGEP(), gg);
    // The staging group: the Latin part of 3A and the whole 3B.
    for (uint32_t d : {dPart, d3B})
      Ligne(f.Base->XiRelationGroupeDivisionGEP(),
            TypeRelationGroupeDivisionGEP{0, tgr_GroupeComposante, gLatin, d});
    // The part names no division, so it can receive dPart only through a group whose composition
    // matches.
    pLatin = f.Partie(u"Latin", c3A);
  }
  uint32_t Groupe(const UString& ANom,
                  std::vector<std::pair<TypeGenreRessource, uint32_t>> AComposantes,
                  uint32_t AGroupeGEP = 0) {
    // Both names get the same text, so the group is found by name whichever of the two is
    // compared.
    TypeGroupe g;
    f.Base->XiGroupe()->ValeursParDefaut(g);
    g.NomKIV = ANom;
    g.NomMALVERO = ANom;
    g.NumeroGroupeGEP = AGroupeGEP;
    // The group comes first, because each component row needs its number n.
    const uint32_t n = f.Refs.Creer(f.Base->XiGroupe(), g);
    for (auto [genre, c] : AComposantes)
      Ligne(f.Base->XiRelationGroupeComposante(), TypeRelationGroupeComposante{0, n, c, genre});
    return n;
  }
  TImportEssai f;
  // SetUp fills these numbers, and 0 means no article. The framework builds a new fixture for each
  // test, so no test sees the base of another.
  uint32_t c3A = 0, c3B = 0, d3A = 0, d3B = 0, dPart = 0, gLatin = 0, pLatin = 0;
};

// The class 3B answers to d3B, and pLatin, a part of 3A, answers to dPart, which belongs to d3A.
// Two components against two, none left over: the group is linked, and the part receives the
// division it was missing.
TEST_F(CorrespondancesGroupes, UneCompositionConcordanteLieLeGroupeEtDonneSaDivisionALaPartie) {
  const uint32_t g = Groupe(
      u"LATIN", {{TypeGenreRessource::PartieDivision, pLatin}, {TypeGenreRessource::Classe, c3B}});
  TTraitementImportStsSiecleBaseXiSco t(&*f.Base, f.E1, nullptr, nullptr, nullptr);
  t.EtablirCorrespondancesPourSTS(true);
  EXPECT_EQ(f.Base->XiGroupe()->Article(g).NumeroGroupeGEP, gLatin);
  EXPECT_TRUE(f.Base->XiGroupeGEP()->Article(gLatin).Traite);
  EXPECT_EQ(f.Base->XiPartieDeClasse()->Article(pLatin).NumeroDivisionGEP, dPart);
  // Linking the group also removes the service correspondences of its courses, once and for this
  // group only.
  EXPECT_EQ(f.Journal.De("CoursServiceGEP."),
            (std::vector<std::string>{"CoursServiceGEP.SupprimerCorrespondances " + N(g)}));
}

TEST_F(CorrespondancesGroupes, UneCompositionDifferenteDelieLeGroupeMemeDejaLie) {
  struct TCas {
    const char* Nom;
    std::vector<std::pair<TypeGenreRessource, uint32_t>> Composantes;
  };
  // No staging division is called 3C, so this class has no division and cannot stand for 3B.
  const uint32_t c3C = f.Classe(u"3C", f.E1, u"3C");
  f.Division(u"3A_GREC", f.E1, true);
  // This part does belong to 3A, but it names 3A_GREC and so takes that division, which is not the
  // 3A_LAT the staging group holds.
  const uint32_t pAutre = f.Partie(u"Grec", c3A, u"3A_GREC");
  // Each case breaks the match in its own way: three components against two, 3C in place of 3B,
  // the Greek part in place of the Latin one, and no component at all. The name LATIN agrees
  // throughout, so the name alone must not be enough.
  const std::vector<TCas> LCas = {
      {"une composante de trop",
       {{TypeGenreRessource::PartieDivision, pLatin},
        {TypeGenreRessource::Classe, c3B},
        {TypeGenreRessource::Classe, c3C}}},
      {"une classe d'une autre division",
       {{TypeGenreRessource::PartieDivision, pLatin}, {TypeGenreRessource::Classe, c3C}}},
      {"une partie d'une autre division partie",
       {{TypeGenreRessource::PartieDivision, pAutre}, {TypeGenreRessource::Classe, c3B}}},
      {"sans composante", {}},
  };
  for (const TCas& c : LCas) {
    f.Journal.Appels.clear();
    // The group starts linked to gLatin. Had it started at 0, the check below would pass even if
    // the run did nothing.
    const uint32_t g = Groupe(u"LATIN", c.Composantes, gLatin);
    TTraitementImportStsSiecleBaseXiSco t(&*f.Base, f.E1, nullptr, nullptr, nullptr);
    t.EtablirCorrespondancesPourSTS(true);
    EXPECT_EQ(f.Base->XiGroupe()->Article(g).NumeroGroupeGEP, 0u) << c.Nom;
    // The course correspondences are removed when a group is linked, not when it is unlinked.
    EXPECT_TRUE(f.Journal.De("CoursServiceGEP.").empty()) << c.Nom;
    // The base is shared by all the cases, so the components and then the group are removed;
    // otherwise the next case would find two groups named LATIN.
    for (uint32_t r : f.Base->XiRelationGroupeComposante()->ListerRelationsDuGroupe(g))
      f.Base->XiRelationGroupeComposante()->Supprimer(r);
    f.Base->XiGroupe()->Supprimer(g);
  }
}

TEST_F(CorrespondancesGroupes, UnGroupeLieAUnAutreEtablissementNEstPasTouche) {
  TypeGroupeGEP gg;
  f.Base->XiGroupeGEP()->ValeursParDefaut(gg);
  gg.Nom = u"LATIN";
  gg.NumeroEtablissementBase = f.E2;
  const uint32_t gAutre = f.Refs.Creer(f.Base->XiGroupeGEP(), gg);
  // A tempting candidate: E1 has a staging group of the same name, and 3B alone does not match its
  // composition. If the run handled this group, it would set its link to 0.
  const uint32_t g = Groupe(u"LATIN", {{TypeGenreRessource::Classe, c3B}}, gAutre);
  TTraitementImportStsSiecleBaseXiSco t(&*f.Base, f.E1, nullptr, nullptr, nullptr);
  t.EtablirCorrespondancesPourSTS(true);
  EXPECT_EQ(f.Base->XiGroupe()->Article(g).NumeroGroupeGEP, gAutre);
  // The number staying the same is not enough: the service must not even be called to write the
  // same value again.
  EXPECT_TRUE(f.Journal.De("Groupe.ModifierGroupeGEP " + N(g)).empty());
}

// --- Teachers

TEST(CorrespondancesProfesseurs, LienDereferenceRepriseParNomEtAucunLienMortNeReste) {
  TImportEssai f;
  // Linked through a dereferenced link's individual number.
  const uint32_t p1 = f.Professeur(u"Martin", u"Luc");
  // The first names differ, Luc and Lucien, so the name cannot make this match; only the number A1
  // kept in the link can.
  const uint32_t g1 = f.ProfesseurGEP(u"A1", u"Martin", u"Lucien", f.E1);
  f.RelationProf(p1, 0, u"A1");
  // Found by name and given the civility of its sex.
  TypeCivilite LMadame;
  f.Base->XiCivilite()->ValeursParDefaut(LMadame);
  // The run has to find the civility by this origin mark; the check on p2 expects the number of
  // this very row.
  LMadame.OrigineCreation = OCC_Pre_Madame;
  LMadame.Nom = u"Mme";
  const uint32_t LCivilite = f.Refs.Creer(f.Base->XiCivilite(), LMadame);
  const uint32_t p2 = f.Professeur(u"Petit", u"Eve");
  const uint32_t g2 = f.ProfesseurGEP(u"B2", u"Petit", u"Eve", f.E1, 2);
  // Found by name, but a link already keeps that number: left alone.
  const uint32_t p3 = f.Professeur(u"Blanc", u"Jo");
  // Blanc Jo agrees with p3 in both names, but the link made for p4 below holds C3. A number kept
  // by a link outweighs a match by name, so p3 ends without any link.
  f.ProfesseurGEP(u"C3", u"Blanc", u"Jo", f.E1);
  const uint32_t p4 = f.Professeur(u"Noir", u"Al");
  f.RelationProf(p4, 0, u"C3");
  TTraitementImportStsSiecleBaseXiSco t(&*f.Base, f.E1, nullptr, nullptr, nullptr);
  t.EtablirCorrespondances(
      {DonneeImport::stsMef, DonneeImport::stsMatieres, DonneeImport::stsClasses});
  TXiRelationProfesseurProfesseurGEP* R = f.Base->XiRelationProfesseurProfesseurGEP();
  // Exactly g1: the link whose staging number was 0 is not left beside the new one.
  EXPECT_EQ(R->ListerProfesseursGEP(p1), (TCardinalDynArray{g1}));
  EXPECT_NE(R->GetNumeroRelation(p2, g2), 0u);
  EXPECT_TRUE(f.Base->XiProfesseurGEP()->Article(g2).Traite);
  EXPECT_EQ(f.Base->XiProfesseur()->Article(p2).NumeroCivilite, LCivilite);
  EXPECT_TRUE(R->ListerParProfesseur(p3).empty());
  // Goes through the whole table and not just these teachers. Two links were made with the staging
  // number 0, so each must by now point to an existing staging teacher or be gone.
  for (uint32_t r : *R) {
    const uint32_t g = R->Article(r).NumeroProfesseurGEP;
    EXPECT_TRUE(g != 0 && f.Base->XiProfesseurGEP()->ArticleExiste(g)) << r;
  }
}

// --- Election modalities of the courses

// A course of subject m over two classes whose staging MEF allow A and B
// for the subject's staging copy.
uint32_t CoursDeDeuxClassesImport(TImportEssai& f, const std::vector<ModaliteImport>& A,
                                  const std::vector<ModaliteImport>& B, ModaliteImport ACourante) {
  const uint32_t g = f.MatiereGEP(u"LV2", u"0600", f.E1);
  TypeCours k = f.Base.CoursValide();
  // The subject is linked by hand, because the test skips the subject step that would otherwise do
  // it.
  Ligne(f.Base->XiRelationMatiereMatiereGEP(),
        TypeRelationMatiereMatiereGEP{0, k.NumeroMatiere, g, u"LV2", u"0600"});
  k.ModaliteDElection = ACourante;
  const uint32_t cours = f.Refs.Creer(f.Base->XiCours(), k);
  int i = 0;
  for (const std::vector<ModaliteImport>& LModalites : {A, B}) {
    // The first round takes A for 3A and the second takes B for 3B. The name also serves as the
    // code of the MEF, so each class has a MEF of its own.
    const UString LNom = i++ == 0 ? u"3A" : u"3B";
    const uint32_t d = f.Division(LNom, f.E1);
    const uint32_t c = f.Classe(LNom, f.E1, LNom);
    // With the class step skipped, this link has to be set here. The run goes from the course to
    // its classes, their divisions, the MEF of these, and then to the modalities those MEF allow
    // for the subject.
    ChangerImport(f.Base->XiClasse(), c, [&](TypeClasse& r) { r.NumeroDivisionGEP = d; });
    TypeMEFGEP mg;
    mg.Code = LNom;
    const uint32_t mef = f.Refs.Creer(f.Base->XiMEFGEP(), mg);
    f.Refs.Creer(f.Base->XiRelationDivisionMEFGEP(), TypeRelationDivisionMEFGEP{0, d, mef});
    // One row for each modality. An empty list makes no row, so that MEF allows nothing for the
    // subject.
    for (ModaliteImport x : LModalites) {
      TypeRelationMatiereMEFGEP r;
      f.Base->XiRelationMatiereMEFGEP()->ValeursParDefaut(r);
      r.NumeroMatiereGEP = g;
      r.NumeroMEFGEP = mef;
      r.ModaliteDElection = x;
      f.Refs.Creer(f.Base->XiRelationMatiereMEFGEP(), r);
    }
    TypeRelationCoursRessource rc;
    f.Base->XiRelationCoursRessource()->ValeursParDefaut(rc);
    rc.NumeroCours = cours;
    rc.GenreRessource = TypeGenreRessource::Classe;
    rc.NumeroRessource = c;
    // The class takes part in the course from the first to the last week of the domain, and the
    // values copied from k below keep the link in agreement with the course.
    rc.DomaineRelation.AjouterIntervalle(KPremiereSemaineDomaine, KDerniereSemaineDomaine);
    rc.NumeroAlternance = k.NumeroAlternance;
    rc.NumeroMatiere = k.NumeroMatiere;
    rc.NumeroPonderation = k.NumeroPonderation;
    f.Refs.Creer(f.Base->XiRelationCoursRessource(), rc);
  }
  return cours;
}

TEST(ModalitesCours, LIntersectionPuisLUnionEtLaCouranteQuandPermise) {
  struct TCas {
    std::vector<ModaliteImport> A, B;
    ModaliteImport Courante, Attendue;
  };
  // In the first case both classes allow only Facultative, so the current Obligatoire gives way to
  // it. In the second nothing is common, so the union counts and the current Facultative, being in
  // it, stays. In the third Normale is not in the union, and Obligatoire is taken although only
  // the second class allows it. With no modality at all the course keeps its own.
  const std::vector<TCas> LCas = {
      {{ModaliteImport::Obligatoire, ModaliteImport::Facultative},
       {ModaliteImport::Facultative},
       ModaliteImport::Obligatoire,
       ModaliteImport::Facultative},
      {{ModaliteImport::Obligatoire},
       {ModaliteImport::Facultative},
       ModaliteImport::Facultative,
       ModaliteImport::Facultative},
      {{ModaliteImport::Facultative},
       {ModaliteImport::Obligatoire},
       ModaliteImport::Normale,
       ModaliteImport::Obligatoire},
      {{}, {}, ModaliteImport::Normale, ModaliteImport::Normale},
      {{ModaliteImport::Obligatoire, ModaliteImport::Facultative},
       {ModaliteImport::Facultative, ModaliteImport::Obligatoire},
       ModaliteImport::Facultative,
       ModaliteImport::Facultative},
      {{ModaliteImport::Obligatoire, ModaliteImport::Facultative},
       {ModaliteImport::Facultative, ModaliteImport::Obligatoire},
       ModaliteImport::Normale,
       ModaliteImport::Obligatoire},
  };
  for (size_t i = 0; i < LCas.size(); ++i) {
    const TCas& c = LCas[i];
    TImportEssai f;
    const uint32_t k = CoursDeDeuxClassesImport(f, c.A, c.B, c.Courante);
    TTraitementImportStsSiecleBaseXiSco t(&*f.Base, f.E1, nullptr, nullptr, nullptr);
    // Even with these four groups of data ignored, the step for the courses runs.
    t.EtablirCorrespondances({DonneeImport::stsMef, DonneeImport::stsEnseignants,
                              DonneeImport::stsMatieres, DonneeImport::stsClasses});
    EXPECT_EQ(f.Base->XiCours()->Article(k).ModaliteDElection, c.Attendue) << i;
    // The course is written only when its modality changes: no call when the current one is kept,
    // one call otherwise.
    EXPECT_EQ(f.Journal.De("Cours.").size(), c.Courante == c.Attendue ? 0u : 1u) << i;
  }
}

}  // namespace
}  // namespace tessaron

namespace tessaron {
namespace {

TEST(CorrespondancesRuns, LaRegleDePrecisionDeGroupeTourneQuandElleEstInscriteSesErreursIgnorees) {
  TImportEssai f;
  TTraitementImportStsSiecleBaseXiSco t(&*f.Base, f.E1, nullptr, nullptr, nullptr);
  // Not registered: the run ends without it.
  EXPECT_NO_THROW(t.EtablirCorrespondances({}));
  int LAppels = 0;
  // The run finds the rule by these two names. The function only counts its calls and checks that
  // it is given the base of the run.
  TInscriptionRegleVerification LRegle(u"TVerificateurCours",
                                       u"VerifierPrecisionDeGroupeSiUnSeulProfesseur",
                                       [&](TBaseXiSco* ABase, IPtr<IErreur>&) {
                                         EXPECT_EQ(ABase, &*f.Base);
                                         ++LAppels;
                                       });
  // Skipping the teachers does not skip the rule, even though its name speaks of them.
  t.EtablirCorrespondances({DonneeImport::stsEnseignants});
  EXPECT_EQ(LAppels, 1);
  t.EtablirCorrespondancesPourSTS(false);
  // Still 1: the run made before an export does not call the rule.
  EXPECT_EQ(LAppels, 1);
}

}  // namespace
}  // namespace tessaron
