// The media of communication with families, each in one direction (Envoi:
// school to family). Indexes: 1 (Libelle, Envoi) unique: a label once per
// direction; 2 (Ordre, Libelle); 3 (Envoi, Ordre, Libelle); 4
// (OrigineCreation, Envoi), the predefined media only, each once per
// direction. Only a users' medium may be modified or deleted.
#pragma once

#include <cstdint>

#include "foundation/noyau/Chaine.h"
#include "school/model/core/TableSco.h"

namespace tessaron {

enum TypeOrigineCreationMedia : uint8_t {
  OCM_Utilisateur,
  OCM_Pre_Telephone,
  OCM_Pre_Lettre,
  OCM_Pre_Fax,
  OCM_Pre_Mail,
  OCM_Pre_Entretien,
  OCM_Pre_SMS
};
TS_DECRIRE_ENUM(TypeOrigineCreationMedia, OCM_Utilisateur, OCM_Pre_Telephone, OCM_Pre_Lettre,
                OCM_Pre_Fax, OCM_Pre_Mail, OCM_Pre_Entretien, OCM_Pre_SMS)
struct TypeMedia {
  uint32_t Ident = 0;
  TypeOrigineCreationMedia OrigineCreation = OCM_Utilisateur;
  UString Code;
  UString Libelle;
  bool Envoi = false;
  int32_t Ordre = 0;
};
TS_DECRIRE_RECORD(TypeMedia, (Ident, OrigineCreation, Code, Libelle, Envoi, Ordre))

class TXiMedia_Base : public TXiSco<TypeMedia> {
 public:
  TS_CLASSE(TXiMedia_Base, TXiSco<TypeMedia>)
  TXiMedia_Base();
  virtual TypeModeIndexation FiltreIndexOrigineCreation(const TypeMedia& AEnregistrement) const = 0;

 protected:
  ~TXiMedia_Base() override = default;

  TIndexComparaison_* FIndex[4];
};

class TXiMedia : public TXiMedia_Base {
 public:
  TS_CLASSE(TXiMedia, TXiMedia_Base)
  TXiMedia() = default;

  // A users' medium.
  void ValeursParDefaut(TypeMedia& AEnregistrement) override;
  TypeModeIndexation FiltreIndexOrigineCreation(const TypeMedia& AEnregistrement) const override;
  // True only for an existing users' medium.
  bool PeutModifier(uint32_t N) override;
  bool PeutSupprimer(uint32_t N) override;

  // The medium of that label and direction; 0 when none.
  uint32_t TrouverParLibelle(const UString& ALibelle, bool AEnvoi);
  // The predefined medium of that origin and direction; 0 when none and for
  // the users' origin.
  uint32_t TrouverPredefini(TypeOrigineCreationMedia AOrigine, bool AEnvoi);

 protected:
  ~TXiMedia() override = default;

 private:
  bool EstMediaUtilisateur(uint32_t N) const;
};

}  // namespace tessaron
