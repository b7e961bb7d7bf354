// The stored forms of the teachers' functions, grades, teachers out of a
// restricted team, inspectors and disciplinary poles: their stored records,
// their current and older forms and their declarations.
#pragma once

#include <cstdint>

#include "school/forms/core/FormeStockee.h"
#include "school/forms/settings/FormesScoEtablissementsGroupesOutils.h"
#include "school/model/people/TableSco_FonctionProf.h"
#include "school/model/people/TableSco_Grade.h"
#include "school/model/people/TableSco_HorsEquipePedagogiqueRestreinte.h"
#include "school/model/people/TableSco_InspecteurPedagogique.h"
#include "school/model/people/TableSco_PoleDisciplinaire.h"

namespace tessaron {

// Declared by name only: the functions below use these types through references and IPtr, so units
// that include this header need not include the service interfaces.
struct TDeclarationTableStockee;
struct IServiceFonctionProf;
struct IServiceGrade;
struct IServicePoleDisciplinaire;

// The result can be empty when the base offers no such service; test it before use.
IPtr<IServiceFonctionProf> GetServiceFonctionProf(const TBaseXi* ABase);
IPtr<IServiceGrade> GetServiceGrade(const TBaseXi* ABase);
IPtr<IServicePoleDisciplinaire> GetServicePoleDisciplinaire(const TBaseXi* ABase);

// ============================ Stored records ==============================

// Functions, kinds of establishment and grades share their layout: an
// origin byte and a label.
struct TypeNetFonctionProf {
  uint32_t Ident = 0;
  // One byte in the file, converted to the enumeration in memory.
  uint8_t OrigineCreation = 0;
  UString Libelle;
};
TS_DECRIRE_RECORD(TypeNetFonctionProf, (Ident, OrigineCreation, Libelle))
struct TypeNetGrade {
  uint32_t Ident = 0;
  // The same layout as the functions above, but a type of its own, since each form is bound to one
  // stored record and one record in memory.
  uint8_t OrigineCreation = 0;
  UString Libelle;
};
TS_DECRIRE_RECORD(TypeNetGrade, (Ident, OrigineCreation, Libelle))

struct TypeNetHorsEquipePedagogiqueRestreinte {
  uint32_t Ident = 0;
  // This and the class below are mandatory references, translated on reading into record numbers.
  uint32_t IdentProfesseur = 0;
  uint32_t IdentClasse = 0;
  // Present in the current record only; the form before 24 sets it to false in memory.
  bool EstRemplacant = false;
};
TS_DECRIRE_RECORD(TypeNetHorsEquipePedagogiqueRestreinte,
                  (Ident, IdentProfesseur, IdentClasse, EstRemplacant))

struct TypeNetHorsEquipePedagogiqueRestreinteAvant2400 {
  // Describes files already written, so its fields must stay as they are. A new field goes into
  // the current record, with a further older form if needed.
  uint32_t Ident = 0;
  uint32_t IdentProfesseur = 0;
  uint32_t IdentClasse = 0;
};
TS_DECRIRE_RECORD(TypeNetHorsEquipePedagogiqueRestreinteAvant2400,
                  (Ident, IdentProfesseur, IdentClasse))

struct TypeNetInspecteurPedagogique {
  uint32_t Ident = 0;
  // A reference that may be absent, as are those to the CAS authentication, the import and the
  // contact details; the other two authentications are mandatory.
  uint32_t IdentCivilite = 0;
  UString Nom;
  UString Prenom;
  uint32_t IdentAuthentifiant = 0;
  uint32_t IdentAuthentifiantENT = 0;
  uint32_t IdentAuthentifiantCAS = 0;
  // The one field the record before 23 lacks. It stands before IdentCoordonnees and not at the
  // end, so the two layouts differ from this point on and the older one needs its own description.
  uint32_t IdentAuthentifiantImportENT = 0;
  uint32_t IdentCoordonnees = 0;
};
TS_DECRIRE_RECORD(TypeNetInspecteurPedagogique,
                  (Ident, IdentCivilite, Nom, Prenom, IdentAuthentifiant, IdentAuthentifiantENT,
                   IdentAuthentifiantCAS, IdentAuthentifiantImportENT, IdentCoordonnees))

struct TypeNetInspecteurPedagogiqueAvant23 {
  // The layout before 23, fixed by existing files. It matches the current one up to
  // IdentAuthentifiantCAS.
  uint32_t Ident = 0;
  uint32_t IdentCivilite = 0;
  UString Nom;
  UString Prenom;
  uint32_t IdentAuthentifiant = 0;
  uint32_t IdentAuthentifiantENT = 0;
  uint32_t IdentAuthentifiantCAS = 0;
  // Follows the CAS authentication directly here, where the current record has the import
  // reference in between.
  uint32_t IdentCoordonnees = 0;
};
TS_DECRIRE_RECORD(TypeNetInspecteurPedagogiqueAvant23,
                  (Ident, IdentCivilite, Nom, Prenom, IdentAuthentifiant, IdentAuthentifiantENT,
                   IdentAuthentifiantCAS, IdentCoordonnees))

struct TypeNetPoleDisciplinaire {
  uint32_t Ident = 0;
  // Tells the empty pole and the example poles from those made by users; the initial-record
  // creator searches on it first.
  uint8_t OrigineCreation = 0;
  UString Libelle;
  // Refers to a teacher, and may be absent.
  uint32_t IdentCoordinateur = 0;
};
TS_DECRIRE_RECORD(TypeNetPoleDisciplinaire, (Ident, OrigineCreation, Libelle, IdentCoordinateur))

TS_FORME_SCO_EG_SIMPLE(TNetFonctionProf, TypeFonctionProf, TypeNetFonctionProf)
TS_FORME_SCO_EG_SIMPLE(TNetGrade, TypeGrade, TypeNetGrade)
TS_FORME_SCO_EG_SIMPLE(TNetHorsEquipePedagogiqueRestreinte, TypeHorsEquipePedagogiqueRestreinte,
                       TypeNetHorsEquipePedagogiqueRestreinte)
TS_FORME_SCO_EG(TNetHorsEquipePedagogiqueRestreinteAvant2400, TypeHorsEquipePedagogiqueRestreinte,
                TypeNetHorsEquipePedagogiqueRestreinteAvant2400)
TS_FORME_SCO_EG_SIMPLE(TNetInspecteurPedagogique, TypeInspecteurPedagogique,
                       TypeNetInspecteurPedagogique)
TS_FORME_SCO_EG(TNetInspecteurPedagogiqueAvant23, TypeInspecteurPedagogique,
                TypeNetInspecteurPedagogiqueAvant23)
TS_FORME_SCO_EG_SIMPLE(TNetPoleDisciplinaire, TypePoleDisciplinaire, TypeNetPoleDisciplinaire)

// ============================== Declarations ===============================

const TDeclarationTableStockee& DeclarationFonctionProf();
// Like the other declarations here, returns one object built on the first call and shared by all
// callers.
const TDeclarationTableStockee& DeclarationGrade();
const TDeclarationTableStockee& DeclarationHorsEquipePedagogiqueRestreinte();
const TDeclarationTableStockee& DeclarationInspecteurPedagogique();
const TDeclarationTableStockee& DeclarationPoleDisciplinaire();

// The stored tables of this unit, appended to AListe.
void AjouterDeclarationsFonctionsGrades(TListeDeclarationsTables& AListe);

}  // namespace tessaron
