// TListeChemins: folder lookup of declared web files.
#include "web/ListeChemins.h"

#include <fcntl.h>
#include <sys/stat.h>

#include "foundation/noyau/CasseAscii.h"
#include "foundation/noyau/SystemeFichiers.h"
#include "foundation/systeme/CvFile.h"
#include "foundation/systeme/CvPath.h"

namespace tessaron {

namespace {

// The names in the folder ADossier; empty when it cannot be read.
std::vector<TEntreeDossier> EntreesListeChemins(const std::string& ADossier) {
  std::vector<TEntreeDossier> LEntrees;
  ISystemeFichiers& s = SystemeFichiers();
  int d = s.Ouvrir(ADossier, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (d < 0) return LEntrees;
  // A listing that fails midway is dropped whole, so callers do not work on part of a folder.
  if (s.ListerDossier(d, LEntrees) != 0) LEntrees.clear();
  s.Fermer(d);
  return LEntrees;
}

// The segments of a declared name, each in the case found on disk under
// ADossier; false when one is missing.
bool ResoudreCasseListeChemins(const std::string& ADossier, UStringView ANom, UString& ARelatif) {
  // Goes down one segment at a time, since each folder must be known in its disk case before the
  // next can be looked up. With "js/App.js" on disk, "JS\app.js" gives "js/App.js".
  std::string LCourant = ADossier;
  ARelatif.clear();
  size_t LDebut = 0;
  // The "<=" lets a name ending in a separator yield a last empty segment, skipped below; LDebut
  // then passes the size and ends the loop.
  while (LDebut <= ANom.size()) {
    size_t LFin = ANom.find_first_of(u"\\/", LDebut);
    if (LFin == UStringView::npos) LFin = ANom.size();
    UStringView LSegment = ANom.substr(LDebut, LFin - LDebut);
    LDebut = LFin + 1;
    if (LSegment.empty()) continue;
    std::string LTrouve = VersUtf8(LSegment);
    struct stat LEtat {};
    // The exact name is tried first; the folder is listed only when that fails, and the first
    // entry equal but for ASCII case is taken.
    if (SystemeFichiers().EtatLien(LCourant + "/" + LTrouve, &LEtat) != 0) {
      LTrouve.clear();
      for (const TEntreeDossier& e : EntreesListeChemins(LCourant))
        if (EgalAsciiSansCasse(DepuisUtf8(e.Nom), LSegment)) {
          LTrouve = e.Nom;
          break;
        }
    }
    if (LTrouve.empty()) return false;
    LCourant += "/" + LTrouve;
    if (!ARelatif.empty()) ARelatif += u'/';
    ARelatif += DepuisUtf8(LTrouve);
  }
  // False for an empty name or one made only of separators.
  return !ARelatif.empty();
}

}  // namespace

UString TListeChemins::GetEnChaine() const {
  UString LTexte;
  for (size_t i = 0; i < FChemins.size(); ++i) {
    if (i > 0) LTexte += u';';
    LTexte += u'"';
    for (char16_t c : FChemins[i]) {
      // An inner quote is doubled, as SetEnChaine expects: a"b is written "a""b".
      if (c == u'"') LTexte += u'"';
      LTexte += c;
    }
    LTexte += u'"';
  }
  return LTexte;
}

// Replaces the whole list. The text "a;b";c gives two paths, a;b and c, because a ";" inside
// quotes does not separate.
void TListeChemins::SetEnChaine(UStringView AChaine) {
  FChemins.clear();
  size_t i = 0;
  while (i < AChaine.size()) {
    UString LChemin;
    while (i < AChaine.size() && AChaine[i] == u' ') ++i;
    if (i < AChaine.size() && AChaine[i] == u'"') {
      ++i;
      while (i < AChaine.size()) {
        // Must come before the single quote test, which would end the path at the first half of a
        // doubled quote.
        if (AChaine[i] == u'"' && i + 1 < AChaine.size() && AChaine[i + 1] == u'"') {
          LChemin += u'"';
          i += 2;
        } else if (AChaine[i] == u'"') {
          ++i;
          break;
        } else {
          LChemin += AChaine[i++];
        }
      }
      while (i < AChaine.size() && AChaine[i] != u';') ++i;
    } else {
      while (i < AChaine.size() && AChaine[i] != u';') LChemin += AChaine[i++];
    }
    ++i;  // the ";"
    // Empty items are dropped, so ";;" adds nothing.
    if (!LChemin.empty()) FChemins.push_back(std::move(LChemin));
  }
}

bool TListeChemins::TrouverFichier(UStringView ANomRelatif, UString& ANomComplet) const {
  // The order of the folders is their priority: the first one holding the file wins. ANomComplet
  // is changed only on success.
  for (const UString& LDossier : FChemins) {
    UString LRelatif;
    if (!ResoudreCasseListeChemins(VersUtf8(LDossier), ANomRelatif, LRelatif)) continue;
    try {
      // The check runs on the name in its disk case, the one then opened; a refusal only moves on
      // to the next folder.
      UString LComplet = TPath::AjouterExtendedPrefix(TPath::CheminVerifie(LDossier, LRelatif));
      if (TFile::Exists(LComplet)) {
        ANomComplet = std::move(LComplet);
        return true;
      }
    } catch (const ECheminRefuse&) {
      // A name that would leave its folder is no file of it.
    }
  }
  return false;
}

}  // namespace tessaron
