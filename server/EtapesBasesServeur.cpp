// The bases' steps of the server's start-up: the list of open bases and the
// displayed base's manager, the latest bases, the start-up base's record,
// the users base (made, loaded, its state handled), and the start-up base
// opened (or created) and put in service; the bases closed at the end.
#include "foundation/noyau/Exceptions.h"
#include "foundation/noyau/Format.h"
#include "foundation/serialisation/InformationApplication.h"
#include "foundation/systeme/CvDirectory.h"
#include "foundation/systeme/CvFile.h"
#include "foundation/systeme/CvPath.h"
#include "network/CommunicationTcp.h"
#include "network/CommunicationUdp.h"
#include "network/CvServeur.h"
#include "school/base/ParametrageCreationBase.h"
#include "school/files/AuxiliairesBaseServeur.h"
#include "school/files/DernieresBasesOuvertes.h"
#include "school/files/GestionBaseDemarrageServeur.h"
#include "school/files/GestionBaseUtilisateurs.h"
#include "school/files/GestionnaireNetBaseAffichee.h"
#include "school/files/InstanciateurBaseAuxiliaire.h"
#include "school/files/ListeNetBases.h"
#include "server/EtapesServeur.h"
#include "service/application/ParametresServicesNT.h"
#include "service/base/ListeNetBases.h"

namespace tessaron {

// Takes the start-up base from its choice to the announcement that it is in service, and makes the
// base managers this needs. The list of open bases is kept in A.FListeNetBases, which later steps
// hand to the displayed base's manager and to the start-up record, so the list has to be made
// first. One TypeChargementBase passes through the start-up sequence: Chemin is the base, Ouverte
// says whether it is open, Echec carries the failure text to the announcement. Opening and
// creating both go through the registered IInstanciateurGestionNetBaseAffichee.
IPtr<IInterface> TEtapesServeur::CreerListeNetBases(TRiruzuzeridErizediRaz& A) {
  auto LListe = Nouveau<TListeNetBases>(A.CreerInstanciateurBase());
  // Attached before the list is stored in A, so that later steps find it with its supplier of
  // auxiliary bases.
  AttacherFournisseurInstanciateurBaseAuxiliaire(
      LListe.get(), Nouveau<TFournisseurInstanciateurBaseAuxiliaireSco>());
  A.FListeNetBases = LListe;
  return LListe;
}

IPtr<IInterface> TEtapesServeur::CreerInstanciateurBaseAffichee(TRiruzuzeridErizediRaz& A) {
  return Nouveau<TInstanciateurGestionNetBaseAfficheeServeur>(
      Nouveau<TIHMGestionFichierADistance>(), 4, A.FListeNetBases, A.FInformation);
}

IPtr<IInterface> TEtapesServeur::CreerDernieresBasesOuvertes(TRiruzuzeridErizediRaz& A) {
  return Nouveau<TGestionDernieresBasesOuvertes>(A.FParametres, 20);
}

IPtr<IInterface> TEtapesServeur::CreerGestionBaseDemarrage(TRiruzuzeridErizediRaz& A) {
  return Nouveau<TImplGestionBaseDemarrageServeur>(A.FParametres, A.FListeNetBases);
}

// Only makes the manager; ChargerBaseUtilisateurs loads it in a later step. The suffix is added to
// the whole name: "Users" gives "Users.profils".
IPtr<IInterface> TEtapesServeur::CreerGestionBaseUtilisateurs(TRiruzuzeridErizediRaz& A) {
  return Nouveau<TGestionBaseUtilisateurs>(
      Nouveau<TInstanciateurBaseUTIScoServeur>(&A.GestionnaireEvenements()),
      A.NomFichierBaseUtilisateurs() + u".profils");
}

// An exception thrown for a bad state is not caught here and leaves the step, whereas a start-up
// base that fails to open only leaves the server out of service.
IPtr<IInterface> TEtapesServeur::ChargerBaseUtilisateurs(TRiruzuzeridErizediRaz& A) {
  A.TraiterEtatBaseUtilisateurs(A.ChargerBaseUtilisateurs());
  return nullptr;
}

IPtr<IInterface> TEtapesServeur::ChargerBaseAuDemarrage(TRiruzuzeridErizediRaz& A) {
  A.GererChargementBaseAuDemarrage();
  return nullptr;
}

// The start-up base: chosen (the recorded one, else the default one,
// created when missing), opened unless its creation opened it, then the
// transport put in service, or left out of service; every failure said.
void TRiruzuzeridErizediRaz::GererChargementBaseAuDemarrage() {
  TEtapesServeur::TypeChargementBase c = TEtapesServeur::ChoisirBaseDemarrage(*this);
  if (!c.Chemin.empty() && !c.Ouverte) TEtapesServeur::OuvrirBaseDemarrage(*this, c);
  // Tested again because OuvrirBaseDemarrage changes c through its reference.
  if (c.Ouverte)
    TEtapesServeur::MettreEnService(*this, c);
  else
    TEtapesServeur::LaisserHorsService(*this, c);
}

// An empty Chemin with Ouverte false means that there is no base to open; the caller then goes
// straight to LaisserHorsService.
TEtapesServeur::TypeChargementBase TEtapesServeur::ChoisirBaseDemarrage(TRiruzuzeridErizediRaz& A) {
  TypeChargementBase c;
  try {
    c.Chemin = BaseAOuvrir(A, c.Ouverte);
  } catch (...) {
    // The start-up settings could not be asked: no base, as without settings.
    c.Chemin.clear();
    // Reset together with the path: BaseAOuvrir writes this flag by reference and may have changed
    // it before throwing.
    c.Ouverte = false;
  }
  return c;
}

void TEtapesServeur::OuvrirBaseDemarrage(TRiruzuzeridErizediRaz& A, TypeChargementBase& c) {
  try {
    c.Ouverte = A.OuvrirBase(c.Chemin);
    AppServeurJournalAdmin(Format(RS_ServeurOuvertureBase, {c.Chemin}), 0);
  } catch (const Exception& e) {
    // A C++ exception has no address.
    SignalerEchecOuverture(c, UString(e.NomClasse()), e.Message());
  } catch (const std::exception& e) {
    SignalerEchecOuverture(c, u"std::exception", DepuisUtf8(e.what()));
  }
  // Closing the current base or reading the new one refused without a word.
  if (!c.Ouverte && c.Echec.empty()) c.Echec = Format(RS_ServeurEchecOuvertureBase, {c.Chemin});
}

// Words one failure for three readers: the administration journal gets the path alone, the
// detailed journals get class and message ("EOSError - denied - 00000000"), and c.Echec gets path
// and cause for the announcement. Filling c.Echec also keeps OuvrirBaseDemarrage from putting its
// general text there.
void TEtapesServeur::SignalerEchecOuverture(TypeChargementBase& c, const UString& AClasse,
                                            const UString& AMessage) {
  c.Ouverte = false;
  AppServeurJournalAdmin(Format(RS_ServeurEchecOuvertureBase, {c.Chemin}), 2);
  AppServeurJournaux(u"Base", u"GererChargementBaseAuDemarrage",
                     AClasse + u" - " + AMessage + u" - 00000000");
  c.Echec = Format(RS_ServeurEchecOuvertureBaseCause, {c.Chemin, AMessage});
}

// Called with an open base. A failed activation does not close it: c.Ouverte stays true, and the
// filled c.Echec alone sends AnnoncerMiseEnService to its failure branch.
void TEtapesServeur::MettreEnService(TRiruzuzeridErizediRaz& A, TypeChargementBase& c) {
  try {
    // A missing FPilote is raised as an exception so that it is reported like a failed activation;
    // the call must not return, since the next line uses the pointer.
    if (!A.FPilote) LeverNonDisponible(u"Activer");
    A.FPilote->Activer();
  } catch (const Exception& e) {
    c.Echec = Format(RS_EchecMiseEnService, {e.Message()});
    AppServeurJournalAdmin(c.Echec, 2);
  } catch (const std::exception& e) {
    c.Echec = Format(RS_EchecMiseEnService, {DepuisUtf8(e.what())});
    AppServeurJournalAdmin(c.Echec, 2);
  }
  AnnoncerMiseEnService(A, c.Chemin, true, c.Echec);
}

// The announcement comes before the deactivation, so the reason is said even when Desactiver
// throws.
void TEtapesServeur::LaisserHorsService(TRiruzuzeridErizediRaz& A, const TypeChargementBase& c) {
  AnnoncerMiseEnService(A, c.Chemin, false, c.Echec);
  try {
    if (A.FPilote) A.FPilote->Desactiver(false);
  } catch (...) {
    // A silent deactivation that fails changes nothing.
  }
}

// A recorded name gives that path if its loading flag is set, else an empty one. Without a
// recorded name the default path is used, and its file is created when missing. AOuverte becomes
// true only through CreerBase, which tells the caller not to open the base a second time.
UString TEtapesServeur::BaseAOuvrir(TRiruzuzeridErizediRaz& A, bool& AOuverte) {
  AOuverte = false;
  IPtr<IGestionBaseDemarrageServeur> g = GetExtensionTypee<IGestionBaseDemarrageServeur>();
  if (!g) return UString();
  UString LChemin;
  g->GetNomBase(LChemin);
  // A recorded base is opened or not as recorded, never replaced.
  if (!LChemin.empty()) return g->GetChargementBase() ? LChemin : UString();
  LChemin = A.CheminBaseParDefaut();
  // A default file already there is returned without being recorded; only a creation reaches the
  // recording below.
  if (TFile::Exists(LChemin)) return LChemin;
  try {
    // CreerBase tests the file again, so one that appears after the test above ends in the first
    // handler and is opened as an existing base.
    AOuverte = A.CreerBase(LChemin);
    if (AOuverte) AppServeurJournalAdmin(Format(RS_ServeurCreationBaseParDefaut, {LChemin}), 0);
  } catch (const TExceptionFichierExistant&) {
    // Created meanwhile: opened below.
    return LChemin;
  } catch (const Exception& e) {
    AppServeurJournalAdmin(Format(RS_ServeurEchecOuvertureBase, {LChemin}), 2);
    AppServeurJournaux(u"Base", u"GererChargementBaseAuDemarrage",
                       UString(e.NomClasse()) + u" - " + e.Message() + u" - 00000000");
    return UString();
  } catch (const std::exception& e) {
    AppServeurJournalAdmin(Format(RS_ServeurEchecOuvertureBase, {LChemin}), 2);
    AppServeurJournaux(u"Base", u"GererChargementBaseAuDemarrage",
                       u"std::exception - " + MessageDe(e) + u" - 00000000");
    return UString();
  }
  if (!AOuverte) return UString();
  try {
    // Both values are needed: a recorded name with its flag off makes this method return an empty
    // path.
    g->SetNomBase(LChemin);
    g->SetChargementBase(true);
  } catch (const std::exception& e) {
    // The base stays in service; the next start finds its file and opens it.
    AppServeurJournaux(u"Base", u"GererChargementBaseAuDemarrage",
                       u"std::exception - " + MessageDe(e) + u" - 00000000");
  }
  return LChemin;
}

// Success needs both AOuverte and an empty AEchec. An open base with a failure text is reported as
// a failure, just like one that did not open.
void TEtapesServeur::AnnoncerMiseEnService(TRiruzuzeridErizediRaz& A, const UString& ABase,
                                           bool AOuverte, const UString& AEchec) {
  if (AOuverte && AEchec.empty()) {
    A.Annoncer(Format(RS_ServeurBaseEnService, {ABase}));
    if (!A.FServeurReseau) return;
    // The ports bound, which differ from the settings' when those ask for 0.
    const auto* LTcp =
        dynamic_cast<TCommunicationTcpServeur*>(A.FServeurReseau->CommunicationTcp());
    // A missing channel, or one of another type, gives a null pointer here and port 0 in the
    // message.
    const auto* LUdp = dynamic_cast<TCommunicationUdp*>(A.FServeurReseau->CommunicationUdp());
    A.Annoncer(Format(RS_ServeurEcoute, {A.FServeurReseau->GetAdresseLocaleTcp(),
                                         int32_t(LTcp ? LTcp->GetPortNum() : 0),
                                         int32_t(LUdp ? LUdp->GetPortNum() : 0)}));
    return;
  }
  const UString LSansService =
      Format(RS_ServeurSansService,
             {A.FParametresServiceNT ? A.FParametresServiceNT->GetIdentifiant() : UString()});
  // No base asked for is no failure: the server waits for an administrator.
  if (AEchec.empty()) {
    if (ABase.empty()) A.Annoncer(Charger(RS_ServeurAucuneBaseDemarrage));
    A.Annoncer(LSansService);
    return;
  }
  A.SignalerEchec(AEchec);
  A.SignalerEchec(LSansService);
}

// Does nothing if the list was never made; the emptied list itself stays in A.
void TEtapesServeur::FermerBases(TRiruzuzeridErizediRaz& A) {
  if (A.FListeNetBases) A.FListeNetBases->Vider();
}

// States 1 and 4 let the start go on silently. State 2 also goes on, after journal entries and the
// call to PosterReinitialisationProfils. Another value, such as 0 or 3, throws.
void TRiruzuzeridErizediRaz::TraiterEtatBaseUtilisateurs(int32_t AEtat) {
  if (AEtat == 1 || AEtat == 4) return;
  if (AEtat != 2) throw Exception(Charger(RS_ProblemeFichierProfils));
  const UString LTexte = Charger(RS_UtilisateursAdministratifsSupprimes);
  AppServeurJournalAdmin(LTexte, 2);
  AppServeurJournaux(u"Application", Charger(RS_ErreurChargementUtilisateurs), LTexte);
  TEtapesServeur::PosterReinitialisationProfils();
}

bool TRiruzuzeridErizediRaz::OuvrirBase(const UString& AChemin) {
  IPtr<IInstanciateurGestionNetBaseAffichee> i =
      GetExtensionTypee<IInstanciateurGestionNetBaseAffichee>();
  if (!i) LeverNonDisponible(u"OuvrirBase");
  std::unique_ptr<TGestionnaireNetBaseAffichee> g =
      i->Instancier(Nouveau<TIHMGestionFichierADistance>());
  // A refusal to close returns false before AChemin is read; OuvrirBaseDemarrage then supplies the
  // failure text.
  if (!g->FermerBaseAvecConfirmation(false)) return false;
  UString LTraces;
  return g->LireBase(AChemin, LTraces, UString(), TypeOptionsLireBase());
}

// The file test and the folder creation come before the current base is closed, so a failure in
// either leaves that base open.
bool TRiruzuzeridErizediRaz::CreerBase(const UString& AChemin) {
  IPtr<IInstanciateurGestionNetBaseAffichee> i =
      GetExtensionTypee<IInstanciateurGestionNetBaseAffichee>();
  if (!i) LeverNonDisponible(u"CreerBase");
  // Never over an existing file (the creation would replace it).
  if (TFile::Exists(AChemin)) throw TExceptionFichierExistant(AChemin);
  if (!TDirectory::CreateDirectory(TPath::ExtractFilePath(AChemin)))
    throw EOSError(TexteErreurSysteme(errno));
  std::unique_ptr<TGestionnaireNetBaseAffichee> g =
      i->Instancier(Nouveau<TIHMGestionFichierADistance>());
  if (!g->FermerBaseAvecConfirmation(false)) return false;
  // Held in a local because CreerBase receives only the raw pointer; the object must live until
  // the call returns.
  auto LParametres = Nouveau<TParametrageCreationBaseSCO>();
  return g->CreerBase(LParametres.get(), AChemin);
}

namespace {

constexpr UStringView KBasesServeurDossier = u"Bases";
constexpr UStringView KBasesServeurParDefaut = u"Tessaron.kiv";

}  // namespace

// No separator is added after the data folder, which must end with its own: "/srv/data/" gives
// "/srv/data/Bases/Tessaron.kiv".
UString TRiruzuzeridErizediRaz::CheminBaseParDefaut() const {
  return FInformation->GetRepertoireDonnees() + UString(KBasesServeurDossier) + u"/" +
         UString(KBasesServeurParDefaut);
}

// Without a manager the result is 1, which TraiterEtatBaseUtilisateurs accepts, so the start goes
// on without a users base.
int32_t TRiruzuzeridErizediRaz::ChargerBaseUtilisateurs() {
  IPtr<IGestionNetBaseUtilisateurs> g = GetExtensionTypee<IGestionNetBaseUtilisateurs>();
  if (!g) return 1;
  g->Initialiser();
  return g->Charger(true);
}

}  // namespace tessaron
