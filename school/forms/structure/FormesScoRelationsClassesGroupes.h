// The stored forms of the association tables of classes, calendars, GEP
// divisions, groups, class parts, subjects and MEF, and the GEP mirrors: the
// declarations of their tables (FormesScoRelationsClasses.cpp: calendar,
// class and GEP relations; FormesScoRelationsGroupesMatieres.cpp: groups,
// class parts, subject-MEF and GEP relations) and the forms whose hooks
// repair links while a file is read.
//
// The hooks run while a file is read write the articles they repair with the
// tables' raw writes (DoModifier): a read records no command and sends no
// notification.
#pragma once

#include <cstdint>
#include <vector>

#include "foundation/objets/ObjetInterfacable.h"
#include "school/forms/core/FormeStockee.h"
#include "school/forms/core/NetXiScoType.h"
#include "school/model/structure/TableSco_RelationMatiereMEF.h"
#include "school/model/structure/TableSco_RelationPartiesDeClasse.h"
#include "school/model/structure/TableSco_RelationRelationsMatiereMEF.h"

namespace tessaron {

class TBaseXi;
class TListeProxiesServicesInvocables;
struct IServiceRelationAlternancePeriodeCalendrierCalendrier;

// --- Declarations of the tables (each built once).
const TDeclarationTableStockee& DeclarationRelationAlternancePeriodeCalendrierCalendrier();
const TDeclarationTableStockee& DeclarationRelationClasseMatiere();
const TDeclarationTableStockee& DeclarationRelationClasseMEF();
const TDeclarationTableStockee& DeclarationRelationCoursServiceGEP();
const TDeclarationTableStockee& DeclarationRelationDivisionMEFGEP();
const TDeclarationTableStockee& DeclarationRelationGroupeComposante();
const TDeclarationTableStockee& DeclarationRelationGroupeDivisionGEP();
const TDeclarationTableStockee& DeclarationRelationMatiereMatiereGEP();
const TDeclarationTableStockee& DeclarationRelationMatiereMEF();
const TDeclarationTableStockee& DeclarationRelationMatiereMEFGEP();
const TDeclarationTableStockee& DeclarationRelationPartiesDeClasse();
const TDeclarationTableStockee& DeclarationRelationProfesseurProfesseurGEP();
const TDeclarationTableStockee& DeclarationRelationRelationsMatiereMEF();

// --- Subject-MEF relations and their mothers.

struct TypeNetRelationMatiereMEF {
  uint32_t Ident = 0;
  uint32_t IdentMatiere = 0;
  uint32_t IdentMEF = 0;
  uint32_t IdentPonderation = 0;
  uint32_t IdentDiscipline = 0;
  uint32_t IdentRelationMere = 0;
  uint32_t Effectif = 0;
  uint32_t EffectifParGroupe = 0;
  TypeDuree DureeMinimum;
  TypeDuree DureeMaximum;
  TypeDuree DureeDedoublee;
  TypeDuree DureeClasseEtablissement;
  TypeDuree DureeDedoubleeEtablissement;
  TypeDuree DureeReduiteEtablissement;
  uint8_t ModaliteDElection = 0;
  bool EstMere = false;
  bool DepuisGEP = false;
  bool Desactivee = false;
  bool CreationManuelle = false;
};
TS_DECRIRE_RECORD(TypeNetRelationMatiereMEF,
                  (Ident, IdentMatiere, IdentMEF, IdentPonderation, IdentDiscipline,
                   IdentRelationMere, Effectif, EffectifParGroupe, DureeMinimum, DureeMaximum,
                   DureeDedoublee, DureeClasseEtablissement, DureeDedoubleeEtablissement,
                   DureeReduiteEtablissement, ModaliteDElection, EstMere, DepuisGEP, Desactivee,
                   CreationManuelle))

// A mother points to itself, a daughter to its mother. Writing stores
// EstMere for a self-pointing relation; a new article read from the file
// leaves its mother empty (it may not be read yet): the stored EstMere makes
// it point to itself after its creation, and the relations between
// relations give the daughters their mother.
class TNetRelationMatiereMEF
    : public TNetXiScoType<TypeRelationMatiereMEF, TypeNetRelationMatiereMEF> {
 public:
  TS_CLASSE(TNetRelationMatiereMEF, TNetXiSco)
  using TFormeStockeeGenerique::TFormeStockeeGenerique;
  void ApresCreationLecture(const void* AStocke, uint32_t ANumero, IPtr<IErreur>& AErreur,
                            void* AMemoire) override;

 protected:
  void DeclarerReferences(std::vector<TReferenceStockee>& ARefs) override;
  void ApresConversionDepuisNet(const TypeNetRelationMatiereMEF& AStocke,
                                TypeRelationMatiereMEF& AMemoire, IPtr<IErreur>& AErreur,
                                int32_t AMode) override;
  void ApresConversionVersNet(const TypeRelationMatiereMEF& AMemoire,
                              TypeNetRelationMatiereMEF& AStocke, IPtr<IErreur>& AErreur,
                              uint32_t ANumero, int32_t AMode) override;
};

struct TypeNetRelationRelationsMatiereMEF {
  uint32_t Ident = 0;
  uint32_t IdentRelationMere = 0;
  uint32_t IdentRelationFille = 0;
};
TS_DECRIRE_RECORD(TypeNetRelationRelationsMatiereMEF,
                  (Ident, IdentRelationMere, IdentRelationFille))

class TNetRelationRelationsMatiereMEF
    : public TNetXiScoType<TypeRelationRelationsMatiereMEF, TypeNetRelationRelationsMatiereMEF> {
 public:
  TS_CLASSE(TNetRelationRelationsMatiereMEF, TNetXiSco)
  using TFormeStockeeGenerique::TFormeStockeeGenerique;
  // The daughter read earlier takes its mother (raw write).
  void ApresCreationLecture(const void* AStocke, uint32_t ANumero, IPtr<IErreur>& AErreur,
                            void* AMemoire) override;

 protected:
  void DeclarerReferences(std::vector<TReferenceStockee>& ARefs) override;
};

// --- Links between class parts.

struct TypeNetRelationPartiesDeClasse {
  uint32_t Ident = 0;
  uint32_t IdentPartie1 = 0;
  uint32_t IdentPartie2 = 0;
  bool Obligatoire = false;
};
TS_DECRIRE_RECORD(TypeNetRelationPartiesDeClasse, (Ident, IdentPartie1, IdentPartie2, Obligatoire))

struct TypeNetRelationPartiesDeClasseAvant2400 {
  uint32_t Ident = 0;
  uint32_t IdentPartie1 = 0;
  uint32_t IdentPartie2 = 0;
  bool Obligatoire = false;
  bool CreationManuelle = false;
};
TS_DECRIRE_RECORD(TypeNetRelationPartiesDeClasseAvant2400,
                  (Ident, IdentPartie1, IdentPartie2, Obligatoire, CreationManuelle))

void ReferencesRelationPartiesDeClasse(std::vector<TReferenceStockee>& ARefs);

class TNetRelationPartiesDeClasse
    : public TNetXiScoType<TypeRelationPartiesDeClasse, TypeNetRelationPartiesDeClasse> {
 public:
  TS_CLASSE(TNetRelationPartiesDeClasse, TNetXiSco)
  using TFormeStockeeGenerique::TFormeStockeeGenerique;

 protected:
  void DeclarerReferences(std::vector<TReferenceStockee>& ARefs) override {
    ReferencesRelationPartiesDeClasse(ARefs);
  }
};

// Files below 24: the link is mandatory when either partition is Gaev (the
// stored flag is ignored); an automatic link within one partition is dropped
// without error ("Suppression des liens physique liés aux élèves").
class TNetRelationPartiesDeClasseAvant2400
    : public TNetXiScoTypeAncien<TypeRelationPartiesDeClasse,
                                 TypeNetRelationPartiesDeClasseAvant2400> {
 public:
  TS_CLASSE(TNetRelationPartiesDeClasseAvant2400, TNetXiSco)
  using TFormeStockeeAncienne::TFormeStockeeAncienne;

 protected:
  void DeclarerReferences(std::vector<TReferenceStockee>& ARefs) override {
    ReferencesRelationPartiesDeClasse(ARefs);
  }
  void ApresConversionDepuisNet(const TypeNetRelationPartiesDeClasseAvant2400& AStocke,
                                TypeRelationPartiesDeClasse& AMemoire, IPtr<IErreur>& AErreur,
                                int32_t AMode) override;
};

// --- Services of the initial-record creators (none when the base has no
// list of service proxies; raises when the list has no proxy of it).
IPtr<IServiceRelationAlternancePeriodeCalendrierCalendrier>
GetServiceRelationAlternancePeriodeCalendrierCalendrier(const TBaseXi* ABase);
IPtr<IServiceRelationAlternancePeriodeCalendrierCalendrier>
GetServiceRelationAlternancePeriodeCalendrierCalendrier(
    const TListeProxiesServicesInvocables& AListe);

// The stored tables of this unit, appended to AListe.
void AjouterDeclarationsRelationsClassesGroupes(TListeDeclarationsTables& AListe);

}  // namespace tessaron
