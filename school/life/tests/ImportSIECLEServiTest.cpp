// The national pupil import (TransfererSIECLE) through the services this
// program serves, pupils, responsibles and their relations among them: a
// new pupil and its two legal responsibles created with their relations
// and flags, then a second run that updates a responsible once and rebuilds
// the relations without a duplicate. The import's own tests run over
// doubles (school/exchange/tests); these show the served services accept
// what it asks.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "school/exchange/TraitementImport.h"
#include "school/life/tests/EleveEssai.h"
#include "school/model/life/TableSco_EleveGEP.h"
#include "school/model/people/TableSco_Coordonnees.h"
#include "school/model/people/TableSco_RelationEleveGEPResponsableGEP.h"
#include "school/model/people/TableSco_RelationEleveResponsable.h"
#include "school/model/people/TableSco_Responsable.h"
#include "school/model/people/TableSco_ResponsableGEP.h"
#include "school/model/settings/ParametresAnnee.h"
#include "school/model/structure/TableSco_EtablissementBase.h"

namespace tessaron {
namespace import_siecle_servi_test {
namespace {

// Fills the staging tables of a test base, runs the import over them and reads the result in the
// base's own tables. EleveGEP, ResponsableGEP and LienGEP prepare the input, Lancer runs the
// transfer, and the remaining helpers look up what it made. The staging rows must be complete
// before Lancer is called; they stay in the base, so a second call works on the same input with
// whatever was changed in between.
class ImportSIECLEServi : public ::testing::Test {
 protected:
  // The year's bounds are set before any import runs. E is the main establishment, which the
  // staging pupils carry and for which Lancer runs the import.
  ImportSIECLEServi() {
    f.Base->ParametresAnnee()->SetPremiereDate(45170);
    f.Base->ParametresAnnee()->SetDerniereDate(45480);
    E = f.Base->XiEtablissementBase()->GetNumeroEtablissementPrincipal();
  }
  uint32_t EleveGEP(const UString& ANom, const UString& ANational) {
    TypeEleveGEP g;
    f.Base->XiEleveGEP()->ValeursParDefaut(g);
    g.Nom = ANom;
    g.Prenom = u"Léa";
    g.NumeroNational = ANational;
    g.InfoNaissance.Date = 40000;
    g.NumeroEtablissementBase = E;
    return f.Refs.Creer(f.Base->XiEleveGEP(), g);
  }
  uint32_t ResponsableGEP(const UString& ANom, const UString& AAdresse1, const UString& AEmail) {
    TypeResponsableGEP g;
    f.Base->XiResponsableGEP()->ValeursParDefaut(g);
    g.Nom = ANom;
    g.Prenoms = u"Alex";
    g.Adresse1 = AAdresse1;
    g.Email = AEmail;
    // The value for no private identifier, the same one a responsible is left with when his
    // identifier is taken from him. A test that needs one sets it afterwards.
    g.IdPrv = 0xFFFFFFFF;
    return f.Refs.Creer(f.Base->XiResponsableGEP(), g);
  }
  void LienGEP(uint32_t AEleveGEP, uint32_t AResponsableGEP, uint32_t ARang) {
    // The last field is the rank of the responsible; the import turns rank 1 into first legal
    // responsible and rank 2 into second.
    TypeRelationEleveGEPResponsableGEP r{AEleveGEP, AResponsableGEP, 0, ARang};
    f.Base->XiRelationEleveGEPResponsableGEP()->CreerArticle(r);
  }
  TypeEnsembleCardinal Lancer(TInfosImport& AInfos) {
    // A new transfer object for each run, so a second run can recognise earlier records only from
    // what is in the base.
    TTraitementImportStsSiecleBaseXiSco t(&*f.Base, E, &AInfos, nullptr, nullptr);
    TypeEnsembleCardinal LErreurs;
    t.TransfererSIECLE(TOptionsImportSCLImp{}, {E}, TypeGenreImportSIECLE::iSCL_Eleve, LErreurs);
    return LErreurs;
  }
  uint32_t EleveDe(uint32_t AEleveGEP) {
    TypeEleve e;
    // Returns the number of the pupil linked to the staging pupil, or 0 if there is none; the
    // record filled in e is not used.
    return f.Base->XiEleve()->TrouverParEleveGEP(AEleveGEP, e);
  }
  std::vector<uint32_t> Responsables() {
    std::vector<uint32_t> r;
    for (uint32_t n : *f.Base->XiResponsable()) r.push_back(n);
    return r;
  }
  TypeCoordonnees CoordonneesDe(uint32_t AResponsable) {
    // The address and the e-mail are in a separate record, reached through the responsible's
    // NumeroCoordonnees.
    return f.Base->XiCoordonnees()->Article(
        f.Base->XiResponsable()->Article(AResponsable).NumeroCoordonnees);
  }

  essai_vie_scolaire::TVieScolaireEssai f;
  uint32_t E = 0;
};

TEST_F(ImportSIECLEServi, UnNouvelEleveEtSesDeuxLegauxPuisUneMiseAJourSansDoublon) {
  const uint32_t g = EleveGEP(u"Martin", u"N1");
  const uint32_t rg1 = ResponsableGEP(u"Martin", u"1 rue A", u"mere@x.fr");
  const uint32_t rg2 = ResponsableGEP(u"Durand", u"9 rue B", u"");
  LienGEP(g, rg1, 1);
  LienGEP(g, rg2, 2);
  // The tables registered here are those whose created and modified records the test reads back
  // after the run.
  TInfosImport i;
  i.AjouterInfo(u"Elèves", f.Base->XiEleve());
  i.AjouterInfo(u"Responsables", f.Base->XiResponsable());
  EXPECT_EQ(Lancer(i).Count(), 0);
  const uint32_t e = EleveDe(g);
  ASSERT_NE(e, 0u);
  EXPECT_EQ(f.Base->XiEleve()->Article(e).Nom, u"Martin");
  EXPECT_EQ(i.ArticlesCrees(f.Base->XiEleve()), (std::vector<uint32_t>{e}));
  const std::vector<uint32_t> R = Responsables();
  // Stops on another size, because R[0] and R[1] are read below.
  ASSERT_EQ(R.size(), 2u);
  EXPECT_EQ(i.ArticlesCrees(f.Base->XiResponsable()), R);
  TXiRelationEleveResponsable* RR = f.Base->XiRelationEleveResponsable();
  for (uint32_t r : R) {
    const uint32_t n = RR->TrouverRelation(e, r);
    ASSERT_NE(n, 0u);
    const TypeRelationEleveResponsable x = RR->Article(n);
    // The responsibles are told apart by name, since the order of the table does not say which was
    // linked with rank 1.
    const bool LPremier = f.Base->XiResponsable()->Article(r).Nom == u"Martin";
    EXPECT_EQ(x.ResponsableLegal, LPremier ? 1u : 2u);
    // The second lives at another address: a recipient too.
    EXPECT_TRUE(x.DestinataireBulletin && x.DestinataireInfosEleve &&
                x.DestinataireInfosRencontre && x.AccesEspaceParents);
  }
  const uint32_t LMere = f.Base->XiResponsable()->Article(R[0]).Nom == u"Martin" ? R[0] : R[1];
  EXPECT_EQ(CoordonneesDe(LMere).Email, u"mere@x.fr");

  // A second run with a new e-mail: the same responsibles, one updated, the
  // relations rebuilt once each.
  TypeResponsableGEP LNouvelle = f.Base->XiResponsableGEP()->Article(rg1);
  // Only the e-mail changes in the copy, and the whole record is written back, so name and address
  // still match the responsible already in the base.
  LNouvelle.Email = u"neuf@x.fr";
  f.Base->XiResponsableGEP()->Modifier(rg1, LNouvelle);
  // A new collector, so the lists below hold the second run alone.
  TInfosImport j;
  j.AjouterInfo(u"Responsables", f.Base->XiResponsable());
  EXPECT_EQ(Lancer(j).Count(), 0);
  // The same numbers in the same order: nobody was created again, removed or replaced.
  EXPECT_EQ(Responsables(), R);
  EXPECT_EQ(CoordonneesDe(LMere).Email, u"neuf@x.fr");
  EXPECT_TRUE(j.ArticlesCrees(f.Base->XiResponsable()).empty());
  // Durand's staging record did not change, so he must not be listed, and the mother must be
  // listed once.
  EXPECT_EQ(j.ArticlesModifies(f.Base->XiResponsable()), (std::vector<uint32_t>{LMere}));
  // Two relations and not four: the rebuilt ones replace those of the first run.
  EXPECT_EQ(RR->ListerParEleve(e).size(), 2u);
}

}  // namespace
}  // namespace import_siecle_servi_test
}  // namespace tessaron

namespace tessaron {
namespace import_siecle_servi_test {
namespace {

// The private identifier a staging responsible brings is taken from the
// base's responsible holding it, who keeps its pupil.
TEST_F(ImportSIECLEServi, LIdPrvPrisAUnAutreLuiEstRetireAvantLaCreation) {
  TypeCoordonnees c;
  f.Base->XiCoordonnees()->ValeursParDefaut(c);
  c.Adresse1 = u"5 rue C";
  TypeResponsable a;
  f.Base->XiResponsable()->ValeursParDefaut(a);
  a.Nom = u"Ancien";
  a.Prenoms = u"Alex";
  // The base's responsible holds identifier 7, which the staging responsible will bring as well.
  a.IdPrv = 7;
  a.NumeroCoordonnees = f.Refs.Creer(f.Base->XiCoordonnees(), c);
  const uint32_t LAncien = f.Refs.Creer(f.Base->XiResponsable(), a);
  TypeRelationEleveResponsable l;
  f.Base->XiRelationEleveResponsable()->ValeursParDefaut(l);
  // The holder is given a pupil of his own, so he is still in use when the identifier is taken
  // from him.
  l.NumeroEleve = f.Creer(u"Autre");
  l.NumeroResponsable = LAncien;
  l.ResponsableLegal = 1;
  f.Refs.Creer(f.Base->XiRelationEleveResponsable(), l);
  const uint32_t g = EleveGEP(u"Petit", u"N2");
  const uint32_t rg = ResponsableGEP(u"Petit", u"1 rue A", u"");
  TypeResponsableGEP x = f.Base->XiResponsableGEP()->Article(rg);
  // Replaces the empty value set by ResponsableGEP; without it the two responsibles would not
  // compete for the identifier.
  x.IdPrv = 7;
  f.Base->XiResponsableGEP()->Modifier(rg, x);
  LienGEP(g, rg, 1);
  TInfosImport i;
  EXPECT_EQ(Lancer(i).Count(), 0);
  const std::vector<uint32_t> R = Responsables();
  // Sharing identifier 7 must not merge the two: Ancien stays and Petit is created beside him.
  ASSERT_EQ(R.size(), 2u);
  const uint32_t LNouveau = R[0] == LAncien ? R[1] : R[0];
  EXPECT_EQ(f.Base->XiResponsable()->Article(LNouveau).IdPrv, 7u);
  // Ancien keeps his record but is left with the value for no identifier, so 7 belongs to one
  // responsible only.
  EXPECT_EQ(f.Base->XiResponsable()->Article(LAncien).IdPrv, 0xFFFFFFFFu);
  EXPECT_NE(f.Base->XiRelationEleveResponsable()->TrouverRelation(EleveDe(g), LNouveau), 0u);
}

}  // namespace
}  // namespace import_siecle_servi_test
}  // namespace tessaron
