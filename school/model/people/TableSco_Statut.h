// The statuses of the teachers' employment: the users' statuses and the
// predefined provisional and permanent ones, which can be neither modified
// nor deleted (advisory: PeutModifier, PeutSupprimer). The permanent status
// is the default of a new teacher; two indexes list the predefined statuses
// first, the higher origin first.
#pragma once

#include <cstdint>

#include "school/model/core/TableSco.h"
#include "school/model/people/Type_OrigineCreationStatutProfesseur.h"

namespace tessaron {

enum TypeStatutProfesseur : uint8_t { STP_Definitif, STP_Provisoire, STP_Aucun };
TS_DECRIRE_ENUM(TypeStatutProfesseur, STP_Definitif, STP_Provisoire, STP_Aucun)

struct TypeStatut {
  uint32_t Ident = 0;
  TypeOrigineCreationStatutProfesseur OrigineCreation = OCST_Utilisateur;
  UString Libelle;  // unique
  TypeStatutProfesseur Statut = STP_Definitif;
};
TS_DECRIRE_RECORD(TypeStatut, (Ident, OrigineCreation, Libelle, Statut))

class TXiStatut_Base : public TXiSco<TypeStatut> {
 public:
  TS_CLASSE(TXiStatut_Base, TXiSco<TypeStatut>)
  TXiStatut_Base();
  // The mode of a row in the index of origins.
  virtual TypeModeIndexation FiltreIndexOrigineCreation(
      const TypeStatut& AEnregistrement) const = 0;

  TIndexComparaison_* IndexLibelle() const { return FIndexLibelle; }
  TIndexComparaison_* IndexOrigineCreation() const { return FIndexOrigineCreation; }
  // Descending origin, then label.
  TIndexComparaison_* IndexOrigineLibelle() const { return FIndexOrigineLibelle; }
  // Descending origin, then kind of status.
  TIndexComparaison_* IndexOrigineStatut() const { return FIndexOrigineStatut; }

 protected:
  ~TXiStatut_Base() override = default;

 private:
  TIndexComparaison_* FIndexLibelle;
  TIndexComparaison_* FIndexOrigineCreation;
  TIndexComparaison_* FIndexOrigineLibelle;
  TIndexComparaison_* FIndexOrigineStatut;
};

class TXiStatut : public TXiStatut_Base {
 public:
  TS_CLASSE(TXiStatut, TXiStatut_Base)
  TXiStatut() : TXiStatut_Base() {}

  // A user's permanent status.
  void ValeursParDefaut(TypeStatut& AEnregistrement) override;
  // The predefined statuses are unique; a user's is left out.
  TypeModeIndexation FiltreIndexOrigineCreation(const TypeStatut& AEnregistrement) const override;
  // False for a predefined status.
  bool PeutModifier(uint32_t ANumero) override;
  bool PeutSupprimer(uint32_t ANumero) override;

  uint32_t GetNumeroStatutDefinitif() { return GetNumeroStd(OCST_Pre_Definitif); }

 protected:
  ~TXiStatut() override = default;
};

}  // namespace tessaron
