// The translation script of a web space ("traductions.js"): one
// GTraductions.add("key", "text"); line per text, built by a subclass for
// the spaces it serves, cached per space with its checksum (the CRC-32 of
// its UTF-16 bytes in decimal, put into the script's URL: stable across
// restarts and locales). The common texts of the client's script objects and
// the day names (our French table) are provided here. Main thread only.
#pragma once

#include <cstdint>
#include <map>

#include "foundation/noyau/Chaine.h"
#include "foundation/noyau/EnsembleChaines.h"

namespace tessaron {

class TDeclarationFichiersHttp;

class TGestionnaireTraductionHttp {
 public:
  struct TypeValeurTraduction {
    UString Valeur;
    UString CRC32;
  };

  // ADeclarationFichiersHttp: not owned.
  explicit TGestionnaireTraductionHttp(TDeclarationFichiersHttp* ADeclarationFichiersHttp)
      : FDeclarationFichiersHttp(ADeclarationFichiersHttp) {}
  virtual ~TGestionnaireTraductionHttp() = default;
  TGestionnaireTraductionHttp(const TGestionnaireTraductionHttp&) = delete;
  TGestionnaireTraductionHttp& operator=(const TGestionnaireTraductionHttp&) = delete;

  // Empty for a space not translated.
  UString GetPage(uint8_t AEspace);
  UString GetCRC32(uint8_t AEspace);
  void ViderCache() { FValeursTraductions.clear(); }

  // The line of one text, its text escaped.
  static UString LigneTraduction(UStringView ACle, UStringView ATexte);

 protected:
  virtual bool EstEspaceTraduit(uint8_t AEspace) = 0;
  // Fills FPage (through Ajouter) with the space's texts.
  virtual void ConstruirePage(uint8_t AEspace) = 0;

  void Ajouter(UStringView ACle, UStringView ATexte) { FPage += LigneTraduction(ACle, ATexte); }
  // The script base names that the space loads.
  TypeEnsembleString GetListeFichiersJs(uint8_t AEspace);
  // The texts of the common script objects that the space loads.
  void AjouterTextesCommuns(uint8_t AEspace);
  // Seven "Jours" and seven "JoursCourt" lines, from Monday.
  void AjouterJours();

  TDeclarationFichiersHttp* FDeclarationFichiersHttp;
  UString FPage;

 private:
  const TypeValeurTraduction* Valeur(uint8_t AEspace);

  std::map<uint8_t, TypeValeurTraduction> FValeursTraductions;
};

}  // namespace tessaron
