// The handlers of the web spaces' files: the published-file handler (the
// default of GET) and the translation script's handler behind its filter.
// Both read the URL form the pages write ("/E_<space>_C_<checksum>/<file>",
// or "/<file>" for space 0), answer 304 when the browser's copy is current
// and, in resource mode, let browsers keep scripts and style sheets until the
// program's date + 365 days (a new program gives new URLs). Main thread only.
#pragma once

#include <cstdint>

#include "foundation/noyau/Chaine.h"
#include "foundation/noyau/TypesNumeriques.h"
#include "web/AiguilleurHttp.h"
#include "web/TraitementRequeteHttpFichier.h"

namespace tessaron {

class TDeclarationFichiersHttp;
class TGestionnaireTraductionHttp;
class TInfosPublicationFichierEspaces;

class TTraitementRequeteFichierHttp : public TTraitementRequeteHttpFichier {
 public:
  TTraitementRequeteFichierHttp();

  struct TypeUrlDecomposee {
    UString Nom;  // "\" separated
    UString CRC = u"0";
    uint8_t Espace = 0;
  };
  // The prefix segment "E_<n>[_C_<checksum>]" gives the space (kept as a
  // byte) and the checksum text; one whose number does not read is kept in
  // the name.
  static TypeUrlDecomposee DecomposerUrl(UStringView AUrl);
  // The last-write time of the program's file, milliseconds 0; read once.
  static TDateTime DateProgramme();

  // Resource mode: scripts and style sheets until the program's date + 365
  // days; otherwise caching forbidden.
  void ReponseCachable(IConnexionHttp& aConnexion, const UString& aNomFichier) override;
  TDateTime DateApplication() const { return FDateApplication; }

 protected:
  // False when 304 answers: resource mode, no If-None-Match lacking the
  // record's checksum, and an If-Modified-Since not earlier than the date.
  bool DoitEnvoyer(IConnexionHttp& aConnexion, const TInfosPublicationFichierEspaces* AInfos);
  // The routing URL decoded.
  TypeUrlDecomposee UrlDecomposee(IConnexionHttp& aConnexion);
  // The MIME type of the routing URL's extension.
  UString TypeMIMEUrl(IConnexionHttp& aConnexion);

  TDateTime FDateApplication;
};

class TTraitementRequeteFichierHttpPublie : public TTraitementRequeteFichierHttp {
 public:
  // The catalogue is not owned.
  explicit TTraitementRequeteFichierHttpPublie(TDeclarationFichiersHttp* ADeclarationFichiers)
      : FDeclarationFichiers(ADeclarationFichiers) {}
  // 404 for a file not known and published.
  bool Verifier(IConnexionHttp& aClient) override;
  void ComposerReponse(IConnexionHttp& aConnexion) override;

 private:
  TDeclarationFichiersHttp* FDeclarationFichiers;
};

// "/E_…_C_…/traductions.js": exactly three parts.
class TFiltreRequeteFichierTraduction : public TFiltreTraitementRequeteHttp {
 public:
  // Its handler is given by TAiguilleurHttp::AjouterFiltre.
  TFiltreRequeteFichierTraduction() : TFiltreTraitementRequeteHttp(GRH_Get) {}
  bool EstConcernePar(UStringView aUrl) override;
};

class TTraitementRequeteFichierTraduction : public TTraitementRequeteFichierHttp {
 public:
  // The manager is not owned.
  explicit TTraitementRequeteFichierTraduction(
      TGestionnaireTraductionHttp* AGestionnaireTraductionHttp)
      : FGestionnaireTraductionHttp(AGestionnaireTraductionHttp) {}
  // The current script of the URL's space; 404 for another checksum.
  void ComposerReponse(IConnexionHttp& aConnexion) override;

 private:
  TGestionnaireTraductionHttp* FGestionnaireTraductionHttp;
};

}  // namespace tessaron
