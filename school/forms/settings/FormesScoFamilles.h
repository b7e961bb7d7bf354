// The stored forms of the families of records and their links, their
// sub-families and the files kept beside the base: their stored records,
// forms and declarations.
#pragma once

#include <cstdint>
#include <vector>

#include "foundation/noyau/Chaine.h"
#include "school/forms/core/FormeStockee.h"
#include "school/forms/core/NetXiScoType.h"
#include "school/forms/core/StructureTable.h"
#include "school/forms/settings/FormesScoPunitionsRegimesOutils.h"
#include "school/model/settings/TableCP_FichierExterne.h"
#include "school/model/settings/TablesScoAdministration.h"

namespace tessaron {

// --- FAMILLE: every field copied.

class TNetFamille : public TNetXiScoType<TypeFamille, TypeFamille> {
 public:
  TS_CLASSE(TNetFamille, TNetXiSco)
  using TFormeStockeeGenerique::TFormeStockeeGenerique;
};

// --- FICHIEREXTERNE.

struct TypeNetFichierExterneCP {
  uint32_t Ident = 0;
  uint32_t Genre = 0;
  UString CheminRelatif;
  int64_t Taille = 0;
  UString Checksum;
};
TS_DECRIRE_RECORD(TypeNetFichierExterneCP, (Ident, Genre, CheminRelatif, Taille, Checksum))

// Undoes the file operations left pending beside the base after reading a
// file of the program's version, forgets them after writing, and describes
// its table as "QTS_FICHIEREXTERNE".
class TNetFichierExterneCP : public TNetXiScoType<TypeFichierExterne, TypeNetFichierExterneCP>,
                             public virtual IGestionStructure {
 public:
  TS_CLASSE(TNetFichierExterneCP, TNetXiSco)
  TS_INTERFACES(IGestionStructure)
  using TFormeStockeeGenerique::TFormeStockeeGenerique;
  void ConvertirPostTable(IPtr<IErreur>& AErreur) override;
  void ApresEcriture(IPtr<IErreur>& AErreur) override;
  bool DeclarerStructure(int32_t AOption, TStructureTable& ATable) override;
  void RemplirLigne(TStructureLigne& ALigne, const void* AEnregistrementStocke) override;
};
using TNetFichierExterne = TNetFichierExterneCP;

// Gives the table of external files the folder of the base's file (its
// configuration of the files kept beside the base); creates no article. A
// base without a file (a new one in memory) is left alone. The stored base
// outlives its managers.
class TGestionnaireArticlesInitiauxFichiersExternes : public TGestionnaireArticlesInitiaux {
 public:
  TS_CLASSE(TGestionnaireArticlesInitiauxFichiersExternes, TGestionnaireArticlesInitiaux)
  explicit TGestionnaireArticlesInitiauxFichiersExternes(TNetBase* ABase)
      : TGestionnaireArticlesInitiaux(true), FBase(ABase) {}
  void CreerArticlesInitiaux(bool ADepuisBase) override;

 private:
  TNetBase* FBase;
};

const TDeclarationTableStockee& DeclarationFamille();
const TDeclarationTableStockee& DeclarationFichierExterne();

struct TypeNetRelationFamille {
  uint32_t Ident = 0;
  uint32_t IdentElement = 0;
  uint32_t IdentFamille = 0;
  uint32_t IdentSousFamille = 0;
  uint8_t GenreFamilleElement = 0;
};
TS_DECRIRE_RECORD(TypeNetRelationFamille,
                  (Ident, IdentElement, IdentFamille, IdentSousFamille, GenreFamilleElement))

class TNetRelationFamille
    : public TNetReferenceParGenrePR<
          TypeRelationFamille, TypeNetRelationFamille, &TypeNetRelationFamille::GenreFamilleElement,
          &TypeNetRelationFamille::IdentElement, &TypeRelationFamille::GenreFamilleElement,
          &TypeRelationFamille::NumeroElement> {
 public:
  TS_CLASSE(TNetRelationFamille, TNetXiSco)
  using TNetReferenceParGenrePR::TNetReferenceParGenrePR;

 protected:
  void DeclarerReferences(std::vector<TReferenceStockee>& ARefs) override;
  TXiClientServeur_* TableDuGenre(int64_t AGenre, bool& ASansCible) override;
  UString MessageGenreInexistant() const override;
};

const TDeclarationTableStockee& DeclarationRelationFamille();

struct TypeNetSousFamille {
  uint32_t Ident = 0;
  UString Nom;
  uint32_t IdentFamille = 0;
};
TS_DECRIRE_RECORD(TypeNetSousFamille, (Ident, Nom, IdentFamille))

const TDeclarationTableStockee& DeclarationSousFamille();

// The stored tables of this unit, appended to AListe.
void AjouterDeclarationsFamilles(TListeDeclarationsTables& AListe);

}  // namespace tessaron
