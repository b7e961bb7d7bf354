// The first contact-details setter of an owner makes its article; the
// others change it through the contact-details service.
#include "school/life/CoordonneesDeTitulaire.h"

#include "database/ServiceBaseXi.h"
#include "school/base/BaseXiSco.h"
#include "school/interfaces/people/ServiceSco_Coordonnees.h"

namespace tessaron {

bool DesigneDesCoordonnees(TBaseXiSco* ABase, uint32_t ANumeroCoordonnees) {
  return ANumeroCoordonnees != 0 && ABase->XiCoordonnees()->ArticleExiste(ANumeroCoordonnees);
}

bool FixerChampCoordonnees(TBaseXiSco* ABase, uint32_t& ANumeroCoordonnees,
                           const std::function<void(TypeCoordonnees&)>& ARemplir,
                           const std::function<void(IServiceCoordonnees&, uint32_t)>& AModifier) {
  IPtr<IServiceCoordonnees> s = ServiceRequis<IServiceCoordonnees>(ABase);
  // A number left over from a deleted article fails this test just as 0 does, so the owner gets a
  // new article instead of a change asked on a missing one.
  if (DesigneDesCoordonnees(ABase, ANumeroCoordonnees)) {
    AModifier(*s, ANumeroCoordonnees);
    return false;
  }
  TypeCoordonnees c;
  ABase->XiCoordonnees()->ValeursParDefaut(c);
  if (ARemplir) ARemplir(c);
  // The owner's number is replaced only once CreerSurModele has returned, so a call that raises
  // leaves it as it was.
  uint32_t LCree = 0;
  s->CreerSurModele(c, LCree);
  ANumeroCoordonnees = LCree;
  return true;
}

}  // namespace tessaron
