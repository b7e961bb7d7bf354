// Filters that make a text taken from a request safe to write into an HTML
// page, an XML log or a setting: the HTML escaper, and whitelist filters
// that replace each character (code point) outside their allowed set by the
// caller's replacement text. Each filter equals the global replacement of
// its pattern by PCRE2 in UTF mode ("\s" being ASCII white space).
#pragma once

#include "foundation/noyau/Chaine.h"
#include "foundation/objets/ObjetInterfacable.h"

namespace tessaron {

class TFiltreFailleXSS : public TClasseNonInstanciable {
 public:
  // [^0-9]
  static UString AutoriserNumerique(UStringView aTexteAFiltrer, UStringView aRemplacement);
  // [^a-zA-Z]
  static UString AutoriserAlphabetique(UStringView aTexteAFiltrer, UStringView aRemplacement);
  // [^a-zA-Z0-9]
  static UString AutoriserAlphaNumerique(UStringView aTexteAFiltrer, UStringView aRemplacement);
  // [^a-zA-Z0-9\:\-\._\?\,\'/\\\+&%\$#\=~]
  static UString FiltrerURL(UStringView aTexteAFiltrer, UStringView aRemplacement);
  // "/" made two backslashes, then [^0-9a-zA-Z.\\]
  static UString FiltrerURIPourLog(UStringView aTexteAFiltrer, UStringView aRemplacement);
  // "/" made two backslashes, then [^0-9_a-zA-Z\;\-\.]
  static UString FiltrerAdresseIP(UStringView aTexteAFiltrer, UStringView aRemplacement);
  // [^0-9a-zA-Z,_"\s]
  static UString FiltrerSuiviConnexionPourLog(UStringView aTexteAFiltrer,
                                              UStringView aRemplacement);
  // [^0-9.\s\[\]]
  static UString FiltrerXForwardedForPourLog(UStringView aTexteAFiltrer, UStringView aRemplacement);
  // [^0-9a-zA-Z.;:]
  static UString FiltrePourParametreSecuriteClientServeur(UStringView aTexteAFiltrer,
                                                          UStringView aRemplacement);

  // Double quote, "&", "<" and ">" as entities, in one pass.
  static UString HTMLEncode(UStringView aTexte);
};

}  // namespace tessaron
