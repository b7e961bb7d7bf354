/*
 * Translates record numbers through one association per key, filled by Ajouter and read by
 * Traduire. The class-based forms use ATable->ClassName() as the key, so a number is found only
 * through a table of the class it was added under.
 */
#include "service/base/TranslateurCle.h"

#include "database/XiObj.h"

namespace tessaron {

void TTranslateurCle::Ajouter(const UString& ACle, uint32_t AAncien, uint32_t ANouveau) {
  // operator[] inserts a null pointer for a new key, and the reference lets the next line fill
  // that entry in place.
  IPtr<TAssociationCardinalCardinal>& a = FAssociations[ACle];
  if (!a) a = Nouveau<TAssociationCardinalCardinal>(0u, false, true);
  a->SetValeur(AAncien, ANouveau);
}

bool TTranslateurCle::Traduire(const UString& ACle, uint32_t AAncien, uint32_t& ANouveau) const {
  const auto it = FAssociations.find(ACle);
  // Presence is tested before the value is read, so ANouveau is left untouched on failure.
  if (it == FAssociations.end() || !it->second->ContientCle(AAncien)) return false;
  ANouveau = it->second->GetValeur(AAncien);
  return true;
}

bool TTranslateurCle::TraduireEnPlace(const UString& ACle, uint32_t& ANumero) const {
  uint32_t n = 0;
  if (!Traduire(ACle, ANumero, n)) return false;
  ANumero = n;
  return true;
}

void TTranslateurCle::AjouterPourClasse(const TCustomXi* ATable, uint32_t AAncien,
                                        uint32_t ANouveau) {
  Ajouter(ATable->ClassName(), AAncien, ANouveau);
}

bool TTranslateurCle::TraduireEnPlacePourClasse(const TCustomXi* ATable, uint32_t& ANumero) const {
  return TraduireEnPlace(ATable->ClassName(), ANumero);
}

}  // namespace tessaron
