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
#include "school/model/life/TableSco_EleveGEP.h"
#include "school/model/life/TableSco_RelationGroupeEleveGEP.h"
#include "school/model/life/TableSco_RelationMatiereEleveGEP.h"
#include "school/model/life/TableSco_RelationRessourceEleve.h"
#include "school/model/settings/ParametresAnnee.h"
#include "school/model/structure/TableSco_RelationGroupeComposante.h"
#include "school/model/structure/TableSco_RelationGroupeDivisionGEP.h"
#include "school/model/structure/TableSco_RelationMatiereMatiereGEP.h"
#include "school/queries/life/RequetesEleve.h"

namespace tessaron {
namespace {

using namespace essai_import;

TEST(FusionnerEleve, ChaqueGroupeDeChampsSuitSaRegle) {
  struct TCas {
    const char* Nom;
    std::function<void(TypeEleve&, TypeCoordonnees&)> Nouveau, Existant;
    bool Effacement;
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
    TypeEleve n, e;
    TypeCoordonnees nc, ec;
    c.Existant(n, nc);  // the same base values on both sides
    c.Existant(e, ec);
    c.Nouveau(n, nc);
    EXPECT_EQ(FusionnerEleve(n, nc, e, ec, c.Effacement), c.Change) << c.Nom;
    EXPECT_TRUE(c.Attendu(e, ec)) << c.Nom;
  }
}

class TransfererSIECLE : public ::testing::Test {
 protected:
  void SetUp() override {
    f.Base->ParametresAnnee()->SetPremiereDate(45170);
    f.Base->ParametresAnnee()->SetDerniereDate(45480);
  }
  uint32_t EleveGEP(const UString& ANom, const UString& ANational, TDateTime ASortie = 0) {
    TypeEleveGEP g;
    f.Base->XiEleveGEP()->ValeursParDefaut(g);
    g.Nom = ANom;
    g.Prenom = u"Léa";
    g.NumeroNational = ANational;
    g.InfoNaissance.Date = 40000;
    g.DateSortieEtablissement = ASortie;
    g.NumeroEtablissementBase = f.E1;
    return f.Refs.Creer(f.Base->XiEleveGEP(), g);
  }
  uint32_t Eleve(const UString& ANom, const UString& ANational) {
    TypeCoordonnees c;
    f.Base->XiCoordonnees()->ValeursParDefaut(c);
    TypeEleve e;
    f.Base->XiEleve()->ValeursParDefaut(e);
    e.Nom = ANom;
    e.Prenom = u"Léa";
    e.NumeroNational = ANational;
    e.InfoNaissance.Date = 40000;
    e.NumeroCoordonnees = f.Refs.Creer(f.Base->XiCoordonnees(), c);
    return f.Refs.Creer(f.Base->XiEleve(), e);
  }
  TypeEnsembleCardinal Lancer(const TOptionsImportSCLImp& AOptions,
                              TypeGenreImportSIECLE AGenre = TypeGenreImportSIECLE::iSCL_Eleve) {
    TTraitementImportStsSiecleBaseXiSco t(&*f.Base, f.E1, &Infos, nullptr, nullptr);
    TypeEnsembleCardinal LErreurs;
    t.TransfererSIECLE(AOptions, {f.E1}, AGenre, LErreurs);
    return LErreurs;
  }
  TImportEssai f;
  TInfosImport Infos;
};

TEST_F(TransfererSIECLE, UnElevePresentNEstMisAJourQueSurDemande) {
  const uint32_t e = Eleve(u"Durand", u"N1");
  EleveGEP(u"DURAND-MARTIN", u"N1");
  TOptionsImportSCLImp o;
  o.FMajEleveExistant = false;
  EXPECT_EQ(Lancer(o).Count(), 0);
  EXPECT_EQ(f.Base->XiEleve()->Article(e).Nom, u"Durand");
  EXPECT_TRUE(f.Journal.De("Eleve.").empty());
  o.FMajEleveExistant = true;
  Infos.AjouterInfo(u"Elèves", f.Base->XiEleve());
  Lancer(o);
  EXPECT_EQ(f.Base->XiEleve()->Article(e).Nom, u"DURAND-MARTIN");
  EXPECT_EQ(Infos.ArticlesModifies(f.Base->XiEleve()), (std::vector<uint32_t>{e}));
}

TEST_F(TransfererSIECLE, UnNouveauSortiLePremierJourDeLAnneeNEstPasCree) {
  EleveGEP(u"Parti", u"N2", 45170);
  EleveGEP(u"Present", u"N3", 45171);
  EleveGEP(u"Sans", u"N4");
  Infos.AjouterInfo(u"Elèves", f.Base->XiEleve());
  Lancer(TOptionsImportSCLImp{});
  EXPECT_EQ(f.Journal.De("Eleve.Creer"),
            (std::vector<std::string>{"Eleve.Creer Present", "Eleve.Creer Sans"}));
  EXPECT_EQ(Infos.ArticlesCrees(f.Base->XiEleve()).size(), 2u);
}

TEST_F(TransfererSIECLE, UneSynchronisationNeCreeRienEtNeRenommePas) {
  for (TypeGenreImportSIECLE g :
       {TypeGenreImportSIECLE::iSCL_Synchro, TypeGenreImportSIECLE::iSCL_SynchroAPB}) {
    f.Journal.Appels.clear();
    const uint32_t e =
        Eleve(u"Durand" + U(std::to_string(int(g))), u"S" + U(std::to_string(int(g))));
    const uint32_t gEleve =
        EleveGEP(u"AUTRE" + U(std::to_string(int(g))), u"S" + U(std::to_string(int(g))));
    EleveGEP(u"Inconnu" + U(std::to_string(int(g))), u"X" + U(std::to_string(int(g))));
    Lancer(TOptionsImportSCLImp{}, g);
    EXPECT_TRUE(f.Journal.De("Eleve.Creer").empty());
    EXPECT_TRUE(f.Journal.De("Eleve.Modifier ").empty());
    EXPECT_EQ(f.Base->XiEleve()->Article(e).NumeroEleveGEP, gEleve);
    EXPECT_EQ(f.Base->XiEleve()->Article(e).Nom, u"Durand" + U(std::to_string(int(g))));
  }
}

TEST_F(TransfererSIECLE, UnEleveQuiEchoueResteTelQuelEstListeEtLesSuivantsPassent) {
  const uint32_t e1 = Eleve(u"Un", u"E1");
  const uint32_t e2 = Eleve(u"Deux", u"E2");
  EleveGEP(u"UN-NOUVEAU", u"E1");
  const uint32_t g2 = EleveGEP(u"DEUX-NOUVEAU", u"E2");
  const uint32_t g3 = EleveGEP(u"Trois", u"E3");
  const TypeEleve LAvant = f.Base->XiEleve()->Article(e2);
  // The double writes the record, then refuses.
  f.Journal.Echecs = {"Eleve.Modifier DEUX-NOUVEAU"};
  const TypeEnsembleCardinal LErreurs = Lancer(TOptionsImportSCLImp{});
  ASSERT_EQ(LErreurs.Count(), 1);
  EXPECT_TRUE(LErreurs.Contains(g2));
  EXPECT_EQ(f.Base->XiEleve()->Article(e2).Nom, LAvant.Nom);
  EXPECT_EQ(f.Base->XiEleve()->Article(e2).NumeroEleveGEP, LAvant.NumeroEleveGEP);
  EXPECT_EQ(f.Base->XiEleve()->Article(e1).Nom, u"UN-NOUVEAU");
  EXPECT_FALSE(LErreurs.Contains(g3));
  EXPECT_EQ(f.Journal.De("Eleve.Creer"), (std::vector<std::string>{"Eleve.Creer Trois"}));
}

TEST_F(TransfererSIECLE, LesAppartenancesVenuesDesGroupesGEPSansLesGroupesGAEV) {
  auto GroupeGEP = [&](const UString& ANom) {
    TypeGroupeGEP g;
    f.Base->XiGroupeGEP()->ValeursParDefaut(g);
    g.Nom = ANom;
    g.NumeroEtablissementBase = f.E1;
    return f.Refs.Creer(f.Base->XiGroupeGEP(), g);
  };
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
  for (uint32_t gg : {ggLatin, ggGaev})
    Ligne(f.Base->XiRelationGroupeEleveGEP(), TypeRelationGroupeEleveGEP{0, g1, gg});
  TypeRelationRessourceEleve m;
  f.Base->XiRelationRessourceEleve()->ValeursParDefaut(m);
  m.GenreRessource = TypeGenreRessource::PartieDivision;
  m.NumeroRessource = p;
  m.NumeroEleve = e2;
  m.DateDebut = 0;
  m.DateFin = DateInfinie;
  f.Refs.Creer(f.Base->XiRelationRessourceEleve(), m);
  TOptionsImportSCLImp o;
  o.FAvecAppartenanceGroupe = true;
  EXPECT_EQ(Lancer(o).Count(), 0);
  std::vector<std::string> LAppels;
  for (const std::string& a : f.Journal.Appels)
    if (a.starts_with("RessourcesEleve.") || a.starts_with("Substitut.")) LAppels.push_back(a);
  EXPECT_EQ(LAppels,
            (std::vector<std::string>{"RessourcesEleve.EnleverDeLaPartie " + N(e2) + " " + N(p),
                                      "Substitut.Verrouiller",
                                      "RessourcesEleve.AffecterAuGroupe " + N(gLatin) + " " + N(e1),
                                      "Substitut.Deverrouiller"}));
}

TEST_F(TransfererSIECLE, UnRefusDeGroupeNeSauteQueCeGroupeEtLeVerrouEstLeve) {
  TypeGroupeGEP gg;
  f.Base->XiGroupeGEP()->ValeursParDefaut(gg);
  gg.Nom = u"A";
  gg.NumeroEtablissementBase = f.E1;
  const uint32_t ggA = f.Refs.Creer(f.Base->XiGroupeGEP(), gg);
  gg.Nom = u"B";
  const uint32_t ggB = f.Refs.Creer(f.Base->XiGroupeGEP(), gg);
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
  f.Journal.Echecs = {"RessourcesEleve.AffecterAuGroupe " +
                      N(f.Base->XiGroupe()->ListerGroupesDeGroupeGEP(ggA)[0])};
  TOptionsImportSCLImp o;
  o.FAvecAppartenanceGroupe = true;
  Lancer(o);
  EXPECT_EQ(f.Journal.De("RessourcesEleve.AffecterAuGroupe").size(), 2u);
  EXPECT_EQ(f.Journal.De("Substitut.").back(), "Substitut.Deverrouiller");
}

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
      const UString y = x + U(std::to_string(i));
      LMatieresGEP[i] = f.MatiereGEP(u"M" + y, u"0" + y, f.E1, u"L" + y);
      LMatieres[i] = f.Matiere(u"M" + y, u"L" + y);
      Ligne(f.Base->XiRelationMatiereMatiereGEP(),
            TypeRelationMatiereMatiereGEP{0, LMatieres[i], LMatieresGEP[i], u"M" + y, u"0" + y});
    }
    const uint32_t e = Eleve(u"Opt" + x, u"O" + x);
    const uint32_t ge = EleveGEP(u"Opt" + x, u"O" + x);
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
    EXPECT_EQ(f.Journal.De("MatiereEleve.Ajouter").size(), c.Refaites ? c.Nationales.size() : 0u);
    std::vector<uint32_t> LApres;
    for (uint32_t n : *f.Base->XiRelationMatiereEleve())
      if (f.Base->XiRelationMatiereEleve()->Article(n).NumeroEleve == e)
        LApres.push_back(f.Base->XiRelationMatiereEleve()->Article(n).NumeroMatiere);
    std::vector<uint32_t> LAttendues;
    for (int i : (c.Refaites ? c.Nationales : c.Actuelles)) LAttendues.push_back(LMatieres[i]);
    std::sort(LApres.begin(), LApres.end());
    std::sort(LAttendues.begin(), LAttendues.end());
    EXPECT_EQ(LApres, LAttendues);
  }
}

}  // namespace
}  // namespace tessaron
