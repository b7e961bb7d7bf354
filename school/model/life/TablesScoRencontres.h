// The parent-teacher meeting tables: sessions, their classes, teachers and
// rooms, and the meetings with their subjects and responsible persons.
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "foundation/noyau/Chaine.h"
#include "foundation/noyau/TypesNumeriques.h"
#include "school/model/core/TableSco.h"
#include "school/model/core/TablesScoCommun.h"
#include "school/model/core/Type_Cours.h"
#include "valeurs/EnumeresModele.h"

namespace tessaron {

// One session of parent-teacher meetings. The table keeps the school year
// and the calendar periods it was created with.
enum TypeGenreChoixMatiereRencontre : uint8_t {
  GCMR_LaPlusEnseignee,
  GCMR_Toutes,
  GCMR_PreferentielleProf,
  GCMR_NMatieresNRencontres
};
TS_DECRIRE_ENUM(TypeGenreChoixMatiereRencontre, GCMR_LaPlusEnseignee, GCMR_Toutes, GCMR_PreferentielleProf,
                GCMR_NMatieresNRencontres)
enum TypeGenreChoixClasseRencontre : uint8_t { GCCR_SelonContexte, GCCR_ALaDateRencontre, GCCR_Toutes };
TS_DECRIRE_ENUM(TypeGenreChoixClasseRencontre, GCCR_SelonContexte, GCCR_ALaDateRencontre, GCCR_Toutes)
struct TypeSessionRencontre {
  uint32_t Ident = 0;
  UString Libelle;
  TDateTime Jour;
  uint32_t DebutSession = 0;
  uint32_t Duree = 0;
  uint32_t NumeroPeriodeCalendrier = 0;
  uint32_t DureeRencontreParDefaut = 0;
  uint32_t DureeInterRencontresProfesseurs = 0;
  uint32_t DureeInterRencontresResponsables = 0;
  bool DoublerDureeRencontreParDefaut = false;
  bool AvecCoursExceptionnels = false;
  bool AvecCoursGAEV = false;
  bool SansProfesseurAbsent = false;
  TypeGenreChoixMatiereRencontre ChoixMatiereRencontre = GCMR_LaPlusEnseignee;
  TypeGenreChoixClasseRencontre ChoixClasseRencontre = GCCR_SelonContexte;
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
  TS_CLASSE(TXiSessionRencontre, TXiSco<TypeSessionRencontre>)
  explicit TXiSessionRencontre(const TParametresAnnee* AAnnee = nullptr,
                               TXiClientServeur_* APeriodesCalendrier = nullptr)
      : FAnnee(AAnnee), FPeriodesCalendrier(APeriodesCalendrier) {}

  const TParametresAnnee* Annee() const { return FAnnee; }
  TXiClientServeur_* PeriodesCalendrier() const { return FPeriodesCalendrier; }

 protected:
  ~TXiSessionRencontre() override = default;

 private:
  const TParametresAnnee* FAnnee;
  TXiClientServeur_* FPeriodesCalendrier;
};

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
TS_DECRIRE_RECORD(TypeRencontre, (Ident, NumeroSessionRencontre, NumeroEleve, NumeroProfesseur, RaisonEchec, Place, Duree, NonUrgence, ValidationVoeuEleve, ValidationVoeuProf, Etat, VoeuEleve, VoeuProfesseur, EstExtraite, EstIndispensable, CreationManuelle))

// A meeting takes its minutes Place .. Place + Duree - 1 once imposed or placed.
inline bool RencontreEstPlacee(const TypeRencontre& ARencontre) {
  return ARencontre.Etat == TypeEtatCours::Impose || ARencontre.Etat == TypeEtatCours::Pose;
}
// 0 (both wishes indispensable) to 7 (any pair not ranked).
inline uint8_t PrioriteRencontre(const TypeRencontre& ARencontre) {
  return RangPrioriteRencontre(ARencontre.VoeuProfesseur, ARencontre.VoeuEleve);
}

// The walks below fill a caller's list (emptied first): once it has grown,
// they allocate nothing.
class TXiRencontre : public TXiSco<TypeRencontre> {
 public:
  TS_CLASSE(TXiRencontre, TXiSco<TypeRencontre>)
  TXiRencontre() { FIndexSessionProfesseur = CreerIndex(false, {u"NumeroSessionRencontre", u"NumeroProfesseur"}); }

  // The meetings of the teacher in the session, whatever their state,
  // ascending.
  void RencontresProfesseurSession(uint32_t ASession, uint32_t AProfesseur, std::vector<uint32_t>& ARencontres) {
    ARencontres.clear();
    TypeRencontre LCle;
    LCle.NumeroSessionRencontre = ASession;
    LCle.NumeroProfesseur = AProfesseur;
    TParcoursIndex p = DebutParcoursSurCle(FIndexSessionProfesseur, LCle, 2);
    while (p.Suivant()) {
      const TypeRencontre* r = TrouverArticle(p.NumeroCourant);
      if (!r || r->NumeroSessionRencontre != ASession || r->NumeroProfesseur != AProfesseur) break;
      ARencontres.push_back(p.NumeroCourant);
    }
  }

 protected:
  ~TXiRencontre() override = default;

 private:
  TIndexComparaison_* FIndexSessionProfesseur;
};

struct TypeRelationRencontreMatiere {
  uint32_t Ident = 0;
  uint32_t NumeroRencontre = 0;
  uint32_t NumeroMatiere = 0;
  uint32_t NumeroMatiereUtilisateur = 0;
};
TS_DECRIRE_RECORD(TypeRelationRencontreMatiere, (Ident, NumeroRencontre, NumeroMatiere, NumeroMatiereUtilisateur))
TS_TABLE_SCO_CHAMPS(RelationRencontreMatiere)
struct TypeRelationRencontreResponsable {
  uint32_t Ident = 0;
  uint32_t NumeroRencontre = 0;
  uint32_t NumeroResponsable = 0;
};
TS_DECRIRE_RECORD(TypeRelationRencontreResponsable, (Ident, NumeroRencontre, NumeroResponsable))

class TXiRelationRencontreResponsable : public TXiSco<TypeRelationRencontreResponsable> {
 public:
  TS_CLASSE(TXiRelationRencontreResponsable, TXiSco<TypeRelationRencontreResponsable>)
  TXiRelationRencontreResponsable() {
    FIndexRencontre = CreerIndex(false, {u"NumeroRencontre"});
    FIndexResponsable = CreerIndex(false, {u"NumeroResponsable"});
  }

  // The responsibles invited to the meeting, in the order of their
  // relations (a responsible related twice comes twice).
  void ResponsablesRencontre(uint32_t ARencontre, std::vector<uint32_t>& AResponsables) {
    AResponsables.clear();
    TypeRelationRencontreResponsable LCle;
    LCle.NumeroRencontre = ARencontre;
    TParcoursIndex p = DebutParcoursSurCle(FIndexRencontre, LCle, 1);
    while (p.Suivant()) {
      const TypeRelationRencontreResponsable* r = TrouverArticle(p.NumeroCourant);
      if (!r || r->NumeroRencontre != ARencontre) break;
      AResponsables.push_back(r->NumeroResponsable);
    }
  }
  // The meetings the responsible is invited to, of every session,
  // ascending and without repeats.
  void RencontresResponsable(uint32_t AResponsable, std::vector<uint32_t>& ARencontres) {
    ARencontres.clear();
    TypeRelationRencontreResponsable LCle;
    LCle.NumeroResponsable = AResponsable;
    TParcoursIndex p = DebutParcoursSurCle(FIndexResponsable, LCle, 1);
    while (p.Suivant()) {
      const TypeRelationRencontreResponsable* r = TrouverArticle(p.NumeroCourant);
      if (!r || r->NumeroResponsable != AResponsable) break;
      ARencontres.push_back(r->NumeroRencontre);
    }
    std::sort(ARencontres.begin(), ARencontres.end());
    ARencontres.erase(std::unique(ARencontres.begin(), ARencontres.end()), ARencontres.end());
  }

 protected:
  ~TXiRelationRencontreResponsable() override = default;

 private:
  TIndexComparaison_* FIndexRencontre;
  TIndexComparaison_* FIndexResponsable;
};

}  // namespace tessaron
