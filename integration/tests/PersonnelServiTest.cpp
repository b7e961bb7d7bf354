// The staff service of the served base, called by logged clients of the
// built server program over loopback: the fresh base made its predefined
// staff members through the service (each with his web and workspace
// logins); an administrator creates two members, renames one (a model
// naming no login is refused) and deletes the other after giving him
// contact details; the modifying user may not
// reset a member's web password. Read back after a SIGTERM and a restart:
// the kept member with his logins and profile, the deleted member gone and
// no login left without its holder.
#include <gtest/gtest.h>

#include <string>

#include "essais/RefusEssai.h"
#include "integration/tests/BaseServieEssai.h"
#include "integration/tests/ServeurLanceEssai.h"
#include "school/interfaces/people/ServiceSco_Personnel.h"
#include "school/model/people/TableSco_Personnel.h"
#include "school/model/people/TablesScoAuthentifiants.h"

namespace tessaron {

using essai::Refus;
namespace essai_personnel_servi {
namespace {

using S = essai::TServeurLanceEssai;

TEST(PersonnelServi, LesMembresCreesModifiesEtSupprimesParUnClient) {
  S LServeur{essai::ProgrammeServeur()};
  ASSERT_TRUE(LServeur.Demarrer()) << LServeur.Sortie();
  uint32_t LGarde = 0, LParti = 0;
  {
    essai::TClientBaseServie c(LServeur, S::KLoginAdministrateur, S::KMotDePasseAdministrateur);
    auto p = c.Service<IServicePersonnel>();
    ASSERT_EQ(Refus([&] { p->Creer(u"Leroy", u"Marie", LGarde); }), "(rien)");
    ASSERT_EQ(Refus([&] { p->Creer(u"Blanc", u"Luc", LParti); }), "(rien)");
    // A model that names no web login is refused while decoding (the login
    // is required), before anything changes.
    TypePersonnel m;
    m.Nom = u"Sans-Login";
    m.EtatLienUtilisateur = ELU_Etabli;
    EXPECT_NE(Refus([&] { p->ModifierSurModele(LGarde, m); }), "(rien)");
    EXPECT_EQ(Refus([&] { p->ModifierNom(LGarde, u"Leroy-Martin"); }), "(rien)");
    EXPECT_EQ(Refus([&] { p->ModifierAvecSMS(LParti, true); }), "(rien)");
    EXPECT_EQ(Refus([&] { p->Supprimer(LParti); }), "(rien)");
  }
  {
    essai::TClientBaseServie c(LServeur);
    auto p = c.Service<IServicePersonnel>();
    TypeMotDePasseChiffre LMot;
    LMot.SetEnClair(u"pris-par-lea");
    EXPECT_EQ(Refus([&] { p->ModifierMotDePasseInternet(LGarde, LMot, false); }),
              "Droits insuffisants");
  }
  ASSERT_TRUE(essai::RedemarreSurSaBase(LServeur));

  essai::TBaseServieRelue b(LServeur);
  ASSERT_EQ(b.Erreur, "");
  TXiPersonnel* t = b->XiPersonnel();
  // The five predefined members, each with the logins the service gives.
  int LPredefinis = 0;
  for (uint32_t n : t->GetNumerosArticles()) {
    const TypePersonnel& r = t->Article(n);
    if (r.OrigineCreation == OCPe_Utilisateur) continue;
    ++LPredefinis;
    EXPECT_TRUE(b->XiAuthentifiant()->ArticleExiste(r.NumeroAuthentifiant)) << VersUtf8(r.Nom);
    EXPECT_TRUE(b->XiAuthentifiant()->ArticleExiste(r.NumeroAuthentifiantENT)) << VersUtf8(r.Nom);
  }
  EXPECT_EQ(LPredefinis, 5);
  const uint32_t n = t->GetNumeroParIdent(LGarde);
  ASSERT_NE(n, 0u);
  const TypePersonnel& r = t->Article(n);
  EXPECT_EQ(r.Nom, u"Leroy-Martin");
  EXPECT_TRUE(b->XiAuthentifiant()->ArticleExiste(r.NumeroAuthentifiant));
  EXPECT_TRUE(b->XiAuthentifiant()->ArticleExiste(r.NumeroAuthentifiantENT));
  EXPECT_NE(r.NumeroAutorisation, 0u);
  EXPECT_EQ(r.EtatLienUtilisateur, ELU_NonDetermine);
  EXPECT_EQ(t->GetNumeroParIdent(LParti), 0u);
  // No web, workspace or single-sign-on login is left without its holder.
  TXiAuthentifiant* l = b->XiAuthentifiant();
  for (uint32_t a : l->GetNumerosArticles()) {
    if (l->Article(a).GenreAuthentifiant != GAut_ImportENT) {
      EXPECT_NE(l->NbReferencements(a), 0) << a;
    }
  }
}

}  // namespace
}  // namespace essai_personnel_servi
}  // namespace tessaron
