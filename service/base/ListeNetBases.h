// The open bases of the server by rank, and the data server's note of the
// base a client connection works on: the least of them that the orders of
// the school base use. The server registers its list in the service locator
// under IListeNetBases, and its data server under
// IGestionBaseDemandeeConnexion. Main thread only.
#pragma once

#include <cstdint>

#include "foundation/objets/ObjetInterfacable.h"

namespace tessaron {

class TNetBase;

// The kind of base a client connection works on.
enum TypeGenreBaseDemandeePourConnexion : uint8_t {
  GBDPC_Nul,
  GBDPC_BasePubliee,
  GBDPC_BaseAnneePrecedente,
  GBDPC_BaseArchive,
  GBDPC_BaseSauvegarde
};

struct IListeNetBases : public virtual IInterface {
  TS_INTERFACE(IListeNetBases, "{10483759-89F9-4461-B50E-E14FAD1AE106}");
  // The stored base of rank ARang (held by the list); nil when none.
  virtual TNetBase* NetBaseDeRang(int32_t ARang) = 0;
  // A new base object at ARang, made by the default instanciator, with its
  // stored form, which it answers (held by the list). Raises when the rank
  // is taken.
  virtual TNetBase* CreerNetBase(int32_t ARang) = 0;
  // Removes the base of ARang from the list (nothing when none).
  virtual void SupprimerRang(int32_t ARang) = 0;
};

struct IGestionBaseDemandeeConnexion : public virtual IInterface {
  TS_INTERFACE(IGestionBaseDemandeeConnexion, "{FE055B4C-9375-411B-9CA7-E2A830C1D534}");
  // The connection AIdentConnexion works on a base of that kind and name.
  virtual void GestionGenreBaseDemandee(int32_t AIdentConnexion,
                                        TypeGenreBaseDemandeePourConnexion AGenre,
                                        const UString& ANom) = 0;
};

}  // namespace tessaron
