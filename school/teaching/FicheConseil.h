// The sheet of a class council: one row per participant of the sheet's
// councils (president, head teachers, teachers, classes, pupils, parents,
// other staff, rooms) with, for every place of the session, the councils
// the participant sits in, his unavailabilities, the mandatory hindering
// courses in his way, and a diagnostic byte. It lives in memory inside one
// service operation and never leaves the server.
//
// Every place written is a place of the session: a council, an
// unavailability or a course reaching past the session's places is clipped
// to them, a place outside them is never written.
#pragma once

#include <array>
#include <cstdint>
#include <list>
#include <vector>

#include "foundation/serialisation/InfoType.h"
#include "school/model/grading/Type_DiagnosticConseil.h"
#include "school/model/grading/Type_GenreConvocationConseil.h"
#include "valeurs/GenreRessource.h"

namespace tessaron {

class TBaseXiSco;

// The kinds of rows, in display order.
enum TypeGenreRubriqueConseil : uint8_t {
  RubPresidentConseil,
  RubProfPrincipalConseil,
  RubProfesseurConseil,
  RubClasseConseil,
  RubEleveConseil,
  RubParentDEleveConseil,
  RubAutreConseil,
  RubSalleConseil
};
TS_DECRIRE_ENUM(TypeGenreRubriqueConseil, RubPresidentConseil, RubProfPrincipalConseil,
                RubProfesseurConseil, RubClasseConseil, RubEleveConseil, RubParentDEleveConseil,
                RubAutreConseil, RubSalleConseil)
inline constexpr size_t KNombreGenresRubriqueConseil = 8;

// Words of Impossibilites: a council of the sheet is unavailable there; all
// of them are; a participant is; the low 24 bits count the rows whose
// participant sits in a council there.
inline constexpr uint32_t KImpossibleUnConseil = 1u << 30;
inline constexpr uint32_t KImpossibleTousConseils = 1u << 26;
inline constexpr uint32_t KImpossibleParticipant = 1u << 28;
inline constexpr uint32_t KMasqueDrapeauxImpossibilite = 0x7F000000u;
inline constexpr uint32_t KMasqueCompteImpossibilite = 0x00FFFFFFu;

struct TypeRubriqueConseil {
  uint32_t NumeroRessource = 0;  // 0: the title row of its kind
  int32_t Rang = 0;
  TypeGenreRubriqueConseil GenreRubriqueConseil = RubPresidentConseil;
  // The course resource's own kind (rows of course resources): a group or
  // a class part sits in a room row but is looked up as what it is.
  TypeGenreRessource GenreRessource = TypeGenreRessource::Professeur;
  int32_t NombreConseilsObligatoires = 0;
  int32_t NombreConseilsAssocies = 0;
  int32_t NombreBitsetsRubrique = 0;
  int32_t NombrePlacesRubrique = 0;
  // Per session place, the councils of the session the participant sits
  // in there, increasing.
  std::vector<std::vector<uint32_t>> KIVRubrique;
  // Bit p (bit p mod 32 of word p div 32): unavailable at session place p.
  std::vector<uint32_t> VoeuxRubrique;
  std::vector<uint32_t> ConseilsObligatoires;
  // Session places held by mandatory hindering courses, increasing.
  std::vector<uint32_t> CoursPrioritaires;
  std::vector<uint8_t> DiagnosticRubrique;  // one byte per session place
};

struct TypeFicheConseil {
  uint32_t DureeDesCours = 0;
  int32_t DureeSelection = 0;
  std::vector<uint32_t> Conseils;  // increasing
  uint32_t NombreRubriques = 0;
  // By kind, then Rang; a row goes after those of equal kind and Rang.
  std::list<TypeRubriqueConseil> ListeRubriques;
  std::array<int32_t, KNombreGenresRubriqueConseil> LignePremiereRubrique{};
  std::array<int32_t, KNombreGenresRubriqueConseil> NombreRubriquesDuGenre{};
  std::vector<uint32_t> NumerosClassesConseil;
  uint32_t NumeroSessionFiche = 0;
  uint32_t NombrePlacesSession = 0;
  std::vector<uint32_t> Impossibilites;  // one word per session place
  std::vector<uint8_t> DiagnosticFiche;
  bool DepassementNbMaxConseils = false;
  std::vector<uint32_t> NombreProfsOccupesBloquant;
  std::vector<uint32_t> NombreProfsOccupes;
};

// Frees what the sheet held and makes it the empty sheet of the session:
// one title row per kind.
void InitialiserFiche(TBaseXiSco* ABase, TypeFicheConseil& AFiche, uint32_t ANumeroSession);
// Frees every row and array.
void LibererFiche(TypeFicheConseil& AFiche);

// The row of the resource and kind gains APoids (mandatory weight too when
// AObligatoire), or is inserted in order.
void AjouterRubrique(TypeFicheConseil& AFiche, uint32_t ARessource, int32_t ARang,
                     TypeGenreRubriqueConseil AGenre, bool AObligatoire, int32_t APoids,
                     TypeGenreRessource AGenreRessource = TypeGenreRessource::Professeur);
// The reverse: a row whose weight drops to 0 goes.
void EnleverRubrique(TypeFicheConseil& AFiche, uint32_t ARessource, TypeGenreRubriqueConseil AGenre,
                     bool AObligatoire, int32_t APoids,
                     TypeGenreRessource AGenreRessource = TypeGenreRessource::Professeur);
// The row of the resource and kind, or null.
TypeRubriqueConseil* TrouverRubrique(TypeFicheConseil& AFiche, uint32_t ARessource,
                                     TypeGenreRubriqueConseil AGenre,
                                     TypeGenreRessource AGenreRessource);

// The council with its course's resources and its convocations; nothing
// for a council or course that is missing or already in the sheet.
void AjouterConseil(TBaseXiSco* ABase, TypeFicheConseil& AFiche, uint32_t AConseil,
                    bool ARecalculer);
void EnleverConseil(TBaseXiSco* ABase, TypeFicheConseil& AFiche, uint32_t AConseil,
                    bool ARecalculer);
// The councils' unavailabilities; with exactly one council, every row's
// councils, unavailabilities and hindering courses per place and its
// diagnostics.
void CalculerFiche(TBaseXiSco* ABase, TypeFicheConseil& AFiche);
// The sheet of the council alone, with every row's diagnostic over the
// council's placed interval and DepassementNbMaxConseils.
void EvaluerConseil(TBaseXiSco* ABase, uint32_t AConseil, TypeFicheConseil& AFiche);

// The byte of the row of a person convoked to the council under AGenre, at
// the council's first place, AND AMasque; 0 when the council's course is
// not placed, its place is outside the session's places, or the person is
// not convoked under that kind.
uint8_t ConflitSiObligatoire(TBaseXiSco* ABase, TypeGenreConvocationConseil AGenre,
                             uint32_t APersonne, const TypeDiagnosticsConseil& AMasque,
                             uint32_t AConseil);

// The same for a course resource (teacher, class, room) of the council. A
// resource not on the council's course yet gets its row in the sheet only,
// as the relation AObligatoire would give it: nothing is written to the
// base.
uint8_t ConflitSiObligatoireProfesseur(TBaseXiSco* ABase, TypeGenreRessource AGenre,
                                       uint32_t ARessource, const TypeDiagnosticsConseil& AMasque,
                                       uint32_t AConseil, bool AObligatoire = true);

// The council's place already holds the session's maximum of councils:
// the other placed councils of the session that meet its interval reach
// NbMaxConseils (never for a maximum of 0 or an unplaced council).
bool DepassementNbMaxConseils(TBaseXiSco* ABase, uint32_t AConseil);

}  // namespace tessaron
