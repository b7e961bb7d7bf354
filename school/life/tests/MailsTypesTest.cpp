// The e-mail models' service: creation and whole change force the school
// product alone and store origin and category as ordinals; a category out of
// range is refused with nothing written.
#include <gtest/gtest.h>

#include <cstdint>

#include "essais/RefusEssai.h"
#include "school/interfaces/life/ServiceSco_MailType.h"
#include "school/life/tests/EleveEssai.h"
#include "school/model/life/TablesScoCourriers.h"

namespace tessaron {
namespace test_mail_type {

TEST(MailType, LesProduitsSontToujoursLeSeulProduitDeLEcole) {
  essai_vie_scolaire::TVieScolaireEssai E;
  IPtr<IServiceMailType> s = E.Service<IServiceMailType>();
  TXiMailType* t = E.Base->XiMailType();
  TypeOptionsVisibiliteMessage v{OVM_Client, OVM_HTTP};
  uint32_t n = 0;
  EXPECT_EQ(s->Creer(OCMT_Utilisateur, CMM_FicheConseils, u"Conseil", u"Objet", u"Corps", v, n),
            nullptr);
  ASSERT_TRUE(t->ArticleExiste(n));
  const TypeProduitsUtilisateurs LEcole{PCV_NEBRIX};
  TypeMailType r = t->Article(n);
  EXPECT_EQ(r.ProduitsUtilisateurs, LEcole);
  EXPECT_EQ(TXiMailType::CategorieModele(r), CMM_FicheConseils);
  EXPECT_EQ(r.Objet, u"Objet");
  EXPECT_EQ(r.OptionsVisibilite, v);

  // Products set by hand are put back by the whole change.
  r.ProduitsUtilisateurs = {PCV_KIV, PCV_QT};
  t->Modifier(n, r);
  EXPECT_EQ(s->Modifier(n, OCMT_Utilisateur, CMM_Divers, u"Divers", u"O2", u"T2", {}), nullptr);
  r = t->Article(n);
  EXPECT_EQ(r.ProduitsUtilisateurs, LEcole);
  EXPECT_EQ(TXiMailType::CategorieModele(r), CMM_Divers);
  EXPECT_EQ(r.Libelle, u"Divers");
  EXPECT_EQ(r.Texte, u"T2");
  EXPECT_TRUE(r.OptionsVisibilite.EstVide());
}

// A category or an origin outside its enumeration: "Valeur hors limites",
// nothing created or changed.
TEST(MailType, UneValeurHorsDeSonEnumerationEstRefusee) {
  essai_vie_scolaire::TVieScolaireEssai E;
  IPtr<IServiceMailType> s = E.Service<IServiceMailType>();
  TXiMailType* t = E.Base->XiMailType();
  uint32_t n = 0;
  s->Creer(OCMT_Utilisateur, CMM_FicheCours, u"Fiche", u"O", u"T", {}, n);
  const auto LCategorie = static_cast<TypeCategorieModeleMail>(5);
  const auto LOrigine = static_cast<TypeOrigineCreationMailType>(1);
  uint32_t m = 0;
  EXPECT_EQ(essai::Refus([&] { s->Creer(OCMT_Utilisateur, LCategorie, u"X", u"", u"", {}, m); }),
            "Valeur hors limites");
  EXPECT_EQ(essai::Refus([&] { s->Creer(LOrigine, CMM_Divers, u"Y", u"", u"", {}, m); }),
            "Valeur hors limites");
  EXPECT_EQ(t->NbArticles(), 1);
  EXPECT_EQ(essai::Refus([&] { s->Modifier(n, OCMT_Utilisateur, LCategorie, u"Z", u"", u"", {}); }),
            "Valeur hors limites");
  EXPECT_EQ(t->Article(n).Libelle, u"Fiche");
}

}  // namespace test_mail_type
}  // namespace tessaron
