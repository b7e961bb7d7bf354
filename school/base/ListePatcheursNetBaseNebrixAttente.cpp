// The school list's routines whose repair is not available yet: each one
// reports that it did not run, so that a reading never takes it for done.
#include "foundation/noyau/ChainesRessources.h"
#include "foundation/noyau/Format.h"
#include "school/base/ListePatcheursNetBaseNebrix.h"

namespace tessaron {

TS_RESOURCESTRING(RS_PatcheurNonDisponible, u"Correctif %s non disponible dans cette version");

void TCustomListePatcheursNetBaseNebrix::SignalerNonDisponible(const char16_t* ANom) {
  AjouterErreur(Nouveau<TErreur>(Format(RS_PatcheurNonDisponible, {UString(ANom)})));
}

#define TS_PATCHEUR_EN_ATTENTE(Nom) \
  void TCustomListePatcheursNetBaseNebrix::Nom() { SignalerNonDisponible(u## #Nom); }

TS_PATCHEUR_EN_ATTENTE(ReduireLogosSignatures)
TS_PATCHEUR_EN_ATTENTE(SupprimerCahiersDeTexteSansCours)
TS_PATCHEUR_EN_ATTENTE(NettoyerLesRelationsOrientationEtablissement)
TS_PATCHEUR_EN_ATTENTE(NettoyerLesRelationsMatiereEleve)
TS_PATCHEUR_EN_ATTENTE(NettoyerLesRelationsEtablissementLV1)
TS_PATCHEUR_EN_ATTENTE(ReinitialiserDJBulletinsMotifDispense)
TS_PATCHEUR_EN_ATTENTE(SupprimerRelationsSpecialiteOptionIncoherentes)
TS_PATCHEUR_EN_ATTENTE(SupprimerSuivisAbsencesRetardIncoherents)
TS_PATCHEUR_EN_ATTENTE(CreerProgrammationsPunitionsManquantes)
TS_PATCHEUR_EN_ATTENTE(CorrigerRetenuesMultiples)
TS_PATCHEUR_EN_ATTENTE(SupprimerAbsencesRepasHorsJoursTravailles)
TS_PATCHEUR_EN_ATTENTE(SupprimerPeriodesStagesHistoriques)
TS_PATCHEUR_EN_ATTENTE(CorrigerPunitionsDeGenreExclusion)
TS_PATCHEUR_EN_ATTENTE(MarquerFichiersLettresTypesPresents)
TS_PATCHEUR_EN_ATTENTE(ReinitialiserMotifsNonEncoreConnus)

#undef TS_PATCHEUR_EN_ATTENTE

}  // namespace tessaron
