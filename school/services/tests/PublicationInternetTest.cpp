// The web-publication settings and the web statistics over a small school:
// the value, rank and published flag against their defaults and flags as one
// table of steps (what is written, and when nothing is), a node with
// children kept, the settings' administration right; the statistics stored
// as given, a user checked in the table of his space before any write.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "database/XiObj.h"
#include "essais/RefusEssai.h"
#include "foundation/noyau/FormatDate.h"
#include "school/interfaces/life/ServiceSco_PublicationSurInternet.h"
#include "school/interfaces/life/ServiceSco_StatsPageInternet.h"
#include "school/interfaces/people/ServiceSco_StatsUtilisateurInternet.h"
#include "school/model/life/TablesScoInternet.h"
#include "school/model/people/TableSco_Professeur.h"
#include "school/model/people/TableSco_StatsUtilisateurInternet.h"
#include "school/structure/tests/EcoleEssai.h"

namespace tessaron {

// Declared directly in tessaron: inside the unnamed namespace below, the same line would declare
// another function, with no definition.
const TDeclarationService& DeclarationServicePublicationSurInternet();

namespace essai_publication_internet {
namespace {

using essai::Refus;
using essai_structure::TConnexion;
using essai_structure::TEcoleEssai;

// Counts the writes of the table's articles.
class TEcritures : public THookXi {
 public:
  using THookXi::THookXi;
  // Only modifications are counted, not creations or deletions. The count is never reset, so a
  // test compares it before and after a step.
  void ApresModification(uint32_t) override { ++Nombre; }
  // No copy is handed over for a transaction and Rollback does nothing, so a write that is rolled
  // back stays counted.
  std::unique_ptr<TCopieHookXi> InitTrans() override { return nullptr; }
  void Rollback(TCopieHookXi*) override {}
  void Commit(TCopieHookXi*) override {}
  int Nombre = 0;
};

class PublicationInternet : public ::testing::Test {
 protected:
  // S is obtained from E, which therefore has to be declared before it: members are initialised in
  // the order of their declaration.
  PublicationInternet() : S(E.Service<IServicePublicationSurInternet>()) {
    Ecritures = CreerNonCompte<TEcritures>(T());
    T()->AjouterHook(Ecritures);
  }
  // Lets go of the service before E, and the base it works on, is destroyed.
  ~PublicationInternet() override { S = nullptr; }
  TXiPublicationSurInternet* T() { return E.Base->XiPublicationSurInternet(); }
  // A published tab of value "a" and rank 3 under APere.
  uint32_t Onglet(uint32_t APere = 0, uint32_t AIndice = 7) {
    uint32_t n = 0;
    S->Creer(APere, u"Onglet", AIndice, TypeHttpString, u"a", 3, true, n);
    return n;
  }

  TEcoleEssai E;
  IPtr<IServicePublicationSurInternet> S;
  TEcritures* Ecritures = nullptr;
};

// One value, one rank and one published flag are given; creation copies each into its default as
// well, so the three modified flags start false.
TEST_F(PublicationInternet, CreationAvecSesDefauts) {
  const uint32_t n = Onglet();
  const TypePublicationSurInternet r = T()->Article(n);
  EXPECT_EQ(r.Nom, u"Onglet");
  EXPECT_EQ(r.Indice, 7u);
  EXPECT_EQ(r.TypeVariable, TypeHttpString);
  EXPECT_EQ(r.ValeurParDefaut, u"a");
  EXPECT_EQ(r.Rang, 3u);
  EXPECT_EQ(r.RangParDefaut, 3u);
  EXPECT_TRUE(r.PublieParDefaut);
  EXPECT_FALSE(r.ValeurModifie || r.RangModifie || r.PublieModifie);
}

TEST_F(PublicationInternet, ValeursRangsEtPublicationContreLeursDefauts) {
  using S_ = IPtr<IServicePublicationSurInternet>;
  using Pas = std::function<void(const S_&, uint32_t)>;
  // The expected row after the last step. In the three groups, the flag tells whether the current
  // value was set by the user away from its default.
  struct Etat {
    UString Valeur, Defaut;
    bool Modifie;
    uint32_t Rang, RangDefaut;
    bool RangModifie, Publie, PublieDefaut, PublieModifie;
    uint32_t Indice;
  };
  struct Cas {
    const char* Nom;
    std::vector<Pas> Pas_;
    Etat Attendu;
    // Only the last step's writes are counted; the earlier ones merely prepare the state.
    int EcrituresDuDernier;
  };
  // The factories capture by copy because the step runs long after their parameters are gone. The
  // flag f is true for a change by the user and false for a new default, which replaces the value
  // and the default together and clears the modified flag.
  const auto V = [](const char16_t* v, bool f) -> Pas {
    return [=](const S_& s, uint32_t n) { s->ModifierValeur(n, v, f); };
  };
  const auto R = [](uint32_t v, bool f) -> Pas {
    return [=](const S_& s, uint32_t n) { s->ModifierRang(n, v, f); };
  };
  const auto P = [](bool v, bool f) -> Pas {
    return [=](const S_& s, uint32_t n) { s->ModifierPublie(n, v, f); };
  };
  const auto I = [](uint32_t v) -> Pas {
    return [=](const S_& s, uint32_t n) { s->ModifierIndice(n, v); };
  };
  // For example, V("b", true) gives value b, default a, modified; V("c", false) then gives c and
  // c, not modified, in a single write. A step that would leave the row as it is writes nothing:
  // in "republié encore" the third step finds the state of the second, so 0.
  const Cas LCas[] = {
      {"valeur courante par l'utilisateur",
       {V(u"a", true)},
       {u"a", u"a", false, 3, 3, false, true, true, false, 7},
       0},
      {"valeur nouvelle par l'utilisateur",
       {V(u"b", true)},
       {u"b", u"a", true, 3, 3, false, true, true, false, 7},
       1},
      {"nouveau défaut sur la valeur de l'utilisateur",
       {V(u"b", true), V(u"c", false)},
       {u"c", u"c", false, 3, 3, false, true, true, false, 7},
       1},
      {"défaut déjà là",
       {V(u"a", false)},
       {u"a", u"a", false, 3, 3, false, true, true, false, 7},
       0},
      {"la valeur de l'utilisateur devient le défaut",
       {V(u"b", true), V(u"b", false)},
       {u"b", u"b", false, 3, 3, false, true, true, false, 7},
       1},
      {"rang par l'utilisateur",
       {R(5, true)},
       {u"a", u"a", false, 5, 3, true, true, true, false, 7},
       1},
      {"rang nouveau défaut",
       {R(5, true), R(4, false)},
       {u"a", u"a", false, 4, 4, false, true, true, false, 7},
       1},
      {"onglet caché par l'utilisateur",
       {P(false, true)},
       {u"a", u"a", false, 3, 3, false, false, true, true, 7},
       1},
      {"onglet republié par défaut",
       {P(false, true), P(true, false)},
       {u"a", u"a", false, 3, 3, false, true, true, false, 7},
       1},
      {"republié encore",
       {P(false, true), P(true, false), P(true, false)},
       {u"a", u"a", false, 3, 3, false, true, true, false, 7},
       0},
      {"même indice", {I(7)}, {u"a", u"a", false, 3, 3, false, true, true, false, 7}, 0},
      {"autre indice", {I(9)}, {u"a", u"a", false, 3, 3, false, true, true, false, 9}, 1},
  };
  for (const Cas& c : LCas) {
    SCOPED_TRACE(c.Nom);
    // Each case starts from a new node with value a, rank 3 and index 7, and deletes it at the
    // end, so no state passes to the next case.
    const uint32_t n = Onglet();
    for (size_t i = 0; i < c.Pas_.size(); ++i) {
      // Taken before each step, so that neither the creation nor the earlier steps enter the
      // difference.
      const int LAvant = Ecritures->Nombre;
      c.Pas_[i](S, n);
      if (i + 1 == c.Pas_.size()) {
        EXPECT_EQ(Ecritures->Nombre - LAvant, c.EcrituresDuDernier);
      }
    }
    const TypePublicationSurInternet r = T()->Article(n);
    const Etat& a = c.Attendu;
    EXPECT_EQ(r.Valeur, a.Valeur);
    EXPECT_EQ(r.ValeurParDefaut, a.Defaut);
    EXPECT_EQ(r.ValeurModifie, a.Modifie);
    EXPECT_EQ(r.Rang, a.Rang);
    EXPECT_EQ(r.RangParDefaut, a.RangDefaut);
    EXPECT_EQ(r.RangModifie, a.RangModifie);
    EXPECT_EQ(r.Publie, a.Publie);
    EXPECT_EQ(r.PublieParDefaut, a.PublieDefaut);
    EXPECT_EQ(r.PublieModifie, a.PublieModifie);
    EXPECT_EQ(r.Indice, a.Indice);
    S->Supprimer(n);
  }
}

// A node with children stays, children included; a leaf goes; html is
// stored as given.
TEST_F(PublicationInternet, UnNoeudAvecDesFilsResteEnPlace) {
  uint32_t LEspace = 0;
  S->Creer(0, u"Espace", 1, TypeHttpCategorie, u"", 0, true, LEspace);
  // The parent is given by its Ident, not by the row number Creer returned, whereas Supprimer
  // takes the row number.
  const uint32_t LOnglet = Onglet(T()->GetIdent(LEspace));
  EXPECT_NE(Refus([&] { S->Supprimer(LEspace); }), "(rien)");
  EXPECT_TRUE(T()->ArticleExiste(LEspace));
  EXPECT_TRUE(T()->ArticleExiste(LOnglet));
  S->ModifierValeur(LOnglet, u"<b onclick=\"x\">&</b>", true);
  EXPECT_EQ(T()->Article(LOnglet).Valeur, u"<b onclick=\"x\">&</b>");
  // The order matters: the parent can be deleted only once its last child is gone.
  S->Supprimer(LOnglet);
  S->Supprimer(LEspace);
  EXPECT_EQ(T()->NbArticles(), 0);
  // The number was valid a moment ago; deleting it a second time is refused, like changing a
  // number that never existed.
  EXPECT_NE(Refus([&] { S->Supprimer(LEspace); }), "(rien)");
  EXPECT_NE(Refus([&] { S->ModifierValeur(4242, u"x", true); }), "(rien)");
}

TEST_F(PublicationInternet, ModifierEcritLeRecordEntierEtGardeLIdent) {
  const uint32_t n = Onglet();
  TypePublicationSurInternet r = T()->Article(n);
  const uint32_t LIdent = r.Ident;
  // A foreign Ident in the record must not reach the table, since parents and remote callers refer
  // to a node by it.
  r.Ident = 999;
  r.Valeur = u"z";
  r.ValeurModifie = true;
  // The default rank changes alone, while the record's rank stays 3: this call takes the fields as
  // given, without the rules of ModifierRang.
  r.RangParDefaut = 8;
  S->Modifier(n, r);
  const TypePublicationSurInternet s = T()->Article(n);
  EXPECT_EQ(s.Ident, LIdent);
  EXPECT_EQ(s.Valeur, u"z");
  EXPECT_TRUE(s.ValeurModifie);
  EXPECT_EQ(s.RangParDefaut, 8u);
}

// The tree is school-wide: a modifying user is refused.
TEST_F(PublicationInternet, ReglagesReservesALAdministration) {
  // A remote caller names the node by its Ident, so that is what the proxy receives, not the row
  // number.
  const uint32_t LIdent = T()->GetIdent(Onglet());
  for (TConnexion LConnexion : {TConnexion::Modification, TConnexion::Administrateur}) {
    essai_structure::TAppelantDistant<IServicePublicationSurInternet> c(
        E, DeclarationServicePublicationSurInternet(), LConnexion);
    const std::string m = Refus([&] { c->ModifierValeur(LIdent, u"b", true); });
    // The message is searched for the refusal of rights, so another failure would not pass for
    // one; the administrator's call must not contain it. The message is printed if the check
    // fails.
    EXPECT_EQ(m.find("refusé") != std::string::npos, LConnexion == TConnexion::Modification) << m;
  }
  // The administrator comes last in the loop, and the b found here shows that the Ident led to the
  // right row.
  EXPECT_EQ(T()->Article(T()->GetNumeroParIdent(LIdent)).Valeur, u"b");
}

// The counts and the time are given apart, and changing the accesses from 4 to 12 must leave the 9
// views, the time and the date alone.
TEST(StatsInternet, PagesStockeesTellesQuelles) {
  TEcoleEssai E;
  IPtr<IServiceStatsPageInternet> s = E.Service<IServiceStatsPageInternet>();
  TXiStatsPageInternet* t = E.Base->XiStatsPageInternet();
  uint32_t n = 0;
  const TDateTime LJour = EncoderDate(2026, 10, 5);
  s->Creer(Onglet_General_VieEtablissement, Espace_Parent, LJour, 4, 9, TDateTime(0.01), n);
  TypeStatsPageInternet r = t->Article(n);
  // The row keeps the tab as a uint8_t, hence the cast of the enumerator.
  EXPECT_EQ(r.Onglet, static_cast<uint8_t>(Onglet_General_VieEtablissement));
  EXPECT_EQ(r.Espace, Espace_Parent);
  EXPECT_EQ(r.NombreDAcces, 4u);
  s->ModifierNombreDAcces(n, 12);
  r = t->Article(n);
  EXPECT_EQ(r.NombreDAcces, 12u);
  EXPECT_EQ(r.NombreDeVisualisation, 9u);
  EXPECT_DOUBLE_EQ(r.TempsSurPage.Valeur, 0.01);
  EXPECT_EQ(r.Date.Valeur, LJour.Valeur);
  // An unknown number and 0 are both refused rather than ignored.
  EXPECT_NE(Refus([&] { s->ModifierNombreDAcces(4242, 1); }), "(rien)");
  EXPECT_NE(Refus([&] { s->Supprimer(0); }), "(rien)");
  s->Supprimer(n);
  EXPECT_EQ(t->NbArticles(), 0);
}

TEST(StatsInternet, UtilisateurVerifieDansLaTableDeSonEspace) {
  TEcoleEssai E;
  IPtr<IServiceStatsUtilisateurInternet> s = E.Service<IServiceStatsUtilisateurInternet>();
  TXiStatsUtilisateurInternet* t = E.Base->XiStatsUtilisateurInternet();
  TypeProfesseur p;
  // Fills the record with the table's defaults first, so that only the name has to be set here.
  E.Base->XiProfesseur()->ValeursParDefaut(p);
  p.Nom = u"PROF";
  const uint32_t LProf = E.Refs.Creer(E.Base->XiProfesseur(), p);
  TypeTableauFixeDeDomaineJour c;
  c.AjouterJour(1, 31);
  c.AjouterJour(12, 1);
  uint32_t n = 0;
  // A number of no teacher, a space without table: refused, nothing written.
  uint32_t m = 77;
  // The space chooses the table in which the number is looked up. LProf is the only teacher
  // created here, so LProf + 40 is nobody's number.
  EXPECT_THROW(s->Creer(Espace_Professeur, LProf + 40, c, m), EExceptionArticleInexistant);
  EXPECT_THROW(s->Creer(Espace_Professeur, 0, c, m), EExceptionArticleInexistant);
  EXPECT_THROW(s->Creer(Espace_Commun, 1, c, m), EExceptionArticleInexistant);
  EXPECT_EQ(t->NbArticles(), 0);

  s->Creer(Espace_Professeur, LProf, c, n);
  TypeStatsUtilisateurInternet r = t->Article(n);
  EXPECT_EQ(r.Espace, Espace_Professeur);
  EXPECT_EQ(r.NumeroUtilisateur, LProf);
  EXPECT_EQ(r.RangUtilisateur, 0u);
  // The row's field is converted back to the day-set type before the comparison, here and below.
  EXPECT_EQ(TypeTableauFixeDeDomaineJour(r.Connexion), c);
  // The new set replaces the old one and is not merged into it: after an empty set, the two days
  // given at creation are gone.
  s->ModifierConnexion(n, TypeTableauFixeDeDomaineJour());
  EXPECT_EQ(TypeTableauFixeDeDomaineJour(t->Article(n).Connexion), TypeTableauFixeDeDomaineJour());
  s->Supprimer(n);
  EXPECT_EQ(t->NbArticles(), 0);
}

}  // namespace
}  // namespace essai_publication_internet
}  // namespace tessaron
