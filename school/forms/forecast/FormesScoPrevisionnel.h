// The stored forms of the staffing forecast: forecast classes and courses,
// AHE entries, alignments, forecast teachers, services and structures'
// relations: their stored records, the forms with conversions of their own
// and the declarations of the tables.
#pragma once

#include <cstdint>
#include <vector>

#include "database/BaseXi.h"
#include "foundation/objets/ObjetInterfacable.h"
#include "school/forms/core/FormeStockee.h"
#include "school/forms/core/NetXiScoType.h"
#include "school/model/forecast/TableSco_ProfesseurPrevisionnel.h"
#include "school/model/forecast/TableSco_RelationServicesPrevisionnels.h"
#include "school/model/forecast/TableSco_ServicePrevisionnel.h"

namespace tessaron {

// Pairs each stored record of the forecast tables with its in-memory type, and hands out the table
// declarations through which a stored table finds its form. In the records, links to other tables
// are Ident values, and the forms translate them to and from the article numbers used in memory.
// The father link of a service needs two forms working in order. TNetServicePrevisionnel first
// makes each service read from a file its own father, then TNetRelationServicesPrevisionnels
// attaches the sons, so the services must be in memory before their relations are read.
struct IServiceClassePrev;

// --- Service accessors (none when the base's proxy list has no such service).
IPtr<IServiceClassePrev> GetServiceClassePrev(const TBaseXi* ABase);

// --- Stored records. Enumerations are stored as one byte.

struct TypeNetClassePrev {
  uint32_t Ident = 0;
  UString Nom;
  uint32_t IdentNiveau = 0;
};
// The description names the members one by one, so a member added to a record but not to its list
// stays outside the description. The lists here follow the order of the members.
TS_DECRIRE_RECORD(TypeNetClassePrev, (Ident, Nom, IdentNiveau))

// 14 bytes a composition.
struct TypeNetCompositionCoursPrev {
  // The 14 bytes are 4 for this count, 1 for each of the two flags and so 8 for DureeCours,
  // without padding. The C++ struct is larger because of alignment, so sizeof must not be used as
  // the stored size.
  uint32_t NombreCours = 0;
  TypeDuree DureeCours;
  bool Quinzaine = false;
  bool Dedoublement = false;
};
TS_DECRIRE_RECORD(TypeNetCompositionCoursPrev, (NombreCours, DureeCours, Quinzaine, Dedoublement))
using TDynArrayNetCompositionCoursPrev = std::vector<TypeNetCompositionCoursPrev>;

struct TypeNetCoursPrevisionnel {
  uint32_t Ident = 0;
  uint32_t IdentNiveau = 0;
  uint32_t IdentServicePrev = 0;
  uint32_t IdentAlignementPrev = 0;
  // This list makes the stored size of a course vary: 3 compositions take 3 x 14 = 42 bytes of
  // content, and a course without any has an empty list.
  TDynArrayNetCompositionCoursPrev ListeCompositions;
};
TS_DECRIRE_RECORD(TypeNetCoursPrevisionnel,
                  (Ident, IdentNiveau, IdentServicePrev, IdentAlignementPrev, ListeCompositions))

struct TypeNetAHE {
  uint32_t Ident = 0;
  UString Code;
  UString Libelle;
  UString LibelleLong;
  uint8_t Genre = 0;
  bool DepuisGEP = false;
};
TS_DECRIRE_RECORD(TypeNetAHE, (Ident, Code, Libelle, LibelleLong, Genre, DepuisGEP))

struct TypeNetAlignementMatierePrevisionnel {
  uint32_t Ident = 0;
  uint32_t IdentMatiere = 0;
  uint32_t IdentAlignementPrevisionnel = 0;
};
TS_DECRIRE_RECORD(TypeNetAlignementMatierePrevisionnel,
                  (Ident, IdentMatiere, IdentAlignementPrevisionnel))

struct TypeNetAlignementPrevisionnel {
  uint32_t Ident = 0;
  uint32_t IdentMatiere = 0;
  TColor Couleur = 0;
};
TS_DECRIRE_RECORD(TypeNetAlignementPrevisionnel, (Ident, IdentMatiere, Couleur))

struct TypeNetProfesseurPrevisionnel {
  uint32_t Ident = 0;
  uint32_t IdentAlignementMatiere = 0;
  uint32_t IdentProfSouhaite = 0;
  uint32_t IdentProfPropose = 0;
  uint32_t IdentDiscipline = 0;
  bool ProfDeLaDiscipline = false;
  TypeDuree Duree;
  uint8_t EtatService = 0;
  uint8_t CauseEchec = 0;
  bool EstRattache = false;
  bool Desactive = false;
};
TS_DECRIRE_RECORD(TypeNetProfesseurPrevisionnel,
                  (Ident, IdentAlignementMatiere, IdentProfSouhaite, IdentProfPropose,
                   IdentDiscipline, ProfDeLaDiscipline, Duree, EtatService, CauseEchec, EstRattache,
                   Desactive))

struct TypeNetRelationServicePrevisionnelMatiereMEF {
  uint32_t Ident = 0;
  uint32_t IdentServicePrev = 0;
  // Spelled with MEF in capitals here but with Mef in TypeNetRelationStructureMatiereMEF. The
  // references name the fields by strings, so each spelling has to be kept as it is.
  uint32_t IdentRelationMatiereMEF = 0;
};
TS_DECRIRE_RECORD(TypeNetRelationServicePrevisionnelMatiereMEF,
                  (Ident, IdentServicePrev, IdentRelationMatiereMEF))

struct TypeNetRelationServicesPrevisionnels {
  uint32_t Ident = 0;
  uint32_t IdentServicePere = 0;
  uint32_t IdentServiceFils = 0;
};
TS_DECRIRE_RECORD(TypeNetRelationServicesPrevisionnels, (Ident, IdentServicePere, IdentServiceFils))

struct TypeNetRelationStructureMatiereMEF {
  uint32_t Ident = 0;
  // Refers to a teaching structure (TXiStructurePRV), whereas the field of the same name in
  // TypeNetRelationStructureServiceClassePrev refers to a class structure.
  uint32_t IdentStructure = 0;
  uint32_t IdentRelationMatiereMef = 0;
};
TS_DECRIRE_RECORD(TypeNetRelationStructureMatiereMEF,
                  (Ident, IdentStructure, IdentRelationMatiereMef))

struct TypeNetRelationStructureServiceClassePrev {
  uint32_t Ident = 0;
  // Refers to a class structure (TXiStructureClassePrev), so its values cannot be exchanged with
  // those of the other IdentStructure above.
  uint32_t IdentStructure = 0;
  uint32_t IdentService = 0;
};
TS_DECRIRE_RECORD(TypeNetRelationStructureServiceClassePrev, (Ident, IdentStructure, IdentService))

struct TypeNetServicePrevisionnel {
  uint32_t Ident = 0;
  // Replaced by true while a file is read, then worked out again for each son when its relation is
  // read.
  bool EstPere = false;
  bool EstRegroupement = false;
  bool Desactive = false;
  // Decides whether a son is also a father: with 1 or more here, the son keeps EstPere when it is
  // linked to its own father.
  uint32_t NombreDeFils = 0;
  uint32_t IdentAlignementMatiere = 0;
  uint32_t IdentDiscipline = 0;
  uint32_t IdentClassePrev = 0;
  uint32_t IdentMatiere = 0;
  // Not among the declared references of the form: two conversion hooks translate it, and the
  // value is ignored while a file is read.
  uint32_t IdentServicePere = 0;
  uint32_t Effectif = 0;
  TypeDuree DureeClasse;
  TypeDuree DureeDedoublee;
  TypeDuree DureeReduite;
  uint32_t IdentPonderation = 0;
  uint8_t ModaliteDElection = 0;
  bool CreationManuelle = false;
};
TS_DECRIRE_RECORD(TypeNetServicePrevisionnel,
                  (Ident, EstPere, EstRegroupement, Desactive, NombreDeFils, IdentAlignementMatiere,
                   IdentDiscipline, IdentClassePrev, IdentMatiere, IdentServicePere, Effectif,
                   DureeClasse, DureeDedoublee, DureeReduite, IdentPonderation, ModaliteDElection,
                   CreationManuelle))

// --- Stored forms.

class TNetProfesseurPrevisionnel
    : public TNetXiScoType<TypeProfesseurPrevisionnel, TypeNetProfesseurPrevisionnel> {
 public:
  // The class is declared with TNetXiSco as its parent, although the C++ base is the template
  // TNetXiScoType that stands between them.
  TS_CLASSE(TNetProfesseurPrevisionnel, TNetXiSco)
  using TFormeStockeeGenerique::TFormeStockeeGenerique;

 protected:
  void DeclarerReferences(std::vector<TReferenceStockee>& r) override;
};

class TNetRelationServicesPrevisionnels
    : public TNetXiScoType<TypeRelationServicesPrevisionnels,
                           TypeNetRelationServicesPrevisionnels> {
 public:
  TS_CLASSE(TNetRelationServicesPrevisionnels, TNetXiSco)
  using TFormeStockeeGenerique::TFormeStockeeGenerique;
  // The son points to this father; it is a father itself when it has sons
  // or its father is a grouping.
  void ApresCreationLecture(const void* AStocke, uint32_t ANumero, IPtr<IErreur>& AErreur,
                            void* AMemoire) override;

 protected:
  void DeclarerReferences(std::vector<TReferenceStockee>& r) override;
};

// While a file is read, every service is first a father; the sons are
// linked to their fathers by the relations read after this table.
class TNetServicePrevisionnel
    : public TNetXiScoType<TypeServicePrevisionnel, TypeNetServicePrevisionnel> {
 public:
  TS_CLASSE(TNetServicePrevisionnel, TNetXiSco)
  using TFormeStockeeGenerique::TFormeStockeeGenerique;
  // Completes what the conversion could not do: a service gets its own number as father only once
  // that number is known.
  void ApresCreationLecture(const void* AStocke, uint32_t ANumero, IPtr<IErreur>& AErreur,
                            void* AMemoire) override;

 protected:
  void DeclarerReferences(std::vector<TReferenceStockee>& r) override;
  // Runs with the converted article in AMemoire and corrects the father fields there, since their
  // value depends on whether a file is being read.
  void ApresConversionDepuisNet(const TypeNetServicePrevisionnel& AStocke,
                                TypeServicePrevisionnel& AMemoire, IPtr<IErreur>& AErreur,
                                int32_t AMode) override;
  // The opposite direction: fills IdentServicePere from the father's article number.
  void ApresConversionVersNet(const TypeServicePrevisionnel& AMemoire,
                              TypeNetServicePrevisionnel& AStocke, IPtr<IErreur>& AErreur,
                              uint32_t ANumero, int32_t AMode) override;
};

// --- Declarations.

const TDeclarationTableStockee& DeclarationClassePrev();
const TDeclarationTableStockee& DeclarationCoursPrevisionnel();

const TDeclarationTableStockee& DeclarationAHE();
const TDeclarationTableStockee& DeclarationAlignementMatierePrevisionnel();
const TDeclarationTableStockee& DeclarationAlignementPrevisionnel();

const TDeclarationTableStockee& DeclarationProfesseurPrevisionnel();

const TDeclarationTableStockee& DeclarationRelationClassePrevMef();
const TDeclarationTableStockee& DeclarationRelationDisciplineStructurePRV();

const TDeclarationTableStockee& DeclarationRelationProfAHE();
const TDeclarationTableStockee& DeclarationRelationProfesseurPrevisionnel();

// This accessor and the four after it return a function-local static, built at the first call, so
// the address of the result stays valid and is the same at each call.
const TDeclarationTableStockee& DeclarationRelationServicePrevisionnelMatiereMEF();
const TDeclarationTableStockee& DeclarationRelationServicesPrevisionnels();
const TDeclarationTableStockee& DeclarationRelationStructureMatiereMEF();
const TDeclarationTableStockee& DeclarationRelationStructureServiceClassePrev();
// This table has to be read before RELATIONSERVICESPREVISIONNELS, whose form looks up the son and
// the father among the services already in memory.
const TDeclarationTableStockee& DeclarationServicePrevisionnel();

// The stored tables of this unit, appended to AListe.
void AjouterDeclarationsPrevisionnel(TListeDeclarationsTables& AListe);

}  // namespace tessaron
