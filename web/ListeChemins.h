// TListeChemins: the ordered folders in which the web file catalogue finds
// its files in folder mode (the developers' case). A declared name ("\"
// separated, any case) is matched segment by segment without regard to the
// case of its ASCII letters, then joined under its folder by the checked
// join (no absolute name, "..", NUL or link out of the folder).
#pragma once

#include <vector>

#include "foundation/noyau/Chaine.h"

namespace tessaron {

class TListeChemins {
 public:
  int32_t Count() const { return static_cast<int32_t>(FChemins.size()); }
  const std::vector<UString>& Chemins() const { return FChemins; }
  void Add(UString AChemin) { FChemins.push_back(std::move(AChemin)); }
  void Clear() { FChemins.clear(); }

  // The folders, each quoted, separated by ";".
  UString GetEnChaine() const;
  // Replaces the folders by those of a ";"-separated text whose folders may
  // be quoted (a quote inside doubled) so that blanks and ";" survive.
  void SetEnChaine(UStringView AChaine);

  // The first folder holding ANomRelatif as a regular file: true and its
  // full native name in ANomComplet.
  bool TrouverFichier(UStringView ANomRelatif, UString& ANomComplet) const;

 private:
  std::vector<UString> FChemins;
};

}  // namespace tessaron
