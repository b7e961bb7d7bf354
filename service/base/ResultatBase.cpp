#include "service/base/ResultatBase.h"

#include "service/application/Ressources.h"

namespace tessaron {

UString TResultatBaseAnnulationTraitementAvecErreur::GetMessage() {
  return Charger(RS_AnnulationTraitementAvecErreur);
}
UString TResultatBaseAnnulationTraitementSansErreur::GetMessage() {
  return Charger(RS_AnnulationTraitementSansErreur);
}
UString TResultatBaseDroitsInsuffisants::GetMessage() {
  return Charger(RS_DroitsInsuffisants);
}
UString TResultatBaseSuppressionElementImpossible::GetMessage() {
  return Charger(RS_SuppressionElementImpossible);
}
UString TResultatBaseModificationElementImpossible::GetMessage() {
  return Charger(RS_ModificationElementImpossible);
}
UString TResultatBaseModificationElementParDefautImpossible::GetMessage() {
  return Charger(RS_ModificationElementParDefautImpossible);
}
UString TResultatLettreOriginaleInexistante::GetMessage() {
  return Charger(RS_LettreOriginaleInexistante);
}
UString TResultatRepertoireLettresOriginalesInexistant::GetMessage() {
  return Charger(RS_RepertoireLettresOriginalesInexistant);
}
UString TResultatBaseLoginDejaUtilise::GetMessage() {
  return Charger(RS_LoginDejaUtilise);
}
UString TResultatErreurFichierPhoto::GetMessage() {
  return Charger(RS_ErreurFichierPhoto);
}
UString TResultatBaseSuppressionTableauPartielle::GetMessage() {
  return Charger(RS_SuppressionTableauPartielle);
}
UString TResultatBaseModificationTableauPartielle::GetMessage() {
  return Charger(RS_ModificationTableauPartielle);
}
UString TResultatBaseCreationTableauPartielle::GetMessage() {
  return Charger(RS_CreationTableauPartielle);
}

namespace {

template <class T>
IPtr<IResultat> CreerResultatTableauPartiel(int32_t ANombre) {
  auto r = Nouveau<T>();
  r->FNbSucces = ANombre;
  return IPtr<IResultat>(r.get());
}

}  // namespace

IPtr<IResultat> CreerResultatSuppressionTableauPartielle(int32_t ANombre) {
  return CreerResultatTableauPartiel<TResultatBaseSuppressionTableauPartielle>(ANombre);
}
IPtr<IResultat> CreerResultatModificationTableauPartielle(int32_t ANombre) {
  return CreerResultatTableauPartiel<TResultatBaseModificationTableauPartielle>(ANombre);
}
IPtr<IResultat> CreerResultatCreationTableauPartielle(int32_t ANombre) {
  return CreerResultatTableauPartiel<TResultatBaseCreationTableauPartielle>(ANombre);
}

TS_DECLARER_CLASSE_SERIALISABLE(TResultatBaseAnnulationTraitementAvecErreur);
TS_DECLARER_CLASSE_SERIALISABLE(TResultatBaseAnnulationTraitementSansErreur);
TS_DECLARER_CLASSE_SERIALISABLE(TResultatBaseDroitsInsuffisants);
TS_DECLARER_CLASSE_SERIALISABLE(TResultatBaseSuppressionElementImpossible);
TS_DECLARER_CLASSE_SERIALISABLE(TResultatBaseModificationElementImpossible);
TS_DECLARER_CLASSE_SERIALISABLE(TResultatBaseModificationElementParDefautImpossible);
TS_DECLARER_CLASSE_SERIALISABLE(TResultatLettreOriginaleInexistante);
TS_DECLARER_CLASSE_SERIALISABLE(TResultatRepertoireLettresOriginalesInexistant);
TS_DECLARER_CLASSE_SERIALISABLE(TResultatBaseLoginDejaUtilise);
TS_DECLARER_CLASSE_SERIALISABLE(TResultatErreurFichierPhoto);
TS_DECLARER_CLASSE_SERIALISABLE(TResultatBaseSuppressionTableauPartielle);
TS_DECLARER_CLASSE_SERIALISABLE(TResultatBaseModificationTableauPartielle);
TS_DECLARER_CLASSE_SERIALISABLE(TResultatBaseCreationTableauPartielle);

}  // namespace tessaron
