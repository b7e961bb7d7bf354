// The corrector of a broken login reference: the holder gets a fresh login
// of the kind its field stands for, through its own service, never a
// cleared field. Which fields stand for which kind, the corrector's name
// and the holder's service call are the declaration's; every holder
// table's verifier (pupils, responsibles, teachers, staff, inspectors,
// internship masters) declares its own. Main thread only.
#pragma once

#include <cstdint>
#include <span>

#include "database/ServiceBaseXi.h"
#include "database/VerificateurTable.h"
#include "school/model/people/TableSco_Authentifiant.h"

namespace tessaron {

struct TChampAuthentifiant {
  const char16_t* Champ;
  TypeGenreAuthentifiant Genre;
};

// Gives holder ANumero of the base a fresh login of kind AGenre; raises
// when its service refuses.
using TAffecterAuthentifiant = void (*)(TBaseXi* ABase, uint32_t ANumero,
                                        TypeGenreAuthentifiant AGenre);

struct TDeclarationCorrecteurAuthentifiant {
  // The corrector's class name (TCorrecteurAuthentifiantDEleve...).
  const char16_t* Nom;
  std::span<const TChampAuthentifiant> Champs;
  TAffecterAuthentifiant Affecter;
};

// "Modification article effectuée", or "Modification article impossible"
// when the service refuses; nothing for a field the declaration does not
// name. The fresh login's name and password are never in the text.
class TCorrecteurAuthentifiantInitial : public TCorrecteurArticle {
 public:
  TS_CLASSE(TCorrecteurAuthentifiantInitial, TCorrecteurArticle)
  // ADeclaration outlives the corrector.
  TCorrecteurAuthentifiantInitial(const TDeclarationCorrecteurAuthentifiant& ADeclaration,
                                  UString AChamp)
      : TCorrecteurArticle(std::move(AChamp)), FDeclaration(ADeclaration) {}
  void Corriger(uint32_t ANumeroArticle, IPtr<IErreur>& AErreur) override;
  const char16_t* Nom() const { return FDeclaration.Nom; }

 private:
  const TDeclarationCorrecteurAuthentifiant& FDeclaration;
};

// AffecterAuthentifiantInitialDeGenre of the holder's service I.
template <class I>
void AffecterAuthentifiantInitial(TBaseXi* ABase, uint32_t ANumero, TypeGenreAuthentifiant AGenre) {
  ServiceRequis<I>(ABase)->AffecterAuthentifiantInitialDeGenre(ANumero, AGenre);
}

}  // namespace tessaron
