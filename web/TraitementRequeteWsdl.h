// Handlers that answer a text prepared once: given at construction, or read
// from a named resource of the program (UTF-8, byte-order mark skipped; a
// missing resource fails the construction), and the WSDL handler, which
// writes the request's host, scheme and root into the text.
#pragma once

#include "web/TraitementRequeteHttp.h"

namespace tessaron {

class TTraitementRequeteHttpAvecReponsePrechargee : public TTraitementRequeteHttp {
 public:
  TTraitementRequeteHttpAvecReponsePrechargee() = default;
  explicit TTraitementRequeteHttpAvecReponsePrechargee(UString AReponse)
      : FReponse(std::move(AReponse)) {}
  // The body is the prepared text; no content type is set.
  void ComposerReponse(IConnexionHttp& aClient) override;
  const UString& Reponse() const { return FReponse; }

 protected:
  UString FReponse;
};

class TTraitementRequeteHttpAvecReponsePrechargeeDepuisRessource
    : public TTraitementRequeteHttpAvecReponsePrechargee {
 public:
  // Raises EResNotFound when the program has no resource of that name.
  explicit TTraitementRequeteHttpAvecReponsePrechargeeDepuisRessource(UStringView ANomRessource);
};

// "{RequestHost}", the placeholder of the WSDL's addresses.
inline constexpr char16_t KHoteRequeteWsdl[] = u"{RequestHost}";

class TTraitementRequeteWsdl : public TTraitementRequeteHttpAvecReponsePrechargeeDepuisRessource {
 public:
  using TTraitementRequeteHttpAvecReponsePrechargeeDepuisRessource::
      TTraitementRequeteHttpAvecReponsePrechargeeDepuisRessource;
  // The text with each "http://{RequestHost}/" made the request's scheme,
  // host (the Host header, else local address ":" port) and the folder the
  // WSDL was asked from, then any other "{RequestHost}" made the host; all
  // escaped for XML. "text/xml", charset "utf-8".
  void ComposerReponse(IConnexionHttp& aClient) override;
};

}  // namespace tessaron
