/*
 * Decides whose name a school-life record or request carries, taking it from the connected user
 * and falling back on what the caller passed. AuteurDeConnexion holds the central test: it gives
 * an author only for a teacher's or staff member's connection without the right to reserved
 * arguments. The public functions differ in what they answer when it gives none. The two DeLAppel
 * functions first check for a nested declared call, whose values pass through unchanged.
 */
#include "school/life/AuteurRequete.h"

#include "invocation/GestionUtilisateurConnecte.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/timetable/DroitsArgumentsCours.h"

namespace tessaron {

namespace {

// Users-base kinds of a connection (TypeContexteUtilisateurConnecte).
constexpr uint8_t KGenreConnexionProfesseur = 1;
constexpr uint8_t KGenreConnexionPersonnel = 2;

// The connection's own author when it is a teacher's or a staff member's
// that does not administer; false otherwise.
bool AuteurDeConnexion(TypeAuteurRequete& AAuteur) {
  IPtr<IGestionUtilisateurConnecte> LUtilisateur = GetGestionUtilisateurConnecte();
  if (!LUtilisateur || LUtilisateur->GetIdentConnexion() == 0) return false;
  switch (LUtilisateur->GetGenreUtilisateur()) {
    case KGenreConnexionProfesseur:
      AAuteur = {GIA_Professeur, LUtilisateur->GetIdentEtendu()};
      break;
    case KGenreConnexionPersonnel:
      AAuteur = {GIA_Personnel, LUtilisateur->GetIdentEtendu()};
      break;
    default:
      return false;
  }
  // AAuteur is already filled when this answers false, so callers must test the result before
  // using it.
  return !RequeteAutoriseeAArgumentsReserves();
}

}  // namespace

TypeAuteurRequete AuteurDeLaRequete() {
  TypeAuteurRequete LAuteur;
  if (!AuteurDeConnexion(LAuteur)) return {};
  return LAuteur;
}

TypeAuteurRequete AuteurImpose(TypeGenreIndividuAuteur AGenre, uint32_t ANumero) {
  TypeAuteurRequete LAuteur;
  if (AuteurDeConnexion(LAuteur)) return LAuteur;
  return {AGenre, ANumero};
}

uint32_t ProfesseurDeLaRequete(uint32_t ANumeroProfesseur) {
  TypeAuteurRequete LAuteur;
  // A staff connection also yields an author, but its number is no teacher's, so the number sent
  // stands.
  if (AuteurDeConnexion(LAuteur) && LAuteur.Genre == GIA_Professeur) return LAuteur.Numero;
  return ANumeroProfesseur;
}

TypeAuteurRequete AuteurDeLAppel(TypeGenreIndividuAuteur AGenre, uint32_t ANumero) {
  if (AppelDeclareImbrique()) return {AGenre, ANumero};
  return AuteurImpose(AGenre, ANumero);
}

bool AdministrateurDeLAppel(bool ADemande) {
  if (AppelDeclareImbrique()) return ADemande;
  IPtr<IGestionUtilisateurConnecte> LUtilisateur = GetGestionUtilisateurConnecte();
  if (!LUtilisateur || LUtilisateur->GetIdentConnexion() == 0) return ADemande;
  return RequeteAutoriseeAArgumentsReserves();
}

}  // namespace tessaron
