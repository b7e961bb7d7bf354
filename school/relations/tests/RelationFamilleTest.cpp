// The filing of elements in sub-families beyond the frame: the family taken
// from the sub-family and its accepted kinds, the refiling of elements of
// one kind (other kinds untouched, a failing element undone alone), the
// copy of one element's filing under each policy.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "database/tests/BaseTransEssai.h"
#include "essais/RefusEssai.h"
#include "school/base/tests/BaseScoEssai.h"
#include "school/base/tests/ReferencesRequisesEssai.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/settings/ServiceSco_RelationFamille.h"
#include "school/model/life/TableSco_Eleve.h"
#include "school/model/settings/TableSco_Famille.h"
#include "school/model/settings/TableSco_RelationFamille.h"
#include "school/model/settings/TableSco_SousFamille.h"
#include "school/model/structure/TableSco_Classe.h"

namespace tessaron {
namespace essai_relation_famille {

using essai::Refus;

// A family of classes only (sub-family SC) and one of pupils and classes
// (SE1, SE2); two classes, two pupils.
class RelationFamille : public ::testing::Test {
 public:
  RelationFamille() {
    TSetupBaseXi::SetBaseTrans(&*Base, Transactions.get());
    TSetupBaseXi::SetListeProxies(&*Base, &Proxies);
    CreerServicesDeclares(&Proxies, nullptr, &*Base);
    S = Proxies.GetService<IServiceRelationFamille>();
    FC = Famille(u"Classes", {FAM_Classe});
    FE = Famille(u"Élèves", {FAM_Eleve, FAM_Classe});
    SC = SousFamille(FC, u"SC");
    SE1 = SousFamille(FE, u"SE1");
    SE2 = SousFamille(FE, u"SE2");
    for (uint32_t* k : {&K1, &K2}) {
      TypeClasse r;
      Base->XiClasse()->ValeursParDefaut(r);
      r.Nom = u"K" + U(std::to_string(Base->XiClasse()->NbArticles()));
      *k = Refs.Creer(Base->XiClasse(), r);
    }
    for (uint32_t* e : {&E1, &E2}) {
      TypeEleve r;
      Base->XiEleve()->ValeursParDefaut(r);
      r.Nom = u"E" + U(std::to_string(Base->XiEleve()->NbArticles()));
      *e = Refs.Creer(Base->XiEleve(), r);
    }
  }
  ~RelationFamille() override {
    S = nullptr;
    TSetupBaseXi::SetListeProxies(&*Base, nullptr);
    Proxies.Vider();
    TSetupBaseXi::SetBaseTrans(&*Base, nullptr);
  }
  uint32_t Famille(const UString& ANom, std::initializer_list<TypeGenreFamille> AGenres) {
    TypeFamille f;
    f.Nom = ANom;
    for (TypeGenreFamille g : AGenres) f.GenresFamille.Inclure(g);
    return Refs.Creer(Base->XiFamille(), f);
  }
  uint32_t SousFamille(uint32_t AFamille, const UString& ANom) {
    TypeSousFamille s;
    s.Nom = ANom;
    s.NumeroFamille = AFamille;
    return Refs.Creer(Base->XiSousFamille(), s);
  }
  uint32_t Classer(uint32_t ASousFamille, TypeGenreFamille AGenre, uint32_t AElement) {
    uint32_t n = 0;
    S->Creer(ASousFamille, AGenre, AElement, n);
    return n;
  }
  // The sub-families the element is filed in, in order.
  std::vector<uint32_t> SousFamillesDe(TypeGenreFamille AGenre, uint32_t AElement) const {
    std::vector<uint32_t> l;
    for (uint32_t r : Base->XiRelationFamille()->ListerRelationsDElement(AElement, AGenre))
      l.push_back(Base->XiRelationFamille()->Article(r).NumeroSousFamille);
    std::sort(l.begin(), l.end());
    return l;
  }
  static std::vector<uint32_t> EnErreur(const IPtr<IResultat>& AResultat) {
    std::vector<uint32_t> l;
    NumerosEnErreurDeResultat(AResultat, l);
    return l;
  }

  TBaseScoEssai Base;
  IPtr<TBaseTransEssai> Transactions = Nouveau<TBaseTransEssai>(&*Base);
  TListeProxiesServicesInvocables Proxies;
  TReferencesRequisesEssai Refs;
  IPtr<IServiceRelationFamille> S;
  uint32_t FC = 0, FE = 0, SC = 0, SE1 = 0, SE2 = 0, K1 = 0, K2 = 0, E1 = 0, E2 = 0;
};

TEST_F(RelationFamille, LaFamilleDoitAccepterLeGenre) {
  struct TCas {
    const char* Nom;
    uint32_t RelationFamille::*SousFamille;
    TypeGenreFamille Genre;
    uint32_t RelationFamille::*Element;
    uint32_t RelationFamille::*Famille;  // nullptr: refused
  };
  const TCas LCas[] = {
      {"classe dans les classes", &RelationFamille::SC, FAM_Classe, &RelationFamille::K1,
       &RelationFamille::FC},
      {"élève dans les classes", &RelationFamille::SC, FAM_Eleve, &RelationFamille::E1, nullptr},
      {"élève dans les élèves", &RelationFamille::SE1, FAM_Eleve, &RelationFamille::E1,
       &RelationFamille::FE},
      {"classe dans les élèves", &RelationFamille::SE1, FAM_Classe, &RelationFamille::K2,
       &RelationFamille::FE},
  };
  for (const TCas& c : LCas) {
    SCOPED_TRACE(c.Nom);
    const uint32_t LAvant = Base->XiRelationFamille()->NbArticles();
    uint32_t n = 0;
    const std::string LRefus =
        Refus([&] { S->Creer(this->*c.SousFamille, c.Genre, this->*c.Element, n); });
    if (!c.Famille) {
      EXPECT_EQ(LRefus, "Modification impossible");
      EXPECT_EQ(Base->XiRelationFamille()->NbArticles(), LAvant);
      continue;
    }
    ASSERT_EQ(LRefus, "(rien)");
    // Only the sub-family was given: the family is the sub-family's.
    EXPECT_EQ(Base->XiRelationFamille()->Article(n).NumeroFamille, this->*c.Famille);
  }
  // A sub-family that does not exist has no family to accept the kind.
  uint32_t n = 0;
  EXPECT_EQ(Refus([&] { S->Creer(0, FAM_Classe, K1, n); }), "Modification impossible");
}

TEST_F(RelationFamille, ReclasserLesElementsDUnGenre) {
  Classer(SE1, FAM_Eleve, E1);
  Classer(SE2, FAM_Eleve, E1);
  Classer(SE1, FAM_Classe, K1);
  const uint32_t LEleves[] = {E1};
  // No new sub-family and none kept: the pupil's filings go, the class's stay.
  EXPECT_FALSE(
      S->MettreAJourSousFamillesElements(FAM_Eleve, LEleves, {}, {}, OOT_ContinuerSiErreur));
  EXPECT_TRUE(SousFamillesDe(FAM_Eleve, E1).empty());
  EXPECT_EQ(SousFamillesDe(FAM_Classe, K1), std::vector<uint32_t>{SE1});

  Classer(SE1, FAM_Eleve, E1);
  const uint32_t LSE1[] = {SE1}, LSE2[] = {SE2}, LSC[] = {SC};
  S->MettreAJourSousFamillesElements(FAM_Eleve, LEleves, LSE2, LSE1, OOT_ContinuerSiErreur);
  EXPECT_EQ(SousFamillesDe(FAM_Eleve, E1), (std::vector<uint32_t>{SE1, SE2}));

  // Kept and new at once: the element fails, undone alone, and is listed.
  const uint32_t LDeux[] = {E1, E2};
  const IPtr<IResultat> r =
      S->MettreAJourSousFamillesElements(FAM_Eleve, LDeux, LSE1, LSE1, OOT_ContinuerSiErreur);
  EXPECT_EQ(EnErreur(r), std::vector<uint32_t>{E1});
  EXPECT_EQ(SousFamillesDe(FAM_Eleve, E1), (std::vector<uint32_t>{SE1, SE2}));
  EXPECT_EQ(SousFamillesDe(FAM_Eleve, E2), std::vector<uint32_t>{SE1});

  // A family refusing pupils under the cancelling policy: the array result
  // raised, nothing changed.
  EXPECT_EQ(Refus([&] {
              S->MettreAJourSousFamillesElements(FAM_Eleve, LDeux, LSC, {}, OOT_AnnulerSiErreur);
            }),
            "Erreur(s) lors de la modification d'un tableau d'articles");
  EXPECT_EQ(SousFamillesDe(FAM_Eleve, E1), (std::vector<uint32_t>{SE1, SE2}));
  EXPECT_EQ(SousFamillesDe(FAM_Eleve, E2), std::vector<uint32_t>{SE1});
}

TEST_F(RelationFamille, CopierLeClassementDUnElement) {
  // An element without filing: nothing to copy, nil or an empty result.
  EXPECT_FALSE(S->CopierArticles(FAM_Eleve, E2, E1, OOT_ContinuerSiErreur));
  const IPtr<IResultat> LVide =
      S->CopierArticles(FAM_Eleve, E2, E1, OOT_ContinuerSiErreurRetourSucces);
  ASSERT_TRUE(LVide);
  EXPECT_TRUE(EnErreur(LVide).empty());
  EXPECT_EQ(Base->XiRelationFamille()->NbArticles(), 0u);

  Classer(SE1, FAM_Eleve, E1);
  const uint32_t LDeja = Classer(SE2, FAM_Eleve, E1);
  Classer(SE2, FAM_Eleve, E2);
  // E2 already in SE2: that copy fails, listed as E1's row; SE1 is copied.
  const IPtr<IResultat> r = S->CopierArticles(FAM_Eleve, E1, E2, OOT_ContinuerSiErreur);
  EXPECT_EQ(EnErreur(r), std::vector<uint32_t>{LDeja});
  EXPECT_EQ(SousFamillesDe(FAM_Eleve, E2), (std::vector<uint32_t>{SE1, SE2}));
  EXPECT_EQ(SousFamillesDe(FAM_Eleve, E1), (std::vector<uint32_t>{SE1, SE2}));
}

}  // namespace essai_relation_famille
}  // namespace tessaron
