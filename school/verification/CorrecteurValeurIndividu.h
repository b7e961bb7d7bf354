// The corrector of an author reference (the pair GenreIndividu,
// NumeroIndividu of a record): a broken author becomes the administration
// (GIA_Administratif, 0), written to the table directly. One class for
// every table with an author; each table gives its texts.
#pragma once

#include "database/VerificateurTable.h"
#include "foundation/noyau/ChainesRessources.h"

namespace tessaron {

struct TTextesCorrecteurValeurIndividu {
  const TChaineRessource* Succes;
  const TChaineRessource* Echec;
};

class TCorrecteurValeurIndividu : public TCorrecteurArticle {
 public:
  TS_CLASSE(TCorrecteurValeurIndividu, TCorrecteurArticle)
  // AChamp: the author's number (NumeroIndividu); its kind is the field
  // GenreIndividu of the same record.
  TCorrecteurValeurIndividu(UString AChamp, const TTextesCorrecteurValeurIndividu& ATextes)
      : TCorrecteurArticle(std::move(AChamp)), FTextes(ATextes) {}
  // The inherited check, and a one-byte GenreIndividu field.
  bool Initialiser(TBaseXi* ABase, TXiClientServeur_* ATable) override;
  void Corriger(uint32_t ANumeroArticle, IPtr<IErreur>& AErreur) override;

 private:
  TTextesCorrecteurValeurIndividu FTextes;
  const TInfoChamp* FGenre = nullptr;
};

// "Modification article effectuée" / "Modification article impossible".
extern const TTextesCorrecteurValeurIndividu KTextesValeurIndividuArticle;

// The factory a declaration names (CorrecteurPropre) for the texts ATextes.
template <const TTextesCorrecteurValeurIndividu& ATextes>
IPtr<ICorrecteurArticle> CorrecteurValeurIndividu(const UString& AChamp) {
  return Nouveau<TCorrecteurValeurIndividu>(AChamp, ATextes);
}

}  // namespace tessaron
