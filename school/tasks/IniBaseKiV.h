// "BaseKiV.ini", the description file that an export writes beside its
// files: the ini form of the platform (sections "[...]", "name=value"
// lines, CR LF, names compared without letter case) in code page 1252, a
// character outside it written "?". One section per export target
// ("Section" + target name): the exported base's full path, the exported
// establishments' labels "Etab1".."EtabN" and their count "NbreEtab". The
// file is written beside itself and put in place whole; a file that cannot
// be read is refused without changing it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "foundation/noyau/Chaine.h"
#include "foundation/noyau/ChainesRessources.h"

namespace tessaron {

TS_RESOURCESTRING(RS_IniBaseKiVIllisible,
                  u"Le fichier de description %s est illisible (ligne %d).");

inline constexpr const char16_t* KNomIniBaseKiV = u"BaseKiV.ini";
inline constexpr const char16_t* KAucuneInfoIniBaseKiV = u"NoInfo";

class TIniBaseKiV {
 public:
  // The sections and values of the text; raises Exception RS_IniBaseKiVIllisible
  // (with the line) on a line that is neither a section, a name=value pair,
  // a comment (";") nor blank, on a value before the first section, and on
  // a NUL byte.
  void Analyser(std::string_view ATexte, const UString& ANomPourMessage = UString());
  // The file's content, or nothing when it does not exist; raises as
  // Analyser, or EOSError when it cannot be read.
  void Lire(const UString& AFichier);
  // The whole file in code page 1252 with CR LF lines.
  std::string Texte() const;
  // Writes Texte() beside AFichier and puts it in place (never emptied
  // first); raises EOSError on failure, the previous file kept.
  void Ecrire(const UString& AFichier) const;

  // The value, or ADefaut when absent.
  UString Valeur(UStringView ASection, UStringView ANom, UStringView ADefaut) const;
  int32_t Entier(UStringView ASection, UStringView ANom, int32_t ADefaut) const;
  void Definir(UStringView ASection, UStringView ANom, UStringView AValeur);
  void Supprimer(UStringView ASection, UStringView ANom);

  // The section of an export target.
  static UString Section(UStringView ACible) { return u"Section" + UString(ACible); }
  // Writes the target's keys: the base's path, the labels (trimmed, the
  // empty ones skipped and not numbered), their count, and removes the
  // former keys beyond it.
  void DefinirExport(UStringView ACible, UStringView ACheminBase,
                     const std::vector<UString>& ALibelles);
  // The labels "Etab1".."EtabN" of the target's section (N its "NbreEtab").
  std::vector<UString> Etablissements(UStringView ACible) const;

 private:
  struct TSection {
    UString Nom;
    std::vector<std::pair<UString, UString>> Valeurs;
  };
  std::vector<TSection> FSections;
  TSection* Trouver(UStringView ASection);
  const TSection* Trouver(UStringView ASection) const;
};

}  // namespace tessaron
