// The stored forms of the breaks and of the timetable association tables of
// courses, resource absences and relaxations: the declarations of their
// tables and the forms whose hooks repair links while a file is read.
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
#include "school/model/timetable/TableSco_RelationAssouplissementMatiereRessource.h"
#include "school/model/timetable/TableSco_RelationCours.h"
#include "school/model/timetable/TableSco_RelationCoursRessource.h"

namespace tessaron {

class TBaseXi;
class TListeProxiesServicesInvocables;
struct IServiceRelationAssouplissementMatiereRessource;

// --- Declarations of the tables (each built once).
const TDeclarationTableStockee& DeclarationRecreation();
const TDeclarationTableStockee& DeclarationRelationAbsenceRessourceProf();
const TDeclarationTableStockee& DeclarationRelationAssouplissementMatiereRessource();
const TDeclarationTableStockee& DeclarationRelationCours();
const TDeclarationTableStockee& DeclarationRelationCoursEtiquette();
const TDeclarationTableStockee& DeclarationRelationCoursRessource();
const TDeclarationTableStockee& DeclarationRelationCoursSubstitut();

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
  // The read translates references into the courses, the resources, the
  // alternations, the weightings and the subjects, all read before; the
  // table's defaults read the alternations and the subjects only.
  bool ConversionLectureIsolee() const override { return true; }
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

IPtr<IServiceRelationAssouplissementMatiereRessource>
GetServiceRelationAssouplissementMatiereRessource(const TBaseXi* ABase);
IPtr<IServiceRelationAssouplissementMatiereRessource>
GetServiceRelationAssouplissementMatiereRessource(const TListeProxiesServicesInvocables& AListe);

// The place of the afternoon break: halfway between the end of the lunch
// break and the end of the day; none (false) when the day ends before the
// lunch break does.
bool PlaceRecreationApresMidi(uint32_t AFinDemiPension, uint32_t APlacesParJour, uint32_t& APlace);

// The stored tables of this unit, appended to AListe.
void AjouterDeclarationsRelations(TListeDeclarationsTables& AListe);

}  // namespace tessaron
