// The copies of the users base's groups and users: synchronisation against a
// users base registered for the test (renames, detached copies taken back by
// a later homonym, group copies of the single data server), the deletions
// with the precisions they hold (undone whole when the precisions' service
// refuses), the transfer of a user's precisions, and the administrator's
// right over the dispatch.
#include <gtest/gtest.h>

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "database/BaseXiUTI.h"
#include "database/XiServeursDonnees.h"
#include "essais/RefusEssai.h"
#include "foundation/objets/DictionnaireExtensions.h"
#include "foundation/services/InterfaceInvocable.h"
#include "school/interfaces/people/ServicesCopiesUtilisateurs.h"
#include "school/interfaces/timetable/ServiceSco_PrecisionDroit.h"
#include "school/model/settings/TableSco_CopieUtilisateur.h"
#include "school/model/structure/TableSco_Salle.h"
#include "school/model/timetable/TableSco_PrecisionDroit.h"
#include "school/people/tests/DroitsEssai.h"
#include "school/structure/tests/EcoleEssai.h"
#include "service/base/SerialisateurNumeroArticle.h"

namespace tessaron {

const TDeclarationService& DeclarationServiceCopieGroupeUtilisateur();

namespace {

using essai::MessageLeve;
using essai_structure::TAppelantDistant;
using essai_structure::TConnexion;

// Refuses every array deletion of precisions, after deleting the first.
class TPrecisionsRefusees : public essai_structure::TDouble,
                            public TNonApplicable_IServicePrecisionDroit {
 public:
  TS_CLASSE(TPrecisionsRefusees, essai_structure::TDouble)
  TS_INTERFACES(IServicePrecisionDroit)
  using TDouble::TDouble;
  IPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ATableau,
                                   const TypeOptionOperationTableau&) override {
    B->XiPrecisionDroit()->Supprimer(ATableau.front());
    J->Noter("refus");
    return nullptr;
  }
};

class CopiesUtilisateurs : public ::testing::Test {
 protected:
  CopiesUtilisateurs() {
    BU->InitialiserNouvelleBase();
    TypeServeurDonnees d;
    BU->ServeursDonnees()->ValeursParDefaut(d);
    d.GUID = d.NomSysteme = u"DONNEES";
    Serveur = BU->ServeursDonnees()->CreerArticle(d);
    BU->ServeursDonnees()->SetServeurDonneesUnique(Serveur);
    Inscriptions.Ajouter(IGestionBaseUtilisateurs::IID,
                         IPtr<IInterface>(Nouveau<essai_droits::TGestionBUEssai>(BU)));
    E.Journal.Echecs.insert("refus");
  }
  ~CopiesUtilisateurs() override {
    Inscriptions.Retirer();
    BU->Detruire();
  }

  uint32_t Groupe(UStringView ANom) {
    TypeGroupeUtilisateurs g;
    BU->Groupes()->ValeursParDefaut(g);
    g.Nom = ANom;
    return BU->Groupes()->CreerArticle(g);
  }
  void RenommerGroupe(uint32_t G, UStringView ANom) {
    TypeGroupeUtilisateurs g;
    BU->Groupes()->LireExistant(G, g);
    g.Nom = ANom;
    BU->Groupes()->Modifier(G, g);
  }
  // A user, assigned to AGroupe on the data server unless 0.
  uint32_t Utilisateur(UStringView ANom, UStringView APrenom, uint32_t AGroupe) {
    TypeUtilisateur u;
    BU->Utilisateurs()->ValeursParDefaut(u);
    u.Nom = ANom;
    u.Prenom = APrenom;
    u.LoginUtilisateur.SetEnClair(UString(ANom) + UString(APrenom));
    const uint32_t n = BU->Utilisateurs()->CreerArticle(u);
    if (AGroupe) {
      TypeAffectationUtilisateur a;
      BU->Affectations()->ValeursParDefaut(a);
      a.NumeroServeurDonnees = Serveur;
      a.NumeroGroupeUtilisateurs = AGroupe;
      a.NumeroUtilisateur = n;
      BU->Affectations()->CreerArticle(a);
    }
    return n;
  }
  void SupprimerUtilisateur(uint32_t n) {
    for (uint32_t a : BU->Affectations()->GetAffectationsDeLUtilisateur(n))
      BU->Affectations()->Supprimer(a);
    BU->Utilisateurs()->Supprimer(n);
  }
  uint32_t Precision(TypeGenrePrecisionDroitPour AGenre, uint32_t APour) {
    TypeSalle s;
    E.Base->XiSalle()->ValeursParDefaut(s);
    s.Nom = u"S" + U(std::to_string(++FSalles));
    TypePrecisionDroit p;
    E.Base->XiPrecisionDroit()->ValeursParDefaut(p);
    p.Genre = GPD_ReservationSalleHebdo;
    p.Pour = {.Genre = AGenre, .NumeroPour = APour};
    p.Sur = {.Genre = GPDS_Salle, .NumeroSur = E.Refs.Creer(E.Base->XiSalle(), s)};
    return E.Base->XiPrecisionDroit()->CreerArticle(p);
  }

  void SynchroniserTout() { Groupes()->Synchroniser(true); }
  IPtr<IServiceCopieGroupeUtilisateur> Groupes() {
    return E.Service<IServiceCopieGroupeUtilisateur>();
  }
  IPtr<IServiceCopieUtilisateur> Copies() { return E.Service<IServiceCopieUtilisateur>(); }
  TXiCopieGroupeUtilisateur* CG() { return E.Base->XiCopieGroupeUtilisateur(); }
  TXiCopieUtilisateur* CU() { return E.Base->XiCopieUtilisateur(); }
  const TypeCopieGroupeUtilisateur& G(uint32_t c) { return CG()->Article(c); }
  const TypeCopieUtilisateur& C(uint32_t c) { return CU()->Article(c); }

  essai_structure::TEcoleEssai E;
  TBaseXiUTI* BU = CreerNonCompte<TBaseXiUTI>(0, 0u);
  uint32_t Serveur = 0;
  TInscriptionExtensions Inscriptions;

 private:
  int FSalles = 0;
};

TEST_F(CopiesUtilisateurs, UnGroupeRenommeOuRenommeIciReprendLeNomDeSaSource) {
  const uint32_t g = Groupe(u"Vie scolaire");
  Groupes()->Synchroniser(false);
  const uint32_t c = CG()->TrouverParNumeroOriginal(g);
  ASSERT_NE(c, 0u);
  EXPECT_EQ(G(c).Nom, u"Vie scolaire");
  // Every group of the users base has its copy, the initial ones too.
  EXPECT_EQ(CG()->NbArticles(), BU->Groupes()->NbArticles());
  EXPECT_EQ(CU()->NbArticles(), 0);

  RenommerGroupe(g, u"CPE");
  Groupes()->Synchroniser(false);
  EXPECT_EQ(G(c).Nom, u"CPE");
  Groupes()->ModifierNom(c, u"Autre");
  EXPECT_EQ(G(c).Nom, u"Autre");
  Groupes()->Synchroniser(false);
  EXPECT_EQ(G(c).Nom, u"CPE");
  EXPECT_EQ(CG()->NbArticles(), BU->Groupes()->NbArticles());
}

// A group gone leaves its copy detached, never deleted; a later group of
// that name takes it back, with the precisions it held.
TEST_F(CopiesUtilisateurs, UnGroupeDisparuDetacheSaCopieQuUnHomonymeReprend) {
  const uint32_t g = Groupe(u"Profs");
  Groupes()->Synchroniser(false);
  const uint32_t c = CG()->TrouverParNumeroOriginal(g);
  const uint32_t p = Precision(GPDP_GroupeUtilisateur, c);
  const int LAvant = CG()->NbArticles();
  BU->Groupes()->Supprimer(g);
  Groupes()->Synchroniser(false);
  ASSERT_TRUE(CG()->ArticleExiste(c));
  EXPECT_EQ(G(c).NumeroOriginal, 0u);
  EXPECT_EQ(CG()->NbArticles(), LAvant);

  const uint32_t h = Groupe(u"Profs");
  Groupes()->Synchroniser(false);
  EXPECT_EQ(G(c).NumeroOriginal, h);
  EXPECT_EQ(CG()->NbArticles(), LAvant);
  EXPECT_EQ(E.Base->XiPrecisionDroit()->Article(p).Pour.NumeroPour, c);
}

// A copy already standing for one source is not taken by another of its
// name: two detached copies "Durand Jean", two new users of that name (one
// after the first left): each copy is taken once.
TEST_F(CopiesUtilisateurs, UneCopieNeSertQuUneSourceEtUneNouvelleSiToutesSontPrises) {
  const uint32_t a = Utilisateur(u"Durand", u"Jean", 0);
  SynchroniserTout();
  const uint32_t c = CU()->TrouverParNumeroOriginal(a);
  ASSERT_NE(c, 0u);
  SupprimerUtilisateur(a);
  SynchroniserTout();
  EXPECT_EQ(C(c).NumeroOriginal, 0u);
  const int LAvant = CU()->NbArticles();
  const uint32_t b = Utilisateur(u"Durand", u"Jean", 0);
  SynchroniserTout();
  EXPECT_EQ(CU()->TrouverParNumeroOriginal(b), c);
  EXPECT_EQ(CU()->NbArticles(), LAvant);
  // Renamed here, the copy keeps its source and gets its name back.
  Copies()->ModifierIdentite(c, u"X", u"Y");
  EXPECT_EQ(C(c).Nom, u"X");
  EXPECT_EQ(C(c).Prenom, u"Y");
  SynchroniserTout();
  EXPECT_EQ(C(c).Nom, u"Durand");
  EXPECT_EQ(C(c).Prenom, u"Jean");
}

// A user's copy names the copy of his group on the single data server;
// none without an assignment, none in multi-server mode.
TEST_F(CopiesUtilisateurs, LaCopieDUnUtilisateurNommeLaCopieDeSonGroupe) {
  const uint32_t g = Groupe(u"Direction");
  const uint32_t u = Utilisateur(u"Martin", u"Anne", g);
  const uint32_t v = Utilisateur(u"Petit", u"Luc", 0);
  SynchroniserTout();
  const uint32_t cg = CG()->TrouverParNumeroOriginal(g);
  const uint32_t cu = CU()->TrouverParNumeroOriginal(u);
  const uint32_t cv = CU()->TrouverParNumeroOriginal(v);
  ASSERT_NE(cg, 0u);
  ASSERT_NE(cu, 0u);
  ASSERT_NE(cv, 0u);
  EXPECT_EQ(C(cu).NumeroCopieGroupe, cg);
  EXPECT_EQ(C(cv).NumeroCopieGroupe, 0u);
  // The supervisor belongs to the administration group.
  const uint32_t s = CU()->TrouverParNumeroOriginal(BU->Utilisateurs()->NumeroSuperviseur());
  ASSERT_NE(s, 0u);
  EXPECT_EQ(C(s).NumeroCopieGroupe,
            CG()->TrouverParNumeroOriginal(BU->Groupes()->NumeroGroupeAdministration()));

  BU->ServeursDonnees()->SetServeurDonneesUnique(0);
  Copies()->Synchroniser();
  EXPECT_EQ(C(cu).NumeroCopieGroupe, 0u);
}

// A group copy's deletion leaves its users without a group and takes the
// group's precisions, not the users'.
TEST_F(CopiesUtilisateurs, SupprimerUneCopieDeGroupeDetacheSesUtilisateursEtSesPrecisions) {
  const uint32_t g = Groupe(u"Direction");
  const uint32_t u = Utilisateur(u"Martin", u"Anne", g);
  SynchroniserTout();
  const uint32_t cg = CG()->TrouverParNumeroOriginal(g);
  const uint32_t cu = CU()->TrouverParNumeroOriginal(u);
  const uint32_t pg = Precision(GPDP_GroupeUtilisateur, cg);
  const uint32_t pu = Precision(GPDP_Utilisateur, cu);
  ASSERT_EQ(MessageLeve([&] { Groupes()->Supprimer(cg); }), "");
  EXPECT_FALSE(CG()->ArticleExiste(cg));
  EXPECT_EQ(C(cu).NumeroCopieGroupe, 0u);
  EXPECT_FALSE(E.Base->XiPrecisionDroit()->ArticleExiste(pg));
  EXPECT_TRUE(E.Base->XiPrecisionDroit()->ArticleExiste(pu));
  // The next synchronisation makes the group a copy again.
  SynchroniserTout();
  const uint32_t n = CG()->TrouverParNumeroOriginal(g);
  EXPECT_NE(n, 0u);
  EXPECT_EQ(C(cu).NumeroCopieGroupe, n);
}

// The precisions' service refusing, the deletion is undone whole: the
// users keep their group copy, the precision deleted before the refusal
// comes back.
TEST_F(CopiesUtilisateurs, UneSuppressionRefuseeParLesPrecisionsNeChangeRien) {
  const uint32_t g = Groupe(u"Direction");
  const uint32_t u = Utilisateur(u"Martin", u"Anne", g);
  SynchroniserTout();
  const uint32_t cg = CG()->TrouverParNumeroOriginal(g);
  const uint32_t cu = CU()->TrouverParNumeroOriginal(u);
  const uint32_t pg = Precision(GPDP_GroupeUtilisateur, cg);
  const uint32_t pu = Precision(GPDP_Utilisateur, cu);
  essai_structure::SubstituerDouble<IServicePrecisionDroit, TPrecisionsRefusees>(
      &E.Proxies, &*E.Base, &E.Journal);
  EXPECT_EQ(MessageLeve([&] { Groupes()->Supprimer(cg); }), "refusé par le double");
  EXPECT_TRUE(CG()->ArticleExiste(cg));
  EXPECT_EQ(C(cu).NumeroCopieGroupe, cg);
  EXPECT_TRUE(E.Base->XiPrecisionDroit()->ArticleExiste(pg));
  EXPECT_EQ(MessageLeve([&] { Copies()->Supprimer(cu); }), "refusé par le double");
  EXPECT_TRUE(CU()->ArticleExiste(cu));
  EXPECT_TRUE(E.Base->XiPrecisionDroit()->ArticleExiste(pu));
}

// A user copy's precisions go to another; neither copy changes, nor do the
// precisions of others; an unknown replacement changes nothing.
TEST_F(CopiesUtilisateurs, TransfererADonneLesPrecisionsAUnAutre) {
  const uint32_t a = Utilisateur(u"Martin", u"Anne", 0);
  const uint32_t b = Utilisateur(u"Petit", u"Luc", 0);
  const uint32_t c = Utilisateur(u"Roux", u"Eva", 0);
  SynchroniserTout();
  const uint32_t ca = CU()->TrouverParNumeroOriginal(a);
  const uint32_t cb = CU()->TrouverParNumeroOriginal(b);
  const uint32_t p1 = Precision(GPDP_Utilisateur, ca);
  const uint32_t p2 = Precision(GPDP_Utilisateur, ca);
  const uint32_t cc = CU()->TrouverParNumeroOriginal(c);
  const uint32_t q = Precision(GPDP_Utilisateur, cc);
  const TypeCopieUtilisateur LAvantA = C(ca);
  EXPECT_EQ(MessageLeve([&] { Copies()->TransfererA(ca, CU()->DernierIdent() + 50); }),
            "Article inexistant");
  EXPECT_EQ(E.Base->XiPrecisionDroit()->Article(p1).Pour.NumeroPour, ca);
  ASSERT_EQ(MessageLeve([&] { Copies()->TransfererA(ca, cb); }), "");
  for (uint32_t p : {p1, p2}) {
    EXPECT_EQ(E.Base->XiPrecisionDroit()->Article(p).Pour.Genre, GPDP_Utilisateur);
    EXPECT_EQ(E.Base->XiPrecisionDroit()->Article(p).Pour.NumeroPour, cb);
  }
  EXPECT_EQ(E.Base->XiPrecisionDroit()->Article(q).Pour.NumeroPour, cc);
  EXPECT_EQ(C(ca).Nom, LAvantA.Nom);
  EXPECT_EQ(C(ca).NumeroOriginal, LAvantA.NumeroOriginal);
  // Nothing to hand on: nothing written.
  EXPECT_EQ(MessageLeve([&] { Copies()->TransfererA(ca, cb); }), "");
}

TEST_F(CopiesUtilisateurs, SansBaseDUtilisateursLaSynchronisationNeToucheARien) {
  Utilisateur(u"Martin", u"Anne", 0);
  SynchroniserTout();
  const int LGroupes = CG()->NbArticles(), LUtilisateurs = CU()->NbArticles();
  Inscriptions.Retirer();
  ASSERT_EQ(GetBaseUtilisateurs(), nullptr);
  SynchroniserTout();
  EXPECT_EQ(CG()->NbArticles(), LGroupes);
  EXPECT_EQ(CU()->NbArticles(), LUtilisateurs);
  for (uint32_t c : *CU()) EXPECT_NE(C(c).NumeroOriginal, 0u);
}

TEST(InterfacesCopiesUtilisateurs, MethodesDansLOrdreEtDroitsDAdministrateur) {
  const struct {
    TGUID Interface;
    std::vector<UString> Noms;
  } KCas[] = {
      {IServiceCopieUtilisateur::IID,
       {u"ModifierIdentite", u"TransfererA", u"AffecterCopieGroupeParDefautANumero", u"Supprimer",
        u"Synchroniser"}},
      {IServiceCopieGroupeUtilisateur::IID, {u"ModifierNom", u"Supprimer", u"Synchroniser"}},
  };
  for (const auto& c : KCas) {
    const TInterfaceInvocable* i = InterfaceInvocable(c.Interface);
    ASSERT_TRUE(i);
    const auto& m = i->Methodes();
    ASSERT_EQ(m.size(), c.Noms.size());
    for (size_t k = 0; k < m.size(); ++k) {
      EXPECT_EQ(m[k].Nom, c.Noms[k]) << k;
      EXPECT_EQ(m[k].Droit, u"AdministrateurOuSuperviseur") << VersUtf8(m[k].Nom);
    }
  }
}

// Over the wire a modifying connection is refused; an administrator's call
// writes.
TEST_F(CopiesUtilisateurs, ADistanceSeulUnAdministrateurEcrit) {
  const uint32_t g = Groupe(u"Profs");
  Groupes()->Synchroniser(false);
  const uint32_t c = CG()->TrouverParNumeroOriginal(g);
  const auto LDeclarer = [&](IInfoServiceInvocable* i) {
    DeclarerSerialisateurNumeroArticle(i, u"ModifierNom", u"ANumeroCopieGroupeUtilisateur", CG());
  };
  {
    TAppelantDistant<IServiceCopieGroupeUtilisateur> d(
        E, DeclarationServiceCopieGroupeUtilisateur(), TConnexion::Modification, LDeclarer);
    EXPECT_ANY_THROW(d->ModifierNom(c, u"Autre"));
    EXPECT_ANY_THROW(d->Synchroniser(true));
    EXPECT_EQ(G(c).Nom, u"Profs");
  }
  TAppelantDistant<IServiceCopieGroupeUtilisateur> d(E, DeclarationServiceCopieGroupeUtilisateur(),
                                                     TConnexion::Administrateur, LDeclarer);
  EXPECT_EQ(MessageLeve([&] { d->ModifierNom(c, u"Autre"); }), "");
  EXPECT_EQ(G(c).Nom, u"Autre");
}

}  // namespace
}  // namespace tessaron
