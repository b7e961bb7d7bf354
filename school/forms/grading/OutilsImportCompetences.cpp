// The competence framework file as the level-pillar links reload it: one
// pillar at a time through the base's importer (depth 3: down to the
// sub-items), existing records brought up to the file. A local object of
// the base's list of service proxies. Main thread, like the base.
#include "school/base/OutilsImportCompetences.h"

#include "invocation/ProxyServiceLocal.h"
#include "school/base/BaseXiSco.h"
#include "school/base/ServicesInscrits.h"
#include "school/forms/grading/FormesScoCompetencesImport.h"

namespace tessaron {

namespace {

constexpr int32_t KProfondeurSousItems = 3;

class TOutilsImportCompetences : public TObjetInterfacable,
                                 public virtual IOutilsImportCompetences {
 public:
  TS_CLASSE(TOutilsImportCompetences, TObjetInterfacable)
  TS_INTERFACES(IOutilsImportCompetences)
  explicit TOutilsImportCompetences(TBaseXiSco* ABase) : TObjetInterfacable(true), FBase(ABase) {}

  bool ImporterPilier(const UString& ACode) override {
    IPtr<TImportateurCompetences> i =
        TImportateurCompetenceFactrory::GetImportateurCompetence(FBase, false, true);
    if (!i) return false;
    i->ImporterPilier(ACode, KProfondeurSousItems);
    return true;
  }

 private:
  TBaseXiSco* FBase;
};

}  // namespace

[[maybe_unused]] static const bool KOutilsImportCompetencesInscrit = InscrireService(
    u"TOutilsImportCompetences",
    [](TListeProxiesServicesInvocables* AListe, TNetBase*, TBaseXiSco* ABase) {
      IPtr<IProxyServiceInvocable> p = Nouveau<TProxyServiceLocal>(IOutilsImportCompetences::IID);
      IPtr<TOutilsImportCompetences> s = Nouveau<TOutilsImportCompetences>(ABase);
      p->SetService(IPtr<IInterface>(static_cast<IOutilsImportCompetences*>(s.get())));
      AListe->AjouterProxy(p);
    });

}  // namespace tessaron
