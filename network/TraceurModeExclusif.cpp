#include "network/TraceurModeExclusif.h"

#include "foundation/systeme/TraceSimple.h"
#include "network/CvClientServeur.h"

namespace tessaron {

namespace {

UString TmeTexteAction(uint8_t AAction) {
  switch (AAction) {
    case AE_ChangementManuelMode:
      return u"changement manuel";
    case AE_ChangementConnexion:
      return u"changement de connexion";
    default:
      return {};
  }
}

}  // namespace

TTraceurModeExclusif::TTraceurModeExclusif(
    TCvClientServeur* AClientServeur, TGestionnaireInvocateursMultiples* AGestionnaireEvenements)
    : TAbonneChangementModeExclusif(AGestionnaireEvenements, true, true),
      FClientServeur(AClientServeur) {}

TTraceurModeExclusif::~TTraceurModeExclusif() = default;

UString TTraceurModeExclusif::LigneMode(bool AModeExclusif, int32_t AGenreProcess,
                                        int32_t AIdentConnexion, bool AModificationsValidees,
                                        uint8_t AAction, int32_t AIdentClientDemandeur) {
  UString LQui, LAction;
  if (AGenreProcess == GP_Serveur) {
    LQui = u" du Serveur";
  } else if (AGenreProcess == GP_Client) {
    LQui = Format(u" du Client #%d", {AIdentConnexion});
    LAction = AModeExclusif
                  ? Format(u" (Action=%s)", {TmeTexteAction(AAction)})
                  : Format(u" (%s Action=%s)",
                           {UString(AModificationsValidees ? u"en validant" : u"sans valider"),
                            TmeTexteAction(AAction)});
  }
  return Format(u"%s%s%s%s",
                {UString(AModeExclusif ? u"Passage en mode exclusif" : u"Retour au mode normal"),
                 LQui, LAction, Format(u" ; demandeur : #%d", {AIdentClientDemandeur})});
}

UString TTraceurModeExclusif::LigneVerrou(bool AVerrou, int32_t AGenreProcess,
                                          int32_t AIdentConnexion) {
  UString LQui;
  if (AGenreProcess == GP_Serveur)
    LQui = u" du Serveur";
  else if (AGenreProcess == GP_Client)
    LQui = AIdentConnexion == 0 ? UString(u" de tous les Clients")
                                : Format(u" du Client #%d", {AIdentConnexion});
  return Format(
      u"%s%s",
      {UString(AVerrou ? u"Verrouillage mode exclusif" : u"Deverrouillage mode exclusif"), LQui});
}

void TTraceurModeExclusif::SurChangementModeExclusif(bool AModeExclusif, int32_t AGenreProcess,
                                                     int32_t AIdentConnexion,
                                                     bool AModificationsValidees, uint8_t AAction,
                                                     int32_t AIdentClientDemandeur, uint32_t) {
  if (FTrace)
    FTrace->Tracer(LigneMode(AModeExclusif, AGenreProcess, AIdentConnexion, AModificationsValidees,
                             AAction, AIdentClientDemandeur),
                   1);
}

void TTraceurModeExclusif::SurChangementVerrouModeExclusif(bool AVerrou, int32_t AGenreProcess,
                                                           int32_t AIdentConnexion) {
  if (FTrace) FTrace->Tracer(LigneVerrou(AVerrou, AGenreProcess, AIdentConnexion), 1);
}

TTraceurModeExclusifServeur::TTraceurModeExclusifServeur(
    TCvClientServeur* AServeur, TGestionnaireInvocateursMultiples* AGestionnaireEvenements,
    UString ARepertoireDebug, std::function<int32_t()> ANiveau)
    : TTraceurModeExclusif(AServeur, AGestionnaireEvenements),
      FRepertoireDebug(std::move(ARepertoireDebug)),
      FNiveau(ANiveau ? std::move(ANiveau) : [] { return NiveauTraceRegistre(KTraceDebugME); }) {
  if (FClientServeur)
    FClientServeur->Evenement<TEvenementChangementActivation>()->Abonner(
        PtrMethode<&TTraceurModeExclusifServeur::SurChangementActivation>(this));
}

TTraceurModeExclusifServeur::~TTraceurModeExclusifServeur() {
  if (FClientServeur)
    FClientServeur->Evenement<TEvenementChangementActivation>()->Desabonner(
        PtrMethode<&TTraceurModeExclusifServeur::SurChangementActivation>(this));
}

void TTraceurModeExclusifServeur::SurChangementActivation(
    TypeGenreEvenementChangementActivation AGenre, bool AActive) {
  if (AGenre != ECA_Post || !AActive) return;
  // One writer for the process: a second one would double every line.
  if (!FTrace)
    FTrace = std::make_unique<TTraceSimple>(KTraceDebugME, FRepertoireDebug + u".DebugME.traces",
                                            true, 1, false);
  FTrace->Activer(FNiveau());
}

}  // namespace tessaron
