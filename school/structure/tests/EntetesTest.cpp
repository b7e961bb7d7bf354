// The letter headers' service: the line setters that ignore a line out of
// range, the deletions that refuse the principal header and give the
// establishments of a deleted one the principal header, whichever name
// deletes it, and the logo's removal.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "essais/RefusEssai.h"
#include "school/interfaces/structure/ServiceSco_Entete.h"
#include "school/model/life/TableSco_LettreType.h"
#include "school/model/structure/TableSco_Entete.h"
#include "school/model/structure/TableSco_EtablissementBase.h"
#include "school/structure/tests/EcoleEssai.h"

namespace tessaron {
namespace {

using essai::Refus;

// Compares the arrays written by the line setters, each as a whole, so one changed element makes
// the result false. Libelle, Logo and the sizes TailleR and TailleB are not looked at.
bool MemesLignes(const TypeEntete& a, const TypeEntete& b) {
  return a.Texte == b.Texte && a.AutorisationTexte == b.AutorisationTexte && a.Police == b.Police &&
         a.Height == b.Height && a.Style == b.Style && a.Couleur == b.Couleur;
}

// GoogleTest builds a new fixture for each test, so the headers and establishments one test
// creates are not seen by the next.
class Entetes : public ::testing::Test {
 protected:
  Entetes() : S(E.Service<IServiceEntete>()) {
    // The principal establishment's header is the base's principal one.
    TXiEtablissementBase* tb = E.Base->XiEtablissementBase();
    // Zero means that the table has no default header yet. It is then taken from the principal
    // establishment, so that Principale() has a real header to give to the deletion tests.
    if (T()->NumeroEnteteParDefaut() == 0)
      T()->SetNumeroEnteteParDefaut(
          tb->Article(tb->GetNumeroEtablissementPrincipal()).NumeroEnteteParDefaut);
  }
  // This body runs before the members are destroyed, so the service is released while the school
  // it came from still exists.
  ~Entetes() override { S = nullptr; }
  TXiEntete* T() const { return E.Base->XiEntete(); }
  uint32_t Principale() const { return T()->NumeroEnteteParDefaut(); }
  uint32_t Creer(const UString& ALibelle) {
    uint32_t n = 0;
    S->Creer(ALibelle, n);
    return n;
  }
  // A secondary establishment whose default header is AEntete.
  uint32_t Etablissement(uint32_t AEntete, int ARang) {
    // ARang must differ between calls of one test, because the national number is built from it: 1
    // gives 0750011X and 40 gives 0750050X.
    TXiEtablissementBase* tb = E.Base->XiEtablissementBase();
    TypeEtablissementBase r;
    tb->ValeursParDefaut(r);
    r.Rang = Et_Secondaire;
    r.NumeroRNESconet = U("07500" + std::to_string(10 + ARang) + "X");
    E.Refs.Completer(tb, &r);
    // Set after Completer, so that the row names AEntete whatever the completion put in its
    // references.
    r.NumeroEnteteParDefaut = AEntete;
    return tb->CreerArticle(r);
  }

  // Declared before S because the constructor's initialiser for S already asks E for the service.
  essai_structure::TEcoleEssai E;
  IPtr<IServiceEntete> S;
};

TEST_F(Entetes, UnNouvelEnTetePartDesValeursDeLaTable) {
  const TypeEntete r = T()->Article(Creer(u"Courrier"));
  EXPECT_EQ(r.Libelle, u"Courrier");
  EXPECT_EQ(r.OrigineCreation, OCE_Utilisateur);
  EXPECT_EQ(r.Height, (TypeLogoTaille{9, 9, 8, 8, 8}));
  EXPECT_EQ(r.Style, (TypeLogoStyle{2, 2, 0, 1, 0}));
  EXPECT_EQ(r.TailleR, 84u);
  EXPECT_EQ(r.TailleB, 84u);
  EXPECT_TRUE(r.AfficherLeLogo && r.AffichageCadre && r.AffichageADroite);
}

// A line outside its array changes nothing and raises nothing, even for a
// header that does not exist; the last line of each array is reached.
TEST_F(Entetes, UneLigneHorsDeSonTableauNeFaitRien) {
  const uint32_t n = Creer(u"Lignes");
  // A copy of the row, used both as the reference for the comparisons and to restore the header
  // after each case.
  TypeEntete LAvant = T()->Article(n);
  struct TCas {
    const char* Nom;
    std::function<void(uint32_t, uint32_t)> Appel;
    uint32_t Hors;
    uint32_t Derniere;
    std::function<bool(const TypeEntete&, uint32_t)> Fait;
  };
  // Police has two lines, the other arrays five. Texte comes twice, to try both sides of the
  // range: 6 is past the end, and 0 would wrap to a huge index if 1 were taken from it unchecked.
  const std::vector<TCas> LCas = {
      {"Texte", [&](uint32_t e, uint32_t i) { S->ModifierTexte(e, i, u"Ligne"); }, 6, 5,
       [](const TypeEntete& r, uint32_t i) { return r.Texte[i - 1] == u"Ligne"; }},
      {"Texte0", [&](uint32_t e, uint32_t i) { S->ModifierTexte(e, i, u"Ligne"); }, 0, 1,
       [](const TypeEntete& r, uint32_t i) { return r.Texte[i - 1] == u"Ligne"; }},
      {"Police", [&](uint32_t e, uint32_t i) { S->ModifierPolice(e, i, u"Arial"); }, 3, 2,
       [](const TypeEntete& r, uint32_t i) { return r.Police[i - 1] == u"Arial"; }},
      {"AutorisationTexte",
       [&](uint32_t e, uint32_t i) { S->ModifierAutorisationTexte(e, i, false); }, 6, 5,
       [](const TypeEntete& r, uint32_t i) { return !r.AutorisationTexte[i - 1]; }},
      {"Height", [&](uint32_t e, uint32_t i) { S->ModifierHeight(e, i, 14); }, 6, 5,
       [](const TypeEntete& r, uint32_t i) { return r.Height[i - 1] == 14; }},
      {"Style", [&](uint32_t e, uint32_t i) { S->ModifierStyle(e, i, 3); }, 6, 5,
       [](const TypeEntete& r, uint32_t i) { return r.Style[i - 1] == 3; }},
      {"Couleur", [&](uint32_t e, uint32_t i) { S->ModifierCouleur(e, i, -7); }, 6, 5,
       [](const TypeEntete& r, uint32_t i) { return r.Couleur[i - 1] == -7; }},
  };
  for (const TCas& c : LCas) {
    SCOPED_TRACE(c.Nom);
    EXPECT_NO_THROW(c.Appel(n, c.Hors));
    // Header 9999 does not exist, yet nothing may be raised: the line's range has to be tested
    // before the header is looked up.
    EXPECT_NO_THROW(c.Appel(9999, c.Hors));
    EXPECT_TRUE(MemesLignes(T()->Article(n), LAvant));
    EXPECT_NE(Refus([&] { c.Appel(9999, c.Derniere); }), "");
    c.Appel(n, c.Derniere);
    EXPECT_TRUE(c.Fait(T()->Article(n), c.Derniere));
    // Puts the row back, since the next case again expects it to equal LAvant.
    T()->Modifier(n, LAvant);
  }
}

TEST_F(Entetes, SupprimerLeLogoLaisseSonAffichage) {
  const uint32_t n = Creer(u"Logo");
  S->ModifierLogo(n, {1, 2, 3});
  EXPECT_EQ(T()->Article(n).Logo, (std::vector<uint8_t>{1, 2, 3}));
  // Only the logo's bytes go. AfficherLeLogo, true since the creation, must stay true.
  S->SupprimerLogo(n);
  EXPECT_TRUE(T()->Article(n).Logo.empty());
  EXPECT_TRUE(T()->Article(n).AfficherLeLogo);
}

TEST_F(Entetes, LaReecritureGardeLeNumero) {
  const uint32_t n = Creer(u"Modèle");
  TypeEntete r = T()->Article(n);
  // The model carries a foreign Ident. The rewrite must take its Libelle but keep the identifier
  // that the table gave to header n.
  r.Ident = 4242;
  r.Libelle = u"Réécrit";
  S->ModifierSurModele(n, r);
  EXPECT_EQ(T()->Article(n).Libelle, u"Réécrit");
  EXPECT_EQ(T()->GetIdent(n), T()->Article(n).Ident);
  EXPECT_NE(T()->Article(n).Ident, 4242u);
}

// Every deletion, the older names' too, refuses the principal header and
// gives the establishments of a deleted header the principal one.
TEST_F(Entetes, ChaqueSuppressionDonneLEnTetePrincipalAuxEtablissements) {
  // With no principal header the comparisons below would be made against 0, so the test stops
  // here.
  ASSERT_NE(Principale(), 0u);
  const std::vector<std::pair<const char*, std::function<void(uint32_t)>>> LSuppressions = {
      {"Supprimer", [&](uint32_t n) { S->Supprimer(n); }},
      {"_Supprimer", [&](uint32_t n) { S->_Supprimer(n); }},
      {"SupprimerTableau",
       [&](uint32_t n) {
         const uint32_t t[] = {n};
         S->SupprimerTableau(t, OOT_AnnulerSiErreur);
       }},
      {"_SupprimerTableau",
       [&](uint32_t n) {
         const uint32_t t[] = {n};
         S->_SupprimerTableau(t, OOT_AnnulerSiErreur);
       }},
  };
  TXiEtablissementBase* tb = E.Base->XiEtablissementBase();
  // Runs on through the cases, two establishments for each, so the eight of them get national
  // numbers from 0750011X to 0750018X with no duplicate.
  int LRang = 0;
  for (const auto& LCas : LSuppressions) {
    const char* LNom = LCas.first;
    const std::function<void(uint32_t)>& LSupprimer = LCas.second;
    SCOPED_TRACE(LNom);
    EXPECT_NE(Refus([&] { LSupprimer(Principale()); }), "");
    EXPECT_TRUE(T()->ArticleExiste(Principale()));
    const uint32_t h = Creer(U(std::string("H") + LNom));
    const uint32_t e1 = Etablissement(h, ++LRang);
    const uint32_t e2 = Etablissement(h, ++LRang);
    LSupprimer(h);
    EXPECT_FALSE(T()->ArticleExiste(h));
    EXPECT_EQ(tb->Article(e1).NumeroEnteteParDefaut, Principale());
    EXPECT_EQ(tb->Article(e2).NumeroEnteteParDefaut, Principale());
  }
}

// A header a letter template still names is refused by its table; the
// establishments moved before keep it.
TEST_F(Entetes, UnEnTeteEncoreNommeResteAvecSesEtablissements) {
  const uint32_t h = Creer(u"Nommé");
  const uint32_t e = Etablissement(h, 40);
  TypeLettreType l;
  E.Base->XiLettreType()->ValeursParDefaut(l);
  l.Libelle = u"Convocation";
  l.NumeroEntete = h;
  E.Base->XiLettreType()->CreerArticle(l);
  // Refus returns "(rien)" when the call raises nothing, so any other text is the message of a
  // refusal.
  EXPECT_NE(Refus([&] { S->Supprimer(h); }), "(rien)");
  EXPECT_TRUE(T()->ArticleExiste(h));
  // The establishment is back on h, not on the principal header: the refused deletion leaves no
  // half-made move behind.
  EXPECT_EQ(E.Base->XiEtablissementBase()->Article(e).NumeroEnteteParDefaut, h);
}

}  // namespace
}  // namespace tessaron
