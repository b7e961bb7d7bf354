// The pupils' service of the served base, called by a logged client of the
// built server program over loopback: a pupil created with its logins and
// exam record, its first name changed, a second one given contact details
// by its setters, is in the base the server keeps, across a SIGTERM and a
// restart; an administration call is refused to the modifying user and
// changes nothing. A whole pupil record and its contact details', sent in
// the stored form through a client's copy of the base, rewrite a pupil.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "bench/EcritureBaseEcole.h"
#include "essais/RefusEssai.h"
#include "integration/tests/BaseServieEssai.h"
#include "integration/tests/ServeurLanceEssai.h"
#include "network/ClientProtocole.h"
#include "school/base/tests/BaseScoEssai.h"
#include "school/interfaces/life/ServiceSco_Eleve.h"
#include "school/model/grading/TablesScoCompetences.h"
#include "school/model/life/TableSco_Eleve.h"
#include "school/model/people/TableSco_Coordonnees.h"
#include "school/model/people/TablesScoAuthentifiants.h"
#include "server/ServiceBasePubliee.h"
#include "service/base/ContexteSerialisationNetBase.h"

namespace tessaron {

using essai::Refus;
namespace essai_eleves_servis {
namespace {

using S = essai::TServeurLanceEssai;

TEST(ElevesServis, UnEleveEtSesAuthentifiantsRestentApresLeRedemarrage) {
  S LServeur{essai::ProgrammeServeur()};
  ASSERT_TRUE(LServeur.Demarrer()) << LServeur.Sortie();
  uint32_t LEleve = 0, LAvecCoordonnees = 0;
  {
    essai::TClientBaseServie c(LServeur);
    auto e = c.Service<IServiceEleve>();
    ASSERT_EQ(Refus([&] { e->Creer(u" Zephyrine ", u"Quillard", 39500, LEleve); }), "(rien)");
    ASSERT_NE(LEleve, 0u);
    EXPECT_EQ(Refus([&] { e->ModifierPrenom(LEleve, u"Quilla"); }), "(rien)");
    // The logins are the administrators': refused to this user.
    EXPECT_NE(Refus([&] { e->AffecterAuthentifiantInitialDeGenre(LEleve, GAut_CAS); }), "(rien)");
    // A pupil no record has: refused while decoding.
    EXPECT_EQ(Refus([&] { e->ModifierPrenom(LEleve + 999, u"X"); }), "Article inexistant");
    // A second pupil's contact details made by its address setter, then its
    // e-mail and mobile.
    ASSERT_EQ(Refus([&] { e->Creer(u"Orsini", u"Maël", 39600, LAvecCoordonnees); }), "(rien)");
    EXPECT_EQ(Refus([&] { e->ModifierAdresse1(LAvecCoordonnees, u"3 rue des Tilleuls"); }),
              "(rien)");
    EXPECT_EQ(Refus([&] { e->ModifierEmail(LAvecCoordonnees, u"mael@exemple.org", true); }),
              "(rien)");
    EXPECT_EQ(Refus([&] { e->ModifierTelephonePortable(LAvecCoordonnees, u"06 12 34 56 78"); }),
              "(rien)");
  }
  ASSERT_TRUE(essai::RedemarreSurSaBase(LServeur));

  essai::TBaseServieRelue b(LServeur);
  ASSERT_EQ(b.Erreur, "");
  const uint32_t n = b->XiEleve()->GetNumeroParIdent(LEleve);
  ASSERT_NE(n, 0u);
  const TypeEleve& r = b->XiEleve()->Article(n);
  EXPECT_EQ(r.Nom, u"Zephyrine");
  EXPECT_EQ(r.Prenom, u"Quilla");
  EXPECT_TRUE(b->XiAuthentifiant()->ArticleExiste(r.NumeroAuthentifiant));
  EXPECT_TRUE(b->XiAuthentifiant()->ArticleExiste(r.NumeroAuthentifiantENT));
  int LBrevets = 0;
  for (uint32_t i : b->XiInfosBrevetEleve()->GetNumerosArticles())
    LBrevets += b->XiInfosBrevetEleve()->Article(i).NumeroEleve == n;
  // Its exam record sits on the third level; a new base has none yet, and
  // a record without its level could not be stored.
  bool LPalier3 = false;
  for (uint32_t i : b->XiPalier()->GetNumerosArticles())
    LPalier3 |= b->XiPalier()->Article(i).Code == u"P3";
  EXPECT_EQ(LBrevets, LPalier3 ? 1 : 0);

  const uint32_t o = b->XiEleve()->GetNumeroParIdent(LAvecCoordonnees);
  ASSERT_NE(o, 0u);
  EXPECT_EQ(b->XiEleve()->Article(o).Prenom, u"Maël");
  const uint32_t c = b->XiEleve()->Article(o).NumeroCoordonnees;
  ASSERT_TRUE(b->XiCoordonnees()->ArticleExiste(c));
  const TypeCoordonnees& LCoordonnees = b->XiCoordonnees()->Article(c);
  EXPECT_EQ(LCoordonnees.Adresse1, u"3 rue des Tilleuls");
  EXPECT_EQ(LCoordonnees.Email, u"mael@exemple.org");
  EXPECT_EQ(LCoordonnees.TelephonePortable.Numero, u"06 12 34 56 78");
  EXPECT_EQ(r.NumeroCoordonnees, 0u);
}

// Whole records over TCP: a pupil's record and its contact details',
// written in the stored form against the client's copy of the base, rewrite
// the pupil and its contact details; a setter then changes a field; all is
// there after a restart. (The answer names only rows the copy holds: a
// client's copy learns new rows from the server's broadcasts.)
TEST(ElevesServis, UnEleveRecritSurModeleAvecSesCoordonnees) {
  S LServeur{essai::ProgrammeServeur()};
  ASSERT_TRUE(LServeur.Demarrer()) << LServeur.Sortie();
  uint32_t LEleve = 0;
  {
    essai::TClientBaseServie c(LServeur);
    auto e = c.Service<IServiceEleve>();
    ASSERT_EQ(Refus([&] { e->Creer(u"Vasseur", u"Ilona", 39700, LEleve); }), "(rien)");
    ASSERT_EQ(Refus([&] { e->ModifierAdresse1(LEleve, u"1 rue Basse"); }), "(rien)");
  }
  ASSERT_EQ(LServeur.Arreter(), 0) << LServeur.Sortie();
  const std::filesystem::path LFichierCopie = LServeur.Instance / "CopieClient.kiv";
  std::filesystem::copy_file(LServeur.Instance / "Bases/Tessaron.kiv", LFichierCopie);
  essai::TBaseServieRelue LCopie(LFichierCopie);
  ASSERT_EQ(LCopie.Erreur, "");
  const uint32_t LNumeroCopie = LCopie->XiEleve()->GetNumeroParIdent(LEleve);
  ASSERT_NE(LNumeroCopie, 0u);
  TypeEleve m = LCopie->XiEleve()->Article(LNumeroCopie);
  ASSERT_NE(m.NumeroCoordonnees, 0u);
  TypeCoordonnees k = LCopie->XiCoordonnees()->Article(m.NumeroCoordonnees);
  m.Prenom2 = u"Maud";
  k.Adresse1 = u"12 chemin des Vignes";
  k.Email = u"ilona@exemple.org";

  ASSERT_TRUE(LServeur.Demarrer()) << LServeur.Sortie();
  {
    essai::TClientBaseServie c(LServeur);
    TListeProxiesServicesInvocables LRecus;
    ASSERT_EQ(Refus([&] {
                c.Client.RecupererProxies(1, c.Liste, 2, LRecus,
                                          Nouveau<TContexteSerialisationNetBase>(LCopie.Net()));
              }),
              "(rien)");
    const auto e = As<IServiceEleve>(LRecus.GetProxy(IServiceEleve::IID));
    ASSERT_TRUE(e);
    ASSERT_EQ(Refus([&] {
                e->ModifierSurModeleAvecCoordonnees(LNumeroCopie, m, k, false, false, false, false,
                                                    false);
              }),
              "(rien)");
    EXPECT_EQ(m.Prenom2, u"Maud");
    EXPECT_EQ(Refus([&] { c.Service<IServiceEleve>()->ModifierAdresse2(LEleve, u"Bâtiment B"); }),
              "(rien)");
  }
  ASSERT_TRUE(essai::RedemarreSurSaBase(LServeur));

  essai::TBaseServieRelue b(LServeur);
  ASSERT_EQ(b.Erreur, "");
  const uint32_t n = b->XiEleve()->GetNumeroParIdent(LEleve);
  ASSERT_NE(n, 0u);
  const TypeEleve& r = b->XiEleve()->Article(n);
  EXPECT_EQ(r.Prenom2, u"Maud");
  EXPECT_TRUE(b->XiAuthentifiant()->ArticleExiste(r.NumeroAuthentifiant));
  ASSERT_TRUE(b->XiCoordonnees()->ArticleExiste(r.NumeroCoordonnees));
  const TypeCoordonnees& LCoordonnees = b->XiCoordonnees()->Article(r.NumeroCoordonnees);
  EXPECT_EQ(LCoordonnees.Adresse1, u"12 chemin des Vignes");
  EXPECT_EQ(LCoordonnees.Adresse2, u"Bâtiment B");
  EXPECT_EQ(LCoordonnees.Email, u"ilona@exemple.org");
}

}  // namespace
}  // namespace essai_eleves_servis
}  // namespace tessaron
