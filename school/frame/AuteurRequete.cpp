/*
 * Decides whose name a call writes or acts under. AuteurDeConnexion turns a teacher's or staff
 * member's connection into an author; when it answers false, the functions built on it fall back
 * on the values passed in, or on the default author. The DeLAppel variants test
 * AppelDeclareImbrique first, so one declared service calling another keeps the author it passes
 * on. Nothing is stored here between calls.
 */
#include "school/frame/AuteurRequete.h"

#include "invocation/GestionUtilisateurConnecte.h"
#include "school/base/BaseXiSco.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/timetable/DroitsArgumentsCours.h"
#include "school/model/people/TableSco_Personnel.h"
#include "school/model/people/TableSco_Professeur.h"

namespace tessaron {

namespace {

// Users-base kinds of a connection (TypeContexteUtilisateurConnecte).
constexpr uint8_t KGenreConnexionProfesseur = 1;
constexpr uint8_t KGenreConnexionPersonnel = 2;

// The record of that Ident in the table; 0 without a table or a record.
uint32_t NumeroDIdent(TXiClientServeur_* ATable, uint32_t AIdent) {
  return ATable && AIdent != 0 ? ATable->GetNumeroParIdent(AIdent) : 0;
}

// The connection's own author when it is a teacher's or a staff member's
// that does not administer; false otherwise.
bool AuteurDeConnexion(TBaseXiSco* ABase, TypeAuteurRequete& AAuteur) {
  IPtr<IGestionUtilisateurConnecte> LUtilisateur = GetGestionUtilisateurConnecte();
  if (!LUtilisateur || LUtilisateur->GetIdentConnexion() == 0) return false;
  const uint32_t LIdent = LUtilisateur->GetIdentEtendu();
  switch (LUtilisateur->GetGenreUtilisateur()) {
    case KGenreConnexionProfesseur:
      // The genre stays even when the number comes back 0: a teacher whose Ident the base does not
      // hold is written as (GIA_Professeur, 0), not as the author the client named.
      AAuteur = {GIA_Professeur, NumeroDIdent(ABase ? ABase->XiProfesseur() : nullptr, LIdent)};
      break;
    case KGenreConnexionPersonnel:
      AAuteur = {GIA_Personnel, NumeroDIdent(ABase ? ABase->XiPersonnel() : nullptr, LIdent)};
      break;
    default:
      return false;
  }
  // Tested last, so AAuteur may already be filled when the answer is false; callers must then
  // ignore it, which is why AuteurDeLaRequete returns a fresh {}.
  return !RequeteAutoriseeAArgumentsReserves();
}

}  // namespace

TypeAuteurRequete AuteurDeLaRequete(TBaseXiSco* ABase) {
  TypeAuteurRequete LAuteur;
  if (!AuteurDeConnexion(ABase, LAuteur)) return {};
  return LAuteur;
}

TypeAuteurRequete AuteurImpose(TBaseXiSco* ABase, TypeGenreIndividuAuteur AGenre,
                               uint32_t ANumero) {
  TypeAuteurRequete LAuteur;
  if (AuteurDeConnexion(ABase, LAuteur)) return LAuteur;
  return {AGenre, ANumero};
}

uint32_t ProfesseurDeLaRequete(TBaseXiSco* ABase, uint32_t ANumeroProfesseur) {
  TypeAuteurRequete LAuteur;
  // The genre has to be tested too: a staff member's connection also answers true, but its number
  // belongs to the Personnel table.
  if (AuteurDeConnexion(ABase, LAuteur) && LAuteur.Genre == GIA_Professeur) return LAuteur.Numero;
  return ANumeroProfesseur;
}

TypeAuteurRequete AuteurDeLAppel(TBaseXiSco* ABase, TypeGenreIndividuAuteur AGenre,
                                 uint32_t ANumero) {
  // With a connection of teacher 12, a direct call naming 40 gives 12, while a nested call naming
  // 40 gives 40.
  if (AppelDeclareImbrique()) return {AGenre, ANumero};
  return AuteurImpose(ABase, AGenre, ANumero);
}

uint32_t ProfesseurDeLAppel(TBaseXiSco* ABase, uint32_t ANumeroProfesseur) {
  if (AppelDeclareImbrique()) return ANumeroProfesseur;
  return ProfesseurDeLaRequete(ABase, ANumeroProfesseur);
}

bool AdministrateurDeLAppel(bool ADemande) {
  if (AppelDeclareImbrique()) return ADemande;
  IPtr<IGestionUtilisateurConnecte> LUtilisateur = GetGestionUtilisateurConnecte();
  // Without a connection there is no right to consult, so ADemande stands; past this line it is no
  // longer read, and a true sent without the right becomes false.
  if (!LUtilisateur || LUtilisateur->GetIdentConnexion() == 0) return ADemande;
  return RequeteAutoriseeAArgumentsReserves();
}

}  // namespace tessaron
