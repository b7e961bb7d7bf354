// The browser administration console's own handlers: its start page
// ("index.html", a shell that loads the space's files and starts the script
// application, optionally with a connection profile) and the base upload
// ("uploadfichier", a multipart POST answered "1|" + stored path or "0|" +
// message, always 200). Both require the administrator's credentials
// whenever the administration's SOAP endpoint does: the same check, given
// by that handler. Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <utility>

#include "foundation/noyau/Chaine.h"
#include "web/TraitementRequeteHttp.h"

namespace tessaron {

class TDeclarationFichiersHttp;
class TGestionnaireTraductionHttp;
class TTraitementRequeteSoapAdmin;
class TStream;

// The console's page title.
inline constexpr char16_t KTitreConsoleAdministration[] = u"Console d'Administration du serveur";
// The title naming the server by its instance (as TessaronAdmin and
// TessaronConsole name it), markup characters escaped; the bare title for an
// empty name.
UString TitreConsoleAdministration(UStringView ANomServeur);

// Verifier with the address check, then the SOAP endpoint's credentials
// check when one is given (not owned).
class TTraitementRequeteHttpAdmin : public TTraitementRequeteHttp {
 public:
  explicit TTraitementRequeteHttpAdmin(TTraitementRequeteSoapAdmin* AControleAdmin)
      : FControleAdmin(AControleAdmin) {}
  bool Verifier(IConnexionHttp& aClient) override;

 protected:
  TTraitementRequeteSoapAdmin* ControleAdmin() const { return FControleAdmin; }

 private:
  TTraitementRequeteSoapAdmin* FControleAdmin;
};

class TTraitementRequeteAdministrationADistance : public TTraitementRequeteHttpAdmin {
 public:
  // None is owned.
  TTraitementRequeteAdministrationADistance(UString ATitre,
                                            TGestionnaireTraductionHttp* AGestionnaireTraductions,
                                            TDeclarationFichiersHttp* ADeclarationFichiers,
                                            uint8_t aGenreEspace,
                                            TTraitementRequeteSoapAdmin* AControleAdmin = nullptr);
  // While the SOAP endpoint lets the request only read (no supervisor
  // password), the page's start parameters carry that endpoint's refusal
  // ("consultationSeule"), which the page shows in place of its changes;
  // with an endpoint, always the supervisor's login ("loginSuperviseur").
  void ComposerReponse(IConnexionHttp& aClient) override;
  // The page for a profile (empty: none); a read-only page when
  // AConsultationSeule is not empty.
  UString ComposerPage(UStringView AProfil, UStringView AConsultationSeule = {},
                       UStringView ALoginSuperviseur = {});

 private:
  UString FTitre;
  uint8_t FGenreEspace;
  TDeclarationFichiersHttp* FDeclarationFichiers;
  TGestionnaireTraductionHttp* FGestionnaireTraductions;
};

class TTraitementRequeteUploadBase : public TTraitementRequeteHttpAdmin {
 public:
  // 50 MiB.
  static constexpr int64_t KTailleMaxUploadBase = 52428800;
  // The store: checks the stream is a base, stores it under the bare name
  // in the upload folder, gives its relative path; raises on failure.
  using TDeposerBase =
      std::function<void(const UString& ANomFichier, TStream& AFlux, UString& ACheminRelatif)>;

  explicit TTraitementRequeteUploadBase(TDeposerBase ADeposer,
                                        TTraitementRequeteSoapAdmin* AControleAdmin = nullptr);
  // A change: refused (403) when the credentials check lets in only reads.
  bool Verifier(IConnexionHttp& aClient) override;
  void ComposerReponse(IConnexionHttp& aClient) override;
  // Told of each upload refused as a change, with the answer's message.
  void SetRefus(std::function<void(const UString& AMessage)> ARefus) { FRefus = std::move(ARefus); }
  // The last component after "/", "\" or ":"; empty when that is empty,
  // "." or ".." or holds a control character.
  static UString NomFichierNu(UStringView ANom);

 private:
  TDeposerBase FDeposer;
  std::function<void(const UString& AMessage)> FRefus;
};

}  // namespace tessaron
