// The repair of a login that several holders share: every holder gets a
// login of its own carrying the shared name and password, the names made
// unique by a counter when a service refuses one, and the shared record
// goes. Every change goes through the holders' and the logins' services.
// Main thread only.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "foundation/noyau/Chaine.h"
#include "school/model/people/TableSco_Authentifiant.h"

namespace tessaron {

class TBaseXiSco;

// Refusals of a name tried on one holder before it keeps the fresh login
// it was given.
inline constexpr int CNbMaxEssaisNomAuthentifiant = 100;

class TDuplicateurAuthentifiant {
 public:
  explicit TDuplicateurAuthentifiant(int AMaxEssais = CNbMaxEssaisNomAuthentifiant)
      : FMaxEssais(AMaxEssais) {}
  void DupliquerLAuthentifiant(uint32_t ANumeroAuthentifiant, TBaseXiSco* ABaseXiSco);
  // The holders of the last call whose every name was refused up to the
  // bound: they keep their fresh login. Table class and record number.
  struct TTitulaire {
    const char16_t* Table;
    uint32_t Numero;
  };
  const std::vector<TTitulaire>& TitulairesABout() const { return FABout; }

 private:
  int FMaxEssais;
  TBaseXiSco* FBaseXiSco = nullptr;
  uint32_t FNumeroAuthentifiant = 0;
  TypeAuthentifiant FAuthentifiant;
  std::map<int, std::vector<uint32_t>> FDictionnaireReferencant;
  std::map<int, std::map<uint32_t, TypeGenreAuthentifiant>> FDictionnaireGenre;
  std::vector<TTitulaire> FABout;
};

}  // namespace tessaron
