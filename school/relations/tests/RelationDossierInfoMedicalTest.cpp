// The edit of a pupil's medical items beyond the frame: a pupil without a
// record gets one first; a failing item undoes the whole edit under the
// cancelling policy and, under the others, is not reported to the caller but
// written to the exception journal by Idents, never with a medical text.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "database/tests/BaseTransEssai.h"
#include "school/base/tests/BaseScoEssai.h"
#include "school/base/tests/ReferencesRequisesEssai.h"
#include "school/frame/ServiceDeclare.h"
#include "school/frame/tests/JournalExceptionsEssai.h"
#include "school/interfaces/life/ServiceSco_RelationDossierInfoMedical.h"
#include "school/model/life/TableSco_InfoMedicale.h"
#include "school/model/life/TableSco_RelationDossierInfoMedical.h"
#include "school/relations/tests/DoublesVieScolaireEssai.h"

namespace tessaron {
namespace essai_relation_dossier_info_medical {

class RelationDossierInfoMedical : public ::testing::Test {
 public:
  RelationDossierInfoMedical() {
    TSetupBaseXi::SetBaseTrans(&*Base, Transactions.get());
    TSetupBaseXi::SetListeProxies(&*Base, &Proxies);
    CreerServicesDeclares(&Proxies, nullptr, &*Base);
    essai_vie_scolaire::InscrireDoubles(&Proxies, &*Base);
    S = Proxies.GetService<IServiceRelationDossierInfoMedical>();
    TypeEleve e;
    Base->XiEleve()->ValeursParDefaut(e);
    e.Nom = u"E1";
    E = Refs.Creer(Base->XiEleve(), e);
    for (uint32_t* i : {&X, &Y}) {
      TypeInfoMedicale r;
      Base->XiInfoMedicale()->ValeursParDefaut(r);
      r.Libelle = u"Canari-allergie " + U(std::to_string(Base->XiInfoMedicale()->NbArticles()));
      *i = Refs.Creer(Base->XiInfoMedicale(), r);
    }
  }
  ~RelationDossierInfoMedical() override {
    S = nullptr;
    TSetupBaseXi::SetListeProxies(&*Base, nullptr);
    Proxies.Vider();
    TSetupBaseXi::SetBaseTrans(&*Base, nullptr);
  }
  uint32_t Dossier() const { return Base->XiEleve()->Article(E).NumeroDossierMedical; }
  std::vector<uint32_t> Infos() const {
    std::vector<uint32_t> l;
    if (Dossier() == 0) return l;
    for (uint32_t n : Base->XiRelationDossierInfoMedical()->ListerParDossier(Dossier()))
      l.push_back(Base->XiRelationDossierInfoMedical()->Article(n).NumeroInfoMedicale);
    return l;
  }

  TBaseScoEssai Base;
  IPtr<TBaseTransEssai> Transactions = Nouveau<TBaseTransEssai>(&*Base);
  TListeProxiesServicesInvocables Proxies;
  TReferencesRequisesEssai Refs;
  TJournalExceptionsInscrit Journal;
  IPtr<IServiceRelationDossierInfoMedical> S;
  uint32_t E = 0, X = 0, Y = 0;
};

TEST_F(RelationDossierInfoMedical, UnElevesSansDossierEnRecoitUn) {
  S->ModifierInfosMedicalesDeLEleve(E, std::vector<uint32_t>{X, Y}, {}, OOT_AnnulerSiErreur);
  ASSERT_NE(Dossier(), 0u);
  EXPECT_EQ(Base->XiDossierMedical()->Article(Dossier()).NomMedecin, u"");
  EXPECT_EQ(Infos(), (std::vector<uint32_t>{X, Y}));
  EXPECT_TRUE(Journal.Entrees().empty());
}

TEST_F(RelationDossierInfoMedical, UnElementQuiEchoueSelonLaPolitique) {
  // X twice: its second link is refused by the table.
  const std::vector<uint32_t> LDeuxFois{X, X};
  EXPECT_ANY_THROW(S->ModifierInfosMedicalesDeLEleve(E, LDeuxFois, {}, OOT_AnnulerSiErreur));
  EXPECT_EQ(Dossier(), 0u);
  EXPECT_EQ(Base->XiDossierMedical()->NbArticles(), 0);
  EXPECT_TRUE(Journal.Entrees().empty());

  for (TypeOptionOperationTableau o : {OOT_ContinuerSiErreur, OOT_ContinuerSiErreurRetourSucces}) {
    SCOPED_TRACE(int(o));
    Journal.Entrees().clear();
    S->ModifierInfosMedicalesDeLEleve(E, LDeuxFois, std::vector<uint32_t>{X}, o);
    EXPECT_EQ(Infos(), std::vector<uint32_t>{X});
    ASSERT_EQ(Journal.Entrees().size(), 1u);
    const TJournalExceptionsEssai::TEntree& j = Journal.Entrees()[0];
    EXPECT_EQ(j.Contexte, "IServiceRelationDossierInfoMedical.ModifierInfosMedicalesDeLEleve");
    EXPECT_EQ(j.Message,
              "Ajout non effectué : élève " + std::to_string(Base->XiEleve()->GetIdent(E)) +
                  ", dossier " + std::to_string(Base->XiDossierMedical()->GetIdent(Dossier())) +
                  ", information " + std::to_string(Base->XiInfoMedicale()->GetIdent(X)));
    // The canary: no medical text reaches the journal.
    EXPECT_EQ(j.Message.find("Canari"), std::string::npos);
  }
}

}  // namespace essai_relation_dossier_info_medical
}  // namespace tessaron
