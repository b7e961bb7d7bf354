// The staff functions: the users' functions and five predefined ones, which
// the initial-rows step protects (ProtegerArticle): neither modified nor
// deleted, unprotected by Vider, given back by a rollback. The teachers' function
// is a designated number of the table: 0 after Vider or once its row is
// deleted, given back by a rollback.
#pragma once

#include <cstdint>

#include "foundation/noyau/Chaine.h"
#include "school/model/core/TableSco.h"
#include "school/model/core/TablesScoCommun.h"
#include "valeurs/EnumeresModele.h"

namespace tessaron {

struct TypeFonctionPersonnel {
  uint32_t Ident = 0;
  TypeOrigineCreationFonctionPersonnel OrigineCreation = OCFP_Utilisateur;
  UString Nom;  // unique
  TypeGenreFonctionPersonnel GenreFonction = FP_Aucune;
};
TS_DECRIRE_RECORD(TypeFonctionPersonnel, (Ident, OrigineCreation, Nom, GenreFonction))

class TXiFonctionPersonnel : public TXiScoPredefinis<TypeFonctionPersonnel> {
 public:
  TS_CLASSE(TXiFonctionPersonnel, TXiSco<TypeFonctionPersonnel>)
  TXiFonctionPersonnel();

  // The teachers' function (0: none yet), read and set as a number.
  class TNumeroFonctionProfesseur {
   public:
    explicit TNumeroFonctionProfesseur(TXiFonctionPersonnel& ATable) : FTable(ATable) {}
    TNumeroFonctionProfesseur(const TNumeroFonctionProfesseur&) = delete;
    operator uint32_t() const { return FTable.NumeroDesigne(0); }
    TNumeroFonctionProfesseur& operator=(uint32_t ANumero) {
      FTable.DesignerNumero(0, ANumero);
      return *this;
    }

   private:
    TXiFonctionPersonnel& FTable;
  };
  TNumeroFonctionProfesseur NumeroFonctionProfesseur{*this};

  // A user's function of the other kind (FP_Autre).
  void ValeursParDefaut(TypeFonctionPersonnel& AEnregistrement) override;
  // Only the predefined functions, each origin once.
  TypeModeIndexation FiltreIndexOrigineCreation(const TypeFonctionPersonnel& AEnregistrement) const;

  // The exact name; 0 when none.
  uint32_t TrouverParNom(UStringView ANom);
  // A function that exists becomes protected, and the teachers' function
  // when its origin is OCFP_Professeur.
  void ProtegerArticle(uint32_t ANumero);
  // FP_Aucune for a function that does not exist.
  TypeGenreFonctionPersonnel GetGenreFonction(uint32_t ANumero) const;
  bool EstFonctionDeDirection(uint32_t ANumero) const;
  // The function exists and is neither FP_Aucune nor FP_Encadrement.
  bool EstFonctionHorsEncadrement(uint32_t ANumero) const;

  TIndexComparaison_* IndexNom() const { return FIndexNom; }
  TIndexComparaison_* IndexOrigineCreation() const { return FIndexOrigineCreation; }

 protected:
  ~TXiFonctionPersonnel() override = default;

 private:
  TIndexComparaison_* FIndexNom;
  TIndexComparaison_* FIndexOrigineCreation;
};

}  // namespace tessaron
