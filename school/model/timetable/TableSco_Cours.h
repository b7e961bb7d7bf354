// The courses table: one row per course of the school base, with its place
// and length in the weekly grid, its weeks, subject, weighting, alternation,
// modality, calendar and site, its status and placement state, and for a
// complex course its link to a father course. Resources are attached by the
// course-resource relations, never in the row.
//
// A son course (Parente CoursFils) points at its father (NumeroCoursPere);
// its Place is relative to the father's, and it answers its father's
// placement state and printing options. A chain of fathers that comes back
// to a course it has passed (a course its own father, two courses fathers of
// each other) answers as an absent course does.
//
// Beside its rows the table keeps the highest course identifier given so
// far; transaction levels do not save it and Vider leaves it, so that a
// rollback leaves a gap rather than giving a value twice.
#pragma once

#include <cstdint>
#include <vector>

#include "foundation/noyau/TypesNumeriques.h"
#include "school/model/core/TableSco.h"
#include "school/model/core/Type_Cours.h"
#include "valeurs/Domaine.h"
#include "valeurs/EnumeresModele.h"

namespace tessaron {

class TXiAlternance;
class TXiCalendrier;
class TXiLibelleCours;
class TXiMatiere;
class TXiModalite;
class TXiPonderation;

struct TypeCours {
  uint32_t Ident = 0;
  TypeStatutCours StatutCours = TypeStatutCours::EnseignementNormal;
  // First place in the grid; for a son course, relative to its father.
  uint32_t Place = 0;
  uint32_t Duree = 0;
  TypeGenrePeriode Periode = TypeGenrePeriode::SemaineA;
  TypeDomaine DomaineCours;
  TypeDomaine DomainePotentiel;
  TypeParenteCours Parente = TypeParenteCours::CoursSimple;
  uint32_t NumeroCoursPere = 0;
  bool DansDomaine = false;
  TypeChoixSemaine ChoixSemaine;
  int32_t ValeurTri1 = 0;
  int32_t ValeurTri2 = 0;
  uint32_t AnciennePlace = 0;
  uint32_t NumeroLibelle = 0;
  bool EstExtrait = false;
  TypeEtatCours Etat = TypeEtatCours::EnEchec;
  TypeSmallSet Familles;
  TypeRaisonEchec RaisonEchec = TypeRaisonEchec::Indetermine;
  uint32_t NumeroServiceEVS = 0;
  TypeModeRepartition ModeRepartition = TypeModeRepartition::Aucun;
  TypeModeRepartition ModeRepartitionReel = TypeModeRepartition::Aucun;
  TypeHomogeneiteCours Homogeneite;
  uint32_t IdentifiantCours = 0;
  TypeModaliteDElection ModaliteDElection = TypeModaliteDElection::SansModalite;
  bool AvecInterClasse = false;
  TypeInfosCours InfosCours;
  TDateTime DerniereModif;
  bool Fractionnable = false;
  uint32_t NumeroMatiere = 0;
  uint32_t NumeroSite = 0;
  uint32_t NumeroPonderation = 0;
  uint32_t NumeroAlternance = 0;
  uint32_t NumeroModalite = 0;
  uint32_t NumeroCalendrier = 0;
  bool AlternanceAutomatique = false;
  bool CoursFilsVolatiles = false;
  TypeStatusExportationMalVero StatusExportationMalVero = SMv_ExporterNotation;
  TypeStatutExportationSTSWEB StatutExportationSTSWEB = SESTS_ManuelAutoriserExportAPriori;
  bool CoEnseignement = false;
  bool PersonnaliseForce = false;
  TypeImpsMonoBloc ImpressionMonoBloc;
  TypeImpSeancesProfs ImpressionSeancesProfs = TISP_Aucun;
  bool VerrouJaune = false;
  uint32_t IdentificateurBaseKiv = 0;
  uint32_t IdentKiV = 0;
  TypeDomaine DomaineAppel;
  TypeDomaine DomaineAppelSaisieProf;

  // Every enumeration and ChoixSemaine hold only declared values.
  bool EstValide() const;
  // Normal or historical, simple, taught by several teachers together.
  bool EstUnCoursDeCoEnseignement() const;
  // Normal, simple, not co-taught.
  bool AdmetRessourcesPartielles() const;
  UString StrDomaineCours() const { return DomaineCours.ToString(); }
  UString StrDomainePotentielCours() const { return DomainePotentiel.ToString(); }
};
TS_DECRIRE_RECORD(TypeCours,
                  (Ident, StatutCours, Place, Duree, Periode, DomaineCours, DomainePotentiel,
                   Parente, NumeroCoursPere, DansDomaine, ChoixSemaine, ValeurTri1, ValeurTri2,
                   AnciennePlace, NumeroLibelle, EstExtrait, Etat, Familles, RaisonEchec,
                   NumeroServiceEVS, ModeRepartition, ModeRepartitionReel, Homogeneite,
                   IdentifiantCours, ModaliteDElection, AvecInterClasse, InfosCours, DerniereModif,
                   Fractionnable, NumeroMatiere, NumeroSite, NumeroPonderation, NumeroAlternance,
                   NumeroModalite, NumeroCalendrier, AlternanceAutomatique, CoursFilsVolatiles,
                   StatusExportationMalVero, StatutExportationSTSWEB, CoEnseignement,
                   PersonnaliseForce, ImpressionMonoBloc, ImpressionSeancesProfs, VerrouJaune,
                   IdentificateurBaseKiv, IdentKiV, DomaineAppel, DomaineAppelSaisieProf))

class TXiCours_Base : public TXiSco<TypeCours> {
 public:
  TS_CLASSE(TXiCours_Base, TXiSco<TypeCours>)
  // The references' targets; the sites (none: not checked) have no table
  // class of their own yet.
  TXiCours_Base(TXiAlternance* AAlternances, TXiCalendrier* ACalendriers,
                TXiLibelleCours* ALibelles, TXiMatiere* AMatieres, TXiModalite* AModalites,
                TXiPonderation* APonderations, TXiClientServeur_* ASites);
  void DeclarerReferencements() override;

  // The eighteen indexes, in creation order (1 to 18).
  TIndexComparaison_* IndexMatierePlace() const { return FIndex[0]; }
  TIndexComparaison_* IndexPlaceMatiere() const { return FIndex[1]; }
  TIndexComparaison_* IndexKiv() const { return FIndex[2]; }
  TIndexComparaison_* IndexMatierePlaceDecroissante() const { return FIndex[3]; }
  TIndexComparaison_* IndexStatutPlace() const { return FIndex[4]; }
  TIndexComparaison_* IndexStatutTri() const { return FIndex[5]; }
  TIndexComparaison_* IndexServiceEVS() const { return FIndex[6]; }
  TIndexComparaison_* IndexStatutParente() const { return FIndex[7]; }
  TIndexComparaison_* IndexStatutEtat() const { return FIndex[8]; }
  TIndexComparaison_* IndexStatutValeursTri() const { return FIndex[9]; }
  TIndexComparaison_* IndexIdentifiantCalendrier() const { return FIndex[10]; }
  TIndexComparaison_* IndexAlternance() const { return FIndex[11]; }
  TIndexComparaison_* IndexCalendrier() const { return FIndex[12]; }
  TIndexComparaison_* IndexCoursPere() const { return FIndex[13]; }
  TIndexComparaison_* IndexLibelle() const { return FIndex[14]; }
  TIndexComparaison_* IndexModalite() const { return FIndex[15]; }
  TIndexComparaison_* IndexPonderation() const { return FIndex[16]; }
  TIndexComparaison_* IndexSite() const { return FIndex[17]; }

  TXiAlternance* Alternances() const { return FAlternances; }
  TXiCalendrier* Calendriers() const { return FCalendriers; }
  TXiLibelleCours* Libelles() const { return FLibelles; }
  TXiMatiere* Matieres() const { return FMatieres; }
  TXiModalite* Modalites() const { return FModalites; }
  TXiPonderation* Ponderations() const { return FPonderations; }
  TXiClientServeur_* Sites() const { return FSites; }

  // --- One field of a course: 0, false or the empty value when absent.
  TypeStatutCours GetStatutCours(uint32_t ANumero) const;
  uint32_t GetNumeroCoursPere(uint32_t ANumero) const;
  uint32_t GetDuree(uint32_t ANumero) const;
  uint32_t GetNumeroCalendrier(uint32_t ANumero) const;
  uint32_t GetNumeroMatiere(uint32_t ANumero) const;
  void GetDomaineCours(uint32_t ANumero, TypeDomaine& ADomaine) const;
  bool EstCoursPere(uint32_t ANumero) const;
  bool EstCoursFils(uint32_t ANumero) const;
  bool EstCoursSimpleEnCoEnseignement(uint32_t ANumero) const;
  // False for a week outside 1..52.
  bool EstDansDomaineAppel(uint32_t ANumero, int32_t ASemaine) const;

  // --- Inherited from the father, up to a course that is not a son; 0 when
  // a course of the chain is absent or the chain loops.
  TypeEtatCours GetEtat(uint32_t ANumero) const;
  TypeImpsMonoBloc GetImpressionMonoBloc(uint32_t ANumero) const;
  TypeImpSeancesProfs GetImpressionSeancesProfs(uint32_t ANumero) const;

  // --- Lookups, in index order.
  std::vector<uint32_t> ListerCoursDAlternance(uint32_t AAlternance);
  std::vector<uint32_t> ListerCoursDeCalendrier(uint32_t ACalendrier);
  std::vector<uint32_t> ListerCoursDeLibelle(uint32_t ALibelle);
  std::vector<uint32_t> ListerCoursDeMatiere(uint32_t AMatiere);
  std::vector<uint32_t> ListerCoursDeModalite(uint32_t AModalite);
  std::vector<uint32_t> ListerCoursDePonderation(uint32_t APonderation);
  std::vector<uint32_t> ListerCoursDeSite(uint32_t ASite);
  // The sons of status EnseignementNormal of APere.
  std::vector<uint32_t> ListerCoursFils(uint32_t APere);
  // The same into AFils, emptied first.
  void ListerCoursFils(uint32_t APere, std::vector<uint32_t>& AFils);
  std::vector<uint32_t> ListerCoursNormaux();
  std::vector<uint32_t> ListerCoursPeres();
  std::vector<uint32_t> ListerCoursDeStatut(TypeStatutCours AStatut);
  std::vector<uint32_t> ListerParIdentifiantEtCalendrier(uint32_t AIdentifiant,
                                                         uint32_t ACalendrier);
  // For each status of the set in increasing order, ListerCoursDeStatut.
  void ListerCoursDeStatuts(TypeStatutsCours AStatuts, std::vector<uint32_t>& AListe);
  // The courses of that status that are not sons.
  int32_t NbCoursDeStatutHorsFils(TypeStatutCours AStatut);

 protected:
  ~TXiCours_Base() override = default;

  // The record of the first course of ANumero's chain of fathers that is
  // not a son; none when a course of the chain is absent or the chain loops.
  const TypeCours* CoursRacine(uint32_t ANumero) const;

 private:
  TXiAlternance* FAlternances;
  TXiCalendrier* FCalendriers;
  TXiLibelleCours* FLibelles;
  TXiMatiere* FMatieres;
  TXiModalite* FModalites;
  TXiPonderation* FPonderations;
  TXiClientServeur_* FSites;
  TIndexComparaison_* FIndex[18];
};

class TXiCours : public TXiCours_Base {
 public:
  TS_CLASSE(TXiCours, TXiCours_Base)
  TXiCours(TXiAlternance* AAlternances, TXiCalendrier* ACalendriers, TXiLibelleCours* ALibelles,
           TXiMatiere* AMatieres, TXiModalite* AModalites, TXiPonderation* APonderations,
           TXiClientServeur_* ASites);

  // The empty subject, the default weighting, the "CG" modality and the
  // empty alternation that their tables designate; every other field 0,
  // false or empty.
  void ValeursParDefaut(TypeCours& AEnregistrement) override;

  // --- Place and weeks in the grid. Raise EExceptionArticleInexistant when
  // the father of a son course is absent.
  // A son: its father's place, plus its own when the father is placed
  // (Impose, Pose).
  uint32_t PlaceReelle(const TypeCours& ACours) const;
  // SemaineQ for an unplaced son that is not every week under a father that
  // is not every week; the course's own period otherwise.
  TypeGenrePeriode PeriodeReelle(const TypeCours& ACours) const;
  // 0 when absent.
  uint32_t PlaceReelleDuCours(uint32_t ANumero) const;
  // (PlaceReelle, Duree, Periode, DomaineCours); emptied (Vider) when absent.
  void GetPlaceEtDuree(uint32_t ANumero, TypePlaceEtDuree& APlaceEtDuree) const;

  // --- Fathers and sons.
  // The other sons of ANumero's father in increasing number; empty unless
  // ANumero is a son.
  void ListerCoursFreres(uint32_t ANumero, std::vector<uint32_t>& ACours);
  // The sons of ANumero's father, other than ANumero, whose places meet
  // ANumero's and whose weeks may meet its own (one of the two every week,
  // or the same period), in ListerCoursFils order.
  void ListerFreresChevauchants(uint32_t ANumero, std::vector<uint32_t>& ACours);
  // Raises EExceptionArticleInexistant when ANumero or its father is absent,
  // or ANumero has none.
  void LireCoursPere(uint32_t ANumero, TypeCours& APere) const;

  // --- Course identifiers.
  uint32_t ProchainIdentifiantCours() { return ++FDernierIdentifiantCours; }
  // Raises the highest identifier to AIdentifiant when greater.
  void NoterIdentifiantCours(uint32_t AIdentifiant);
  uint32_t DernierIdentifiantCours() const { return FDernierIdentifiantCours; }
  // Whether the first course of index 11 from ANumero's key has its
  // identifier and calendar; raises EExceptionArticleInexistant when absent.
  bool EstIndexeParIdentifiant(uint32_t ANumero);

  // --- Direct writes, without the reference checks of Modifier.
  // Absent courses are skipped.
  void ModifierEstExtrait(const std::vector<uint32_t>& ACours, bool AValeur);
  void ModifierEstExtraitDeTous(bool AValeur);
  // Adds KFamilleCoursVire to Familles; raises EExceptionArticleInexistant
  // on an absent course (the courses before it are marked).
  void MarquerCoursVires(const std::vector<uint32_t>& ACours);

  // Normal status, not refused for export, and a weighting above 0 (1 when
  // the weighting is absent); false when absent.
  bool EstCoursExportePourSTS(uint32_t ANumero) const;

  // The fields that differ between A and B.
  static void ChampsDifferents(const TypeCours& A, const TypeCours& B, TypeChampsCours& AChamps);

 protected:
  ~TXiCours() override = default;

 private:
  uint32_t FDernierIdentifiantCours = 0;
};

}  // namespace tessaron
