// The parent and child courses service of a base, called by the clients
// (IServiceParenteCoursDirect): a son duplicated into the first free
// stretch of its father, the layout of a father's sons anchored or freed,
// fathers turned into simple courses that take over their sons' resources.
//
// DupliquerFils runs in a transaction of its own; CoursPeresEnSimples runs
// each father in a transaction of its own, so that a refused father keeps
// everything it had, and holds the compaction lock and the cleared locked
// weeks of the base for the whole batch, both given back on every exit.
// Rights: every operation modifies ("Base.Modifier"). Main thread only.
#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <span>

#include "school/base/ImplServiceSco_CoursLocal.h"
#include "school/interfaces/timetable/ServiceSco_ParenteCoursDirect.h"

namespace tessaron {

class TServiceParenteCoursDirect : public TServiceAccesCoursDirect,
                                   public virtual IServiceParenteCoursDirect {
 public:
  TS_CLASSE(TServiceParenteCoursDirect, TServiceAccesCoursDirect)
  TS_INTERFACES(IServiceParenteCoursDirect)
  TServiceParenteCoursDirect(TListeProxiesServicesInvocables* AListe, TNetBase* ANetBase,
                             TBaseXiSco* ABase);

  // The new son, 0 (nothing created) when the father has no free stretch.
  // Raises EReferenceInvalide for an absent course, EArgumentInvalide for a
  // course that is not a son, EOperationNonApplicable when the new son
  // cannot be posed (nothing created).
  uint32_t DupliquerFils(const TypeDateEffet& ADateEffet, uint32_t ACoursFils) override;
  // Empty when the change was made.
  TypeRefus AncrerSeancesPere(uint32_t ACours, bool AAncrer) override;
  // The refusals of each father at its position in the list; an exception
  // ends the batch (the father in progress rolled back).
  TypeRefusMultiple CoursPeresEnSimples(const TypeDateEffet& ADateEffet,
                                        std::span<const uint32_t> AListeCoursPeres,
                                        bool AAutoriserDepose,
                                        const TypeDomaine& ADomaine) override;

  // Room relations of a father, by the teacher relation of the father that
  // each goes with: the rooms that every son whose first teacher it is
  // holds.
  using TypeSallesParProf = std::map<uint32_t, std::set<uint32_t>>;

 protected:
  void DeclarerProxies() override;
  // The rooms assigned to the precision groups of their teacher: the
  // precisions of the father loaded, each room relation given to the
  // primary teacher of the group that teacher leads, the precisions saved
  // when one was given. Nothing when the base has no precision service.
  virtual void AffecterSallesAuxGroupesDePrecision(uint32_t APere,
                                                   const TypeSallesParProf& ASalles);

 private:
  // One father of the batch; CODE_REFUS_OK when turned.
  TypeRefus CoursPereEnSimple(const TypeDateEffet& ADateEffet, uint32_t APere,
                              bool AAutoriserDepose, const TypeDomaine& ADomaine);
  // The trial before a placed father turns simple: the simple course fits
  // at the father's place.
  bool SimpleTientALaPlace(const TypeDateEffet& ADateEffet, uint32_t APere, const TypeCours& AP);
  void AjouterSallesMultiples(const TypeDateEffet& ADateEffet, uint32_t APere,
                              const TypeDomaine& ADomaine);
  TypeSallesParProf SallesDesFilsParProf(uint32_t APere);
  void FaireDeLaPlaceAuCours(const TypeDateEffet& ADateEffet, uint32_t ACours);
};

}  // namespace tessaron
