// The internship masters' service: the logins made at creation, the
// single-sign-on login made once and dropped by a workspace login, a login
// another master holds refused, the whole-record changes that keep the
// stored workspace login, the mobile's two parts, the rights of remote
// callers, and what goes with a deleted master.
#include <gtest/gtest.h>

#include <vector>

#include "foundation/serialisation/Resultat.h"
#include "school/frame/ServiceDeclare.h"
#include "school/life/tests/EntreprisesEssai.h"
#include "school/model/life/TableSco_RelationStageMaitreDeStage.h"
#include "school/model/life/TableSco_SMSEnvoye.h"
#include "school/model/life/TablesScoInternet.h"
#include "school/model/people/TableSco_StatsUtilisateurInternet.h"
#include "school/model/settings/ParametresConfiguration.h"
#include "school/queries/people/RequetesAuthentifiant.h"
#include "service/base/ResultatOperationTableau.h"

namespace tessaron {
namespace test_maitres_de_stage {

using essai_entreprises::Login;
using essai_entreprises::TEntreprisesEssai;
using essai_structure::TAppelantDistant;
using essai_structure::TConnexion;

// Drives the masters' service on a trial school, then reads the tables back by record number to
// check what each call left behind. The tests call the service directly through the fixture,
// except the rights test, which goes through remote callers built from the declaration found here.
// That lookup scans the declared services by name and throws when none matches, because a returned
// reference has no way to say "not found".
const TDeclarationService& DeclarationMaitres() {
  for (const TDeclarationService* d : ServicesDeclares())
    if (d->Nom == u"TServiceMaitreDeStage") return *d;
  throw Exception(u"TServiceMaitreDeStage non déclaré");
}

// GoogleTest builds a new fixture object for each test, so the logins, counts and deletions of one
// test do not reach the next.
class MaitresDeStage : public ::testing::Test {
 protected:
  TEntreprisesEssai E;
  IPtr<IServiceMaitreDeStage> S() { return E.Maitres(); }
  // Takes the login record's number, not the master's, and returns the clear text by value, so a
  // text read before a call can be compared with the one read after it.
  UString LoginDe(uint32_t AAuthentifiant) {
    return E.Authentifiant(AAuthentifiant).Login.GetEnClair();
  }
};

// Its web statistics, internship links and news publics go with the
// master; an SMS sent to him keeps its text and loses his number; the
// other master keeps his.
TEST_F(MaitresDeStage, LaSuppressionEmporteSesTraces) {
  TBaseXiSco* B = &*E.Base;
  // The three small makers below each write one record for the given master and return its number.
  // They run for Martin and for Durand, so every record that must go has a twin that must stay.
  const auto Stats = [&](uint32_t m) {
    TypeStatsUtilisateurInternet t;
    B->XiStatsUtilisateurInternet()->ValeursParDefaut(t);
    t.Espace = Espace_Entreprise;
    t.NumeroUtilisateur = m;
    return B->XiStatsUtilisateurInternet()->CreerArticle(t);
  };
  // One internship serves both links. If the deletion picked links by internship rather than by
  // master, Durand's link would go too and the check on it would fail.
  const uint32_t LStage = E.CreerStage(0);
  const auto Lien = [&](uint32_t m) {
    TypeRelationStageMaitreDeStage r;
    B->XiRelationStageMaitreDeStage()->ValeursParDefaut(r);
    r.NumeroStage = LStage;
    r.NumeroMaitreDeStage = m;
    return B->XiRelationStageMaitreDeStage()->CreerArticle(r);
  };
  const auto Public = [&](uint32_t m) {
    TypeInternetRelationActualitePublic p;
    B->XiInternetRelationActualitePublic()->ValeursParDefaut(p);
    // The public is given by a kind and a number together; the number alone would not say in which
    // table to look.
    p.GenrePublic = InternetPublic_MaitreDeStage;
    p.NumeroPublic = m;
    return E.Refs.Creer(B->XiInternetRelationActualitePublic(), p);
  };
  TypeSMSEnvoye m;
  B->XiSMSEnvoye()->ValeursParDefaut(m);
  // The recipient too is a kind plus a number, and the kind is stored as a plain integer, hence
  // the cast.
  m._GenreDestinataire = int32_t(GI_MaitreDeStage);
  m.NumeroDestinataire = E.Martin;
  m.MvSMID = u"sms-1";
  const uint32_t LSMS = B->XiSMSEnvoye()->CreerArticle(m);
  // The record numbers are kept in locals before the deletion, since afterwards they are what the
  // checks use to ask whether each record still exists.
  const uint32_t LStatsMartin = Stats(E.Martin), LStatsDurand = Stats(E.Durand);
  const uint32_t LLienMartin = Lien(E.Martin), LLienDurand = Lien(E.Durand);
  const uint32_t LPublicMartin = Public(E.Martin), LPublicDurand = Public(E.Durand);

  // One call has to reach all four tables; the test removes nothing itself.
  S()->Supprimer(E.Martin);
  EXPECT_FALSE(B->XiMaitreDeStage()->ArticleExiste(E.Martin));
  EXPECT_FALSE(B->XiStatsUtilisateurInternet()->ArticleExiste(LStatsMartin));
  EXPECT_FALSE(B->XiRelationStageMaitreDeStage()->ArticleExiste(LLienMartin));
  EXPECT_FALSE(B->XiInternetRelationActualitePublic()->ArticleExiste(LPublicMartin));
  // Reading the record back also shows that the message outlived its recipient: only the link to
  // him is set to 0.
  EXPECT_EQ(B->XiSMSEnvoye()->Article(LSMS).NumeroDestinataire, 0u);
  EXPECT_TRUE(B->XiStatsUtilisateurInternet()->ArticleExiste(LStatsDurand));
  EXPECT_TRUE(B->XiRelationStageMaitreDeStage()->ArticleExiste(LLienDurand));
  EXPECT_TRUE(B->XiInternetRelationActualitePublic()->ArticleExiste(LPublicDurand));
}

// Makes no change of its own: it looks at Martin as the trial school created him, with two logins
// of different kinds and no single-sign-on login.
TEST_F(MaitresDeStage, CreationDeuxLoginsSansCAS) {
  const TypeMaitreDeStage& m = E.Maitre(E.Martin);
  // Asserted rather than expected, because the lines below read these two records and would have
  // nothing to read if they were absent.
  ASSERT_TRUE(E.AuthentifiantExiste(m.NumeroAuthentifiant));
  ASSERT_TRUE(E.AuthentifiantExiste(m.NumeroAuthentifiantENT));
  // 0 is the number that stands for "no login of this kind".
  EXPECT_EQ(m.NumeroAuthentifiantCAS, 0u);
  EXPECT_EQ(E.Authentifiant(m.NumeroAuthentifiant).GenreAuthentifiant, GAut_Nebrix);
  EXPECT_EQ(E.Authentifiant(m.NumeroAuthentifiantENT).GenreAuthentifiant, GAut_ENT);
  // The two logins differ by their kind but must share the masters' connection kind.
  for (uint32_t a : {m.NumeroAuthentifiant, m.NumeroAuthentifiantENT})
    EXPECT_EQ(E.Authentifiant(a).GenreConnexion, GConnex_MaitresStages);
  EXPECT_FALSE(E.Authentifiant(m.NumeroAuthentifiant).MotDePasse.GetEnClair().empty());
}

TEST_F(MaitresDeStage, LoginCASFaitUneFoisPuisRetireParLoginENT) {
  // The count taken here tells a login that is changed from one that is created again: two changes
  // must add one record, not two.
  const int LAvant = E.Base->XiAuthentifiant()->NbArticles();
  S()->ModifierLoginCAS(E.Martin, Login(u"pmartin.cas"));
  // Copied by value because the master's field goes back to 0 further down, while the old number
  // is still needed to look for the deleted record.
  const uint32_t LCas = E.Maitre(E.Martin).NumeroAuthentifiantCAS;
  ASSERT_TRUE(E.AuthentifiantExiste(LCas));
  // The second change must write into the record made by the first: same number, new text.
  S()->ModifierLoginCAS(E.Martin, Login(u"paul.martin.cas"));
  EXPECT_EQ(E.Maitre(E.Martin).NumeroAuthentifiantCAS, LCas);
  EXPECT_EQ(LoginDe(LCas), u"paul.martin.cas");
  EXPECT_EQ(E.Authentifiant(LCas).GenreAuthentifiant, GAut_CAS);
  EXPECT_EQ(E.Base->XiAuthentifiant()->NbArticles(), LAvant + 1);

  // Setting the workspace login must both clear the master's field and delete the record behind
  // it. Clearing the field alone would leave an orphan login, which is why both are checked.
  S()->ModifierLoginENT(E.Martin, Login(u"PMARTIN0123456789"));
  EXPECT_EQ(E.Maitre(E.Martin).NumeroAuthentifiantCAS, 0u);
  EXPECT_FALSE(E.AuthentifiantExiste(LCas));
  EXPECT_EQ(LoginDe(E.Maitre(E.Martin).NumeroAuthentifiantENT), u"PMARTIN0123456789");
}

// A login another master holds for that kind is refused, nothing changed;
// the master's own login is free for him.
TEST_F(MaitresDeStage, LoginDejaUtiliseRefuse) {
  // Durand first takes one login of each kind, so that each of the three attempts below meets a
  // login already held for its own kind.
  S()->ModifierLogin(E.Durand, Login(u"adurand"));
  S()->ModifierLoginENT(E.Durand, Login(u"ADURAND0123456789"));
  S()->ModifierLoginCAS(E.Durand, Login(u"adurand.cas"));
  const UString LAvant = LoginDe(E.Maitre(E.Martin).NumeroAuthentifiant);
  const struct {
    const char* Operation;
    std::function<void()> Appel;
  } KCas[] = {
      {"ModifierLogin", [&] { S()->ModifierLogin(E.Martin, Login(u"ADurand")); }},
      {"ModifierLoginCAS", [&] { S()->ModifierLoginCAS(E.Martin, Login(u"adurand.cas")); }},
      {"ModifierLoginENT", [&] { S()->ModifierLoginENT(E.Martin, Login(u"ADURAND0123456789")); }},
  };
  // Each case catches its own exception, which lets the message be compared and the following
  // cases run even when one is wrongly accepted.
  for (const auto& c : KCas) {
    SCOPED_TRACE(c.Operation);
    try {
      c.Appel();
      // Reached only when the call did not throw; it records the failure without leaving the loop.
      ADD_FAILURE() << "accepté";
    } catch (const EResultat& x) {
      EXPECT_EQ(x.Message(), u"Cet identifiant est déjà utilisé !");
    }
  }
  // A refusal must come before any writing: the ordinary login keeps its text and no
  // single-sign-on login has been made.
  EXPECT_EQ(LoginDe(E.Maitre(E.Martin).NumeroAuthentifiant), LAvant);
  EXPECT_EQ(E.Maitre(E.Martin).NumeroAuthentifiantCAS, 0u);
  // Durand is given the login he already has. The search for another holder must leave him out,
  // otherwise this call would throw and fail the test.
  S()->ModifierLogin(E.Durand, Login(u"adurand"));
}

// The login record given is an ordinary login of the masters, whatever the
// caller sent; the stored workspace and single-sign-on logins stay.
TEST_F(MaitresDeStage, ModificationEntiereAvecAuthentifiant) {
  // Martin needs a single-sign-on login first; without one, the 0 sent below would equal the
  // stored value and prove nothing.
  S()->ModifierLoginCAS(E.Martin, Login(u"pmartin.cas"));
  // A copy and not a reference, since the checks need the numbers as they were before the change.
  const TypeMaitreDeStage LStocke = E.Maitre(E.Martin);
  TypeMaitreDeStage m = LStocke;
  m.Nom = u"Martineau";
  // The record sent claims Durand's workspace login and no single-sign-on login. Both values must
  // be ignored in favour of the stored ones, or Martin would share a login with Durand and lose
  // one of his own.
  m.NumeroAuthentifiantENT = E.Maitre(E.Durand).NumeroAuthentifiantENT;
  m.NumeroAuthentifiantCAS = 0;
  TypeCoordonnees c;
  E.Base->XiCoordonnees()->ValeursParDefaut(c);
  c.Email = u"paul@exemple.org";
  TypeAuthentifiant a = E.Authentifiant(LStocke.NumeroAuthentifiant);
  // Both kinds are wrong for a master's ordinary login. The service has to put its own in place,
  // so a caller cannot turn the login into one of another population.
  a.GenreConnexion = GConnex_PersonnelProfs;
  a.GenreAuthentifiant = GAut_ENT;
  a.Login = Login(u"pmartineau");
  S()->ModifierSurModeleAvecCoordonneesEtAuthentifiant(E.Martin, m, c, a, true);
  const TypeMaitreDeStage& r = E.Maitre(E.Martin);
  EXPECT_EQ(r.Nom, u"Martineau");
  // The login is changed in place: the number stays and only its content follows the record sent.
  EXPECT_EQ(r.NumeroAuthentifiant, LStocke.NumeroAuthentifiant);
  EXPECT_EQ(r.NumeroAuthentifiantENT, LStocke.NumeroAuthentifiantENT);
  EXPECT_EQ(r.NumeroAuthentifiantCAS, LStocke.NumeroAuthentifiantCAS);
  EXPECT_EQ(E.Authentifiant(r.NumeroAuthentifiant).GenreConnexion, GConnex_MaitresStages);
  EXPECT_EQ(E.Authentifiant(r.NumeroAuthentifiant).GenreAuthentifiant, GAut_Nebrix);
  EXPECT_EQ(LoginDe(r.NumeroAuthentifiant), u"pmartineau");
  EXPECT_EQ(E.Coordonnees(r.NumeroCoordonnees).Email, u"paul@exemple.org");

  // Durand's login given to Martin: refused, Martin's stays.
  a.Login = E.Authentifiant(E.Maitre(E.Durand).NumeroAuthentifiant).Login;
  // The master's record and contact details are the ones already accepted above, so the login is
  // the only new cause of refusal.
  EXPECT_THROW(S()->ModifierSurModeleAvecCoordonneesEtAuthentifiant(E.Martin, m, c, a, false),
               EResultat);
  EXPECT_EQ(LoginDe(E.Maitre(E.Martin).NumeroAuthentifiant), u"pmartineau");
}

// The number and the prefix of the mobile are set by two separate calls that must end up in the
// same contact record.
TEST_F(MaitresDeStage, PortableEnDeuxParties) {
  const int LAvant = E.Base->XiCoordonnees()->NbArticles();
  S()->ModifierTelPort(E.Durand, u"0612345678");
  S()->ModifierIndicatif(E.Durand, u"+44");
  // One record more after two calls: the first call creates Durand's contact details and the
  // second finds them. A second creation would give two more and lose one of the parts.
  EXPECT_EQ(E.Base->XiCoordonnees()->NbArticles(), LAvant + 1);
  const TypeTelephonePortable& p =
      E.Coordonnees(E.Maitre(E.Durand).NumeroCoordonnees).TelephonePortable;
  EXPECT_EQ(p.Numero, u"0612345678");
  EXPECT_EQ(p.Indicatif, u"+44");
}

// The first e-mail goes through the contact details' setter: its consent
// follows.
TEST_F(MaitresDeStage, PremierEmailAvecConsentement) {
  S()->ModifierEmail(E.Durand, u"anne@exemple.org");
  const TypeCoordonnees& c = E.Coordonnees(E.Maitre(E.Durand).NumeroCoordonnees);
  EXPECT_EQ(c.Email, u"anne@exemple.org");
  // Nothing in the test sets the consent itself; the single call above gives only the address.
  EXPECT_TRUE(c.EmailAutorise);
}

TEST_F(MaitresDeStage, LoginsENTAleatoiresSansSucces) {
  const std::vector<uint32_t> L{E.Martin, E.Durand};
  // This option asks for a result object even when no error occurred, so that the successes can be
  // counted.
  IPtr<IResultat> r = S()->ModifierLoginENTTableau(L, OOT_ContinuerSiErreurRetourSucces);
  auto t = Supports<IResultatOperationTableau>(r);
  // The count is read through another interface of the same result; if it were not supported there
  // would be nothing to call below.
  ASSERT_TRUE(t);
  // Both logins were changed, yet the count stays at 0: this operation does not report its changes
  // as successes. A caller must not read 0 as "nothing done".
  EXPECT_EQ(t->GetNbSucces(), 0);
  EXPECT_FALSE(r->EstErreur());
  // With the plain option and no error the result is null, so a caller has to test it before using
  // it.
  EXPECT_FALSE(S()->ModifierLoginENTTableau(L, OOT_ContinuerSiErreur));
  // The two masters were handled in one call and must still get different logins, as a login can
  // be held by one master only.
  EXPECT_NE(LoginDe(E.Maitre(E.Martin).NumeroAuthentifiantENT),
            LoginDe(E.Maitre(E.Durand).NumeroAuthentifiantENT));
}

TEST_F(MaitresDeStage, MotsDePasseAleatoiresALongueurMinimale) {
  // Read as clear text before the call, because the record is overwritten by it.
  const UString LAvant =
      E.Authentifiant(E.Maitre(E.Martin).NumeroAuthentifiant).MotDePasse.GetEnClair();
  S()->ModifierMotDePasseAleatoireTableau(std::vector<uint32_t>{E.Martin}, OOT_AnnulerSiErreur);
  const TypeAuthentifiant& a = E.Authentifiant(E.Maitre(E.Martin).NumeroAuthentifiant);
  EXPECT_NE(a.MotDePasse.GetEnClair(), LAvant);
  // The new password has exactly the minimum length set in the parameters, not merely at least
  // that length. The cast lets the size be compared with a signed parameter.
  EXPECT_EQ(static_cast<int32_t>(a.MotDePasse.GetEnClair().size()),
            E.Base->RequetesAuthentifiantMaitreDeStage()->Parametres()->GetTailleMinMotDePasse());
  EXPECT_FALSE(a.MasquerMDP);
}

// 999999 is the number of no master. The exact message is checked, so a failure coming from
// somewhere else in the call would not pass for this refusal.
TEST_F(MaitresDeStage, SansMaitreModificationImpossible) {
  try {
    S()->ModifierLoginENT(999999, Login(u"XXXXXXXXXXXXXXXX"));
    ADD_FAILURE();
  } catch (const EResultat& x) {
    EXPECT_EQ(x.Message(), u"Modification impossible");
  }
}

// Over the real dispatch: a modifying connection changes a master's name
// but none of its logins; an administrator may.
TEST_F(MaitresDeStage, LoginsReservesAuxAdministrateurs) {
  // Remote calls name a record by its ident, whereas the direct calls of the other tests use its
  // number; the ident is therefore fetched first.
  const uint32_t LIdent = E.Base->XiMaitreDeStage()->GetIdent(E.Martin);
  TAppelantDistant<IServiceMaitreDeStage> LModif(E, DeclarationMaitres(), TConnexion::Modification);
  // The permitted change comes first: it shows that the connection and the ident work, so the
  // refusals that follow are due to the rights.
  LModif->ModifierNom(LIdent, u"Martinez");
  EXPECT_EQ(E.Maitre(E.Martin).Nom, u"Martinez");
  EXPECT_ANY_THROW(LModif->ModifierLoginCAS(LIdent, Login(u"pirate")));
  // The array form has to be closed as well, otherwise a password could be changed through a list
  // of one.
  EXPECT_ANY_THROW(LModif->ModifierMotDePasseAleatoireTableau(std::vector<uint32_t>{LIdent},
                                                              OOT_AnnulerSiErreur));
  EXPECT_EQ(E.Maitre(E.Martin).NumeroAuthentifiantCAS, 0u);
  TAppelantDistant<IServiceMaitreDeStage> LAdmin(E, DeclarationMaitres(),
                                                 TConnexion::Administrateur);
  // The operation refused above succeeds with the same ident once the connection is an
  // administrator's.
  LAdmin->ModifierLoginCAS(LIdent, Login(u"pmartin.cas"));
  EXPECT_NE(E.Maitre(E.Martin).NumeroAuthentifiantCAS, 0u);
}

}  // namespace test_maitres_de_stage
}  // namespace tessaron
