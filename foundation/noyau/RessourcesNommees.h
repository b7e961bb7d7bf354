// Files compiled into the program under a name (the CMake function
// tessaron_ressources), found by name at run time. Names compare without
// regard to ASCII case, as the platform's resource names do. Registration
// happens in static initialisers; lookups may come from any thread after.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/noyau/Chaine.h"
#include "foundation/noyau/Exceptions.h"
#include "foundation/noyau/FluxTexte.h"

namespace tessaron {

// "Ressource %s non trouvée".
TS_DECLARER_EXCEPTION(EResNotFound, Exception);

struct TRessourceNommee {
  std::string_view Nom;
  const uint8_t* Octets = nullptr;
  size_t Taille = 0;

  std::string_view Contenu() const { return {reinterpret_cast<const char*>(Octets), Taille}; }
};

class TRessourcesNommees {
 public:
  // The resource of that name, nil when there is none.
  static const TRessourceNommee* Trouver(std::string_view ANom) noexcept;
  static const TRessourceNommee* Trouver(UStringView ANom) noexcept;
  // The resource of that name; raises EResNotFound when there is none.
  static const TRessourceNommee& Obtenir(UStringView ANom);
  // Every name, sorted without regard to case.
  static std::vector<std::string_view> Noms();

  // A text made at run time (a description generated at start) held under a
  // name: it replaces an earlier one made so, never a compiled-in resource
  // (EInvalidOperation). The bytes stay for the process's life, so earlier
  // lookups stay valid.
  static void EnregistrerTexte(std::string_view ANom, std::string AOctets);

  // Called by the generated sources. A second resource of a name already
  // held is an anomaly: the first stays (the build refuses such pairs).
  static void Enregistrer(const TRessourceNommee& ARessource) noexcept;
};

// The read-only text stream over the named resource (LireContenu skips a
// byte-order mark); raises EResNotFound when there is none.
std::unique_ptr<TRessourceTexte> OuvrirRessourceTexte(UStringView ANom);

// What a generated source declares at namespace scope to register its bytes.
struct TEnregistrementRessource {
  TEnregistrementRessource(std::string_view ANom, const void* AOctets, size_t ATaille) noexcept {
    TRessourcesNommees::Enregistrer({ANom, static_cast<const uint8_t*>(AOctets), ATaille});
  }
};

}  // namespace tessaron
