// The pupil transfer of the national import: the field-group rules of the
// merge, and the run over staging pupils (update only when asked, no
// creation of a pupil gone on the year's first day, synchronisations that
// create nothing and never rename, a failing pupil rolled back and listed
// while the next ones go on).
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "school/exchange/TraitementImport.h"
#include "school/exchange/tests/TraitementImportEssai.h"
#include "school/model/grading/TablesScoDevoirsNotes.h"
#include "school/model/life/TableSco_Bourse.h"
#include "school/model/life/TableSco_EleveGEP.h"
#include "school/model/life/TableSco_RelationBourseEleve.h"
#include "school/model/life/TableSco_RelationBourseEleveGEP.h"
#include "school/model/life/TableSco_RelationGroupeEleveGEP.h"
#include "school/model/life/TableSco_RelationMatiereEleveGEP.h"
#include "school/model/life/TableSco_RelationRessourceEleve.h"
#include "school/model/life/TableSco_Rencontre.h"
#include "school/model/people/TableSco_LienParente.h"
#include "school/model/people/TableSco_RelationEleveGEPResponsableGEP.h"
#include "school/model/people/TableSco_RelationEleveResponsable.h"
#include "school/model/people/TableSco_Responsable.h"
#include "school/model/people/TableSco_ResponsableGEP.h"
#include "school/model/settings/ParametresAnnee.h"
#include "school/model/structure/TableSco_RelationGroupeComposante.h"
#include "school/model/structure/TableSco_RelationGroupeDivisionGEP.h"
#include "school/model/structure/TableSco_RelationMatiereMatiereGEP.h"
#include "school/queries/life/RequetesEleve.h"

namespace tessaron {
namespace {

using namespace essai_import;

// Each row is one merge rule. FusionnerEleve changes the existing record and coordinates in place
// and returns whether something counted as a change. Both results are checked because they can
// differ: the GEP number is copied while the return value stays false.
TEST(FusionnerEleve, ChaqueGroupeDeChampsSuitSaRegle) {
  struct TCas {
    const char* Nom;
    // Existant sets the common starting values and Nouveau then alters only the incoming side. A
    // field a row does not mention is therefore equal on both sides and cannot cause a change by
    // itself.
    std::function<void(TypeEleve&, TypeCoordonnees&)> Nouveau, Existant;
    bool Effacement;
    // Attendu reads the existing side after the merge, and Change is the expected return value.
    std::function<bool(const TypeEleve&, const TypeCoordonnees&)> Attendu;
    bool Change;
  };
  const std::vector<TCas> LCas = {
      {"un nom vide ne remplace rien", [](auto& e, auto&) { e.Nom = u""; },
       [](auto& e, auto&) { e.Nom = u"A"; }, false, [](auto& e, auto&) { return e.Nom == u"A"; },
       false},
      {"un nom nouveau remplace", [](auto& e, auto&) { e.Nom = u"B"; },
       [](auto& e, auto&) { e.Nom = u"A"; }, false, [](auto& e, auto&) { return e.Nom == u"B"; },
       true},
      {"une provenance 0 ne remplace rien", [](auto& e, auto&) { e.NumeroProvenance = 0; },
       [](auto& e, auto&) { e.NumeroProvenance = 5; }, false,
       [](auto& e, auto&) { return e.NumeroProvenance == 5; }, false},
      {"la date de sortie se vide", [](auto& e, auto&) { e.DateSortieEtablissement = 0; },
       [](auto& e, auto&) { e.DateSortieEtablissement = 45000; }, false,
       [](auto& e, auto&) { return e.DateSortieEtablissement.Valeur == 0; }, true},
      {"le transport ne se perd pas", [](auto& e, auto&) { e.AdhesionTransport = false; },
       [](auto& e, auto&) { e.AdhesionTransport = true; }, false,
       [](auto& e, auto&) { return e.AdhesionTransport; }, false},
      {"le transport se gagne", [](auto& e, auto&) { e.AdhesionTransport = true; },
       [](auto&, auto&) {}, false, [](auto& e, auto&) { return e.AdhesionTransport; }, true},
      {"un courriel vide reste sans effacement", [](auto&, auto& c) { c.Email = u""; },
       [](auto&, auto& c) { c.Email = u"a@b.fr"; }, false,
       [](auto&, auto& c) { return c.Email == u"a@b.fr"; }, false},
      {"un courriel vide efface avec effacement", [](auto&, auto& c) { c.Email = u""; },
       [](auto&, auto& c) { c.Email = u"a@b.fr"; }, true,
       [](auto&, auto& c) { return c.Email.empty(); }, true},
      {"sans ligne d'adresse les quatre restent", [](auto&, auto& c) { c.CodePostal = u"75001"; },
       [](auto&, auto& c) {
         c.Adresse1 = u"1 rue";
         c.Adresse4 = u"bis";
       },
       false,
       [](auto&, auto& c) {
         return c.Adresse1 == u"1 rue" && c.Adresse4 == u"bis" && c.CodePostal == u"75001";
       },
       true},
      {"une ligne d'adresse remplace les quatre",
       [](auto&, auto& c) {
         // The incoming first line is emptied while the second is filled. The existing "1 rue"
         // must disappear too, so an empty line inside a filled address block overwrites, unlike
         // an empty name.
         c.Adresse1 = u"";
         c.Adresse2 = u"bât. B";
       },
       [](auto&, auto& c) { c.Adresse1 = u"1 rue"; }, false,
       [](auto&, auto& c) { return c.Adresse1.empty() && c.Adresse2 == u"bât. B"; }, true},
      {"un IdPrv de 100000 ne passe pas", [](auto& e, auto&) { e.IdPrv = 100000; },
       [](auto& e, auto&) { e.IdPrv = 7; }, false, [](auto& e, auto&) { return e.IdPrv == 7; },
       false},
      {"le numéro GEP est copié sans compter", [](auto& e, auto&) { e.NumeroEleveGEP = 9; },
       [](auto&, auto&) {}, false, [](auto& e, auto&) { return e.NumeroEleveGEP == 9; }, false},
  };
  for (const TCas& c : LCas) {
    // n and nc are the incoming side, e and ec the existing one. They are rebuilt for each row so
    // that no value carries over from the previous case.
    TypeEleve n, e;
    TypeCoordonnees nc, ec;
    c.Existant(n, nc);  // the same base values on both sides
    c.Existant(e, ec);
    // This must come after Existant on the same objects. Reversed, the starting value would
    // overwrite the new one: the name "B" would become "A" again and the merge would see no
    // difference.
    c.Nouveau(n, nc);
    // The merge has to run before Attendu is read, since Attendu looks at the record it modifies.
    // The row's name is printed on failure because all rows share these two checks.
    EXPECT_EQ(FusionnerEleve(n, nc, e, ec, c.Effacement), c.Change) << c.Nom;
    EXPECT_TRUE(c.Attendu(e, ec)) << c.Nom;
  }
}

// Common ground of the transfer tests: a base filled by the helpers, then one or more runs through
// Lancer. Googletest builds a new fixture for each test, but within a test the base, the journal
// and Infos keep their content from one run to the next. Loops therefore give each case its own
// names and national numbers, and clear the journal where they count calls.
class TransfererSIECLE : public ::testing::Test {
 protected:
  // The dates in the tests are chosen around these bounds: an exit on 45170 is the first day
  // itself, 45171 the day after, and a mark on 45600 falls beyond the last day, 45480.
  void SetUp() override {
    f.Base->ParametresAnnee()->SetPremiereDate(45170);
    f.Base->ParametresAnnee()->SetDerniereDate(45480);
  }
  // Writes a staging pupil. Its first name and birth date equal those given by Eleve(), so a
  // staging pupil and a base pupil differ only by what the test passes. An exit date of 0 stands
  // for no exit.
  uint32_t EleveGEP(const UString& ANom, const UString& ANational, TDateTime ASortie = 0) {
    TypeEleveGEP g;
    f.Base->XiEleveGEP()->ValeursParDefaut(g);
    g.Nom = ANom;
    g.Prenom = u"Léa";
    g.NumeroNational = ANational;
    g.InfoNaissance.Date = 40000;
    g.DateSortieEtablissement = ASortie;
    // Same establishment as the one Lancer passes to the transfer, so that the pupil belongs to
    // the imported set.
    g.NumeroEtablissementBase = f.E1;
    return f.Refs.Creer(f.Base->XiEleveGEP(), g);
  }
  // Writes a base pupil with coordinates of its own. The tests pair it with a staging pupil by
  // giving both the same national number, even where the names differ.
  uint32_t Eleve(const UString& ANom, const UString& ANational) {
    TypeCoordonnees c;
    f.Base->XiCoordonnees()->ValeursParDefaut(c);
    TypeEleve e;
    f.Base->XiEleve()->ValeursParDefaut(e);
    e.Nom = ANom;
    e.Prenom = u"Léa";
    e.NumeroNational = ANational;
    e.InfoNaissance.Date = 40000;
    // The coordinates are created first because the pupil record stores their number.
    e.NumeroCoordonnees = f.Refs.Creer(f.Base->XiCoordonnees(), c);
    return f.Refs.Creer(f.Base->XiEleve(), e);
  }
  // Runs the transfer once with a new treatment object and returns the pupils that failed. The set
  // holds staging numbers, not base pupil numbers. Infos is passed by address, so what it records
  // adds up over several runs of a test.
  TypeEnsembleCardinal Lancer(const TOptionsImportSCLImp& AOptions,
                              TypeGenreImportSIECLE AGenre = TypeGenreImportSIECLE::iSCL_Eleve) {
    TTraitementImportStsSiecleBaseXiSco t(&*f.Base, f.E1, &Infos, nullptr, nullptr);
    TypeEnsembleCardinal LErreurs;
    t.TransfererSIECLE(AOptions, {f.E1}, AGenre, LErreurs);
    return LErreurs;
  }
  TImportEssai f;
  // Tests that read the created or modified records register the table with AjouterInfo before the
  // run they want to observe.
  TInfosImport Infos;
};

// Two runs over the same data, with only the option changed. The first must leave the name and
// make no call on the pupil service, and the second must take the staging name.
TEST_F(TransfererSIECLE, UnElevePresentNEstMisAJourQueSurDemande) {
  const uint32_t e = Eleve(u"Durand", u"N1");
  EleveGEP(u"DURAND-MARTIN", u"N1");
  TOptionsImportSCLImp o;
  o.FMajEleveExistant = false;
  EXPECT_EQ(Lancer(o).Count(), 0);
  EXPECT_EQ(f.Base->XiEleve()->Article(e).Nom, u"Durand");
  EXPECT_TRUE(f.Journal.De("Eleve.").empty());
  o.FMajEleveExistant = true;
  // Registered between the two runs, so the list read at the end comes from the second run alone.
  Infos.AjouterInfo(u"Elèves", f.Base->XiEleve());
  Lancer(o);
  EXPECT_EQ(f.Base->XiEleve()->Article(e).Nom, u"DURAND-MARTIN");
  EXPECT_EQ(Infos.ArticlesModifies(f.Base->XiEleve()), (std::vector<uint32_t>{e}));
}

// Checks the boundary with three unknown pupils: exit on 45170, the first day, is not created;
// exit on 45171 is created; no exit date is created.
TEST_F(TransfererSIECLE, UnNouveauSortiLePremierJourDeLAnneeNEstPasCree) {
  EleveGEP(u"Parti", u"N2", 45170);
  EleveGEP(u"Present", u"N3", 45171);
  EleveGEP(u"Sans", u"N4");
  Infos.AjouterInfo(u"Elèves", f.Base->XiEleve());
  Lancer(TOptionsImportSCLImp{});
  // Comparing the whole list also fixes the order of creation, which follows the order in which
  // the staging pupils were written.
  EXPECT_EQ(f.Journal.De("Eleve.Creer"),
            (std::vector<std::string>{"Eleve.Creer Present", "Eleve.Creer Sans"}));
  EXPECT_EQ(Infos.ArticlesCrees(f.Base->XiEleve()).size(), 2u);
}

// Both kinds of synchronisation run in turn over the same base. The kind's number is added to
// names and national numbers so that the second turn does not meet the pupils of the first.
TEST_F(TransfererSIECLE, UneSynchronisationNeCreeRienEtNeRenommePas) {
  for (TypeGenreImportSIECLE g :
       {TypeGenreImportSIECLE::iSCL_Synchro, TypeGenreImportSIECLE::iSCL_SynchroAPB}) {
    f.Journal.Appels.clear();
    const uint32_t e =
        Eleve(u"Durand" + U(std::to_string(int(g))), u"S" + U(std::to_string(int(g))));
    const uint32_t gEleve =
        EleveGEP(u"AUTRE" + U(std::to_string(int(g))), u"S" + U(std::to_string(int(g))));
    // This national number matches no base pupil. An ordinary run would create the pupil, so the
    // absence of a creation below says something about the synchronisation.
    EleveGEP(u"Inconnu" + U(std::to_string(int(g))), u"X" + U(std::to_string(int(g))));
    Lancer(TOptionsImportSCLImp{}, g);
    EXPECT_TRUE(f.Journal.De("Eleve.Creer").empty());
    // The final space limits the search to the Modifier call itself. Without it, longer names with
    // the same beginning, such as Eleve.ModifierNumerosBourses, would be caught as well.
    EXPECT_TRUE(f.Journal.De("Eleve.Modifier ").empty());
    // The link to the staging pupil is still recorded, although no Modifier call was made and the
    // name is kept.
    EXPECT_EQ(f.Base->XiEleve()->Article(e).NumeroEleveGEP, gEleve);
    EXPECT_EQ(f.Base->XiEleve()->Article(e).Nom, u"Durand" + U(std::to_string(int(g))));
  }
}

// Three staging pupils in sequence: one updated, one refused, one created. The refused one in the
// middle shows that both the work before it and the work after it survive.
TEST_F(TransfererSIECLE, UnEleveQuiEchoueResteTelQuelEstListeEtLesSuivantsPassent) {
  const uint32_t e1 = Eleve(u"Un", u"E1");
  const uint32_t e2 = Eleve(u"Deux", u"E2");
  EleveGEP(u"UN-NOUVEAU", u"E1");
  const uint32_t g2 = EleveGEP(u"DEUX-NOUVEAU", u"E2");
  const uint32_t g3 = EleveGEP(u"Trois", u"E3");
  // A copy taken before the run, to compare with the record once the refused change has been
  // undone.
  const TypeEleve LAvant = f.Base->XiEleve()->Article(e2);
  // The double writes the record, then refuses.
  f.Journal.Echecs = {"Eleve.Modifier DEUX-NOUVEAU"};
  const TypeEnsembleCardinal LErreurs = Lancer(TOptionsImportSCLImp{});
  ASSERT_EQ(LErreurs.Count(), 1);
  // The list names the staging pupil, g2, and not the base pupil e2.
  EXPECT_TRUE(LErreurs.Contains(g2));
  // As the double had already written the new name when it refused, finding the old name here
  // proves a rollback and not merely a skipped write.
  EXPECT_EQ(f.Base->XiEleve()->Article(e2).Nom, LAvant.Nom);
  EXPECT_EQ(f.Base->XiEleve()->Article(e2).NumeroEleveGEP, LAvant.NumeroEleveGEP);
  // The first pupil keeps its new name, so the rollback covers only the pupil that failed and not
  // the whole run.
  EXPECT_EQ(f.Base->XiEleve()->Article(e1).Nom, u"UN-NOUVEAU");
  EXPECT_FALSE(LErreurs.Contains(g3));
  EXPECT_EQ(f.Journal.De("Eleve.Creer"), (std::vector<std::string>{"Eleve.Creer Trois"}));
}

// Two staging groups list the same pupil, but only the one whose base group is not flagged
// MAJAutoDepuisKIV may lead to an assignment. A second pupil, still in the part but no longer
// listed, must be taken out.
TEST_F(TransfererSIECLE, LesAppartenancesVenuesDesGroupesGEPSansLesGroupesGAEV) {
  auto GroupeGEP = [&](const UString& ANom) {
    TypeGroupeGEP g;
    f.Base->XiGroupeGEP()->ValeursParDefaut(g);
    g.Nom = ANom;
    g.NumeroEtablissementBase = f.E1;
    return f.Refs.Creer(f.Base->XiGroupeGEP(), g);
  };
  // Links a base group to its staging group. AGAEV sets the flag by which the transfer leaves the
  // group's memberships alone.
  auto Groupe = [&](const UString& ANom, uint32_t AGroupeGEP, bool AGAEV) {
    TypeGroupe g;
    f.Base->XiGroupe()->ValeursParDefaut(g);
    g.NomKIV = g.NomMALVERO = ANom;
    g.NumeroGroupeGEP = AGroupeGEP;
    g.MAJAutoDepuisKIV = AGAEV;
    return f.Refs.Creer(f.Base->XiGroupe(), g);
  };
  const uint32_t ggLatin = GroupeGEP(u"LATIN"), ggGaev = GroupeGEP(u"GAEV");
  // The correspondences run first: the group keeps its link only when its
  // composition agrees with the staging group's.
  const uint32_t c = f.Classe(u"3A", f.E1);
  const uint32_t p = f.Partie(u"Latin", c);
  const uint32_t d = f.Division(u"3A", f.E1);
  // Gives both sides the same composition: the staging group rests on division 3A, the base group
  // on a part of class 3A. If they disagreed, the link would be dropped and no membership could
  // follow.
  Ligne(f.Base->XiRelationGroupeDivisionGEP(),
        TypeRelationGroupeDivisionGEP{0, tgr_GroupeComposante, ggLatin, d});
  const uint32_t gLatin = Groupe(u"Latin", ggLatin, false);
  Ligne(f.Base->XiRelationGroupeComposante(),
        TypeRelationGroupeComposante{0, gLatin, p, TypeGenreRessource::PartieDivision});
  Groupe(u"Gaev", ggGaev, true);
  // Pupil 1 stays listed; pupil 2 is in the part but no more listed.
  const uint32_t e1 = Eleve(u"Un", u"E1"), e2 = Eleve(u"Deux", u"E2");
  const uint32_t g1 = EleveGEP(u"Un", u"E1"), g2 = EleveGEP(u"Deux", u"E2");
  ChangerImport(f.Base->XiEleve(), e2, [&](TypeEleve& r) { r.NumeroEleveGEP = g2; });
  // Only pupil 1 is listed, and in both groups. Pupil 2 has no line in either, which is what makes
  // its membership of the part outdated.
  for (uint32_t gg : {ggLatin, ggGaev})
    Ligne(f.Base->XiRelationGroupeEleveGEP(), TypeRelationGroupeEleveGEP{0, g1, gg});
  TypeRelationRessourceEleve m;
  f.Base->XiRelationRessourceEleve()->ValeursParDefaut(m);
  m.GenreRessource = TypeGenreRessource::PartieDivision;
  m.NumeroRessource = p;
  m.NumeroEleve = e2;
  // Open on both sides, so pupil 2 is a member of the part whatever date the transfer works from.
  m.DateDebut = 0;
  m.DateFin = DateInfinie;
  f.Refs.Creer(f.Base->XiRelationRessourceEleve(), m);
  TOptionsImportSCLImp o;
  o.FAvecAppartenanceGroupe = true;
  EXPECT_EQ(Lancer(o).Count(), 0);
  // The calls of both services are gathered in one list to keep how they interleave. Two separate
  // searches of the journal would lose the position of the assignment relative to the lock.
  std::vector<std::string> LAppels;
  for (const std::string& a : f.Journal.Appels)
    if (a.starts_with("RessourcesEleve.") || a.starts_with("Substitut.")) LAppels.push_back(a);
  // The removal comes first and outside the lock, then the assignment stands between locking and
  // unlocking. Nothing appears for the Gaev group, although pupil 1 is listed in it.
  EXPECT_EQ(LAppels,
            (std::vector<std::string>{"RessourcesEleve.EnleverDeLaPartie " + N(e2) + " " + N(p),
                                      "Substitut.Verrouiller",
                                      "RessourcesEleve.AffecterAuGroupe " + N(gLatin) + " " + N(e1),
                                      "Substitut.Deverrouiller"}));
}

// One pupil is listed in two groups and the service refuses the first. The second must still be
// tried and the lock released afterwards.
TEST_F(TransfererSIECLE, UnRefusDeGroupeNeSauteQueCeGroupeEtLeVerrouEstLeve) {
  TypeGroupeGEP gg;
  f.Base->XiGroupeGEP()->ValeursParDefaut(gg);
  gg.Nom = u"A";
  gg.NumeroEtablissementBase = f.E1;
  const uint32_t ggA = f.Refs.Creer(f.Base->XiGroupeGEP(), gg);
  gg.Nom = u"B";
  const uint32_t ggB = f.Refs.Creer(f.Base->XiGroupeGEP(), gg);
  // Each group gets its own class and division, 3A for group A and 3B for group B. Both
  // compositions agree, so both links hold and each group leads to an assignment call.
  for (uint32_t x : {ggA, ggB}) {
    const UString LNom = f.Base->XiGroupeGEP()->Article(x).Nom;
    const uint32_t c = f.Classe(u"3" + LNom, f.E1);
    const uint32_t d = f.Division(u"3" + LNom, f.E1);
    Ligne(f.Base->XiRelationGroupeDivisionGEP(),
          TypeRelationGroupeDivisionGEP{0, tgr_GroupeComposante, x, d});
    TypeGroupe g;
    f.Base->XiGroupe()->ValeursParDefaut(g);
    g.NomKIV = g.NomMALVERO = LNom;
    g.NumeroGroupeGEP = x;
    const uint32_t n = f.Refs.Creer(f.Base->XiGroupe(), g);
    Ligne(f.Base->XiRelationGroupeComposante(),
          TypeRelationGroupeComposante{0, n, c, TypeGenreRessource::Classe});
  }
  const uint32_t g1 = EleveGEP(u"Un", u"E1");
  for (uint32_t x : {ggA, ggB})
    Ligne(f.Base->XiRelationGroupeEleveGEP(), TypeRelationGroupeEleveGEP{0, g1, x});
  // The refusal is aimed at group A alone by its base number, looked up through the link to the
  // staging group. It can only be set once the loop above has created the groups.
  f.Journal.Echecs = {"RessourcesEleve.AffecterAuGroupe " +
                      N(f.Base->XiGroupe()->ListerGroupesDeGroupeGEP(ggA)[0])};
  TOptionsImportSCLImp o;
  o.FAvecAppartenanceGroupe = true;
  Lancer(o);
  // The refused call is in the journal too, so two entries mean that both groups were attempted.
  EXPECT_EQ(f.Journal.De("RessourcesEleve.AffecterAuGroupe").size(), 2u);
  // The last lock call must be the release; a refusal that left the loop early would leave the
  // lock as the last entry.
  EXPECT_EQ(f.Journal.De("Substitut.").back(), "Substitut.Deverrouiller");
}

// The options are compared as ordered lists. {0, 1} against {0, 1} is left alone, {0, 1} against
// {1, 0} is rebuilt although the subjects are the same, {} against {0} is filled, and {0} against
// {} is kept, since an empty national list removes nothing.
TEST_F(TransfererSIECLE, LesOptionsDansLeMemeOrdreRestentDansUnAutreOrdreSontRefaites) {
  struct TCas {
    std::vector<int> Actuelles, Nationales;  // subject indices in rank order
    bool Refaites;
  };
  int LNumero = 0;
  // One pupil and two subjects of their own per case, in the same base.
  for (const TCas& c : std::vector<TCas>{
           {{0, 1}, {0, 1}, false}, {{0, 1}, {1, 0}, true}, {{}, {0}, true}, {{0}, {}, false}}) {
    f.Journal.Appels.clear();
    const UString x = U(std::to_string(++LNumero));
    uint32_t LMatieres[2], LMatieresGEP[2];
    for (int i = 0; i < 2; ++i) {
      // Case number followed by subject index, so the first case uses 10 and 11 and the second 20
      // and 21. The codes stay distinct across all cases.
      const UString y = x + U(std::to_string(i));
      LMatieresGEP[i] = f.MatiereGEP(u"M" + y, u"0" + y, f.E1, u"L" + y);
      LMatieres[i] = f.Matiere(u"M" + y, u"L" + y);
      // Without this correspondence a national option could not be turned into a subject of the
      // base.
      Ligne(f.Base->XiRelationMatiereMatiereGEP(),
            TypeRelationMatiereMatiereGEP{0, LMatieres[i], LMatieresGEP[i], u"M" + y, u"0" + y});
    }
    const uint32_t e = Eleve(u"Opt" + x, u"O" + x);
    const uint32_t ge = EleveGEP(u"Opt" + x, u"O" + x);
    // Ranks start at 1 and follow the order of the case's list. That rank is the only difference
    // between the two sides of the second case.
    uint32_t o = 0;
    for (int i : c.Actuelles)
      Ligne(f.Base->XiRelationMatiereEleve(),
            TypeRelationMatiereEleve{0, LMatieres[i], e, ++o, IA_EnCours,
                                     TypeModaliteDElection::SansModalite});
    uint32_t r = 0;
    for (int i : c.Nationales)
      Ligne(f.Base->XiRelationMatiereEleveGEP(),
            TypeRelationMatiereEleveGEP{0, ++r, ge, LMatieresGEP[i],
                                        TypeModaliteDElection::SansModalite});
    Lancer(TOptionsImportSCLImp{});
    // The count covers every pupil in the base, including those of earlier cases, which are run
    // again each time. A pupil already rebuilt must therefore now be found in order and add no
    // call.
    EXPECT_EQ(f.Journal.De("MatiereEleve.Ajouter").size(), c.Refaites ? c.Nationales.size() : 0u);
    std::vector<uint32_t> LApres;
    for (uint32_t n : *f.Base->XiRelationMatiereEleve())
      if (f.Base->XiRelationMatiereEleve()->Article(n).NumeroEleve == e)
        LApres.push_back(f.Base->XiRelationMatiereEleve()->Article(n).NumeroMatiere);
    std::vector<uint32_t> LAttendues;
    for (int i : (c.Refaites ? c.Nationales : c.Actuelles)) LAttendues.push_back(LMatieres[i]);
    // Both lists are sorted, so this compares which subjects the pupil has and not their ranks.
    std::sort(LApres.begin(), LApres.end());
    std::sort(LAttendues.begin(), LAttendues.end());
    EXPECT_EQ(LApres, LAttendues);
  }
}

// The start date of the class assignment depends on the pupil's last mark. No mark gives 0; a mark
// on 45200 gives the next day, 45201; a mark on 45600, after the year's last day 45480, gives
// 45600 itself and not 45601.
TEST_F(TransfererSIECLE, LaClasseDeLaDivisionDepuisLeLendemainDeLaDerniereNote) {
  struct TCas {
    double DateNote;  // 0: no mark
    int64_t Debut;
  };
  int i = 0;
  for (const TCas& c : {TCas{0, 0}, TCas{45200, 45201}, TCas{45600, 45600}}) {
    f.Journal.Appels.clear();
    const UString x = U(std::to_string(++i));
    const uint32_t d = f.Division(u"3A" + x, f.E1);
    const uint32_t k = f.Classe(u"3A" + x, f.E1);
    // The pupil's class is found through this link: staging pupil to division, then division to
    // class.
    ChangerImport(f.Base->XiClasse(), k, [&](TypeClasse& r) { r.NumeroDivisionGEP = d; });
    const uint32_t e = Eleve(u"Classe" + x, u"C" + x);
    const uint32_t g = EleveGEP(u"Classe" + x, u"C" + x);
    ChangerImport(f.Base->XiEleveGEP(), g, [&](TypeEleveGEP& r) { r.NumeroDivision = d; });
    if (c.DateNote != 0) {
      TypeDevoir v;
      f.Base->XiDevoir()->ValeursParDefaut(v);
      v.DateDevoir = c.DateNote;
      TypeNoteDEleve n;
      n.NumeroEleve = e;
      // The mark carries no date of its own here; the date comes from the assignment it refers to,
      // which must exist first.
      n.NumeroDevoir = f.Refs.Creer(f.Base->XiDevoir(), v);
      f.Refs.Creer(f.Base->XiNoteDEleve(), n);
    }
    Lancer(TOptionsImportSCLImp{});
    // The double writes no membership: each run assigns the earlier pupils again.
    EXPECT_EQ(f.Journal.De("RessourcesEleve.AffecterALaClasse " + N(e) + " "),
              (std::vector<std::string>{"RessourcesEleve.AffecterALaClasse " + N(e) + " " + N(k) +
                                        " " + std::to_string(c.Debut)}))
        << c.DateNote;
  }
}

// A pupil already in the division's class at some time from the start
// date on (the day after its mark of 45200) is not assigned again.
TEST_F(TransfererSIECLE, UnEleveDejaDansLaClasseDepuisLaDateNEstPasReaffecte) {
  // The start date is 45201 in all cases. A membership ending on 45150 is over by then, so the
  // pupil is assigned. One without end, or one from 45300 to 45400, still touches the period and
  // prevents it. A membership in another class does not count.
  struct TCas {
    const char* Nom;
    bool MemeClasse;
    double Debut, Fin;
    bool Affecte;
  };
  const std::vector<TCas> LCas = {
      {"finie avant la date", true, 45100, 45150, true},
      {"sans fin", true, 45100, CDateSansFin, false},
      {"commencée après la date", true, 45300, 45400, false},
      {"une autre classe", false, 45100, CDateSansFin, true},
  };
  const uint32_t d = f.Division(u"3A", f.E1);
  const uint32_t k = f.Classe(u"3A", f.E1), kAutre = f.Classe(u"3B", f.E1);
  ChangerImport(f.Base->XiClasse(), k, [&](TypeClasse& r) { r.NumeroDivisionGEP = d; });
  TypeDevoir v;
  f.Base->XiDevoir()->ValeursParDefaut(v);
  v.DateDevoir = 45200;
  // One assignment serves all the pupils; each gets its own mark on it, hence the same start date.
  const uint32_t LDevoir = f.Refs.Creer(f.Base->XiDevoir(), v);
  int i = 0;
  for (const TCas& c : LCas) {
    f.Journal.Appels.clear();
    const UString x = U(std::to_string(++i));
    const uint32_t e = Eleve(u"Classe" + x, u"C" + x);
    const uint32_t g = EleveGEP(u"Classe" + x, u"C" + x);
    ChangerImport(f.Base->XiEleveGEP(), g, [&](TypeEleveGEP& r) { r.NumeroDivision = d; });
    TypeNoteDEleve n;
    n.NumeroEleve = e;
    n.NumeroDevoir = LDevoir;
    f.Refs.Creer(f.Base->XiNoteDEleve(), n);
    TypeRelationRessourceEleve m;
    m.GenreRessource = TypeGenreRessource::Classe;
    m.NumeroRessource = c.MemeClasse ? k : kAutre;
    m.NumeroEleve = e;
    m.DateDebut = c.Debut;
    m.DateFin = c.Fin;
    // Written directly to the table, because the membership is existing data and must not appear
    // in the journal as a service call.
    f.Base->XiRelationRessourceEleve()->CreerArticle(m);
    Lancer(TOptionsImportSCLImp{});
    const std::vector<std::string> LAttendu{"RessourcesEleve.AffecterALaClasse " + N(e) + " " +
                                            N(k) + " 45201"};
    EXPECT_EQ(f.Journal.De("RessourcesEleve.AffecterALaClasse " + N(e) + " "),
              c.Affecte ? LAttendu : std::vector<std::string>{})
        << c.Nom;
  }
}

// Scholarships are compared as sets. {0, 1} against {1, 0} makes no call because order does not
// matter, {0} against {} makes none because an empty national list removes nothing, and {0, 1}
// against {1, 2} adds 2 and removes 0 in a single call.
TEST_F(TransfererSIECLE, LesBoursesNeChangentQueSiLEnsembleDiffere) {
  uint32_t b[3];
  for (int i = 0; i < 3; ++i) {
    TypeBourse x;
    f.Base->XiBourse()->ValeursParDefaut(x);
    x.Code = U(std::to_string(i));
    b[i] = f.Refs.Creer(f.Base->XiBourse(), x);
  }
  struct TCas {
    std::vector<int> Actuelles, Nationales;
    // B0 to B2 are placeholders for the scholarships' record numbers, which are known only once
    // the records exist.
    std::string Appel;  // empty: no call
  };
  int i = 0;
  for (const TCas& c :
       std::vector<TCas>{{{0, 1}, {1, 0}, ""}, {{0}, {}, ""}, {{0, 1}, {1, 2}, "+ B2 - B0"}}) {
    f.Journal.Appels.clear();
    const UString x = U(std::to_string(++i));
    const uint32_t e = Eleve(u"Bourse" + x, u"B" + x);
    const uint32_t g = EleveGEP(u"Bourse" + x, u"B" + x);
    for (int j : c.Actuelles)
      Ligne(f.Base->XiRelationBourseEleve(), TypeRelationBourseEleve{0, b[j], e});
    for (int j : c.Nationales)
      Ligne(f.Base->XiRelationBourseEleveGEP(), TypeRelationBourseEleveGEP{0, b[j], g});
    Lancer(TOptionsImportSCLImp{});
    std::string LAttendu = c.Appel;
    for (int j = 0; j < 3; ++j) {
      const std::string k = "B" + std::to_string(j);
      // Turns the placeholders into real numbers: "+ B2 - B0" first has B0 replaced, then B2. B1
      // is not found and is skipped, as 1 is on both sides and must not be in the call.
      if (auto p = LAttendu.find(k); p != std::string::npos) LAttendu.replace(p, k.size(), N(b[j]));
    }
    EXPECT_EQ(f.Journal.De("Eleve.ModifierNumerosBourses"),
              c.Appel.empty() ? std::vector<std::string>{}
                              : std::vector<std::string>{"Eleve.ModifierNumerosBourses " + N(e) +
                                                         " " + LAttendu});
  }
}

// The responsibles: staging ones and their relations written beside the
// pupils, base ones with their own coordinates.
class TransfererResponsablesSIECLE : public TransfererSIECLE {
 protected:
  // A staging responsible carries its address and email itself, while a base one keeps them in
  // separate coordinates. An IdPrv of 0xFFFFFFFF means that it has none.
  uint32_t ResponsableGEP(const UString& ANom, const UString& AAdresse1,
                          uint32_t AIdPrv = 0xFFFFFFFF, const UString& AEmail = {}) {
    TypeResponsableGEP g;
    f.Base->XiResponsableGEP()->ValeursParDefaut(g);
    g.Nom = ANom;
    g.Prenoms = u"Alex";
    g.Adresse1 = AAdresse1;
    g.IdPrv = AIdPrv;
    g.Email = AEmail;
    return f.Refs.Creer(f.Base->XiResponsableGEP(), g);
  }
  // ARang is the legal rank, 1 for the first and 2 for the second. A link of 0 means that the
  // kinship is unknown in the staging data.
  void LienGEP(uint32_t AEleveGEP, uint32_t AResponsableGEP, uint32_t ARang, uint32_t ALien = 0) {
    Ligne(f.Base->XiRelationEleveGEPResponsableGEP(),
          TypeRelationEleveGEPResponsableGEP{AEleveGEP, AResponsableGEP, ALien, ARang});
  }
  // The last two parameters are in the opposite order to ResponsableGEP: email first, then IdPrv.
  uint32_t Responsable(const UString& ANom, const UString& AAdresse1, const UString& AEmail = {},
                       uint32_t AIdPrv = 0xFFFFFFFF) {
    TypeCoordonnees c;
    f.Base->XiCoordonnees()->ValeursParDefaut(c);
    c.Adresse1 = AAdresse1;
    c.Email = AEmail;
    TypeResponsable r;
    f.Base->XiResponsable()->ValeursParDefaut(r);
    r.Nom = ANom;
    r.Prenoms = u"Alex";
    r.IdPrv = AIdPrv;
    r.NumeroCoordonnees = f.Refs.Creer(f.Base->XiCoordonnees(), c);
    return f.Refs.Creer(f.Base->XiResponsable(), r);
  }
  // The recipient flags keep the table's defaults. A test that depends on them changes the
  // relation afterwards through the returned number.
  uint32_t Lien(uint32_t AEleve, uint32_t AResponsable, uint32_t ARang, uint32_t ALien = 0) {
    TypeRelationEleveResponsable r;
    f.Base->XiRelationEleveResponsable()->ValeursParDefaut(r);
    r.NumeroEleve = AEleve;
    r.NumeroResponsable = AResponsable;
    r.ResponsableLegal = ARang;
    r.NumeroLienParente = ALien;
    return Ligne(f.Base->XiRelationEleveResponsable(), r);
  }
  // EXPECT_NE does not stop the test, so a missing relation returns an empty record instead of
  // reading article 0.
  TypeRelationEleveResponsable RelationDe(uint32_t AEleve, uint32_t AResponsable) {
    const uint32_t n = f.Base->XiRelationEleveResponsable()->TrouverRelation(AEleve, AResponsable);
    EXPECT_NE(n, 0u);
    return n ? f.Base->XiRelationEleveResponsable()->Article(n) : TypeRelationEleveResponsable{};
  }
  // Finds the base pupil through its link to the staging pupil. This is how tests reach a pupil
  // that the run itself created and whose number they cannot know beforehand.
  uint32_t EleveDe(uint32_t AEleveGEP) {
    TypeEleve e;
    return f.Base->XiEleve()->TrouverParEleveGEP(AEleveGEP, e);
  }
};

TEST_F(TransfererResponsablesSIECLE, UnResponsablePartageEstMisAJourUneFoisEtRelieAuxDeux) {
  TypeCivilite LCivilite;
  LCivilite.Nom = u"Mme";
  const uint32_t c = f.Refs.Creer(f.Base->XiCivilite(), LCivilite);
  const uint32_t r = Responsable(u"Moreau", u"1 rue A", u"ancien@x.fr");
  ChangerImport(f.Base->XiResponsable(), r, [&](TypeResponsable& x) { x.NumeroCivilite = c; });
  const uint32_t g1 = EleveGEP(u"Un", u"R1");
  const uint32_t g2 = EleveGEP(u"Deux", u"R2");
  // The same person twice in the staging data (once without civility, found
  // through the civilities in turn), and once in the base.
  const uint32_t rg1 = ResponsableGEP(u"Moreau", u"1 rue A", 0xFFFFFFFF, u"neuf@x.fr");
  const uint32_t rg2 = ResponsableGEP(u"Moreau", u"?", 0xFFFFFFFF, u"autre@x.fr");
  // After this change rg2 differs from rg1 only by its civility and its email, so both must lead
  // to the same base responsible.
  ChangerImport(f.Base->XiResponsableGEP(), rg2, [&](TypeResponsableGEP& x) {
    x.NumeroCivilite = c;
    x.Adresse1 = u"1 rue A";
  });
  const uint32_t LLien = f.Refs.Creer(f.Base->XiLienParente(), TypeLienParente{});
  LienGEP(g1, rg1, 1, LLien);
  LienGEP(g2, rg2, 1, LLien);
  Infos.AjouterInfo(u"Responsables", f.Base->XiResponsable());
  Infos.AjouterInfo(u"Elèves", f.Base->XiEleve());
  Lancer(TOptionsImportSCLImp{});
  EXPECT_EQ(f.Journal.De("Responsable.ModifierEmail"),
            (std::vector<std::string>{"Responsable.ModifierEmail " + N(r) + " neuf@x.fr"}));
  EXPECT_TRUE(f.Journal.De("Responsable.Creer").empty());
  for (uint32_t g : {g1, g2}) {
    const TypeRelationEleveResponsable x = RelationDe(EleveDe(g), r);
    EXPECT_EQ(x.ResponsableLegal, 1u);
    EXPECT_EQ(x.NumeroLienParente, LLien);
    EXPECT_TRUE(x.DestinataireBulletin && x.DestinataireInfosEleve &&
                x.DestinataireInfosRencontre && x.AccesEspaceParents);
  }
  EXPECT_EQ(Infos.ArticlesModifies(f.Base->XiResponsable()), (std::vector<uint32_t>{r}));
  EXPECT_TRUE(Infos.ArticlesCrees(f.Base->XiResponsable()).empty());
}

TEST_F(TransfererResponsablesSIECLE, LaReconstructionGardeLesDrapeauxEtPrevientLesRencontres) {
  const uint32_t e = Eleve(u"Martin", u"M1");
  const uint32_t g = EleveGEP(u"Martin", u"M1");
  const uint32_t r1 = Responsable(u"Martin", u"2 rue B");
  const uint32_t r2 = Responsable(u"Ancien", u"3 rue C");
  const uint32_t LLien = f.Refs.Creer(f.Base->XiLienParente(), TypeLienParente{});
  const uint32_t k1 = Lien(e, r1, 1, LLien);
  // The bulletin flag is set against the value a new relation receives, as the previous test
  // shows. If the rebuilt relation took fresh values instead of the old ones, the checks below
  // would fail.
  ChangerImport(f.Base->XiRelationEleveResponsable(), k1, [](TypeRelationEleveResponsable& x) {
    x.DestinataireBulletin = false;
    x.DestinataireInfosProfesseur = true;
  });
  Lien(e, r2, 2);
  TypeRencontre k;
  f.Base->XiRencontre()->ValeursParDefaut(k);
  k.NumeroEleve = e;
  const uint32_t LSession =
      f.Base->XiRencontre()->Article(f.Refs.Creer(f.Base->XiRencontre(), k)).NumeroSessionRencontre;
  // The first stays (its link unknown in the staging data), the second goes.
  LienGEP(g, ResponsableGEP(u"Martin", u"2 rue B"), 1, 0);
  Lancer(TOptionsImportSCLImp{});
  const TypeRelationEleveResponsable x = RelationDe(e, r1);
  // The staging link is 0, and an unknown kinship must not erase the one already recorded.
  EXPECT_EQ(x.NumeroLienParente, LLien);
  EXPECT_FALSE(x.DestinataireBulletin);
  EXPECT_TRUE(x.DestinataireInfosProfesseur);
  EXPECT_EQ(f.Base->XiRelationEleveResponsable()->TrouverRelation(e, r2), 0u);
  // The responsible linked to no other pupil is deleted along with its relation, not just
  // detached.
  EXPECT_FALSE(f.Base->XiResponsable()->ArticleExiste(r2));
  // The meetings are told once for the pupil, although one relation is kept and another removed.
  EXPECT_EQ(f.Journal.De("Rencontre."),
            (std::vector<std::string>{"Rencontre.MAJDElevePourSession " + N(e) + " " + N(LSession) +
                                      " 2"}));
}

// The second legal responsible receives the bulletin and access to the parents' space only when
// living elsewhere. "1 place X" for both gives false, "9 autre rue" for the second gives true.
TEST_F(TransfererResponsablesSIECLE, LeSecondLegalNEstDestinataireQuAUneAutreAdresse) {
  struct TCas {
    const char16_t* AdresseSecond;
    bool Destinataire;
  };
  int i = 0;
  for (const TCas& c : {TCas{u"1 place X", false}, TCas{u"9 autre rue", true}}) {
    const UString x = U(std::to_string(++i));
    const uint32_t g = EleveGEP(u"Petit" + x, u"P" + x);
    LienGEP(g, ResponsableGEP(u"Premier" + x, u"1 place X"), 1);
    LienGEP(g, ResponsableGEP(u"Second" + x, c.AdresseSecond), 2);
    Lancer(TOptionsImportSCLImp{});
    const uint32_t e = EleveDe(g);
    const uint32_t s = f.Base->XiRelationEleveResponsable()->GetResponsableSecondaire(e);
    // Stops the test here, since the relation read next needs a real responsible number.
    ASSERT_NE(s, 0u);
    const TypeRelationEleveResponsable r = RelationDe(e, s);
    EXPECT_EQ(r.DestinataireBulletin, c.Destinataire) << VersUtf8(c.AdresseSecond);
    EXPECT_EQ(r.AccesEspaceParents, c.Destinataire);
  }
}

// An IdPrv belongs to one responsible at a time. The old holder, whose pupil is not in the staging
// data, loses 42 and goes back to 0xFFFFFFFF, and the new one receives it.
TEST_F(TransfererResponsablesSIECLE, UnNouveauResponsablePrendLIdPrvDeCeluiQuiLaVait) {
  const uint32_t LAncien = Responsable(u"Tiers", u"5 rue D", {}, 42);
  Lien(Eleve(u"Autre", u"T0"), LAncien, 1);
  const uint32_t g = EleveGEP(u"Leroy", u"L1");
  LienGEP(g, ResponsableGEP(u"Leroy", u"6 rue E", 42), 1);
  Infos.AjouterInfo(u"Responsables", f.Base->XiResponsable());
  Lancer(TOptionsImportSCLImp{});
  EXPECT_EQ(f.Base->XiResponsable()->Article(LAncien).IdPrv, 0xFFFFFFFFu);
  const std::vector<uint32_t> LCrees = Infos.ArticlesCrees(f.Base->XiResponsable());
  // Must stop the test when it fails, because the next lines read the first element.
  ASSERT_EQ(LCrees.size(), 1u);
  EXPECT_EQ(f.Base->XiResponsable()->Article(LCrees[0]).IdPrv, 42u);
  EXPECT_EQ(f.Base->XiResponsable()->GetCoordonnees(LCrees[0]).Adresse1, u"6 rue E");
}

TEST_F(TransfererResponsablesSIECLE, LEmailVideNEffaceQueSurDemandeEtLAdresseVideEstGardee) {
  for (bool LEffacer : {false, true}) {
    f.Journal.Appels.clear();
    const UString x = LEffacer ? u"1" : u"0";
    const uint32_t r = Responsable(u"Roux" + x, {}, u"garde@x.fr");
    // The first address line is empty in the base as well. Keeping only the second one filled
    // shows that the whole block is preserved, not just its first line.
    ChangerImport(f.Base->XiCoordonnees(), f.Base->XiResponsable()->Article(r).NumeroCoordonnees,
                  [](TypeCoordonnees& c) { c.Adresse2 = u"Bât. 2"; });
    const uint32_t g = EleveGEP(u"Roux" + x, u"X" + x);
    LienGEP(g, ResponsableGEP(u"Roux" + x, {}), 1);
    TOptionsImportSCLImp o;
    o.FSupprimerMailTelSiAbsent = LEffacer;
    Lancer(o);
    const TypeCoordonnees c = f.Base->XiResponsable()->GetCoordonnees(r);
    EXPECT_EQ(c.Email, LEffacer ? u"" : u"garde@x.fr");
    EXPECT_EQ(c.Adresse2, u"Bât. 2");
    EXPECT_TRUE(f.Journal.De("Responsable.ModifierAdresse").empty());
  }
}

// Two ways to leave the relations alone: an ordinary run without update of existing pupils, and a
// synchronisation even with the update asked for.
TEST_F(TransfererResponsablesSIECLE, SansMiseAJourNiSynchronisationLesRelationsRestent) {
  struct TCas {
    bool MajEleveExistant;
    TypeGenreImportSIECLE Genre;
  };
  int i = 0;
  for (const TCas& c : {TCas{false, TypeGenreImportSIECLE::iSCL_Eleve},
                        TCas{true, TypeGenreImportSIECLE::iSCL_Synchro}}) {
    f.Journal.Appels.clear();
    const UString x = U(std::to_string(++i));
    const uint32_t e = Eleve(u"Blanc" + x, u"B" + x);
    const uint32_t r = Responsable(u"Blanc" + x, u"7 rue F", {}, 7 + i);
    const uint32_t k = Lien(e, r, 1);
    const uint32_t g = EleveGEP(u"Blanc" + x, u"B" + x);
    LienGEP(g, ResponsableGEP(u"Blanc" + x, u"7 rue F", 70 + i, u"n@x.fr"), 1);
    // Matches no base responsible. If the relations were rebuilt, this one would have to be
    // created.
    LienGEP(g, ResponsableGEP(u"Inconnu" + x, u"8 rue G"), 2);
    TOptionsImportSCLImp o;
    o.FMajEleveExistant = c.MajEleveExistant;
    Lancer(o, c.Genre);
    // Checks the relation by its own number, so a relation deleted and written again under another
    // number would not pass.
    EXPECT_TRUE(f.Base->XiRelationEleveResponsable()->ArticleExiste(k));
    EXPECT_TRUE(f.Journal.De("RelationResponsable.").empty());
    EXPECT_TRUE(f.Journal.De("Responsable.ModifierEmail").empty());
    const bool LSynchro = c.Genre == TypeGenreImportSIECLE::iSCL_Synchro;
    // Neither creates a responsible; a synchronisation refreshes the identifier.
    EXPECT_TRUE(f.Journal.De("Responsable.Creer").empty());
    // i is already 1 or 2 here. In the first case the base keeps 8 although the staging data says
    // 71; in the second, the synchronisation replaces 9 by 72.
    EXPECT_EQ(f.Base->XiResponsable()->Article(r).IdPrv, LSynchro ? 70u + i : 7u + i);
  }
}

// A refusal while creating a responsible is not put in the error list as a pupil's refusal is. It
// ends the run with an exception, so Lancer returns nothing.
TEST_F(TransfererResponsablesSIECLE, UnRefusDuServiceDevientLErreurDesEleves) {
  const uint32_t g = EleveGEP(u"Noir", u"K1");
  LienGEP(g, ResponsableGEP(u"Noir", u"1 rue H"), 1);
  f.Journal.Echecs = {"Responsable.Creer"};
  try {
    Lancer(TOptionsImportSCLImp{});
    FAIL() << "no error";
  } catch (const EErreurTraitementTransfertTableXiSco& e) {
    EXPECT_EQ(e.Message(), u"Erreur au transfert des élèves");
    // The general message names the step that failed, and the text of the original refusal is kept
    // apart in the debug message.
    EXPECT_EQ(e.FMessageDebug, u"refusé par le double");
  }
}

}  // namespace
}  // namespace tessaron
