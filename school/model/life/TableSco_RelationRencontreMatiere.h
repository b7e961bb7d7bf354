// The subjects of a meeting: the subject, and the one the user chose to show
// instead (each 0 when none). Index 1 (NumeroRencontre, NumeroMatiere) holds
// a relation with a subject as unique and one without as not unique, so a
// subject is once per meeting and any number of relations may have none;
// index 2 NumeroMatiere and index 3 NumeroMatiereUtilisateur are not unique.
// The meeting is required, both subjects may be empty.
#pragma once

#include <cstdint>
#include <vector>

#include "school/model/core/TableSco.h"

namespace tessaron {

class TXiMatiere;

struct TypeRelationRencontreMatiere {
  uint32_t Ident = 0;
  uint32_t NumeroRencontre = 0;
  uint32_t NumeroMatiere = 0;
  uint32_t NumeroMatiereUtilisateur = 0;
};
TS_DECRIRE_RECORD(TypeRelationRencontreMatiere,
                  (Ident, NumeroRencontre, NumeroMatiere, NumeroMatiereUtilisateur))

class TXiRelationRencontreMatiere_Base : public TXiSco<TypeRelationRencontreMatiere> {
 public:
  TS_CLASSE(TXiRelationRencontreMatiere_Base, TXiSco<TypeRelationRencontreMatiere>)
  // The subjects and meetings (none: not checked).
  explicit TXiRelationRencontreMatiere_Base(TXiMatiere* AMatieres = nullptr,
                                            TXiClientServeur_* ARencontres = nullptr);
  void DeclarerReferencements() override;
  // Index 1's mode of a row: unique with a subject, not unique without.
  virtual TypeModeIndexation DeclarerIndexRencontreMatiere(
      const TypeRelationRencontreMatiere& ARelation) const;

  TXiMatiere* Matieres() const { return FMatieres; }
  TIndexComparaison_* IndexRencontreMatiere() const { return FIndexRencontreMatiere; }
  TIndexComparaison_* IndexMatiere() const { return FIndexMatiere; }
  TIndexComparaison_* IndexMatiereUtilisateur() const { return FIndexMatiereUtilisateur; }

 protected:
  ~TXiRelationRencontreMatiere_Base() override = default;

 private:
  TXiMatiere* FMatieres;
  TXiClientServeur_* FRencontres;
  TIndexComparaison_* FIndexRencontreMatiere;
  TIndexComparaison_* FIndexMatiere;
  TIndexComparaison_* FIndexMatiereUtilisateur;
};

class TXiRelationRencontreMatiere : public TXiRelationRencontreMatiere_Base {
 public:
  TS_CLASSE(TXiRelationRencontreMatiere, TXiRelationRencontreMatiere_Base)
  using TXiRelationRencontreMatiere_Base::TXiRelationRencontreMatiere_Base;

  std::vector<uint32_t> ListerParRencontre(uint32_t ARencontre);
  std::vector<uint32_t> ListerParRencontreEtMatiere(uint32_t ARencontre, uint32_t AMatiere);
  std::vector<uint32_t> ListerParMatiere(uint32_t AMatiere);
  std::vector<uint32_t> ListerParMatiereUtilisateur(uint32_t AMatiere);
  // The subjects shown for the meeting: the user's subject, else the
  // subject, none for a relation naming the empty subject as the user's;
  // without repeats, by the subjects' (Libelle, Code) index when ATrier
  // (existing subjects only), else in increasing number.
  std::vector<uint32_t> ListerMatieresDeRencontre(uint32_t ARencontre, bool ATrier);
  // The non-zero subjects of the meeting's relations, without repeats, in
  // increasing number.
  std::vector<uint32_t> ListerNumerosMatiereDeRencontre(uint32_t ARencontre);
  // The meeting's relations without subject whose user's subject is 0 or the
  // empty subject, in increasing number.
  std::vector<uint32_t> ListerRelationsSansMatiere(uint32_t ARencontre);

 protected:
  ~TXiRelationRencontreMatiere() override = default;
};

}  // namespace tessaron
