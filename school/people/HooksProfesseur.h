// The hooks of the teacher service (ImplServiceSco_Professeur.cpp) written
// in their own units: the timetable constraints (ContraintesProfesseur.cpp)
// and the logins with the connection tracking (AuthentifiantsProfesseur.cpp).
// Each runs on the frame's call of one method; main thread only.
#pragma once

#include <cstdint>
#include <span>

#include "foundation/serialisation/Resultat.h"
#include "school/base/BaseXiSco.h"
#include "school/frame/ServiceDeclare.h"
#include "school/model/core/Type_GenreIndividuAuteur.h"
#include "school/model/people/TableSco_Authentifiant.h"
#include "school/model/people/TableSco_Professeur.h"
#include "service/base/ResultatOperationTableau.h"
#include "valeurs/Duree.h"

namespace tessaron {

namespace service_professeur {

// --- What every hook reads.

// The call's parameter of that name, as the frame holds it.
template <class T>
T& Valeur(TAppelDeclare& AAppel, const char16_t* ANom) {
  return *static_cast<T*>(AAppel.Parametre(ANom));
}
inline TypeProfesseur ProfesseurLu(const TAppelDeclare& AAppel) {
  return AAppel.Base->XiProfesseur()->Article(AAppel.Numero);
}
inline void EcrireProfesseur(const TAppelDeclare& AAppel, TypeProfesseur AProfesseur) {
  AAppel.Base->XiProfesseur()->Modifier(AAppel.Numero, AProfesseur);
}
// Raises "Modification impossible" (an EResultat).
[[noreturn]] void LeverModificationImpossible();

// --- Constraints.

// A constraint setter of that method (a scalar one or its array variant),
// the value corrected against the other limits and the grid.
THookDeclare HookContrainte(const char16_t* AMethode);
// The methods HookContrainte serves, scalar then array variant.
std::span<const char16_t* const> MethodesContraintes();
void ModifierJoursConcernesDemiPension(TAppelDeclare& AAppel);
void AjouterOuRetirerJoursDansJoursConcernesDemiPension(TAppelDeclare& AAppel);
void AffecterContraintesInitiales(TAppelDeclare& AAppel);
// The teachers sorted, each once, through the array setters in their
// order; a teacher that fails one step takes no part in the next.
IPtr<IResultat> ReInitialiserContraintesTableau(TBaseXiSco* ABase,
                                                std::span<const uint32_t> ATableauProfesseurs,
                                                TypeOptionOperationTableau AOption);
// A constraints record at the table's defaults; its number.
uint32_t CreerContraintesParDefaut(TBaseXiSco* ABase);

// --- Logins, shared with the staff.

// The initial login of kind AGenre of a person of that name in the
// population AConnexion (the staff and teachers', or the inspectors'): made
// through the logins' service, its number (0 for single sign-on, which has
// none).
uint32_t CreerAuthentifiantInitial(TBaseXiSco* ABase, UStringView ANom, UStringView APrenom,
                                   TypeGenreAuthentifiant AGenre,
                                   TypeGenreConnexion AConnexion = GConnex_PersonnelProfs);
// A caller's login record as the field of kind AGenre keeps it: that kind,
// the population of the field's holder.
TypeAuthentifiant AuthentifiantDuGenre(const TypeAuthentifiant& AModele,
                                       TypeGenreAuthentifiant AGenre,
                                       TypeGenreConnexion AConnexion = GConnex_PersonnelProfs);
// "Droits insuffisants" unless the caller is the person (AGenre, ANumero),
// an administrator, the server's own work or another service.
void RefuserAutreIndividu(TBaseXiSco* ABase, TypeGenreIndividuAuteur AGenre, uint32_t ANumero);
// The web password of that login and whether it is hidden, in a level of
// its own; "Modification impossible" when the number designates no login.
void ModifierMotDePasseDuLogin(TBaseXiSco* ABase, uint32_t AAuthentifiant,
                               const TypeMotDePasseChiffre& AMotDePasse, bool AMasquerLeMot);

// --- Logins.

// The initial login of kind AGenre made and its number stored in
// AProfesseur (single sign-on: none, the field cleared).
void DonnerAuthentifiantInitial(TBaseXiSco* ABase, TypeProfesseur& AProfesseur,
                                TypeGenreAuthentifiant AGenre);
// The web, workspace and grading-client logins the record does not hold.
void DonnerAuthentifiantsManquants(TBaseXiSco* ABase, TypeProfesseur& AProfesseur);
// The hook of each login, password and tracking method, by name; nil for
// another.
THookDeclare HookAuthentifiant(UStringView AMethode);
// The methods HookAuthentifiant serves, with whether each checks the
// teacher modifiable.
struct TMethodeAuthentifiant {
  const char16_t* Methode;
  bool ControleModifiable;
  bool Tableau;
};
std::span<const TMethodeAuthentifiant> MethodesAuthentifiants();
// The teacher's web password, by the teacher himself or an administrator
// (a teacher's connection naming another is refused "Droits
// insuffisants"), in a level of its own; "Modification impossible"
// without a web login.
void ModifierMotDePasseInternet(TBaseXiSco* ABase, uint32_t AProfesseur,
                                const TypeMotDePasseChiffre& AMotDePasse, bool AMasquerLeMot);
// Every given teacher's grading-client password emptied; the teachers
// without that login named in the result; the reset journalled without
// any login.
IPtr<IResultat> InitialiserMotDePasseTulvanexTableau(TBaseXiSco* ABase,
                                                     std::span<const uint32_t> ATableauProfesseurs);

// --- Disciplines and quotas (DisciplinesProfesseur.cpp).

// The service quota set (modifiable check), the quota given lowered to it
// when above.
void FixerQuotiteService(TBaseXiSco* ABase, uint32_t AProfesseur, TypeDuree AQuotite);
// Avant of the quota given's setters: never above the service quota.
void PlafonnerQuotiteRendue(TAppelDeclare& AAppel);
void ModifierQuotiteService(TAppelDeclare& AAppel);
void AjouterDiscipline(TAppelDeclare& AAppel);
// Arrays of different lengths: "Modification impossible".
void AjouterDisciplines(TAppelDeclare& AAppel);
// "Article inexistant" when the teacher does not teach the discipline.
void ModifierApportHoraireDiscipline(TAppelDeclare& AAppel);
// "Suppression impossible" when the teacher does not teach it.
void OterDiscipline(TAppelDeclare& AAppel);
void SubstituerDisciplines(TAppelDeclare& AAppel);
// Each discipline taken from the teacher under AOption, failures named by
// discipline; nil for an empty array.
IPtr<IResultat> OterDisciplines(TBaseXiSco* ABase, uint32_t AProfesseur,
                                std::span<const uint32_t> ADisciplines,
                                TypeOptionOperationTableau AOption);
// The preferred subject, with a relation to it made by hand and principal
// when the teacher has none (the empty subject: none made).
void ModifierMatierePref(TAppelDeclare& AAppel);

}  // namespace service_professeur
}  // namespace tessaron
