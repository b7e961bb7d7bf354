// The national report-book reference delivered beside the program
// ("Livrets.xml"), read into plain values: each `filiere` element (at any
// depth, in document order) by its `nom`, its child elements one per kind
// of teaching (`genre`, one of the kinds' labels, matched exactly: another
// is skipped with all it holds), theirs one per teaching (`nom`, the
// meta-subject's label; the position among the element children, from 1,
// is the display rank), theirs one per item (the text; the position is the
// rank, and an element without text gives no item but keeps its place).
// Element names below `filiere` are not tested. No document type is
// followed and no entity defined from one.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "foundation/noyau/Chaine.h"
#include "school/model/grading/Type_GenreEnseignement.h"

namespace tessaron {

struct TItemLivretXml {
  int32_t Rang = 0;
  UString Libelle;
};
struct TEnseignementLivretXml {
  int32_t Rang = 0;
  UString MetaMatiere;
  std::vector<TItemLivretXml> Items;
};
struct TGenreLivretXml {
  TypeGenreEnseignement Genre = EnsCommun;
  std::vector<TEnseignementLivretXml> Enseignements;
};
struct TFiliereLivretXml {
  UString Nom;
  std::vector<TGenreLivretXml> Genres;
};

// The largest file read.
inline constexpr size_t KTailleMaximaleLivrets = 16u << 20;

// Raises EConvertError for content above the size (refused before
// parsing), EXMLDocError naming the line of a fault for content that is not
// well-formed.
std::vector<TFiliereLivretXml> LireLivrets(std::string_view AOctets);
// The same from a file; nothing when there is no such file, EStreamError
// when it cannot be read.
std::optional<std::vector<TFiliereLivretXml>> ChargerLivrets(const UString& AFichier);

// "Livrets.xml" of the program's folder, unless a test pointed the load
// elsewhere (empty: the program's folder).
UString FichierLivrets();
UString& FichierLivretsEssai();

}  // namespace tessaron
