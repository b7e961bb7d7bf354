/*
 * Replaces a broken author by the administration. Initialiser finds and checks the kind field, and
 * Corriger then relies on it, so Corriger may run only after Initialiser has returned true.
 */
#include "school/verification/CorrecteurValeurIndividu.h"

#include <cstring>

#include "database/Ressources.h"
#include "school/model/core/Type_GenreIndividuAuteur.h"
#include "school/verification/Ressources.h"

namespace tessaron {

const TTextesCorrecteurValeurIndividu KTextesValeurIndividuArticle{
    &RS_VerifModificationEffectuee, &RS_VerifModificationArticleImpossible};

bool TCorrecteurValeurIndividu::Initialiser(TBaseXi* ABase, TXiClientServeur_* ATable) {
  // Cleared first, so a failed call leaves no field of an earlier table behind.
  FGenre = nullptr;
  if (!TCorrecteurArticle::Initialiser(ABase, ATable)) return false;
  const TInfoChamp* g = ATable->GetInfosChamps().GetInfoChamp(u"GenreIndividu");
  // Corriger copies exactly this many bytes into the field; another size would corrupt or half
  // fill it.
  if (!g || !g->TypeInfo() || g->TypeInfo()->TailleCpp != sizeof(TypeGenreIndividuAuteur))
    return false;
  FGenre = g;
  return true;
}

void TCorrecteurValeurIndividu::Corriger(uint32_t ANumeroArticle, IPtr<IErreur>& AErreur) {
  try {
    // Caught below, so a missing record gives the same text as a refused write.
    if (!FXiObj->ArticleExiste(ANumeroArticle)) throw Exception(Charger(*FTextes.Echec));
    TCustomXi::TBufferTmp LBuffer(FXiObj);
    // The whole record is read first, so that Modifier writes the other fields back unchanged.
    FXiObj->LireArticle(ANumeroArticle, LBuffer.Get());
    const uint32_t LNumero = 0;
    const TypeGenreIndividuAuteur LGenre = GIA_Administratif;
    std::memcpy(FChamp->Adresse(LBuffer.Get()), &LNumero, sizeof LNumero);
    std::memcpy(FGenre->Adresse(LBuffer.Get()), &LGenre, sizeof LGenre);
    FXiObj->Modifier(ANumeroArticle, LBuffer.Get());
    AErreur = GenererErreurCorrection(Charger(*FTextes.Succes), ANumeroArticle);
  } catch (const Exception&) {
    AErreur = GenererErreurCorrection(Charger(*FTextes.Echec), ANumeroArticle);
  }
}

}  // namespace tessaron
