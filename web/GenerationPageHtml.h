// The fixed pieces of the web application's HTML pages: doctypes, the head
// lines, the declarations of scripts and style sheets behind their space and
// checksum prefix ("E_<space>_C_<checksum>/"), the start-up error script, the
// body of a space's page and a small error page; and the parameters passed to
// the page's start-up function. Titles, messages and `AHtml` are inserted as
// they are: a caller holding request text encodes it first (HTMLEncode).
// Stateless; any thread.
#pragma once

#include <cstdint>

#include "foundation/noyau/Chaine.h"
#include "foundation/noyau/Listes.h"

namespace tessaron {

enum TypeDoctypeHttp : uint8_t {
  HTML_401_Transitionnal,
  XHTML_10_Transitionnal,
  XHTML_10_Strict,
  HTML_5
};

// The object given to the page's Start function, written into a
// double-quoted onload attribute.
struct TypeParametresStartHtml {
  TypeListeString FParametres;             // "name:value"
  TypeListeString FCommentaireParametres;  // "name : comment" CR LF

  void Clear();
  // The value as a single-quoted script string that survives the attribute:
  // "\" "'" CR LF U+2028 U+2029 "<" "&" escaped for the script, then '"' as
  // "&quot;" for the attribute.
  void Add(UStringView AName, UStringView AValeur, UStringView ACommentaire);
  // A literal text is a text, not a Boolean.
  void Add(UStringView AName, const char16_t* AValeur, UStringView ACommentaire) {
    Add(AName, UStringView(AValeur), ACommentaire);
  }
  void Add(UStringView AName, bool AValeur, UStringView ACommentaire);
  void Add(UStringView AName, uint32_t AValeur, UStringView ACommentaire);
  // "{" + entries joined with "," + "}".
  UString GetParametres() const;
  // The debug comment listing the parameters, ending "--!>" CR LF.
  UString GetCommentaireParametres() const;

  // The escaping of Add (without the apostrophes around).
  static UString EchapperValeur(UStringView AValeur);

 private:
  void Ajouter(UStringView AName, const UString& AValeur, UStringView ACommentaire);
};

class TGenerationPageHtml {
 public:
  // The declaration and CR LF; empty for an unknown value.
  static UString GetDoctype(TypeDoctypeHttp ADoctype);
  // "E_" + space + "_C_" + checksum.
  static UString GetPrefixeDeclarationTraductions(uint32_t ANumeroEspace, UStringView ACRC32);
  static UString GetDeclarationFichierJs(uint32_t ANumeroEspace, UStringView ACRC32,
                                         UStringView Url);
  // A media attribute only for a non-empty AMedia.
  static UString GetDeclarationFichierCss(uint32_t ANumeroEspace, UStringView ACRC32,
                                          UStringView Url, UStringView AMedia);
  static UString GetEntete(UStringView ATitle, UStringView AMetaDescription,
                           UStringView AMetaKeyWords, bool APourMobiles);
  // A start-up error is reported as a GET of "erreur/" + the error.
  static UString GetScriptEspaces(bool AAvecRedimensionnementCarde);
  // With the libraries' debug option, the parameters' comment first.
  static UString GetBodyEspaces(const TypeParametresStartHtml& AParametresStartHtml,
                                bool AAvecZoneImpression, bool AAvecZoneBloquer, bool AAvecXiTi,
                                UStringView AHtml);
  static UString GetPageErreur(UStringView ATitre, UStringView AMessage,
                               UStringView ANomEtablissement, bool APourENT);
};

}  // namespace tessaron
