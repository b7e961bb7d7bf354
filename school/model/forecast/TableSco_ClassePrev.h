// The forecast classes: a unique name and a level. Beside its rows the
// table keeps the article number of the initial forecast class (the class of
// empty name, set by the base's initial-records manager), which can be
// neither modified nor deleted; 0 until set, and again after Vider.
#pragma once

#include <cstdint>
#include <vector>

#include "school/model/core/TableSco.h"
#include "school/model/structure/TableSco_Niveau.h"

namespace tessaron {

struct TypeClassePrev {
  uint32_t Ident = 0;
  UString Nom;  // unique
  uint32_t NumeroNiveau = 0;
};
TS_DECRIRE_RECORD(TypeClassePrev, (Ident, Nom, NumeroNiveau))

class TXiClassePrev_Base : public TXiSco<TypeClassePrev> {
 public:
  TS_CLASSE(TXiClassePrev_Base, TXiSco<TypeClassePrev>)
  // The levels (none: not checked).
  explicit TXiClassePrev_Base(TXiNiveau* ANiveaux);
  void DeclarerReferencements() override;

  TIndexComparaison_* IndexNom() const { return FIndexNom; }
  TIndexComparaison_* IndexNiveau() const { return FIndexNiveau; }

 protected:
  ~TXiClassePrev_Base() override = default;

 private:
  TXiNiveau* FNiveaux;
  TIndexComparaison_* FIndexNom;
  TIndexComparaison_* FIndexNiveau;
};

class TXiClassePrev : public TXiClassePrev_Base {
 public:
  TS_CLASSE(TXiClassePrev, TXiClassePrev_Base)
  explicit TXiClassePrev(TXiNiveau* ANiveaux) : TXiClassePrev_Base(ANiveaux) {}

  // False for the initial forecast class.
  bool PeutModifier(uint32_t ANumero) override;
  bool PeutSupprimer(uint32_t ANumero) override;

  uint32_t NumeroClassePrevInitiale() const { return NumeroDesigne(0); }
  void SetNumeroClassePrevInitiale(uint32_t ANumero) { DesignerNumero(0, ANumero); }

  std::vector<uint32_t> ListerParNiveau(uint32_t ANumeroNiveau);
  // The row of exactly that name; 0 when none.
  uint32_t ChercherParNom(UStringView ANom);
  // Raises EExceptionArticleInexistant when absent.
  uint32_t GetNumeroNiveau(uint32_t ANumero) const;

 protected:
  ~TXiClassePrev() override = default;
};

}  // namespace tessaron
