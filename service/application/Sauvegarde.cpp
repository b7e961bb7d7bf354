#include "service/application/Sauvegarde.h"

#include <algorithm>

#include "foundation/noyau/ChainesRessources.h"

namespace tessaron {

namespace {
TS_RESOURCESTRING(RS_ErreurDeSauvegardeTache, u"Erreur de Sauvegarde");
TS_RESOURCESTRING(RS_DetailErreurTache, u"Détail :");
}  // namespace

TTacheSauvegarde::TTacheSauvegarde(bool AParBoucleServices)
    : TCustomTachePlanifiee(AParBoucleServices),
      FEvenementsChangement(
          Nouveau<TObjInvocateurMultiplePtrMethode<ITachePlanifieeSauvegarde*>>()) {}

void TTacheSauvegarde::SetActive(bool AActive) {
  TCustomTachePlanifiee::SetActive(AActive);
  if (!FParBoucleServices && !FActive) FTimerReprise.Desactiver();
}

void TTacheSauvegarde::Executer() {
  Sauvegarder();
}

void TTacheSauvegarde::TraiterErreurSauvegarde(const IPtr<IErreur>&) {}

void TTacheSauvegarde::NotifierChangement() {
  FEvenementsChangement->GetInvocateur()(static_cast<ITachePlanifieeSauvegarde*>(this));
}

bool TTacheSauvegarde::PeutExecuter() {
  return !EstSuspendue();
}

void TTacheSauvegarde::GetEvenementsChangement(
    IPtr<IInvocateurMultiple<TEvenementChangementTacheSauvegarde>>& AEvenements) {
  AEvenements = FEvenementsChangement;
}

void TTacheSauvegarde::ExecuterSauvegardeEnAttente() {
  if (!EstSuspendue()) return;
  Suspendre(false);
  struct TRetablir {
    TTacheSauvegarde* Tache;
    ~TRetablir() { Tache->Suspendre(true); }
  } LRetablir{this};
  if (FParBoucleServices)
    ExecuterSiNecessaire();
  else if (FTimerReprise.Actif())
    Executer();
}

void TTacheSauvegarde::Suspendre(bool ASuspendre) {
  const bool LAvant = EstSuspendue();
  if (ASuspendre)
    ++FCompteurSuspension;
  else if (FCompteurSuspension > 0)
    --FCompteurSuspension;
  if (LAvant != EstSuspendue()) NotifierChangement();
}

bool TTacheSauvegarde::AjouterSauvegardable(const IPtr<ISauvegardable>& ASauvegardable) {
  if (!ASauvegardable) return false;
  if (std::find(FSauvegardables.begin(), FSauvegardables.end(), ASauvegardable) !=
      FSauvegardables.end())
    return false;
  FSauvegardables.push_back(ASauvegardable);
  return true;
}

bool TTacheSauvegarde::EnleverSauvegardable(const IPtr<ISauvegardable>& ASauvegardable) {
  auto it = std::find(FSauvegardables.begin(), FSauvegardables.end(), ASauvegardable);
  if (it == FSauvegardables.end()) return false;
  FSauvegardables.erase(it);
  return true;
}

UString TTacheSauvegarde::TexteErreur(const IPtr<IErreur>& AErreur) {
  if (!AErreur) return {};
  UString r = AErreur->GetMessage();
  const auto& LSous = AErreur->GetResultats();
  if (LSous.empty()) return r;
  r += u"\r\n\r\n" + Charger(RS_DetailErreurTache) + u"\r\n";
  for (const IPtr<IResultat>& s : LSous) r += u"\r\n" + (s ? s->GetMessage() : UString());
  return r;
}

void TTacheSauvegarde::Sauvegarder() {
  if (!PeutExecuter()) {
    if (!FParBoucleServices && !FTimerReprise.Actif())
      FTimerReprise.Activer(KIntervalleReprise, [this] { SurReprise(); });
    return;
  }
  FTimerReprise.Desactiver();
  ++FCompteurExecutions;
  IPtr<IErreur> LErreur;
  // A work object may leave the list while it runs: the run keeps its own.
  const std::vector<IPtr<ISauvegardable>> LSauvegardables = FSauvegardables;
  for (const IPtr<ISauvegardable>& s : LSauvegardables) {
    IPtr<IErreur> e;
    try {
      s->Sauvegarder(e);
    } catch (const Exception& x) {
      s->SignalerErreur(x.Message());
      throw;
    }
    if (!e) continue;
    if (!LErreur) LErreur = Nouveau<TErreur>(Charger(RS_ErreurDeSauvegardeTache));
    LErreur->AjouterResultat(e);
  }
  if (LErreur) TraiterErreurSauvegarde(LErreur);
}

// A retry tick is a run outside the due test: an exception of the work goes
// to TraiterErreur, as at a slot, rather than out of the message loop.
void TTacheSauvegarde::SurReprise() {
  try {
    Sauvegarder();
  } catch (const Exception& e) {
    TraiterErreur(e);
  }
}

}  // namespace tessaron
