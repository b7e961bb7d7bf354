/*
 * Joining, splitting and mask matching work mainly on the text of a name, with a few small helpers
 * that recognise separators, drives and the start of the last component. Expand and VersNatif lead
 * from that text to the form the system reads, and Search chains Make, VersNatif and a state call
 * for each folder. CheminVerifie goes furthest: it filters the name's text, has the real case
 * found, then follows the root and the name through their links with a stack of components.
 */
#include "foundation/systeme/CvPath.h"

#include <dlfcn.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <vector>

#include "foundation/noyau/Format.h"
#include "foundation/noyau/OutilsChaine.h"
#include "foundation/noyau/RepertoireTemporaire.h"
#include "foundation/noyau/SystemeFichiers.h"
#include "foundation/systeme/CheminsPrive.h"
#include "foundation/systeme/DossiersConnus.h"
#include "foundation/systeme/Ressources.h"

namespace tessaron {

namespace fs = std::filesystem;

namespace {

bool EstSeparateur(char16_t c) {
  return c == u'\\' || c == u'/';
}

bool AUnLecteur(UStringView s) {
  return s.size() >= 2 && s[1] == u':' &&
         ((s[0] >= u'A' && s[0] <= u'Z') || (s[0] >= u'a' && s[0] <= u'z'));
}

// A single leading "\" is not rooted here, while "C:x", with no separator after the drive, is.
bool EstEnracine(UStringView s) {
  return AUnLecteur(s) || s.starts_with(u"\\\\") || s.starts_with(u"/");
}

bool AUnDossier(UStringView s) {
  return AUnLecteur(s) || s.find_first_of(u"\\/") != UStringView::npos;
}

// "C:\a.txt" gives 3, "C:a.txt" gives 2 and "a.txt" gives 0. After a trailing separator the result
// is s.size(), so the name is empty.
size_t DebutNom(UStringView s) {
  size_t p = s.find_last_of(u"\\/");
  size_t LDebut = p == UStringView::npos ? 0 : p + 1;
  if (LDebut == 0 && AUnLecteur(s)) LDebut = 2;
  return LDebut;
}

// Only A to Z change: accented letters still compare with their case, and the length stays that of
// s.
UString MinusculesAZ(UStringView s) {
  UString r(s);
  for (char16_t& c : r)
    if (c >= u'A' && c <= u'Z') c = static_cast<char16_t>(c + 32);
  return r;
}

bool Accord(char16_t a, char16_t b) {
  return a == b || a == u'?' || b == u'?';
}

// One mask, as the system matches it (see Correspondent).
bool CorrespondMasque(UStringView ANom, UStringView AMasque) {
  UString n, m;
  // Folders count only when both sides have one: "C:\dev\a.tmp" against "*.tmp" compares "a.tmp"
  // alone.
  if (AUnDossier(ANom) && AUnDossier(AMasque)) {
    n = MinusculesAZ(TPath::Expand(ANom));
    m = MinusculesAZ(TPath::Expand(AMasque));
  } else {
    n = MinusculesAZ(ANom.substr(DebutNom(ANom)));
    m = MinusculesAZ(AMasque.substr(DebutNom(AMasque)));
  }
  const size_t LCourt = std::min(n.size(), m.size());
  // The forward pass stops at the first "*" of either side, and LLimite then counts the characters
  // up to and including it. With "abc.tmp" and "a*.tmp" it stops at i = 1, so LLimite is 2.
  size_t LLimite = LCourt;
  for (size_t i = 0; i < LCourt; ++i) {
    if (n[i] == u'*' || m[i] == u'*') {
      LLimite = i + 1;
      break;
    }
    if (!Accord(n[i], m[i])) return false;
  }
  const bool LEtoileNom = n.find(u'*') != UString::npos;
  const bool LEtoileMasque = m.find(u'*') != UString::npos;
  // The forward pass compared only the shorter length, so "a.tm" against "a.tmp" is refused here,
  // by size.
  if (!LEtoileNom && !LEtoileMasque) return n.size() == m.size();
  // A name shorter than the mask's fixed characters would match through the
  // overlap of the two passes ("1" and "*.tmp"): it does not.
  if (!LEtoileNom &&
      n.size() < m.size() - static_cast<size_t>(std::count(m.begin(), m.end(), u'*')))
    return false;
  // Backwards while each side still holds more than LLimite characters.
  size_t j = n.size(), k = m.size();
  // For "abc.tmp" and "a*.tmp" the four characters of ".tmp" agree, then k reaches 2 and the loop
  // ends, leaving "bc" to the "*".
  while (j > LLimite && k > LLimite) {
    char16_t a = n[j - 1], b = m[k - 1];
    if (a == u'*' || b == u'*') break;
    if (!Accord(a, b)) return false;
    --j;
    --k;
  }
  return true;
}

// Windows variables that have no value on Linux: their nearest folders.
bool VariableConnue(const UString& ANom, UString& AValeur) {
  // Compared in lower case, so "%Temp%" and "%TEMP%" find the same folder. AValeur is untouched
  // when the result is false.
  UString n = MinusculesAZ(ANom);
  if (n == u"temp" || n == u"tmp") {
    AValeur = RepertoireTemporairePrive();
  } else if (n == u"appdata" || n == u"localappdata" || n == u"programdata" ||
             n == u"allusersprofile") {
    AValeur = RepertoireRacineDonnees();
  } else if (n == u"userprofile") {
    AValeur = RepertoireUtilisateur();
  } else {
    return false;
  }
  return true;
}

bool EstDossierCompilation(UStringView s) {
  // 7 is the length of "\win32\" with both separators; a shorter s would make the start of substr
  // wrap around.
  if (s.size() < 7) return false;
  UString LFin = MinusculesAZ(s.substr(s.size() - 7));
  for (char16_t& c : LFin)
    if (c == u'/') c = u'\\';
  return LFin == u"\\win32\\" || LFin == u"\\win64\\";
}

// The components of APath pushed on APile so that the first is on top.
void EmpilerComposantsChemin(std::string_view APath, std::vector<std::string>& APile) {
  // Reads from the end: "a//b" pushes "b" then "a", the empty component being dropped. Entries
  // already on the pile stay below, so a link's text is walked before the rest of the path that
  // contained it.
  size_t LFin = APath.size();
  while (LFin > 0) {
    size_t LDebut = APath.rfind('/', LFin - 1);
    LDebut = LDebut == std::string_view::npos ? 0 : LDebut + 1;
    if (LFin > LDebut) APile.emplace_back(APath.substr(LDebut, LFin - LDebut));
    LFin = LDebut == 0 ? 0 : LDebut - 1;
  }
}

// Walks the components of APile from AResolu (an absolute path without
// links) as the system would: "." skipped, ".." to the parent, a symbolic
// link replaced by its text (from "/" when absolute, else from its folder),
// whether its target exists or not; a missing component is kept as written.
// False for too many links or a link that cannot be read.
bool SuivreComposantsChemin(std::string& AResolu, std::vector<std::string>& APile, int& ALiens) {
  constexpr int KLiensMaximum = 40;
  ISystemeFichiers& LSysteme = SystemeFichiers();
  while (!APile.empty()) {
    std::string LComposant = std::move(APile.back());
    APile.pop_back();
    if (LComposant.empty() || LComposant == ".") continue;
    if (LComposant == "..") {
      const size_t p = AResolu.find_last_of('/');
      // From "/a/b" this leaves "/a". From "/a" or "/" p is 0 and one character is kept, so
      // AResolu never becomes empty.
      AResolu.erase(p == 0 ? 1 : p);
      continue;
    }
    std::string LSuivant = AResolu;
    if (LSuivant.back() != '/') LSuivant += '/';
    LSuivant += LComposant;
    struct stat e;
    if (LSysteme.EtatLien(LSuivant, &e) == 0 && S_ISLNK(e.st_mode)) {
      std::string LCible;
      // ALiens belongs to the caller and adds up over several calls, so links that form a loop end
      // in a refusal at the 41st.
      if (++ALiens > KLiensMaximum || !LSysteme.LireLien(LSuivant, LCible) || LCible.empty())
        return false;
      // For a relative text AResolu already names the folder holding the link, because LSuivant
      // was built as a copy.
      if (LCible[0] == '/') AResolu = "/";
      EmpilerComposantsChemin(LCible, APile);
    } else {
      AResolu = std::move(LSuivant);
    }
  }
  return true;
}

// APath is ADossier or lies below it (both absolute, without links).
bool DansDossierOuLui(const std::string& APath, const std::string& ADossier) {
  if (APath.compare(0, ADossier.size(), ADossier) != 0) return false;
  // The character after the prefix must be a separator: "/srv/data2" begins with "/srv/data" but
  // has "2" there, so it is outside.
  return APath.size() == ADossier.size() || ADossier == "/" || APath[ADossier.size()] == '/';
}

}  // namespace

UString TPath::Make(UStringView ADirectory, UStringView AFileName, bool AExpand) {
  UString r;
  if (ADirectory.empty() || EstEnracine(AFileName)) {
    r = UString(AFileName);
  } else {
    r = UString(ADirectory);
    if (!EstSeparateur(r.back())) {
      // "C:\dev" receives "\", while "data" and the mixed "a\b/c" receive "/".
      bool LWindows = r.find(u'\\') != UString::npos && r.find(u'/') == UString::npos;
      r += LWindows ? u'\\' : u'/';
    }
    r += AFileName;
  }
  return AExpand ? Expand(r) : r;
}

UString TPath::CheminVerifie(UStringView ARacine, UStringView ANom) {
  // Always throws; the UString result only lets each refusal be written as a return.
  auto Refuser = [&]() -> UString {
    throw ECheminRefuse(Format(RS_CheminRefuse, {UString(ANom), UString(ARacine)}));
  };
  // A NUL would end the name early in a system call, which would then act on another name than the
  // one checked. One leading separator is enough to refuse, which is stricter than EstEnracine.
  if (ANom.empty() || ANom.find(u'\0') != UStringView::npos || AUnLecteur(ANom) ||
      EstSeparateur(ANom.front()))
    return Refuser();
  std::string LRelatif;
  size_t p = 0;
  while (p <= ANom.size()) {
    size_t q = ANom.find_first_of(u"\\/", p);
    if (q == UStringView::npos) q = ANom.size();
    UStringView LPartie = ANom.substr(p, q - p);
    // Refused even where it would stay inside the root, as in "a/../b".
    if (LPartie == u"..") return Refuser();
    // Rebuilding from the parts turns "a\.\b" into "a/b".
    if (!LPartie.empty() && LPartie != u".") {
      if (!LRelatif.empty()) LRelatif += '/';
      LRelatif += VersUtf8(LPartie);
    }
    p = q + 1;
  }
  // A name such as "./" leaves no component and would designate the root itself.
  if (LRelatif.empty()) return Refuser();
  std::string LRacine = chemins::Systeme(ARacine);
  while (LRacine.size() > 1 && LRacine.back() == '/') LRacine.pop_back();
  if (LRacine.empty()) return Refuser();
  std::string LChemin = chemins::ResoudreCasse(LRacine + "/" + LRelatif);
  // The names as the file system writes them, after the root.
  const std::string LPrefixe = LRacine + "/";
  // Also guarantees that remove_prefix below cuts exactly the root from LChemin.
  if (LChemin.compare(0, LPrefixe.size(), LPrefixe) != 0) return Refuser();
  // Every symbolic link met on the way, dangling or not, must keep the path
  // inside the root: each component is resolved as the system would resolve
  // it, and the place reached checked.
  std::string LRacineReelle = "/";
  std::vector<std::string> LPile;
  int LLiens = 0;
  // The root may itself be reached through links, so its real place is found first; the places
  // reached by the name are compared with that one, not with the root as written.
  if (LRacine[0] != '/') {
    std::error_code e;
    const std::string LCourant = fs::current_path(e).string();
    if (e) return Refuser();
    EmpilerComposantsChemin(LCourant + "/" + LRacine, LPile);
  } else {
    EmpilerComposantsChemin(LRacine, LPile);
  }
  if (!SuivreComposantsChemin(LRacineReelle, LPile, LLiens)) return Refuser();
  std::string LReel = LRacineReelle;
  // The links of the root do not use up the allowance of the name.
  LLiens = 0;
  std::string_view LReste(LChemin);
  LReste.remove_prefix(LPrefixe.size());
  while (!LReste.empty()) {
    const size_t q = std::min(LReste.find('/'), LReste.size());
    // One component at a time, so the check follows each: a link that leads out is refused there,
    // even if a later component would come back in.
    LPile.assign(1, std::string(LReste.substr(0, q)));
    LReste.remove_prefix(std::min(q + 1, LReste.size()));
    if (!SuivreComposantsChemin(LReel, LPile, LLiens) || !DansDossierOuLui(LReel, LRacineReelle))
      return Refuser();
  }
  // DansDossierOuLui accepts the folder itself, so a link back to the root needs this separate
  // test.
  if (LReel == LRacineReelle) return Refuser();
  // LReel served only for the check: the name returned still contains its links.
  return DepuisUtf8(LChemin);
}

UString TPath::AjouterExtendedPrefix(UStringView AFileName) {
  if (AFileName.size() <= 259 || AFileName.starts_with(u"\\\\?\\") || AFileName.starts_with(u"/"))
    return UString(AFileName);
  // "\\srv\part\x" becomes "\\?\UNC\srv\part\x", provided it is long enough.
  if (AFileName.starts_with(u"\\\\")) return u"\\\\?\\UNC\\" + UString(AFileName.substr(2));
  return u"\\\\?\\" + UString(AFileName);
}

bool TPath::Exists(UStringView APath) {
  struct stat e;
  return chemins::EtatSysteme(APath, e);
}

UString TPath::Search(UStringView AFileName, UStringView APath) {
  size_t p = 0;
  while (p <= APath.size()) {
    size_t q = APath.find(u';', p);
    if (q == UStringView::npos) q = APath.size();
    UString LDossier(Rogner(APath.substr(p, q - p)));
    p = q + 1;
    // With an empty folder Make would return AFileName alone, and the current folder would be
    // searched.
    if (LDossier.empty()) continue;
    std::string LNom = VersNatif(Make(LDossier, AFileName, true));
    struct stat e;
    if (SystemeFichiers().EtatChemin(LNom, &e) == 0 && !S_ISDIR(e.st_mode)) return DepuisUtf8(LNom);
  }
  return UString();
}

bool TPath::Correspondent(UStringView APath1, UStringView APath2) {
  size_t p = 0;
  // p may equal the size, so an empty list, or the end after a last ";", is tried as an empty
  // mask.
  while (p <= APath2.size()) {
    size_t q = APath2.find(u';', p);
    if (q == UStringView::npos) q = APath2.size();
    if (CorrespondMasque(APath1, APath2.substr(p, q - p))) return true;
    p = q + 1;
  }
  return false;
}

UString TPath::SubstituerVariablesDEnvironnement(UStringView APath) {
  UString r;
  size_t p = 0;
  while (p < APath.size()) {
    size_t d = APath.find(u'%', p);
    size_t f = d == UStringView::npos ? UStringView::npos : APath.find(u'%', d + 1);
    // A "%" without a partner is copied with the rest: "100%" is unchanged.
    if (f == UStringView::npos) {
      r += APath.substr(p);
      break;
    }
    r += APath.substr(p, d - p);
    UString LNom(APath.substr(d + 1, f - d - 1));
    // The environment comes first, and a variable set to an empty text counts as set. The inserted
    // value is not scanned again, since p advances in APath.
    const char* LValeur = LNom.empty() ? nullptr : std::getenv(VersUtf8(LNom).c_str());
    UString LTexte;
    if (LValeur) {
      r += DepuisUtf8(LValeur);
      p = f + 1;
    } else if (!LNom.empty() && VariableConnue(LNom, LTexte)) {
      r += LTexte;
      p = f + 1;
    } else {
      // Unknown: keep "%NAME" and look again from the closing "%".
      r += APath.substr(d, f - d);
      // The closing "%" may open the next reference: in "%A%TEMP%", with A unknown, "%A" is kept
      // and "%TEMP%" is then replaced.
      p = f;
    }
  }
  return r;
}

UString TPath::RepertoireTemporaire() {
  return RepertoireTemporairePrive() + u"/";
}

UString TPath::RepertoireExecutable(bool AModulePrincipal) {
  std::string LFichier;
  if (AModulePrincipal) {
    if (!SystemeFichiers().LireLien("/proc/self/exe", LFichier)) LFichier.clear();
  } else {
    Dl_info LInfo;
    // The address of this very function identifies the module that holds the code. If the lookup
    // fails LFichier stays empty, and so does the result.
    if (::dladdr(reinterpret_cast<void*>(&TPath::RepertoireExecutable), &LInfo) &&
        LInfo.dli_fname && !SystemeFichiers().CheminReel(LInfo.dli_fname, LFichier))
      LFichier.clear();
  }
  size_t p = LFichier.find_last_of('/');
  if (p == std::string::npos) return UString();
  return CouperRepertoireCompilation(DepuisUtf8(LFichier.substr(0, p + 1)));
}

UString TPath::CouperRepertoireCompilation(UStringView ARepertoire) {
  if (!EstDossierCompilation(ARepertoire)) return UString(ARepertoire);
  // "/opt/app/Win64/" is first cut to "/opt/app", then after its last separator to "/opt/".
  UStringView LReste = ARepertoire.substr(0, ARepertoire.size() - 7);
  size_t p = LReste.find_last_of(u"\\/");
  return p == UStringView::npos ? UString() : UString(LReste.substr(0, p + 1));
}

UString TPath::Expand(UStringView APath) {
  if (AUnLecteur(APath)) return UString(APath);
  std::string n = chemins::Natif(APath);
  std::error_code e;
  // An empty name is read as ".", the current folder.
  fs::path LAbsolu = fs::absolute(n.empty() ? std::string(".") : n, e);
  if (e) return DepuisUtf8(n);
  // ".." is removed from the text without following links, unlike in SuivreComposantsChemin.
  return DepuisUtf8(LAbsolu.lexically_normal().string());
}

std::string TPath::VersNatif(UStringView APath) {
  return chemins::Systeme(APath);
}

UString TPath::ExtractFileName(UStringView APath) {
  return UString(APath.substr(DebutNom(APath)));
}

UString TPath::ExtractFilePath(UStringView APath) {
  return UString(APath.substr(0, DebutNom(APath)));
}

UString TPath::ExtractFileExt(UStringView APath) {
  const size_t LPoint = APath.find_last_of(u'.');
  // A dot before the name belongs to a folder: "dir.d/file" has no extension. ".profile" is an
  // extension as a whole.
  if (LPoint == UStringView::npos || LPoint < DebutNom(APath)) return {};
  return UString(APath.substr(LPoint));
}

UString TPath::ChangeFileExt(UStringView APath, UStringView AExtension) {
  // Without an extension nothing is cut and AExtension is simply appended; an empty AExtension
  // removes the old one.
  UString r(APath.substr(0, APath.size() - ExtractFileExt(APath).size()));
  return r.append(AExtension);
}

bool TPath::MemeNomFichier(UStringView a, UStringView b) {
  return chemins::MemeNomSansCasse(VersUtf8(a), VersUtf8(b));
}

}  // namespace tessaron
