// The alternations table: in which weeks of the school year a course or a
// course-resource relation takes place (every week, one fortnight out of
// two, a trimester, a semester, an explicit set of weeks). Beside its rows
// the table keeps the article number of each predefined alternation, one per
// origin, registered by whoever finds or creates the row (SetNumeroStd), and
// answers false to PeutModifier and PeutSupprimer for them. Modifier and
// Supprimer themselves do not ask: the services do.
#pragma once

#include <cstdint>
#include <vector>

#include "foundation/noyau/ChainesRessources.h"
#include "school/model/core/TableSco.h"
#include "school/model/structure/Type_OrigineCreationAlternance.h"
#include "valeurs/Domaine.h"

namespace tessaron {

// The place frequencies an alternation covers, one byte: bit n stands for
// the place frequency of rank n, H (every week) 0, QZ1 (week A) 1, QZ2
// (week B) 2.
using TypeChoixFrequencePlace = TEnsemble<uint8_t, 0, 2>;
inline constexpr TypeChoixFrequencePlace CChoixFrequenceH{0};
inline constexpr TypeChoixFrequencePlace CChoixFrequenceQZ1{1};
inline constexpr TypeChoixFrequencePlace CChoixFrequenceQZ2{2};
inline constexpr TypeChoixFrequencePlace CChoixFrequenceQZ{1, 2};

// Codes of the predefined weekly and fortnightly alternations.
TS_RESOURCESTRING(RS_CodeAlternanceH, u"H");
TS_RESOURCESTRING(RS_CodeAlternanceQ, u"Q");
TS_RESOURCESTRING(RS_CodeAlternanceQ1, u"Q1");
TS_RESOURCESTRING(RS_CodeAlternanceQ2, u"Q2");

struct TypeAlternance {
  uint32_t Ident = 0;
  TypeOrigineCreationAlternance OrigineCreation = OCA_Utilisateur;
  UString Code;  // unique, case ignored
  // Weeks counted for the alternation.
  uint32_t Numerateur = 0;
  TypeChoixFrequencePlace ChoixFrequence;
  TypeDomaine DomaineAlternance;
};
TS_DECRIRE_RECORD(TypeAlternance,
                  (Ident, OrigineCreation, Code, Numerateur, ChoixFrequence, DomaineAlternance))

class TXiAlternance_Base : public TXiSco<TypeAlternance> {
 public:
  TS_CLASSE(TXiAlternance_Base, TXiSco<TypeAlternance>)
  TXiAlternance_Base();
  // The mode of a row in the index of origins.
  virtual TypeModeIndexation FiltreIndexOrigineCreation(
      const TypeAlternance& AEnregistrement) const = 0;

  TIndexComparaison_* IndexCode() const { return FIndexCode; }
  TIndexComparaison_* IndexNumerateurCode() const { return FIndexNumerateurCode; }
  TIndexComparaison_* IndexDomaineCode() const { return FIndexDomaineCode; }
  TIndexComparaison_* IndexOrigineCreation() const { return FIndexOrigineCreation; }

 protected:
  ~TXiAlternance_Base() override = default;

 private:
  TIndexComparaison_* FIndexCode;
  TIndexComparaison_* FIndexNumerateurCode;
  TIndexComparaison_* FIndexDomaineCode;
  TIndexComparaison_* FIndexOrigineCreation;
};

class TXiAlternance : public TXiAlternance_Base {
 public:
  TS_CLASSE(TXiAlternance, TXiAlternance_Base)
  TXiAlternance();

  // A user's row, every week, no weeks.
  void ValeursParDefaut(TypeAlternance& AEnregistrement) override;
  // Not a user's row: in the index; a predefined origin: at most one row.
  TypeModeIndexation FiltreIndexOrigineCreation(
      const TypeAlternance& AEnregistrement) const override;
  // False for a predefined row.
  bool PeutModifier(uint32_t ANumero) override;
  bool PeutSupprimer(uint32_t ANumero) override;

  // The registered row of a predefined origin, 0 when none.
  uint32_t GetNumeroStd(TypeOrigineCreationAlternance AOrigine) const;
  // Registers the row of a predefined origin (OCA_Vide .. OCA_PreSiSem_S2);
  // the other origins have none, and are ignored.
  void SetNumeroStd(TypeOrigineCreationAlternance AOrigine, uint32_t ANumero);
  // ANumero is a row registered for an origin.
  bool EstPredefinie(uint32_t ANumero) const;

  // The row of that code (case ignored), 0 when none.
  uint32_t ChercherParCode(UStringView ACode);
  bool TrouverParCode(UStringView ACode, uint32_t& ANumero);
  // The first row of that origin in article-number order; 0 when none, and
  // always for OCA_Utilisateur, whose rows are not in the index.
  uint32_t ChercherParOrigine(TypeOrigineCreationAlternance AOrigine);
  bool TrouverParOrigine(TypeOrigineCreationAlternance AOrigine, uint32_t& ANumero);
  // The empty text when absent.
  UString GetCode(uint32_t ANumero) const;

 protected:
  ~TXiAlternance() override = default;
};

}  // namespace tessaron
