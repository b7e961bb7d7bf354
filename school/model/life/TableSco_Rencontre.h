// The parent-teacher meetings: one pupil's family and one teacher in one
// session, with both wishes, a place and a length in minutes of the day
// (1440: not placed) and a placement state. Indexes, none unique (a pupil may
// meet a teacher twice in a session): 1 (session, pupil, teacher), 2 (pupil,
// session, teacher), 3 (teacher, session, pupil), 4 (session, extracted
// first, state, most urgent first). Pupil, teacher and session are
// required; the empty teacher is forbidden, so a meeting is stored only
// once its creator named a real one.
#pragma once

#include <cstdint>
#include <vector>

#include "foundation/noyau/TypesNumeriques.h"
#include "school/model/core/TableSco.h"
#include "school/model/core/Type_Cours.h"
#include "valeurs/EnumeresModele.h"

namespace tessaron {

class TXiProfesseur;
class TXiSessionRencontre;

struct TypeRencontre {
  uint32_t Ident = 0;
  uint32_t NumeroSessionRencontre = 0;
  uint32_t NumeroEleve = 0;
  uint32_t NumeroProfesseur = 0;
  uint32_t RaisonEchec = 0;
  uint32_t Place = 0;  // minutes from midnight, 1440: not placed
  uint32_t Duree = 0;  // minutes
  int32_t NonUrgence = 0;
  bool ValidationVoeuEleve = false;
  bool ValidationVoeuProf = false;
  TypeEtatCours Etat = TypeEtatCours::EnEchec;
  TypeVoeuRencontre VoeuEleve = TypeVoeuRencontre::Facultatif;
  TypeVoeuRencontre VoeuProfesseur = TypeVoeuRencontre::Facultatif;
  bool EstExtraite = false;
  bool EstIndispensable = false;
  bool CreationManuelle = false;
};
TS_DECRIRE_RECORD(TypeRencontre,
                  (Ident, NumeroSessionRencontre, NumeroEleve, NumeroProfesseur, RaisonEchec, Place,
                   Duree, NonUrgence, ValidationVoeuEleve, ValidationVoeuProf, Etat, VoeuEleve,
                   VoeuProfesseur, EstExtraite, EstIndispensable, CreationManuelle))

// The place value of a meeting not placed.
inline constexpr uint32_t KPlaceRencontreNonPlacee = 1440;

// A meeting takes its minutes Place .. Place + Duree - 1 once imposed or placed.
inline bool RencontreEstPlacee(const TypeRencontre& ARencontre) {
  return ARencontre.Etat == TypeEtatCours::Impose || ARencontre.Etat == TypeEtatCours::Pose;
}
// 0 (both wishes indispensable) to 7 (any pair not ranked).
inline uint8_t PrioriteRencontre(const TypeRencontre& ARencontre) {
  return RangPrioriteRencontre(ARencontre.VoeuProfesseur, ARencontre.VoeuEleve);
}

class TXiRencontre_Base : public TXiSco<TypeRencontre> {
 public:
  TS_CLASSE(TXiRencontre_Base, TXiSco<TypeRencontre>)
  // The pupils, teachers and sessions (none: not checked).
  explicit TXiRencontre_Base(TXiClientServeur_* AEleves = nullptr,
                             TXiProfesseur* AProfesseurs = nullptr,
                             TXiSessionRencontre* ASessions = nullptr);
  void DeclarerReferencements() override;
  void DeclarerValeursInterdites() override;

  TXiProfesseur* Professeurs() const { return FProfesseurs; }
  TXiSessionRencontre* Sessions() const { return FSessions; }
  TIndexComparaison_* IndexSessionEleveProfesseur() const { return FIndexSessionEleveProfesseur; }
  TIndexComparaison_* IndexEleveSessionProfesseur() const { return FIndexEleveSessionProfesseur; }
  TIndexComparaison_* IndexProfesseurSessionEleve() const { return FIndexProfesseurSessionEleve; }
  TIndexComparaison_* IndexSessionUrgence() const { return FIndexSessionUrgence; }

 protected:
  ~TXiRencontre_Base() override = default;

 private:
  TXiClientServeur_* FEleves;
  TXiProfesseur* FProfesseurs;
  TXiSessionRencontre* FSessions;
  TIndexComparaison_* FIndexSessionEleveProfesseur;
  TIndexComparaison_* FIndexEleveSessionProfesseur;
  TIndexComparaison_* FIndexProfesseurSessionEleve;
  TIndexComparaison_* FIndexSessionUrgence;
};

// The walks that fill a caller's list (emptied first) allocate nothing once
// it has grown: the engine calls them at every evaluation.
class TXiRencontre : public TXiRencontre_Base {
 public:
  TS_CLASSE(TXiRencontre, TXiRencontre_Base)
  using TXiRencontre_Base::TXiRencontre_Base;

  // Not placed (1440, to place), 5 minutes, both wishes wished and not
  // validated, indispensable, extracted, the empty teacher.
  void ValeursParDefaut(TypeRencontre& AEnregistrement) override;

  std::vector<uint32_t> ListerParEleve(uint32_t AEleve);
  std::vector<uint32_t> ListerParProfesseur(uint32_t AProfesseur);
  // Extracted first, then by state, then the most urgent first.
  std::vector<uint32_t> ListerParSession(uint32_t ASession);
  // By teacher (index 1).
  std::vector<uint32_t> ListerParEleveEtSession(uint32_t AEleve, uint32_t ASession);
  // The same meetings through index 2.
  std::vector<uint32_t> ListerParEleveDansSession(uint32_t AEleve, uint32_t ASession);
  // AProfesseur 0: whatever the teacher.
  std::vector<uint32_t> ListerParSessionEleveEtProfesseur(uint32_t ASession, uint32_t AEleve,
                                                          uint32_t AProfesseur);
  // By pupil (index 3).
  std::vector<uint32_t> ListerParProfesseurEtSession(uint32_t AProfesseur, uint32_t ASession);
  // The meetings of the teacher in the session, whatever their state, by pupil.
  void RencontresProfesseurSession(uint32_t ASession, uint32_t AProfesseur,
                                   std::vector<uint32_t>& ARencontres);

  // 0 when ANumero is no meeting.
  uint32_t GetNumeroProfesseur(uint32_t ANumero) const;
  // The day of the meeting's session; raises EExceptionArticleInexistant
  // when the meeting or its session does not exist.
  TDateTime GetJourSession(uint32_t ANumero) const;
  // The rank of the meeting's two wishes; raises EExceptionArticleInexistant
  // when ANumero is no meeting.
  int32_t CalculerNonUrgence(uint32_t ANumero) const;
  // Started at APlace, the meeting would end after the clock hour that
  // follows APlace; false when ANumero is no meeting or its session does not
  // exist.
  bool ChevaucheHeures(uint32_t ANumero, uint32_t APlace) const;
  // Placed and not within [APremiere, ADerniere]; false when not placed.
  bool EstPlaceeHorsIntervalle(uint32_t ANumero, uint32_t APremiere, uint32_t ADerniere) const;
  // Over the whole table.
  int32_t NombreRencontresIndispensables() const;

 protected:
  ~TXiRencontre() override = default;

 private:
  std::vector<uint32_t> Lister(TIndexComparaison_* AIndex, const TypeRencontre& ACle, int ANiveau);
};

}  // namespace tessaron
