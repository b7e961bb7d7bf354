// The teachers attached to the establishments of the school-life side. The
// teachers' reserved empty teacher is forbidden.
#pragma once

#include <cstdint>
#include <vector>

#include "school/model/core/TableSco.h"

namespace tessaron {

class TXiEtablissement;
class TXiProfesseur;

struct TypeRelationProfesseurEtablissementVS {
  uint32_t Ident = 0;
  uint32_t NumeroProfesseur = 0;
  uint32_t NumeroEtablissement = 0;
};
TS_DECRIRE_RECORD(TypeRelationProfesseurEtablissementVS,
                  (Ident, NumeroProfesseur, NumeroEtablissement))

class TXiRelationProfesseurEtablissementVS_Base
    : public TXiSco<TypeRelationProfesseurEtablissementVS> {
 public:
  TS_CLASSE(TXiRelationProfesseurEtablissementVS_Base,
            TXiSco<TypeRelationProfesseurEtablissementVS>)
  // Either table may be none (nothing checked against it).
  TXiRelationProfesseurEtablissementVS_Base(TXiEtablissement* AEtablissements,
                                            TXiProfesseur* AProfesseurs);
  // Both required.
  void DeclarerReferencements() override;
  // The teachers' empty teacher, once it is set.
  void DeclarerValeursInterdites() override;

 protected:
  ~TXiRelationProfesseurEtablissementVS_Base() override = default;

  TXiEtablissement* FEtablissements;
  TXiProfesseur* FProfesseurs;
  TIndexComparaison_* FIndexProfesseurEtablissement;
  TIndexComparaison_* FIndexEtablissementProfesseur;
};

class TXiRelationProfesseurEtablissementVS : public TXiRelationProfesseurEtablissementVS_Base {
 public:
  TS_CLASSE(TXiRelationProfesseurEtablissementVS, TXiRelationProfesseurEtablissementVS_Base)
  using TXiRelationProfesseurEtablissementVS_Base::TXiRelationProfesseurEtablissementVS_Base;

  // 0 when none.
  uint32_t TrouverRelation(uint32_t AProfesseur, uint32_t AEtablissement);
  // In the order of the other number.
  std::vector<uint32_t> ListerParProfesseur(uint32_t AProfesseur);
  std::vector<uint32_t> ListerParEtablissement(uint32_t AEtablissement);

 protected:
  ~TXiRelationProfesseurEtablissementVS() override = default;
};

}  // namespace tessaron
