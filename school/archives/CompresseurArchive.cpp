// The zip and unzip components of the archives, over the libzip compressor
// of the system layer.
#include "school/archives/CompresseurArchive.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "foundation/noyau/Exceptions.h"
#include "foundation/noyau/Flux.h"
#include "foundation/noyau/Format.h"
#include "foundation/noyau/Guid.h"
#include "foundation/noyau/SystemeFichiers.h"
#include "foundation/systeme/CvDirectory.h"
#include "foundation/systeme/CvFile.h"
#include "foundation/systeme/CvPath.h"
#include "foundation/systeme/CvPatience.h"
#include "foundation/systeme/Ressources.h"
#include "school/archives/RessourcesArchives.h"
#include "school/archives/TypesArchives.h"

namespace tessaron {

namespace {

// The deepest folder walked when adding a folder: a loop of bind mounts ends.
constexpr int KProfondeurMaxCompArch = 64;

// Only A to Z are folded, by adding 32: "Docs/A.TXT" equals "docs/a.txt", but "É" and "é" stay
// different. Names of unequal length are refused before any character is read.
bool MemeNomSansCasseCompArch(UStringView a, UStringView b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    char16_t x = a[i], y = b[i];
    if (x >= u'A' && x <= u'Z') x = static_cast<char16_t>(x + 32);
    if (y >= u'A' && y <= u'Z') y = static_cast<char16_t>(y + 32);
    if (x != y) return false;
  }
  return true;
}

UString TexteErrnoCompArch(int AErreur) {
  return DepuisUtf8(std::strerror(AErreur));
}

}  // namespace

// --- TCvAbZipper

TCvAbZipper::TCvAbZipper() : FZip(std::make_unique<TCompresseurLibZip>()) {}

// An archive that was opened and never saved is dropped here, so leaving the scope on an exception
// publishes nothing.
TCvAbZipper::~TCvAbZipper() {
  Abandonner();
}

// Without the flag the extension is settled here: "cours" becomes "cours.zip" and "cours.dat"
// stays. With it the name goes on unchanged and the compressor receives the flag. FFlux is cleared
// so that Sauver does not write to the stream of an earlier opening.
void TCvAbZipper::OuvrirFichier(const UString& ANom, bool AForcerExtensionZip) {
  FFlux = nullptr;
  UString LNom = ANom;
  if (!AForcerExtensionZip && TPath::ExtractFileExt(LNom).empty()) LNom += u".zip";
  FZip->SetNomFichierZip(LNom, AForcerExtensionZip);
}

// Entries gather in memory and AFlux receives nothing before Sauver. Only its address is kept, so
// it must live until Sauver or Abandonner.
void TCvAbZipper::OuvrirFlux(TStream& AFlux) {
  FZip->OuvrirMemoire(u"ArchiveStream");
  FFlux = &AFlux;
}

// The stream pointer is taken and cleared first, so a Fermer that raises leaves no reference to
// the stream and nothing written into it. The bytes are read after Fermer, once the archive is
// finished. For a file archive Fermer is the whole job.
void TCvAbZipper::Sauver() {
  TStream* LFlux = FFlux;
  FFlux = nullptr;
  FZip->Fermer();
  if (!LFlux) return;
  const std::string& o = FZip->OctetsEcrits();
  LFlux->WriteBuffer(o.data(), static_cast<int64_t>(o.size()));
}

void TCvAbZipper::Abandonner() {
  FFlux = nullptr;
  FZip->Abandonner();
}

// --- TCompresseurAbZipper

TCompresseurAbZipper::TCompresseurAbZipper(TCvAbZipper* AZipper) : FZipper(AZipper) {}

void TCompresseurAbZipper::SetNomFichierZip(const UString& ANomFichierZip,
                                            bool AForcerExtensionZip) {
  FZipper->OuvrirFichier(ANomFichierZip, AForcerExtensionZip);
}

// The object starts at 0 of 0; the real maximum comes with AjouterFichiersAvecFiltre. Null
// detaches the progress, and each use tests for it.
void TCompresseurAbZipper::SetProgression(IPtr<IProgression> AProgression) {
  FProgression = std::move(AProgression);
  if (!FProgression) return;
  FProgression->SetValeur(0);
  FProgression->SetValeurMax(0);
}

bool TCompresseurAbZipper::AjouterFichier(const UString& ANomFichier, bool AAvecBaseDirectory,
                                          const UString& ANomFichierDisque) {
  if (!FZipper->Zip().AjouterFichier(ANomFichier, AAvecBaseDirectory, ANomFichierDisque))
    return false;
  // Counts successes only, over the life of this object: opening another archive does not set it
  // back to 0.
  ++FNombreFichiersArchives;
  return true;
}

bool TCompresseurAbZipper::AjouterFichierDepuisStream(const UString& ANomFichier, TStream& AStream,
                                                      bool AAvecBaseDirectory) {
  if (!FZipper->Zip().AjouterFichierDepuisStream(ANomFichier, AStream, AAvecBaseDirectory))
    return false;
  ++FNombreFichiersArchives;
  return true;
}

int32_t TCompresseurAbZipper::AjouterFichiersAvecFiltre(const UString& ARepertoire,
                                                        const UString& AFiltre,
                                                        bool AAvecBaseDirectory,
                                                        const std::vector<UString>& AExclus) {
  // With base "/b", "docs" becomes "/b/docs", while "/b/docs" already contains the base and is
  // taken as it is.
  const UString& LBase = BaseDirectory();
  UString LDossier = ARepertoire;
  if (!LBase.empty() && ARepertoire.find(LBase) == UString::npos)
    LDossier = TPath::Make(LBase, ARepertoire);
  // "/b/docs//" becomes "/b/docs"; the size test keeps a lone "/" from becoming an empty path.
  while (LDossier.size() > 1 && (LDossier.back() == u'/' || LDossier.back() == u'\\'))
    LDossier.pop_back();
  // The maximum has to be known before the walk, which then advances by one for each file added.
  if (FProgression)
    FProgression->SetValeurMax(
        static_cast<uint32_t>(TDirectory::AllFilesCount(LDossier, AFiltre, true)));
  return AjouterDossier(LDossier, AFiltre, AAvecBaseDirectory, AExclus, 0);
}

// Adds the files of this folder, then calls itself for each sub-folder and sums the counts.
// AFiltre applies to file names only: a sub-folder is entered whatever its name, unless AExclus
// holds it.
int32_t TCompresseurAbZipper::AjouterDossier(const UString& ADossier, const UString& AFiltre,
                                             bool AAvecBaseDirectory,
                                             const std::vector<UString>& AExclus, int AProfondeur) {
  // The starting folder has depth 0, so depth 64 is still walked; depth 65 adds nothing and raises
  // no error.
  if (AProfondeur > KProfondeurMaxCompArch) return 0;
  int32_t n = 0;
  std::vector<UString> LFichiers;
  TDirectory::ListerFichiers(ADossier, AFiltre, LFichiers);
  // Sorted so that the order of the entries does not depend on the order in which the system lists
  // the folder.
  std::sort(LFichiers.begin(), LFichiers.end());
  for (const UString& f : LFichiers) {
    const UString LChemin = TPath::Make(ADossier, f);
    struct stat e;
    // Regular files only: a link is never followed out of the folder.
    if (SystemeFichiers().EtatLien(TPath::VersNatif(LChemin), &e) != 0 || !S_ISREG(e.st_mode))
      continue;
    // A file that is refused is passed over: it counts neither in the result nor in the progress,
    // and the walk goes on.
    if (!AjouterFichier(LChemin, AAvecBaseDirectory, {})) continue;
    ++n;
    if (FProgression) FProgression->Progresser(1);
  }
  std::vector<UString> LDossiers = TDirectory::GetDirectories(ADossier);
  std::sort(LDossiers.begin(), LDossiers.end());
  for (const UString& d : LDossiers) {
    bool LExclu = false;
    // The name alone is compared, at every level: "tmp" excludes both "a/tmp" and "b/c/TMP".
    for (const UString& x : AExclus) LExclu = LExclu || MemeNomSansCasseCompArch(d, x);
    const UString LChemin = TPath::Make(ADossier, d);
    struct stat e;
    if (LExclu || SystemeFichiers().EtatLien(TPath::VersNatif(LChemin), &e) != 0 ||
        !S_ISDIR(e.st_mode))
      continue;
    n += AjouterDossier(LChemin, AFiltre, AAvecBaseDirectory, AExclus, AProfondeur + 1);
  }
  return n;
}

// --- TCvAbUnZipper

TCvAbUnZipper::TCvAbUnZipper() = default;
TCvAbUnZipper::~TCvAbUnZipper() = default;

// The former archive is closed first, so if the opening raises, the object is left closed and not
// on the old entries.
void TCvAbUnZipper::OuvrirFichier(const UString& ANom) {
  Fermer();
  FZip.Ouvrir(ANom);
  ChargerEntrees();
}

// The whole stream is read into memory from position 0, wherever it stood before. A size of zero
// or less gives an empty buffer, which is still handed to the opening.
void TCvAbUnZipper::OuvrirFlux(TStream& AFlux) {
  Fermer();
  const int64_t LTaille = AFlux.GetSize();
  std::string LOctets(static_cast<size_t>(LTaille > 0 ? LTaille : 0), '\0');
  AFlux.SetPosition(0);
  if (!LOctets.empty()) AFlux.ReadBuffer(LOctets.data(), static_cast<int64_t>(LOctets.size()));
  FZip.OuvrirOctets(LOctets, u"ArchiveDepuisStream");
  ChargerEntrees();
}

// One element is kept for each entry, in the order of FZip, because the same index later goes to
// FZip to extract or read. Leaving an entry out here would shift all those after it. FOuvert is
// set last, once names and tags are complete.
void TCvAbUnZipper::ChargerEntrees() {
  try {
    for (TypeEntreeZip& e : FZip.Entrees())
      FEntrees.push_back({NomEntreeArchiveNormalise(e.Nom), e.Dossier, e.Lien});
  } catch (...) {
    // A name that raises while being normalised would leave a half-filled list, so everything is
    // closed before the exception goes on.
    Fermer();
    throw;
  }
  FTags.assign(FEntrees.size(), false);
  FOuvert = true;
}

// Also called before each opening, so it must work with nothing open. The base directory is kept.
void TCvAbUnZipper::Fermer() {
  FZip.Fermer();
  FEntrees.clear();
  FTags.clear();
  FOuvert = false;
}

// The methods taking an index do not call this themselves, nor do they check the index: that is up
// to the caller.
void TCvAbUnZipper::VerifierOuvert() const {
  if (!FOuvert) throw EInvalidOperation(Charger(RS_ZipNonOuvert));
}

// ANom is compared as given, so it must already use "/" like the stored names.
int64_t TCvAbUnZipper::IndiceEntree(UStringView ANom) const {
  for (size_t i = 0; i < FEntrees.size(); ++i)
    if (MemeNomSansCasseCompArch(FEntrees[i].Nom, ANom)) return static_cast<int64_t>(i);
  return -1;
}

// Resets the values but keeps one tag per entry, since TaggerMasque writes by index.
void TCvAbUnZipper::EffacerTags() {
  FTags.assign(FEntrees.size(), false);
}

// Masks add up: "*.txt" then "*.pdf" leaves both kinds tagged, until EffacerTags.
void TCvAbUnZipper::TaggerMasque(UStringView AMasque) {
  for (size_t i = 0; i < FEntrees.size(); ++i)
    if (CorrespondMasqueArchive(FEntrees[i].Nom, AMasque)) FTags[i] = true;
}

// Indices come in archive order: tags false, true, true give 1 and 2.
std::vector<size_t> TCvAbUnZipper::EntreesTaggees() const {
  std::vector<size_t> r;
  for (size_t i = 0; i < FTags.size(); ++i)
    if (FTags[i]) r.push_back(i);
  return r;
}

// Always returns false, so that a caller can report and leave in one statement.
bool TCvAbUnZipper::Echec(const UString& ANom, const UString& AMessage) {
  if (SurEchec) SurEchec(ANom, AMessage);
  return false;
}

bool TCvAbUnZipper::ExtraireEntree(size_t AIndice, const UString& ANom) {
  const TEntree& e = FEntrees[AIndice];
  // Tested before any path is built, so a link entry creates no folder either.
  if (e.Lien) return Echec(e.Nom, Charger(RS_ARCEntreeLien));
  try {
    // ANom comes from the caller and may differ from the stored name, so it is normalised in its
    // turn.
    const UString LChemin = TPath::CheminVerifie(FBaseDirectory, NomEntreeArchiveNormalise(ANom));
    if (e.Dossier) {
      if (!TDirectory::CreateDirectory(LChemin)) return Echec(e.Nom, TexteErrnoCompArch(errno));
    } else {
      const UString LDossier = TPath::ExtractFilePath(LChemin);
      if (!LDossier.empty() && !TDirectory::CreateDirectory(LDossier))
        return Echec(e.Nom, Charger(RS_ARCRepertoireExtraction));
      // Checked again once the folders exist: nothing may have linked them out.
      TPath::CheminVerifie(FBaseDirectory, NomEntreeArchiveNormalise(ANom));
      FZip.ExtraireEntree(AIndice, LChemin);
    }
  } catch (const Exception& x) {
    return Echec(e.Nom, x.Message());
  }
  // Outside the try: an exception from the handler reaches the caller and is not reported as a
  // failed extraction.
  if (SurConfirmation) SurConfirmation(e.Nom);
  return true;
}

// Here a link entry raises, where ExtraireEntree and SimulerEntree call the failure event and
// return false.
std::string TCvAbUnZipper::LireEntree(size_t AIndice, int64_t ATailleMaximum) const {
  if (FEntrees[AIndice].Lien)
    throw Exception(
        Format(RS_ARCEntreeRefusee, {FEntrees[AIndice].Nom, Charger(RS_ARCEntreeLien)}));
  return FZip.LireEntree(AIndice, ATailleMaximum);
}

// Folders are really created, for a folder entry as for the parent of a file; only the file itself
// is simulated. Success calls no confirmation event.
bool TCvAbUnZipper::SimulerEntree(size_t AIndice, const UString& ANom) {
  const TEntree& e = FEntrees[AIndice];
  if (e.Lien) return Echec(e.Nom, Charger(RS_ARCEntreeLien));
  try {
    const UString LChemin = TPath::CheminVerifie(FBaseDirectory, NomEntreeArchiveNormalise(ANom));
    if (e.Dossier) {
      if (!TDirectory::CreateDirectory(LChemin))
        throw Exception(Charger(RS_ARCRepertoireExtraction));
    } else {
      TSimulateurExtraction::SimulerExtractionFichier(LChemin);
    }
  } catch (const Exception& x) {
    return Echec(e.Nom, x.Message());
  }
  return true;
}

// --- TSimulateurExtraction

void TSimulateurExtraction::SimulerExtractionFichier(const UString& AChemin) {
  const UString LDossier = TPath::ExtractFilePath(AChemin);
  if (!LDossier.empty() && !TDirectory::CreateDirectory(LDossier))
    throw Exception(Charger(RS_ARCRepertoireExtraction));
  ISystemeFichiers& LSysteme = SystemeFichiers();
  struct stat e;
  // A target that does not exist yet makes EtatLien fail, which is the normal case and lets the
  // probe go on.
  if (LSysteme.EtatLien(TPath::VersNatif(AChemin), &e) == 0 && S_ISDIR(e.st_mode))
    throw Exception(Format(RS_ARCFichierNonInscriptible, {AChemin, TexteErrnoCompArch(EISDIR)}));
  // A probe of a name of its own beside the target: the target stays as it is.
  const std::string LSonde = TPath::VersNatif(LDossier.empty() ? UString(u".") : LDossier) +
                             "/.sonde-" + VersUtf8(NouveauGUID().VersTexte().substr(1, 8));
  // O_EXCL refuses a name already taken, even by a link, so the deletion below concerns only a
  // file created here.
  TDescripteurFichier f(
      LSysteme.Ouvrir(LSonde, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
  if (!f.Valide())
    throw Exception(Format(RS_ARCFichierNonInscriptible, {AChemin, TexteErrnoCompArch(errno)}));
  f.Fermer();
  // A probe that cannot be deleted counts as a failure, even though the write was possible.
  if (LSysteme.Supprimer(LSonde) != 0)
    throw EOSError(Format(RS_ARCFichierNonInscriptible, {AChemin, TexteErrnoCompArch(errno)}));
}

}  // namespace tessaron
