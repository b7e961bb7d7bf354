// The school's base-file administration.
#include "school/files/AuxSWGestionFichierBaseCustomSco.h"

#include "database/CheminsAnnexesBase.h"
#include "foundation/noyau/ChainesRessources.h"
#include "foundation/noyau/Flux.h"
#include "foundation/noyau/Format.h"
#include "foundation/noyau/Guid.h"
#include "foundation/noyau/RepertoireTemporaire.h"
#include "foundation/objets/DictionnaireExtensions.h"
#include "foundation/systeme/CvDirectory.h"
#include "foundation/systeme/CvPath.h"
#include "invocation/ProxyServiceInvocable.h"
#include "protocol/ModuleServeurDonnees.h"
#include "school/base/BaseXiSco.h"
#include "school/base/CarteIdentiteSco.h"
#include "school/base/ParametrageCreationBase.h"
#include "school/files/GestionBaseDemarrageServeur.h"
#include "school/files/GestionnaireNetBaseAffichee.h"
#include "school/files/InstanciateurBaseAuxiliaire.h"
#include "school/files/ListeNetBases.h"
#include "school/files/UtilitaireParametresBase.h"
#include "school/interfaces/settings/ServiceSco_FichiersHebergement.h"

namespace tessaron {

namespace {

// Carries out administration orders on the server's current base and on the files meant to replace
// it. Creating, opening, saving and closing go to the displayed-base functions, with an interface
// object built from the file name where one is needed. A replacement file is checked first, by a
// simulated extraction for an archive or by reading its parameters otherwise; extracting an
// archive is a separate step that answers the checked path of the base it held. Verification and
// extraction report failure by exceptions, while opening, creating and closing answer a boolean.
TS_RESOURCESTRING(RS_ASSExtracteursAbsents, u"Aucun extracteur d'archives n'est disponible");
TS_RESOURCESTRING(RS_ASSAucuneBase, u"Aucune base chargée");
TS_RESOURCESTRING(RS_ASSHebergement, u"Remplacement par un fichier hébergé (HBase)");
TS_RESOURCESTRING(RS_ASSExtraction, u"Extraction de ");
TS_RESOURCESTRING(RS_ASSBaseIllisible, u"Le fichier %s n'est pas une base lisible");
TS_RESOURCESTRING(RS_ASSSuccesPreparation,
                  u"Succès de la préparation des données pour l'année suivante");

// Turns a nil extension into an exception, so that the callers below can use the result without
// testing it.
IPtr<IExtracteursArchivesBase> ExtracteursRequisASS() {
  IPtr<IExtracteursArchivesBase> r = ExtensionExtracteursArchivesBase();
  if (!r) throw Exception(Charger(RS_ASSExtracteursAbsents));
  return r;
}

}  // namespace

IPtr<IExtracteursArchivesBase> ExtensionExtracteursArchivesBase() {
  return GetExtensionTypee<IExtracteursArchivesBase>();
}

bool TActiviteModuleServeurDonnees::EstActif() {
  return FModule.Serveur().EstActif();
}

void TActiviteModuleServeurDonnees::Desactiver(bool AForce) {
  FModule.Serveur().Desactiver(AForce);
}

void TAuxSWGestionFichierBaseCustomSco::FabriquerZipPreparationAnneeSuivanteEx(
    bool AForcerEcrasement, bool ATesterContenuBase) {
  TNetBase* LBase = NetBaseDeRang(0);
  // The pointer and the loaded state are tested separately, because a base can be listed at rank 0
  // without being loaded. This case has its own exception type and code, which lets a caller tell
  // it from a failure of the service.
  if (!LBase || !BaseDeRangChargee(0))
    throw TExceptionBasePublieeNonChargee(Charger(RS_ASSAucuneBase), u"1001");
  if (!LBase->GetListeProxies()) throw Exception(Charger(RS_ASSAucuneBase));
  IPtr<IServiceFichiersHebergementServeur> LService =
      LBase->GetListeProxies()->GetService<IServiceFichiersHebergementServeur>();
  if (!LService) throw EInvalidCast(UString(u"IServiceFichiersHebergementServeur"));
  LService->FabriquerZipPreparationAnneeSuivanteEx(AForcerEcrasement, ATesterContenuBase);
  // Reached only when the service call returned without raising, so a failed preparation leaves no
  // success entry in the journal.
  Journaliser(u"HIST", 0, Charger(RS_ASSSuccesPreparation));
}

bool TAuxSWGestionFichierBaseCustomSco::FermerBaseCourante() {
  return FermerBaseAfficheeElementaire(false, nullptr);
}

bool TAuxSWGestionFichierBaseCustomSco::CreerBase(const UString& AFichier) {
  // The grid is initialised before it is handed to the parameters, which go down to the creation
  // as a raw pointer; LParametres keeps them alive until the call returns. The base received in
  // LBaseXi is not used here, only the boolean answer is.
  auto LParametres = Nouveau<TParametrageCreationBaseSCO>();
  TypeParametresGrilleNouvelleBase LGrille;
  InitialiserGrilleNouvelleBase(LGrille);
  LParametres->SetGrille(LGrille);
  TBaseXi* LBaseXi = nullptr;
  return CreerBaseAffichee(Nouveau<TIHMGestionFichierADistance>(AFichier), LParametres.get(),
                           AFichier, LBaseXi);
}

bool TAuxSWGestionFichierBaseCustomSco::OuvrirBase(const UString& AFichier) {
  TBaseXi* LBaseXi = nullptr;
  UString LTraces;
  // The read answers a code, of which zero alone counts as success. OLB_NePasEnregistrerSous keeps
  // a file of another version or extension from leading to a save under a new name during the
  // read.
  return LireBaseAffichee(AFichier, Nouveau<TIHMGestionFichierADistance>(AFichier), {},
                          TypeOptionsLireBase{OLB_NePasEnregistrerSous}, LBaseXi, LTraces) == 0;
}

void TAuxSWGestionFichierBaseCustomSco::EnregistrerBase() {
  EnregistrerBaseAffichee(nullptr);
}

void TAuxSWGestionFichierBaseCustomSco::EnregistrerBaseSous(const UString& AFichier) {
  EnregistrerBaseAfficheeSousForce(AFichier, Nouveau<TIHMGestionFichierADistance>(AFichier));
}

void TAuxSWGestionFichierBaseCustomSco::VerifierBaseDeRemplacement(const UString& ASource,
                                                                   int32_t AGenre) {
  if (AGenre == KGenreArchive || AGenre == KGenreHebergement) {
    const bool LHebergement = AGenre == KGenreHebergement;
    // Only the inner extension matters here: "ecole.kiv.zip" loses ".zip", and ".kiv" is what
    // GenreFichier judges. Its answer is dropped, since the call serves to refuse an unknown kind
    // before any folder is made.
    if (!LHebergement) GenreFichier(TPath::ExtractFileExt(TPath::ChangeFileExt(ASource, u"")));
    IPtr<IExtracteursArchivesBase> LExtracteurs = ExtracteursRequisASS();
    // The simulation makes the archive's folders: in a folder of its own, removed after.
    const UString LDestination =
        TPath::Make(RepertoireTemporairePrive(), u"verification-" + NouveauGUID().VersTexte());
    try {
      LExtracteurs->SimulerExtraction(ASource, LDestination, LHebergement);
    } catch (...) {
      // The folder is removed on the failing path as well as on the normal one, and the original
      // exception then goes on to the caller with its reason.
      TDirectory::Delete(LDestination, true);
      throw;
    }
    TDirectory::Delete(LDestination, true);
    return;
  }
  // The light instanciator of closed bases when the list has one, else the list's own.
  IPtr<IInstanciateurBase> LInstanciateur;
  // EInvalidOperation just leaves the pointer nil, which LUtilitaire accepts as the request for
  // its default; any other exception ends the verification.
  try {
    LInstanciateur = InstanciateurBaseAuxiliaire();
  } catch (const EInvalidOperation&) {
  }
  TUtilitaireParametresBaseSco LUtilitaire(ASource, LInstanciateur);
  if (!LUtilitaire.LireParametres())
    throw Exception(Format(RS_ASSBaseIllisible, {MarquerChemin(Chemins().Relatif(ASource))}));
}

UString TAuxSWGestionFichierBaseCustomSco::ExtraireArchiveDeRemplacement(
    const UString& AArchive, const UString& ADestination) {
  Journaliser(u"RlBC", 1, Charger(RS_ASSHebergement));
  // The kind comes from the outer extension and selects both the inner check and the extraction
  // method. These checks come before the extractors are used, so a refused name writes nothing
  // into ADestination.
  const bool LHebergement = GenreFichier(TPath::ExtractFileExt(AArchive)) == KGenreHebergement;
  // A complete archive must hold a base of a known kind (its inner extension).
  if (!LHebergement) GenreFichier(TPath::ExtractFileExt(TPath::ChangeFileExt(AArchive, u"")));
  IPtr<IExtracteursArchivesBase> LExtracteurs = ExtracteursRequisASS();
  Journaliser(u"TRACE", 0, Charger(RS_ASSExtraction) + AArchive);
  const UString LNom = LHebergement
                           ? LExtracteurs->ExtraireArchiveHebergement(AArchive, ADestination)
                           : LExtracteurs->ExtraireArchiveBaseComplete(AArchive, ADestination);
  // The name comes from the archive: it must stay in the destination.
  return TCheminsFichiersBase::JoindreNom(ADestination, LNom);
}

void TAuxSWGestionFichierBaseCustomSco::VerifierArchiveHebergement(TStream& AFlux) {
  // The existence test comes first and short-circuits, so the loaded state is asked only of a base
  // that exists.
  ExtracteursRequisASS()->AnalyserArchiveHebergement(AFlux,
                                                     BaseCouranteExiste() && BaseCouranteChargee());
}

UString TAuxSWGestionFichierBaseCustomSco::LireCarteIdentite(const UString& AFichier,
                                                             const UString& ANomFichierBase) {
  UString LXml;
  auto LCarte = Nouveau<TCarteIdentiteBaseSco>();
  const UString LCourante = FichierBaseCourante();
  IPtr<IListeNetBasesEtendue> LListe = ExtensionListeNetBases();
  // Both paths get the same separators before they are compared, so a difference in slashes alone
  // does not hide that AFichier is the loaded base. The card is then built from memory instead of
  // from the file.
  if (LListe && BaseCouranteChargee() &&
      TPath::MemeNomFichier(AvecObliques(LCourante), AvecObliques(AFichier))) {
    // When the base at rank 0 is not a TBaseXiSco, nothing is returned here and the card is read
    // from the file below.
    if (auto* LBaseSco = dynamic_cast<TBaseXiSco*>(LListe->GetBaseXi(0))) {
      LCarte->ConstruireXml(LBaseSco, ENC_UTF8, LXml, false, LCourante);
      return LXml;
    }
  }
  IPtr<IInstanciateurBase> LInstanciateur = InstanciateurBaseAuxiliaire();
  // The extension is taken from ANomFichierBase, not from AFichier: the content may be stored
  // under a name that does not tell its kind. An archive is searched for its ".kiv" entry.
  const UString LExtension = TPath::ExtractFileExt(ANomFichierBase);
  if (EstExtensionArchive(LExtension))
    LireCarteIdentiteBaseDansArchive(AFichier, u".kiv", *LCarte, LXml, LInstanciateur);
  else
    LireCarteIdentiteBase(AFichier, *LCarte, LXml, LInstanciateur);
  return LXml;
}

}  // namespace tessaron
