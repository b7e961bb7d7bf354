// The stored forms of the association tables of teachers and staff: main
// teachers of classes, inspectors' and teachers' disciplines, teachers'
// subjects, levels and poles, incompatible teachers, substitutes' subjects
// and the staff resources by kind, with the converter that links the staff
// of older files to every class.
#pragma once

#include <cstdint>

#include "database/DictionnaireConvertisseurs.h"
#include "foundation/objets/ObjetInterfacable.h"
#include "school/forms/core/FormeStockee.h"
#include "school/forms/core/NetXiScoType.h"
#include "school/model/people/TableSco_RelationPersonnelRessource.h"
#include "school/model/timetable/TableSco_RelationCoursRessource.h"

namespace tessaron {

class TBaseXiSco;

// --- Declarations of the tables (each built once).
const TDeclarationTableStockee& DeclarationRelationClassePP();
const TDeclarationTableStockee& DeclarationRelationInspecteurDiscipline();
const TDeclarationTableStockee& DeclarationRelationPersonnelRessource();
const TDeclarationTableStockee& DeclarationRelationProfesseurDiscipline();
const TDeclarationTableStockee& DeclarationRelationProfMatiere();
const TDeclarationTableStockee& DeclarationRelationProfNiveau();
const TDeclarationTableStockee& DeclarationRelationProfPoleDisciplinaire();
const TDeclarationTableStockee& DeclarationRelationProfsIncompatibles();
const TDeclarationTableStockee& DeclarationRelationRemplacantMatiere();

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

// The stored tables of this unit, appended to AListe.
void AjouterDeclarationsRelationsProfesseurs(TListeDeclarationsTables& AListe);

}  // namespace tessaron
