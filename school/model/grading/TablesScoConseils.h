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
#include "school/model/structure/TableSco_LibelleHoraire.h"

namespace tessaron {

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
                  (Ident, Libelle, DateDebut, DateFin, PlaceRelativeAEdT, PlacesParSequence, DureeParJour, JoursDansSession, PlacesDansSession, DureeParDefaut, NumeroPeriodeNotation, NbMaxConseils, ProfsObligatoiresSurAjoutConseil, NbMaxConseilParProfesseur))
class TXiSessionConseil : public TXiSco<TypeSessionConseil> {
 public:
  TS_CLASSE(TXiSessionConseil, TXiSco<TypeSessionConseil>)
  TXiSessionConseil(const TParametresAnnee* AParametresAnnee,
                    const TParametresGrille* AParametresGrille,
                    TXiClientServeur_* APeriodesNotation)
      : FParametresAnnee(AParametresAnnee),
        FParametresGrille(AParametresGrille),
        FPeriodesNotation(APeriodesNotation) {}
  const TParametresAnnee* ParametresAnnee() const { return FParametresAnnee; }
  const TParametresGrille* ParametresGrille() const { return FParametresGrille; }
  TXiClientServeur_* PeriodesNotation() const { return FPeriodesNotation; }

 protected:
  ~TXiSessionConseil() override = default;

 private:
  const TParametresAnnee* FParametresAnnee;
  const TParametresGrille* FParametresGrille;
  TXiClientServeur_* FPeriodesNotation;
};


struct TypeHoraireSession {
  uint32_t Ident = 0;
  uint32_t NumeroSession = 0;
  uint32_t PlaceDansJour = 0;
  TypePositionPlage PositionPlage = H_Debut;
  TDateTime Horaire = 0;
  std::array<bool, 2> AffichageHeure{};
};
TS_DECRIRE_RECORD(TypeHoraireSession, (Ident, NumeroSession, PlaceDansJour, PositionPlage, Horaire, AffichageHeure))
class TXiHoraireSession : public TXiSco<TypeHoraireSession> {
 public:
  TS_CLASSE(TXiHoraireSession, TXiSco<TypeHoraireSession>)
  TXiHoraireSession() = default;

 protected:
  ~TXiHoraireSession() override = default;
};


struct TypeIndisponibiliteParticipantConseil {
  uint32_t Ident = 0;
  uint32_t NumeroSession = 0;
  uint32_t PlaceDebut = 0;
  uint32_t PlaceFin = 0;
  TypeParticipantConseil GenreParticipant = PC_Professeur;
  uint32_t NumeroParticipant = 0;
};
TS_DECRIRE_RECORD(TypeIndisponibiliteParticipantConseil, (Ident, NumeroSession, PlaceDebut, PlaceFin, GenreParticipant, NumeroParticipant))
class TXiIndisponibiliteParticipantConseil : public TXiSco<TypeIndisponibiliteParticipantConseil> {
 public:
  TS_CLASSE(TXiIndisponibiliteParticipantConseil, TXiSco<TypeIndisponibiliteParticipantConseil>)
  TXiIndisponibiliteParticipantConseil() = default;

 protected:
  ~TXiIndisponibiliteParticipantConseil() override = default;
};


struct TypeConseilDeClasse {
  uint32_t Ident = 0;
  uint32_t NumeroSession = 0;
  uint32_t NumeroCours = 0;
  TDateTime ClotureNotes = 0;
  TColor CouleurConseil = 0;
};
TS_DECRIRE_RECORD(TypeConseilDeClasse, (Ident, NumeroSession, NumeroCours, ClotureNotes, CouleurConseil))
class TXiConseilDeClasse : public TXiSco<TypeConseilDeClasse> {
 public:
  TS_CLASSE(TXiConseilDeClasse, TXiSco<TypeConseilDeClasse>)
  TXiConseilDeClasse()
      : FIndexCours(CreerIndex(false, {u"NumeroCours"})) {}

  // The class council of the council course; 0 when none.
  uint32_t ChercherParCours(uint32_t ACours) {
    TypeConseilDeClasse c;
    c.NumeroCours = ACours;
    return FIndexCours->Chercher(&c, 1);
  }

 protected:
  ~TXiConseilDeClasse() override = default;

 private:
  TIndexComparaison_* FIndexCours;
};


struct TypeConvocationConseil {
  uint32_t Ident = 0;
  uint32_t NumeroConseil = 0;
  TypeGenreConvocationConseil GenreConvoque = GCC_President;
  uint32_t NumeroConvoque = 0;
  bool EstObligatoire = false;
};
TS_DECRIRE_RECORD(TypeConvocationConseil, (Ident, NumeroConseil, GenreConvoque, NumeroConvoque, EstObligatoire))
class TXiConvocationConseil : public TXiSco<TypeConvocationConseil> {
 public:
  TS_CLASSE(TXiConvocationConseil, TXiSco<TypeConvocationConseil>)
  TXiConvocationConseil() = default;

 protected:
  ~TXiConvocationConseil() override = default;
};


struct TypeCoursGenantSession {
  uint32_t Ident = 0;
  uint32_t NumeroSession = 0;
  uint32_t NumeroCours = 0;
  TypePrioriteCoursGenant Priorite = pcgObligatoire;
};
TS_DECRIRE_RECORD(TypeCoursGenantSession, (Ident, NumeroSession, NumeroCours, Priorite))
class TXiCoursGenantSession : public TXiSco<TypeCoursGenantSession> {
 public:
  TS_CLASSE(TXiCoursGenantSession, TXiSco<TypeCoursGenantSession>)
  TXiCoursGenantSession() = default;

 protected:
  ~TXiCoursGenantSession() override = default;
};


struct TypeIndisponibiliteConseil {
  uint32_t Ident = 0;
  uint32_t NumeroConseil = 0;
  uint32_t PlaceDebut = 0;
  uint32_t PlaceFin = 0;
};
TS_DECRIRE_RECORD(TypeIndisponibiliteConseil, (Ident, NumeroConseil, PlaceDebut, PlaceFin))
class TXiIndisponibiliteConseil : public TXiSco<TypeIndisponibiliteConseil> {
 public:
  TS_CLASSE(TXiIndisponibiliteConseil, TXiSco<TypeIndisponibiliteConseil>)
  TXiIndisponibiliteConseil() = default;

 protected:
  ~TXiIndisponibiliteConseil() override = default;
};

struct TypeRelationConseilCoursMaintenu {
  uint32_t Ident = 0;
  uint32_t NumeroConseil = 0;
  uint32_t NumeroCoursMaintenu = 0;
};
TS_DECRIRE_RECORD(TypeRelationConseilCoursMaintenu, (Ident, NumeroConseil, NumeroCoursMaintenu))
class TXiRelationConseilCoursMaintenu : public TXiSco<TypeRelationConseilCoursMaintenu> {
 public:
  TS_CLASSE(TXiRelationConseilCoursMaintenu, TXiSco<TypeRelationConseilCoursMaintenu>)
  TXiRelationConseilCoursMaintenu() = default;

 protected:
  ~TXiRelationConseilCoursMaintenu() override = default;
};

}  // namespace tessaron
