// The school services' start-up hooks as the server sets them: the export
// root under the instance, the subjects' dBASE reader on a real file and on
// a damaged one, the course weights' invalidation, and everything unset
// again at shut-down.
#include <gtest/gtest.h>

#include "essais/DossierEssai.h"
#include "foundation/noyau/Exceptions.h"
#include "foundation/objets/DictionnaireExtensions.h"
#include "school/base/tests/BaseScoEssai.h"
#include "school/engine/UtilitaireSco_PoidsCours.h"
#include "school/exchange/FichierDBase.h"
#include "school/interfaces/settings/I_TachesAutoBase.h"
#include "school/structure/DestinationsExport.h"
#include "school/structure/MatiereRegles.h"
#include "school/structure/SuppressionMatiere.h"
#include "server/BranchementsServicesSco.h"

namespace tessaron {
namespace {

class BranchementsServicesSco : public essai::DossierEssai {
 protected:
  void TearDown() override {
    DebrancherServicesSco();
    essai::DossierEssai::TearDown();
  }

  // A "Matieres.dbf" of (MAT, COURT) records.
  std::string EcrireMatieres(const std::vector<std::pair<UString, UString>>& AArticles) {
    auto e = Nouveau<TExportDBase>(u"Matieres.dbf");
    auto LMat = e->AjouterChampChaine(u"MAT", 40, u"");
    auto LCourt = e->AjouterChampChaine(u"COURT", 10, u"");
    e->Commencer();
    for (const auto& [m, c] : AArticles) {
      e->NouvelArticle();
      LMat->AffecterValeur(m, true);
      LCourt->AffecterValeur(c, true);
      e->EcrireArticle();
    }
    IPtr<IFluxImportExport> f;
    e->Terminer(f);
    auto* s = dynamic_cast<TMemoryStream*>(f->GetStream());
    Ecrire("prog/Matieres.dbf", std::string(s->Octets().begin(), s->Octets().end()));
    return Chemin("prog/Matieres.dbf");
  }
};

TEST_F(BranchementsServicesSco, RacineDesExportsSousLInstance) {
  BrancherServicesSco(CheminU("instance"));
  EXPECT_TRUE(Existe("instance/Exports"));
  EXPECT_EQ(RacineExport(), CheminU("instance/Exports"));
  EXPECT_EQ(DossierExportVerifie(u"ENT"), CheminU("instance/Exports/ENT"));
  EXPECT_THROW(DossierExportVerifie(u"../ailleurs"), EArgumentInvalide);
  DebrancherServicesSco();
  EXPECT_THROW(DossierExportVerifie(u"ENT"), EArgumentInvalide);
}

// The console's check of workspace exports and its automatic-import settings
// answer once the server starts, and a second start registers nothing twice.
TEST_F(BranchementsServicesSco, VerificationDesExportsENT) {
  EXPECT_FALSE(GetExtensionTypee<IExportENTPossible>());
  BrancherServicesSco(CheminU("instance"));
  BrancherServicesSco(CheminU("instance"));
  EXPECT_TRUE(GetExtensionTypee<IExportENTPossible>());
  EXPECT_TRUE(GetExtensionTypee<IConfigurationLectureAutoKiV>());
  DebrancherServicesSco();
  EXPECT_FALSE(GetExtensionTypee<IExportENTPossible>());
  EXPECT_FALSE(GetExtensionTypee<IConfigurationLectureAutoKiV>());
}

TEST_F(BranchementsServicesSco, SansDossierDeDonneesAucunDossierDExport) {
  BrancherServicesSco(UString());
  EXPECT_TRUE(RacineExport().empty());
  EXPECT_THROW(DossierExportVerifie(u"ENT"), EArgumentInvalide);
}

TEST_F(BranchementsServicesSco, LecteurDesMatieresDBase) {
  EXPECT_FALSE(LecteurMatieresDbf());
  BrancherServicesSco(CheminU("instance"));
  ASSERT_TRUE(LecteurMatieresDbf());
  const std::string f = EcrireMatieres({{u"ASTRONOMIE", u"ASTRO"}, {u"ÉCONOMIE", u"ÉCO"}});
  const auto r = LecteurMatieresDbf()(f);
  ASSERT_EQ(r.size(), 2u);
  EXPECT_EQ(r[0], (std::pair<UString, UString>{u"ASTRONOMIE", u"ASTRO"}));
  EXPECT_EQ(r[1], (std::pair<UString, UString>{u"ÉCONOMIE", u"ÉCO"}));
  // The subjects service reads the file beside the program through it.
  const auto LDict = RemplirDictMatieres(Chemin("prog/Tessaron"), LecteurMatieresDbf());
  ASSERT_TRUE(LDict.contains(u"ASTRONOMIE"));
  EXPECT_EQ(LDict.at(u"ASTRONOMIE"), u"ASTRO");
}

// The subject deletion's invalidation of the course weights goes to the
// base's cache once the server starts: nothing without a base, a cache or
// an open one.
TEST_F(BranchementsServicesSco, InvalidationDesPoidsDesCours) {
  EXPECT_FALSE(InvalidationPoidsCours());
  BrancherServicesSco(CheminU("instance"));
  ASSERT_TRUE(InvalidationPoidsCours());
  const uint32_t LCours[] = {1, 2};
  EXPECT_NO_THROW(InvalidationPoidsCours()(nullptr, LCours));
  TBaseScoEssai b;
  EXPECT_NO_THROW(InvalidationPoidsCours()(&*b, LCours));
  TCachePoidsCours* c = CreerNonCompte<TCachePoidsCours>(&*b);
  ASSERT_EQ(TCachePoidsCours::DeLaBase(*b), c);
  EXPECT_NO_THROW(InvalidationPoidsCours()(&*b, LCours));
  EXPECT_FALSE(c->EstOuvert());
  DebrancherServicesSco();
  EXPECT_FALSE(InvalidationPoidsCours());
}

TEST_F(BranchementsServicesSco, FichierDesMatieresEndommage) {
  BrancherServicesSco(CheminU("instance"));
  EcrireMatieres({{u"MATHÉMATIQUES", u"MATHS"}});
  const std::string o = Lire("prog/Matieres.dbf");
  Ecrire("prog/Matieres.dbf", o.substr(0, 40));
  EXPECT_THROW(LecteurMatieresDbf()(Chemin("prog/Matieres.dbf")), Exception);
  // The service passes a damaged file over with its own subjects only.
  EXPECT_EQ(RemplirDictMatieres(Chemin("prog/Tessaron"), LecteurMatieresDbf()),
            RemplirDictMatieres(Chemin("prog/Tessaron"), TLecteurMatieresDbf()));
}

}  // namespace
}  // namespace tessaron
