// Stateless helpers of the HTTP layer, shared by the exchanges and the
// handlers: the status texts, the RFC 1123 date form, the normalisation of a
// Windows path, a form field of a multipart body, a parameter of a
// URL-encoded text, the proxy chain of a request, and the decoding of
// percent-encoded URLs. Bodies are bytes (std::string_view); only names,
// part headers and field values become texts.
#pragma once

#include <cstdint>
#include <string_view>

#include "foundation/noyau/Chaine.h"
#include "foundation/noyau/TypesNumeriques.h"
#include "foundation/objets/ObjetInterfacable.h"

namespace tessaron {

class TUtilitaireConnexionHttp : public TClasseNonInstanciable {
 public:
  // The reason phrase of a status code; empty for a code outside the table.
  static UString DescriptionStatut(int AStatut);
  // The explanation of a status code; empty for 1xx, 2xx, 304 and a code
  // outside the table.
  static UString MessageStatut(int AStatut);

  // "Mon, 01 Jan 2001 10:11:11 GMT": the local date and time in universal
  // time (the process's time zone), milliseconds dropped.
  static UString RFC1123_Date(TDateTime aDate);
  // The date read at the fixed positions of the RFC 1123 form, a field that
  // does not read counting 0; converted from universal to local time when
  // the text holds "GMT" anywhere. ERangeError or EConvertError when the
  // fields are not a date and time.
  static TDateTime RFC1123_StrToDate(UStringView aDate);

  // Resolves the "." and ".." segments of a Windows path without climbing
  // above its root ("X:", "\\server" or nothing). Text only: no file is
  // reached through it.
  static UString AbsolutisePath(UStringView Path);

  // The field aNomArg of a multipart/form-data body: true when a part whose
  // Content-Disposition names it (a name that begins with aNomArg counts, as
  // browsers' order decides) was found; aValeur then views its bytes within
  // ABuffer (empty when the part is not closed by the end marker) and
  // aNomFichier receives its file name (UTF-8), empty when it has none.
  // False, both empty, when no part matches or the boundary is empty.
  static bool ExtraireDonneeFormulaireMultiPartie(UStringView aNomArg,
                                                  UStringView AFrontiereRequete,
                                                  std::string_view& aValeur, UString& aNomFichier,
                                                  std::string_view ABuffer);

  // The value of the first "&"-separated item of AParametres named
  // ANomParametre (without case): true then; a name without "=" has an empty
  // value. Not decoded.
  static bool ExtraireParametreHttp(UStringView AParametres, UStringView ANomParametre,
                                    UString& AValeur);

  // The proxy chain: everything after the first "," of the X-Forwarded-For
  // text, then ", " and the peer; the peer alone when the text has no ",";
  // empty when the text is empty. Data to log, never an identity.
  static UString ExtraireChaineProxy(UStringView APeerAddr, UStringView AXForwardedFor);
};

// Flag of DecoderUrl: "?" or "#" and what follows stay escaped.
inline constexpr uint32_t URL_DONT_UNESCAPE_EXTRA_INFO = 0x02000000;

// Percent escapes of the UTF-8 form of the text decoded, then the bytes read
// as UTF-8 (U+FFFD for each invalid sequence). A bad escape ("%zz", a final
// "%") and "+" stay as they are. A decoded NUL is kept: routes and file
// joins refuse it.
UString DecoderUrl(UStringView ATexte, uint32_t AFlags);
UString DecoderUrl(UStringView ATexte);
// Form encoding: "+" is a space, then DecoderUrl.
UString DecoderParametreFormulaire(UStringView ATexte);
// The parameter AName of the query (searched as "?name=", else "&name=", with
// case): its value up to the next "&", AQuery losing the parameter. Nothing
// found: empty value, AQuery unchanged. With ADecoder the value goes through
// DecoderParametreFormulaire.
void ExtraireParametreUrl(UStringView AName, UString& AQuery, bool ADecoder, UString& AValeur);

}  // namespace tessaron
