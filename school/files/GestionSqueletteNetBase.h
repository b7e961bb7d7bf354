// The skeleton manager of a base in service: keeps the skeleton of the
// base's file (its elements cut into blocks with their fingerprints) and
// answers a client's download request with the minimal stream, which holds
// only the blocks that differ from the client's copy, or with the complete
// stream when it cannot. Created by the server's base instanciator and
// attached to the stored base, which asks for a rebuild when the base is put
// in service and after each complete write. Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "database/InterfacesNetBase.h"
#include "foundation/objets/ObjetInterfacable.h"

namespace tessaron {

class TNetBase;
class TSqueletteNetFichier;
class TStream;
struct IDecoupeurDonneesBrutes;

class TGestionSqueletteNetBase : public TObjetInterfacable,
                                 public virtual IGestionSqueletteNetBase {
 public:
  TS_CLASSE(TGestionSqueletteNetBase, TObjetInterfacable)
  TS_INTERFACES(IGestionSqueletteNetBase)
  // ANetBase is not counted (the base holds its manager). Without a cutter,
  // the server's: blocks of 32768 bytes.
  explicit TGestionSqueletteNetBase(TNetBase* ANetBase,
                                    IPtr<IDecoupeurDonneesBrutes> ADecoupeur = nullptr);
  ~TGestionSqueletteNetBase() override;

  // Drops the skeleton, then builds it from the base's file with the layout
  // that reads it; none when that fails (journalled).
  void ReconstruireSquelette() override;
  // The complete stream (AFluxComplet true) when there is no skeleton, no
  // fingerprint, fingerprints that cannot be read or of another size, or the
  // minimal stream cannot be made (traced; journalled when it raised).
  // Writing the complete stream raises on failure, AReponse then unchanged.
  void FabriquerFlux(const std::vector<uint8_t>& AEmpreintes,
                     const std::vector<UString>& ANomsDonnees, std::vector<uint8_t>& AReponse,
                     TTraceFluxMinimal* ATrace, bool& AFluxComplet) override;

  // The current skeleton; nil before the first rebuild or after a failed one.
  const TSqueletteNetFichier* Squelette() const { return FSquelette.get(); }

 private:
  // The minimal stream into AReponse; false when the complete one is needed.
  bool FabriquerFluxMinimal(const std::vector<uint8_t>& AEmpreintes,
                            const std::vector<UString>& ANomsDonnees, TStream& AReponse,
                            TTraceFluxMinimal* ATrace);

  TNetBase* FNetBase;
  IPtr<IDecoupeurDonneesBrutes> FDecoupeur;
  std::unique_ptr<TSqueletteNetFichier> FSquelette;
};

}  // namespace tessaron
