// The application settings file: loading, crash-safe saving and the lookup of
// the elements of its clients.
#include "service/application/PersistanceParametresApplicatif.h"

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <random>
#include <vector>

#include "foundation/noyau/Flux.h"
#include "foundation/noyau/Format.h"
#include "foundation/noyau/HorlogeMurale.h"
#include "foundation/noyau/OutilsChaine.h"
#include "foundation/noyau/SystemeFichiers.h"
#include "foundation/objets/AdminJournal.h"
#include "foundation/objets/DictionnaireExtensions.h"
#include "foundation/serialisation/Ressources.h"
#include "foundation/systeme/CvDirectory.h"
#include "foundation/systeme/CvPath.h"
#include "service/application/DossiersDonnees.h"
#include "service/application/RessourcesPersistance.h"

namespace tessaron {

namespace {

constexpr UStringView KRacineParametres = u"ROOT";
constexpr UStringView KAttributVersionParametres = u"VERSION";
constexpr mode_t KModeFichierParametres = 0660;
// Temporary files are "<file>.~" and this many letters and digits.
constexpr size_t KLongueurSuffixeTemporaire = 8;
// A settings file is a few kilobytes; anything far beyond is not one.
constexpr off_t KTailleMaxFichierParametres = 64 * 1024 * 1024;

// Raised inside Charger for a file that is not a settings document.
struct EFichierParametresIllisible {
  UString Raison;
};

UString FichierParametresDEmplacement(const UString& AEmplacement) {
  std::string LExecutable;
  if (!SystemeFichiers().LireLien("/proc/self/exe", LExecutable)) LExecutable = "tessaron";
  const UString LExe = DepuisUtf8(LExecutable);
  if (AEmplacement.empty()) return TPath::ChangeFileExt(LExe, u".xcfg");
  if (TPath::ExtractFileName(AEmplacement).empty())
    return AEmplacement + TPath::ChangeFileExt(TPath::ExtractFileName(LExe), u".xcfg");
  return AEmplacement;
}

std::string DossierParametres(const std::string& AFichier) {
  size_t p = AFichier.find_last_of('/');
  return p == std::string::npos ? "." : (p == 0 ? "/" : AFichier.substr(0, p));
}

// The bytes of the file; false when it does not exist.
bool LireFichierParametres(const std::string& AFichier, std::string& AOctets) {
  ISystemeFichiers& LSysteme = SystemeFichiers();
  TDescripteurFichier d(LSysteme.Ouvrir(AFichier, O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  if (!d.Valide()) {
    if (errno == ENOENT) return false;
    throw EFichierParametresIllisible{DepuisUtf8(std::strerror(errno))};
  }
  struct stat s;
  if (LSysteme.EtatOuvert(d.Get(), &s) != 0)
    throw EFichierParametresIllisible{DepuisUtf8(std::strerror(errno))};
  if (!S_ISREG(s.st_mode)) throw EFichierParametresIllisible{u"pas un fichier ordinaire"};
  if (s.st_size > KTailleMaxFichierParametres)
    throw EFichierParametresIllisible{u"fichier trop grand"};
  AOctets.clear();
  char LTampon[65536];
  for (;;) {
    ssize_t n = LSysteme.Lire(d.Get(), LTampon, sizeof LTampon);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) throw EFichierParametresIllisible{DepuisUtf8(std::strerror(errno))};
    if (n == 0) break;
    if (AOctets.size() + static_cast<size_t>(n) > static_cast<size_t>(KTailleMaxFichierParametres))
      throw EFichierParametresIllisible{u"fichier trop grand"};
    AOctets.append(LTampon, static_cast<size_t>(n));
  }
  return true;
}

std::string NomTemporaireParametres(const std::string& AFichier) {
  static constexpr char KLettres[] = "abcdefghijklmnopqrstuvwxyz0123456789";
  thread_local std::mt19937_64 LHasard{std::random_device{}() ^ static_cast<uint64_t>(::getpid())};
  std::string r = AFichier + ".~";
  for (size_t i = 0; i < KLongueurSuffixeTemporaire; ++i)
    r += KLettres[LHasard() % (sizeof KLettres - 1)];
  return r;
}

// Replaces AFichier by AOctets: a temporary file beside it, synced, given
// the mode, renamed over it, the folder synced. False with errno when a step
// fails; the old file is then whole and the temporary file removed.
bool RemplacerFichierParametres(const std::string& AFichier, const std::string& AOctets) {
  ISystemeFichiers& LSysteme = SystemeFichiers();
  std::string LTemporaire;
  TDescripteurFichier fd;
  for (int i = 0; i < 100 && !fd.Valide(); ++i) {
    LTemporaire = NomTemporaireParametres(AFichier);
    fd.Prendre(LSysteme.Ouvrir(LTemporaire, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                               KModeFichierParametres));
    if (!fd.Valide() && errno != EEXIST) break;
  }
  if (!fd.Valide()) return false;
  auto LAbandonner = [&] {
    int e = errno;
    fd.Fermer();
    LSysteme.Supprimer(LTemporaire);
    errno = e;
    return false;
  };
  if (LSysteme.ChangerModeOuvert(fd.Get(), KModeFichierParametres) != 0) return LAbandonner();
  if (!EcrireTout(fd.Get(), AOctets.data(), AOctets.size())) return LAbandonner();
  if (LSysteme.Synchroniser(fd.Get()) != 0) return LAbandonner();
  if (fd.Fermer() != 0) return LAbandonner();
  if (LSysteme.Renommer(LTemporaire, AFichier) != 0) return LAbandonner();
  return LSysteme.SynchroniserDossier(DossierParametres(AFichier)) == 0;
}

// Removes the temporary files that a save killed midway left beside
// AFichier. Called under the file's lock, which every save holds from its
// temporary file to its rename: any such file is a leftover. Failures are
// ignored: a leftover only takes room.
void SupprimerTemporairesParametres(const std::string& AFichier) {
  ISystemeFichiers& LSysteme = SystemeFichiers();
  const std::string LDossier = DossierParametres(AFichier);
  const size_t p = AFichier.find_last_of('/');
  const std::string LPrefixe = (p == std::string::npos ? AFichier : AFichier.substr(p + 1)) + ".~";
  TDescripteurFichier d(LSysteme.Ouvrir(LDossier, O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  std::vector<TEntreeDossier> LEntrees;
  if (!d.Valide() || LSysteme.ListerDossier(d.Get(), LEntrees) != 0) return;
  for (const TEntreeDossier& e : LEntrees) {
    if (e.Nom.size() != LPrefixe.size() + KLongueurSuffixeTemporaire ||
        !e.Nom.starts_with(LPrefixe))
      continue;
    if (e.Type != DT_REG && e.Type != DT_UNKNOWN) continue;
    LSysteme.SupprimerDans(d.Get(), e.Nom, 0);
  }
}

UString HorodatageParametres() {
  const std::time_t t = SecondesMurales();
  std::tm LHeure{};
  ::localtime_r(&t, &LHeure);
  char LTexte[32];
  std::strftime(LTexte, sizeof LTexte, "%Y%m%d-%H%M%S", &LHeure);
  return DepuisUtf8(LTexte);
}

bool ExisteCheminParametres(const std::string& AChemin) {
  struct stat s;
  return SystemeFichiers().EtatLien(AChemin, &s) == 0;
}

int32_t VersionElementParametres(const TNoeudXML& AElement) {
  int32_t v;
  if (!AElement.AAttribut(KAttributVersionParametres) ||
      !detail::LireEntier(AElement.Attribut(KAttributVersionParametres), v))
    return 1;
  return v;
}

}  // namespace

TNoeudXML ChercherElementParTag(const TNoeudXML& ARacine, UStringView ATag) {
  TNoeudXML LNoeud = ARacine;
  if (!LNoeud || ATag.empty()) return {};
  for (const UString& LNom : Decouper(ATag, u"/", -1)) {
    TNoeudXML LTrouve;
    for (TNoeudXML n = LNoeud.PremierFils(); n; n = n.FrereSuivant())
      if (n.TypeNoeud() == ELEMENT_NODE && n.Nom() == LNom) {
        LTrouve = n;
        break;
      }
    if (!LTrouve) return {};
    LNoeud = LTrouve;
  }
  return LNoeud;
}

TPersistanceParametresApplicatif::TPersistanceParametresApplicatif(
    const UString& AEmplacement, IPtr<IRecuperateurConfiguration> AConfiguration)
    : TObjetInterfacable(true),
      FNomFichier(FichierParametresDEmplacement(AEmplacement)),
      FConfiguration(std::move(AConfiguration)),
      FVerrou(NomVerrouFichier(FNomFichier)) {
  // The folder check of the start-up ran before any journal existed.
  JournaliserReparationsDossiersDonnees(FNomFichier);
  Charger();
}

void TPersistanceParametresApplicatif::StructureVide() {
  FDocument.Nouveau(KRacineParametres);
}

void TPersistanceParametresApplicatif::Charger() {
  StructureVide();
  TPriseVerrou LPrise(FVerrou);
  const std::string LFichier = TPath::VersNatif(FNomFichier);
  try {
    std::string LOctets;
    if (!LireFichierParametres(LFichier, LOctets)) return;
    TDocumentXML LDocument;
    try {
      LDocument.ChargerOctets(LOctets);
    } catch (const Exception& e) {
      throw EFichierParametresIllisible{::tessaron::Charger(RS_ErreurLectureFichierXml) + u" : " +
                                        e.Message()};
    }
    TNoeudXML LRacine = LDocument.DocumentElement();
    if (!LRacine || LRacine.Nom() != KRacineParametres)
      throw EFichierParametresIllisible{::tessaron::Charger(RS_RootInvalide)};
    FDocument = std::move(LDocument);
  } catch (const EFichierParametresIllisible& e) {
    MettreDeCote(e.Raison);
  }
}

// The file stays under a dated name beside its place; the journal says so.
void TPersistanceParametresApplicatif::MettreDeCote(const UString& ARaison) {
  ISystemeFichiers& LSysteme = SystemeFichiers();
  const std::string LFichier = TPath::VersNatif(FNomFichier);
  const std::string LBase = LFichier + "." + VersUtf8(HorodatageParametres());
  std::string LCote = LBase + ".illisible";
  for (int i = 1; i < 100 && ExisteCheminParametres(LCote); ++i)
    LCote = LBase + "-" + std::to_string(i) + ".illisible";
  UString LMessage;
  if (LSysteme.Renommer(LFichier, LCote) == 0) {
    LSysteme.SynchroniserDossier(DossierParametres(LFichier));
    LMessage = Format(RS_ParametresMisDeCote, {FNomFichier, ARaison, DepuisUtf8(LCote)});
  } else {
    LMessage =
        Format(RS_ParametresNonMisDeCote, {FNomFichier, ARaison, DepuisUtf8(std::strerror(errno))});
  }
  if (IPtr<IAdminJournalEvenement> LJournal = GetAdminJournalEvenement())
    LJournal->AjouterEvenement(u"TRACE", 2, LMessage);
}

bool TPersistanceParametresApplicatif::Enregistrer() {
  if (FVersionApplication) {
    if (TNoeudXML LRacine = FDocument.DocumentElement())
      LRacine.SetAttribut(KAttributVersionParametres, FVersionApplication->EnChaine());
  }
  bool LResultat = false;
  try {
    TPriseVerrou LPrise(FVerrou);
    const std::string LFichier = TPath::VersNatif(FNomFichier);
    const UString LDossier = TPath::ExtractFilePath(FNomFichier);
    if (!LDossier.empty() && !TDirectory::Exists(LDossier)) TDirectory::CreateDirectory(LDossier);
    SupprimerTemporairesParametres(LFichier);
    TMemoryStream LFlux;
    EnregistrerDocumentXml(FDocument, LFlux);
    const std::string LOctets(LFlux.Octets().begin(), LFlux.Octets().end());
    LResultat = RemplacerFichierParametres(LFichier, LOctets);
  } catch (const Exception&) {
    LResultat = false;
  }
  if (LResultat && FConfiguration) {
    try {
      FConfiguration->SauverModele(FDocument);
    } catch (const Exception&) {
      // The source's own failure does not undo the save.
    }
  }
  return LResultat;
}

TNoeudXML TPersistanceParametresApplicatif::GetRacine() {
  return FDocument.DocumentElement();
}

bool TPersistanceParametresApplicatif::ChercherElement(UStringView ATag, TNoeudXML& AElement,
                                                       int32_t& AVersion, bool& AConfiguration) {
  AConfiguration = false;
  AElement = ChercherElementParTag(GetRacine(), ATag);
  if (AElement) {
    AVersion = VersionElementParametres(AElement);
    return true;
  }
  if (!FConfiguration) return false;
  if (!FConfigurationDemandee) {
    FConfigurationDemandee = true;
    TDocumentXML LDocument;
    if (FConfiguration->ChargerModele(LDocument)) FDocumentConfiguration = std::move(LDocument);
  }
  if (!FDocumentConfiguration) return false;
  AElement = ChercherElementParTag(FDocumentConfiguration->DocumentElement(), ATag);
  if (!AElement) return false;
  AVersion = VersionElementParametres(AElement);
  AConfiguration = true;
  return true;
}

void TPersistanceParametresApplicatif::GetElement(UStringView ATag, int32_t AVersion,
                                                  TNoeudXML& AElement, bool ARecreer) {
  TNoeudXML LRacine = GetRacine();
  if (!LRacine) {
    StructureVide();
    LRacine = GetRacine();
  }
  AElement = ChercherElementParTag(LRacine, ATag);
  if (AElement && ARecreer) {
    AElement.Parent().SupprimerFils(AElement);
    AElement = TNoeudXML();
  }
  if (!AElement) {
    TNoeudXML LParent = LRacine;
    for (const UString& LNom : Decouper(ATag, u"/", -1)) {
      TNoeudXML LFils = ChercherElementParTag(LParent, LNom);
      LParent = LFils ? LFils : LParent.CreerFils(ELEMENT_NODE, LNom);
    }
    AElement = LParent;
  }
  if (AVersion != 0) AElement.SetAttribut(KAttributVersionParametres, Format(u"%d", {AVersion}));
}

void TPersistanceParametresApplicatif::GetVersionFichier(TypeVersion& AVersion) {
  AVersion = TypeVersion();
  TNoeudXML LRacine = GetRacine();
  if (!LRacine) return;
  const UString LTexte = LRacine.Attribut(KAttributVersionParametres);
  if (LTexte.empty()) return;
  TypeVersion LVersion;
  for (const UString& LPartie : Decouper(LTexte, u".", -1)) {
    int32_t v;
    if (!detail::LireEntier(LPartie, v)) throw EConvertError(Format(RS_EntierInvalide, {LPartie}));
    if (v < 0 || v > 255) throw EConvertError(Format(RS_NumeroVersionInvalide, {LTexte}));
    LVersion.Numeros.push_back(static_cast<uint8_t>(v));
  }
  AVersion = std::move(LVersion);
}

void TPersistanceParametresApplicatif::Reinitialiser() {
  StructureVide();
  Enregistrer();
}

IPtr<IPersistanceParametresApplicatif> GetPersistanceParametresApplicatif() {
  return GetExtensionTypee<IPersistanceParametresApplicatif>();
}

}  // namespace tessaron
