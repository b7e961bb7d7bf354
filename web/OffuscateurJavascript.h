// The minifier of the program's own scripts and style sheets, used when the
// web files are served from folders. It works on the tokens of the script
// tokenizer held in a doubly linked list of sections: it drops the zones
// marked "/*[IF DEBUG]*/" ... "/*[ENDIF DEBUG]*/", comments and calls of
// assert, reduces whitespace to what the script language needs and breaks
// long lines after a semicolon. It renames nothing and never changes the text
// of a token. Main thread only; one object per file.
#pragma once

#include <cstdint>
#include <memory>

#include "foundation/noyau/Chaine.h"
#include "foundation/serialisation/InfoType.h"
#include "web/ParseurCodeJavascript.h"

namespace tessaron {

class TStream;
class TMemoryStream;
class TTraceSimple;

enum TypeLangageOffuscation : uint8_t { TLO_Javascript, TLO_Css };

enum TypeOptionOffuscation : uint8_t {
  TOO_SupprimerCommentaires,
  TOO_SupprimerCaracteresInutile,
  TOO_SupprimerAssert,
  TOO_SupprimerZoneDEBUG
};
using TypeOptionsOffuscation = TEnsemble<TypeOptionOffuscation, 0, TOO_SupprimerZoneDEBUG>;

// One token with the whitespace before it.
class TSection {
 public:
  struct TypePosition {
    int32_t Ligne = -1;
    int32_t Colonne = -1;
  };

  UString Token;
  UString PreToken;
  TypeGenreTokenJs GenreToken = TypeGenreTokenJs::FIN;
  bool NouvelleLigne = false;  // a line break comes before it
  TSection* Suivant = nullptr;
  TSection* Precedent = nullptr;
  // Where the tokenizer stood after reading it; -1, -1 for a section made
  // by the minifier.
  TypePosition PositionInitiale;
};

// The sections of one file; it owns them.
class TSections {
 public:
  explicit TSections(UString ANom) : FNom(std::move(ANom)) {}
  ~TSections();
  TSections(const TSections&) = delete;
  TSections& operator=(const TSections&) = delete;

  // Appends a section, or a chain of sections, after the last one; the list
  // owns it. Returns it; nothing for nothing.
  TSection* Ajouter(TSection* ASection);
  // The same for a chain whose last section is known.
  TSection* Ajouter(TSection* AChaine, TSection* ADerniere);
  // Unlinks and frees the section; returns the one before it (nothing for
  // the first), whose GetSuivant is then the one that followed.
  TSection* Supprimer(TSection* ASection);
  // Cuts the list just before ASection and returns it: that section and all
  // that follow leave the list as one chain, owned by the caller (Ajouter
  // gives it back, LibererChaine frees it).
  TSection* ExtraireAPartirDeSection(TSection* ASection);
  static void LibererChaine(TSection* AChaine);

  TSection* GetPremier() const { return FPremiereSection; }
  TSection* GetDernier() const { return FDerniereSection; }
  // The next one; the first for nothing.
  TSection* GetSuivant(TSection* ASection) const {
    return ASection == nullptr ? FPremiereSection : ASection->Suivant;
  }
  TSection* GetPrecedent(TSection* ASection) const {
    return ASection == nullptr ? nullptr : ASection->Precedent;
  }
  const UString& Nom() const { return FNom; }

 private:
  TSection* FPremiereSection = nullptr;
  TSection* FDerniereSection = nullptr;
  UString FNom;
};

class TOffuscateurJavascript {
 public:
  // ATrace: optional, not owned; receives one line per file and the assert
  // calls left unbalanced.
  TOffuscateurJavascript(TypeLangageOffuscation ALangage, TTraceSimple* ATrace)
      : FTrace(ATrace), FLangage(ALangage) {}

  // The minified text; ANbMaxCaracteresLigne 0 leaves line lengths alone.
  UString OffuscerChaine(UStringView AChaine, const UString& ANomFichier,
                         TypeOptionsOffuscation AOptions, int32_t ANbMaxCaracteresLigne);
  // AFlux read as UTF-8 from its position (a byte-order mark honoured);
  // the result in UTF-8 with its byte-order mark, owned by the caller.
  std::unique_ptr<TMemoryStream> OffuscerStream(const UString& ANomFichier, TStream& AFlux,
                                                TypeOptionsOffuscation AOptions,
                                                int32_t ANbMaxCaracteresLigne);

 private:
  void ConstruireSections(UStringView AChaine, TSections& ASections, bool ASupprimerZonesDebug);
  void SupprimerAssert(TSections& ASections);
  static void ReduireBlancs(TSections& ASections);
  static void CouperLignes(TSections& ASections, int32_t ANbMaxCaracteresLigne);
  static UString Rendre(const TSections& ASections);

  TTraceSimple* FTrace;
  TypeLangageOffuscation FLangage;
};

}  // namespace tessaron
