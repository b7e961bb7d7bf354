// The administration service of the base in service.
#include "server/ServiceASFichierBase.h"

#include <algorithm>

#include "database/NetBase.h"
#include "foundation/noyau/ChainesRessources.h"
#include "foundation/noyau/Flux.h"
#include "foundation/noyau/Format.h"
#include "foundation/systeme/CvFile.h"
#include "invocation/ProxyGeneriqueServiceInvocable.h"
#include "invocation/ServiceInvocable.h"
#include "school/files/DernieresBasesOuvertes.h"
#include "school/files/GestionnaireNetBaseAffichee.h"
#include "school/files/ListeNetBases.h"
#include "server/IntfServiceASFichierBase.h"
#include "server/ServiceASFichierBaseCommun.h"

namespace tessaron {

TS_RESOURCESTRING(RS_OuvertureBase, u"Ouverture base %s");
TS_RESOURCESTRING(RS_BaseEnregistreeSous, u"Base enregistrée sous %s");
TS_RESOURCESTRING(RS_EchecOuvertureBase, u"Echec ouverture base %s (%s)");
TS_RESOURCESTRING(RS_EchecFermetureBase, u"Echec fermeture base (%s)");
TS_RESOURCESTRING(RS_EchecEnregistrerBase, u"Echec enregistrer base (%s)");
TS_RESOURCESTRING(RS_EnregistrerSousBase, u"Enregistrer-sous %s");
TS_RESOURCESTRING(RS_EchecEnregistrerBaseSous, u"Echec enregistrer base %s (%s)");

namespace administration_fichier_base {

namespace {
// The special authorisation of the methods served before the login.
constexpr uint32_t KAutorisationAvantConnexion = KAutorisationCleFixe;
// The client types the services are offered to: the consoles (2048|128).
constexpr uint32_t KTypesDeClientConsoles = KTypeDeClientNotification;
}  // namespace

// A null journal is accepted and the entry dropped. The calls below use status 0 for a success and
// 2 for a failure.
void Journaliser(IAdminJournalEvenement* AJournal, int32_t AStatut, const UString& AMessage) {
  if (AJournal) AJournal->AjouterEvenement(u"HIST", AStatut, AMessage);
}

// Only the first character decides: "/bases/a" passes, while "bases/a" and an empty name raise.
void VerifierCheminAbsolu(const UString& ANomFichier) {
  if (ANomFichier.empty() || ANomFichier.front() != u'/')
    throw Exception(Format(RS_NomFichierNonAbsolu, {ANomFichier}));
}

void VerifierExistenceFichier(const UString& ANomFichier) {
  // Tested first, so a relative name is refused as such and not looked up from the process's
  // current folder.
  VerifierCheminAbsolu(ANomFichier);
  TFile::VerifierExistenceFichierEx(ANomFichier, true);
}

IPtr<IProxyServiceInvocable> ProxyConsoles(const IPtr<IInfoServiceInvocable>& AInfo,
                                           std::initializer_list<const char16_t*> AAvantConnexion) {
  // The flag is added to the method's existing authorisations, in the AInfo object itself, so
  // other holders of AInfo see it too. Each name must be a method of that interface, since the
  // result of the lookup is used directly.
  for (const char16_t* m : AAvantConnexion)
    AInfo->GetInfoMethodeDeNom(m)->FAutorisationsSpeciales |= KAutorisationAvantConnexion;
  return Nouveau<TProxyGeneriqueServiceInvocable>(AInfo, false, KTypesDeClientConsoles);
}

}  // namespace administration_fichier_base

using namespace administration_fichier_base;

// Keeps no pointer to a base between calls: the displayed base is looked up, or acted on through
// the free functions, each time. Loading, closing and saving share one pattern, in which a failure
// is journalled with status 2 and then raised again, so the console gets the error as well as the
// journal.
class TServiceASFichierBase : public TServiceInvocable, public virtual IServiceASFichierBase {
 public:
  TS_CLASSE(TServiceASFichierBase, TServiceInvocable)
  TS_INTERFACES(IServiceASFichierBase)
  TServiceASFichierBase(TListeProxiesServicesInvocables* AListe,
                        IPtr<IGestionDernieresBasesOuvertes> ADernieresBases,
                        IPtr<IAdminJournalEvenement> AJournal)
      : TServiceInvocable(AListe),
        FDernieresBases(std::move(ADernieresBases)),
        FJournal(std::move(AJournal)) {}

  void GetInfos(TypeInfosBaseChargee& AInfosBaseChargee,
                TypeInfosDernieresBasesOuvertesAS& AInfosDerniereBaseOuvertes) override;
  void ChargerBase(const UString& ANomFichier, const UString& ANomFichierEnregistrerSous,
                   bool AModeConversionForcee, UString& ATracesDebugNetBase) override;
  void FermerBase() override;
  void EnregistrerBase() override;
  void EnregistrerBaseSous(const UString& ANomFichierBase) override;
  std::vector<uint8_t> CreerCopieDeLaBase() override;
  void SetMaxDernieresBasesOuvertesVisibles(int32_t AMax) override;

 protected:
  void DeclarerProxies() override {
    // GetInfos is the one method opened before the login; any name added to this list would be
    // opened in the same way.
    RecenserProxy(ProxyConsoles(InfoServiceInvocable<IServiceASFichierBase>(), {u"GetInfos"}));
  }

 private:
  void Journaliser(int32_t AStatut, const UString& AMessage) {
    // The qualified name is needed: inside the class, this member hides the free function of the
    // same name.
    administration_fichier_base::Journaliser(FJournal.get(), AStatut, AMessage);
  }
  IPtr<IGestionDernieresBasesOuvertes> FDernieresBases;
  IPtr<IAdminJournalEvenement> FJournal;
};

void TServiceASFichierBase::GetInfos(
    TypeInfosBaseChargee& AInfosBaseChargee,
    TypeInfosDernieresBasesOuvertesAS& AInfosDerniereBaseOuvertes) {
  // Both results are reset first, so an early return below hands back defaults and not what the
  // caller's variables held. Without the list of bases, even the recent files are left out.
  AInfosBaseChargee = {};
  AInfosDerniereBaseOuvertes = {};
  IPtr<IListeNetBasesEtendue> LListe = ExtensionListeNetBases();
  if (!LListe) return;
  constexpr int32_t r = TGestionnaireNetBaseAffichee::KRang;
  // A base object may exist at this rank without being loaded, so both are tested. Otherwise the
  // name, version and session flag keep their defaults.
  if (TNetBase* LBase = LListe->GetNetBase(r); LBase && LListe->BaseChargee(r)) {
    AInfosBaseChargee.BaseChargee = true;
    AInfosBaseChargee.NomFichier = LListe->NomCompletFichierBase(r);
    AInfosBaseChargee.SessionModifiee = LListe->SessionDeTravailOuverte(r);
    AInfosBaseChargee.Version = LBase->GetVersionFichier();
  }
  if (!FDernieresBases) return;
  AInfosDerniereBaseOuvertes.MaxBasesOuvertesMemorisees = FDernieresBases->GetNbBasesMemorisees();
  AInfosDerniereBaseOuvertes.MaxBasesOuvertesVisibles = FDernieresBases->GetNbMaxBasesVisibles();
  // The whole remembered list is sent, not cut at the visible maximum: with 6 entries and a
  // maximum of 4, the console receives 6 paths and the number 4.
  for (int32_t i = 0; i < FDernieresBases->GetNbBases(); ++i) {
    UString LChemin;
    FDernieresBases->GetBase(i, LChemin);
    AInfosDerniereBaseOuvertes.DernieresBasesOuvertes.push_back(std::move(LChemin));
  }
}

void TServiceASFichierBase::ChargerBase(const UString& ANomFichier,
                                        const UString& ANomFichierEnregistrerSous,
                                        bool AModeConversionForcee, UString& ATracesDebugNetBase) {
  // Cleared before anything can raise, so traces of an earlier call do not pass for this one's.
  ATracesDebugNetBase.clear();
  try {
    VerifierExistenceFichier(ANomFichier);
    // The target of the save need not exist yet, so only its form is checked, and before the base
    // is read.
    if (!ANomFichierEnregistrerSous.empty()) VerifierCheminAbsolu(ANomFichierEnregistrerSous);
    TypeOptionsLireBase LOptions;
    // The two options match the two rounds of the exchange. With no second name, a base that must
    // be saved elsewhere raises EExceptionGFADDemandeEnregistrerSous; when the console calls again
    // with a name, the save under it is forced.
    LOptions.Inclure(ANomFichierEnregistrerSous.empty() ? OLB_ExceptionSurDemandeEnregistrerSous
                                                        : OLB_ForcerEnregistrerSousForce);
    if (AModeConversionForcee) LOptions.Inclure(OLB_MiseEtatConversionForcee);
    TBaseXi* LBaseXi = nullptr;
    const int32_t LResultat =
        LireBaseAffichee(ANomFichier, Nouveau<TIHMGestionFichierADistance>(),
                         ANomFichierEnregistrerSous, LOptions, LBaseXi, ATracesDebugNetBase);
    // 1 (not read) and 2 (the previous base kept) are seen through GetInfos.
    if (LResultat != 0) return;
    // Reached only with result 0. A load with a second name leaves two entries, one for the
    // opening and one for the save.
    Journaliser(0, Format(RS_OuvertureBase, {ANomFichier}));
    if (!ANomFichierEnregistrerSous.empty())
      Journaliser(0, Format(RS_BaseEnregistreeSous, {ANomFichierEnregistrerSous}));
  } catch (const EExceptionGFADDemandeEnregistrerSous&) {
    // The console asks for a name and calls again with it.
    throw;
  } catch (const Exception& e) {
    // The request for a name is caught by the handler above, which must stay first: C++ takes the
    // first handler that matches, and this one would journal the request as a failure.
    Journaliser(2, Format(RS_EchecOuvertureBase, {ANomFichier, e.Message()}));
    // The bare throw keeps the exception's real type, which throwing e would cut down to
    // Exception.
    throw;
  }
}

void TServiceASFichierBase::FermerBase() {
  try {
    // The instanciator's own dialogue.
    FermerBaseAfficheeElementaire(false, nullptr);
  } catch (const Exception& e) {
    Journaliser(2, Format(RS_EchecFermetureBase, {e.Message()}));
    throw;
  }
}

void TServiceASFichierBase::EnregistrerBase() {
  try {
    // As for closing, this method journals a failure but not a success.
    EnregistrerBaseAffichee(Nouveau<TIHMGestionFichierADistance>());
  } catch (const Exception& e) {
    Journaliser(2, Format(RS_EchecEnregistrerBase, {e.Message()}));
    throw;
  }
}

void TServiceASFichierBase::EnregistrerBaseSous(const UString& ANomFichierBase) {
  try {
    // Checked inside the try, so a name that is not absolute is journalled as a failed save too.
    VerifierCheminAbsolu(ANomFichierBase);
    EnregistrerBaseAfficheeSousForce(ANomFichierBase, Nouveau<TIHMGestionFichierADistance>());
    Journaliser(0, Format(RS_EnregistrerSousBase, {ANomFichierBase}));
  } catch (const Exception& e) {
    Journaliser(2, Format(RS_EchecEnregistrerBaseSous, {ANomFichierBase, e.Message()}));
    throw;
  }
}

std::vector<uint8_t> TServiceASFichierBase::CreerCopieDeLaBase() {
  TNetBase* LBase = NetBaseDeRang(TGestionnaireNetBaseAffichee::KRang);
  // Raised directly to the caller: unlike the load and save operations, the copy writes nothing to
  // the journal, whether it succeeds or fails.
  if (!LBase || !LBase->EstChargee()) throw Exception(Charger(RS_BaseNonChargee));
  TMemoryStream LFlux;
  IPtr<IErreur> LErreur;
  LBase->EcrireDansFlux(&LFlux, nullptr, LErreur);
  // The write can report its failure through LErreur instead of throwing, so this test must come
  // before the bytes are used; without it, an incomplete copy could be returned as a good one.
  if (LErreur) throw Exception(LErreur->GetMessage());
  // The explicit move lets the result take over the stream's bytes rather than copy a whole base;
  // the local stream is not used again.
  return std::move(LFlux.Octets());
}

void TServiceASFichierBase::SetMaxDernieresBasesOuvertesVisibles(int32_t AMax) {
  // A negative maximum is raised to 0: -3 stores 0, while 5 stays 5. Without the recent files
  // service the request is ignored.
  if (FDernieresBases) FDernieresBases->SetNbMaxBasesVisibles(std::max(AMax, 0));
}

// ADernieresBases and AJournal may be null: GetInfos then describes only the loaded base, and
// journal entries are dropped.
IPtr<IInterface> CreerServiceASFichierBase(TListeProxiesServicesInvocables* AListe,
                                           IPtr<IGestionDernieresBasesOuvertes> ADernieresBases,
                                           IPtr<IAdminJournalEvenement> AJournal) {
  auto LService =
      Nouveau<TServiceASFichierBase>(AListe, std::move(ADernieresBases), std::move(AJournal));
  return IPtr<IInterface>(static_cast<IServiceASFichierBase*>(LService.get()));
}

}  // namespace tessaron
