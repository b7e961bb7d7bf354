// Listing, copying, moving and archiving the files of a base; files replaced
// through a temporary file. File operations go through the file-system seam.
#include "database/FichiersBase.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>

#include "database/CheminsAnnexesBase.h"
#include "database/FichierNetBase.h"
#include "database/FichierReseau.h"
#include "database/Ressources.h"
#include "foundation/noyau/Flux.h"
#include "foundation/noyau/Format.h"
#include "foundation/noyau/SystemeFichiers.h"
#include "foundation/serialisation/ArrayOfString.h"
#include "foundation/serialisation/Resultat.h"
#include "foundation/systeme/CompresseurZip.h"
#include "foundation/systeme/CvDirectory.h"
#include "foundation/systeme/CvFile.h"
#include "foundation/systeme/CvPath.h"

namespace tessaron {

namespace {

// Suffix of the file written before it replaces another.
constexpr char16_t KSuffixeTemporaire[] = u".~tmp";

// The name has to be longer than the suffix: "a.sem.~tmp" is temporary, while a file called just
// ".~tmp" is not. The comparison is case-sensitive.
bool EstTemporaire(const UString& ANom) {
  const UString s = KSuffixeTemporaire;
  return ANom.size() > s.size() && ANom.compare(ANom.size() - s.size(), s.size(), s) == 0;
}

// The name of AFichier in the destination's companion folder: the first
// occurrence of the source's companion folder replaced.
UString NouveauNom(const UString& AFichier, const UString& ADossierSource,
                   const UString& ADossierDestination) {
  // A name that does not contain ADossierSource comes back with only AvecObliques applied. Callers
  // rely on this: a file whose new name equals its old one is passed over.
  UString r = AvecObliques(AFichier);
  size_t p = r.find(ADossierSource);
  if (p != UString::npos) r.replace(p, ADossierSource.size(), ADossierDestination);
  return r;
}

void Erreur(IPtr<IErreur>& AErreur, const UString& AMessage) {
  AErreur = Nouveau<TErreur>(AMessage);
}

// Fills ACible's temporary file by AEcrire, then puts it in place of ACible
// (of the file that ACible designates when it is a link) with the mode AMode,
// or the owner and mode of the file replaced when AMode is -1.
template <class F>
void Remplacer(const UString& ACible, F&& AEcrire, int AMode = -1) {
  // The link is resolved before the temporary name is built, so that the temporary file lies
  // beside the real file and the rename stays within one folder. When the path cannot be resolved,
  // ACible is used as given.
  std::string LReel;
  const UString LCible =
      SystemeFichiers().CheminReel(TPath::VersNatif(TPath::Expand(ACible)), LReel)
          ? DepuisUtf8(LReel)
          : ACible;
  const UString LTemporaire = LCible + KSuffixeTemporaire;
  TDirectory::CreateDirectory(TPath::ExtractFilePath(LCible));
  // Created outside the try on purpose: if another open still holds that temporary name, the
  // exception leaves from here and the cleanup below does not touch the other holder's file.
  IPtr<TFichierReseau> f = TFichierReseau::CreerTemporaire(LTemporaire, GOF_LectureEcriture, {});
  try {
    AEcrire(*f->GetFlux());
    // The null says that this code holds no open of LCible, so an open held on it by anyone makes
    // the replacement raise and leaves the target as it was.
    f->RemplacerFichier(LCible, nullptr, AMode);
  } catch (...) {
    // Once renamed, the file is in place and only the folder's sync failed.
    const bool LRenomme = f->GetNomFichier() != TPath::Expand(LTemporaire);
    // The file is released before the deletion because SupprimerFichier refuses a file that an
    // open still holds, this one included. Its name had to be read first.
    f = nullptr;
    if (!LRenomme) TFichierReseau::SupprimerFichier(LTemporaire);
    throw;
  }
}

}  // namespace

void TDetruireListeFichiers::operator()(TArrayOfString* AListe) const {
  AListe->Detruire();
}

std::vector<UString> TNetBaseFichiers::GetExtensionsFichiersBase() {
  return {u".sem", u".bak",  u".tmp", u".zip",  u".sav",
          u".ivb", u".arch", u".cfg", u".sauv", u".~kiv"};
}

// With AFichierNetBase given, the base file is left out of the list, since that object copies or
// archives it itself. Without it, AChemin comes first, exactly as passed in.
PListeFichiers TNetBaseFichiers::ListerFichiersBase(const UString& AChemin,
                                                    IFichierNetBase* AFichierNetBase,
                                                    bool AAvecFichiersUtilisateurs) {
  PListeFichiers r(CreerNonCompte<TArrayOfString>(0, 100));
  if (!AFichierNetBase) r->Ajouter(AChemin);
  if (!AAvecFichiersUtilisateurs) return r;
  const UString LDossier = TPath::ExtractFilePath(MasqueFichiersUtilisateurs(AChemin));
  // A folder that cannot be read is an error: taken for empty, a copy would
  // leave the users' files behind and report success.
  std::vector<UString> LFichiers;
  if (!TDirectory::ListerFichiers(LDossier, u"*.*", LFichiers))
    throw EOSError(TexteErreurSysteme(errno));
  // Temporary files belong to a replacement under way or interrupted, not to the base's content.
  for (const UString& LNom : LFichiers)
    if (!EstTemporaire(LNom)) r->Ajouter(LDossier + LNom);
  return r;
}

// Failures are reported through AErreur, null on success. The base goes first, and the first
// failure ends the copy, leaving the files already copied at the destination.
void TNetBaseFichiers::CopierFichiersBase(const UString& ASource, const UString& ADestination,
                                          IPtr<IErreur>& AErreur, bool ACopieParFichierAutorisee,
                                          TArrayOfString* AListe,
                                          IFichierNetBase* AFichierNetBase) {
  AErreur = nullptr;
  try {
    if (AFichierNetBase) {
      AFichierNetBase->Copier(ADestination, ACopieParFichierAutorisee, AErreur);
      if (AErreur) return;
    }
    if (!AListe || AListe->GetNombreElements() == 0) return;
    const UString LSource = DossierAnnexe(ASource);
    const UString LDestination = DossierAnnexe(ADestination);
    for (int32_t i = 0; i < AListe->GetNombreElements(); ++i) {
      const UString LFichier = AListe->GetElement(i);
      // A file that is gone is no failure; one that cannot be looked at is.
      struct stat e;
      // ENOENT and ENOTDIR both mean that nothing exists under that name, for instance a file
      // deleted since the list was made. Other errors stop the copy.
      if (SystemeFichiers().EtatChemin(TPath::VersNatif(LFichier), &e) != 0) {
        if (errno == ENOENT || errno == ENOTDIR) continue;
        Erreur(AErreur, Format(RS_ErreurCopieFichier, {LFichier, LDestination}));
        return;
      }
      if (S_ISDIR(e.st_mode)) continue;
      const UString LNouveau = NouveauNom(LFichier, LSource, LDestination);
      // Catches a file outside the source folder, whose name NouveauNom leaves unchanged, and a
      // destination equal to the source: neither is copied onto itself.
      if (TPath::MemeNomFichier(LNouveau, AvecObliques(LFichier))) continue;
      TDirectory::CreateDirectory(TPath::ExtractFilePath(LNouveau));
      if (!CopierFichier(LFichier, LNouveau)) {
        Erreur(AErreur, Format(RS_ErreurCopieFichier, {LFichier, LNouveau}));
        return;
      }
    }
  } catch (const std::exception& e) {
    Erreur(AErreur, MessageDe(e));
  }
}

// The files are moved one by one, the base first. A failure stops the loop, with the earlier files
// already under their new names.
void TNetBaseFichiers::DeplacerFichiersBase(const UString& ASource, const UString& ADestination,
                                            IPtr<IErreur>& AErreur, bool AAvecFichiersUtilisateurs,
                                            bool ADeplacer) {
  AErreur = nullptr;
  try {
    PListeFichiers LListe = ListerFichiersBase(ASource, nullptr, AAvecFichiersUtilisateurs);
    if (!ADeplacer) {
      // The true has no effect here: CopierFichiersBase only hands it to AFichierNetBase, which is
      // null.
      CopierFichiersBase(ASource, ADestination, AErreur, true, LListe.get(), nullptr);
      return;
    }
    const UString LSource = DossierAnnexe(ASource);
    const UString LDestination = DossierAnnexe(ADestination);
    for (int32_t i = 0; i < LListe->GetNombreElements(); ++i) {
      // The list holds ASource verbatim, so plain equality is enough to recognise the base file.
      const UString LFichier = LListe->GetElement(i);
      // The base file lands on the destination itself.
      const UString LNouveau = LFichier == ASource ? AvecObliques(ADestination)
                                                   : NouveauNom(LFichier, LSource, LDestination);
      TDirectory::CreateDirectory(TPath::ExtractFilePath(LNouveau));
      if (LNouveau == LFichier) continue;
      if (!DeplacerFichierEnRemplacant(LFichier, LNouveau)) {
        Erreur(AErreur, Format(RS_ErreurRenommageFichier, {LFichier, LNouveau}));
        return;
      }
    }
  } catch (const std::exception& e) {
    Erreur(AErreur, MessageDe(e));
  }
}

// The result is true only if every addition succeeded. A failed addition does not stop the next
// ones, because AjouterFichier stands before "&& r": if the second of three files fails, the third
// is still added and the result is false. An exception does stop the loop, and leaves as
// EExceptionNet.
bool TNetBaseFichiers::AjouterFichiersAuZip(const UString&, TCompresseurZip* ACompresseur,
                                            TArrayOfString* AListe,
                                            IFichierNetBase* AFichierNetBase) {
  try {
    bool r = true;
    if (AFichierNetBase) r = AFichierNetBase->AjouterDansCompresseur(ACompresseur);
    if (AListe)
      for (int32_t i = 0; i < AListe->GetNombreElements(); ++i)
        r = ACompresseur->AjouterFichier(AListe->GetElement(i), true, {}) && r;
    return r;
  } catch (const std::exception& e) {
    throw EExceptionNet(Nouveau<TErreur>(MessageDe(e)));
  }
}

bool TNetBaseFichiers::AjouterBaseAuZip(const UString& AChemin, TCompresseurZip* ACompresseur,
                                        bool AAvecFichiersUtilisateurs) {
  // An unreadable folder raises EOSError from here, outside the conversion to EExceptionNet done
  // by AjouterFichiersAuZip.
  PListeFichiers LListe = ListerFichiersBase(AChemin, nullptr, AAvecFichiersUtilisateurs);
  return AjouterFichiersAuZip(AChemin, ACompresseur, LListe.get(), nullptr);
}

// A size of zero gives an empty file, and AContenu is not read. An existing file's owner and mode
// are kept, and failures reach the caller as exceptions.
void TNetBaseFichiers::RemplacerContenuFichier(const UString& ANomFichier, const void* AContenu,
                                               int64_t ATaille) {
  Remplacer(ANomFichier, [&](TStream& s) {
    if (ATaille > 0) s.WriteBuffer(AContenu, ATaille);
  });
}

bool TNetBaseFichiers::CopierFichier(const UString& ASource, const UString& ACible) {
  ISystemeFichiers& sf = SystemeFichiers();
  // Opened before anything is created, so a missing source returns false without touching the
  // target or its folder.
  TDescripteurFichier LSource(
      sf.Ouvrir(TPath::VersNatif(ASource), O_RDONLY | O_CLOEXEC | O_NOCTTY));
  if (!LSource.Valide()) return false;
  // The copy takes the mode of its source.
  struct stat e;
  // Read from the descriptor, so the mode is that of the very file being copied. Only the
  // permission bits are kept below: 04755 gives 0755.
  if (sf.EtatOuvert(LSource.Get(), &e) != 0) return false;
  try {
    Remplacer(
        ACible,
        [&](TStream& s) {
          char LTampon[65536];
          for (;;) {
            ssize_t n = sf.Lire(LSource.Get(), LTampon, sizeof LTampon);
            if (n < 0 && errno == EINTR) continue;
            // Thrown from inside the writer so that Remplacer drops the partial temporary file and
            // leaves the target alone; the catch below turns it into false.
            if (n < 0) throw EOSError(Format(RS_ErreurCopieFichier, {ASource, ACible}));
            if (n == 0) break;
            s.WriteBuffer(LTampon, n);
          }
        },
        static_cast<int>(e.st_mode & 0777));
  } catch (const std::exception&) {
    return false;
  }
  return true;
}

bool TNetBaseFichiers::DeplacerFichierEnRemplacant(const UString& ASource, const UString& ACible) {
  // With no target to replace, DeplacerFichier does it all, including refusing a held source and
  // crossing file systems.
  if (!TFile::Exists(ACible)) return TFichierReseau::DeplacerFichier(ASource, ACible);
  // The sharing locks are advisory and a rename ignores them, so both names are checked first.
  if (TFichierReseau::EstOuvertAilleurs(ASource) || TFichierReseau::EstOuvertAilleurs(ACible))
    return false;
  if (SystemeFichiers().Renommer(TPath::VersNatif(ASource), TPath::VersNatif(ACible)) == 0) {
    SystemeFichiers().SynchroniserDossier(TPath::VersNatif(TPath::ExtractFilePath(ACible)));
    return true;
  }
  if (errno != EXDEV) return false;
  // Across file systems a rename is impossible. The source is deleted only after a complete copy;
  // if that deletion fails, the result is false and both files exist.
  return CopierFichier(ASource, ACible) && TFichierReseau::SupprimerFichier(ASource);
}

}  // namespace tessaron
