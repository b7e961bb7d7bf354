// The class-council tables: sessions and their timetables, councils,
// convocations, courses that clash or are kept, and unavailabilities.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "foundation/noyau/Chaine.h"
#include "foundation/noyau/TypesNumeriques.h"
#include "school/model/core/TableSco.h"
#include "school/model/core/TablesScoCommun.h"
#include "school/model/grading/Type_GenreConvocationConseil.h"
#include "school/model/grading/Type_ParticipantConseil.h"
#include "school/model/settings/DateEffet.h"
#include "school/model/structure/TableSco_LibelleHoraire.h"

namespace tessaron {

class TXiCours;
class TXiPeriodeNotation;

enum TypePrioriteCoursGenant : uint8_t { pcgObligatoire, pcgNonObligatoire, pcgAnnule };
TS_DECRIRE_ENUM(TypePrioriteCoursGenant, pcgObligatoire, pcgNonObligatoire, pcgAnnule)

struct TypeSessionConseil {
  uint32_t Ident = 0;
  UString Libelle;
  TDateTime DateDebut;
  TDateTime DateFin;
  uint32_t PlaceRelativeAEdT = 0;
  uint32_t PlacesParSequence = 0;
  uint32_t DureeParJour = 0;
  uint32_t JoursDansSession = 0;
  uint32_t PlacesDansSession = 0;
  uint32_t DureeParDefaut = 0;
  uint32_t NumeroPeriodeNotation = 0;
  uint32_t NbMaxConseils = 0;
  bool ProfsObligatoiresSurAjoutConseil = false;
  uint32_t NbMaxConseilParProfesseur = 0;
};
TS_DECRIRE_RECORD(TypeSessionConseil,
                  (Ident, Libelle, DateDebut, DateFin, PlaceRelativeAEdT, PlacesParSequence,
                   DureeParJour, JoursDansSession, PlacesDansSession, DureeParDefaut,
                   NumeroPeriodeNotation, NbMaxConseils, ProfsObligatoiresSurAjoutConseil,
                   NbMaxConseilParProfesseur))
// A session of class councils: a span of dates with a day grid of its own.
class TXiSessionConseil : public TXiSco<TypeSessionConseil> {
 public:
  TS_CLASSE(TXiSessionConseil, TXiSco<TypeSessionConseil>)
  // None owned; all outlive the table.
  TXiSessionConseil(const TParametresAnnee* AParametresAnnee,
                    const TParametresGrille* AParametresGrille,
                    TXiPeriodeNotation* APeriodesNotation);
  const TParametresAnnee* ParametresAnnee() const { return FParametresAnnee; }
  const TParametresGrille* ParametresGrille() const { return FParametresGrille; }
  TXiPeriodeNotation* PeriodesNotation() const { return FPeriodesNotation; }

  void DeclarerReferencements() override;
  // Starts today (the year's first date when today is outside the year),
  // ends a week later, its day after the timetable's, two sequences long.
  void ValeursParDefaut(TypeSessionConseil& AEnregistrement) override;

  std::vector<uint32_t> ListerSessionsDeLaPeriode(uint32_t ANumeroPeriodeNotation);
  // Between its first and its last day; raises EExceptionArticleInexistant
  // for a missing session.
  void GetDateEffet(uint32_t ANumeroSession, TypeDateEffet& ADateEffet);

 protected:
  ~TXiSessionConseil() override = default;

 private:
  const TParametresAnnee* FParametresAnnee;
  const TParametresGrille* FParametresGrille;
  TXiPeriodeNotation* FPeriodesNotation;
  TIndexComparaison_* FIndexLibelle;
  TIndexComparaison_* FIndexDateFin;
  TIndexComparaison_* FIndexPeriode;
};

struct TypeHoraireSession {
  uint32_t Ident = 0;
  uint32_t NumeroSession = 0;
  uint32_t PlaceDansJour = 0;
  TypePositionPlage PositionPlage = H_Debut;
  TDateTime Horaire = 0;
  std::array<bool, 2> AffichageHeure{};
};
TS_DECRIRE_RECORD(TypeHoraireSession,
                  (Ident, NumeroSession, PlaceDansJour, PositionPlage, Horaire, AffichageHeure))
// The clock time of the start or the end of a place of a session's day.
class TXiHoraireSession : public TXiSco<TypeHoraireSession> {
 public:
  TS_CLASSE(TXiHoraireSession, TXiSco<TypeHoraireSession>)
  explicit TXiHoraireSession(TXiSessionConseil* ASessions);

  void DeclarerReferencements() override;
  // Shown on screen and on print.
  void ValeursParDefaut(TypeHoraireSession& AEnregistrement) override;

  std::vector<uint32_t> ListerHorairesDeLaSession(uint32_t ANumeroSession);
  uint32_t ChercherHoraire(uint32_t ANumeroSession, uint32_t APlaceDansJour,
                           TypePositionPlage APosition);
  // 0 when the place has no time.
  TDateTime GetHoraire(uint32_t ANumeroSession, uint32_t APlaceDansJour,
                       TypePositionPlage APosition);

 protected:
  ~TXiHoraireSession() override = default;

 private:
  TXiSessionConseil* FSessions;
  TIndexComparaison_* FIndexPlace;
};

struct TypeIndisponibiliteParticipantConseil {
  uint32_t Ident = 0;
  uint32_t NumeroSession = 0;
  uint32_t PlaceDebut = 0;
  uint32_t PlaceFin = 0;
  TypeParticipantConseil GenreParticipant = PC_Professeur;
  uint32_t NumeroParticipant = 0;
};
TS_DECRIRE_RECORD(TypeIndisponibiliteParticipantConseil,
                  (Ident, NumeroSession, PlaceDebut, PlaceFin, GenreParticipant, NumeroParticipant))
// Session places [PlaceDebut, PlaceFin] in which a participant cannot sit.
class TXiIndisponibiliteParticipantConseil : public TXiSco<TypeIndisponibiliteParticipantConseil> {
 public:
  TS_CLASSE(TXiIndisponibiliteParticipantConseil, TXiSco<TypeIndisponibiliteParticipantConseil>)
  explicit TXiIndisponibiliteParticipantConseil(TXiSessionConseil* ASessions);

  void DeclarerReferencements() override;

  std::vector<uint32_t> ListerIndisponibilitesDuParticipant(uint32_t ANumeroParticipant,
                                                            TypeParticipantConseil AGenre);
  std::vector<uint32_t> ListerIndisponibilitesDeLaSession(uint32_t ANumeroSession);
  // Session 0: all of the participant's.
  std::vector<uint32_t> ListerIndisponibilitesDuParticipantDansSession(
      uint32_t ANumeroParticipant, TypeParticipantConseil AGenre, uint32_t ANumeroSession);

 protected:
  ~TXiIndisponibiliteParticipantConseil() override = default;

 private:
  TXiSessionConseil* FSessions;
  TIndexComparaison_* FIndexSession;
  TIndexComparaison_* FIndexParticipant;
};

struct TypeConseilDeClasse {
  uint32_t Ident = 0;
  uint32_t NumeroSession = 0;
  uint32_t NumeroCours = 0;
  TDateTime ClotureNotes = 0;
  TColor CouleurConseil = 0;
  bool EstExtrait = false;
};
TS_DECRIRE_RECORD(TypeConseilDeClasse,
                  (Ident, NumeroSession, NumeroCours, ClotureNotes, CouleurConseil, EstExtrait))
// The system colour of button faces.
inline constexpr TColor KCouleurConseilParDefaut = TColor(0xFF00000F);
// One council of one class in one session, carried by one course.
class TXiConseilDeClasse : public TXiSco<TypeConseilDeClasse> {
 public:
  TS_CLASSE(TXiConseilDeClasse, TXiSco<TypeConseilDeClasse>)
  TXiConseilDeClasse(TXiCours* ACours, TXiSessionConseil* ASessions);

  void DeclarerReferencements() override;
  // Extracted, in the colour of button faces.
  void ValeursParDefaut(TypeConseilDeClasse& AEnregistrement) override;

  // The class council of the council course; 0 when none.
  uint32_t ChercherParCours(uint32_t ACours);
  // Extracted ones first.
  std::vector<uint32_t> ListerConseilsDeLaSession(uint32_t ANumeroSession);
  // 0 for a missing council.
  uint32_t GetNumeroSession(uint32_t ANumeroConseil) const;
  uint32_t GetNumeroCours(uint32_t ANumeroConseil) const;

 protected:
  ~TXiConseilDeClasse() override = default;

 private:
  TXiCours* FCours;
  TXiSessionConseil* FSessions;
  TIndexComparaison_* FIndexSessionCours;
  TIndexComparaison_* FIndexCours;
  TIndexComparaison_* FIndexExtraits;
};

struct TypeConvocationConseil {
  uint32_t Ident = 0;
  uint32_t NumeroConseil = 0;
  TypeGenreConvocationConseil GenreConvoque = GCC_President;
  uint32_t NumeroConvoque = 0;
  bool EstObligatoire = false;
};
TS_DECRIRE_RECORD(TypeConvocationConseil,
                  (Ident, NumeroConseil, GenreConvoque, NumeroConvoque, EstObligatoire))
// A person summoned to a council; a council has at most one president.
class TXiConvocationConseil : public TXiSco<TypeConvocationConseil> {
 public:
  TS_CLASSE(TXiConvocationConseil, TXiSco<TypeConvocationConseil>)
  explicit TXiConvocationConseil(TXiConseilDeClasse* AConseils);

  void DeclarerReferencements() override;

  uint32_t ChercherConvocation(TypeGenreConvocationConseil AGenre, uint32_t ANumeroConvoque,
                               uint32_t ANumeroConseil);
  bool TrouverConvocation(TypeGenreConvocationConseil AGenre, uint32_t ANumeroConvoque,
                          uint32_t ANumeroConseil, uint32_t& ANumero);
  // The president first.
  std::vector<uint32_t> ListerConvocationsDuConseil(uint32_t ANumeroConseil);
  std::vector<uint32_t> ListerConvocationsDuConseilEtDuGenre(uint32_t ANumeroConseil,
                                                             TypeGenreConvocationConseil AGenre);
  std::vector<uint32_t> ListerConvocationsDuConvoque(uint32_t ANumeroConvoque,
                                                     TypeGenreConvocationConseil AGenre);
  std::vector<uint32_t> ListerConvocationsDuConvoqueDansSession(uint32_t ANumeroSession,
                                                                uint32_t ANumeroConvoque,
                                                                TypeGenreConvocationConseil AGenre);

 protected:
  ~TXiConvocationConseil() override = default;

 private:
  TypeModeIndexation ModeIndexConseil(const TypeConvocationConseil& A) const;

  TXiConseilDeClasse* FConseils;
  TIndexComparaison_* FIndexConvoque;
  TIndexComparaison_* FIndexConseil;
};

struct TypeCoursGenantSession {
  uint32_t Ident = 0;
  uint32_t NumeroSession = 0;
  uint32_t NumeroCours = 0;
  TypePrioriteCoursGenant Priorite = pcgObligatoire;
};
TS_DECRIRE_RECORD(TypeCoursGenantSession, (Ident, NumeroSession, NumeroCours, Priorite))
// A timetable course listed for a session, with its treatment during it.
class TXiCoursGenantSession : public TXiSco<TypeCoursGenantSession> {
 public:
  TS_CLASSE(TXiCoursGenantSession, TXiSco<TypeCoursGenantSession>)
  TXiCoursGenantSession(TXiCours* ACours, TXiSessionConseil* ASessions);

  void DeclarerReferencements() override;

  uint32_t ChercherCoursGenant(uint32_t ANumeroSession, uint32_t ANumeroCours);
  std::vector<uint32_t> ListerSessionsDuCours(uint32_t ANumeroCours);
  // By priority, then course.
  std::vector<uint32_t> ListerCoursGenantsDeLaSession(uint32_t ANumeroSession);
  std::vector<uint32_t> ListerNumerosCoursGenantsDeLaSession(uint32_t ANumeroSession);
  // pcgAnnule for a course without record in the session.
  TypePrioriteCoursGenant GetPrioriteCoursDansSession(uint32_t ANumeroCours,
                                                      uint32_t ANumeroSession);
  // Every course that is neither a council nor a father course.
  std::vector<uint32_t> ListerCoursPouvantGener();

 protected:
  ~TXiCoursGenantSession() override = default;

 private:
  TXiCours* FCours;
  TXiSessionConseil* FSessions;
  TIndexComparaison_* FIndexSessionCours;
  TIndexComparaison_* FIndexCoursSession;
  TIndexComparaison_* FIndexPriorite;
};

struct TypeIndisponibiliteConseil {
  uint32_t Ident = 0;
  uint32_t NumeroConseil = 0;
  uint32_t PlaceDebut = 0;
  uint32_t PlaceFin = 0;
};
TS_DECRIRE_RECORD(TypeIndisponibiliteConseil, (Ident, NumeroConseil, PlaceDebut, PlaceFin))
// Session places [PlaceDebut, PlaceFin] in which a council may not be placed.
class TXiIndisponibiliteConseil : public TXiSco<TypeIndisponibiliteConseil> {
 public:
  TS_CLASSE(TXiIndisponibiliteConseil, TXiSco<TypeIndisponibiliteConseil>)
  explicit TXiIndisponibiliteConseil(TXiConseilDeClasse* AConseils);

  void DeclarerReferencements() override;

  // By PlaceFin.
  std::vector<uint32_t> ListerIndisponibilitesDuConseil(uint32_t ANumeroConseil);
  std::vector<uint32_t> ListerIndisponibilitesDesConseilsDeLaSession(uint32_t ANumeroSession);

 protected:
  ~TXiIndisponibiliteConseil() override = default;

 private:
  TXiConseilDeClasse* FConseils;
  TIndexComparaison_* FIndexConseil;
};

struct TypeRelationConseilCoursMaintenu {
  uint32_t Ident = 0;
  uint32_t NumeroConseil = 0;
  uint32_t NumeroCoursMaintenu = 0;
};
TS_DECRIRE_RECORD(TypeRelationConseilCoursMaintenu, (Ident, NumeroConseil, NumeroCoursMaintenu))
// A course a council keeps although they overlap.
class TXiRelationConseilCoursMaintenu : public TXiSco<TypeRelationConseilCoursMaintenu> {
 public:
  TS_CLASSE(TXiRelationConseilCoursMaintenu, TXiSco<TypeRelationConseilCoursMaintenu>)
  TXiRelationConseilCoursMaintenu(TXiConseilDeClasse* AConseils, TXiCours* ACours);

  void DeclarerReferencements() override;

  std::vector<uint32_t> ListerRelationsDuConseil(uint32_t ANumeroConseil);
  std::vector<uint32_t> ListerRelationsDuCoursMaintenu(uint32_t ANumeroCours);
  std::vector<uint32_t> ListerCoursMaintenusDuConseil(uint32_t ANumeroConseil);

 protected:
  ~TXiRelationConseilCoursMaintenu() override = default;

 private:
  TXiConseilDeClasse* FConseils;
  TXiCours* FCours;
  TIndexComparaison_* FIndexConseil;
  TIndexComparaison_* FIndexCours;
};

}  // namespace tessaron
