// The directory table, its settings section, the code and path
// substitutions and the listing of base files.
#include "school/files/GestionnaireRepertoire.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <cmath>
#include <ctime>

#include "foundation/noyau/CasseAscii.h"
#include "foundation/noyau/ChainesRessources.h"
#include "foundation/noyau/ComparaisonLocale.h"
#include "foundation/noyau/Format.h"
#include "foundation/noyau/FormatDate.h"
#include "foundation/noyau/SystemeFichiers.h"
#include "foundation/systeme/CvFile.h"
#include "foundation/systeme/CvPath.h"
#include "foundation/systeme/DossiersConnus.h"
#include "foundation/systeme/XMLUtils.h"
#include "school/files/UtilitaireParametresBaseArchive.h"
#include "service/application/PersistanceParametresApplicatif.h"

namespace tessaron {

TS_RESOURCESTRING(RS_CategorieNonNomXml, u"La catégorie %s n'est pas un nom d'élément XML");

namespace {

// Loading and saving share these element names, so changing one here leaves directories already
// saved under the old name unread.
constexpr UStringView KSectionRepertoires = u"REPERTOIRES";
constexpr UStringView KRepertoire = u"REPERTOIRE";
constexpr UStringView KCodeRepertoire = u"CODE";
constexpr UStringView KCategorieRepertoire = u"CATEGORIE";
constexpr UStringView KCheminRepertoire = u"CHEMIN";

// "PHOTO" gives "|PHOTO|", the form that ExtraireCode takes apart again.
UString CodeFormateRepertoire(const UString& ACode) {
  return u"|" + ACode + u"|";
}

// Upper case for a comparison without regard to case, of the same length as
// the text (simple upper case of ASCII letters where the locale's changes it).
UString PlierCasseRepertoire(UStringView ATexte) {
  UString r = MajusculesLocale(ATexte);
  // RemplacerToutRepertoire finds positions in the folded text and cuts the original at them, so
  // both must have the same length. An upper case that turned one letter into two would shift
  // every later position.
  if (r.size() == ATexte.size()) return r;
  return MajusculesAscii(ATexte);
}

// Every occurrence of AMotif in ATexte replaced by ARemplacement, compared
// without regard to case when asked; false when there was none.
bool RemplacerToutRepertoire(UString& ATexte, UStringView AMotif, UStringView ARemplacement,
                             bool ASansCasse) {
  // An empty pattern would match at the same position for ever, since the search below advances by
  // the pattern's length.
  if (AMotif.empty()) return false;
  const UString LTexte = ASansCasse ? PlierCasseRepertoire(ATexte) : ATexte;
  const UString LMotif = ASansCasse ? PlierCasseRepertoire(AMotif) : UString(AMotif);
  UString r;
  size_t LDebut = 0;
  bool LTrouve = false;
  // The search runs in the folded copy but the pieces come from the original, so the text around a
  // match keeps its case. It resumes after the match in the source, so a replacement that itself
  // contains the pattern is not replaced again. With "|A|\" replaced by "/d\" in "|a|\x.jpg", the
  // match at 0 appends "/d\", LDebut becomes 4 and the tail "x.jpg" completes "/d\x.jpg".
  for (size_t p = LTexte.find(LMotif); p != UString::npos; p = LTexte.find(LMotif, LDebut)) {
    r.append(ATexte, LDebut, p - LDebut).append(ARemplacement);
    LDebut = p + LMotif.size();
    LTrouve = true;
  }
  if (!LTrouve) return false;
  r.append(ATexte, LDebut);
  ATexte = std::move(r);
  return true;
}

bool MemeCategorieRepertoire(const UString& A, const UString& B) {
  return ComparerSelonLocale(A, B, NORM_IGNORECASE) == 0;
}

// An element name as XML 1.0 reads one (every character above 0x7F taken as
// a name character).
bool EstNomXmlRepertoire(UStringView ANom) {
  // "Base-1" passes and "1-Base" fails, as digits, "-" and "." are accepted from the second
  // character on.
  if (ANom.empty()) return false;
  auto Debut = [](char16_t c) {
    return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || c == u'_' || c == u':' ||
           c > 0x7F;
  };
  if (!Debut(ANom.front())) return false;
  return std::all_of(ANom.begin() + 1, ANom.end(), [&](char16_t c) {
    return Debut(c) || (c >= u'0' && c <= u'9') || c == u'-' || c == u'.';
  });
}

// A local time from the system, whole seconds.
TDateTime DateLocaleRepertoire(time_t AInstant) {
  struct tm t;
  if (!::localtime_r(&AInstant, &t)) return 0;
  double LJour = 0;
  // tm_year counts from 1900 and tm_mon from 0, hence the two corrections. A date that cannot be
  // encoded gives 0, like a failed conversion above.
  if (!TryEncoderDate(t.tm_year + 1900, t.tm_mon + 1, t.tm_mday, LJour)) return 0;
  // The time of day is a fraction of the day: 18:00:00 adds 64800 / 86400 = 0.75.
  return LJour + (t.tm_hour * 3600 + t.tm_min * 60 + t.tm_sec) / 86400.0;
}

// "yyyy-mm-ddThh:nn:ss"; the time rounded to the millisecond, then cut to the
// second. A time outside the calendar's years (a file's forged time) reads as 0.
UString DateXmlRepertoire(TDateTime ADate) {
  // The days on either side must be within the limits too, because the rounding below can carry a
  // time just before midnight into the next day.
  const double LDate =
      DateDansLimites(ADate.Valeur - 1) && DateDansLimites(ADate.Valeur + 1) ? ADate.Valeur : 0;
  // A day fraction is seldom exact in binary. Cutting it directly to the second could show one
  // second too few, so it is rounded to the millisecond first.
  const int64_t LMillisecondes = std::llround(LDate * 86400000.0);
  int64_t LJour = LMillisecondes / 86400000, LReste = LMillisecondes % 86400000;
  // The remainder takes the sign of the dividend, so a time before day 0 needs a day borrowed. For
  // -0.25 the remainder is -21600000, which becomes 64800000 on day -1, that is 18:00:00. This
  // agrees with DateLocaleRepertoire, which adds the time of day to a negative day number as well.
  if (LReste < 0) {
    LReste += 86400000;
    --LJour;
  }
  int32_t a = 0, m = 0, j = 0;
  DecoderDate(static_cast<double>(LJour), a, m, j);
  const int64_t s = LReste / 1000;
  return Format(u"%.4d-%.2d-%.2dT%.2d:%.2d:%.2d",
                {a, m, j, static_cast<int32_t>(s / 3600), static_cast<int32_t>(s / 60 % 60),
                 static_cast<int32_t>(s % 60)});
}

void EcrireBaseRepertoire(TNoeudXML& AParent, const UString& AChemin, TDateTime ACreation,
                          TDateTime AModification, int64_t ATaille) {
  TNoeudXML LBase = AjouterElementXml(AParent, u"BASE", {});
  AjouterElementXml(LBase, u"CHEMIN", AChemin);
  AjouterElementXml(LBase, u"DATECREATION", DateXmlRepertoire(ACreation));
  AjouterElementXml(LBase, u"DATEMODIFICATION", DateXmlRepertoire(AModification));
  AjouterElementXmlInt64(LBase, u"TAILLE", ATaille);
}

// A folder read back from the settings: a plain relative path lies under
// the data root (written so by EnregistrerRepertoires); an absolute one, or
// one of the original platform's forms ("\\"), is kept as it is.
UString CheminRepertoireEnregistre(const UString& AChemin) {
  // An empty path stays empty, which is how RemplacerCheminParCode recognises a directory without
  // one.
  if (AChemin.empty() || AChemin.front() == u'/' || AChemin.find(u'\\') != UString::npos)
    return AChemin;
  return CheminDepuisRacineDonnees(AChemin);
}

}  // namespace

TGestionnaireRepertoire::TGestionnaireRepertoire(const UString& AExtensionBase,
                                                 const std::vector<UString>& AExtensionsArchives,
                                                 const std::vector<UString>& AExtensionsFichiers,
                                                 IPtr<IPersistanceParametresApplicatif> AParametres)
    : TObjetInterfacable(true),
      FParametres(std::move(AParametres)),
      FExtensionBase(MinusculesLocale(AExtensionBase)) {
  for (const UString& e : AExtensionsFichiers) FExtensionsFichiers.insert(MinusculesLocale(e));
  // The base extension counts as a plain file, so DecrireFichier takes the date and size of such a
  // file from the file itself and does not open it as an archive.
  FExtensionsFichiers.insert(FExtensionBase);
  for (const UString& e : AExtensionsArchives) FExtensionsArchives.insert(MinusculesLocale(e));
}

void TGestionnaireRepertoire::DefinirRepertoire(const UString& ACode, const UString& ACategorie,
                                                const UString& AChemin, bool ASansSauvegarde) {
  // Creates the entry or overwrites the one already held under this code, so defining a code twice
  // keeps the last category and path.
  TInfosRepertoire& r = FRepertoires[ACode];
  r.FCode = ACode;
  r.FCategorie = ACategorie;
  // The substitutions add their own separator after the path, so one left here would be doubled:
  // "/srv/p/" is stored as "/srv/p".
  r.FPathAbsolu = AChemin;
  // One trailing separator taken off; the root folder keeps its own.
  if (r.FPathAbsolu.size() > 1 && (r.FPathAbsolu.back() == u'\\' || r.FPathAbsolu.back() == u'/'))
    r.FPathAbsolu.pop_back();
  // ChargerRepertoires passes true here, otherwise each directory read would write to the section
  // still being walked.
  if (!ASansSauvegarde) EnregistrerRepertoires();
}

void TGestionnaireRepertoire::SupprimerRepertoire(const UString& ACode) {
  FRepertoires.erase(ACode);
  EnregistrerRepertoires();
}

void TGestionnaireRepertoire::GetRepertoire(const UString& ACode, UString& AChemin) {
  const auto i = FRepertoires.find(ACode);
  // An unknown code and a directory without a path both give an empty text, so the caller cannot
  // tell them apart.
  AChemin = i == FRepertoires.end() ? UString() : i->second.FPathAbsolu;
}

void TGestionnaireRepertoire::GetCodeCategorie(const UString& ACategorie, UString& ATexte) {
  ATexte.clear();
  for (const auto& [LCode, r] : FRepertoires)
    if (MemeCategorieRepertoire(r.FCategorie, ACategorie)) {
      ATexte = CodeFormateRepertoire(LCode);
      return;
    }
}

void TGestionnaireRepertoire::ExtraireCode(const UString& ATexte, UString& ACode) {
  // ACode is emptied before ATexte is read, so the two must not be the same string.
  ACode.clear();
  if (ATexte.size() < 2) return;
  // In "|PHOTO|\x.jpg" the search from 1 finds the bar at 6, and the 5 characters from 1 are
  // "PHOTO".
  const size_t p = ATexte.find(u'|', 1);
  if (p != UString::npos) ACode = ATexte.substr(1, p - 1);
}

void TGestionnaireRepertoire::RemplacerCodeParChemin(const UString& ATexte, UString& AResultat) {
  AResultat = ATexte;
  // Each directory is tried on the original text and the first that changes it ends the search, so
  // codes of two directories are not both replaced in one call.
  for (const auto& [LCode, r] : FRepertoires) {
    UString LTexte = ATexte;
    // A replacement that alters nothing but the case does not count as a change, and the next
    // directory is tried.
    if (RemplacerToutRepertoire(LTexte, CodeFormateRepertoire(LCode) + u"\\", r.FPathAbsolu + u"\\",
                                true) &&
        PlierCasseRepertoire(LTexte) != PlierCasseRepertoire(ATexte)) {
      AResultat = std::move(LTexte);
      return;
    }
  }
}

void TGestionnaireRepertoire::RemplacerCheminParCode(const UString& ATexte, UString& AResultat) {
  AResultat = ATexte;
  // Code order decides, not the longest path. With A at "/srv" and B at "/srv/b", the text
  // "/srv/b\x" becomes "|A|\b\x" because A is tried first.
  for (const auto& [LCode, r] : FRepertoires) {
    // A directory without a path would match every separator.
    if (r.FPathAbsolu.empty()) continue;
    UString LTexte = ATexte;
    const UString LCodeFormate = CodeFormateRepertoire(LCode) + u"\\";
    bool LRemplace = RemplacerToutRepertoire(LTexte, r.FPathAbsolu + u"\\", LCodeFormate, false);
    // The second pass works on the result of the first, so a text that mixes both separators after
    // the path has all of them replaced.
    if (RemplacerToutRepertoire(LTexte, r.FPathAbsolu + u"/", LCodeFormate, false))
      LRemplace = true;
    if (LRemplace && PlierCasseRepertoire(LTexte) != PlierCasseRepertoire(ATexte)) {
      AResultat = std::move(LTexte);
      return;
    }
  }
}

void TGestionnaireRepertoire::ListerBases(const std::vector<UString>& ACategories, UString& AXml) {
  TDocumentXML LDocument;
  TNoeudXML LRacine = LDocument.Nouveau(u"ROOT");
  for (const UString& LCategorie : ACategories) {
    // Gathered before the element is created, so a category without directories adds nothing to
    // the XML and its name is not checked either. The pointers stay valid because the table does
    // not change during the listing.
    std::vector<const TInfosRepertoire*> LRepertoires;
    for (const auto& [LCode, r] : FRepertoires)
      if (MemeCategorieRepertoire(r.FCategorie, LCategorie)) LRepertoires.push_back(&r);
    if (LRepertoires.empty()) continue;
    if (!EstNomXmlRepertoire(LCategorie))
      throw EXMLDocError(Format(RS_CategorieNonNomXml, {LCategorie}));
    TNoeudXML LElement = LRacine.CreerFils(ELEMENT_NODE, LCategorie);
    for (const TInfosRepertoire* r : LRepertoires) {
      const std::string LNatif = TPath::VersNatif(r->FPathAbsolu);
      // Opened without O_NOFOLLOW, unlike the folders below it, so a configured directory may
      // itself be a symbolic link. One that cannot be opened is passed over and the others are
      // still listed.
      TDescripteurFichier LDossier(
          SystemeFichiers().Ouvrir(LNatif, O_RDONLY | O_DIRECTORY | O_CLOEXEC));
      if (LDossier.Valide()) DecrireDossier(LDossier.Get(), LNatif, r->FPathAbsolu, LElement);
    }
  }
  // Assigned last, so AXml keeps its former value when a category name raises.
  AXml = LDocument.Xml();
}

// Walks a folder depth first, carrying two forms of the same path: ANatif, with "/", serves the
// system calls, and AChemin, with "\", is the one that ends up in the XML. Files of all levels are
// added to the same parent element, so the XML does not show the nesting.
void TGestionnaireRepertoire::DecrireDossier(int ADossier, const std::string& ANatif,
                                             const UString& AChemin, TNoeudXML& AParent) {
  std::vector<TEntreeDossier> LEntrees;
  if (SystemeFichiers().ListerDossier(ADossier, LEntrees) != 0) return;
  // A folder is read in no particular order; sorting by name makes the listing repeatable.
  std::sort(LEntrees.begin(), LEntrees.end(),
            [](const TEntreeDossier& a, const TEntreeDossier& b) { return a.Nom < b.Nom; });
  for (const TEntreeDossier& e : LEntrees) {
    const std::string LNatif = ANatif + "/" + e.Nom;
    unsigned char LType = e.Type;
    // Some file systems do not report the entry type, so it is then asked for by path. Whatever is
    // neither a folder nor a regular file becomes DT_LNK, which both branches below ignore.
    if (LType == DT_UNKNOWN) {
      struct stat s;
      if (SystemeFichiers().EtatLien(LNatif, &s) != 0) continue;
      LType = S_ISDIR(s.st_mode) ? DT_DIR : S_ISREG(s.st_mode) ? DT_REG : DT_LNK;
    }
    const UString LNom = DepuisUtf8(e.Nom);
    const UString LChemin = AChemin + u"\\" + LNom;
    if (LType == DT_DIR) {
      // Applies to folders alone: a file whose name begins with "." is still examined.
      if (e.Nom.front() == '.') continue;
      // Opened relative to the parent's descriptor, which must therefore stay open during the
      // descent. O_NOFOLLOW makes the opening fail if the entry has become a symbolic link since
      // it was listed.
      TDescripteurFichier LSousDossier(SystemeFichiers().OuvrirDans(
          ADossier, e.Nom, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
      if (LSousDossier.Valide()) DecrireDossier(LSousDossier.Get(), LNatif, LChemin, AParent);
    } else if (LType == DT_REG) {
      DecrireFichier(LNatif, LChemin, MinusculesLocale(ExtensionNomFichier(LNom)), AParent);
    }
  }
}

void TGestionnaireRepertoire::DecrireFichier(const std::string& ANatif, const UString& AChemin,
                                             const UString& AExtension, TNoeudXML& AParent) {
  // An extension present in both sets is handled as a plain file, since LFichier is tested first.
  // AExtension must arrive in lower case, as the sets hold it.
  const bool LFichier = FExtensionsFichiers.contains(AExtension);
  if (!LFichier && !FExtensionsArchives.contains(AExtension)) return;
  TDateTime LModification;
  int64_t LTaille = 0;
  if (LFichier) {
    struct stat s;
    if (SystemeFichiers().EtatLien(ANatif, &s) != 0) return;
    LModification = DateLocaleRepertoire(s.st_mtim.tv_sec);
    LTaille = s.st_size;
  } else {
    // Any failure to read the archive leaves it out.
    try {
      TDecompresseurLibZip LArchive;
      LArchive.Ouvrir(DepuisUtf8(ANatif));
      size_t LIndice = 0;
      TypeEntreeZip LEntree;
      if (!ChercherBaseDansArchive(LArchive, FExtensionBase, LIndice, LEntree)) return;
      // Date and size are those of the base inside the archive, while the creation date written
      // below is that of the archive file.
      LModification = DateLocaleRepertoire(static_cast<time_t>(LEntree.DateModification));
      LTaille = LEntree.Taille;
    } catch (const Exception&) {
      return;
    }
  }
  UString LChemin;
  RemplacerCheminParCode(AChemin, LChemin);
  EcrireBaseRepertoire(AParent, LChemin, TFile::CreationTime(DepuisUtf8(ANatif)), LModification,
                       LTaille);
}

void TGestionnaireRepertoire::ChargerRepertoires() {
  if (!FParametres) return;
  TNoeudXML LSection;
  int32_t LVersion = 0;
  bool LDefauts = false;
  if (!FParametres->ChercherElement(KSectionRepertoires, LSection, LVersion, LDefauts) || LDefauts)
    return;
  // Nodes that are not REPERTOIRE elements, such as text between them, are skipped. Directories
  // already in the table stay, unless the section holds the same code, which replaces them.
  for (TNoeudXML e = LSection.PremierFils(); e; e = e.FrereSuivant()) {
    if (e.TypeNoeud() != ELEMENT_NODE || e.Nom() != KRepertoire) continue;
    DefinirRepertoire(LireChaineXml(e, KCodeRepertoire, {}),
                      LireChaineXml(e, KCategorieRepertoire, {}),
                      CheminRepertoireEnregistre(LireChaineXml(e, KCheminRepertoire, {})), true);
  }
}

void TGestionnaireRepertoire::EnregistrerRepertoires() {
  if (!FParametres) return;
  TNoeudXML LSection;
  FParametres->GetElement(KSectionRepertoires, 1, LSection, true);
  // The whole table is written each time, not just the directory that changed, and saved once at
  // the end.
  for (const auto& [LCode, r] : FRepertoires) {
    TNoeudXML e = AjouterElementXml(LSection, KRepertoire, {});
    AjouterElementXml(e, KCodeRepertoire, r.FCode);
    AjouterElementXml(e, KCategorieRepertoire, r.FCategorie);
    // Counterpart of CheminRepertoireEnregistre, which resolves the path on loading; the two must
    // change together or saved folders would be read back at another place.
    AjouterElementXml(e, KCheminRepertoire, CheminRelatifRacineDonnees(r.FPathAbsolu));
  }
  FParametres->Enregistrer();
}

}  // namespace tessaron
