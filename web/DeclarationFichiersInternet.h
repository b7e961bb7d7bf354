// TDeclarationFichiersInternet: the catalogue of the browser console's web
// files, built once from their XML declarations, and the content of each
// file: from the program's named resources (each checked against the
// protected CRC-32 of its declaration before it is served) or, for the
// developers, from a folder tree, scripts and style sheets then minified on
// the fly. Missing and altered files are kept and reported by name, never
// served. Main thread only.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "foundation/objets/ObjetInterfacable.h"
#include "web/UtilitaireDeclarationFichiersInternet.h"

namespace tessaron {

class TStream;
class TTraceSimple;

class TDeclarationFichiersInternet : public TUtilitaireDeclarationFichiersInternet {
 public:
  // AChemin empty: the program's folder. Builds the catalogue; raises for a
  // declaration that does not parse, a space named twice, or (FinaliserChargement)
  // any missing or altered file, with GetMessageFichiersIncorrects. ASource:
  // where resource mode reads (not owned); the program's named resources when
  // null.
  TDeclarationFichiersInternet(UString ANomFichier, UString AChemin, UString ANomInstance,
                               const ISourceRessourcesWeb* ASource = nullptr,
                               bool AVerifierALaFin = true);
  ~TDeclarationFichiersInternet() override;

  // The published record of the name (any case).
  bool GetFichier(UStringView ANom, IPtr<TInfosPublicationFichierEspaces>& AInfos);
  // The content of a published file, owned by the caller; null when unknown,
  // unpublished, missing or altered.
  virtual std::unique_ptr<TStream> GetStreamFichier(UStringView ANomFichier, uint8_t AEspace);
  // The file's checksum text; "0" for no name or an unknown one.
  virtual UString GetCRC32Fichier(UStringView AFichier, uint8_t AEspace);
  // Copies the content into AFlux (emptied first); false when none.
  bool RemplirStream(TStream* AFlux, UStringView ANomFichier);
  // The content decoded as UTF-8; a ";" after a script served as it is.
  UString GetStringFichierEntier(UStringView ANomFichier);

  bool ExisteFichiersIncorrects() const {
    return !FListeFichiersManquants.empty() || !FListeFichiersAlteres.empty();
  }
  UString GetMessageFichiersIncorrects() const;
  const std::vector<UString>& FichiersManquants() const { return FListeFichiersManquants; }
  const std::vector<UString>& FichiersAlteres() const { return FListeFichiersAlteres; }
  const std::map<UString, IPtr<TInfosPublicationFichierEspaces>>& ListeFichiers() const {
    return FListeFichiers;
  }
  bool DeclarationsEnRessource() const { return FDeclarationsEnRessource; }

  // Whether a registered file may be served (grouping options).
  static bool EstPublie(const TInfosPublicationFichierEspaces& AInfos);

 protected:
  // For a subclass whose overrides take part in the loading: stores the
  // names only; its constructor ends with ChargerEtVerifier (virtual calls
  // made from this class's constructor would not reach the subclass).
  struct TypeChargementDiffere {};
  TDeclarationFichiersInternet(UString ANomFichier, UString AChemin, UString ANomInstance,
                               const ISourceRessourcesWeb* ASource, TypeChargementDiffere);
  void ChargerEtVerifier(bool AVerifierALaFin = true);

  // A grouped pseudo-file's content: nothing here.
  virtual std::unique_ptr<TStream> GetStreamFichierRegroupe(
      const TInfosPublicationFichierEspaces& AInfos, uint8_t AEspace);
  // Raises with the report when a file is missing or altered.
  virtual void FinaliserChargement();

  void EnregistrerFichier(UString ANom, UString ACRC, const TypeFiltreInfosFichier& AFiltre,
                          bool ADebugImbrique) override;
  void SignalerManquant(const UString& ANom) override;
  void SignalerAltere(const UString& ANom) override;

  // Reloads when the debug option is on and the mode changed.
  void Rafraichir();
  // The content of a file with its record (may be null).
  std::unique_ptr<TStream> ContenuFichier(UStringView ANom,
                                          const TInfosPublicationFichierEspaces* AInfos);
  // The resource passes its integrity check (kept per resource once known).
  bool RessourceIntacte(UStringView ANomRelatif, UStringView ACRC, std::string_view& AOctets);
  // Appends what ContenuFichier's result depends on besides the catalogue:
  // in folder mode the file found, its identity and dates, and the
  // minifier's options; in resource mode nothing (resources never change).
  // Equal texts, equal contents. False for a file that cannot be examined
  // or changed too recently for its dates to tell a further change.
  bool IdentiteContenu(UStringView ANom, std::string& AIdentite) const;
  // Changes each time the catalogue is loaded again (its records replaced).
  uint32_t GenerationCatalogue() const { return FGeneration; }

 private:
  TTraceSimple* TraceOffuscation();

  std::map<UString, IPtr<TInfosPublicationFichierEspaces>> FListeFichiers;
  std::vector<UString> FListeFichiersManquants;
  std::vector<UString> FListeFichiersAlteres;
  bool FDeclarationsEnRessource;
  std::unique_ptr<TTraceSimple> FTraceOffuscation;
  // Resource name -> its CRC-32, computed once: resources never change.
  std::map<UString, uint32_t> FCRCRessources;
  uint32_t FGeneration = 0;
};

}  // namespace tessaron
