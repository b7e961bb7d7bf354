// TTranslateurCle: for one import, the numbers of another base's records
// mapped to the numbers of the matching records here, one map per table,
// keyed by the table's class name. Main thread only.
#pragma once

#include <cstdint>
#include <map>

#include "foundation/noyau/Chaine.h"
#include "foundation/objets/Associations.h"

namespace tessaron {

class TCustomXi;

class TTranslateurCle {
 public:
  // Maps AAncien to ANouveau in ACle's map (made on first use); a later
  // call for the same AAncien replaces the value. ANouveau 0 maps nothing.
  void Ajouter(const UString& ACle, uint32_t AAncien, uint32_t ANouveau);
  // False when ACle has no map or AAncien is not in it.
  bool Traduire(const UString& ACle, uint32_t AAncien, uint32_t& ANouveau) const;
  // Traduire into ANumero, left unchanged when it fails.
  bool TraduireEnPlace(const UString& ACle, uint32_t& ANumero) const;
  // The same, keyed by the class name of ATable.
  void AjouterPourClasse(const TCustomXi* ATable, uint32_t AAncien, uint32_t ANouveau);
  bool TraduireEnPlacePourClasse(const TCustomXi* ATable, uint32_t& ANumero) const;

 private:
  std::map<UString, IPtr<TAssociationCardinalCardinal>> FAssociations;
};

}  // namespace tessaron
