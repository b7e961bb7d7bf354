// The stored forms of the breaks and of the timetable association tables:
// the declarations of their tables (FormesScoRelations.cpp: breaks, course,
// calendar and relaxation relations; FormesScoRelations2.cpp: groups, class
// parts, subject-MEF, teacher and staff relations), the forms whose hooks
// repair links while a file is read, and the converter that links the staff
// of older files to every class.
//
// The hooks run while a file is read write the articles they repair with the
// tables' raw writes (DoModifier): a read records no command and sends no
// notification.
#pragma once

#include <cstdint>
#include <vector>

#include "database/DictionnaireConvertisseurs.h"
#include "foundation/objets/ObjetInterfacable.h"
#include "school/forms/core/FormeStockee.h"
#include "school/forms/core/NetXiScoType.h"
#include "school/interfaces/core/SousEnregistrementsStockes.h"
#include "school/model/people/TableSco_RelationPersonnelRessource.h"
#include "school/model/structure/TableSco_RelationMatiereMEF.h"
#include "school/model/structure/TableSco_RelationPartiesDeClasse.h"
#include "school/model/structure/TableSco_RelationRelationsMatiereMEF.h"
#include "school/model/timetable/TableSco_RelationAssouplissementMatiereRessource.h"
#include "school/model/timetable/TableSco_RelationCours.h"
#include "school/model/timetable/TableSco_RelationCoursRessource.h"

namespace tessaron {

class TBaseXi;
class TBaseXiSco;
class TListeProxiesServicesInvocables;
struct IServiceRelationAlternancePeriodeCalendrierCalendrier;
struct IServiceRelationAssouplissementMatiereRessource;

// --- Declarations of the tables (each built once).
const TDeclarationTableStockee& DeclarationRecreation();
const TDeclarationTableStockee& DeclarationRelationAbsenceRessourceProf();
const TDeclarationTableStockee& DeclarationRelationAlternancePeriodeCalendrierCalendrier();
const TDeclarationTableStockee& DeclarationRelationAssouplissementMatiereRessource();
const TDeclarationTableStockee& DeclarationRelationClasseMatiere();
const TDeclarationTableStockee& DeclarationRelationClasseMEF();
const TDeclarationTableStockee& DeclarationRelationClassePP();
const TDeclarationTableStockee& DeclarationRelationClassePrevMef();
const TDeclarationTableStockee& DeclarationRelationCours();
const TDeclarationTableStockee& DeclarationRelationCoursEtiquette();
const TDeclarationTableStockee& DeclarationRelationCoursRessource();
const TDeclarationTableStockee& DeclarationRelationCoursServiceGEP();
const TDeclarationTableStockee& DeclarationRelationCoursSubstitut();
const TDeclarationTableStockee& DeclarationRelationDisciplineStructurePRV();
const TDeclarationTableStockee& DeclarationRelationDivisionMEFGEP();

const TDeclarationTableStockee& DeclarationRelationGroupeComposante();
const TDeclarationTableStockee& DeclarationRelationGroupeDivisionGEP();
const TDeclarationTableStockee& DeclarationRelationInspecteurDiscipline();
const TDeclarationTableStockee& DeclarationRelationMatiereMatiereGEP();
const TDeclarationTableStockee& DeclarationRelationMatiereMEF();
const TDeclarationTableStockee& DeclarationRelationMatiereMEFGEP();
const TDeclarationTableStockee& DeclarationRelationPartiesDeClasse();
const TDeclarationTableStockee& DeclarationRelationPersonnelRessource();
const TDeclarationTableStockee& DeclarationRelationProfAHE();
const TDeclarationTableStockee& DeclarationRelationProfesseurDiscipline();
const TDeclarationTableStockee& DeclarationRelationProfesseurPrevisionnel();
const TDeclarationTableStockee& DeclarationRelationProfesseurProfesseurGEP();
const TDeclarationTableStockee& DeclarationRelationProfMatiere();
const TDeclarationTableStockee& DeclarationRelationProfNiveau();
const TDeclarationTableStockee& DeclarationRelationProfPoleDisciplinaire();
const TDeclarationTableStockee& DeclarationRelationProfsIncompatibles();
const TDeclarationTableStockee& DeclarationRelationRelationsMatiereMEF();
const TDeclarationTableStockee& DeclarationRelationRemplacantMatiere();

// The tables of the second unit, in declaration order (subject-MEF relations
// before the relations between them, whose hook modifies them).
void AjouterDeclarationsRelationsGroupesMatieres(TListeDeclarationsTables& AListe);

// --- Course relations: the father held by each son course follows them.

struct TypeNetRelationCours {
  uint32_t Ident = 0;
  uint32_t IdentCoursPere = 0;
  uint32_t IdentCoursFils = 0;
};
TS_DECRIRE_RECORD(TypeNetRelationCours, (Ident, IdentCoursPere, IdentCoursFils))

template <class TNet>
class TNetRelationCours_Base : public TNetXiScoType<TypeRelationCours, TNet> {
 public:
  using TFormeStockeeGenerique<TypeRelationCours, TNet, TNetXiSco>::TFormeStockeeGenerique;
  // The son course of the article just read takes its father (raw write).
  void ApresCreationLecture(const void* AStocke, uint32_t ANumero, IPtr<IErreur>& AErreur,
                            void* AMemoire) override;
  // A created or modified relation gives its son course its father, through
  // the courses' table; a deletion changes nothing.
  void ApresModificationTable(int32_t AMode, uint32_t ANumero) override;

 protected:
  void DeclarerReferences(std::vector<TReferenceStockee>& ARefs) override;

 private:
  // Sets the son's father; AModificationBrute: the raw write of a read.
  void DonnerPereAuFils(const TypeRelationCours& ARelation, bool AModificationBrute);
};

class TNetRelationCours : public TNetRelationCours_Base<TypeNetRelationCours> {
 public:
  TS_CLASSE(TNetRelationCours, TNetXiSco)
  using TNetRelationCours_Base::TNetRelationCours_Base;
};

// --- Course resources: the resource by its kind.

struct TypeNetRelationCoursRessource {
  uint32_t Ident = 0;
  uint32_t IdentCours = 0;
  uint32_t IdentRessource = 0;
  uint8_t GenreRessource = 0;
  UString NomGroupe;
  TypeDomaine DomaineRelation;
  uint32_t IdentAlternance = 0;
  uint32_t IdentPonderation = 0;
  uint32_t IdentMatiere = 0;
  bool RessourceObligatoire = false;
};
TS_DECRIRE_RECORD(TypeNetRelationCoursRessource,
                  (Ident, IdentCours, IdentRessource, GenreRessource, NomGroupe, DomaineRelation,
                   IdentAlternance, IdentPonderation, IdentMatiere, RessourceObligatoire))

class TNetRelationCoursRessource
    : public TNetXiScoType<TypeRelationCoursRessource, TypeNetRelationCoursRessource> {
 public:
  TS_CLASSE(TNetRelationCoursRessource, TNetXiSco)
  using TFormeStockeeGenerique::TFormeStockeeGenerique;
  // The write copies the record's fields and reads the Idents of the
  // referenced articles (GetIdent), nothing else. (Its byte fields, written
  // through EcrireValeur, still keep it to one thread.)
  bool ConversionEcritureParTranches() const override { return true; }
  // A kind above Salle is reported ("Relation cours ressource: genre
  // invalide") and the conversion goes on: the memory kind keeps its initial
  // value, the resource is unknown.
  void ConvertirDepuisNet(const TypeNetRelationCoursRessource& AStocke,
                          TypeRelationCoursRessource& AMemoire, IPtr<IErreur>& AErreur,
                          int32_t AMode) override;
  void ConvertirVersNet(const TypeRelationCoursRessource& AMemoire,
                        TypeNetRelationCoursRessource& AStocke, IPtr<IErreur>& AErreur,
                        uint32_t ANumero, int32_t AMode) override;
};

// --- Subject-resource relaxations.

struct TypeNetRelationAssouplissementMatiereRessource {
  uint32_t Ident = 0;
  uint8_t OrigineCreation = 0;
  uint8_t Diagnostic = 0;
  uint8_t GenreRessource = 0;
  uint32_t IdentRessource = 0;
  uint32_t IdentMatiere = 0;
};
TS_DECRIRE_RECORD(TypeNetRelationAssouplissementMatiereRessource,
                  (Ident, OrigineCreation, Diagnostic, GenreRessource, IdentRessource,
                   IdentMatiere))

class TNetRelationAssouplissementMatiereRessource
    : public TNetXiScoType<TypeRelationAssouplissementMatiereRessource,
                           TypeNetRelationAssouplissementMatiereRessource> {
 public:
  TS_CLASSE(TNetRelationAssouplissementMatiereRessource, TNetXiSco)
  using TFormeStockeeGenerique::TFormeStockeeGenerique;
  // A kind above Salle: "Ressource inexistante", no resource (both ways).
  void ConvertirDepuisNet(const TypeNetRelationAssouplissementMatiereRessource& AStocke,
                          TypeRelationAssouplissementMatiereRessource& AMemoire,
                          IPtr<IErreur>& AErreur, int32_t AMode) override;
  void ConvertirVersNet(const TypeRelationAssouplissementMatiereRessource& AMemoire,
                        TypeNetRelationAssouplissementMatiereRessource& AStocke,
                        IPtr<IErreur>& AErreur, uint32_t ANumero, int32_t AMode) override;
};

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

// --- Staff and resources.

struct TypeNetRelationPersonnelRessource {
  uint32_t Ident = 0;
  uint32_t IdentPersonnel = 0;
  uint8_t GenreRessource = 0;
  uint32_t IdentRessource = 0;
};
TS_DECRIRE_RECORD(TypeNetRelationPersonnelRessource,
                  (Ident, IdentPersonnel, GenreRessource, IdentRessource))

class TNetRelationPersonnelRessource
    : public TNetXiScoType<TypeRelationPersonnelRessource, TypeNetRelationPersonnelRessource> {
 public:
  TS_CLASSE(TNetRelationPersonnelRessource, TNetXiSco)
  using TFormeStockeeGenerique::TFormeStockeeGenerique;
  // A kind above Salle: "Ressource inexistante", no resource (both ways).
  void ConvertirDepuisNet(const TypeNetRelationPersonnelRessource& AStocke,
                          TypeRelationPersonnelRessource& AMemoire, IPtr<IErreur>& AErreur,
                          int32_t AMode) override;
  void ConvertirVersNet(const TypeRelationPersonnelRessource& AMemoire,
                        TypeNetRelationPersonnelRessource& AStocke, IPtr<IErreur>& AErreur,
                        uint32_t ANumero, int32_t AMode) override;
};

// The name under which files below 21.0.0.0 register the converter below.
inline constexpr char16_t KNomConvertisseurRelationPersonnelRessourceAvant20[] =
    u"RelationPersonnelRessourceAvant20";

// After the read of a file below 21.0.0.0: every staff member is linked to
// every class but the class table's initial one, whatever class links the
// file held (through the base's staff assignment service).
class TConvertisseurAjoutRelations : public TObjetInterfacable,
                                     public virtual IConvertisseurPostLecture {
 public:
  TS_CLASSE(TConvertisseurAjoutRelations, TObjetInterfacable)
  TS_INTERFACES(IConvertisseurPostLecture)
  explicit TConvertisseurAjoutRelations(TBaseXiSco* ABase)
      : TObjetInterfacable(true), FBase(ABase) {}
  void Convertir(IPtr<IErreur>& AErreur) override;

 private:
  TBaseXiSco* FBase;
};

// --- Services of the initial-record creators (none when the base has no
// list of service proxies; raises when the list has no proxy of it).
IPtr<IServiceRelationAlternancePeriodeCalendrierCalendrier>
GetServiceRelationAlternancePeriodeCalendrierCalendrier(const TBaseXi* ABase);
IPtr<IServiceRelationAlternancePeriodeCalendrierCalendrier>
GetServiceRelationAlternancePeriodeCalendrierCalendrier(
    const TListeProxiesServicesInvocables& AListe);
IPtr<IServiceRelationAssouplissementMatiereRessource>
GetServiceRelationAssouplissementMatiereRessource(const TBaseXi* ABase);
IPtr<IServiceRelationAssouplissementMatiereRessource>
GetServiceRelationAssouplissementMatiereRessource(const TListeProxiesServicesInvocables& AListe);

// The place of the afternoon break: halfway between the end of the lunch
// break and the end of the day; none (false) when the day ends before the
// lunch break does.
bool PlaceRecreationApresMidi(uint32_t AFinDemiPension, uint32_t APlacesParJour, uint32_t& APlace);

// The stored tables of this group, appended to AListe.
// Breaks and the timetable association tables.
void AjouterDeclarationsRelations(TListeDeclarationsTables& AListe);

}  // namespace tessaron
