// The actors of incidents (victims, witnesses). Index 1 Nom unique, 2
// OrigineCreation holding the example rows only (GetNumeroStd); the example
// rows may be changed or deleted like a user's.
#pragma once

#include <cstdint>

#include "foundation/noyau/Chaine.h"
#include "school/model/core/TableSco.h"

namespace tessaron {

// The origin of a dossier actor: a user's, or one of the three predefined.
enum TypeOrigineCreationActeurDossier : uint8_t {
  OCAD_Utilisateur,
  OCAD_Expl_LEleve,
  OCAD_Expl_UnProfesseur,
  OCAD_Expl_UnAutreEleve
};
TS_DECRIRE_ENUM(TypeOrigineCreationActeurDossier, OCAD_Utilisateur, OCAD_Expl_LEleve,
                OCAD_Expl_UnProfesseur, OCAD_Expl_UnAutreEleve)
struct TypeActeurDossier {
  uint32_t Ident = 0;
  TypeOrigineCreationActeurDossier OrigineCreation = OCAD_Utilisateur;
  UString Nom;
};
TS_DECRIRE_RECORD(TypeActeurDossier, (Ident, OrigineCreation, Nom))

class TXiActeurDossier_Base : public TXiSco<TypeActeurDossier> {
 public:
  TS_CLASSE(TXiActeurDossier_Base, TXiSco<TypeActeurDossier>)
  TXiActeurDossier_Base() {
    CreerIndex(true, {u"Nom"});
    DeclarerIndexOrigine(CreerIndexDeclare({u"OrigineCreation"},
                                           &TXiActeurDossier_Base::FiltreIndexOrigineCreation));
  }
  virtual TypeModeIndexation FiltreIndexOrigineCreation(
      const TypeActeurDossier& AEnregistrement) const = 0;

 protected:
  ~TXiActeurDossier_Base() override = default;
};

class TXiActeurDossier : public TXiActeurDossier_Base {
 public:
  TS_CLASSE(TXiActeurDossier, TXiActeurDossier_Base)
  TXiActeurDossier() = default;
  TypeModeIndexation FiltreIndexOrigineCreation(
      const TypeActeurDossier& AEnregistrement) const override {
    return AEnregistrement.OrigineCreation == OCAD_Utilisateur ? modeNonIndexe : modeUnique;
  }

 protected:
  ~TXiActeurDossier() override = default;
};

}  // namespace tessaron
