// The reading of the web file declarations: the main declaration (product,
// development folders, declared files, spaces and their groups) and the
// declared files (their `fichier` elements and the attributes inherited from
// the enclosing elements), in resource mode from the program's named
// resources, in folder mode from the folder list. The catalogue
// (DeclarationFichiersInternet.h) registers what is read. Main thread only.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string_view>

#include "foundation/noyau/Chaine.h"
#include "foundation/noyau/Exceptions.h"
#include "foundation/serialisation/InfoType.h"
#include "web/InfosPublicationFichierEspaces.h"
#include "web/ListeChemins.h"
#include "web/Type_GenreCommandeFichierInternet.h"

namespace tessaron {

// A declaration that does not parse, or a main declaration naming a space
// twice: the catalogue cannot be built.
TS_DECLARER_EXCEPTION(EDeclarationFichiersInternet, Exception);

// Where resource mode reads the packed files: the bytes of a resource by its
// name, which stay valid as long as the source; nothing when absent.
class ISourceRessourcesWeb {
 public:
  virtual ~ISourceRessourcesWeb() = default;
  virtual std::optional<std::string_view> Ressource(const UString& ANom) const = 0;
};

// The program's own named resources (those the build packed in).
const ISourceRessourcesWeb& SourceRessourcesProgramme();

// The resource name of a declared file: "wwwroot\" removed, "\" and "."
// made "_", the instance name and "_" before, ASCII letters in capitals,
// "+" made "_PLUS_" and "-" made "_MOINS_".
UString NomRessourceFichierInternet(UStringView ANomInstance, UStringView ANomRelatif);

class TUtilitaireDeclarationFichiersInternet {
 public:
  enum TypeInclusionDebug : uint8_t { TID_Debug, TID_Prod };
  using TypeInclusionsDebug = TEnsemble<TypeInclusionDebug, 0, 1>;

  // The attributes in force for a file, inherited from the enclosing elements.
  struct TypeFiltreInfosFichier {
    UString Media;
    UString Progression;
    UString Regroupement;
    UString RegroupementJS;
    UString RegroupementCSS;
    bool IgnorerOffuscation = false;
    TypeGenreCommandeFichierInternet Commande = CommandeFichierInternet_Ignorer;
    TypeInclusionsDebug InclusionsDebug{TID_Debug, TID_Prod};
    TypeGenresEspace GenresEspace;
  };

  // Stores the names; AFichiersDebug takes the debug-only files. Loading is
  // the catalogue's, once it is whole (Charger).
  TUtilitaireDeclarationFichiersInternet(UString ANomFichier, UString ANomInstance, UString AChemin,
                                         bool AFichiersDebug, const ISourceRessourcesWeb* ASource);
  virtual ~TUtilitaireDeclarationFichiersInternet();
  TUtilitaireDeclarationFichiersInternet(const TUtilitaireDeclarationFichiersInternet&) = delete;
  TUtilitaireDeclarationFichiersInternet& operator=(const TUtilitaireDeclarationFichiersInternet&) =
      delete;

  bool TrouverFichier(UStringView ANomRelatif, UString& ANomComplet) const {
    return FListeChemins.TrouverFichier(ANomRelatif, ANomComplet);
  }
  void SetListeChemins(const TListeChemins& AListeChemins) { FListeChemins = AListeChemins; }
  const TListeChemins& ListeChemins() const { return FListeChemins; }
  const UString& IdProduit() const { return FIdProduit; }
  const std::map<UString, uint8_t>& ListeEspaces() const { return FListeEspaces; }
  const std::map<UString, TypeGenresEspace>& ListeGroupes() const { return FListeGroupes; }
  const UString& NomInstance() const { return FNomInstance; }
  const UString& Chemin() const { return FChemin; }

  // Resource mode: an instance name and resource reading on.
  bool EstModeRessource() const;
  // The spaces of an expression ("TOUS-A+B"): terms cut at "+", names of a
  // term cut at "-", the first added and the others removed.
  TypeGenresEspace EvaluerEspaces(UStringView AExpression) const;
  // An element with the product list AProduits is taken.
  bool ProduitAccepte(UStringView AProduits) const;

 protected:
  // Reads the main declaration and every declared file; raises for a
  // declaration that does not parse or a space named twice.
  void Charger();
  // A `fichier` element's name read: registers it (the catalogue's). A name
  // nested in a debug-only element (ADebugImbrique) that is already
  // registered only gets the filter's spaces.
  virtual void EnregistrerFichier(UString ANom, UString ACRC, const TypeFiltreInfosFichier& AFiltre,
                                  bool ADebugImbrique) = 0;
  // A declared file or resource could not be found or was altered.
  virtual void SignalerManquant(const UString& ANom) = 0;
  virtual void SignalerAltere(const UString& ANom) = 0;
  // Empties the lists before loading again.
  void Vider();

  // The bytes of the named resource of a declared file; false when absent.
  bool LireRessource(UStringView ANomRelatif, std::string_view& AOctets) const;

  UString FIdProduit;
  TListeChemins FListeChemins;
  std::map<UString, uint8_t> FListeEspaces;
  std::map<UString, TypeGenresEspace> FListeGroupes;
  TypeInclusionDebug FModeFichiersDebug;
  UString FChemin;
  UString FNomInstance;
  UString FNomFichier;
  int32_t FNombreFichiers = 0;
  const ISourceRessourcesWeb* FSource;

 private:
  struct TLecteur;
  friend struct TLecteur;
};

}  // namespace tessaron
