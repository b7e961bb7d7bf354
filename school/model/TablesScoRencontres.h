// The parent-teacher meeting tables: sessions, their classes, teachers and
// rooms, and the meetings with their subjects and responsible persons.
#pragma once

#include <cstdint>

#include "foundation/noyau/Chaine.h"
#include "foundation/noyau/TypesNumeriques.h"
#include "school/model/TableSco.h"
#include "school/model/TablesScoCommun.h"
#include "school/model/Type_Cours.h"
#include "valeurs/EnumeresModele.h"

namespace tessaron {

// One session of parent-teacher meetings. The table keeps the school year
// and the calendar periods it was created with.
enum TypeGenreChoixMatiereRencontre : uint8_t {
  // Enumerators are numbered from 0 by position, so GCMR_Toutes is 1 and GCMR_NMatieresNRencontres
  // is 3. Inserting or reordering one shifts the number of those after it, which matters wherever
  // the one-byte value is kept as a number.
  GCMR_LaPlusEnseignee,
  GCMR_Toutes,
  GCMR_PreferentielleProf,
  GCMR_NMatieresNRencontres
};
// The names are listed again by hand, so a change to the enum has to be repeated here.
TS_DECRIRE_ENUM(TypeGenreChoixMatiereRencontre, GCMR_LaPlusEnseignee, GCMR_Toutes, GCMR_PreferentielleProf,
                GCMR_NMatieresNRencontres)
enum TypeGenreChoixClasseRencontre : uint8_t { GCCR_SelonContexte, GCCR_ALaDateRencontre, GCCR_Toutes };
// Both enums are unscoped and put their names straight into the namespace, so the prefixes keep
// the two Toutes apart. Their values differ too: GCCR_Toutes is 2 while GCMR_Toutes is 1, so the
// numbers are not interchangeable.
TS_DECRIRE_ENUM(TypeGenreChoixClasseRencontre, GCCR_SelonContexte, GCCR_ALaDateRencontre, GCCR_Toutes)
struct TypeSessionRencontre {
  uint32_t Ident = 0;
  UString Libelle;
  TDateTime Jour;
  uint32_t DebutSession = 0;
  uint32_t Duree = 0;
  uint32_t NumeroPeriodeCalendrier = 0;
  // Each meeting row has its own Duree, so a new default here does not by itself alter meetings
  // that already exist.
  uint32_t DureeRencontreParDefaut = 0;
  uint32_t DureeInterRencontresProfesseurs = 0;
  uint32_t DureeInterRencontresResponsables = 0;
  // Kept as a separate flag: setting it leaves the stored default duration unchanged, so code that
  // needs the effective length has to read both fields.
  bool DoublerDureeRencontreParDefaut = false;
  bool AvecCoursExceptionnels = false;
  bool AvecCoursGAEV = false;
  bool SansProfesseurAbsent = false;
  TypeGenreChoixMatiereRencontre ChoixMatiereRencontre = GCMR_LaPlusEnseignee;
  TypeGenreChoixClasseRencontre ChoixClasseRencontre = GCCR_SelonContexte;
  // The wishes have a switch with a start and an end date, whereas the planning below has a switch
  // and a start date only.
  bool PublicationDesiderata = false;
  TDateTime DebutPublicationDesiderata;
  TDateTime FinPublicationDesiderata;
  bool PublicationPlanning = false;
  TDateTime DebutPublicationPlanning;
};
TS_DECRIRE_RECORD(TypeSessionRencontre,
                  (Ident, Libelle, Jour, DebutSession, Duree, NumeroPeriodeCalendrier, DureeRencontreParDefaut,
                   DureeInterRencontresProfesseurs, DureeInterRencontresResponsables,
                   DoublerDureeRencontreParDefaut, AvecCoursExceptionnels, AvecCoursGAEV, SansProfesseurAbsent,
                   ChoixMatiereRencontre, ChoixClasseRencontre, PublicationDesiderata,
                   DebutPublicationDesiderata, FinPublicationDesiderata, PublicationPlanning,
                   DebutPublicationPlanning))

class TXiSessionRencontre : public TXiSco<TypeSessionRencontre> {
 public:
  // Unlike the macro-declared tables below, this one is written out because it carries two
  // pointers besides its rows. Both are set in the constructor and have no setter, and both
  // default to null.
  TS_CLASSE(TXiSessionRencontre, TXiSco<TypeSessionRencontre>)
  explicit TXiSessionRencontre(const TParametresAnnee* AAnnee = nullptr,
                               TXiClientServeur_* APeriodesCalendrier = nullptr)
      : FAnnee(AAnnee), FPeriodesCalendrier(APeriodesCalendrier) {}

  // May return null, as may PeriodesCalendrier. The year is handed out read-only, while the
  // periods table can be modified through its pointer.
  const TParametresAnnee* Annee() const { return FAnnee; }
  TXiClientServeur_* PeriodesCalendrier() const { return FPeriodesCalendrier; }

 protected:
  // Being protected, it prevents outside code from deleting a table directly or declaring one as a
  // local variable.
  ~TXiSessionRencontre() override = default;

 private:
  // Neither pointer is owned: the defaulted destructor frees nothing, so both objects must outlive
  // any use made of them through this table.
  const TParametresAnnee* FAnnee;
  TXiClientServeur_* FPeriodesCalendrier;
};

// A link row pairing one class with one session, so a session held for three classes takes three
// rows.
struct TypeRelationClasseSessionRencontre {
  uint32_t Ident = 0;
  uint32_t NumeroClasse = 0;
  uint32_t NumeroSession = 0;
};
TS_DECRIRE_RECORD(TypeRelationClasseSessionRencontre, (Ident, NumeroClasse, NumeroSession))
TS_TABLE_SCO_CHAMPS(RelationClasseSessionRencontre)
struct TypeRelationSessionRencontreProfSalle {
  uint32_t Ident = 0;
  uint32_t NumeroProfesseur = 0;
  uint32_t NumeroSalle = 0;
  // The room is tied to the teacher within a session, so the same teacher can have a different
  // room in another session.
  uint32_t NumeroSessionRencontre = 0;
};
TS_DECRIRE_RECORD(TypeRelationSessionRencontreProfSalle, (Ident, NumeroProfesseur, NumeroSalle, NumeroSessionRencontre))
TS_TABLE_SCO_CHAMPS(RelationSessionRencontreProfSalle)
// A meeting of a pupil's family with a teacher, at its place in the session's grid.
struct TypeRencontre {
  uint32_t Ident = 0;
  uint32_t NumeroSessionRencontre = 0;
  uint32_t NumeroEleve = 0;
  uint32_t NumeroProfesseur = 0;
  uint32_t RaisonEchec = 0;
  uint32_t Place = 0;
  uint32_t Duree = 0;
  // The only signed number in the row. Compared directly with a uint32_t, -1 would convert to
  // 4294967295, so cast with care.
  int32_t NonUrgence = 0;
  bool ValidationVoeuEleve = false;
  bool ValidationVoeuProf = false;
  // A new meeting starts out as failed, with RaisonEchec at 0, until other code sets its state.
  TypeEtatCours Etat = TypeEtatCours::EnEchec;
  // The family's and the teacher's wishes are held separately, each with its own validation flag,
  // and both start as optional.
  TypeVoeuRencontre VoeuEleve = TypeVoeuRencontre::Facultatif;
  TypeVoeuRencontre VoeuProfesseur = TypeVoeuRencontre::Facultatif;
  bool EstExtraite = false;
  bool EstIndispensable = false;
  bool CreationManuelle = false;
};
TS_DECRIRE_RECORD(TypeRencontre, (Ident, NumeroSessionRencontre, NumeroEleve, NumeroProfesseur, RaisonEchec, Place, Duree, NonUrgence, ValidationVoeuEleve, ValidationVoeuProf, Etat, VoeuEleve, VoeuProfesseur, EstExtraite, EstIndispensable, CreationManuelle))
TS_TABLE_SCO_CHAMPS(Rencontre)

struct TypeRelationRencontreMatiere {
  uint32_t Ident = 0;
  // Subjects sit in their own rows rather than in the meeting, so a meeting about two subjects has
  // two rows sharing this number.
  uint32_t NumeroRencontre = 0;
  uint32_t NumeroMatiere = 0;
  uint32_t NumeroMatiereUtilisateur = 0;
};
TS_DECRIRE_RECORD(TypeRelationRencontreMatiere, (Ident, NumeroRencontre, NumeroMatiere, NumeroMatiereUtilisateur))
TS_TABLE_SCO_CHAMPS(RelationRencontreMatiere)
struct TypeRelationRencontreResponsable {
  uint32_t Ident = 0;
  uint32_t NumeroRencontre = 0;
  // One responsible person per row, so a meeting attended by two of them needs two rows with the
  // same NumeroRencontre.
  uint32_t NumeroResponsable = 0;
};
TS_DECRIRE_RECORD(TypeRelationRencontreResponsable, (Ident, NumeroRencontre, NumeroResponsable))
TS_TABLE_SCO_CHAMPS(RelationRencontreResponsable)

}  // namespace tessaron
