#include "server/TacheCompactage.h"

#include <sys/stat.h>

#include <cmath>

#include "database/FichierNetBase.h"
#include "database/FichierReseau.h"
#include "database/NetBase.h"
#include "foundation/noyau/ChainesRessources.h"
#include "foundation/noyau/Flux.h"
#include "foundation/noyau/Format.h"
#include "foundation/noyau/SystemeFichiers.h"
#include "foundation/objets/I_MessageSimple.h"
#include "foundation/objets/JournauxEvenements.h"
#include "service/application/ApplicationMinAffichageMessage.h"
#include "service/application/ServiceNTCorva.h"

namespace tessaron {

namespace {

TS_RESOURCESTRING(RS_TCCompactageForce, u"Compactage base forcé ->");
TS_RESOURCESTRING(RS_TCTailleInitiale, u"Taille initiale %d ko");
TS_RESOURCESTRING(RS_TCTailleDeclenchement, u" Taille déclenchement %d ko");
TS_RESOURCESTRING(RS_TCTailleCompactee, u" Taille compactée %d ko");
TS_RESOURCESTRING(RS_TCTacheCompactage, u"Tâche auto Compactage Base");
TS_RESOURCESTRING(RS_TCInformations, u"Informations");
TS_RESOURCESTRING(RS_TCAnomalie, u"Anomalie");

constexpr const char16_t* KTCCategorie = u"Base";

// The task's work, registered in its list without holding the task (the
// task owns it): the task is its own work object.
class TRelaisCompactage : public TObjetInterfacable, public virtual ISauvegardable {
 public:
  TS_CLASSE(TRelaisCompactage, TObjetInterfacable)
  TS_INTERFACES(ISauvegardable)
  explicit TRelaisCompactage(TTacheCompactage* ATache) : TObjetInterfacable(true), FTache(ATache) {}
  void SignalerErreur(const UString& AMessage) override { FTache->SignalerErreur(AMessage); }
  void Sauvegarder(IPtr<IErreur>& AErreur) override { FTache->Sauvegarder(AErreur); }

 private:
  TTacheCompactage* FTache;
};

double AujourdhuiTC() {
  return std::trunc(static_cast<double>(MaintenantTachesPlanifiees()));
}

}  // namespace

TTacheCompactage::TTacheCompactage(TNetBase* ANetBase, int32_t APeriodeMinutes,
                                   int32_t ASeuilPourcentage, int32_t ACroissanceMin)
    : TTacheSauvegarde(false),
      FSeuilPourcentage(ASeuilPourcentage),
      FCroissanceMin(ACroissanceMin),
      FNetBase(ANetBase),
      FJourDernierForcage(AujourdhuiTC()) {
  SetPeriode(TypeDuree(APeriodeMinutes / 1440.0));
  SetDebut(MaintenantTachesPlanifiees() + APeriodeMinutes / 1440.0);
}

void TTacheCompactage::AfterConstruction() {
  TTacheSauvegarde::AfterConstruction();
  FRelais = Nouveau<TRelaisCompactage>(this);
  AjouterSauvegardable(FRelais);
}

void TTacheCompactage::Detacher() {
  if (FRelais) EnleverSauvegardable(FRelais);
}

void TTacheCompactage::SetActive(bool AActive) {
  if (AActive) {
    SetDebut(MaintenantTachesPlanifiees() + FPeriode.FValeur);
    FTailleReference = TailleBase();
  } else {
    FTailleReference = 0;
  }
  TTacheSauvegarde::SetActive(AActive);
}

void TTacheCompactage::TraiterErreurSauvegarde(const IPtr<IErreur>& AErreur) {
  if (!AErreur || TSingletonServiceNTCorva::EstLance()) return;
  MessageSimpleSansTitre(TexteErreur(AErreur));
}

bool TTacheCompactage::PeutExecuter() {
  return TTacheSauvegarde::PeutExecuter() && FActive && FNetBase && FNetBase->EstChargee() &&
         FNetBase->GetDiffusionModifications();
}

int64_t TTacheCompactage::TailleBase() {
  try {
    IFichierNetBase* LConteneur = FNetBase ? FNetBase->GetFichierNetBase() : nullptr;
    TFichierReseau* LFichier = LConteneur ? LConteneur->GetFichierReseau() : nullptr;
    auto* LFlux = LFichier ? dynamic_cast<TFileStream*>(LFichier->GetFlux()) : nullptr;
    if (!LFlux || LFlux->Descripteur() < 0) return 0;
    struct stat LEtat {};
    if (SystemeFichiers().EtatOuvert(LFlux->Descripteur(), &LEtat) != 0) return 0;
    return static_cast<int64_t>(LEtat.st_size);
  } catch (const std::exception&) {
    return 0;
  }
}

bool TTacheCompactage::CroissanceExcessive(int64_t ATaille, int64_t AReference,
                                           int32_t ASeuilPourcentage, int32_t ACroissanceMin) {
  return ATaille > AReference * ASeuilPourcentage / 100 || ATaille > AReference + ACroissanceMin;
}

UString TTacheCompactage::EcrireBase() {
  try {
    IPtr<IErreur> e;
    FNetBase->Ecrire(nullptr, nullptr, e);
    return e ? (e->GetMessage().empty() ? UString(u"?") : e->GetMessage()) : UString();
  } catch (const Exception& x) {
    return x.Message().empty() ? UString(u"?") : x.Message();
  } catch (const std::exception& x) {
    return DepuisUtf8(x.what());
  }
}

void TTacheCompactage::Journaliser(const UString& APriorite, const UString& ADetail) {
  try {
    if (IPtr<IJournauxEvenements> j = GetJournauxEvenements())
      j->AjouterEvenement(KTCCategorie, APriorite, 1, Charger(RS_TCTacheCompactage), ADetail);
  } catch (const std::exception&) {
    // A journal that cannot be written never stops the task.
  }
}

void TTacheCompactage::Sauvegarder(IPtr<IErreur>& AErreur) {
  AErreur = nullptr;
  // Only a loaded base writes itself: an emptied one would overwrite its file.
  if (!FNetBase || !FNetBase->EstChargee()) return;
  const int64_t LTaille = TailleBase();
  if (LTaille == 0) return;
  if (FTailleReference == 0) FTailleReference = LTaille;
  const double LAujourdhui = AujourdhuiTC();
  const bool LForce = LAujourdhui > FJourDernierForcage && FTailleReference != LTaille;
  if (!LForce && !CroissanceExcessive(LTaille, FTailleReference, FSeuilPourcentage, FCroissanceMin))
    return;

  const bool LTrace = OptionsCommunProduits().tracetacheauto.compactagebase;
  UString LRapport;
  // One retry; each failure is journalled whatever the trace option, so that
  // a compaction that keeps failing is seen.
  bool LEcrite = false;
  for (int32_t LEssai = 0; LEssai < 2 && !LEcrite; ++LEssai) {
    const UString LEchec = EcrireBase();
    if (!LEchec.empty()) {
      Journaliser(Charger(RS_TCAnomalie), LEchec);
      continue;
    }
    LEcrite = true;
    if (LForce) {
      LRapport = Charger(RS_TCCompactageForce);
      FJourDernierForcage = LAujourdhui;
    }
    LRapport += Format(RS_TCTailleInitiale, {FTailleReference / 1024}) +
                Format(RS_TCTailleDeclenchement, {LTaille / 1024});
  }
  // Read again after any attempt: a failed compaction does not trigger again
  // until the file grows further.
  FTailleReference = TailleBase();
  if (!LTrace) return;
  LRapport += Format(RS_TCTailleCompactee, {FTailleReference / 1024});
  Journaliser(Charger(RS_TCInformations), LRapport);
}

}  // namespace tessaron
