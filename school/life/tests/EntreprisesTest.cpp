// The host companies' service and its three reference lists: the contact
// details made once, the fax, the trades replaced whole, the cascades of
// a trade's, a domain's and a company's deletion.
#include <gtest/gtest.h>

#include <span>
#include <vector>

#include "database/XiCS.h"
#include "school/interfaces/life/ServiceSco_DomaineProfessionnel.h"
#include "school/interfaces/life/ServiceSco_FonctionEntreprise.h"
#include "school/interfaces/life/ServiceSco_Stage.h"
#include "school/life/tests/EntreprisesEssai.h"
#include "school/model/life/TableSco_LettreEnvoyee.h"
#include "school/model/life/TableSco_SiegeSocial.h"
#include "school/model/life/TableSco_Stage.h"
#include "school/model/life/TablesScoDossiersEleves.h"

namespace tessaron {
namespace test_entreprises {

using essai_entreprises::TEntreprisesEssai;

// The tests change a company through the service S() and read the result back from the base
// through E. GoogleTest builds a new fixture object for each test, so each one starts with its own
// E, garage and master included. The tests fall into three groups: single setters, whose row must
// be changed or left alone; lists replaced as a whole; and deletions, which must carry the
// dependent rows along, clear a reference, or be refused with nothing changed. Tests that expect a
// refusal read the rows again afterwards, because the exception alone would not show that the
// earlier state is still there.
class Entreprises : public ::testing::Test {
 protected:
  TEntreprisesEssai E;
  IPtr<IServiceEntreprise> S() { return E.Entreprises(); }
};

// The first setter makes the contact details; the next changes the same.
TEST_F(Entreprises, CoordonneesFaitesUneFois) {
  // Counted before the first setter, so that the +1 below covers all three calls: a setter that
  // made a second row would give +2.
  const int LAvant = E.Base->XiCoordonnees()->NbArticles();
  S()->ModifierAdresse2(E.Garage, u"Zone du port");
  const uint32_t c = E.Entreprise(E.Garage).NumeroCoordonnees;
  // An assertion that stops the test, since c is the key of the reads below and 0 means that the
  // company has no contact details.
  ASSERT_NE(c, 0u);
  S()->ModifierCodePostal(E.Garage, u"29200");
  S()->ModifierFax(E.Garage, u"0298000000");
  EXPECT_EQ(E.Base->XiCoordonnees()->NbArticles(), LAvant + 1);
  EXPECT_EQ(E.Entreprise(E.Garage).NumeroCoordonnees, c);
  EXPECT_EQ(E.Coordonnees(c).Adresse2, u"Zone du port");
  EXPECT_EQ(E.Coordonnees(c).CodePostal, u"29200");
  // The fax has no field of its own here: the service's fax setter is read back from
  // AutreTelephone.
  EXPECT_EQ(E.Coordonnees(c).AutreTelephone, u"0298000000");
  EXPECT_EQ(E.Coordonnees(c).Adresse1, u"");
}

TEST_F(Entreprises, FaxSurCreationEtMobileSansEntreprise) {
  // Here the fax is the very first detail set, so this setter must create the row itself; in the
  // test above it found one already made.
  S()->ModifierFax(E.Garage, u"0298111111");
  EXPECT_EQ(E.Coordonnees(E.Entreprise(E.Garage).NumeroCoordonnees).AutreTelephone, u"0298111111");
  const int LAvant = E.Base->XiCoordonnees()->NbArticles();
  // No company has the number 999999. The mobile setter returns without an exception and must not
  // leave a contact row that nobody owns, whereas the fax setter throws for the same number.
  S()->ModifierTelMobile(999999, TypeTelephonePortable{u"+33", u"0600000000"});
  EXPECT_EQ(E.Base->XiCoordonnees()->NbArticles(), LAvant);
  EXPECT_THROW(S()->ModifierFax(999999, u"1"), EExceptionArticleInexistant);
}

TEST_F(Entreprises, MetiersRemplacesEnBloc) {
  const uint32_t m3 = E.CreerMetier(u"Carrossier"), m5 = E.CreerMetier(u"Peintre");
  const uint32_t m7 = E.CreerMetier(u"Vendeur");
  // Gives the garage a trade that the next list lacks, so that the replacement has something to
  // remove.
  S()->ModifierMetiers(E.Garage, std::vector<uint32_t>{m7});
  // The 0 is skipped, not stored and not refused: {m3, 0, m5} gives {m3, m5}, and m7 is gone.
  S()->ModifierMetiers(E.Garage, std::vector<uint32_t>{m3, 0, m5});
  EXPECT_EQ(E.MetiersDe(E.Garage), (std::vector<uint32_t>{m3, m5}));
  // A trade given twice makes the whole call fail. The list read next is still {m3, m5}, so the
  // old links must survive a replacement that fails.
  EXPECT_ANY_THROW(S()->ModifierMetiers(E.Garage, std::vector<uint32_t>{m3, m3}));
  EXPECT_EQ(E.MetiersDe(E.Garage), (std::vector<uint32_t>{m3, m5}));
  // An empty list is a valid replacement and removes the links that are left.
  S()->ModifierMetiers(E.Garage, std::vector<uint32_t>{});
  EXPECT_TRUE(E.MetiersDe(E.Garage).empty());
}

// A deleted trade leaves its companies; a deleted domain is cleared.
TEST_F(Entreprises, MetierEtDomaineSupprimes) {
  uint32_t LAutre = 0;
  S()->Creer(u"Boulangerie", LAutre);
  // The garage has both trades and the bakery just m. After m is deleted, one company must keep k
  // and the other must have an empty list.
  const uint32_t m = E.CreerMetier(u"Apprenti"), k = E.CreerMetier(u"Gardé");
  S()->ModifierMetiers(E.Garage, std::vector<uint32_t>{m, k});
  S()->ModifierMetiers(LAutre, std::vector<uint32_t>{m});
  E.Metiers()->Supprimer(m);
  EXPECT_EQ(E.MetiersDe(E.Garage), (std::vector<uint32_t>{k}));
  EXPECT_TRUE(E.MetiersDe(LAutre).empty());

  IPtr<IServiceDomaineProfessionnel> d = E.Service<IServiceDomaineProfessionnel>();
  uint32_t LDomaine = 0;
  d->Creer(u"Automobile", LDomaine);
  S()->ModifierDomaineProfessionnelTableau(std::vector<uint32_t>{E.Garage, LAutre}, LDomaine,
                                           OOT_AnnulerSiErreur);
  EXPECT_EQ(E.Entreprise(LAutre).NumeroDomaineProfessionnel, LDomaine);
  // An unknown domain is refused. The zeros read at the end would also reveal a 999999 stored by
  // this call, since the deletion below concerns LDomaine.
  EXPECT_THROW(S()->ModifierDomaineProfessionnel(E.Garage, 999999), EExceptionArticleInexistant);
  d->Supprimer(LDomaine);
  EXPECT_EQ(E.Entreprise(E.Garage).NumeroDomaineProfessionnel, 0u);
  EXPECT_EQ(E.Entreprise(LAutre).NumeroDomaineProfessionnel, 0u);
}

// Offers, masters with their logins and contact details, trade links and
// the company's contact details go; the head office stays.
TEST_F(Entreprises, SuppressionEnCascade) {
  TypeSiegeSocial s;
  E.Base->XiSiegeSocial()->ValeursParDefaut(s);
  s.Nom = u"Groupe Auto";
  const uint32_t LSiege = E.Base->XiSiegeSocial()->CreerArticle(s);
  // The head office is a row that the company refers to. The deletion must drop the reference with
  // the company and leave that row alone.
  S()->ModifierSiegeSocial(E.Garage, LSiege);
  S()->ModifierEMail(E.Garage, u"garage@exemple.org");
  S()->ModifierMetiers(E.Garage, std::vector<uint32_t>{E.CreerMetier(u"Mécanicien")});
  E.Maitres()->ModifierTelFixe(E.Martin, u"0298222222");
  // Read after the phone is set, so that the contact details are in the copy, and before the
  // deletion, since the master's row is then gone and its three numbers are still needed for the
  // checks.
  const TypeMaitreDeStage LMartin = E.Maitre(E.Martin);
  const uint32_t LCoord = E.Entreprise(E.Garage).NumeroCoordonnees;
  E.CreerStage(E.Offre);
  // A letter sent to the company keeps its text and the name it was sent to.
  TypeLettreEnvoyee l;
  E.Base->XiLettreEnvoyee()->ValeursParDefaut(l);
  l.GenreDestinataire = GI_ResponsableEntreprise;
  l.NumeroDestinataire = E.Garage;
  l.NomDestinataire = u"Garage du Port";
  const uint32_t LLettre = E.Base->XiLettreEnvoyee()->CreerArticle(l);

  S()->Supprimer(E.Garage);
  EXPECT_FALSE(E.Base->XiEntreprise()->ArticleExiste(E.Garage));
  // Whole tables are counted, not single rows: the internship, the offer and every master of the
  // garage must be gone, not just Martin.
  EXPECT_EQ(E.Base->XiStage()->NbArticles(), 0);
  // The letter itself stays. Its recipient number falls to 0 because the company no longer exists,
  // and the stored name still tells whom it was sent to.
  EXPECT_EQ(E.Base->XiLettreEnvoyee()->Article(LLettre).NumeroDestinataire, 0u);
  EXPECT_EQ(E.Base->XiLettreEnvoyee()->Article(LLettre).NomDestinataire, u"Garage du Port");
  EXPECT_EQ(E.Base->XiOffreDeStage()->NbArticles(), 0);
  EXPECT_EQ(E.Base->XiMaitreDeStage()->NbArticles(), 0);
  EXPECT_EQ(E.Base->XiRelationEntrepriseMetier()->NbArticles(), 0);
  EXPECT_FALSE(E.Base->XiCoordonnees()->ArticleExiste(LCoord));
  EXPECT_FALSE(E.Base->XiCoordonnees()->ArticleExiste(LMartin.NumeroCoordonnees));
  EXPECT_FALSE(E.AuthentifiantExiste(LMartin.NumeroAuthentifiant));
  EXPECT_FALSE(E.AuthentifiantExiste(LMartin.NumeroAuthentifiantENT));
  EXPECT_TRUE(E.Base->XiSiegeSocial()->ArticleExiste(LSiege));
}

// An internships' service that refuses every deletion.
class TStagesRefuses : public TObjetInterfacable, public TNonApplicable_IServiceStage {
 public:
  TS_CLASSE(TStagesRefuses, TObjetInterfacable)
  TS_INTERFACES(IServiceStage)
  TStagesRefuses(TBaseXiSco*, essai_structure::TJournal*) : TObjetInterfacable(true) {}
  // The refusal is returned as an error result, not thrown. The company's deletion has to look at
  // that result and turn it into the exception the test expects; ignoring it would delete the
  // company under a kept internship.
  IPtr<IResultat> SupprimerTableau(std::span<const uint32_t>,
                                   const TypeOptionOperationTableau&) override {
    return Nouveau<TErreur>(u"stage en cours");
  }
};

// An internship its service keeps: nothing is deleted.
TEST_F(Entreprises, SuppressionRefuseeToutRestaure) {
  // The substitution must come before the deletion, which then meets the refusing service. The
  // double ignores both constructor arguments, so the null journal does no harm.
  essai_structure::SubstituerDouble<IServiceStage, TStagesRefuses>(&E.Proxies, &*E.Base, nullptr);
  E.CreerStage(0);
  EXPECT_ANY_THROW(S()->Supprimer(E.Garage));
  EXPECT_EQ(E.Base->XiStage()->NbArticles(), 1);
  EXPECT_TRUE(E.Base->XiEntreprise()->ArticleExiste(E.Garage));
  // Both masters and the offer must still be there, whichever of them the cascade handled before
  // the refusal came.
  EXPECT_EQ(E.Base->XiMaitreDeStage()->NbArticles(), 2);
  EXPECT_EQ(E.Base->XiOffreDeStage()->NbArticles(), 1);
  EXPECT_TRUE(E.AuthentifiantExiste(E.Maitre(E.Martin).NumeroAuthentifiant));
}

TEST_F(Entreprises, HebergementInverseDeuxFois) {
  // Sets a known starting value, so that the two inversions go from true to false and back to
  // true. A method that just cleared the flag would fail on the second check.
  S()->ModifierHebergement(E.Garage, true);
  S()->InverserHebergement(E.Garage);
  EXPECT_FALSE(E.Entreprise(E.Garage).Hebergement);
  S()->InverserHebergement(E.Garage);
  EXPECT_TRUE(E.Entreprise(E.Garage).Hebergement);
}

// A function a master holds is refused by the table, and stays.
TEST_F(Entreprises, FonctionTenueParUnMaitre) {
  IPtr<IServiceFonctionEntreprise> f = E.Service<IServiceFonctionEntreprise>();
  uint32_t LTuteur = 0, LLibre = 0;
  f->Creer(u"Tuteur", LTuteur);
  f->Creer(u"Gérant", LLibre);
  // Martin now refers to LTuteur. Unlike a professional domain, which is cleared from its
  // companies on deletion, a function in use blocks its own deletion.
  E.Maitres()->ModifierFonctionEntreprise(E.Martin, LTuteur);
  EXPECT_THROW(f->Supprimer(LTuteur), EExceptionReferencementArticleSurSuppression);
  EXPECT_TRUE(E.Base->XiFonctionEntreprise()->ArticleExiste(LTuteur));
  // The same call succeeds for a function that nobody holds, which shows that the refusal above
  // came from the reference.
  f->Supprimer(LLibre);
  EXPECT_FALSE(E.Base->XiFonctionEntreprise()->ArticleExiste(LLibre));
}

}  // namespace test_entreprises
}  // namespace tessaron
