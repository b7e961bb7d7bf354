// The breaks table.
#include "school/model/timetable/TableSco_Recreation.h"

#include "database/XiObj.h"

namespace tessaron {

TXiRecreation_Base::TXiRecreation_Base() {
  FIndexPlace = CreerIndex(true, {u"Place"});
  FIndexLibelle = CreerIndex(false, {u"Libelle"});
  FIndexOrigineCreation =
      CreerIndexDeclare({u"OrigineCreation"}, &TXiRecreation_Base::FiltreIndexOrigineCreation);
}

TXiRecreation::TXiRecreation()
    : FNonSupprimables(std::make_unique<TEnsembleNumerosArticles>(this)) {}

// The set detaches its hook from the table before the table goes.
TXiRecreation::~TXiRecreation() = default;

TypeModeIndexation TXiRecreation::FiltreIndexOrigineCreation(
    const TypeRecreation& AEnregistrement) const {
  return AEnregistrement.OrigineCreation == OCR_Utilisateur ? modeNonIndexe : modeUnique;
}

bool TXiRecreation::PeutSupprimer(uint32_t ANumero) {
  return !EstNonSupprimable(ANumero) && TXiRecreation_Base::PeutSupprimer(ANumero);
}

uint32_t TXiRecreation::RecreationAPlace(uint32_t APlace) {
  TypeRecreation LCle;
  LCle.Place = APlace;
  return IndexPlace()->Chercher(&LCle, 0);
}

bool TXiRecreation::PlaceSansRecreation(uint32_t APlace, bool AProtegeesLibres) {
  const uint32_t n = RecreationAPlace(APlace);
  return n == 0 || (AProtegeesLibres && EstNonSupprimable(n));
}

uint32_t TXiRecreation::GetRecreationStd(TypeOrigineCreationRecre AOrigine) {
  TypeRecreation LCle;
  LCle.OrigineCreation = AOrigine;
  return ChercherSiUnique(IndexOrigineCreation(), LCle);
}

void TXiRecreation::PlacesRecreationsActives(std::vector<uint32_t>& APlaces) {
  APlaces.clear();
  for (uint32_t n : IndexPlace()->ListeNumeros())
    if (const TypeRecreation* r = TrouverArticle(n); r && r->Active) APlaces.push_back(r->Place);
}

bool TXiRecreation::ExisteRecreationActive() const {
  for (uint32_t n : IndexCreation()->ListeNumeros())
    if (const TypeRecreation* r = TrouverArticle(n); r && r->Active) return true;
  return false;
}

void TXiRecreation::MarquerNonSupprimable(uint32_t ANumero) {
  VerifierThread();
  ConcretiserTransaction();
  FNonSupprimables->Add(ANumero);
}

bool TXiRecreation::EstNonSupprimable(uint32_t ANumero) const {
  return FNonSupprimables->Contains(ANumero);
}

}  // namespace tessaron
