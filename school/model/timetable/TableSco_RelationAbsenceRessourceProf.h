// The teachers who go with an absent group, class or class part: one row
// per (absence, teacher).
#pragma once

#include <cstdint>
#include <vector>

#include "school/model/core/TableSco.h"

namespace tessaron {

class TXiAbsenceRessource;

struct TypeRelationAbsenceRessourceProf {
  uint32_t Ident = 0;
  uint32_t NumeroAbsenceRessource = 0;
  uint32_t NumeroProf = 0;
};
TS_DECRIRE_RECORD(TypeRelationAbsenceRessourceProf, (Ident, NumeroAbsenceRessource, NumeroProf))

class TXiRelationAbsenceRessourceProf : public TXiSco<TypeRelationAbsenceRessourceProf> {
 public:
  TS_CLASSE(TXiRelationAbsenceRessourceProf, TXiSco<TypeRelationAbsenceRessourceProf>)
  TXiRelationAbsenceRessourceProf(TXiAbsenceRessource* AAbsences, TXiClientServeur_* AProfesseurs);
  void DeclarerReferencements() override;

  TIndexComparaison_* IndexAbsenceProf() const { return FIndexAbsenceProf; }
  TIndexComparaison_* IndexProfAbsence() const { return FIndexProfAbsence; }

  // The relation, 0 when none.
  uint32_t ChercherRelationAbsenceProf(uint32_t AAbsence, uint32_t AProf);
  std::vector<uint32_t> ListerRelationsDAbsence(uint32_t AAbsence);
  std::vector<uint32_t> ListerRelationsDeProf(uint32_t AProf);
  // The teachers of an absence of a group, class or class part, in index
  // order; none for another kind. Raises EExceptionArticleInexistant when
  // the absence is absent. The list is emptied first.
  void ProfsAccompagnateurs(uint32_t AAbsence, std::vector<uint32_t>& AProfs);

 protected:
  ~TXiRelationAbsenceRessourceProf() override = default;

 private:
  TXiAbsenceRessource* FAbsences;
  TXiClientServeur_* FProfesseurs;
  TIndexComparaison_* FIndexAbsenceProf;
  TIndexComparaison_* FIndexProfAbsence;
};

}  // namespace tessaron
