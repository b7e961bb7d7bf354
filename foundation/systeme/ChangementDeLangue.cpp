// Languages: the ".lng" configuration, language modules as zip archives,
// their update checked by MD5 and replaced atomically, and the language
// change across the notifiables.
#include "foundation/systeme/ChangementDeLangue.h"

#include <fcntl.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <mutex>

#include "foundation/noyau/Encodage.h"
#include "foundation/noyau/Exceptions.h"
#include "foundation/noyau/Format.h"
#include "foundation/noyau/Guid.h"
#include "foundation/noyau/SystemeFichiers.h"
#include "foundation/systeme/CompresseurLibZip.h"
#include "foundation/systeme/CryptographieMS.h"
#include "foundation/systeme/CvPath.h"
#include "foundation/systeme/RessourcesLangues.h"

namespace tessaron {

namespace {

// The largest module file accepted from the update folder.
constexpr size_t KTailleMaxModuleLangue = 64u << 20;

// Held just long enough to copy or swap GModuleAttache. No module is loaded or released under it.
std::mutex GVerrouModuleAttache;
IPtr<TModuleLangue> GModuleAttache;
// No lock guards this pointer, since the class belongs to the main thread. It goes back to null
// when the last notifiable unsubscribes or at finalisation, and Instance() then builds a new
// object.
TChangementDeLangue* GChangementDeLangue = nullptr;
// Not owned. MettreAJour reads it once and uses that pointer for both of its requests, so a
// downloader that is replaced must stay alive until a running update has ended.
std::atomic<ITelechargementLangue*> GTelechargementLangue{nullptr};

// Folds A to Z and nothing else, whatever the process locale: u'É' comes back unchanged.
char16_t MinusculeAsciiLangue(char16_t c) {
  return c >= u'A' && c <= u'Z' ? char16_t(c + 32) : c;
}

bool EgalSansCasseLangue(UStringView a, UStringView b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (MinusculeAsciiLangue(a[i]) != MinusculeAsciiLangue(b[i])) return false;
  return true;
}

// The whole file through the seam; false when it cannot be read or is
// larger than AMaximum.
bool LireFichierLangue(const std::string& AChemin, size_t AMaximum, std::string& AOctets) {
  // The type and size are asked of the open descriptor, not of the path, so they describe the very
  // file that is then read. On false AOctets may already be resized or partly filled; callers use
  // it only on true.
  ISystemeFichiers& LSysteme = SystemeFichiers();
  TDescripteurFichier f(LSysteme.Ouvrir(AChemin, O_RDONLY | O_CLOEXEC));
  if (!f.Valide()) return false;
  struct stat LEtat;
  if (LSysteme.EtatOuvert(f.Get(), &LEtat) != 0 || !S_ISREG(LEtat.st_mode) ||
      static_cast<uint64_t>(LEtat.st_size) > AMaximum)
    return false;
  AOctets.resize(static_cast<size_t>(LEtat.st_size));
  return AOctets.empty() || LireTout(f.Get(), AOctets.data(), AOctets.size());
}

// The lines of the configuration, CR LF (or LF) separated.
std::vector<UStringView> LignesConfigLng(UStringView ATexte) {
  // The views point into ATexte, which must outlive them. Since the loop also runs at p == size,
  // an empty text gives one empty line and "a\r\n" gives "a" and then an empty line; callers skip
  // empty lines because they hold no '='.
  std::vector<UStringView> r;
  size_t p = 0;
  while (p <= ATexte.size()) {
    size_t LFin = ATexte.find(u'\n', p);
    if (LFin == UStringView::npos) LFin = ATexte.size();
    UStringView LLigne = ATexte.substr(p, LFin - p);
    if (!LLigne.empty() && LLigne.back() == u'\r') LLigne.remove_suffix(1);
    r.push_back(LLigne);
    p = LFin + 1;
  }
  return r;
}

// The host of a URL, without credentials, port or brackets.
UString HoteUrlLangue(UStringView AUrl) {
  const size_t LSchema = AUrl.find(u"://");
  if (LSchema == UStringView::npos) return {};
  UStringView LReste = AUrl.substr(LSchema + 3);
  // The path, query and fragment are cut before the '@' is looked for, so an '@' inside a path is
  // not taken for the end of credentials.
  LReste = LReste.substr(0, LReste.find_first_of(u"/?#"));
  // The last '@' ends the credentials: "localhost@autre:8080" gives "autre", not "localhost".
  const size_t LArobase = LReste.rfind(u'@');
  if (LArobase != UStringView::npos) LReste.remove_prefix(LArobase + 1);
  // A bracketed IPv6 host holds colons itself, so it is handled before the cut at ':'. For
  // "[::1]:8080" the bracket closes at index 4 and the 3 characters from index 1 give "::1".
  if (!LReste.empty() && LReste.front() == u'[') {
    const size_t LFermant = LReste.find(u']');
    return UString(
        LReste.substr(1, LFermant == UStringView::npos ? UStringView::npos : LFermant - 1));
  }
  return UString(LReste.substr(0, LReste.find(u':')));
}

// An IPv4 address of 127.0.0.0/8 in dotted decimal.
bool EstBouclageIPv4Langue(UStringView AHote) {
  int LParties = 0;
  size_t p = 0;
  while (p <= AHote.size()) {
    size_t LFin = AHote.find(u'.', p);
    if (LFin == UStringView::npos) LFin = AHote.size();
    const UStringView LPartie = AHote.substr(p, LFin - p);
    if (LPartie.empty() || LPartie.size() > 3) return false;
    int v = 0;
    for (char16_t c : LPartie) {
      if (c < u'0' || c > u'9') return false;
      v = v * 10 + (c - u'0');
    }
    if (v > 255 || (LParties == 0 && v != 127)) return false;
    ++LParties;
    p = LFin + 1;
  }
  return LParties == 4;
}

// HTTPS, or HTTP to this machine's loopback.
bool AdresseMiseAJourAdmise(UStringView AUrl) {
  // The length test asks for at least one character after the scheme. An HTTPS address is accepted
  // for any host; the host is examined for plain HTTP alone.
  if (AUrl.size() > 8 && EgalSansCasseLangue(AUrl.substr(0, 8), u"https://")) return true;
  if (AUrl.size() <= 7 || !EgalSansCasseLangue(AUrl.substr(0, 7), u"http://")) return false;
  const UString LHote = HoteUrlLangue(AUrl);
  return EgalSansCasseLangue(LHote, u"localhost") || LHote == u"::1" ||
         EstBouclageIPv4Langue(LHote);
}

// The 32 hexadecimal digits of a ".md5" answer, blanks around them allowed.
bool LireEmpreinteLangue(const std::string& ACorps, UString& AEmpreinte) {
  size_t a = 0, b = ACorps.size();
  while (a < b && std::strchr(" \t\r\n", ACorps[a])) ++a;
  while (b > a && std::strchr(" \t\r\n", ACorps[b - 1])) --b;
  if (b - a != 32) return false;
  AEmpreinte.clear();
  for (size_t i = a; i < b; ++i) {
    const char c = ACorps[i];
    if (!std::isxdigit(static_cast<unsigned char>(c))) return false;
    // Lower-case digits are raised to upper case ('a' is 97, 97 - 32 = 65, 'A') because
    // MettreAJour compares the result with the computed digest by plain equality.
    AEmpreinte += char16_t(c >= 'a' && c <= 'f' ? c - 32 : c);
  }
  return true;
}

// Writes AOctets as AChemin: a temporary file beside it, created
// exclusively, synced, renamed over it, and the folder synced. Raises
// EOSError; the previous file stays and no temporary file is left.
void RemplacerFichierLangue(const std::string& AChemin, const std::string& AOctets) {
  ISystemeFichiers& LSysteme = SystemeFichiers();
  const size_t LBarre = AChemin.find_last_of('/');
  const std::string LDossier =
      LBarre == std::string::npos ? std::string(".") : AChemin.substr(0, LBarre);
  // The temporary file lies in the target's own folder because a rename is atomic only within one
  // file system. The fresh GUID together with O_EXCL keeps two writers from sharing a file.
  const std::string LTemporaire = LDossier + "/" + VersUtf8(NouveauGUID().VersTexte()) + ".tmp";
  TDescripteurFichier f(
      LSysteme.Ouvrir(LTemporaire, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644));
  if (!f.Valide())
    throw EOSError(Format(RS_EcritureModuleLangueImpossible,
                          {DepuisUtf8(AChemin), DepuisUtf8(std::strerror(errno))}));
  // The order matters: the bytes are synced and the descriptor closed before the rename, so the
  // final name never refers to content that is not yet on disk. The first step that fails stops
  // the chain, and the target is still the old file.
  if (EcrireTout(f.Get(), AOctets.data(), AOctets.size()) && LSysteme.Synchroniser(f.Get()) == 0 &&
      f.Fermer() == 0 && LSysteme.Renommer(LTemporaire, AChemin) == 0) {
    LSysteme.SynchroniserDossier(LDossier);  // the rename is done: the new module is in place
    return;
  }
  // Saved first, because closing and deleting may overwrite errno before the message is built.
  const int LErreur = errno;
  f.Fermer();
  LSysteme.Supprimer(LTemporaire);
  throw EOSError(Format(RS_EcritureModuleLangueImpossible,
                        {DepuisUtf8(AChemin), DepuisUtf8(std::strerror(LErreur))}));
}

UString NomFichierProgrammeLangue() {
  std::string LFichier;
  if (!SystemeFichiers().LireLien("/proc/self/exe", LFichier)) return {};
  return TPath::ExtractFileName(DepuisUtf8(LFichier));
}

}  // namespace

// ---------------------------------------------------------------------------

TModuleLangue::TModuleLangue(UString ANomFichier, std::string AChaines, TImages AImages)
    : TObjetInterfacable(true),
      FNomFichier(std::move(ANomFichier)),
      FChaines(std::move(AChaines)),
      FImages(std::move(AImages)) {}

namespace {
constexpr UStringView KPrefixeImages = u"IMAGES/";

// Used both to store the pictures and to look them up, so the two always agree: "logo.png" becomes
// "LOGO.PNG". Bytes of non-ASCII characters in UTF-8 are all 0x80 or above and pass unchanged.
std::string CleImageLangue(UStringView ANom) {
  std::string r = VersUtf8(ANom);
  for (char& c : r)
    if (c >= 'a' && c <= 'z') c = char(c - 32);
  return r;
}

// The pictures of the module: entries "IMAGES/<name>" (any case) within the
// caps; one that cannot be read is left out.
TModuleLangue::TImages LireImagesModule(TDecompresseurLibZip& AZip,
                                        const std::vector<TypeEntreeZip>& AEntrees) {
  TModuleLangue::TImages r;
  int64_t LTotal = 0;
  for (size_t i = 0; i < AEntrees.size(); ++i) {
    const TypeEntreeZip& e = AEntrees[i];
    // The length test also drops an entry named just "IMAGES/", which would give an empty key.
    if (e.Dossier || e.Lien || e.Nom.size() <= KPrefixeImages.size() ||
        !EgalSansCasseLangue(UStringView(e.Nom).substr(0, KPrefixeImages.size()), KPrefixeImages))
      continue;
    // The declared size is checked before anything is unpacked. A picture over the total is
    // skipped, not the end of the loop: with 60 MiB taken, one of 5 MiB is left out and a later
    // one of 4 MiB still fits the 64 MiB.
    if (e.Taille < 0 || e.Taille > TModuleLangue::KTailleMaxImage ||
        LTotal + e.Taille > TModuleLangue::KTailleMaxImages)
      continue;
    try {
      std::string LOctets = AZip.LireEntree(i, TModuleLangue::KTailleMaxImage);
      LTotal += int64_t(LOctets.size());
      // emplace keeps the first picture when two names differ only by case; the bytes of the
      // second still count in LTotal.
      r.emplace(CleImageLangue(UStringView(e.Nom).substr(KPrefixeImages.size())),
                std::move(LOctets));
    } catch (const Exception&) {
      // A damaged picture is one the module does not have.
    }
  }
  return r;
}

IPtr<TModuleLangue> LireModuleLangue(const UString& ANomFichier, TDecompresseurLibZip& AZip) {
  const std::vector<TypeEntreeZip> LEntrees = AZip.Entrees();
  std::string LChaines;
  for (size_t i = 0; i < LEntrees.size(); ++i) {
    // This name is compared exactly, unlike the picture prefix, and the first match is the one
    // used.
    if (LEntrees[i].Nom != u"CHAINES" || LEntrees[i].Dossier || LEntrees[i].Lien) continue;
    if (LEntrees[i].Taille < 0 || LEntrees[i].Taille > TModuleLangue::KTailleMaxChaines)
      return nullptr;
    // No catch here: a translations entry that cannot be read raises to Charger or ChargerOctets,
    // which answer nil for the whole module. An absent entry instead gives a module with empty
    // translations.
    LChaines = AZip.LireEntree(i);
    break;
  }
  return Nouveau<TModuleLangue>(ANomFichier, std::move(LChaines), LireImagesModule(AZip, LEntrees));
}
}  // namespace

// The pointer refers into the module's own map, which does not change after construction. It is
// valid as long as the caller keeps the module alive.
const std::string* TModuleLangue::Image(UStringView ANom) const {
  const auto p = FImages.find(CleImageLangue(ANom));
  return p == FImages.end() ? nullptr : &p->second;
}

IPtr<TModuleLangue> TModuleLangue::Charger(const UString& ANomFichier) {
  try {
    TDecompresseurLibZip LZip;
    LZip.Ouvrir(ANomFichier);
    return LireModuleLangue(ANomFichier, LZip);
  } catch (const Exception&) {
    return nullptr;
  }
}

IPtr<TModuleLangue> TModuleLangue::ChargerOctets(const UString& ANomFichier,
                                                 const std::string& AOctets) {
  try {
    TDecompresseurLibZip LZip;
    LZip.OuvrirOctets(AOctets, ANomFichier);
    return LireModuleLangue(ANomFichier, LZip);
  } catch (const Exception&) {
    return nullptr;
  }
}

// The copy is made under the lock, so the caller's pointer keeps its module alive even if another
// thread attaches or detaches one just after.
IPtr<TModuleLangue> ModuleDeRessourcesAttache() {
  std::lock_guard LVerrou(GVerrouModuleAttache);
  return GModuleAttache;
}

void DetacherModuleDeRessources() {
  IPtr<TModuleLangue> LPrecedent;  // released once the lock is left
  std::lock_guard LVerrou(GVerrouModuleAttache);
  LPrecedent = std::exchange(GModuleAttache, nullptr);
}

ITelechargementLangue* InstallerTelechargementLangue(ITelechargementLangue* ATelechargement) {
  return GTelechargementLangue.exchange(ATelechargement);
}

// ---------------------------------------------------------------------------

TModuleDeRessources::TModuleDeRessources(UString ANomFichier, TCustomTraceur* ATraceur)
    : FNomFichier(std::move(ANomFichier)), FTraceur(ATraceur) {}

// A module loaded with AAppelantProprietaire false is kept, and later calls share it. With true
// the kept one, if any, is handed over and forgotten. A failed load leaves nothing kept, so the
// next call tries the file again.
IPtr<TModuleLangue> TModuleDeRessources::Handle(bool AAppelantProprietaire) {
  IPtr<TModuleLangue> r = FDernierHandle ? FDernierHandle : TModuleLangue::Charger(FNomFichier);
  FDernierHandle = AAppelantProprietaire ? nullptr : r;
  return r;
}

// Handle(false) gives back the module already loaded, so what is attached is the same object the
// notifiables prepared from. When the load fails, the module attached before stays.
void TModuleDeRessources::AttacherATousLesModules() {
  IPtr<TModuleLangue> LModule = Handle(false);
  if (!LModule) return;
  IPtr<TModuleLangue> LPrecedent;  // released once the lock is left
  {
    std::lock_guard LVerrou(GVerrouModuleAttache);
    LPrecedent = std::exchange(GModuleAttache, LModule);
  }
}

// The digest is fetched first, so a file that is already current costs one small request. A new
// module is checked entirely in memory before the disk is touched. Exceptions of the downloader
// and of the write pass through to the caller.
bool TModuleDeRessources::MettreAJour(const UString& ACheminMiseAJour) {
  ITelechargementLangue* LTelechargement = GTelechargementLangue.load();
  // Plain concatenation: without the final "/" in the folder, the file name would be joined to its
  // last segment.
  const UString LUrl = ACheminMiseAJour + TPath::ExtractFileName(FNomFichier);
  if (!LTelechargement || !AdresseMiseAJourAdmise(LUrl)) return false;
  const std::string LChemin = TPath::VersNatif(FNomFichier);

  std::string LCorps;
  UString LEmpreinte;
  if (LTelechargement->Telecharger(LUrl + u".md5", LCorps) != 200 ||
      !LireEmpreinteLangue(LCorps, LEmpreinte))
    return false;
  std::string LLocal;
  // A local file that is missing, unreadable or over the size limit is not an error; it simply
  // leads to the download.
  if (LireFichierLangue(LChemin, KTailleMaxModuleLangue, LLocal) &&
      OctetsEnHexa16(CalculerMD5(LLocal.data(), LLocal.size())) == LEmpreinte)
    return true;

  LCorps.clear();
  if (LTelechargement->Telecharger(LUrl, LCorps) != 200) return false;
  // Only a module that is what the digest says, and that holds
  // translations, ever replaces the file.
  if (LCorps.size() > KTailleMaxModuleLangue ||
      OctetsEnHexa16(CalculerMD5(LCorps.data(), LCorps.size())) != LEmpreinte)
    return false;
  // Parsed from the downloaded bytes as a trial and then discarded; the module put to use is read
  // again from the file by Handle.
  IPtr<TModuleLangue> LModule = TModuleLangue::ChargerOctets(FNomFichier, LCorps);
  if (!LModule || LModule->Chaines().empty()) return false;
  RemplacerFichierLangue(LChemin, LCorps);
  // Forgets any module loaded from the old file, so the next Handle reads the new one.
  FDernierHandle = nullptr;
  return true;
}

// ---------------------------------------------------------------------------

TChangementDeLangue& TChangementDeLangue::Instance() {
  // Separate from the instance pointer because the instance may be freed and created again several
  // times, while Finaliser must be registered once.
  static bool LFinalisationInscrite = false;
  if (!GChangementDeLangue) GChangementDeLangue = new TChangementDeLangue();
  if (!LFinalisationInscrite) {
    LFinalisationInscrite = true;
    TClasseFinalisable::InscrirePourFinalisation(&TChangementDeLangue::Finaliser);
  }
  return *GChangementDeLangue;
}

bool TChangementDeLangue::Existe() {
  return GChangementDeLangue != nullptr;
}

void TChangementDeLangue::Finaliser() {
  // The pointer is cleared before the destructor runs, so a notifiable released by it that
  // unsubscribes finds Existe() false and returns. A second call deletes null, which does nothing.
  delete std::exchange(GChangementDeLangue, nullptr);
}

void TChangementDeLangue::DefinirConfiguration(const UString& ADossierProgramme,
                                               const UString& ATexte) {
  FDossierProgramme = ADossierProgramme;
  if (!FDossierProgramme.empty() && FDossierProgramme.back() != u'/') FDossierProgramme += u'/';
  FCacheConfigLng = ATexte;
  // Marks the configuration as read, so ConfigLng never looks for the file nor overwrites the
  // folder given here.
  FConfigLngLu = true;
}

// Also sets FDossierProgramme, so it must be called before that field is used.
const UString& TChangementDeLangue::ConfigLng() {
  if (FConfigLngLu) return FCacheConfigLng;
  // Set before the attempt: a missing, unreadable or larger than 1 MiB file counts as an empty
  // configuration and is not tried again for the life of the instance.
  FConfigLngLu = true;
  FDossierProgramme = TPath::RepertoireExecutable();
  const UString LNom = TPath::ChangeFileExt(NomFichierProgrammeLangue(), u".lng");
  std::string LOctets;
  FCacheConfigLng.clear();
  if (!LNom.empty() &&
      LireFichierLangue(TPath::VersNatif(FDossierProgramme + LNom), 1u << 20, LOctets))
    for (char c : LOctets) FCacheConfigLng += Cp1252VersCaractere(static_cast<uint8_t>(c));
  return FCacheConfigLng;
}

UString TChangementDeLangue::ValeurApresPremiereLigne(UStringView ACle) {
  const std::vector<UStringView> LLignes = LignesConfigLng(ConfigLng());
  // Starts at 1 because the first line does not count for these keys. The match is exact, case
  // included, and '=' must follow the key at once: "CheminMiseAJour2=x" has '2' at index 15 and is
  // passed over. The first match wins, even with an empty value.
  for (size_t i = 1; i < LLignes.size(); ++i) {
    const UStringView l = LLignes[i];
    if (l.size() > ACle.size() && l.substr(0, ACle.size()) == ACle && l[ACle.size()] == u'=')
      return UString(l.substr(ACle.size() + 1));
  }
  return {};
}

UString TChangementDeLangue::CheminMiseAJour() {
  return ValeurApresPremiereLigne(u"CheminMiseAJour");
}

bool TChangementDeLangue::MenuChangementDeLangueAutorise() {
  return ValeurApresPremiereLigne(u"MenuChangementDeLangue") == u"Visible";
}

UString TChangementDeLangue::NomModulePourLaLocale(UStringView ALocale,
                                                   bool AAvecVerifPresenceDll) {
  // Comes first because it also fills FDossierProgramme, which the loop below needs.
  const UString& LTexte = ConfigLng();
  if (LTexte.empty()) return {};
  UString LLangue, LLocale;
  if (!ALocale.empty()) {
    // Cut at the first separator, which is normalised to '-': "fr_CA" gives the language "fr" and
    // the locale "fr-CA", while "fr" gives "fr" for both.
    const size_t LSeparateur = ALocale.find_first_of(u"-_");
    LLangue = UString(ALocale.substr(0, LSeparateur));
    LLocale = LSeparateur == UStringView::npos
                  ? LLangue
                  : LLangue + u"-" + UString(ALocale.substr(LSeparateur + 1));
  }
  // With an update path a missing file is acceptable, since ChargerModuleDeRessources may download
  // it before loading.
  const bool LMiseAJour = !CheminMiseAJour().empty();
  for (UStringView l : LignesConfigLng(LTexte)) {
    const size_t LEgal = l.find(u'=');
    if (LEgal == UStringView::npos || LEgal + 1 >= l.size()) continue;
    const UStringView LCle = l.substr(0, LEgal);
    // File order decides, not precision: for "fr-CA", a line "fr=a.dll" placed before
    // "fr-CA=b.dll" wins, and so would an earlier "Defaut" line. "Defaut" is compared with its
    // case, the locale keys without.
    const bool LCandidat = (!LLocale.empty() && (EgalSansCasseLangue(LCle, LLocale) ||
                                                 EgalSansCasseLangue(LCle, LLangue))) ||
                           LCle == u"Defaut";
    if (!LCandidat) continue;
    UString LNom;
    try {
      LNom = TPath::CheminVerifie(FDossierProgramme, l.substr(LEgal + 1));
    } catch (const Exception&) {
      continue;  // a name that leaves the program's folder is no candidate
    }
    if (!AAvecVerifPresenceDll || LMiseAJour || TPath::Exists(LNom)) return LNom;
  }
  // Reached only with a non-empty configuration; an empty one has already returned an empty name,
  // which ChargerModulePourLaLocale turns into false.
  throw Exception(Charger(RS_FichierLngIncorrect));
}

bool TChangementDeLangue::ChargerModuleDeRessources(const UString& AFichierRessources,
                                                    TCustomTraceur* ATraceur) {
  TModuleDeRessources LModule(AFichierRessources, ATraceur);
  const UString LChemin = CheminMiseAJour();
  // The update comes before Handle so that the load below reads the file it may have replaced. Its
  // false result is ignored just like its exceptions.
  if (!LChemin.empty()) {
    try {
      LModule.MettreAJour(LChemin);
    } catch (...) {
      // A failed update leaves the module file as it was: it is used.
    }
  }
  IPtr<TModuleLangue> LHandle = LModule.Handle(false);
  if (!LHandle) return false;
  const auto LNotifiables = FListeNotifiables;  // a notifiable may subscribe others
  // Two passes: every notifiable prepares before any applies, so one refusal leaves the whole
  // program in the previous language rather than half changed.
  for (const auto& n : LNotifiables)
    if (!n->PreparerChangementDeLangue(LHandle)) return false;
  // Attached before the second pass, so a notifiable that asks for the attached module while
  // applying gets the new one.
  LModule.AttacherATousLesModules();
  for (const auto& n : LNotifiables) n->AppliquerChangementDeLangue();
  return true;
}

void TChangementDeLangue::Abonner(const IPtr<INotifiableChangementDeLangue>& ANotifiable) {
  // Duplicates are not filtered: an object subscribed twice is prepared and applied twice, and
  // needs two calls of Desabonner.
  FListeNotifiables.push_back(ANotifiable);
}

bool TChangementDeLangue::Desabonner(const IPtr<INotifiableChangementDeLangue>& ANotifiable) {
  auto p = std::find(FListeNotifiables.begin(), FListeNotifiables.end(), ANotifiable);
  if (p != FListeNotifiables.end()) FListeNotifiables.erase(p);
  // Also true when the object was not found and the list was already empty.
  return FListeNotifiables.empty();
}

// ---------------------------------------------------------------------------

void AbonnerChangementDeLangue(const IPtr<INotifiableChangementDeLangue>& ANotifiable) {
  TChangementDeLangue::Instance().Abonner(ANotifiable);
}

void DesabonnerChangementDeLangue(const IPtr<INotifiableChangementDeLangue>& ANotifiable) {
  // Without this test Instance() would create an object just to unsubscribe from it, for instance
  // after finalisation.
  if (!TChangementDeLangue::Existe()) return;
  // Freeing the instance also drops the cached configuration, including one given by
  // DefinirConfiguration; the next use reads the ".lng" file again.
  if (TChangementDeLangue::Instance().Desabonner(ANotifiable)) TChangementDeLangue::Finaliser();
}

UString NomModulePourLaLocale(UStringView ALocale, bool AAvecVerifPresenceDll) {
  return TChangementDeLangue::Instance().NomModulePourLaLocale(ALocale, AAvecVerifPresenceDll);
}

bool ChargerModuleDeRessources(const UString& AFichierRessources, TCustomTraceur* ATraceur) {
  return TChangementDeLangue::Instance().ChargerModuleDeRessources(AFichierRessources, ATraceur);
}

bool ChargerModulePourLaLocale(UStringView ALocale, TCustomTraceur* ATraceur) {
  // The exception raised when no line of the configuration serves is not caught here and reaches
  // the caller; false covers the empty name and a failed load.
  const UString LNom = NomModulePourLaLocale(ALocale, true);
  if (LNom.empty()) return false;
  return ChargerModuleDeRessources(LNom, ATraceur);
}

}  // namespace tessaron
