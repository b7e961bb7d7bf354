// The half-day count of a pupil's absence on the grid, as the post-read
// converters, the stored forms and the school-life patchers reach it: a
// local service of the base's list over the absences' query object
// (TRequetesAbsenceEleve::CalculerSurGrille). Main thread, like the base.
#include "invocation/ProxyServiceLocal.h"
#include "school/base/BaseXiSco.h"
#include "school/base/ServicesInscrits.h"
#include "school/interfaces/life/ServiceSco_AbsenceEleveTypes.h"
#include "school/queries/life/RequetesAbsenceEleve.h"

namespace tessaron {

namespace {

class TCalculDJBulletinAbsenceEleve : public TObjetInterfacable,
                                      public virtual ICalculDJBulletinAbsenceEleve {
 public:
  TS_CLASSE(TCalculDJBulletinAbsenceEleve, TObjetInterfacable)
  TS_INTERFACES(ICalculDJBulletinAbsenceEleve)
  explicit TCalculDJBulletinAbsenceEleve(TBaseXiSco* ABase)
      : TObjetInterfacable(true), FBase(ABase) {}

  // 0 and the grid's mode for a missing absence or a base without queries.
  void CalculerSurGrille(uint32_t ANumeroAbsenceEleve, int32_t& ADJBulletin,
                         TypeModeCalculDJBulletin& AMode) override {
    ADJBulletin = 0;
    AMode = DJBrute;
    if (TRequetesAbsenceEleve* q = FBase->RequetesAbsenceEleve())
      ADJBulletin = q->CalculerSurGrille(ANumeroAbsenceEleve, AMode);
  }

 private:
  TBaseXiSco* FBase;
};

}  // namespace

[[maybe_unused]] static const bool KCalculDJBulletinAbsenceEleveInscrit = InscrireService(
    u"TCalculDJBulletinAbsenceEleve",
    [](TListeProxiesServicesInvocables* AListe, TNetBase*, TBaseXiSco* ABase) {
      IPtr<IProxyServiceInvocable> p =
          Nouveau<TProxyServiceLocal>(ICalculDJBulletinAbsenceEleve::IID);
      IPtr<TCalculDJBulletinAbsenceEleve> s = Nouveau<TCalculDJBulletinAbsenceEleve>(ABase);
      p->SetService(IPtr<IInterface>(static_cast<ICalculDJBulletinAbsenceEleve*>(s.get())));
      AListe->AjouterProxy(p);
    });

}  // namespace tessaron
