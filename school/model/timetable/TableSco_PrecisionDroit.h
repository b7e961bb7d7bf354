// The rights precisions: a user group, a user, a teacher rights profile or a
// teacher holds a right of a kind on a particular course or room. One row
// per target, holder and right. Holder and target are references by kind
// through the base's association of kind values to tables.
//
// These rows are stored and compared only: nothing here enforces a right;
// the services and the logged users' rights do the checking.
#pragma once

#include <cstdint>
#include <vector>

#include "school/model/core/TableSco.h"
#include "school/model/core/Type_PrecisionDroit.h"

namespace tessaron {

struct TypePrecisionDroit {
  uint32_t Ident = 0;
  TypeGenrePrecisionDroit Genre = GPD_ReservationSalleHebdo;
  TypePrecisionDroitPour Pour;
  TypePrecisionDroitSur Sur;
};
TS_DECRIRE_RECORD(TypePrecisionDroit, (Ident, Genre, Pour, Sur))

class TXiPrecisionDroit_Base : public TXiSco<TypePrecisionDroit> {
 public:
  TS_CLASSE(TXiPrecisionDroit_Base, TXiSco<TypePrecisionDroit>)
  TXiPrecisionDroit_Base();
  void DeclarerReferencements() override;

  // Target, holder, right: unique.
  TIndexComparaison_* IndexSur() const { return FIndexSur; }
  // Holder, right, target.
  TIndexComparaison_* IndexPour() const { return FIndexPour; }
  // Right, holder, target.
  TIndexComparaison_* IndexGenre() const { return FIndexGenre; }

 protected:
  ~TXiPrecisionDroit_Base() override = default;

 private:
  TIndexComparaison_* FIndexSur;
  TIndexComparaison_* FIndexPour;
  TIndexComparaison_* FIndexGenre;
};

class TXiPrecisionDroit : public TXiPrecisionDroit_Base {
 public:
  TS_CLASSE(TXiPrecisionDroit, TXiPrecisionDroit_Base)
  // The tables of the holders' and targets' kinds, kept beside the base's
  // association (the user and user-group copies are reached generically).
  TXiPrecisionDroit(TXiClientServeur_* AAutorisationsProfesseur,
                    TXiClientServeur_* ACopiesGroupeUtilisateur,
                    TXiClientServeur_* ACopiesUtilisateur, TXiClientServeur_* ACours,
                    TXiClientServeur_* AProfesseurs, TXiClientServeur_* ASalles);

  // 0 when none.
  uint32_t Chercher(TypeGenrePrecisionDroitSur AGenreSur, uint32_t ANumeroSur,
                    TypeGenrePrecisionDroitPour AGenrePour, uint32_t ANumeroPour,
                    TypeGenrePrecisionDroit AGenre);
  // The rows on that target, by holder and right.
  std::vector<uint32_t> ListerParSur(uint32_t ANumeroSur, TypeGenrePrecisionDroitSur AGenreSur);
  std::vector<uint32_t> ListerParCours(uint32_t ANumeroCours) {
    return ListerParSur(ANumeroCours, GPDS_Cours);
  }
  // The rows on that target whose right is AGenre.
  std::vector<uint32_t> ListerParSurEtGenre(TypeGenrePrecisionDroit AGenre,
                                            TypeGenrePrecisionDroitSur AGenreSur,
                                            uint32_t ANumeroSur);
  // The rows of that holder, by right and target.
  std::vector<uint32_t> ListerParPour(uint32_t ANumeroPour, TypeGenrePrecisionDroitPour AGenrePour);
  std::vector<uint32_t> ListerParPourEtGenre(const TypePrecisionDroitPour& APour,
                                             TypeGenrePrecisionDroit AGenre);

  TXiClientServeur_* AutorisationsProfesseur() const { return FAutorisationsProfesseur; }
  TXiClientServeur_* CopiesGroupeUtilisateur() const { return FCopiesGroupeUtilisateur; }
  TXiClientServeur_* CopiesUtilisateur() const { return FCopiesUtilisateur; }
  TXiClientServeur_* Cours() const { return FCours; }
  TXiClientServeur_* Professeurs() const { return FProfesseurs; }
  TXiClientServeur_* Salles() const { return FSalles; }

 protected:
  ~TXiPrecisionDroit() override = default;

 private:
  TXiClientServeur_* FAutorisationsProfesseur;
  TXiClientServeur_* FCopiesGroupeUtilisateur;
  TXiClientServeur_* FCopiesUtilisateur;
  TXiClientServeur_* FCours;
  TXiClientServeur_* FProfesseurs;
  TXiClientServeur_* FSalles;
};

}  // namespace tessaron
