// The users base: its initial articles and their protection, the defaults of
// new articles, the login index (case and accents ignored) and the login
// look-ups by mode, the rights rules, password changes, the data-server and
// secondary-server tables, the Live@edu table, and the synchronisation from
// another users base.
#include <gtest/gtest.h>

#include "database/BaseXiUTI.h"
#include "essais/EtatBaseUTIEssai.h"
#include "essais/JournalEssai.h"
#include "foundation/objets/DictionnaireExtensions.h"

namespace tessaron {
namespace test_base_xi_u_t_i {

using essai::TJournalEssai;

// FModeComparaison travels with the login that is searched for, so the caller of the look-up
// chooses how strict the comparison is.
TypeLoginChiffre Login(const char16_t* AClair, uint32_t AMode) {
  TypeLoginChiffre l;
  l.SetEnClair(AClair);
  l.FModeComparaison = AMode;
  return l;
}

class BaseXiUTITest : public ::testing::Test {
 protected:
  // The base starts without articles: no supervisor, guest or administration group exists until a
  // test calls InitialiserNouvelleBase.
  BaseXiUTITest() { Base = CreerNonCompte<TBaseXiUTI>(0, 0u); }
  ~BaseXiUTITest() override { Base->Detruire(); }

  // Defaults are set first so that the arguments override them. Two users with the same name and
  // first name are refused, so tests that create several users here give them different names.
  uint32_t Utilisateur(const char16_t* ALogin, const char16_t* ANom = u"",
                       const char16_t* APrenom = u"") {
    TypeUtilisateur r;
    Base->Utilisateurs()->ValeursParDefaut(r);
    r.LoginUtilisateur.SetEnClair(ALogin);
    r.Nom = ANom;
    r.Prenom = APrenom;
    return Base->Utilisateurs()->CreerArticle(r);
  }
  uint32_t Groupe(const char16_t* ANom, TypeGenreAutorisation AAutorisations) {
    TypeGroupeUtilisateurs r;
    Base->Groupes()->ValeursParDefaut(r);
    r.Nom = ANom;
    r.Autorisations = AAutorisations;
    return Base->Groupes()->CreerArticle(r);
  }
  // The system name also serves as GUID, so calling this twice with one name clashes on both.
  uint32_t Serveur(const char16_t* ANomSysteme, const char16_t* ANomPublie = u"") {
    TypeServeurDonnees r;
    r.GUID = ANomSysteme;
    r.NomSysteme = ANomSysteme;
    r.NomPublie = ANomPublie;
    return Base->ServeursDonnees()->CreerArticle(r);
  }
  // Mind the argument order, server before user: all three are plain uint32_t numbers, so the
  // compiler will not notice a swap.
  uint32_t Affecter(uint32_t AServeur, uint32_t AUtilisateur, uint32_t AGroupe) {
    TypeAffectationUtilisateur r;
    r.NumeroServeurDonnees = AServeur;
    r.NumeroUtilisateur = AUtilisateur;
    r.NumeroGroupeUtilisateurs = AGroupe;
    return Base->Affectations()->CreerArticle(r);
  }

  TBaseXiUTI* Base = nullptr;
};

// --- Initial articles and defaults.

TEST_F(BaseXiUTITest, UneNouvelleBaseALeSuperviseurLInviteEtLAdministrationProteges) {
  Base->InitialiserNouvelleBase();
  TXiUtilisateur* u = Base->Utilisateurs();
  TXiGroupeUtilisateurs* g = Base->Groupes();
  // The articles are found by login or name first, then compared with the numbers the tables
  // remember, so both ways must lead to the same article.
  const uint32_t spr = u->GetUtilisateurParLoginEnClair(u"SPR");
  const uint32_t inv = u->GetUtilisateurParLoginEnClair(u"INV");
  const uint32_t adm = g->GetGroupeParNom(u"Administration");
  ASSERT_NE(spr, 0u);
  ASSERT_NE(inv, 0u);
  ASSERT_NE(adm, 0u);
  EXPECT_EQ(u->NumeroSuperviseur(), spr);
  EXPECT_EQ(u->NumeroInvite(), inv);
  EXPECT_EQ(g->NumeroGroupeAdministration(), adm);
  EXPECT_EQ(u->Article(spr).GenreUtilisateur, GU_SuperUtilisateur);
  EXPECT_EQ(u->Article(inv).GenreUtilisateur, GU_Invite);
  EXPECT_TRUE(g->EstGroupeAdministration(adm));
  for (uint32_t n : {spr, inv}) {
    EXPECT_FALSE(u->PeutModifier(n));
    EXPECT_FALSE(u->PeutSupprimer(n));
  }
  EXPECT_FALSE(g->PeutModifier(adm));
  EXPECT_FALSE(g->PeutSupprimer(adm));
  // An ordinary user created afterwards stays deletable: the protection covers particular
  // articles, not the whole table.
  const uint32_t autre = Utilisateur(u"dupont", u"Dupont");
  EXPECT_TRUE(u->PeutSupprimer(autre));
  EXPECT_FALSE(u->MotDePasseSuperviseurDefini());

  // Processed again, as after reading a base, nothing is created twice.
  Base->TraiterArticlesInitiaux(nullptr, true);
  Base->InitialiserNouvelleBase();
  // Supervisor, guest and Dupont make 3; a second creation of the initial articles would give
  // more.
  EXPECT_EQ(u->NbArticles(), 3);
  EXPECT_EQ(g->NbArticles(), 1);
}

TEST_F(BaseXiUTITest, LesArticlesInitiauxSontRetrouvesSansRienCreerDepuisUneBaseLue) {
  // With the flag true the pass looks for existing initial articles and creates none. The base is
  // empty, so there is nothing to find and the remembered numbers stay 0.
  Base->TraiterArticlesInitiaux(nullptr, true);
  EXPECT_EQ(Base->Utilisateurs()->NbArticles(), 0);
  EXPECT_EQ(Base->Utilisateurs()->NumeroSuperviseur(), 0u);
  EXPECT_EQ(Base->Groupes()->NumeroGroupeAdministration(), 0u);
}

// The initial articles made inside a whole-base transaction that is rolled
// back: the records go with the tables' levels, and the protections and the
// numbers of the supervisor, the guest, the administration group and the
// single server with the base's own; nothing of them stays.
TEST_F(BaseXiUTITest, UneTransactionAnnuleeRendLesArticlesInitiauxEtLeursProtections) {
  // Needed for InitialiserNouvelleBase to create the single server as well. It is set before the
  // state is captured, so the mode itself does not count as a difference.
  Base->ServeursDonnees()->SetModeMonoServeur(true);
  // An article older than the transaction, which the rollback must leave in place.
  Utilisateur(u"garde");
  const std::string LAvant = essai::EtatBaseUTI(Base);
  // The second round starts from what the first rollback left, so a leftover number or protection
  // would also disturb a new creation.
  for (int LFois = 0; LFois < 2; ++LFois) {
    TypeTransactionBaseXi t;
    TSetupBaseXi::DebuterTransaction(Base, t);
    Base->InitialiserNouvelleBase();
    // Without these two checks the comparison after the rollback could succeed simply because
    // nothing had been created.
    ASSERT_NE(Base->Utilisateurs()->NumeroSuperviseur(), 0u);
    ASSERT_NE(Base->ServeursDonnees()->GetServeurDonneesUnique(), 0u);
    t.Rollback();
    EXPECT_EQ(essai::EtatBaseUTI(Base), LAvant);
  }
  // Made again for good, they are protected.
  Base->InitialiserNouvelleBase();
  EXPECT_TRUE(Base->Utilisateurs()->EstProtege(Base->Utilisateurs()->NumeroSuperviseur()));
  EXPECT_TRUE(Base->Groupes()->EstProtege(Base->Groupes()->NumeroGroupeAdministration()));
}

TEST_F(BaseXiUTITest, LesArticlesCreesSansValeursOntLesValeursParDefaut) {
  // An empty login is accepted, and its clear text reads back as empty.
  const uint32_t u = Utilisateur(u"");
  const TypeUtilisateur& r = Base->Utilisateurs()->Article(u);
  EXPECT_EQ(r.GenreUtilisateur, GU_Standard);
  EXPECT_TRUE(r.AdminPotentiel);
  EXPECT_FALSE(r.MDPModifiable);
  EXPECT_TRUE(r.Synchronise);
  EXPECT_EQ(r.LoginUtilisateur.GetEnClair(), u"");
  // Logins start in mode 1 and passwords in mode 0; the login look-up test shows how the modes
  // differ.
  EXPECT_EQ(r.LoginUtilisateur.FModeComparaison, 1u);
  EXPECT_EQ(r.MotDePasse.GetEnClair(), u"");
  EXPECT_EQ(r.MotDePasse.FModeComparaison, 0u);
  // No Ident was given: the table assigns one at creation, and 0 is not a valid result.
  EXPECT_NE(r.Ident, 0u);

  TypeGroupeUtilisateurs g;
  Base->Groupes()->ValeursParDefaut(g);
  // The article is read back from the table, so the check covers what was stored and not the local
  // copy.
  const TypeGroupeUtilisateurs& lu = Base->Groupes()->Article(Base->Groupes()->CreerArticle(g));
  EXPECT_EQ(lu.Autorisations, GA_Modif);
  EXPECT_EQ(lu.DelaiDeconnexion, 7200u);
  EXPECT_TRUE(lu.Synchronise);
  EXPECT_FALSE(lu.ConnexionAutorisee[GCM_KIV]);
  EXPECT_TRUE(lu.Droits[GCM_VIESCOLAIRE].empty());

  // No call to ValeursParDefaut here: a freshly declared record must already lead to these values.
  TypeVoviVev v;
  const TypeVoviVev& vl = Base->VoviVev()->Article(Base->VoviVev()->CreerArticle(v));
  EXPECT_EQ(vl.Etat, ELE_DemandeCreation);
  EXPECT_TRUE(vl.Synchronise);
}

// --- Logins.

TEST_F(BaseXiUTITest, LIndexDesLoginsRefuseUnLoginQuiNeDiffereQueParLaCasseOuLesAccents) {
  // This user's name differs from the names used below, so that only the login can cause a
  // refusal.
  Utilisateur(u"Éloïse", u"A");
  struct Cas {
    const char16_t* Login;
    bool Accepte;
  };
  // "eloise" differs by case and accents, " éloïse " by case and outer spaces: both clash with
  // "Éloïse". "eloises" has one more letter and is accepted.
  for (const Cas& c : {Cas{u"eloise", false}, Cas{u"ELOÏSE", false}, Cas{u" éloïse ", false},
                       Cas{u"eloises", true}}) {
    SCOPED_TRACE(testing::Message() << VersUtf8(c.Login));
    if (c.Accepte)
      EXPECT_NO_THROW(Utilisateur(c.Login, c.Login));
    else
      EXPECT_THROW(Utilisateur(c.Login, c.Login), EExceptionCreationImpossible);
  }
  // The first user and "eloises": the three refused creations left no article behind.
  EXPECT_EQ(Base->Utilisateurs()->NbArticles(), 2);
}

TEST_F(BaseXiUTITest, LaRechercheParLoginDependDuModeDuLoginDonne) {
  const uint32_t u = Utilisateur(u"Éloïse", u"A");
  struct Cas {
    const char16_t* Login;
    uint32_t Mode;
    uint32_t Attendu;
  };
  // Mode 1 ignores case but not accents, so "Eloise" gives 0 although the index would refuse it as
  // a duplicate. Mode 3 ignores both and finds the user. Mode 0 gives the same answers as mode 1
  // for the three spellings tried.
  for (const Cas& c : {Cas{u"Éloïse", 1, u}, Cas{u"éloïse", 1, u}, Cas{u"Eloise", 1, 0},
                       Cas{u"Eloise", 3, u}, Cas{u"ELOISE", 3, u}, Cas{u"Éloïse", 0, u},
                       Cas{u"éloïse", 0, u}, Cas{u"Eloise", 0, 0}, Cas{u"Autre", 3, 0}}) {
    SCOPED_TRACE(testing::Message() << VersUtf8(c.Login) << " mode " << c.Mode);
    EXPECT_EQ(Base->Utilisateurs()->GetUtilisateurParLogin(Login(c.Login, c.Mode)), c.Attendu);
  }
  // The searches kept no key of theirs.
  EXPECT_EQ(Base->Utilisateurs()->NbClesLogins(), 1u);
}

TEST_F(BaseXiUTITest, UnLoginModifieOuSupprimeLibereSaPlaceDansLIndex) {
  TXiUtilisateur* t = Base->Utilisateurs();
  const uint32_t u = Utilisateur(u"martin", u"Martin");
  // A copy, not a reference: the stored article changes only through Modifier, which can then
  // update the index.
  TypeUtilisateur r = t->Article(u);
  r.LoginUtilisateur.SetEnClair(u"durand");
  t->Modifier(u, r);
  EXPECT_EQ(t->GetUtilisateurParLoginEnClair(u"martin"), 0u);
  EXPECT_EQ(t->GetUtilisateurParLoginEnClair(u"Durand"), u);
  // This creation succeeds only if the change to "durand" removed the old key; otherwise "Martin"
  // would be refused as a duplicate.
  const uint32_t v = Utilisateur(u"Martin", u"Autre");
  EXPECT_EQ(t->GetUtilisateurParLoginEnClair(u"martin"), v);
  t->Supprimer(v);
  EXPECT_EQ(t->GetUtilisateurParLoginEnClair(u"martin"), 0u);
  // Deleting v frees the login once more, this time in another case.
  EXPECT_NO_THROW(Utilisateur(u"MARTIN", u"Troisieme"));
}

TEST_F(BaseXiUTITest, UnLoginIndechiffrableEstRefuseParLeChiffrement) {
  Utilisateur(u"martin", u"Martin");
  TypeUtilisateur r;
  Base->Utilisateurs()->ValeursParDefaut(r);
  r.Nom = u"Autre";
  // Bytes written directly, not produced by SetEnClair. The test does not fix the type of the
  // exception, just that creation raises and the count stays at 1.
  r.LoginUtilisateur.FValeurChiffree = {1, 2, 3};
  EXPECT_ANY_THROW(Base->Utilisateurs()->CreerArticle(r));
  EXPECT_EQ(Base->Utilisateurs()->NbArticles(), 1);
}

TEST_F(BaseXiUTITest, LesLibellesEtLesRecherchesParNom) {
  TXiUtilisateur* t = Base->Utilisateurs();
  const uint32_t a = Utilisateur(u"jd", u"Dupont", u"Jean");
  const uint32_t b = Utilisateur(u"seul");
  TypeUtilisateur r = t->Article(a);
  r.Civilite = u"M.";
  t->Modifier(a, r);
  // Title, name and first name are joined by spaces.
  EXPECT_EQ(t->GetLibelleUtilisateur(a), u"M. Dupont Jean");
  // With no name at all, the label falls back on the login.
  EXPECT_EQ(t->GetLibelleUtilisateur(b), u"seul");
  // An unknown number gives an empty label and no exception.
  EXPECT_EQ(t->GetLibelleUtilisateur(99), u"");
  EXPECT_EQ(t->GetUtilisateurParNomPrenom(u"Dupont", u"Jean"), a);
  EXPECT_EQ(t->GetUtilisateurParNomPrenom(u"Dupont", u"Paul"), 0u);
  // The login "autre" is free, so the refusal comes from the pair of name and first name already
  // held by a.
  EXPECT_THROW(Utilisateur(u"autre", u"Dupont", u"Jean"), EExceptionCreationImpossible);
}

// --- Rights.

TEST_F(BaseXiUTITest, LesAutorisationsEtLesAdministrateursParServeur) {
  // Required first: the cases below use the supervisor, the guest and the administration group.
  Base->InitialiserNouvelleBase();
  TXiUtilisateur* u = Base->Utilisateurs();
  TXiAffectationUtilisateur* a = Base->Affectations();
  const uint32_t s1 = Serveur(u"S1"), s2 = Serveur(u"S2");
  const uint32_t admin = Groupe(u"Chefs", GA_Admin), consult = Groupe(u"Lecteurs", GA_Consult);
  const uint32_t jean = Utilisateur(u"jean", u"Jean");
  Affecter(s1, jean, admin);
  Affecter(s2, jean, consult);
  // The guest is deliberately put in an administrator group, to separate the rights of the group
  // from the status of administrator.
  Affecter(s1, u->NumeroInvite(), admin);
  struct Cas {
    const char* Qui;
    uint32_t Utilisateur, Serveur;
    TypeGenreAutorisation Autorisations;
    bool Administrateur;
  };
  const uint32_t spr = u->NumeroSuperviseur(), inv = u->NumeroInvite();
  // The supervisor is administrator on s2 without an assignment. The guest gets GA_Admin from the
  // group on s1 and is still not an administrator. Jean's answer changes with the server, since
  // rights come from the assignment for that server. Without an assignment, or for the unknown
  // user 99, the result is GA_Consult.
  for (const Cas& c : {Cas{"superviseur sans affectation", spr, s2, GA_Admin, true},
                       Cas{"invite d'un groupe administrateur", inv, s1, GA_Admin, false},
                       Cas{"invite sans affectation", inv, s2, GA_Consult, false},
                       Cas{"jean administrateur", jean, s1, GA_Admin, true},
                       Cas{"jean lecteur", jean, s2, GA_Consult, false},
                       Cas{"article absent", 99, s1, GA_Consult, false}}) {
    SCOPED_TRACE(c.Qui);
    EXPECT_EQ(a->GetAutorisations(c.Utilisateur, c.Serveur), c.Autorisations);
    EXPECT_EQ(a->EstAdministrateur(c.Utilisateur, c.Serveur), c.Administrateur);
  }
  // The supervisor has no assignment on s1, so this group comes from a rule and not from a stored
  // record.
  EXPECT_EQ(a->GetGroupeUtilisateur(spr, s1), Base->Groupes()->NumeroGroupeAdministration());
  // Three assignments exist: Jean on s1 and on s2, the guest on s1. Jean has two, the group
  // "Chefs" two and s1 two.
  EXPECT_EQ(a->GetAffectationsDeLUtilisateur(jean).size(), 2u);
  EXPECT_EQ(a->GetAffectationsDuGroupe(admin).size(), 2u);
  EXPECT_EQ(a->GetAffectationsDuServeur(s1).size(), 2u);
  // A second assignment of a user on one server is refused.
  EXPECT_THROW(Affecter(s1, jean, consult), EExceptionCreationImpossible);
  // So is one to a missing group, and a referenced user cannot go.
  EXPECT_THROW(Affecter(s2, u->NumeroSuperviseur(), 99), EExceptionReferencementInvalide);
  EXPECT_THROW(u->Supprimer(jean), EExceptionReferencementArticleSurSuppression);
}

TEST_F(BaseXiUTITest, ModifierLeMotDePasseDemandeLeDroitOuLaForce) {
  TXiUtilisateur* t = Base->Utilisateurs();
  // Default users have MDPModifiable false, which is why the first change without force is
  // refused.
  const uint32_t fige = Utilisateur(u"fige", u"Fige");
  TypeMotDePasseChiffre m;
  m.SetEnClair(u"nouveau-secret");
  // The encrypted bytes are copied, since a reference into the article would follow a change and
  // hide it.
  const std::vector<uint8_t> avant = t->Article(fige).MotDePasse.FValeurChiffree;
  EXPECT_FALSE(ModifierMotDePasseUtilisateur(Base, fige, m, false));
  EXPECT_EQ(t->Article(fige).MotDePasse.FValeurChiffree, avant);
  // Force overrides the right, not the absence of the article: the answer is false and nothing is
  // raised.
  EXPECT_FALSE(ModifierMotDePasseUtilisateur(Base, 99, m, true));

  EXPECT_TRUE(ModifierMotDePasseUtilisateur(Base, fige, m, true));
  EXPECT_TRUE(t->Article(fige).MotDePasse.MemeValeurQue(u"nouveau-secret"));

  // Read again after the forced change; modifying from an older copy would put the previous
  // password back.
  TypeUtilisateur r = t->Article(fige);
  r.MDPModifiable = true;
  t->Modifier(fige, r);
  m.SetEnClair(u"encore");
  EXPECT_TRUE(ModifierMotDePasseUtilisateur(Base, fige, m, false));
  EXPECT_TRUE(t->Article(fige).MotDePasse.MemeValeurQue(u"encore"));
}

// --- Data servers, secondary servers, Live@edu.

TEST_F(BaseXiUTITest, LeNomPublieVideNeParticipePasALIndex) {
  TXiServeurDonnees* t = Base->ServeursDonnees();
  const uint32_t a = Serveur(u"A");
  Serveur(u"B");
  EXPECT_EQ(t->Article(a).NomPublie, u"");
  EXPECT_TRUE(t->Article(a).Synchronise);
  // Two servers with an empty public name coexist and neither is in the index. Otherwise the
  // second would have been refused.
  EXPECT_EQ(t->IndexNomPublie()->NbNumeros(), 0);
  Serveur(u"C", u"Public");
  EXPECT_EQ(t->IndexNomPublie()->NbNumeros(), 1);
  // "D" is new as GUID and system name, so only the public name can clash.
  EXPECT_THROW(Serveur(u"D", u"Public"), EExceptionCreationImpossible);
  EXPECT_THROW(Serveur(u"A"), EExceptionCreationImpossible);  // same GUID and system name
}

TEST_F(BaseXiUTITest, LeServeurUniqueNePeutEtreSupprime) {
  TXiServeurDonnees* t = Base->ServeursDonnees();
  const uint32_t autre = Serveur(u"Autre");
  // The mode comes before InitialiserNouvelleBase, the call that creates the "MonoServeur"
  // article.
  t->SetModeMonoServeur(true);
  Base->InitialiserNouvelleBase();
  const uint32_t mono = t->GetServeurDonneesUnique();
  ASSERT_NE(mono, 0u);
  EXPECT_EQ(t->Article(mono).NomSysteme, u"MonoServeur");
  EXPECT_FALSE(t->PeutSupprimer(mono));
  // The server that was there before keeps its right to be deleted: the mode protects the single
  // server and not the others.
  EXPECT_TRUE(t->PeutSupprimer(autre));
  t->Vider();
  // Emptying the table must also reset the remembered number, or it would point to an article that
  // is gone.
  EXPECT_EQ(t->GetServeurDonneesUnique(), 0u);
}

TEST_F(BaseXiUTITest, LesServeursSecondairesSontUniquesParServeurGenreEtNom) {
  TXiServeurSecondaire* t = Base->ServeursSecondaires();
  const uint32_t s = Serveur(u"S"), s2 = Serveur(u"S2");
  struct Cas {
    const char16_t* Guid;
    uint32_t Serveur;
    TypeGenreServeurSecondaire Genre;
    bool Accepte;
  };
  // All four share the name "Web". The second differs from the first by genre, the third by
  // server. The fourth has a new GUID but repeats server, genre and name, and is refused.
  for (const Cas& c :
       {Cas{u"1", s, GSS_ServeurHttp, true}, Cas{u"2", s, GSS_Relais, true},
        Cas{u"3", s2, GSS_ServeurHttp, true}, Cas{u"4", s, GSS_ServeurHttp, false}}) {
    SCOPED_TRACE(VersUtf8(c.Guid));
    TypeServeurSecondaire r;
    r.GUID = c.Guid;
    r.NomPublie = u"Web";
    r.Genre = c.Genre;
    r.NumeroServeurDonnees = c.Serveur;
    if (c.Accepte)
      EXPECT_NO_THROW(t->CreerArticle(r));
    else
      EXPECT_THROW(t->CreerArticle(r), EExceptionCreationImpossible);
  }
  // Articles 1 and 2 belong to s; the third is on s2 and the fourth was refused.
  EXPECT_EQ(t->GetServeursSecondairesDuServeur(s).size(), 2u);
  TypeServeurSecondaire orphelin;
  orphelin.GUID = u"5";
  // No server was set, and a secondary server cannot exist without one.
  EXPECT_THROW(t->CreerArticle(orphelin), EExceptionReferencementInvalide);
}

TEST_F(BaseXiUTITest, LesParametresDePublicationSeLisentEtSEcriventParArticle) {
  const uint32_t s = Serveur(u"S");
  IParametresPublicationServeurs* p = Base->ServeursDonnees();
  TypeParametresPublication pp;
  pp.PortTcpEcoute = u"8080";
  EXPECT_TRUE(p->EcrireParametresPublication(s, pp));
  TypeParametresPublication lu;
  EXPECT_TRUE(p->LireParametresPublication(s, lu));
  EXPECT_EQ(lu, pp);
  // For an unknown number, reading and writing both answer false instead of raising.
  EXPECT_FALSE(p->LireParametresPublication(99, lu));
  EXPECT_FALSE(p->EcrireParametresPublication(99, pp));
}

TEST_F(BaseXiUTITest, LesComptesVoviVevAbsentsOntUnEtatParDefaut) {
  TXiVoviVev* t = Base->VoviVev();
  TypeVoviVev v;
  v.Email = u"a@b";
  v.Guid = u"G";
  v.Etat = ELE_EchecCreation;
  v.MotDePasse.SetEnClair(u"secret-voviVev");
  const uint32_t n = t->CreerArticle(v);
  TypeVoviVev w;
  w.Etat = ELE_Normal;
  t->CreerArticle(w);
  EXPECT_EQ(t->GetEmailVoviVev(n), u"a@b");
  EXPECT_EQ(t->GetGuidVoviVev(n), u"G");
  // Number 0, the value a user holds when it has no account, can be read without a prior check: it
  // gives the default state and an empty address.
  EXPECT_EQ(t->GetEtatVoviVev(0), ELE_DemandeCreation);
  EXPECT_EQ(t->GetEmailVoviVev(0), u"");
  // The second account, in state ELE_Normal, must not be returned.
  EXPECT_EQ(t->GetVoviVevParEtat(ELE_EchecCreation), std::vector<uint32_t>{n});
  EXPECT_EQ(TexteEtatVoviVev(ELE_Normal), u"VoviVev actif");
  EXPECT_EQ(TexteEtatVoviVev(ELE_Fantome), u"");
  // The password never shows in a record's texts.
  for (const UString& s : t->GetInfosChamps().StrContenu(&t->Article(n), true))
    EXPECT_EQ(s.find(u"secret"), UString::npos) << VersUtf8(s);
}

// --- Synchronisation.

class FusionUTITest : public BaseXiUTITest {
 protected:
  FusionUTITest() {
    Autre = CreerNonCompte<TBaseXiUTI>(0, 0u);
    Journal = Nouveau<TJournalEssai>();
    FInscription.Ajouter(IAdminJournalEvenement::IID,
                         IPtr<IInterface>(static_cast<IAdminJournalEvenement*>(Journal.get())));
  }
  ~FusionUTITest() override { Autre->Detruire(); }
  // The order matters. The articles are first marked as not synchronised, then the merge marks
  // those it finds in the other base. The initial articles are looked up again before the removal,
  // which deletes whatever is still unmarked.
  void Synchroniser() {
    Base->MarquerNonSynchronises();
    Base->FusionnerDepuis(Autre);
    Base->TraiterArticlesInitiaux(nullptr, true);
    Base->SupprimerNonSynchronises();
  }
  TBaseXiUTI* Autre = nullptr;
  IPtr<TJournalEssai> Journal;
  // Declared after Journal, so it is destroyed first and the registration ends before the fixture
  // lets go of the journal.
  TInscriptionExtensions FInscription;
};

TEST_F(FusionUTITest, LesArticlesCommunsGardentLeurNumeroEtLesAbsentsDisparaissent) {
  // Both bases share a server and a user by Ident; this one has more.
  const uint32_t s = Serveur(u"S");
  const uint32_t garde = Utilisateur(u"garde", u"Garde");
  const uint32_t parti = Utilisateur(u"parti", u"Parti");
  const uint32_t g = Groupe(u"G", GA_Modif);
  Affecter(s, parti, g);
  // The helpers work on Base, so the two pointers are exchanged while the other base is filled,
  // then exchanged back.
  std::swap(Base, Autre);
  Serveur(u"S");
  Utilisateur(u"garde", u"Garde renomme");
  // This user is created only to use up an Ident. "garde" has Ident 1 in both bases and "parti"
  // has 2 here; without the throwaway user, "nouveau" would also get 2 and be merged into "parti".
  // It gets 3 instead.
  Base->Utilisateurs()->Supprimer(Utilisateur(u"ephemere", u"Ephemere"));
  Groupe(u"G", GA_Consult);
  const uint32_t nouveau = Utilisateur(u"nouveau", u"Nouveau");
  // The numbers 1 and 1 are the first server and the first group of the other base.
  Affecter(1, nouveau, 1);
  std::swap(Base, Autre);

  Synchroniser();
  TXiUtilisateur* u = Base->Utilisateurs();
  EXPECT_EQ(u->NbArticles(), 2);
  EXPECT_EQ(u->Article(garde).Nom, u"Garde renomme");
  EXPECT_FALSE(u->ArticleExiste(parti));
  const uint32_t n = u->GetUtilisateurParLoginEnClair(u"nouveau");
  ASSERT_NE(n, 0u);
  // The article keeps the Ident of its original base, while its number n is local and may differ.
  EXPECT_EQ(u->GetIdent(n), Autre->Utilisateurs()->GetIdent(nouveau));
  // The last Ident must keep up with those received, or the next user created here could be given
  // one already in use.
  EXPECT_GE(u->DernierIdent(), u->GetIdent(n));
  EXPECT_EQ(Base->Groupes()->Article(g).Autorisations, GA_Consult);
  // The assignment held numbers of the other base; the merge has to translate user, server and
  // group into the local ones.
  EXPECT_EQ(Base->Affectations()->GetGroupeUtilisateur(n, s), g);
  // The assignment of "parti" is gone with its user, and the one of "nouveau" has arrived.
  EXPECT_EQ(Base->Affectations()->NbArticles(), 1);
  for (uint32_t a : u->GetNumerosArticles()) EXPECT_TRUE(u->Article(a).Synchronise);
  EXPECT_TRUE(Journal->Evenements.empty());
}

TEST_F(FusionUTITest, UnCompteVoviVevInconnuDevientZeroEtEstJournalise) {
  // The other base's user points at its account of Ident 2; this base has
  // only an account of Ident 1.
  TypeVoviVev v;
  Base->VoviVev()->CreerArticle(v);
  Autre->VoviVev()->CreerArticle(v);
  // The second account of the other base, hence Ident 2, which has no counterpart in Base.
  const uint32_t compte = Autre->VoviVev()->CreerArticle(v);
  TypeUtilisateur r;
  Autre->Utilisateurs()->ValeursParDefaut(r);
  r.LoginUtilisateur.SetEnClair(u"avec");
  r.NumeroVoviVev = compte;
  Autre->Utilisateurs()->CreerArticle(r);
  r.LoginUtilisateur.SetEnClair(u"connu");
  r.Nom = u"Connu";
  r.NumeroVoviVev = 1;
  Autre->Utilisateurs()->CreerArticle(r);

  // The users table is merged alone. The accounts are not brought over first, so the reference to
  // Ident 2 cannot be resolved.
  Base->Utilisateurs()->FusionnerDepuis(*Autre->Utilisateurs(), Base);
  TXiUtilisateur* u = Base->Utilisateurs();
  const uint32_t avec = u->GetUtilisateurParLoginEnClair(u"avec");
  ASSERT_NE(avec, 0u);
  // The user is kept and loses just the link, set to 0; a missing account does not block the
  // merge.
  EXPECT_EQ(u->Article(avec).NumeroVoviVev, 0u);
  EXPECT_EQ(u->Article(u->GetUtilisateurParLoginEnClair(u"connu")).NumeroVoviVev, 1u);
  // One entry, for "avec"; "connu" points to Ident 1, found in both bases, and adds none.
  ASSERT_EQ(Journal->Evenements.size(), 1u);
  EXPECT_NE(Journal->Evenements[0].find(u"TXiUtilisateur"), UString::npos)
      << VersUtf8(Journal->Evenements[0]);
}

}  // namespace test_base_xi_u_t_i
}  // namespace tessaron
