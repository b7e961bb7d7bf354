// The official programmes delivered beside the program ("Programmes.xml"),
// read into plain values. Under the root, `PROGRAMMES/NIVEAU` elements (a
// school level by its `Libelle`), their `MATIERE` children (`Libelle`,
// `TitreProgramme`, `Filiere`), then by place alone, whatever their names:
// parts (`Libelle`), chapters (`Libelle`, optional: without one, or empty,
// the chapter's lessons belong to its part), lessons (`Libelle`,
// `Descriptif`; a lesson with element children stands for them: each child
// is a lesson). Child lists in document order. No document type is
// accepted and no entity defined from one; nothing deeper is read.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

#include "foundation/noyau/Chaine.h"

namespace tessaron {

struct TLeconProgramme {
  UString Libelle;
  UString Descriptif;
  bool AvecDescriptif = false;
};
struct TChapitreProgramme {
  // Empty: the lessons go into the part's folder.
  UString Libelle;
  std::vector<TLeconProgramme> Lecons;
};
struct TPartieProgramme {
  UString Libelle;
  std::vector<TChapitreProgramme> Chapitres;
};
struct TMatiereProgramme {
  UString Libelle;
  UString TitreProgramme;
  UString Filiere;
  std::vector<TPartieProgramme> Parties;
};
struct TNiveauProgramme {
  UString Libelle;
  std::vector<TMatiereProgramme> Matieres;
};

// The largest file read.
inline constexpr size_t KTailleMaximaleProgrammes = 16u << 20;

// Raises EConvertError for content above the size (refused before
// parsing) or holding a document type, EXMLDocError naming the line of a
// fault for content that is not well-formed.
std::vector<TNiveauProgramme> LireProgrammes(std::string_view AOctets);
// The same from a file; nothing when there is no such file, EStreamError
// when it cannot be read.
std::optional<std::vector<TNiveauProgramme>> ChargerProgrammes(const UString& AFichier);

// "Programmes.xml" of the program's folder, unless a test pointed the load
// elsewhere (empty: the program's folder).
UString FichierProgrammes();
UString& FichierProgrammesEssai();

// A lesson's description as a content's label: line breaks made CR LF
// (a lone CR or LF too), then each CR LF "<br/>".
UString DescriptifEnLibelle(UStringView ADescriptif);

}  // namespace tessaron
