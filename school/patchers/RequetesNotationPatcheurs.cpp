// The grading and competence queries the patchers ask, answered by the
// base's own tables and query objects, and their registration in each
// served base's list of service proxies (found in process only). Main
// thread only.
#include "school/patchers/RequetesNotationPatcheurs.h"

#include "foundation/noyau/Ensembles.h"
#include "invocation/ProxyServiceInvocable.h"
#include "invocation/ProxyServiceLocal.h"
#include "school/base/BaseXiSco.h"
#include "school/base/ServicesInscrits.h"
#include "school/model/grading/TableSco_Service.h"
#include "school/model/grading/TablesScoCompetences.h"
#include "school/model/structure/TableSco_Niveau.h"
#include "school/queries/grading/RequetesCompetence.h"
#include "school/queries/grading/RequetesServiceNotation.h"

namespace tessaron {

namespace {

std::vector<uint32_t> VersListe(const TypeEnsembleCardinal& AEnsemble) {
  std::vector<uint32_t> v;
  for (uint32_t n : AEnsemble) v.push_back(n);
  return v;
}

class TRequetesNotationPatcheurs : public TObjetInterfacable,
                                   public virtual IRequetesNotationPatcheurs {
 public:
  TS_CLASSE(TRequetesNotationPatcheurs, TObjetInterfacable)
  TS_INTERFACES(IRequetesNotationPatcheurs)
  explicit TRequetesNotationPatcheurs(TBaseXiSco* ABase) : TObjetInterfacable(true), B(ABase) {}

  void ReduireServices(std::vector<uint32_t>& AServices) override {
    TypeEnsembleCardinal LEnsemble, LReduits;
    LEnsemble.Add(std::span<const uint32_t>(AServices));
    B->XiService()->ReduireEnsembleServices(LEnsemble, LReduits);
    AServices = VersListe(LReduits);
  }
  void ServicesRattaches(uint32_t AService, std::vector<uint32_t>& AServices) override {
    AServices = B->XiService()->ListerServicesRattaches(AService);
  }
  void ServicesNotationDEleve(uint32_t AEleve, TDateTime ADebut, TDateTime AFin,
                              std::vector<uint32_t>& AServices) override {
    AServices = VersListe(
        B->RequetesServiceNotation()->EnsembleServicesDeLEleve(AEleve, false, ADebut, AFin));
  }
  void RelationsPalierPilierDeClasse(uint32_t AClasse, std::vector<uint32_t>& ARelations) override {
    ARelations = B->RequetesCompetence()->ListerPaliersPiliersDeLaClasse(AClasse);
  }
  void ServicesDElevePourPilier(uint32_t AEleve, uint32_t APilier,
                                std::vector<uint32_t>& AServices) override {
    AServices = B->RequetesCompetenceEleve()->ListerServicesDuPilierPourEleve(APilier, AEleve);
  }
  void RelationsPilierDEleveAuPalier(uint32_t AEleve, uint32_t APalier,
                                     std::vector<uint32_t>& ARelations) override {
    ARelations =
        B->XiRelationElevePilierDeCompetence()->ListerRelationsDeLEleveSurPalier(AEleve, APalier);
  }
  void SousItemsDePilierAuPalier(uint32_t APilier, uint32_t APalier,
                                 std::vector<uint32_t>& ASousItems) override {
    ASousItems = B->XiSousItem()->ListerSousItemsDuPilierEtPalier(APilier, APalier);
  }
  // The brevet is taken at the end of the predefined level 3e.
  bool NiveauAvecBrevet(uint32_t ANiveau) override {
    const TypeNiveau* n = B->XiNiveau()->TrouverArticle(ANiveau);
    return n && n->OrigineCreation == OCN_Pre_3EME;
  }

 protected:
  ~TRequetesNotationPatcheurs() override = default;

 private:
  TBaseXiSco* B;
};

[[maybe_unused]] const bool KInscrit = InscrireService(
    u"TRequetesNotationPatcheurs",
    [](TListeProxiesServicesInvocables* AListe, TNetBase*, TBaseXiSco* ABase) {
      IPtr<TProxyServiceLocal> p = Nouveau<TProxyServiceLocal>(IRequetesNotationPatcheurs::IID);
      p->SetService(IPtr<IInterface>(Nouveau<TRequetesNotationPatcheurs>(ABase)));
      AListe->AjouterProxy(p);
    });

}  // namespace

}  // namespace tessaron
