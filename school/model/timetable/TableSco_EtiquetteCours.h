// The course labels: the named marks that the timetable shows on a course
// for a week (an absent teacher, a cancellation, a move ...), predefined or
// created by users, each with a wording per resource kind. Index 1 (Raison)
// is unique; index 2 (OrigineCreation) holds one label per predefined origin
// and no user label.
//
// Beside its rows the table keeps the labels that may not be deleted (set
// by the initial-records manager, MarquerNonSupprimable), a set that follows
// the table's transactions.
#pragma once

#include <cstdint>
#include <memory>

#include "school/model/core/TableSco.h"
#include "school/model/timetable/Type_EtiquetteCours.h"
#include "school/model/timetable/Type_OrigineCreationMotifAbsenceRessource.h"
#include "valeurs/GenreRessource.h"

namespace tessaron {

class TEnsembleNumerosArticles;

using TypeLibellesEtiquettesParGenre = TTableauEnum<TypeGenreRessource, UString>;

struct TypeEtiquetteCours {
  uint32_t Ident = 0;
  TypeOrigineCreationEtiquetteCours OrigineCreation = OCEC_Utilisateur;
  UString Raison;  // unique
  UString Code;
  TypeLibellesEtiquettesParGenre Libelles;
};
TS_DECRIRE_RECORD(TypeEtiquetteCours, (Ident, OrigineCreation, Raison, Code, Libelles))

class TXiEtiquetteCours_Base : public TXiSco<TypeEtiquetteCours> {
 public:
  TS_CLASSE(TXiEtiquetteCours_Base, TXiSco<TypeEtiquetteCours>)
  TXiEtiquetteCours_Base();
  // The mode of a row in the index of origins.
  virtual TypeModeIndexation FiltreIndexOrigineCreation(
      const TypeEtiquetteCours& AEnregistrement) const = 0;

  TIndexComparaison_* IndexRaison() const { return FIndexRaison; }
  TIndexComparaison_* IndexOrigineCreation() const { return FIndexOrigineCreation; }

 protected:
  ~TXiEtiquetteCours_Base() override = default;

 private:
  TIndexComparaison_* FIndexRaison;
  TIndexComparaison_* FIndexOrigineCreation;
};

class TXiEtiquetteCours : public TXiEtiquetteCours_Base {
 public:
  TS_CLASSE(TXiEtiquetteCours, TXiEtiquetteCours_Base)
  TXiEtiquetteCours();

  void ValeursParDefaut(TypeEtiquetteCours& AEnregistrement) override;
  // A user's label is left out; every predefined origin is unique.
  TypeModeIndexation FiltreIndexOrigineCreation(
      const TypeEtiquetteCours& AEnregistrement) const override;
  // False for a label marked not deletable.
  bool PeutSupprimer(uint32_t ANumero) override;

  // Exactly: the label of that Raison. Approximately: the first label of
  // index 1 at or above the text's US-ASCII key, when its Raison equals the
  // text trimmed, case and diacritics ignored. 0 when none.
  uint32_t ChercherParRaison(UStringView ARaison, bool AApproche);
  // OCEC_Utilisateur when absent.
  TypeOrigineCreationEtiquetteCours GetOrigineCreation(uint32_t AEtiquette) const;
  // Empty when absent.
  UString GetRaison(uint32_t AEtiquette) const;
  UString GetLibelleParGenre(uint32_t AEtiquette, TypeGenreRessource AGenre) const;
  // Those of GetNumeroStd; empty for OCEC_Utilisateur.
  UString RaisonStd(TypeOrigineCreationEtiquetteCours AOrigine);
  UString LibelleStdParGenre(TypeOrigineCreationEtiquetteCours AOrigine, TypeGenreRessource AGenre);

  // A change of the table: a pending transaction level becomes real first.
  void MarquerNonSupprimable(uint32_t AEtiquette);
  bool EstNonSupprimable(uint32_t AEtiquette) const;

  static TypeOriginesCreationEtiquetteCours OriginesPredefinies();
  // The predefined label of a course whose absences share one motive's
  // status; OCEC_Pre_ATraiter for SMAucun or any other value.
  static TypeOrigineCreationEtiquetteCours OrigineEtiquetteDeStatutMotif(TypeStatutMotif AStatut);

 protected:
  ~TXiEtiquetteCours() override;

 private:
  std::unique_ptr<TEnsembleNumerosArticles> FNonSupprimables;
};

}  // namespace tessaron
