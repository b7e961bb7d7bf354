// A teacher's photo and the hand-over of a historical teacher over the
// served base, called by a logged client of the built server program over
// loopback: the photo a client stores is read back by the photo service,
// replaced by a second one, and still read after a SIGTERM and a restart;
// a teacher created under a historical teacher's name (other case and
// accents) takes his place, the historical teacher gone from the base file.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "essais/RefusEssai.h"
#include "integration/tests/BaseServieEssai.h"
#include "integration/tests/ServeurLanceEssai.h"
#include "school/interfaces/grading/ServiceSco_ProfesseurHistorique.h"
#include "school/interfaces/people/ServiceSco_Professeur.h"
#include "school/model/grading/TablesScoHistoriques.h"
#include "school/model/people/TableSco_Professeur.h"
#include "school/model/settings/TableCP_FichierExterne.h"

namespace tessaron {

using essai::Refus;
namespace essai_photo_historique_servis {
namespace {

using S = essai::TServeurLanceEssai;
using TOctets = std::vector<uint8_t>;

void Affecter(IServiceProfesseur& p, uint32_t n, const TOctets& AOctets) {
  TFluxSerialisable s;
  s.Write(AOctets.data(), int64_t(AOctets.size()));
  const TFluxSerialisable* f = &s;
  p.AffecterPhoto(n, f);
}

TOctets Lire(essai::TClientBaseServie& c, uint32_t n) {
  TFluxSerialisable* f = nullptr;
  c.Service<IServicePhotoProfesseur>()->LirePhoto(n, f);
  std::unique_ptr<TFluxSerialisable> LGarde(f);
  return f ? f->Octets() : TOctets{};
}

TEST(PhotoEtHistoriqueProfesseurServis, LaPhotoEtLHistoriqueSuiventLeProfesseur) {
  S LServeur{essai::ProgrammeServeur()};
  ASSERT_TRUE(LServeur.Demarrer()) << LServeur.Sortie();
  const TOctets LPremiere = {0xFF, 0xD8, 0xFF, 0xE0, 1, 2, 3}, LSeconde = {0xFF, 0xD8, 9, 8};
  uint32_t LProfesseur = 0, LHistorique = 0, LRevenu = 0;
  {
    essai::TClientBaseServie c(LServeur);
    auto p = c.Service<IServiceProfesseur>();
    ASSERT_EQ(Refus([&] { p->Creer(u"Martin", u"Anne", LProfesseur); }), "(rien)");
    ASSERT_EQ(Refus([&] { Affecter(*p, LProfesseur, LPremiere); }), "(rien)");
    EXPECT_EQ(Lire(c, LProfesseur), LPremiere);
    ASSERT_EQ(Refus([&] { Affecter(*p, LProfesseur, LSeconde); }), "(rien)");
    EXPECT_EQ(Lire(c, LProfesseur), LSeconde);

    auto h = c.Service<IServiceProfesseurHistorique>();
    ASSERT_EQ(Refus([&] { h->Creer(u"Lefèvre", u"Hélène", 0, LHistorique); }), "(rien)");
    ASSERT_EQ(Refus([&] { p->Creer(u"LEFEVRE", u"helene", LRevenu); }), "(rien)");
  }
  EXPECT_EQ(LServeur.Arreter(), 0) << LServeur.Sortie();
  ASSERT_TRUE(LServeur.Demarrer()) << LServeur.Sortie();
  {
    essai::TClientBaseServie c(LServeur);
    EXPECT_EQ(Lire(c, LProfesseur), LSeconde);
  }
  EXPECT_EQ(LServeur.Arreter(), 0) << LServeur.Sortie();

  essai::TBaseServieRelue b(LServeur);
  ASSERT_EQ(b.Erreur, "");
  const uint32_t n = b->XiProfesseur()->GetNumeroParIdent(LProfesseur);
  ASSERT_NE(n, 0u);
  // One file for the photo, the first one gone.
  const uint32_t f = b->XiProfesseur()->Article(n).NumeroFichierExternePhoto;
  ASSERT_NE(f, 0u);
  int LPhotos = 0;
  for (uint32_t x : b->XiFichierExterne()->GetNumerosArticles())
    LPhotos += b->XiFichierExterne()->Article(x).CheminRelatif.starts_with(u"ENSEIGNANTS\\");
  EXPECT_EQ(LPhotos, 1);
  EXPECT_NE(b->XiProfesseur()->GetNumeroParIdent(LRevenu), 0u);
  EXPECT_EQ(b->XiProfesseurHistorique()->GetNumeroParIdent(LHistorique), 0u);
}

}  // namespace
}  // namespace essai_photo_historique_servis
}  // namespace tessaron
