// The MEF, the national courses of study: a code pair, labels, a level, the
// national staging MEF they come from and their numbers of pupils. A new MEF
// takes the forecast's default number of pupils per class.
#pragma once

#include <cstdint>
#include <vector>

#include "school/model/core/TableSco.h"
#include "school/model/settings/ParametresPrevisionnel.h"
#include "school/model/structure/TableSco_Niveau.h"

namespace tessaron {

struct TypeMEF {
  uint32_t Ident = 0;
  UString Matricule;
  UString Code;
  UString Code2;  // (Code, Code2) unique
  UString Libelle;
  UString LibelleLong;
  uint32_t NumeroNiveau = 0;
  uint32_t NumeroMEFGEP = 0;
  uint32_t EffectifParClasse = 0;
  uint32_t EffectifMEF = 0;
  bool CreationManuelle = false;
};
TS_DECRIRE_RECORD(TypeMEF, (Ident, Matricule, Code, Code2, Libelle, LibelleLong, NumeroNiveau,
                            NumeroMEFGEP, EffectifParClasse, EffectifMEF, CreationManuelle))

class TXiMEF_Base : public TXiSco<TypeMEF> {
 public:
  TS_CLASSE(TXiMEF_Base, TXiSco<TypeMEF>)
  // The references' targets (none: not checked).
  TXiMEF_Base(TXiClientServeur_* AMEFGEP, TXiNiveau* ANiveaux);
  void DeclarerReferencements() override;

  // 0 when none.
  uint32_t GetNumeroParCodes(UStringView ACode, UStringView ACode2);
  std::vector<uint32_t> ListerParMEFGEP(uint32_t AMEFGEP);
  // The first; 0 when none.
  uint32_t GetNumeroParMEFGEP(uint32_t AMEFGEP);
  // By code.
  std::vector<uint32_t> ListerParNiveau(uint32_t ANiveau);
  // 0 when absent.
  uint32_t GetNumeroNiveau(uint32_t ANumero) const;

 protected:
  ~TXiMEF_Base() override = default;

 private:
  TXiClientServeur_* FMEFGEP;
  TXiNiveau* FNiveaux;
  TIndexComparaison_* FIndexCodes;
  TIndexComparaison_* FIndexMEFGEP;
  TIndexComparaison_* FIndexLibelleLong;
  TIndexComparaison_* FIndexNiveauCode;
};

class TXiMEF : public TXiMEF_Base {
 public:
  TS_CLASSE(TXiMEF, TXiMEF_Base)
  // AParametres gives a new MEF its pupils per class (none: 0).
  TXiMEF(const IParametresPrevisionnel* AParametres, TXiClientServeur_* AMEFGEP,
         TXiNiveau* ANiveaux)
      : TXiMEF_Base(AMEFGEP, ANiveaux), FParametres(AParametres) {}

  void ValeursParDefaut(TypeMEF& AEnregistrement) override;

 protected:
  ~TXiMEF() override = default;

 private:
  const IParametresPrevisionnel* FParametres;
};

}  // namespace tessaron
