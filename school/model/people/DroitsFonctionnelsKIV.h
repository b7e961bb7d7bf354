// The functional rights of a logged user, in two stages: the profile rights,
// computed once at his login from his teacher authorisation profile or from
// his users-base group on the current data server; and the effective rights,
// recomputed at every change of his connection status, which narrow the
// profile rights for a consultation connection and by the single-user
// rights of the base. The rights object (TDroitDeKIV) answers from the
// effective rights.
//
// Plain functions over the tables they are given; main thread only (the
// journal of the fallback goes through the service locator).
#pragma once

#include <cstdint>
#include <vector>

#include "school/model/people/DroitsKIV.h"

namespace tessaron {

class TBaseXiUTI;
class TParametresMonoposte;
class TXiAutorisationProfesseur;
class TXiProfesseur;

struct TypeDroitsProfil {
  TypeDroitsKIV Droits;
  // The user's group is of kind GA_Consult.
  bool ProfilEnConsultation = false;
  // The teacher's authorisation profile; 0 for a users-base user.
  uint32_t NumeroProfil = 0;
  // The teacher or his profile could not be read: the fallback rights.
  bool Secours = false;
};

// A teacher's rights: his authorisation profile's AutKiv within the
// modification mask. A teacher, a profile or an AutKiv that cannot be read
// gives the fallback rights (InitialiserDroitsProfKIV), journalled with the
// teacher's number.
TypeDroitsProfil DroitsProfilProfesseur(const TXiProfesseur* AProfesseurs,
                                        const TXiAutorisationProfesseur* AProfils,
                                        uint32_t ANumeroProfesseur);

// The same from the profile's AutKiv (nil: the teacher or his profile could
// not be read; an empty array is unreadable too).
TypeDroitsProfil DroitsDeProfilProfesseur(const std::vector<uint8_t>* AAutKiv,
                                          uint32_t ANumeroProfil, uint32_t ANumeroProfesseur);

// A users-base user's rights on data server AServeurDonnees: the
// supervisor record gets the administrator defaults and the reserved
// rights; another user his group's timetable rights within the mask of the
// group's kind; no group (or no users base) empty rights.
TypeDroitsProfil DroitsProfilUtilisateur(TBaseXiUTI* ABase, uint32_t ANumeroUtilisateur,
                                         uint32_t AServeurDonnees);

// What the effective rights depend on besides the profile.
struct TypeConnexionDroits {
  // TypeStatutConnection obtained; AutoriseConsult is 2.
  uint8_t Statut = 6;
  bool ProfilEnConsultation = false;
  // Which single-user rights a consultation connection takes (-1 none).
  int32_t NumeroAccesBaseConsult = -1;
  // The base's single-user parameters; nil without a base.
  const TParametresMonoposte* Monoposte = nullptr;
  // The base holds no pupil, no responsible or no normal course: the
  // single-user switch 8 goes.
  bool BaseSansDonneesScolaires = false;
  // The users base is not the server's.
  bool HorsServeur = false;
  // The option sans_en_monoposte of the group GestionUtilisateurs.
  bool SansEnMonoposte = false;
  // The application runs in exclusive mode (never in the server).
  bool ModeExclusif = false;
};

// The effective rights of a logged user (empty for one who is not logged).
TypeDroitsKIV DroitsEffectifs(const TypeDroitsKIV& AProfil, bool ALogue,
                              const TypeConnexionDroits& AConnexion);

}  // namespace tessaron
