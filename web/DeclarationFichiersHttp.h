// The web file catalogue as the HTTP server uses it: the grouped pseudo-files
// (the scripts, or style sheets, of a space in one file), the checksum text
// put into each file's URL (a group's follows every member's), the strict-mode
// prefix of scripts, the ordered lists of a space's files and the head block
// of a space's page. Missing or altered files never make it raise: they are
// not served. Main thread only.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "foundation/noyau/EnsembleChaines.h"
#include "web/CompresseursHttp.h"
#include "web/DeclarationFichiersInternet.h"

namespace tessaron {

// Records of the catalogue, not owned by the list (shared with it).
class TListeFichiersServeurHttp {
 public:
  virtual ~TListeFichiersServeurHttp() = default;
  virtual void Ajouter(const IPtr<TInfosPublicationFichierEspaces>& aInfos) {
    FElements.push_back(aInfos);
  }
  const std::vector<IPtr<TInfosPublicationFichierEspaces>>& Elements() const { return FElements; }

 protected:
  std::vector<IPtr<TInfosPublicationFichierEspaces>> FElements;
};

// Kept in declaration order (equal numbers in arrival order).
class TListeFichiersEspaces : public TListeFichiersServeurHttp {
 public:
  void Ajouter(const IPtr<TInfosPublicationFichierEspaces>& aInfos) override;
};

class TFiltreFichiersServeurHttp {
 public:
  virtual ~TFiltreFichiersServeurHttp() = default;
  virtual std::unique_ptr<TListeFichiersServeurHttp> CreerListe() {
    return std::make_unique<TListeFichiersServeurHttp>();
  }
  virtual bool Passe(TInfosPublicationFichierEspaces& aFichier) {
    (void)aFichier;
    return true;
  }
};

// The scripts and style sheets of a space (with AControlerEspace), in
// declaration order.
class TFiltreFichiersServeurHttpPourCssEtScript : public TFiltreFichiersServeurHttp {
 public:
  TFiltreFichiersServeurHttpPourCssEtScript(uint8_t aEspace, bool AControlerEspace)
      : FEspace(aEspace), FControlerEspace(AControlerEspace) {}
  std::unique_ptr<TListeFichiersServeurHttp> CreerListe() override {
    return std::make_unique<TListeFichiersEspaces>();
  }
  bool Passe(TInfosPublicationFichierEspaces& aFichier) override;

 private:
  uint8_t FEspace;
  bool FControlerEspace;
};

class TDeclarationFichiersHttp : public TDeclarationFichiersInternet {
 public:
  // As the catalogue's, without raising for missing or altered files.
  TDeclarationFichiersHttp(UString ANomFichier, UString AChemin, UString ANomInstance,
                           const ISourceRessourcesWeb* ASource = nullptr);

  // The records the filter passes (published ones only with AVerifierPublie).
  std::unique_ptr<TListeFichiersServeurHttp> GetListeFichiers(TFiltreFichiersServeurHttp& aFiltre,
                                                              bool AVerifierPublie);
  // With `"use strict";` CR LF on top of a script when the option is on
  // (not on one served unminified). A group's content is built once and
  // kept (with its compressed forms) while its members' contents and the
  // options it depends on stay the same.
  std::unique_ptr<TStream> GetStreamFichier(UStringView ANomFichier, uint8_t AEspace) override;
  // A group's: the protected CRC-32 of its members' checksum texts (kept
  // until the catalogue loads again).
  UString GetCRC32Fichier(UStringView AFichier, uint8_t AEspace) override;
  // The base names (before the first ".") of the space's scripts.
  TypeEnsembleString GetListeFichiersJs(uint8_t aGenreEspace);
  // The head block of a page of the space.
  UString ComposeCssEtScriptDEspace(uint8_t aGenreEspace, int32_t AEtatMessageChargement);

 protected:
  // The members' texts each followed by CR LF, UTF-8 with a byte-order mark
  // (none when empty); empty for an unknown or unpublished group.
  std::unique_ptr<TStream> GetStreamFichierRegroupe(const TInfosPublicationFichierEspaces& AInfos,
                                                    uint8_t AEspace) override;
  void FinaliserChargement() override {}

 private:
  using TypeMembres = std::vector<IPtr<TInfosPublicationFichierEspaces>>;
  struct TypeGroupeMemoise {
    std::string Identite;
    std::shared_ptr<TypeCorpsReponseMemoise> Corps;
  };

  // The members of a group for a space, in declaration order (kept until
  // the catalogue loads again).
  const TypeMembres& Membres(const TInfosPublicationFichierEspaces& AGroupe, uint8_t AEspace);
  UString TexteMembre(const TInfosPublicationFichierEspaces& AMembre);
  // The served content of a group, with the strict-mode line when asked.
  std::unique_ptr<TStream> ContenuGroupe(const TInfosPublicationFichierEspaces& AGroupe,
                                         uint8_t AEspace, bool AStrict);
  std::shared_ptr<TypeCorpsReponseMemoise> GroupeMemoise(
      const TInfosPublicationFichierEspaces& AGroupe, uint8_t AEspace, bool AStrict);
  // Forgets what was kept when the catalogue's records were replaced.
  void OublierSiRecharge();

  uint32_t FGenerationMemoire = 0;
  std::map<std::pair<UString, uint8_t>, TypeMembres> FMembres;
  std::map<std::pair<UString, uint8_t>, UString> FCRCGroupes;
  std::map<std::tuple<UString, uint8_t, bool>, TypeGroupeMemoise> FGroupes;
};

}  // namespace tessaron
