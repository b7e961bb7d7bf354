// The displayed-base manager, the server's dialogue, the instanciators of
// managers and the unit operations on the displayed base.
#include "school/files/GestionnaireNetBaseAffichee.h"

#include <optional>

#include "database/BaseXi.h"
#include "database/PublishSubscribeStd.h"
#include "database/VerificateurBase.h"
#include "foundation/noyau/ChainesRessources.h"
#include "foundation/noyau/Exceptions.h"
#include "foundation/noyau/Format.h"
#include "foundation/objets/DictionnaireExtensions.h"
#include "foundation/systeme/CvFile.h"
#include "foundation/systeme/CvPatience.h"

namespace tessaron {

namespace {

TS_RESOURCESTRING(RS_GNBAEnregistrementEnCours, u"Enregistrement en cours...");
TS_RESOURCESTRING(RS_GNBAFichierInexistant, u"Fichier inexistant ou inacessible (%s)");
TS_RESOURCESTRING(RS_GNBAParametrageRequis,
                  u"L'objet doit implémenter l'interface IParametrageCreationBase");
TS_RESOURCESTRING(RS_GNBACreationImpossible, u"Création base impossible");
TS_RESOURCESTRING(RS_GNBAAuxiliaireAbsent, u"Gestion de la base affichée : auxiliaire %s absent");
TS_RESOURCESTRING(RS_GNBASansInstanciateur,
                  u"Gestion de la base affichée : aucun instanciateur déclaré");

// A progress object begun at once and ended when the scope ends.
class TProgressionGNBA {
 public:
  TProgressionGNBA(IIHMGestionFichier* AIHM, const UString& AMessage, uint32_t AOptions)
      : FProgression(AIHM ? AIHM->DebuterProgression(AMessage, AOptions) : nullptr) {
    if (FProgression) FProgression->Afficher();
  }
  ~TProgressionGNBA() {
    if (!FProgression) return;
    try {
      FProgression->Masquer();
    } catch (...) {
      // Ending a progress display never hides the operation's own outcome.
    }
  }
  TProgressionGNBA(const TProgressionGNBA&) = delete;
  TProgressionGNBA& operator=(const TProgressionGNBA&) = delete;
  IProgression* get() const { return FProgression.get(); }

 private:
  IPtr<IProgression> FProgression;
};

template <class I>
I* AuxiliaireRequis(const IPtr<I>& AAuxiliaire, const char16_t* ANom) {
  if (!AAuxiliaire) throw EInvalidOperation(Format(RS_GNBAAuxiliaireAbsent, {UString(ANom)}));
  return AAuxiliaire.get();
}

// Closes (when loaded) and removes the base of rank 0 after a failed read or
// creation; a failure of the close itself does not hide the first one.
void RetirerBaseEchouee(IListeNetBasesEtendue* AListe) {
  TNetBase* b = AListe->GetNetBase(TGestionnaireNetBaseAffichee::KRang);
  if (!b) return;
  try {
    if (b->EstChargee()) b->FermerBase();
  } catch (...) {
    // The base is removed below whatever its close did.
  }
  AListe->SupprimerBase(TGestionnaireNetBaseAffichee::KRang);
}

// Silences the display events of an in-memory base for the scope.
class TSilenceBaseGNBA {
 public:
  explicit TSilenceBaseGNBA(TBaseXi* ABaseXi)
      : FPublisher(ABaseXi ? dynamic_cast<TPublisherStd*>(ABaseXi->Publisher()) : nullptr) {
    if (FPublisher) FPublisher->InhiberAffichage();
  }
  ~TSilenceBaseGNBA() {
    if (FPublisher) FPublisher->DesinhiberAffichage();
  }
  TSilenceBaseGNBA(const TSilenceBaseGNBA&) = delete;
  TSilenceBaseGNBA& operator=(const TSilenceBaseGNBA&) = delete;

 private:
  TPublisherStd* FPublisher;
};

std::unique_ptr<TGestionnaireNetBaseAffichee> GestionnaireRequis(IPtr<IIHMGestionFichier> AIHM) {
  IPtr<IInstanciateurGestionNetBaseAffichee> i = ExtensionInstanciateurGestionNetBaseAffichee();
  if (!i) throw EInvalidOperation(Charger(RS_GNBASansInstanciateur));
  return i->Instancier(std::move(AIHM));
}

}  // namespace

// --- The server's dialogue.

void TIHMGestionFichierADistance::AfficherErreur(const UString& AMessage, const UString& ATitre) {
  throw EExceptionGestionFichierADistance(AMessage, ATitre);
}

bool TIHMGestionFichierADistance::ChoisirFichierEnregistrement(UString& ANomFichier, const UString&,
                                                               const UString&, const UString&,
                                                               const UString&) {
  ANomFichier = FNomFichier;
  return true;
}

bool TIHMGestionFichierADistance::ChoisirFichierOuverture(UString& ANomFichier, const UString&,
                                                          const UString&, const UString&,
                                                          const UString&) {
  ANomFichier = FNomFichier;
  return true;
}

// --- The manager.

TGestionnaireNetBaseAffichee::TGestionnaireNetBaseAffichee(
    IPtr<IListeNetBasesEtendue> AListeNetBases, IPtr<IIHMGestionFichier> AIHMGestionFichier)
    : FListeNetBases(std::move(AListeNetBases)),
      FIHMGestionFichier(std::move(AIHMGestionFichier)) {}

TNetBase* TGestionnaireNetBaseAffichee::NetBase() const {
  return FListeNetBases ? FListeNetBases->GetNetBase(KRang) : nullptr;
}

TBaseXi* TGestionnaireNetBaseAffichee::GetBaseXi() const {
  return FListeNetBases ? FListeNetBases->GetBaseXi(KRang) : nullptr;
}

bool TGestionnaireNetBaseAffichee::Enregistrer() {
  TNetBase* b = NetBase();
  if (!b) return false;
  IEnregistrerBase* a = AuxiliaireRequis(AuxEnregistrerBase, u"IEnregistrerBase");
  TProgressionGNBA p(FIHMGestionFichier.get(), Charger(RS_GNBAEnregistrementEnCours), 16);
  return a->Enregistrer(b, p.get());
}

bool TGestionnaireNetBaseAffichee::CreerUneCopie(UString& ARepertoire) {
  TNetBase* b = NetBase();
  if (!b) return false;
  ICreerCopieBase* a = AuxiliaireRequis(AuxCreerCopieBase, u"ICreerCopieBase");
  TProgressionGNBA p(FIHMGestionFichier.get(), Charger(RS_GNBAEnregistrementEnCours), 2);
  return a->CreerUneCopie(b, ARepertoire);
}

bool TGestionnaireNetBaseAffichee::EnregistrerBaseSous(const UString& ARepertoire) {
  TNetBase* b = NetBase();
  if (!b) return false;
  IEnregistrerSous* a = AuxiliaireRequis(AuxEnregistrerSous, u"IEnregistrerSous");
  TProgressionGNBA p(FIHMGestionFichier.get(), Charger(RS_GNBAEnregistrementEnCours), 16);
  return a->EnregistrerSous(b, {}, false, {}, p.get(), ARepertoire);
}

bool TGestionnaireNetBaseAffichee::EnregistrerBaseSousForce(const UString& ANouveauFichier) {
  TNetBase* b = NetBase();
  if (!b) return false;
  IEnregistrerSous* a = AuxiliaireRequis(AuxEnregistrerSous, u"IEnregistrerSous");
  TProgressionGNBA p(FIHMGestionFichier.get(), Charger(RS_GNBAEnregistrementEnCours), 16);
  return a->EnregistrerSous(b, {}, true, ANouveauFichier, p.get(), {});
}

bool TGestionnaireNetBaseAffichee::FermerBase(bool AEcrireParametresUtilisateurSiNecessaire) {
  // The base of rank 0 leaves the list whatever happens below.
  struct TRetrait {
    IListeNetBasesEtendue* Liste;
    ~TRetrait() {
      try {
        Liste->SupprimerBase(KRang);
      } catch (...) {
        // A subscriber's failure must not replace the close's own outcome.
      }
    }
  } LRetrait{FListeNetBases.get()};
  TNetBase* b = NetBase();
  if (!b->EstChargee()) return false;
  if (IPtr<IVerifiable> v = Supports<IVerifiable>(b->GetVerifiable())) v->SetAVerifier(false);
  AuxiliaireRequis(AuxGestionFermetureBase, u"IGestionFermetureBase")
      ->FermerBase(b, AEcrireParametresUtilisateurSiNecessaire);
  return true;
}

bool TGestionnaireNetBaseAffichee::FermerBaseElementaire(
    bool AEcrireParametresUtilisateurSiNecessaire) {
  if (!NetBase()) return true;
  return FermerBase(AEcrireParametresUtilisateurSiNecessaire);
}

bool TGestionnaireNetBaseAffichee::GestionConfirmationFermeture(bool AQuitterApplication) {
  TNetBase* b = NetBase();
  if (!b) return true;
  return AuxiliaireRequis(AuxGestionFermetureBase, u"IGestionFermetureBase")
      ->GestionConfirmationFermeture(b, AQuitterApplication);
}

bool TGestionnaireNetBaseAffichee::FermerBaseAvecConfirmation(bool AQuitterApplication) {
  if (!NetBase()) return true;
  if (!GestionConfirmationFermeture(AQuitterApplication)) return false;
  return FermerBase(true);
}

bool TGestionnaireNetBaseAffichee::LireBaseUneFois(const UString& ANomFichier,
                                                   const UString& ANomFichierEnregistrerSous,
                                                   TypeOptionsLireBase AOptions,
                                                   bool ARecuperationPermise, UString& ABackup) {
  ABackup.clear();
  ILireBase* a = AuxiliaireRequis(AuxLireBase, u"ILireBase");
  TProgressionGNBA p(FIHMGestionFichier.get(), {}, 16);
  TNetBase* b = FListeNetBases->CreerBase(KRang, nullptr);
  if (!TFile::Exists(ANomFichier)) {
    RetirerBaseEchouee(FListeNetBases.get());
    throw EExceptionSerialisable(Format(RS_GNBAFichierInexistant, {ANomFichier}));
  }
  bool r = false;
  try {
    std::optional<TSilenceBaseGNBA> LSilence;
    if (AOptions.Contient(OLB_DesactiverMessagesMetiersBase)) LSilence.emplace(b->GetBaseXi());
    r = a->LireBase(b, ANomFichier, AOptions, ANomFichierEnregistrerSous, p.get());
  } catch (const EExceptionAbandonPourRecuperationBackup& e) {
    if (!ARecuperationPermise) {
      RetirerBaseEchouee(FListeNetBases.get());
      throw;
    }
    ABackup = e.NomFichierBackup();
  } catch (...) {
    RetirerBaseEchouee(FListeNetBases.get());
    throw;
  }
  if (!r) RetirerBaseEchouee(FListeNetBases.get());
  return r;
}

bool TGestionnaireNetBaseAffichee::LireBase(const UString& ANomFichier, UString& ATracesDebug,
                                            const UString& ANomFichierEnregistrerSous,
                                            TypeOptionsLireBase AOptions) {
  ATracesDebug.clear();
  UString LBackup;
  if (LireBaseUneFois(ANomFichier, ANomFichierEnregistrerSous, AOptions, true, LBackup))
    return true;
  if (LBackup.empty()) return false;
  if (!FermerBaseElementaire(false)) return false;
  ATracesDebug.clear();
  // The backup is read once: a backup whose read asks for a backup again
  // fails with that request.
  const UString LFichierBackup = LBackup;
  return LireBaseUneFois(LFichierBackup, ANomFichierEnregistrerSous, AOptions, false, LBackup);
}

bool TGestionnaireNetBaseAffichee::CreerBase(IParametrageCreationBase* AParametrage,
                                             const UString& ANomFichierOuRepInitial) {
  ICreerBase* a = AuxiliaireRequis(AuxCreerBase, u"ICreerBase");
  IPtr<IParametrageCreationBase> LParametrage(AParametrage);
  if (!LParametrage) {
    if (AuxGestionParametresCreationBase)
      LParametrage =
          Supports<IParametrageCreationBase>(AuxGestionParametresCreationBase->CreerParametres());
    if (!LParametrage) {
      FIHMGestionFichier->AfficherErreur(Charger(RS_GNBAParametrageRequis),
                                         Charger(RS_GNBACreationImpossible));
      return false;
    }
    if (TNetBase* b = NetBase(); b && b->EstChargee()) LParametrage->LireDepuisLaBase(b);
  }
  if (!FermerBaseAvecConfirmation(false)) return false;
  if (!AParametrage && !AuxGestionParametresCreationBase->AccepterParametres(LParametrage.get()))
    return false;
  TProgressionGNBA p(FIHMGestionFichier.get(), {}, 2);
  TNetBase* b = FListeNetBases->CreerBase(KRang, nullptr);
  bool r = false;
  try {
    r = a->CreerBase(b, LParametrage.get(), p.get(), ANomFichierOuRepInitial);
  } catch (...) {
    RetirerBaseEchouee(FListeNetBases.get());
    throw;
  }
  if (!r) RetirerBaseEchouee(FListeNetBases.get());
  return r;
}

// --- The instanciators.

TInstanciateurGestionNetBaseAffichee::TInstanciateurGestionNetBaseAffichee(
    IPtr<IIHMGestionFichier> AIHM, uint8_t AOptions, IPtr<IListeNetBasesEtendue> AListeNetBases,
    IPtr<IInformationApplication> AInformationApplication)
    : TObjetInterfacable(true),
      FIHM(std::move(AIHM)),
      FOptions(AOptions),
      FListeNetBases(std::move(AListeNetBases)),
      FInformationApplication(std::move(AInformationApplication)) {}

std::unique_ptr<TGestionnaireNetBaseAffichee> TInstanciateurGestionNetBaseAffichee::Instancier(
    IPtr<IIHMGestionFichier> AIHM) {
  if (!AIHM) AIHM = FIHM;
  auto r = std::make_unique<TGestionnaireNetBaseAffichee>(FListeNetBases, AIHM);
  InstallerAuxiliaires(AIHM.get(), FListeNetBases.get(), *r);
  return r;
}

void TInstanciateurGestionNetBaseAffichee::InstallerAuxiliaires(IIHMGestionFichier*,
                                                                IListeNetBasesEtendue*,
                                                                TGestionnaireNetBaseAffichee&) {}

IPtr<IInstanciateurGestionNetBaseAffichee> ExtensionInstanciateurGestionNetBaseAffichee() {
  return GetExtensionTypee<IInstanciateurGestionNetBaseAffichee>();
}

// --- Unit operations.

bool EnregistrerBaseAffichee(IPtr<IIHMGestionFichier> AIHM) {
  return GestionnaireRequis(std::move(AIHM))->Enregistrer();
}

bool EnregistrerBaseAfficheeSousForce(const UString& ANomFichier, IPtr<IIHMGestionFichier> AIHM) {
  return GestionnaireRequis(std::move(AIHM))->EnregistrerBaseSousForce(ANomFichier);
}

bool FermerBaseAfficheeAvecConfirmation(bool AQuitterApplication, IPtr<IIHMGestionFichier> AIHM) {
  IPtr<IInstanciateurGestionNetBaseAffichee> i = ExtensionInstanciateurGestionNetBaseAffichee();
  return i && i->Instancier(std::move(AIHM))->FermerBaseAvecConfirmation(AQuitterApplication);
}

bool FermerBaseAfficheeElementaire(bool AEcrireParametresUtilisateurSiNecessaire,
                                   IPtr<IIHMGestionFichier> AIHM) {
  IPtr<IInstanciateurGestionNetBaseAffichee> i = ExtensionInstanciateurGestionNetBaseAffichee();
  return i && i->Instancier(std::move(AIHM))
                  ->FermerBaseElementaire(AEcrireParametresUtilisateurSiNecessaire);
}

int32_t LireBaseAffichee(const UString& ANomFichier, IPtr<IIHMGestionFichier> AIHM,
                         const UString& ANomFichierEnregistrerSous, TypeOptionsLireBase AOptions,
                         TBaseXi*& ABaseXi, UString& ATracesDebug) {
  ABaseXi = nullptr;
  ATracesDebug.clear();
  std::unique_ptr<TGestionnaireNetBaseAffichee> g = GestionnaireRequis(std::move(AIHM));
  if (!g->FermerBaseAvecConfirmation(false)) return 2;
  if (!g->LireBase(ANomFichier, ATracesDebug, ANomFichierEnregistrerSous, AOptions)) return 1;
  ABaseXi = g->GetBaseXi();
  return 0;
}

bool CreerBaseAffichee(IPtr<IIHMGestionFichier> AIHM, IParametrageCreationBase* AParametrage,
                       const UString& ANomFichierOuRepertoire, TBaseXi*& ABaseXi) {
  ABaseXi = nullptr;
  std::unique_ptr<TGestionnaireNetBaseAffichee> g = GestionnaireRequis(std::move(AIHM));
  const bool r = g->CreerBase(AParametrage, ANomFichierOuRepertoire);
  if (r) ABaseXi = g->GetBaseXi();
  return r;
}

TS_DECLARER_CLASSE_SERIALISABLE(EExceptionGestionFichierADistance);
TS_DECLARER_CLASSE_SERIALISABLE(EExceptionGFADDemandeEnregistrerSous);

}  // namespace tessaron
