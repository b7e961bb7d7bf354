// The teachers' rights profiles service with the base's own teacher
// service: a new base's two predefined profiles made through it, then its
// reserved teachers on the first; a deletion that moves the holders to the
// first predefined profile and drops the profile's rights precisions (their
// service a double writing through the table), undone whole when one step
// is refused; the predefined profiles' refusals; the reset to the rights of
// each origin; the rights through a remote caller.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "school/forms/people/FormesScoAutorisationsProfesseurs.h"
#include "school/forms/people/FormesScoProfesseurs.h"
#include "school/interfaces/people/ServiceSco_AutorisationProfesseur.h"
#include "school/interfaces/timetable/ServiceSco_PrecisionDroit.h"
#include "school/model/people/TableSco_AutorisationProfesseur.h"
#include "school/model/structure/TableSco_Salle.h"
#include "school/model/timetable/TableSco_PrecisionDroit.h"
#include "school/people/tests/ProfesseurEssai.h"
#include "school/settings/tests/TransactionsEcoleEssai.h"

namespace tessaron {
namespace test_profils_professeurs {

using essai_professeur::Refus;
using essai_professeur::TProfesseursEssai;
using essai_structure::TDouble;
using S = IServiceAutorisationProfesseur;

// The precisions deleted through their table, or refused when told to.
class TPrecisionsEssai : public TDouble, public TNonApplicable_IServicePrecisionDroit {
 public:
  TS_CLASSE(TPrecisionsEssai, TDouble)
  TS_INTERFACES(IServicePrecisionDroit)
  using TDouble::TDouble;
  static inline bool Refuser = false;
  IPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ATableau,
                                   const TypeOptionOperationTableau&) override {
    J->Noter("Precisions " + N(uint32_t(ATableau.size())));
    if (Refuser) throw Exception(u"précision protégée");
    for (uint32_t n : ATableau) B->XiPrecisionDroit()->Supprimer(n);
    return nullptr;
  }
};

class ProfilsProfesseurs : public ::testing::Test {
 protected:
  ProfilsProfesseurs() {
    TPrecisionsEssai::Refuser = false;
    // In place of the served precisions' service: this one can refuse.
    IPtr<IProxyServiceInvocable> p =
        Nouveau<essai_structure::TProxyDouble>(IServicePrecisionDroit::IID);
    p->SetService(IPtr<IInterface>(Nouveau<TPrecisionsEssai>(&*E.Base, &E.Journal)));
    E.Proxies.AjouterProxy(p);
  }
  IPtr<S> P() { return E.Service<S>(); }
  TXiAutorisationProfesseur* T() { return E.Base->XiAutorisationProfesseur(); }
  const TypeAutorisationProfesseur& Profil(uint32_t n) { return T()->Article(n); }
  uint32_t Profil1() { return T()->GetNumeroAutorisationProfil1(); }
  uint32_t Creer(const UString& ALibelle) {
    TypeAutorisationProfesseur r;
    T()->ValeursParDefaut(r);
    r.Libelle = ALibelle;
    uint32_t n = 0;
    P()->CreerSurModele(r, n);
    return n;
  }
  uint32_t Precision(uint32_t AProfil) {
    TypeSalle s;
    E.Base->XiSalle()->ValeursParDefaut(s);
    s.Nom = u"S" + U(std::to_string(++FSalles));
    TypePrecisionDroit p;
    E.Base->XiPrecisionDroit()->ValeursParDefaut(p);
    p.Pour = {GPDP_ProfilProfesseur, AProfil};
    p.Sur = {GPDS_Salle, E.Refs.Creer(E.Base->XiSalle(), s)};
    return E.Refs.Creer(E.Base->XiPrecisionDroit(), p);
  }
  uint32_t ProfilDe(uint32_t AProfesseur) { return E.Prof(AProfesseur).NumeroAutorisation; }

  TProfesseursEssai E;
  int FSalles = 0;
};

// A new base: the two predefined profiles through the service, the
// second with its own rights; the reserved teachers then find the first.
TEST(ProfilsProfesseursBaseNeuve, LesProfilsPuisLesProfesseursReserves) {
  essai_structure::TEcoleEssai E;
  TBaseXiSco* b = &*E.Base;
  TypeStatut s;
  b->XiStatut()->ValeursParDefaut(s);
  s.OrigineCreation = OCST_Pre_Definitif;
  s.Libelle = u"Titulaire";
  b->XiStatut()->CreerArticle(s);
  TypeMatiere m;
  b->XiMatiere()->ValeursParDefaut(m);
  b->XiMatiere()->SetNumeroMatiereVide(b->XiMatiere()->CreerArticle(m));

  DeclarationAutorisationProfesseur().Createur(b)->CreerArticlesInitiaux(false);
  TXiAutorisationProfesseur* t = b->XiAutorisationProfesseur();
  const uint32_t p1 = t->GetNumeroAutorisationProfil1(), p2 = t->GetNumeroAutorisationProfil2();
  ASSERT_NE(p1, 0u);
  ASSERT_NE(p2, 0u);
  EXPECT_EQ(t->Article(p1).Libelle, u"Profil 1");
  EXPECT_FALSE(t->Article(p1).AutModeEnseignant.AccesServiceAutreProfs);
  EXPECT_TRUE(t->Article(p2).AutModeEnseignant.AccesServiceAutreProfs);

  auto c = DeclarationProfesseur().Createur(b);
  c->PreparerArticlesInitiaux(false);
  c->CreerArticlesInitiaux(false);
  for (uint32_t v : {b->XiProfesseur()->NumeroProfesseurVide(),
                     b->XiProfesseur()->NumeroProfesseurNonDesigne()}) {
    ASSERT_NE(v, 0u);
    EXPECT_EQ(b->XiProfesseur()->Article(v).NumeroAutorisation, p1);
  }
}

TEST_F(ProfilsProfesseurs, CreerSurModeleRendLeProfilCree) {
  TypeAutorisationProfesseur r;
  T()->ValeursParDefaut(r);
  r.Ident = 12345;
  r.Libelle = u"Documentalistes";
  uint32_t n = 0;
  P()->CreerSurModele(r, n);
  ASSERT_NE(n, 0u);
  EXPECT_EQ(r.Ident, T()->GetIdent(n));
  EXPECT_EQ(Profil(n).Libelle, u"Documentalistes");
}

TEST_F(ProfilsProfesseurs, SupprimerPasseLesTitulairesAuPremierProfil) {
  essai_parametres::TTransactionsEcoleEssai LTransactions(E);
  const uint32_t LProfil = Creer(u"Remplaçants");
  const uint32_t a = E.Creer(u"Ahmed"), b = E.Creer(u"Berthe"), c = E.Creer(u"Chloé");
  E.Profs()->ModifierAutorisationTableau(std::vector<uint32_t>{a, b}, LProfil, OOT_AnnulerSiErreur);
  const uint32_t LPrecision = Precision(LProfil);
  const uint32_t LAutre = Precision(Profil1());

  // Refused by the precisions' service: nothing changes.
  TPrecisionsEssai::Refuser = true;
  EXPECT_EQ(Refus([&] { P()->Supprimer(LProfil); }), "précision protégée");
  EXPECT_TRUE(T()->ArticleExiste(LProfil));
  EXPECT_EQ(ProfilDe(a), LProfil);
  EXPECT_EQ(ProfilDe(b), LProfil);

  TPrecisionsEssai::Refuser = false;
  P()->Supprimer(LProfil);
  EXPECT_FALSE(T()->ArticleExiste(LProfil));
  for (uint32_t p : {a, b, c}) EXPECT_EQ(ProfilDe(p), Profil1()) << p;
  EXPECT_FALSE(E.Base->XiPrecisionDroit()->ArticleExiste(LPrecision));
  EXPECT_TRUE(E.Base->XiPrecisionDroit()->ArticleExiste(LAutre));
}

TEST_F(ProfilsProfesseurs, LesProfilsPredefinisRefusentLibelleEtSuppression) {
  const uint32_t p1 = Profil1();
  const uint32_t LInconnu = T()->DernierIdent() + 40;
  const std::string LDefaut = "Le traitement n'est pas autorisé sur un article par défaut";
  EXPECT_EQ(Refus([&] { P()->ModifierLibelle(p1, u"Autre"); }), LDefaut);
  EXPECT_EQ(Refus([&] { P()->Supprimer(p1); }), LDefaut);
  EXPECT_EQ(Refus([&] { P()->Supprimer(LInconnu); }), "Article inexistant");
  EXPECT_EQ(Refus([&] { P()->ModifierOptionsDeconnexionAutomatique(LInconnu, true, 5); }),
            "Article inexistant");
  EXPECT_EQ(Profil(p1).Libelle, u"Profil 1");
  // A whole record keeps its origin and label; its rights change.
  TypeAutorisationProfesseur r = Profil(p1);
  r.OrigineCreation = OCAPr_Utilisateur;
  r.Libelle = u"Libre";
  r.AutTulvanex.SaisieNotes = false;
  P()->ModifierSurModele(p1, r);
  EXPECT_EQ(Profil(p1).OrigineCreation, OCAPr_Pre_Profil1);
  EXPECT_EQ(Profil(p1).Libelle, u"Profil 1");
  EXPECT_FALSE(Profil(p1).AutTulvanex.SaisieNotes);
  P()->ModifierOptionsDeconnexionAutomatique(p1, true, 300);
  EXPECT_TRUE(Profil(p1).DeconnexionAuto);
  EXPECT_EQ(Profil(p1).DelaiDeconnexion, 300u);
}

TEST_F(ProfilsProfesseurs, ReInitialiserToutRendLesDroitsDeChaqueOrigine) {
  TypeAutorisationProfesseur r;
  T()->ValeursParDefaut(r);
  r.OrigineCreation = OCAPr_Pre_Profil2;
  r.Libelle = u"Profil 2";
  uint32_t p2 = 0;
  P()->CreerSurModele(r, p2);
  const uint32_t u = Creer(u"Vacataires");
  for (uint32_t n : {Profil1(), p2, u}) {
    TypeAutorisationProfesseur x = Profil(n);
    x.AutTulvanex.SaisieNotes = false;
    x.AutModeEnseignant.AccesServiceAutreProfs = n != p2;
    x.DelaiDeconnexion = 1;
    T()->Modifier(n, x);
  }
  P()->ReInitialiserTout();
  for (uint32_t n : {Profil1(), p2, u}) {
    SCOPED_TRACE(n);
    EXPECT_TRUE(Profil(n).AutTulvanex.SaisieNotes);
    EXPECT_EQ(Profil(n).AutModeEnseignant.AccesServiceAutreProfs, n == p2);
    EXPECT_EQ(Profil(n).DelaiDeconnexion, CDelaiDeconnexionDefaut);
  }
  EXPECT_EQ(Profil(u).Libelle, u"Vacataires");
  EXPECT_EQ(Profil(p2).OrigineCreation, OCAPr_Pre_Profil2);
}

// No teacher widens his own profile: a modifying connection is refused
// every write; an administrator is served.
TEST_F(ProfilsProfesseurs, SeulUnAdministrateurModifieUnProfil) {
  const uint32_t n = Creer(u"Mien");
  const uint32_t LIdent = T()->GetIdent(n);
  const TDeclarationService* d = nullptr;
  for (const TDeclarationService* x : ServicesDeclares())
    if (x->Nom == u"TServiceAutorisationProfesseur") d = x;
  ASSERT_TRUE(d);
  {
    essai_structure::TAppelantDistant<S> c(E, *d, essai_structure::TConnexion::Modification);
    EXPECT_NE(Refus([&] { c->ModifierLibelle(LIdent, u"Tout permis"); }).find("refusé"),
              std::string::npos);
    EXPECT_NE(Refus([&] { c->ReInitialiserTout(); }).find("refusé"), std::string::npos);
  }
  EXPECT_EQ(Profil(n).Libelle, u"Mien");
  essai_structure::TAppelantDistant<S> c(E, *d, essai_structure::TConnexion::Administrateur);
  EXPECT_EQ(Refus([&] { c->ModifierLibelle(LIdent, u"Permis"); }), "(rien)");
  EXPECT_EQ(Profil(n).Libelle, u"Permis");
  const TInterfaceInvocable* i = InterfaceInvocable(S::IID);
  ASSERT_TRUE(i);
  ASSERT_EQ(i->Methodes().size(), 8u);
  for (const TInfoMethodeType& m : i->Methodes())
    EXPECT_EQ(m.Droit, u"AdministrateurOuSuperviseur") << VersUtf8(m.Nom);
}

}  // namespace test_profils_professeurs
}  // namespace tessaron
