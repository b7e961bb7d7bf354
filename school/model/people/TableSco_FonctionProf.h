// The functions of teachers: the users' functions and six predefined ones.
// Beside its rows the table keeps a set of protected functions, which can be
// neither modified nor deleted (advisory: PeutModifier, PeutSupprimer);
// numbers added to the set inside a transaction leave it again when the
// transaction is rolled back.
#pragma once

#include <cstdint>
#include <memory>

#include "school/model/core/TableSco.h"
#include "school/model/people/Type_OrigineCreationFonctionProf.h"

namespace tessaron {

class TEnsembleNumerosArticles;

struct TypeFonctionProf {
  uint32_t Ident = 0;
  TypeOrigineCreationFonctionProf OrigineCreation =
      TypeOrigineCreationFonctionProf::OCFP_Utilisateur;
  UString Libelle;  // unique
};
TS_DECRIRE_RECORD(TypeFonctionProf, (Ident, OrigineCreation, Libelle))

class TXiFonctionProf_Base : public TXiSco<TypeFonctionProf> {
 public:
  TS_CLASSE(TXiFonctionProf_Base, TXiSco<TypeFonctionProf>)
  TXiFonctionProf_Base();
  // The mode of a row in the index of origins.
  virtual TypeModeIndexation FiltreIndexOrigineCreation(
      const TypeFonctionProf& AEnregistrement) const = 0;

  TIndexComparaison_* IndexLibelle() const { return FIndexLibelle; }
  TIndexComparaison_* IndexOrigineCreation() const { return FIndexOrigineCreation; }

 protected:
  ~TXiFonctionProf_Base() override = default;

 private:
  TIndexComparaison_* FIndexLibelle;
  TIndexComparaison_* FIndexOrigineCreation;
};

class TXiFonctionProf : public TXiFonctionProf_Base {
 public:
  TS_CLASSE(TXiFonctionProf, TXiFonctionProf_Base)
  TXiFonctionProf();

  // The predefined functions are unique; a user's is left out.
  TypeModeIndexation FiltreIndexOrigineCreation(
      const TypeFonctionProf& AEnregistrement) const override;
  // False for a protected function.
  bool PeutModifier(uint32_t ANumero) override;
  bool PeutSupprimer(uint32_t ANumero) override;

  void AjouterNumeroProtege(uint32_t ANumero);
  bool EstNumeroProtege(uint32_t ANumero) const;

 protected:
  ~TXiFonctionProf() override;

 private:
  std::unique_ptr<TEnsembleNumerosArticles> FProteges;
};

}  // namespace tessaron
