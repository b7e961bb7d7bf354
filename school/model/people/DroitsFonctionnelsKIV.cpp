// The profile and effective rights of a logged user.
#include "school/model/people/DroitsFonctionnelsKIV.h"

#include "database/BaseXiUTI.h"
#include "foundation/noyau/ChainesRessources.h"
#include "foundation/noyau/Format.h"
#include "foundation/objets/AdminJournal.h"
#include "school/model/people/TableSco_AutorisationProfesseur.h"
#include "school/model/people/TableSco_Professeur.h"
#include "school/model/settings/ParametresMonoposte.h"

namespace tessaron {

// Turns a stored profile into a rights record, then narrows a copy of it for the current
// connection. For a teacher, the table lookup hands over to DroitsDeProfilProfesseur, which alone
// chooses the fallback and journals it; for a users-base user, the group supplies the block and
// its mask. DroitsEffectifs leaves the profile untouched, so it can be run again from the same
// profile whenever the connection changes. Nothing is kept between calls.
TS_RESOURCESTRING(RS_ProfilProfesseurIlLisible,
                  u"Profil d'autorisation illisible pour le professeur %d : droits de secours");

namespace {

constexpr uint8_t CStatutAutoriseConsult = 2;
// The single-user switch that needs pupils, responsibles and courses.
constexpr size_t CInterrupteurDonneesScolaires = 7;

void JournaliserSecours(uint32_t ANumeroProfesseur) {
  // Without a journal the trace is dropped, and the teacher still gets his fallback rights.
  if (IPtr<IAdminJournalEvenement> j = GetAdminJournalEvenement())
    j->AjouterEvenement(
        u"TRACE", 2,
        Format(RS_ProfilProfesseurIlLisible, {static_cast<int64_t>(ANumeroProfesseur)}));
}

}  // namespace

TypeDroitsProfil DroitsProfilProfesseur(const TXiProfesseur* AProfesseurs,
                                        const TXiAutorisationProfesseur* AProfils,
                                        uint32_t ANumeroProfesseur) {
  TypeProfesseur p;
  // The tables are tested before the read, so a null one leads to the fallback with profile number
  // 0.
  if (!AProfesseurs || !AProfils || !AProfesseurs->Lire(ANumeroProfesseur, p))
    return DroitsDeProfilProfesseur(nullptr, 0, ANumeroProfesseur);
  TypeAutorisationProfesseur a;
  // A failed read passes null rather than the blank record, but the profile number is still
  // reported in the result.
  const bool lu = AProfils->Lire(p.NumeroAutorisation, a);
  return DroitsDeProfilProfesseur(lu ? &a.AutKiv : nullptr, p.NumeroAutorisation,
                                  ANumeroProfesseur);
}

TypeDroitsProfil DroitsDeProfilProfesseur(const std::vector<uint8_t>* AAutKiv,
                                          uint32_t ANumeroProfil, uint32_t ANumeroProfesseur) {
  TypeDroitsProfil r;
  r.NumeroProfil = ANumeroProfil;
  if (AAutKiv && !AAutKiv->empty()) {
    LireDroitsKIV(r.Droits, GA_Modif, *AAutKiv);
    return r;
  }
  // Failing closed would leave him without any right; the fallback is a
  // consultation-sized set, and the journal says so.
  ViderDroitsKIV(r.Droits);
  InitialiserDroitsProfKIV(r.Droits);
  r.Secours = true;
  JournaliserSecours(ANumeroProfesseur);
  return r;
}

TypeDroitsProfil DroitsProfilUtilisateur(TBaseXiUTI* ABase, uint32_t ANumeroUtilisateur,
                                         uint32_t AServeurDonnees) {
  TypeDroitsProfil r;
  if (!ABase || ANumeroUtilisateur == 0) return r;
  TypeGroupeUtilisateurs g;
  // This test precedes the supervisor's, so a supervisor without a group on this data server gets
  // empty rights too.
  if (ABase->Affectations()->LireGroupeUtilisateur(ANumeroUtilisateur, AServeurDonnees, g) == 0)
    return r;
  if (ANumeroUtilisateur == ABase->Utilisateurs()->NumeroSuperviseur()) {
    InitialiserDroitsKIV(r.Droits, GA_Admin);
    AjouterDroitsReservesKIV(r.Droits);
    return r;
  }
  // The group's kind serves as the mask, which keeps rights beyond that kind out of the result.
  LireDroitsKIV(r.Droits, g.Autorisations, g.Droits[GCM_KIV]);
  r.ProfilEnConsultation = g.Autorisations == GA_Consult;
  return r;
}

namespace {

TypeDroitsModeMonoposte DroitsMonoposte(const TypeConnexionDroits& AConnexion) {
  const TParametresMonoposte* m = AConnexion.Monoposte;
  // Access 1 or 2 takes that single-user's rights when the parameters exist, otherwise the
  // defaults, as does 0. Other values, such as the initial -1, get the complete mode.
  switch (AConnexion.NumeroAccesBaseConsult) {
    case 0:
      return DroitsModeParDefaut();
    case 1:
    case 2:
      return m ? DroitsUtilisateurMonoposte(
                     *m, static_cast<uint32_t>(AConnexion.NumeroAccesBaseConsult))
               : DroitsModeParDefaut();
    default:
      return DroitsModeComplets();
  }
}

}  // namespace

TypeDroitsKIV DroitsEffectifs(const TypeDroitsKIV& AProfil, bool ALogue,
                              const TypeConnexionDroits& AConnexion) {
  TypeDroitsKIV d;
  if (!ALogue) return d;
  d = AProfil;
  if (AConnexion.Statut == CStatutAutoriseConsult) {
    NormaliserDroitsKIV(d, GA_Consult);
    // A profile that is itself of the consultation kind skips the single-user restrictions below;
    // only the consultation mask applies to it.
    if (!AConnexion.ProfilEnConsultation) {
      TypeDroitsModeMonoposte p = DroitsMonoposte(AConnexion);
      // Index 7 is switch 8 counted from zero. It is turned off before the restriction, which
      // reads p.
      if (AConnexion.Monoposte && AConnexion.BaseSansDonneesScolaires)
        p.Droits[CInterrupteurDonneesScolaires] = false;
      RestreindreDroitsParOptionsKIV(d, p);
      if (AConnexion.HorsServeur) RetirerDroitsFixesAKIV(d);
    }
  } else if (AConnexion.ModeExclusif) {
    // Exclusive mode counts only outside a consultation connection, since that status is tested
    // first.
    RetirerDroitsFixesBKIV(d);
  }
  // Runs for every logged user, after either branch. The flag is true only when the option is set
  // and the users base is not the server's.
  RetirerDroitsGestionUtilisateursKIV(d, AConnexion.SansEnMonoposte && AConnexion.HorsServeur);
  return d;
}

}  // namespace tessaron
